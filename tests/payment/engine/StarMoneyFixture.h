#pragma once
// Tests against the StarMoney bridge stand-in: registers it for the test (one test at a time
// across processes, as the registration is machine-wide) and gives it a folder of its own.
#include "StandinRegistration.h"
#include "TempDir.h"
#include <memory>
#include <gtest/gtest.h>
#include <windows.h>
#include <string>

class StarMoneyTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void Registriere(bool an);
    // The stand-in's behaviour lines ("key=value", one a line).
    void Verhalten(const std::string& zeilen) { m_dir.Write("verhalten.txt", zeilen); }
    void Konten(const std::string& zeilen) { m_dir.Write("konten.txt", zeilen); }
    std::string Datei(const char* name) const;
    // The recorded calls, one a line, without the object's creation and release.
    std::string Aufrufe() const;

    TempDir m_dir;
    std::unique_ptr<StandinLock> m_lock;
};

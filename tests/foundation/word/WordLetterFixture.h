#pragma once
// Fixture of the letter tests: a temp folder with pattern files, the word-processor stand-in
// registered (or not) in the prefix's HKCR, and the stand-in's call record. Tests that touch
// the registration run one at a time across processes (named mutex).
#include "StandinRegistration.h"
#include "TempDir.h"
#include <memory>
#include "foundation/word/BriefAn.h"
#include <gtest/gtest.h>
#include <string>
#include <windows.h>

class WordLetterTest : public ::testing::Test {
public:
    // Today's date as the letter writes it.
    static std::string Today();

protected:
    void SetUp() override;
    void TearDown() override;

    void RegisterStandin();
    void UnregisterStandin();
    // Writes a pattern file into the temp folder and returns its path.
    std::string WritePattern(const std::string& name, const std::string& text);
    // The stand-in's record of calls so far ("" when it recorded nothing).
    std::string CallLog() const;
    bool CallLogExists() const;

    TempDir m_dir;

private:
    std::unique_ptr<StandinLock> m_lock;
};

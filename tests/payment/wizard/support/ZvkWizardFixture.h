#pragma once
// The payment wizard's test host: an application object on the application base whose profile
// is a registry key of the test process, a host-derived payment sheet that fills its executor's
// list from a fixture list and runs given steps while its modal loop is idle, and an executor
// with a complete sender. Steps drive the sheet with real clicks and keys; message boxes that
// come up are answered by the MessageBoxCatcher the test holds.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "framework.h"
#include "TempDir.h"
#include "foundation/app/QVAPPBAS.h"
#include "engine/ZahlungsVerkehr.h"
#include "wizard/sheet/ZvkSheet.h"
#include "ZvkTestSheet.h"
#include <cstdio>

// A date as dd.mm.yyyy.
inline std::string DatumText(const CDate& datum)
{
    char text[16];
    sprintf(text, "%02d.%02d.%04d", datum.m_bTag, datum.m_bMonat, datum.m_uiJahr);
    return text;
}

class CZvkTestApp : public CQVAppBase {
};

CZvkTestApp& ZvkTestApp();

class ZvkWizardTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the sheet for the executor (null: none) and adds the pages in order.
    void BaueSheet(std::vector<CQvBarAssiPage20*> seiten, bool mitZahlungsVerkehr = true);
    // Writes a setting into the test's profile (the application's default store).
    void Setze(const char* section, const char* key, const char* wert);
    void Setze(const char* section, const char* key, int wert);
    CString Lies(const char* section, const char* key);

    CString m_profil;
    TempDir m_dir;
    std::unique_ptr<CZahlungsVerkehr> m_zv;
    std::unique_ptr<CTestZvkSheet> m_sheet;
};

#pragma once
// Test host of the payment wizard's small pages: an application object on the application base
// whose profile is an INI file of the test's own, and a payment sheet driven step by step from
// its modal loop with real clicks.
#include "framework.h"
#include "foundation/app/QVAPPBAS.h"
#include "wizard/sheet/ZvkSheet.h"
#include "engine/ZahlungsVerkehr.h"
#include "TempDir.h"
#include <gtest/gtest.h>
#include <deque>
#include <functional>
#include <memory>
#include <string>

class CPagesTestApp : public CQVAppBase {
};

CPagesTestApp& PagesApp();

// A payment sheet that runs the queued steps one by one whenever its modal loop is idle and
// cancels itself when none is left.
class CTestZvkSheet : public CZvkSheet {
public:
    CTestZvkSheet();
    std::deque<std::function<void(CTestZvkSheet&)>> steps;
    int laeufe = 0;            // statement downloads asked for (OnGetStatements)

    HWND Item(int id) const { return ::GetDlgItem(m_hWnd, id); }
    std::string ItemText(int id) const;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// A test with its own profile file and form directory, an executor with a complete sender and
// a sheet built on them.
class PagesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the sheet (reading the profile as it stands) with the sender's executor; the test
    // adds the pages it wants.
    CTestZvkSheet& Sheet();
    void Step(std::function<void(CTestZvkSheet&)> step) { m_sheet->steps.push_back(step); }
    // Runs the sheet modally and destroys it (its settings are written), as a host does.
    INT_PTR Run();

    void WriteProfile(const char* section, const char* key, const char* value);
    std::string ReadProfile(const char* section, const char* key);
    // A form file ("druck00.frm": the prefix of land 0) in the form directory or another one.
    void Form(const std::string& file, const char* name, const std::string& dir = std::string());

    TempDir m_dir;
    std::string m_formDir;
    std::unique_ptr<CZahlungsVerkehr> m_zv;
    std::unique_ptr<CTestZvkSheet> m_sheet;
};

// The text of a window.
std::string TextOf(HWND window);

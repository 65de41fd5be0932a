#pragma once
// The payment wizard's test host: an application object on the application base whose profile
// is a registry key of the test process, a host-derived payment sheet that fills its executor's
// list from a fixture list and runs given steps while its modal loop is idle, and an executor
// with a complete sender. Steps drive the sheet with real clicks and keys; message boxes that
// come up are answered by the MessageBoxCatcher the test holds.
#include <gtest/gtest.h>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "framework.h"
#include "TempDir.h"
#include "foundation/app/QVAPPBAS.h"
#include "engine/ZahlungsVerkehr.h"
#include "wizard/sheet/ZvkSheet.h"

class CZvkTestApp : public CQVAppBase {
};

CZvkTestApp& ZvkTestApp();

// One order of the fixture list (inserted without validation).
struct ZvkTestAuftrag {
    const char* name;
    const char* konto;
    long blz;
    double betrag;
};

class CTestZvkSheet : public CZvkSheet {
public:
    typedef std::function<void(CTestZvkSheet&)> Schritt;

    CTestZvkSheet();
    void ErstelleZahlungsListe() override;

    // Runs the sheet modally with the given steps, one each time the loop is idle; when they are
    // used up while the sheet still runs, Cancel ends it (a test that forgot to close cannot hang).
    INT_PTR Fuehre(std::vector<Schritt> schritte);

    // The window of the active page, and a control of it.
    HWND Seite() const;
    HWND Control(int id) const;
    // A real click on one of the sheet's buttons (Forward 991, Back 990, Cancel 2).
    void Klicke(int id);

    std::vector<ZvkTestAuftrag> m_auftraege;
    int m_nListenAufrufe = 0;
    int m_nSchritteUebrig = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::deque<Schritt> m_schritte;
};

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

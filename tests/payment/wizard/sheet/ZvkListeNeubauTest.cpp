// The overview's list after Back, a choice changed on the kind page and Forward: the host builds
// it anew for the new kind or month, and the list the user worked on stays, with the user's
// ticks, when nothing changed. Driven by real clicks and keys.
#include "ZvkWizardFixture.h"
#include "KeyTyper.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZvkCodes.h"
#include "frames/wizard/QV_AssistentSheet.h"
#include "grid/sheet/SheetMessages.h"
#include "../../../../resources/Remitto/wizard_ids.h"
#include "../../../../resources/Remitto/wizard_overview_ids.h"

#include <functional>

namespace {

class ZvkListeNeubau : public ZvkWizardTest {
protected:
    void SetUp() override
    {
        ZvkWizardTest::SetUp();
        CDate::SetAktDatum(CDate(14, 11, 2026));
    }
    void TearDown() override
    {
        CDate::SetAktDatum(CDate());
        ZvkWizardTest::TearDown();
    }
    // The kind page and the overview for transfers of November; the host lists two orders.
    void Baue()
    {
        BaueSheet({});
        m_sheet->m_nVisibleOnTree = ZVK_TREE_SCHECK | ZVK_TREE_UEBERWEISUNG;
        m_sheet->AddPage(&m_sheet->m_pageZiel);
        m_sheet->AddPage(&m_sheet->m_pageListe);
        m_sheet->m_cZahlungsArt = ZA_UEBERWEISUNG;
        m_sheet->m_nZeitraumArt = 0;
        m_sheet->m_datVon = m_sheet->m_datBis = CDate(1, 11, 2026);
        m_sheet->m_auftraege = {{"Anna Adler", "1234567", 37040044, 10.5}, {"Bernd Bauer", "2345678", 37040044, 20.0}};
    }
    // The overview's rows: name, "+" for a ticked row, and the order's kind.
    static std::string Liste(CTestZvkSheet& s)
    {
        CQorSheet& grid = s.m_pageListe.GetGrid();
        std::string liste;
        for (long zeile = 1; zeile <= grid.lGetMaxRow(); ++zeile) {
            CString name;
            grid.bGetCellText(ZVK_SPALTE_NAME, zeile, name);
            short haken = 0;
            grid.bGetCheckData(ZVK_SPALTE_AUSWAHL, zeile, haken);
            const CZahlungsSatz* satz = reinterpret_cast<const CZahlungsSatz*>(grid.lGetRowUserData(zeile));
            liste += std::string(zeile > 1 ? ", " : "") + (const char*)name + (haken ? " +" : " -") + " " +
                     std::to_string(satz != nullptr ? satz->m_cArt : -1);
        }
        return liste;
    }
};

} // namespace

TEST_F(ZvkListeNeubau, TheListIsBuiltAnewForAnotherKindOrMonthAndKeptOtherwise)
{
    struct Fall {
        const char* fall;
        std::function<void(CTestZvkSheet&)> aendere; // on the kind page, after Back
        int aufrufe;
        const char* liste;
    };
    const Fall faelle[] = {
        {"nichts ge\xE4ndert", [](CTestZvkSheet&) {}, 1, "Anna Adler - 2, Bernd Bauer + 2"},
        {"anderer Monat",
         [](CTestZvkSheet& s) {
             HWND monat = s.Control(IDC_ZVK_ZIEL_MONAT);
             ::SetFocus(monat);
             KeyTyper::PressKey(monat, VK_DOWN);
         },
         2, "Clara Czerny + 2, Dieter Dorn + 2"},
        {"andere Art", [](CTestZvkSheet& s) { s.WaehleArt(ZA_SCHECK); }, 2, "Clara Czerny + 1, Dieter Dorn + 1"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        Baue();
        std::string liste = "<nicht gelesen>";
        m_sheet->Fuehre({[](CTestZvkSheet& s) { s.Klicke(IDC_QV_FORWARD); },
                         [](CTestZvkSheet& s) {
                             // The user unticks Anna; the host would list December's orders now.
                             CZvkListePage& seite = s.m_pageListe;
                             SS_CELLNOTIFY zelle = {ZVK_SPALTE_AUSWAHL, 1, 1, 1, 0};
                             seite.GetGrid().vSetCheckData(ZVK_SPALTE_AUSWAHL, 1, 0);
                             seite.SendMessage(WM_SS_CELLCHANGE, IDC_ZVK_LISTE_GRID, (LPARAM)&zelle);
                             s.m_auftraege = {{"Clara Czerny", "3456789", 37040044, 30.0},
                                              {"Dieter Dorn", "4567890", 37040044, 40.0}};
                             s.Klicke(IDC_QV_BACK);
                         },
                         [&](CTestZvkSheet& s) {
                             ASSERT_EQ(s.GetActivePage(), &s.m_pageZiel);
                             fall.aendere(s);
                         },
                         [](CTestZvkSheet& s) { s.Klicke(IDC_QV_FORWARD); },
                         [&](CTestZvkSheet& s) {
                             ASSERT_EQ(s.GetActivePage(), &s.m_pageListe);
                             liste = Liste(s);
                         }});
        EXPECT_EQ(m_sheet->m_nListenAufrufe, fall.aufrufe);
        EXPECT_EQ(liste, fall.liste);
    }
}

// The overview's list after Back, a choice changed on the kind page and Forward: the host builds
// it anew for the new kind or month, and the list the user worked on stays, with the user's
// ticks, when nothing changed. A double click on Forward pays no list the overview did not show.
// Driven by real clicks and keys.
#include "NachbarSeite.h"
#include "UebersichtZeilen.h"
#include "ZvkWizardFixture.h"
#include "KeyTyper.h"
#include "MessageBoxCatcher.h"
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
        std::string liste;
        for (const UebersichtZeile& zeile : UebersichtZeilen(s.m_pageListe.GetGrid()))
            liste += std::string(liste.empty() ? "" : ", ") + zeile.name + (zeile.angehakt ? " +" : " -") + " " +
                     std::to_string(zeile.satz != nullptr ? zeile.satz->m_cArt : -1);
        return liste;
    }
    // The second half of a mouse double click on Forward, handled as a host's loop that pumps
    // messages while it reads its orders does.
    static void ZweiterKlickAufWeiter(CTestZvkSheet& s)
    {
        HWND weiter = ::GetDlgItem(s.m_hWnd, IDC_QV_FORWARD);
        RECT innen = {};
        ::GetClientRect(weiter, &innen);
        const LPARAM mitte = MAKELPARAM(innen.right / 2, innen.bottom / 2);
        ::PostMessageA(weiter, WM_LBUTTONDBLCLK, MK_LBUTTON, mitte);
        ::PostMessageA(weiter, WM_LBUTTONUP, 0, mitte);
        MSG msg;
        for (int runde = 0; runde < 20; ++runde)
            while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
                ::TranslateMessage(&msg);
                ::DispatchMessageA(&msg);
            }
    }
    bool DtausGeschrieben() const { return ::GetFileAttributesA(m_dir.File("DTAUS1").c_str()) != INVALID_FILE_ATTRIBUTES; }
    // The executor's orders that are not open (state 0), by name.
    std::string NichtOffen() const
    {
        std::string namen;
        for (POSITION pos = m_zv->GetHeadPosition(); pos != NULL;) {
            const CZahlungsSatz* satz = m_zv->GetNextZahlung(pos);
            if (satz->m_nStatus != 0)
                namen += std::string(namen.empty() ? "" : ", ") + (const char*)satz->m_strName1;
        }
        return namen;
    }
    static std::vector<std::string> Texte(const MessageBoxCatcher& boxen)
    {
        std::vector<std::string> texte;
        for (const CaughtBox& box : boxen.Boxes())
            texte.push_back(box.text);
        return texte;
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

// The user has seen November's overview (Anna and Bernd ticked), goes Back, sets December and
// double-clicks "Weiter >" on the DTAUS road. The host's list build handles waiting messages,
// and the second click arrives while it runs. The click starts nothing: no question comes up,
// no file is written, nothing is paid, and the overview shows December's orders. Paying then
// writes December's orders, and only those, into the DTAUS file.
TEST_F(ZvkListeNeubau, ADoubleClickOnForwardWhileTheListIsBuiltPaysNothing)
{
    Baue();
    m_sheet->m_nVisibleOnTree |= ZVK_TREE_DTA;
    std::string liste = "<nicht gelesen>", nichtOffen = "<nicht gelesen>";
    std::vector<std::string> waehrendDesBaus, beimBezahlen;
    bool geschrieben = true;
    const INT_PTR ergebnis = m_sheet->Fuehre(
        {[&](CTestZvkSheet& s) {
             s.WaehleArt(ZA_DTA);
             ::SetWindowTextA(s.Control(IDC_ZVK_ZIEL_DTA_VERZEICHNIS), m_dir.Path().c_str());
         },
         [](CTestZvkSheet& s) { s.Klicke(IDC_QV_FORWARD); },
         [](CTestZvkSheet& s) {
             ASSERT_EQ(s.GetActivePage(), &s.m_pageListe);
             s.m_auftraege = {{"Clara Czerny", "3456789", 37040044, 30.0}, {"Dieter Dorn", "4567890", 37040044, 40.0}};
             s.Klicke(IDC_QV_BACK);
         },
         [&](CTestZvkSheet& s) {
             HWND monat = s.Control(IDC_ZVK_ZIEL_MONAT);
             ::SetFocus(monat);
             KeyTyper::PressKey(monat, VK_DOWN);
             int bauten = 0;
             s.m_beimListenBau = [&] {
                 if (bauten++ == 0)
                     ZweiterKlickAufWeiter(s);
             };
             MessageBoxCatcher boxen(IDOK);
             s.Klicke(IDC_QV_FORWARD);
             s.m_beimListenBau = nullptr;
             waehrendDesBaus = Texte(boxen);
         },
         [&](CTestZvkSheet& s) {
             ASSERT_EQ(s.GetActivePage(), &s.m_pageListe);
             liste = Liste(s);
             geschrieben = DtausGeschrieben();
             nichtOffen = NichtOffen();
         },
         [&](CTestZvkSheet& s) {
             MessageBoxCatcher boxen(IDOK);
             s.Klicke(IDC_QV_FORWARD);
             beimBezahlen = Texte(boxen);
         }});
    EXPECT_EQ(waehrendDesBaus, std::vector<std::string>()) << "a question came up during the list build";
    EXPECT_FALSE(geschrieben) << "a DTAUS file was written during the list build";
    EXPECT_EQ(nichtOffen, "") << "orders were paid during the list build";
    EXPECT_EQ(liste, "Clara Czerny + 3, Dieter Dorn + 3");
    EXPECT_EQ(ergebnis, IDOK);
    ASSERT_EQ(beimBezahlen.size(), 1u);
    EXPECT_NE(beimBezahlen[0].find("Es stehen 2  EUR-Auftr\xE4ge an!"), std::string::npos) << beimBezahlen[0];
    const std::string datei = DtausGeschrieben() ? m_dir.Read("DTAUS1") : std::string();
    EXPECT_NE(datei.find("CLARA CZERNY"), std::string::npos) << datei;
    EXPECT_NE(datei.find("DIETER DORN"), std::string::npos) << datei;
    EXPECT_EQ(datei.find("ANNA"), std::string::npos) << datei;
    EXPECT_EQ(datei.find("BERND"), std::string::npos) << datei;
    EXPECT_EQ(NichtOffen(), "Clara Czerny, Dieter Dorn") << "what was paid";
}

// A host's page before the overview asks the user in its check before Forward (it handles
// waiting messages); the user double-clicks "Weiter >" and the second click arrives meanwhile.
// The click starts nothing: the overview comes up once, with its list, and nothing is paid.
TEST_F(ZvkListeNeubau, ADoubleClickOnForwardWhileThePageBeforeIsCheckedPaysNothing)
{
    CNachbarSeite vorne;
    BaueSheet({});
    m_sheet->AddPage(&vorne);
    m_sheet->AddPage(&m_sheet->m_pageListe);
    m_sheet->m_cZahlungsArt = ZA_DTA;
    m_zv->SetZahlungsArt(ZA_DTA);
    m_sheet->m_strDtaVerzeichnis = m_dir.Path().c_str();
    m_sheet->m_auftraege = {{"Anna Adler", "1234567", 37040044, 10.5}, {"Bernd Bauer", "2345678", 37040044, 20.0}};
    int pruefungen = 0;
    vorne.m_pruefung = [&] {
        if (pruefungen++ == 0)
            ZweiterKlickAufWeiter(*m_sheet);
    };
    std::string liste = "<nicht gelesen>";
    std::vector<std::string> texte;
    m_sheet->Fuehre({[&](CTestZvkSheet& s) {
                         MessageBoxCatcher boxen(IDOK);
                         s.Klicke(IDC_QV_FORWARD);
                         texte = Texte(boxen);
                     },
                     [&](CTestZvkSheet& s) {
                         ASSERT_EQ(s.GetActivePage(), &s.m_pageListe);
                         liste = Liste(s);
                     }});
    EXPECT_EQ(texte, std::vector<std::string>());
    EXPECT_EQ(pruefungen, 1);
    EXPECT_EQ(m_sheet->m_nListenAufrufe, 1);
    EXPECT_EQ(liste, "Anna Adler + 3, Bernd Bauer + 3");
    EXPECT_FALSE(DtausGeschrieben());
    EXPECT_EQ(NichtOffen(), "");
}

// The overview page's grid: rows, images, ticks, counters and sums of a list with faulty orders
// in several currencies, the selection by the user, and the empty list.
#include "OverviewHost.h"
#include "DialogDriver.h"
#include "KeyTyper.h"
#include "frames/wizard/QV_AssistentSheet.h"
#include "grid/sheet/SheetMessages.h"
#include "../../../../resources/Remitto/wizard_overview_ids.h"

namespace {

const Auftrag kListe[] = {
    {"Anna Adler", 37040044, "1234567", 100.0, BK_EUR},
    {"Bernd Bauer", 37040044, "2345678", 50.0, 0},
    {"Carla Clausen", 37040044, "3456789", 30.0, BK_ATS},
    {"Dieter Dorn", 37040044, "4567890", 20.0, 756},
    {"Emil Ernst", 1234567, "5678901", 70.0, BK_EUR},
    {"Frieda Fink", 37040044, "", 40.0, BK_ATS},
};

struct Zeile {
    const char* name;
    short haken;
    bool fehlerBild;
    long waehrung;    // cycle value: 0 EUR, 1 DEM, 2 S
};

const Zeile kErwartet[] = {
    {"Anna Adler", 1, false, 0},  {"Bernd Bauer", 1, false, 1}, {"Carla Clausen", 1, false, 2},
    {"Dieter Dorn", 1, false, 0}, {"Emil Ernst", 0, true, 0},   {"Frieda Fink", 0, true, 2},
};

} // namespace

TEST_F(OverviewTest, GridShowsRowsImagesTicksCountsAndSumsPerCurrency)
{
    Baue(ZA_UEBERWEISUNG, std::vector<Auftrag>(std::begin(kListe), std::end(kListe)));
    m_sheet->korrigierbar = 0;
    std::string anzahl, fehler, summe;
    Laufe(*m_sheet, {}, [&] {
        CZvkListePage& seite = m_sheet->m_pageListe;
        CQorSheet& grid = seite.GetGrid();
        ASSERT_EQ(grid.lGetMaxRow(), 6);
        for (long i = 0; i < 6; ++i) {
            const Zeile& z = kErwartet[i];
            const long zeile = i + 1;
            EXPECT_EQ(Zelle(grid, ZVK_SPALTE_NAME, zeile), z.name);
            EXPECT_EQ(Haken(grid, zeile), z.haken) << z.name;
            EXPECT_EQ(HatBild(grid, ZVK_SPALTE_FEHLER, zeile), z.fehlerBild) << z.name;
            HBITMAP art = NULL;
            EXPECT_TRUE(grid.bGetCellBitmap(ZVK_SPALTE_ART, zeile, art));
            EXPECT_EQ(art, seite.GetBild(ZVK_BILD_UEBERW)) << z.name;
            EXPECT_EQ(grid.lGetCycleData(ZVK_SPALTE_WAEHRUNG, zeile), z.waehrung) << z.name;
            EXPECT_EQ(reinterpret_cast<CZahlungsSatz*>(grid.lGetRowUserData(zeile))->m_strName1, z.name);
        }
        EXPECT_EQ(Zelle(grid, ZVK_SPALTE_ZWECK1, 1), "Lohn");
        EXPECT_EQ(Zelle(grid, ZVK_SPALTE_NAME, 0), "Name");
        EXPECT_EQ(Zelle(grid, ZVK_SPALTE_BETRAG, 0), "Betrag");
        anzahl = ItemText(seite.m_hWnd, IDC_ZVK_LISTE_ANZAHL);
        fehler = ItemText(seite.m_hWnd, IDC_ZVK_LISTE_FEHLER);
        summe = ItemText(seite.m_hWnd, IDC_ZVK_LISTE_SUMME);
    });
    // The franc order counts as selected but joins no sum; every currency with a sum is shown.
    EXPECT_EQ(anzahl, "4");
    EXPECT_EQ(fehler, "2");
    EXPECT_EQ(summe, "Summe: 50,00 DEM, 100,00 EUR und 30,00 S");
    EXPECT_DOUBLE_EQ(m_sheet->m_dSummeSchilling, 30.0);
    // The host is asked about faulty orders only.
    EXPECT_EQ(m_sheet->gefragt, (std::vector<std::string>{"Emil Ernst", "Frieda Fink"}));
}

TEST_F(OverviewTest, SumTextNamesTheCurrenciesThatHaveASum)
{
    struct Fall {
        std::vector<Auftrag> auftraege;
        const char* text;
    };
    const Fall faelle[] = {
        {{{"A", 37040044, "1", 1234.5, BK_EUR}}, "Summe: 1.234,50 EUR "},
        {{{"A", 37040044, "1", 10.0, BK_DEM}}, "Summe: 10,00 DEM "},
        {{{"A", 37040044, "1", 12.0, BK_ATS}, {"B", 37040044, "2", 3.0, BK_ATS}}, "Summe: 15,00"},
        {{{"A", 37040044, "1", 5.0, 756}}, ""},
        {{}, ""},
        // Schilling selected with another currency: every sum is paid, so every sum is shown.
        {{{"A", 37040044, "1", 100.0, BK_EUR}, {"B", 37040044, "2", 500.0, BK_ATS}}, "Summe: 100,00 EUR und 500,00 S"},
        {{{"A", 37040044, "1", 10.0, BK_DEM}, {"B", 37040044, "2", 5.0, BK_ATS}}, "Summe: 10,00 DEM und 5,00 S"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.text);
        Baue(ZA_UEBERWEISUNG, fall.auftraege);
        std::string summe;
        Laufe(*m_sheet, {}, [&] { summe = ItemText(m_sheet->m_pageListe.m_hWnd, IDC_ZVK_LISTE_SUMME); });
        EXPECT_EQ(summe, fall.text);
    }
}

TEST_F(OverviewTest, TickingAndUntickingMovesTheOrderInAndOutOfItsSum)
{
    Baue(ZA_UEBERWEISUNG, {{"Anna Adler", 37040044, "1", 100.0, BK_EUR}, {"Bernd Bauer", 37040044, "2", 25.0, BK_EUR}});
    std::vector<std::string> summen;
    Laufe(*m_sheet, {}, [&] {
        CZvkListePage& seite = m_sheet->m_pageListe;
        CQorSheet& grid = seite.GetGrid();
        // A click on the check box: the grid steps the cell and reports the change.
        SS_CELLNOTIFY zelle = {ZVK_SPALTE_AUSWAHL, 2, 1, 1, 0};
        grid.vSetCheckData(ZVK_SPALTE_AUSWAHL, 2, 0);
        seite.SendMessage(WM_SS_CELLCHANGE, IDC_ZVK_LISTE_GRID, (LPARAM)&zelle);
        summen.push_back(ItemText(seite.m_hWnd, IDC_ZVK_LISTE_SUMME) + "/" + ItemText(seite.m_hWnd, IDC_ZVK_LISTE_ANZAHL));
        EXPECT_EQ(Haken(grid, 2), 0);
        EXPECT_EQ(reinterpret_cast<CZahlungsSatz*>(grid.lGetRowUserData(2))->m_lReady, 0);
        // The space bar on the current row ticks it again.
        grid.vSetCurSel(2, 1);
        seite.SendMessage(WM_SS_KEYDOWN, IDC_ZVK_LISTE_GRID, VK_SPACE);
        summen.push_back(ItemText(seite.m_hWnd, IDC_ZVK_LISTE_SUMME) + "/" + ItemText(seite.m_hWnd, IDC_ZVK_LISTE_ANZAHL));
        EXPECT_EQ(Haken(grid, 2), 1);
        // A click beside the box unticks the first row.
        SS_CELLNOTIFY klick = {ZVK_SPALTE_AUSWAHL, 1, 3, 3, 0};
        seite.SendMessage(WM_SS_LCLICKED, IDC_ZVK_LISTE_GRID, (LPARAM)&klick);
        summen.push_back(ItemText(seite.m_hWnd, IDC_ZVK_LISTE_SUMME) + "/" + ItemText(seite.m_hWnd, IDC_ZVK_LISTE_ANZAHL));
    });
    EXPECT_EQ(summen, (std::vector<std::string>{"Summe: 100,00 EUR /1", "Summe: 125,00 EUR /2", "Summe: 25,00 EUR /1"}));
}

TEST_F(OverviewTest, EmptyListShowsNoRowsAndTheCloseButtonRefusesToRun)
{
    Baue(ZA_UEBERWEISUNG, {});
    long zeilen = -1;
    std::string summe = "<nicht gelesen>";
    std::vector<std::string> boxen;
    Laufe(*m_sheet, {}, [&] {
        zeilen = m_sheet->m_pageListe.GetGrid().lGetMaxRow();
        summe = ItemText(m_sheet->m_pageListe.m_hWnd, IDC_ZVK_LISTE_SUMME);
        m_sheet->m_pageListe.OnProcessClose();
    }, {Antworte(IDOK, &boxen)});
    EXPECT_EQ(zeilen, 0);
    EXPECT_EQ(summe, "");
    EXPECT_EQ(boxen, (std::vector<std::string>{"Zahlungsverkehr: Es sind keine Zahlungen ausgew\xE4hlt"}));
}

// Back to the overview from the page after it: the list is the one the user worked on. The host
// is not asked to build it again, and an order the user unticked stays unticked (and unpaid).
TEST_F(OverviewTest, ComingBackToTheOverviewKeepsTheListAndTheUsersTicks)
{
    Baue(ZA_UEBERWEISUNG, {{"Anna Adler", 37040044, "1", 100.0, BK_EUR}, {"Bernd Bauer", 37040044, "2", 25.0, BK_EUR}});
    m_sheet->AddPage(&m_sheet->m_pageHintEuro);
    int gebaut = 0;
    auto fuelle = m_sheet->fuelle;
    m_sheet->fuelle = [&gebaut, fuelle](CZahlungsVerkehr& zv) {
        ++gebaut;
        fuelle(zv);
    };
    std::vector<std::string> zustand;
    Laufe(*m_sheet, {}, [&] {
        CZvkListePage& seite = m_sheet->m_pageListe;
        SS_CELLNOTIFY zelle = {ZVK_SPALTE_AUSWAHL, 2, 1, 1, 0};
        seite.GetGrid().vSetCheckData(ZVK_SPALTE_AUSWAHL, 2, 0);
        seite.SendMessage(WM_SS_CELLCHANGE, IDC_ZVK_LISTE_GRID, (LPARAM)&zelle);
        Click(m_sheet->m_hWnd, IDC_QV_FORWARD);
        KeyTyper::PumpMessages();
        EXPECT_NE(m_sheet->GetActivePage(), &seite);
        Click(m_sheet->m_hWnd, IDC_QV_BACK);
        KeyTyper::PumpMessages();
        EXPECT_EQ(m_sheet->GetActivePage(), &seite);
        CQorSheet& grid = seite.GetGrid();
        zustand.push_back(std::to_string(grid.lGetMaxRow()) + " rows, ticks " + std::to_string(Haken(grid, 1)) +
                          std::to_string(Haken(grid, 2)) + ", " + ItemText(seite.m_hWnd, IDC_ZVK_LISTE_SUMME) + "/" +
                          ItemText(seite.m_hWnd, IDC_ZVK_LISTE_ANZAHL));
    });
    EXPECT_EQ(gebaut, 1);
    EXPECT_EQ(zustand, (std::vector<std::string>{"2 rows, ticks 10, Summe: 100,00 EUR /1"}));
}

// The parts of a collective order: listed with their number and total, or the currency message
// when they differ; and the overview's collective row opening the dialog.
#include "OverviewHost.h"
#include "DialogDriver.h"
#include "grid/sheet/SheetMessages.h"
#include "../../../../resources/Remitto/wizard_overview_ids.h"

namespace {

struct Teil {
    const char* name;
    double betrag;
    short waehrung;
};

// A collective order under key 7 and its parts, and an order of its own in between.
void FuelleSammel(CZahlungsVerkehr& zv, const std::vector<Teil>& teile)
{
    CZahlungsSatz sammel(zv.GetZahlungsArt(), 0);
    sammel.SetSatz("Sammel Graf", "", "12345", "Volksbank", 50010517, 0, BK_EUR, "Sammelauftrag", "", "51000");
    ASSERT_EQ(1, zv.CreateSammelZahlung(&sammel, 7));
    for (const Teil& teil : teile) {
        CZahlungsSatz satz(zv.GetZahlungsArt(), 0);
        satz.SetCheckFlag(CF_WAEHRUNG);
        satz.SetSatz(teil.name, "", "12345", "Volksbank", 50010517, teil.betrag, teil.waehrung, "Teil", "Mai", "51000");
        satz.MarkAsSammelTeil(7);
        ASSERT_EQ(1, zv.InsertZahlung(&satz));
    }
    CZahlungsSatz einzeln(zv.GetZahlungsArt(), 0);
    einzeln.SetSatz("Einzeln", "", "12345", "Volksbank", 50010517, 5, BK_EUR, "", "", "51000");
    ASSERT_EQ(1, zv.InsertZahlung(&einzeln));
}

struct Anzeige {
    std::string titel;
    std::string info;
    std::vector<std::string> zeilen;
    long auswahl = 0;
};

std::function<void(HWND)> LiesSammel(Anzeige& anzeige)
{
    return [&anzeige](HWND dialog) {
        anzeige.titel = WindowText(dialog);
        anzeige.info = ItemText(dialog, IDC_ZVK_SAMMEL_INFO);
        CQorSheet* grid = dynamic_cast<CQorSheet*>(CWnd::FromHandlePermanent(::GetDlgItem(dialog, IDC_ZVK_SAMMEL_GRID)));
        if (grid != NULL) {
            for (long zeile = 0; zeile <= grid->lGetMaxRow(); ++zeile) {
                std::string text;
                for (long spalte = 1; spalte <= 4; ++spalte)
                    text += (spalte > 1 ? "|" : "") + Zelle(*grid, spalte, zeile);
                anzeige.zeilen.push_back(text);
            }
            anzeige.auswahl = grid->lGetSelCount();
        }
        ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    };
}

} // namespace

// Runs the overview of the list and opens the parts of the collective order in row 1.
static void ZeigeSammel(CTestZvkSheet& sheet, std::vector<Teil> teile, Anzeige& anzeige)
{
    sheet.fuelle = [teile](CZahlungsVerkehr& zv) { FuelleSammel(zv, teile); };
    Laufe(sheet, {}, [&sheet] { sheet.m_pageListe.ShowSammelListe(1); }, {LiesSammel(anzeige)});
}

TEST_F(OverviewTest, CollectiveDialogListsThePartsWithTheirTotal)
{
    Baue(ZA_UEBERWEISUNG, {});
    Anzeige anzeige;
    ZeigeSammel(*m_sheet, {{"Teil 1", 10.5, BK_EUR}, {"Teil 2", 1200, BK_EUR}}, anzeige);
    EXPECT_EQ(anzeige.titel, "Sammelzahlung:   Sammel Graf");
    EXPECT_EQ(anzeige.info, "Anzahl S\xE4tze:\n2\n\nGesamtbetrag:\n1.210,50");
    EXPECT_EQ(anzeige.zeilen, (std::vector<std::string>{"Empf\xE4nger|Verwendung1|Verwendung2|Betrag",
                                                        "Teil 1|Teil|Mai|10,50", "Teil 2|Teil|Mai|1.200,00"}));
    EXPECT_EQ(anzeige.auswahl, 0);
}

// Two parts of the collective order were paid already (online, inside the collective order),
// a third is new: the dialog lists the open part with its total, the total of what it lists,
// and names the paid parts apart.
TEST_F(OverviewTest, CollectiveDialogTotalsThePartsItListsAndNamesThePaidOnesApart)
{
    Baue(ZA_UEBERWEISUNG, {});
    m_sheet->fuelle = [](CZahlungsVerkehr& zv) {
        FuelleSammel(zv, {{"Anna", 10.5, BK_EUR}, {"Anna", 20, BK_EUR}, {"Anna", 5, BK_EUR}});
        int bezahlt = 0;
        for (POSITION pos = zv.GetHeadPosition(); pos != NULL;) {
            CZahlungsSatz* satz = zv.GetNextZahlung(pos);
            if (satz->IsSammelTeil() && bezahlt < 2) {
                satz->m_nStatus = ZVK_STATUS_BEZAHLT;
                ++bezahlt;
            }
        }
    };
    Anzeige anzeige;
    Laufe(*m_sheet, {}, [this] { m_sheet->m_pageListe.ShowSammelListe(1); }, {LiesSammel(anzeige)});
    EXPECT_EQ(anzeige.info, "Anzahl S\xE4tze:\n1\n\nGesamtbetrag:\n5,00\n\nBereits bezahlt:\n2 S\xE4tze, 30,50");
    EXPECT_EQ(anzeige.zeilen, (std::vector<std::string>{"Empf\xE4nger|Verwendung1|Verwendung2|Betrag",
                                                        "Anna|Teil|Mai|5,00"}));
}

TEST_F(OverviewTest, CollectiveDialogRefusesATotalOverDifferentCurrencies)
{
    Baue(ZA_UEBERWEISUNG, {});
    Anzeige anzeige;
    ZeigeSammel(*m_sheet, {{"Teil 1", 10, BK_EUR}, {"Teil 2", 20, BK_DEM}}, anzeige);
    EXPECT_EQ(anzeige.info, "Sammelzahlungen d\xFCrfen keine unterschiedlichen W\xE4hrungen aufweisen.");
    EXPECT_EQ(anzeige.zeilen.size(), 3u);
}

// Key 0 marks no part (orders of their own carry it): a collective order under it has none, as
// the run's total says, and the orders of their own are not listed as its parts.
TEST_F(OverviewTest, CollectiveOrderUnderKeyZeroListsNoOrdersOfTheirOwn)
{
    Baue(ZA_UEBERWEISUNG, {});
    m_sheet->fuelle = [](CZahlungsVerkehr& zv) {
        CZahlungsSatz sammel(zv.GetZahlungsArt(), 0);
        sammel.SetSatz("Sammel Null", "", "12345", "Volksbank", 50010517, 0, BK_EUR, "Sammelauftrag", "", "51000");
        ASSERT_EQ(1, zv.CreateSammelZahlung(&sammel, 0));
        CZahlungsSatz einzeln(zv.GetZahlungsArt(), 0);
        einzeln.SetSatz("Einzeln", "", "12345", "Volksbank", 50010517, 5, BK_EUR, "", "", "51000");
        ASSERT_EQ(1, zv.InsertZahlung(&einzeln));
    };
    Anzeige anzeige;
    Laufe(*m_sheet, {}, [this] { m_sheet->m_pageListe.ShowSammelListe(1); }, {LiesSammel(anzeige)});
    EXPECT_EQ(anzeige.info, "Anzahl S\xE4tze:\n0\n\nGesamtbetrag:\n0,00");
    EXPECT_EQ(anzeige.zeilen, (std::vector<std::string>{"Empf\xE4nger|Verwendung1|Verwendung2|Betrag"}));
}

TEST_F(OverviewTest, CollectiveRowShowsItsImageAndOpensThePartsFromItsButton)
{
    Baue(ZA_UEBERWEISUNG, {});
    m_sheet->fuelle = [](CZahlungsVerkehr& zv) { FuelleSammel(zv, {{"Teil 1", 10, BK_EUR}, {"Teil 2", 20, BK_EUR}}); };
    Anzeige anzeige;
    long zeilen = 0;
    bool sammelBild = false;
    Laufe(*m_sheet, {},
          [&] {
              CZvkListePage& seite = m_sheet->m_pageListe;
              CQorSheet& grid = seite.GetGrid();
              zeilen = grid.lGetMaxRow();
              HBITMAP bild = NULL;
              sammelBild = grid.bGetCellBitmap(ZVK_SPALTE_ART, 1, bild) && bild == seite.GetBild(ZVK_BILD_SAMMEL);
              grid.vSetCurSel(1, 1);
              seite.SendMessage(WM_SS_BUTTON, IDC_ZVK_LISTE_GRID, 2);
          },
          {LiesSammel(anzeige)});
    EXPECT_EQ(zeilen, 2) << "the parts have no rows of their own";
    EXPECT_TRUE(sammelBild);
    EXPECT_EQ(anzeige.info, "Anzahl S\xE4tze:\n2\n\nGesamtbetrag:\n30,00");
}

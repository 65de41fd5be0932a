// Corrections of faulty orders while the overview fills: the questions, the bank dialog with the
// lookup filling the bank's name, the bank data copied to the same receiver's other orders, and
// the purpose correction of an online order with the counters it leaves.
#include "OverviewHost.h"
#include "DialogDriver.h"
#include "KeyTyper.h"
#include "grid/sheet/SheetMessages.h"
#include "../../../../resources/Remitto/wizard_overview_ids.h"

namespace {

const char kFrage[] = "Fehlerhafter Zahlungssatz";

// The bank dialog: types the bank code, leaves the field (the lookup fills the bank's name) and
// saves. The name the lookup filled in goes to `bank`.
std::function<void(HWND)> KorrigiereBlz(const char* blz, std::string* bank = nullptr)
{
    return [blz, bank](HWND dialog) {
        ::SetFocus(::GetDlgItem(dialog, IDC_ZVK_BANK_BLZ));
        ::SetDlgItemTextA(dialog, IDC_ZVK_BANK_BLZ, blz);
        ::SetFocus(::GetDlgItem(dialog, IDC_ZVK_BANK_KONTO));
        KeyTyper::PumpMessages();
        if (bank != nullptr)
            *bank = ItemText(dialog, IDC_ZVK_BANK_BANKNAME);
        ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_ZVK_BANK_SPEICHERN, BN_CLICKED),
                       (LPARAM)::GetDlgItem(dialog, IDC_ZVK_BANK_SPEICHERN));
    };
}

CZahlungsSatz* Satz(CZahlungsVerkehr& zv, int index)
{
    POSITION pos = zv.GetHeadPosition();
    CZahlungsSatz* satz = NULL;
    for (int i = 0; i <= index && pos != NULL; ++i)
        satz = zv.GetNextZahlung(pos);
    return satz;
}

} // namespace

TEST_F(OverviewTest, BankDialogCorrectsTheOrderWithTheBankNameFromTheLookup)
{
    BankCodeStandin standin;
    ASSERT_TRUE(standin.Bereit());
    Baue(ZA_UEBERWEISUNG, {{"Anna Adler", 1234567, "1234567", 100.0, BK_EUR, 0, "Lohn", "Alte Bank"}});
    std::vector<std::string> boxen;
    std::string bank, titel, fehler;
    Laufe(*m_sheet,
          {Antworte(IDYES, &boxen),
           [&](HWND dialog) {
               titel = WindowText(dialog);
               KorrigiereBlz("37040044", &bank)(dialog);
           }},
          [&] { fehler = ItemText(m_sheet->m_pageListe.m_hWnd, IDC_ZVK_LISTE_FEHLER); });
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].substr(0, strlen(kFrage)), kFrage);
    EXPECT_NE(boxen[0].find("Wollen Sie diese Angaben an dieser Stelle korrigieren?"), std::string::npos);
    EXPECT_EQ(titel, "Bankverbindung");
    EXPECT_EQ(bank, "Commerzbank");
    CZahlungsSatz* satz = Satz(*m_zv, 0);
    EXPECT_EQ(satz->m_lBLZ, 37040044);
    EXPECT_EQ(satz->m_strBank, "Commerzbank");
    EXPECT_EQ(satz->m_nFehler, 0);
    EXPECT_EQ(fehler, "0");
    ASSERT_EQ(m_sheet->gespeichert.size(), 1u);
    EXPECT_EQ(m_sheet->gespeichert[0].m_lBLZ, 37040044);
}

TEST_F(OverviewTest, CorrectedBankDataGoOnlyToOrdersOfTheSameNonZeroReceiverKey)
{
    BankCodeStandin standin;
    ASSERT_TRUE(standin.Bereit());
    Baue(ZA_UEBERWEISUNG, {
                              {"Gustav Graf", 1234567, "111", 10.0, BK_EUR, 7},
                              {"Hanna Horn", 1234567, "222", 20.0, BK_EUR, 0},
                              {"Gustav Graf", 1234567, "111", 30.0, BK_EUR, 7},
                              {"Ida Igel", 1234567, "333", 40.0, BK_EUR, 0},
                              {"Jan Jost", 1234567, "444", 50.0, BK_EUR, 0},
                          });
    std::vector<std::string> boxen;
    std::string anzahl;
    // Gustav: corrected; Hanna (key 0): corrected too; Gustav's second order takes his data
    // without a question; Ida (key 0) is asked and answered No; Jan is asked and the questions end.
    Laufe(*m_sheet,
          {Antworte(IDYES, &boxen), KorrigiereBlz("37040044"), Antworte(IDYES, &boxen), KorrigiereBlz("20070000"),
           Antworte(IDNO, &boxen), Antworte(IDCANCEL, &boxen)},
          [&] { anzahl = ItemText(m_sheet->m_pageListe.m_hWnd, IDC_ZVK_LISTE_FEHLER); });
    EXPECT_EQ(boxen.size(), 4u);
    EXPECT_EQ(Satz(*m_zv, 0)->m_lBLZ, 37040044);
    EXPECT_EQ(Satz(*m_zv, 1)->m_lBLZ, 20070000);
    EXPECT_EQ(Satz(*m_zv, 2)->m_lBLZ, 37040044);
    EXPECT_EQ(Satz(*m_zv, 2)->m_strBank, "Commerzbank");
    EXPECT_EQ(Satz(*m_zv, 2)->m_nFehler, 0);
    EXPECT_EQ(Satz(*m_zv, 3)->m_lBLZ, 1234567) << "key 0 never takes another receiver's bank";
    EXPECT_EQ(Satz(*m_zv, 4)->m_lBLZ, 1234567);
    EXPECT_EQ(anzahl, "2");
    // The host stores the dialog's corrections and the copy.
    ASSERT_EQ(m_sheet->gespeichert.size(), 3u);
    EXPECT_EQ(m_sheet->gespeichert[2].m_dBetrag, 30.0);
}

TEST_F(OverviewTest, ACancelledCorrectionIsNoModelForTheReceiversNextOrder)
{
    BankCodeStandin standin;
    ASSERT_TRUE(standin.Bereit());
    Baue(ZA_UEBERWEISUNG, {{"Gustav Graf", 1234567, "111", 10.0, BK_EUR, 7}, {"Gustav Graf", 1234567, "111", 30.0, BK_EUR, 7}});
    std::vector<std::string> boxen;
    Laufe(*m_sheet,
          {Antworte(IDYES, &boxen), [](HWND dialog) { ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0); },
           Antworte(IDNO, &boxen)},
          [] {});
    EXPECT_EQ(boxen.size(), 2u) << "the second order is asked itself";
    EXPECT_TRUE(m_sheet->gespeichert.empty());
}

TEST_F(OverviewTest, PurposeCorrectionCountsTheOrderOnceAsSelected)
{
    Baue(ZA_ONLINE_UEBERWEISUNG, {{"Anna Adler", 37040044, "1", 100.0, BK_EUR, 0, "Lohn (Mai)"},
                                  {"Bernd Bauer", 37040044, "2", 25.0, BK_EUR}});
    std::vector<std::string> boxen;
    std::string anzahl, fehler, summe, zweck;
    Laufe(*m_sheet,
          {Antworte(IDYES, &boxen),
           [](HWND dialog) {
               ::SetDlgItemTextA(dialog, IDC_ZVK_VZWECK_1, "Lohn Mai");
               ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
           }},
          [&] {
              CZvkListePage& seite = m_sheet->m_pageListe;
              anzahl = ItemText(seite.m_hWnd, IDC_ZVK_LISTE_ANZAHL);
              fehler = ItemText(seite.m_hWnd, IDC_ZVK_LISTE_FEHLER);
              summe = ItemText(seite.m_hWnd, IDC_ZVK_LISTE_SUMME);
              zweck = Zelle(seite.GetGrid(), ZVK_SPALTE_ZWECK1, 1);
          });
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(anzahl, "2");
    EXPECT_EQ(fehler, "0");
    EXPECT_EQ(summe, "Summe: 125,00 EUR ");
    EXPECT_EQ(zweck, "Lohn Mai");
    EXPECT_EQ(m_sheet->m_nAnzahlAusgewaehlt, 2);
}

TEST_F(OverviewTest, PurposeCorrectedFromTheGridLeavesTheOrderToBeTicked)
{
    Baue(ZA_ONLINE_UEBERWEISUNG, {{"Anna Adler", 37040044, "1", 100.0, BK_EUR, 0, "Lohn (Mai)"}});
    std::vector<std::string> zaehler;
    Laufe(*m_sheet, {Antworte(IDNO)},
          [&] {
              CZvkListePage& seite = m_sheet->m_pageListe;
              auto merke = [&] {
                  zaehler.push_back(ItemText(seite.m_hWnd, IDC_ZVK_LISTE_ANZAHL) + "/" +
                                    ItemText(seite.m_hWnd, IDC_ZVK_LISTE_FEHLER));
              };
              merke();
              seite.GetGrid().vSetCurSel(1, 1);
              seite.SendMessage(WM_SS_BUTTON, IDC_ZVK_LISTE_GRID, 1);
              merke();
              EXPECT_FALSE(HatBild(seite.GetGrid(), ZVK_SPALTE_FEHLER, 1));
              SS_CELLNOTIFY zelle = {ZVK_SPALTE_AUSWAHL, 1, 1, 1, 0};
              seite.GetGrid().vSetCheckData(ZVK_SPALTE_AUSWAHL, 1, 1);
              seite.SendMessage(WM_SS_CELLCHANGE, IDC_ZVK_LISTE_GRID, (LPARAM)&zelle);
              merke();
          },
          {Antworte(IDYES), [](HWND dialog) {
               ::SetDlgItemTextA(dialog, IDC_ZVK_VZWECK_1, "Lohn Mai");
               ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
           }});
    EXPECT_EQ(zaehler, (std::vector<std::string>{"0/1", "0/0", "1/0"}));
}

// An EU order to a domestic IBAN keeps its error code (-94) through every check. Asking for its
// error again and again leaves it one faulty order with its error image; the count never drops.
TEST_F(OverviewTest, ShowingAnErrorThatStaysLeavesTheFaultyCountAsItIs)
{
    Baue(ZA_UEBERWEISUNG, {});
    m_sheet->fuelle = [](CZahlungsVerkehr& zv) {
        CZahlungsSatz eu(zv.GetZahlungsArt(), 0);
        eu.SetSatzEU("Anna Adler", "", "DE89370400440532013000", "COBADEFFXXX", 100, BK_EUR, "Lohn", "", "13000");
        ASSERT_EQ(1, zv.InsertZahlung(&eu));
    };
    std::vector<std::string> fehler;
    bool bild = false;
    Laufe(*m_sheet, {Antworte(IDNO)},
          [&] {
              CZvkListePage& seite = m_sheet->m_pageListe;
              for (int i = 0; i < 3; ++i) {
                  fehler.push_back(ItemText(seite.m_hWnd, IDC_ZVK_LISTE_FEHLER));
                  seite.GetGrid().vSetCurSel(1, 1);
                  seite.SendMessage(WM_SS_BUTTON, IDC_ZVK_LISTE_GRID, 1);
              }
              fehler.push_back(ItemText(seite.m_hWnd, IDC_ZVK_LISTE_FEHLER));
              bild = HatBild(seite.GetGrid(), ZVK_SPALTE_FEHLER, 1);
          },
          {Antworte(IDNO), Antworte(IDNO), Antworte(IDNO)});
    ASSERT_NE(Satz(*m_zv, 0), nullptr);
    EXPECT_EQ(Satz(*m_zv, 0)->m_nFehler, -94);
    EXPECT_EQ(fehler, (std::vector<std::string>{"1", "1", "1", "1"}));
    EXPECT_TRUE(bild);
}

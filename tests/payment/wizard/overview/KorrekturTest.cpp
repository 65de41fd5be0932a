// Corrections of faulty orders while the overview fills: the questions, the bank dialog with the
// lookup filling the bank's name, the bank data copied to the same receiver's other orders, and
// the purpose correction of an online order with the counters it leaves.
#include "OverviewHost.h"
#include "DialogDriver.h"
#include "KeyTyper.h"
#include "frames/wizard/QV_AssistentSheet.h"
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

// An EU order to a domestic IBAN: it keeps the error code -94 through every check.
void FuegeEuMitInlandsIban(CZahlungsVerkehr& zv)
{
    CZahlungsSatz eu(zv.GetZahlungsArt(), 0);
    eu.SetSatzEU("Anna Adler", "", "DE89370400440532013000", "COBADEFFXXX", 100, BK_EUR, "Lohn", "", "13000");
    ASSERT_EQ(1, zv.InsertZahlung(&eu));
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

// The purpose dialog's refusal belongs to the dialog: it is the message's owner and takes no
// click while the message is up.
TEST_F(OverviewTest, ThePurposeDialogsRefusalBelongsToTheDialog)
{
    Baue(ZA_ONLINE_UEBERWEISUNG, {{"Anna Adler", 37040044, "1", 100.0, BK_EUR, 0, "Lohn (Mai)"}});
    HWND zweckDialog = NULL, besitzer = NULL;
    std::vector<std::string> boxen;
    Laufe(*m_sheet,
          {Antworte(IDYES), [&](HWND dialog) {
               zweckDialog = dialog;
               ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
           },
           [&](HWND box) {
               besitzer = ::GetWindow(box, GW_OWNER);
               boxen.push_back(ItemText(box, 0xFFFF));
               ::SetDlgItemTextA(zweckDialog, IDC_ZVK_VZWECK_1, "Lohn Mai");
               ::PostMessageA(box, WM_COMMAND, IDOK, 0);
               ::PostMessageA(zweckDialog, WM_COMMAND, IDOK, 0);
           }},
          [] {});
    EXPECT_EQ(boxen, std::vector<std::string>{"Verwendungszweck 1 enth\xE4lt noch ung\xFCltige Zeichen !"});
    EXPECT_EQ(zweckDialog, besitzer);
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
    m_sheet->fuelle = FuegeEuMitInlandsIban;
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

// An order the user left faulty when the list was filled ("Nein") and corrected later from its
// error button stays unticked: the run must not pay it until the user ticks it. Tick, count and
// ready flag agree after the correction, for a bank connection and for a purpose.
TEST_F(OverviewTest, AnOrderCorrectedFromItsErrorButtonIsPaidOnlyWhenTicked)
{
    BankCodeStandin standin;
    ASSERT_TRUE(standin.Bereit());
    struct Fall {
        const char* name;
        char art;
        Auftrag auftrag;
        std::function<void(HWND)> korrektur;
    };
    const Fall faelle[] = {
        {"Bankleitzahl", ZA_UEBERWEISUNG, {"Anna Adler", 1234567, "1234567", 100.0, BK_EUR}, KorrigiereBlz("37040044")},
        {"Verwendungszweck", ZA_ONLINE_UEBERWEISUNG, {"Anna Adler", 37040044, "1", 100.0, BK_EUR, 0, "Lohn (Mai)"},
         [](HWND dialog) {
             ::SetDlgItemTextA(dialog, IDC_ZVK_VZWECK_1, "Lohn Mai");
             ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
         }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Baue(fall.art, {fall.auftrag});
        std::string vorher, nachher, getickt;
        bool bereitNachKorrektur = true, bereitGetickt = false;
        Laufe(*m_sheet, {Antworte(IDNO)},
              [&] {
                  CZvkListePage& seite = m_sheet->m_pageListe;
                  CZahlungsSatz* satz = Satz(*m_zv, 0);
                  auto zustand = [&] {
                      return std::to_string(Haken(seite.GetGrid(), 1)) + " " +
                             ItemText(seite.m_hWnd, IDC_ZVK_LISTE_ANZAHL) + "/" +
                             ItemText(seite.m_hWnd, IDC_ZVK_LISTE_FEHLER);
                  };
                  vorher = zustand();
                  seite.GetGrid().vSetCurSel(1, 1);
                  seite.SendMessage(WM_SS_BUTTON, IDC_ZVK_LISTE_GRID, 1);
                  nachher = zustand();
                  bereitNachKorrektur = satz->ReadyToPay();
                  SS_CELLNOTIFY zelle = {ZVK_SPALTE_AUSWAHL, 1, 1, 1, 0};
                  seite.GetGrid().vSetCheckData(ZVK_SPALTE_AUSWAHL, 1, 1);
                  seite.SendMessage(WM_SS_CELLCHANGE, IDC_ZVK_LISTE_GRID, (LPARAM)&zelle);
                  getickt = zustand();
                  bereitGetickt = satz->ReadyToPay();
              },
              {Antworte(IDYES), fall.korrektur});
        EXPECT_EQ(vorher, "0 0/1");
        EXPECT_EQ(nachher, "0 0/0");
        EXPECT_FALSE(bereitNachKorrektur) << "an unticked order is not paid";
        EXPECT_EQ(getickt, "1 1/0");
        EXPECT_TRUE(bereitGetickt);
    }
}

// An EU order to a domestic IBAN keeps its error code after the online road paid it. Showing
// that error again re-checks the order; "Nein" must leave it paid, so that no later run pays it a
// second time.
TEST_F(OverviewTest, ShowingTheErrorOfAPaidOrderLeavesItPaid)
{
    Baue(ZA_UEBERWEISUNG, {});
    m_sheet->fuelle = FuegeEuMitInlandsIban;
    short haken = -1;
    Laufe(*m_sheet, {Antworte(IDNO)},
          [&] {
              CZvkListePage& seite = m_sheet->m_pageListe;
              CZahlungsSatz* satz = Satz(*m_zv, 0);
              satz->m_nStatus = ZVK_STATUS_BEZAHLT; // as the run left it
              seite.GetGrid().vSetCurSel(1, 1);
              seite.SendMessage(WM_SS_BUTTON, IDC_ZVK_LISTE_GRID, 1);
              haken = Haken(seite.GetGrid(), 1);
          },
          {Antworte(IDNO)});
    CZahlungsSatz* satz = Satz(*m_zv, 0);
    ASSERT_NE(satz, nullptr);
    EXPECT_EQ(satz->m_nStatus, ZVK_STATUS_BEZAHLT);
    EXPECT_EQ(satz->m_nFehler, -94);
    EXPECT_FALSE(satz->ReadyToPay());
    EXPECT_EQ(haken, 0) << "a paid order is not ticked";
    EXPECT_EQ(m_sheet->m_nAnzahlAusgewaehlt, 0);
}

// The question of an order's error button has no owner: under it the sheet takes no click and no
// Return, or the run (or the next page) would start while the question is still open.
TEST_F(OverviewTest, TheSheetTakesNoClickWhileTheErrorQuestionIsOpen)
{
    Baue(ZA_UEBERWEISUNG, {{"Anna Adler", 1234567, "1234567", 100.0, BK_EUR}});
    m_sheet->AddPage(&m_sheet->m_pageHintEuro);
    bool weiterFrei = true, abbrechenFrei = true;
    CQV_AssistentPage* seiteNachReturn = NULL;
    Laufe(*m_sheet, {Antworte(IDNO)},
          [&] {
              CZvkListePage& seite = m_sheet->m_pageListe;
              seite.GetGrid().vSetCurSel(1, 1);
              seite.SendMessage(WM_SS_BUTTON, IDC_ZVK_LISTE_GRID, 1);
          },
          {[&](HWND frage) {
              weiterFrei = ::IsWindowEnabled(::GetDlgItem(m_sheet->m_hWnd, IDC_QV_FORWARD)) != FALSE;
              abbrechenFrei = ::IsWindowEnabled(::GetDlgItem(m_sheet->m_hWnd, IDCANCEL)) != FALSE;
              ::SendMessageA(m_sheet->m_hWnd, WM_COMMAND, IDOK, 0);
              seiteNachReturn = m_sheet->GetActivePage();
              ::PostMessageA(frage, WM_COMMAND, IDNO, 0);
          }});
    EXPECT_FALSE(weiterFrei);
    EXPECT_FALSE(abbrechenFrei);
    EXPECT_EQ(seiteNachReturn, &m_sheet->m_pageListe) << "Return under the question moved the sheet on";
    EXPECT_FALSE(m_sheet->IsBlocked());
}

// A receiver's corrected domestic connection goes to his other domestic orders only: his EU
// order, faulty in its BIC, keeps its IBAN and BIC and is asked about itself, and a domestic order
// keeps the IBAN and BIC it has.
TEST_F(OverviewTest, ACopiedBankCorrectionLeavesIbanAndBicAlone)
{
    BankCodeStandin standin;
    ASSERT_TRUE(standin.Bereit());
    Baue(ZA_UEBERWEISUNG, {});
    m_sheet->fuelle = [](CZahlungsVerkehr& zv) {
        Fuege(zv, {"Gustav Graf", 1234567, "111", 10.0, BK_EUR, 7});
        CZahlungsSatz eu(zv.GetZahlungsArt(), 0);
        eu.SetSatzEU("Gustav Graf", "", "AT611904300234573201", "BKAUATWWX", 20, BK_EUR, "Lohn", "", "13000");
        eu.m_lHost3 = 7;
        ASSERT_EQ(1, zv.InsertZahlung(&eu));
        CZahlungsSatz inland(zv.GetZahlungsArt(), 0);
        inland.SetCheckFlag(CF_WAEHRUNG);
        inland.SetSatz("Gustav Graf", "", "111", "Testbank", 1234567, 30.0, BK_EUR, "Lohn", "", "51000");
        inland.SetBankEU("DE89370400440532013000", "COBADEFFXXX");
        inland.m_lHost3 = 7;
        ASSERT_EQ(1, zv.InsertZahlung(&inland));
    };
    std::vector<std::string> boxen;
    Laufe(*m_sheet, {Antworte(IDYES, &boxen), KorrigiereBlz("37040044"), Antworte(IDNO, &boxen)}, [] {});
    EXPECT_EQ(boxen.size(), 2u) << "the EU order is asked about itself";
    CZahlungsSatz* eu = Satz(*m_zv, 1);
    EXPECT_EQ(eu->m_strIBAN, "AT611904300234573201");
    EXPECT_EQ(eu->m_strBIC, "BKAUATWWX");
    EXPECT_EQ(eu->m_nFehler, -96);
    CZahlungsSatz* inland = Satz(*m_zv, 2);
    EXPECT_EQ(inland->m_lBLZ, 37040044);
    EXPECT_EQ(inland->m_nFehler, 0);
    EXPECT_EQ(inland->m_strIBAN, "DE89370400440532013000");
    EXPECT_EQ(inland->m_strBIC, "COBADEFFXXX");
}

// An order whose text key begins with "13" is an EU transfer to the check: the bank dialog opens
// for it as for one, with IBAN and BIC to correct and bank code and account read-only.
TEST_F(OverviewTest, TheBankDialogTreatsAnOrderAsTheCheckDoes)
{
    Baue(ZA_UEBERWEISUNG, {});
    m_sheet->fuelle = [](CZahlungsVerkehr& zv) {
        CZahlungsSatz eu(zv.GetZahlungsArt(), 0);
        eu.SetSatzEU("Anna Adler", "", "AT611904300234573201", "BKAUATWWX", 20, BK_EUR, "Lohn", "", "13001");
        ASSERT_EQ(1, zv.InsertZahlung(&eu));
    };
    bool bicFrei = false, blzFrei = true;
    Laufe(*m_sheet,
          {Antworte(IDYES),
           [&](HWND dialog) {
               bicFrei = ::IsWindowEnabled(::GetDlgItem(dialog, IDC_ZVK_BANK_BIC)) != FALSE;
               blzFrei = ::IsWindowEnabled(::GetDlgItem(dialog, IDC_ZVK_BANK_BLZ)) != FALSE;
               ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
           }},
          [] {});
    EXPECT_TRUE(bicFrei);
    EXPECT_FALSE(blzFrei);
}

// The questions while the list is filled and the message on an empty selection have no owner:
// under them the sheet takes no click. The overview comes after another page here, so that its
// list is filled while the user's Forward is being handled.
TEST_F(OverviewTest, TheSheetTakesNoClickUnderTheFillQuestionOrTheEmptySelectionMessage)
{
    Baue(ZA_UEBERWEISUNG, {{"Anna Adler", 1234567, "1234567", 100.0, BK_EUR}});
    auto fuelle = m_sheet->fuelle;
    m_sheet.reset(new CTestZvkSheet());
    m_sheet->m_cZahlungsArt = ZA_UEBERWEISUNG;
    m_sheet->SetZahlungsVerkehr(m_zv.get());
    m_sheet->AddPage(&m_sheet->m_pageHintEuro);
    m_sheet->AddPage(&m_sheet->m_pageListe);
    m_sheet->fuelle = fuelle;
    std::vector<std::string> frei;
    auto merke = [&](HWND box) {
        frei.push_back(std::to_string(::IsWindowEnabled(::GetDlgItem(m_sheet->m_hWnd, IDC_QV_FORWARD)) != FALSE) +
                       std::to_string(::IsWindowEnabled(::GetDlgItem(m_sheet->m_hWnd, IDCANCEL)) != FALSE));
    };
    Laufe(*m_sheet, {},
          [&] {
              Click(m_sheet->m_hWnd, IDC_QV_FORWARD);
              KeyTyper::PumpMessages();
              m_sheet->m_pageListe.OnProcessClose();
          },
          {[&](HWND frage) {
               merke(frage);
               ::PostMessageA(frage, WM_COMMAND, IDNO, 0);
           },
           [&](HWND meldung) {
               merke(meldung);
               ::PostMessageA(meldung, WM_COMMAND, IDOK, 0);
           }});
    EXPECT_EQ(frei, (std::vector<std::string>{"00", "00"}));
    EXPECT_FALSE(m_sheet->IsBlocked());
}

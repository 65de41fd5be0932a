// The single payment entry page inside the payment sheet: payments typed with real keys, stored
// in the stand-in's transaction database when the page is left, reloaded when it is shown, and
// paid when the wizard closes on it.
#include "EinzelTest.h"
#include "DialogDriver.h"
#include "StandinRegistration.h"
#include "KeyTyper.h"
#include "ZvkTestSheet.h"
#include "engine/online/OnlineKonten.h"
#include "frames/wizard/QV_AssistentSheet.h"
#include "../../../../resources/Remitto/einzel_ids.h"
#include <commctrl.h>

namespace {

const char kUngueltig[] = "Online Transaktionen mit den Zeichen '%c'\nsind f\xFCr diese Bank nicht zul\xE4ssig !";

class EinzelPageTest : public EinzelTest {
protected:
    void TearDown() override
    {
        m_boxen.reset();
        m_sheet.reset();
        EinzelTest::TearDown();
    }

    // The sheet with the hint page before the entry page, for the payment kind.
    CTestZvkSheet& Sheet(char art = ZA_DTA)
    {
        m_zv.SetZahlungsArt(art);
        m_sheet.reset(new CTestZvkSheet(NULL));
        m_sheet->m_pZahlungsVerkehr = &m_zv;
        m_sheet->m_cZahlungsArt = art;
        m_sheet->m_strDtaVerzeichnis = m_dir.Path().c_str();
        m_sheet->AddPage(&m_sheet->m_pageHintEuro);
        m_sheet->AddPage(&m_sheet->m_pageEinzel);
        return *m_sheet;
    }
    CZvkEinzelPage& Seite() { return m_sheet->m_pageEinzel; }
    // Runs the sheet: once it is up, the boxes it shows are answered with the answer given (0:
    // none are; the test drives them itself), Forward leads to the entry page, and the steps
    // follow one by one.
    INT_PTR Fuehre(std::vector<CTestZvkSheet::Schritt> schritte, int antwort = IDNO)
    {
        schritte.insert(schritte.begin(), [this, antwort](CTestZvkSheet& s) {
            // One catcher at a time: the hook is the thread's.
            m_boxen.reset();
            if (antwort != 0)
                m_boxen.reset(new MessageBoxCatcher(antwort));
            s.Klicke(IDC_QV_FORWARD);
        });
        return m_sheet->Fuehre(schritte);
    }
    const std::vector<CaughtBox>& Boxen() const
    {
        static const std::vector<CaughtBox> keine;
        return m_boxen ? m_boxen->Boxes() : keine;
    }
    bool SeiteAktiv() const { return m_sheet->GetActivePage() == &m_sheet->m_pageEinzel; }

    // Types into a field of the entry page as a user does: focus first, then the keys.
    void Tippe(int id, const std::string& text)
    {
        HWND feld = m_sheet->Control(id);
        ::SetFocus(feld);
        KeyTyper::TypeText(feld, text);
        KeyTyper::PumpMessages();
    }
    // A complete domestic transfer typed into the shown payment.
    void TippeZahlung(const char* name, const char* betrag, const char* zweck = "Rechnung 1")
    {
        Tippe(IDC_ZVK_EIN_NAME, name);
        Tippe(IDC_ZVK_EIN_KONTO, "532013000");
        Tippe(IDC_ZVK_EIN_BLZ, "37040044");
        Tippe(IDC_ZVK_EIN_BANK, "Commerzbank");
        Tippe(IDC_ZVK_EIN_BETRAG, betrag);
        Tippe(IDC_ZVK_EIN_ZWECK1, zweck);
        ::SetFocus(m_sheet->Control(IDC_ZVK_EIN_ZWECK2));
        KeyTyper::PumpMessages();
    }
    // The steps that enter two complete payments, Meier and Schulz, the second on a new tab,
    // followed by the steps given.
    std::vector<CTestZvkSheet::Schritt> NachZweiZahlungen(const std::vector<CTestZvkSheet::Schritt>& danach)
    {
        std::vector<CTestZvkSheet::Schritt> schritte = {
            [this](CTestZvkSheet&) { TippeZahlung("Meier", "10,50"); },
            [](CTestZvkSheet& s) { Click(s.Seite(), IDC_ZVK_EIN_SPEICHERN_NEU); },
            [this](CTestZvkSheet&) { TippeZahlung("Schulz", "20,00"); }};
        schritte.insert(schritte.end(), danach.begin(), danach.end());
        return schritte;
    }
    std::string Feld(int id) const { return WindowText(m_sheet->Control(id)); }
    std::vector<std::string> Tabs()
    {
        std::vector<std::string> texte;
        HWND tab = m_sheet->Control(IDC_ZVK_EIN_TAB);
        for (int i = 0; i < TabCtrl_GetItemCount(tab); ++i) {
            char text[64] = "";
            TCITEMA item = {};
            item.mask = TCIF_TEXT;
            item.pszText = text;
            item.cchTextMax = sizeof text;
            ::SendMessageA(tab, TCM_GETITEMA, i, (LPARAM)&item);
            texte.push_back(text);
        }
        return texte;
    }
    bool Aktiv(int id) const { return ::IsWindowEnabled(::GetDlgItem(m_sheet->m_hWnd, id)) != FALSE; }
    Zeilen Gespeichert() const
    {
        return Abfrage(
            "SELECT TxnId, B_Name, Amount, StateOfExecution, TransactionKey FROM T_Transaction ORDER BY TxnId");
    }
    // The sender account in the transaction database with the contact type given (none: NULL).
    void KontaktTyp(const char* typ)
    {
        TestAdapter adapter(&m_zv);
        CString konten = adapter.SelectAccount(OnlineKontoDokument("1234567", 37040044, "EUR"), true);
        ASSERT_FALSE(konten.IsEmpty());
        if (typ == NULL)
            return;
        long id = atol(konten.Mid(konten.Find("<ID>") + 4));
        CString dokument;
        dokument.Format("<KONTEN><KONTO><NAME>Muster GmbH</NAME><CONTACTTYPE>%s</CONTACTTYPE></KONTO></KONTEN>", typ);
        ASSERT_EQ(S_OK, adapter.GetIQorTxnDB()->UpdateAccount(id, _bstr_t((const char*)dokument)));
    }

    std::unique_ptr<CTestZvkSheet> m_sheet;
    std::unique_ptr<MessageBoxCatcher> m_boxen;
};

const int kWeiter = IDC_QV_FORWARD;
const int kZurueck = IDC_QV_BACK;

} // namespace

TEST_F(EinzelPageTest, ANewPageShowsOneEmptyPaymentWithTheSenderAsHolder)
{
    Sheet();
    std::vector<std::string> tabs;
    std::string titel, inhaber, bank, blz, konto, name;
    bool weiter = true, neu = true;
    Fuehre({[&](CTestZvkSheet& s) {
        ASSERT_TRUE(SeiteAktiv());
        tabs = Tabs();
        titel = WindowText(s.m_hWnd);
        inhaber = Feld(IDC_ZVK_EIN_INHABER);
        bank = Feld(IDC_ZVK_EIN_ABS_BANK);
        blz = Feld(IDC_ZVK_EIN_ABS_BLZ);
        konto = Feld(IDC_ZVK_EIN_ABS_KONTO);
        name = Feld(IDC_ZVK_EIN_NAME);
        weiter = Aktiv(kWeiter);
        neu = ::IsWindowEnabled(s.Control(IDC_ZVK_EIN_SPEICHERN_NEU)) != FALSE;
    }});
    EXPECT_EQ(std::vector<std::string>{"Neu"}, tabs);
    EXPECT_NE(std::string::npos, titel.find("    (1. Zahlung von insgesamt 1)")) << titel;
    EXPECT_EQ("Muster GmbH & Co", inhaber);
    EXPECT_EQ("Commerzbank K\xF6ln", bank);
    EXPECT_EQ("37040044", blz);
    EXPECT_EQ("1234567", konto);
    EXPECT_EQ("", name);
    EXPECT_FALSE(weiter) << "one incomplete payment cannot be paid";
    EXPECT_FALSE(neu);
    EXPECT_TRUE(Gespeichert().empty());
}

TEST_F(EinzelPageTest, ForwardWaitsForACompleteEntry)
{
    Sheet();
    std::vector<bool> weiter;
    Fuehre({[&](CTestZvkSheet&) {
        Tippe(IDC_ZVK_EIN_NAME, "Meier");
        Tippe(IDC_ZVK_EIN_KONTO, "532013000");
        Tippe(IDC_ZVK_EIN_BLZ, "37040044");
        weiter.push_back(Aktiv(kWeiter));
        Tippe(IDC_ZVK_EIN_BETRAG, "0,01");
        weiter.push_back(Aktiv(kWeiter));
    }});
    EXPECT_EQ((std::vector<bool>{false, true}), weiter);
}

TEST_F(EinzelPageTest, LeavingStoresThePaymentsOnceAndShowingReloadsThem)
{
    Sheet();
    std::vector<std::string> tabs;
    std::string name, betrag, zweck;
    size_t nachErstem = 0;
    Fuehre({[&](CTestZvkSheet&) { TippeZahlung("Meier", "10,50"); }, [](CTestZvkSheet& s) { s.Klicke(kZurueck); },
            [&](CTestZvkSheet& s) {
                nachErstem = Gespeichert().size();
                s.Klicke(kWeiter);
            },
            [&](CTestZvkSheet& s) {
                tabs = Tabs();
                name = Feld(IDC_ZVK_EIN_NAME);
                betrag = Feld(IDC_ZVK_EIN_BETRAG);
                zweck = Feld(IDC_ZVK_EIN_ZWECK1);
                s.Klicke(kZurueck);
            },
            [](CTestZvkSheet& s) { s.Klicke(kWeiter); }, [](CTestZvkSheet& s) { s.Klicke(kZurueck); }},
           IDYES);
    EXPECT_EQ(1u, nachErstem);
    EXPECT_EQ(std::vector<std::string>{"Meier"}, tabs);
    EXPECT_EQ("Meier", name);
    EXPECT_EQ("10,50", betrag);
    EXPECT_EQ("Rechnung 1", zweck);
    Zeilen zeilen = Gespeichert();
    ASSERT_EQ(1u, zeilen.size()) << "a reloaded payment is stored under its id, never again";
    EXPECT_EQ("Meier", zeilen[0]["B_Name"]);
    EXPECT_EQ("10.5", zeilen[0]["Amount"]);
    EXPECT_EQ("99", zeilen[0]["StateOfExecution"]);
}

// A receiver with "&" keeps it on its tab: the tab control, which takes "&" as an accelerator
// mark, is given it doubled.
TEST_F(EinzelPageTest, AReceiverWithAnAmpersandKeepsItOnItsTab)
{
    Sheet();
    std::vector<std::string> tabs;
    Fuehre({[&](CTestZvkSheet&) { TippeZahlung("Meier & Co", "10,50"); },
            [&](CTestZvkSheet& s) {
                Click(s.Seite(), IDC_ZVK_EIN_SPEICHERN_NEU);
                KeyTyper::PumpMessages();
                tabs = Tabs();
            }},
           IDNO);
    EXPECT_EQ((std::vector<std::string>{"Meier && Co", "Neu"}), tabs);
}

TEST_F(EinzelPageTest, ANegativeAmountComesBackWithItsSign)
{
    Sheet();
    std::string betrag;
    double wert = 0;
    Fuehre({[&](CTestZvkSheet&) { TippeZahlung("Meier", "25,50-"); }, [](CTestZvkSheet& s) { s.Klicke(kZurueck); },
            [](CTestZvkSheet& s) { s.Klicke(kWeiter); },
            [&](CTestZvkSheet&) {
                betrag = Feld(IDC_ZVK_EIN_BETRAG);
                wert = Seite().m_dBetrag;
            }});
    ASSERT_EQ(1u, Gespeichert().size());
    EXPECT_EQ("-25.5", Gespeichert()[0]["Amount"]);
    EXPECT_DOUBLE_EQ(-25.5, wert);
    EXPECT_EQ("-25,50", betrag);
}

// Amounts typed with real keys, the sign before or after the digits: the stored row holds the
// value, its document the size in VALUE and the sign in PREFIX.
TEST_F(EinzelPageTest, TypedAmountsAreStoredWithValueAndPrefix)
{
    const struct {
        const char* getippt;
        const char* angezeigt;
        const char* betrag;
        const char* wert;
        const char* prefix;
    } faelle[] = {
        {"-25,50", "-25,50", "-25.5", "25.50", "-"},   {"25,50-", "-25,50", "-25.5", "25.50", "-"},
        {"-0,5", "-0,50", "-0.5", "0.50", "-"},         {"1234,56", "1.234,56", "1234.56", "1234.56", "+"},
        {"-1234567,8", "-1.234.567,80", "-1234567.8", "1234567.80", "-"}, {"7", "7,00", "7.0", "7.00", "+"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.getippt);
        ::DeleteFileA(DatenbankDatei().c_str());
        Sheet();
        std::string angezeigt;
        Fuehre({[&](CTestZvkSheet&) {
                    TippeZahlung("Meier", fall.getippt);
                    angezeigt = Feld(IDC_ZVK_EIN_BETRAG);
                },
                [](CTestZvkSheet& s) { s.Klicke(kZurueck); }});
        EXPECT_EQ(fall.angezeigt, angezeigt);
        Zeilen zeilen = Abfrage("SELECT Amount, Document FROM T_Transaction");
        ASSERT_EQ(1u, zeilen.size());
        EXPECT_EQ(fall.betrag, zeilen[0]["Amount"]);
        IXMLDOMDocument2Ptr doc;
        ASSERT_EQ(S_OK, doc.CreateInstance(CLSID_DOMDocument30));
        VARIANT_BOOL geladen = VARIANT_FALSE;
        ASSERT_EQ(S_OK, doc->loadXML(_bstr_t(zeilen[0]["Document"].c_str()), &geladen));
        IXMLDOMNodePtr wert;
        ASSERT_EQ(S_OK, doc->selectSingleNode(_bstr_t("TRANSACTION/AMOUNT/VALUE"), &wert));
        BSTR text = NULL;
        ASSERT_EQ(S_OK, wert->get_text(&text));
        EXPECT_EQ(fall.wert, std::string((const char*)_bstr_t(text, false)));
        IXMLDOMElementPtr element = wert;
        _variant_t prefix;
        ASSERT_EQ(S_OK, element->getAttribute(_bstr_t("PREFIX"), &prefix));
        EXPECT_EQ(fall.prefix, std::string((const char*)_bstr_t(prefix)));
    }
}

TEST_F(EinzelPageTest, AFailedStoreKeepsTheEntriesAndThePage)
{
    Sheet();
    bool aktivNachFehler = false, geaendert = false;
    std::string name;
    Fuehre({[&](CTestZvkSheet&) {
                TippeZahlung("Meier", "10,50");
                SetEnvironmentVariableA("ONLINE_STANDIN_STORE_FAILS", "532013000");
            },
            [](CTestZvkSheet& s) { s.Klicke(kZurueck); },
            [&](CTestZvkSheet& s) {
                aktivNachFehler = SeiteAktiv();
                geaendert = Seite().IsGeaendert() != 0;
                name = Feld(IDC_ZVK_EIN_NAME);
                SetEnvironmentVariableA("ONLINE_STANDIN_STORE_FAILS", NULL);
                s.Klicke(kZurueck);
            },
            [](CTestZvkSheet& s) { s.Klicke(kWeiter); }},
           IDOK);
    EXPECT_TRUE(aktivNachFehler);
    EXPECT_TRUE(geaendert);
    EXPECT_EQ("Meier", name);
    ASSERT_FALSE(Boxen().empty());
    EXPECT_EQ("Die eingegebenen Zahlungen konnten nicht gespeichert werden.\nSie bleiben auf dieser Seite erhalten.",
              Boxen().back().text);
    Zeilen zeilen = Gespeichert();
    ASSERT_EQ(1u, zeilen.size()) << "the kept entry is stored on the next departure";
    EXPECT_EQ("Meier", zeilen[0]["B_Name"]);
}

// The database's refusal, shown while the page is left, belongs to the sheet: it is the box's
// owner, and neither "Weiter >" nor "Abbrechen" takes a click under it.
TEST_F(EinzelPageTest, TheSheetTakesNoClickWhileTheStoreFailureIsShown)
{
    Sheet();
    CTestZvkSheet::Knoepfe knoepfe;
    HWND besitzer = NULL, sheet = NULL;
    std::vector<std::string> texte;
    bool bleibt = false;
    Fuehre({[&](CTestZvkSheet&) {
                TippeZahlung("Meier", "10,50");
                SetEnvironmentVariableA("ONLINE_STANDIN_STORE_FAILS", "532013000");
            },
            [&](CTestZvkSheet& s) {
                sheet = s.m_hWnd;
                auto klicke = s.KlickeUnterFrage(knoepfe, IDOK);
                DialogDriver driver({[&](HWND meldung) {
                                         texte.push_back(ItemText(meldung, 0xFFFF));
                                         besitzer = ::GetWindow(meldung, GW_OWNER);
                                         klicke(meldung);
                                     },
                                     [&](HWND meldung) {
                                         texte.push_back(ItemText(meldung, 0xFFFF));
                                         Click(meldung, IDOK);
                                     }});
                driver.Ignore(s.m_hWnd);
                s.Klicke(kZurueck);
                KeyTyper::PumpMessages();
                SetEnvironmentVariableA("ONLINE_STANDIN_STORE_FAILS", NULL);
                bleibt = s.m_hWnd != NULL && SeiteAktiv();
                // The question whether to store the changes when the sheet is cancelled: No.
                m_boxen.reset(new MessageBoxCatcher(IDNO));
            }},
           0);
    ASSERT_FALSE(texte.empty());
    EXPECT_EQ(0u, texte[0].find("Die \xDC" "berweisung an \"Meier\" konnte nicht gespeichert werden.")) << texte[0];
    EXPECT_EQ(sheet, besitzer);
    EXPECT_FALSE(knoepfe.weiterFrei);
    EXPECT_FALSE(knoepfe.abbrechenFrei);
    EXPECT_TRUE(bleibt);
}

TEST_F(EinzelPageTest, ForbiddenCharactersAreRefusedWithTheOnlineMessage)
{
    Sheet();
    std::string zweck, name;
    Fuehre({[&](CTestZvkSheet&) {
               Tippe(IDC_ZVK_EIN_ZWECK1, "Re@1_\xA7"
                                         "2");
               Tippe(IDC_ZVK_EIN_NAME, "M(eier)");
               zweck = Feld(IDC_ZVK_EIN_ZWECK1);
               name = Feld(IDC_ZVK_EIN_NAME);
           }},
           IDOK);
    EXPECT_EQ("Re12", zweck);
    EXPECT_EQ("Meier", name);
    std::vector<std::string> texte;
    for (const CaughtBox& box : Boxen())
        texte.push_back(box.text);
    std::vector<std::string> erwartet;
    for (char c : std::string("@_\xA7()")) {
        char text[128];
        snprintf(text, sizeof text, kUngueltig, c);
        erwartet.push_back(text);
    }
    erwartet.push_back("Wollen Sie die \xC4nderungen speichern ?");
    EXPECT_EQ(erwartet, texte);
}

// Ctrl+V into the filtered fields: forbidden characters are dropped with one message for the
// whole paste, and what is longer than the field ends at its 27th character; the 27th
// character of purpose line 1 moves on to line 2 as when it is typed.
TEST_F(EinzelPageTest, PastedTextLosesForbiddenCharactersAndEndsAtTheFieldsLength)
{
    const char kEinfuegen[] =
        "Der einzuf\xFCgende Text enth\xE4lt ung\xFCltige Zeichen, diese k\xF6nnen nicht \xFC" "bernommen werden!";
    const struct {
        int feld;
        const char* ablage;
        const char* ergebnis;
        size_t meldungen;
        int fokus;
    } faelle[] = {
        {IDC_ZVK_EIN_ZWECK1, "Re@ch!nung {12} #4", "Rechnung 12 4", 1, IDC_ZVK_EIN_ZWECK1},
        {IDC_ZVK_EIN_ZWECK1, "Rechnung 2024-0815 vom 01.02.2024", "Rechnung 2024-0815 vom 01.0", 0, IDC_ZVK_EIN_ZWECK2},
        {IDC_ZVK_EIN_ZWECK1, "R[1]; R<2>; R=3; R?4; R\xA7" "5; R6 R7", "R1 R2 R3 R4 R5 R6 R7", 1, IDC_ZVK_EIN_ZWECK1},
        {IDC_ZVK_EIN_NAME, "M\xFCller (K\xF6ln) GmbH & Co. KG Niederlassung", "M\xFCller K\xF6ln GmbH & Co. KG N", 1,
         IDC_ZVK_EIN_NAME},
        {IDC_ZVK_EIN_INHABER, "Muster GmbH KG", "Muster GmbH & CoMuster GmbH", 0, IDC_ZVK_EIN_INHABER},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.ablage);
        Sheet();
        std::string text, zweck2;
        std::vector<std::string> texte;
        int fokus = 0;
        Fuehre({[&](CTestZvkSheet& s) {
                   ASSERT_TRUE(::OpenClipboard(NULL));
                   ::EmptyClipboard();
                   size_t laenge = strlen(fall.ablage) + 1;
                   HGLOBAL daten = ::GlobalAlloc(GMEM_MOVEABLE, laenge);
                   memcpy(::GlobalLock(daten), fall.ablage, laenge);
                   ::GlobalUnlock(daten);
                   ::SetClipboardData(CF_TEXT, daten);
                   ::CloseClipboard();
                   HWND feld = s.Control(fall.feld);
                   ::SetFocus(feld);
                   ::SendMessageA(feld, EM_SETSEL, 0x7FFF, 0x7FFF);
                   KeyTyper::PressKey(feld, 'V', KeyTyper::Control);
                   KeyTyper::PumpMessages();
                   text = Feld(fall.feld);
                   zweck2 = Feld(IDC_ZVK_EIN_ZWECK2);
                   fokus = ::GetDlgCtrlID(::GetFocus());
                   for (const CaughtBox& box : Boxen())
                       texte.push_back(box.text);
               }},
               IDOK);
        EXPECT_EQ(fall.ergebnis, text);
        EXPECT_EQ("", zweck2) << "the rest of a paste is not carried into the second line";
        EXPECT_EQ(fall.fokus, fokus);
        EXPECT_EQ(std::vector<std::string>(fall.meldungen, kEinfuegen), texte);
    }
}

TEST_F(EinzelPageTest, The27thCharacterOfThePurposeMovesToTheSecondLine)
{
    Sheet();
    std::vector<int> fokus;
    Fuehre({[&](CTestZvkSheet& s) {
        Tippe(IDC_ZVK_EIN_ZWECK1, std::string(26, 'a'));
        fokus.push_back(::GetDlgCtrlID(::GetFocus()));
        KeyTyper::TypeText(s.Control(IDC_ZVK_EIN_ZWECK1), "b");
        KeyTyper::PumpMessages();
        fokus.push_back(::GetDlgCtrlID(::GetFocus()));
    }});
    EXPECT_EQ((std::vector<int>{IDC_ZVK_EIN_ZWECK1, IDC_ZVK_EIN_ZWECK2}), fokus);
}

TEST_F(EinzelPageTest, SaveAndNewAddsATabAndTheTabsSwitchPayments)
{
    Sheet();
    std::vector<std::string> tabs;
    std::string titel, ersterName;
    bool weiterMitZweien = false;
    Fuehre({[&](CTestZvkSheet&) { TippeZahlung("Meier", "10,50"); },
            [](CTestZvkSheet& s) { Click(s.Seite(), IDC_ZVK_EIN_SPEICHERN_NEU); },
            [&](CTestZvkSheet& s) {
                tabs = Tabs();
                titel = WindowText(s.m_hWnd);
                weiterMitZweien = Aktiv(kWeiter);
                HWND tab = s.Control(IDC_ZVK_EIN_TAB);
                TabCtrl_SetCurFocus(tab, 0);
                KeyTyper::PumpMessages();
                ersterName = Feld(IDC_ZVK_EIN_NAME);
            }});
    EXPECT_EQ((std::vector<std::string>{"Meier", "Neu"}), tabs);
    EXPECT_NE(std::string::npos, titel.find("    (2. Zahlung von insgesamt 2)")) << titel;
    EXPECT_TRUE(weiterMitZweien) << "with two payments Forward stays enabled";
    EXPECT_EQ("Meier", ersterName);
}

TEST_F(EinzelPageTest, DeletingAPaymentDeletesItsStoredTransaction)
{
    Sheet();
    std::vector<std::string> tabs;
    size_t vorher = 0;
    Fuehre({[&](CTestZvkSheet&) { TippeZahlung("Meier", "10,50"); }, [](CTestZvkSheet& s) { s.Klicke(kZurueck); },
            [&](CTestZvkSheet& s) {
                vorher = Gespeichert().size();
                s.Klicke(kWeiter);
            },
            [](CTestZvkSheet& s) { Click(s.Seite(), IDC_ZVK_EIN_LOESCHEN); }, [&](CTestZvkSheet&) { tabs = Tabs(); }},
           IDYES);
    EXPECT_EQ(1u, vorher);
    EXPECT_EQ(std::vector<std::string>{"Neu"}, tabs);
    ASSERT_FALSE(Boxen().empty());
    EXPECT_EQ("Wollen Sie die aktuelle Zahlung wirklich l\xF6schen ?", Boxen()[0].text);
    EXPECT_TRUE(Gespeichert().empty());
}

// The database cannot be reached when "Löschen" is clicked: the payment stays on its tab and in
// the database, and the user is told.
TEST_F(EinzelPageTest, ADeleteThatTheDatabaseRefusesKeepsThePayment)
{
    Sheet();
    std::vector<std::string> tabs;
    std::string name;
    bool loeschenAktiv = false;
    Fuehre({[&](CTestZvkSheet&) { TippeZahlung("Meier", "10,50"); }, [](CTestZvkSheet& s) { s.Klicke(kZurueck); },
            [](CTestZvkSheet& s) { s.Klicke(kWeiter); },
            [&](CTestZvkSheet& s) {
                SetzeVerzeichnis(m_dir.File("fehlt"));
                Click(s.Seite(), IDC_ZVK_EIN_LOESCHEN);
                KeyTyper::PumpMessages();
                tabs = Tabs();
                name = Feld(IDC_ZVK_EIN_NAME);
                loeschenAktiv = ::IsWindowEnabled(s.Control(IDC_ZVK_EIN_LOESCHEN)) != FALSE;
                SetzeVerzeichnis(m_dir.Path());
            }},
           IDYES);
    EXPECT_EQ(std::vector<std::string>{"Meier"}, tabs);
    EXPECT_EQ("Meier", name);
    EXPECT_TRUE(loeschenAktiv);
    std::vector<std::string> texte;
    for (const CaughtBox& box : Boxen())
        texte.push_back(box.text);
    EXPECT_EQ((std::vector<std::string>{"Wollen Sie die aktuelle Zahlung wirklich l\xF6schen ?",
                                        "Die Zahlung an \"Meier\" konnte nicht aus der Datenbank gel\xF6scht werden.\n"
                                        "Sie bleibt auf dieser Seite erhalten."}),
              texte);
    Zeilen zeilen = Gespeichert();
    ASSERT_EQ(1u, zeilen.size());
    EXPECT_EQ("Meier", zeilen[0]["B_Name"]);
}

TEST_F(EinzelPageTest, TheEUBoxFollowsTheContactTypeOfTheSenderAccount)
{
    const struct {
        const char* typ;
        bool aktiv;
    } faelle[] = {{NULL, false}, {"HBCI", true}, {"btx", false}};
    for (const auto& fall : faelle) {
        ::DeleteFileA(DatenbankDatei().c_str());
        KontaktTyp(fall.typ);
        Sheet();
        bool aktiv = !fall.aktiv;
        Fuehre({[&](CTestZvkSheet& s) { aktiv = ::IsWindowEnabled(s.Control(IDC_ZVK_EIN_EU)) != FALSE; }});
        EXPECT_EQ(fall.aktiv, aktiv) << (fall.typ ? fall.typ : "ohne");
    }
}

TEST_F(EinzelPageTest, AnEUTransferShowsIBANAndBICAndIsStoredWithKey13)
{
    KontaktTyp("HBCI");
    Sheet(ZA_ONLINE_UEBERWEISUNG);
    std::vector<bool> sichtbar;
    bool euNachLaden = false;
    Fuehre({[&](CTestZvkSheet& s) {
                Click(s.Seite(), IDC_ZVK_EIN_EU);
                KeyTyper::PumpMessages();
                for (int id : {IDC_ZVK_EIN_IBAN, IDC_ZVK_EIN_BIC, IDC_ZVK_EIN_KONTO, IDC_ZVK_EIN_BLZ})
                    sichtbar.push_back(::IsWindowVisible(s.Control(id)) != FALSE);
                Tippe(IDC_ZVK_EIN_NAME, "Dupont");
                Tippe(IDC_ZVK_EIN_IBAN, "FR7630006000011234567890189");
                Tippe(IDC_ZVK_EIN_BIC, "AGRIFRPP");
                Tippe(IDC_ZVK_EIN_BETRAG, "7");
            },
            [](CTestZvkSheet& s) { s.Klicke(kZurueck); }, [](CTestZvkSheet& s) { s.Klicke(kWeiter); },
            [&](CTestZvkSheet& s) {
                euNachLaden = ::IsDlgButtonChecked(s.Seite(), IDC_ZVK_EIN_EU) == BST_CHECKED &&
                              Feld(IDC_ZVK_EIN_IBAN) == "FR7630006000011234567890189";
            }});
    EXPECT_EQ((std::vector<bool>{true, true, false, false}), sichtbar);
    EXPECT_TRUE(euNachLaden);
    ASSERT_EQ(1u, Gespeichert().size());
    EXPECT_EQ("13", Gespeichert()[0]["TransactionKey"]);
}

TEST_F(EinzelPageTest, CancelAfterAnEditAsksWhetherToStore)
{
    const struct {
        int antwort;
        size_t zeilen;
    } faelle[] = {{IDYES, 1}, {IDNO, 0}};
    for (const auto& fall : faelle) {
        ::DeleteFileA(DatenbankDatei().c_str());
        Sheet();
        INT_PTR ergebnis = Fuehre(
            {[&](CTestZvkSheet&) { TippeZahlung("Meier", "10,50"); }, [](CTestZvkSheet& s) { s.Klicke(IDCANCEL); }},
            fall.antwort);
        EXPECT_EQ(IDCANCEL, ergebnis);
        ASSERT_EQ(1u, Boxen().size());
        EXPECT_EQ("Wollen Sie die \xC4nderungen speichern ?", Boxen().back().text);
        EXPECT_EQ(fall.zeilen, Gespeichert().size()) << fall.antwort;
    }
}

// Cancel closes the wizard even when the entries cannot be stored: the user is told that they
// are lost, not that they stay on the page.
TEST_F(EinzelPageTest, CancelWhoseStoreFailsSaysTheChangesAreLost)
{
    Sheet();
    INT_PTR ergebnis = Fuehre({[&](CTestZvkSheet&) {
                                   TippeZahlung("Meier", "10,50");
                                   SetEnvironmentVariableA("ONLINE_STANDIN_STORE_FAILS", "532013000");
                               },
                               [](CTestZvkSheet& s) { s.Klicke(IDCANCEL); }},
                              IDYES);
    SetEnvironmentVariableA("ONLINE_STANDIN_STORE_FAILS", NULL);
    EXPECT_EQ(IDCANCEL, ergebnis);
    std::vector<std::string> texte;
    for (const CaughtBox& box : Boxen())
        texte.push_back(box.text);
    EXPECT_EQ((std::vector<std::string>{"Wollen Sie die \xC4nderungen speichern ?",
                                        "Die \xDC" "berweisung an \"Meier\" konnte nicht gespeichert werden.\n\n"
                                        "Speichern abgelehnt: Konto 532013000",
                                        "Die eingegebenen Zahlungen konnten nicht gespeichert werden.\n"
                                        "Die \xC4nderungen gehen verloren."}),
              texte);
    EXPECT_TRUE(Gespeichert().empty());
}

TEST_F(EinzelPageTest, ClosingWithOnePaymentPaysItAndItIsNotOfferedAgain)
{
    Sheet(ZA_DTA);
    INT_PTR ergebnis = Fuehre(
        {[&](CTestZvkSheet&) { TippeZahlung("Meier", "10,50"); }, [](CTestZvkSheet& s) { s.Klicke(kWeiter); }}, IDOK);
    EXPECT_EQ(IDOK, ergebnis);
    EXPECT_NE(std::string::npos, Aufrufe().find("SingleTransactionMode=1")) << Aufrufe();
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA(m_dir.File("DTAUS1").c_str()));
    EXPECT_TRUE(Gespeichert().empty()) << "a paid single payment leaves the database";
    EXPECT_EQ(0, m_zv.GetCount()) << "the executor's list is emptied after the run";
}

// The database refuses deletions while the payment is paid: it stays stored and would be offered
// (and paid) again, so the user is told.
TEST_F(EinzelPageTest, APaidPaymentThatCannotLeaveTheDatabaseIsReported)
{
    Sheet(ZA_DTA);
    std::vector<std::string> texte;
    INT_PTR ergebnis = Fuehre({[&](CTestZvkSheet&) { TippeZahlung("Meier", "10,50"); },
                               [&](CTestZvkSheet& s) {
                                   DialogDriver driver({[&](HWND frage) {
                                                            texte.push_back(ItemText(frage, 0xFFFF));
                                                            SetEnvironmentVariableA("ONLINE_STANDIN_DELETE_FAILS",
                                                                                    "1");
                                                            ::PostMessageA(frage, WM_COMMAND, IDOK, 0);
                                                        },
                                                        [&](HWND meldung) {
                                                            texte.push_back(ItemText(meldung, 0xFFFF));
                                                            ::PostMessageA(meldung, WM_COMMAND, IDOK, 0);
                                                        }});
                                   driver.Ignore(s.m_hWnd);
                                   s.Klicke(kWeiter);
                                   KeyTyper::PumpMessages();
                               }},
                              0);
    SetEnvironmentVariableA("ONLINE_STANDIN_DELETE_FAILS", NULL);
    EXPECT_EQ(IDOK, ergebnis);
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA(m_dir.File("DTAUS1").c_str()));
    ASSERT_EQ(2u, texte.size());
    EXPECT_EQ("Die Zahlung an \"Meier\" konnte nicht aus der Datenbank gel\xF6scht werden.\n"
              "Sie bleibt in der Datenbank und wird wieder angeboten, obwohl sie bezahlt ist.",
              texte[1]);
    EXPECT_EQ(1u, Gespeichert().size());
}

TEST_F(EinzelPageTest, ClosingWithTwoPaymentsLetsTheListDialogDeleteOne)
{
    Sheet();
    std::vector<std::string> tabs, zeilen;
    std::string frage;
    bool aktiv = false;
    INT_PTR ergebnis =
        Fuehre(NachZweiZahlungen({[&](CTestZvkSheet& s) {
                    DialogDriver driver({[&](HWND liste) {
                                             HWND zeilenListe = ::GetDlgItem(liste, 1026);
                                             for (int i = 0; i < ListView_GetItemCount(zeilenListe); ++i) {
                                                 char text[64] = "";
                                                 ListView_GetItemText(zeilenListe, i, 1, text, sizeof text);
                                                 zeilen.push_back(text);
                                             }
                                             ListView_SetItemState(zeilenListe, 0, LVIS_SELECTED | LVIS_FOCUSED,
                                                                   LVIS_SELECTED | LVIS_FOCUSED);
                                             ::SendMessageA(liste, WM_COMMAND, 11747, 0);
                                             Click(liste, IDCANCEL);
                                         },
                                         [&](HWND box) {
                                             frage = ItemText(box, 0xFFFF);
                                             ::PostMessageA(box, WM_COMMAND, IDYES, 0);
                                         }});
                    driver.Ignore(s.m_hWnd);
                    s.Klicke(kWeiter);
                    KeyTyper::PumpMessages();
                    tabs = Tabs();
                    aktiv = SeiteAktiv();
                },
                [&](CTestZvkSheet&) {
                    m_boxen.reset();
                    m_boxen.reset(new MessageBoxCatcher(IDNO));
                }}),
               0);
    EXPECT_EQ(IDCANCEL, ergebnis) << "cancelling the list keeps the wizard open";
    EXPECT_EQ((std::vector<std::string>{"Meier", "Schulz"}), zeilen);
    EXPECT_EQ("Wollen Sie die ausgew\xE4hlte Zahlung 1 wirklich l\xF6schen ?", frage);
    EXPECT_TRUE(aktiv);
    EXPECT_EQ(std::vector<std::string>{"Schulz"}, tabs);
    Zeilen gespeichert = Gespeichert();
    ASSERT_EQ(1u, gespeichert.size());
    EXPECT_EQ("Schulz", gespeichert[0]["B_Name"]);
}

TEST_F(EinzelPageTest, OnlyTheTransactionKeysOfTheModeAreLoaded)
{
    const struct {
        int lastschrift;
        std::vector<std::string> tabs;
    } faelle[] = {{0, {"Meier", "Dupont"}}, {1, {"Lastschrift"}}};
    for (const auto& fall : faelle) {
        ::DeleteFileA(DatenbankDatei().c_str());
        Sheet(ZA_ONLINE_UEBERWEISUNG);
        m_sheet->m_bLastschrift = fall.lastschrift;
        CObList gespeichert;
        CZahlungsSatz ueberweisung(ZA_ONLINE_UEBERWEISUNG, 0), eu(ZA_ONLINE_UEBERWEISUNG, 0),
            lastschrift(ZA_ONLINE_UEBERWEISUNG, 0), andere(ZA_ONLINE_UEBERWEISUNG, 0);
        ueberweisung.SetSatz("Meier", "Muster GmbH", "532013000", "Commerzbank", 37040044, 5, BK_EUR, "A", "", "51000");
        eu.SetSatzEU("Dupont", "Muster GmbH", "FR7630006000011234567890189", "AGRIFRPP", 7, BK_EUR, "B", "", "13000");
        lastschrift.SetSatz("Lastschrift", "Muster GmbH", "532013000", "Commerzbank", 37040044, 3, BK_EUR, "C", "",
                            "05000");
        lastschrift.MarkAsLastschrift(1);
        andere.SetSatz("Andere", "Muster GmbH", "532013000", "Commerzbank", 37040044, 9, BK_EUR, "D", "", "53000");
        for (CZahlungsSatz* satz : {&ueberweisung, &eu, &lastschrift, &andere})
            gespeichert.AddTail(satz);
        COnlineAdapter::m_bEigeneOnlineUeberweisungen = true;
        {
            TestAdapter adapter(theApp.GetProfileInt("ONLINEMODUL", "ProgramID", -1));
            adapter.SetZahlungsVerkehr(&m_zv);
            ASSERT_EQ(0, adapter.UpdateZahlungsListe(&gespeichert));
        }
        COnlineAdapter::m_bEigeneOnlineUeberweisungen = false;
        ASSERT_EQ(4u, Gespeichert().size());
        std::vector<std::string> tabs;
        Fuehre({[&](CTestZvkSheet&) { tabs = Tabs(); }});
        EXPECT_EQ(fall.tabs, tabs) << fall.lastschrift;
    }
}

namespace {

// The bank-code lookup stand-in, registered under the stand-ins' lock (one test process at a
// time). The registration stays, as the other tests and the sample host leave it: it is
// machine-wide, and taking it away would break the lookup of a process that is using it.
class Bankleitzahlensuche {
public:
    Bankleitzahlensuche() : m_registriert(CallStandinEntry("BankCodeStandin.dll", "DllRegisterServer")) {}
    bool Bereit() const { return m_sperre.Held() && m_registriert == S_OK; }

private:
    StandinLock m_sperre{"QvBankCodeStandinRegistry"};
    HRESULT m_registriert;
};

class EinzelPageFehlerTest : public EinzelPageTest {
protected:
    // Empties a field as a user does: everything selected, then Delete.
    void Leere(int id)
    {
        HWND feld = m_sheet->Control(id);
        ::SetFocus(feld);
        ::SendMessageA(feld, EM_SETSEL, 0, -1);
        KeyTyper::PressKey(feld, VK_DELETE);
        KeyTyper::PumpMessages();
    }
    // The spin's notice of a click on one of its arrows (delta -1: back, 1: on).
    void Drehe(int delta)
    {
        NMUPDOWN schritt = {};
        schritt.hdr.hwndFrom = m_sheet->Control(IDC_ZVK_EIN_SPIN);
        schritt.hdr.idFrom = IDC_ZVK_EIN_SPIN;
        schritt.hdr.code = UDN_DELTAPOS;
        schritt.iDelta = delta;
        ::SendMessageA(m_sheet->Seite(), WM_NOTIFY, IDC_ZVK_EIN_SPIN, (LPARAM)&schritt);
        KeyTyper::PumpMessages();
    }
    CZahlungsSatz* Zahlung(int index)
    {
        POSITION pos = Seite().GetZahlungen().FindIndex(index);
        return pos != NULL ? static_cast<CZahlungsSatz*>(Seite().GetZahlungen().GetAt(pos)) : NULL;
    }
    std::vector<std::string> Texte() const
    {
        std::vector<std::string> texte;
        for (const CaughtBox& box : Boxen())
            texte.push_back(box.text);
        return texte;
    }    // Huber's transfer of 10,50 typed on the page: with an Austrian bank or a German one.
    void TippeHuber(bool oesterreich)
    {
        Tippe(IDC_ZVK_EIN_NAME, "Huber");
        Tippe(IDC_ZVK_EIN_KONTO, "1234567890");
        Tippe(IDC_ZVK_EIN_BLZ, oesterreich ? "20111" : "37040044");
        Tippe(IDC_ZVK_EIN_BANK, oesterreich ? "Erste Bank" : "Commerzbank");
        Tippe(IDC_ZVK_EIN_BETRAG, "10,50");
        Tippe(IDC_ZVK_EIN_ZWECK1, "Rechnung 1");
        ::SetFocus(m_sheet->Control(IDC_ZVK_EIN_ZWECK2));
        KeyTyper::PumpMessages();
    }
    // The Austrian DTAUS file of Muster GmbH's transfer of 10,50 to Huber, read back record by
    // record: a header, three records of the payment and the trailer, 120 bytes and a line end each.
    static void PruefeHubersDatei(const std::string& datei)
    {
        ASSERT_EQ(5u * 121 + 1, datei.size()) << datei;
        auto feld = [&](int satz, size_t position, size_t laenge) { return datei.substr(satz * 121 + position, laenge); };
        EXPECT_EQ("49", feld(0, 0, 2));
        EXPECT_EQ("12345678901", feld(0, 61, 11));
        EXPECT_EQ("43", feld(1, 0, 2));
        EXPECT_EQ("00000001050", feld(1, 5, 11));
        EXPECT_EQ("20111", feld(1, 23, 5));
        EXPECT_EQ("01234567890", feld(1, 28, 11));
        EXPECT_EQ("12000", feld(1, 39, 5));
        EXPECT_EQ("12345678901", feld(1, 44, 11));
        EXPECT_EQ("RECHNUNG 1", feld(1, 62, 10));
        EXPECT_EQ("HUBER ", feld(2, 2, 6));
        EXPECT_EQ("MUSTER GMBH", feld(2, 80, 11));
        EXPECT_EQ("49", feld(4, 0, 2));
        EXPECT_EQ("00000000001050", feld(4, 2, 14));
        EXPECT_EQ("000001", feld(4, 48, 6));
    }
};

} // namespace

// Two payments, one tick taken off in the list and the other payment deleted there, then
// "Abbrechen": the payment left is paid with the next close, not left unpaid with a run that
// looks successful.
TEST_F(EinzelPageFehlerTest, APaymentLeftAfterACancelledListIsPaid)
{
    Sheet(ZA_DTA);
    INT_PTR ergebnis =
        Fuehre(NachZweiZahlungen({[&](CTestZvkSheet& s) {
                    DialogDriver driver({[&](HWND liste) {
                                             HWND zeilen = ::GetDlgItem(liste, 1026);
                                             ListView_SetItemState(zeilen, 0, INDEXTOSTATEIMAGEMASK(1),
                                                                   LVIS_STATEIMAGEMASK);
                                             ListView_SetItemState(zeilen, 1, LVIS_SELECTED | LVIS_FOCUSED,
                                                                   LVIS_SELECTED | LVIS_FOCUSED);
                                             ::SendMessageA(liste, WM_COMMAND, 11747, 0);
                                             Click(liste, IDCANCEL);
                                         },
                                         [&](HWND box) { ::PostMessageA(box, WM_COMMAND, IDYES, 0); }});
                    driver.Ignore(s.m_hWnd);
                    s.Klicke(kWeiter);
                    KeyTyper::PumpMessages();
                },
                [&](CTestZvkSheet& s) {
                    m_boxen.reset(new MessageBoxCatcher(IDOK));
                    s.Klicke(kWeiter);
                }}),
               0);
    EXPECT_EQ(IDOK, ergebnis) << ::testing::PrintToString(Texte());
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA(m_dir.File("DTAUS1").c_str()));
    EXPECT_TRUE(Gespeichert().empty()) << "the paid payment left the database";
}

// A stored payment whose name, account, bank code, bank and amount the user clears leaves the
// database when the page is left; when the database refuses, the user is told and the page
// stays. It never comes back unchanged.
TEST_F(EinzelPageFehlerTest, AnEmptiedStoredPaymentLeavesTheDatabaseOrThePageStays)
{
    const struct {
        bool erreichbar;
        std::vector<std::string> tabs;
        bool seiteBleibt;
        size_t zeilen;
        std::vector<std::string> texte;
    } faelle[] = {
        {true, {"Neu"}, false, 0, {}},
        {false, {"Neu"}, true, 1,
         {"Die Zahlung konnte nicht aus der Datenbank gel\xF6scht werden.\nSie bleibt in der Datenbank.",
          "Die eingegebenen Zahlungen konnten nicht gespeichert werden.\nSie bleiben auf dieser Seite erhalten."}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.erreichbar);
        ::DeleteFileA(DatenbankDatei().c_str());
        Sheet();
        std::vector<std::string> tabs, texte;
        std::string name;
        bool seiteBleibt = !fall.seiteBleibt;
        Fuehre({[&](CTestZvkSheet&) { TippeZahlung("Meier", "10,50"); },
                [](CTestZvkSheet& s) { s.Klicke(kZurueck); }, [](CTestZvkSheet& s) { s.Klicke(kWeiter); },
                [&](CTestZvkSheet& s) {
                    for (int id : {IDC_ZVK_EIN_NAME, IDC_ZVK_EIN_KONTO, IDC_ZVK_EIN_BLZ, IDC_ZVK_EIN_BANK,
                                   IDC_ZVK_EIN_BETRAG})
                        Leere(id);
                    ::SetFocus(s.Control(IDC_ZVK_EIN_ZWECK2));
                    KeyTyper::PumpMessages();
                    m_boxen->Clear();
                    if (!fall.erreichbar)
                        SetzeVerzeichnis(m_dir.File("fehlt"));
                    s.Klicke(kZurueck);
                },
                [&](CTestZvkSheet& s) {
                    seiteBleibt = SeiteAktiv();
                    texte = Texte();
                    SetzeVerzeichnis(m_dir.Path());
                    if (!seiteBleibt)
                        s.Klicke(kWeiter);
                },
                [&](CTestZvkSheet&) {
                    tabs = Tabs();
                    name = Feld(IDC_ZVK_EIN_NAME);
                }},
               IDOK);
        EXPECT_EQ(fall.seiteBleibt, seiteBleibt);
        EXPECT_EQ(fall.texte, texte);
        EXPECT_EQ(fall.tabs, tabs);
        EXPECT_EQ("", name) << "the emptied payment is never shown again as it was";
        EXPECT_EQ(fall.zeilen, Gespeichert().size());
    }
}

// A sender account written with a blank is the account the payments were stored under: the
// page finds them (and the account's contact type) again.
TEST_F(EinzelPageFehlerTest, ASenderAccountWithABlankFindsItsStoredPayments)
{
    KontaktTyp("HBCI");
    m_zv.m_strAbsKonto = "123 4567";
    Sheet(ZA_ONLINE_UEBERWEISUNG);
    std::vector<std::string> tabs;
    bool eu = false;
    Fuehre({[&](CTestZvkSheet&) { TippeZahlung("Meier", "10,50"); }, [](CTestZvkSheet& s) { s.Klicke(kZurueck); },
            [](CTestZvkSheet& s) { s.Klicke(kWeiter); },
            [&](CTestZvkSheet& s) {
                tabs = Tabs();
                eu = ::IsWindowEnabled(s.Control(IDC_ZVK_EIN_EU)) != FALSE;
                s.Klicke(kZurueck);
            }},
           IDYES);
    EXPECT_EQ(std::vector<std::string>{"Meier"}, tabs);
    EXPECT_TRUE(eu);
    EXPECT_EQ(1u, Gespeichert().size()) << "stored once, under its id";
}

// The lookup fills in the bank's name (from the code) or code (from the name); the spin moves
// on at once: the payment keeps what the field shows.
TEST_F(EinzelPageFehlerTest, WhatTheBankLookupFillsInIsKeptWhenTheSpinMovesOn)
{
    Bankleitzahlensuche suche;
    ASSERT_TRUE(suche.Bereit());
    const struct {
        int feld;
        const char* text;
        int gefuellt;
    } faelle[] = {{IDC_ZVK_EIN_BLZ, "37040044", IDC_ZVK_EIN_BANK}, {IDC_ZVK_EIN_BANK, "Commerzbank", IDC_ZVK_EIN_BLZ}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.text);
        Sheet();
        std::string gezeigt;
        CString bank;
        long blz = -1;
        Fuehre({[&](CTestZvkSheet&) { TippeZahlung("Meier", "10,50"); },
                [](CTestZvkSheet& s) { Click(s.Seite(), IDC_ZVK_EIN_SPEICHERN_NEU); },
                [&](CTestZvkSheet& s) {
                    Tippe(IDC_ZVK_EIN_NAME, "Schulz");
                    Tippe(fall.feld, fall.text);
                    ::SetFocus(s.Control(IDC_ZVK_EIN_KONTO));
                    KeyTyper::PumpMessages();
                    gezeigt = Feld(fall.gefuellt);
                    Drehe(-1);
                    ASSERT_NE(nullptr, Zahlung(1));
                    bank = Zahlung(1)->m_strBank;
                    blz = Zahlung(1)->m_lBLZ;
                }});
        ASSERT_FALSE(gezeigt.empty()) << "the lookup filled nothing in";
        if (fall.gefuellt == IDC_ZVK_EIN_BANK)
            EXPECT_EQ(gezeigt, std::string((const char*)bank));
        else
            EXPECT_EQ(atol(gezeigt.c_str()), blz);
    }
}

// An Austrian sender's payment is Austrian: a five-digit bank code and an account of 11 digits
// are taken.
TEST_F(EinzelPageFehlerTest, AnAustrianSenderEntersADomesticTransfer)
{
    m_zv.SetLand(LAND_OESTERREICH);
    Sheet();
    std::vector<std::string> tabs;
    std::string konto;
    short land = -1;
    Fuehre({[&](CTestZvkSheet& s) {
               Tippe(IDC_ZVK_EIN_NAME, "Huber");
               Tippe(IDC_ZVK_EIN_KONTO, "12345678901");
               Tippe(IDC_ZVK_EIN_BLZ, "20111");
               Tippe(IDC_ZVK_EIN_BANK, "Erste Bank");
               Tippe(IDC_ZVK_EIN_BETRAG, "10");
               konto = Feld(IDC_ZVK_EIN_KONTO);
               land = Zahlung(0)->m_nLand;
               Click(s.Seite(), IDC_ZVK_EIN_SPEICHERN_NEU);
               KeyTyper::PumpMessages();
               tabs = Tabs();
           }},
           IDNO);
    EXPECT_EQ("12345678901", konto);
    EXPECT_EQ(LAND_OESTERREICH, land);
    EXPECT_EQ((std::vector<std::string>{"Huber", "Neu"}), tabs);
    EXPECT_EQ(std::vector<std::string>{"Wollen Sie die \xC4nderungen speichern ?"}, Texte());
}

// The whole road of an Austrian sender's domestic transfer: typed on the page, checked by the
// Austrian rules, paid in the Austrian DTAUS file (read back record by record) and gone from the
// database. The host's executor still holds the kind it was built with; the sheet's kind (DTAUS)
// is the one the payments are paid by.
TEST_F(EinzelPageFehlerTest, AnAustrianSendersSingleTransferIsPaidIntoTheAustrianDtausFile)
{
    m_zv.SetLand(LAND_OESTERREICH);
    m_zv.SetAbsenderBankVerb("Muster GmbH", "12345678901", 12000, "Erste Bank", "", "");
    // The host's land first: the sheet reads the land's settings, then takes the host's choices.
    Sheet(ZA_DTA).SetLand(LAND_OESTERREICH);
    m_sheet->m_cZahlungsArt = ZA_DTA;
    m_sheet->m_strDtaVerzeichnis = m_dir.Path().c_str();
    m_zv.SetZahlungsArt(ZA_ONLINE_UEBERWEISUNG);
    INT_PTR ergebnis = Fuehre({[&](CTestZvkSheet&) { TippeHuber(true); }, [](CTestZvkSheet& s) { s.Klicke(kWeiter); }},
                              IDOK);
    EXPECT_EQ(IDOK, ergebnis) << ::testing::PrintToString(Texte());
    PruefeHubersDatei(m_dir.Read("DTAUS1"));
    EXPECT_TRUE(Gespeichert().empty()) << "the paid payment leaves the database";
}

// The page's questions and messages belong to the sheet: while "L\xF6schen" asks, the sheet takes
// no click (Forward under it left the page while the payment was being deleted).
TEST_F(EinzelPageFehlerTest, TheDeleteQuestionKeepsTheSheetFromTakingClicks)
{
    Sheet();
    bool frei = true;
    HWND besitzer = NULL, sheet = NULL;
    Fuehre({[&](CTestZvkSheet&) { TippeZahlung("Meier", "10,50"); }, [](CTestZvkSheet& s) { s.Klicke(kZurueck); },
            [](CTestZvkSheet& s) { s.Klicke(kWeiter); },
            [&](CTestZvkSheet& s) {
                sheet = s.m_hWnd;
                DialogDriver driver({[&](HWND frage) {
                    frei = ::IsWindowEnabled(s.m_hWnd) != FALSE;
                    besitzer = ::GetWindow(frage, GW_OWNER);
                    ::PostMessageA(frage, WM_COMMAND, IDNO, 0);
                }});
                driver.Ignore(s.m_hWnd);
                Click(s.Seite(), IDC_ZVK_EIN_LOESCHEN);
                KeyTyper::PumpMessages();
            }},
           0);
    EXPECT_FALSE(frei);
    EXPECT_EQ(sheet, besitzer);
    EXPECT_EQ(1u, Gespeichert().size());
}

// A host without the kind page, whose sheet holds no kind yet (a first start: SetLand read the
// settings, which store none), builds its executor for DTAUS. Closing the wizard on the entry
// page pays by that kind: the Austrian payment is checked by the Austrian rules, written into the
// Austrian DTAUS file (read back record by record) and leaves the database; a German sender's the
// same with the German file.
TEST_F(EinzelPageFehlerTest, WithoutAChosenKindTheRunPaysByTheExecutorsKind)
{
    for (short land : {(short)LAND_OESTERREICH, (short)LAND_DEUTSCHLAND}) {
        SCOPED_TRACE(land);
        ::DeleteFileA(m_dir.File("DTAUS1").c_str());
        ::DeleteFileA(DatenbankDatei().c_str());
        m_zv.SetLand(land);
        bool at = land == LAND_OESTERREICH;
        m_zv.SetAbsenderBankVerb("Muster GmbH", at ? "12345678901" : "1234567", at ? 12000 : 37040044,
                                 at ? "Erste Bank" : "Commerzbank", "", "");
        Sheet(ZA_DTA).SetLand(land);
        ASSERT_EQ(ZA_KEINE, m_sheet->m_cZahlungsArt) << "the settings hold no kind";
        // The DTAUS directory of the host's settings.
        m_sheet->m_strDtaVerzeichnis = m_dir.Path().c_str();
        INT_PTR ergebnis =
            Fuehre({[&](CTestZvkSheet&) { TippeHuber(at); }, [](CTestZvkSheet& s) { s.Klicke(kWeiter); }}, IDOK);
        EXPECT_EQ(IDOK, ergebnis) << ::testing::PrintToString(Texte());
        EXPECT_EQ(std::vector<std::string>{"Es stehen 1  EUR-Auftr\xE4ge an!\nSoll jetzt der Datentr\xE4ger erstellt "
                                           "werden?"},
                  Texte());
        EXPECT_TRUE(Gespeichert().empty()) << "the paid payment leaves the database";
        EXPECT_EQ(ZA_DTA, m_zv.GetZahlungsArt());
        std::string datei = m_dir.Read("DTAUS1");
        if (at) {
            PruefeHubersDatei(datei);
        } else {
            // The German file: the A record of a transfer file, one C record and the E record.
            ASSERT_GE(datei.size(), 2u * 128) << datei;
            EXPECT_EQ("0128AGK", datei.substr(0, 7)) << datei;
            EXPECT_EQ("0128E", datei.substr(datei.size() - 128, 5)) << datei;
            EXPECT_NE(std::string::npos, datei.find("HUBER")) << datei;
            EXPECT_NE(std::string::npos, datei.find("RECHNUNG 1")) << datei;
        }
    }
}

// The purpose edit's messages (a forbidden character typed, a text with one pasted) belong to the
// sheet: it is their owner, and neither "Weiter >" nor "Abbrechen" takes a click under them (Cancel
// ended the wizard under the paste message).
TEST_F(EinzelPageTest, TheSheetTakesNoClickWhileAPurposeMessageIsShown)
{
    Sheet();
    struct Gesehen {
        std::string text;
        bool eigener = false;
        CTestZvkSheet::Knoepfe knoepfe;
    } gesehen[2];
    bool bleibt = false;
    Fuehre({[&](CTestZvkSheet&) { TippeZahlung("Meier", "10,50"); },
            [&](CTestZvkSheet& s) {
                for (int fall = 0; fall < 2; ++fall) {
                    auto klicke = s.KlickeUnterFrage(gesehen[fall].knoepfe, IDOK);
                    DialogDriver driver({[&](HWND meldung) {
                        gesehen[fall].text = ItemText(meldung, 0xFFFF);
                        gesehen[fall].eigener = ::GetWindow(meldung, GW_OWNER) == s.m_hWnd;
                        klicke(meldung);
                    }});
                    driver.Ignore(s.m_hWnd);
                    HWND feld = s.Control(IDC_ZVK_EIN_ZWECK2);
                    ::SetFocus(feld);
                    if (fall == 0) {
                        KeyTyper::TypeText(feld, "@");
                    } else {
                        ASSERT_TRUE(::OpenClipboard(NULL));
                        ::EmptyClipboard();
                        HGLOBAL daten = ::GlobalAlloc(GMEM_MOVEABLE, 4);
                        memcpy(::GlobalLock(daten), "a@b", 4);
                        ::GlobalUnlock(daten);
                        ::SetClipboardData(CF_TEXT, daten);
                        ::CloseClipboard();
                        ::SendMessageA(feld, WM_PASTE, 0, 0);
                    }
                    KeyTyper::PumpMessages();
                }
                bleibt = s.m_hWnd != NULL && SeiteAktiv();
                // The question whether to store the changes when the sheet is cancelled: No.
                m_boxen.reset(new MessageBoxCatcher(IDNO));
            }},
           0);
    char ungueltig[128];
    snprintf(ungueltig, sizeof ungueltig, kUngueltig, '@');
    EXPECT_EQ(ungueltig, gesehen[0].text);
    EXPECT_EQ("Der einzuf\xFCgende Text enth\xE4lt ung\xFCltige Zeichen, diese k\xF6nnen nicht \xFC" "bernommen werden!",
              gesehen[1].text);
    for (const Gesehen& g : gesehen) {
        SCOPED_TRACE(g.text);
        EXPECT_TRUE(g.eigener);
        EXPECT_FALSE(g.knoepfe.weiterFrei);
        EXPECT_FALSE(g.knoepfe.abbrechenFrei);
    }
    EXPECT_TRUE(bleibt);
}

// An online run of the page breaks off after the bank executed the payment, and its state
// cannot be read back; the user stays in the wizard and closes it on the page again. Storing the
// payment on the way must not make the executed transaction open again: it is not paid twice.
// The storing finds it executed and says so; nothing is left to pay and nothing failed, so the
// wizard ends as after a run that paid (it said "Es stehen keine korrekten Zahlungsaufträge zur
// Verfügung!" and asked whether to leave the wizard after a failure).
TEST_F(EinzelPageTest, APaymentTheBankExecutedInABrokenRunIsNotPaidAgainFromThePage)
{
    Sheet(ZA_ONLINE_UEBERWEISUNG);
    std::vector<std::string> texte, zweite;
    std::string zwischen;
    const INT_PTR ergebnis = Fuehre({[&](CTestZvkSheet&) { TippeZahlung("Meier", "10,50"); },
            [&](CTestZvkSheet& s) {
                SetEnvironmentVariableA("ONLINE_STANDIN_EXECUTE", "0x80004005");
                SetEnvironmentVariableA("ONLINE_STANDIN_EXECUTE_BEFORE_FAILING", "1");
                // The run's first selection checks the stored state, the second gives the online
                // object the transaction; reading it back fails.
                SetEnvironmentVariableA("ONLINE_STANDIN_SELECT_FAILS_FROM", "3");
                // The run's own dialogs (the result protocol) are closed.
                DialogDriver driver({});
                driver.Ignore(s.m_hWnd);
                s.Klicke(kWeiter);
                KeyTyper::PumpMessages();
                SetEnvironmentVariableA("ONLINE_STANDIN_EXECUTE", NULL);
                SetEnvironmentVariableA("ONLINE_STANDIN_EXECUTE_BEFORE_FAILING", NULL);
                SetEnvironmentVariableA("ONLINE_STANDIN_SELECT_FAILS_FROM", NULL);
                for (const CaughtBox& box : Boxen())
                    texte.push_back(box.text);
                zwischen = Aufrufe();
            },
            [&](CTestZvkSheet& s) {
                ASSERT_TRUE(s.m_hWnd != NULL && SeiteAktiv());
                // One catcher at a time: the hook is the thread's.
                m_boxen.reset();
                m_boxen.reset(new MessageBoxCatcher(IDOK));
                DialogDriver driver({});
                driver.Ignore(s.m_hWnd);
                s.Klicke(kWeiter);
                KeyTyper::PumpMessages();
                for (const CaughtBox& box : Boxen())
                    zweite.push_back(box.text);
            }},
           IDNO);
    // The first run asked whether to leave the wizard, and the user stayed.
    bool gefragt = false;
    for (const std::string& text : texte)
        gefragt = gefragt || text.find("Wollen Sie den Assistenten verlassen?") != std::string::npos;
    EXPECT_TRUE(gefragt);
    ASSERT_NE(std::string::npos, zwischen.find(" ausgef\xFChrt\n")) << zwischen;
    // The bank executed the payment once.
    EXPECT_EQ(1u, Anzahl(Aufrufe(), " ausgef\xFChrt\n")) << Aufrufe();
    for (auto& zeile : Gespeichert())
        EXPECT_NE("99", zeile["StateOfExecution"]) << "an executed payment is offered again";
    ASSERT_EQ(1u, zweite.size()) << ::testing::PrintToString(zweite);
    EXPECT_NE(std::string::npos, zweite[0].find("\"Meier\" wurde von der Bank bereits ausgef\xFChrt")) << zweite[0];
    EXPECT_EQ(IDOK, ergebnis);
}

// The sender the host gives is not always the name the database keeps for a stored payment: the
// host's fixed-width field leaves a trailing blank the database drops, or the company was renamed
// since. Meier's payment, stored under the name as the database keeps it, is the sender's all the
// same: the page shows it again, and closing the wizard on the page pays it once, by DTAUS or
// online, and it leaves the database; no box calls it gone or paid elsewhere. (The page showed an
// empty payment, or the run found no such payment of the sender: it was called deleted, nothing
// was paid, and it stayed in the database for good.)
TEST_F(EinzelPageTest, AStoredPaymentIsTheSendersWhateverNameTheDatabaseKeptForIt)
{
    const struct {
        const char* fall;
        const char* gespeichertAls; // the sender's name when the payment was stored
        const char* bezahltAls;     // and when it is shown and paid
        const char* zweiterName;
        char art;
        bool wiederGezeigt; // the page was left and shown again before the close
    } faelle[] = {
        {"Leerzeichen, DTAUS", "Muster GmbH ", "Muster GmbH ", "", ZA_DTA, true},
        {"Leerzeichen und zweiter Name, DTAUS", "Muster GmbH ", "Muster GmbH ", "& Co", ZA_DTA, true},
        {"umbenannt, DTAUS", "Muster GmbH", "Muster Handels GmbH", "", ZA_DTA, true},
        {"umbenannt mit zweitem Namen, DTAUS", "Muster GmbH", "Muster Handels GmbH", "& Co", ZA_DTA, true},
        {"Leerzeichen, online", "Muster GmbH ", "Muster GmbH ", "", ZA_ONLINE_UEBERWEISUNG, true},
        {"Leerzeichen, online gleich geschlossen", "Muster GmbH ", "Muster GmbH ", "", ZA_ONLINE_UEBERWEISUNG, false},
        {"umbenannt, online", "Muster GmbH", "Muster Handels GmbH", "", ZA_ONLINE_UEBERWEISUNG, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        ::DeleteFileA(DatenbankDatei().c_str());
        ::DeleteFileA(m_dir.File("calls.log").c_str());
        ::DeleteFileA(m_dir.File("DTAUS1").c_str());
        m_zv.m_strAbsName = f.gespeichertAls;
        m_zv.m_strAbsName2 = f.zweiterName;
        Sheet(f.art);
        std::vector<std::string> tabs, texte;
        std::vector<CTestZvkSheet::Schritt> schritte = {[&](CTestZvkSheet&) { TippeZahlung("Meier", "10,50"); }};
        if (f.wiederGezeigt)
            schritte.insert(schritte.end(), {[](CTestZvkSheet& s) { s.Klicke(kZurueck); },
                                             [&](CTestZvkSheet& s) {
                                                 m_zv.m_strAbsName = f.bezahltAls;
                                                 s.Klicke(kWeiter);
                                             },
                                             [&](CTestZvkSheet&) { tabs = Tabs(); }});
        schritte.push_back([&](CTestZvkSheet& s) {
            // The run's own dialogs (the result protocol) are closed.
            DialogDriver driver({});
            driver.Ignore(s.m_hWnd);
            s.Klicke(kWeiter);
            KeyTyper::PumpMessages();
            for (const CaughtBox& box : Boxen())
                texte.push_back(box.text);
        });
        const INT_PTR ergebnis = Fuehre(schritte, IDOK);
        if (f.wiederGezeigt) {
            EXPECT_EQ(std::vector<std::string>{"Meier"}, tabs);
        }
        EXPECT_EQ(IDOK, ergebnis) << ::testing::PrintToString(texte);
        for (const std::string& text : texte) {
            EXPECT_EQ(std::string::npos, text.find("nicht mehr in der Datenbank")) << text;
            EXPECT_EQ(std::string::npos, text.find("an anderer Stelle")) << text;
        }
        if (f.art == ZA_DTA) {
            EXPECT_NE(std::string::npos, m_dir.Read("DTAUS1").find("MEIER"));
        } else {
            EXPECT_EQ(1u, Anzahl(Aufrufe(), " ausgef\xFChrt\n")) << Aufrufe();
        }
        EXPECT_TRUE(Gespeichert().empty()) << "a paid payment leaves the database";
        m_sheet.reset();
    }
}

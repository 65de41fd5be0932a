// The payment run and the statement download as the running sheet reports them: what the sheet
// returns, whether it stays open, which boxes it shows and what becomes of the orders, for each
// answer of the executor, driven through the kind page and the overview (or the statement page)
// with real clicks and keys, against the DTAUS writer and the StarMoney and online-banking
// stand-ins.
#include "ZvkWizardFixture.h"
#include "DialogDriver.h"
#include "KeyTyper.h"
#include "MessageBoxCatcher.h"
#include "OnlineStandins.h"
#include "UserInput.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZvkCodes.h"
#include "engine/online/OnlineAdapter.h"
#include "frames/wizard/QV_AssistentSheet.h"
#include "../../../../resources/Remitto/wizard_ids.h"
#include "../../../../resources/Remitto/wizard_overview_ids.h"

#include <algorithm>
#include <functional>

namespace {

const char kDtaFrage[] = "Zahlungsverkehr: Es stehen 2  EUR-Auftr\xE4ge an!";
const char kNichtAlle[] = "Zahlungsverkehr: Es konnten nicht alle \xDC" "berweisungen durchgef\xFC" "hrt werden.";
const char kNichtAlleAuszuege[] = "Zahlungsverkehr: Es konnten nicht alle Kontoausz\xFC" "ge abgeholt werden.";

// The StarMoney bridge stand-in, registered while the object lives, steered by a folder.
class StarMoneyStandin {
public:
    explicit StarMoneyStandin(const std::string& ordner) : m_lock("QvStarMoneyStandinRegistry")
    {
        SetEnvironmentVariableA("STARMONEY_STANDIN_DIR", ordner.c_str());
        m_bereit = m_lock.Held() && CallStandinEntry("StarMoneyStandin.dll", "DllRegisterServer") == S_OK;
    }
    ~StarMoneyStandin() { SetEnvironmentVariableA("STARMONEY_STANDIN_DIR", NULL); }
    bool Bereit() const { return m_bereit; }

private:
    StandinLock m_lock;
    bool m_bereit = false;
};

// "caption: first line of the text" of each box (leading line breaks skipped), with a mark for
// an answer the box did not offer.
std::vector<std::string> Zeilen(const std::vector<CaughtBox>& boxen)
{
    std::vector<std::string> zeilen;
    for (const CaughtBox& box : boxen) {
        size_t anfang = box.text.find_first_not_of('\n');
        std::string text = anfang == std::string::npos ? std::string() : box.text.substr(anfang);
        zeilen.push_back(box.caption + ": " + text.substr(0, text.find('\n'))
                         + (box.answerNotOffered ? " <Antwort nicht angeboten>" : ""));
    }
    return zeilen;
}

// The executor's list: name, amount and state of each order.
std::string Liste(const CZahlungsVerkehr& zv)
{
    std::string liste;
    for (POSITION pos = zv.GetHeadPosition(); pos != NULL;) {
        const CZahlungsSatz* satz = zv.GetNextZahlung(pos);
        char text[96];
        sprintf(text, "%s%s %.2f %d", liste.empty() ? "" : ", ", (const char*)satz->m_strName1, satz->GetBetrag(),
                satz->m_nStatus);
        liste += text;
    }
    return liste;
}

// What one run did.
struct Lauf {
    INT_PTR ergebnis = -7;
    bool offen = false;       // the sheet was still up on its last page after the run
    bool knoepfeFrei = false; // and its buttons were free again
    bool zurueckFrei = false; // Back was enabled after the run
    bool fokus = false;       // and the focus was on its page
    std::vector<std::string> boxen;
    std::string zustaende; // the orders' states, one digit each
};

// The steps of a run from the sheet's last page on: "Überweisen" (or "Abholen") pressed with
// the boxes answered in order, then a look whether the sheet is still up.
std::vector<CTestZvkSheet::Schritt> SchliesseAb(CQV_AssistentPage* letzte, const std::vector<int>& antworten,
                                                Lauf& lauf)
{
    return {[letzte, antworten, &lauf](CTestZvkSheet& s) {
                ASSERT_EQ(letzte, s.GetActivePage());
                MessageBoxCatcher catcher(IDCANCEL);
                catcher.QueueAnswers(antworten);
                s.Klicke(IDC_QV_FORWARD);
                lauf.boxen = Zeilen(catcher.Boxes());
            },
            [letzte, &lauf](CTestZvkSheet& s) {
                lauf.offen = s.GetActivePage() == letzte;
                lauf.knoepfeFrei = !s.IsBlocked() && ::IsWindowEnabled(::GetDlgItem(s.m_hWnd, IDC_QV_FORWARD));
                lauf.zurueckFrei = ::IsWindowEnabled(::GetDlgItem(s.m_hWnd, IDC_QV_BACK)) != FALSE;
                HWND fokus = ::GetFocus();
                lauf.fokus = fokus != NULL && (fokus == letzte->m_hWnd || ::IsChild(letzte->m_hWnd, fokus));
            }};
}

class ZvkLauf : public ZvkWizardTest {
protected:
    void SetUp() override
    {
        ZvkWizardTest::SetUp();
        m_online.reset(new OnlineStandins(m_dir.Path()));
        ASSERT_TRUE(m_online->Bereit());
        m_online->Liste({{37040044, "1234567"}});
        m_starMoney.reset(new StarMoneyStandin(m_dir.Path()));
        ASSERT_TRUE(m_starMoney->Bereit());
        m_zv->m_login.Set("C:\\StarMoney", "K01", "Meier", "Firma", "geheim");
    }
    void TearDown() override
    {
        m_sheet.reset();
        m_starMoney.reset();
        m_online.reset();
        ZvkWizardTest::TearDown();
    }

    // A new sheet with the kind page and the overview on the fixture's executor.
    void Baue()
    {
        BaueSheet({});
        m_sheet->m_nVisibleOnTree = ZVK_TREE_SCHECK | ZVK_TREE_UEBERWEISUNG | ZVK_TREE_DTA | ZVK_TREE_STARMONEY
            | ZVK_TREE_ONLINE;
        m_sheet->AddPage(&m_sheet->m_pageZiel);
        m_sheet->AddPage(&m_sheet->m_pageListe);
        m_sheet->m_auftraege = {{"Anna Adler", "532013000", 37040044, 10.5},
                                {"Bernd Bauer", "1234567890", 37040044, 20.0}};
    }

    // Chooses the kind (and the DTAUS directory), goes on to the overview and pays there.
    Lauf Laufe(int art, const std::vector<int>& antworten)
    {
        return Fuehre({[&](CTestZvkSheet& s) {
                           s.WaehleArt(art);
                           ::SetWindowTextA(s.Control(IDC_ZVK_ZIEL_DTA_VERZEICHNIS), m_dir.Path().c_str());
                       },
                       [](CTestZvkSheet& s) { s.Klicke(IDC_QV_FORWARD); }},
                      &m_sheet->m_pageListe, antworten);
    }
    // Runs the sheet: the steps that lead to its last page, then the run on that page.
    Lauf Fuehre(std::vector<CTestZvkSheet::Schritt> schritte, CQV_AssistentPage* letzte,
                const std::vector<int>& antworten)
    {
        Lauf lauf;
        for (auto& schritt : SchliesseAb(letzte, antworten, lauf))
            schritte.push_back(schritt);
        lauf.ergebnis = m_sheet->Fuehre(schritte);
        for (POSITION pos = m_zv->GetHeadPosition(); pos != NULL;)
            lauf.zustaende += std::to_string(m_zv->GetNextZahlung(pos)->m_nStatus);
        return lauf;
    }
    // Pays online while Bernd's transfer cannot be stored and stays ("Nein"); `nachOnline` looks
    // at the sheet then. Back: the host lists `neu`, `aufZielseite` chooses on the kind page; the
    // second run on the overview is paid, its boxes go into `boxen`.
    INT_PTR ZahleZweimal(const std::vector<ZvkTestAuftrag>& neu, std::function<void(CTestZvkSheet&)> nachOnline,
                         std::function<void(CTestZvkSheet&)> aufZielseite, std::vector<std::string>& boxen)
    {
        SetEnvironmentVariableA("ONLINE_STANDIN_STORE_FAILS", "1234567890");
        INT_PTR ergebnis = m_sheet->Fuehre(
            {[](CTestZvkSheet& s) { s.WaehleArt(ZA_ONLINE_UEBERWEISUNG); },
             [](CTestZvkSheet& s) { s.Klicke(IDC_QV_FORWARD); },
             [&](CTestZvkSheet& s) {
                 MessageBoxCatcher catcher(IDCANCEL);
                 catcher.QueueAnswers({IDOK, IDCANCEL, IDNO});
                 s.Klicke(IDC_QV_FORWARD);
                 EXPECT_NE(std::string::npos, catcher.Boxes().empty() ? std::string::npos
                                                                      : catcher.Boxes()[0].text.find("Bernd Bauer"));
                 nachOnline(s);
             },
             [&](CTestZvkSheet& s) {
                 SetEnvironmentVariableA("ONLINE_STANDIN_STORE_FAILS", NULL);
                 s.m_auftraege = neu;
                 s.Klicke(IDC_QV_BACK);
             },
             [&](CTestZvkSheet& s) {
                 aufZielseite(s);
                 ::SetWindowTextA(s.Control(IDC_ZVK_ZIEL_DTA_VERZEICHNIS), m_dir.Path().c_str());
             },
             [](CTestZvkSheet& s) { s.Klicke(IDC_QV_FORWARD); },
             [&](CTestZvkSheet& s) {
                 MessageBoxCatcher catcher(IDCANCEL);
                 catcher.QueueAnswers({IDOK});
                 s.Klicke(IDC_QV_FORWARD);
                 boxen = Zeilen(catcher.Boxes());
             }});
        SetEnvironmentVariableA("ONLINE_STANDIN_STORE_FAILS", NULL);
        return ergebnis;
    }
    // A fresh sheet over Anna's two invoices (collected) and Bernd's transfer, with a fresh
    // transaction database and call log.
    void BaueAnnasUndBerndsListe();
    // Forward once the database reads again; the boxes the run shows go to `boxen`.
    static CTestZvkSheet::Schritt WeiterMitLesbarerDatenbank(std::vector<std::string>& boxen)
    {
        return [&boxen](CTestZvkSheet& s) {
            SetEnvironmentVariableA("ONLINE_STANDIN_SELECT_FAILS_FROM", NULL);
            MessageBoxCatcher catcher(IDOK);
            s.Klicke(IDC_QV_FORWARD);
            boxen = Zeilen(catcher.Boxes());
        };
    }
    // Pays online on the overview; the connection breaks off after the bank executed the first
    // `ausgefuehrt` transactions, their states cannot be read back, and the user stays. The
    // database stays unreadable for the next list built when `unlesbarBeimNeubau`. The run's boxes.
    std::vector<CaughtBox> BrichOnlineAb(CTestZvkSheet& s, const char* ausgefuehrt, bool unlesbarBeimNeubau)
    {
        SetEnvironmentVariableA("ONLINE_STANDIN_EXECUTE", "0x80004005");
        SetEnvironmentVariableA("ONLINE_STANDIN_EXECUTE_BEFORE_FAILING", ausgefuehrt);
        // Two selections read the claims of the stored transactions, the third gives the online
        // object the transactions; reading back fails.
        SetEnvironmentVariableA("ONLINE_STANDIN_SELECT_FAILS_FROM", "4");
        MessageBoxCatcher catcher(IDNO);
        catcher.QueueAnswers({IDOK, IDOK});
        s.Klicke(IDC_QV_FORWARD);
        SetEnvironmentVariableA("ONLINE_STANDIN_EXECUTE", NULL);
        SetEnvironmentVariableA("ONLINE_STANDIN_EXECUTE_BEFORE_FAILING", NULL);
        SetEnvironmentVariableA("ONLINE_STANDIN_SELECT_FAILS_FROM", unlesbarBeimNeubau ? "1" : NULL);
        return catcher.Boxes();
    }
    // How many transactions the online stand-in executed (its log is calls.log).
    size_t Ausfuehrungen() const
    {
        const std::string aufrufe = m_dir.Read("calls.log"), zeile = " ausgef\xC3\xBChrt\n";
        size_t anzahl = 0;
        for (size_t pos = aufrufe.find(zeile); pos != std::string::npos; pos = aufrufe.find(zeile, pos + 1))
            ++anzahl;
        return anzahl;
    }
    bool DateiGeschrieben() const
    {
        return ::GetFileAttributesA(m_dir.File("DTAUS1").c_str()) != INVALID_FILE_ATTRIBUTES;
    }

    std::unique_ptr<OnlineStandins> m_online;
    std::unique_ptr<StarMoneyStandin> m_starMoney;
};

} // namespace

// Each answer of the executor's run, and what the sheet makes of it.
TEST_F(ZvkLauf, RunResults)
{
    const struct {
        const char* fall;
        int art;
        const char* umgebung; // a steering variable of the online stand-in set for the case, and its value
        const char* wert;
        std::vector<int> antworten;
        INT_PTR ergebnis;
        bool offen;
        std::vector<std::string> boxen;
        const char* zustaende;
        const char* absender = "Muster GmbH";
    } faelle[] = {
        // 1: the file is written, the sheet ends with 1.
        {"DTAUS geschrieben", ZA_DTA, NULL, NULL, {IDOK}, IDOK, false, {kDtaFrage}, "11"},
        // 0, Yes: the user leaves with 100.
        {"DTAUS abgebrochen, verlassen", ZA_DTA, NULL, NULL, {IDCANCEL, IDYES}, ZVK_SHEET_VERLASSEN, false,
         {kDtaFrage, kNichtAlle}, "00"},
        // 0, No: the sheet stays on the overview with its buttons free.
        {"DTAUS abgebrochen, bleiben", ZA_DTA, NULL, NULL, {IDCANCEL, IDNO}, IDCANCEL, true,
         {kDtaFrage, kNichtAlle}, "00"},
        // -1: the user went to StarMoney to set the account up; the sheet stays without a question.
        {"StarMoney einrichten", ZA_STARMONEY, NULL, NULL, {IDYES, IDYES}, IDCANCEL, true,
         {"Zahlungsverkehr: Das Auftraggeberkonto existiert bei StarMoney nicht!",
          "Zahlungsverkehr: Das Auftraggeberkonto existiert, aber es ist kein Onlinedienst konfiguriert!"},
         "00"},
        // The online session was cancelled: the sheet stays without a question.
        {"Online abgebrochen", ZA_ONLINE_UEBERWEISUNG, "ONLINE_STANDIN_CANCEL", "1", {}, IDCANCEL, true, {}, "00"},
        // 0 before any order: the sender has no name.
        {"Absender ohne Namen", ZA_DTA, NULL, NULL, {IDOK, IDYES}, ZVK_SHEET_VERLASSEN, false,
         {"Zahlungsverkehr: Der Absendername wurde nicht angegeben!", kNichtAlle}, "00", ""},
        // The online run went through: the protocol, then 1.
        {"Online bezahlt", ZA_ONLINE_UEBERWEISUNG, NULL, NULL, {IDCANCEL}, IDOK, false,
         {"Online Banking Resultate: "}, "11"},
        // The run went through with one order refused by the bank: the run is complete, 1.
        {"Online, ein Auftrag abgelehnt", ZA_ONLINE_UEBERWEISUNG, "ONLINE_STANDIN_REFUSE", "7890", {IDCANCEL}, IDOK,
         false, {"Online Banking Resultate: "}, "12"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        ::DeleteFileA(m_dir.File("DTAUS1").c_str());
        ::DeleteFileA(m_dir.File("konten.txt").c_str());
        for (const char* name : {"ONLINE_STANDIN_CANCEL", "ONLINE_STANDIN_REFUSE"})
            SetEnvironmentVariableA(name, NULL);
        if (f.umgebung != NULL)
            SetEnvironmentVariableA(f.umgebung, f.wert);
        m_zv->m_strAbsName = f.absender;
        Baue();
        Lauf lauf = Laufe(f.art, f.antworten);
        EXPECT_EQ(f.ergebnis, lauf.ergebnis);
        EXPECT_EQ(f.offen, lauf.offen);
        if (f.offen) {
            EXPECT_TRUE(lauf.knoepfeFrei);
            EXPECT_TRUE(lauf.zurueckFrei) << "Back leads to the kind page";
            EXPECT_TRUE(lauf.fokus);
        }
        EXPECT_EQ(f.boxen, lauf.boxen);
        EXPECT_EQ(f.zustaende, lauf.zustaende);
        EXPECT_EQ(f.art == ZA_DTA && f.ergebnis == IDOK, DateiGeschrieben());
        EXPECT_FALSE(COnlineAdapter::m_bOnlineSessionCanceled) << "the sheet clears the cancel flag";
    }
}

// The user chooses the online road and double-clicks "Weiter >" (many users double-click buttons);
// the host lists at once. The overview comes up and the bank executes nothing: the second half of
// the double click was aimed at the kind page, not at "Überweisen" in the same place. One click
// there pays both orders once.
TEST_F(ZvkLauf, ADoubleClickOnWeiterOnTheKindPageExecutesNothingUntilTheUserPays)
{
    SetEnvironmentVariableA("ONLINE_STANDIN_LOG", m_dir.File("calls.log").c_str());
    Baue();
    std::vector<std::string> boxen = {"<nicht gelesen>"};
    std::string liste;
    size_t ausgefuehrt = 99;
    Lauf lauf = Fuehre({[](CTestZvkSheet& s) { s.WaehleArt(ZA_ONLINE_UEBERWEISUNG); },
                        [&](CTestZvkSheet& s) {
                            MessageBoxCatcher catcher(IDCANCEL);
                            ::SetForegroundWindow(s.m_hWnd);
                            HWND weiter = ::GetDlgItem(s.m_hWnd, IDC_QV_FORWARD);
                            UserInput::DoubleClickAt(weiter, UserInput::Centre(weiter));
                            UserInput::Deliver();
                            boxen = Zeilen(catcher.Boxes());
                            liste = Liste(*m_zv);
                            ausgefuehrt = Ausfuehrungen();
                        }},
                       &m_sheet->m_pageListe, {IDCANCEL});
    SetEnvironmentVariableA("ONLINE_STANDIN_LOG", NULL);
    EXPECT_EQ(std::vector<std::string>{}, boxen);
    EXPECT_EQ("Anna Adler 10.50 0, Bernd Bauer 20.00 0", liste);
    EXPECT_EQ(0u, ausgefuehrt);
    EXPECT_EQ(IDOK, lauf.ergebnis);
    EXPECT_EQ(std::vector<std::string>{"Online Banking Resultate: "}, lauf.boxen);
    EXPECT_EQ("11", lauf.zustaende);
    EXPECT_EQ(2u, Ausfuehrungen());
}

// The user chooses the online road and double-clicks "Weiter >"; the host lists quickly, so the
// second half of the double click comes after the overview came up (a double click's halves lie
// up to the double-click time apart). It is still the second half of the gesture begun on the
// kind page, not a press of "Überweisen" in the same place: the bank executes nothing until one
// ordinary click there pays both orders once.
TEST_F(ZvkLauf, TheSecondHalfOfADoubleClickOnWeiterGivenAfterTheOverviewCameUpExecutesNothing)
{
    SetEnvironmentVariableA("ONLINE_STANDIN_LOG", m_dir.File("calls.log").c_str());
    Baue();
    std::vector<std::string> boxen = {"<nicht gelesen>"};
    std::string liste;
    size_t ausgefuehrt = 99;
    Lauf lauf = Fuehre({[](CTestZvkSheet& s) { s.WaehleArt(ZA_ONLINE_UEBERWEISUNG); },
                        [&](CTestZvkSheet& s) {
                            MessageBoxCatcher catcher(IDCANCEL);
                            ::SetForegroundWindow(s.m_hWnd);
                            HWND weiter = ::GetDlgItem(s.m_hWnd, IDC_QV_FORWARD);
                            UserInput::ClickAt(weiter, UserInput::Centre(weiter));
                            UserInput::Deliver();
                            UserInput::SecondClick();
                            UserInput::Deliver();
                            boxen = Zeilen(catcher.Boxes());
                            liste = Liste(*m_zv);
                            ausgefuehrt = Ausfuehrungen();
                        }},
                       &m_sheet->m_pageListe, {IDCANCEL});
    SetEnvironmentVariableA("ONLINE_STANDIN_LOG", NULL);
    EXPECT_EQ(std::vector<std::string>{}, boxen);
    EXPECT_EQ("Anna Adler 10.50 0, Bernd Bauer 20.00 0", liste);
    EXPECT_EQ(0u, ausgefuehrt);
    EXPECT_EQ(IDOK, lauf.ergebnis);
    EXPECT_EQ("11", lauf.zustaende);
    EXPECT_EQ(2u, Ausfuehrungen());
}

// The cancel flag belongs to the online session of this run: one left over from an earlier
// session (a host's own online run that the user cancelled) does not swallow a DTAUS run that
// wrote its file and paid its orders.
TEST_F(ZvkLauf, AnEarlierCancelledSessionDoesNotHideTheResultOfThisRun)
{
    COnlineAdapter::m_bOnlineSessionCanceled = true;
    Baue();
    Lauf lauf = Laufe(ZA_DTA, {IDOK});
    EXPECT_EQ(IDOK, lauf.ergebnis);
    EXPECT_FALSE(lauf.offen);
    EXPECT_EQ("11", lauf.zustaende);
    EXPECT_TRUE(DateiGeschrieben());
}

// The question after a failed run has no owner, so the sheet is not disabled under it: its
// buttons stay blocked until the user has answered, or a click on "Überweisen" would start a
// second run inside the first one's question and a click on "Abbrechen" would end the sheet
// the user is about to stay in.
TEST_F(ZvkLauf, TheSheetTakesNoClickWhileTheQuestionAfterAFailedRunIsOpen)
{
    Baue();
    CTestZvkSheet::Knoepfe knoepfe;
    size_t dialoge = 0;
    Lauf lauf;
    HWND sheet = NULL, besitzer = NULL;
    lauf.ergebnis = m_sheet->Fuehre(
        {[&](CTestZvkSheet& s) {
             s.WaehleArt(ZA_DTA);
             ::SetWindowTextA(s.Control(IDC_ZVK_ZIEL_DTA_VERZEICHNIS), m_dir.Path().c_str());
         },
         [](CTestZvkSheet& s) { s.Klicke(IDC_QV_FORWARD); },
         [&](CTestZvkSheet& s) {
             sheet = s.m_hWnd;
             auto klicke = s.KlickeUnterFrage(knoepfe, IDNO);
             DialogDriver driver({[](HWND frage) { Click(frage, IDCANCEL); }, [&](HWND frage) {
                                      besitzer = ::GetWindow(frage, GW_OWNER);
                                      klicke(frage);
                                  }});
             // The sheet is activated again when the first box closes: it is no question.
             driver.Ignore(s.m_hWnd);
             s.Klicke(IDC_QV_FORWARD);
             dialoge = driver.DialogsSeen();
         },
         [&](CTestZvkSheet& s) { lauf.offen = s.GetActivePage() == &s.m_pageListe && !s.IsBlocked(); }});
    EXPECT_FALSE(knoepfe.weiterFrei);
    EXPECT_FALSE(knoepfe.abbrechenFrei);
    EXPECT_EQ(2u, dialoge) << "no second run";
    EXPECT_EQ(sheet, besitzer) << "the question belongs to the sheet";
    EXPECT_TRUE(lauf.offen) << "No keeps the sheet up, with its buttons free again";
    EXPECT_EQ(IDCANCEL, lauf.ergebnis);
}

// The DTAUS question offers OK and Cancel. Answered with "Ja", which it does not show, the box
// still ends with that answer, the writer takes it for Cancel and the user is asked whether to
// leave: a test must answer with the button a user would press (the sample host presses Ja
// where the box shows it, else OK).
TEST_F(ZvkLauf, TheDtausQuestionHasNoYesButton)
{
    Baue();
    Lauf lauf = Laufe(ZA_DTA, {IDYES, IDYES});
    ASSERT_EQ(2u, lauf.boxen.size());
    EXPECT_EQ(std::string(kDtaFrage) + " <Antwort nicht angeboten>", lauf.boxen[0]);
    EXPECT_EQ(kNichtAlle, lauf.boxen[1]);
    EXPECT_EQ(ZVK_SHEET_VERLASSEN, lauf.ergebnis);
    EXPECT_FALSE(DateiGeschrieben());
}

// Each answer of the statement download, from the statement page of a sheet that holds only it.
TEST_F(ZvkLauf, StatementResults)
{
    CDate::SetAktDatum(CDate(31, 3, 2026));
    m_dir.Write("umsaetze.xml", "<TRANSACTIONS><OLD_BALANCE><VALUE CURRENCY='EUR' PREFIX='+'>100.00</VALUE>"
                                "</OLD_BALANCE><TRANSACTION><RECEIVER><ADDRESS><NAME>Strom</NAME></ADDRESS>"
                                "</RECEIVER><AMOUNT><VALUE CURRENCY='EUR' PREFIX='-'>10.25</VALUE></AMOUNT>"
                                "<DATE_CREATION><DATE DAY='31' MONTH='3' YEAR='2026'/></DATE_CREATION>"
                                "</TRANSACTION></TRANSACTIONS>");
    const std::string umsaetze = m_dir.File("umsaetze.xml");
    const std::string fehlt = m_dir.File("fehlt.xml");
    // The adapter tells it in a box of the framework, under the application's name.
    const std::string keine = std::string(AfxGetAppName()) + ": F\xFCr diesen Zeitraum liegen keine Ums\xE4tze vor !";
    const struct {
        const char* fall;
        const char* variable; // a steering variable of the online stand-in and its value
        const char* wert;
        std::vector<int> antworten;
        INT_PTR ergebnis;
        bool offen;
        std::vector<std::string> boxen;
    } faelle[] = {
        // Bookings: the statement dialog, then 1.
        {"Buchungen", "ONLINE_STANDIN_STATEMENTS", umsaetze.c_str(), {IDCANCEL}, IDOK, false, {"Kontoausz\xFCge: "}},
        // None in the period: a download like any other, after the adapter's note; 1.
        {"keine", NULL, NULL, {IDOK}, IDOK, false, {keine}},
        // The online object fails: the executor reports 0, the user leaves with 100 or stays.
        {"gescheitert, verlassen", "ONLINE_STANDIN_STATEMENTS", fehlt.c_str(), {IDYES}, ZVK_SHEET_VERLASSEN, false,
         {kNichtAlleAuszuege}},
        {"gescheitert, bleiben", "ONLINE_STANDIN_STATEMENTS", fehlt.c_str(), {IDNO}, IDCANCEL, true,
         {kNichtAlleAuszuege}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        SetEnvironmentVariableA("ONLINE_STANDIN_STATEMENTS", NULL);
        if (f.variable != NULL)
            SetEnvironmentVariableA(f.variable, f.wert);
        BaueSheet({});
        m_sheet->m_cZahlungsArt = ZA_ONLINE_UEBERWEISUNG;
        m_sheet->AddPage(&m_sheet->m_pageKontoAuszug);
        Lauf lauf = Fuehre({}, &m_sheet->m_pageKontoAuszug, f.antworten);
        EXPECT_EQ(f.ergebnis, lauf.ergebnis);
        EXPECT_EQ(f.offen, lauf.offen);
        if (f.offen) {
            EXPECT_TRUE(lauf.knoepfeFrei);
            // The buttons are as before the download: the only page has nothing to go back to.
            EXPECT_FALSE(lauf.zurueckFrei);
            EXPECT_TRUE(lauf.fokus);
        }
        EXPECT_EQ(f.boxen, lauf.boxen);
        EXPECT_EQ(0, m_sheet->m_cZahlungsArt) << "a download pays nothing";
    }
    CDate::SetAktDatum(CDate());
}

// The sheet gives its window to the online session of its run as the parent of the session's
// dialogs. That window is gone when the sheet has ended; a later online run of the host (its own
// executor, without the wizard) must not hand the session the destroyed window as parent, or
// the session's dialogs would have no window to belong to.
TEST_F(ZvkLauf, AfterTheWizardTheOnlineSessionGetsNoDestroyedWindowAsParent)
{
    SetEnvironmentVariableA("ONLINE_STANDIN_LOG", m_dir.File("calls.log").c_str());
    // The parent windows the session was given, as the stand-in recorded them.
    auto eltern = [this]() {
        std::vector<HWND> fenster;
        const std::string aufrufe = m_dir.Read("calls.log");
        const std::string marke = "SetProperty(DlgParentHandle, ";
        for (size_t pos = aufrufe.find(marke); pos != std::string::npos; pos = aufrufe.find(marke, pos + 1))
            fenster.push_back((HWND)(LONG_PTR)atoll(aufrufe.c_str() + pos + marke.size()));
        ::DeleteFileA(m_dir.File("calls.log").c_str());
        return fenster;
    };
    Baue();
    HWND sheet = NULL;
    Lauf lauf = Fuehre({[&](CTestZvkSheet& s) {
                            sheet = s.m_hWnd;
                            s.WaehleArt(ZA_ONLINE_UEBERWEISUNG);
                        },
                        [](CTestZvkSheet& s) { s.Klicke(IDC_QV_FORWARD); }},
                       &m_sheet->m_pageListe, {IDCANCEL});
    ASSERT_EQ(IDOK, lauf.ergebnis);
    EXPECT_EQ(std::vector<HWND>{sheet}, eltern()) << "the wizard's own run";
    m_sheet.reset();

    CZahlungsSatz satz(ZA_ONLINE_UEBERWEISUNG, 0);
    satz.SetSatz("Clara Czerny", "", "7654321", "Sparkasse K\xF6ln", 37050198, 30.0, BK_EUR, "Rechnung 4712", "",
                 "51000");
    satz.m_bEinfuegemodus = ZVK_EINFUEGEN_UNGEPRUEFT;
    m_zv->InsertZahlung(&satz);
    m_zv->SetZahlungsArt(ZA_ONLINE_UEBERWEISUNG);
    {
        MessageBoxCatcher catcher(IDCANCEL);
        m_zv->Bezahle();
    }
    std::vector<HWND> danach = eltern();
    ASSERT_EQ(1u, danach.size()) << "the host's own run";
    EXPECT_TRUE(danach[0] == NULL || ::IsWindow(danach[0])) << danach[0] << " is a destroyed window";
}

// An online run that paid one order and could not store the other leaves the sheet open ("Nein").
// Back, the DTAUS road and Forward build the list anew for DTAUS; the order paid online stays paid
// in it, whether the host lists it again or not (the host learns of the payment only when the
// sheet ends), and the DTAUS run pays only the other one.
TEST_F(ZvkLauf, AnOrderPaidEarlierInTheSheetIsNotOfferedAgainInTheNewList)
{
    const ZvkTestAuftrag anna = {"Anna Adler", "532013000", 37040044, 10.5};
    const ZvkTestAuftrag bernd = {"Bernd Bauer", "1234567890", 37040044, 20.0};
    const struct {
        const char* fall;
        std::vector<ZvkTestAuftrag> neu; // what the host lists for DTAUS
        const char* zustaende;
    } faelle[] = {
        {"wieder gelistet", {anna, bernd}, "11"},
        {"nicht mehr gelistet", {bernd}, "11"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        ::DeleteFileA(m_dir.File("DTAUS1").c_str());
        Baue();
        std::vector<std::string> dtaBoxen;
        std::string nachOnline;
        int ausgewaehltNachOnline = -1;
        auto zustaende = [this] {
            std::string text;
            for (POSITION pos = m_zv->GetHeadPosition(); pos != NULL;)
                text += std::to_string(m_zv->GetNextZahlung(pos)->m_nStatus);
            return text;
        };
        INT_PTR ergebnis = ZahleZweimal(
            f.neu,
            [&](CTestZvkSheet& s) {
                nachOnline = zustaende();
                ausgewaehltNachOnline = s.m_nAnzahlAusgewaehlt;
            },
            [](CTestZvkSheet& s) { s.WaehleArt(ZA_DTA); }, dtaBoxen);
        EXPECT_EQ(IDOK, ergebnis);
        EXPECT_EQ("12", nachOnline);
        EXPECT_EQ(0, ausgewaehltNachOnline) << "the overview shows no paid or failed order ticked";
        EXPECT_EQ(2, m_sheet->m_nListenAufrufe);
        EXPECT_EQ(std::vector<std::string>{"Zahlungsverkehr: Es stehen 1  EUR-Auftr\xE4ge an!"}, dtaBoxen);
        EXPECT_EQ(f.zustaende, zustaende());
        EXPECT_TRUE(DateiGeschrieben());
    }
}

// Anna's invoices of one collective order, Bernd's transfer (which the online stand-in can be
// told to refuse) and Clara's order.
const ZvkTestAuftrag kSammelAnna1 = {"Anna Adler", "532013000", 37040044, 10.5, 1};
const ZvkTestAuftrag kSammelAnna2 = {"Anna Adler", "532013000", 37040044, 20.0, 1};
const ZvkTestAuftrag kSammelAnna3 = {"Anna Adler", "532013000", 37040044, 5.0, 1};
const ZvkTestAuftrag kSammelBernd = {"Bernd Bauer", "1234567890", 37040044, 20.0};
const ZvkTestAuftrag kSammelClara = {"Clara Czerny", "3456789", 37040044, 7.0};

void ZvkLauf::BaueAnnasUndBerndsListe()
{
    ::DeleteFileA(m_dir.File("calls.log").c_str());
    ::DeleteFileA(m_dir.File("QorTxnDB").c_str());
    Baue();
    m_sheet->m_bSammelAnzeigen = 1;
    m_sheet->m_nSammel = 1;
    m_sheet->m_auftraege = {kSammelAnna1, kSammelAnna2, kSammelBernd};
}

// Anna's two invoices go out online as one collective order; Bernd's transfer cannot be stored,
// and the user stays. Back, another road, Forward: the invoices paid inside the collective order
// are never offered or paid again, however the new list groups them, and every invoice paid in the
// sheet is in the list the host reads at the end, once, whatever kind the user turned to.
TEST_F(ZvkLauf, InvoicesPaidInsideACollectiveOrderAreNotPaidAgain)
{
    const struct {
        const char* fall;
        int art;                         // of the second run
        bool sammelAus;                  // the collective check box is cleared for it
        std::vector<ZvkTestAuftrag> neu; // what the host lists for it
        const char* frage;               // the DTAUS question of the second run
        const char* summe;               // the DTAUS file's sum
        const char* liste;               // the list the host reads at the end: name, amount, state
    } faelle[] = {
        {"ohne Sammeln", ZA_DTA, true, {kSammelAnna1, kSammelAnna2, kSammelBernd}, "Es stehen 1  EUR-Auftr\xE4ge an!",
         "0000000002000",
         "Anna Adler 10.50 1, Anna Adler 20.00 1, Bernd Bauer 20.00 1"},
        {"weiter gesammelt, drittes Teil", ZA_DTA, false, {kSammelAnna1, kSammelAnna2, kSammelAnna3, kSammelBernd},
         "Es stehen 2  EUR-Auftr\xE4ge an!", "0000000002500",
         "Bernd Bauer 20.00 1, Anna Adler 10.50 1, Anna Adler 20.00 1, Anna Adler 5.00 1, Anna Adler 5.00 1"},
        {"Lastschrift", ZA_LASTSCHRIFT_DTA, false, {kSammelClara}, "Es stehen 1  EUR-Auftr\xE4ge an!", "0000000000700",
         "Clara Czerny 7.00 1, Anna Adler 10.50 1, Anna Adler 20.00 1"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        ::DeleteFileA(m_dir.File("DTAUS1").c_str());
        Baue();
        m_sheet->m_nVisibleOnTree |= ZVK_TREE_LASTSCHRIFT_DTA;
        m_sheet->m_bSammelAnzeigen = 1;
        m_sheet->m_nSammel = 1;
        m_sheet->m_auftraege = {kSammelAnna1, kSammelAnna2, kSammelBernd};
        std::vector<std::string> dtaBoxen;
        std::string nachOnline;
        bool gesammelt = false;
        INT_PTR ergebnis = ZahleZweimal(
            f.neu,
            [&](CTestZvkSheet& s) {
                gesammelt = s.m_nSammel != 0;
                nachOnline = Liste(*m_zv);
            },
            [&](CTestZvkSheet& s) {
                s.WaehleArt(f.art);
                if (f.sammelAus)
                    ::SendMessageA(s.Control(IDC_ZVK_ZIEL_SAMMEL), BM_CLICK, 0, 0);
            },
            dtaBoxen);
        EXPECT_TRUE(gesammelt);
        EXPECT_EQ(IDOK, ergebnis);
        EXPECT_EQ("Bernd Bauer 20.00 2, Anna Adler 10.50 1, Anna Adler 20.00 1, Anna Adler 30.50 1", nachOnline);
        EXPECT_EQ(std::vector<std::string>{std::string("Zahlungsverkehr: ") + f.frage}, dtaBoxen);
        EXPECT_STREQ(f.summe, m_zv->m_begleitzettel[0].szSummeEUR);
        EXPECT_EQ(f.liste, Liste(*m_zv));
    }
}

// The overview's single-transaction choice holds for its own run only. After a run with it whose
// session the user cancelled (the online object keeps the mode the run found), a later run without
// it switches the mode off before it executes, and the executor's list no longer asks for it.
TEST_F(ZvkLauf, TheSingleTransactionChoiceHoldsForItsRunOnly)
{
    SetEnvironmentVariableA("ONLINE_STANDIN_LOG", m_dir.File("calls.log").c_str());
    SetEnvironmentVariableA("ONLINE_STANDIN_CANCEL", "1");
    Baue();
    Lauf erster = Fuehre({[](CTestZvkSheet& s) { s.WaehleArt(ZA_ONLINE_UEBERWEISUNG); },
                          [](CTestZvkSheet& s) { s.Klicke(IDC_QV_FORWARD); },
                          [](CTestZvkSheet& s) {
                              ::SendMessageA(s.Control(IDC_ZVK_LISTE_EINZEL), BM_CLICK, 0, 0);
                          }},
                         &m_sheet->m_pageListe, {});
    SetEnvironmentVariableA("ONLINE_STANDIN_CANCEL", NULL);
    ASSERT_TRUE(erster.offen) << "the cancelled session keeps the sheet up";
    const bool ersterEinzeln = m_zv->IsEinzelTransaktionsModus();
    ::DeleteFileA(m_dir.File("calls.log").c_str());

    Baue();
    Lauf zweiter = Fuehre({[](CTestZvkSheet& s) { s.WaehleArt(ZA_ONLINE_UEBERWEISUNG); },
                           [](CTestZvkSheet& s) { s.Klicke(IDC_QV_FORWARD); }},
                          &m_sheet->m_pageListe, {IDCANCEL});
    SetEnvironmentVariableA("ONLINE_STANDIN_LOG", NULL);
    EXPECT_TRUE(ersterEinzeln);
    EXPECT_EQ(IDOK, zweiter.ergebnis);
    const std::string aufrufe = m_dir.Read("calls.log");
    const std::string modus = "SingleTransactionMode=";
    const size_t ausfuehrung = aufrufe.find("QorOnline.Execute(");
    ASSERT_NE(std::string::npos, ausfuehrung) << aufrufe;
    const size_t gesetzt = aufrufe.rfind(modus, ausfuehrung);
    ASSERT_NE(std::string::npos, gesetzt) << "the second run left the mode as it found it\n" << aufrufe;
    EXPECT_EQ('0', aufrufe[gesetzt + modus.size()]) << aufrufe;
    EXPECT_FALSE(m_zv->IsEinzelTransaktionsModus());
}

// An online run broken off by the bank's connection tells the user so in a box of the run before
// it asks whether to leave. A click on the overview's single-transaction box under that box is
// lost: the box belongs to the sheet, which takes no input for the time of the run, so the choice
// stays as the user left it when paying and the online components are not switched meanwhile.
TEST_F(ZvkLauf, TheSingleTransactionBoxTakesNoClickUnderTheQuestionsOfAnOnlineRun)
{
    SetEnvironmentVariableA("ONLINE_STANDIN_LOG", m_dir.File("calls.log").c_str());
    SetEnvironmentVariableA("ONLINE_STANDIN_EXECUTE", "0x80004005");
    Baue();
    std::vector<std::string> dialoge;
    std::vector<HWND> besitzer;
    HWND sheet = NULL;
    std::string aufrufeVorher, aufrufeNachher;
    UINT angehaktDarunter = 99, angehaktDanach = 99;
    bool offen = false;
    INT_PTR ergebnis = m_sheet->Fuehre(
        {[](CTestZvkSheet& s) {
             ::SetForegroundWindow(s.m_hWnd);
             s.WaehleArt(ZA_ONLINE_UEBERWEISUNG);
         },
         [](CTestZvkSheet& s) { s.Klicke(IDC_QV_FORWARD); },
         [&](CTestZvkSheet& s) {
             sheet = s.m_hWnd;
             HWND einzeln = s.Control(IDC_ZVK_LISTE_EINZEL);
             ASSERT_TRUE(::IsWindowEnabled(einzeln));
             auto notiere = [&](HWND dialog) {
                 const std::string text = ItemText(dialog, 0xFFFF);
                 dialoge.push_back(WindowText(dialog) + ": " + text.substr(0, text.find('\n')));
                 besitzer.push_back(::GetWindow(dialog, GW_OWNER));
             };
             DialogDriver driver({[&](HWND box) {
                                      notiere(box);
                                      aufrufeVorher = m_dir.Read("calls.log");
                                      UserInput::ClickAt(einzeln, UserInput::Centre(einzeln));
                                      UserInput::Deliver();
                                      aufrufeNachher = m_dir.Read("calls.log");
                                      angehaktDarunter = ::IsDlgButtonChecked(s.m_pageListe.m_hWnd, IDC_ZVK_LISTE_EINZEL);
                                      Click(box, IDOK);
                                  },
                                  [&](HWND frage) {
                                      notiere(frage);
                                      Click(frage, IDNO);
                                  }});
             // Activated again when a box closes, the sheet is no new dialog.
             driver.Ignore(s.m_hWnd);
             s.Klicke(IDC_QV_FORWARD);
         },
         [&](CTestZvkSheet& s) {
             offen = s.GetActivePage() == &s.m_pageListe;
             angehaktDanach = ::IsDlgButtonChecked(s.m_pageListe.m_hWnd, IDC_ZVK_LISTE_EINZEL);
         }});
    SetEnvironmentVariableA("ONLINE_STANDIN_EXECUTE", NULL);
    SetEnvironmentVariableA("ONLINE_STANDIN_LOG", NULL);
    EXPECT_EQ((std::vector<std::string>{"Zahlungsverkehr: Die Online-\xDC" "bertragung wurde mit einem Fehler "
                                        "abgebrochen.",
                                        kNichtAlle}),
              dialoge);
    EXPECT_EQ((std::vector<HWND>{sheet, sheet}), besitzer) << "the run's boxes belong to the sheet";
    EXPECT_EQ(aufrufeVorher, aufrufeNachher) << "the click under the box reached the online components";
    EXPECT_EQ((UINT)BST_UNCHECKED, angehaktDarunter);
    EXPECT_EQ((UINT)BST_UNCHECKED, angehaktDanach);
    EXPECT_TRUE(offen) << "No keeps the sheet up";
    EXPECT_EQ(IDCANCEL, ergebnis);
}

// Anna's invoices are paid online inside a collective order while Bernd's transfer fails; the
// user stays, and turns collection off, on and off again between further runs (online twice,
// then DTAUS, with a third invoice of Anna and one of Clara). No run offers a paid invoice again,
// and the list the host reads at the end holds every invoice once, paid.
TEST_F(ZvkLauf, SwitchingCollectionOnAndOffNeverPaysAnInvoiceTwice)
{
    ::DeleteFileA(m_dir.File("DTAUS1").c_str());
    Baue();
    m_sheet->m_bSammelAnzeigen = 1;
    m_sheet->m_nSammel = 1;
    m_sheet->m_auftraege = {kSammelAnna1, kSammelAnna2, kSammelBernd};
    std::vector<std::string> protokoll;
    auto sammel = [](CTestZvkSheet& s, bool an) {
        HWND box = s.Control(IDC_ZVK_ZIEL_SAMMEL);
        bool ist = ::SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
        if (ist != an)
            ::SendMessageA(box, BM_CLICK, 0, 0);
    };
    // The user stays after the failed run; the first run, which executed Anna's collective order,
    // shows its result protocol after the box that names Bernd's transfer as not stored.
    auto onlineLauf = [&](CTestZvkSheet& s) {
        MessageBoxCatcher catcher(IDNO);
        if (s.m_nListenAufrufe == 1)
            catcher.QueueAnswers({IDOK, IDOK});
        protokoll.push_back(std::to_string(s.m_nAnzahlAusgewaehlt) + ": " + Liste(*m_zv));
        s.Klicke(IDC_QV_FORWARD);
        protokoll.push_back("nach: " + Liste(*m_zv));
    };
    SetEnvironmentVariableA("ONLINE_STANDIN_STORE_FAILS", "1234567890");
    // Back to the kind page, collection on or off, online again.
    auto nochmalOnline = [&](bool an) {
        return [&, an](CTestZvkSheet& s) {
            s.Klicke(IDC_QV_BACK);
            sammel(s, an);
            s.WaehleArt(ZA_ONLINE_UEBERWEISUNG);
        };
    };
    const CTestZvkSheet::Schritt weiter = [](CTestZvkSheet& s) { s.Klicke(IDC_QV_FORWARD); };
    INT_PTR ergebnis = m_sheet->Fuehre(
        {[](CTestZvkSheet& s) { s.WaehleArt(ZA_ONLINE_UEBERWEISUNG); }, weiter, onlineLauf, nochmalOnline(false),
         weiter, onlineLauf, nochmalOnline(true), weiter, onlineLauf,
         [&](CTestZvkSheet& s) {
             SetEnvironmentVariableA("ONLINE_STANDIN_STORE_FAILS", NULL);
             s.m_auftraege = {kSammelAnna1, kSammelAnna2, kSammelAnna3, kSammelBernd, kSammelClara};
             s.Klicke(IDC_QV_BACK);
         },
         [&](CTestZvkSheet& s) {
             sammel(s, false);
             s.WaehleArt(ZA_DTA);
             ::SetWindowTextA(s.Control(IDC_ZVK_ZIEL_DTA_VERZEICHNIS), m_dir.Path().c_str());
         },
         weiter,
         [&](CTestZvkSheet& s) {
             MessageBoxCatcher catcher(IDCANCEL);
             catcher.QueueAnswers({IDOK});
             protokoll.push_back(std::to_string(s.m_nAnzahlAusgewaehlt) + ": " + Liste(*m_zv));
             s.Klicke(IDC_QV_FORWARD);
             for (const std::string& zeile : Zeilen(catcher.Boxes()))
                 protokoll.push_back(zeile);
         }});
    SetEnvironmentVariableA("ONLINE_STANDIN_STORE_FAILS", NULL);
    EXPECT_EQ(IDOK, ergebnis);
    EXPECT_EQ((std::vector<std::string>{
                  "2: Bernd Bauer 20.00 0, Anna Adler 10.50 0, Anna Adler 20.00 0, Anna Adler 30.50 0",
                  "nach: Bernd Bauer 20.00 2, Anna Adler 10.50 1, Anna Adler 20.00 1, Anna Adler 30.50 1",
                  "1: Anna Adler 10.50 1, Anna Adler 20.00 1, Bernd Bauer 20.00 0",
                  "nach: Anna Adler 10.50 1, Anna Adler 20.00 1, Bernd Bauer 20.00 2",
                  // A collective order whose parts were all paid before is paid, for nothing.
                  "1: Bernd Bauer 20.00 0, Anna Adler 10.50 1, Anna Adler 20.00 1, Anna Adler 0.00 1",
                  "nach: Bernd Bauer 20.00 2, Anna Adler 10.50 1, Anna Adler 20.00 1, Anna Adler 0.00 1",
                  "3: Anna Adler 10.50 1, Anna Adler 20.00 1, Anna Adler 5.00 0, Bernd Bauer 20.00 0, "
                  "Clara Czerny 7.00 0",
                  "Zahlungsverkehr: Es stehen 3  EUR-Auftr\xE4ge an!"}),
              protokoll);
    EXPECT_STREQ("0000000003200", m_zv->m_begleitzettel[0].szSummeEUR);
    EXPECT_EQ("Anna Adler 10.50 1, Anna Adler 20.00 1, Anna Adler 5.00 1, Bernd Bauer 20.00 1, Clara Czerny 7.00 1",
              Liste(*m_zv));
}

// Anna's two invoices go out online as one collective order with Bernd's transfer; the connection
// breaks off after the bank executed the first `ausgefuehrt` transactions (the collective order
// first), and their states cannot be read back. The user stays, goes Back, clears collection and
// pays online again: the list built anew sends nothing the bank paid, every invoice is executed
// once, and the host learns that each is paid. When the database still cannot be read while the
// list is built anew, the orders keep their stored transactions (Anna's invoices, now apart,
// share the collective order's), whose states the payment reads before it sends anything.
TEST_F(ZvkLauf, ATransferWhoseStateWasNotReadIsNotSentAgainFromTheListBuiltAnew)
{
    const struct {
        const char* fall;
        const char* ausgefuehrt;
        bool unlesbarBeimNeubau;
        size_t ausfuehrungen; // by both runs
        const char* liste;    // the list the host reads at the end: name, amount, state
        INT_PTR ergebnis;     // of the sheet
    } faelle[] = {
        {"nichts ausgefuehrt", "0", false, 3, "Anna Adler 10.50 1, Anna Adler 20.00 1, Bernd Bauer 20.00 1", IDOK},
        {"Sammelauftrag ausgefuehrt", "1", false, 2, "Anna Adler 10.50 1, Anna Adler 20.00 1, Bernd Bauer 20.00 1",
         IDOK},
        // Everything is paid: the new list offers nothing, and the sheet stays until it is cancelled.
        {"beide ausgefuehrt", "2", false, 2, "Anna Adler 10.50 1, Anna Adler 20.00 1, Bernd Bauer 20.00 1",
         IDCANCEL},
        {"beim Neubau unlesbar", "1", true, 2, "Anna Adler 10.50 1, Anna Adler 20.00 1, Bernd Bauer 20.00 1", IDOK},
        {"beim Neubau unlesbar, nichts ausgefuehrt", "0", true, 3,
         "Anna Adler 10.50 1, Anna Adler 20.00 1, Bernd Bauer 20.00 1", IDOK},
    };
    SetEnvironmentVariableA("ONLINE_STANDIN_LOG", m_dir.File("calls.log").c_str());
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        BaueAnnasUndBerndsListe();
        std::vector<std::string> ersteBoxen, zweiteBoxen;
        std::string nachAbbruch;
        const CTestZvkSheet::Schritt weiter = [](CTestZvkSheet& s) { s.Klicke(IDC_QV_FORWARD); };
        INT_PTR ergebnis = m_sheet->Fuehre(
            {[](CTestZvkSheet& s) { s.WaehleArt(ZA_ONLINE_UEBERWEISUNG); }, weiter,
             [&](CTestZvkSheet& s) {
                 const std::vector<CaughtBox> boxen = BrichOnlineAb(s, f.ausgefuehrt, f.unlesbarBeimNeubau);
                 ersteBoxen = Zeilen(boxen);
                 for (const CaughtBox& box : boxen)
                     if (box.text.find("bei Ihrer Bank") != std::string::npos)
                         ersteBoxen.push_back("bei Ihrer Bank");
                 nachAbbruch = Liste(*m_zv);
             },
             [](CTestZvkSheet& s) { s.Klicke(IDC_QV_BACK); },
             [](CTestZvkSheet& s) {
                 ::SendMessageA(s.Control(IDC_ZVK_ZIEL_SAMMEL), BM_CLICK, 0, 0);
                 s.WaehleArt(ZA_ONLINE_UEBERWEISUNG);
             },
             weiter,
             WeiterMitLesbarerDatenbank(zweiteBoxen)});
        SetEnvironmentVariableA("ONLINE_STANDIN_SELECT_FAILS_FROM", NULL);
        EXPECT_EQ(f.ergebnis, ergebnis) << ::testing::PrintToString(zweiteBoxen);
        EXPECT_EQ("Bernd Bauer 20.00 0, Anna Adler 10.50 0, Anna Adler 20.00 0, Anna Adler 30.50 0", nachAbbruch);
        EXPECT_NE(ersteBoxen.end(), std::find(ersteBoxen.begin(), ersteBoxen.end(), "bei Ihrer Bank"))
            << ::testing::PrintToString(ersteBoxen);
        EXPECT_EQ(f.ausfuehrungen, Ausfuehrungen()) << m_dir.Read("calls.log");
        EXPECT_EQ(f.liste, Liste(*m_zv));
    }
    SetEnvironmentVariableA("ONLINE_STANDIN_LOG", NULL);
}

// The same break-off, then Back, collection cleared and a DTAUS file instead: what the
// bank executed is never paid again and is carried as paid online, what it did not execute goes
// into the file, and nothing is executed a second time, also when the database could not be read
// while the list was built anew.
TEST_F(ZvkLauf, AfterABrokenOnlineRunADtausFilePaysOnlyWhatTheBankDidNotExecute)
{
    const struct {
        const char* fall;
        const char* ausgefuehrt;
        bool unlesbarBeimNeubau;
        size_t ausfuehrungen;
        bool anna, bernd; // in the file
        const char* liste;
    } faelle[] = {
        {"Sammelauftrag ausgefuehrt", "1", false, 1, false, true,
         "Anna Adler 10.50 1, Anna Adler 20.00 1, Bernd Bauer 20.00 1"},
        {"beim Neubau unlesbar, nichts ausgefuehrt", "0", true, 0, true, true,
         "Anna Adler 10.50 1, Anna Adler 20.00 1, Bernd Bauer 20.00 1"},
        {"beim Neubau unlesbar, Sammelauftrag ausgefuehrt", "1", true, 1, false, true,
         "Anna Adler 10.50 1, Anna Adler 20.00 1, Bernd Bauer 20.00 1"},
        {"beim Neubau unlesbar, beide ausgefuehrt", "2", true, 2, false, false,
         "Anna Adler 10.50 1, Anna Adler 20.00 1, Bernd Bauer 20.00 1"},
    };
    SetEnvironmentVariableA("ONLINE_STANDIN_LOG", m_dir.File("calls.log").c_str());
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        ::DeleteFileA(m_dir.File("DTAUS1").c_str());
        BaueAnnasUndBerndsListe();
        const CTestZvkSheet::Schritt weiter = [](CTestZvkSheet& s) { s.Klicke(IDC_QV_FORWARD); };
        std::vector<std::string> boxen;
        const INT_PTR ergebnis = m_sheet->Fuehre(
            {[](CTestZvkSheet& s) { s.WaehleArt(ZA_ONLINE_UEBERWEISUNG); }, weiter,
             [&](CTestZvkSheet& s) { BrichOnlineAb(s, f.ausgefuehrt, f.unlesbarBeimNeubau); },
             [](CTestZvkSheet& s) { s.Klicke(IDC_QV_BACK); },
             [&](CTestZvkSheet& s) {
                 ::SendMessageA(s.Control(IDC_ZVK_ZIEL_SAMMEL), BM_CLICK, 0, 0);
                 s.WaehleArt(ZA_DTA);
                 ::SetWindowTextA(s.Control(IDC_ZVK_ZIEL_DTA_VERZEICHNIS), m_dir.Path().c_str());
             },
             weiter,
             WeiterMitLesbarerDatenbank(boxen)});
        SetEnvironmentVariableA("ONLINE_STANDIN_SELECT_FAILS_FROM", NULL);
        // The run succeeded: what it did not pay the bank had paid.
        EXPECT_EQ(IDOK, ergebnis) << ::testing::PrintToString(boxen);
        for (const std::string& box : boxen)
            EXPECT_EQ(std::string::npos, box.find("nicht alle")) << box;
        EXPECT_EQ(f.ausfuehrungen, Ausfuehrungen()) << m_dir.Read("calls.log");
        const std::string datei = DateiGeschrieben() ? m_dir.Read("DTAUS1") : std::string();
        EXPECT_EQ(f.anna, datei.find("ANNA") != std::string::npos);
        EXPECT_EQ(f.bernd, datei.find("BERND") != std::string::npos);
        EXPECT_EQ(f.liste, Liste(*m_zv));
        for (POSITION pos = m_zv->GetHeadPosition(); pos != NULL;) {
            const CZahlungsSatz* satz = m_zv->GetNextZahlung(pos);
            const bool online = satz->m_strName1 == "Anna Adler" ? !f.anna : !f.bernd;
            EXPECT_EQ(online ? ZA_ONLINE_UEBERWEISUNG : ZA_DTA, satz->m_cArtBezahlt) << (const char*)satz->m_strName1;
        }
    }
    SetEnvironmentVariableA("ONLINE_STANDIN_LOG", NULL);
}

// Anna's two invoices go out online as one collective transfer with Bernd's; the connection
// breaks off after the bank executed the first `ausgefuehrt` transactions (the collective one
// first), and no state can be read, also not while the list is built anew after Back, without
// collection and then collected again: each invoice keeps the collective transfer's stored
// transaction. Paid online once the database reads, the new collective order is settled by that
// transaction: executed, the order and both invoices are paid by the online kind and nothing is
// sent for them; not executed, the order is sent once with the whole 30,50 and the old transaction
// is not executed. (Every online run held the order back as not settled, and sent nothing.)
TEST_F(ZvkLauf, ACollectiveOrderWhoseInvoicesShareAStoredTransactionIsPaidOnlineOnce)
{
    const struct {
        const char* fall;
        const char* ausgefuehrt;
        size_t ausfuehrungen; // by both runs
        size_t annasNeue;     // executions of a new collective transfer of 30,50 in the second run
    } faelle[] = {
        {"nichts ausgefuehrt", "0", 2, 1},
        {"Sammelauftrag ausgefuehrt", "1", 2, 0},
        {"beide ausgefuehrt", "2", 2, 0},
    };
    SetEnvironmentVariableA("ONLINE_STANDIN_LOG", m_dir.File("calls.log").c_str());
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        BaueAnnasUndBerndsListe();
        std::vector<std::string> zweiteBoxen;
        std::string vorher;
        const CTestZvkSheet::Schritt weiter = [](CTestZvkSheet& s) { s.Klicke(IDC_QV_FORWARD); };
        // Back to the kind page, collection switched (off, then on again), online.
        const CTestZvkSheet::Schritt sammeln = [](CTestZvkSheet& s) {
            s.Klicke(IDC_QV_BACK);
            ::SendMessageA(s.Control(IDC_ZVK_ZIEL_SAMMEL), BM_CLICK, 0, 0);
            s.WaehleArt(ZA_ONLINE_UEBERWEISUNG);
        };
        INT_PTR ergebnis = m_sheet->Fuehre(
            {[](CTestZvkSheet& s) { s.WaehleArt(ZA_ONLINE_UEBERWEISUNG); }, weiter,
             [&](CTestZvkSheet& s) { BrichOnlineAb(s, f.ausgefuehrt, true); }, sammeln, weiter, sammeln, weiter,
             [&](CTestZvkSheet&) {
                 vorher = m_dir.Read("calls.log");
                 for (POSITION pos = m_zv->GetHeadPosition(); pos != NULL;) {
                     const CZahlungsSatz* satz = m_zv->GetNextZahlung(pos);
                     EXPECT_EQ(satz->IsSammel(), satz->m_lOnlineTxnId == -1) << (const char*)satz->m_strName1;
                 }
             },
             WeiterMitLesbarerDatenbank(zweiteBoxen)});
        SetEnvironmentVariableA("ONLINE_STANDIN_SELECT_FAILS_FROM", NULL);
        EXPECT_EQ(IDOK, ergebnis) << ::testing::PrintToString(zweiteBoxen);
        for (const std::string& box : zweiteBoxen)
            EXPECT_EQ(std::string::npos, box.find("Sammelauftrag")) << box;
        EXPECT_EQ(f.ausfuehrungen, Ausfuehrungen()) << m_dir.Read("calls.log");
        const std::string zweiterLauf = m_dir.Read("calls.log").substr(vorher.size()), neue = " Betrag 30.50\n";
        size_t annasNeue = 0;
        for (size_t pos = zweiterLauf.find(neue); pos != std::string::npos; pos = zweiterLauf.find(neue, pos + 1))
            ++annasNeue;
        EXPECT_EQ(f.annasNeue, annasNeue) << zweiterLauf;
        EXPECT_EQ("Bernd Bauer 20.00 1, Anna Adler 10.50 1, Anna Adler 20.00 1, Anna Adler 30.50 1", Liste(*m_zv));
        for (POSITION pos = m_zv->GetHeadPosition(); pos != NULL;)
            EXPECT_EQ(ZA_ONLINE_UEBERWEISUNG, m_zv->GetNextZahlung(pos)->m_cArtBezahlt);
    }
    SetEnvironmentVariableA("ONLINE_STANDIN_LOG", NULL);
}

// The same break-off after the bank executed Anna's collective transfer. Back, DTAUS while the
// database still cannot be read: every order is held back and nothing is written; the user stays.
// Back again, collection cleared, DTAUS once it reads: the list built anew learns that the bank
// executed Anna's transfer. Her invoices were paid online, and the host reads them so, not as paid
// by the DTAUS file (the kind of the list they were held in), which holds Bernd's transfer alone.
TEST_F(ZvkLauf, InvoicesTheBankPaidOnlineAreCarriedAsPaidOnlineWhateverListHeldThemSince)
{
    SetEnvironmentVariableA("ONLINE_STANDIN_LOG", m_dir.File("calls.log").c_str());
    ::DeleteFileA(m_dir.File("DTAUS1").c_str());
    BaueAnnasUndBerndsListe();
    const CTestZvkSheet::Schritt weiter = [](CTestZvkSheet& s) { s.Klicke(IDC_QV_FORWARD); };
    const CTestZvkSheet::Schritt dta = [this](CTestZvkSheet& s) {
        s.WaehleArt(ZA_DTA);
        ::SetWindowTextA(s.Control(IDC_ZVK_ZIEL_DTA_VERZEICHNIS), m_dir.Path().c_str());
    };
    std::vector<std::string> unlesbar, lesbar;
    const INT_PTR ergebnis = m_sheet->Fuehre(
        {[](CTestZvkSheet& s) { s.WaehleArt(ZA_ONLINE_UEBERWEISUNG); }, weiter,
         [&](CTestZvkSheet& s) { BrichOnlineAb(s, "1", true); },
         [](CTestZvkSheet& s) { s.Klicke(IDC_QV_BACK); }, dta, weiter,
         [&](CTestZvkSheet& s) {
             MessageBoxCatcher catcher(IDNO);
             catcher.QueueAnswers({IDOK, IDOK});
             s.Klicke(IDC_QV_FORWARD);
             unlesbar = Zeilen(catcher.Boxes());
         },
         [](CTestZvkSheet& s) { s.Klicke(IDC_QV_BACK); },
         [&](CTestZvkSheet& s) {
             ::SendMessageA(s.Control(IDC_ZVK_ZIEL_SAMMEL), BM_CLICK, 0, 0);
             dta(s);
         },
         [](CTestZvkSheet& s) {
             SetEnvironmentVariableA("ONLINE_STANDIN_SELECT_FAILS_FROM", NULL);
             s.Klicke(IDC_QV_FORWARD);
         },
         [&](CTestZvkSheet& s) {
             MessageBoxCatcher catcher(IDOK);
             s.Klicke(IDC_QV_FORWARD);
             lesbar = Zeilen(catcher.Boxes());
         }});
    SetEnvironmentVariableA("ONLINE_STANDIN_SELECT_FAILS_FROM", NULL);
    SetEnvironmentVariableA("ONLINE_STANDIN_LOG", NULL);
    EXPECT_EQ(IDOK, ergebnis) << ::testing::PrintToString(lesbar);
    ASSERT_FALSE(unlesbar.empty());
    EXPECT_EQ(kNichtAlle, unlesbar.back()) << ::testing::PrintToString(unlesbar);
    EXPECT_EQ(std::vector<std::string>{"Zahlungsverkehr: Es stehen 1  EUR-Auftr\xE4ge an!"}, lesbar);
    EXPECT_EQ(1u, Ausfuehrungen()) << m_dir.Read("calls.log");
    const std::string datei = DateiGeschrieben() ? m_dir.Read("DTAUS1") : std::string();
    EXPECT_EQ(std::string::npos, datei.find("ANNA"));
    EXPECT_NE(std::string::npos, datei.find("BERND"));
    EXPECT_EQ("Anna Adler 10.50 1, Anna Adler 20.00 1, Bernd Bauer 20.00 1", Liste(*m_zv));
    for (POSITION pos = m_zv->GetHeadPosition(); pos != NULL;) {
        const CZahlungsSatz* satz = m_zv->GetNextZahlung(pos);
        EXPECT_EQ(satz->m_strName1 == "Anna Adler" ? ZA_ONLINE_UEBERWEISUNG : ZA_DTA, satz->m_cArtBezahlt)
            << (const char*)satz->m_strName1;
    }
}

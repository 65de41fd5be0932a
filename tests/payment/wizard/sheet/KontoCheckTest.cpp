// The sheet's check whether the sender account is set up for online banking, against the
// stand-ins of the transaction processing, the account manager and the transaction database.
#include "ZvkWizardFixture.h"
#include "DialogDriver.h"
#include "MessageBoxCatcher.h"
#include "NachbarSeite.h"
#include "OnlineStandins.h"
#include "engine/ZvkCodes.h"
#include "frames/wizard/QV_AssistentSheet.h"
#include "engine/online/OnlineAdapter.h"
#include "engine/online/OnlineComponents.h"
#include "engine/online/OnlineKonten.h"
#include "../../../../resources/Remitto/wizard_ids.h"

namespace {

// The adapter with the database opened for the test's account records.
class KontoAdapter : public COnlineAdapter {
public:
    using COnlineAdapter::GetIQorTxnDB;
};

class KontoCheck : public ZvkWizardTest {
protected:
    void SetUp() override
    {
        ZvkWizardTest::SetUp();
        m_standins.reset(new OnlineStandins(m_dir.Path()));
        ASSERT_TRUE(m_standins->Bereit());
        BaueSheet({});
    }
    void TearDown() override
    {
        m_sheet.reset();
        m_standins.reset();
        ZvkWizardTest::TearDown();
    }
    void Liste(const std::vector<std::pair<long, std::string>>& konten) { m_standins->Liste(konten); }
    bool Gelistet(long blz, const std::string& konto) { return m_standins->Gelistet(blz, konto); }
    // The sender's account in the transaction database, with an online state when given.
    void KontoInDatenbank(const char* online)
    {
        KontoAdapter adapter;
        adapter.UebernehmeProgrammId();
        CString konten = adapter.SelectAccount(OnlineKontoDokument("1234567", 37040044, "EUR"), true);
        int anfang = konten.Find("<ID>");
        long id = anfang >= 0 ? atol((const char*)konten + anfang + 4) : 0;
        ASSERT_GT(id, 0) << (const char*)konten;
        if (online == NULL)
            return;
        CString neu;
        neu.Format("<KONTEN><KONTO><NAME>Girokonto</NAME><ONLINE>%s</ONLINE></KONTO></KONTEN>", online);
        ASSERT_EQ(S_OK, adapter.GetIQorTxnDB()->UpdateAccount(id, _bstr_t((const char*)neu)));
    }
    static std::string Meldung(UINT id)
    {
        CString text;
        text.Format(ZvkStringFuerTest(id), "Commerzbank K\xF6ln");
        return (const char*)text;
    }
    static CString ZvkStringFuerTest(UINT id);

    std::unique_ptr<OnlineStandins> m_standins;
};

CString KontoCheck::ZvkStringFuerTest(UINT id)
{
    char text[1024] = "";
    ::LoadStringA(::GetModuleHandleA("Remitto.dll"), id, text, sizeof text);
    return text;
}

} // namespace

TEST_F(KontoCheck, AccountsListedByTheInstallation)
{
    const struct {
        const char* fall;
        std::string absenderKonto;
        std::vector<std::pair<long, std::string>> liste;
        bool online;
    } faelle[] = {
        {"gelistet", "1234567", {{37040044, "1234567"}}, true},
        {"mit drei Nullen", "1234567", {{50010517, "1234567"}, {37040044, "0001234567"}}, true},
        {"andere Bank", "1234567", {{50010517, "1234567"}}, false},
        {"21 Stellen", "123456789012345678901", {{37040044, "0123456789012345678901"}}, false},
        {"20 Stellen", "12345678901234567890", {{37040044, "012345678901234567890"}}, true},
        {"nicht gelistet", "1234567", {}, false},
        {"mit Leerzeichen gelistet", "1234567", {{37040044, "123 4567"}}, true},
        {"Absender mit Leerzeichen", "123 4567", {{37040044, "123 4567"}}, true},
    };
    for (const auto& fall : faelle) {
        Liste(fall.liste);
        m_zv->m_strAbsKonto = fall.absenderKonto.c_str();
        MessageBoxCatcher boxen(IDNO);
        EXPECT_EQ(fall.online, m_sheet->CheckIfAccountIsOnline(false)) << fall.fall;
        EXPECT_EQ(0u, boxen.Count()) << fall.fall;
    }
}

// The user is told once, with questions or without: no contact set up now could be found in a
// list that cannot be read, so the contact question and the account manager would only lead back.
TEST_F(KontoCheck, AnAccountsDocumentThatDoesNotParseIsNotOnlineAndTheUserIsToldOnce)
{
    Liste({{37040044, "1234567"}});
    SetEnvironmentVariableA("TXNPROCESSING_STANDIN_ANSWER", "<ACCOUNTS><ACCOUNT><ACCOUNTID>1234567");
    for (bool fragen : {false, true}) {
        SCOPED_TRACE(fragen ? "mit Fragen" : "ohne Fragen");
        // A contact question, if one came, would be answered Yes once.
        MessageBoxCatcher boxen(IDNO);
        boxen.QueueAnswers({IDOK, IDYES});
        EXPECT_FALSE(m_sheet->CheckIfAccountIsOnline(fragen));
        ASSERT_EQ(1u, boxen.Count());
        EXPECT_NE(std::string::npos, boxen.Last().text.find("nicht gelesen werden")) << boxen.Last().text;
        EXPECT_NE(std::string::npos, boxen.Last().text.find("Commerzbank K\xF6ln")) << boxen.Last().text;
    }
}

TEST_F(KontoCheck, ARefusedProcessingObjectMakesTheOnlineModuleUnusable)
{
    Liste({{37040044, "1234567"}});
    SetEnvironmentVariableA("TXNPROCESSING_STANDIN_REFUSE", "1");
    MessageBoxCatcher boxen(IDOK);
    EXPECT_FALSE(m_sheet->CheckIfAccountIsOnline(true));
    ASSERT_EQ(1u, boxen.Count());
    EXPECT_EQ(std::string((const char*)ZvkStringFuerTest(11736)), boxen.Last().text);
}

// What the transaction database knows of the sender's account when the installation lists it not.
struct KontaktFall {
    const char* fall;
    const char* online; // the account's online state in the database; null: none
    UINT frage;
    int antwort;
};

namespace {

class KontaktFrage : public KontoCheck, public ::testing::WithParamInterface<KontaktFall> {
};

} // namespace

TEST_P(KontaktFrage, TheDatabasesContactDecidesWhatTheUserIsAsked)
{
    const KontaktFall& fall = GetParam();
    Liste({});
    KontoInDatenbank(fall.online);
    MessageBoxCatcher boxen(fall.antwort);
    EXPECT_FALSE(m_sheet->CheckIfAccountIsOnline(true));
    ASSERT_EQ(1u, boxen.Count());
    EXPECT_EQ(Meldung(fall.frage), boxen.Last().text);
    EXPECT_FALSE(Gelistet(37040044, "1234567")) << "no account manager without Yes";
}

INSTANTIATE_TEST_SUITE_P(Faelle, KontaktFrage,
                         ::testing::Values(KontaktFall{"nicht synchronisiert", "-1", 11753, IDNO},
                                           KontaktFall{"ohne Online-Stand", NULL, 11754, IDNO},
                                           KontaktFall{"anderer Online-Stand", "1", 11734, IDCANCEL}));

TEST_F(KontoCheck, NotListedThenYesSetsTheContactUpInTheAccountManager)
{
    Liste({});
    KontoInDatenbank("1");
    MessageBoxCatcher boxen(IDYES);
    EXPECT_TRUE(m_sheet->CheckIfAccountIsOnline(true));
    ASSERT_EQ(1u, boxen.Count());
    EXPECT_EQ(Meldung(11734), boxen.Last().text);
    EXPECT_TRUE(Gelistet(37040044, "1234567"));
}

// A sender account written with a blank: the account manager is given the number in the form
// the check looks for afterwards, so one "Ja" sets the contact up and the account is online.
TEST_F(KontoCheck, ASenderAccountWrittenWithABlankIsSetUpInTheFormTheCheckLooksFor)
{
    Liste({});
    KontoInDatenbank("1");
    m_zv->m_strAbsKonto = "123 4567";
    MessageBoxCatcher boxen(IDNO);
    boxen.QueueAnswers({IDYES});
    EXPECT_TRUE(m_sheet->CheckIfAccountIsOnline(true));
    EXPECT_EQ(1u, boxen.Count());
    EXPECT_TRUE(Gelistet(37040044, "1234567"));
}

TEST_F(KontoCheck, NoAfterTheMissingContactLetsTheUserPickOne)
{
    Liste({});
    KontoInDatenbank("1");
    SetEnvironmentVariableA("MORVANE_STANDIN_PICK", "37040044/1234567");
    MessageBoxCatcher boxen(IDNO);
    EXPECT_TRUE(m_sheet->CheckIfAccountIsOnline(true));
    EXPECT_EQ(Meldung(11734), boxen.Boxes().front().text);
    EXPECT_TRUE(Gelistet(37040044, "1234567"));
}

TEST_F(KontoCheck, ARefusedAccountManagerIsReported)
{
    Liste({});
    KontoInDatenbank("-1");
    SetEnvironmentVariableA("MORVANE_STANDIN_REFUSE", "1");
    MessageBoxCatcher boxen(IDYES);
    EXPECT_FALSE(m_sheet->CheckIfAccountIsOnline(true));
    ASSERT_EQ(2u, boxen.Count());
    EXPECT_EQ(Meldung(11753), boxen.Boxes()[0].text);
    EXPECT_EQ(std::string((const char*)ZvkStringFuerTest(11735)), boxen.Boxes()[1].text);
}

TEST_F(KontoCheck, AManagerRunTheUserGivesUpIsNotOnline)
{
    Liste({});
    KontoInDatenbank("-1");
    SetEnvironmentVariableA("MORVANE_STANDIN_RUN", "abbrechen");
    MessageBoxCatcher boxen(IDYES);
    EXPECT_FALSE(m_sheet->CheckIfAccountIsOnline(true));
    EXPECT_EQ(1u, boxen.Count());
    EXPECT_FALSE(Gelistet(37040044, "1234567"));
}

// The check's questions have no owner, so the sheet is not disabled under them. Leaving the kind
// page forward with the online kind asks one; a click on "Abbrechen" in the meantime would end
// the sheet while the page is still being left, and the page after it would be activated in a
// sheet that is gone. The buttons stay blocked until the check is over.
TEST_F(KontoCheck, TheSheetTakesNoClickWhileTheKindPageChecksTheAccount)
{
    Liste({});
    KontoInDatenbank("1");
    CNachbarSeite danach;
    m_sheet->AddPage(&m_sheet->m_pageZiel);
    m_sheet->AddPage(&danach);
    m_sheet->m_nVisibleOnTree = ZVK_TREE_ONLINE;
    m_sheet->m_cZahlungsArt = ZA_ONLINE_UEBERWEISUNG;
    CTestZvkSheet::Knoepfe knoepfe;
    bool weiter = false;
    size_t dialoge = 0;
    INT_PTR ergebnis = m_sheet->Fuehre({[&](CTestZvkSheet& s) {
                                            DialogDriver driver({s.KlickeUnterFrage(knoepfe, IDYES)});
                                            driver.Ignore(s.m_hWnd);
                                            s.Klicke(IDC_QV_FORWARD);
                                            dialoge = driver.DialogsSeen();
                                        },
                                        [&](CTestZvkSheet& s) {
                                            weiter = s.GetActivePage() == &danach && !s.IsBlocked()
                                                && ::IsWindowEnabled(::GetDlgItem(s.m_hWnd, IDCANCEL));
                                        }});
    m_sheet.reset();
    EXPECT_FALSE(knoepfe.weiterFrei);
    EXPECT_FALSE(knoepfe.abbrechenFrei);
    EXPECT_EQ(1u, dialoge) << "one question, no second check";
    EXPECT_TRUE(Gelistet(37040044, "1234567")) << "Yes set the contact up";
    EXPECT_TRUE(weiter) << "the sheet went on to the next page, with its buttons free again";
    EXPECT_EQ(IDCANCEL, ergebnis);
}

// The kind page stays when the check fails (No to the question); the sheet was blocked while it
// asked, and the keyboard still works afterwards: the focus is in the sheet again.
TEST_F(KontoCheck, AfterAFailedCheckTheKindPageKeepsTheFocus)
{
    Liste({});
    KontoInDatenbank("-1");
    m_sheet->AddPage(&m_sheet->m_pageZiel);
    m_sheet->m_nVisibleOnTree = ZVK_TREE_ONLINE | ZVK_TREE_SCHECK;
    m_sheet->m_cZahlungsArt = ZA_ONLINE_UEBERWEISUNG;
    CNachbarSeite danach;
    m_sheet->AddPage(&danach);
    bool bleibt = false, fokusImSheet = false, knoepfeFrei = false;
    std::vector<CaughtBox> boxen;
    m_sheet->Fuehre({[&](CTestZvkSheet& s) {
                         MessageBoxCatcher catcher(IDNO);
                         ::SetFocus(::GetDlgItem(s.m_hWnd, IDC_QV_FORWARD));
                         s.Klicke(IDC_QV_FORWARD);
                         boxen = catcher.Boxes();
                     },
                     [&](CTestZvkSheet& s) {
                         bleibt = s.GetActivePage() == &s.m_pageZiel;
                         HWND fokus = ::GetFocus();
                         fokusImSheet = fokus != NULL && ::IsChild(s.m_hWnd, fokus);
                         knoepfeFrei = !s.IsBlocked() && ::IsWindowEnabled(::GetDlgItem(s.m_hWnd, IDC_QV_FORWARD))
                             && ::IsWindowEnabled(::GetDlgItem(s.m_hWnd, IDCANCEL));
                     }});
    m_sheet.reset();
    ASSERT_EQ(1u, boxen.size());
    EXPECT_EQ(Meldung(11753), boxen[0].text);
    EXPECT_TRUE(bleibt);
    EXPECT_TRUE(knoepfeFrei);
    EXPECT_TRUE(fokusImSheet);
}

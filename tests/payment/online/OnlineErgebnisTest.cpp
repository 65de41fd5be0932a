// What the user learns of an online run after the bank executed it: the result protocol, and where
// it cannot be shown (the group's transactions cannot be read back, the display fails) a box with
// the states the run read; a diagnostic file or a print that fails changes nothing of the result.
#include "OnlineFixture.h"
#include <stdexcept>

namespace {

class OnlineErgebnis : public OnlineTest {
protected:
    // Pays Anna 10,00, Berta 20,00 (whose account the bank refuses) and Carl 30,00: the run
    // succeeds without fault flag, Anna and Carl are paid, Berta is refused.
    void BezahleAnnaBertaCarl(MessageBoxCatcher& boxen)
    {
        CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
        Absender(zv);
        const CZahlungsSatz* anna = Auftrag(zv, "Anna Adler", "1001", 10);
        const CZahlungsSatz* berta = Auftrag(zv, "Berta Bach", "2013", 20);
        const CZahlungsSatz* carl = Auftrag(zv, "Carl Christ", "3001", 30);
        boxen.Clear();
        EXPECT_EQ(1, zv.Bezahle());
        EXPECT_EQ(ZVK_FEHLER_KEINER, zv.GetFehler());
        EXPECT_EQ(ZVK_STATUS_BEZAHLT, anna->m_nStatus);
        EXPECT_EQ(ZVK_STATUS_FEHLER, berta->m_nStatus);
        EXPECT_EQ(ZVK_ERR_ABGELEHNT, berta->m_nFehler);
        EXPECT_EQ(ZVK_STATUS_BEZAHLT, carl->m_nStatus);
    }
    // The first box holding the text; empty when none does.
    static std::string Box(const MessageBoxCatcher& boxen, const std::string& text)
    {
        for (const CaughtBox& box : boxen.Boxes())
            if (box.text.find(text) != std::string::npos)
                return box.text;
        return std::string();
    }
    // Whether the line follows the heading in the text, before the next heading (a blank line).
    static bool Unter(const std::string& text, const std::string& ueberschrift, const std::string& zeile)
    {
        const size_t anfang = text.find(ueberschrift + "\n");
        const size_t ende = text.find("\n\n", anfang);
        const size_t gefunden = text.find("\n" + zeile, anfang);
        return anfang != std::string::npos && gefunden != std::string::npos && gefunden < ende;
    }
    // Whether the run writes its result document: the level is read once per process and kept.
    static bool AlleinImProzess() { return ::testing::UnitTest::GetInstance()->test_to_run_count() == 1; }
};

// The bank refuses Berta; the database refuses once the second selection of the group's
// transactions, the read-back for the protocol. The states were read: the box that tells that no
// protocol can be shown names Berta as refused and not paid, Anna and Carl as executed. It named
// nobody, and the run ended as a complete one.
TEST_F(OnlineErgebnis, WithoutTheReadBackTheBoxNamesEveryOrderByItsState)
{
    SetEnvironmentVariableA("ONLINE_STANDIN_SQL_FAILS", "AND TxnId IN (");
    SetEnvironmentVariableA("ONLINE_STANDIN_SQL_FAILS_AFTER", "1");
    SetEnvironmentVariableA("ONLINE_STANDIN_SQL_FAILS_TIMES", "1");
    MessageBoxCatcher boxen(IDOK);
    BezahleAnnaBertaCarl(boxen);
    EXPECT_TRUE(m_anzeige.protokolle.empty());
    ASSERT_NE(std::string::npos, Aufrufe().find("Anweisung abgelehnt")) << Aufrufe();
    const std::string box = Box(boxen, "Eine Verlaufsanzeige ist nicht m\xF6glich");
    EXPECT_TRUE(Unter(box, "Von der Bank abgelehnt, nicht bezahlt:", "Berta Bach, 20,00")) << box;
    EXPECT_TRUE(Unter(box, "Von der Bank ausgef\xFChrt und als bezahlt markiert:", "Anna Adler, 10,00")) << box;
    EXPECT_TRUE(Unter(box, "Von der Bank ausgef\xFChrt und als bezahlt markiert:", "Carl Christ, 30,00")) << box;
}

// A display that fails before it shows the protocol: the box names the orders by their states, and
// the run's answer is what the bank did. It answered as a failed run, with no name.
TEST_F(OnlineErgebnis, AProtocolThatCannotBeShownLeavesTheStatesInABox)
{
    struct ScheiterndeAnzeige : AnzeigeRecorder {
        int ZeigeProtokoll(const CString&) override { throw std::runtime_error("kein Fenster"); }
    } anzeige;
    COnlineAdapter::m_pAnzeige = &anzeige;
    MessageBoxCatcher boxen(IDOK);
    BezahleAnnaBertaCarl(boxen);
    const std::string box = Box(boxen, "Das Ergebnisprotokoll kann nicht angezeigt werden");
    EXPECT_TRUE(Unter(box, "Von der Bank abgelehnt, nicht bezahlt:", "Berta Bach, 20,00")) << box;
}

// The protocol closed with "Drucken", and the printer takes no report: the user is told, and the
// run is what the bank did, executed and refused. It counted as failed.
TEST_F(OnlineErgebnis, APrintThatFailsDoesNotFailTheRun)
{
    SetEnvironmentVariableA("ONLINE_STANDIN_PRINT_FAILS", "1");
    m_anzeige.antwort = IDOK;
    MessageBoxCatcher boxen(IDOK);
    BezahleAnnaBertaCarl(boxen);
    EXPECT_EQ(1u, m_anzeige.protokolle.size());
    EXPECT_NE("", Box(boxen, "Fehler: Kein Druck m\xF6glich !"));
}

// At TraceLevel 1 the run keeps its result document as ResultTransactions.xml in the online folder.
// Another program holds that file, or a folder has its name: both transfers are executed and paid,
// the run succeeds and shows its protocol, and a note says that the file could not be written. It
// failed without protocol, and the wizard asked whether to leave as after a failed run.
TEST_F(OnlineErgebnis, AResultFileThatCannotBeWrittenDoesNotDecideTheRun)
{
    if (!AlleinImProzess())
        GTEST_SKIP() << "runs only alone in its process";
    SetzeTraceLevel(1);
    const std::string datei = m_dir.File("ResultTransactions.xml");
    for (const bool ordner : {false, true}) {
        SCOPED_TRACE(ordner ? "ein Ordner hat den Namen der Datei" : "die Datei ist offen");
        HANDLE offen = INVALID_HANDLE_VALUE;
        if (ordner)
            ASSERT_TRUE(CreateDirectoryA(datei.c_str(), NULL));
        else
            offen = CreateFileA(datei.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
        ASSERT_TRUE(ordner || offen != INVALID_HANDLE_VALUE);
        m_anzeige.protokolle.clear();
        CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
        Absender(zv);
        CZahlungsSatz* anna = Auftrag(zv, "Anna Adler", "1001", 10);
        CZahlungsSatz* bernd = Auftrag(zv, "Bernd Bauer", "3001", 20);
        MessageBoxCatcher boxen(IDOK);
        EXPECT_EQ(1, zv.Bezahle());
        EXPECT_EQ(ZVK_FEHLER_KEINER, zv.GetFehler());
        EXPECT_EQ(ZVK_STATUS_BEZAHLT, anna->m_nStatus);
        EXPECT_EQ(ZVK_STATUS_BEZAHLT, bernd->m_nStatus);
        EXPECT_EQ(1u, m_anzeige.protokolle.size());
        EXPECT_NE("", Box(boxen, "Die Ergebnisdatei " + datei + " konnte nicht geschrieben werden"));
        EXPECT_EQ("", Box(boxen, "Kein Druck"));
        if (ordner)
            RemoveDirectoryA(datei.c_str());
        else
            CloseHandle(offen);
        ::DeleteFileA(datei.c_str());
    }
}

} // namespace

// The statement download: bookings of the period from the stand-in's fixture file.
#include "OnlineFixture.h"

namespace {

typedef OnlineTest OnlineStatements;

const char kBuchungen[] =
    "<TRANSACTIONS>"
    "<TRANSACTION><RECEIVER><ADDRESS><NAME>Vorher</NAME></ADDRESS></RECEIVER>"
    "<DATE_CREATION><DATE DAY='28' MONTH='2' YEAR='2026'/></DATE_CREATION></TRANSACTION>"
    "<TRANSACTION><RECEIVER><ADDRESS><NAME>Miete M\xC3\xA4rz</NAME></ADDRESS></RECEIVER>"
    "<DATE_CREATION><DATE DAY='1' MONTH='3' YEAR='2026'/></DATE_CREATION></TRANSACTION>"
    "<TRANSACTION><RECEIVER><ADDRESS><NAME>Strom</NAME></ADDRESS></RECEIVER>"
    "<DATE_CREATION><DATE DAY='31' MONTH='3' YEAR='2026'/></DATE_CREATION></TRANSACTION>"
    "</TRANSACTIONS>";

class OnlineStatementsMitDatei : public OnlineTest {
protected:
    void SetUp() override
    {
        OnlineTest::SetUp();
        m_dir.Write("umsaetze.xml", kBuchungen);
        SetEnvironmentVariableA("ONLINE_STANDIN_STATEMENTS", m_dir.File("umsaetze.xml").c_str());
        Absender(m_zv);
        m_zv.SetVonBisDatum(CDate(1, 3, 2026), CDate(31, 3, 2026));
    }

    CZahlungsVerkehr m_zv{ZA_ONLINE_UEBERWEISUNG, NULL};
};

TEST_F(OnlineStatementsMitDatei, BookingsOfThePeriodAreShownAndPrinted)
{
    m_anzeige.antwort = IDOK;
    TestAdapter adapter(&m_zv);
    EXPECT_EQ(0, adapter.GetStatements());
    ASSERT_EQ(1u, m_anzeige.auszuege.size());
    const std::string& auszug = m_anzeige.auszuege[0];
    EXPECT_NE(std::string::npos, auszug.find("Miete M\xE4rz")) << auszug;
    EXPECT_NE(std::string::npos, auszug.find("Strom")) << auszug;
    EXPECT_EQ(std::string::npos, auszug.find("Vorher")) << auszug;
    std::string aufrufe = Aufrufe();
    EXPECT_NE(std::string::npos, aufrufe.find("PrepareStatements(37040044, 1234567, EUR,")) << aufrufe;
    EXPECT_NE(std::string::npos, aufrufe.find("Konto 1234567 BLZ 37040044")) << aufrufe;
    EXPECT_NE(std::string::npos, aufrufe.find("QorOnline.PrintReport(-1)")) << aufrufe;
}

TEST_F(OnlineStatementsMitDatei, EmptyPeriodIsReported)
{
    m_zv.SetVonBisDatum(CDate(1, 1, 2025), CDate(31, 1, 2025));
    MessageBoxCatcher boxen(IDOK);
    TestAdapter adapter(&m_zv);
    EXPECT_EQ(1, adapter.GetStatements());
    ASSERT_EQ(1u, boxen.Count());
    EXPECT_EQ("F\xFCr diesen Zeitraum liegen keine Ums\xE4tze vor !", boxen.Last().text);
    EXPECT_TRUE(m_anzeige.auszuege.empty());
}

TEST_F(OnlineStatementsMitDatei, WithoutDatabaseTheDownloadFails)
{
    SetzeVerzeichnis(m_dir.File("fehlt"));
    MessageBoxCatcher boxen(IDOK);
    TestAdapter adapter(&m_zv);
    EXPECT_NE(0, adapter.GetStatements());
    ASSERT_EQ(1u, boxen.Count());
    EXPECT_EQ("Zahlungsverkehr", boxen.Last().caption);
    EXPECT_TRUE(m_anzeige.auszuege.empty());
    EXPECT_EQ(std::string::npos, Aufrufe().find("RequestStatements"));
}

TEST_F(OnlineStatementsMitDatei, AccountRecordGetsTheSenderNameEvenForAnOddAccountNumber)
{
    m_zv.m_strAbsKonto = "12<34>&'5";
    {
        TestAdapter adapter(&m_zv);
        CString konto = "<KONTO><NUMMER>12&lt;34&gt;&amp;'5</NUMMER><BLZ>37040044</BLZ></KONTO>";
        ASSERT_STRNE("", adapter.SelectAccount(konto, true));
    }
    {
        TestAdapter adapter(&m_zv);
        EXPECT_EQ(0, adapter.GetStatements());
    }
    Zeilen konten = Abfrage("SELECT Number, Name FROM T_Account");
    ASSERT_EQ(1u, konten.size());
    EXPECT_EQ("12<34>&'5", konten[0]["Number"]);
    EXPECT_EQ("Muster GmbH", konten[0]["Name"]);
}

} // namespace

// The statement download: bookings of the period from the stand-in's fixture file.
#include "OnlineFixture.h"

namespace {

// This alias groups the plain statement tests under their own suite name.
typedef OnlineTest OnlineStatements;

// Old balance is +1000.00. "Vorher" (+200,50, written with a comma) falls before the period. The
// rent of -1500.00 and "Strom" (+10.25) fall on its first and last days. The rent name is written
// as UTF-8, and the test expects it in the single-byte form in the shown statement.
const char kBuchungen[] =
    "<TRANSACTIONS><OLD_BALANCE><VALUE CURRENCY='EUR' PREFIX='+'>1000.00</VALUE></OLD_BALANCE>"
    "<TRANSACTION><RECEIVER><ADDRESS><NAME>Vorher</NAME></ADDRESS></RECEIVER>"
    "<AMOUNT><VALUE CURRENCY='EUR' PREFIX='+'>200,50</VALUE></AMOUNT>"
    "<DATE_CREATION><DATE DAY='28' MONTH='2' YEAR='2026'/></DATE_CREATION></TRANSACTION>"
    "<TRANSACTION><RECEIVER><ADDRESS><NAME>Miete M\xC3\xA4rz</NAME></ADDRESS></RECEIVER>"
    "<AMOUNT><VALUE CURRENCY='EUR' PREFIX='-'>1500.00</VALUE></AMOUNT>"
    "<DATE_CREATION><DATE DAY='1' MONTH='3' YEAR='2026'/></DATE_CREATION></TRANSACTION>"
    "<TRANSACTION><RECEIVER><ADDRESS><NAME>Strom</NAME></ADDRESS></RECEIVER>"
    "<AMOUNT><VALUE CURRENCY='EUR' PREFIX='+'>10.25</VALUE></AMOUNT>"
    "<DATE_CREATION><DATE DAY='31' MONTH='3' YEAR='2026'/></DATE_CREATION></TRANSACTION>"
    "</TRANSACTIONS>";

// The text and an attribute of the first node of the path in a document.
std::string Wert(const std::string& xml, const char* pfad, const char* attribut = NULL)
{
    // Reads one value from a statement. If the document does not load or the path finds no
    // element, it returns "(fehlt)". An absent attribute yields a non-string variant and so an
    // empty string.
    IXMLDOMDocument2Ptr doc;
    doc.CreateInstance(CLSID_DOMDocument30, NULL, CLSCTX_INPROC_SERVER);
    VARIANT_BOOL ok = VARIANT_FALSE;
    doc->loadXML(_bstr_t(xml.c_str()), &ok);
    IXMLDOMElementPtr knoten;
    IXMLDOMNodePtr node;
    doc->selectSingleNode(_bstr_t(pfad), &node);
    // Assigning the node to an element pointer queries that interface; a node that is not an
    // element leaves it null.
    knoten = node;
    if (!knoten)
        return "(fehlt)";
    _variant_t wert;
    if (attribut != NULL)
        knoten->getAttribute(_bstr_t(attribut), &wert);
    else {
        BSTR text = NULL;
        knoten->get_text(&text);
        wert = _bstr_t(text, false);
    }
    return wert.vt == VT_BSTR ? std::string((const char*)_bstr_t(wert)) : std::string();
}

class OnlineStatementsMitDatei : public OnlineTest {
protected:
    void SetUp() override
    {
        OnlineTest::SetUp();
        m_dir.Write("umsaetze.xml", kBuchungen);
        SetEnvironmentVariableA("ONLINE_STANDIN_STATEMENTS", m_dir.File("umsaetze.xml").c_str());
        Absender(m_zv);
        // The period 1.3. to 31.3.2026 includes both end days, so both March bookings fall inside
        // it.
        m_zv.SetVonBisDatum(CDate(1, 3, 2026), CDate(31, 3, 2026));
    }

    // m_zv is built with the fixture, before SetUp sets its sender and period.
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
    // A booking dated before the period must not appear in the statement.
    EXPECT_EQ(std::string::npos, auszug.find("Vorher")) << auszug;
    std::string aufrufe = Aufrufe();
    EXPECT_NE(std::string::npos, aufrufe.find("PrepareStatements(37040044, 1234567, EUR,")) << aufrufe;
    EXPECT_NE(std::string::npos, aufrufe.find("Konto 1234567 BLZ 37040044")) << aufrufe;
    EXPECT_NE(std::string::npos, aufrufe.find("QorOnline.PrintReport(-1)")) << aufrufe;
}

TEST_F(OnlineStatementsMitDatei, AnswerCarriesTheBalancesBeforeAndAfterThePeriod)
{
    TestAdapter adapter(&m_zv);
    EXPECT_EQ(0, adapter.GetStatements());
    ASSERT_EQ(1u, m_anzeige.auszuege.size());
    const std::string& auszug = m_anzeige.auszuege[0];
    // The booking before the period is folded into the opening balance: 1000.00 + 200.50 =
    // 1200.50.
    EXPECT_EQ("1200.50", Wert(auszug, "/TRANSACTIONS/OLD_BALANCE/VALUE")) << auszug;
    EXPECT_EQ("+", Wert(auszug, "/TRANSACTIONS/OLD_BALANCE/VALUE", "PREFIX"));
    EXPECT_EQ("EUR", Wert(auszug, "/TRANSACTIONS/OLD_BALANCE/VALUE", "CURRENCY"));
    // The closing balance is 1200.50 - 1500.00 + 10.25 = -289.25, so the value is given unsigned
    // and the sign goes in PREFIX.
    EXPECT_EQ("289.25", Wert(auszug, "/TRANSACTIONS/NEW_BALANCE/VALUE"));
    EXPECT_EQ("-", Wert(auszug, "/TRANSACTIONS/NEW_BALANCE/VALUE", "PREFIX"));
}

TEST_F(OnlineStatementsMitDatei, EmptyPeriodIsReported)
{
    // January 2025 holds no bookings, so GetStatements returns 1, shows exactly this box and
    // displays no statement.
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
    // Pointing the directory at a path that does not exist removes the database. The download then
    // fails with one box, and RequestStatements is never called.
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
    // The sender account contains markup characters; SelectAccount receives it escaped, and
    // T_Account must hold it unescaped.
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
    // Exactly one account row must exist after both calls, carrying the sender's name.
    Zeilen konten = Abfrage("SELECT Number, Name FROM T_Account");
    ASSERT_EQ(1u, konten.size());
    EXPECT_EQ("12<34>&'5", konten[0]["Number"]);
    EXPECT_EQ("Muster GmbH", konten[0]["Name"]);
}

} // namespace

// The adapter's log-in, program registration, documents and stored transactions, checked in the
// stand-in's SQLite file.
#include "OnlineFixture.h"
#include "engine/online/OnlineSql.h"
#include <algorithm>

namespace {

// The typedef gives these tests the suite name OnlineAdapter while they keep OnlineTest's setup
// and teardown.
typedef OnlineTest OnlineAdapter;

std::string Text(BSTR text)
{
    // With false, _bstr_t takes over the BSTR instead of copying it, so the BSTR is freed when the
    // temporary ends. The text is copied into the std::string before that happens.
    return (const char*)_bstr_t(text, false);
}

IXMLDOMDocument2Ptr Dokument(const std::string& xml)
{
    IXMLDOMDocument2Ptr doc;
    // A failed creation or parse is only a non-fatal expectation, and the document is returned
    // anyway, so the test goes on and reports the later mismatches as well.
    EXPECT_TRUE(SUCCEEDED(doc.CreateInstance(CLSID_DOMDocument30, NULL, CLSCTX_INPROC_SERVER)));
    VARIANT_BOOL ok = VARIANT_FALSE;
    doc->loadXML(_bstr_t(xml.c_str()), &ok);
    EXPECT_EQ(VARIANT_TRUE, ok) << xml;
    return doc;
}

std::string Knoten(IXMLDOMDocument2* doc, const char* pfad)
{
    IXMLDOMNodePtr knoten;
    // DOMDocument30 selects with XSL Patterns by default, where indexes start at 0. TEXT[0] is
    // therefore the first purpose line and TRANSACTION[1] the second transaction.
    doc->selectSingleNode(_bstr_t(pfad), &knoten);
    if (!knoten)
        return "(fehlt)";
    BSTR text = NULL;
    knoten->get_text(&text);
    return Text(text);
}

std::string Attribut(IXMLDOMDocument2* doc, const char* pfad, const char* name)
{
    IXMLDOMNodePtr knoten;
    doc->selectSingleNode(_bstr_t(pfad), &knoten);
    // Assigning the node to an element pointer queries the element interface, so a missing node or
    // a node that is not an element gives a null pointer. A missing attribute comes back without
    // VT_BSTR and reads as "(leer)".
    IXMLDOMElementPtr element = knoten;
    if (!element)
        return "(fehlt)";
    _variant_t wert;
    element->getAttribute(_bstr_t(name), &wert);
    return wert.vt == VT_BSTR ? (const char*)_bstr_t(wert) : "(leer)";
}

TEST_F(OnlineAdapter, LogsInWithTheSettingsDefaultPair)
{
    TestAdapter adapter;
    // With no pair from the host and none in the profile, the adapter logs in with the settings'
    // default pair.
    EXPECT_TRUE((bool)adapter.GetIQorTxnDB());
    EXPECT_STREQ("admin", COnlineAdapter::GetUserName());
    EXPECT_STREQ("qzw", COnlineAdapter::GetPassword());
}

TEST_F(OnlineAdapter, LogsInWithThePairOfTheSettingsProfile)
{
    // The environment variable sets the only pair the database accepts, as the inner adapter's
    // failure with the default pair shows.
    SetEnvironmentVariableA("ONLINE_STANDIN_LOGIN", "kasse/Geheim-7");
    {
        // The inner scope destroys the first adapter before the profile values are written, so the
        // second adapter reads them fresh.
        TestAdapter ohne;
        EXPECT_FALSE((bool)ohne.GetIQorTxnDB()) << "the default pair is refused by this database";
    }
    theApp.WriteProfileString("ONLINEMODUL", "DBBenutzer", "kasse");
    theApp.WriteProfileString("ONLINEMODUL", "DBPasswort", "Geheim-7");
    TestAdapter adapter;
    EXPECT_TRUE((bool)adapter.GetIQorTxnDB());
    // The password must not appear anywhere in the logged calls.
    EXPECT_EQ(std::string::npos, Aufrufe().find("Geheim-7")) << Aufrufe();
}

TEST_F(OnlineAdapter, PairSetByTheHostComesFirst)
{
    SetEnvironmentVariableA("ONLINE_STANDIN_LOGIN", "host/pw");
    theApp.WriteProfileString("ONLINEMODUL", "DBBenutzer", "kasse");
    // The database accepts only host/pw, while the profile names another user. The login
    // succeeding therefore shows that the static pair set by the host is used ahead of the
    // profile.
    COnlineAdapter::m_strUserName = "host";
    COnlineAdapter::m_strPassword = "pw";
    TestAdapter adapter;
    EXPECT_TRUE((bool)adapter.GetIQorTxnDB());
    // The static members outlive the test, so they are cleared here to keep later adapters on the
    // profile or default pair.
    COnlineAdapter::m_strUserName.Empty();
    COnlineAdapter::m_strPassword.Empty();
}

TEST_F(OnlineAdapter, WithoutOnlineDirectoryTheDatabaseLogInIsRefused)
{
    // Without the directory value the database name is empty. No connection can be made, and
    // storing a list answers E_FAIL.
    RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, "SOFTWARE\\QUORVEL\\Tessel", "TSL32DIR");
    EXPECT_STREQ("", COnlineAdapter::GetDatabaseName());
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    Absender(zv);
    TestAdapter adapter(&zv);
    EXPECT_FALSE((bool)adapter.GetIQorTxnDB());
    CObList liste;
    EXPECT_EQ(E_FAIL, adapter.UpdateZahlungsListe(&liste));
}

TEST_F(OnlineAdapter, DatabaseNameKeepsATrailingBackslash)
{
    SetzeVerzeichnis("C:\\Online\\");
    // A separator is appended even after a trailing one: "C:\Online\" plus "\" plus "QorTxnDB"
    // gives two backslashes in a row.
    EXPECT_STREQ("C:\\Online\\\\QorTxnDB", COnlineAdapter::GetDatabaseName());
}

TEST_F(OnlineAdapter, ProgramNameIsStoredAsTextEvenWithQuotesAndSql)
{
    const char* name = "O'Neil'); DROP TABLE T_Transaction; --";
    {
        TestAdapter adapter;
        // A given id is kept, so the call returns 7. The quotes and the statement in the name must
        // end up as plain text, and T_Transaction must still exist afterwards.
        EXPECT_EQ(7, adapter.SetProgramID(7, name));
    }
    Zeilen programme = Abfrage("SELECT ProgramID, ProgramName FROM T_ProgramID");
    ASSERT_EQ(1u, programme.size());
    EXPECT_EQ("7", programme[0]["ProgramID"]);
    EXPECT_EQ(name, programme[0]["ProgramName"]);
    EXPECT_EQ(1u, Abfrage("SELECT name FROM sqlite_master WHERE name = 'T_Transaction'").size());
    EXPECT_TRUE(COnlineAdapter::m_bProgramTableUpdated);
}

TEST_F(OnlineAdapter, UnknownProgramIdIsLookedUpByName)
{
    long id;
    {
        TestAdapter adapter;
        // With -1 the adapter assigns a positive id itself and stores it together with the name.
        id = adapter.SetProgramID(-1, "Lohn & Gehalt");
    }
    EXPECT_GT(id, 0);
    Zeilen programme = Abfrage("SELECT ProgramID, ProgramName FROM T_ProgramID");
    ASSERT_EQ(1u, programme.size());
    EXPECT_EQ(std::to_string(id), programme[0]["ProgramID"]);
    EXPECT_EQ("Lohn & Gehalt", programme[0]["ProgramName"]);
}

TEST_F(OnlineAdapter, QuoteSqlStringDoublesEveryQuote)
{
    EXPECT_STREQ("O''Neil", QuoteSqlString("O'Neil"));
    // Every single quote is doubled: "''; DROP" has two quotes, which gives four.
    EXPECT_STREQ("''''; DROP", QuoteSqlString("''; DROP"));
    long zahl = 0;
    EXPECT_TRUE(OnlineStrikteZahl("-20", zahl));
    EXPECT_EQ(-20, zahl);
    // Only an optional minus followed by digits that fit a 32-bit long is accepted. Empty text, a
    // lone sign, spaces at either end, trailing text, exponents, hex and overflow are all refused.
    for (const char* text : {"", "-", "10 ", " 10", "10; DROP", "1e3", "0x10", "99999999999"})
        EXPECT_FALSE(OnlineStrikteZahl(text, zahl)) << text;
}

// Each case holds the signed amount given, the expected unsigned VALUE text, the expected PREFIX
// sign, and the Amount column as SQLite prints it with two decimals.
struct BetragsFall {
    double betrag;
    const char* wert;
    const char* vorzeichen;
    const char* gespeichert;
};

// The case as a test name: the sign written and the value, "Minus12_50".
std::string FallName(const BetragsFall& fall)
{
    // For example, {-12.5, "12.50", "-", ...} gives "Minus12.50", and replacing the dot gives
    // "Minus12_50". Parameter names may hold only letters, digits and underscores.
    std::string name = std::string(fall.vorzeichen[0] == '-' ? "Minus" : "Plus") + fall.wert;
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
}

// This makes failure messages show the case by its name instead of the raw bytes of the struct.
void PrintTo(const BetragsFall& fall, std::ostream* os)
{
    *os << FallName(fall);
}

class OnlineAmount : public OnlineTest, public ::testing::WithParamInterface<BetragsFall> {};

TEST_P(OnlineAmount, SignIsWrittenOnceAndStoredAsGiven)
{
    const BetragsFall& fall = GetParam();
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    Absender(zv);
    CZahlungsSatz* satz = Auftrag(zv, "Empf\xE4nger", "2002", fall.betrag);
    {
        TestAdapter adapter(&zv);
        // The template BSTR is taken over without copying. With -1 as the state, the document's
        // STATE_OF_EXECUTION stays empty, as the later key test shows.
        _bstr_t vorlage(adapter.CreateTransactionTemplate(), false);
        IXMLDOMDocument2Ptr doc = Dokument(Text(adapter.CreateTransaction(satz, vorlage, -1)));
        EXPECT_EQ(fall.wert, Knoten(doc, "TRANSACTION/AMOUNT/VALUE"));
        EXPECT_EQ(fall.vorzeichen, Attribut(doc, "TRANSACTION/AMOUNT/VALUE", "PREFIX"));
        EXPECT_EQ("EUR", Attribut(doc, "TRANSACTION/AMOUNT/VALUE", "CURRENCY"));
        CObList liste;
        liste.AddTail(satz);
        EXPECT_EQ(0, adapter.UpdateZahlungsListe(&liste));
    }
    // printf with two decimals makes the comparison independent of how SQLite prints a real. The
    // sign is stored as given, so -0.01 reads "-0.01".
    Zeilen zeilen = Abfrage("SELECT printf('%.2f', Amount) AS Betrag FROM T_Transaction");
    ASSERT_EQ(1u, zeilen.size());
    EXPECT_EQ(fall.gespeichert, zeilen[0]["Betrag"]);
}

// The cases are run as Minus12_50, Plus12_50, Minus0_01 and Minus1234_56.
INSTANTIATE_TEST_SUITE_P(Betraege, OnlineAmount,
                         ::testing::Values(BetragsFall{-12.5, "12.50", "-", "-12.50"},
                                           BetragsFall{12.5, "12.50", "+", "12.50"},
                                           BetragsFall{-0.01, "0.01", "-", "-0.01"},
                                           BetragsFall{-1234.56, "1234.56", "-", "-1234.56"}),
                         [](const ::testing::TestParamInfo<BetragsFall>& info) { return FallName(info.param); });

TEST_F(OnlineAdapter, TransactionDocumentCarriesSenderReceiverAndKeys)
{
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    Absender(zv, "Sehr lange Firmenbezeichnung GmbH & Co KG");
    const std::string name28 = std::string(26, 'N') + "\xE4" "X";
    CZahlungsSatz* satz = Auftrag(zv, name28.c_str(), "0012 3456", 5, "51000", "Zweck mit genau 27 Zeichen!");
    satz->m_strVerwendung2 = "Zweite Zeile mit 28 Zeichen.";
    TestAdapter adapter(&zv);
    adapter.SetProgramID(42, "Test");
    _bstr_t vorlage(adapter.CreateTransactionTemplate(), false);
    IXMLDOMDocument2Ptr doc = Dokument(Text(adapter.CreateTransaction(satz, vorlage, 99)));
    // The sender name is cut to 31 characters. The sender account values come from the fixture's
    // default sender.
    EXPECT_EQ("Sehr lange Firmenbezeichnung Gm", Knoten(doc, "TRANSACTION/SENDER/ADDRESS/NAME[1]"));
    EXPECT_EQ(31u, Knoten(doc, "TRANSACTION/SENDER/ADDRESS/NAME[1]").size());
    EXPECT_EQ("1234567", Knoten(doc, "TRANSACTION/SENDER/ACCOUNT/ACCOUNTID"));
    EXPECT_EQ("Girokonto", Attribut(doc, "TRANSACTION/SENDER/ACCOUNT/ACCOUNTID", "NAME"));
    EXPECT_EQ("37040044", Knoten(doc, "TRANSACTION/SENDER/ACCOUNT/FI"));
    EXPECT_EQ("42", Knoten(doc, "TRANSACTION/PROGRAM"));
    EXPECT_EQ("1", Knoten(doc, "TRANSACTION/DESTINATION"));
    // The receiver name of 28 characters (26 N's, an umlaut and an X) is cut to 27. The space in
    // "0012 3456" is dropped, which gives "00123456".
    EXPECT_EQ(name28.substr(0, 27), Knoten(doc, "TRANSACTION/RECEIVER/ADDRESS/NAME"));
    EXPECT_EQ("00123456", Knoten(doc, "TRANSACTION/RECEIVER/ACCOUNT/ACCOUNTID"));
    EXPECT_EQ("37050198", Knoten(doc, "TRANSACTION/RECEIVER/ACCOUNT/FI"));
    EXPECT_EQ("Zweck mit genau 27 Zeichen!", Knoten(doc, "TRANSACTION/PURPOSE/TEXT[0]"));
    // The 28-character second purpose line loses its last character. Key "51000" is split into
    // "51" and a supplement written empty.
    EXPECT_EQ("Zweite Zeile mit 28 Zeichen", Knoten(doc, "TRANSACTION/PURPOSE/TEXT[1]"));
    EXPECT_EQ("51", Knoten(doc, "TRANSACTION/TRANSACTION_KEY"));
    EXPECT_EQ("", Knoten(doc, "TRANSACTION/TRANSACTION_KEY_SUPPLEMENT"));
    EXPECT_EQ("99", Knoten(doc, "TRANSACTION/STATE_OF_EXECUTION"));

    satz->m_strTextKey = "54017";
    // With "54017" the first two characters form the key and the remaining three, "017", the
    // supplement. State -1 leaves STATE_OF_EXECUTION empty.
    doc = Dokument(Text(adapter.CreateTransaction(satz, vorlage, -1)));
    EXPECT_EQ("54", Knoten(doc, "TRANSACTION/TRANSACTION_KEY"));
    EXPECT_EQ("017", Knoten(doc, "TRANSACTION/TRANSACTION_KEY_SUPPLEMENT"));
    EXPECT_EQ("", Knoten(doc, "TRANSACTION/STATE_OF_EXECUTION"));
}

// The bank never gets an empty key, and a direct debit a debit key: its Einzug or Abbuchung key,
// the Abbuchung for an empty key or a transfer's; a transfer without a key is a standard transfer.
// Both went with an empty key, and a direct debit keyed as a transfer went as a transfer.
TEST_F(OnlineAdapter, EveryTransactionCarriesAKeyOfItsKind)
{
    struct Fall {
        bool lastschrift;
        const char* schluessel;
        const char* gesendet;
    } faelle[] = {{true, "", "4"},      {true, "05000", "5"},  {true, "04000", "4"}, {true, "51000", "4"},
                  {false, "", "51"},    {false, " ", "51"},    {false, "53000", "53"}};
    for (const Fall& fall : faelle) {
        // The trace names the kind and the given key, so a failure shows which case it came from.
        SCOPED_TRACE(std::string(fall.lastschrift ? "Lastschrift" : "\xDC" "berweisung") + " mit \"" +
                     fall.schluessel + "\"");
        CZahlungsVerkehr zv(fall.lastschrift ? ZA_ONLINE_LASTSCHRIFT : ZA_ONLINE_UEBERWEISUNG, NULL);
        Absender(zv);
        CZahlungsSatz auftrag(zv.GetZahlungsArt(), 0);
        auftrag.SetSatz("Bernd Bauer", "", "1001", "Sparkasse", 37050198, 120, BK_EUR, "Rechnung 1", "",
                        fall.schluessel);
        auftrag.MarkAsLastschrift(fall.lastschrift);
        auftrag.m_bEinfuegemodus = ZVK_EINFUEGEN_UNGEPRUEFT;
        ASSERT_EQ(1, zv.InsertZahlung(&auftrag));
        TestAdapter adapter(&zv);
        _bstr_t vorlage(adapter.CreateTransactionTemplate(), false);
        // The document is built from the order as zv holds it at index 0, after the insert.
        IXMLDOMDocument2Ptr doc = Dokument(Text(adapter.CreateTransaction(Satz(zv, 0), vorlage, -1)));
        EXPECT_EQ(fall.gesendet, Knoten(doc, "TRANSACTION/TRANSACTION_KEY"));
    }
}

TEST_F(OnlineAdapter, HostileTextsAreStoredAndReadBackUnchanged)
{
    const char* name = "O'Brien \"Bau\" <&> '; DROP";
    const char* zweck = "x'; DROP TABLE T_Account--";
    const char* konto = "12'34\"]/..";
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    Absender(zv, "O'Neil & S\xF6hne");
    CZahlungsSatz* satz = Auftrag(zv, name, konto, 10, "51000", zweck);
    CString auswahl;
    {
        TestAdapter adapter(&zv);
        adapter.SetProgramID(3, "Test");
        CObList liste;
        liste.AddTail(satz);
        ASSERT_EQ(0, adapter.UpdateZahlungsListe(&liste));
        // The company name contains an apostrophe, so it is quoted like every other text here.
        // TxnId is the id the store wrote back into the order.
        auswahl.Format("ReferenceProgram=3 AND A_NameEx='%s' AND TxnId = %ld",
                       (const char*)QuoteSqlString(adapter.GetCompanyName()), satz->m_lOnlineTxnId);
        IXMLDOMDocument2Ptr doc = Dokument((const char*)adapter.SelectTransactions(auswahl));
        EXPECT_EQ(name, Knoten(doc, "TRANSACTIONS/TRANSACTION/RECEIVER/ADDRESS/NAME"));
        EXPECT_EQ(zweck, Knoten(doc, "TRANSACTIONS/TRANSACTION/PURPOSE/TEXT"));
        EXPECT_EQ(konto, Knoten(doc, "TRANSACTIONS/TRANSACTION/RECEIVER/ACCOUNT/ACCOUNTID"));
        EXPECT_EQ("99", Knoten(doc, "TRANSACTIONS/TRANSACTION/STATE_OF_EXECUTION"));
    }
    Zeilen zeilen = Abfrage("SELECT * FROM T_Transaction");
    ASSERT_EQ(1u, zeilen.size());
    EXPECT_EQ(std::to_string(satz->m_lOnlineTxnId), zeilen[0]["TxnId"]);
    EXPECT_EQ(name, zeilen[0]["B_Name"]);
    EXPECT_EQ(zweck, zeilen[0]["Purpose1"]);
    EXPECT_EQ(konto, zeilen[0]["B_AccountId"]);
    EXPECT_EQ("O'Neil & S\xF6hne", zeilen[0]["A_NameEx"]);
    EXPECT_EQ("3", zeilen[0]["ReferenceProgram"]);
    EXPECT_EQ("99", zeilen[0]["StateOfExecution"]);
    // The sender's account is stored once, as a single T_Account row.
    EXPECT_EQ(1u, Abfrage("SELECT * FROM T_Account").size());
}

TEST_F(OnlineAdapter, StoringAgainUpdatesTheSameTransaction)
{
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    Absender(zv);
    CZahlungsSatz* satz = Auftrag(zv, "Erster Name", "2002", 10);
    TestAdapter adapter(&zv);
    CObList liste;
    liste.AddTail(satz);
    ASSERT_EQ(0, adapter.UpdateZahlungsListe(&liste));
    long id = satz->m_lOnlineTxnId;
    ASSERT_GT(id, 0);
    satz->m_strName1 = "Zweiter Name";
    satz->SetBetrag(-20, 978);
    // Storing the same list again must keep the order's TxnId and change its row in place. One row
    // remains, holding the new name and the amount -20.
    ASSERT_EQ(0, adapter.UpdateZahlungsListe(&liste));
    EXPECT_EQ(id, satz->m_lOnlineTxnId);
    Zeilen zeilen = Abfrage("SELECT TxnId, B_Name, Amount FROM T_Transaction");
    ASSERT_EQ(1u, zeilen.size());
    EXPECT_EQ("Zweiter Name", zeilen[0]["B_Name"]);
    EXPECT_EQ("-20.0", zeilen[0]["Amount"]);
}

TEST_F(OnlineAdapter, SelectedTransactionsCarryTheirIdAsElement)
{
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    Absender(zv);
    CZahlungsSatz* erster = Auftrag(zv, "Erster", "2002", 10);
    CZahlungsSatz* zweiter = Auftrag(zv, "Zweiter", "3003", 20);
    TestAdapter adapter(&zv);
    CObList liste;
    liste.AddTail(erster);
    liste.AddTail(zweiter);
    ASSERT_EQ(0, adapter.UpdateZahlungsListe(&liste));
    CString auswahl;
    auswahl.Format("A_NameEx='%s'", (const char*)QuoteSqlString(adapter.GetCompanyName()));
    IXMLDOMDocument2Ptr doc = Dokument((const char*)adapter.SelectTransactions(auswahl));
    EXPECT_EQ(std::to_string(erster->m_lOnlineTxnId), Knoten(doc, "TRANSACTIONS/TRANSACTION[0]/TRANSACTION_ID"));
    EXPECT_EQ(std::to_string(zweiter->m_lOnlineTxnId), Knoten(doc, "TRANSACTIONS/TRANSACTION[1]/TRANSACTION_ID"));
    EXPECT_EQ("Zweiter", Knoten(doc, "TRANSACTIONS/TRANSACTION[1]/RECEIVER/ADDRESS/NAME"));
    // The id is carried as a TRANSACTION_ID element only, so a path to an ID attribute finds
    // nothing.
    EXPECT_EQ("(fehlt)", Knoten(doc, "TRANSACTIONS/TRANSACTION/@ID"));
}

TEST_F(OnlineAdapter, FailedStoreIsReportedAndTheEntriesAreKept)
{
    // The variable's value matches the account of the order that must fail to store.
    SetEnvironmentVariableA("ONLINE_STANDIN_STORE_FAILS", "6660");
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    Absender(zv);
    CZahlungsSatz* abgelehnt = Auftrag(zv, "Abgelehnt AG", "6660", 33.3, "51000", "Miete");
    CZahlungsSatz* gut = Auftrag(zv, "Gut GmbH", "2002", 10);
    CObList liste;
    liste.AddTail(abgelehnt);
    liste.AddTail(gut);
    // The catcher answers each message box with IDOK and records it, so the test does not block
    // waiting for the user.
    MessageBoxCatcher boxen(IDOK);
    long ergebnis;
    {
        TestAdapter adapter(&zv);
        ergebnis = adapter.UpdateZahlungsListe(&liste);
    }
    EXPECT_NE(0, ergebnis);
    ASSERT_EQ(1u, boxen.Count());
    EXPECT_EQ("Zahlungsverkehr", boxen.Last().caption);
    EXPECT_NE(std::string::npos, boxen.Last().text.find("Abgelehnt AG")) << boxen.Last().text;
    EXPECT_NE(std::string::npos, boxen.Last().text.find("konnte nicht gespeichert werden")) << boxen.Last().text;
    EXPECT_STREQ("Abgelehnt AG", abgelehnt->m_strName1);
    EXPECT_STREQ("Miete", abgelehnt->m_strVerwendung1);
    EXPECT_DOUBLE_EQ(33.3, abgelehnt->GetBetrag());
    // The refused order keeps its texts and amount, and its TxnId stays -1. The other order is
    // still stored.
    EXPECT_EQ(-1, abgelehnt->m_lOnlineTxnId);
    EXPECT_GT(gut->m_lOnlineTxnId, 0);
    Zeilen zeilen = Abfrage("SELECT B_Name FROM T_Transaction");
    ASSERT_EQ(1u, zeilen.size());
    EXPECT_EQ("Gut GmbH", zeilen[0]["B_Name"]);
}

TEST_F(OnlineAdapter, DeleteTransactionRemovesTheRow)
{
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    Absender(zv);
    CZahlungsSatz* satz = Auftrag(zv, "Weg damit", "2002", 10);
    TestAdapter adapter(&zv);
    CObList liste;
    liste.AddTail(satz);
    ASSERT_EQ(0, adapter.UpdateZahlungsListe(&liste));
    // An id of -1 answers 1 and removes nothing. The stored id answers 0 and removes the row.
    EXPECT_EQ(1, adapter.DeleteTransaction(-1));
    EXPECT_EQ(1u, Abfrage("SELECT TxnId FROM T_Transaction").size());
    EXPECT_EQ(0, adapter.DeleteTransaction(satz->m_lOnlineTxnId));
    EXPECT_EQ(0u, Abfrage("SELECT TxnId FROM T_Transaction").size());
}

TEST_F(OnlineAdapter, SelectAccountOfAnUnknownAccountIsEmpty)
{
    TestAdapter adapter;
    const CString konto = "<KONTO><NUMMER>999</NUMMER><BLZ>37040044</BLZ><CURRENCY>EUR</CURRENCY></KONTO>";
    // For an unknown account, false gives an empty answer. True gives a KONTEN document with the
    // account number and an ID that is not empty.
    EXPECT_STREQ("", adapter.SelectAccount(konto, false));
    IXMLDOMDocument2Ptr doc = Dokument((const char*)adapter.SelectAccount(konto, true));
    EXPECT_EQ("999", Knoten(doc, "KONTEN/KONTO/NUMMER"));
    EXPECT_NE("", Knoten(doc, "KONTEN/KONTO/ID"));
}

} // namespace

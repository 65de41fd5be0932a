// The result protocol: the grid rows and the summary from a result document, "Drucken", and the
// saved HTML and text reports.
#include "ProtocolTestSupport.h"
#include "DialogDriver.h"
#include "MessageBoxCatcher.h"
#include "TempDir.h"
#include "wizard/protocol/ZvkProtocolDlg.h"

namespace {

// A transaction of a result document (texts in UTF-8).
std::string Transaktion(const char* schluessel, const char* zustand, const char* wert, const char* prefix,
                        const char* name, const char* zusatz = "")
{
    // The sender, its bank, the receiver's account, the date and the purpose are the same for
    // every transaction. zusatz is inserted right after the state, before RECEIVER. The sender's
    // bank name holds UTF-8 bytes.
    return std::string("<TRANSACTION><SENDER><ADDRESS><NAME>Muster GmbH</NAME><NAME>Muster</NAME></ADDRESS>"
                       "<ACCOUNT><ACCOUNTID>1234567</ACCOUNTID><FI NAME='Testbank K\xC3\xB6ln'>37040044</FI>"
                       "</ACCOUNT></SENDER><STATE_OF_EXECUTION>") +
           zustand + "</STATE_OF_EXECUTION>" + zusatz + "<RECEIVER><ADDRESS><NAME>" + name +
           "</NAME></ADDRESS><ACCOUNT><ACCOUNTID>2002</ACCOUNTID><FI NAME='Sparkasse'>50050050</FI>"
           "<IBAN>DE02120300000000202051</IBAN><BIC>BYLADEM1001</BIC></ACCOUNT></RECEIVER>"
           "<AMOUNT><VALUE PREFIX='" + prefix + "' CURRENCY='EUR'>" + wert + "</VALUE></AMOUNT>"
           "<DATE_EXECUTED><DATE DAY='3' MONTH='4' YEAR='2026'/></DATE_EXECUTED>"
           "<PURPOSE><TEXT>Rechnung 17</TEXT><TEXT>Kunde 4</TEXT></PURPOSE>"
           "<TRANSACTION_KEY>" + schluessel + "</TRANSACTION_KEY></TRANSACTION>";
}

std::string Dokument(const std::string& transaktionen)
{
    return "<TRANSACTIONS>" + transaktionen + "</TRANSACTIONS>";
}

// The three transactions of a run: one accepted transfer of 10.5, a rejected transfer with a
// description of four lines, a rejected EU transfer.
std::string DreiTransaktionen()
{
    // Keys 51, 51 and 13 with states 10, -10 and -20. The tests expect 10 to count as accepted and
    // negative states as rejected.
    return Dokument(Transaktion("51", "10", "10.5", "+", "Meier") +
                    Transaktion("51", "-10", "99.99", "+", "Schulz",
                                "<STATE_OF_EXECUTION_DESC>Konto erloschen\nZeile 2\nZeile 3\nZeile 4"
                                "</STATE_OF_EXECUTION_DESC>") +
                    Transaktion("13", "-20", "5", "+", "Dupont"));
}

// One grid row's first four columns as text, plus the foreground color of the state column.
struct Zeile {
    std::string nummer, betrag, status, empfaenger;
    COLORREF farbe;
};

// Opens the dialog on the document, reads the grid and closes it with the button.
class Protokoll {
public:
    // The document goes into the dialog as a BSTR and DoModal runs it. DialogDriver's callback
    // then reads the title, the buttons and every grid row, and finally clicks knopf, which ends
    // DoModal.
    explicit Protokoll(const std::string& utf8, int knopf = IDCANCEL)
    {
        m_dialog.m_bstrErgebnis = _bstr_t(Breit(utf8).c_str());
        DialogDriver driver({[this, knopf](HWND dialog) {
            m_titel = WindowText(dialog);
            m_schliessen = ItemText(dialog, IDCANCEL);
            m_speichern = ItemText(dialog, 42);
            // Grid rows are counted from 1. Columns 1 to 4 hold number, amount, state and
            // receiver.
            for (long z = 1; z <= m_dialog.m_grid.lGetMaxRow(); ++z) {
                Zeile zeile;
                CString text;
                m_dialog.m_grid.bGetStringData(1, z, text);
                zeile.nummer = (const char*)text;
                m_dialog.m_grid.bGetStringData(2, z, text);
                zeile.betrag = (const char*)text;
                m_dialog.m_grid.bGetStringData(3, z, text);
                zeile.status = (const char*)text;
                m_dialog.m_grid.bGetStringData(4, z, text);
                zeile.empfaenger = (const char*)text;
                COLORREF hinten = 0;
                // The background is expected to stay white; only the foreground color marks the
                // outcome.
                m_dialog.m_grid.vGetColor(3, z, &hinten, &zeile.farbe);
                EXPECT_EQ(RGB(255, 255, 255), hinten);
                m_zeilen.push_back(zeile);
                m_hoehen.push_back(m_dialog.m_grid.iGetRowHeightInPixels(z));
            }
            CClientDC dc(&m_dialog.m_grid);
            CFont* alt = dc.SelectObject(m_dialog.m_grid.GetFont());
            // Line height in the grid's own font: "Ag" covers both ascenders and descenders, plus
            // 2 pixels. The row height checks are multiples of this.
            m_zeilenHoehe = dc.GetTextExtent(CString("Ag")).cy + 2;
            // Puts the old font back before the DC is released.
            dc.SelectObject(alt);
            Click(dialog, knopf);
        }});
        m_ergebnis = (int)m_dialog.DoModal();
        // Exactly one dialog seen means no message box came up while the protocol was shown.
        EXPECT_EQ(1u, driver.DialogsSeen());
    }

    static std::wstring Breit(const std::string& utf8)
    {
        // utf8.size() wide characters are always enough, since no UTF-16 unit takes less than one
        // UTF-8 byte. The string is then cut to the converted length: "K\xC3\xB6ln" is 5 bytes and
        // 4 characters.
        std::wstring text(utf8.size(), L'\0');
        text.resize(::MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), (int)utf8.size(), &text[0], (int)text.size()));
        return text;
    }

    CZvkProtocolDlg m_dialog;
    std::vector<Zeile> m_zeilen;
    std::vector<int> m_hoehen;
    int m_zeilenHoehe = 0;  // of a line in the grid's font
    std::string m_titel, m_schliessen, m_speichern;
    int m_ergebnis = 0;
};

TEST(ZvkProtocolDlg, RowsShowNumberAmountStateAndReceiverPerTransaction)
{
    Protokoll p(DreiTransaktionen());
    EXPECT_EQ("Online Banking Resultate", p.m_titel);
    EXPECT_EQ("Schlie\xDF" "en", p.m_schliessen);
    EXPECT_EQ("&Speichern", p.m_speichern);
    ASSERT_EQ(3u, p.m_zeilen.size());
    // Numbers count per kind: the two key 51 transactions get 001 and 002, and key 13 gets EU001.
    EXPECT_EQ("\xDC" "001", p.m_zeilen[0].nummer);
    EXPECT_EQ("\xDC" "002", p.m_zeilen[1].nummer);
    EXPECT_EQ("EU001", p.m_zeilen[2].nummer);
    // The grid writes a readable amount with a dot and two decimals: "10.5" shows as "10.50".
    EXPECT_EQ("10.50 \x80", p.m_zeilen[0].betrag);
    EXPECT_EQ("99.99 \x80", p.m_zeilen[1].betrag);
    EXPECT_EQ("5.00 \x80", p.m_zeilen[2].betrag);
    EXPECT_EQ("\xDC" "berweisung wurde \nvon der Bank akzeptiert !", p.m_zeilen[0].status);
    EXPECT_EQ(RGB(0, 255, 0), p.m_zeilen[0].farbe);
    // The description follows the state text, but the grid shows only its first three of four
    // lines.
    EXPECT_EQ("\xDC" "berweisung wurde \nvon der Bank abgelehnt !\nKonto erloschen\nZeile 2\nZeile 3",
              p.m_zeilen[1].status);
    EXPECT_EQ(RGB(255, 0, 0), p.m_zeilen[1].farbe);
    EXPECT_EQ("EU-\xDC" "berweisung wurde \nvon der Bank abgelehnt !", p.m_zeilen[2].status);
    // A domestic receiver shows account and bank code and its bank. An EU receiver shows IBAN and
    // BIC on lines of their own.
    EXPECT_EQ("Meier   KtoNr.: 2002   BLZ: 50050050\nbei Sparkasse\nZweck: Rechnung 17 Kunde 4 ",
              p.m_zeilen[0].empfaenger);
    EXPECT_EQ("Dupont\nIBAN: DE02120300000000202051\nBIC: BYLADEM1001\nZweck: Rechnung 17 Kunde 4 ",
              p.m_zeilen[2].empfaenger);
    // Each row shows all lines of its state and receiver: the accepted transfer its three receiver
    // lines, the described row the five lines of its state, the EU transfer its four receiver lines.
    ASSERT_GT(p.m_zeilenHoehe, 2);
    // Lower bounds by line count (3, 5, 4), and the order of heights follows the line counts.
    EXPECT_GE(p.m_hoehen[0], 3 * p.m_zeilenHoehe);
    EXPECT_GE(p.m_hoehen[1], 5 * p.m_zeilenHoehe);
    EXPECT_GE(p.m_hoehen[2], 4 * p.m_zeilenHoehe);
    EXPECT_LT(p.m_hoehen[0], p.m_hoehen[2]);
    EXPECT_LT(p.m_hoehen[2], p.m_hoehen[1]);
    // A count of 1 is written as "eine", and any other count as a number. The sum covers only the
    // accepted amount.
    EXPECT_EQ("3 Transaktionen gesamt: eine akzeptiert (Summe: 10.50 \x80), 2 abgelehnt!", p.m_dialog.m_strSumme);
}

TEST(ZvkProtocolDlg, SummaryLinesByCounts)
{
    struct Fall {
        std::string dokument;
        const char* summe;
    } faelle[] = {
        {Dokument(""), "Keine eindeutige Statusmeldung! Bitte R\xFC" "ckversichern Sie sich bei Ihrer Bank!"},
        {Dokument(Transaktion("51", "10", "3", "+", "A")), "Transaktion wurde akzeptiert !"},
        {Dokument(Transaktion("5", "-20", "3", "+", "A")), "Transaktion wurde abgelehnt !"},
        {Dokument(Transaktion("51", "99", "3", "+", "A") + Transaktion("51", "0", "3", "+", "B")),
         "Transaktionen wurden nicht versendet !"},
        {Dokument(Transaktion("51", "7", "3", "+", "A")),
         "Keine eindeutige Statusmeldung! Bitte R\xFC" "ckversichern Sie sich bei Ihrer Bank!"},
        {Dokument(Transaktion("51", "-10", "3", "+", "A") + Transaktion("51", "-10", "4", "+", "B")),
         "2 Transaktionen gesamt: 0 akzeptiert, 2 abgelehnt!"},
        {Dokument(Transaktion("51", "10", "3", "+", "A") + Transaktion("51", "20", "4", "+", "B") +
                  Transaktion("51", "-10", "4", "+", "C")),
         "3 Transaktionen gesamt: 2 akzeptiert (Summe: 7.00 \x80), eine abgelehnt!"},
    };
    // Per the cases: no transactions, or only the unknown state 7, gives the unclear-status line.
    // States 99 and 0 mean not sent. The singular lines are for one transaction. With none
    // accepted, the summary has no sum. 3 + 4 = 7.00 sums the accepted states 10 and 20, and the
    // rejected 4 is left out.
    for (const Fall& fall : faelle) {
        Protokoll p(fall.dokument);
        EXPECT_EQ(fall.summe, std::string((const char*)p.m_dialog.m_strSumme)) << fall.dokument;
    }
}

TEST(ZvkProtocolDlg, AmountsWithCommaAndSignAreSummedAsWritten)
{
    // The grid keeps each amount text as written with the "-" prefix in front. The sum still reads
    // all three amounts: 10.5 + 1234.5 - 0.25 = 1244.75.
    Protokoll p(Dokument(Transaktion("51", "10", "10,5", "+", "A") + Transaktion("51", "10", "1.234,5", "+", "B") +
                         Transaktion("51", "20", "0.25", "-", "C")));
    ASSERT_EQ(3u, p.m_zeilen.size());
    EXPECT_EQ("10,5 \x80", p.m_zeilen[0].betrag);
    EXPECT_EQ("1.234,5 \x80", p.m_zeilen[1].betrag);
    EXPECT_EQ("-0.25 \x80", p.m_zeilen[2].betrag);
    EXPECT_DOUBLE_EQ(10.5 + 1234.5 - 0.25, p.m_dialog.GetSumme());
    EXPECT_EQ("3 Transaktionen gesamt: 3 akzeptiert (Summe: 1244.75 \x80), 0 abgelehnt!",
              std::string((const char*)p.m_dialog.m_strSumme));
}

TEST(ZvkProtocolDlg, KindsAreNumberedEachFromOne)
{
    Protokoll p(Dokument(Transaktion("5", "10", "1", "+", "A") + Transaktion("53", "10", "1", "+", "B") +
                         Transaktion("5", "10", "1", "+", "C") + Transaktion("54", "10", "1", "+", "D") +
                         Transaktion("56", "10", "1", "+", "E") + Transaktion("77", "10", "1", "+", "F")));
    std::vector<std::string> nummern;
    for (const Zeile& z : p.m_zeilen)
        nummern.push_back(z.nummer);
    // Keys 5, 53, 54 and 56 each have their own letter and their own count, so the second key 5 is
    // L002. Key 77 gets no number.
    EXPECT_EQ((std::vector<std::string>{"L001", "G001", "L002", "V001", "K001", ""}), nummern);
    EXPECT_EQ("Gehaltszahlung wurde \nvon der Bank akzeptiert !", p.m_zeilen[1].status);
    // For key 77 the kind name is empty, so the state text begins with a blank.
    EXPECT_EQ(" wurde \nvon der Bank akzeptiert !", p.m_zeilen[5].status);
}

// A transaction whose receiver and purpose take more lines than a row can be high keeps a row of
// the greatest height, never one that the grid would hide (a height past 32767 pixels turned
// negative and left the row 0 pixels high).
TEST(ZvkProtocolDlg, TransactionWithAVeryLongPurposeKeepsAVisibleRow)
{
    // 6000 purpose lines of more than 2 pixels each need far more than 32767 pixels. The test
    // expects the row height to stop at that value.
    std::string zwecke;
    for (int i = 0; i < 6000; ++i)
        zwecke += "<TEXT>Rechnung " + std::to_string(100000 + i) + "</TEXT>";
    Protokoll p(Dokument(Transaktion("51", "10", "1", "+", "A") +
                         Transaktion("51", "10", "1", "+", "B", ("<PURPOSE>" + zwecke + "</PURPOSE>").c_str())));
    ASSERT_EQ(2u, p.m_hoehen.size());
    EXPECT_EQ(32767, p.m_hoehen[1]);
}

TEST(ZvkProtocolDlg, PrintEndsWithOkAndCloseWithCancel)
{
    // The button 1019 closes the dialog with IDOK, and the close button closes it with IDCANCEL.
    EXPECT_EQ(IDOK, Protokoll(DreiTransaktionen(), 1019).m_ergebnis);
    EXPECT_EQ(IDCANCEL, Protokoll(DreiTransaktionen(), IDCANCEL).m_ergebnis);
}

// A dialog whose document is set, ready to save without being shown.
struct Gespeichert {
    // Members are built in declaration order, so the TempDir exists before pfad is formed from it.
    explicit Gespeichert(const std::string& utf8, const std::string& datei) : pfad(verzeichnis.File(datei))
    {
        dialog.m_bstrErgebnis = _bstr_t(Protokoll::Breit(utf8).c_str());
    }
    // Saves straight through SpeichereUnter. The dialog is never shown.
    bool Speichere() { return dialog.SpeichereUnter(pfad.c_str()); }

    TempDir verzeichnis;
    std::string pfad;
    CZvkProtocolDlg dialog;
};

// The transaction with its amount in another currency.
std::string InWaehrung(std::string transaktion, const char* waehrung)
{
    const std::string euro = "CURRENCY='EUR'";
    // Transaktion writes CURRENCY='EUR' once, in the amount, so exactly that attribute is
    // replaced.
    return transaktion.replace(transaktion.find(euro), euro.size(), std::string("CURRENCY='") + waehrung + "'");
}

// Marks and euros accepted in one run: each currency has its total, in the summary line and in
// both saved reports, as the payment proposal totals them; a refused amount counts in none. The
// marks were added to the euros and the sum called euros.
TEST(ZvkProtocolDlg, TotalsAreOnePerCurrency)
{
    const std::string dokument =
        Dokument(InWaehrung(Transaktion("51", "10", "100.00", "+", "Anna"), "DEM") +
                 Transaktion("51", "10", "200.00", "+", "Bernd") +
                 InWaehrung(Transaktion("51", "-10", "50", "+", "Carl"), "DEM") +
                 InWaehrung(Transaktion("51", "10", "0.5", "+", "Dora"), "EURO"));
    Protokoll p(dokument);
    // DEM: only Anna's 100 counts, because Carl's 50 is rejected. Per the expectation, "EURO"
    // joins the EUR total: 200 + 0.5 = 200.50. The summary line uses dots, while the reports use
    // comma decimals and "EUR".
    EXPECT_EQ("4 Transaktionen gesamt: 3 akzeptiert (Summe: 100.00 DEM und 200.50 \x80), eine abgelehnt!",
              std::string((const char*)p.m_dialog.m_strSumme));
    struct Fall {
        const char* datei;
        const char* gesamt;
    } faelle[] = {{"p.htm", "Gesamt Zahlungsbetrag (akzeptierte Transaktionen): 100,00 DEM und 200,50 EUR"},
                  {"p.txt", "Gesamt Zahlungsbetrag (nur akzeptierte Transaktionen!): 100,00 DEM und 200,50 EUR"}};
    for (const Fall& fall : faelle) {
        Gespeichert g(dokument, fall.datei);
        ASSERT_TRUE(g.Speichere()) << fall.datei;
        EXPECT_NE(std::string::npos, HtmlText(LeseBytes(g.pfad)).find(fall.gesamt)) << fall.datei;
    }
    Protokoll nurMark(Dokument(InWaehrung(Transaktion("51", "10", "7", "+", "A"), "DEM") +
                               InWaehrung(Transaktion("51", "-10", "9", "+", "B"), "DEM")));
    // With only one currency, the total has no "und".
    EXPECT_EQ("2 Transaktionen gesamt: eine akzeptiert (Summe: 7.00 DEM), eine abgelehnt!",
              std::string((const char*)nurMark.m_dialog.m_strSumme));
}

TEST(ZvkProtocolDlg, SavedHtmlIsATableOfTheTransactionsInWindows1252)
{
    Gespeichert g(DreiTransaktionen(), "protokoll.htm");
    ASSERT_TRUE(g.Speichere());
    std::string html = LeseBytes(g.pfad);
    // The report must declare windows-1252 and contain no UTF-16 marker or zero bytes, so it is
    // single-byte text.
    EXPECT_NE(std::string::npos, html.find("charset=windows-1252")) << html.substr(0, 300);
    EXPECT_EQ(std::string::npos, html.find("UTF-16"));
    EXPECT_EQ(std::string::npos, html.find('\0'));
    std::string text = HtmlText(html);
    EXPECT_NE(std::string::npos, text.find("TESTBUCHHALTUNG - Online Ergebnisse")) << text;
    // The UTF-8 bank name comes out as single-byte text. The date is built from DAY, MONTH and
    // YEAR without leading zeros.
    EXPECT_NE(std::string::npos, text.find("Muster GmbH KtoNr: 1234567 Blz: 37040044 bei Testbank K\xF6ln Datum: 3.4.2026"))
        << text;
    auto tabelle = HtmlTabelle(html);
    // A header row and one row per transaction.
    ASSERT_EQ(4u, tabelle.size()) << html;
    EXPECT_EQ((std::vector<std::string>{"Vorgang", "Status", "Betrag", "Empf\xE4nger/VWZ"}), tabelle[0]);
    EXPECT_EQ((std::vector<std::string>{"\xDC" "001", "akzeptierte \xDC" "berweisung", "10,50 EUR",
                                        "Meier KtoNr.: 2002 BLZ: 50050050 bei Sparkasse Rechnung 17 Kunde 4"}),
              tabelle[1]);
    // Unlike the grid, the HTML state holds all four description lines, in parentheses.
    EXPECT_EQ("abgelehnte \xDC" "berweisung (Konto erloschen Zeile 2 Zeile 3 Zeile 4)", tabelle[2][1]);
    EXPECT_EQ((std::vector<std::string>{"EU001", "abgelehnte EU-\xDC" "berweisung", "5,00 EUR",
                                        "Dupont IBAN: DE02120300000000202051 BIC: BYLADEM1001 Rechnung 17 Kunde 4"}),
              tabelle[3]);
    EXPECT_NE(std::string::npos, text.find("Anzahl Transaktionen: 3, davon abgelehnt: 2, davon akzeptiert: 1"));
    EXPECT_NE(std::string::npos,
              text.find("Gesamt Zahlungsbetrag (akzeptierte Transaktionen): 10,50 EUR"));
    // Both row background colors of the report must occur in this run of accepted and rejected
    // rows.
    EXPECT_NE(std::string::npos, html.find("#ddf0dd"));
    EXPECT_NE(std::string::npos, html.find("#ffeeee"));
}

TEST(ZvkProtocolDlg, SavedTextHasOneTabbedLinePerTransactionAndSingleCrLf)
{
    // State 99 is expected to read as not sent. Its "-" prefix gives "-2,00 EUR", and it counts as
    // neither rejected nor accepted.
    Gespeichert g(Dokument(Transaktion("51", "10", "1234,5", "+", "Meier") +
                           Transaktion("13", "99", "2", "-", "Dupont")),
                  "protokoll.txt");
    ASSERT_TRUE(g.Speichere());
    // The split fails the test on any lone CR or LF, so the text must have exactly one CR LF per
    // line.
    std::vector<std::string> zeilen = CrLfZeilen(LeseBytes(g.pfad));
    std::vector<std::string> erwartet = {
        "TESTBUCHHALTUNG - Online Ergebnisse",
        "Muster GmbH KtoNr: 1234567 Blz: 37040044 bei Testbank K\xF6ln\tDatum: 3.4.2026",
        "",
        "\xDC" "001\takzeptierte \xDC" "berweisung\t1.234,50 EUR\t(Meier KtoNr.: 2002 BLZ: 50050050 bei "
        "Sparkasse)\tRechnung 17 Kunde 4",
        "EU001\tnicht gesendete EU-\xDC" "berweisung\t-2,00 EUR\t(Dupont IBAN: DE02120300000000202051 BIC: "
        "BYLADEM1001)\tRechnung 17 Kunde 4",
        "",
        "Anzahl Transaktionen: 2, davon abgelehnt: 0, davon akzeptiert: 1",
        "Gesamt Zahlungsbetrag (nur akzeptierte Transaktionen!): 1.234,50 EUR"};
    EXPECT_EQ(erwartet, zeilen);
}

TEST(ZvkProtocolDlg, StylesheetFollowsTheFileName)
{
    struct Fall {
        const char* datei;
        bool html;
    } faelle[] = {{"a.htm", true}, {"b.HTML", true}, {"c.txt", false}, {"d.Htm.txt", true}, {"e.dat", false}};
    for (const Fall& fall : faelle) {
        Gespeichert g(DreiTransaktionen(), fall.datei);
        ASSERT_TRUE(g.Speichere()) << fall.datei;
        EXPECT_EQ(fall.html, LeseBytes(g.pfad).find("<table") != std::string::npos) << fall.datei;
    }
}

// The saved reports of a run with thousands of accepted transactions hold every row and end with
// the counts and the total of the accepted amounts. (A kind without numbers keeps the test quick.)
TEST(ZvkProtocolDlg, SavedReportsOfThousandsOfAcceptedTransactionsEndWithTheirTotal)
{
    std::string transaktionen;
    // Key 77 has no numbering, and 3500 × 1.5 = 5250.
    for (int i = 0; i < 3500; ++i)
        transaktionen += Transaktion("77", "10", "1.5", "+", "A");
    struct Fall {
        const char* datei;
        const char* gesamt;
    } faelle[] = {{"p.htm", "Gesamt Zahlungsbetrag (akzeptierte Transaktionen): 5.250,00 EUR"},
                  {"p.txt", "Gesamt Zahlungsbetrag (nur akzeptierte Transaktionen!): 5.250,00 EUR"}};
    for (const Fall& fall : faelle) {
        Gespeichert g(Dokument(transaktionen), fall.datei);
        MessageBoxCatcher boxen(IDOK);
        ASSERT_TRUE(g.Speichere()) << fall.datei;
        // The catcher answers IDOK to any message box. A count of 0 means saving the large reports
        // raised none.
        EXPECT_EQ(0u, boxen.Count());
        const std::string text = HtmlText(LeseBytes(g.pfad));
        EXPECT_NE(std::string::npos, text.find("Anzahl Transaktionen: 3500, davon abgelehnt: 0, davon akzeptiert: 3500"))
            << fall.datei;
        EXPECT_NE(std::string::npos, text.find(fall.gesamt)) << fall.datei << ": " << text.substr(text.size() / 2);
    }
}

TEST(ZvkProtocolDlg, FailedSaveKeepsTheOldFileAndSaysSo)
{
    // "kein XML" cannot be read as a document, so the existing file must stay as it was.
    Gespeichert g("kein XML", "alt.htm");
    SchreibeBytes(g.pfad, "alter Inhalt");
    MessageBoxCatcher boxen(IDOK);
    EXPECT_FALSE(g.Speichere());
    ASSERT_EQ(1u, boxen.Count());
    EXPECT_EQ("Protokoll kann nicht gespeichert werden !", boxen.Last().text);
    EXPECT_EQ("alter Inhalt", LeseBytes(g.pfad));

    // The target lies in a subdirectory that does not exist. This raises the second message, the
    // one about writing.
    Gespeichert fehlt(DreiTransaktionen(), "fehlt\\neu.htm");
    EXPECT_FALSE(fehlt.Speichere());
    ASSERT_EQ(2u, boxen.Count());
    EXPECT_NE(std::string::npos, boxen.Last().text.find("kann nicht geschrieben werden")) << boxen.Last().text;
    WIN32_FIND_DATAA fund;
    HANDLE suche = ::FindFirstFileA(g.verzeichnis.File("*").c_str(), &fund);
    int dateien = 0;
    if (suche != INVALID_HANDLE_VALUE) {
        do
            dateien += (fund.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
        while (::FindNextFileA(suche, &fund));
        ::FindClose(suche);
    }
    // Only alt.htm may remain: neither failed save leaves another file behind.
    EXPECT_EQ(1, dateien) << "keine Reste eines Zwischenstands";
}

// A protocol file that may not be replaced (read-only, held by another program) is not: the
// save reports the file message, and the file keeps its bytes and attribute.
TEST(ZvkProtocolDlg, SavingOverAFileThatMayNotBeReplacedKeepsItAndSaysSo)
{
    for (bool schreibgeschuetzt : {true, false}) {
        SCOPED_TRACE(schreibgeschuetzt ? "read-only" : "held");
        Gespeichert g(DreiTransaktionen(), "gesch\xFCtzt.htm");
        SchreibeBytes(g.pfad, "Stand vom 1. M\xE4rz");
        HANDLE anderer = INVALID_HANDLE_VALUE;
        if (schreibgeschuetzt)
            ASSERT_TRUE(::SetFileAttributesA(g.pfad.c_str(), FILE_ATTRIBUTE_READONLY));
        else
            anderer = ::CreateFileA(g.pfad.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
        MessageBoxCatcher boxen(IDOK);
        EXPECT_FALSE(g.Speichere());
        if (anderer != INVALID_HANDLE_VALUE)
            ::CloseHandle(anderer);
        ASSERT_EQ(1u, boxen.Count());
        EXPECT_NE(std::string::npos, boxen.Last().text.find("kann nicht geschrieben werden")) << boxen.Last().text;
        EXPECT_EQ("Stand vom 1. M\xE4rz", LeseBytes(g.pfad));
        // The read-only attribute is expected to stay just as it was set, and the directory holds
        // only the original name.
        EXPECT_EQ(schreibgeschuetzt, (::GetFileAttributesA(g.pfad.c_str()) & FILE_ATTRIBUTE_READONLY) != 0);
        EXPECT_EQ(std::vector<std::string>{"gesch\xFCtzt.htm"}, g.verzeichnis.Names());
        ::SetFileAttributesA(g.pfad.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

TEST(ZvkProtocolDlg, SavingOverAnExistingFileReplacesItWhole)
{
    Gespeichert g(DreiTransaktionen(), "p.txt");
    // The old content is longer than the report. After the save, no run of 11 x's may remain and
    // the report must start at offset 0, so nothing of the old file is kept.
    SchreibeBytes(g.pfad, std::string(100000, 'x'));
    ASSERT_TRUE(g.Speichere());
    std::string neu = LeseBytes(g.pfad);
    EXPECT_EQ(std::string::npos, neu.find('x' + std::string(10, 'x')));
    EXPECT_EQ(0u, neu.find("TESTBUCHHALTUNG"));
}

// The saved protocol writes an amount that is no amount as it was sent, never as 0,00, reads a
// grouped amount whole, and its total says that it leaves the unreadable one out.
TEST(ZvkProtocolDlg, SavedReportsWriteUnreadableAmountsAsSentAndTheTotalSaysSo)
{
    // Per ZvkBetragText, "abc" and "0.001" cannot be read but "1,234.56" can. The fourth
    // transaction has state 20 and prefix "-".
    std::string dokument = Dokument(Transaktion("51", "10", "abc", "+", "A") + Transaktion("51", "10", "0.001", "+", "B") +
                                    Transaktion("51", "10", "1,234.56", "+", "C") +
                                    Transaktion("13", "20", "5", "-", "D"));
    Gespeichert text(dokument, "p.txt");
    ASSERT_TRUE(text.Speichere());
    std::vector<std::string> zeilen = CrLfZeilen(LeseBytes(text.pfad));
    // Title, sender, blank, four rows, blank, counts and total.
    ASSERT_EQ(10u, zeilen.size());
    std::vector<std::string> betraege;
    for (size_t z = 3; z < 7; ++z) {
        // The amount is the third field, between the second and third tab.
        size_t anfang = zeilen[z].find('\t', zeilen[z].find('\t') + 1) + 1;
        betraege.push_back(zeilen[z].substr(anfang, zeilen[z].find('\t', anfang) - anfang));
    }
    EXPECT_EQ((std::vector<std::string>{"abc EUR", "0.001 EUR", "1.234,56 EUR", "-5,00 EUR"}), betraege);
    // 1234.56 - 5 = 1229.56. The note is there because two accepted amounts could not be read.
    EXPECT_EQ("Gesamt Zahlungsbetrag (nur akzeptierte Transaktionen!): 1.229,56 EUR (ohne nicht lesbare "
              "Betr\xE4ge)",
              zeilen[9]);

    Gespeichert html(dokument, "p.htm");
    ASSERT_TRUE(html.Speichere());
    auto tabelle = HtmlTabelle(LeseBytes(html.pfad));
    // Header and four rows. The unreadable amount is written as sent here too.
    ASSERT_EQ(5u, tabelle.size());
    EXPECT_EQ("abc EUR", tabelle[1][2]);
    EXPECT_EQ("1.234,56 EUR", tabelle[3][2]);
}

// A tab or line break inside a receiver's name or purpose becomes a blank in the text protocol: one
// line per transaction, its fields between four tabs; a sender date that does not exist is left
// out as the grid leaves it out.
TEST(ZvkProtocolDlg, SavedTextKeepsOneLinePerTransactionWhateverTheFieldsHold)
{
    std::string transaktion = Transaktion("51", "10", "7", "+", "M\xC3\xBCller\tSohn");
    // A tab in the name, a line break in the purpose, and the date 31 February, which does not
    // exist.
    transaktion.replace(transaktion.find("Rechnung 17"), 11, "Rechnung\n17");
    transaktion.replace(transaktion.find("DAY='3' MONTH='4'"), 17, "DAY='31' MONTH='2'");
    Gespeichert g(Dokument(transaktion), "p.txt");
    ASSERT_TRUE(g.Speichere());
    std::vector<std::string> zeilen = CrLfZeilen(LeseBytes(g.pfad));
    // Title, sender, blank, one transaction, blank, counts and total.
    ASSERT_EQ(7u, zeilen.size());
    // The date text after "Datum: " is empty.
    EXPECT_EQ("Muster GmbH KtoNr: 1234567 Blz: 37040044 bei Testbank K\xF6ln\tDatum: ", zeilen[1]);
    EXPECT_EQ("\xDC" "001\takzeptierte \xDC" "berweisung\t7,00 EUR\t(M\xFCller Sohn KtoNr.: 2002 BLZ: 50050050 bei "
              "Sparkasse)\tRechnung 17 Kunde 4",
              zeilen[3]);
}

// The message of a failed save belongs to the dialog: while it is up the dialog takes no click.
TEST(ZvkProtocolDlg, TheFailedSaveMessageKeepsTheDialogFromTakingClicks)
{
    TempDir verzeichnis;
    CZvkProtocolDlg dialog;
    dialog.m_bstrErgebnis = _bstr_t(Protokoll::Breit(DreiTransaktionen()).c_str());
    HWND fenster = NULL, besitzer = NULL;
    bool frei = true, gespeichert = true;
    DialogDriver driver({[&](HWND dlg) {
                             fenster = dlg;
                             // Saves while the dialog is up. The failing path raises the message
                             // that the second callback handles, and the click comes only after
                             // SpeichereUnter returns.
                             gespeichert = dialog.SpeichereUnter(verzeichnis.File("fehlt\\p.htm").c_str());
                             Click(dlg, IDCANCEL);
                         },
                         [&](HWND meldung) {
                             // Records whether the dialog was disabled and which window owns the
                             // message box. Posting IDOK then closes the box.
                             frei = ::IsWindowEnabled(fenster) != FALSE;
                             besitzer = ::GetWindow(meldung, GW_OWNER);
                             ::PostMessageA(meldung, WM_COMMAND, IDOK, 0);
                         }});
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_FALSE(gespeichert);
    EXPECT_FALSE(frei);
    EXPECT_EQ(fenster, besitzer);
}

} // namespace

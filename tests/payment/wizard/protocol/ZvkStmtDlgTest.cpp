// The account statement: the grid of bookings, the count, the balances and title, "Drucken",
// and the saved HTML and text reports.
#include "ProtocolTestSupport.h"
#include "DialogDriver.h"
#include "MessageBoxCatcher.h"
#include "TempDir.h"
#include "engine/ZahlungsVerkehr.h"
#include "wizard/protocol/ZvkStmtDlg.h"

namespace {

std::string Buchung(const char* name, const char* wert, const char* prefix, const char* zwecke, const char* tag,
                    const char* waehrung = "EUR")
{
    return std::string("<TRANSACTION><SENDER><ADDRESS><NAME>") + name + "</NAME></ADDRESS></SENDER>"
           "<AMOUNT><VALUE PREFIX='" + prefix + "' CURRENCY='" + waehrung + "'>" + wert + "</VALUE></AMOUNT>"
           "<DATE_CREATION><DATE DAY='" + tag + "' MONTH='3' YEAR='2026'/></DATE_CREATION>"
           "<DATE_EXECUTED><DATE DAY='" + tag + "' MONTH='3' YEAR='2026'/></DATE_EXECUTED>"
           "<PURPOSE>" + zwecke + "</PURPOSE></TRANSACTION>";
}

std::string Auszug(const std::string& buchungen)
{
    return "<TRANSACTIONS>" + buchungen +
           "<OLD_BALANCE><VALUE PREFIX='+' CURRENCY='EUR'>1200.50</VALUE></OLD_BALANCE>"
           "<NEW_BALANCE><VALUE PREFIX='-' CURRENCY='EUR'>289,25</VALUE></NEW_BALANCE></TRANSACTIONS>";
}

std::string ZweiBuchungen()
{
    return Auszug(Buchung("Vermieter M\xC3\xBCller", "1500.00", "-", "<TEXT>Miete M\xC3\xA4rz</TEXT><TEXT>Wohnung 3</TEXT>", "1") +
                  Buchung("Stadtwerke", "10.25", "+", "", "31"));
}

std::wstring Breit(const std::string& utf8)
{
    std::wstring text(utf8.size(), L'\0');
    text.resize(::MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), (int)utf8.size(), &text[0], (int)text.size()));
    return text;
}

class Kontoauszug {
public:
    explicit Kontoauszug(const std::string& utf8, int knopf = IDCANCEL, const char* bank = "Testbank K\xF6ln")
    {
        m_zv.m_strAbsBank = bank;
        m_zv.m_strAbsKonto = "1234567";
        m_zv.m_lAbsBLZ = 37040044;
        m_zv.SetVonBisDatum(CDate(1, 3, 2026), CDate(31, 3, 2026));
        m_dialog.m_pZahlungsVerkehr = &m_zv;
        m_dialog.m_bstrAuszug = _bstr_t(Breit(utf8).c_str());
        DialogDriver driver({[this, knopf](HWND dialog) {
            m_titel = WindowText(dialog);
            m_saldoAlt = ItemText(dialog, 1016);
            m_saldoNeu = ItemText(dialog, 1018);
            m_anzahl = ItemText(dialog, 11741);
            m_kopf = ItemText(dialog, 1015);
            m_kopfOhnePrefix = (::GetWindowLongA(::GetDlgItem(dialog, 1015), GWL_STYLE) & SS_NOPREFIX) != 0;
            m_altSichtbar = ::IsWindowVisible(::GetDlgItem(dialog, 1016)) != FALSE;
            for (long z = 1; z <= m_dialog.m_grid.lGetMaxRow(); ++z) {
                std::vector<std::string> zeile;
                for (long s = 1; s <= 5; ++s) {
                    CString text;
                    m_dialog.m_grid.bGetCellText(s, z, text);
                    zeile.push_back((const char*)text);
                }
                m_zeilen.push_back(zeile);
                m_hoehen.push_back(m_dialog.m_grid.iGetRowHeightInPixels(z));
            }
            Click(dialog, knopf);
        }});
        m_ergebnis = (int)m_dialog.DoModal();
        EXPECT_EQ(1u, driver.DialogsSeen());
    }

    CZahlungsVerkehr m_zv{ZA_ONLINE_UEBERWEISUNG, NULL};
    CZvkStmtDlg m_dialog;
    std::vector<std::vector<std::string>> m_zeilen;
    std::vector<int> m_hoehen;
    std::string m_titel, m_saldoAlt, m_saldoNeu, m_anzahl, m_kopf;
    bool m_altSichtbar = true;
    bool m_kopfOhnePrefix = false; // the title static takes no "&" as an accelerator mark
    int m_ergebnis = 0;
};

TEST(ZvkStmtDlg, BookingsBalancesAndCountAreShown)
{
    Kontoauszug k(ZweiBuchungen());
    EXPECT_EQ("Kontoausz\xFCge", k.m_titel);
    EXPECT_EQ("Testbank K\xF6ln  KtoNr.: 1234567   BLZ: 37040044  (01. M\xE4r 2026 - 31. M\xE4r 2026)", k.m_kopf);
    EXPECT_EQ("Anzahl Datens\xE4tze 2", k.m_anzahl);
    EXPECT_EQ("Online Kontostand alt in EUR: 1200.50", k.m_saldoAlt);
    EXPECT_FALSE(k.m_altSichtbar);
    EXPECT_EQ("Online Kontostand neu in EUR: -289.25", k.m_saldoNeu);
    ASSERT_EQ(2u, k.m_zeilen.size());
    EXPECT_EQ((std::vector<std::string>{"01. M\xE4r 2026", "01. M\xE4r 2026", "Vermieter M\xFCller", "Miete M\xE4rz Wohnung 3 ",
                                        "-1500.00 \x80"}),
              k.m_zeilen[0]);
    EXPECT_EQ((std::vector<std::string>{"31. M\xE4r 2026", "31. M\xE4r 2026", "Stadtwerke", "", "10.25 \x80"}), k.m_zeilen[1]);
    EXPECT_DOUBLE_EQ(-1500 + 10.25, k.m_dialog.GetUmsatzSumme());
    EXPECT_DOUBLE_EQ(-289.25, k.m_dialog.GetSaldoNeu());
}

// A bank name with "&" stays as written in the title: the static shows no accelerator.
TEST(ZvkStmtDlg, ABankNameWithAnAmpersandIsShownAsWrittenInTheTitle)
{
    Kontoauszug auszug(Auszug(""), IDCANCEL, "Hauck & Aufh\xE4user");
    EXPECT_EQ(0u, auszug.m_kopf.find("Hauck & Aufh\xE4user  KtoNr.: 1234567")) << auszug.m_kopf;
    EXPECT_TRUE(auszug.m_kopfOhnePrefix);
}

TEST(ZvkStmtDlg, WithoutBookingsTheNewBalanceLineSaysSo)
{
    Kontoauszug k("<TRANSACTIONS/>");
    EXPECT_EQ("Anzahl Datens\xE4tze 0", k.m_anzahl);
    EXPECT_EQ("Es sind keine Ums\xE4tze vorhanden !", k.m_saldoNeu);
    EXPECT_TRUE(k.m_zeilen.empty());
}

TEST(ZvkStmtDlg, AmountTextsAndForeignCurrency)
{
    Kontoauszug k(Auszug(Buchung("A", "12,5", "+", "", "2") + Buchung("B", "7", "+", "", "3", "USD") +
                         Buchung("C", "3.5", "+", "", "4", "euro")));
    ASSERT_EQ(3u, k.m_zeilen.size());
    EXPECT_EQ("12,5 \x80", k.m_zeilen[0][4]);
    EXPECT_EQ("7.00 USD", k.m_zeilen[1][4]);
    EXPECT_EQ("3.50 \x80", k.m_zeilen[2][4]);
    EXPECT_DOUBLE_EQ(12.5 + 7 + 3.5, k.m_dialog.GetUmsatzSumme());
}

TEST(ZvkStmtDlg, RowWithoutPurposeKeepsTheDefaultHeight)
{
    Kontoauszug k(Auszug(Buchung("A", "1", "+", "", "2") +
                         Buchung("B", "1", "+",
                                 "<TEXT>Ein sehr langer Verwendungszweck, der</TEXT><TEXT>nicht in eine Zeile passt, "
                                 "weil er so lang ist</TEXT><TEXT>und noch eine dritte Zeile hat und eine vierte</TEXT>",
                                 "3")));
    ASSERT_EQ(2u, k.m_hoehen.size());
    EXPECT_GT(k.m_hoehen[1], k.m_hoehen[0]);
}

// A booking whose purpose takes more lines than a row can be high keeps a row of the greatest
// height, never one that the grid would hide.
TEST(ZvkStmtDlg, BookingWithAVeryLongPurposeKeepsAVisibleRow)
{
    std::string zwecke;
    for (int i = 0; i < 12000; ++i)
        zwecke += "<TEXT>Rechnung " + std::to_string(100000 + i) + "</TEXT>";
    Kontoauszug k(Auszug(Buchung("A", "1", "+", "<TEXT>kurz</TEXT>", "2") + Buchung("B", "1", "+", zwecke.c_str(), "3")));
    ASSERT_EQ(2u, k.m_hoehen.size());
    EXPECT_EQ(32767, k.m_hoehen[1]);
}

TEST(ZvkStmtDlg, PrintEndsWithOk)
{
    EXPECT_EQ(IDOK, Kontoauszug(ZweiBuchungen(), 1013).m_ergebnis);
}

struct GespeicherterAuszug {
    GespeicherterAuszug(const std::string& utf8, const std::string& datei) : pfad(verzeichnis.File(datei))
    {
        ergebnis = Kontoauszug(utf8).m_dialog.SpeichereUnter(pfad.c_str());
    }
    TempDir verzeichnis;
    std::string pfad;
    bool ergebnis;
};

TEST(ZvkStmtDlg, SavedHtmlIsATableOfTheBookings)
{
    GespeicherterAuszug g(ZweiBuchungen(), "auszug.html");
    ASSERT_TRUE(g.ergebnis);
    std::string html = LeseBytes(g.pfad);
    EXPECT_NE(std::string::npos, html.find("charset=windows-1252"));
    std::string text = HtmlText(html);
    EXPECT_NE(std::string::npos, text.find("TESTBUCHHALTUNG - Kontoausz\xFCge")) << text;
    EXPECT_NE(std::string::npos, text.find("Testbank K\xF6ln KtoNr.: 1234567 BLZ: 37040044 (01. M\xE4r 2026 - 31. M\xE4r 2026)"));
    auto tabelle = HtmlTabelle(html);
    ASSERT_EQ(3u, tabelle.size());
    EXPECT_EQ((std::vector<std::string>{"Buchung", "Wertstellung", "Name", "Verwendungszweck", "Umsatz"}), tabelle[0]);
    EXPECT_EQ((std::vector<std::string>{"1.3.2026", "1.3.2026", "Vermieter M\xFCller", "Miete M\xE4rz Wohnung 3",
                                        "-1.500,00 EUR"}),
              tabelle[1]);
    EXPECT_EQ((std::vector<std::string>{"31.3.2026", "31.3.2026", "Stadtwerke", "", "10,25 EUR"}), tabelle[2]);
    EXPECT_NE(std::string::npos, text.find("Anzahl Ums\xE4tze: 2 / Kontostand alt: 1.200,50 EUR / Kontostand neu: "
                                           "-289,25 EUR / Differenz: -1.489,75 EUR"))
        << text;
    EXPECT_NE(std::string::npos, html.find("snow"));
}

TEST(ZvkStmtDlg, SavedTextHasTabbedLinesAndTheStatusLine)
{
    GespeicherterAuszug g(ZweiBuchungen(), "auszug.txt");
    ASSERT_TRUE(g.ergebnis);
    std::vector<std::string> erwartet = {
        "TESTBUCHHALTUNG - Kontoausz\xFCge",
        "",
        "Testbank K\xF6ln  KtoNr.: 1234567   BLZ: 37040044  (01. M\xE4r 2026 - 31. M\xE4r 2026)",
        "",
        "1.3.2026\t1.3.2026\tVermieter M\xFCller\tMiete M\xE4rz Wohnung 3\t-1.500,00 EUR",
        "31.3.2026\t31.3.2026\tStadtwerke\t\t10,25 EUR",
        "",
        "",
        "Status: Anzahl Ums\xE4tze: 2\tKontostand alt: 1.200,50 EUR\tKontostand neu: -289,25 EUR\tDifferenz: "
        "-1.489,75 EUR"};
    EXPECT_EQ(erwartet, CrLfZeilen(LeseBytes(g.pfad)));
}

TEST(ZvkStmtDlg, OnlyDotHtmlSelectsTheHtmlStylesheet)
{
    GespeicherterAuszug htm(ZweiBuchungen(), "auszug.htm");
    ASSERT_TRUE(htm.ergebnis);
    EXPECT_EQ(std::string::npos, LeseBytes(htm.pfad).find("<table"));
    GespeicherterAuszug html(ZweiBuchungen(), "auszug.HTML");
    ASSERT_TRUE(html.ergebnis);
    EXPECT_NE(std::string::npos, LeseBytes(html.pfad).find("<table"));
}

TEST(ZvkStmtDlg, FailedSaveShowsTheStatementMessageAndKeepsTheFile)
{
    TempDir verzeichnis;
    std::string pfad = verzeichnis.File("alt.html");
    SchreibeBytes(pfad, "alt");
    CZvkStmtDlg dialog;
    dialog.m_bstrAuszug = "<TRANSACTIONS>";
    MessageBoxCatcher boxen(IDOK);
    EXPECT_FALSE(dialog.SpeichereUnter(pfad.c_str()));
    ASSERT_EQ(1u, boxen.Count());
    EXPECT_EQ("Kontoausz\xFCge k\xF6nnen nicht gespeichert werden !", boxen.Last().text);
    EXPECT_EQ("alt", LeseBytes(pfad));
}

// A statement without balances, or with a VALUE that is no amount, shows and saves the balance
// as unknown, never as an account of 0.00.
TEST(ZvkStmtDlg, ABalanceTheBankDidNotSendIsUnknown)
{
    const struct {
        const char* salden;
        const char* alt;
        const char* neu;
        const char* status;
    } faelle[] = {
        {"", "Online Kontostand alt: unbekannt", "Online Kontostand neu: unbekannt",
         "Kontostand alt: unbekannt\tKontostand neu: unbekannt\tDifferenz: unbekannt"},
        {"<OLD_BALANCE><VALUE CURRENCY='EUR'>n/a</VALUE></OLD_BALANCE>"
         "<NEW_BALANCE><VALUE CURRENCY='EUR'></VALUE></NEW_BALANCE>",
         "Online Kontostand alt: unbekannt", "Online Kontostand neu: unbekannt",
         "Kontostand alt: unbekannt\tKontostand neu: unbekannt\tDifferenz: unbekannt"},
        {"<OLD_BALANCE><VALUE CURRENCY='EUR'>100</VALUE></OLD_BALANCE>", "Online Kontostand alt in EUR: 100.00",
         "Online Kontostand neu: unbekannt",
         "Kontostand alt: 100,00 EUR\tKontostand neu: unbekannt\tDifferenz: unbekannt"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.salden);
        std::string dokument = "<TRANSACTIONS>" + Buchung("A", "1", "+", "", "2") + fall.salden + "</TRANSACTIONS>";
        Kontoauszug k(dokument);
        EXPECT_EQ(fall.alt, k.m_saldoAlt);
        EXPECT_EQ(fall.neu, k.m_saldoNeu);
        GespeicherterAuszug g(dokument, "auszug.txt");
        ASSERT_TRUE(g.ergebnis);
        std::vector<std::string> zeilen = CrLfZeilen(LeseBytes(g.pfad));
        ASSERT_FALSE(zeilen.empty());
        EXPECT_EQ(std::string("Status: Anzahl Ums\xE4tze: 1\t") + fall.status, zeilen.back());
    }
}

// The saved statement writes what the dialog shows: each amount in its own currency, an amount
// that is no amount as it was sent (never as 0,00), and no date where the grid shows none.
TEST(ZvkStmtDlg, SavedReportsWriteEachAmountAsSentInItsCurrencyAndNoImpossibleDate)
{
    std::string dokument =
        "<TRANSACTIONS>" + Buchung("New York Office", "250.00", "-", "<TEXT>Miete</TEXT>", "2", "USD") +
        Buchung("A", "abc", "+", "", "31") + Buchung("B", "0.001", "+", "", "3") +
        Buchung("C", "1,234.56", "+", "", "4", "euro") +
        "<OLD_BALANCE><VALUE PREFIX='+' CURRENCY='USD'>1000</VALUE></OLD_BALANCE>"
        "<NEW_BALANCE><VALUE PREFIX='+' CURRENCY='USD'>750</VALUE></NEW_BALANCE></TRANSACTIONS>";
    // The second booking's dates do not exist (31 February); the fourth has the 13th month.
    dokument.replace(dokument.find("DAY='31' MONTH='3'"), 18, "DAY='31' MONTH='2'");
    dokument.replace(dokument.find("DAY='31' MONTH='3'"), 18, "DAY='31' MONTH='2'");
    dokument.replace(dokument.find("DAY='4' MONTH='3'"), 17, "DAY='1' MONTH='13'");
    dokument.replace(dokument.find("DAY='4' MONTH='3'"), 17, "DAY='1' MONTH='13'");
    Kontoauszug k(dokument);
    ASSERT_EQ(4u, k.m_zeilen.size());
    EXPECT_EQ("", k.m_zeilen[1][0]);
    EXPECT_EQ("-250.00 USD", k.m_zeilen[0][4]);
    EXPECT_EQ("Online Kontostand neu in USD: 750.00", k.m_saldoNeu);

    GespeicherterAuszug text(dokument, "auszug.txt");
    ASSERT_TRUE(text.ergebnis);
    std::vector<std::string> zeilen = CrLfZeilen(LeseBytes(text.pfad));
    ASSERT_EQ(11u, zeilen.size());
    EXPECT_EQ("2.3.2026\t2.3.2026\tNew York Office\tMiete\t-250,00 USD", zeilen[4]);
    EXPECT_EQ("\t\tA\t\tabc EUR", zeilen[5]);
    EXPECT_EQ("3.3.2026\t3.3.2026\tB\t\t0.001 EUR", zeilen[6]);
    EXPECT_EQ("\t\tC\t\t1.234,56 EUR", zeilen[7]);
    EXPECT_EQ("Status: Anzahl Ums\xE4tze: 4\tKontostand alt: 1.000,00 USD\tKontostand neu: 750,00 USD\t"
              "Differenz: -250,00 USD",
              zeilen[10]);

    GespeicherterAuszug html(dokument, "auszug.html");
    ASSERT_TRUE(html.ergebnis);
    auto tabelle = HtmlTabelle(LeseBytes(html.pfad));
    ASSERT_EQ(5u, tabelle.size());
    EXPECT_EQ((std::vector<std::string>{"2.3.2026", "2.3.2026", "New York Office", "Miete", "-250,00 USD"}), tabelle[1]);
    EXPECT_EQ((std::vector<std::string>{"", "", "A", "", "abc EUR"}), tabelle[2]);
    EXPECT_EQ("0.001 EUR", tabelle[3][4]);
    EXPECT_EQ((std::vector<std::string>{"", "", "C", "", "1.234,56 EUR"}), tabelle[4]);
    EXPECT_NE(std::string::npos, HtmlText(LeseBytes(html.pfad)).find("Kontostand alt: 1.000,00 USD / Kontostand neu: "
                                                                     "750,00 USD / Differenz: -250,00 USD"));
}

// A tab or line break inside a name or purpose becomes a blank in the text report: one line per
// booking, its fields between four tabs, CR LF at its end.
TEST(ZvkStmtDlg, SavedTextKeepsOneLinePerBookingWhateverTheFieldsHold)
{
    std::string dokument =
        Auszug(Buchung("M\xC3\xBCller\tSohn", "5", "+", "<TEXT>Zeile 1\nZeile 2</TEXT><TEXT>Ende\n</TEXT>", "2"));
    GespeicherterAuszug g(dokument, "auszug.txt");
    ASSERT_TRUE(g.ergebnis);
    std::vector<std::string> zeilen = CrLfZeilen(LeseBytes(g.pfad));
    ASSERT_EQ(8u, zeilen.size());
    EXPECT_EQ("2.3.2026\t2.3.2026\tM\xFCller Sohn\tZeile 1 Zeile 2 Ende \t5,00 EUR", zeilen[4]);
}

} // namespace

// Errors of the DTAUS writer: codes, German texts and captions, shown through message boxes.
#include "PaymentTestSupport.h"
#include "MessageBoxCatcher.h"
#include "TempDir.h"
#include "foundation/files/QvFileTools.h"
#include "engine/ZvkCodes.h"
#include <gtest/gtest.h>

namespace {

// This caption is used while no sender name is known.
const char CAPTION[] = "Datentr\xE4geraustausch";

// One expected text. land only changes the texts for the bank code range and the account length,
// and dateiFehler picks the text for the file error -1.
struct DtaTextFall {
    short fehler;
    short land;
    short dateiFehler;
    const char* text;
};

// For -1, the causes 1 to 14 each have their own text, while 15 and 0 give "Unbekannter Fehler",
// like -15. The cases with land 151 expect 5-digit bank codes and 11-digit accounts.
const DtaTextFall DTA_TEXTE[] = {
    {-2, 0, 0, "\nDas DTA-Modul wurde nicht initialisiert."},
    {-3, 0, 0, "\nEs wurde noch kein Datentr\xE4ger-Vorsatz erstellt."},
    {-4, 0, 0, "\nEine DTA-Datei darf nur einen Vorsatz enthalten."},
    {-5, 0, 0, "\n\nEs wurden keine Zahlungen \xFC" "bergeben."},
    {-7, 0, 0, "\nDer Vorgang wurde bereits mit einem Nachsatz abgeschlossen."},
    {-8, 0, 0, "\n\n\xDC" "berlauf bei der Anzahl der Datens\xE4tze."},
    {-9, 0, 0, "\n\n\xDC" "berlauf bei der Pr\xFC" "fsumme der Betr\xE4ge."},
    {-10, 0, 0, "\n\n\xDC" "berlauf bei der Pr\xFC" "fsumme der Kontonummern."},
    {-11, 0, 0, "\n\n\xDC" "berlauf bei der Pr\xFC" "fsumme der BLZ."},
    {-12, 0, 0, "\n\nDateipuffer \xDC" "berlauf."},
    {-13, 0, 0, "\n\nUng\xFCltiger Wert."},
    {-50, 0, 0, "\nDer Absendername wurde nicht angegeben!\n"},
    {-51, 0, 0, "Die Bankleitzahl des Absenders mu\xDF im Bereich\nzwischen 100 000 00 und 999 999 99 liegen!"},
    {-51, 151, 0, "Die Bankleitzahl des Absenders mu\xDF im Bereich\nzwischen 10000 und 99999 liegen!"},
    {-52, 0, 0, "\nDie Kontonummer des Absenders wurde nicht angegeben!\n"},
    {-53, 0, 0, "\nDie Kontonummer des Absenders enth\xE4lt ung\xFCltige Zeichen!\n"},
    {-54, 0, 0, "\nDie Kontonummer des Absenders darf nicht mehr als 10 Stellen enthalten!\n"},
    {-54, 151, 0, "\nDie Kontonummer des Absenders darf nicht mehr als 11 Stellen enthalten!\n"},
    {-59, 0, 0, "\nDer Empf\xE4ngername wurde nicht angegeben!\n"},
    {-60, 0, 0, "Die Bankleitzahl des Empf\xE4ngers mu\xDF im Bereich\nzwischen 100 000 00 und 999 999 99 liegen!"},
    {-60, 151, 0, "Die Bankleitzahl des Empf\xE4ngers mu\xDF im Bereich\nzwischen 10000 und 99999 liegen!"},
    {-61, 0, 0, "\nDie Kontonummer des Empf\xE4ngers wurde nicht angegeben!\n"},
    {-62, 0, 0, "\nDie Kontonummer des Empf\xE4ngers enth\xE4lt ung\xFCltige Zeichen!\n"},
    {-63, 0, 0, "\nDie Kontonummer des Empf\xE4ngers darf nicht mehr als 10 Stellen enthalten!\n"},
    {-63, 151, 0, "\nDie Kontonummer des Empf\xE4ngers darf nicht mehr als 11 Stellen enthalten!\n"},
    {-68, 0, 0, "\nDer \xDC" "berweisungsbetrag ist negativ oder zu hoch!\n"},
    {-6, 0, 0, "\nDer Vorgang wurde nicht mit einem Nachsatz abgeschlossen.\nDie Datei wurde nicht gespeichert."},
    {-14, 0, 0, "\nDer Verwendungszweck darf nicht mehr als 14 Zeilen enthalten!\n"},
    {-15, 0, 0, "\n\nUnbekannter Fehler."},
    {-1, 0, 1, "\n\nNicht n\xE4her definierter Datei-Fehler."},
    {-1, 0, 2, "\n\nDatei konnte nicht gefunden werden."},
    {-1, 0, 3, "\n\nUng\xFCltiges Verzeichnis oder Laufwerk."},
    {-1, 0, 4, "\n\nEs sind zu viele Dateien ge\xF6" "ffnet."},
    {-1, 0, 5, "\n\nDer Zugriff wurde verweigert.\nBitte versuchen Sie es mit einem anderen Verzeichnis."},
    {-1, 0, 6, "\nDie Datei ist fehlerhaft oder besch\xE4" "digt."},
    {-1, 0, 7, "\nDas Verzeichnis konnte nicht gel\xF6scht werden."},
    {-1, 0, 8, "\n\nDas Verzeichnis ist voll."},
    {-1, 0, 9, "\n\nDateioperation nicht m\xF6glich."},
    {-1, 0, 10, "\n\nHardware I/O Fehler."},
    {-1, 0, 11, "\nDie Datei wird bereits exclusiv benutzt."},
    {-1, 0, 12, "\n\nDie Datei ist gesperrt."},
    {-1, 0, 13, "\n\nDie Diskette/Platte ist voll."},
    {-1, 0, 14, "\n\nDas Dateiende ist erreicht."},
    {-1, 0, 15, "\n\nUnbekannter Fehler."},
    {-1, 0, 0, "\n\nUnbekannter Fehler."},
};

// FehlerText is called as a static function with no writer and no message box.
TEST(DtaFehlerText, EveryCodeHasItsGermanText)
{
    for (const DtaTextFall& fall : DTA_TEXTE)
        EXPECT_STREQ(fall.text, CDtaDatei::FehlerText(fall.fehler, fall.land, fall.dateiFehler))
            << "code " << fall.fehler << " land " << fall.land << " cause " << fall.dateiFehler;
}

class DtaFehlerTest : public ::testing::Test {
protected:
    // The folder is empty, so Open asks nothing. The sender fits the land's rules: an 11-digit
    // account and bank code 20111 for LAND_OESTERREICH, otherwise an 8-digit bank code.
    void OeffneMitVorsatz(short land = LAND_DEUTSCHLAND)
    {
        ASSERT_EQ(1, m_datei.Open(m_dir.Path().c_str(), 0));
        m_datei.SetWaehrung(BK_EUR);
        m_datei.SetLand(land);
        if (land == LAND_OESTERREICH)
            ASSERT_EQ(1, m_datei.WriteASatz("Absender AT", "12345678901", 20111));
        else
            ASSERT_EQ(1, m_datei.WriteASatz("Absender", "1234567", 37050198));
        ASSERT_EQ(0u, m_boxes.Count());
    }

    // Exactly one box with the text of the code under the caption.
    void ErwarteMeldung(short fehler, const char* caption, short land = LAND_DEUTSCHLAND)
    {
        // The text is looked up with file cause 0, so this helper does not fit the file error -1
        // with a cause.
        EXPECT_EQ(fehler, m_datei.GetError());
        ASSERT_EQ(1u, m_boxes.Count());
        EXPECT_EQ(std::string(CDtaDatei::FehlerText(fehler, land, 0)), m_boxes.Last().text);
        EXPECT_EQ(caption, m_boxes.Last().caption);
        // Clearing the boxes lets the next check in the same test again expect exactly one.
        m_boxes.Clear();
    }

    AktDatumFixiert m_heute{1, 7, 2012};
    TempDir m_dir;
    MessageBoxCatcher m_boxes;
    CDtaDatei m_datei;
};

// Before Open, every call fails with -2. After a successful Open, a second Open fails with -2 as
// well.
TEST_F(DtaFehlerTest, CallsOutOfOrder)
{
    EXPECT_EQ(0, m_datei.WriteASatz("Absender", "1234567", 37050198));
    ErwarteMeldung(-2, CAPTION);
    DtaAuftrag auftrag = MakeAuftrag("Empf", "", "1", 37050198, 1, BK_EUR, "x");
    EXPECT_EQ(0, m_datei.WriteCSatz(auftrag, ""));
    ErwarteMeldung(-2, CAPTION);
    EXPECT_EQ(0, m_datei.WriteESatz());
    ErwarteMeldung(-2, CAPTION);
    EXPECT_EQ(0, m_datei.Close(NULL));
    ErwarteMeldung(-2, CAPTION);

    ASSERT_EQ(1, m_datei.Open(m_dir.Path().c_str(), 0));
    EXPECT_EQ(0, m_datei.Open(m_dir.Path().c_str(), 0));
    ErwarteMeldung(-2, CAPTION);
}

TEST_F(DtaFehlerTest, PaymentOrTrailerBeforeHeader)
{
    ASSERT_EQ(1, m_datei.Open(m_dir.Path().c_str(), 0));
    DtaAuftrag auftrag = MakeAuftrag("Empf", "", "1", 37050198, 1, BK_EUR, "x");
    EXPECT_EQ(0, m_datei.WriteCSatz(auftrag, ""));
    // A payment before any header is refused with -3.
    ErwarteMeldung(-3, CAPTION);
}

TEST_F(DtaFehlerTest, TrailerWithoutHeader)
{
    ASSERT_EQ(1, m_datei.Open(m_dir.Path().c_str(), 0));
    EXPECT_EQ(0, m_datei.WriteESatz());
    ErwarteMeldung(-3, CAPTION);
}

TEST_F(DtaFehlerTest, SecondHeaderThenEveryFurtherWriteIsUninitialised)
{
    OeffneMitVorsatz();
    EXPECT_EQ(0, m_datei.WriteASatz("Absender", "1234567", 37050198));
    ErwarteMeldung(-4, CAPTION);
    // The error closed the file and removed what was written.
    DtaAuftrag auftrag = MakeAuftrag("Empf", "", "1", 37050198, 1, BK_EUR, "x");
    EXPECT_EQ(0, m_datei.WriteCSatz(auftrag, ""));
    ErwarteMeldung(-2, CAPTION);
    // INVALID_FILE_ATTRIBUTES means no DTAUS1 exists in the folder.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(m_dir.File("DTAUS1").c_str()));
}

TEST_F(DtaFehlerTest, TrailerWithoutPayments)
{
    OeffneMitVorsatz();
    // A trailer right after the header is refused with -5.
    EXPECT_EQ(0, m_datei.WriteESatz());
    ErwarteMeldung(-5, CAPTION);
}

TEST_F(DtaFehlerTest, NothingAfterTheTrailer)
{
    OeffneMitVorsatz();
    DtaAuftrag auftrag = MakeAuftrag("Empf", "", "1", 37050198, 1, BK_EUR, "x");
    ASSERT_EQ(1, m_datei.WriteCSatz(auftrag, ""));
    ASSERT_EQ(1, m_datei.WriteESatz());
    // After the trailer, both another payment and a second trailer fail with -7.
    EXPECT_EQ(0, m_datei.WriteCSatz(auftrag, ""));
    ErwarteMeldung(-7, CAPTION);
}

TEST_F(DtaFehlerTest, SecondTrailer)
{
    OeffneMitVorsatz();
    DtaAuftrag auftrag = MakeAuftrag("Empf", "", "1", 37050198, 1, BK_EUR, "x");
    ASSERT_EQ(1, m_datei.WriteCSatz(auftrag, ""));
    ASSERT_EQ(1, m_datei.WriteESatz());
    EXPECT_EQ(0, m_datei.WriteESatz());
    ErwarteMeldung(-7, CAPTION);
}

struct DtaAbsenderFall {
    const char* name;
    const char* konto;
    long blz;
    short land;
    short fehler;
};

TEST_F(DtaFehlerTest, SenderChecksOfTheHeader)
{
    // "123-45" contains a character that is not a digit. In land 0, 11 digits are too many; in
    // land 151, 12 digits are. 9999999 lies below the 8-digit range, and 100000 lies above 99999.
    const DtaAbsenderFall faelle[] = {
        {"", "1234567", 37050198, 0, -50},
        {"Absender", "", 37050198, 0, -52},
        {"Absender", "123-45", 37050198, 0, -53},
        {"Absender", "12345678901", 37050198, 0, -54},
        {"Absender", "123456789012", 20111, 151, -54},
        {"Absender", "1234567", 9999999, 0, -51},
        {"Absender", "1234567", 100000, 151, -51},
    };
    for (const DtaAbsenderFall& fall : faelle) {
        SCOPED_TRACE(fall.fehler);
        TempDir dir;
        CDtaDatei datei;
        // Each case gets a fresh writer and folder, so an earlier failure cannot affect the next
        // case.
        ASSERT_EQ(1, datei.Open(dir.Path().c_str(), 0));
        datei.SetLand(fall.land);
        m_boxes.Clear();
        EXPECT_EQ(0, datei.WriteASatz(fall.name, fall.konto, fall.blz));
        EXPECT_EQ(fall.fehler, datei.GetError());
        ASSERT_EQ(1u, m_boxes.Count());
        EXPECT_EQ(std::string(CDtaDatei::FehlerText(fall.fehler, fall.land, 0)), m_boxes.Last().text);
        // Once the sender's name is known it is the caption.
        EXPECT_EQ(*fall.name ? fall.name : CAPTION, m_boxes.Last().caption);
    }
}

struct EmpfaengerFall {
    const char* name;
    const char* konto;
    long blz;
    double betrag;
    short land;
    short fehler;
};

TEST_F(DtaFehlerTest, ReceiverChecksOfThePayment)
{
    // The amounts 0 and -5 are refused. 10000000 is above 9999999.99 in land 0, and 100000000 is
    // above 99999999.99 in land 151. Bank code 0 is below 10000 in land 151.
    const EmpfaengerFall faelle[] = {
        {"", "1", 37050198, 1, 0, -59},
        {"Empf", "", 37050198, 1, 0, -61},
        {"Empf", "12/3", 37050198, 1, 0, -62},
        {"Empf", "12345678901", 37050198, 1, 0, -63},
        {"Empf", "123456789012", 20111, 1, 151, -63},
        {"Empf", "1", 100000000, 1, 0, -60},
        {"Empf", "1", 0, 1, 151, -60},
        {"Empf", "1", 37050198, 0, 0, -68},
        {"Empf", "1", 37050198, -5, 0, -68},
        {"Empf", "1", 37050198, 10000000, 0, -68},
        {"Empf", "1", 20111, 100000000, 151, -68},
    };
    for (const EmpfaengerFall& fall : faelle) {
        SCOPED_TRACE(fall.fehler);
        TempDir dir;
        CDtaDatei datei;
        ASSERT_EQ(1, datei.Open(dir.Path().c_str(), 0));
        datei.SetLand(fall.land);
        // The sender's bank code must fit the land set just before: 20111 for land 151, 37050198
        // for land 0.
        ASSERT_EQ(1, fall.land ? datei.WriteASatz("Abs", "1", 20111) : datei.WriteASatz("Abs", "1", 37050198));
        m_boxes.Clear();
        DtaAuftrag auftrag = MakeAuftrag(fall.name, "", fall.konto, fall.blz, fall.betrag, BK_EUR, "x");
        EXPECT_EQ(0, datei.WriteCSatz(auftrag, ""));
        EXPECT_EQ(fall.fehler, datei.GetError());
        ASSERT_EQ(1u, m_boxes.Count());
        EXPECT_EQ(std::string(CDtaDatei::FehlerText(fall.fehler, fall.land, 0)), m_boxes.Last().text);
        EXPECT_EQ(*fall.name ? fall.name : CAPTION, m_boxes.Last().caption);
        // A refused payment is never counted.
        EXPECT_EQ(0, datei.GetCount());
    }
}

TEST_F(DtaFehlerTest, LargestAmountsOfEachLandPass)
{
    const struct {
        short land;
        double betrag;
    } faelle[] = {{0, 9999999.99}, {151, 99999999.99}, {0, 0.01}};
    for (const auto& fall : faelle) {
        TempDir dir;
        CDtaDatei datei;
        ASSERT_EQ(1, datei.Open(dir.Path().c_str(), 0));
        datei.SetLand(fall.land);
        ASSERT_EQ(1, fall.land ? datei.WriteASatz("Abs", "1", 20111) : datei.WriteASatz("Abs", "1", 37050198));
        DtaAuftrag auftrag = MakeAuftrag("Empf", "", "1", fall.land ? 20111 : 37050198, fall.betrag, BK_EUR, "x");
        EXPECT_EQ(1, datei.WriteCSatz(auftrag, "")) << fall.betrag;
    }
    EXPECT_EQ(0u, m_boxes.Count());
}

// 10000 payments of 999999999 cents make 9999999990000, which still fits 13 digits. The 10001st
// makes 10000999989999, which has 14 digits. Each payment passes, and only WriteESatz fails, with
// -9.
TEST_F(DtaFehlerTest, MoneySumBeyondTheTrailerField)
{
    OeffneMitVorsatz();
    DtaAuftrag auftrag = MakeAuftrag("Gross", "", "1", 37050198, 9999999.99, BK_EUR, "Limit");
    for (int i = 0; i < 10001; ++i)
        ASSERT_EQ(1, m_datei.WriteCSatz(auftrag, ""));
    EXPECT_EQ(0, m_datei.WriteESatz());
    ErwarteMeldung(-9, CAPTION);
}

TEST_F(DtaFehlerTest, MissingDirectoryIsAFileError)
{
    std::string verzeichnis = m_dir.File("fehlt");
    EXPECT_EQ(0, m_datei.Open(verzeichnis.c_str(), 0));
    EXPECT_EQ(-1, m_datei.GetError());
    // File cause 3 gives "Ungültiges Verzeichnis oder Laufwerk" from the table above.
    EXPECT_EQ(3, m_datei.GetFileCause());
    ASSERT_EQ(1u, m_boxes.Count());
    EXPECT_EQ("\n\nUng\xFCltiges Verzeichnis oder Laufwerk.", m_boxes.Last().text);
    // The caption is the full upper-case file path, shortened by CheckFilenameLength to at most 50
    // characters.
    CString caption = (verzeichnis + "\\DTAUS1").c_str();
    caption.MakeUpper();
    CheckFilenameLength(caption, 50);
    EXPECT_EQ(std::string(caption), m_boxes.Last().caption);
    EXPECT_LE(m_boxes.Last().caption.size(), 50u);
}

TEST_F(DtaFehlerTest, FileNameTakenByADirectory)
{
    // A folder named DTAUS1 makes Open fail with file cause 5.
    ASSERT_TRUE(CreateDirectoryA(m_dir.File("DTAUS1").c_str(), NULL));
    EXPECT_EQ(0, m_datei.Open(m_dir.Path().c_str(), 0));
    EXPECT_EQ(-1, m_datei.GetError());
    EXPECT_EQ(5, m_datei.GetFileCause());
    ASSERT_EQ(1u, m_boxes.Count());
    EXPECT_EQ(std::string(CDtaDatei::FehlerText(-1, 0, 5)), m_boxes.Last().text);
}

TEST_F(DtaFehlerTest, FilePathFromTheDirectory)
{
    // A trailing backslash in the folder is not doubled in the file path.
    ASSERT_EQ(1, m_datei.Open((m_dir.Path() + "\\").c_str(), 0));
    EXPECT_EQ(m_dir.Path() + "\\DTAUS1", std::string(m_datei.GetPath()));
    CDtaDatei leer;
    // The result of Open is not checked. The path is built even for an empty folder name, and then
    // defaults to drive A:.
    leer.Open("", 0);
    EXPECT_EQ("A:\\DTAUS1", std::string(leer.GetPath()));
}

TEST_F(DtaFehlerTest, ExistingFileIsOverwrittenOnlyWhenConfirmed)
{
    m_dir.Write("DTAUS1", "alt");
    m_boxes.QueueAnswers({IDNO});
    EXPECT_EQ(0, m_datei.Open(m_dir.Path().c_str(), 0));
    EXPECT_EQ(-100, m_datei.GetError());
    ASSERT_EQ(1u, m_boxes.Count());
    // The question names the full path of the file.
    EXPECT_EQ("\nDie Datei " + m_dir.Path() + "\\DTAUS1 existiert bereits.\n\n Soll Sie \xFC" "berschrieben werden?",
              m_boxes.Last().text);
    EXPECT_EQ(CAPTION, m_boxes.Last().caption);
    EXPECT_EQ("alt", m_dir.Read("DTAUS1"));

    // Confirmed, the old file still stays until a complete file replaces it.
    m_boxes.QueueAnswers({IDYES});
    ASSERT_EQ(1, m_datei.Open(m_dir.Path().c_str(), 0));
    // The count is 2 because the boxes were not cleared: both questions were asked and no error
    // was shown.
    EXPECT_EQ(2u, m_boxes.Count());
    EXPECT_EQ("alt", m_dir.Read("DTAUS1"));
    // Close without a header and payments fails with -5, so the old file is still there.
    EXPECT_EQ(0, m_datei.Close(NULL));
    EXPECT_EQ(-5, m_datei.GetError());
    EXPECT_EQ("alt", m_dir.Read("DTAUS1"));
}

}

namespace {

TEST(DtaZeichensatz, LettersDigitsAndTenSpecialCharactersRemain)
{
    CDtaDatei datei;
    // Lower-case letters become upper case. Digits, the space and the ten characters " .,&-+*%/$"
    // are kept.
    EXPECT_STREQ("ABCXYZ ABCXYZ 0189", datei.ConvertText("abcxyz ABCXYZ 0189"));
    EXPECT_STREQ(" .,&-+*%/$", datei.ConvertText(" .,&-+*%/$"));
    // All 22 other punctuation characters, and the tab and other bytes on the next line, each
    // become exactly one space, so the length does not change.
    EXPECT_STREQ("                      ", datei.ConvertText("!\"#'();:<=>?@[\\]^_{|}~"));
    EXPECT_STREQ("    ", datei.ConvertText("`\xA7\xE9\t"));
    // Each of the seven input bytes becomes the single byte shown. With SetUmlautErweitern(1),
    // each one becomes two letters, 14 in all.
    EXPECT_STREQ("\x8E\x8E\x99\x99\x9A\x9A\xE1", datei.ConvertText("\xC4\xE4\xD6\xF6\xDC\xFC\xDF"));
    datei.SetUmlautErweitern(1);
    EXPECT_STREQ("AEAEOEOEUEUESS", datei.ConvertText("\xC4\xE4\xD6\xF6\xDC\xFC\xDF"));
    CDtaDatei oesterreich;
    oesterreich.SetLand(LAND_OESTERREICH);
    // In LAND_OESTERREICH the byte is written as two letters even without SetUmlautErweitern.
    EXPECT_STREQ("SCHOEN", oesterreich.ConvertText("sch\xF6n"));
}

}

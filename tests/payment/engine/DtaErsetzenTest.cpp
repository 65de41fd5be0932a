// The DTAUS file appears under its name only when it is complete: records go to a temporary
// file in the same folder, which Close moves over "DTAUS1" once the trailer is written. Also
// the limit of purpose lines and the amounts in whole cents.
#include "DtaRecord.h"
#include "PaymentTestSupport.h"
#include "MessageBoxCatcher.h"
#include "SmallVolume.h"
#include "TempDir.h"
#include "engine/ZvkBetrag.h"
#include "engine/ZvkCodes.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

// Collects the entry names of a folder, leaving out "." and "..", in the order FindFirstFileA and
// FindNextFileA return them. If the search cannot start, for example because the folder is
// missing, it returns an empty vector. The tests compare the result only with an empty list or a
// one-element list, so the order never matters.
std::vector<std::string> Dateien(const std::string& ordner)
{
    std::vector<std::string> namen;
    WIN32_FIND_DATAA daten;
    // The pattern "\*" matches every entry directly in the folder, files and subfolders alike.
    HANDLE suche = ::FindFirstFileA((ordner + "\\*").c_str(), &daten);
    if (suche == INVALID_HANDLE_VALUE)
        return namen;
    do {
        std::string name = daten.cFileName;
        if (name != "." && name != "..")
            namen.push_back(name);
    } while (::FindNextFileA(suche, &daten));
    ::FindClose(suche);
    return namen;
}

std::vector<std::string> Dateien(const TempDir& dir)
{
    return Dateien(dir.Path());
}

// Each test gets a fixed current date, its own empty temporary folder, a catcher for message boxes
// and one writer. Members are destroyed in reverse order, so m_datei goes before m_boxes and
// m_dir.
class DtaErsetzenTest : public ::testing::Test {
protected:
    // Opens the file (confirming an overwrite) and writes the header.
    void Beginne()
    {
        // The IDYES answers the overwrite question that Open asks only when DTAUS1 already exists.
        // In an empty folder it stays unused, and Clear below drops it so that later Count checks
        // start from zero.
        m_boxes.QueueAnswers({IDYES});
        ASSERT_EQ(1, m_datei.Open(m_dir.Path().c_str(), 0));
        m_datei.SetWaehrung(BK_EUR);
        ASSERT_EQ(1, m_datei.WriteASatz("Absender", "1234567", 37050198));
        m_boxes.Clear();
    }

    // A payment that WriteCSatz accepts: receiver "Empf", account "1", bank code 37050198, amount
    // 1, euros and a single purpose line "x".
    DtaAuftrag Gueltig() const { return MakeAuftrag("Empf", "", "1", 37050198, 1, BK_EUR, "x"); }

    AktDatumFixiert m_heute{1, 7, 2012};
    TempDir m_dir;
    MessageBoxCatcher m_boxes;
    CDtaDatei m_datei;
};

// With 2000 payments the file is large enough that a still-present old file cannot be mistaken for
// the new one.
TEST_F(DtaErsetzenTest, ExistingFileStaysUntilTheCompleteFileReplacesIt)
{
    m_dir.Write("DTAUS1", "alt");
    Beginne();
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(1, m_datei.WriteCSatz(Gueltig(), ""));
    ASSERT_EQ(1, m_datei.WriteESatz());
    // Even after the trailer, the old three bytes are still there; substr(0, 40) of "alt" is just
    // "alt".
    EXPECT_EQ("alt", m_dir.Read("DTAUS1").substr(0, 40));
    ASSERT_EQ(1, m_datei.Close(NULL));
    std::string datei = m_dir.Read("DTAUS1");
    // Header and trailer take one 128-byte block each, and each payment with one purpose line
    // takes two: 128 * (2 + 4000) = 512256 bytes.
    EXPECT_EQ(128u * (2 + 2 * 2000), datei.size());
    // The last block starts with the record length "0128" and the type letter E.
    EXPECT_EQ("0128E", datei.substr(datei.size() - 128, 5));
    // Only DTAUS1 is left after Close, so the temporary file was moved and not copied.
    EXPECT_EQ((std::vector<std::string>{"DTAUS1"}), Dateien(m_dir));
    EXPECT_EQ(0u, m_boxes.Count());
}

TEST_F(DtaErsetzenTest, AnErrorLeavesTheOldFileAndNoPartialFile)
{
    m_dir.Write("DTAUS1", "alt");
    Beginne();
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(1, m_datei.WriteCSatz(Gueltig(), ""));
    // The account "12/3" holds a character that is not a digit, so this order fails with -62 after
    // 1000 good ones.
    DtaAuftrag falsch = MakeAuftrag("Empf", "", "12/3", 37050198, 1, BK_EUR, "x");
    EXPECT_EQ(0, m_datei.WriteCSatz(falsch, ""));
    EXPECT_EQ(-62, m_datei.GetError());
    EXPECT_EQ(1u, m_boxes.Count());
    // The failure leaves the old DTAUS1 untouched and removes the 1000 records already written.
    EXPECT_EQ("alt", m_dir.Read("DTAUS1").substr(0, 40));
    EXPECT_EQ((std::vector<std::string>{"DTAUS1"}), Dateien(m_dir));
}

TEST_F(DtaErsetzenTest, WithoutAnOldFileAnErrorLeavesNoFileAtAll)
{
    Beginne();
    ASSERT_EQ(1, m_datei.WriteCSatz(Gueltig(), ""));
    // A second header is refused with -4. With no DTAUS1 before, the folder ends up empty.
    EXPECT_EQ(0, m_datei.WriteASatz("Absender", "1234567", 37050198));
    EXPECT_EQ(-4, m_datei.GetError());
    EXPECT_TRUE(Dateien(m_dir).empty());
}

// No answers are queued because the folder is empty and Open asks nothing.
TEST_F(DtaErsetzenTest, AWriterDestroyedBeforeCloseLeavesNothing)
{
    {
        CDtaDatei datei;
        ASSERT_EQ(1, datei.Open(m_dir.Path().c_str(), 0));
        ASSERT_EQ(1, datei.WriteASatz("Absender", "1234567", 37050198));
        ASSERT_EQ(1, datei.WriteCSatz(Gueltig(), ""));
        ASSERT_EQ(1, datei.WriteESatz());
        // While the writer is open, exactly one entry exists: the file being written. DTAUS1 only
        // appears on Close.
        EXPECT_EQ(1u, Dateien(m_dir).size());
    }
    EXPECT_TRUE(Dateien(m_dir).empty());
}

// Two cases: no payments at all gives -5, and payments without a trailer give -6. Each case uses a
// fresh folder holding an old DTAUS1.
TEST_F(DtaErsetzenTest, ClosingWithoutTrailerIsAnError)
{
    const struct {
        int zahlungen;
        short fehler;
        const char* text;
    } faelle[] = {
        {0, -5, "\n\nEs wurden keine Zahlungen \xFC" "bergeben."},
        {3, -6, "\nDer Vorgang wurde nicht mit einem Nachsatz abgeschlossen.\nDie Datei wurde nicht gespeichert."},
    };
    for (const auto& fall : faelle) {
        TempDir dir;
        dir.Write("DTAUS1", "alt");
        m_boxes.QueueAnswers({IDYES});
        CDtaDatei datei;
        ASSERT_EQ(1, datei.Open(dir.Path().c_str(), 0));
        ASSERT_EQ(1, datei.WriteASatz("Absender", "1234567", 37050198));
        for (int i = 0; i < fall.zahlungen; ++i)
            ASSERT_EQ(1, datei.WriteCSatz(Gueltig(), ""));
        // This drops the overwrite question, so the single box counted afterwards is the error
        // from Close.
        m_boxes.Clear();
        // The slip is zeroed, so lAnzahl is still 0 if Close reports no count into it.
        DtaBegleitzettel zettel = {};
        EXPECT_EQ(0, datei.Close(&zettel));
        EXPECT_EQ(fall.fehler, datei.GetError());
        ASSERT_EQ(1u, m_boxes.Count());
        EXPECT_EQ(fall.text, m_boxes.Last().text);
        EXPECT_EQ("Datentr\xE4geraustausch", m_boxes.Last().caption);
        EXPECT_EQ(0, zettel.lAnzahl);
        EXPECT_EQ("alt", dir.Read("DTAUS1").substr(0, 40));
        EXPECT_EQ((std::vector<std::string>{"DTAUS1"}), Dateien(dir));
    }
}

TEST_F(DtaErsetzenTest, RefusedOverwriteCreatesNothing)
{
    m_dir.Write("DTAUS1", "alt");
    m_boxes.QueueAnswers({IDNO});
    // Answering no to the question makes Open fail with -100, and nothing is created beside the
    // old file.
    EXPECT_EQ(0, m_datei.Open(m_dir.Path().c_str(), 0));
    EXPECT_EQ(-100, m_datei.GetError());
    EXPECT_EQ((std::vector<std::string>{"DTAUS1"}), Dateien(m_dir));
}

// A "DTAUS1" that may not be replaced is refused with the file error before the question
// whether to overwrite it; its bytes and attribute stay and nothing else is made.
TEST_F(DtaErsetzenTest, AFileThatMayNotBeReplacedIsRefusedBeforeAnyRecord)
{
    const struct {
        const char* wie;
        bool schreibgeschuetzt;
        const char* text;
    } faelle[] = {
        {"read-only", true, "\n\nDer Zugriff wurde verweigert.\nBitte versuchen Sie es mit einem anderen Verzeichnis."},
        {"held by another program", false, "\nDie Datei wird bereits exclusiv benutzt."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.wie);
        TempDir dir;
        dir.Write("DTAUS1", "Stand vom 1. M\xE4rz");
        const std::string pfad = dir.File("DTAUS1");
        // This handle stays INVALID_HANDLE_VALUE in the read-only case. In the other case it opens
        // the file sharing read access only, so any other open for writing or deleting fails while
        // it is held.
        HANDLE anderer = INVALID_HANDLE_VALUE;
        if (fall.schreibgeschuetzt)
            ASSERT_TRUE(::SetFileAttributesA(pfad.c_str(), FILE_ATTRIBUTE_READONLY));
        else
            anderer = ::CreateFileA(pfad.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
        m_boxes.Clear();
        m_boxes.QueueAnswers({IDYES});
        CDtaDatei datei;
        EXPECT_EQ(0, datei.Open(dir.Path().c_str(), 0));
        EXPECT_EQ(DTA_ERR_DATEI, datei.GetError());
        // The handle is closed only after Open returns, so it covers the whole of Open.
        if (anderer != INVALID_HANDLE_VALUE)
            ::CloseHandle(anderer);
        // IDYES was queued, yet only one box appears, so the refusal comes before the overwrite
        // question.
        ASSERT_EQ(1u, m_boxes.Count()) << "no question before the refusal";
        EXPECT_EQ(fall.text, m_boxes.Last().text);
        EXPECT_EQ("Stand vom 1. M\xE4rz", dir.Read("DTAUS1"));
        EXPECT_EQ(fall.schreibgeschuetzt, (::GetFileAttributesA(pfad.c_str()) & FILE_ATTRIBUTE_READONLY) != 0);
        EXPECT_EQ((std::vector<std::string>{"DTAUS1"}), Dateien(dir));
        ::SetFileAttributesA(pfad.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

// A file that does not fit on its volume fails with the full disk; the earlier "DTAUS1" stays
// whole and no scratch file is left.
TEST_F(DtaErsetzenTest, AFileThatDoesNotFitKeepsTheEarlierOne)
{
    // The volume is backed by the file "klein" in the test folder. The test is skipped when it
    // cannot be mounted.
    SmallVolume volume(m_dir.File("klein"), 16);
    SKIP_UNLESS_MOUNTED(volume);
    const std::string alt = "Stand vom 1. M\xE4rz";
    // The earlier DTAUS1 is written with Win32 directly, so its size can be compared at the end.
    HANDLE datei = ::CreateFileA((volume.Path() + "\\DTAUS1").c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    ASSERT_NE(datei, INVALID_HANDLE_VALUE);
    DWORD geschrieben = 0;
    ::WriteFile(datei, alt.data(), (DWORD)alt.size(), &geschrieben, NULL);
    ::CloseHandle(datei);
    // Fill is called before any record, so the room for the 2000 payments is what it leaves free.
    volume.Fill(1);
    m_boxes.QueueAnswers({IDYES});
    ASSERT_EQ(1, m_datei.Open(volume.Path().c_str(), 0));
    m_datei.SetWaehrung(BK_EUR);
    ASSERT_EQ(1, m_datei.WriteASatz("Absender", "1234567", 37050198));
    m_boxes.Clear();
    // The loop stops at the first payment that fails. The trailer and Close are tried only if all
    // 2000 payments succeed.
    int ergebnis = 1;
    for (int i = 0; i < 2000 && ergebnis == 1; ++i)
        ergebnis = m_datei.WriteCSatz(Gueltig(), "");
    if (ergebnis == 1 && m_datei.WriteESatz() == 1)
        ergebnis = m_datei.Close(NULL);
    EXPECT_EQ(0, ergebnis);
    EXPECT_EQ(DTA_ERR_DATEI, m_datei.GetError());
    ASSERT_EQ(1u, m_boxes.Count());
    EXPECT_EQ("\n\nDie Diskette/Platte ist voll.", m_boxes.Last().text);
    std::vector<std::string> eigene;
    // rfind(..., 0) != 0 keeps only the names that do not begin with "fuellung".
    for (const std::string& name : Dateien(volume.Path()))
        if (name.rfind("fuellung", 0) != 0)
            eigene.push_back(name);
    EXPECT_EQ((std::vector<std::string>{"DTAUS1"}), eigene);
    HANDLE lesen = ::CreateFileA((volume.Path() + "\\DTAUS1").c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    ASSERT_NE(lesen, INVALID_HANDLE_VALUE);
    // The unchanged byte count shows that the earlier file was not overwritten, not even in part.
    EXPECT_EQ(alt.size(), ::GetFileSize(lesen, NULL));
    ::CloseHandle(lesen);
}

TEST_F(DtaErsetzenTest, FourteenPurposeLinesFitFifteenAreRefused)
{
    Beginne();
    std::vector<std::string> dreizehn;
    for (int i = 2; i <= 14; ++i)
        dreizehn.push_back("Zeile " + std::to_string(i));
    // With the second name line and 13 more purpose lines, this order uses the most extensions
    // that are allowed.
    DtaAuftrag voll = MakeAuftrag("Empf", "Name 2", "1", 37050198, 1, BK_EUR, "Zeile 1", dreizehn);
    ASSERT_EQ(1, m_datei.WriteCSatz(voll, ""));

    std::vector<std::string> vierzehn = dreizehn;
    vierzehn.push_back("Zeile 15");
    // The first line plus 14 more makes 15 purpose lines, one too many. The receiver name "Empf"
    // becomes the caption of the box.
    DtaAuftrag zuViel = MakeAuftrag("Empf", "", "1", 37050198, 1, BK_EUR, "Zeile 1", vierzehn);
    EXPECT_EQ(0, m_datei.WriteCSatz(zuViel, ""));
    EXPECT_EQ(-14, m_datei.GetError());
    ASSERT_EQ(1u, m_boxes.Count());
    EXPECT_EQ("\nDer Verwendungszweck darf nicht mehr als 14 Zeilen enthalten!\n", m_boxes.Last().text);
    EXPECT_EQ("Empf", m_boxes.Last().caption);
    // The refused order is not counted, so the count stays at the one accepted order.
    EXPECT_EQ(1, m_datei.GetCount());
}

TEST_F(DtaErsetzenTest, ThirteenPurposeExtensionsAndTheNameLineFillFiveBlocks)
{
    Beginne();
    std::vector<std::string> dreizehn;
    for (int i = 2; i <= 14; ++i)
        dreizehn.push_back("Zeile " + std::to_string(i));
    ASSERT_EQ(1, m_datei.WriteCSatz(MakeAuftrag("Empf", "Name 2", "1", 37050198, 1, BK_EUR, "Zeile 1", dreizehn), ""));
    ASSERT_EQ(1, m_datei.WriteESatz());
    ASSERT_EQ(1, m_datei.Close(NULL));
    std::string datei = m_dir.Read("DTAUS1");
    // Seven blocks: the header, five for the 593-byte payment (4 * 128 = 512 < 593 <= 640) and the
    // trailer.
    ASSERT_EQ(128u * 7, datei.size());
    // 187 + 29 * 14 bytes: the name line and 13 purpose lines as extensions.
    EXPECT_EQ("0593C", datei.substr(128, 5));
    std::string block2 = datei.substr(256, 128);
    // At offset 57 of the record's second block is the number of extensions. Each extension is 29
    // bytes: a 2-digit kind ("01" for the name, "02" for purpose) and the text in upper case, so
    // the second one starts at 59 + 29 = 88.
    EXPECT_EQ("14", block2.substr(57, 2));
    EXPECT_EQ("01NAME 2", block2.substr(59, 8));
    EXPECT_EQ("02ZEILE 2", block2.substr(88, 9));
    std::string block5 = datei.substr(128 * 5, 128);
    // Extension 11 starts exactly at block 5. Extension 14 follows 3 * 29 = 87 bytes later.
    EXPECT_EQ("02ZEILE 11", block5.substr(0, 10));
    EXPECT_EQ("02ZEILE 14", block5.substr(87, 10));
}

TEST_F(DtaErsetzenTest, UnterminatedTextFieldsAreReadOnlyUpToTheirSize)
{
    Beginne();
    DtaAuftrag auftrag = Gueltig();
    // None of the three fields ends in a zero byte, so WriteCSatz must stop at each field's size.
    memset(auftrag.szName1, 'N', sizeof auftrag.szName1);
    memset(auftrag.szName2, 'M', sizeof auftrag.szName2);
    memset(auftrag.szKonto, '1', sizeof auftrag.szKonto);
    ASSERT_EQ(0, m_datei.WriteCSatz(auftrag, ""));
    // The account is read as 21 digits: too many.
    EXPECT_EQ(-63, m_datei.GetError());
    // The caption holds only 27 'N's, so the name did not run on into the bytes of szName2.
    EXPECT_EQ(std::string(27, 'N'), m_boxes.Last().caption);
}

// The amounts are rounded to cents as the list rounds them, once, and the trailer sums what
// the payment records hold.
TEST_F(DtaErsetzenTest, AmountsAreWrittenInCentsAsTheListRoundsThem)
{
    // Worked examples: 0.125 becomes 13 cents, because half a cent rounds up; 10.257 becomes 1026;
    // 0.006 becomes 1; 9999999.994 becomes 999999999, the largest amount accepted.
    const struct {
        double betrag;
        const char* cent;
    } faelle[] = {
        {0.125, "00000000013"},
        {10.257, "00000001026"},
        {0.006, "00000000001"},
        {1.15, "00000000115"},
        {2.675, "00000000268"},   // 267.5 cents after the multiplication
        {9999999.994, "00999999999"},
        {123456.786, "00012345679"},
        {1.005, "00000000101"},   // decimal half cents, a little below the half in binary
        {0.145, "00000000015"},
    };
    Beginne();
    long long summe = 0;
    for (const auto& fall : faelle) {
        ASSERT_EQ(1, m_datei.WriteCSatz(MakeAuftrag("Empf", "", "1", 37050198, fall.betrag, BK_EUR, "x"), ""));
        // This checks that each expected cent value is the one that RundeBetrag gives for the
        // list.
        EXPECT_EQ(std::llround(RundeBetrag(fall.betrag) * 100), std::stoll(fall.cent)) << fall.betrag;
        summe += std::stoll(fall.cent);
    }
    ASSERT_EQ(1, m_datei.WriteESatz());
    ASSERT_EQ(1, m_datei.Close(NULL));
    std::string datei = m_dir.Read("DTAUS1");
    for (size_t i = 0; i < sizeof faelle / sizeof faelle[0]; ++i)
        EXPECT_EQ(faelle[i].cent, datei.substr(128 + 256 * i + 79, 11)) << faelle[i].betrag;
    char erwartet[16];
    // The trailer holds the sum as 13 zero-padded digits at offset 64 of the last block, so it
    // adds up the rounded cents, not the raw amounts.
    snprintf(erwartet, sizeof erwartet, "%013lld", summe);
    EXPECT_EQ(erwartet, datei.substr(datei.size() - 128 + 64, 13));
}

TEST_F(DtaErsetzenTest, AmountsBelowHalfACentOrNotNumbersAreRefused)
{
    // 0.001 and 0.0049 round to zero cents. 9999999.996 rounds to 10000000.00, one cent above the
    // largest amount that passes in land 0. NaN and the infinities are not numbers at all. Each of
    // them is refused with -68.
    for (double betrag : {0.001, 0.0049, 9999999.996, double(NAN), double(INFINITY), -double(INFINITY)}) {
        TempDir dir;
        CDtaDatei datei;
        // No answer is queued because each case uses a new empty folder.
        ASSERT_EQ(1, datei.Open(dir.Path().c_str(), 0));
        ASSERT_EQ(1, datei.WriteASatz("Absender", "1234567", 37050198));
        m_boxes.Clear();
        EXPECT_EQ(0, datei.WriteCSatz(MakeAuftrag("Empf", "", "1", 37050198, betrag, BK_EUR, "x"), "")) << betrag;
        EXPECT_EQ(-68, datei.GetError()) << betrag;
        EXPECT_EQ(1u, m_boxes.Count());
    }
}

}

// The ".frm" file of a print form and its free-text file, byte by byte.
#include <gtest/gtest.h>
#include "FormsTestSupport.h"
#include "MessageBoxCatcher.h"
#include "SmallVolume.h"
#include "engine/forms/ZvFeldList.h"
#include "engine/forms/ZvText.h"
#include <algorithm>
#include <vector>

namespace {

// Head of a form file: magic number, user offsets, reserved WORD, name.
Bytes Kopf(const std::string& name, double x = 15.0, double y = -5.0, unsigned reserve = 0)
{
    Bytes b;
    // The name starts at offset 22: 4 bytes of magic, two 8-byte doubles and a 2-byte reserved
    // WORD. The tests below slice at that offset.
    b.Long(0xFFAA).Double(x).Double(y).Word(reserve).Str(name);
    return b;
}

// Field record: type, text, x, y, width, height, ocr, left.
void Feld(Bytes& b, unsigned typ, const std::string& text, double x, double y, double breite, double hoehe,
          unsigned ocr, unsigned links)
{
    // Order of the record: WORD type, archive string text, four doubles, then the ocr and left
    // WORDs.
    b.Word(typ).Str(text).Double(x).Double(y).Double(breite).Double(hoehe).Word(ocr).Word(links);
}

// A form "Überweisung" with two fields, as the layout describes it.
std::string ZweiFelder()
{
    Bytes b = Kopf("\xDC" "berweisung");
    // The field count comes first, then each field as an archived object.
    b.Word(2);
    // First object: 0xFFFF announces a new class, followed by schema 1, a name-length WORD of 5
    // and "CItem" without a terminator. This is the MFC CArchive new-class layout.
    b.Word(0xFFFF).Word(1).Word(5).Raw("CItem");
    Feld(b, 1, "", 100.0, 200.0, 0.0, 0.0, 0, 1);
    // A later object of a class already seen is written as 0x8000 ORed with the class's map index,
    // here 1.
    b.Word(0x8001);
    Feld(b, 5, "1,00", 1500.5, 250.0, 10.0, 40.0, 1, 0);
    return b.Get();
}

void BaueZweiFelder(CZvFeldList& form)
{
    // Builds through the API the same form that ZweiFelder writes by hand. Height and OCR are set
    // on the returned item because AddItem is not given them here.
    form.m_strName = "\xDC" "berweisung";
    form.SetOffset(15.0, -5.0);
    form.AddItem(1, "", 100.0, 200.0, 0, 1);
    CItem* betrag = form.AddItem(5, "1,00", 1500.5, 250.0, 10, 0);
    betrag->m_dHoehe = 40.0;
    betrag->m_bOcr = 1;
}

// Loads and reports the exception's class, "" when none was raised.
std::string LadeFehler(CZvFeldList& form, const std::string& path)
{
    try {
        form.Load(path.c_str());
    } catch (CException* e) {
        std::string name = e->GetRuntimeClass()->m_lpszClassName;
        e->Delete();
        return name;
    }
    return "";
}

}

TEST(FormularDatei, SavedFormMatchesTheHandMadeFileByteForByte)
{
    TempDir dir;
    CZvFeldList form;
    BaueZweiFelder(form);
    ASSERT_TRUE(form.Save(dir.File("druck00.frm").c_str()));
    // Byte equality pins the header, the class tags and every field record at once.
    EXPECT_EQ(ReadFileBytes(dir.File("druck00.frm")), ZweiFelder());
}

TEST(FormularDatei, HandMadeFileLoadsAndSavesBackUnchanged)
{
    TempDir dir;
    dir.Write("druck00.frm", ZweiFelder());
    CZvFeldList form;
    // 0 means loaded. A missing file gives 1, as a later test shows.
    ASSERT_EQ(form.Load(dir.File("druck00.frm").c_str()), 0);
    EXPECT_STREQ(form.m_strName, "\xDC" "berweisung");
    double x = 0, y = 0;
    form.GetOffset(x, y);
    EXPECT_EQ(x, 15.0);
    EXPECT_EQ(y, -5.0);
    ASSERT_EQ(form.GetCount(), 2);
    const CItem* zweites = form.GetItem(1);
    EXPECT_EQ(zweites->m_nTyp, 5);
    EXPECT_STREQ(zweites->m_strText, "1,00");
    EXPECT_EQ(zweites->m_dX, 1500.5);
    EXPECT_EQ(zweites->m_dY, 250.0);
    EXPECT_EQ(zweites->m_dBreite, 10.0);
    EXPECT_EQ(zweites->m_dHoehe, 40.0);
    EXPECT_EQ(zweites->m_bOcr, 1);
    EXPECT_EQ(zweites->m_bLinks, 0);
    EXPECT_EQ(form.GetItem(0)->m_bLinks, 1);

    ASSERT_TRUE(form.Save(dir.File("druck01.frm").c_str()));
    // Saving again under another name must reproduce the hand-made bytes exactly.
    EXPECT_EQ(ReadFileBytes(dir.File("druck01.frm")), ZweiFelder());
}

TEST(FormularDatei, FormWithoutFieldsIsHeadNameAndZeroCount)
{
    TempDir dir;
    CZvFeldList form;
    form.m_strName = "Leer";
    ASSERT_TRUE(form.Save(dir.File("leer.frm").c_str()));
    const std::string bytes = ReadFileBytes(dir.File("leer.frm"));
    // 22 header bytes + 1 length byte + 4 bytes of "Leer" + a 2-byte field count = 29.
    EXPECT_EQ(bytes.size(), 22u + 1 + 4 + 2);
    Bytes expected = Kopf("Leer", 0.0, 0.0);
    expected.Word(0);
    EXPECT_EQ(bytes, expected.Get());
}

TEST(FormularDatei, NameLengthChoosesTheStringPrefix)
{
    struct Fall {
        size_t laenge;
        std::string prefix;
    };
    // 254 fits the one-byte prefix (0xFE). 255 gives FF then WORD 255 as FF 00. 300 = 0x012C gives
    // FF 2C 01.
    const Fall faelle[] = {{254, std::string(1, (char)254)}, {255, std::string("\xFF\xFF\x00", 3)},
                           {300, std::string("\xFF\x2C\x01", 3)}};
    for (const Fall& fall : faelle) {
        TempDir dir;
        CZvFeldList form;
        form.m_strName = std::string(fall.laenge, 'N').c_str();
        ASSERT_TRUE(form.Save(dir.File("lang.frm").c_str()));
        const std::string bytes = ReadFileBytes(dir.File("lang.frm"));
        // Skips the 22-byte header to reach the prefix of the name.
        EXPECT_EQ(bytes.substr(22, fall.prefix.size()), fall.prefix) << fall.laenge;
        CZvFeldList gelesen;
        ASSERT_EQ(gelesen.Load(dir.File("lang.frm").c_str()), 0);
        // The long prefix must also be read back, giving the full length.
        EXPECT_EQ(gelesen.m_strName.GetLength(), (int)fall.laenge);
    }
}

TEST(FormularDatei, WideStringNameIsReadInTheAnsiCodePage)
{
    TempDir dir;
    Bytes b;
    b.Long(0xFFAA).Double(0).Double(0).Word(0);
    // FF followed by WORD 0xFFFE marks a Unicode string in an MFC archive. The byte 7 that follows
    // is the character count of "Prüfung".
    b.Raw(std::string("\xFF\xFE\xFF", 3)).Raw(std::string(1, (char)7));
    for (wchar_t c : std::wstring(L"Pr\u00fcfung"))
        b.Word(c);
    // Field count 0 after the name.
    b.Word(0);
    dir.Write("wide.frm", b.Get());
    CZvFeldList form;
    ASSERT_EQ(form.Load(dir.File("wide.frm").c_str()), 0);
    // The UTF-16 name arrives converted to the ANSI code page, where ü is 0xFC.
    EXPECT_STREQ(form.m_strName, "Pr\xFC" "fung");
}

TEST(FormularDatei, EveryFileCutShortRaisesAnArchiveErrorAndLeavesNoFields)
{
    TempDir dir;
    const std::string ganz = ZweiFelder();
    // Every prefix from the empty file up to one byte short is tried.
    for (size_t laenge = 0; laenge < ganz.size(); ++laenge) {
        dir.Write("kurz.frm", ganz.substr(0, laenge));
        CZvFeldList form;
        // A field already present shows whether a failed load clears the old fields.
        form.AddItem(3, "alt", 0, 0, 0, 1);
        EXPECT_EQ(LadeFehler(form, dir.File("kurz.frm")), "CArchiveException") << laenge;
        EXPECT_EQ(form.GetCount(), 0) << laenge;
    }
}

TEST(FormularDatei, UnknownClassOrSchemaIsAFormatError)
{
    const struct {
        unsigned schema;
        const char* klasse;
    } faelle[] = {{1, "CItex"}, {2, "CItem"}, {1, "CZahl"}};
    for (const auto& fall : faelle) {
        TempDir dir;
        Bytes b = Kopf("X");
        b.Word(1).Word(0xFFFF).Word(fall.schema).Word(5).Raw(fall.klasse);
        Feld(b, 1, "", 0, 0, 0, 0, 0, 1);
        dir.Write("x.frm", b.Get());
        CZvFeldList form;
        EXPECT_EQ(LadeFehler(form, dir.File("x.frm")), "CArchiveException") << fall.klasse << fall.schema;
        EXPECT_EQ(form.GetCount(), 0);
    }
}

// A damaged file that names the first field again in the second slot must not leave one
// field in two places (deleted twice later).
TEST(FormularDatei, FieldReferencedTwiceIsAFormatError)
{
    TempDir dir;
    Bytes b = Kopf("X");
    b.Word(2).Word(0xFFFF).Word(1).Word(5).Raw("CItem");
    Feld(b, 1, "", 0, 0, 0, 0, 0, 1);
    // In the MFC map, index 1 is taken by the class and index 2 by the first object.
    b.Word(2);  // the object read first
    dir.Write("x.frm", b.Get());
    CZvFeldList form;
    EXPECT_EQ(LadeFehler(form, dir.File("x.frm")), "CArchiveException");
    EXPECT_EQ(form.GetCount(), 0);
}

// Another magic number: the message, and no reading on into what is not a form.
TEST(FormularDatei, WrongMagicNumberShowsTheFormatMessageAndReadsNothing)
{
    TempDir dir;
    std::string bytes = ZweiFelder();
    // Changes the magic's low byte from 0xAA to 0xAB.
    bytes[0] = (char)0xAB;
    dir.Write("x.frm", bytes);
    CZvFeldList form;
    // The catcher answers each box with OK and records it.
    MessageBoxCatcher catcher(IDOK);
    EXPECT_EQ(LadeFehler(form, dir.File("x.frm")), "CArchiveException");
    ASSERT_EQ(catcher.Count(), 1u);
    EXPECT_EQ(catcher.Last().caption, "Zahlungsverkehr");
    EXPECT_EQ(catcher.Last().text, "Fehler\n ung\xFCltiges Format");
    EXPECT_EQ(form.GetCount(), 0);
    // The empty name shows that loading stopped right after the magic number.
    EXPECT_TRUE(form.m_strName.IsEmpty());
}

TEST(FormularDatei, MissingFileReturnsOneAndKeepsTheForm)
{
    TempDir dir;
    CZvFeldList form;
    form.m_strFreiText = "bleibt";
    form.AddItem(3, "alt", 0, 0, 0, 1);
    // A missing file is reported by the return value, not by an exception, and leaves the fields
    // and free text as they were.
    EXPECT_EQ(form.Load(dir.File("fehlt.frm").c_str()), 1);
    EXPECT_EQ(form.GetCount(), 1);
    EXPECT_STREQ(form.m_strFreiText, "bleibt");
}

TEST(FormularDatei, FreeTextGoesIntoTheFrtFileBeside)
{
    TempDir dir;
    CZvFeldList form;
    form.m_strName = "Mit Text";
    form.m_strFreiText = "Zeile 1\r\nZeile 2";
    ASSERT_TRUE(form.Save(dir.File("druck03.frm").c_str()));
    // The .frt takes the .frm path with the other extension and holds only the free text as one
    // archive string.
    EXPECT_EQ(ReadFileBytes(dir.File("druck03.frt")), Bytes().Str("Zeile 1\r\nZeile 2").Get());

    CZvFeldList gelesen;
    ASSERT_EQ(gelesen.Load(dir.File("druck03.frm").c_str()), 0);
    EXPECT_STREQ(gelesen.m_strFreiText, "Zeile 1\r\nZeile 2");
}

// A form without a free-text file has no free text, whatever the object held before.
TEST(FormularDatei, FormWithoutFreeTextFileDoesNotKeepThePreviousFormsText)
{
    TempDir dir;
    CZvFeldList ohneText;
    ohneText.m_strName = "Ohne";
    ASSERT_TRUE(ohneText.Save(dir.File("druck01.frm").c_str()));
    // Removing the .frt that Save created gives a form that has no free-text file.
    ASSERT_TRUE(DeleteFileA(dir.File("druck01.frt").c_str()));

    CZvFeldList form;
    form.m_strFreiText = "Text des vorigen Formulars";
    ASSERT_EQ(form.Load(dir.File("druck01.frm").c_str()), 0);
    EXPECT_STREQ(form.m_strName, "Ohne");
    EXPECT_TRUE(form.m_strFreiText.IsEmpty());
}

TEST(FormularDatei, FormFileThatCannotBeCreatedShowsTheAccessErrorAndReportsFailure)
{
    TempDir dir;
    CZvFeldList form;
    MessageBoxCatcher catcher(IDOK);
    // The subfolder does not exist, so the file cannot be created.
    EXPECT_FALSE(form.Save(dir.File("fehlt\\druck00.frm").c_str()));
    ASSERT_EQ(catcher.Count(), 1u);
    EXPECT_EQ(catcher.Last().text, "Fehler beim Dateizugriff");
    EXPECT_EQ(catcher.Last().caption, "Zahlungsverkehr");
}

// A field whose writing fails as on a full disk.
class VolleFestplatte : public CItem {
public:
    // Throws a disk-full file exception only while storing; loading passes through to CItem.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            AfxThrowFileException(CFileException::diskFull);
        CItem::Serialize(ar);
    }
};

TEST(FormularDatei, FailedWriteKeepsThePreviousFormAndLeavesNoOtherFile)
{
    TempDir dir;
    const std::string pfad = dir.File("druck00.frm");
    CZvFeldList alt;
    BaueZweiFelder(alt);
    ASSERT_TRUE(alt.Save(pfad.c_str()));
    const std::string vorher = ReadFileBytes(pfad);

    CZvFeldList neu;
    neu.m_strName = "Neu";
    // The throwing field is put straight into the item array, so the save fails partway through
    // the field records.
    neu.m_items.Add(new VolleFestplatte);
    MessageBoxCatcher catcher(IDOK);
    EXPECT_FALSE(neu.Save(pfad.c_str()));
    ASSERT_EQ(catcher.Count(), 1u);
    EXPECT_EQ(catcher.Last().text, "Fehler beim Dateizugriff");
    // The failed save must leave the earlier file's bytes untouched.
    EXPECT_EQ(ReadFileBytes(pfad), vorher);

    WIN32_FIND_DATAA fund;
    HANDLE suche = FindFirstFileA(dir.File("*").c_str(), &fund);
    ASSERT_NE(suche, INVALID_HANDLE_VALUE);
    std::vector<std::string> dateien;
    do {
        if (!(fund.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            dateien.push_back(fund.cFileName);
    } while (FindNextFileA(suche, &fund));
    FindClose(suche);
    std::sort(dateien.begin(), dateien.end());
    // Any scratch file left behind by the failed save would show up here as a third name.
    EXPECT_EQ(dateien, (std::vector<std::string>{"druck00.frm", "druck00.frt"}));
}

// The names of the files in a folder, sorted.
std::vector<std::string> DateienIn(const std::string& ordner)
{
    std::vector<std::string> dateien;
    WIN32_FIND_DATAA fund;
    HANDLE suche = FindFirstFileA((ordner + "\\*").c_str(), &fund);
    // The loop runs only if FindFirstFileA found an entry, so a missing or empty folder gives an
    // empty list and skips FindClose.
    for (BOOL weiter = suche != INVALID_HANDLE_VALUE; weiter; weiter = FindNextFileA(suche, &fund))
        if (!(fund.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            dateien.push_back(fund.cFileName);
    if (suche != INVALID_HANDLE_VALUE)
        FindClose(suche);
    std::sort(dateien.begin(), dateien.end());
    return dateien;
}

// A free text that does not fit on the volume is reported and the text saved before stays
// readable, byte for byte.
TEST(FormularDatei, AFreeTextThatDoesNotFitKeepsTheTextSavedBefore)
{
    TempDir dir;
    SmallVolume volume(dir.File("klein"), 16);
    // Skips the test where the small volume could not be mounted.
    SKIP_UNLESS_MOUNTED(volume);
    const std::string form = volume.Path() + "\\druck04.frm";
    CZvText alt;
    alt.m_strText = "Zahlbar bis zum 15.3. ohne Abzug";
    ASSERT_TRUE(alt.SaveToFile(form.c_str()));
    const std::string vorher = ReadFileBytes(volume.Path() + "\\druck04.frt");
    // 1 length byte + the 32 characters of the text.
    ASSERT_EQ(vorher.size(), 33u);
    volume.Fill(0);
    const std::vector<std::string> dateienVorher = DateienIn(volume.Path());

    CZvText neu;
    // 20000 characters need the 0xFF prefix with a WORD length, and must be too large for the
    // volume's free space.
    neu.m_strText = CString('x', 20000);
    MessageBoxCatcher catcher(IDOK);
    EXPECT_FALSE(neu.SaveToFile(form.c_str()));
    ASSERT_EQ(catcher.Count(), 1u);
    EXPECT_EQ(catcher.Last().text, "Fehler beim Speichern der Datei");
    EXPECT_EQ(ReadFileBytes(volume.Path() + "\\druck04.frt"), vorher);
    // The list is compared with the one taken before, so any file added by the failed save is
    // caught.
    EXPECT_EQ(DateienIn(volume.Path()), dateienVorher) << "no scratch file is left";
    CZvText gelesen;
    ASSERT_TRUE(gelesen.LoadFromFile(form.c_str()));
    EXPECT_STREQ(gelesen.m_strText, alt.m_strText);
}

// A read-only form file is not replaced: the save fails with the access error, and the form's
// bytes, its attribute and its free text stay.
TEST(FormularDatei, AReadOnlyFormFileIsNotReplaced)
{
    TempDir dir;
    const std::string pfad = dir.File("druck00.frm");
    CZvFeldList alt;
    BaueZweiFelder(alt);
    alt.m_strFreiText = "alter Text";
    ASSERT_TRUE(alt.Save(pfad.c_str()));
    const std::string vorher = ReadFileBytes(pfad), textVorher = ReadFileBytes(dir.File("druck00.frt"));
    // With the read-only attribute set, the form file cannot be overwritten.
    ASSERT_TRUE(SetFileAttributesA(pfad.c_str(), FILE_ATTRIBUTE_READONLY));

    CZvFeldList neu;
    neu.m_strName = "Neu";
    neu.m_strFreiText = "neuer Text";
    MessageBoxCatcher catcher(IDOK);
    EXPECT_FALSE(neu.Save(pfad.c_str()));
    ASSERT_EQ(catcher.Count(), 1u);
    EXPECT_EQ(catcher.Last().text, "Fehler beim Dateizugriff");
    EXPECT_EQ(ReadFileBytes(pfad), vorher);
    EXPECT_EQ(GetFileAttributesA(pfad.c_str()) & FILE_ATTRIBUTE_READONLY, (DWORD)FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(ReadFileBytes(dir.File("druck00.frt")), textVorher);
    EXPECT_EQ(DateienIn(dir.Path()), (std::vector<std::string>{"druck00.frm", "druck00.frt"}));
    // Clears the attribute again before the test ends.
    SetFileAttributesA(pfad.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(FormularDatei, FreeTextThatCannotBeWrittenIsReportedBeforeTheFormFileIsMade)
{
    TempDir dir;
    // A folder named like the .frt makes writing the free text fail.
    ASSERT_TRUE(CreateDirectoryA(dir.File("druck00.frt").c_str(), NULL));
    CZvFeldList form;
    form.m_strName = "A";
    MessageBoxCatcher catcher(IDOK);
    EXPECT_FALSE(form.Save(dir.File("druck00.frm").c_str()));
    ASSERT_EQ(catcher.Count(), 1u);
    EXPECT_EQ(catcher.Last().text, "Fehler beim Speichern der Datei");
    // No .frm file appears, so the free text is written and checked before the form file is
    // created.
    EXPECT_EQ(GetFileAttributesA(dir.File("druck00.frm").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(FormularDatei, TextPathAndLines)
{
    // Compared without case, since only the extension is checked.
    EXPECT_STRCASEEQ(CZvText::GetTextPath("C:\\Formulare\\druck07.frm"), "C:\\Formulare\\druck07.frt");
    EXPECT_TRUE(CZvText::GetTextPath("").IsEmpty());
    const CString text = "a\r\n\r\nc";
    // Lines are counted from 1. The empty line between the two CRLFs gives "", and so does any
    // line past the last.
    EXPECT_STREQ(CZvText::GetLine(text, 1), "a");
    EXPECT_STREQ(CZvText::GetLine(text, 2), "");
    EXPECT_STREQ(CZvText::GetLine(text, 3), "c");
    EXPECT_STREQ(CZvText::GetLine(text, 4), "");
    EXPECT_STREQ(CZvText::GetLine("nur eine", 1), "nur eine");
    EXPECT_STREQ(CZvText::GetLine("nur eine", 2), "");
    EXPECT_STREQ(CZvText::GetLine("", 1), "");
}

TEST(FormularDatei, FreeTextLoadFailsForEmptyPathOrMissingFile)
{
    TempDir dir;
    CZvText text;
    EXPECT_FALSE(text.LoadFromFile(""));
    EXPECT_FALSE(text.LoadFromFile(dir.File("fehlt.frm").c_str()));
    // Even when loading fails, m_strPath holds the .frt path derived from the .frm path.
    EXPECT_STRCASEEQ(text.m_strPath, dir.File("fehlt.frt").c_str());
}

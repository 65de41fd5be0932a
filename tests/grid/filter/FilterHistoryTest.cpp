// The search history file: nothing written while the history is off, the folder made when it
// is missing, each text once ignoring case, umlauts kept, and the file deleted on request.
#include <gtest/gtest.h>
#include <shlobj.h>
#include "../GridTestHost.h"
#include "KeyTyper.h"
#include "grid/filter/FilterEditBox.h"
#include <string>
#include <vector>
#include "MessageBoxCatcher.h"
#include "SmallVolume.h"
#include "grid/sheet/QorSheet.h"

namespace {

std::string AppData()
{
    char path[MAX_PATH] = "";
    SHGetFolderPathA(NULL, CSIDL_APPDATA, NULL, SHGFP_TYPE_CURRENT, path);
    return path;
}

std::vector<std::string> Entries(CQorSheet& sheet)
{
    CStringArray texts;
    sheet.vReadHistory(texts);
    std::vector<std::string> out;
    for (int i = 0; i < texts.GetSize(); ++i)
        out.push_back((LPCTSTR)texts[i]);
    return out;
}

std::string FileStart(const std::string& path, size_t count)
{
    std::string bytes(count, '\0');
    FILE* f = fopen(path.c_str(), "rb");
    if (!f)
        return std::string();
    bytes.resize(fread(&bytes[0], 1, count, f));
    fclose(f);
    return bytes;
}

}

class FilterHistory : public GridTestHost {};

// One test for the whole life of the file, since every grid of the user shares it: saving,
// offering entries while typing, and deleting.
TEST_F(FilterHistory, SavedOnceEachInAFolderMadeWhenMissing)
{
    CoInitialize(NULL);
    const std::string base = AppData() + "\\Quorvel", folder = base + "\\FilterHistory",
                      file = folder + "\\FilterHistory.xml";
    DeleteFileA(file.c_str());
    RemoveDirectoryA(folder.c_str());
    RemoveDirectoryA(base.c_str());
    ASSERT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(base.c_str()));
    {
        MessageBoxCatcher boxes;
        CQorSheet sheet;
        sheet.SaveStdSearch("meier");   // history off
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(file.c_str()));

        sheet.ShowStdHistory(1);
        sheet.SaveStdSearch("meier");
        ASSERT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(file.c_str()));
        sheet.SaveStdSearch("Meier");
        sheet.SaveStdSearch("M\xFCller");
        sheet.SaveStdSearch("x' OR '1'='1 <&>");
        sheet.SaveStdSearch("M\xDCLLER");
        EXPECT_EQ((std::vector<std::string>{"meier", "M\xFCller", "x' OR '1'='1 <&>"}), Entries(sheet));
        std::string bytes = FileStart(file, 4096);
        EXPECT_EQ(0u, bytes.find("<?xml version"));
        EXPECT_NE(std::string::npos, bytes.find("encoding=\"iso-8859-1\""));
        EXPECT_NE(std::string::npos, bytes.find("M\xFCller"));   // one byte per umlaut, as declared

        // Typing offers the remembered texts that begin with what was typed, sorted.
        CreateGrid(sheet, 500, 200, 10, 150);
        sheet.ShowFilter(true);
        sheet.SaveStdSearch("Merkur");
        HWND box = sheet.pGetSearchBox()->GetSafeHwnd();
        HWND list = ::GetDlgItem(host, 1980);
        ::SetFocus(box);
        KeyTyper::TypeText(box, "mE");
        ASSERT_TRUE(::IsWindowVisible(list));
        char entry[64] = "";
        std::vector<std::string> offered;
        for (int i = 0; i < (int)::SendMessageA(list, LB_GETCOUNT, 0, 0); ++i) {
            ::SendMessageA(list, LB_GETTEXT, i, (LPARAM)entry);
            offered.push_back(entry);
        }
        EXPECT_EQ((std::vector<std::string>{"meier", "Merkur"}), offered);
        KeyTyper::PressKey(box, VK_DOWN);
        KeyTyper::PressKey(box, VK_DOWN);
        ::GetWindowTextA(box, entry, sizeof entry);
        EXPECT_STREQ("Merkur", entry);
        ::SetWindowTextA(box, "");
        KeyTyper::PressKey(box, VK_BACK);
        EXPECT_FALSE(::IsWindowVisible(list));   // an empty search box hides the drop-down

        sheet.ShowStdHistory(0);
        sheet.ClearHistory();   // history off: the file stays
        EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(file.c_str()));
        sheet.ShowStdHistory(1);
        sheet.ClearHistory();
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(file.c_str()));
        EXPECT_TRUE(Entries(sheet).empty());
        EXPECT_EQ(0u, boxes.Count());
    }
    CoUninitialize();
}

namespace {
void WriteBytes(const std::string& path, const std::string& bytes)
{
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_TRUE(f != NULL) << path;
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
}
}

// A history file that cannot be read is not replaced by an empty history on the next save:
// it is kept under a name of its own, an earlier kept file is not overwritten, and the user
// is told where it went.
TEST_F(FilterHistory, ADamagedFileIsKeptAsideAndTheUserTold)
{
    CoInitialize(NULL);
    const std::string folder = AppData() + "\\Quorvel\\FilterHistory", file = folder + "\\FilterHistory.xml";
    const std::string aside1 = file + ".beschaedigt", aside2 = file + ".beschaedigt-2";
    SHCreateDirectoryExA(NULL, folder.c_str(), NULL);
    for (const std::string& path : {file, aside1, aside2})
        DeleteFileA(path.c_str());
    const std::string damaged[] = {"<Data><SearchText>alt</Search", "\x01\x02 kein XML"};
    {
        MessageBoxCatcher boxes;
        CQorSheet sheet;
        sheet.ShowStdHistory(1);
        for (int i = 0; i < 2; ++i) {
            WriteBytes(file, damaged[i]);
            boxes.Clear();
            sheet.SaveStdSearch("neu");
            const std::string& aside = i == 0 ? aside1 : aside2;
            EXPECT_EQ(damaged[i], FileStart(aside, 4096)) << i;
            ASSERT_EQ(1u, boxes.Count()) << i;
            EXPECT_NE(std::string::npos, boxes.Last().text.find(aside)) << boxes.Last().text;
            EXPECT_NE(std::string::npos, boxes.Last().text.find("besch\xE4" "digt")) << boxes.Last().text;
            EXPECT_EQ(std::vector<std::string>{"neu"}, Entries(sheet)) << i;
        }
        EXPECT_EQ(damaged[0], FileStart(aside1, 4096));   // the first kept file is still there
        // A readable history is used as it is, without a word.
        boxes.Clear();
        sheet.SaveStdSearch("weiter");
        EXPECT_EQ((std::vector<std::string>{"neu", "weiter"}), Entries(sheet));
        EXPECT_EQ(0u, boxes.Count());
    }
    for (const std::string& path : {file, aside1, aside2})
        DeleteFileA(path.c_str());
    CoUninitialize();
}

// The exported accessor of the history drop-down: none before the filter bar is built, then
// the list box the search box fills while the user types.
TEST_F(FilterHistory, GetListBoxGivesTheHistoryDropDown)
{
    CQorSheet sheet;
    CreateGrid(sheet, 500, 200, 10, 150);
    EXPECT_EQ(nullptr, sheet.GetListBox());
    sheet.ShowFilter(true);
    CListBox* list = sheet.GetListBox();
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(::GetDlgItem(host, 1980), list->GetSafeHwnd());
    EXPECT_EQ(LBS_SORT, list->GetStyle() & LBS_SORT);
}

namespace {

const std::string kFolder = AppData() + "\\Quorvel\\FilterHistory";
const std::string kFile = kFolder + "\\FilterHistory.xml";

std::string WholeFile(const std::string& path)
{
    return FileStart(path, 1 << 16);
}

// The history file and every damaged one kept beside it.
void RemoveHistoryFiles()
{
    DeleteFileA(kFile.c_str());
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((kFile + ".beschaedigt*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do
        DeleteFileA((kFolder + "\\" + found.cFileName).c_str());
    while (FindNextFileA(search, &found));
    FindClose(search);
}

// The entries as a program reads them that loads the file with its own XML parser.
std::vector<std::wstring> EntriesAsRead(const std::string& path)
{
    std::vector<std::wstring> out;
    IXMLDOMDocument2Ptr doc;
    if (FAILED(doc.CreateInstance(CLSID_DOMDocument30)))
        return out;
    doc->put_async(VARIANT_FALSE);
    VARIANT_BOOL ok = VARIANT_FALSE;
    if (FAILED(LoadXmlFile(doc, path.c_str(), &ok)) || ok != VARIANT_TRUE)
        return {L"<unreadable>"};
    IXMLDOMNodeListPtr entries;
    doc->selectNodes(_bstr_t(L"/Data/SearchText"), &entries);
    long count = 0;
    entries->get_length(&count);
    for (long i = 0; i < count; ++i) {
        IXMLDOMNodePtr entry;
        entries->get_item(i, &entry);
        BSTR text = NULL;
        entry->get_text(&text);
        out.push_back(text ? text : L"");
        SysFreeString(text);
    }
    return out;
}

} // namespace

// Each test starts without a history file and leaves none behind (nor a damaged one kept).
class FilterHistoryFile : public GridTestHost {
protected:
    void SetUp() override
    {
        GridTestHost::SetUp();
        CoInitialize(NULL);
        SHCreateDirectoryExA(NULL, kFolder.c_str(), NULL);
        RemoveHistoryFiles();
        sheet.ShowStdHistory(1);
    }
    void TearDown() override
    {
        RemoveHistoryFiles();
        CoUninitialize();
        GridTestHost::TearDown();
    }
    MessageBoxCatcher boxes;
    CQorSheet sheet;
};

// A history another program wrote in UTF-8 stays UTF-8: every later search adds to it, no
// search finds it damaged, and what was in it stays.
struct Utf8History {
    const char* name;
    std::string bytes;
};

class FilterHistoryUtf8 : public FilterHistoryFile, public ::testing::WithParamInterface<Utf8History> {};

TEST_P(FilterHistoryUtf8, StaysReadableThroughLaterSearches)
{
    WriteBytes(kFile, GetParam().bytes);
    sheet.SaveStdSearch("neu");
    sheet.SaveStdSearch("K\xF6ln");
    sheet.SaveStdSearch("5 \x80");
    EXPECT_EQ(0u, boxes.Count()) << (boxes.Count() ? boxes.Last().text : std::string());
    EXPECT_EQ((std::vector<std::string>{"M\xFCller", "neu", "K\xF6ln", "5 \x80"}), Entries(sheet));
    EXPECT_EQ((std::vector<std::wstring>{L"M\u00FCller", L"neu", L"K\u00F6ln", L"5 \u20AC"}), EntriesAsRead(kFile));
    std::string bytes = WholeFile(kFile);
    EXPECT_NE(std::string::npos, bytes.find("K\xC3\xB6ln")) << bytes;   // UTF-8, as before
    EXPECT_EQ(std::string::npos, bytes.find("iso-8859-1")) << bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, FilterHistoryUtf8,
    ::testing::Values(
        Utf8History{"Declared", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Data><SearchText>M\xC3\xBCller</SearchText></Data>"},
        Utf8History{"Undeclared", "<Data><SearchText>M\xC3\xBCller</SearchText></Data>"},
        Utf8History{"ByteOrderMark", "\xEF\xBB\xBF<Data><SearchText>M\xC3\xBCller</SearchText></Data>"}),
    [](const ::testing::TestParamInfo<Utf8History>& info) { return std::string(info.param.name); });

// Texts with characters outside ISO-8859-1 come back as typed from the file the history
// declares ISO-8859-1 for, and searching them again adds nothing.
TEST_F(FilterHistoryFile, TextsComeBackAsTypedAndAreStoredOnce)
{
    const std::vector<std::string> typed = {"5 \x80", "\x84Gut & G\xFCnstig\x93", "Soll \x96 Haben", "\x85 und \x8A"};
    for (int round = 0; round < 3; ++round)
        for (const std::string& text : typed)
            sheet.SaveStdSearch(text.c_str());
    EXPECT_EQ(typed, Entries(sheet));
    EXPECT_EQ((std::vector<std::wstring>{L"5 \u20AC", L"\u201EGut & G\u00FCnstig\u201C", L"Soll \u2013 Haben",
                                         L"\u2026 und \u0160"}),
              EntriesAsRead(kFile));
    std::string bytes = WholeFile(kFile);
    EXPECT_EQ(0u, bytes.find("<?xml version='1.0' encoding=\"iso-8859-1\"?>")) << bytes;
    EXPECT_NE(std::string::npos, bytes.find("G\xFCnstig")) << "one byte per umlaut, as declared";
    EXPECT_EQ(0u, boxes.Count());
}

// Only letter case makes two texts the same entry; texts that merely look alike are kept.
TEST_F(FilterHistoryFile, TextsThatOnlyLookAlikeAreDifferentEntries)
{
    for (const char* text : {"Strasse", "Stra\xDF" "e", "ae", "\xE6", "Meier", "MEIER", "\xC6", "STRASSE"})
        sheet.SaveStdSearch(text);
    EXPECT_EQ((std::vector<std::string>{"Strasse", "Stra\xDF" "e", "ae", "\xE6", "Meier"}), Entries(sheet));
}

// A history in an encoding the library does not write (UTF-16 with its byte-order mark,
// ISO-8859-15) is read as it is and written back in UTF-8 under a UTF-8 declaration: what was
// in it stays, a text already there ("5 €") is not added again, and the file stays readable.
TEST_F(FilterHistoryFile, AForeignEncodingIsRewrittenInUtf8AndKeepsItsEntries)
{
    std::wstring utf16 = L"\xFEFF<?xml version=\"1.0\" encoding=\"UTF-16\"?><Data><SearchText>5 \u20AC</SearchText></Data>";
    const std::string files[] = {
        std::string((const char*)utf16.data(), utf16.size() * sizeof(wchar_t)),
        "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\r\n<Data><SearchText>5 \xA4</SearchText></Data>"};
    for (const std::string& file : files) {
        RemoveHistoryFiles();
        WriteBytes(kFile, file);
        sheet.SaveStdSearch("5 \x80");
        sheet.SaveStdSearch("K\xF6ln");
        EXPECT_EQ(0u, boxes.Count()) << (boxes.Count() ? boxes.Last().text : std::string());
        EXPECT_EQ((std::vector<std::string>{"5 \x80", "K\xF6ln"}), Entries(sheet));
        EXPECT_EQ((std::vector<std::wstring>{L"5 \u20AC", L"K\u00F6ln"}), EntriesAsRead(kFile));
        std::string bytes = WholeFile(kFile);
        EXPECT_EQ(0u, bytes.find("<?xml version='1.0' encoding=\"UTF-8\"?>")) << bytes;
        EXPECT_NE(std::string::npos, bytes.find("5 \xE2\x82\xAC")) << bytes;
    }
}

// A search the history's volume has no room for, or a history file made read-only or held by
// another program, is reported with its reason; the history saved before stays whole and
// nothing else is left in its folder.
TEST_F(FilterHistoryFile, ASaveThatFailsKeepsTheHistorySavedBefore)
{
    SmallVolume volume(kFolder, 16);
    SKIP_UNLESS_MOUNTED(volume);
    enum Condition { FullVolume, ReadOnly, Held };
    const struct {
        Condition condition;
        const char* message;
    } cases[] = {
        {FullVolume, "Der Suchverlauf konnte nicht gespeichert werden (Fehler 0x80070070)."},
        {ReadOnly, "Der Suchverlauf konnte nicht gespeichert werden (Fehler 0x80070005)."},
        {Held, "Der Suchverlauf konnte nicht gespeichert werden (Fehler 0x80070020)."},
    };
    const std::vector<std::string> earlier = {"meier", "M\xFCller", "Merkur"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        volume.Empty();
        ::SetFileAttributesA(kFile.c_str(), FILE_ATTRIBUTE_NORMAL);
        RemoveHistoryFiles();
        for (const std::string& text : earlier)
            sheet.SaveStdSearch(text.c_str());
        const std::string bytes = WholeFile(kFile);
        ASSERT_EQ(earlier, Entries(sheet));
        HANDLE holder = INVALID_HANDLE_VALUE;
        if (c.condition == FullVolume)
            volume.Fill(0);
        else if (c.condition == ReadOnly)
            ::SetFileAttributesA(kFile.c_str(), FILE_ATTRIBUTE_READONLY);
        else
            holder = ::CreateFileA(kFile.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
        boxes.Clear();
        sheet.SaveStdSearch(CString('s', 20000));
        if (holder != INVALID_HANDLE_VALUE)
            ::CloseHandle(holder);
        ASSERT_EQ(1u, boxes.Count());
        EXPECT_EQ(c.message, boxes.Last().text);
        EXPECT_EQ(bytes, WholeFile(kFile));
        EXPECT_EQ(earlier, Entries(sheet));
        WIN32_FIND_DATAA found;
        HANDLE search = ::FindFirstFileA((kFolder + "\\*").c_str(), &found);
        for (BOOL more = search != INVALID_HANDLE_VALUE; more; more = ::FindNextFileA(search, &found)) {
            const std::string name = found.cFileName;
            EXPECT_TRUE(name == "." || name == ".." || name == "FilterHistory.xml" || name.rfind("fuellung", 0) == 0)
                << "left behind: " << name;
        }
        if (search != INVALID_HANDLE_VALUE)
            ::FindClose(search);
    }
    ::SetFileAttributesA(kFile.c_str(), FILE_ATTRIBUTE_NORMAL);
}

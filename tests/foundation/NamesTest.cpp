// Month and day names from the library's string table, combo-box fillers, and library
// strings reached through the host's resource chain.
#include <gtest/gtest.h>

#include <functional>

#include "FoundationHost.h"
#include "MessageBoxCatcher.h"
#include "foundation/app/QvToolLib.h"
#include "foundation/util/wtools.h"

TEST(Names, Months)
{
    // Land 151 selects the other set of names ("Jänner"); months outside 1 to 12 give "---" in
    // both forms.
    struct { short month; int abbreviated; int land; const char* expected; } cases[] = {
        { 1, 0, 0, "Januar" }, { 1, 1, 0, "Jan" }, { 1, 0, 151, "J\xE4nner" }, { 1, 1, 151, "J\xE4n" },
        { 2, 0, 151, "Februar" }, { 3, 0, 0, "M\xE4rz" }, { 3, 1, 0, "M\xE4r" }, { 10, 1, 0, "Okt" },
        { 12, 0, 0, "Dezember" }, { 13, 0, 0, "---" }, { 0, 1, 0, "---" }, { -1, 0, 151, "---" },
    };
    for (auto& c : cases)
        EXPECT_STREQ(GetNameOfMonth(c.month, c.abbreviated, c.land), c.expected) << c.month;
}

TEST(Names, Days)
{
    struct { short day; int abbreviated; const char* expected; } cases[] = {
        { 1, 0, "Montag" }, { 1, 1, "Mo" }, { 3, 0, "Mittwoch" }, { 6, 1, "Sa" }, { 7, 0, "Sonntag" }, { 7, 1, "So" },
    };
    for (auto& c : cases)
        EXPECT_STREQ(GetNameOfDay(c.day, c.abbreviated), c.expected) << c.day;
}

TEST(Names, DayOutOfRangeReportsAndGivesEmptyText)
{
    MessageBoxCatcher catcher;
    // Clear before each day, so each day must raise exactly one box of its own.
    for (short day : { 8, 0 }) {
        catcher.Clear();
        EXPECT_STREQ(GetNameOfDay(day, 0), "") << day;
        std::vector<CaughtBox> boxes = ShownBoxes(catcher);
        ASSERT_EQ(boxes.size(), 1u) << day;
        EXPECT_EQ(boxes[0].caption, "Assertion-Error");
        // rfind at position 0 tests only the prefix, since the line number that follows is left
        // unchecked.
        EXPECT_EQ(boxes[0].text.rfind("Expression:\t0\nDatei:\t\t..\\source\\wtools\nZeile:\t\t", 0), 0u)
            << boxes[0].text;
    }
}

TEST(Names, LibraryStringsReachTheHostThroughTheResourceChain)
{
    CString viaChain;
    // The host's own LoadString finds the library's string only because the library is in the
    // host's resource chain.
    ASSERT_TRUE(viaChain.LoadString(11062)) << "LinkQvToolLibrary puts the library into the host's chain";
    EXPECT_STREQ(viaChain, "April");
    CString fileError;
    ASSERT_TRUE(fileError.LoadString(11264));
    EXPECT_STREQ(fileError, "\n\nDas Ende der Datei wurde erreicht.");
    CString first;
    ASSERT_TRUE(first.LoadString(11250));
    EXPECT_STREQ(first, "\n\nKein Fehler ist aufgetreten.");
    // String resources come in blocks of 16 with block id = id / 16 + 1: 11062 / 16 = 691, so
    // block 692 must come from the library's handle.
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCE(11062 / 16 + 1), RT_STRING), GetQvToolDll());
}

class ComboTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A real dropdown-list combo without a parent. Without CBS_SORT, added items keep their
        // insertion order.
        m_hwnd = ::CreateWindowA("COMBOBOX", "", WS_POPUP | CBS_DROPDOWNLIST, 0, 0, 200, 200, NULL, NULL, NULL, NULL);
        ASSERT_NE(m_hwnd, (HWND)NULL);
        m_combo.Attach(m_hwnd);
    }
    void TearDown() override
    {
        // Detached first, so m_combo no longer refers to the window when DestroyWindow removes it.
        m_combo.Detach();
        ::DestroyWindow(m_hwnd);
    }
    std::vector<std::string> Items()
    {
        std::vector<std::string> items;
        // Reads every item's text through messages, independent of the CComboBox wrapper, into a
        // 256-byte buffer each.
        int count = (int)::SendMessageA(m_hwnd, CB_GETCOUNT, 0, 0);
        for (int i = 0; i < count; i++) {
            char text[256] = "";
            ::SendMessageA(m_hwnd, CB_GETLBTEXT, i, (LPARAM)text);
            items.push_back(text);
        }
        return items;
    }
    HWND m_hwnd = NULL;
    CComboBox m_combo;
};

TEST_F(ComboTest, MonthsForAustriaReplaceTheOldContent)
{
    ::SendMessageA(m_hwnd, CB_ADDSTRING, 0, (LPARAM) "alt");
    // The "alt" item added above must be gone: exactly the 12 months remain.
    ASSERT_EQ(ComboMonat(&m_combo, 151), 0);
    std::vector<std::string> items = Items();
    ASSERT_EQ(items.size(), 12u);
    EXPECT_EQ(items[0], "J\xE4nner");
    EXPECT_EQ(items[11], "Dezember");
}

TEST_F(ComboTest, GenderAndDenominationFromHostStrings)
{
    ASSERT_EQ(ComboGeschlecht(&m_combo), 0);
    EXPECT_EQ(Items(), (std::vector<std::string>{ "m\xE4nnlich", "weiblich" }));
    ASSERT_EQ(ComboKonfession(&m_combo), 0);
    EXPECT_EQ(Items(), (std::vector<std::string>{ "evangelisch", "r\xF6misch-katholisch", "andere", "keine" }));
}

TEST_F(ComboTest, FindItemByData)
{
    // Equal texts keep insertion order, so indexes 0 to 2 carry data 100 to 102.
    for (int i = 0; i < 3; i++) {
        int index = (int)::SendMessageA(m_hwnd, CB_ADDSTRING, 0, (LPARAM) "x");
        ::SendMessageA(m_hwnd, CB_SETITEMDATA, index, 100 + i);
    }
    EXPECT_EQ(QVFindComboItemWithData(&m_combo, 102), 2);
    EXPECT_EQ(QVFindComboItemWithData(&m_combo, 100), 0);
    // Data no item carries gives -1.
    EXPECT_EQ(QVFindComboItemWithData(&m_combo, 7), -1);
}

TEST(Combo, NullBoxesReport)
{
    MessageBoxCatcher catcher;
    // Clears the catcher, checks the call's result and returns the single box's text; any other
    // count returns "<n boxes>", which then fails the prefix check visibly.
    auto reportOf = [&catcher](const std::function<int()>& call, int expectedResult) {
        catcher.Clear();
        EXPECT_EQ(call(), expectedResult);
        std::vector<CaughtBox> boxes = ShownBoxes(catcher);
        return boxes.size() == 1 ? boxes[0].text : "<" + std::to_string(boxes.size()) + " boxes>";
    };
    // For a null box, ComboMonat returns -1 and reports "FALSE", while the gender and denomination
    // fillers return 1 and report the pointer check.
    EXPECT_EQ(reportOf([] { return (int)ComboMonat(NULL, 0); }, -1).find("Expression:\tFALSE"), 0u);
    EXPECT_EQ(reportOf([] { return (int)ComboGeschlecht(NULL); }, 1).find("Expression:\tpCombo != NULL"), 0u);
    EXPECT_EQ(reportOf([] { return (int)ComboKonfession(NULL); }, 1).find("Expression:\tpCombo != NULL"), 0u);
    EXPECT_EQ(reportOf([] { return QVFindComboItemWithData(NULL, 1); }, -1).find("Expression:\tpCombo != NULL"), 0u);
}

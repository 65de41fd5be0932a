// Quick find and SelectItemData of a paging configurable sheet, checked against the host's list:
// the cursor lands on the first row a scan of the host's list from row 1 finds (a text beginning
// with the typed one in any case, an amount at or above the typed one), stays where the current
// row already shows the typed text, and the window stays where nothing is found.
#include "VarSheetHost.h"
#include <algorithm>
#include <cstdlib>
#include <random>

namespace {
struct ListRecord {
    long value;
    std::string name;
    double amount;
};

std::vector<ListRecord> g_list;
CTestVarSheet* g_sheet = NULL;

long FillFromList(CQorSheet*, long first, long last)
{
    long end = std::min(last, (long)g_list.size());
    for (long row = first; row <= end; ++row) {
        const ListRecord& record = g_list[row - 1];
        TestRecord shape = {record.name.c_str(), "Ort", 1, record.amount, 0, 0, 0, NULL};
        g_sheet->FillRow(row, record.value, 0, &shape, sizeof shape, NULL);
    }
    return end < first ? 0 : end;
}

bool BeginsWith(const std::string& text, const std::string& typed)
{
    return text.size() >= typed.size() && ::lstrcmpiA(text.substr(0, typed.size()).c_str(), typed.c_str()) == 0;
}

// The amount the typed text stands for: its digits and decimal commas in order, the last comma the
// decimal point, negative with a "-" anywhere.
double AmountOf(const std::string& typed)
{
    std::string kept;
    for (char ch : typed)
        if ((ch >= '0' && ch <= '9') || ch == ',')
            kept += ch;
    size_t comma = kept.rfind(',');
    std::string number;
    for (size_t i = 0; i < kept.size(); ++i)
        if (kept[i] != ',')
            number += kept[i];
        else if (i == comma)
            number += '.';
    double value = strtod(number.c_str(), NULL);
    return typed.find('-') != std::string::npos ? -value : value;
}

class QuickFindList : public VarSheetTest {
protected:
    void SetUp() override
    {
        VarSheetTest::SetUp();
        CreateSheet(sheet, false);
        g_sheet = &sheet;
        m_random.seed(77);
    }
    void TearDown() override
    {
        sheet.vSetCallbackMode(NULL, 0);
        sheet.DestroyWindow();
        VarSheetTest::TearDown();
    }

    // The host's list anew, the sheet paging over it from row 1 (told its length, or the length
    // given, or -1: left to find).
    void StartList(std::vector<ListRecord> list, long told)
    {
        g_list = std::move(list);
        sheet.vSetCallbackMode(NULL, 0);
        sheet.vSetCallbackMode(FillFromList, told);
        sheet.ResetQuickFind();
    }
    long RecordAt(long row) const
    {
        return row >= 1 && row <= (long)g_list.size() ? g_list[row - 1].value : 0;
    }
    long RowOf(long value) const
    {
        for (size_t i = 0; i < g_list.size(); ++i)
            if (g_list[i].value == value)
                return (long)i + 1;
        return 0;
    }
    void Key(char ch)
    {
        sheet.SendMessage(WM_CHAR, (BYTE)ch, 1);
    }
    // Every row of the window carries the record the host's list has there.
    ::testing::AssertionResult WindowFollowsList()
    {
        long offset = sheet.lGetWindowOffset();
        for (long r = offset + 1; r <= offset + sheet.lGetMaxRow(); ++r)
            if (sheet.lGetRowUserData(r) != RecordAt(r))
                return ::testing::AssertionFailure()
                       << "Zeile " << r << " traegt " << sheet.lGetRowUserData(r) << " statt " << RecordAt(r);
        return ::testing::AssertionSuccess();
    }
    // The row quick find goes to for the typed text with the cursor on the row (0: it stays).
    long ExpectedTextRow(const std::string& typed, long cursor) const
    {
        if (typed.empty())
            return 0;
        if (cursor >= 1 && cursor <= (long)g_list.size() && ::lstrcmpiA(g_list[cursor - 1].name.c_str(), typed.c_str()) == 0)
            return 0;
        for (size_t i = 0; i < g_list.size(); ++i)
            if (BeginsWith(g_list[i].name, typed))
                return (long)i + 1;
        return 0;
    }
    long ExpectedAmountRow(const std::string& typed) const
    {
        double wanted = AmountOf(typed);
        for (size_t i = 0; i < g_list.size(); ++i)
            if (g_list[i].amount >= wanted)
                return (long)i + 1;
        return (long)g_list.size();
    }
    // Types the keys one by one ('\b' Backspace) and checks the cursor and the window after each.
    void TypeAndCheck(const std::string& keys, bool amounts)
    {
        std::string typed = (const char*)sheet.GetQuickFindText();
        for (char ch : keys) {
            long cursor = sheet.lGetCursorRow(), offset = sheet.lGetWindowOffset();
            long cursorRecord = RecordAt(cursor);
            if (ch == '\b')
                typed = typed.size() > 1 ? typed.substr(0, typed.size() - 1) : std::string();
            else
                typed += ch;
            long expected = amounts ? (typed.empty() ? 0 : ExpectedAmountRow(typed)) : ExpectedTextRow(typed, cursor);
            Key(ch);
            ASSERT_EQ(typed, std::string(sheet.GetQuickFindText()));
            std::string trace = "getippt \"" + typed + "\"";
            if (expected == 0) {
                EXPECT_EQ(cursorRecord, RecordAt(sheet.lGetCursorRow())) << trace;
                if (!amounts) {
                    EXPECT_EQ(offset, sheet.lGetWindowOffset()) << trace;
                }
            } else {
                EXPECT_EQ(expected, sheet.lGetCursorRow()) << trace;
                EXPECT_EQ(RecordAt(expected), sheet.lGetRowUserData(sheet.lGetCursorRow())) << trace;
            }
            ASSERT_TRUE(WindowFollowsList()) << trace;
        }
    }

    // Names from a small alphabet with case, umlauts, "ß" and "ss", blanks and shared beginnings.
    std::string RandomName()
    {
        static const char* const parts[] = {"a", "A", "\xe4", "\xc4", "s", "ss", "\xdf", "b", "B", " ", "k", "u", "\xfc"};
        std::string name;
        int length = 1 + (int)(m_random() % 5);
        for (int i = 0; i < length; ++i)
            name += parts[m_random() % (sizeof parts / sizeof parts[0])];
        return name;
    }
    std::string RandomKeys(int count)
    {
        static const char keys[] = {'a', 'A', '\xe4', '\xc4', 's', '\xdf', 'b', ' ', 'k', 'u', '\xfc', '\b'};
        std::string typed;
        for (int i = 0; i < count; ++i)
            typed += keys[m_random() % sizeof keys];
        return typed;
    }
    std::vector<ListRecord> RandomList(long size, int order)
    {
        std::vector<ListRecord> list;
        for (long i = 0; i < size; ++i)
            list.push_back({10001 + i, RandomName(), (double)(m_random() % 100000) / 100});
        auto before = [](const ListRecord& a, const ListRecord& b) {
            return ::CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.name.c_str(), -1, b.name.c_str(), -1) ==
                   CSTR_LESS_THAN;
        };
        if (order > 0)
            std::stable_sort(list.begin(), list.end(), before);
        else if (order < 0)
            std::stable_sort(list.begin(), list.end(), [&](const ListRecord& a, const ListRecord& b) { return before(b, a); });
        return list;
    }

    CTestVarSheet sheet;
    std::mt19937 m_random;
};
} // namespace

// Lists of every size around the window's, in the sheet's order, the other way round and in the
// host's own order; keys typed on, taken back with Backspace, the cursor placed before the typing
// on the first, a middle or the last record: every key lands where a scan of the host's list does.
TEST_F(QuickFindList, TypedTextLandsOnTheFirstRowAScanOfTheHostsListFinds)
{
    sheet.Sortieren(Col(sheet, DEF_NAME));
    for (long size : {0L, 1L, 299L, 300L, 301L, 1000L, 5000L}) {
        for (int order : {1, -1, 0}) {
            for (bool known : {true, false}) {
                if (size >= 5000 && !known)
                    continue;
                SCOPED_TRACE(std::to_string(size) + " Saetze, Ordnung " + std::to_string(order) +
                             (known ? "" : ", Laenge unbekannt"));
                StartList(RandomList(size, order), known ? size : -1);
                int rounds = size >= 5000 ? 2 : 8;
                for (int round = 0; round < rounds; ++round) {
                    sheet.ResetQuickFind();
                    if (size > 0)
                        sheet.SelectItemData(g_list[round % 3 == 0 ? 0 : round % 3 == 1 ? size / 2 : size - 1].value, 0);
                    TypeAndCheck(RandomKeys(6 + round % 4), false);
                    if (HasFatalFailure())
                        return;
                }
            }
        }
    }
}

// The amount column sorted: digits and a decimal comma typed on and taken back land on the first
// amount at or above the typed one in the host's list, or on its last row.
TEST_F(QuickFindList, TypedAmountLandsOnTheFirstAmountAtOrAboveInTheHostsList)
{
    sheet.Sortieren(Col(sheet, DEF_BETRAG));
    for (long size : {1L, 300L, 301L, 1000L}) {
        for (int order : {1, 0}) {
            std::vector<ListRecord> list = RandomList(size, 0);
            if (order > 0)
                std::sort(list.begin(), list.end(), [](const ListRecord& a, const ListRecord& b) { return a.amount < b.amount; });
            SCOPED_TRACE(std::to_string(size) + " Saetze, Ordnung " + std::to_string(order));
            StartList(list, size);
            for (const char* keys : {"5", "55", "9\b\b8,", "12,5\b9", "999", "1\b", "0,01", "3,,4"}) {
                sheet.ResetQuickFind();
                TypeAndCheck(keys, true);
                if (HasFatalFailure())
                    return;
            }
        }
    }
}

// The host changes its list without telling the sheet between two keys: a record whose name begins
// with the text typed on now stands before the row the text before found (or the text before
// found nothing). The key lands on that record, as a scan of the host's list from row 1 does.
TEST_F(QuickFindList, ATextTypedOnFindsARecordTheHostPutBeforeTheLastHitUntold)
{
    const struct {
        const char* name;
        const char* typed;
        long foundFirst;     // the record the text finds first (0: none)
        long insertedAt;     // the host's new record "Kaiser" / "Neumann" at this row
        const char* newName;
        char typedOn;
    } cases[] = {
        {"vor dem Treffer, Fenster anderswo", "K", 10500, 10, "Kaiser", 'a'},
        {"nichts gefunden", "Ne", 0, 900, "Neumann", 'u'},
    };
    sheet.Sortieren(Col(sheet, DEF_NAME));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ListRecord> list;
        for (long i = 1; i <= 1000; ++i)
            list.push_back({10000 + i, (i < 500 ? "Adler " : "Kunde ") + std::to_string(10000 + i), 1.0});
        StartList(list, 1000);
        sheet.SelectItemData(10700, 0);
        for (const char* p = c.typed; *p; ++p)
            Key(*p);
        ASSERT_EQ(c.foundFirst != 0 ? c.foundFirst : 10700, RecordAt(sheet.lGetCursorRow()));
        long offset = sheet.lGetWindowOffset();
        ASSERT_TRUE(c.insertedAt <= offset || c.insertedAt > offset + sheet.lGetMaxRow()) << offset;
        g_list.insert(g_list.begin() + (c.insertedAt - 1), {5001, c.newName, 1.0});
        Key(c.typedOn);
        EXPECT_EQ(c.insertedAt, sheet.lGetCursorRow());
        EXPECT_EQ(5001, sheet.lGetRowUserData(sheet.lGetCursorRow()));
    }
}

// The host told the sheet of more rows than its list has: quick find finds what the list has and,
// where nothing is found, leaves the cursor and the window.
TEST_F(QuickFindList, AListShorterThanToldIsSearchedUpToItsEnd)
{
    sheet.Sortieren(Col(sheet, DEF_NAME));
    std::vector<ListRecord> list;
    for (long i = 1; i <= 900; ++i)
        list.push_back({10000 + i, "Kunde " + std::to_string(10000 + i), 1.0});
    StartList(list, 1000);
    sheet.SelectItemData(10400, 0);
    TypeAndCheck("Kunde 1089", false);
    TypeAndCheck("\b\b\b\b\b\b\b\b\b", false);
    sheet.ResetQuickFind();
    TypeAndCheck("Kunde 1099", false);
    sheet.ResetQuickFind();
    TypeAndCheck("Zz", false);
}

// SelectItemData finds the row of the host's list carrying the value: the first, the last and
// one beyond the window, wherever the window stands; a value the list lacks selects nothing and
// leaves the cursor.
TEST_F(QuickFindList, SelectItemDataFindsTheRowOfTheHostsListWithTheValue)
{
    for (long size : {1L, 299L, 300L, 301L, 1000L, 5000L}) {
        SCOPED_TRACE(size);
        StartList(RandomList(size, 0), size);
        for (long row : {size, 1L, (size + 1) / 2, size, std::max(1L, size - 1)}) {
            EXPECT_EQ(row, sheet.SelectItemData(g_list[row - 1].value, 0)) << row;
            EXPECT_EQ(row, sheet.lGetCursorRow()) << row;
            EXPECT_EQ(g_list[row - 1].value, sheet.lGetRowUserData(row)) << row;
            ASSERT_TRUE(WindowFollowsList()) << row;
        }
        long cursor = sheet.lGetCursorRow();
        EXPECT_EQ(0, sheet.SelectItemData(99999, 0));
        EXPECT_EQ(cursor, sheet.lGetCursorRow());
        ASSERT_TRUE(WindowFollowsList());
    }
}

// Two records of the host's list share a row value (rows 501 and 999 of 1,000); the window stands
// at the list's end. SelectItemData selects the first row carrying the value, row 501.
TEST_F(QuickFindList, SelectItemDataOfAValueTwoRecordsShareSelectsTheFirstOfThem)
{
    std::vector<ListRecord> list = RandomList(1000, 0);
    list[998].value = list[500].value;
    StartList(list, 1000);
    sheet.SelectItemData(g_list[999].value, 0);
    ASSERT_EQ(1000, sheet.lGetCursorRow());
    EXPECT_EQ(501, sheet.SelectItemData(g_list[500].value, 0));
    EXPECT_EQ(501, sheet.lGetCursorRow());
    EXPECT_TRUE(WindowFollowsList());
}

// A sheet filled row by row: between two keys the host copies a row (or the column of the names)
// onto a row before the one the text before found. The key typed on lands on the copy, the first
// row a scan finds.
TEST_F(VarSheetTest, QuickFindTypedOnFindsARowTheHostCopiedBeforeTheLastHit)
{
    for (bool wholeColumn : {false, true}) {
        SCOPED_TRACE(wholeColumn ? "Spalte kopiert" : "Zeile kopiert");
        CTestVarSheet sheet;
        CreateSheet(sheet, false);
        std::vector<TestRecord> records = {
            {"Adler", "Kiel", 1, 1.0, 0, 0, 0, NULL},
            {"Kunde", "Bonn", 2, 2.0, 0, 0, 0, NULL},
            {"Kaiser", "Kassel", 3, 3.0, 0, 0, 0, NULL},
        };
        Fill(sheet, records);
        long name = Col(sheet, DEF_NAME), ort = Col(sheet, DEF_ORT);
        sheet.Sortieren(name);
        sheet.vSetCurSel(1, 0);
        sheet.SendMessage(WM_CHAR, 'K', 1);
        EXPECT_EQ(2, sheet.lGetCursorRow());
        if (wholeColumn)
            sheet.vCopyColData(ort, name);   // names now Kiel, Kassel, Bonn
        else
            sheet.vCopyRowData(3, 1);        // Kunde, Kaiser, Kunde
        EXPECT_EQ(wholeColumn ? "Kiel" : "Kunde", Text(sheet, name, 1));
        sheet.SendMessage(WM_CHAR, wholeColumn ? 'i' : 'u', 1);
        EXPECT_EQ(1, sheet.lGetCursorRow());
        sheet.DestroyWindow();
    }
}

// "ß" compares as "ss": "Asßen" begins with "Aßs" but not with "Aß", "Aßsen" with both. Typing
// "A", "ß", "s" lands on "Asßen" at the end, the first row the scan finds for "Aßs", though the
// text before ("Aß") found the row after it.
TEST_F(QuickFindList, ATextTypedOnFindsARowThatDidNotBeginWithTheTextBefore)
{
    sheet.Sortieren(Col(sheet, DEF_NAME));
    StartList({{10001, "Adler", 1.0}, {10002, "As\xdf" "en", 1.0}, {10003, "A\xdfsen", 1.0}}, 3);
    ASSERT_EQ(2, ExpectedTextRow("A\xdfs", 1));
    ASSERT_EQ(3, ExpectedTextRow("A\xdf", 1));
    TypeAndCheck("A\xdfs", false);
}

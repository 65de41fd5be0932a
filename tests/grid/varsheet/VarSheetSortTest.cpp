// Sorting by a column, by a header click and by the last sort, and quick find by typing.
#include "VarSheetHost.h"
#include "controls/tips/TipWnd.h"
#include "grid/sheet/SheetMessages.h"

namespace {

void Click(CQorSheet& sheet, long col, long row)
{
    CRect rect;
    sheet.vGetCellRect(col, row, rect);
    LPARAM at = MAKELPARAM(rect.left + rect.Width() / 2, rect.top + rect.Height() / 2);
    sheet.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    sheet.SendMessage(WM_LBUTTONUP, 0, at);
}

void Type(CQorSheet& sheet, const char* text)
{
    for (const char* p = text; *p; ++p)
        sheet.SendMessage(WM_CHAR, (BYTE)*p, 1);
}

std::vector<std::string> Names(CQorSheet& sheet)
{
    std::vector<std::string> names;
    for (long row = 1; row <= sheet.lGetMaxRow(); ++row) {
        CString text;
        sheet.bGetCellText(1, row, text);
        names.push_back((const char*)text);
    }
    return names;
}

} // namespace

TEST_F(VarSheetTest, HeaderClickSortsAndRemembersTheColumnAndDefinition)
{
    CTestVarSheet sheet;
    CreateSheet(sheet);
    Fill(sheet, m_records);
    sheet.SelectItemData(104, 0);   // Mahler
    Click(sheet, 2, 0);             // Betrag
    EXPECT_EQ(2, sheet.GetLastSortCol());
    EXPECT_EQ(DEF_BETRAG, sheet.GetSortIndex());
    EXPECT_EQ(2, sheet.lGetDepressedCol());
    // Zander's amount is missing and sorts last.
    std::vector<std::string> byAmount = {"Adler", "Mahler", "M\xdcLL AG", "M\xfcller", "Zander"};
    EXPECT_EQ(byAmount, Names(sheet));
    // The selected record stays selected where it went.
    EXPECT_EQ(104, sheet.lGetRowUserData(sheet.lGetCurSel()));
}

TEST_F(VarSheetTest, ColumnThatCannotBeSortedIgnoresTheClick)
{
    CTestVarSheet sheet;
    CreateSheet(sheet);
    CWordArray list;
    list.Add(DEF_NAME);
    list.Add(DEF_ERLEDIGT);
    sheet.SetCols(&list);
    Fill(sheet, m_records);
    Click(sheet, 1, 0);
    ASSERT_EQ(1, sheet.lGetDepressedCol());
    std::vector<std::string> byName = Names(sheet);
    Click(sheet, 2, 0);
    EXPECT_EQ(1, sheet.lGetDepressedCol());
    EXPECT_EQ(1, sheet.GetLastSortCol());
    EXPECT_EQ(byName, Names(sheet));
}

TEST_F(VarSheetTest, LastSortFollowsTheDefinitionToItsNewColumn)
{
    CTestVarSheet sheet;
    CreateSheet(sheet);
    Fill(sheet, m_records);
    sheet.Sortieren(2);   // Betrag
    CWordArray list;
    list.Add(DEF_ORT);
    list.Add(DEF_BETRAG);
    list.Add(DEF_NAME);
    sheet.SetCols(&list);
    Fill(sheet, m_records);
    sheet.Sortieren(-1);
    EXPECT_EQ(2, sheet.GetLastSortCol());
    EXPECT_EQ(DEF_BETRAG, sheet.GetSortIndex());
    // Sorting by a definition number that is not shown, or by 0, takes the last sort again.
    sheet.SortierenIndex(DEF_ORT);
    EXPECT_EQ(1, sheet.GetLastSortCol());
    EXPECT_EQ(DEF_ORT, sheet.GetSortIndex());
    sheet.SortierenIndex(DEF_KONTO);
    EXPECT_EQ(1, sheet.GetLastSortCol());
    sheet.SortierenIndex(DEF_NAME);
    EXPECT_EQ(1, sheet.GetLastSortCol());
    EXPECT_EQ(DEF_ORT, sheet.GetSortIndex());
}

TEST_F(VarSheetTest, WithoutAnySortTheExtraSortDefinitionIsTaken)
{
    struct Case {
        int extra1;
        int extra2;
        long expected;
    } cases[] = {{DEF_ORT, -1, 3}, {DEF_KONTO, DEF_BETRAG, 2}, {-1, -1, 1}};
    for (const Case& c : cases) {
        CTestVarSheet sheet;
        CreateSheet(sheet);
        sheet.SetAddSortCol1Index(c.extra1);
        sheet.SetAddSortCol2Index(c.extra2);
        sheet.SetCols(NULL);
        Fill(sheet, m_records);
        sheet.Sortieren(-1);
        EXPECT_EQ(c.expected, sheet.GetLastSortCol()) << c.extra1 << "/" << c.extra2;
        sheet.DestroyWindow();
    }
}

TEST_F(VarSheetTest, NoSortLeavesTheOrderAndPassesKeysOn)
{
    CTestVarSheet sheet;
    CreateSheet(sheet);
    Fill(sheet, m_records);
    sheet.m_bNoSort = 1;
    std::vector<std::string> before = Names(sheet);
    sheet.Sortieren(1);
    Type(sheet, "z");
    EXPECT_EQ(before, Names(sheet));
    EXPECT_EQ(-1, sheet.GetLastSortCol());
    EXPECT_EQ("", std::string(sheet.GetQuickFindText()));
}

TEST_F(VarSheetTest, QuickFindOnTextFindsUmlautsInAnyCase)
{
    CTestVarSheet sheet;
    CreateSheet(sheet);
    Fill(sheet, m_records);
    sheet.Sortieren(1);
    sheet.vSetCurSel(1, 0);
    struct Step {
        const char* typed;
        const char* quick;
        const char* selected;
    } steps[] = {
        {"m", "m", "Mahler"},
        {"\xfc", "m\xfc", "M\xdcLL AG"},
        {"+-l", "m\xfcl", "M\xdcLL AG"},
        {"l", "m\xfcll", "M\xdcLL AG"},
        {"e", "m\xfclle", "M\xfcller"},
        {"x", "m\xfcllex", "M\xfcller"},   // no hit: a text search keeps the row
    };
    for (const Step& s : steps) {
        Type(sheet, s.typed);
        EXPECT_EQ(s.quick, std::string(sheet.GetQuickFindText())) << s.typed;
        EXPECT_EQ(s.selected, Text(sheet, 1, sheet.lGetCurSel())) << s.typed;
    }
    sheet.SendMessage(WM_CHAR, VK_BACK, 1);
    EXPECT_EQ("m\xfclle", std::string(sheet.GetQuickFindText()));
    // The pause timer forgets the text; the next letter starts again.
    sheet.SendMessage(WM_TIMER, 1, 0);
    EXPECT_EQ("", std::string(sheet.GetQuickFindText()));
    Type(sheet, "a");
    EXPECT_EQ("Adler", Text(sheet, 1, sheet.lGetCurSel()));
}

TEST_F(VarSheetTest, QuickFindOnAmountsSelectsTheFirstAtOrAbove)
{
    CTestVarSheet sheet;
    CreateSheet(sheet);
    Fill(sheet, m_records);
    sheet.Sortieren(2);   // 5, 11.99, 12, 100.5, Zander (none)
    sheet.vSetCurSel(1, 0);
    struct Step {
        const char* typed;
        double amount;
    } steps[] = {{"1", 5.0}, {"2", 12.0}, {"\b", 5.0}, {",", 5.0}, {"9", 5.0}, {"5", 5.0}};
    for (const Step& s : steps) {
        Type(sheet, s.typed);
        double value = 0;
        ASSERT_TRUE(sheet.bGetDoubleData(2, sheet.lGetCurSel(), value)) << s.typed;
        EXPECT_DOUBLE_EQ(s.amount, value) << s.typed << " " << (const char*)sheet.GetQuickFindText();
    }
    EXPECT_EQ("1,95", std::string(sheet.GetQuickFindText()));
    sheet.SendMessage(WM_TIMER, 1, 0);
    Type(sheet, "12");
    double value = 0;
    sheet.bGetDoubleData(2, sheet.lGetCurSel(), value);
    EXPECT_DOUBLE_EQ(12.0, value);
    sheet.SendMessage(WM_TIMER, 1, 0);
    // Above every amount: the last row (Zander, without amount).
    Type(sheet, "999");
    EXPECT_EQ(5, sheet.lGetCurSel());
}

TEST_F(VarSheetTest, QuickFindOnDatesAndTheFocusLossForgetsTheText)
{
    CTestVarSheet sheet;
    CreateSheet(sheet);
    CWordArray list;
    list.Add(DEF_NAME);
    list.Add(DEF_DATUM);
    sheet.SetCols(&list);
    Fill(sheet, m_records);
    sheet.Sortieren(2);   // Adler (none), MÜLL AG 1.12.2023, Müller / Mahler 5.3.2024, Zander 31.1.2025
    sheet.vSetCurSel(1, 0);
    Type(sheet, "1.1.24");
    EXPECT_EQ("05.03.2024", Text(sheet, 2, sheet.lGetCurSel()));
    sheet.SetFocus();
    m_frame->SetFocus();
    EXPECT_EQ("", std::string(sheet.GetQuickFindText()));
}

TEST_F(VarSheetTest, TheTipShowsTheTypedTextAboveTheSortedColumnUntilThePause)
{
    CTestVarSheet sheet;
    CreateSheet(sheet);
    CTipWnd tip;
    ASSERT_EQ(1, tip.Init(1, NULL, -1, m_frame, FW_NORMAL));
    sheet.m_pQuickFindTip = &tip;
    Fill(sheet, m_records);
    sheet.Sortieren(2);
    sheet.SetFocus();
    Type(sheet, "12");
    EXPECT_EQ("12", std::string(tip.GetText()));
    EXPECT_TRUE(tip.IsWindowVisible());
    // Above the grid, from the sorted column's left edge.
    CRect tipRect, sheetRect, header;
    tip.GetWindowRect(&tipRect);
    sheet.GetWindowRect(&sheetRect);
    sheet.vGetCellRect(2, 0, header);
    sheet.ClientToScreen(&header);
    EXPECT_LE(tipRect.bottom, sheetRect.top);
    EXPECT_EQ(header.left - 1, tipRect.left);
    sheet.SendMessage(WM_TIMER, 1, 0);
    EXPECT_FALSE(tip.IsWindowVisible());
}

namespace {
WNDPROC s_frameProc = NULL;
std::vector<SS_CELLNOTIFY> s_doubleClicks;

LRESULT CALLBACK RecordDoubleClicks(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SS_DBLCLICKED && lParam != 0)
        s_doubleClicks.push_back(*reinterpret_cast<const SS_CELLNOTIFY*>(lParam));
    return ::CallWindowProcA(s_frameProc, hWnd, message, wParam, lParam);
}
} // namespace

TEST_F(VarSheetTest, ReturnTellsTheParentLikeADoubleClickOnTheCurrentRow)
{
    CTestVarSheet sheet;
    CreateSheet(sheet);
    Fill(sheet, m_records);
    sheet.vSetCurSel(3, 0);
    s_frameProc = (WNDPROC)::SetWindowLongPtrA(m_frame->m_hWnd, GWLP_WNDPROC, (LONG_PTR)RecordDoubleClicks);
    sheet.SendMessage(WM_CHAR, VK_RETURN, 1);
    ::SetWindowLongPtrA(m_frame->m_hWnd, GWLP_WNDPROC, (LONG_PTR)s_frameProc);
    ASSERT_EQ(1u, s_doubleClicks.size());
    EXPECT_EQ(sheet.lGetBaseCol(), s_doubleClicks[0].lCol);
    EXPECT_EQ(3, s_doubleClicks[0].lRow);
    EXPECT_EQ("", std::string(sheet.GetQuickFindText()));
}

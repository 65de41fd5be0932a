// The sheet and its sum bar show what they hold after rows were deleted, inserted and updated,
// after a horizontal scroll, and after changes under the host's or the sheet's redraw switch.
#include "VarSheetHost.h"
#include "../StalePixels.h"
#include <string>

namespace {

::testing::AssertionResult SheetAndBarFresh(CQorSheet& sheet, HWND bar, const std::string& step)
{
    ::testing::AssertionResult shown = ShowsWhatItHolds(sheet.m_hWnd, ("Summen-" + step + "-Liste").c_str());
    if (!shown)
        return shown;
    return ShowsWhatItHolds(bar, ("Summen-" + step + "-Leiste").c_str());
}

} // namespace

TEST_F(VarSheetTest, TheSumBarShowsTheTotalsOfTheRowsLeft)
{
    CTestVarSheet sheet;
    CreateSheet(sheet);
    ShowEveryColumn(sheet);
    sheet.ApplyColumnChoice();
    m_frame->RecalcLayout();
    Fill(sheet, m_records);
    HWND bar = m_frame->m_sums.m_hWnd;
    ASSERT_TRUE(::IsWindowVisible(bar));
    EXPECT_TRUE(SheetAndBarFresh(sheet, bar, "gefuellt"));
    ASSERT_EQ(0, sheet.DeleteRow(100, 1));
    EXPECT_DOUBLE_EQ(3 + 7, SumOf(DEF_MENGE));
    EXPECT_TRUE(SheetAndBarFresh(sheet, bar, "geloescht"));
    ASSERT_EQ(0, sheet.InsertRow(200, 1, &m_records[0], sizeof(TestRecord)));
    EXPECT_DOUBLE_EQ(12 + 3 + 7, SumOf(DEF_MENGE));
    EXPECT_TRUE(SheetAndBarFresh(sheet, bar, "eingefuegt"));
    ASSERT_EQ(0, sheet.UpdateRow(200, 1, &m_records[2], sizeof(TestRecord)));
    EXPECT_DOUBLE_EQ(3 + 3 + 7, SumOf(DEF_MENGE));
    EXPECT_TRUE(SheetAndBarFresh(sheet, bar, "geaendert"));
    sheet.SendMessage(WM_HSCROLL, SB_PAGERIGHT, 0);
    EXPECT_TRUE(SheetAndBarFresh(sheet, bar, "nach rechts"));
    sheet.vScrollToCol(1);
    EXPECT_TRUE(SheetAndBarFresh(sheet, bar, "zurueck"));

    ::SendMessageA(m_frame->m_hWnd, WM_SETREDRAW, FALSE, 0);
    ASSERT_EQ(0, sheet.DeleteRow(101, 1));
    ASSERT_EQ(0, sheet.DeleteRow(200, 1));
    ::SendMessageA(m_frame->m_hWnd, WM_SETREDRAW, TRUE, 0);
    sheet.Invalidate();
    m_frame->m_sums.Invalidate();
    EXPECT_DOUBLE_EQ(3 + 7, SumOf(DEF_MENGE));
    EXPECT_TRUE(SheetAndBarFresh(sheet, bar, "Gastgeber hielt an"));

    ::SendMessageA(sheet.m_hWnd, WM_SETREDRAW, FALSE, 0);
    ASSERT_EQ(0, sheet.DeleteRow(102, 1));
    ::SendMessageA(sheet.m_hWnd, WM_SETREDRAW, TRUE, 0);
    sheet.Invalidate();
    EXPECT_DOUBLE_EQ(7, SumOf(DEF_MENGE));
    EXPECT_TRUE(SheetAndBarFresh(sheet, bar, "Liste hielt an"));

    for (long value : {103L, 104L})
        ASSERT_EQ(0, sheet.DeleteRow(value, 1));
    EXPECT_EQ(0, sheet.lGetMaxRow());
    EXPECT_DOUBLE_EQ(0, SumOf(DEF_MENGE));
    EXPECT_TRUE(SheetAndBarFresh(sheet, bar, "leer"));
}

// Probes of a cell's value on its way into its editor and back: F2 opens the editor with what the
// cell holds, and leaving it unchanged (Return) keeps the cell as it was, or tells the user why not.
#include <cstdio>
#include "EditHost.h"
#include "MessageBoxCatcher.h"

namespace {
// F2 and Return on the cell, nothing typed: what the editor showed and how many messages came.
struct LeftUnchanged {
    std::string shown;
    size_t messages = 0;
};

LeftUnchanged OpenAndReturn(EditSheet& sheet, long col, long row)
{
    LeftUnchanged result;
    sheet.vMoveCursor(col, row, 0, 0, 1);
    ::SetFocus(sheet.m_hWnd);
    MessageBoxCatcher boxes;
    Key(VK_F2);
    CWnd* editor = ::GetFocus() && ::GetParent(::GetFocus()) == sheet.m_hWnd ? CWnd::FromHandle(::GetFocus()) : NULL;
    if (editor != NULL) {
        CString text;
        editor->GetWindowText(text);
        result.shown = (const char*)text;
    }
    Key(VK_RETURN);
    result.messages = boxes.Count();
    if (::GetFocus() && ::GetParent(::GetFocus()) == sheet.m_hWnd)
        Key(VK_ESCAPE);
    return result;
}
}

class TravelProbeGrid : public EditGrid {};

// An amount with more decimals than the cell's format shows: the editor got two decimals whatever
// the format before; now it gets the format's, shows the amount rounded, and an unchanged Return
// writes the rounded amount in its place without a word.
TEST_F(TravelProbeGrid, AnAmountFinerThanTheCellsDecimalsIsKeptWhenLeftUnchanged)
{
    struct Case {
        short decimals;
        double value;
    } cases[] = {{0, 2.5}, {0, 1234.75}, {1, 7.25}, {2, 0.125}, {2, 1.0625}};
    for (const Case& c : cases) {
        char label[64];
        sprintf(label, "%d Stellen, %.6f", c.decimals, c.value);
        SCOPED_TRACE(label);
        sheet.vSetDoubleFormat(kColDouble, -2, c.decimals, SS_ALIGN_RIGHT);
        sheet.vAllowNegative(kColDouble, -2, 1);
        sheet.vSetDoubleData(kColDouble, 2, c.value);
        std::string cell = CellText(kColDouble, 2);
        LeftUnchanged left = OpenAndReturn(sheet, kColDouble, 2);
        double after = 0;
        ASSERT_TRUE(sheet.bGetDoubleData(kColDouble, 2, after)) << "F2 zeigte " << left.shown;
        if (left.messages == 0) {
            EXPECT_DOUBLE_EQ(c.value, after) << "Zelle zeigte " << cell << ", F2 zeigte " << left.shown << ", Eingabe schrieb ohne Meldung";
        }
    }
}

// Values the cell holds that its editor does not take (negative where the cell allows none, a
// time of day past 24 hours or before midnight): an unchanged Return keeps them or tells.
TEST_F(TravelProbeGrid, ACellValueOutsideItsEditorIsKeptOrTold)
{
    sheet.vAllowNegative(kColLong, -2, 0);
    sheet.vAllowNegative(kColDouble, -2, 0);
    sheet.vSetLongData(kColLong, 3, -5);
    sheet.vSetDoubleData(kColDouble, 3, -5.25);
    for (long col : {(long)kColLong, (long)kColDouble}) {
        SCOPED_TRACE(col);
        LeftUnchanged left = OpenAndReturn(sheet, col, 3);
        if (left.messages)
            continue;
        if (col == kColLong) {
            long after = 0;
            ASSERT_TRUE(sheet.bGetLongData(col, 3, after)) << "F2 zeigte " << left.shown;
            EXPECT_EQ(-5, after) << "F2 zeigte " << left.shown;
        } else {
            double after = 0;
            ASSERT_TRUE(sheet.bGetDoubleData(col, 3, after)) << "F2 zeigte " << left.shown;
            EXPECT_DOUBLE_EQ(-5.25, after) << "F2 zeigte " << left.shown;
        }
    }
    struct TimeCase {
        int hour, minute;
    } times[] = {{26, 15}, {-2, 30}, {0, -45}, {99, 59}, {127, 59}};
    for (const TimeCase& t : times) {
        SCOPED_TRACE(std::to_string(t.hour) + ":" + std::to_string(t.minute));
        QV_TIME time = {};
        time.part.byHour = (BYTE)t.hour;
        time.part.byMinute = (BYTE)t.minute;
        sheet.vSetTimeData(kColTime, 4, time);
        std::string cell = CellText(kColTime, 4);
        LeftUnchanged left = OpenAndReturn(sheet, kColTime, 4);
        QV_TIME after = {};
        ASSERT_TRUE(sheet.bGetTimeData(kColTime, 4, &after)) << "Zelle " << cell << ", F2 zeigte " << left.shown;
        if (left.messages == 0) {
            EXPECT_EQ(time.dwTime, after.dwTime) << "Zelle " << cell << ", F2 zeigte " << left.shown << ", danach "
                                                 << CellText(kColTime, 4);
        }
    }
}

// Hiding the cursor's column or row moves the cursor on as a cursor move does: the host is asked
// first and told afterwards, and its veto keeps the cursor where it was.
#include "InputHost.h"

namespace {
struct HideCase {
    const char* name;
    bool column;
    long col, row;            // the cursor before
    long wantCol, wantRow;    // the cursor after hiding its column or row
};

void PrintTo(const HideCase& c, std::ostream* os)
{
    *os << c.name;
}

class HideCursorLine : public WindowGrid, public ::testing::WithParamInterface<HideCase> {
protected:
    void Hide(const HideCase& c)
    {
        if (c.column)
            sheet.vShowCol(c.col, 0);
        else
            sheet.vShowRow(c.row, 0);
    }
};

TEST_P(HideCursorLine, MovesTheCursorWithNotices)
{
    const HideCase& c = GetParam();
    sheet.vMoveCursor(c.col, c.row, 0, 0, 1);
    Recorder().Clear();
    Hide(c);
    EXPECT_EQ("CHANGING CHANGED MOVED", Recorder().Names());
    EXPECT_EQ(c.wantCol, sheet.lGetCursorCol());
    EXPECT_EQ(c.wantRow, sheet.lGetCursorRow());
}

TEST_P(HideCursorLine, AVetoKeepsTheCursor)
{
    const HideCase& c = GetParam();
    sheet.vMoveCursor(c.col, c.row, 0, 0, 1);
    Recorder().Clear();
    Recorder().veto = 1;
    Hide(c);
    EXPECT_EQ("CHANGING", Recorder().Names());
    EXPECT_EQ(c.col, sheet.lGetCursorCol());
    EXPECT_EQ(c.row, sheet.lGetCursorRow());
}

INSTANTIATE_TEST_SUITE_P(Lines, HideCursorLine,
                         ::testing::Values(HideCase{"FirstColumn", true, 1, 1, 2, 1},
                                           HideCase{"MiddleColumn", true, 3, 4, 4, 4},
                                           HideCase{"FirstRow", false, 2, 1, 2, 2},
                                           HideCase{"MiddleRow", false, 2, 5, 2, 6}),
                         [](const ::testing::TestParamInfo<HideCase>& info) { return std::string(info.param.name); });
}

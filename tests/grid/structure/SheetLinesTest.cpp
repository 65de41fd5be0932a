// Inserting and deleting rows and columns at positions outside the table: the host's call is
// refused and the grid stays as it was, in a shown grid, in plain and in paging mode (where a
// position is one of the window).
#include <gtest/gtest.h>
#include <algorithm>
#include <climits>
#include <string>
#include <vector>
#include "../GridTestHost.h"
#include "grid/sheet/QorSheet.h"

namespace {
const long kLinesListRows = 1000;

// Column c of list row r holds c * 10000 + r.
long FillLinesList(CQorSheet* sheet, long first, long last)
{
    long end = std::min(last, kLinesListRows);
    for (long r = first; r <= end; ++r)
        for (long c = 1; c <= 3; ++c)
            sheet->vSetLongData(c, r, c * 10000 + r);
    return end < first ? 0 : end;
}

// What a refused call must leave: sizes, window, cursor and the values of every row it holds.
struct LinesState {
    long cols, rows, offset, total, cursorRow, cursorCol;
    std::vector<long> values;
    bool operator==(const LinesState& o) const
    {
        return cols == o.cols && rows == o.rows && offset == o.offset && total == o.total &&
               cursorRow == o.cursorRow && cursorCol == o.cursorCol && values == o.values;
    }
};

LinesState StateOf(CQorSheet& sheet)
{
    LinesState state{sheet.lGetMaxCol(), sheet.lGetMaxRow(), sheet.lGetWindowOffset(), sheet.lGetTotalRows(),
                     sheet.lGetCursorRow(), sheet.lGetCursorCol(), {}};
    for (long pos = 1; pos <= state.rows; ++pos)
        for (long c = 1; c <= state.cols; ++c) {
            long value = -1;
            sheet.bGetLongData(c, pos + state.offset, value);
            state.values.push_back(value);
        }
    return state;
}

enum class LinesOp { InsertRows, DeleteRows, InsertCols, DeleteCols };

struct LinesCase {
    LinesOp op;
    bool fromEnd;   // at counts from the last row (column) of the table (of the window when paging)
    long at, count;
};

const char* OpName(LinesOp op)
{
    switch (op) {
    case LinesOp::InsertRows: return "vInsertRows";
    case LinesOp::DeleteRows: return "vDeleteRows";
    case LinesOp::InsertCols: return "vInsertCols";
    default: return "vDeleteCols";
    }
}

class SheetLines : public GridTestHost {
public:
    // The set-ups a case starts from.
    void Plain()
    {
        sheet.vSetCallbackMode(NULL, 0);
        sheet.vSetMaxColRow(3, 10);
        sheet.vSetLongFormat(-1, -1, SS_ALIGN_RIGHT);
        for (long r = 1; r <= 10; ++r)
            FillLinesList(&sheet, r, r);
        sheet.vMoveCursor(2, 5, 0, 0, 1);
    }
    void Paged()
    {
        sheet.vSetCallbackMode(NULL, 0);
        sheet.vSetMaxCol(3);
        sheet.vSetLongFormat(-1, -1, SS_ALIGN_RIGHT);
        sheet.vSetCallbackMode(FillLinesList, kLinesListRows);
        sheet.vScrollToRow(600);
        sheet.vMoveCursor(2, 605, 0, 0, 1);
        ASSERT_EQ(450, sheet.lGetWindowOffset());
    }
    void Empty()
    {
        sheet.vSetCallbackMode(NULL, 0);
        sheet.vSetMaxCol(3);
        sheet.vSetCallbackMode(FillLinesList, 0);
    }

protected:
    void Run(const LinesCase& c)
    {
        bool rows = c.op == LinesOp::InsertRows || c.op == LinesOp::DeleteRows;
        long last = rows ? sheet.lGetMaxRow() : sheet.lGetMaxCol();
        long at = c.fromEnd ? last + c.at : c.at;
        switch (c.op) {
        case LinesOp::InsertRows: sheet.vInsertRows(at, c.count); break;
        case LinesOp::DeleteRows: sheet.vDeleteRows(at, c.count); break;
        case LinesOp::InsertCols: sheet.vInsertCols(at, c.count); break;
        case LinesOp::DeleteCols: sheet.vDeleteCols(at, c.count); break;
        }
        Pumped(0);
        sheet.UpdateWindow();
    }
    void Check(const std::string& mode, const std::vector<LinesCase>& cases, void (SheetLines::*setUp)())
    {
        for (const LinesCase& c : cases) {
            (this->*setUp)();
            LinesState before = StateOf(sheet);
            Run(c);
            EXPECT_TRUE(before == StateOf(sheet)) << mode << ": " << OpName(c.op) << "(" << (c.fromEnd ? "letzte+" : "")
                                                  << c.at << ", " << c.count << ")";
        }
    }
    void SetUp() override
    {
        GridTestHost::SetUp();
        CreateGrid(sheet, 400, 300);
    }
    CQorSheet sheet;
};

const std::vector<LinesCase> kOutsideCases = {
    {LinesOp::InsertRows, true, 2, 1},   {LinesOp::InsertRows, true, 150, 3}, {LinesOp::InsertRows, false, 0, 1},
    {LinesOp::InsertRows, false, -1, 2}, {LinesOp::InsertRows, false, LONG_MIN, 1}, {LinesOp::InsertRows, true, 1, -2},
    {LinesOp::DeleteRows, true, 1, 1},   {LinesOp::DeleteRows, true, 160, 1}, {LinesOp::DeleteRows, true, 0, 2},
    {LinesOp::DeleteRows, false, 1, LONG_MAX}, {LinesOp::DeleteRows, false, 0, 1}, {LinesOp::DeleteRows, false, -3, 5},
    {LinesOp::DeleteRows, false, 2, -1}, {LinesOp::InsertCols, true, 2, 1},   {LinesOp::InsertCols, false, 0, 1},
    {LinesOp::InsertCols, false, -2, 1}, {LinesOp::DeleteCols, true, 1, 1},   {LinesOp::DeleteCols, true, 0, 2},
    {LinesOp::DeleteCols, false, 0, 1},  {LinesOp::DeleteCols, false, -1, 1},
};
} // namespace

TEST_F(SheetLines, PositionsOutsideThePlainTableChangeNothing)
{
    Check("ohne Paging", kOutsideCases, &SheetLines::Plain);
}

// Absolute rows beyond the window, as a host may pass them, are positions outside the window.
TEST_F(SheetLines, PositionsOutsideThePagingWindowChangeNothing)
{
    std::vector<LinesCase> cases = kOutsideCases;
    cases.push_back({LinesOp::InsertRows, false, 460, 1});
    cases.push_back({LinesOp::DeleteRows, false, 605, 1});
    Check("Paging", cases, &SheetLines::Paged);
}

TEST_F(SheetLines, DeletingFromAnEmptyPagingListChangesNothing)
{
    Check("leere Liste",
          {{LinesOp::DeleteRows, false, 1, 1}, {LinesOp::DeleteRows, false, 0, 1}, {LinesOp::InsertRows, false, 2, 1}},
          &SheetLines::Empty);
}

// Positions inside the table still work: the end of the table is a place to insert at.
TEST_F(SheetLines, PositionsAtTheTablesEdgesStillWork)
{
    Plain();
    sheet.vInsertRows(11, 2);
    sheet.vInsertCols(4, 1);
    EXPECT_EQ(12, sheet.lGetMaxRow());
    EXPECT_EQ(4, sheet.lGetMaxCol());
    sheet.vDeleteRows(1, 12);
    sheet.vDeleteCols(4, 1);
    EXPECT_EQ(0, sheet.lGetMaxRow());
    EXPECT_EQ(3, sheet.lGetMaxCol());
}

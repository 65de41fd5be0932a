// How the rows of a paging list map onto a host's list that lost records the grid was not told
// of, and how what is bound to rows follows that map.
#include <gtest/gtest.h>
#include <climits>
#include <vector>
#include "grid/rows/BoundRows.h"
#include "grid/rows/RowMap.h"

namespace {
// Rows 10 and 20 known and found at 10 and 19, row 30 known and gone, row 40 found at 38, row 50
// shows a record the list has at 50 (ahead of the rows before it), and row 60 one the list has at
// 61 (behind them: an insert the grid is still to be told of).
CRowMap Map()
{
    return CRowMap({{10, 10}, {20, 19}, {30, 0}, {40, 38}, {50, 50}, {60, 61}});
}
}

TEST(RowMap, KnownRowsGoToTheirRecordsAndTheOthersMoveLikeTheKnownRowBeforeThem)
{
    const CRowMap map = Map();
    const struct {
        long row, newRow, following, pieceEnd;
    } rows[] = {
        {1, 1, 1, 19},     {10, 10, 10, 19}, {19, 19, 19, 19}, {20, 19, 19, 29}, {29, 28, 28, 29},
        {30, 0, 29, 30},   {31, 29, 29, 49}, {39, 37, 37, 49}, {40, 38, 38, 49},
        {49, 47, 47, 49},  {50, 50, 50, 50}, {51, 49, 49, LONG_MAX}, {60, 58, 58, LONG_MAX},
        {900, 898, 898, LONG_MAX},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(r.newRow, map.lNewRow(r.row)) << r.row;
        EXPECT_EQ(r.following, map.lFollowingRow(r.row)) << r.row;
        EXPECT_EQ(r.pieceEnd, map.lPieceEnd(r.row)) << r.row;
    }
}

// The cursor on the gone row goes to the row after it, the anchor follows its row, an editor
// and a notice on the gone row lose it, the marks of the gone row go and the other marks follow
// their rows, a range split where the rows move apart; the records kept for rows follow them.
TEST(RowMap, EverythingBoundToRowsFollowsTheMap)
{
    std::vector<QGS_COLROWDATA> store(5);
    CBoundRows bound(store);
    bound.lCursor = 30;
    bound.lAnchor = 45;
    bound.lEdit = 30;
    bound.notice.lRow = 30;
    bound.waiting.bWaiting = true;
    bound.outside.Set(5, 35, true);
    bound.outside.Set(40, 40, true);
    bound.outside.Set(49, 51, true);
    bound.vRemap(Map());
    EXPECT_EQ(29, bound.lCursor);
    EXPECT_EQ(43, bound.lAnchor);
    EXPECT_EQ(0, bound.lEdit);
    EXPECT_EQ(0, bound.notice.lRow);
    EXPECT_FALSE(bound.waiting.bWaiting);
    std::vector<long> marked;
    bound.outside.AppendRows(marked);
    std::vector<long> expected;
    for (long row = 5; row <= 33; ++row)
        expected.push_back(row);
    for (long row : {38, 47, 49, 50})
        expected.push_back(row);
    EXPECT_EQ(expected, marked) << "5..19 stay, 20..29 move up by one, 30 goes, 31..35 and 49 and 51 move up by "
                                   "two, 50 goes to its record's row";
}

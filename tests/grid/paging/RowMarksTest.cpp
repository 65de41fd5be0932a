// The marks a paging grid keeps for rows outside its window: ranges that split, move and merge
// as rows are marked, inserted and deleted.
#include <gtest/gtest.h>
#include <vector>
#include "grid/paging/RowMarks.h"

namespace {
std::vector<long> MarkedOf(const CRowMarks& marks)
{
    std::vector<long> rows;
    marks.AppendRows(rows);
    return rows;
}

std::vector<long> Span(long first, long last)
{
    std::vector<long> rows;
    for (long row = first; row <= last; ++row)
        rows.push_back(row);
    return rows;
}

// Rows 3..10 and 20..25 marked.
CRowMarks TwoRanges()
{
    CRowMarks marks;
    marks.Set(3, 10, true);
    marks.Set(20, 25, true);
    return marks;
}

std::vector<long> Joined(std::vector<long> a, const std::vector<long>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
}

TEST(RowMarks, RangesSetInEitherOrderMergeAndSplit)
{
    CRowMarks marks;
    marks.Set(10, 3, true);
    marks.Set(11, 12, true);
    EXPECT_EQ(Span(3, 12), MarkedOf(marks));
    marks.Set(6, 7, false);
    EXPECT_EQ(Joined(Span(3, 5), Span(8, 12)), MarkedOf(marks));
    EXPECT_TRUE(marks.Has(5));
    EXPECT_FALSE(marks.Has(6));
    EXPECT_EQ(8, marks.Count());
}

TEST(RowMarks, InsertedRowsPushTheMarksAfterThemAndSplitARange)
{
    CRowMarks marks = TwoRanges();
    marks.Insert(5, 2);
    EXPECT_EQ(Joined(Joined(Span(3, 4), Span(7, 12)), Span(22, 27)), MarkedOf(marks));
    marks.Insert(30, 5);
    EXPECT_EQ(14, marks.Count());
    marks.Insert(1, 0);
    EXPECT_EQ(14, marks.Count());
}

TEST(RowMarks, DeletedRowsTakeTheirMarksAndCloseTheGap)
{
    CRowMarks marks = TwoRanges();
    marks.Erase(8, 15);
    EXPECT_EQ(Span(3, 10), MarkedOf(marks)) << "3..7 and what was 23..25 meet";
    marks.Erase(1, 2);
    EXPECT_EQ(Span(1, 8), MarkedOf(marks));
    marks.Erase(20, 3);
    EXPECT_EQ(Span(1, 8), MarkedOf(marks));
    marks.Erase(1, 8);
    EXPECT_EQ(0, marks.Count());
}

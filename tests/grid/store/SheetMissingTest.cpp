// Marking whole areas missing: the string pool is compacted, the header texts survive, and
// nothing is written outside the pool.
#include <gtest/gtest.h>
#include <string>
#include "grid/sheet/QorSheet.h"
#include "../GridReadBack.h"

namespace {
// Writes "Zeile N" into every data column of row N through the column wildcard -2, for rows 1 up
// to the current maximum row.
void Fill(CQorSheet& sheet)
{
    for (long row = 1; row <= sheet.lGetMaxRow(); ++row) {
        CString text;
        text.Format("Zeile %ld", row);
        sheet.vSetStringData(-2, row, text);
    }
}
}

TEST(SheetMissing, DataWildcardsLeaveHeaderRowAndColumnAlone)
{
    CQorSheet sheet;
    sheet.vSetMaxColRow(3, 3);
    sheet.vSetStringFormat(-2, -2, 10, SS_ALIGN_LEFT);
    sheet.vSetStringData(-1, 0, "Kopf");
    sheet.vSetStringData(0, -2, "Zeile");
    Fill(sheet);
    // Only data cells, columns 1 to 3 and rows 1 to 3, are cleared; the header row and column 0
    // are expected to keep their texts even though their slots are in the same pool.
    sheet.vSetMissing(-2, -2);
    for (long col = 0; col <= 3; ++col)
        EXPECT_EQ("Kopf", CellText(sheet, col, 0)) << col;
    for (long row = 1; row <= 3; ++row) {
        EXPECT_EQ("Zeile", CellText(sheet, 0, row)) << row;
        for (long col = 1; col <= 3; ++col)
            EXPECT_TRUE(sheet.Cells().IsMissing(col, row)) << col << "," << row;
    }
    // Cleared cells can be written again without disturbing the header texts around them.
    sheet.vSetStringData(2, 2, "neu");
    EXPECT_EQ("neu", CellText(sheet, 2, 2));
    EXPECT_EQ("Kopf", CellText(sheet, 2, 0));
    EXPECT_EQ("Zeile", CellText(sheet, 0, 2));
}

TEST(SheetMissing, HeaderTextsLargerThanTheFirstPoolStepAreWrittenBackWhole)
{
    CQorSheet sheet;
    sheet.vSetMaxColRow(40, 2);
    sheet.vSetStringFormat(-1, 0, 1000, SS_ALIGN_LEFT);   // 41 header slots: five times the first step
    sheet.vSetStringFormat(-2, -2, 300, SS_ALIGN_LEFT);
    for (long col = 0; col <= 40; ++col)
        sheet.vSetStringData(col, 0, CString('a' + (char)(col % 26), 999));
    Fill(sheet);
    // Wildcard -1 for the column reaches column 0 as well, so the Fill texts in rows 1 and 2 of
    // every column are cleared, while the 41 texts of row 0 must be moved back in full during
    // compaction.
    sheet.vSetMissing(-1, -2);
    // The part of the pool in use must never exceed the pool's size after compaction.
    EXPECT_GE(sheet.Pool().Size(), sheet.Pool().Used());
    for (long col = 0; col <= 40; ++col)
        EXPECT_EQ(std::string(999, (char)('a' + col % 26)), CellText(sheet, col, 0)) << col;
    // A 300-character text written after compaction must not overwrite the 999-character header
    // text of the same column.
    sheet.vSetStringData(40, 2, CString('z', 300));
    EXPECT_EQ(std::string(300, 'z'), CellText(sheet, 40, 2));
    EXPECT_EQ(std::string(999, (char)('a' + 40 % 26)), CellText(sheet, 40, 0));
}

TEST(SheetMissing, RepeatedFillAndClearKeepsThePoolBounded)
{
    CQorSheet sheet;
    sheet.vSetMaxColRow(4, 50);
    sheet.vSetStringFormat(-1, -1, 30, SS_ALIGN_LEFT);
    sheet.vSetStringData(-1, 0, "Kopf");
    long firstUsed = 0;
    for (int round = 0; round < 20; ++round) {
        // Clearing comes before filling in each round, so each round fills an empty data area; if
        // the slots of cleared cells were not given back, Used would grow with every round.
        sheet.vSetMissing(-1, -2);
        Fill(sheet);
        if (round == 0)
            firstUsed = sheet.Pool().Used();
        EXPECT_EQ(firstUsed, sheet.Pool().Used()) << round;
    }
    EXPECT_EQ("Kopf", CellText(sheet, 3, 0));
    EXPECT_EQ("Zeile 50", CellText(sheet, 4, 50));
}

TEST(SheetMissing, ASingleCellKeepsItsSlot)
{
    CQorSheet sheet;
    sheet.vSetMaxColRow(2, 2);
    sheet.vSetStringFormat(-2, -2, 8, SS_ALIGN_LEFT);
    Fill(sheet);
    long used = sheet.Pool().Used();
    // The pool slot the string cell points to, read through the cell's raw value.
    long slot = sheet.Cells().Value(1, 1).lValue;
    sheet.vSetMissing(1, 1);
    EXPECT_TRUE(sheet.Cells().IsMissing(1, 1));
    // Clearing a single cell does not compact the pool: both the amount used and the cell's slot
    // number stay, so a later write reuses the same slot.
    EXPECT_EQ(used, sheet.Pool().Used());
    EXPECT_EQ(slot, sheet.Cells().Value(1, 1).lValue);
    EXPECT_EQ("Zeile 1", CellText(sheet, 2, 1));
}

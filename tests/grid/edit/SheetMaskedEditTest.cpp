// The masked edits as editors of long, amount, date and time cells: typed values written
// back, empty editors making the cell missing, the ranges of cells without negative values,
// and the cells that get no editor.
#include <cstdlib>
#include <functional>
#include "BeepCounter.h"
#include "EditHost.h"
#include "MessageBoxCatcher.h"
#include "controls/edit/QorDateEdit.h"
#include "controls/edit/QorFloatEdit.h"
#include "controls/edit/QorIntEdit.h"
#include "controls/edit/QorTimeEdit.h"

TEST_F(EditGrid, EachTypedCellGetsItsMaskedEdit)
{
    GoTo(kColLong, 1);
    Key(VK_F2);
    EXPECT_TRUE(dynamic_cast<CQorIntEdit*>(Editor()) != NULL);
    Key(VK_TAB);
    Key(VK_F2);
    EXPECT_TRUE(dynamic_cast<CQorFloatEdit*>(Editor()) != NULL);
    Key(VK_TAB);
    Key(VK_F2);
    EXPECT_TRUE(dynamic_cast<CQorDateEdit*>(Editor()) != NULL);
    Key(VK_ESCAPE);
    GoTo(kColTime, 1);
    sheet.vMoveCursor(kColTime, 1, 0, 0, 1);
    Key(VK_F2);
    EXPECT_TRUE(dynamic_cast<CQorTimeEdit*>(Editor()) != NULL);
    EXPECT_EQ(1, Editor()->GetDlgCtrlID());
}

// A text or number editor stands in its row: its text line at the height where the cell
// shows its text (the middle of the row), its frame on or inside the cell's lines and off
// the next row, in a normal and in a tall row.
TEST_F(EditGrid, EditorsStandInTheirRowAndOffTheNextOne)
{
    struct Case {
        const char* label;
        long col;
        short rowHeight;
    };
    const Case cases[] = {
        {"Text", kColText, kRowHeight}, {"Zahl", kColLong, kRowHeight}, {"Betrag", kColDouble, kRowHeight},
        {"Datum", kColDate, kRowHeight}, {"Betrag hohe Zeile", kColDouble, 36}, {"Zeit hohe Zeile", kColTime, 36},
    };
    for (const Case& c : cases) {
        sheet.vSetRowHeightInPixels(2, c.rowHeight);
        sheet.vMoveCursor(c.col, 2, 0, 0, 1);
        ::SetFocus(Grid());
        Key(VK_F2);
        ASSERT_TRUE(Editor() != NULL) << c.label;
        CRect cell, editor;
        sheet.vGetCellRect(c.col, 2, cell);
        Editor()->GetWindowRect(&editor);
        ::MapWindowPoints(NULL, Grid(), (POINT*)&editor, 2);
        TEXTMETRIC tm = {};
        CClientDC dc(Editor());
        CFont* pOld = dc.SelectObject(CFont::FromHandle((HFONT)Editor()->SendMessage(WM_GETFONT)));
        dc.GetTextMetrics(&tm);
        dc.SelectObject(pOld);
        // The editor's text starts below its frame and a pixel of margin.
        long textMiddle = editor.top + 2 + tm.tmHeight / 2;
        EXPECT_LE(std::abs(textMiddle - cell.CenterPoint().y), 2)
            << c.label << ": text middle " << textMiddle << ", row middle " << cell.CenterPoint().y;
        EXPECT_GE(editor.top, cell.top - 1) << c.label;
        EXPECT_LE(editor.bottom, cell.bottom) << c.label << ": the frame overlaps the next row";
        EXPECT_GE(editor.left, cell.left - 1) << c.label;
        EXPECT_LE(editor.right, cell.right) << c.label;
        Key(VK_ESCAPE);
        ASSERT_TRUE(Editor() == NULL) << c.label;
    }
}

TEST_F(EditGrid, TypedNumbersAndDatesAreWrittenBack)
{
    struct Case {
        long col;
        const char* typed;
        const char* cell;
    } cases[] = {
        {kColLong, "1234", "1234"},
        {kColDouble, "12,5", "12,50"},
        {kColDate, "24.12.2025", "24.12.25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        sheet.vMoveCursor(c.col, 2, 0, 0, 1);
        ClearNotes();
        TypeKeys(c.typed);
        Key(VK_RETURN);
        EXPECT_EQ(NULL, Editor());
        EXPECT_EQ(c.cell, CellText(c.col, 2));
        std::vector<EditNote> changes = NotesOf(WM_SS_CELLCHANGE);
        ASSERT_EQ(1u, changes.size());
        EXPECT_EQ(c.col, changes[0].cell.lCol);
        EXPECT_EQ(c.col + 1, sheet.lGetCursorCol());
    }
    long number = 0;
    EXPECT_EQ(1, sheet.bGetLongData(kColLong, 2, number));
    EXPECT_EQ(1234, number);
    double amount = 0;
    EXPECT_EQ(1, sheet.bGetDoubleData(kColDouble, 2, amount));
    EXPECT_DOUBLE_EQ(12.5, amount);
    CDate date;
    EXPECT_EQ(1, sheet.bGetCDateData(kColDate, 2, date));
    EXPECT_TRUE(date == CDate(24, 12, 2025));
}

TEST_F(EditGrid, F2ShowsTheCellsValueInTheMaskedEdit)
{
    struct Case {
        long col;
        const char* shown;
    } cases[] = {
        {kColLong, "42"},
        {kColDouble, "7,25"},
        {kColDate, "01.03.2024"},
        {kColTime, "8:15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        sheet.vMoveCursor(c.col, 3, 0, 0, 1);
        Key(VK_F2);
        EXPECT_EQ(c.shown, EditorText());
        Key(VK_ESCAPE);
    }
}

TEST_F(EditGrid, EmptyingAMaskedEditMakesTheCellMissingAndNotifies)
{
    for (long col : {kColLong, kColDouble, kColDate, kColTime}) {
        SCOPED_TRACE(col);
        sheet.vMoveCursor(col, 4, 0, 0, 1);
        ClearNotes();
        Key(VK_F2);
        ASSERT_TRUE(Editor() != NULL);
        Key(VK_END);
        for (int i = 0; i < 12; ++i)
            Key(VK_BACK);
        EXPECT_EQ("", EditorText());
        Key(VK_RETURN);
        EXPECT_EQ(NULL, Editor());
        EXPECT_TRUE(sheet.Cells().IsMissing(col, 4));
        EXPECT_EQ(1u, NotesOf(WM_SS_CELLCHANGE).size());
    }
}

TEST_F(EditGrid, NegativeNumbersOnlyWhereTheCellAllowsThem)
{
    struct Case {
        long col;
        short allowNegative;
        const char* cell;
    } cases[] = {
        {kColLong, 0, "5"},
        {kColLong, 1, "-5"},
        {kColDouble, 0, "5,00"},
        {kColDouble, 1, "-5,00"},
    };
    long row = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(row);
        sheet.vAllowNegative(c.col, row, c.allowNegative);
        sheet.vMoveCursor(c.col, row, 0, 0, 1);
        TypeKeys("-5");
        Key(VK_RETURN);
        EXPECT_EQ(c.cell, CellText(c.col, row));
        ++row;
    }
}

TEST_F(EditGrid, AMaskedEditLeftByUpOrDownMovesTheCursor)
{
    sheet.vMoveCursor(kColLong, 3, 0, 0, 1);
    TypeKeys("7");
    Key(VK_DOWN);
    long value = 0;
    sheet.bGetLongData(kColLong, 3, value);
    EXPECT_EQ(7, value);
    EXPECT_EQ(4, sheet.lGetCursorRow());
    TypeKeys("8");
    Key(VK_UP);
    sheet.bGetLongData(kColLong, 4, value);
    EXPECT_EQ(8, value);
    EXPECT_EQ(3, sheet.lGetCursorRow());
    TypeKeys("9");
    Key(VK_ESCAPE);
    sheet.bGetLongData(kColLong, 3, value);
    EXPECT_EQ(7, value);
    EXPECT_EQ(3, sheet.lGetCursorRow());
}

// A key the masked editor cannot show as it would read is refused with the warning beep in a cell
// as in a dialog, and Return writes what the editor shows: 12345 typed into a time cell showed
// 12345 and wrote 12:34, and 123456, Left three times and the comma showed 123,456 in an amount
// cell and stored 123,46, without a word.
TEST_F(EditGrid, AKeyTheEditorCannotShowAsItReadsIsRefusedWithTheBeep)
{
    struct Case {
        long col;
        std::function<void()> keys;
        const char* shown;
        double value;
    } cases[] = {
        {kColTime, [] { TypeKeys("12345"); }, "1234", 12 * 60 + 34},
        {kColDouble, [] {
             TypeKeys("123456");
             for (int i = 0; i < 3; ++i)
                 Key(VK_LEFT);
             TypeKeys(",");
         }, "123.456", 123456},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        sheet.vMoveCursor(c.col, 2, 0, 0, 1);
        MessageBoxCatcher boxes(IDOK);
        BeepCounter beeps;
        ASSERT_TRUE(beeps.Counting());
        c.keys();
        EXPECT_EQ(c.shown, EditorText());
        EXPECT_EQ(1, beeps.Take());
        Key(VK_RETURN);
        EXPECT_EQ(NULL, Editor());
        EXPECT_EQ(0u, boxes.Count());
        double value = -1;
        QV_TIME time = {};
        if (c.col == kColTime && sheet.bGetTimeData(c.col, 2, &time))
            value = time.part.byHour * 60 + time.part.byMinute;
        else if (c.col == kColDouble)
            sheet.bGetDoubleData(c.col, 2, value);
        EXPECT_DOUBLE_EQ(c.value, value);
    }
}

TEST_F(EditGrid, ATimeCellInRangeModeTakesNegativeTimes)
{
    sheet.vSetTimeFormat(kColTime, 1, 1, SS_ALIGN_LEFT);
    sheet.vMoveCursor(kColTime, 1, 0, 0, 1);
    Key(VK_F2);
    CQorTimeEdit* pTime = dynamic_cast<CQorTimeEdit*>(Editor());
    ASSERT_TRUE(pTime != NULL);
    EXPECT_EQ(1, pTime->GetMode());
    Key(VK_ESCAPE);
}

// The editor of an amount cell shows what the cell holds, and leaving it unchanged changes
// nothing: an amount of eleven integer digits or more opened an empty editor, and leaving it made
// the cell empty; the editor showed two decimals whatever the cell's format (1,234 as 1,23, which
// Return wrote).
TEST_F(EditGrid, AnAmountStaysInTheCellThroughItsEditor)
{
    struct Case {
        double value;
        short allowNegative;
        short decimals;
        UINT leaving;
    } cases[] = {
        {12345678901.5, 1, 2, VK_RETURN}, {99999999999.99, 1, 2, VK_TAB}, {-12345678901.5, 1, 2, 0},
        {1234567890.25, 1, 2, VK_RETURN}, {12345678901.5, 0, 2, VK_RETURN}, {9999999999999.99, 1, 2, VK_RETURN},
        {1.234, 1, 3, VK_RETURN}, {-7654321.125, 1, 3, VK_TAB}, {5, 0, 0, VK_RETURN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " leaving " + std::to_string(c.leaving));
        sheet.vSetDoubleFormat(kColDouble, 2, c.decimals, SS_ALIGN_RIGHT);
        sheet.vAllowNegative(kColDouble, 2, c.allowNegative);
        sheet.vSetDoubleData(kColDouble, 2, c.value);
        std::string shown = CellText(kColDouble, 2);
        sheet.vMoveCursor(kColDouble, 2, 0, 0, 1);
        MessageBoxCatcher boxes;
        Key(VK_F2);
        CQorFloatEdit* editor = dynamic_cast<CQorFloatEdit*>(Editor());
        ASSERT_TRUE(editor != NULL);
        double edited = 0;
        editor->GetValue(&edited, 0);
        EXPECT_DOUBLE_EQ(c.value, edited) << EditorText();
        if (c.leaving)
            Key(c.leaving);
        else
            ::SetFocus(host); // a click elsewhere
        Pump();
        EXPECT_EQ(NULL, Editor());
        EXPECT_EQ(0u, boxes.Count());
        double value = 0;
        EXPECT_EQ(1, sheet.bGetDoubleData(kColDouble, 2, value));
        EXPECT_DOUBLE_EQ(c.value, value);
        EXPECT_EQ(shown, CellText(kColDouble, 2));
        ::SetFocus(Grid());
    }
}

// The editor of a time cell shows the time the cell shows, and Return writes it back as it was:
// in range mode -1:30 came back as 255:30 with the format message, -0:30 as 3:46 without one.
// A time of day of 100 hours, which the cell shows, was written back as 10:00 without a word.
TEST_F(EditGrid, ATimeCellsEditorShowsItsTimeAndReturnKeepsIt)
{
    struct Case {
        short rangeMode;
        int hour, minute;
        const char* cell;
        const char* editor;
        size_t boxes;   // the format message: the editor corrected a time no time of day has
    } cases[] = {
        {1, -1, 30, "-01:30", "-1:30", 0}, {1, 0, -30, "-00:30", "-0:30", 0}, {1, -12, 5, "-12:05", "-12:05", 0},
        {1, 23, 59, "23:59", "23:59", 0}, {0, 100, 0, "100:00", "100:00", 1}, {0, -1, 30, "-01:30", "-1:30", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        sheet.vSetTimeFormat(kColTime, 2, c.rangeMode, SS_ALIGN_LEFT);
        QV_TIME time = {};
        time.part.byHour = (BYTE)c.hour;
        time.part.byMinute = (BYTE)c.minute;
        sheet.vSetTimeData(kColTime, 2, time);
        ASSERT_EQ(c.cell, CellText(kColTime, 2));
        sheet.vMoveCursor(kColTime, 2, 0, 0, 1);
        MessageBoxCatcher boxes;
        Key(VK_F2);
        EXPECT_EQ(c.editor, EditorText());
        Key(VK_RETURN);
        EXPECT_EQ(c.boxes, boxes.Count());
        if (Editor() != NULL)
            Key(VK_ESCAPE);
        EXPECT_EQ(NULL, Editor());
        EXPECT_EQ(c.cell, CellText(kColTime, 2));
        ::SetFocus(Grid());
    }
}

// A negative time typed into a cell in range mode comes back through the editor as it was typed.
TEST_F(EditGrid, ANegativeTimeTypedInRangeModeKeepsItsWorth)
{
    sheet.vSetTimeFormat(kColTime, 3, 1, SS_ALIGN_LEFT);
    for (const char* typed : {"-1,30", "-0,30", "-12,05"}) {
        SCOPED_TRACE(typed);
        sheet.vMoveCursor(kColTime, 3, 0, 0, 1);
        TypeKeys(typed);
        Key(VK_RETURN);
        std::string cell = CellText(kColTime, 3);
        sheet.vMoveCursor(kColTime, 3, 0, 0, 1);
        MessageBoxCatcher boxes;
        Key(VK_F2);
        Key(VK_RETURN);
        EXPECT_EQ(0u, boxes.Count());
        EXPECT_EQ(NULL, Editor());
        EXPECT_EQ(cell, CellText(kColTime, 3));
        EXPECT_EQ('-', cell[0]) << cell;
    }
}

TEST_F(EditGrid, CellsWithoutAnEditorStayClosed)
{
    for (long col : {kColCheck, kColKtoNr, kColDateTime}) {
        SCOPED_TRACE(col);
        sheet.vMoveCursor(col, 1, 0, 0, 1);
        Key(VK_F2);
        Key('A');
        Key('5');
        EXPECT_EQ(Grid(), ::GetFocus());
        EXPECT_EQ(NULL, ::GetWindow(Grid(), GW_CHILD));
    }
    // The grid kept its focus notices: leaving it is reported.
    ClearNotes();
    ::SetFocus(host);
    EXPECT_EQ(1u, NotesOf(WM_SS_KILLFOCUS).size());
}

TEST_F(EditGrid, ReadOnlyCellsAndOtherKeysOpenNothing)
{
    sheet.vAllowEdit(kColText, 1, 0);
    Key('A');
    Key(VK_F2);
    EXPECT_EQ(Grid(), ::GetFocus());
    sheet.vMoveCursor(kColText, 2, 0, 0, 1);
    for (UINT key : {(UINT)VK_F1, (UINT)VK_F3, (UINT)VK_F5, (UINT)VK_INSERT, (UINT)VK_SPACE})
        Key(key);
    EXPECT_EQ(Grid(), ::GetFocus());
    EXPECT_EQ("Alt", CellText(kColText, 2));
}

// An amount cell's editor in overwrite mode: a mark over the decimal separator typed again, and
// what Return writes back into the cell.
#include <string>
#include "BeepCounter.h"
#include "EditHost.h"
#include "MessageBoxCatcher.h"
#include "controls/edit/QorFloatEdit.h"

namespace {
std::pair<int, int> EditorSelection(CWnd* editor)
{
    DWORD from = 0, to = 0;
    editor->SendMessage(EM_GETSEL, (WPARAM)&from, (LPARAM)&to);
    return {(int)from, (int)to};
}

// Home, Right up to from, Shift+Right up to to.
void MarkWithKeys(CWnd* editor, int from, int to)
{
    Key(VK_HOME);
    for (int i = 0; i < 20 && EditorSelection(editor).first < from; ++i)
        Key(VK_RIGHT);
    for (int i = 0; i < 20 && EditorSelection(editor).second < to; ++i)
        Key(VK_RIGHT, kShiftKey);
}

class SheetAmountMark : public EditGrid {
protected:
    void TearDown() override
    {
        CQorFloatEdit::InsertMode(1);
        EditGrid::TearDown();
    }
};
}

// 3 and 4 typed over the marked "8,1" of 12.345.678,12, the decimal key and 5: the 5 takes the
// marked decimal's place, and the 2 after the mark stays.
TEST_F(SheetAmountMark, DecimalsTypedAfterMoreIntegerDigitsThanMarkedTakeTheMarkedPlaces)
{
    sheet.vMoveCursor(kColDouble, 2, 0, 0, 1);
    TypeKeys("12345678,12");
    ASSERT_TRUE(Editor() != NULL);
    ASSERT_EQ("12.345.678,12", EditorText());
    Key(VK_INSERT);
    MarkWithKeys(Editor(), 9, 12);
    ASSERT_EQ(std::make_pair(9, 12), EditorSelection(Editor()));
    MessageBoxCatcher boxes(IDOK);
    BeepCounter beeps;
    ASSERT_TRUE(beeps.Counting());
    TypeKeys("34,5");
    EXPECT_EQ("123.456.734,52", EditorText());
    EXPECT_EQ(0, beeps.Take());
    Key(VK_RETURN);
    EXPECT_EQ(NULL, Editor());
    EXPECT_EQ(0u, boxes.Count());
    double value = -1;
    ASSERT_TRUE(sheet.bGetDoubleData(kColDouble, 2, value));
    EXPECT_DOUBLE_EQ(123456734.52, value);
}

// 3 typed over the marked "8,1" of 12.345.678,12, the decimal key and 5: the separator stays, the
// 5 takes the marked decimal's place, and Return writes what the editor shows.
TEST_F(SheetAmountMark, AMarkOverTheSeparatorTypedAgainIsWrittenBackAsShown)
{
    sheet.vMoveCursor(kColDouble, 2, 0, 0, 1);
    TypeKeys("12345678,12");
    ASSERT_TRUE(Editor() != NULL);
    Key(VK_INSERT);
    MarkWithKeys(Editor(), 9, 12);
    ASSERT_EQ(std::make_pair(9, 12), EditorSelection(Editor()));
    MessageBoxCatcher boxes(IDOK);
    BeepCounter beeps;
    ASSERT_TRUE(beeps.Counting());
    TypeKeys("3,5");
    EXPECT_EQ("12.345.673,52", EditorText());
    EXPECT_EQ(0, beeps.Take());
    Key(VK_RETURN);
    EXPECT_EQ(NULL, Editor());
    EXPECT_EQ(0u, boxes.Count());
    double value = -1;
    ASSERT_TRUE(sheet.bGetDoubleData(kColDouble, 2, value));
    EXPECT_DOUBLE_EQ(12345673.52, value);
}

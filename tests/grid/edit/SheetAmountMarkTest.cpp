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

// The marked "8,1" of 12.345.678,12 typed over: the separator stays, the typed digits go in front
// of it, the decimal key leads on to the marked decimal's place and the 2 after the mark stays;
// Return writes what the editor shows. With 3 and 4 typed, the 5 after the decimal key went over
// the 2 that was not marked, and Return wrote 123456734.5.
TEST_F(SheetAmountMark, AMarkOverTheSeparatorTypedAgainIsWrittenBackAsShown)
{
    const struct {
        const char* typed; const char* shown; double value;
    } cases[] = {
        {"3,5", "12.345.673,52", 12345673.52},
        {"34,5", "123.456.734,52", 123456734.52},
    };
    for (const auto& c : cases) {
        sheet.vMoveCursor(kColDouble, 2, 0, 0, 1);
        TypeKeys("12345678,12");
        ASSERT_TRUE(Editor() != NULL) << c.typed;
        ASSERT_EQ("12.345.678,12", EditorText());
        Key(VK_INSERT);
        MarkWithKeys(Editor(), 9, 12);
        ASSERT_EQ(std::make_pair(9, 12), EditorSelection(Editor())) << c.typed;
        MessageBoxCatcher boxes(IDOK);
        BeepCounter beeps;
        ASSERT_TRUE(beeps.Counting());
        TypeKeys(c.typed);
        EXPECT_EQ(c.shown, EditorText()) << c.typed;
        EXPECT_EQ(0, beeps.Take()) << c.typed;
        Key(VK_RETURN);
        EXPECT_EQ(NULL, Editor()) << c.typed;
        EXPECT_EQ(0u, boxes.Count()) << c.typed;
        double value = -1;
        ASSERT_TRUE(sheet.bGetDoubleData(kColDouble, 2, value));
        EXPECT_DOUBLE_EQ(c.value, value) << c.typed;
        CQorFloatEdit::InsertMode(1);
    }
}

// A dead key's accent before a separator key the masked editor of a cell refuses: the cell gets
// what the editor showed before the key.
#include "BeepCounter.h"
#include "EditHost.h"
#include "MessageBoxCatcher.h"

// The comma typed with a dead key's accent before it, where the amount's editor refuses it (before
// the last three digits of 123456), types nothing: the accent released the hold on the refused
// key, the editor showed 123,456 and Return stored 123,46 without a word.
TEST_F(EditGrid, ARefusedCommaAfterADeadKeyTypesNothingInAnAmountCell)
{
    sheet.vMoveCursor(kColDouble, 2, 0, 0, 1);
    ::SetFocus(Grid());
    TypeKeys("123456");
    ASSERT_TRUE(Editor() != NULL);
    HWND editor = Editor()->m_hWnd;
    for (int i = 0; i < 3; ++i)
        Key(VK_LEFT);
    BeepCounter beeps;
    ASSERT_TRUE(beeps.Counting());
    ::SendMessageA(editor, WM_KEYDOWN, VK_OEM_COMMA, 1);
    ::SendMessageA(editor, WM_CHAR, '^', 1);
    ::SendMessageA(editor, WM_CHAR, ',', 1);
    ::SendMessageA(editor, WM_KEYUP, VK_OEM_COMMA, 1 | (3u << 30));
    EXPECT_EQ("123.456", EditorText());
    EXPECT_EQ(1, beeps.Take());
    MessageBoxCatcher boxes(IDOK);
    Key(VK_RETURN);
    EXPECT_EQ(NULL, Editor());
    EXPECT_EQ(0u, boxes.Count());
    double value = -1;
    EXPECT_EQ(1, sheet.bGetDoubleData(kColDouble, 2, value));
    EXPECT_DOUBLE_EQ(123456, value);
}

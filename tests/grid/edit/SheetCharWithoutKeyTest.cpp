// Characters sent to a cell's editor without their keys, after a typed key opened it: the editor
// shows what the same keys typed there show, and Return writes it back.
#include <string>
#include "BeepCounter.h"
#include "EditHost.h"
#include "MessageBoxCatcher.h"
#include "controls/edit/QorEdit.h"

namespace {
class SheetCharWithoutKey : public EditGrid {};

struct CellTyped {
    std::string text;
    int beeps;
};
}

// Amount, integer, date and time cells opened by a typed digit, then characters sent alone to the
// editor, against the same characters typed with their keys into a cell of the next row.
TEST_F(SheetCharWithoutKey, CharactersAloneInAnOpenedCellMatchTheirKeys)
{
    struct Case { long col; const char* first; const char* rest; } cases[] = {
        {kColDouble, "1", "2,5"}, {kColDouble, "1", "23,456"}, {kColDouble, "1", ".,7x"},
        {kColLong, "4", "5a6,"},  {kColDate, "0", "503"},      {kColDate, "5", ".3.24"},
        {kColTime, "1", "2,30"},  {kColTime, "9", "45"},
    };
    BeepCounter beeps;
    ASSERT_TRUE(beeps.Counting());
    long row = 1;
    for (const Case& c : cases) {
        CellTyped withKeys, alone;
        for (int pass = 0; pass < 2; ++pass, ++row) {
            if (row > kRows)
                row = 1;
            sheet.vMoveCursor(c.col, row, 0, 0, 1);
            TypeKeys(c.first);
            ASSERT_TRUE(Editor() != NULL) << c.col;
            beeps.Take();
            if (pass == 0) {
                TypeKeys(c.rest);
            } else {
                for (char ch : std::string(c.rest))
                    Editor()->SendMessage(WM_CHAR, (unsigned char)ch, 1);
                Pump();
            }
            CellTyped& typed = pass == 0 ? withKeys : alone;
            typed.text = EditorText();
            typed.beeps = beeps.Take();
            MessageBoxCatcher boxes(IDOK);
            Key(VK_ESCAPE);
            Pump();
        }
        EXPECT_EQ(withKeys.text, alone.text) << c.col << " " << c.first << c.rest;
        EXPECT_EQ(withKeys.beeps, alone.beeps) << c.col << " " << c.first << c.rest;
    }
    EXPECT_EQ(0, ::GetKeyState(VK_SHIFT) & 0x80);
}

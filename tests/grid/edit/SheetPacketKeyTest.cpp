// A cell opened and typed into from an on-screen keyboard, which sends each character as the packet
// key (its key down carries the character, which the message loop turns into WM_CHAR).
#include <string>
#include "BeepCounter.h"
#include "EditHost.h"
#include "LoopKeys.h"
#include "MessageBoxCatcher.h"
#include "controls/edit/QorEdit.h"

namespace {
class SheetPacketKey : public EditGrid {};
}

// Digits from an on-screen keyboard open an amount, integer, date or time cell and are typed there
// as the digit keys type them: the editor shows the same, with the same beeps.
TEST_F(SheetPacketKey, DigitsFromAnOnScreenKeyboardTypeAsTheDigitKeys)
{
    BeepCounter beeps;
    ASSERT_TRUE(beeps.Counting());
    long row = 1;
    for (long col : {kColDouble, kColLong, kColDate, kColTime}) {
        std::string keyed, packet;
        int keyedBeeps = 0, packetBeeps = 0;
        for (int pass = 0; pass < 2; ++pass, ++row) {
            sheet.vMoveCursor(col, row, 0, 0, 1);
            beeps.Take();
            for (char ch : std::string("12")) {
                if (pass == 0)
                    TypeKeys(std::string(1, ch));
                else
                    LoopKeys::PostPacket((unsigned char)ch);
            }
            (pass == 0 ? keyed : packet) = Editor() ? EditorText() : std::string("(no editor)");
            (pass == 0 ? keyedBeeps : packetBeeps) = beeps.Take();
            MessageBoxCatcher boxes(IDOK);
            if (Editor())
                Key(VK_ESCAPE);
            Pump();
        }
        EXPECT_EQ(keyed, packet) << "column " << col << ": digit keys vs on-screen keyboard";
        EXPECT_EQ(keyedBeeps, packetBeeps) << "column " << col << ": " << keyed << " / " << packet;
    }
}

// Quick find typed from an on-screen keyboard: its packet keys, whose characters the message loop
// makes, find what the same keys find.
#include "KeyTyper.h"
#include "LoopKeys.h"
#include "VarSheetHost.h"

// Letters from an on-screen keyboard find the row the letter keys find, and the typed text is the
// same; an umlaut no key of the layout types is found as typed alone.
TEST_F(VarSheetTest, QuickFindFromAnOnScreenKeyboardFindsWhatTheKeysFind)
{
    std::string found[2], typed[2];
    for (int pass = 0; pass < 2; ++pass) {
        CTestVarSheet sheet;
        CreateSheet(sheet);
        Fill(sheet, m_records);
        sheet.Sortieren(1);
        sheet.vSetCurSel(1, 0);
        ::SetFocus(sheet.m_hWnd);
        KeyTyper::PumpMessages();
        ASSERT_EQ(sheet.m_hWnd, ::GetFocus());
        for (unsigned char ch : std::string("mul"))
            pass == 0 ? (void)LoopKeys::PostKey(ch) : LoopKeys::PostPacket(ch);
        found[pass] = Text(sheet, 1, sheet.lGetCurSel());
        typed[pass] = (const char*)sheet.GetQuickFindText();
        if (pass == 1) {
            sheet.SendMessage(WM_TIMER, 1, 0);
            LoopKeys::PostPacket('m');
            LoopKeys::PostPacket(0xFC);
            EXPECT_EQ("m\xfc", std::string(sheet.GetQuickFindText()));
            EXPECT_EQ("M\xdcLL AG", Text(sheet, 1, sheet.lGetCurSel()));
        }
        sheet.DestroyWindow();
    }
    EXPECT_EQ("mul", typed[0]);
    EXPECT_EQ(typed[0], typed[1]);
    EXPECT_EQ(found[0], found[1]);
}

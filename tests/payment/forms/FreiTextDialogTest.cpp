// The dialog "Erstellen des frei veränderbaren Text".
#include <gtest/gtest.h>
#include "FormsTestSupport.h"
#include "DialogDriver.h"
#include "KeyTyper.h"
#include "MessageBoxCatcher.h"
#include "engine/forms/ZvText.h"
#include "../../../resources/Remitto/resource.h"

TEST(FreiTextDialog, ShowsTheTextAndSavesTheEditedTextOnSpeichern)
{
    TempDir dir;
    CZvText text;
    text.m_strText = "alte Zeile";
    text.m_strPath = dir.File("druck04.frt").c_str();
    // Create with no parent gives a modeless dialog, so the test reads and sets its controls
    // directly and must call DestroyWindow at the end.
    ASSERT_TRUE(text.Create(IDD_ZVK_FREITEXT, NULL));
    char gezeigt[64] = {};
    GetDlgItemTextA(text.GetSafeHwnd(), IDC_ZVK_FREITEXT, gezeigt, sizeof gezeigt);
    EXPECT_STREQ(gezeigt, "alte Zeile");
    char knopf[32] = {};
    GetDlgItemTextA(text.GetSafeHwnd(), IDOK, knopf, sizeof knopf);
    EXPECT_STREQ(knopf, "Speichern");

    SetDlgItemTextA(text.GetSafeHwnd(), IDC_ZVK_FREITEXT, "Zeile 1\r\nZeile 2");
    // Sending IDOK as WM_COMMAND runs the same handler as a click; the file must then hold exactly
    // the edited text, CR LF pair included.
    text.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_STREQ(text.m_strText, "Zeile 1\r\nZeile 2");
    EXPECT_EQ(ReadFileBytes(dir.File("druck04.frt")), Bytes().Str("Zeile 1\r\nZeile 2").Get());
    text.DestroyWindow();
}

TEST(FreiTextDialog, CancelSavesNothing)
{
    TempDir dir;
    CZvText text;
    text.m_strText = "Text";
    text.m_strPath = dir.File("druck04.frt").c_str();
    // The catcher sees one window, titled as the dialog, and answers it with IDCANCEL;
    // GetFileAttributesA then finding no file shows that nothing was written.
    MessageBoxCatcher catcher(IDCANCEL);
    EXPECT_EQ(text.DoModal(), IDCANCEL);
    EXPECT_EQ(catcher.Count(), 1u);
    EXPECT_EQ(catcher.Last().caption, "Erstellen des frei ver\xE4nderbaren Text");
    EXPECT_EQ(GetFileAttributesA(dir.File("druck04.frt").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(FreiTextDialog, LoadedTextOfAFormIsEditedAndSavedBesideIt)
{
    TempDir dir;
    dir.Write("druck02.frt", Bytes().Str("gespeichert").Get());
    CZvText text;
    // The .frm path is given, yet the text comes from the .frt beside it, and OK writes that same
    // file back unchanged.
    ASSERT_TRUE(text.LoadFromFile(dir.File("druck02.frm").c_str()));
    EXPECT_STREQ(text.m_strText, "gespeichert");
    MessageBoxCatcher catcher(IDOK);
    EXPECT_EQ(text.DoModal(), IDOK);
    EXPECT_EQ(ReadFileBytes(dir.File("druck02.frt")), Bytes().Str("gespeichert").Get());
}

TEST(FreiTextDialog, OpensWithTheCaretAfterTheTextSoTypingContinuesIt)
{
    TempDir dir;
    CZvText text;
    text.m_strText = "Zeile 1\r\nZeile 2";
    text.m_strPath = dir.File("druck04.frt").c_str();
    // Start values that no real selection gives, so an EM_GETSEL that never ran fails the test; 16
    // is the text's length, 7 + 2 + 7.
    DWORD auswahlAnfang = 1, auswahlEnde = 0;
    DialogDriver driver({[&](HWND dialog) {
        HWND fokus = GetFocus();
        EXPECT_EQ(fokus, GetDlgItem(dialog, IDC_ZVK_FREITEXT));
        SendMessageA(fokus, EM_GETSEL, (WPARAM)&auswahlAnfang, (LPARAM)&auswahlEnde);
        KeyTyper::TypeText(fokus, "!");
        Click(dialog, IDOK);
    }});
    EXPECT_EQ(text.DoModal(), IDOK);
    EXPECT_EQ(auswahlAnfang, 16u);
    EXPECT_EQ(auswahlEnde, 16u);
    EXPECT_STREQ(text.m_strText, "Zeile 1\r\nZeile 2!");
}

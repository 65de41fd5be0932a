// The filtering edit typed into and pasted into with real keys and the clipboard, its filter
// table, the purpose edit's refusal message, and the number text of CDouble.
#include "KeyTyper.h"
#include "MessageBoxCatcher.h"
#include "wizard/controls/Double.h"
#include "wizard/controls/FilterEdit.h"
#include "wizard/controls/VerwendungszweckEdit.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// A filter edit that records the characters it refused.
class CRecordingEdit : public CFilterEdit {
public:
    // Records the refused character, then leaves the reaction to the base class, so typing and
    // pasting behave as in an unmodified edit.
    int OnInvalidChar(int c) override
    {
        refused.push_back((char)c);
        return CFilterEdit::OnInvalidChar(c);
    }
    std::string refused;
};

void SetClipboard(const std::string& text)
{
    ASSERT_TRUE(::OpenClipboard(NULL));
    ::EmptyClipboard();
    // One extra byte for the terminating NUL; CF_TEXT data is read up to it.
    HGLOBAL data = ::GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    memcpy(::GlobalLock(data), text.c_str(), text.size() + 1);
    ::GlobalUnlock(data);
    ::SetClipboardData(CF_TEXT, data);
    ::CloseClipboard();
}

// Returns an empty string when the clipboard cannot be opened or holds no CF_TEXT.
std::string Clipboard()
{
    std::string text;
    if (!::OpenClipboard(NULL))
        return text;
    if (HANDLE data = ::GetClipboardData(CF_TEXT)) {
        text = (const char*)::GlobalLock(data);
        ::GlobalUnlock(data);
    }
    ::CloseClipboard();
    return text;
}

class FilterEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A popup without WS_VISIBLE stays hidden but can still parent the edits.
        m_parent = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 300, 60, NULL, NULL, NULL, NULL);
        ASSERT_NE(m_parent, (HWND)NULL);
    }
    void TearDown() override
    {
        // The edit objects are released while their parent still exists, before DestroyWindow
        // removes the child windows.
        m_edits.clear();
        ::DestroyWindow(m_parent);
    }
    // The filter fields are set before Create; ids count up from 101, one per edit, and m_edits
    // owns each object until TearDown.
    template <class Edit> Edit& Make(int mode, const char* verboten = "", const char* erlaubt = "")
    {
        Edit* edit = new Edit;
        m_edits.emplace_back(edit);
        edit->m_nFilterMode = mode;
        edit->m_strVerboten = verboten;
        edit->m_strErlaubt = erlaubt;
        EXPECT_TRUE(edit->Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(5, 5, 280, 25),
                                 CWnd::FromHandle(m_parent), 100 + (int)m_edits.size()));
        return *edit;
    }
    static std::string Text(CWnd& edit)
    {
        CString text;
        edit.GetWindowText(text);
        return (const char*)text;
    }

    HWND m_parent = NULL;
    std::vector<std::unique_ptr<CFilterEdit>> m_edits;
};

struct FilterCase {
    int mode;
    const char* verboten;
    const char* erlaubt;
    const char* allowed;
    const char* refused;
};

TEST_F(FilterEditTest, EachModeAdmitsItsCharactersAndTheForbiddenSetWinsEverywhere)
{
    // Empty rows refuse everything in modes 5 and 7; the last three rows show the forbidden set
    // winning, for example mode 5 allowing "xy" with "y" forbidden admits x and refuses y.
    const FilterCase cases[] = {
        {0, "", "", "a0 !\xE4~", ""},
        {4, "", "", "Z9.-\xDF", ""},
        {1, "", "", "0123456789", "aZ .,-\xE4"},
        {2, "", "", "azAZmQ", "09 \xE4\xDC-_"},
        {3, "", "", "az09AZ ", "\xE4.-_!"},
        {5, "", "xy,", "xy,", "z0 ."},
        {5, "", "", "", "a0 "},
        {7, "", "", "", "a0 "},
        {0, "!", "", "abc", "!"},
        {1, "5", "", "0469", "5"},
        {5, "y", "xy", "x", "y"},
    };
    for (const FilterCase& c : cases) {
        CFilterEdit edit;
        edit.m_nFilterMode = c.mode;
        edit.m_strVerboten = c.verboten;
        edit.m_strErlaubt = c.erlaubt;
        for (const char* p = c.allowed; *p; ++p)
            EXPECT_TRUE(edit.IsCharAllowed((unsigned char)*p)) << "mode " << c.mode << " char " << *p;
        for (const char* p = c.refused; *p; ++p)
            EXPECT_FALSE(edit.IsCharAllowed((unsigned char)*p)) << "mode " << c.mode << " char " << *p;
    }
}

TEST_F(FilterEditTest, ControlCharactersPassInEveryMode)
{
    // Mode 9 is not in the table above; codes 3, 22, 24 and 26 are the WM_CHAR codes of Ctrl+C,
    // Ctrl+V, Ctrl+X and Ctrl+Z.
    for (int mode : {0, 1, 2, 3, 4, 5, 9}) {
        CFilterEdit edit;
        edit.m_nFilterMode = mode;
        for (int c : {VK_BACK, 3, 22, 24, 26})
            EXPECT_TRUE(edit.IsCharAllowed(c)) << "mode " << mode << " code " << c;
    }
}

TEST_F(FilterEditTest, TypingKeepsOnlyAllowedCharactersAndReportsTheOthers)
{
    CRecordingEdit& edit = Make<CRecordingEdit>(1);
    // In digit mode, "4a1-2 9" keeps 4129 and reports a, - and the space in the order typed.
    KeyTyper::TypeText(edit.m_hWnd, "4a1-2 9");
    EXPECT_EQ(Text(edit), "4129");
    EXPECT_EQ(edit.refused, "a- ");
}

TEST_F(FilterEditTest, BackspaceDeletesInADigitField)
{
    CFilterEdit& edit = Make<CFilterEdit>(1);
    KeyTyper::TypeText(edit.m_hWnd, "123");
    KeyTyper::PressKey(edit.m_hWnd, VK_BACK);
    EXPECT_EQ(Text(edit), "12");
}

TEST_F(FilterEditTest, CtrlCCopiesFromALetterField)
{
    CFilterEdit& edit = Make<CFilterEdit>(2);
    KeyTyper::TypeText(edit.m_hWnd, "Konto");
    // Seeds the clipboard first, so "Konto" there proves that Ctrl+C copied.
    SetClipboard("vorher");
    edit.SetSel(0, -1);
    KeyTyper::PressKey(edit.m_hWnd, 'C', KeyTyper::Control);
    EXPECT_EQ(Clipboard(), "Konto");
}

TEST_F(FilterEditTest, CtrlVPastesTheAllowedCharactersAndReportsOnce)
{
    CFilterEdit& edit = Make<CFilterEdit>(1);
    KeyTyper::TypeText(edit.m_hWnd, "7");
    SetClipboard("1a2b3");
    MessageBoxCatcher boxes(IDOK);
    KeyTyper::PressKey(edit.m_hWnd, 'V', KeyTyper::Control);
    KeyTyper::PumpMessages();
    // "7" plus "1a2b3" gives "7123"; the two refused letters produce a single message.
    EXPECT_EQ(Text(edit), "7123");
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text,
              "Der einzuf\xFCgende Text enth\xE4lt ung\xFCltige Zeichen, diese k\xF6nnen nicht \xFC" "bernommen werden!");
}

TEST_F(FilterEditTest, PastingAForbiddenMarkLeavesItOut)
{
    CFilterEdit& edit = Make<CFilterEdit>(0, "!");
    SetClipboard("ab!c");
    MessageBoxCatcher boxes(IDOK);
    edit.Paste();
    KeyTyper::PumpMessages();
    EXPECT_EQ(Text(edit), "abc");
    EXPECT_EQ(boxes.Count(), 1u);
}

TEST_F(FilterEditTest, PastingAllowedTextShowsNoMessage)
{
    CFilterEdit& edit = Make<CFilterEdit>(3);
    SetClipboard("Rechnung 42");
    MessageBoxCatcher boxes(IDOK);
    edit.Paste();
    KeyTyper::PumpMessages();
    EXPECT_EQ(Text(edit), "Rechnung 42");
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(FilterEditTest, TheEditAsksForArrowsSelectionAndCharacters)
{
    CFilterEdit& edit = Make<CFilterEdit>(0);
    // DLGC_WANTCHARS makes a dialog manager pass typed characters to the edit instead of treating
    // them as mnemonics.
    EXPECT_EQ(edit.SendMessage(WM_GETDLGCODE), (LRESULT)(DLGC_WANTARROWS | DLGC_HASSETSEL | DLGC_WANTCHARS));
}

TEST_F(FilterEditTest, ALetterTypedInADialogIsNoMnemonicOfAnotherControl)
{
    CFilterEdit& edit = Make<CFilterEdit>(2);
    // The '&' makes K the button's mnemonic, so the 'K' of "Konto" would go to the button if the
    // edit did not claim characters.
    HWND knopf = ::CreateWindowExA(0, "BUTTON", "&Kopieren", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 5, 30, 80, 20,
                                   m_parent, (HMENU)200, NULL, NULL);
    ASSERT_NE(knopf, (HWND)NULL);
    edit.SetFocus();
    for (char c : std::string("Konto")) {
        // A hand-built WM_CHAR with repeat count 1, routed through IsDialogMessageA as a dialog's
        // message loop would route it.
        MSG msg = {edit.m_hWnd, WM_CHAR, (WPARAM)(unsigned char)c, 1, 0, {0, 0}};
        if (!::IsDialogMessageA(m_parent, &msg))
            ::DispatchMessageA(&msg);
    }
    EXPECT_EQ(Text(edit), "Konto");
}

TEST_F(FilterEditTest, ThePurposeEditNamesTheRefusedCharacter)
{
    CVerwendungszweckEdit& edit = Make<CVerwendungszweckEdit>(0, "#");
    MessageBoxCatcher boxes(IDOK);
    KeyTyper::TypeText(edit.m_hWnd, "R#1");
    EXPECT_EQ(Text(edit), "R1");
    ASSERT_EQ(boxes.Count(), 1u);
    // Only the purpose edit names the refused character, here '#', in its message.
    EXPECT_EQ(boxes.Last().text, "Online Transaktionen mit den Zeichen '#'\nsind f\xFCr diese Bank nicht zul\xE4ssig !");
}

struct DoubleCase {
    double value;
    int decimals;
    char separator;
    int thousands;
    const char* text;
};

TEST(Double, FormatsDecimalsSeparatorAndThousands)
{
    // 999.999 rounds up into a new thousands group, 12.6 with -2 decimals becomes "13" without a
    // separator, and -0.26 with one decimal becomes "-0,3".
    const DoubleCase cases[] = {
        {-1234.5, 2, ',', 1, "-1.234,50"},
        {-123.5, 2, ',', 1, "-123,50"},
        {1234567.891, 2, ',', 1, "1.234.567,89"},
        {1234567.891, 2, ',', 0, "1234567,89"},
        {1234.5, 2, '.', 0, "1234.50"},
        {999.999, 2, ',', 1, "1.000,00"},
        {100000, 0, ',', 1, "100.000"},
        {-100000, 0, ',', 1, "-100.000"},
        {0, 3, ',', 1, "0,000"},
        {12.6, -2, ',', 1, "13"},
        {-0.26, 1, ',', 1, "-0,3"},
    };
    for (const DoubleCase& c : cases)
        EXPECT_STREQ(CDouble(c.value, c.decimals, c.separator, c.thousands).GetText(), c.text)
            << c.value << " " << c.decimals;
}

} // namespace

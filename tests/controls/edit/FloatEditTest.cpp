// The amount edit: typing with separators and sign, values shown and read, range on
// leaving the field, stepping, pasting and the option string.
#include <gtest/gtest.h>
#include "BeepCounter.h"
#include "EditHost.h"
#include "KeyTyper.h"
#include "controls/edit/QorFloatEdit.h"
#include "controls/buttons/CurrencyButton.h"

using KeyTyper::PressKey;
using KeyTyper::TypeText;

namespace {
class FloatEditWindow : public ::testing::Test {
protected:
    void SetUp() override { CQorFloatEdit::InsertMode(1); }
    void Make(CQorFloatEdit& edit, const char* mask, double min, double max, UINT id = 100, DWORD style = 0)
    {
        ASSERT_EQ(1, edit.Create(WS_VISIBLE | WS_BORDER | style, RECT{10, 10, 200, 32}, host.wnd(), id));
        edit.SetMask(mask, 0);
        if (min != -9.9e90 || max != 9.9e90)
            edit.SetRange(min, max, 0.5);
        ::SetFocus(edit.m_hWnd);
    }
    EditHost host;
};
}

TEST_F(FloatEditWindow, TypingFollowsDigitsSeparatorAndSign)
{
    struct Case { const char* mask; double min; const char* typed; const char* shown; double value; } cases[] = {
        {"", -9.9e90, "123456789", "123.456.789", 123456789.0},
        {"", -9.9e90, "1234567,89", "1.234.567,89", 1234567.89},
        {"", -9.9e90, "12,345", "12,34", 12.34},
        {"", -9.9e90, "12,3,4", "12,34", 12.34},
        {"999,99", -9.9e90, "12345", "123", 123.0},
        {"999", -9.9e90, "1,5", "15", 15.0},
        {"", -10, "-12,5", "-12,5", -12.5},
        {"", -10, "12-", "-12", -12.0},
        {"", 0, "-12", "12", 12.0},
        {"", -9.9e90, "1a2b", "12", 12.0},
    };
    for (const Case& c : cases) {
        CQorFloatEdit edit;
        Make(edit, c.mask, c.min, 9.9e90);
        TypeText(edit.m_hWnd, c.typed);
        EXPECT_EQ(c.shown, WindowText(edit.m_hWnd)) << c.mask << " " << c.typed;
        double value = 0;
        EXPECT_EQ(1, edit.GetValue(&value, 0));
        EXPECT_DOUBLE_EQ(c.value, value) << c.mask << " " << c.typed;
        edit.DestroyWindow();
    }
}

// A field entered with its text selected: the sign typed over a selection from the start
// replaces it like a digit, so the amount typed is the amount read; a selection further right
// keeps its digits and the sign goes in front.
TEST_F(FloatEditWindow, ASignTypedOverASelectionFromTheStartReplacesIt)
{
    struct Case { double before; int selStart, selEnd; const char* typed; const char* shown; double value; } cases[] = {
        {0, 0, -1, "-25,50", "-25,50", -25.5},
        {10.5, 0, -1, "-7", "-7", -7.0},
        {1234, 0, 1, "-9", "-9.234,00", -9234.0},
        {12.5, 3, 5, "-", "-12,50", -12.5},
        {0, 0, -1, "25,50-", "-25,50", -25.5},
    };
    for (const Case& c : cases) {
        CQorFloatEdit edit;
        Make(edit, "9999999999,99", -9.9e90, 9.9e90);
        edit.SetNK(2);
        edit.SetValue(c.before);
        ::SendMessageA(edit.m_hWnd, EM_SETSEL, c.selStart, c.selEnd);
        TypeText(edit.m_hWnd, c.typed);
        EXPECT_EQ(c.shown, WindowText(edit.m_hWnd)) << c.before << " " << c.typed;
        double value = 0;
        EXPECT_EQ(1, edit.GetValue(&value, 0));
        EXPECT_DOUBLE_EQ(c.value, value) << c.before << " " << c.typed;
        edit.DestroyWindow();
    }
}

TEST(FloatEditValues, SetValueShowsTheDecimalPlaces)
{
    struct Case { const char* mask; const char* options; double value; const char* shown; } cases[] = {
        {"", "", 2.5, "2,50"},       {"", "+Z", 2.5, "2,5"},       {"", "+Z", 3.0, "3"},
        {"", "", 1234567.891, "1.234.567,89"}, {"9999", "", 12.7, "13"}, {"", "", -0.5, "-0,50"},
        {"999,999", "", 1.0, "1,000"},
    };
    EditHost host;
    for (const Case& c : cases) {
        CQorFloatEdit edit;
        ASSERT_EQ(1, edit.Create(WS_VISIBLE, RECT{10, 10, 200, 32}, host.wnd(), 100));
        edit.SetMask(c.mask, 0);
        CString options(c.options);
        edit.ParseAddInfo(options);
        ASSERT_EQ(1, edit.SetValue(c.value));
        EXPECT_EQ(c.shown, WindowText(edit.m_hWnd)) << c.value << " " << c.options;
        edit.DestroyWindow();
    }
    CQorFloatEdit empty;
    double value = 7;
    EXPECT_EQ(1, empty.GetValue(&value, 1));
    EXPECT_EQ(0.0, value);
    EXPECT_EQ(0, empty.GetValue(NULL, 0));
}

// An amount with more integer digits than the mask takes is refused and the field keeps its
// value; one that fits is shown whole and reads back.
TEST(FloatEditValues, AValueThatDoesNotFitIsRefusedNotCut)
{
    struct Case { const char* mask; double value; int result; const char* shown; } cases[] = {
        {"99,99", -1234.25, 0, "1,00"},     {"99,99", 123.0, 0, "1,00"},
        {"99,99", -12.25, 1, "-12,25"},     {"99,99", 99.25, 1, "99,25"},
        {"9999999999,99", -9999999999.0, 1, "-9.999.999.999,00"},
        {"9999999999,99", 12345678901.0, 0, "1,00"},
    };
    EditHost host;
    for (const Case& c : cases)
        ExpectValueSet<CQorFloatEdit>(host, c.mask, 1.0, c.value, c.result, c.shown);
}

TEST_F(FloatEditWindow, LeavingTheFieldClampsAndWarns)
{
    struct Case { const char* typed; const char* shown; int changes; const char* warning; } cases[] = {
        {"150", "100,00", 1, "Der eingegebene Wert ist zu gro\xDF!\n\nEr wird auf den H\xF6" "chstwert gesetzt."},
        {"-5", "0,00", 1, "Der eingegebene Wert ist zu klein!\n\nEr wird auf den Mindestwert gesetzt."},
        {"5,5", "5,50", 0, ""},
        {"", "", 0, ""},
    };
    for (const Case& c : cases) {
        CQorFloatEdit edit, other;
        Make(other, "", -9.9e90, 9.9e90, 101);
        Make(edit, "", -9.9e90, 9.9e90, 100);
        TypeText(edit.m_hWnd, c.typed);
        edit.SetRange(0, 100, 1);
        ExpectLeft(LeaveField(host, edit.m_hWnd, other.m_hWnd), c.shown, c.changes, c.warning, c.typed);
        edit.DestroyWindow();
        other.DestroyWindow();
    }
}

// A limit with more decimals than the field shows is corrected to the last value within the
// range that the field shows: 99999,99 in a field without decimals showed 100.000, beyond the
// maximum, and was read back so.
TEST_F(FloatEditWindow, LeavingTheFieldClampsToALimitItsDecimalsShow)
{
    const char* tooBig = "Der eingegebene Wert ist zu gro\xDF!\n\nEr wird auf den H\xF6" "chstwert gesetzt.";
    const char* tooSmall = "Der eingegebene Wert ist zu klein!\n\nEr wird auf den Mindestwert gesetzt.";
    struct Case {
        const char* mask; double min, max; const char* typed; const char* shown; double value; const char* warning;
    } cases[] = {
        {"9999999", 0, 99999.99, "150000", "99.999", 99999, tooBig},
        {"9999999", -5.5, 100, "-7", "-5", -5, tooSmall},
        {"999,9", 0, 99.99, "150", "99,9", 99.9, tooBig},
        {"999,99", 0, 99.99, "150", "99,99", 99.99, tooBig},
    };
    for (const Case& c : cases) {
        CQorFloatEdit edit, other;
        Make(other, "", -9.9e90, 9.9e90, 101);
        Make(edit, c.mask, -9.9e90, 9.9e90, 100);
        TypeText(edit.m_hWnd, c.typed);
        edit.SetRange(c.min, c.max, 1);
        ExpectLeft(LeaveField(host, edit.m_hWnd, other.m_hWnd), c.shown, 1, c.warning, c.typed);
        double value = 0;
        edit.GetValue(&value, 0);
        EXPECT_DOUBLE_EQ(c.value, value) << c.typed;
        edit.DestroyWindow();
        other.DestroyWindow();
    }
}

TEST_F(FloatEditWindow, ArrowsStepOnlyWithAScrollBar)
{
    struct Case { DWORD style; const char* afterUp; const char* afterTwoDowns; } cases[] = {
        {WS_VSCROLL, "1,50", "0,50"}, {0, "1,00", "1,00"},
    };
    for (const Case& c : cases) {
        CQorFloatEdit edit;
        Make(edit, "", 0, 1.5, 100, c.style);
        edit.SetValue(1);
        SendMessageA(edit.m_hWnd, WM_VSCROLL, SB_LINEUP, 0);
        EXPECT_EQ(c.afterUp, WindowText(edit.m_hWnd)) << c.style;
        SendMessageA(edit.m_hWnd, WM_VSCROLL, SB_LINEUP, 0); // stays at the maximum
        EXPECT_EQ(c.afterUp, WindowText(edit.m_hWnd)) << c.style;
        SendMessageA(edit.m_hWnd, WM_VSCROLL, SB_LINEDOWN, 0);
        SendMessageA(edit.m_hWnd, WM_VSCROLL, SB_LINEDOWN, 0);
        EXPECT_EQ(c.afterTwoDowns, WindowText(edit.m_hWnd)) << c.style;
        edit.DestroyWindow();
    }
}

TEST_F(FloatEditWindow, PastedAmountsLoseTheirGrouping)
{
    struct Case { const char* clip; const char* shown; } cases[] = {
        {"1.234,56", "1.234,56"}, {"-42,1", "-42,1"}, {"12 345", "12.345"}, {"12a", "7"}, {"1-2", "7"},
        {"1234567890,12", "1.234.567.890,12"},
        // What the field cannot hold as an amount of its shape leaves it as it was.
        {"1,2,3", "7"}, {"12,345", "7"}, {"123456789012345", "7"}, {"12345678901", "7"},
    };
    for (const Case& c : cases) {
        CQorFloatEdit edit;
        Make(edit, "", -9.9e90, 9.9e90);
        TypeText(edit.m_hWnd, "7");
        PutClipboard(edit.m_hWnd, c.clip);
        PressKey(edit.m_hWnd, 'V', KeyTyper::Control);
        EXPECT_EQ(c.shown, WindowText(edit.m_hWnd)) << c.clip;
        edit.DestroyWindow();
    }
}

TEST_F(FloatEditWindow, InsertModeIsSharedByAllAmountEdits)
{
    CQorFloatEdit first, second;
    Make(first, "", -9.9e90, 9.9e90, 100);
    Make(second, "", -9.9e90, 9.9e90, 101);
    PressKey(second.m_hWnd, VK_INSERT);
    EXPECT_EQ(0, first.GetInsertMode());
    CQorFloatEdit::InsertMode(1);
    EXPECT_EQ(1, second.GetInsertMode());
}

// ---- the currency button ----------------------------------------------------------------------

namespace {
// Currencies with their mnemonic letters.
struct Currencies {
    CObList list;
    Currencies()
    {
        list.AddTail(new CSelItem(978, "&Euro", NULL));
        list.AddTail(new CSelItem(840, "US-&Dollar", NULL));
        list.AddTail(new CSelItem(756, "Schweizer &Franken", NULL));
    }
    ~Currencies()
    {
        while (!list.IsEmpty())
            delete (CSelItem*)list.RemoveHead();
    }
};

// The child of host with the class "QorCurBtn", or null.
HWND FindButtonWindow(HWND host)
{
    for (HWND child = ::GetWindow(host, GW_CHILD); child != NULL; child = ::GetWindow(child, GW_HWNDNEXT)) {
        char cls[32] = "";
        ::GetClassNameA(child, cls, sizeof cls);
        if (strcmp(cls, "QorCurBtn") == 0)
            return child;
    }
    return NULL;
}
}

TEST_F(FloatEditWindow, LetterKeysChooseTheCurrencyAndTypeNothing)
{
    ASSERT_EQ(1, CCurrencyButton::RegisterClassA(NULL));
    CQorFloatEdit edit;
    Make(edit, "99999,99", -9.9e90, 9.9e90);
    ::SetWindowTextA(edit.m_hWnd, "|+C");
    CCurrencyButton* button = edit.GetCurBtn();
    ASSERT_TRUE(button != NULL);
    EXPECT_EQ(FindButtonWindow(host.hwnd()), button->m_hWnd);
    Currencies currencies;
    button->SetSelItemList(&currencies.list, 0, 1);
    TypeText(edit.m_hWnd, "12");
    struct Case { UINT key; long currency; } cases[] = {{'D', 840}, {'F', 756}, {'X', 756}, {'E', 978}};
    for (const Case& c : cases) {
        PressKey(edit.m_hWnd, c.key);
        EXPECT_EQ(c.currency, button->GetParam()) << (char)c.key;
        EXPECT_EQ("12", WindowText(edit.m_hWnd)) << (char)c.key;
    }
}

TEST_F(FloatEditWindow, AButtonClassOfAnotherKindGivesNoCurrencyButton)
{
    // "QorCurBtn" taken by the select button's procedure: its windows get select buttons.
    ASSERT_EQ(1, CSelectButton::RegisterClassA());
    WNDCLASSA wc;
    ASSERT_TRUE(::GetClassInfoA(AfxGetInstanceHandle(), "QorSelBtn", &wc));
    wc.lpszClassName = "QorCurBtn";
    ::UnregisterClassA("QorCurBtn", wc.hInstance);
    ASSERT_TRUE(::RegisterClassA(&wc));
    CQorFloatEdit edit;
    Make(edit, "99999,99", -9.9e90, 9.9e90);
    ::SetWindowTextA(edit.m_hWnd, "|+C");
    HWND window = FindButtonWindow(host.hwnd());
    ASSERT_TRUE(window != NULL);
    ASSERT_TRUE(DYNAMIC_DOWNCAST(CSelectButton, CWnd::FromHandlePermanent(window)) != NULL);
    EXPECT_TRUE(edit.GetCurBtn() == NULL);
    TypeText(edit.m_hWnd, "12");
    PressKey(edit.m_hWnd, 'D');
    EXPECT_EQ("12", WindowText(edit.m_hWnd));
    ::DestroyWindow(window);
    ::UnregisterClassA("QorCurBtn", wc.hInstance);
}

TEST_F(FloatEditWindow, AButtonWhoseWindowDiedIsForgotten)
{
    ASSERT_EQ(1, CCurrencyButton::RegisterClassA(NULL));
    CQorFloatEdit edit;
    Make(edit, "99999,99", -9.9e90, 9.9e90);
    ::SetWindowTextA(edit.m_hWnd, "|+C");
    ASSERT_TRUE(edit.GetCurBtn() != NULL);
    ::DestroyWindow(FindButtonWindow(host.hwnd()));
    EXPECT_TRUE(edit.GetCurBtn() == NULL);
    PressKey(edit.m_hWnd, 'E');
}

// The numeric pad's decimal key gives "." on US, UK and Swiss layouts and "," on a German
// one; in every case it types the decimal separator.
TEST_F(FloatEditWindow, NumericPadDecimalKeyTypesTheDecimalSeparator)
{
    struct Case { char layoutChar; const char* before; const char* after; const char* shown; double value; } cases[] = {
        {'.', "1", "5", "1,5", 1.5},
        {',', "1", "5", "1,5", 1.5},
        {'.', "1234", "75", "1.234,75", 1234.75},
        {'.', "1,5", "", "1,5", 1.5},  // a second separator is still refused
    };
    for (const Case& c : cases) {
        CQorFloatEdit edit;
        Make(edit, "", -9.9e90, 9.9e90);
        TypeText(edit.m_hWnd, c.before);
        SendMessageA(edit.m_hWnd, WM_KEYDOWN, VK_DECIMAL, 0x00530001);
        SendMessageA(edit.m_hWnd, WM_CHAR, (WPARAM)(unsigned char)c.layoutChar, 0x00530001);
        SendMessageA(edit.m_hWnd, WM_KEYUP, VK_DECIMAL, 0xC0530001);
        TypeText(edit.m_hWnd, c.after);
        EXPECT_EQ(c.shown, WindowText(edit.m_hWnd)) << c.layoutChar << " " << c.before;
        double value = 0;
        EXPECT_EQ(1, edit.GetValue(&value, 0));
        EXPECT_DOUBLE_EQ(c.value, value) << c.layoutChar << " " << c.before;
        edit.DestroyWindow();
    }
}

// The decimal separator of an amount whose integer part the mask fills is neither deleted nor
// typed over: the decimals would join the integer part beyond the mask's places (Backspace after
// the comma of 12.345,67 in a field of 99999,99 gave 1.234.567, which leaving kept). Where the
// places hold the joined digits, the separator goes.
TEST_F(FloatEditWindow, TheSeparatorOfAFullIntegerPartStaysWithinTheMasksPlaces)
{
    struct Case { const char* mask; const char* script; const char* shown; int beeps; double value; } cases[] = {
        {"99999,99", "<", "12.345,67", 1, 12345.67},
        {"99999,99", ">", "12.345,67", 1, 12345.67},
        {"99999,99", "%", "12.345,67", 1, 12345.67},
        {"9999999,99", "<", "1.234.567", 0, 1234567.0},
    };
    for (const Case& c : cases) {
        CQorFloatEdit edit;
        Make(edit, c.mask, -9.9e90, 9.9e90);
        TypeText(edit.m_hWnd, "12345,67");
        PressKey(edit.m_hWnd, VK_LEFT);
        PressKey(edit.m_hWnd, VK_LEFT);
        if (c.script[0] == '>' || c.script[0] == '%')
            PressKey(edit.m_hWnd, VK_LEFT);
        if (c.script[0] == '%')
            PressKey(edit.m_hWnd, VK_RIGHT, KeyTyper::Shift);
        BeepCounter beeps;
        ASSERT_TRUE(beeps.Counting());
        if (c.script[0] == '<')
            PressKey(edit.m_hWnd, VK_BACK);
        else if (c.script[0] == '>')
            PressKey(edit.m_hWnd, VK_DELETE);
        else
            PressKey(edit.m_hWnd, 'X', KeyTyper::Control);
        EXPECT_EQ(c.shown, WindowText(edit.m_hWnd)) << c.mask << " " << c.script;
        EXPECT_EQ(c.beeps, beeps.Take()) << c.mask << " " << c.script;
        double value = 0;
        EXPECT_EQ(1, edit.GetValue(&value, 0));
        EXPECT_DOUBLE_EQ(c.value, value) << c.mask << " " << c.script;
        edit.DestroyWindow();
    }
}

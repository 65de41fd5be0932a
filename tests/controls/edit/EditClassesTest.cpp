// The window classes of dialog templates, the separators from the system settings, the
// themed border and keys that reach an edit without a parent.
#include <gtest/gtest.h>
#include "EditHost.h"
#include "EditTestResources.h"
#include "KeyTyper.h"
#include "MessageBoxCatcher.h"
#include "controls/edit/QorEditBorder.h"
#include "controls/edit/QorIntEdit.h"
#include "controls/edit/QorPicEdit.h"
#include "controls/edit/QorTimeEdit.h"
#include "controls/menus/TrackMenu.h"

using KeyTyper::PressKey;
using KeyTyper::TypeText;

namespace {
// Modeless dialog built from the IDD_EDIT_CLASSES template with no parent window; the fixture
// creates it with Create rather than DoModal, so the tests can go on while it is open.
class ClassesDialog : public CDialog {
public:
    ClassesDialog() : CDialog(IDD_EDIT_CLASSES, NULL) {}
};

class TemplateEdits : public ::testing::Test {
protected:
    // Registration comes before Create so that the custom window classes named in the template
    // exist when the dialog builds its controls.
    void SetUp() override
    {
        // RegisterControlClasses also returns 1 when the classes are already registered, so this
        // assertion holds in every test that uses the fixture.
        ASSERT_EQ(1, CQorEdit::RegisterControlClasses(GetModuleHandleA(NULL)));
        ASSERT_TRUE(dlg.Create(IDD_EDIT_CLASSES));
        // The dialog is shown and brought to the front so that the SetFocus calls in the tests can
        // put the focus on its edits.
        dlg.ShowWindow(SW_SHOW);
        ::SetForegroundWindow(dlg.m_hWnd);
    }
    // Each test gets a newly created dialog because the previous one is destroyed here.
    void TearDown() override { dlg.DestroyWindow(); }
    // Maps a control id to its permanent MFC object and casts it to T; the result is NULL when no
    // permanent CWnd is attached or when the object is not a T.
    template <class T> T* Item(UINT id)
    {
        return dynamic_cast<T*>(CWnd::FromHandlePermanent(::GetDlgItem(dlg.m_hWnd, id)));
    }
    ClassesDialog dlg;
};
}

TEST_F(TemplateEdits, EachClassMakesItsEdit)
{
    // One row per template control: the edit kind it must report and its read-only flag; only the
    // 32 variant of the picture class is read-only.
    struct Case { UINT id; int kind; int readOnly; } cases[] = {
        {IDC_CLASS_INT, CQorEdit::eKindInt, 0},     {IDC_CLASS_INT_GROUPED, CQorEdit::eKindInt, 0},
        {IDC_CLASS_TIME, CQorEdit::eKindTime, 0},   {IDC_CLASS_PIC, CQorEdit::eKindPic, 0},
        {IDC_CLASS_PIC32, CQorEdit::eKindPic, 1},
    };
    // Streaming c.id into each assertion names the failing control.
    for (const Case& c : cases) {
        CQorEdit* edit = Item<CQorEdit>(c.id);
        ASSERT_TRUE(edit != NULL) << c.id;
        EXPECT_EQ(c.kind, edit->GetEditKind()) << c.id;
        EXPECT_EQ(c.readOnly, edit->GetReadOnly()) << c.id;
    }
    // The export types are checked with dynamic_cast, so these lines pass only if the created
    // object is of that derived type.
    EXPECT_TRUE(Item<CQorIntExport>(IDC_CLASS_INT) != NULL);
    EXPECT_TRUE(Item<CQorTimeExport>(IDC_CLASS_TIME) != NULL);
    EXPECT_TRUE(Item<CQorPicExport>(IDC_CLASS_PIC32) != NULL);
    // The control with IDC_CLASS_OTHER has no CQorEdit behind it, so Item returns NULL.
    EXPECT_TRUE(Item<CQorEdit>(IDC_CLASS_OTHER) == NULL);
    // ES_MULTILINE turns grouping on for an integer edit and leaves the style.
    CQorEdit* grouped = Item<CQorEdit>(IDC_CLASS_INT_GROUPED);
    // The grouped integer edit reports separator 1, and the ES_MULTILINE bit is checked next as
    // cleared from its style; the ungrouped edit reports 0.
    EXPECT_EQ(1, grouped->GetSeparator());
    EXPECT_FALSE(::GetWindowLongA(grouped->m_hWnd, GWL_STYLE) & ES_MULTILINE);
    EXPECT_EQ(0, Item<CQorEdit>(IDC_CLASS_INT)->GetSeparator());
    // The read-only picture edit is also created disabled.
    EXPECT_TRUE(::GetWindowLongA(::GetDlgItem(dlg.m_hWnd, IDC_CLASS_PIC32), GWL_STYLE) & WS_DISABLED);
}

// Before the first key the field shows its mask, "999-999". Each digit replaces the mask text.
// After the third digit the literal '-' is added, giving "123-". The 'x' is refused in a digit
// slot, so "x4" only adds the 4.
TEST_F(TemplateEdits, PatternShowsItsMaskUntilTheFirstKey)
{
    HWND pic = ::GetDlgItem(dlg.m_hWnd, IDC_CLASS_PIC);
    EXPECT_EQ("999-999", WindowText(pic));
    ::SetFocus(pic);
    struct Step { const char* typed; const char* shown; } steps[] = {{"1", "1"}, {"2", "12"}, {"3", "123-"}, {"x4", "123-4"}};
    for (const Step& s : steps) {
        TypeText(pic, s.typed);
        EXPECT_EQ(s.shown, WindowText(pic)) << s.typed;
    }
}

TEST_F(TemplateEdits, GroupedIntegerRegroupsOnKeyRelease)
{
    HWND grouped = ::GetDlgItem(dlg.m_hWnd, IDC_CLASS_INT_GROUPED);
    ::SetFocus(grouped);
    // Dots are inserted as thousands groups when the text is regrouped: the fourth digit turns
    // "1234" into "1.234", and the seventh gives "1.234.567".
    const char* expected[] = {"1", "12", "123", "1.234", "12.345", "123.456", "1.234.567"};
    for (int i = 0; i < 7; ++i) {
        TypeText(grouped, std::string(1, (char)('1' + i)));
        EXPECT_EQ(expected[i], WindowText(grouped));
    }
    long value = 0;
    // Reading the value back ignores the group dots: "1.234.567" yields 1234567.
    EXPECT_EQ(1, Item<CQorIntEdit>(IDC_CLASS_INT_GROUPED)->GetValue(&value, 1));
    EXPECT_EQ(1234567L, value);
}

TEST(EditClasses, RegisteredOnceWithTheirParameters)
{
    HINSTANCE inst = GetModuleHandleA(NULL);
    ASSERT_EQ(1, CQorEdit::RegisterControlClasses(inst));
    // A second call leaves the existing classes as they are and still reports success.
    ASSERT_EQ(1, CQorEdit::RegisterControlClasses(inst)); // already there: left as it is
    // Six class names are checked, each plain name with its 32 variant.
    for (const char* name : {"QorInt", "QorInt32", "QorTime", "QorTime32", "QorPic", "QorPic32"}) {
        WNDCLASSA wc;
        ASSERT_TRUE(GetClassInfoA(inst, name, &wc)) << name;
        // Each class must carry exactly these four style bits, the menu-colour background and no
        // extra window bytes.
        EXPECT_EQ((UINT)(CS_PARENTDC | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW), wc.style) << name;
        EXPECT_EQ((HBRUSH)(COLOR_MENU + 1), wc.hbrBackground) << name;
        EXPECT_EQ(0, wc.cbWndExtra) << name;
    }
}

TEST(EditClasses, SeparatorsFromTheSettingsKeepTheirDefaultWhenAKeyIsMissing)
{
    // Columns are the decimal, thousand, date and time keys and the four characters expected in
    // that order. A NULL value means the key is not written. An empty value counts as missing as
    // well: the last row keeps ',' '.' ':' and takes only '/'.
    struct Case { const char* decimal; const char* thousand; const char* date; const char* time; const char* expected; } cases[] = {
        {";", "'", "-", "h", ";'-h"},
        {NULL, "'", NULL, NULL, ",'.:"},
        {NULL, NULL, NULL, NULL, ",..:"},
        {"", "", "/", "", ",./:"},
    };
    const char* section = "QvEditSeparatorTest";
    for (const Case& c : cases) {
        // A NULL key name deletes the whole section, so no key from the previous row survives.
        WriteProfileStringA(section, NULL, NULL);
        const char* values[] = {c.decimal, c.thousand, c.date, c.time};
        const char* keys[] = {"sDecimal", "sThousand", "sDate", "sTime"};
        for (int i = 0; i < 4; ++i) {
            if (values[i])
                WriteProfileStringA(section, keys[i], values[i]);
        }
        // The four statics are reset to their defaults before each read, so a value left from an
        // earlier row cannot show up in the result.
        CQorEdit::m_cDez = ',';
        CQorEdit::m_cSeparator = '.';
        CQorEdit::m_cDateSep = '.';
        CQorEdit::m_cTimeSep = ':';
        CQorEdit::ReadSeparatorsFrom(section);
        // Built in the same order as the expected column: decimal, thousand, date, time.
        std::string got = {CQorEdit::m_cDez, CQorEdit::m_cSeparator, CQorEdit::m_cDateSep, CQorEdit::m_cTimeSep};
        EXPECT_EQ(c.expected, got);
    }
    WriteProfileStringA(section, NULL, NULL);
    // The German settings of the test prefix.
    CQorEdit::ReadSeparators();
    EXPECT_EQ(',', CQorEdit::m_cDez);
    EXPECT_EQ('.', CQorEdit::m_cSeparator);
    EXPECT_EQ('.', CQorEdit::m_cDateSep);
    EXPECT_EQ(':', CQorEdit::m_cTimeSep);
}

TEST(EditKeys, KeysWithoutAParentAreIgnored)
{
    CQorEdit edit;
    LPCTSTR cls = AfxRegisterWndClass(CS_PARENTDC, NULL, (HBRUSH)(COLOR_MENU + 1), NULL);
    // The CWnd::CreateEx base is called directly, with no parent window and the control id 0.
    ASSERT_TRUE(edit.CWnd::CreateEx(0, cls, "999", WS_POPUP | WS_VISIBLE, RECT{0, 0, 100, 20}, NULL, 0));
    ::SetForegroundWindow(edit.m_hWnd);
    ::SetFocus(edit.m_hWnd);
    TypeText(edit.m_hWnd, "12");
    for (UINT vk : {VK_RETURN, VK_TAB, VK_ESCAPE, VK_UP, VK_DOWN})
        PressKey(edit.m_hWnd, vk);
    // A bare WM_KEYUP of Return is sent as well, to cover the key-release path when the edit has
    // no parent.
    SendMessageA(edit.m_hWnd, WM_KEYUP, VK_RETURN, 0);
    EXPECT_TRUE(IsWindow(edit.m_hWnd));
    EXPECT_EQ("12", WindowText(edit.m_hWnd));
    // Without a parent the edit asks for no keys from the dialog manager, so WM_GETDLGCODE returns
    // 0.
    EXPECT_EQ(0u, (UINT)SendMessageA(edit.m_hWnd, WM_GETDLGCODE, 0, 0));
    edit.DestroyWindow();
}

TEST(EditKeys, TabInAGridLikeParentGivesTheFocusBack)
{
    EditHost host;
    CQorEdit edit;
    MakeEdit(edit, host, "999");
    // Focus is set back on the edit before each key. After each of Tab, Return and Escape the
    // focus must be on the host window.
    for (UINT vk : {VK_TAB, VK_RETURN, VK_ESCAPE}) {
        ::SetFocus(edit.m_hWnd);
        PressKey(edit.m_hWnd, vk);
        EXPECT_EQ(host.hwnd(), ::GetFocus()) << vk;
    }
}

TEST(EditKeys, AltBackspaceUndoes)
{
    EditHost host;
    CQorEdit edit;
    MakeEdit(edit, host, "9999");
    TypeText(edit.m_hWnd, "1234");
    PressKey(edit.m_hWnd, VK_BACK);
    EXPECT_EQ("123", WindowText(edit.m_hWnd));
    // Bit 29 of lParam is the context code that marks Alt as held, so this message is
    // Alt+Backspace. It brings back the "4" removed by the plain Backspace.
    SendMessageA(edit.m_hWnd, WM_SYSKEYDOWN, VK_BACK, 0x20000000);
    EXPECT_EQ("1234", WindowText(edit.m_hWnd));
}

TEST(EditMouse, ClickPlacesTheCaretAndDragSelects)
{
    EditHost host;
    CQorEdit edit;
    MakeEdit(edit, host, "999999");
    TypeText(edit.m_hWnd, "123456");
    ::SetFocus(host.hwnd());
    // A click at x=1 takes the focus and puts the caret before the first character, at 0..0.
    SendMessageA(edit.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 5));
    EXPECT_EQ(edit.m_hWnd, ::GetFocus());
    EXPECT_EQ(std::make_pair(0, 0), Selection(edit.m_hWnd));
    // Releasing the button at x=200, past the text, extends the selection to the end: 0..6.
    SendMessageA(edit.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(200, 5));
    EXPECT_EQ(std::make_pair(0, 6), Selection(edit.m_hWnd));
    // A new click past the end collapses the selection to 6..6, and the double click then selects
    // all six characters.
    SendMessageA(edit.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, 5));
    EXPECT_EQ(std::make_pair(6, 6), Selection(edit.m_hWnd));
    SendMessageA(edit.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(200, 5));
    SendMessageA(edit.m_hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(std::make_pair(0, 6), Selection(edit.m_hWnd));
}

TEST(EditMessages, EmulationAnswersLikeAnEdit)
{
    EditHost host;
    CQorEdit edit;
    MakeEdit(edit, host, "99.99");
    // Through the mask "99.99" the data "1205" is shown as "12.05".
    edit.SetData("1205", 0, 0, 1);
    // The rows run in order and each one starts from the state the previous row left. Among the
    // expected results, EM_REPLACESEL and WM_SETTEXT return 1 but leave the text unchanged. WM_CUT
    // after selecting all returns 0 and empties the field, which makes EM_CANUNDO 1. After
    // EM_EMPTYUNDOBUFFER, EM_UNDO returns 0. Selecting 3..4 covers the "0", so WM_CLEAR leaves
    // "12.5".
    struct Case { UINT msg; WPARAM w; LPARAM l; LRESULT result; const char* text; } cases[] = {
        {EM_REPLACESEL, 0, (LPARAM)"77", 1, "12.05"},
        {WM_GETTEXTLENGTH, 0, 0, 5, "12.05"},
        {EM_LINELENGTH, 0, 0, 5, "12.05"},
        {EM_SETSEL, 0, -1, 1, "12.05"},
        {EM_GETSEL, 0, 0, MAKELRESULT(0, 5), "12.05"},
        {EM_CANUNDO, 0, 0, 0, "12.05"},
        {WM_SETTEXT, 0, (LPARAM)"99", 1, "12.05"},
        {EM_SETMODIFY, 1, 0, 0, "12.05"},
        {EM_GETMODIFY, 0, 0, 1, "12.05"},
        {WM_CUT, 0, 0, 0, ""},
        {EM_CANUNDO, 0, 0, 1, ""},
        {EM_UNDO, 0, 0, 1, "12.05"},
        {EM_EMPTYUNDOBUFFER, 0, 0, 0, "12.05"},
        {EM_UNDO, 0, 0, 0, "12.05"},
        {WM_COPY, 0, 0, 1, "12.05"},
        {EM_SETSEL, 3, 4, 1, "12.05"},
        {WM_CLEAR, 0, 0, 1, "12.5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result, SendMessageA(edit.m_hWnd, c.msg, c.w, c.l)) << std::hex << c.msg;
        EXPECT_EQ(c.text, WindowText(edit.m_hWnd)) << std::hex << c.msg;
    }
}

namespace {
// Looks up IsThemeActive in uxtheme.dll at run time; the result is false when the library or the
// function cannot be found.
bool VisualStylesActive()
{
    HMODULE lib = LoadLibraryA("uxtheme.dll");
    typedef BOOL(WINAPI * IsThemeActiveFn)();
    IsThemeActiveFn isActive = lib ? (IsThemeActiveFn)GetProcAddress(lib, "IsThemeActive") : NULL;
    return isActive != NULL && isActive();
}
}

// With visual styles a bordered edit takes the themed edit frame (its client area is the
// theme's content rectangle less one pixel); without them it keeps WS_BORDER. An edit
// without a border never gets a themed one.
TEST(EditBorder, FrameFollowsTheVisualStyle)
{
    EditHost host;
    CQorEdit bordered, plain;
    LPCTSTR cls = AfxRegisterWndClass(CS_PARENTDC, NULL, (HBRUSH)(COLOR_MENU + 1), NULL);
    ASSERT_TRUE(bordered.CWnd::Create(cls, "999", WS_CHILD | WS_VISIBLE | WS_BORDER, RECT{0, 0, 100, 22}, host.wnd(), 1));
    ASSERT_TRUE(plain.CWnd::Create(cls, "999", WS_CHILD | WS_VISIBLE, RECT{0, 30, 100, 52}, host.wnd(), 2));
    // The border is attached at creation: attaching again changes nothing.
    EXPECT_FALSE(QorEditBorder::Attach(bordered.m_hWnd));
    // A NULL handle cannot take a border.
    EXPECT_FALSE(QorEditBorder::Attach(NULL));
    bool themed = VisualStylesActive();
    // Expected frame per side: 2 to 4 pixels for a themed bordered edit, 1 pixel for WS_BORDER
    // without a theme, 0 for the edit without a border.
    struct Case { CQorEdit* edit; bool themed; int minFrame; int maxFrame; } cases[] = {
        {&bordered, themed, themed ? 2 : 1, themed ? 4 : 1}, {&plain, false, 0, 0},
    };
    for (const Case& c : cases) {
        // WM_THEMECHANGED is sent first, so the checks run after the edit has handled a theme
        // change.
        SendMessageA(c.edit->m_hWnd, WM_THEMECHANGED, 0, 0);
        EXPECT_EQ(c.themed, QorEditBorder::IsThemed(c.edit->m_hWnd));
        RECT window, client;
        GetWindowRect(c.edit->m_hWnd, &window);
        GetClientRect(c.edit->m_hWnd, &client);
        // Frame width per side comes from the shortfall of the client area: for example, a client
        // 96 wide inside the 100-pixel window gives (100-96)/2 = 2.
        int frameX = (100 - client.right) / 2, frameY = (22 - client.bottom) / 2;
        EXPECT_GE(frameX, c.minFrame);
        EXPECT_LE(frameX, c.maxFrame);
        EXPECT_GE(frameY, c.minFrame);
        EXPECT_LE(frameY, c.maxFrame);
        // The window keeps its created width of 100; any frame is taken from the client area
        // inside it.
        EXPECT_EQ(100, window.right - window.left);
    }
    // WS_BORDER remains on the bordered edit exactly when no theme is active.
    EXPECT_EQ(!themed, (GetWindowLongA(bordered.m_hWnd, GWL_STYLE) & WS_BORDER) != 0);
    // Disabling and enabling keeps the frame; destroying the window takes the border away.
    bordered.EnableWindow(FALSE);
    bordered.EnableWindow(TRUE);
    EXPECT_EQ(themed, QorEditBorder::IsThemed(bordered.m_hWnd));
    // The handle is saved first because DestroyWindow resets m_hWnd on the MFC object.
    HWND gone = bordered.m_hWnd;
    bordered.DestroyWindow();
    EXPECT_FALSE(QorEditBorder::IsThemed(gone));
}

TEST(EditMenu, ContextMenuOfTheLibrary)
{
    // Each row gives a submenu index of menu resource 16120, the number of items it must have and
    // the id of its first item.
    struct Case { int sub; int items; UINT first; } cases[] = {
        {0, 11, 16122}, {1, 14, 16121}, {2, 13, 16130}, {3, 1, 16123},
    };
    for (const Case& c : cases) {
        CTrackMenu menu(16120, c.sub, 1);
        ASSERT_TRUE(menu.GetSubMenu() != NULL) << c.sub;
        EXPECT_EQ(c.items, menu.GetSubMenu()->GetMenuItemCount()) << c.sub;
        EXPECT_EQ(c.first, menu.GetSubMenu()->GetMenuItemID(0)) << c.sub;
    }
    // Index 7 yields no submenu.
    CTrackMenu missing(16120, 7, 1);
    EXPECT_TRUE(missing.GetSubMenu() == NULL);
    // On a menu without a submenu these two calls are only checked for returning without effect.
    missing.EnableMenuID(16123, 0); // ignored
    missing.ShowTrackMenu(0, 0, NULL);
}

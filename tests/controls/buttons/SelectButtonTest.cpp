// The select and currency buttons: options, stepping, the parent's veto, the pop-up and keys.
#include <gtest/gtest.h>
#include <memory>
#include "ButtonsHost.h"
#include "MenuDriver.h"
#include "PixelCanvas.h"
#include "controls/buttons/CurrencyButton.h"
#include "controls/tips/TipWnd.h"

namespace {
// Control id of every button the fixture makes; Values checks that each recorded notification
// carries it in wParam.
const UINT kSelectButtonId = 710;

// Owns a set of CSelItem objects and exposes them through a CObList, so the pointers a button is
// given stay valid as long as the ItemList lives.
class ItemList {
public:
    ItemList(std::initializer_list<std::pair<long, const char*>> items)
    {
        for (const auto& item : items) {
            m_items.push_back(std::make_unique<CSelItem>(item.first, item.second, nullptr));
            // The CObList holds only the raw pointer; ownership stays in m_items.
            list.AddTail(m_items.back().get());
        }
    }
    CObList list;

private:
    std::vector<std::unique_ptr<CSelItem>> m_items;
};

// Each test gets a fresh recording parent window; the buttons are its children and send their
// notifications to it.
class SelectFixture : public ::testing::Test {
protected:
    void SetUp() override { parent.CreateParent(); }
    void TearDown() override
    {
        // The window may already be gone, so it is destroyed only while it still exists.
        if (::IsWindow(parent.m_hWnd))
            parent.DestroyWindow();
    }

    // Creates an owner-drawn tab-stop child 140 by 24 pixels in size; a failing ASSERT_TRUE
    // returns from this helper only, not from the test.
    void Make(CSelectButton& button, const char* text)
    {
        ASSERT_TRUE(button.Create(text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, CRect(10, 10, 150, 34),
                                  &parent, kSelectButtonId));
        button.SetWindowText(text);  // the options are read from the text
        button.UpdateWindow();       // the first paint initialises
    }
    // Reads a window's text into a 128-byte buffer, so longer texts come back cut.
    std::string Text(HWND hwnd)
    {
        char text[128] = {};
        ::GetWindowTextA(hwnd, text, sizeof text);
        return text;
    }
    // Returns, in arrival order, the lParam of each recorded message of the given kind, which the
    // tests compare with entry values; every such message must carry the button's id as wParam.
    std::vector<LPARAM> Values(UINT message) const
    {
        std::vector<LPARAM> values;
        for (const ParentMessage& m : parent.Of(message)) {
            EXPECT_EQ((WPARAM)kSelectButtonId, m.wParam);
            values.push_back(m.lParam);
        }
        return values;
    }
    // Presses and releases at (10, 10), in the main part of the 140-pixel-wide button, away from
    // the arrow part at the right edge that the pop-up test clicks at x 135.
    void ClickMain(CSelectButton& button)
    {
        button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
        button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    }

    RecordingParent parent;
    // Three entries with the values 1 to 3; the ampersand marks the mnemonic letter and is not
    // part of the text the button shows.
    ItemList entries{{1, "&Euro"}, {2, "&Dollar"}, {3, "&Pfund"}};
};
}

TEST_F(SelectFixture, OptionLettersSetAndClearStyleBits)
{
    // Each case pairs a window text with the style GetSBStyle must report after it is set; the
    // letters after the bar are the options.
    struct Case {
        const char* text;
        DWORD style;
    } cases[] = {
        {"Wahl", 0x2E9},
        {"Wahl|+O-A", 0x1E9},
        {"Wahl|-F+S+L", 0x2EE},
        {"Wahl|+R+f-B", 0x1AA9},
        {"Wahl|+-T", 0x2C9},      // both signs: the bit ends cleared
        {"Wahl|T+x", 0x2E9},      // no sign: nothing; unknown letters are skipped
        {"Wahl|<+p", 0x22F9},
        {"Wahl|<>", 0x2E9},
        {"Wahl|+s", 0x6E9},
    };
    // One button serves every case: each SetWindowText reads the options again from the style the
    // plain "Wahl" gives, not from the previous case's style.
    CSelectButton button;
    Make(button, "Wahl");
    for (const Case& c : cases) {
        button.SetWindowText(c.text);
        EXPECT_EQ(c.style, button.GetSBStyle()) << c.text;
        // The options stay in the window text; the button does not strip them.
        EXPECT_EQ(c.text, Text(button.m_hWnd));
    }
    // The arrow part is 12 pixels wide with +Y and 0 once the text is set again with a bare Y.
    button.SetWindowText("Wahl|+Y");
    EXPECT_EQ(12, button.GetWidthOfArrowPart());
    button.SetWindowText("Wahl|Y");
    EXPECT_EQ(0, button.GetWidthOfArrowPart());
    // O also switches the pop-up's checks-and-frames style: off with +O, on with -O.
    button.SetWindowText("Wahl|+O");
    EXPECT_EQ(0u, button.GetPopup().GetPopupStyle() & CPopup::eStyleChecksAndFrames);
    button.SetWindowText("Wahl|-O");
    EXPECT_NE(0u, button.GetPopup().GetPopupStyle() & CPopup::eStyleChecksAndFrames);
}

TEST_F(SelectFixture, SelectingReplacesTheTextBeforeTheBarAndTellsTheParent)
{
    CSelectButton button;
    Make(button, "x|+O-A");
    // With 1 as the last argument the first entry is selected at once; its text replaces the text
    // before the bar, and the options after it are kept.
    button.SetSelItemList(&entries.list, 0, 1);
    EXPECT_EQ(1, button.GetParam());
    EXPECT_EQ("Euro|+O-A", Text(button.m_hWnd));
    EXPECT_EQ(0x1E9u, button.GetSBStyle());
    // SetParam returns 1 when an entry has that value; 99 matches none, so it returns 0 and Pfund
    // stays selected.
    EXPECT_EQ(1, button.SetParam(3));
    EXPECT_EQ("Pfund|+O-A", Text(button.m_hWnd));
    // SetText compares with the shown text, so "Dollar" finds the entry "&Dollar" while the text
    // with the ampersand finds nothing.
    EXPECT_EQ(1, button.SetText("Dollar"));
    EXPECT_EQ(0, button.SetText("&Dollar"));
    EXPECT_EQ(0, button.SetParam(99));
    // 'p' matches the mnemonic of "&Pfund" despite the case and selects value 3; no entry has x,
    // so SetChar('x') returns 0.
    EXPECT_EQ(1, button.SetChar('p'));
    EXPECT_EQ(3, button.GetParam());
    EXPECT_EQ(0, button.SetChar('x'));
    // Trace: the first selection gives 1, SetParam(3) gives 3, SetText gives 2 and SetChar gives
    // 3; the failed calls add nothing.
    EXPECT_EQ((std::vector<LPARAM>{1, 3, 2, 3}), Values(UWM_SELBTN_SELCHANGED));
    // The first entry is offered once; programmatic changes are not offered to the parent.
    EXPECT_EQ((std::vector<LPARAM>{1}), Values(UWM_SELBTN_SELCHANGING));
}

TEST_F(SelectFixture, StepsWithAndWithoutWrapping)
{
    CSelectButton button;
    Make(button, "x");
    button.SetSelItemList(&entries.list, 0, 1);
    // SetLast moves to value 3; the record is then cleared so that only the stepping calls below
    // are checked.
    button.SetLast();
    parent.Clear();
    // As these traces show, the first argument is the number of steps and the second allows
    // wrapping: from the last entry without wrapping the call returns 0, keeps 3 and sends
    // nothing; with wrapping it goes round to 1.
    EXPECT_EQ(0, button.SetNext(1, 0));
    EXPECT_EQ(3, button.GetParam());
    EXPECT_TRUE(parent.messages.empty());
    EXPECT_EQ(1, button.SetNext(1, 1));
    EXPECT_EQ(1, button.GetParam());
    EXPECT_EQ(1, button.SetPrev(1, 1));
    EXPECT_EQ(3, button.GetParam());
    // Two steps back from value 3 reach value 1 without wrapping.
    EXPECT_EQ(1, button.SetPrev(2, 0));
    EXPECT_EQ(1, button.GetParam());
    // SetFirst reports success even when the first entry is already current.
    EXPECT_EQ(1, button.SetFirst());
    EXPECT_EQ(1, button.GetParam());
}

TEST_F(SelectFixture, ReselectionIsReportedOnlyWhenAskedFor)
{
    CSelectButton button;
    Make(button, "x");
    button.SetSelItemList(&entries.list, 0, 1);
    parent.Clear();
    // A step of 0 lands on the current entry: it returns 1, but SELCHANGED is sent only after
    // SendMsgIfEqual(1).
    EXPECT_EQ(1, button.SetNext(0, 0));
    EXPECT_TRUE(parent.messages.empty());
    button.SendMsgIfEqual(1);
    EXPECT_EQ(1, button.SetNext(0, 0));
    EXPECT_EQ((std::vector<LPARAM>{1}), Values(UWM_SELBTN_SELCHANGED));
}

TEST_F(SelectFixture, WithoutListOrEntry)
{
    CSelectButton button;
    Make(button, "x");
    // Before any list is given, GetParam reports -1 and the stepping calls return 0.
    EXPECT_EQ(-1, button.GetParam());
    EXPECT_EQ(0, button.SetNext(1, 1));
    EXPECT_EQ(0, button.SetFirst());
    // With 0 as the last argument the list is set but no entry is current, and GetParam throws a
    // CInvalidArgException pointer instead of returning -1.
    button.SetSelItemList(&entries.list, 0, 0);
    EXPECT_THROW(button.GetParam(), CInvalidArgException*);
}

TEST_F(SelectFixture, ClickStepsAndSkipsWhatTheParentRefuses)
{
    CSelectButton button;
    Make(button, "x");
    button.SetSelItemList(&entries.list, 0, 1);
    parent.Clear();
    // The veto receives each value the button offers in SELCHANGING, and returning 1 refuses it;
    // with 2 refused, a click from 1 offers 2, then 3, and settles on 3.
    parent.veto = [](LPARAM value) { return value == 2 ? 1 : 0; };
    ClickMain(button);
    EXPECT_EQ(3, button.GetParam());
    EXPECT_EQ((std::vector<LPARAM>{2, 3}), Values(UWM_SELBTN_SELCHANGING));
    EXPECT_EQ((std::vector<LPARAM>{3}), Values(UWM_SELBTN_SELCHANGED));
    EXPECT_EQ((std::vector<LPARAM>{3}), Values(UWM_SELBTN_CLICKED));

    // Everything else refused: the entry stays, and the click is still reported.
    parent.veto = [](LPARAM value) { return value != 3 ? 1 : 0; };
    // From 3 every other entry is refused, so the click comes back round to the current entry
    // without a SELCHANGED.
    parent.Clear();
    ClickMain(button);
    EXPECT_EQ(3, button.GetParam());
    EXPECT_TRUE(Values(UWM_SELBTN_SELCHANGED).empty());
    EXPECT_EQ((std::vector<LPARAM>{3}), Values(UWM_SELBTN_CLICKED));
}

// With +O a click does not step: it keeps value 1, reports it as SELCHANGED and sends no CLICKED.
TEST_F(SelectFixture, ReportOnlyClickChangesNothing)
{
    CSelectButton button;
    Make(button, "x|+O");
    button.SetSelItemList(&entries.list, 0, 1);
    parent.Clear();
    ClickMain(button);
    EXPECT_EQ(1, button.GetParam());
    EXPECT_EQ((std::vector<LPARAM>{1}), Values(UWM_SELBTN_SELCHANGED));
    EXPECT_TRUE(Values(UWM_SELBTN_CLICKED).empty());
}

TEST_F(SelectFixture, SelectFirstSkipsRefusedEntries)
{
    CSelectButton button;
    Make(button, "x");
    // The veto is set before the list, so even the first selection passes through SELCHANGING; 1
    // is refused and 2 is shown, and since "x" had no bar the whole text becomes "Dollar".
    parent.veto = [](LPARAM value) { return value == 1 ? 1 : 0; };
    button.SetSelItemList(&entries.list, 0, 1);
    EXPECT_EQ(2, button.GetParam());
    EXPECT_EQ("Dollar", Text(button.m_hWnd));
}

TEST_F(SelectFixture, PopupChoiceOfDuplicateTextsTakesThePosition)
{
    // Two entries share the text "Konto", so a pop-up choice must be resolved by its position, not
    // by its text.
    ItemList twins{{10, "Konto"}, {20, "Konto"}, {30, "Kasse"}};
    CSelectButton button;
    Make(button, "x");
    button.SetSelItemList(&twins.list, 0, 1);
    parent.Clear();
    // Pop-up commands are 2000 plus the choice's position: 2001 is the second entry, value 20,
    // though its text equals the first's.
    button.SendMessage(WM_COMMAND, 2001, 0);
    EXPECT_EQ(20, button.GetParam());
    EXPECT_EQ((std::vector<LPARAM>{20}), Values(UWM_SELBTN_SELCHANGED));
    EXPECT_EQ((std::vector<LPARAM>{20}), Values(UWM_SELBTN_CLICKED));
}

TEST_F(SelectFixture, PopupGreysRefusedEntriesAndChecksTheCurrent)
{
    CSelectButton button;
    Make(button, "x");
    button.SetSelItemList(&entries.list, 0, 1);
    // Only value 3 is refused; it is the third entry, command 2002.
    parent.veto = [](LPARAM value) { return value == 3 ? 1 : 0; };
    // MenuDriver is given Down and Enter for the menu the click opens; only the menu's items are
    // checked below.
    MenuDriver::Arm({VK_DOWN, VK_RETURN});
    button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(135, 5));  // the arrow part
    // The pop-up runs its own menu loop, so messages are pumped until the driver has seen the
    // menu, within 2000 ms, and then once more to let the loop finish.
    EXPECT_TRUE(PumpUntil([] { return MenuDriver::MenuSeen(); }, 2000));
    PumpMessages();
    CPopup& popup = button.GetPopup();
    // The menu the driver saw must be the button's own pop-up.
    EXPECT_EQ(popup.GetSafeHmenu(), MenuDriver::SeenMenu());
    EXPECT_TRUE(popup.GetMenuState(2002, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_FALSE(popup.GetMenuState(2001, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_EQ(3, popup.GetMenuItemCount());
}

TEST_F(SelectFixture, LongListsEndWithAnEntryThatCannotBeChosen)
{
    std::vector<std::unique_ptr<CSelItem>> items;
    CObList list;
    // 200 entries with the values 1000 to 1199, all with the same text.
    for (long i = 0; i < 200; ++i) {
        items.push_back(std::make_unique<CSelItem>(i + 1000, CString("Eintrag"), nullptr));
        list.AddTail(items.back().get());
    }
    CSelectButton button;
    Make(button, "x");
    button.SetSelItemList(&list, 0, 1);
    CPopup& popup = button.GetPopup();
    // The pop-up holds 150 choices, commands 2000 to 2149, plus a closing entry with command 2150:
    // 151 items.
    ASSERT_EQ(151, popup.GetMenuItemCount());
    ASSERT_NE(nullptr, popup.GetMenuItemData(2150));
    EXPECT_STREQ(".....", (const char*)popup.GetMenuItemData(2150)->strText);
    parent.Clear();
    // The closing entry changes nothing and sends nothing; 2149, the 150th choice, selects 1000 +
    // 149 = 1149.
    button.SendMessage(WM_COMMAND, 2150, 0);
    EXPECT_EQ(1000, button.GetParam());
    EXPECT_TRUE(parent.messages.empty());
    button.SendMessage(WM_COMMAND, 2149, 0);
    EXPECT_EQ(1149, button.GetParam());
}

TEST_F(SelectFixture, SeparatorsAndSubMenusAreNotCountedAsChoices)
{
    CMenu sub;
    sub.CreatePopupMenu();
    sub.AppendMenu(MF_STRING, 3000, "Innen");
    // The value 2151 with an empty text serves as a separator, and the value 2152 with a menu
    // handle as its third argument as a submenu; neither becomes a choice.
    CSelItem a(1, "Eins", nullptr), sep(2151, "", nullptr), more(2152, "Mehr", reinterpret_cast<CBitmap*>(sub.Detach())),
        b(2, "Zwei", nullptr);
    CObList list;
    for (CSelItem* item : {&a, &sep, &more, &b})
        list.AddTail(item);
    CSelectButton button;
    Make(button, "x");
    button.SetSelItemList(&list, 0, 1);
    // All four items are in the menu, but 2001 is the second choice, "Zwei" (value 2), because the
    // separator and the submenu take no command number.
    EXPECT_EQ(4, button.GetPopup().GetMenuItemCount());
    button.SendMessage(WM_COMMAND, 2001, 0);
    EXPECT_EQ(2, button.GetParam());
}

TEST_F(SelectFixture, ClicksStepOverSeparatorsAndSubMenus)
{
    CMenu sub;
    sub.CreatePopupMenu();
    sub.AppendMenu(MF_STRING, 3000, "Innen");
    // Separators at both ends check that the first and last choices, not the ends of the list,
    // bound selection and stepping.
    CSelItem sepFirst(2151, "", nullptr), a(1, "Eins", nullptr), sep(2151, "", nullptr),
        more(2152, "Mehr", reinterpret_cast<CBitmap*>(sub.Detach())), b(2, "Zwei", nullptr), sepLast(2151, "", nullptr);
    CObList list;
    for (CSelItem* item : {&sepFirst, &a, &sep, &more, &b, &sepLast})
        list.AddTail(item);
    CSelectButton button;
    Make(button, "x");
    button.SetSelItemList(&list, 0, 1);
    EXPECT_EQ(1, button.GetParam()) << "the first choice, not the separator";
    // The clicks go from 1 to 2, then wrap past both separators back to 1, then reach 2 again.
    const long expected[] = {2, 1, 2};
    for (long value : expected) {
        parent.Clear();
        ClickMain(button);
        EXPECT_EQ(value, button.GetParam());
        EXPECT_EQ((std::vector<LPARAM>{value}), Values(UWM_SELBTN_CLICKED));
    }
    // SetLast lands on "Zwei", the last choice, and a further step without wrapping fails.
    EXPECT_EQ(1, button.SetLast());
    EXPECT_EQ(2, button.GetParam());
    EXPECT_EQ(0, button.SetNext(1, 0));
    EXPECT_EQ(1, button.SetFirst());
    EXPECT_EQ(1, button.GetParam());
}

TEST_F(SelectFixture, TheMoreEntryStaysOutsideTheChoicesWhenSeparatorsComeFirst)
{
    std::vector<std::unique_ptr<CSelItem>> items;
    CObList list;
    for (long i = 0; i < 200; ++i) {
        // The item at index 5 gets the separator value 2151; the other 199 are choices with the
        // value 1000 plus their index.
        items.push_back(std::make_unique<CSelItem>(i == 5 ? 2151 : i + 1000, CString("Eintrag"), nullptr));
        list.AddTail(items.back().get());
    }
    CSelectButton button;
    Make(button, "x");
    button.SetSelItemList(&list, 0, 1);
    CPopup& popup = button.GetPopup();
    // The closing "....." entry keeps command 2150 although one of the first 150 menu items is a
    // separator.
    ASSERT_NE(nullptr, popup.GetMenuItemData(2150));
    EXPECT_STREQ(".....", (const char*)popup.GetMenuItemData(2150)->strText);
    parent.Clear();
    button.SendMessage(WM_COMMAND, 2149, 0);  // 149 choices: 2000 ... 2148
    EXPECT_EQ(1000, button.GetParam());
    EXPECT_TRUE(parent.messages.empty());
    // Choice 148 is the item at index 149, since the separator comes before it, so its value is
    // 1149.
    button.SendMessage(WM_COMMAND, 2148, 0);
    EXPECT_EQ(1149, button.GetParam());
    parent.Clear();
    // Stepping stays within the choices the pop-up offers, so one step past 1149 wraps to 1000
    // instead of going on to 1150.
    ClickMain(button);
    EXPECT_EQ(1000, button.GetParam()) << "from the last choice back to the first";
    EXPECT_EQ((std::vector<LPARAM>{1000}), Values(UWM_SELBTN_SELCHANGED));
}

TEST_F(SelectFixture, EnterOpensThePopupThroughPreTranslate)
{
    CSelectButton button;
    Make(button, "x");
    button.SetSelItemList(&entries.list, 0, 1);
    // Arm is called with no keys; the test only checks that the menu appears.
    MenuDriver::Arm();
    MSG msg = {button.m_hWnd, WM_KEYDOWN, VK_RETURN, 0};
    // Enter is consumed by PreTranslateMessage (TRUE) and opens the pop-up, while 'A' is left to
    // normal processing (FALSE).
    EXPECT_TRUE(button.PreTranslateMessage(&msg));
    EXPECT_TRUE(PumpUntil([] { return MenuDriver::MenuSeen(); }, 2000));
    MSG other = {button.m_hWnd, WM_KEYDOWN, 'A', 0};
    EXPECT_FALSE(button.PreTranslateMessage(&other));
}

TEST_F(SelectFixture, TabInThePopupMovesTheFocusOn)
{
    CSelectButton button;
    Make(button, "x");
    CButton next;
    // A second tab-stop control, id 711, placed after the button to receive the focus.
    ASSERT_TRUE(next.Create("Weiter", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 50, 90, 70), &parent, 711));
    button.SetSelItemList(&entries.list, 0, 1);
    button.SetFocus();
    // Sent as the menu loop would send it: the key in the low word, MF_POPUP in the high word and
    // the pop-up's handle in lParam.
    LRESULT r = button.SendMessage(WM_MENUCHAR, MAKEWPARAM(VK_TAB, MF_POPUP), (LPARAM)button.GetPopup().GetSafeHmenu());
    // MNC_CLOSE in the high word tells the menu loop to close, and the button also moves the focus
    // on to the next tab stop.
    EXPECT_EQ(MNC_CLOSE, HIWORD(r));
    EXPECT_EQ(next.m_hWnd, ::GetFocus());
}

TEST_F(SelectFixture, TipsSwitchedOffStayOffAfterTheMouseLeaves)
{
    CSelectButton button;
    Make(button, "x");
    button.SetSelItemList(&entries.list, 0, 1);
    button.SetTipText("W\xE4hrung w\xE4hlen");
    CTipWnd* tip = button.GetTipWnd();
    ASSERT_NE(nullptr, tip);
    // The last argument is a limit in milliseconds: 1500 where a tip is expected, 700 where none
    // should come.
    EXPECT_TRUE(HoverShowsTip(parent, button, tip, 1500));
    EXPECT_STREQ("W\xE4hrung w\xE4hlen", (const char*)tip->GetText());
    // One tip per stay: resting again does not bring it back until the mouse has left.
    button.HideTip();
    // After HideTip, resting again shows nothing until LeaveButton has taken the mouse away.
    EXPECT_FALSE(HoverShowsTip(parent, button, tip, 700));
    LeaveButton(parent, tip);
    // EnableToolTip(0) must last across a leave; only EnableToolTip(1) followed by a leave brings
    // the tip back.
    button.EnableToolTip(0);
    EXPECT_FALSE(HoverShowsTip(parent, button, tip, 700));
    LeaveButton(parent, tip);  // leaving used to switch the tips on again
    EXPECT_FALSE(HoverShowsTip(parent, button, tip, 700));
    button.EnableToolTip(1);
    LeaveButton(parent, tip);
    EXPECT_TRUE(HoverShowsTip(parent, button, tip, 1500));
    // s_fShowTip is static and shared by all select buttons, so it is set back to 1 for the tests
    // that follow.
    CSelectButton::s_fShowTip = 1;
}

TEST(SelectButtonClasses, RegistrationAndTemplateButtons)
{
    // Registering a class a second time still returns 1, for both button classes.
    EXPECT_EQ(1, CSelectButton::RegisterClassA());
    EXPECT_EQ(1, CSelectButton::RegisterClassA());
    EXPECT_EQ(1, CCurrencyButton::RegisterClassA(NULL));
    EXPECT_EQ(1, CCurrencyButton::RegisterClassA(NULL));
    RecordingParent parent;
    parent.CreateParent();
    // Each class, with and without the 32 suffix, is created through a plain CreateWindowExA call
    // with options in its text, as a dialog template would create it.
    for (const char* cls : {"QorSelBtn", "QorSelBtn32", "QorCurBtn", "QorCurBtn32"}) {
        HWND hwnd = ::CreateWindowExA(0, cls, "EUR|+L-F", WS_CHILD | WS_VISIBLE, 5, 5, 60, 20, parent.m_hWnd,
                                      (HMENU)720, AfxGetInstanceHandle(), NULL);
        ASSERT_NE((HWND)NULL, hwnd) << cls;
        // A permanent map entry shows that creating the window also created the C++ object bound
        // to it.
        CWnd* object = CWnd::FromHandlePermanent(hwnd);
        ASSERT_NE(nullptr, object) << cls;
        // cls[3] is 'C' only for the QorCur classes, which must give currency buttons; all four
        // must give select buttons.
        bool currency = cls[3] == 'C';
        EXPECT_EQ(currency, object->IsKindOf(RUNTIME_CLASS(CCurrencyButton)) != FALSE) << cls;
        EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CSelectButton))) << cls;
        // The window was created without BS_OWNERDRAW, yet its type bits read as owner-drawn.
        EXPECT_EQ((LONG)BS_OWNERDRAW, ::GetWindowLong(hwnd, GWL_STYLE) & 0x0F) << cls;
        // The text is sent again to the object so that GetSBStyle reflects "EUR|+L-F"; every class
        // must give 0x2EC.
        object->SendMessage(WM_SETTEXT, 0, (LPARAM) "EUR|+L-F");
        EXPECT_EQ(0x2ECu, static_cast<CSelectButton*>(object)->GetSBStyle()) << cls;
        ::DestroyWindow(hwnd);  // the object goes with its window
    }
    parent.DestroyWindow();
}

TEST_F(SelectFixture, DrawsEntryTextArrowAndFieldFrame)
{
    CCurrencyButton button;
    Make(button, "x|+L-F+T");
    button.SetSelItemList(&entries.list, 0, 1);
    // Distinct colours let each drawn part be found by its pixels; RGB(0, 0, 200) is the one
    // counted below in the text and the arrow.
    button.SetColors(RGB(250, 250, 240), RGB(255, 255, 255), RGB(128, 128, 128), RGB(0, 0, 200));
    // Theme drawing is off, so the classic frame and arrow are drawn and can be checked pixel by
    // pixel.
    button.SetUseTheme(0);
    // The canvas has the button's 140 by 24 size and starts filled with RGB(1, 1, 1), a colour no
    // drawn part uses.
    PixelCanvas canvas(140, 24, RGB(1, 1, 1));
    DrawButton(button, canvas.dc(), {});
    EXPECT_EQ(RGB(250, 250, 240), canvas.at(4, 12));
    EXPECT_EQ(RGB(128, 128, 128), canvas.at(60, 0));     // the field frame: shadow on top,
    EXPECT_EQ(RGB(0, 0, 0), canvas.at(60, 1));           // black below it
    EXPECT_EQ(RGB(0xE0, 0xE0, 0xE0), canvas.at(60, 22));
    // The text area ends at x 122, which leaves the 18-pixel arrow part on the right.
    RECT text = {0, 2, 122, 22};
    EXPECT_GT(canvas.Count(RGB(0, 0, 200), &text), 10);  // "Euro"
    // The arrow: rows of 7, 5, 3 and 1 pixels centred in the arrow part.
    int cx = 140 - 18 / 2 - 1, top = 24 / 2 - 2;
    // cx = 140 - 9 - 1 = 130 and top = 12 - 2 = 10, so rows 10 to 13 are counted between x 126 and
    // 134.
    for (int row = 0; row < 4; ++row) {
        RECT line = {cx - 4, top + row, cx + 5, top + row + 1};
        EXPECT_EQ(7 - 2 * row, canvas.Count(RGB(0, 0, 200), &line)) << "row " << row;
    }
}

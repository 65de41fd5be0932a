// Typing over a selection in overwrite mode: the typed characters take the places of the
// marked ones, in every edit kind, with the same outcome as in insert mode. Driven by real
// keys (Insert, Home, Shift+Right, the typed characters) and mouse clicks.
#include <gtest/gtest.h>
#include <cstdio>
#include <functional>
#include "BeepCounter.h"
#include "EditHost.h"
#include "KeyTyper.h"
#include "OverwriteFields.h"
#include "controls/edit/QorDateEdit.h"
#include "controls/edit/QorFloatEdit.h"
#include "controls/edit/QorGebDateEdit.h"
#include "controls/edit/QorIntEdit.h"
#include "controls/edit/QorPicEdit.h"
#include "controls/edit/QorTimeEdit.h"
#include "../../../resources/QvTool/resource.h"

using KeyTyper::PressKey;
using KeyTyper::TypeText;

using namespace OverwriteFields;

namespace {
enum How { Mouse, Keys };

// Home, Right up to from, Shift+Right up to to.
void SelectWithKeys(HWND hwnd, int from, int to)
{
    PressKey(hwnd, VK_HOME);
    for (int i = 0; i < 12 && Selection(hwnd).first < from; ++i)
        PressKey(hwnd, VK_RIGHT);
    for (int i = 0; i < 12 && Selection(hwnd).second < to; ++i)
        PressKey(hwnd, VK_RIGHT, KeyTyper::Shift);
}

// A field of kind holding what start types, the characters from to to selected, the script
// typed and what the field then shows.
struct Scripted {
    Kind kind; const char* start; How how; int from, to; const char* script; const char* shown;
};

// An amount holding what start types, in overwrite mode unless told, the characters from to to
// selected, the script typed, what the field then shows and how often it beeped.
struct AmountScripted {
    const char* start; How how; int from, to; const char* script; const char* shown; int beeps; int overwrite = 1;
};

// Whether a table runs in insert and in overwrite mode, or in overwrite mode only.
enum Modes { BothModes, OverwriteOnly };

class EditOverwrite : public OverwriteTest {
protected:
    // A field of kind holding what start types, switched to overwrite mode with the Insert key
    // when asked, with the characters from to to selected.
    std::unique_ptr<CQorEdit> Prepare(Kind kind, const char* start, int overwrite, How how, int from, int to)
    {
        std::unique_ptr<CQorEdit> edit = OpenField(kind, host, start, overwrite);
        if (how == Mouse)
            SelectWithMouse(edit->m_hWnd, from, to);
        else
            SelectWithKeys(edit->m_hWnd, from, to);
        return edit;
    }
    void ExpectScript(const Scripted& c, int overwrite)
    {
        std::string label = std::string(c.start) + " [" + std::to_string(c.from) + "," + std::to_string(c.to) + ") " +
                            c.script + (overwrite ? " overwrite" : " insert");
        std::unique_ptr<CQorEdit> edit = Prepare(c.kind, c.start, overwrite, c.how, c.from, c.to);
        ASSERT_EQ(std::make_pair(c.from, c.to), Selection(edit->m_hWnd)) << label;
        TypeScript(edit->m_hWnd, c.script);
        EXPECT_EQ(c.shown, WindowText(edit->m_hWnd)) << label;
        Close(*edit);
    }
    template <size_t N>
    void ExpectAmountScripts(const AmountScripted (&cases)[N])
    {
        for (const AmountScripted& c : cases) {
            std::string label = std::string(c.start) + " [" + std::to_string(c.from) + "," + std::to_string(c.to) + ") " +
                                c.script + (c.overwrite ? "" : " inserting");
            std::unique_ptr<CQorEdit> edit = Prepare(Amount, c.start, c.overwrite, c.how, c.from, c.to);
            BeepCounter beeps;
            ASSERT_TRUE(beeps.Counting());
            TypeScript(edit->m_hWnd, c.script);
            EXPECT_EQ(c.shown, WindowText(edit->m_hWnd)) << label;
            EXPECT_EQ(c.beeps, beeps.Take()) << label;
            Close(*edit);
        }
    }
    template <size_t N>
    void ExpectScripts(const Scripted (&cases)[N], Modes modes)
    {
        for (const Scripted& c : cases) {
            for (int overwrite = modes == BothModes ? 0 : 1; overwrite <= 1; ++overwrite)
                ExpectScript(c, overwrite);
        }
    }
};
}

TEST_F(EditOverwrite, TypedCharactersTakeThePlacesOfTheMarkedOnes)
{
    struct Case {
        Kind kind; const char* start; const char* shownBefore; How how; int from, to; const char* typed;
        const char* typedShown; const char* leftShown; const char* value;
    } cases[] = {
        {Date, "15.03.2024", "15.03.2024", Mouse, 0, 2, "10", "10.03.2024", "10.03.2024", "10.3.2024"},
        {Date, "15.03.2024", "15.03.2024", Mouse, 3, 5, "04", "15.04.2024", "15.04.2024", "15.4.2024"},
        {Date, "15.03.2024", "15.03.2024", Keys, 3, 6, "04.", "15.04.2024", "15.04.2024", "15.4.2024"},
        // Fewer characters than marked: the rest of the mark goes, as in insert mode.
        {Date, "15.03.2024", "15.03.2024", Mouse, 6, 10, "25", "15.03.25", "15.03.2025", "15.3.2025"},
        {GebDate, "12.05.1960", "12.05.1960", Mouse, 3, 5, "07", "12.07.1960", "12.07.1960", "12.7.1960 (99.99)"},
        {GebDate, "12.05.1960", "12.05.1960", Mouse, 0, 2, "00", "00.05.1960", "00.05.1960", "15.5.1960 (0.5)"},
        // The separator key replaces a mark that holds the separator, in a date as in a time.
        {Date, "15.03.2024", "15.03.2024", Mouse, 2, 5, ".04", "15.04.2024", "15.04.2024", "15.4.2024"},
        {GebDate, "12.05.1960", "12.05.1960", Mouse, 5, 10, ".1961", "12.05.1961", "12.05.1961", "12.5.1961 (99.99)"},
        {Time, "12:30", "12:30", Keys, 2, 4, ":4", "12:40", "12:40", "12:40"},
        {Time, "12:30", "12:30", Mouse, 1, 4, "1:4", "11:40", "11:40", "11:40"},
        {Amount, "1234,56", "1.234,56", Keys, 2, 4, "98", "1.984,56", "1.984,56", "1984.56"},
        {Amount, "1234,56", "1.234,56", Mouse, 4, 7, "7,8", "1.237,86", "1.237,86", "1237.86"},
        // The sign takes the place of the marked sign, the digits typed after it the places
        // of the marked digits.
        {Amount, "-123,45", "-123,45", Keys, 0, 2, "-", "-23,45", "-23,45", "-23.45"},
        {Amount, "-123,45", "-123,45", Keys, 0, 3, "-7", "-73,45", "-73,45", "-73.45"},
        // The sign put in front of a number leaves a mark further right marked for the digits.
        {Amount, "1234,56", "1.234,56", Mouse, 2, 4, "-98", "-1.984,56", "-1.984,56", "-1984.56"},
        {Integer, "123456", "123456", Keys, 2, 4, "-98", "-129856", "-129856", "-129856"},
        {Integer, "123456", "123456", Keys, 2, 4, "98", "129856", "129856", "129856"},
        {Pattern, "123456", "123-456", Mouse, 1, 4, "98", "198-456", "198-456", "198456"},
        {Pattern, "123456", "123-456", Mouse, 2, 5, "78", "127-856", "127-856", "127856"},
    };
    for (const Case& c : cases) {
        for (int overwrite = 0; overwrite <= 1; ++overwrite) {
            std::string label = std::string(c.shownBefore) + " [" + std::to_string(c.from) + "," +
                                std::to_string(c.to) + ") " + c.typed + (overwrite ? " overwrite" : " insert");
            std::unique_ptr<CQorEdit> edit = Prepare(c.kind, c.start, overwrite, c.how, c.from, c.to);
            EXPECT_EQ(c.shownBefore, WindowText(edit->m_hWnd)) << label;
            EXPECT_EQ(overwrite ? 0 : 1, edit->GetInsertMode()) << label;
            ASSERT_EQ(std::make_pair(c.from, c.to), Selection(edit->m_hWnd)) << label;
            TypeText(edit->m_hWnd, c.typed);
            EXPECT_EQ(c.typedShown, WindowText(edit->m_hWnd)) << label;
            LeaveOutcome out = LeaveField(host, edit->m_hWnd, sibling.m_hWnd);
            EXPECT_EQ(c.leftShown, out.shown) << label;
            EXPECT_TRUE(out.warnings.empty()) << label;
            EXPECT_EQ(c.value, HeldValue(c.kind, *edit)) << label;
            Close(*edit);
        }
    }
}

// Once the marked places are typed again, overwrite mode overwrites again; so it does after
// the caret was moved (by a key, or by a click on the place where it stands), after the host
// set a value, and after the context menu's overwrite item was switched off and on.
TEST_F(EditOverwrite, AfterTheMarkedPlacesTypingOverwritesAgain)
{
    auto none = [](CQorEdit&) {};
    auto leftRight = [](CQorEdit& e) {
        PressKey(e.m_hWnd, VK_LEFT);
        PressKey(e.m_hWnd, VK_RIGHT);
    };
    auto home = [](CQorEdit& e) { PressKey(e.m_hWnd, VK_HOME); };
    auto right = [](CQorEdit& e) { PressKey(e.m_hWnd, VK_RIGHT); };
    auto click = [](CQorEdit& e) {
        int caret = Selection(e.m_hWnd).second;
        SelectWithMouse(e.m_hWnd, caret, caret);
    };
    auto hostValue = [](CQorEdit& e) { static_cast<CQorIntEdit&>(e).SetValue(777777); };
    auto menuSwitch = [](CQorEdit& e) {
        ::SendMessageA(e.m_hWnd, WM_COMMAND, ID_QV_EDIT_OVERWRITE, 0);
        ::SendMessageA(e.m_hWnd, WM_COMMAND, ID_QV_EDIT_OVERWRITE, 0);
    };
    struct Case {
        const char* name; Kind kind; const char* start; How how; int from, to; const char* typed;
        std::function<void(CQorEdit&)> between; const char* more; const char* shown;
    } cases[] = {
        {"typed again", Integer, "123456", Keys, 2, 4, "987", none, "", "129876"},
        {"left and right", Integer, "123456", Keys, 2, 4, "9", leftRight, "8", "12986"},
        {"home", Date, "15.03.2024", Mouse, 0, 2, "1", home, "2", "2.03.2024"},
        {"right", Pattern, "123456", Mouse, 1, 4, "9", right, "7", "194-76"},
        {"click", Amount, "1234,56", Keys, 2, 4, "9", click, "8", "198,56"},
        {"host value", Integer, "123456", Keys, 2, 4, "9", hostValue, "8", "777877"},
        {"menu switch", Integer, "123456", Keys, 2, 4, "9", menuSwitch, "8", "12986"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CQorEdit> edit = Prepare(c.kind, c.start, 1, c.how, c.from, c.to);
        ASSERT_EQ(std::make_pair(c.from, c.to), Selection(edit->m_hWnd)) << c.name;
        TypeText(edit->m_hWnd, c.typed);
        c.between(*edit);
        EXPECT_EQ(0, edit->GetInsertMode()) << c.name;
        TypeText(edit->m_hWnd, c.more);
        EXPECT_EQ(c.shown, WindowText(edit->m_hWnd)) << c.name;
        Close(*edit);
    }
}

// A character deleted while the marked places are typed again, or right after the last of them,
// gives its place to the typing, the deletion of the mark itself (also by cutting it) gives it
// the marked places, and
// the sign put in front leaves it going: the correction typed next takes the freed places, as
// in insert mode, instead of overwriting what followed the selection (15 marked in 15.03.2024,
// 1, Backspace and 10 typed gave .10.2024; 23 marked in 1.234,56, 9, 7, Backspace and 8 gave
// 198,56; 15 marked, 1, 9, Backspace and 0 gave 1.03.2024; 15 marked, Delete and 10 gave
// .10.2024; 12 marked in 12:30, Ctrl+X and 9 gave :90).
TEST_F(EditOverwrite, DeletionAndSignKeepTheRetyping)
{
    Scripted cases[] = {
        {Date, "15.03.2024", Mouse, 0, 2, "1<10", "10.03.2024"},
        {Date, "15.03.2024", Mouse, 3, 5, "1<04", "15.04.2024"},
        {GebDate, "12.05.1960", Mouse, 0, 2, "1<00", "00.05.1960"},
        {Time, "12:30", Mouse, 0, 2, "1<11", "11:30"},
        {Amount, "1234,56", Keys, 2, 4, "9<98", "1.984,56"},
        {Amount, "-1234,56", Keys, 3, 5, "9<98", "-1.984,56"},
        {Amount, "1234,56", Keys, 2, 4, "9-8", "-1.984,56"},
        {Integer, "123456", Keys, 2, 4, "9<98", "129856"},
        {Integer, "123456", Keys, 2, 4, "9>8", "12986"},
        {Integer, "123456", Keys, 2, 4, "9-8", "-129856"},
        {Pattern, "123456", Mouse, 1, 4, "9<98", "198-456"},
        // Right after the last marked place.
        {Amount, "1234,56", Mouse, 2, 4, "97<8", "1.984,56"},
        {Date, "15.03.2024", Mouse, 0, 2, "19<0", "10.03.2024"},
        {Date, "15.3.2024", Mouse, 3, 4, "4<5", "15.5.2024"},
        {GebDate, "12.05.1960", Mouse, 3, 5, "07<6", "12.06.1960"},
        {Time, "12:30", Mouse, 0, 2, "19<0", "10:30"},
        {Integer, "123456", Keys, 2, 4, "97<8", "129856"},
        {Integer, "123456", Keys, 2, 4, "97>8", "129786"},
        {Pattern, "123456", Mouse, 1, 4, "97<8", "198-456"},
        // The mark deleted.
        {Date, "15.03.2024", Mouse, 0, 2, "<10", "10.03.2024"},
        {Date, "15.03.2024", Mouse, 0, 2, ">10", "10.03.2024"},
        {Integer, "123456", Keys, 2, 4, "<98", "129856"},
        {Pattern, "123456", Mouse, 1, 4, ">98", "198-456"},
        {Amount, "1234,56", Mouse, 4, 7, "<7,8", "1.237,86"},
        // The mark cut (Shift+Delete, Ctrl+X).
        {Date, "15.03.2024", Mouse, 0, 2, "^10", "10.03.2024"},
        {Time, "12:30", Mouse, 0, 2, "%9", "9:30"},
        {Amount, "1234,56", Keys, 2, 4, "^98", "1.984,56"},
        {Integer, "123456", Keys, 2, 4, "%98", "129856"},
        {Pattern, "123456", Mouse, 1, 4, "%98", "198-456"},
    };
    ExpectScripts(cases, BothModes);
}

// In overwrite mode the separator key after the marked places ends their typing and leads on past
// the separator, as it does without a mark and after a mark that ends there, whose places it gives
// up; a digit typed on a separator goes on in the part before it while that part takes more (an
// hour, a day or a month a second digit only where the two make one, up to 23, 31 or 12), with or
// without a mark typed over, and else into the next part. 1.234 marked in 1.234,56 and 98,76 typed
// gave 9.876,56; 12 marked in 12:30 and 9:45 typed gave 9:30; a mark ending at the comma was
// replaced by the comma key (12,,56), later the key was refused without a beep (34 marked in
// 1.234,56 and ,9 typed gave 129,56); 7 typed before the comma of 1.234,56 gave 1.234.756, 45 typed
// at the colon of 12:30 gave 12430; 12,5 typed over the marked 5 of 5,00 gave 1,25, 12:45 over the
// marked 9 of 9:30 gave 1:24, 12.4 over the marked 5 of 5.3.2024 gave 1.2.4024, and without a mark
// 12,50 typed from the start of 5,00 gave 1,25, 1245 from the start of 9:30 gave 1:24, 1203 from
// the start of 5.3.2024 gave 1.2.0324. A separator the mark held is typed again by the separator
// key, and the marked places before it that were not typed again go: 1.3 over the marked 15.03 of
// 15.03.2024 gave 1.3024, 1.04 over the marked 15. gave 1.043.2024, 9:45 over the marked 12: of
// 12:30 gave 9:30, 98,76 over the marked 1.234, of 1.234,56 gave 98,56. A second digit that made
// no hour or day went into the part: 245 typed from the start of 9:30 gave 24:50, 35 from the start
// of 5.3.2024 gave 35.3.2024.
TEST_F(EditOverwrite, SeparatorsLeadOnToTheNextPart)
{
    Scripted cases[] = {
        {Amount, "1234,56", Mouse, 0, 5, "98,76", "98,76"},
        {Amount, "-1234,56", Mouse, 1, 6, "98,76", "-98,76"},
        // A mark that ends at the separator: the separator key gives its places up and leads on
        // past the separator, as it does where the mark holds the separator.
        {Amount, "1234,56", Mouse, 3, 5, ",9", "12,96"},
        {Amount, "-1234,56", Mouse, 1, 6, ",9", "-,96"},
        {Time, "12:30", Mouse, 0, 2, ":45", ":45"},
        {Time, "12:30", Mouse, 1, 2, ".4", "1:40"},
        {Date, "15.03.2024", Mouse, 0, 2, ".04", ".04.2024"},
        {Time, "12:30", Mouse, 0, 2, "9:45", "9:45"},
        {Time, "12:30", Mouse, 0, 2, "9.45", "9:45"},
        {Date, "15.03.2024", Mouse, 0, 2, "5.04", "5.04.2024"},
        {Date, "15.03.2024", Mouse, 3, 5, "4.25", "15.4.2524"},
        {GebDate, "12.05.1960", Mouse, 0, 2, "0,07", "0.07.1960"},
        // A correction longer than the mark goes on in the part while it takes more.
        {Amount, "5,00", Mouse, 0, 1, "12,5", "12,50"},
        {Amount, "1234,56", Mouse, 3, 5, "987", "12.987,56"},
        {Amount, "1234,56", Mouse, 0, 5, "12345,6", "12.345,66"},
        {Amount, "5,00", Mouse, 0, 1, "12<3,5", "13,50"},
        {Time, "9:30", Mouse, 0, 1, "12:45", "12:45"},
        {Time, "9:30", Mouse, 0, 1, "124", "12:40"},
        {Date, "5.3.2024", Mouse, 0, 1, "12.4", "12.4.2024"},
        {Date, "15.3.2024", Mouse, 3, 4, "12", "15.12.2024"},
        // A mark that holds a separator: the separator key types it again, and the marked places
        // before it that were not typed again go.
        {Date, "15.03.2024", Mouse, 0, 5, "1.3", "1.3.2024"},
        {Date, "15.03.2024", Mouse, 0, 5, "10.04", "10.04.2024"},
        {Date, "15.03.2024", Mouse, 0, 5, "1.<.3", "1.3.2024"},
        {Date, "15.03.2024", Mouse, 0, 3, "1.04", "1.04.2024"},
        {Date, "15.03.2024", Mouse, 1, 7, "6.4.1", "16.4.1024"},
        {Date, "15.03.2024", Mouse, 1, 4, ".04", "1.04.2024"},
        {Time, "12:30", Mouse, 0, 3, "9:45", "9:45"},
        {Time, "12:30", Mouse, 0, 4, "9:45", "9:45"},
        {Amount, "1234,56", Mouse, 0, 6, "98,76", "98,76"},
        {Amount, "1234,56", Mouse, 2, 7, "9,87", "19,87"},
        // Digits with the caret on a separator, no mark: they go into the part before it while it
        // takes more, as in insert mode, and past the separator once it is full.
        {Amount, "1234,56", Mouse, 5, 5, "7", "12.347,56"},
        {Amount, "12,5", Mouse, 2, 2, "34", "1.234,5"},
        {Amount, "5,00", Keys, 0, 0, "12,50", "12,50"},
        {Amount, "1234567890,12", Mouse, 13, 13, "5", "1.234.567.890,52"},
        {Amount, "1234567890,12", Keys, 0, 0, "98765432104", "9.876.543.210,42"},
        {Time, "12:30", Mouse, 2, 2, "45", "12:45"},
        {Time, "9:30", Keys, 0, 0, "123", "12:30"},
        {Time, "9:30", Keys, 0, 0, "1245", "12:45"},
        // An hour beginning with 3 to 9 takes no second digit, as when it is typed without a
        // separator (349 reads as 3:49), with or without a mark typed over.
        {Time, "4:30", Keys, 0, 0, "349", "3:49"},
        {Time, "4:30", Keys, 0, 0, "912", "9:12"},
        {Time, "4:30", Mouse, 0, 1, "945", "9:45"},
        {Date, "15.03.2024", Mouse, 2, 2, "4", "15.43.2024"},
        // A day beginning with 4 to 9 and a month beginning with 2 to 9 take no second digit.
        {Date, "5.3.2024", Keys, 0, 0, "1203", "12.03.2024"},
        {Date, "5.3.2024", Keys, 0, 0, "6.4", "6.4.2024"},
        {Date, "5.3.2024", Keys, 0, 0, "64", "6.4.2024"},
        {Date, "1.3.2024", Mouse, 1, 1, "6", "16.3.2024"},
        {Date, "5.3.2024", Mouse, 1, 1, "6", "5.6.2024"},
        {Date, "15.1.2024", Mouse, 4, 4, "2", "15.12.2024"},
        {Date, "15.3.2024", Mouse, 4, 4, "5", "15.3.5024"},
        {Date, "5.3.2024", Mouse, 0, 1, "64", "6.4.2024"},
        {Date, "15.3.2024", Mouse, 3, 4, "34", "15.3.4024"},
        {GebDate, "1.5.1960", Keys, 0, 0, "0005", "00.05.1960"},
        // A second digit that would make no hour (above 23), day (above 31) or month (above 12)
        // goes past the separator into the next part.
        {Time, "9:30", Keys, 0, 0, "245", "2:45"},
        {Time, "9:30", Mouse, 0, 1, "245", "2:45"},
        {Time, "2:30", Mouse, 1, 1, "5", "2:50"},
        {Time, "2:30", Mouse, 1, 1, "3", "23:30"},
        {Date, "3.3.2024", Mouse, 1, 1, "5", "3.5.2024"},
        {Date, "5.3.2024", Keys, 0, 0, "3.5", "3.5.2024"},
        {Date, "5.3.2024", Keys, 0, 0, "35", "3.5.2024"},
        {Date, "5.3.2024", Keys, 0, 0, "31", "31.3.2024"},
        {Date, "15.1.2024", Mouse, 3, 4, "13", "15.1.3024"},
        {GebDate, "5.3.1960", Mouse, 0, 1, "00", "00.3.1960"},
    };
    ExpectScripts(cases, OverwriteOnly);
}

// The sign is no digit's place: in overwrite mode a digit (or the decimal key) typed before it
// goes after it, taking the place of the first digit; in insert mode it is refused with the
// warning beep, in the integer edit as in the amount edit. Overwriting, -1.234,56 gave 51.234,56
// and -1234 gave 51234; inserting, the integer edit gave 5-1234.
TEST_F(EditOverwrite, NothingIsTypedInFrontOfTheSign)
{
    struct Case {
        Kind kind; const char* start; const char* script; const char* inserted; int insertBeeps; const char* overwritten;
    } cases[] = {
        {Amount, "-1234,56", "5", "-1.234,56", 1, "-5.234,56"},
        {Amount, "-1234,56", "59", "-1.234,56", 2, "-5.934,56"},
        {Amount, "-12", ",", "-12", 1, "-,2"},
        {Integer, "-1234", "5", "-1234", 1, "-5234"},
        {Integer, "-1234", "59", "-1234", 2, "-5934"},
        // The minus key on the sign moves the caret past it.
        {Integer, "-1234", "-5", "-51234", 0, "-5234"},
    };
    for (const Case& c : cases) {
        for (int overwrite = 0; overwrite <= 1; ++overwrite) {
            std::string label = std::string(c.start) + " Home " + c.script + (overwrite ? " overwrite" : " insert");
            std::unique_ptr<CQorEdit> edit = Prepare(c.kind, c.start, overwrite, Keys, 0, 0);
            BeepCounter beeps;
            ASSERT_TRUE(beeps.Counting());
            TypeScript(edit->m_hWnd, c.script);
            EXPECT_EQ(overwrite ? c.overwritten : c.inserted, WindowText(edit->m_hWnd)) << label;
            EXPECT_EQ(overwrite ? 0 : c.insertBeeps, beeps.Take()) << label;
            Close(*edit);
        }
    }
}

// An amount's integer part at its limit takes no digit more from a correction typed over a mark
// in it, nor after a digit typed on the separator went into it: the digit is refused with the
// warning beep, as in insert mode, instead of flowing into the decimals (12 typed over the
// marked 0 of 1.234.567.890,12 gave 1.234.567.891,22 without a beep; 12 typed before the comma
// of 123.456.789,00 gave 123.456.789,12). Typed over the full part from its start, or on the
// separator of a full part, the digits go on past the separator.
TEST_F(EditOverwrite, AFullIntegerPartRefusesMoreDigitsOfACorrection)
{
    AmountScripted cases[] = {
        {"1234567890,12", Mouse, 12, 13, "12", "1.234.567.891,12", 1},
        {"1234567890,12", Mouse, 11, 13, "123", "1.234.567.812,12", 1},
        {"1234567890,12", Mouse, 12, 13, "12,5", "1.234.567.891,52", 1},
        {"1234567890,12", Mouse, 12, 13, "1,5", "1.234.567.891,52", 0},
        {"123456789,00", Mouse, 11, 11, "12", "1.234.567.891,00", 1},
        {"1234567890,12", Mouse, 13, 13, "5", "1.234.567.890,52", 0},
        {"1234567890,12", Keys, 0, 0, "98765432104", "9.876.543.210,42", 0},
    };
    ExpectAmountScripts(cases);
}

// A mark over the decimal separator of an amount whose integer part would take no more digits
// once the decimals closed up behind a digit typed over it is typed again as it stands: the digit
// takes the marked integer places, the separator stays, the decimal key leads on past it and the
// digits after it take the marked decimals' places. The digit was refused (3, typed over the marked
// 2, of 906.340.552,71 left it as it was), and so was the separator key typed over a mark that
// holds one.
TEST_F(EditOverwrite, AMarkOverTheSeparatorOfALongAmountIsTypedAgain)
{
    AmountScripted cases[] = {
        {"906340552,71", Mouse, 10, 12, "3,", "906.340.553,71", 0},
        {"906340552,71", Mouse, 9, 13, "4,8", "90.634.054,81", 0},
        {"906340552,71", Mouse, 10, 13, "3,5<8", "906.340.553,81", 0},
        {"906340552,71", Mouse, 8, 14, "6,", "9.063.406,", 0},
        {"906340552,71", Mouse, 11, 12, "3,", "9.063.405.523,71", 0},
        {"906340552,71", Mouse, 10, 12, "37", "9.063.405.537,71", 0},
        {"1234567890,12", Mouse, 12, 14, "37", "1.234.567.893,12", 1},
        {"371195434,96", Mouse, 10, 12, ",", "37.119.543,96", 0},
        {"5491433854,50", Mouse, 12, 14, ",", "549.143.385,50", 0},
        {"5491433854,50", Mouse, 12, 14, ",", "549.143.385,50", 0, 0},
        // In insert mode a digit whose decimals would overflow the integer part stays refused.
        {"906340552,71", Mouse, 10, 12, "3", "906.340.552,71", 1, 0},
        // Where the integer part has room for the decimals, the separator stays as well.
        {"12,34", Mouse, 1, 3, "5", "15,34", 0},
        {"12,34", Mouse, 1, 3, "5,", "15,34", 0},
    };
    ExpectAmountScripts(cases);
}

// An amount never holds more integer digits than the field takes, however a mark over its decimal
// separator is typed again or deleted in overwrite mode. The decimals closed up behind a digit
// typed over the mark, and the digits typed next went in front of them unchecked until the
// separator came again: 3 and 4 typed over the marked 8, of 12.345.678,12 gave 12.345.673.412,
// held as such when the field was left; in a field of two integer digits 98 typed over the marked
// 12,3 of 12,34 gave 984. After the mark or the separator is deleted, the closed-up decimals count.
TEST_F(EditOverwrite, AMarkOverTheSeparatorTypedAgainOrDeletedKeepsTheIntegerDigitsTheFieldTakes)
{
    struct Case {
        const char* start; int integerDigits; int from, to; const char* script; const char* shown; int beeps;
        const char* value;
    } cases[] = {
        {"12345678,12", 10, 9, 11, "3", "12.345.673,12", 0, "12345673.12"},
        {"12345678,12", 10, 9, 11, "34", "123.456.734,12", 0, "123456734.12"},
        {"12345678,12", 10, 9, 11, "3456", "1.234.567.345,12", 1, "1234567345.12"},
        {"12345678,12", 10, 9, 11, "34,", "123.456.734,12", 0, "123456734.12"},
        {"12345678,12", 10, 9, 11, ">34", "1.234.567.312", 1, "1234567312.00"},
        {"12345678,12", 10, 9, 11, "3>4", "1.234.567.312", 1, "1234567312.00"},
        {"12345678,12", 10, 9, 12, "^3,5", "12.345.673,52", 0, "12345673.52"},
        {"12,34", 2, 0, 4, "98", "98,4", 0, "98.40"},
        {"12,34", 2, 0, 4, "987", "98,4", 1, "98.40"},
        {"12,34", 2, 0, 4, "98,7", "98,74", 0, "98.74"},
        {"12,34", 2, 1, 4, ">5", "14", 1, "14.00"},
        {"12,34", 2, 1, 4, ">,5", "1,54", 0, "1.54"},
    };
    for (const Case& c : cases) {
        std::string label = std::string(c.start) + " [" + std::to_string(c.from) + "," + std::to_string(c.to) + ") " +
                            c.script;
        std::unique_ptr<CQorEdit> edit = Prepare(Amount, c.start, 1, Mouse, c.from, c.to);
        static_cast<CQorFloatEdit&>(*edit).SetVK(c.integerDigits);
        BeepCounter beeps;
        ASSERT_TRUE(beeps.Counting());
        TypeScript(edit->m_hWnd, c.script);
        EXPECT_EQ(c.shown, WindowText(edit->m_hWnd)) << label;
        EXPECT_EQ(c.beeps, beeps.Take()) << label;
        EXPECT_EQ(c.value, HeldValue(Amount, *edit)) << label;
        Close(*edit);
    }
}

// A host may send a character without its key (WM_CHAR alone): it is typed, also right after a
// key that the field took without a character (Insert, Home, Delete), pressed with its release
// or only pressed, and after a key whose character the field refused. The first character after
// the Insert key was swallowed. The character of a refused key itself stays refused.
TEST_F(EditOverwrite, ACharacterSentWithoutItsKeyIsTyped)
{
    auto sendChar = [](HWND field, char ch) { ::SendMessageA(field, WM_CHAR, (WPARAM)(unsigned char)ch, 1); };
    auto keyDown = [](UINT vk) { return [vk](HWND field) { ::SendMessageA(field, WM_KEYDOWN, vk, 0); }; };
    struct Case {
        const char* name; std::function<void(HWND)> before;
    } cases[] = {
        {"Insert", [](HWND field) { PressKey(field, VK_INSERT); }},
        {"Insert down", keyDown(VK_INSERT)},
        {"Home down", keyDown(VK_HOME)},
        {"Delete down", keyDown(VK_DELETE)},
        // A key without a character that the field does not know, pressed and released.
        {"Clear", [](HWND field) { PressKey(field, VK_CLEAR); }},
        {"refused letter", [](HWND field) { TypeText(field, "a"); }},
        {"letter down", [&](HWND field) {
             ::SendMessageA(field, WM_KEYDOWN, 'A', 0);
             sendChar(field, 'a');
         }},
    };
    for (Kind kind : {Amount, Integer, Time, Date}) {
        for (const Case& c : cases) {
            std::unique_ptr<CQorEdit> edit = OpenField(kind, host, "", 0);
            c.before(edit->m_hWnd);
            sendChar(edit->m_hWnd, '5');
            EXPECT_EQ("5", WindowText(edit->m_hWnd)) << kind << " " << c.name;
            Close(*edit);
        }
    }
}

// Characters that arrive without their keys (WM_CHAR alone, after a key that types none, while a
// key is held, with Shift held) in every kind of field, set side by side against the same
// characters typed with their keys: what the field shows, where the mark stands, the warning beeps,
// the value it reads and what leaving it keeps.
#include <gtest/gtest.h>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>
#include "BeepCounter.h"
#include "EditHost.h"
#include "KeyTyper.h"
#include "MessageBoxCatcher.h"
#include "EveryKind.h"
#include "ModelRun.h"
#include "OverwriteFields.h"
#include "controls/edit/QorFloatEdit.h"

using namespace OverwriteFields;

namespace charalone {
using KeyTyper::PressKey;
using namespace EveryKind;

struct Shape {
    Field field = FAmount;
    int vk = 10, nk = 2;   // an amount's integer digits and decimals
    int overwrite = 0;
    std::string start;
    int from = -1, to = -1;   // a mark made with the mouse (none: -1)
};

std::string Describe(const Shape& s)
{
    std::string d = kNames[s.field];
    if (s.field == FAmount)
        d += " " + std::to_string(s.vk) + "+" + std::to_string(s.nk);
    d += s.overwrite ? ", overwrite" : ", insert";
    d += ", start \"" + s.start + "\"";
    if (s.from >= 0)
        d += ", marked [" + std::to_string(s.from) + "," + std::to_string(s.to) + ")";
    return d;
}

std::unique_ptr<CQorEdit> MakeShape(const Shape& s, EditHost& host)
{
    std::string mask = std::string(s.vk, '9') + (s.nk > 0 ? "," + std::string(s.nk, '9') : std::string());
    std::unique_ptr<CQorEdit> edit = Make(s.field, host, mask.c_str());
    ::SetFocus(edit->m_hWnd);
    KeyTyper::TypeText(edit->m_hWnd, s.start);
    if (s.overwrite)
        PressKey(edit->m_hWnd, VK_INSERT);
    if (s.from >= 0)
        SelectWithMouse(edit->m_hWnd, s.from, s.to);
    return edit;
}

// Sets Shift, Control and Alt as given, leaving every other key's state.
void HoldModifiers(bool shift, bool control, bool alt)
{
    BYTE state[256];
    ::GetKeyboardState(state);
    state[VK_SHIFT] = state[VK_LSHIFT] = shift ? 0x80 : 0;
    state[VK_CONTROL] = state[VK_LCONTROL] = control ? 0x80 : 0;
    state[VK_MENU] = state[VK_LMENU] = alt ? 0x80 : 0;
    state[VK_RSHIFT] = state[VK_RCONTROL] = state[VK_RMENU] = 0;
    ::SetKeyboardState(state);
}

void SendAlone(HWND hwnd, unsigned char ch)
{
    ::SendMessageA(hwnd, WM_CHAR, ch, 1);
}

// What a German reader makes of an amount: well formed (sign, integer digits in groups of three
// between dots, at most nk decimals after a comma), its integer places and its value.
struct ShownAmount {
    bool wellFormed = false;
    int places = 0;
    double value = 0;
};

ShownAmount ReadShownAmount(const std::string& text, int nk)
{
    ShownAmount a;
    size_t i = 0;
    bool negative = i < text.size() && text[i] == '-';
    if (negative)
        ++i;
    size_t comma = text.find(',', i);
    std::string whole = text.substr(i, comma == std::string::npos ? std::string::npos : comma - i);
    std::string decimals = comma == std::string::npos ? "" : text.substr(comma + 1);
    bool ok = comma == std::string::npos || nk > 0;
    std::string digits;
    int run = 0;
    bool sawDot = false;
    for (size_t k = 0; k < whole.size(); ++k) {
        char c = whole[k];
        if (c == '.') {
            if (run == 0 || (sawDot && run != 3) || (!sawDot && run > 3))
                ok = false;
            sawDot = true;
            run = 0;
        } else if (isdigit((unsigned char)c)) {
            digits += c;
            ++run;
        } else {
            ok = false;
        }
    }
    if (sawDot && run != 3)
        ok = false;
    for (char c : decimals)
        ok = ok && isdigit((unsigned char)c);
    ok = ok && (int)decimals.size() <= nk;
    a.wellFormed = ok;
    size_t first = digits.find_first_not_of('0');
    a.places = first == std::string::npos ? 0 : (int)(digits.size() - first);
    std::string number = (negative ? "-" : "") + (digits.empty() ? std::string("0") : digits) + "." +
                         (decimals.empty() ? std::string("0") : decimals);
    a.value = strtod(number.c_str(), nullptr);
    return a;
}

bool Same(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

std::string Printable(unsigned char c)
{
    if (c >= ' ' && c < 0x7F)
        return std::string(1, (char)c);
    char hex[8];
    snprintf(hex, sizeof hex, "\\x%02X", c);
    return hex;
}

// One step's outcome: the text, the mark, the beeps.
struct StepSeen {
    std::string text;
    std::pair<int, int> mark;
    int beeps;
    bool operator==(const StepSeen& o) const { return text == o.text && mark == o.mark && beeps == o.beeps; }
};

std::string Show(const StepSeen& s)
{
    return "\"" + s.text + "\" [" + std::to_string(s.mark.first) + "," + std::to_string(s.mark.second) + ") " +
           std::to_string(s.beeps) + " beeps";
}

// What leaving showed: the text afterwards and the boxes that came up.
struct Left {
    std::string text;
    size_t boxes;
};
}

namespace charalone {
class EditCharWithoutKey : public OverwriteTest {
protected:
    void TearDown() override
    {
        HoldModifiers(false, false, false);
        OverwriteTest::TearDown();
    }

    // Opens the shape, runs deliver once per character and notes each step; then leaves the
    // field for the sibling.
    std::vector<StepSeen> Run(const Shape& s, const std::string& chars, std::function<void(HWND, unsigned char)> deliver,
                          Left* left)
    {
        std::unique_ptr<CQorEdit> edit = MakeShape(s, host);
        HWND hwnd = edit->m_hWnd;
        std::vector<StepSeen> seen;
        BeepCounter beeps;
        for (unsigned char c : chars) {
            deliver(hwnd, c);
            seen.push_back({WindowText(hwnd), Selection(hwnd), beeps.Take()});
        }
        if (s.field == FAmount) {
            ShownAmount a = ReadShownAmount(seen.empty() ? WindowText(hwnd) : seen.back().text, s.nk);
            double value = -12345.678;
            static_cast<CQorFloatEdit&>(*edit).GetValue(&value, 0);
            m_amountShown = a;
            m_amountRead = value;
        }
        {
            MessageBoxCatcher boxes;
            ::SetFocus(sibling.m_hWnd);
            KeyTyper::PumpMessages();
            if (left) {
                left->text = WindowText(hwnd);
                left->boxes = boxes.Count();
            }
        }
        edit->SetNoWarning(1);
        edit->DestroyWindow();
        InsertModeEverywhere();
        return seen;
    }

    ShownAmount m_amountShown;
    double m_amountRead = 0;
};
}
using charalone::EditCharWithoutKey;

// ---- the randomised twin sessions ------------------------------------------------------------------

namespace charalone {
class Drawer {
public:
    std::mt19937& Random() { return m_random; }
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_random); }

    Shape DrawShape()
    {
        Shape s;
        s.field = (Field)Pick(0, FieldCount - 1);
        s.overwrite = s.field == FCombo ? 0 : Pick(0, 1);
        static const int vks[] = {1, 2, 3, 10};
        s.vk = vks[Pick(0, 3)];
        s.nk = Pick(0, 2);
        switch (s.field) {
        case FDate: case FCombo: { static const char* v[] = {"", "05032024", "0503", "5.3.", "3112"}; s.start = v[Pick(0, 4)]; break; }
        case FGebDate: { static const char* v[] = {"", "0503", "05031990", "1990"}; s.start = v[Pick(0, 3)]; break; }
        case FTime: { static const char* v[] = {"", "1230", "9:45", "23", "0"}; s.start = v[Pick(0, 4)]; break; }
        case FDuration: { static const char* v[] = {"", "-1:30", "123:45", "12"}; s.start = v[Pick(0, 3)]; break; }
        case FInteger: { static const char* v[] = {"", "1234", "-56", "7"}; s.start = v[Pick(0, 3)]; break; }
        case FPattern: { static const char* v[] = {"", "123456", "12"}; s.start = v[Pick(0, 2)]; break; }
        case FLetters: { static const char* v[] = {"", "ab", "xyz12"}; s.start = v[Pick(0, 2)]; break; }
        case FAmount: {
            std::string t = Pick(0, 3) == 0 ? "-" : "";
            int n = Pick(0, s.vk);
            for (int i = 0; i < n; ++i)
                t += (char)('0' + Pick(i == 0 ? 1 : 0, 9));
            if (s.nk > 0 && Pick(0, 2) > 0) {
                t += ',';
                int d = Pick(0, s.nk);
                for (int i = 0; i < d; ++i)
                    t += (char)('0' + Pick(0, 9));
            }
            s.start = t;
            break;
        }
        default: break;
        }
        if (Pick(0, 2) > 0) {
            int len = 14;
            s.from = Pick(0, len);
            s.to = Pick(s.from, len);
        }
        return s;
    }

    std::string DrawChars(const char* alphabet)
    {
        std::string chars;
        int n = Pick(1, 6);
        int size = (int)strlen(alphabet);
        for (int i = 0; i < n; ++i)
            chars += alphabet[Pick(0, size - 1)];
        return chars;
    }

private:
    std::mt19937 m_random;
};

}

// Each character sent alone has the effect its key has: what the field shows, its mark and the
// beeps after every character, and what leaving the field keeps, match the same characters typed
// with their keys (pressed with the Shift the layout needs: down, character, up). An amount shows a
// German amount the field takes, and reads what it shows. Characters with a key on the layout only.
TEST_F(EditCharWithoutKey, CharactersAloneMatchTheirKeysInEveryKind)
{
    using namespace charalone;
    BeepCounter probe;
    ASSERT_TRUE(probe.Counting());
    Drawer drawer;
    ModelRun steps(drawer.Random(), 300, std::chrono::seconds(10));
    static const char alphabet[] = "0123456789012345678901234567890,,,...:::///---+  aAeExX^";
    std::map<std::string, std::string> found;
    std::map<std::string, int> times;
    while (steps.Next()) {
        Shape s = drawer.DrawShape();
        std::string chars = drawer.DrawChars(alphabet);
        Left withKeys{}, alone{};
        std::vector<StepSeen> a = Run(s, chars, [](HWND h, unsigned char c) { KeyTyper::TypeText(h, std::string(1, (char)c)); }, &withKeys);
        ShownAmount shownA = m_amountShown;
        double readA = m_amountRead;
        std::vector<StepSeen> b = Run(s, chars, SendAlone, &alone);
        ShownAmount shownB = m_amountShown;
        double readB = m_amountRead;
        std::string story = Describe(s) + ", chars \"";
        for (unsigned char c : chars)
            story += Printable(c);
        story += "\":";
        std::string what;
        for (size_t i = 0; i < chars.size(); ++i) {
            story += " [" + Printable((unsigned char)chars[i]) + "] keys " + Show(a[i]) + " / alone " + Show(b[i]) + ";";
            if (what.empty() && !(a[i] == b[i]))
                what = std::string(kNames[s.field]) + ": a character alone differs from its key";
        }
        story += " left: keys \"" + withKeys.text + "\" " + std::to_string(withKeys.boxes) + " boxes / alone \"" +
                 alone.text + "\" " + std::to_string(alone.boxes) + " boxes";
        if (what.empty() && (withKeys.text != alone.text || withKeys.boxes != alone.boxes))
            what = std::string(kNames[s.field]) + ": leaving after characters alone differs from their keys";
        if (what.empty() && s.field == FAmount) {
            if (!shownA.wellFormed || !shownB.wellFormed)
                what = "amount: no German amount shown";
            else if (shownA.places > s.vk || shownB.places > s.vk)
                what = "amount: more integer digits than the field takes";
            else if (!Same(shownA.value, readA) || !Same(shownB.value, readB))
                what = "amount: the value read is not the one shown";
        }
        if (!what.empty()) {
            if (!times[what]++)
                found[what] = story;
        }
    }
    for (auto& kv : found)
        ADD_FAILURE() << kv.first << " (" << times[kv.first] << " of " << steps.Step() - 1 << " sessions, seed " << steps.Seed() << ")\n  "
                      << kv.second;
}

// ---- one moment at a time ---------------------------------------------------------------------------

namespace charalone {
// Each kind with a start that leaves room for more, in insert mode.
Shape Roomy(Field field, int overwrite = 0)
{
    static const char* const starts[] = {"0503", "0503", "12", "12", "12", "12", "12", "ab", "0503"};
    Shape s;
    s.field = field;
    s.start = starts[field];
    s.overwrite = field == FCombo ? 0 : overwrite;
    return s;
}

void PressAndReleaseKeyOf(HWND hwnd, unsigned char ch)
{
    KeyTyper::TypeText(hwnd, std::string(1, (char)ch));
}
}

// Ctrl+Backspace deletes as Backspace does: its key gives the character 0x7F (DEL) after the
// deletion, and that character is no second deletion. Twin fields of every kind, both modes.
TEST_F(EditCharWithoutKey, ControlBackspaceDeletesWhatBackspaceDeletes)
{
    using namespace charalone;
    BYTE control[256] = {};
    control[VK_CONTROL] = 0x80;
    WORD typed = 0;
    ASSERT_EQ(1, ::ToAscii(VK_BACK, ::MapVirtualKeyA(VK_BACK, 0), control, &typed, 0));
    ASSERT_EQ(0x7F, typed & 0xFF);
    for (int f = 0; f < FieldCount; ++f) {
        for (int overwrite : {0, 1}) {
            Shape s = Roomy((Field)f, overwrite);
            std::vector<StepSeen> plain = Run(s, "x", [](HWND h, unsigned char) { PressKey(h, VK_BACK); }, nullptr);
            std::vector<StepSeen> withControl =
                Run(s, "x", [](HWND h, unsigned char) { PressKey(h, VK_BACK, KeyTyper::Control); }, nullptr);
            EXPECT_EQ(plain[0].text, withControl[0].text) << Describe(s) << ": Backspace " << Show(plain[0])
                                                          << ", Ctrl+Backspace " << Show(withControl[0]);
        }
    }
}

// A character the keyboard layout gives no key (a, e and my with their marks: "ä", "€", "µ") sent to a
// field that takes no such character changes nothing and is refused with the warning beep, as it
// is in a pattern field.
TEST_F(EditCharWithoutKey, ACharacterWithoutAKeyThatTheFieldRefusesSoundsTheWarningBeep)
{
    using namespace charalone;
    const Field fields[] = {FDate, FGebDate, FTime, FDuration, FAmount, FInteger, FPattern, FCombo};
    for (Field f : fields) {
        for (unsigned char c : {(unsigned char)0xE4, (unsigned char)0x80, (unsigned char)0xB5}) {
            ASSERT_EQ(-1, ::VkKeyScanA((CHAR)c));
            Shape s = Roomy(f);
            std::string before;
            std::vector<StepSeen> seen = Run(s, std::string(1, (char)c), [&](HWND h, unsigned char ch) {
                before = WindowText(h);
                SendAlone(h, ch);
            }, nullptr);
            EXPECT_EQ(before, seen[0].text) << Describe(s) << ", " << Printable(c);
            EXPECT_EQ(1, seen[0].beeps) << Describe(s) << ", " << Printable(c) << " sent alone: " << Show(seen[0]);
        }
    }
}

// With Caps Lock on, the date combo refuses the digit keys of the main block (Caps Lock counts as
// Shift there) with the warning beep; they were swallowed without a sound. A digit sent alone is a
// digit whatever the lock, and is typed as its key types it without the lock.
TEST_F(EditCharWithoutKey, CapsLockInTheDateComboRefusesDigitKeysWithTheBeepAndNoDigitSentAlone)
{
    using namespace charalone;
    Shape s = Roomy(FCombo);
    auto withCapsLock = [](std::function<void(HWND, unsigned char)> deliver) {
        return [deliver](HWND h, unsigned char c) {
            BYTE state[256];
            ::GetKeyboardState(state);
            state[VK_CAPITAL] = 0x01;
            ::SetKeyboardState(state);
            deliver(h, c);
            ::GetKeyboardState(state);
            state[VK_CAPITAL] = 0;
            ::SetKeyboardState(state);
        };
    };
    std::vector<StepSeen> keyed = Run(s, "1", withCapsLock(PressAndReleaseKeyOf), nullptr);
    EXPECT_EQ("05.03", keyed[0].text) << Show(keyed[0]);
    EXPECT_EQ(1, keyed[0].beeps) << Show(keyed[0]);
    std::vector<StepSeen> alone = Run(s, "1", withCapsLock(SendAlone), nullptr);
    std::vector<StepSeen> unlocked = Run(s, "1", PressAndReleaseKeyOf, nullptr);
    EXPECT_NE("05.03", unlocked[0].text) << Show(unlocked[0]);
    EXPECT_EQ(Show(unlocked[0]), Show(alone[0]));
}

// ---- guards: what held ------------------------------------------------------------------------------

// Shift, Control or Caps Lock held while characters arrive alone: each is typed as its key types it
// (the modifier of the moment plays no part), and the keys' states are as they were afterwards.
TEST_F(EditCharWithoutKey, HeldModifiersPlayNoPartAndStayHeld)
{
    using namespace charalone;
    for (int f = 0; f < FieldCount; ++f) {
        Shape s;
        s.field = (Field)f;
        std::vector<StepSeen> keys = Run(s, "1,2:3", PressAndReleaseKeyOf, nullptr);
        for (int held = 0; held < 3; ++held) {
            if (f == FCombo && held == 2)
                continue;   // the combo takes Caps Lock for Shift
            const UINT vk = held == 0 ? VK_SHIFT : held == 1 ? VK_CONTROL : VK_CAPITAL;
            std::string states;
            std::vector<StepSeen> alone = Run(s, "1,2:3", [&](HWND h, unsigned char c) {
                BYTE state[256];
                ::GetKeyboardState(state);
                state[vk] = vk == VK_CAPITAL ? 0x01 : 0x80;
                ::SetKeyboardState(state);
                SendAlone(h, c);
                SHORT after = ::GetKeyState(vk);
                states += vk == VK_CAPITAL ? ((after & 1) ? "1" : "0") : (after < 0 ? "1" : "0");
                ::GetKeyboardState(state);
                state[vk] = 0;
                ::SetKeyboardState(state);
            }, nullptr);
            EXPECT_EQ("11111", states) << Describe(s) << ", key " << vk;
            for (size_t i = 0; i < keys.size(); ++i)
                EXPECT_EQ(Show(keys[i]), Show(alone[i])) << Describe(s) << ", key " << vk << " held, step " << i;
        }
    }
}

// Insert, Home, Delete, End or Shift down (not yet released) and then characters alone: the key
// did what it does, and the characters are typed as their keys type them.
TEST_F(EditCharWithoutKey, CharactersAloneAfterAKeyThatTypesNoneMatchTheirKeys)
{
    using namespace charalone;
    for (int f = 0; f < FieldCount; ++f) {
        for (int overwrite : {0, 1}) {
            for (UINT vk : {VK_INSERT, VK_HOME, VK_DELETE, VK_END, VK_SHIFT}) {
                Shape s = Roomy((Field)f, overwrite);
                std::vector<StepSeen> keys = Run(s, "x3,4", [vk](HWND h, unsigned char c) {
                    if (c != 'x')
                        PressAndReleaseKeyOf(h, c);
                    else if (vk != VK_SHIFT)
                        PressKey(h, vk);
                }, nullptr);
                std::vector<StepSeen> alone = Run(s, "x3,4", [vk](HWND h, unsigned char c) {
                    if (c == 'x')
                        ::SendMessageA(h, WM_KEYDOWN, vk, 1);
                    else
                        SendAlone(h, c);
                }, nullptr);
                for (size_t i = 0; i < keys.size(); ++i)
                    EXPECT_EQ(Show(keys[i]), Show(alone[i])) << Describe(s) << ", key " << vk << " down, step " << i;
            }
        }
    }
}

// A dead key's accent and then characters alone: the field shows what the dead key and the key
// after it leave.
TEST_F(EditCharWithoutKey, AnAccentThenCharactersAloneShowWhatTheDeadKeyAndItsKeyLeave)
{
    using namespace charalone;
    for (int f = 0; f < FieldCount; ++f) {
        for (char next : {'5', ',', 'a', '^'}) {
            Shape s = Roomy((Field)f);
            std::vector<StepSeen> alone = Run(s, "x", [next](HWND h, unsigned char) {
                ::SendMessageA(h, WM_DEADCHAR, '^', 1);
                SendAlone(h, '^');
                SendAlone(h, (unsigned char)next);
                SendAlone(h, '7');
            }, nullptr);
            std::vector<StepSeen> keys = Run(s, "x", [next](HWND h, unsigned char) {
                ::SendMessageA(h, WM_DEADCHAR, '^', 1);
                SHORT vk = ::VkKeyScanA(next);
                HoldModifiers(HIBYTE(vk) & 1, false, false);
                ::SendMessageA(h, WM_KEYDOWN, LOBYTE(vk), 1);
                ::SendMessageA(h, WM_CHAR, '^', 1);
                ::SendMessageA(h, WM_CHAR, (unsigned char)next, 1);
                ::SendMessageA(h, WM_KEYUP, LOBYTE(vk), 0xC0000001);
                HoldModifiers(false, false, false);
                PressAndReleaseKeyOf(h, '7');
            }, nullptr);
            EXPECT_EQ(keys[0].text, alone[0].text) << Describe(s) << ", ^ then " << next << " and 7";
            EXPECT_EQ(keys[0].mark, alone[0].mark) << Describe(s) << ", ^ then " << next << " and 7";
        }
    }
}

// A read-only field takes no character sent alone.
TEST_F(EditCharWithoutKey, AReadOnlyFieldTakesNoCharacterAlone)
{
    using namespace charalone;
    for (int f = 0; f < FieldCount; ++f) {
        Shape s = Roomy((Field)f);
        std::unique_ptr<CQorEdit> edit = MakeShape(s, host);
        edit->SetReadOnly(1);
        std::string before = WindowText(edit->m_hWnd);
        for (unsigned char c : std::string("7,8:-a\x7F"))
            SendAlone(edit->m_hWnd, c);
        EXPECT_EQ(before, WindowText(edit->m_hWnd)) << Describe(s);
        edit->SetReadOnly(0);
        Close(*edit);
    }
}

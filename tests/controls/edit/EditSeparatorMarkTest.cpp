// Marks over the decimal separator of an amount typed again, deleted, cut and undone in both
// modes, checked against what the user sees: the text, the value read back, the warning beeps.
#include <gtest/gtest.h>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <vector>
#include <cstdlib>
#include <string>
#include "BeepCounter.h"
#include "EditHost.h"
#include "KeyTyper.h"
#include "MessageBoxCatcher.h"
#include "ModelRun.h"
#include "OverwriteFields.h"
#include "controls/edit/QorFloatEdit.h"

using namespace OverwriteFields;
using KeyTyper::PressKey;

namespace {
// Script keys: digits and ',' typed; 'd' the numeric pad's decimal key; '-' the minus key;
// '<' Backspace; '>' Delete; '^' Shift+Delete; '%' Ctrl+X; 'v' Ctrl+V; 'z' Ctrl+Z; 'H' Home;
// 'E' End; 'L' Left; 'R' Right; 'I' Insert; '#' and a character: that character sent without its key.
void SepMarkKeys(HWND hwnd, const std::string& script)
{
    bool charAlone = false;
    for (char ch : script) {
        if (charAlone) {
            ::SendMessageA(hwnd, WM_CHAR, (WPARAM)(unsigned char)ch, 1);
            charAlone = false;
            continue;
        }
        switch (ch) {
        case '#': charAlone = true; break;
        case '<': PressKey(hwnd, VK_BACK); break;
        case '>': PressKey(hwnd, VK_DELETE); break;
        case '^': PressKey(hwnd, VK_DELETE, KeyTyper::Shift); break;
        case '%': PressKey(hwnd, 'X', KeyTyper::Control); break;
        case 'v': PressKey(hwnd, 'V', KeyTyper::Control); break;
        case 'z': PressKey(hwnd, 'Z', KeyTyper::Control); break;
        case 'H': PressKey(hwnd, VK_HOME); break;
        case 'E': PressKey(hwnd, VK_END); break;
        case 'L': PressKey(hwnd, VK_LEFT); break;
        case 'R': PressKey(hwnd, VK_RIGHT); break;
        case 'I': PressKey(hwnd, VK_INSERT); break;
        case 'd':
            // The pad's decimal key gives the German layout's comma.
            ::SendMessageA(hwnd, WM_KEYDOWN, VK_DECIMAL, 0x00530001);
            ::SendMessageA(hwnd, WM_CHAR, ',', 0x00530001);
            ::SendMessageA(hwnd, WM_KEYUP, VK_DECIMAL, 0xC0530001);
            break;
        case '-': PressKey(hwnd, VK_SUBTRACT); break;
        default: KeyTyper::TypeText(hwnd, std::string(1, ch)); break;
        }
    }
}

}

// ---- random sessions ------------------------------------------------------------------------------

namespace {
// What a German reader makes of an amount text: sign, integer digits, whether it shows a
// decimal separator, the decimals; whether the thousands dots stand between groups of three.
struct AmountReading {
    bool wellFormed = false;
    bool negative = false;
    std::string integer, decimals;
    bool comma = false;
    double value = 0;
};

AmountReading ReadAmount(const std::string& text, int nk)
{
    AmountReading r;
    size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        r.negative = true;
        ++i;
    }
    std::string whole;
    size_t end = text.find(',', i);
    whole = text.substr(i, end == std::string::npos ? std::string::npos : end - i);
    if (end != std::string::npos) {
        r.comma = true;
        r.decimals = text.substr(end + 1);
    }
    // groups: digits, then ".ddd" groups; the first group 1-3 digits
    bool ok = true;
    size_t firstDot = whole.find('.');
    std::string first = whole.substr(0, firstDot);
    if (firstDot != std::string::npos && (first.empty() || first.size() > 3))
        ok = false;
    for (size_t p = firstDot; ok && p != std::string::npos;) {
        size_t q = whole.find('.', p + 1);
        std::string group = whole.substr(p + 1, q == std::string::npos ? std::string::npos : q - p - 1);
        if (group.size() != 3)
            ok = false;
        p = q;
    }
    for (char c : whole) {
        if (c != '.' && !isdigit((unsigned char)c))
            ok = false;
        if (isdigit((unsigned char)c))
            r.integer += c;
    }
    for (char c : r.decimals)
        if (!isdigit((unsigned char)c))
            ok = false;
    if ((int)r.decimals.size() > nk || (nk == 0 && r.comma))
        ok = false;
    r.wellFormed = ok;
    std::string number = (r.negative ? "-" : "") + (r.integer.empty() ? std::string("0") : r.integer) + "." +
                         (r.decimals.empty() ? std::string("0") : r.decimals);
    r.value = strtod(number.c_str(), nullptr);
    return r;
}

// Significant integer digits (leading zeros are no places the amount needs).
int Places(const std::string& integer)
{
    size_t first = integer.find_first_not_of('0');
    return first == std::string::npos ? 0 : (int)(integer.size() - first);
}

bool Same(double a, double b)
{
    double scale = std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
    return std::fabs(a - b) <= 1e-9 * scale;
}

double ValueOf(CQorEdit& edit)
{
    double value = -12345.678;
    static_cast<CQorFloatEdit&>(edit).GetValue(&value, 0);
    return value;
}

// One field's session: its shape, start and mode, the mark, and the keys.
struct SepMarkSession {
    int vk = 10, nk = 2;
    std::string start;
    std::string clipboard = "5";
    bool overwrite = true;
    int from = 0, to = 0;
    std::string keys; // the script letters of SepMarkKeys, 'M' a new mark (from the marks list), 'Q' leave and come back
    std::vector<std::pair<int, int>> marks;

    std::string Told() const
    {
        std::string s = "clipboard \"" + clipboard + "\", start \"" + start + "\" integer digits " + std::to_string(vk) + ", decimals " +
                        std::to_string(nk) + (overwrite ? ", overwrite" : ", insert") + ", mark [" +
                        std::to_string(from) + "," + std::to_string(to) + "), keys \"" + keys + "\"";
        for (auto& m : marks)
            s += " M[" + std::to_string(m.first) + "," + std::to_string(m.second) + ")";
        return s;
    }
};

class SepMarkDrawer {
public:
    std::mt19937& Random() { return m_random; }
    int Pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(m_random); }
    std::string Digits(int count, bool firstNonZero)
    {
        std::string s;
        for (int i = 0; i < count; ++i)
            s += (char)('0' + (i == 0 && firstNonZero ? Pick(1, 9) : Pick(0, 9)));
        return s;
    }
    // A start that fits the field: its typed text.
    std::string Start(int vk, int nk)
    {
        int n = Pick(1, vk);
        std::string s = Pick(0, 9) < 3 ? "-" : "";
        s += n == 1 && Pick(0, 5) == 0 ? "0" : Digits(n, true);
        if (nk > 0 && Pick(0, 4) > 0)
            s += "," + Digits(Pick(1, nk), false);
        return s;
    }
    // A mark in the shown text, mostly over the separator.
    std::pair<int, int> Mark(const std::string& shown)
    {
        int len = (int)shown.size();
        size_t sep = shown.find(',');
        int kind = Pick(0, 9);
        if (kind == 0 || len == 0)
            return {0, len};
        if (sep != std::string::npos && kind < 8) {
            int from = Pick(0, (int)sep);
            int to = Pick((int)sep + 1, len);
            if (Pick(0, 5) == 0)
                to = (int)sep; // ending at it
            return {from, to};
        }
        int a = Pick(0, len), b = Pick(0, len);
        return {std::min(a, b), std::max(a, b)};
    }
    char Key()
    {
        static const char keys[] = "0123456789012345678901234567899,,,,ddd--<<>>^^%vzHELRRIMQ";
        return keys[Pick(0, (int)sizeof keys - 2)];
    }

private:
    std::mt19937 m_random;
};

// The mask of a field of vk integer digits and nk decimals.
std::string AmountMask(int vk, int nk)
{
    return std::string(vk, '9') + (nk > 0 ? "," + std::string(nk, '9') : std::string());
}

struct SepMarkFinding {
    std::string what, story;
};
}

class EditSeparatorMarkRandom : public OverwriteTest {
protected:
    // Runs a session; the first finding, or none (empty what).
    SepMarkFinding Run(SepMarkSession& s, SepMarkDrawer* drawer)
    {
        std::unique_ptr<CQorFloatEdit> edit(new CQorFloatEdit);
        edit->Create(WS_VISIBLE | WS_BORDER, RECT{10, 10, 300, 34}, host.wnd(), 100);
        edit->SetMask(AmountMask(s.vk, s.nk).c_str(), 0);
        // What Ctrl+V pastes until a cut puts the marked text there.
        PutClipboard(host.hwnd(), s.clipboard.c_str());
        ::SetFocus(edit->m_hWnd);
        KeyTyper::TypeText(edit->m_hWnd, s.start);
        if (s.overwrite)
            PressKey(edit->m_hWnd, VK_INSERT);
        HWND hwnd = edit->m_hWnd;
        SepMarkFinding f;
        std::string story = "start shows \"" + WindowText(hwnd) + "\"";
        auto fail = [&](const std::string& what) {
            if (f.what.empty())
                f = {what, story};
        };
        if (drawer != nullptr) {
            auto m = drawer->Mark(WindowText(hwnd));
            s.from = m.first;
            s.to = m.second;
        }
        SelectWithMouse(hwnd, s.from, s.to);
        story += "; marked [" + std::to_string(Selection(hwnd).first) + "," + std::to_string(Selection(hwnd).second) + ")";
        Check(*edit, s.nk, s.vk, fail);
        size_t marksUsed = 0;
        BeepCounter beeps;
        int insertMode = s.overwrite ? 0 : 1;
        for (size_t k = 0; k < s.keys.size() && f.what.empty(); ++k) {
            char key = s.keys[k];
            std::string before = WindowText(hwnd);
            auto selBefore = Selection(hwnd);
            beeps.Take();
            if (key == 'M') {
                if (drawer != nullptr)
                    s.marks.push_back(drawer->Mark(before));
                if (marksUsed < s.marks.size()) {
                    SelectWithMouse(hwnd, s.marks[marksUsed].first, s.marks[marksUsed].second);
                    ++marksUsed;
                }
                story += std::string(" | mark [") + std::to_string(Selection(hwnd).first) + "," +
                         std::to_string(Selection(hwnd).second) + ")";
                continue;
            }
            if (key == 'Q') {
                std::string shown = WindowText(hwnd);
                double value = ValueOf(*edit);
                MessageBoxCatcher boxes;
                ::SetFocus(sibling.m_hWnd);
                KeyTyper::PumpMessages();
                std::string after = WindowText(hwnd);
                story += " | leave: \"" + after + "\"" + (boxes.Count() ? " warned" : "");
                if (boxes.Count() == 0 && (!Same(ReadAmount(after, s.nk).value, value) || !Same(ValueOf(*edit), value)))
                    fail("leaving changed the value without a warning (" + shown + " -> " + after + ")");
                ::SetFocus(hwnd);
                SelectWithMouse(hwnd, 0, 0);
                beeps.Take();
                continue;
            }
            std::string step(1, key);
            if (key == '#' && k + 1 < s.keys.size())
                step += s.keys[++k];
            SepMarkKeys(hwnd, step);
            if (key == 'I')
                insertMode = !insertMode;
            std::string after = WindowText(hwnd);
            auto selAfter = Selection(hwnd);
            int beeped = beeps.Take();
            story += " | " + step + " -> \"" + after + "\" [" + std::to_string(selAfter.first) + "," +
                     std::to_string(selAfter.second) + ")" + (beeped ? " beep" : "");
            if (beeped > 1)
                fail("one key beeped more than once");
            if (beeped && after != before)
                fail("a key that beeped changed the field");
            bool typing = isdigit((unsigned char)key) || key == ',' || key == 'd' || key == '#';
            if (typing && !beeped && after == before && selAfter == selBefore)
                fail("a typed key changed nothing without a beep");
            Check(*edit, s.nk, s.vk, fail);
        }
        if (f.what.empty()) {
            std::string shown = WindowText(hwnd);
            double value = ValueOf(*edit);
            MessageBoxCatcher boxes;
            ::SetFocus(sibling.m_hWnd);
            KeyTyper::PumpMessages();
            std::string after = WindowText(hwnd);
            story += " | leave: \"" + after + "\"" + (boxes.Count() ? " warned" : "");
            if (boxes.Count() == 0 && (!Same(ReadAmount(after, s.nk).value, value) || !Same(ValueOf(*edit), value)))
                fail("leaving changed the value without a warning (" + shown + " -> " + after + ")");
            if (boxes.Count() == 0 && (int)Places(ReadAmount(after, s.nk).integer) > s.vk)
                fail("leaving kept more integer digits than the field takes without a warning");
        }
        f.story = story;
        edit->SetNoWarning(1);
        ::SetFocus(sibling.m_hWnd);
        edit->DestroyWindow();
        InsertModeEverywhere();
        return f;
    }

    template <class Fail>
    void Check(CQorEdit& edit, int nk, int vk, Fail fail)
    {
        std::string text = WindowText(edit.m_hWnd);
        AmountReading r = ReadAmount(text, nk);
        // (A comma with nothing after it, also where the field takes no decimals, is read as
        // the number before it, and leaving drops it.)
        bool unfinished = text.empty() || text == "-" || text == "," || text == "-," ||
                          (!text.empty() && text.back() == ',' && ReadAmount(text.substr(0, text.size() - 1), nk).wellFormed);
        if (!r.wellFormed && !unfinished)
            fail("the field shows no amount in German form: \"" + text + "\"");
        if (r.wellFormed && !Same(r.value, ValueOf(edit)))
            fail("the value read is not what the text shows");
        if (Places(r.integer) > vk)
            fail("more integer digits than the field takes");
    }
};

// Sessions of random marks (mostly over the decimal separator) and keys in fields of 1 to 10
// integer digits and 0 to 2 decimals, both modes. After every key the field shows an amount in
// German form (or a sign or comma alone), the value read is the one shown, it has no more integer
// digits than the field takes, a key that beeps once changes nothing and a typed key that changes
// nothing beeps; leaving keeps the value shown or warns. QV_MODEL_SEED repeats a run,
// QV_MODEL_STEPS sets how many sessions.
TEST_F(EditSeparatorMarkRandom, EveryKeyLeavesAnAmountTheFieldTakes)
{
    SepMarkDrawer drawer;
    ModelRun run(drawer.Random(), 300, std::chrono::seconds(10));
    static const int vks[] = {1, 2, 3, 9, 10};
    std::map<std::string, SepMarkFinding> found;
    std::map<std::string, int> times;
    while (run.Next()) {
        SepMarkSession s;
        s.vk = vks[drawer.Pick(0, 4)];
        s.nk = drawer.Pick(0, 5) == 0 ? 0 : (drawer.Pick(0, 3) == 0 ? 1 : 2);
        s.start = drawer.Start(s.vk, s.nk);
        s.clipboard = drawer.Start(s.vk, s.nk);
        s.overwrite = drawer.Pick(0, 3) > 0;
        int n = drawer.Pick(1, 8);
        for (int k = 0; k < n; ++k) {
            char key = drawer.Key();
            s.keys += key;
            if (key == '#')
                s.keys += (char)('0' + drawer.Pick(0, 9));
        }
        SepMarkFinding f = Run(s, &drawer);
        if (!f.what.empty()) {
            ++times[f.what];
            if (!found.count(f.what))
                found[f.what] = {f.what, s.Told() + "\n    " + f.story};
        }
    }
    for (auto& kv : found)
        ADD_FAILURE() << kv.first << " (" << times[kv.first] << " sessions of " << run.Step() - 1 << ", seed " << run.Seed()
                      << ")\n  " << kv.second.story;
}

// Overwrite mode, a mark from the integer part (or the sign) to past the decimal separator,
// then integer digits, perhaps the decimal key and decimals, against what the user means: the
// integer digits before the mark stay and the typed ones follow them (those the field has no
// room for refused with a beep); the marked decimals go, the typed decimals take their places
// and then overwrite the decimals after the mark (those past the places refused with a beep);
// without the decimal key the decimals after the mark stay as they are.
TEST_F(EditSeparatorMarkRandom, TypingOverAMarkOverTheSeparatorGivesWhatTheUserMeans)
{
    SepMarkDrawer drawer;
    ModelRun run(drawer.Random(), 300, std::chrono::seconds(10));
    static const int vks[] = {1, 2, 3, 9, 10};
    std::map<std::string, std::string> found;
    std::map<std::string, int> times;
    while (run.Next()) {
        int vk = vks[drawer.Pick(0, 4)], nk = drawer.Pick(0, 3) ? 2 : 1;
        int n = drawer.Pick(1, vk), d = drawer.Pick(0, 2) ? nk : drawer.Pick(1, nk);
        bool negative = drawer.Pick(0, 3) == 0;
        std::string integer = drawer.Digits(n, true), decimals = drawer.Digits(d, false);
        std::string start = (negative ? "-" : "") + integer + "," + decimals;
        std::unique_ptr<CQorFloatEdit> edit(new CQorFloatEdit);
        edit->Create(WS_VISIBLE | WS_BORDER, RECT{10, 10, 300, 34}, host.wnd(), 100);
        edit->SetMask(AmountMask(vk, nk).c_str(), 0);
        HWND hwnd = edit->m_hWnd;
        ::SetFocus(hwnd);
        KeyTyper::TypeText(hwnd, start);
        PressKey(hwnd, VK_INSERT);
        std::string shown = WindowText(hwnd);
        // The mark: from an integer digit (or the sign) to a decimal place past the separator.
        std::vector<int> integerPlaces;
        for (int p = 0; p < (int)shown.size() && shown[p] != ','; ++p)
            if (isdigit((unsigned char)shown[p]) || shown[p] == '-')
                integerPlaces.push_back(p);
        int sep = (int)shown.find(',');
        int from = integerPlaces[drawer.Pick(0, (int)integerPlaces.size() - 1)];
        int to = drawer.Pick(sep + 1, (int)shown.size());
        // Half of the marks end among the decimals, where some stay after the mark.
        if (d >= 2 && drawer.Pick(0, 1))
            to = sep + 1 + drawer.Pick(1, d - 1);
        SelectWithMouse(hwnd, from, to);
        // The user's keys: integer digits, perhaps the decimal key and decimals.
        int prefixRoom = vk;
        for (int p = 0; p < from; ++p)
            prefixRoom -= isdigit((unsigned char)shown[p]) ? 1 : 0;
        int typedInteger = drawer.Pick(0, prefixRoom + 1);
        bool comma = typedInteger == 0 || drawer.Pick(0, 2) > 0;
        int typedDecimals = comma ? drawer.Pick(0, nk + 1) : 0;
        std::string typedInt = drawer.Digits(typedInteger, true), typedDec = drawer.Digits(typedDecimals, false);
        char decimalKey = drawer.Pick(0, 1) ? ',' : 'd';
        std::string script = typedInt + (comma ? std::string(1, decimalKey) : "") + typedDec;
        // What the user means.
        std::string prefix, prefixDigits;
        for (int p = 0; p < from; ++p)
            if (shown[p] != '.')
                prefix += shown[p];
        for (char c : prefix)
            if (isdigit((unsigned char)c))
                prefixDigits += c;
        int markedDecimals = to - sep - 1;
        std::string suffix = shown.substr(to);
        int beepsMeant = 0;
        std::string intMeant = prefixDigits;
        for (char c : typedInt) {
            if ((int)intMeant.size() < vk)
                intMeant += c;
            else
                ++beepsMeant;
        }
        std::string decMeant;
        int accepted = 0;
        for (char c : typedDec) {
            if (accepted < nk) {
                decMeant += c;
                ++accepted;
            } else {
                ++beepsMeant;
            }
        }
        int over = std::max(0, (int)decMeant.size() - markedDecimals);
        decMeant += suffix.substr(std::min((size_t)over, suffix.size()));
        bool negativeMeant = !prefix.empty() && prefix[0] == '-';
        double meant = strtod(((negativeMeant ? "-" : "") + (intMeant.empty() ? std::string("0") : intMeant) + "." +
                               (decMeant.empty() ? std::string("0") : decMeant)).c_str(), nullptr);
        BeepCounter beeps;
        std::string trace;
        for (char c : script) {
            SepMarkKeys(hwnd, std::string(1, c));
            trace += std::string(" ") + c + "->" + WindowText(hwnd);
        }
        int beeped = beeps.Take();
        std::string after = WindowText(hwnd);
        AmountReading r = ReadAmount(after, nk);
        std::string what;
        if (!r.wellFormed)
            what = "no amount in German form";
        else if (!Same(ValueOf(*edit), r.value))
            what = "the value read is not what the text shows";
        else if (Places(r.integer) > vk)
            what = "more integer digits than the field takes";
        else if (!Same(r.value, meant))
            what = "another amount than the user means";
        else if (beeped != beepsMeant)
            what = "other warning beeps than refused keys";
        if (!what.empty()) {
            ++times[what];
            char meantText[64];
            snprintf(meantText, sizeof meantText, "%.*f", nk, meant);
            std::string story = "\"" + shown + "\" (" + std::to_string(vk) + " integer digits, " + std::to_string(nk) +
                                " decimals), marked [" + std::to_string(from) + "," + std::to_string(to) + "), keys \"" +
                                script + "\":" + trace + "; shows \"" + after + "\", " + std::to_string(beeped) +
                                " beeps; meant " + meantText + ", " + std::to_string(beepsMeant) + " beeps";
            if (!found.count(what))
                found[what] = story;
        }
        edit->SetNoWarning(1);
        ::SetFocus(sibling.m_hWnd);
        edit->DestroyWindow();
        InsertModeEverywhere();
    }
    for (auto& kv : found)
        ADD_FAILURE() << kv.first << " (" << times[kv.first] << " of " << run.Step() - 1 << " sessions, seed " << run.Seed()
                      << ")\n  " << kv.second;
}

// ---- marks typed over, one by one ----------------------------------------------------------------

namespace {
struct MarkTyped {
    const char* start; int integerDigits, decimals; int overwrite; int from, to; const char* script;
    const char* shown; int beeps;
};

class EditSeparatorMark : public OverwriteTest {
protected:
    // A field of the shape holding what start types, in overwrite mode when asked, from to to
    // marked with the mouse.
    std::unique_ptr<CQorFloatEdit> Open(const char* start, int integerDigits, int decimals, int overwrite, int from,
                                        int to)
    {
        std::unique_ptr<CQorFloatEdit> edit(new CQorFloatEdit);
        edit->Create(WS_VISIBLE | WS_BORDER, RECT{10, 10, 300, 34}, host.wnd(), 100);
        edit->SetMask(AmountMask(integerDigits, decimals).c_str(), 0);
        ::SetFocus(edit->m_hWnd);
        KeyTyper::TypeText(edit->m_hWnd, start);
        if (overwrite)
            PressKey(edit->m_hWnd, VK_INSERT);
        SelectWithMouse(edit->m_hWnd, from, to);
        return edit;
    }

    // Types each case's script and checks what the field shows, its beeps, that the value read is
    // the one shown and that leaving keeps it without a word.
    template <size_t N>
    void ExpectTyped(const MarkTyped (&cases)[N])
    {
        for (const MarkTyped& c : cases) {
            std::string label = std::string(c.start) + " (" + std::to_string(c.integerDigits) + "+" +
                                std::to_string(c.decimals) + (c.overwrite ? ", overwrite" : ", insert") + ") [" +
                                std::to_string(c.from) + "," + std::to_string(c.to) + ") " + c.script;
            std::unique_ptr<CQorFloatEdit> edit = Open(c.start, c.integerDigits, c.decimals, c.overwrite, c.from, c.to);
            ASSERT_EQ(std::make_pair(c.from, c.to), Selection(edit->m_hWnd)) << label;
            BeepCounter beeps;
            ASSERT_TRUE(beeps.Counting());
            SepMarkKeys(edit->m_hWnd, c.script);
            std::string shown = WindowText(edit->m_hWnd);
            EXPECT_EQ(c.shown, shown) << label;
            EXPECT_EQ(c.beeps, beeps.Take()) << label;
            AmountReading reading = ReadAmount(shown, c.decimals);
            EXPECT_TRUE(reading.wellFormed) << label << ": shows " << shown;
            EXPECT_LE(Places(reading.integer), c.integerDigits) << label << ": shows " << shown;
            EXPECT_TRUE(Same(reading.value, ValueOf(*edit))) << label << ": reads " << ValueOf(*edit);
            MessageBoxCatcher boxes;
            ::SetFocus(sibling.m_hWnd);
            KeyTyper::PumpMessages();
            EXPECT_EQ(0u, boxes.Count()) << label;
            EXPECT_TRUE(Same(reading.value, ReadAmount(WindowText(edit->m_hWnd), c.decimals).value))
                << label << ": left as " << WindowText(edit->m_hWnd);
            edit->DestroyWindow();
            InsertModeEverywhere();
        }
    }
};
}

// A mark over the decimal separator typed again in overwrite mode: the separator stays, the digits
// go in front of it while the integer part takes more, the decimal key leads on to the marked
// decimals' places; keys in the middle of it (Backspace, Delete, undo, Insert, the minus key) and
// the deletion of such a mark leave an amount the field takes.
TEST_F(EditSeparatorMark, AMarkOverTheSeparatorTypedAgainLeavesAnAmountTheFieldTakes)
{
    const MarkTyped cases[] = {
        {"12345678,12", 10, 2, 1, 9, 12, "3", "12.345.673,2", 0},
        {"12345678,12", 10, 2, 1, 9, 12, "3,5", "12.345.673,52", 0},
        {"12345678,12", 10, 2, 1, 9, 12, "3d5", "12.345.673,52", 0},
        {"12345678,12", 10, 2, 1, 9, 12, ",5", "1.234.567,52", 0},
        {"12345678,12", 10, 2, 1, 8, 12, "34,6", "12.345.634,62", 0},
        {"12345678,12", 10, 2, 1, 9, 11, "34,5", "123.456.734,52", 0},
        {"12345678,12", 10, 2, 1, 9, 12, "3456", "1.234.567.345,2", 1},
        {"12345678,12", 10, 2, 1, 0, 13, "1234567890,55", "1.234.567.890,55", 0},
        {"12345678,12", 10, 2, 1, 0, 13, "12345678901", "1.234.567.890,", 1},
        {"-12,34", 2, 2, 1, 0, 5, "987", "98,4", 1},
        {"-12,34", 2, 2, 1, 1, 5, "98,7", "-98,74", 0},
        {"12,34", 2, 2, 1, 1, 4, "56", "15,4", 1},
        {"12,34", 2, 2, 1, 0, 4, "98,7", "98,74", 0},
        {"1,5", 1, 1, 1, 0, 3, "78", "7,", 1},
        {"1,5", 1, 1, 1, 0, 2, "78", "7,5", 1},
        {"1234567890,12", 10, 2, 1, 12, 15, "56,7", "1.234.567.895,72", 1},
        {"1234567890,12", 10, 2, 1, 11, 15, "56,7", "1.234.567.856,72", 0},
        // Keys in the middle of the typing.
        {"12345678,12", 10, 2, 1, 9, 12, "3<9", "12.345.679,2", 0},
        {"12345678,12", 10, 2, 1, 9, 12, "3z", "12.345.678,12", 0},
        {"12345678,12", 10, 2, 1, 9, 12, "3I4", "123.456.734,2", 0},
        {"12345678,12", 10, 2, 1, 9, 12, "3-4", "-123.456.734,2", 0},
        {"12345678,12", 10, 2, 1, 9, 12, "3>99", "1.234.567.392", 1},
        // The decimal key over the mark in insert mode.
        {"12345678,12", 10, 2, 0, 9, 12, ",5", "1.234.567,52", 0},
        // The mark deleted or cut: the decimals close up, and count.
        {"12,34", 2, 2, 1, 1, 4, ">5", "14", 1},
        {"12,34", 2, 2, 1, 1, 4, "<5", "14", 1},
        {"12,34", 2, 2, 1, 1, 4, "^5", "14", 1},
        {"12,34", 2, 2, 1, 1, 4, "%5", "14", 1},
        {"12,34", 2, 2, 0, 1, 4, ">5", "14", 1},
        {"12,34", 2, 2, 1, 1, 4, ">,5", "1,54", 0},
        {"12,34", 2, 2, 1, 1, 4, ">z", "12,34", 0},
        {"-12,34", 2, 2, 1, 2, 5, ">5", "-14", 1},
        {"123456789,12", 10, 2, 1, 10, 13, ">55", "1.234.567.852", 1},
        {"1234567890,12", 10, 2, 1, 12, 14, ">", "1.234.567.890,12", 1},
    };
    ExpectTyped(cases);
}

// Where more integer digits are typed over a mark holding the separator than it held integer
// places, the decimal key still leads on to the marked decimals' places, and the decimals after
// the mark stay: 3 and 4 typed over the marked "8,1" of 12.345.678,12, the comma and 5 gave
// 123.456.734,5: the 5 went over the 2 that was not marked.
TEST_F(EditSeparatorMark, DecimalsTypedAfterMoreIntegerDigitsThanMarkedTakeTheMarkedDecimalPlaces)
{
    const MarkTyped cases[] = {
        {"12345678,12", 10, 2, 1, 9, 12, "34,5", "123.456.734,52", 0},
        {"12345678,12", 10, 2, 1, 9, 12, "34d5", "123.456.734,52", 0},
        {"12345678,12", 10, 2, 1, 8, 12, "345,6", "123.456.345,62", 0},
        {"12345678,12", 10, 2, 1, 9, 12, "34<,5", "12.345.673,52", 0},
        {"1,23", 2, 2, 1, 0, 3, "45,6", "45,63", 0},
        {"-12,34", 3, 2, 1, 2, 5, "56,7", "-156,74", 0},
    };
    ExpectTyped(cases);
}

// The minus key typed over a mark from the start over the separator takes the marked places as a
// digit does: the separator stays, and the decimals after the mark stay decimals. The decimals
// closed up into the integer part (12,34 with "12," marked: -34, and 5 typed next refused), or,
// where they did not fit, the marked places stayed and the digit typed next was refused (1,23 in
// a field of one integer digit, "1," marked: -1,23).
TEST_F(EditSeparatorMark, TheMinusKeyOverAMarkHoldingTheSeparatorKeepsIt)
{
    const MarkTyped cases[] = {
        {"12,34", 2, 2, 1, 0, 3, "-5", "-5,34", 0},
        {"1,23", 1, 2, 1, 0, 2, "-5", "-5,23", 0},
        {"-12,34", 2, 2, 1, 0, 5, "-98,7", "-98,74", 0},
        {"12345678,12", 10, 2, 1, 0, 11, "-3,5", "-3,52", 0},
    };
    ExpectTyped(cases);
}

// The minus key over the marked sign, integer digit and separator of an amount whose decimals
// would not fit the integer part: the field showed two signs (--1,23), read 0 and left 0,00
// without a word. In overwrite mode the sign takes the marked places and the separator stays; in
// insert mode, where the decimals would close up, the key is refused.
TEST_F(EditSeparatorMark, TheMinusKeyOverAMarkedSignAndSeparatorLeavesAnAmount)
{
    const MarkTyped cases[] = {
        {"-1,23", 1, 2, 1, 0, 3, "-", "-,23", 0},
        {"-1,23", 1, 2, 1, 0, 3, "-4", "-4,23", 0},
        {"-1,23", 1, 2, 0, 0, 3, "-", "-1,23", 1},
    };
    ExpectTyped(cases);
}

// Characters a host sends without their keys (WM_CHAR alone) are typed over a mark holding the
// separator as the keys type them: 3 and 4 sent over the marked "8," of 12.345.678,12 showed
// 12.345.673412 and left 12345673412 without a word; 9, 8 and 7 sent over the marked "12,3" of
// 12,34 in a field of two integer digits gave 9874.
TEST_F(EditSeparatorMark, CharactersSentWithoutTheirKeysOverAMarkedSeparatorAreTypedAsKeysTypeThem)
{
    const MarkTyped cases[] = {
        {"12345678,12", 10, 2, 1, 9, 11, "#3#4", "123.456.734,12", 0},
        {"12345678,12", 10, 2, 1, 9, 11, "#3#4#5#6", "1.234.567.345,12", 1},
        {"12,34", 2, 2, 1, 0, 4, "#9#8#7", "98,4", 1},
    };
    ExpectTyped(cases);
}

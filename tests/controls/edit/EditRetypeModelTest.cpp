// Corrections typed in overwrite mode, at random, against a small model of what the user means: the
// marked places take what is typed; a deletion while they are typed again, or right after the last
// of them, gives its place back to that typing, and deleting the mark gives it the marked places; a
// separator key at the end of a part, or after a mark that ends there, leads on to the next part
// (the mark's places given up); a digit typed at the end of a part goes on in the part while it
// takes more (an hour, a day or a month a second digit only where the two make one: up to 23, 31,
// 12), and else into the next part, except that an amount's full integer part refuses a digit
// right after a correction went into it; the digits typed after the marked places overwrite the
// following ones; a digit typed before the sign goes after it; the minus key puts the sign in
// front; an integer takes no digit that would leave the range of a long. Every edit kind: a field holding a random value gets a random part marked with the mouse,
// or the caret put into a part (also at its end, on the separator) with the mouse or before the
// sign with Home, then random keys (digits, Backspace, Delete, Shift+Delete, which cuts a mark, the
// separator keys, the minus key); after every key the field must show and hold what the model
// holds. Left out: Backspace at the start of a part and Delete at its end, which take the separator
// or the sign. Marks over separators of a date, a time or an amount are checked against the text
// with the mark replaced by what was typed.
// The seed is printed on failure (QV_MODEL_SEED repeats a run); a run ends after its corrections
// or its time.
#include <gtest/gtest.h>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>
#include "EditHost.h"
#include "ModelRun.h"
#include "OverwriteFields.h"

using namespace OverwriteFields;

namespace {
// What the user means: the digits of each part of the field, the sign, where the caret stands
// and what is left of the typing over the mark.
class Correction {
public:
    Correction(Kind kind, std::vector<std::string> parts, bool negative)
        : m_kind(kind), m_parts(parts), m_negative(negative)
    {
    }

    size_t Parts() const { return m_parts.size(); }
    size_t Length(size_t part) const { return m_parts[part].size(); }
    // Marks the digits [from, to) of part; returns where the mark starts and ends in the text
    // (a mark ends at the next digit: the caret does not stop before a literal).
    std::pair<int, int> Mark(size_t part, size_t from, size_t to)
    {
        m_part = part;
        m_from = from;
        m_to = to;
        m_marked = true;
        std::vector<size_t> where;
        Layout(part, &where, true);
        return {(int)where[from], (int)(to < where.size() ? where[to] : where[to - 1] + 1)};
    }
    // Puts the caret before digit at of part (at its end: on the separator that follows);
    // returns where it stands in the text.
    int Place(size_t part, size_t at)
    {
        m_part = part;
        m_caret = at;
        std::vector<size_t> where;
        Layout(part, &where, true);
        return (int)(at < where.size() ? where[at] : where.back() + 1);
    }
    // The caret before everything, before the sign of a negative number (Home).
    void Home()
    {
        m_part = 0;
        m_caret = 0;
        m_beforeSign = m_negative;
    }

    // The keys the model knows here: Backspace and Delete only within the part the caret is
    // in (at its edge they would take a separator or the sign).
    bool Knows(char key) const
    {
        if (m_marked)
            return true;
        if (m_beforeSign && (key == '>' || key == '^'))
            return false;
        if (key == '<')
            return m_caret > 0;
        if (key == '>' || key == '^')
            return m_caret < Digits().size();
        return true;
    }

    void Press(char key)
    {
        if (key >= '0' && key <= '9')
            Digit(key);
        else if (key == '<' || key == '>' || key == '^')
            Delete(key == '<');
        else if (key == '-' && IsNumber())
            Sign();
        else if (LeadsOn(key))
            GiveUpMarkAndLeadOn();
    }

    std::string Shown() const { return Layout(0, nullptr, true); }
    // The data the field holds: without the literals of the mask.
    std::string Data() const { return Layout(0, nullptr, false); }

private:
    bool IsNumber() const { return m_kind == Amount || m_kind == Integer; }
    bool IsDate() const { return m_kind == Date || m_kind == GebDate; }
    bool Last() const { return m_part + 1 == m_parts.size(); }
    std::string& Digits() { return m_parts[m_part]; }
    const std::string& Digits() const { return m_parts[m_part]; }

    char Separator() const { return m_kind == Time ? ':' : (m_kind == Amount ? ',' : '.'); }
    // The keys that end a part, typed at its end or over a mark that ends there: any separator in
    // a time, the date separators in a date, the decimal separator in an amount.
    bool LeadsOn(char key) const
    {
        if (Last() || m_beforeSign || (m_marked ? m_to : m_caret) != Digits().size())
            return false;
        if (m_kind == Time)
            return true;
        if (m_kind == Amount)
            return key == ',';
        return key == '.' || key == ',' || key == '-';
    }
    // The most digits the part the caret is in takes.
    size_t MaxLength() const
    {
        switch (m_kind) {
        case Date: case GebDate: return Last() ? 4 : 2;
        case Time: return 2;
        case Amount: return Last() ? 2 : 10;
        case Integer: return 10;
        case Pattern: return 6;
        }
        return 0;
    }
    // Whether the part the caret is in, not the last, takes digit at its end: an hour, a day or a
    // month a second one only where the two make one (up to 23, 31, 12).
    bool TakesMore(char digit) const
    {
        if (Digits().size() >= MaxLength())
            return false;
        if (m_kind != Time && !IsDate())
            return true;
        int highest = m_kind == Time ? 23 : (m_part == 0 ? 31 : 12);
        return Digits().empty() || (Digits()[0] - '0') * 10 + (digit - '0') <= highest;
    }

    // An integer beyond the range of a long: the field refuses the digit.
    void Digit(char digit)
    {
        Correction before = *this;
        TypeDigit(digit);
        if (m_kind == Integer && !FitsLong())
            *this = before;
    }

    bool FitsLong() const
    {
        long long value = strtoll(((m_negative ? "-" : "") + m_parts[0]).c_str(), nullptr, 10);
        return value >= LONG_MIN && value <= LONG_MAX;
    }

    void TypeDigit(char digit)
    {
        m_beforeSign = false;
        if (m_marked) {
            Digits().replace(m_from, m_to - m_from, 1, digit);
            m_caret = m_from + 1;
            m_places = (int)(m_to - m_from) - 1;
            m_going = true;
            m_marked = false;
        } else if (m_going && m_places > 0) {
            Digits().insert(m_caret++, 1, digit);
            --m_places;
        } else if (m_caret < Digits().size()) {
            Digits()[m_caret++] = digit;
            m_going = false;
            // The caret of a date steps over the separator after the last place it overwrote,
            // once the part is full.
            if (IsDate() && m_caret == Digits().size() && !Last() && !TakesMore('0'))
                NextPart();
        } else if (!Last() && TakesMore(digit)) {
            // At the end of a part that takes more the digit goes on in the part, as in insert
            // mode; so does a correction longer than the mark.
            Digits() += digit;
            ++m_caret;
            m_going = true;
        } else if (!Last() && m_going && m_kind == Amount) {
            // A correction that filled the integer part: the digit is refused.
        } else if (!Last()) {
            // Overwrite mode steps over the separator at the end of a part.
            NextPart();
            TypeDigit(digit);
        } else if (Digits().size() < MaxLength()) {
            Digits() += digit;
            ++m_caret;
            m_going = false;
        }
    }

    void Delete(bool backspace)
    {
        if (m_marked) {
            Digits().erase(m_from, m_to - m_from);
            m_caret = m_from;
            m_places = (int)(m_to - m_from);
            m_going = true;
            m_marked = false;
            return;
        }
        if (backspace)
            --m_caret;
        Digits().erase(m_caret, 1);
        if (m_going)
            ++m_places;
    }

    // The minus key puts the sign in front; typed over a mark from the first digit of a number
    // without sign, it replaces the mark as a digit would, else a mark stays marked.
    void Sign()
    {
        if (m_marked && !m_negative && m_part == 0 && m_from == 0)
            Delete(false);
        m_negative = true;
        m_beforeSign = false;
    }

    // The marked places, if any, go, and the caret goes on to the start of the next part.
    void GiveUpMarkAndLeadOn()
    {
        if (m_marked)
            Digits().erase(m_from, m_to - m_from);
        m_marked = false;
        NextPart();
    }

    void NextPart()
    {
        ++m_part;
        m_caret = 0;
        m_places = 0;
        m_going = false;
    }

    // The text, and where each digit of part stands in it; with literals, an amount's integer
    // digits stand in groups of three, a pattern's literal after its third digit.
    std::string Layout(size_t part, std::vector<size_t>* where, bool literals) const
    {
        std::string shown = m_negative ? "-" : "";
        for (size_t p = 0; p < m_parts.size(); ++p) {
            const std::string& digits = m_parts[p];
            if (p > 0)
                shown += Separator();
            for (size_t i = 0; i < digits.size(); ++i) {
                if (literals && m_kind == Amount && p == 0 && i > 0 && (digits.size() - i) % 3 == 0)
                    shown += '.';
                if (where && p == part)
                    where->push_back(shown.size());
                shown += digits[i];
                if (literals && m_kind == Pattern && i == 2)
                    shown += '-';
            }
        }
        return shown;
    }

    Kind m_kind;
    std::vector<std::string> m_parts;
    bool m_negative;
    size_t m_part = 0;
    size_t m_caret = 0;   // digits of the part before the caret
    bool m_marked = false;
    size_t m_from = 0, m_to = 0;
    int m_places = 0;     // marked places still to be typed again
    bool m_going = false; // that typing goes on, though its last place may be typed
    bool m_beforeSign = false;
};

class RetypeModel : public OverwriteTest {
protected:
    int Pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); }
    std::string Number(int digits, bool leadingZero)
    {
        std::string text;
        for (int i = 0; i < digits; ++i)
            text += (char)('0' + Pick(i == 0 && !leadingZero ? 1 : 0, 9));
        return text;
    }
    std::string TwoDigits(int value, bool padded)
    {
        char text[8];
        sprintf(text, padded ? "%02d" : "%d", value);
        return text;
    }

    // A random value of kind: the text typed into the field, and its parts.
    Correction Start(Kind kind, std::string& typed)
    {
        bool negative = (kind == Amount || kind == Integer) && Pick(0, 3) == 0;
        std::vector<std::string> parts;
        switch (kind) {
        case Date:
        case GebDate:
            parts = {TwoDigits(Pick(1, 28), Pick(0, 1)), TwoDigits(Pick(1, 12), Pick(0, 1)), Number(4, false)};
            typed = parts[0] + "." + parts[1] + "." + parts[2];
            break;
        case Time:
            parts = {TwoDigits(Pick(0, 23), Pick(0, 1)), TwoDigits(Pick(0, 59), true)};
            typed = parts[0] + ":" + parts[1];
            break;
        case Amount:
            parts = {Number(Pick(1, 10), false), Number(2, true)};
            typed = (negative ? "-" : "") + parts[0] + "," + parts[1];
            break;
        case Integer:
            // Ten digits beginning with 1 stay within the range of a long.
            parts = {Number(Pick(1, 10), false)};
            if (parts[0].size() == 10)
                parts[0][0] = '1';
            typed = (negative ? "-" : "") + parts[0];
            break;
        case Pattern:
            parts = {Number(6, true)};
            typed = parts[0];
            break;
        }
        return Correction(kind, parts, negative);
    }

    // Digits about half of the time, Backspace, Delete, Shift+Delete, the separators and the
    // minus key.
    char RandomKey()
    {
        static const char kKeys[] = "0123456789<<<>>^,.:-";
        return kKeys[Pick(0, (int)sizeof kKeys - 2)];
    }

    ::testing::AssertionResult Matches(CQorEdit& edit, const Correction& model, const std::ostringstream& story)
    {
        std::string shown = WindowText(edit.m_hWnd), data = DataOf(edit, 1);
        if (shown == model.Shown() && data == model.Data() && !edit.GetInsertMode())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << story.str() << ": zu sehen " << shown << " (Daten " << data
                                             << ") statt " << model.Shown() << " (" << model.Data() << ")";
    }

    // Where the correction starts: a random part of the value marked with the mouse, the caret put
    // into a random part (at any digit or at its end) with the mouse, or Home.
    void StartCorrection(HWND field, Correction& model, std::ostringstream& story)
    {
        int how = Pick(0, 5);
        size_t part = Pick(0, (int)model.Parts() - 1);
        if (how == 5) {
            model.Home();
            KeyTyper::PressKey(field, VK_HOME);
            story << ", Pos1";
        } else if (how >= 3) {
            int at = model.Place(part, Pick(0, (int)model.Length(part)));
            SelectWithMouse(field, at, at);
            story << ", Einfügemarke " << at;
        } else {
            size_t from = Pick(0, (int)model.Length(part) - 1);
            std::pair<int, int> mark = model.Mark(part, from, Pick((int)from + 1, (int)model.Length(part)));
            SelectWithMouse(field, mark.first, mark.second);
            story << ", markiert [" << mark.first << "," << mark.second << ")";
        }
    }

    // One correction: a random value, a random start (StartCorrection), up to twelve random keys
    // the model knows. The story tells what was done, for the failure message.
    ::testing::AssertionResult Correct(std::ostringstream& story)
    {
        static const char* const kNames[] = {"Datum", "Teildatum", "Zeit", "Betrag", "Zahl", "Muster"};
        Kind kind = (Kind)Pick(Date, Pattern);
        std::string typed;
        Correction model = Start(kind, typed);
        std::unique_ptr<CQorEdit> edit = OpenField(kind, host, typed, 1);
        HWND field = edit->m_hWnd;
        story << kNames[kind] << " " << typed;
        ::testing::AssertionResult result = Matches(*edit, model, story);
        StartCorrection(field, model, story);
        story << ", Tasten ";
        for (int n = Pick(1, 12); result && n > 0; --n) {
            char key = RandomKey();
            if (!model.Knows(key))
                continue;
            story << key;
            TypeScript(field, std::string(1, key));
            model.Press(key);
            result = Matches(*edit, model, story);
        }
        Close(*edit);
        return result;
    }

    // A correction over a mark that holds a separator: a random value of a kind with parts, a
    // random mark over one or more of its separators, every marked part typed again with at most
    // as many digits as it held, now and then with a slip taken back (a digit and Backspace), and
    // the separators where the mark held them. The field then holds its value with the mark
    // replaced by what was typed.
    ::testing::AssertionResult CorrectAcrossParts(std::ostringstream& story)
    {
        static const Kind kKinds[] = {Date, GebDate, Time, Amount};
        Kind kind = kKinds[Pick(0, 3)];
        char separator = kind == Time ? ':' : (kind == Amount ? ',' : '.');
        std::string typed;
        Correction model = Start(kind, typed);
        std::string data = model.Data(), shown = model.Shown();
        std::vector<int> separators;
        for (int i = 0; i < (int)data.size(); ++i) {
            if (data[i] == separator)
                separators.push_back(i);
        }
        int at = separators[Pick(0, (int)separators.size() - 1)];
        int from = Pick(data[0] == '-' ? 1 : 0, at), to = Pick(at + 1, (int)data.size());
        std::string marked = data.substr(from, to - from), retyped, script;
        for (size_t start = 0; start <= marked.size();) {
            size_t end = std::min(marked.find(separator, start), marked.size());
            std::string digits = Number(Pick(0, (int)(end - start)), true);
            for (char digit : digits) {
                if (digits.size() < end - start && Pick(0, 3) == 0)
                    script += Number(1, true) + "<";
                script += digit;
            }
            retyped += digits;
            if (end < marked.size()) {
                retyped += separator;
                script += separator;
            }
            start = end + 1;
        }
        // Where the mark starts and ends among the characters shown (an amount's thousands
        // separators are no data).
        std::vector<int> place;
        for (int i = 0; i < (int)shown.size(); ++i) {
            if (kind != Amount || shown[i] != '.')
                place.push_back(i);
        }
        place.push_back((int)shown.size());
        std::unique_ptr<CQorEdit> edit = OpenField(kind, host, typed, 1);
        SelectWithMouse(edit->m_hWnd, place[from], place[to]);
        TypeScript(edit->m_hWnd, script);
        std::string meant = data.substr(0, from) + retyped + data.substr(to), held = DataOf(*edit, 1);
        Close(*edit);
        if (held == meant)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << story.str() << typed << ", markiert " << marked << ", Tasten " << script
                                             << ": " << held << " statt " << meant;
    }

    // Up to steps corrections, over marks across parts or within one, in at most 8 seconds.
    void Sweep(int steps, bool acrossParts)
    {
        ModelRun run(random, steps, std::chrono::seconds(8));
        while (run.Next()) {
            std::ostringstream story;
            story << "Korrektur " << run.Step() << ": ";
            ASSERT_TRUE(acrossParts ? CorrectAcrossParts(story) : Correct(story));
        }
    }

    std::mt19937 random;
};
} // namespace

TEST_F(RetypeModel, CorrectionsTypedOverAMarkedPartGiveWhatTheModelMeans)
{
    Sweep(150, false);
}

TEST_F(RetypeModel, CorrectionsOverMarksAcrossPartsReplaceTheMark)
{
    Sweep(100, true);
}

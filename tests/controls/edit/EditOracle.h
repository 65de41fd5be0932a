#pragma once
// The random edit oracle: sessions of real keys, clipboard text and mouse marks typed into one
// field of an edit kind, checked after every key against what a German user reads in the text
// (GermanReading), not against the edits' own rules:
// - the text is a value of the field's kind in German form, or a state that leaving warns about;
// - GetValue reads what the text shows;
// - a key that beeps changes nothing, and a key that changes nothing (a character, a deletion,
//   a cut or a paste the field refused) beeps;
// - text pasted over the whole field shows what the clipboard says, or a state that leaving warns
//   about, or is refused;
// - leaving keeps what the text shows without a word when it is a value within the field's range,
//   and warns otherwise (the warning boxes counted); after a warning the field shows such a value.
// A failing session is cut down to the fewest actions that still fail the same way.
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>
#include "EditHost.h"
#include "GermanReading.h"

namespace EditOracle {
// One thing the user does.
struct Action {
    enum Type {
        Char,        // a character typed on the main block (a: the character)
        Pad,         // a key of the numeric pad (a: the virtual key, b: its character on a German keyboard)
        Key,         // a key without character or with Ctrl (a: the virtual key, b: KeyTyper modifiers)
        Dead,        // a dead key, then a key (a: the accent, b: the second key's character)
        Paste,       // Ctrl+V with text on the clipboard
        Mark,        // a mark made with the mouse (a: from, b: to, as places in the text)
        DoubleClick, // a double click (a: at a place in the text)
        Leave,       // the focus goes to the next field and comes back
    };
    Type type = Char;
    int a = 0, b = 0;
    std::string text;

    std::string Told() const;
};

// Does action in field as the user would (a Leave does nothing here), and delivers what follows.
void Perform(HWND field, const Action& action);

// How a session's field is made: its kind and shape, its start and its mode.
struct Setting {
    GermanReading::Shape shape;
    int timeOptions = 0;      // durations: 1 negative allowed
    int amountRange = 0;      // amounts: 0 unbounded, 1 from 0 to 99.999,99
    std::string start;        // what the field is set to ("" empty), in German form
    int startDay = -1, startMonth = -1; // birth dates: the unknown parts of the start (0)
    bool overwrite = false;

    std::string Told() const;
};

struct Session {
    Setting setting;
    std::vector<Action> actions;
};

// A failure of a session: its class (what went wrong), the step and what was seen.
struct Failure {
    std::string what;
    size_t step = 0;
    std::string seen;
    explicit operator bool() const { return !what.empty(); }
};

// Leaves field for sibling (the warning boxes counted and answered) and comes back: the failure
// of the leaving rule (the field's text a value within its range kept without a word, anything
// else warned about and corrected to such a value), or none.
Failure Left(const GermanReading::Shape& shape, HWND field, HWND sibling);

// Draws sessions of a kind.
class SessionMaker {
public:
    explicit SessionMaker(std::mt19937& random) : m_random(random) {}
    Session Make(GermanReading::Kind kind);
    // One thing a user does in a field of the kind.
    Action MakeAction(GermanReading::Kind kind);

private:
    int Pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(m_random); }
    std::string Digits(int count);
    Setting MakeSetting(GermanReading::Kind kind);
    std::string ClipboardText(GermanReading::Kind kind);
    std::mt19937& m_random;
};

// Runs sessions in fields on a dialog of their own and checks them.
class Runner {
public:
    Runner();
    ~Runner();
    // The first failure of each class in the session, in the order they came; a failed check
    // ends no session (a refused key changes nothing, and every check reads the field anew).
    std::vector<Failure> Run(const Session& session);
    // The failure of class what among failures, or none.
    static Failure Find(const std::vector<Failure>& failures, const std::string& what);
    // The session cut down to the fewest actions (and the plainest start) that still fail as
    // failure did, as far as it gets until then.
    Session Shrunk(const Session& session, const Failure& failure, std::chrono::steady_clock::time_point until);
    // A session and its failure told for a report.
    static std::string Story(const Session& session, const Failure& failure);

    CDialog& Host() { return *m_host; }
    HWND Sibling() const;

private:
    std::unique_ptr<CDialog> m_host;
};
}

#pragma once
// Records every dialog box ("#32770" window: message boxes, and dialogs too) that is created
// and activated on the calling thread while the catcher lives, and answers it with a chosen
// button instead of waiting for a user. A message box with several buttons that lacks the
// chosen one is still answered with it, but the box is marked and a line goes to stderr. Windows that existed before the catcher are left
// alone. The recorded text is that of the message-box static (id 0xFFFF), or of the box's
// edit field when it has no such static.
#include <windows.h>
#include <functional>
#include <set>
#include <string>
#include <vector>

struct CaughtBox {
    std::string caption;
    std::string text;
    // The answer was a button this message box does not show (a user could not have given it;
    // the box still takes the command, so the code under test sees an answer it never expects).
    bool answerNotOffered = false;
    // The button the box was answered with.
    int answer = 0;
};

// Chooses the answer of a box from its text and the buttons it shows (IDOK ... IDCONTINUE).
typedef std::function<int(const std::string& text, const std::set<int>& buttons)> BoxAnswerChooser;

class MessageBoxCatcher {
public:
    // Which boxes are caught: every dialog box, or only those that show a message (statics,
    // buttons and read-only edit fields alone), leaving other dialogs of the thread to the test.
    enum Scope { AnyDialog, MessagesOnly };
    // answer: the command id to press (IDOK, IDYES, IDNO, IDCANCEL...).
    explicit MessageBoxCatcher(int answer = IDOK, Scope scope = AnyDialog);
    ~MessageBoxCatcher();
    MessageBoxCatcher(const MessageBoxCatcher&) = delete;
    MessageBoxCatcher& operator=(const MessageBoxCatcher&) = delete;

    // Answers for the next boxes in order; when used up, the constructor's answer applies.
    void QueueAnswers(const std::vector<int>& answers);
    // Answers every box not answered from the queue by the chooser instead of the constructor's
    // answer (a test that answers as a user would, box by box).
    void AnswerBy(BoxAnswerChooser chooser) { m_chooser = chooser; }
    const std::vector<CaughtBox>& Boxes() const { return m_boxes; }
    size_t Count() const { return m_boxes.size(); }
    const CaughtBox& Last() const { return m_boxes.back(); }
    void Clear() { m_boxes.clear(); }

private:
    static LRESULT CALLBACK CbtProc(int code, WPARAM wParam, LPARAM lParam);
    static void CALLBACK AnswerTimer(HWND hwnd, UINT, UINT_PTR id, DWORD);
    static BOOL CALLBACK RememberWindow(HWND hwnd, LPARAM self);
    void OnBoxActivated(HWND box);
    int NextAnswer();

    HHOOK m_hook;
    int m_answer;
    BoxAnswerChooser m_chooser;
    Scope m_scope;
    std::vector<int> m_queue;
    std::vector<CaughtBox> m_boxes;
    std::set<HWND> m_preexisting;
};

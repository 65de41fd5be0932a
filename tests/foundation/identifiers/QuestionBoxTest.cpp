#include <gtest/gtest.h>
#include "foundation/identifiers/InputBIC.h"
#include "foundation/identifiers/InputIBAN.h"
#include "MessageBoxCatcher.h"
#include <cstring>
#include <string>

namespace {

const char kQuestion[] = "\n\nWollen Sie die Eingabe speichern?";

struct QuestionCase {
    int (*isValid)(CString value);
    const char* value;
    const char* error;
};

const QuestionCase kCases[] = {
    {IsValidIBAN, "NO938601111794", "Die L\xE4nge der eingegebenen IBAN ist ung\xFCltig!"},
    {IsValidIBAN, "XX89370400440532013000", "Der L\xE4ndercode der eingegebenen IBAN ist ung\xFCltig!"},
    {IsValidIBAN, "DE89370400440532013001", "Die Pr\xFC" "fsumme der eingegebenen IBAN ist ung\xFCltig!"},
    {IsValidIBAN, "DE89 3704 0044 0532 0130 00", "Die Pr\xFC" "fsumme der eingegebenen IBAN ist ung\xFCltig!"},
    {IsValidBIC, "ABCDDEF", "Die L\xE4nge der eingegebenen BIC ist ung\xFCltig!"},
    {IsValidBIC, "abcddeff", "Der L\xE4ndercode der eingegebenen BIC ist ung\xFCltig!"},
};

TEST(IdentifierQuestion, NoKeepsNothingAndYesKeepsTheInput)
{
    for (const QuestionCase& c : kCases) {
        for (int answer : {IDNO, IDYES}) {
            MessageBoxCatcher catcher(answer);
            EXPECT_EQ(answer == IDYES ? 1 : 0, c.isValid(c.value)) << c.value;
            ASSERT_EQ(1u, catcher.Count()) << c.value;
            EXPECT_EQ(std::string(c.error) + kQuestion, catcher.Last().text) << c.value;
        }
    }
}

TEST(IdentifierQuestion, EmptyAndValidInputAskNothing)
{
    MessageBoxCatcher catcher(IDNO);
    EXPECT_EQ(1, IsValidIBAN(""));
    EXPECT_EQ(1, IsValidIBAN("DE89370400440532013000"));
    EXPECT_EQ(1, IsValidIBAN("gb82west12345698765432"));
    EXPECT_EQ(1, IsValidBIC(""));
    EXPECT_EQ(1, IsValidBIC("COBADEFFXXX"));
    EXPECT_EQ(0u, catcher.Count());
}

// Presses Enter in every dialog box activated on this thread while it lives, so the box
// answers with its default button.
class EnterPresser {
public:
    EnterPresser() { s_hook = SetWindowsHookExA(WH_CBT, CbtProc, nullptr, GetCurrentThreadId()); }
    ~EnterPresser() { UnhookWindowsHookEx(s_hook); }

private:
    static LRESULT CALLBACK CbtProc(int code, WPARAM wParam, LPARAM lParam)
    {
        if (code == HCBT_ACTIVATE) {
            char className[16] = {};
            GetClassNameA(reinterpret_cast<HWND>(wParam), className, sizeof className);
            if (strcmp(className, "#32770") == 0) {
                PostMessageA(reinterpret_cast<HWND>(wParam), WM_KEYDOWN, VK_RETURN, 0);
                PostMessageA(reinterpret_cast<HWND>(wParam), WM_KEYUP, VK_RETURN, 0);
            }
        }
        return CallNextHookEx(s_hook, code, wParam, lParam);
    }
    static HHOOK s_hook;
};

HHOOK EnterPresser::s_hook = nullptr;

TEST(IdentifierQuestion, EnterAnswersNo)
{
    EnterPresser enter;
    for (const QuestionCase& c : kCases)
        EXPECT_EQ(0, c.isValid(c.value)) << c.value;
}

} // namespace

// The ask box: its per-user registry value (a private HKEY_CURRENT_USER per test), Ctrl held
// down to show a switched-off box again, the check box below the text and the reactivation
// hint, with the box answered through its own controls.
#include "DialogDriver.h"
#include "wizard/dialogs/AskMessageBox.h"
#include "wizard/protocol/ZvkOnlineAnzeige.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// The value name that CAskMessageBox gets in every test and that ReadState reads back.
const char kWert[] = "ZVK_DontShowHintDialog";
// The key that Setze writes under and SchluesselDa looks for; with HKEY_CURRENT_USER redirected,
// it lands under the test's private key.
const char kSchluessel[] = "SOFTWARE\\QUORVEL";
// The literal is split after each hex escape so that the following letter is not read as part of
// the escape: in "\xE4" "chsten" the 'c' would otherwise extend \xE4.
const char kHinweis[] = "Sie k\xF6nnen diesen Dialog wieder aktivieren,wenn Sie bei der n\xE4" "chsten \xDC"
                        "berweisung\nmit mehreren \xDC" "berweisungsgsarten die Steuerungstaste gedr\xFC" "ckt halten.";

class AskMessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps parallel test processes apart, and the delete removes what a run
        // that stopped before TearDown left behind.
        m_privat = "Software\\QvTests\\AskBox" + std::to_string(::GetCurrentProcessId());
        ::RegDeleteTreeA(HKEY_CURRENT_USER, m_privat.c_str());
        HKEY key = NULL;
        ASSERT_EQ(::RegCreateKeyExA(HKEY_CURRENT_USER, m_privat.c_str(), 0, NULL, 0, KEY_ALL_ACCESS, NULL, &key, NULL),
                  ERROR_SUCCESS);
        // From here on, this process's HKEY_CURRENT_USER calls, including those of the code under
        // test, go to m_privat, so the real user profile is never touched.
        ASSERT_EQ(::RegOverridePredefKey(HKEY_CURRENT_USER, key), ERROR_SUCCESS);
        ::RegCloseKey(key);
        // Releases Ctrl so that a key state left by an earlier test cannot bring back a
        // switched-off box.
        Strg(false);
    }
    void TearDown() override
    {
        // The override is undone before the delete because m_privat is a path below the real
        // HKEY_CURRENT_USER, not below the redirected one.
        Strg(false);
        ::RegOverridePredefKey(HKEY_CURRENT_USER, NULL);
        ::RegDeleteTreeA(HKEY_CURRENT_USER, m_privat.c_str());
    }
    // Sets this thread's keyboard state; the high bit 0x80 marks the key as down for GetKeyState
    // and GetKeyboardState on the same thread.
    static void Strg(bool gedrueckt)
    {
        BYTE state[256] = {};
        ::GetKeyboardState(state);
        state[VK_CONTROL] = gedrueckt ? 0x80 : 0;
        ::SetKeyboardState(state);
    }
    static void Setze(DWORD wert)
    {
        HKEY key = NULL;
        ASSERT_EQ(::RegCreateKeyExA(HKEY_CURRENT_USER, kSchluessel, 0, NULL, 0, KEY_SET_VALUE, NULL, &key, NULL),
                  ERROR_SUCCESS);
        ::RegSetValueExA(key, kWert, 0, REG_DWORD, (const BYTE*)&wert, sizeof(wert));
        ::RegCloseKey(key);
    }
    static bool SchluesselDa()
    {
        HKEY key = NULL;
        if (::RegOpenKeyExA(HKEY_CURRENT_USER, kSchluessel, 0, KEY_READ, &key) != ERROR_SUCCESS)
            return false;
        ::RegCloseKey(key);
        return true;
    }
    // 666 is the control id under which the box's check box is found throughout these tests.
    static bool Angehakt(HWND box) { return ::SendDlgItemMessageA(box, 666, BM_GETCHECK, 0, 0) == BST_CHECKED; }
    // Clicks the check box itself, as the mouse does (the click reaches the box before returning).
    static void Klick(HWND box) { ::SendMessageA(::GetDlgItem(box, 666), BM_CLICK, 0, 0); }

    std::string m_privat;
};

// The check box stays empty, No is returned as answered, and answering without a tick writes no
// value, so ReadState still gives -1.
TEST_F(AskMessageBoxTest, WithoutAStoredValueTheBoxShowsAnEmptyCheckBox)
{
    bool angehakt = true;
    std::string text, check;
    DialogDriver driver({[&](HWND box) {
        angehakt = Angehakt(box);
        // 0xFFFF is the control id this test reads the message text from.
        text = ItemText(box, 0xFFFF);
        check = ItemText(box, 666);
        ::PostMessageA(box, WM_COMMAND, IDNO, 0);
    }});
    CAskMessageBox frage(kWert);
    EXPECT_EQ(frage.DoMessageBox("Weiter?", MB_YESNO | MB_ICONQUESTION, 0), IDNO);
    EXPECT_EQ(driver.DialogsSeen(), 1u);
    EXPECT_FALSE(angehakt);
    EXPECT_EQ(text, "Weiter?");
    EXPECT_EQ(check, "Diesen Dialog nicht mehr anzeigen");
    EXPECT_EQ(CAskMessageBox::ReadState(kWert), -1);
}

TEST_F(AskMessageBoxTest, AStoredTickReturnsZeroWithoutABox)
{
    // Both stored values 1 and 2 count as switched off: DoMessageBox returns 0 and opens no
    // dialog.
    for (DWORD wert : {1u, 2u}) {
        Setze(wert);
        DialogDriver driver({});
        CAskMessageBox frage(kWert);
        EXPECT_EQ(frage.DoMessageBox("Hinweis", MB_OK, 0), 0) << wert;
        EXPECT_EQ(driver.DialogsSeen(), 0u) << wert;
    }
}

TEST_F(AskMessageBoxTest, AStoredZeroShowsTheBox)
{
    Setze(0);
    DialogDriver driver({[](HWND box) { ::PostMessageA(box, WM_COMMAND, IDOK, 0); }});
    CAskMessageBox frage(kWert);
    EXPECT_EQ(frage.DoMessageBox("Hinweis", MB_OK, 0), IDOK);
    EXPECT_EQ(driver.DialogsSeen(), 1u);
}

TEST_F(AskMessageBoxTest, CtrlShowsASwitchedOffBoxTickedAndUntickingStoresZero)
{
    Setze(1);
    bool angehaktVorher = false, angehaktNachher = true;
    DialogDriver driver({[&](HWND box) {
        // Ctrl is released once the box is up, so only the start of DoMessageBox sees it held.
        Strg(false);
        angehaktVorher = Angehakt(box);
        Klick(box);
        angehaktNachher = Angehakt(box);
        ::PostMessageA(box, WM_COMMAND, IDOK, 0);
    }});
    Strg(true);
    CAskMessageBox frage(kWert);
    EXPECT_EQ(frage.DoMessageBox("Hinweis", MB_OK, 0), IDOK);
    EXPECT_EQ(driver.DialogsSeen(), 1u);
    EXPECT_TRUE(angehaktVorher);
    EXPECT_FALSE(angehaktNachher);
    // Ctrl shows the box already ticked, the click unticks it, and OK then stores 0.
    EXPECT_EQ(CAskMessageBox::ReadState(kWert), 0);
}

TEST_F(AskMessageBoxTest, TickingWithoutTheKeyCreatesItAndShowsTheHintOnce)
{
    ASSERT_FALSE(SchluesselDa());
    std::string hinweis;
    // Handlers run one per dialog in order: the first ticks the ask box, the second reads and
    // closes the reactivation hint that follows.
    DialogDriver driver({[&](HWND box) {
                             Klick(box);
                             ::PostMessageA(box, WM_COMMAND, IDOK, 0);
                         },
                         [&](HWND box) {
                             hinweis = ItemText(box, 0xFFFF);
                             ::PostMessageA(box, WM_COMMAND, IDOK, 0);
                         }});
    CAskMessageBox frage(kWert);
    EXPECT_EQ(frage.DoMessageBox("Hinweis", MB_OK, 0), IDOK);
    EXPECT_EQ(driver.DialogsSeen(), 2u);
    EXPECT_EQ(hinweis, kHinweis);
    EXPECT_TRUE(SchluesselDa());
    // The tick created kSchluessel and stored 1, so the next box with the same value name stays
    // away and returns 0.
    EXPECT_EQ(CAskMessageBox::ReadState(kWert), 1);

    DialogDriver danach({});
    CAskMessageBox nochmal(kWert);
    EXPECT_EQ(nochmal.DoMessageBox("Hinweis", MB_OK, 0), 0);
    EXPECT_EQ(danach.DialogsSeen(), 0u);
}

TEST_F(AskMessageBoxTest, TickingAndUntickingStoresTheLastStateWithOneHint)
{
    // Two clicks end unticked, yet the hint still appears once (two dialogs), and the final state
    // 0 is what gets stored.
    DialogDriver driver({[&](HWND box) {
                             Klick(box);
                             Klick(box);
                             ::PostMessageA(box, WM_COMMAND, IDOK, 0);
                         },
                         DialogDriver::AnswerBox()});
    CAskMessageBox frage(kWert);
    frage.DoMessageBox("Hinweis", MB_OK, 0);
    EXPECT_EQ(driver.DialogsSeen(), 2u);
    EXPECT_EQ(CAskMessageBox::ReadState(kWert), 0);
}

TEST_F(AskMessageBoxTest, TheCheckBoxLiesBelowTheButtonsInsideTheBox)
{
    CRect innen, check, knopf;
    DialogDriver driver({[&](HWND box) {
        ::GetClientRect(box, &innen);
        ::GetWindowRect(::GetDlgItem(box, 666), &check);
        ::GetWindowRect(::GetDlgItem(box, IDOK), &knopf);
        ::MapWindowPoints(NULL, box, (POINT*)&check, 2);
        ::MapWindowPoints(NULL, box, (POINT*)&knopf, 2);
        ::PostMessageA(box, WM_COMMAND, IDOK, 0);
    }});
    CAskMessageBox frage(kWert);
    frage.DoMessageBox("Es werden mehrere \xDC" "berweisungsarten ausgef\xFChrt.", MB_OK | MB_ICONINFORMATION, 0);
    ASSERT_EQ(driver.DialogsSeen(), 1u);
    EXPECT_GE(check.top, knopf.bottom);
    EXPECT_GE(check.left, innen.left);
    EXPECT_LE(check.right, innen.right);
    EXPECT_LE(check.bottom, innen.bottom);
    EXPECT_GE(check.Height(), 13);
}

// The online run's hint is the module's ask box under its value name: once switched off it stays
// away, and Ctrl held down brings it back with its tick to take off.
TEST_F(AskMessageBoxTest, TheOnlineRunsHintIsTheAskBox)
{
    const struct {
        const char* fall;
        int wert; // stored before, -1 none
        bool strg;
        size_t boxen;
        bool angehakt;
    } faelle[] = {
        {"nie abgeschaltet", -1, false, 1, false},
        {"abgeschaltet", 1, false, 0, false},
        {"abgeschaltet, mit Strg", 1, true, 1, true},
    };
    CZvkOnlineAnzeige anzeige(NULL);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // -1 writes nothing; the cases share one registry and run in order, so the first case runs
        // with no value, and the later two both write 1.
        if (f.wert >= 0)
            Setze((DWORD)f.wert);
        std::string check;
        // Starts at the opposite of the expected value, so a handler that never runs fails the
        // check.
        bool angehakt = !f.angehakt;
        DialogDriver driver({[&](HWND box) {
            Strg(false);
            check = ItemText(box, 666);
            angehakt = Angehakt(box);
            ::PostMessageA(box, WM_COMMAND, IDOK, 0);
        }});
        Strg(f.strg);
        anzeige.ZeigeHinweis("Hinweis: Sie wollen die folgenden verschiedenen \xDC" "berweisungsarten \xFC" "bertragen");
        Strg(false);
        EXPECT_EQ(driver.DialogsSeen(), f.boxen);
        // A switched-off box opens no dialog, so it has no text or tick to check.
        if (f.boxen == 0)
            continue;
        EXPECT_EQ(check, "Diesen Dialog nicht mehr anzeigen");
        EXPECT_EQ(angehakt, f.angehakt);
    }
}

} // namespace

// Characters that come without their own key down, at the edges: the packet key an on-screen
// keyboard sends with each character, control characters, and the undo after characters alone.
#include <gtest/gtest.h>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "BeepCounter.h"
#include "EditHost.h"
#include "EveryKind.h"
#include "KeyTyper.h"
#include "MessageBoxCatcher.h"
#include "OverwriteFields.h"

using namespace OverwriteFields;

namespace alonedges {
using namespace EveryKind;
const char* const kStarts[] = {"0503", "0503", "12", "12", "12", "12", "12", "ab", "0503"};

std::unique_ptr<CQorEdit> Open(Field field, EditHost& host, const std::string& start, int overwrite)
{
    std::unique_ptr<CQorEdit> edit = Make(field, host);
    ::SetFocus(edit->m_hWnd);
    KeyTyper::TypeText(edit->m_hWnd, start);
    if (overwrite && field != FCombo)
        KeyTyper::PressKey(edit->m_hWnd, VK_INSERT);
    return edit;
}

std::string Printable(const std::string& text)
{
    std::string out;
    for (unsigned char c : text) {
        if (c >= ' ' && c < 0x7F) {
            out += (char)c;
        } else {
            char hex[8];
            snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

// The packet key of an on-screen keyboard: its key down, the character, its release.
void SendPacket(HWND hwnd, unsigned char ch)
{
    ::SendMessageA(hwnd, WM_KEYDOWN, VK_PACKET, 1);
    ::SendMessageA(hwnd, WM_CHAR, ch, 1);
    ::SendMessageA(hwnd, WM_KEYUP, VK_PACKET, 0xC0000001);
}

void TypeWithKey(HWND hwnd, unsigned char ch)
{
    KeyTyper::TypeText(hwnd, std::string(1, (char)ch));
}

void SendAlone(HWND hwnd, unsigned char ch)
{
    ::SendMessageA(hwnd, WM_CHAR, ch, 1);
}

class EditCharAloneEdges : public OverwriteTest {
protected:
    Seen Run(Field field, int overwrite, const std::function<void(HWND)>& deliver)
    {
        std::unique_ptr<CQorEdit> edit = Open(field, host, kStarts[field], overwrite);
        HWND hwnd = edit->m_hWnd;
        return Watch(std::move(edit), sibling.m_hWnd, [&] { deliver(hwnd); });
    }
};
}
using alonedges::EditCharAloneEdges;

// A digit from an on-screen keyboard (the packet key down, the digit, the packet key up) has the
// effect of the digit key in every kind: the field shows, marks, beeps and keeps the same.
TEST_F(EditCharAloneEdges, AnOnScreenKeyboardsDigitTypesAsTheDigitKey)
{
    using namespace alonedges;
    BeepCounter probe;
    ASSERT_TRUE(probe.Counting());
    for (int f = 0; f < FieldCount; ++f) {
        for (int overwrite : {0, 1}) {
            for (unsigned char ch : {'7', '1'}) {
                Seen keyed = Run((Field)f, overwrite, [ch](HWND h) { TypeWithKey(h, ch); });
                Seen packet = Run((Field)f, overwrite, [ch](HWND h) { SendPacket(h, ch); });
                EXPECT_EQ(Show(keyed), Show(packet)) << kNames[f] << (overwrite ? ", overwrite" : ", insert") << ", start \""
                                                     << kStarts[f] << "\", digit " << ch << ": key vs on-screen keyboard";
            }
        }
    }
}

// The character an on-screen keyboard brings through the packet key and the same character sent
// alone have one effect: both came without a key of the keyboard.
TEST_F(EditCharAloneEdges, APacketCharacterAndTheSameCharacterAloneAgree)
{
    using namespace alonedges;
    for (int f = 0; f < FieldCount; ++f) {
        for (unsigned char ch : {(unsigned char)'5', (unsigned char)',', (unsigned char)'.', (unsigned char)0xE4}) {
            Seen alone = Run((Field)f, 0, [ch](HWND h) { SendAlone(h, ch); });
            Seen packet = Run((Field)f, 0, [ch](HWND h) { SendPacket(h, ch); });
            EXPECT_EQ(Show(alone), Show(packet)) << kNames[f] << ", start \"" << kStarts[f] << "\", character "
                                                 << Printable(std::string(1, (char)ch)) << ": alone vs packet";
        }
    }
}

// A control character never becomes data, not even in a position that takes any character:
// sent alone (as a program or a key released before it arrives delivers it) it leaves the
// field's text as it was, without a sound, as Ctrl with a letter key does. DEL alone is no deletion:
// only Ctrl+Backspace gives it, and that key has done its deletion before its character comes.
TEST_F(EditCharAloneEdges, AControlCharacterAloneNeverBecomesData)
{
    using namespace alonedges;
    for (int f = 0; f < FieldCount; ++f) {
        for (unsigned char ch : {(unsigned char)0x7F, (unsigned char)0x01, (unsigned char)0x16, (unsigned char)0x1B}) {
            std::string before;
            Seen seen = Run((Field)f, 0, [&](HWND h) {
                before = WindowText(h);
                SendAlone(h, ch);
            });
            EXPECT_EQ(Printable(before), Printable(seen.text))
                << kNames[f] << ", start \"" << kStarts[f] << "\", " << Printable(std::string(1, (char)ch)) << " alone";
            EXPECT_EQ(0, seen.beeps) << kNames[f] << ", " << Printable(std::string(1, (char)ch)) << " alone";
        }
    }
}

// Ctrl with a letter key (Ctrl+A, Ctrl+B, Ctrl+Q) types no control character into a position
// that takes any character: the field's text stays as it was, and no key sounds (the host may
// use them as shortcuts).
TEST_F(EditCharAloneEdges, ControlWithALetterKeyTypesNoControlCharacter)
{
    using namespace alonedges;
    for (int f = 0; f < FieldCount; ++f) {
        for (UINT vk : {(UINT)'A', (UINT)'B', (UINT)'Q'}) {
            std::string before;
            Seen seen = Run((Field)f, 0, [&](HWND h) {
                before = WindowText(h);
                KeyTyper::PressKey(h, vk, KeyTyper::Control);
            });
            EXPECT_EQ(Printable(before), Printable(seen.text))
                << kNames[f] << ", start \"" << kStarts[f] << "\", Ctrl+" << (char)vk;
            EXPECT_EQ(0, seen.beeps) << kNames[f] << ", Ctrl+" << (char)vk;
        }
    }
}

// Ctrl+Z after characters typed alone undoes what it undoes after the same characters typed with
// their keys.
TEST_F(EditCharAloneEdges, UndoAfterCharactersAloneMatchesUndoAfterTheirKeys)
{
    using namespace alonedges;
    for (int f = 0; f < FieldCount; ++f) {
        for (int overwrite : {0, 1}) {
            for (const char* chars : {"34", "1,5", "9x"}) {
                std::string text(chars);
                Seen keyed = Run((Field)f, overwrite, [&](HWND h) {
                    for (unsigned char c : text)
                        TypeWithKey(h, c);
                    KeyTyper::PressKey(h, 'Z', KeyTyper::Control);
                });
                Seen alone = Run((Field)f, overwrite, [&](HWND h) {
                    for (unsigned char c : text)
                        SendAlone(h, c);
                    KeyTyper::PressKey(h, 'Z', KeyTyper::Control);
                });
                EXPECT_EQ(Show(keyed), Show(alone)) << kNames[f] << (overwrite ? ", overwrite" : ", insert") << ", \""
                                                    << chars << "\" then Ctrl+Z";
            }
        }
    }
}

namespace alonedges {
// A key as the keyboard delivers it: down and character to the field, the release to the window
// that has the focus by then.
void TypeWithKeyReleasedAtTheFocus(HWND hwnd, unsigned char ch)
{
    SHORT vks = ::VkKeyScanA((CHAR)ch);
    BYTE state[256];
    ::GetKeyboardState(state);
    state[VK_SHIFT] = (HIBYTE(vks) & 1) ? 0x80 : 0;
    ::SetKeyboardState(state);
    ::SendMessageA(hwnd, WM_KEYDOWN, LOBYTE(vks), 1);
    ::SendMessageA(hwnd, WM_CHAR, ch, 1);
    ::SendMessageA(::GetFocus(), WM_KEYUP, LOBYTE(vks), 0xC0000001);
    state[VK_SHIFT] = 0;
    ::SetKeyboardState(state);
}
}

// A form that leads on to the next field once the field is complete: the character that
// completes it, sent alone, leaves the field showing and keeping what its key leaves.
TEST_F(EditCharAloneEdges, ACharacterAloneThatCompletesTheFieldLeavesWhatItsKeyLeaves)
{
    using namespace alonedges;
    struct Case { Field field; const char* chars; size_t at; } cases[] = {
        {FAmount, "345", 5}, {FAmount, ",5", 4}, {FAmount, ",57", 5}, {FInteger, "345", 5}, {FDate, "2024", 10},
        {FDate, ".24", 8}, {FGebDate, "1990", 10}, {FTime, "30", 4}, {FDuration, "3", 3}, {FPattern, "3456", 7},
        {FLetters, "c12", 6}, {FCombo, "2024", 10},
    };
    LeadingOn leading(host.hwnd(), sibling.m_hWnd);
    for (const Case& c : cases) {
        leading.At(c.at);
        std::string states, keyedStates;
        Seen keyed = Run(c.field, 0, [&](HWND h) {
            for (unsigned char ch : std::string(c.chars))
                TypeWithKeyReleasedAtTheFocus(h, ch);
            keyedStates = ::GetFocus() == h ? "focus kept" : "focus left";
        });
        Seen alone = Run(c.field, 0, [&](HWND h) {
            for (unsigned char ch : std::string(c.chars))
                SendAlone(h, ch);
            states = ::GetFocus() == h ? "focus kept" : "focus left";
        });
        EXPECT_EQ(Show(keyed), Show(alone)) << kNames[c.field] << ", start \"" << kStarts[c.field] << "\", \"" << c.chars
                                            << "\", leading on at " << c.at << " (" << states << ")";
        EXPECT_EQ("focus left", keyedStates) << kNames[c.field] << ", \"" << c.chars << "\": the form led on";
        EXPECT_EQ("focus left", states) << kNames[c.field] << ", \"" << c.chars << "\": the form led on";
    }
}

// Alt and the left and right Shift and Ctrl keys held while a character arrives alone are held as
// before afterwards, the character needing Shift or not.
TEST_F(EditCharAloneEdges, TheKeyboardStateOfEveryModifierIsKeptByACharacterAlone)
{
    using namespace alonedges;
    const UINT keys[] = {VK_MENU, VK_LMENU, VK_RMENU, VK_LSHIFT, VK_RSHIFT, VK_LCONTROL, VK_RCONTROL, VK_SHIFT, VK_CONTROL};
    for (int f = 0; f < FieldCount; ++f) {
        for (UINT vk : keys) {
            for (unsigned char ch : {(unsigned char)'5', (unsigned char)':', (unsigned char)0xE4}) {
                BYTE before[256] = {}, after[256] = {};
                Run((Field)f, 0, [&](HWND h) {
                    BYTE state[256];
                    ::GetKeyboardState(state);
                    state[vk] = 0x81;
                    ::SetKeyboardState(state);
                    ::GetKeyboardState(before);
                    SendAlone(h, ch);
                    ::GetKeyboardState(after);
                    state[vk] = 0;
                    ::SetKeyboardState(state);
                });
                EXPECT_EQ(0, memcmp(before, after, sizeof before)) << kNames[f] << ", key " << vk << ", character 0x" << std::hex << (int)ch;
            }
        }
    }
}


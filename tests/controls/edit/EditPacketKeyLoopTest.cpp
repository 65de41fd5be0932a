// Keys and on-screen keyboard packets delivered through the thread's message loop: the key down
// is posted with the keyboard state the key needs, and TranslateMessage makes its character (for
// the packet key, from the character it carries), as the system delivers them.
#include <gtest/gtest.h>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include "BeepCounter.h"
#include "EditHost.h"
#include "EveryKind.h"
#include "KeyTyper.h"
#include "LoopKeys.h"
#include "MessageBoxCatcher.h"
#include "OverwriteFields.h"

using namespace OverwriteFields;

namespace packetloop {
using namespace EveryKind;

std::string Printable(unsigned char c)
{
    char out[8];
    if (c >= ' ' && c < 0x7F)
        snprintf(out, sizeof out, "'%c'", c);
    else
        snprintf(out, sizeof out, "\\x%02X", c);
    return out;
}

class EditPacketKeyLoop : public OverwriteTest {
protected:
    // A field of the kind holding start (typed with keys), in insert or overwrite mode, optionally
    // with all marked, then deliver; what it shows, marks, beeps and leaves.
    Seen Run(Field field, const char* start, int overwrite, bool markAll, const std::function<void()>& deliver)
    {
        std::unique_ptr<CQorEdit> edit = Make(field, host);
        HWND hwnd = edit->m_hWnd;
        ::SetFocus(hwnd);
        KeyTyper::TypeText(hwnd, start);
        if (overwrite && field != FCombo)
            KeyTyper::PressKey(hwnd, VK_INSERT);
        if (markAll)
            ::SendMessageA(hwnd, EM_SETSEL, 0, -1);
        KeyTyper::PumpMessages();
        return Watch(std::move(edit), sibling.m_hWnd, deliver);
    }

    void Compare(const char* chars, const char* const starts[FieldCount])
    {
        BeepCounter probe;
        ASSERT_TRUE(probe.Counting());
        for (int f = 0; f < FieldCount; ++f) {
            for (int overwrite : {0, 1}) {
                for (bool markAll : {false, true}) {
                    for (const char* p = chars; *p; ++p) {
                        unsigned char ch = (unsigned char)*p;
                        if (::VkKeyScanA((CHAR)ch) == -1)
                            continue;
                        Seen keyed = Run((Field)f, starts[f], overwrite, markAll, [ch] { LoopKeys::PostKey(ch); });
                        Seen packet = Run((Field)f, starts[f], overwrite, markAll, [ch] { LoopKeys::PostPacket(ch); });
                        EXPECT_EQ(Show(keyed), Show(packet))
                            << kNames[f] << (overwrite ? ", overwrite" : ", insert") << (markAll ? ", all marked" : "")
                            << ", start \"" << starts[f] << "\", character " << Printable(ch) << " (key 0x" << std::hex
                            << (::VkKeyScanA((CHAR)ch) & 0xFFFF) << std::dec << "): key vs on-screen keyboard";
                    }
                }
            }
        }
    }
};
}
using packetloop::EditPacketKeyLoop;

// The layout the tests type on gives each of these characters a key: the comparisons below do
// not silently skip them.
TEST_F(EditPacketKeyLoop, TheLayoutHasAKeyForEveryComparedCharacter)
{
    for (unsigned char ch : std::string("0123456789,.:-+/ aAxX"))
        EXPECT_NE(-1, ::VkKeyScanA((CHAR)ch)) << packetloop::Printable(ch);
}

// The signs, separators and operators from an on-screen keyboard have the effect of their keys in
// every kind, typed after a value and over a marked value, in both modes.
TEST_F(EditPacketKeyLoop, SignsAndSeparatorsFromTheLoopTypeAsTheirKeys)
{
    const char* const starts[] = {"0503", "0503", "12", "12", "12", "12", "12", "ab", "0503"};
    Compare("-+/*:,.", starts);
}

// Digits and letters from an on-screen keyboard through the loop have the effect of their keys.
TEST_F(EditPacketKeyLoop, DigitsAndLettersFromTheLoopTypeAsTheirKeys)
{
    const char* const starts[] = {"0503", "0503", "12", "12", "12", "12", "12", "ab", "0503"};
    Compare("70aZ", starts);
}

// Into an empty field of every kind: the sign, the separators, a digit and a space.
TEST_F(EditPacketKeyLoop, TheFirstCharacterFromTheLoopTypesAsItsKey)
{
    const char* const starts[] = {"", "", "", "", "", "", "", "", ""};
    Compare("-,.:5 ", starts);
}

// Ctrl+Z and Backspace after characters from an on-screen keyboard do what they do after the same
// characters typed with their keys.
TEST_F(EditPacketKeyLoop, UndoAndBackspaceAfterPacketsMatchTheirKeys)
{
    using namespace packetloop;
    const char* const starts[] = {"0503", "0503", "12", "12", "12", "12", "12", "ab", "0503"};
    for (int f = 0; f < FieldCount; ++f) {
        for (int overwrite : {0, 1}) {
            for (const char* chars : {"34", "1,5", "-7", "9x"}) {
                for (int undo : {1, 0}) {
                    std::string text(chars);
                    auto after = [undo] {
                        if (undo)
                            LoopKeys::PostVirtualKey('Z', true);
                        else
                            LoopKeys::PostVirtualKey(VK_BACK);
                    };
                    Seen keyed = Run((Field)f, starts[f], overwrite, false, [&] {
                        for (unsigned char c : text)
                            LoopKeys::PostKey(c);
                        after();
                    });
                    Seen packet = Run((Field)f, starts[f], overwrite, false, [&] {
                        for (unsigned char c : text)
                            LoopKeys::PostPacket(c);
                        after();
                    });
                    EXPECT_EQ(Show(keyed), Show(packet)) << kNames[f] << (overwrite ? ", overwrite" : ", insert") << ", \""
                                                         << chars << "\" then " << (undo ? "Ctrl+Z" : "Backspace");
                }
            }
        }
    }
}

// A character no key of the layout types, from an on-screen keyboard, is refused by every kind
// that takes no such character: the field stays as it was, with one beep.
TEST_F(EditPacketKeyLoop, APacketCharacterWithoutAKeyIsRefusedOnceWhereItIsNoData)
{
    using namespace packetloop;
    const char* const starts[] = {"0503", "0503", "12", "12", "12", "12", "12", "ab", "0503"};
    for (int f = 0; f < FieldCount; ++f) {
        if (f == FLetters)
            continue;
        for (unsigned char ch : {(unsigned char)0xE4, (unsigned char)0x80, (unsigned char)0xA7}) {
            if (::VkKeyScanA((CHAR)ch) != -1)
                continue;
            std::string before;
            Seen seen = Run((Field)f, starts[f], 0, false, [&] {
                before = WindowText(::GetFocus());
                LoopKeys::PostPacket(ch);
            });
            EXPECT_EQ(before, seen.text) << kNames[f] << ", character " << Printable(ch);
            EXPECT_EQ(1, seen.beeps) << kNames[f] << ", character " << Printable(ch);
        }
    }
}

// A form that leads on to the next field once the field is complete: the on-screen keyboard's
// character that completes it (its packet's release going to the next field) leaves what the key
// leaves.
TEST_F(EditPacketKeyLoop, APacketThatCompletesTheFieldLeavesWhatItsKeyLeaves)
{
    using namespace packetloop;
    struct Case { Field field; const char* chars; size_t at; } cases[] = {
        {FAmount, "345", 5}, {FAmount, ",5", 4}, {FInteger, "345", 5}, {FDate, "2024", 10},
        {FGebDate, "1990", 10}, {FTime, "30", 4}, {FDuration, "3", 3}, {FPattern, "3456", 7}, {FLetters, "c12", 6},
        {FCombo, "2024", 10},
    };
    const char* const starts[] = {"0503", "0503", "12", "12", "12", "12", "12", "ab", "0503"};
    LeadingOn leading(host.hwnd(), sibling.m_hWnd);
    for (const Case& c : cases) {
        leading.At(c.at);
        std::string keyedFocus, packetFocus;
        Seen keyed = Run(c.field, starts[c.field], 0, false, [&] {
            HWND h = ::GetFocus();
            for (unsigned char ch : std::string(c.chars))
                LoopKeys::PostKey(ch);
            keyedFocus = ::GetFocus() == h ? "focus kept" : "focus left";
        });
        Seen packet = Run(c.field, starts[c.field], 0, false, [&] {
            HWND h = ::GetFocus();
            for (unsigned char ch : std::string(c.chars))
                LoopKeys::PostPacket(ch);
            packetFocus = ::GetFocus() == h ? "focus kept" : "focus left";
        });
        EXPECT_EQ(Show(keyed) + ", " + keyedFocus, Show(packet) + ", " + packetFocus)
            << kNames[c.field] << ", \"" << c.chars << "\" leading on at " << c.at;
    }
}

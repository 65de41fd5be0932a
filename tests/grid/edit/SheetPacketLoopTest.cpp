// Cells typed into from an on-screen keyboard (each character a packet key, whose character the
// message loop makes) against the same characters typed with their keys: the editor that opens,
// what it shows, the beeps, and what Return writes back.
#include <functional>
#include <string>
#include "BeepCounter.h"
#include "EditHost.h"
#include "LoopKeys.h"
#include "MessageBoxCatcher.h"
#include "controls/edit/QorEdit.h"

namespace packetloopgrid {
class SheetPacketLoop : public EditGrid {
protected:
    void ResetRow(long row)
    {
        sheet.vSetStringData(kColText, row, "Alt");
        sheet.vSetLongData(kColLong, row, 42);
        sheet.vSetDoubleData(kColDouble, row, 7.25);
        sheet.vSetCDateData(kColDate, row, CDate(1, 3, 2024));
        sheet.vSetListData(kColList, row, kRed);
        QV_TIME time = {};
        time.part.byHour = 8;
        time.part.byMinute = 15;
        sheet.vSetTimeData(kColTime, row, time);
        sheet.vSetCheckData(kColCheck, row, 1);
    }

    struct Typed {
        std::string editor;
        int beeps;
        std::string cell;
        std::string focus;
    };

    std::string Show(const Typed& t)
    {
        return "editor \"" + t.editor + "\", " + std::to_string(t.beeps) + " beeps, cell \"" + t.cell + "\", " + t.focus;
    }

    // The cell (col, row) reset, the cursor on it, deliver, then the closing key (0: none).
    Typed Run(long col, long row, const std::function<void()>& deliver, UINT closing)
    {
        ResetRow(row);
        sheet.vMoveCursor(col, row, 0, 0, 1);
        Pump();
        BeepCounter beeps;
        deliver();
        Typed typed;
        typed.editor = Editor() ? EditorText() : std::string("(no editor)");
        typed.beeps = beeps.Take();
        {
            MessageBoxCatcher boxes(IDOK);
            if (closing != 0)
                Key(closing);
            else if (Editor())
                Key(VK_ESCAPE);
            Pump();
        }
        typed.cell = CellText(col, row);
        typed.focus = ::GetFocus() == Grid() ? "grid has the focus" : (Editor() ? "editor open" : "focus elsewhere");
        if (Editor()) {
            MessageBoxCatcher boxes(IDOK);
            Key(VK_ESCAPE);
            Pump();
        }
        return typed;
    }
};




void Keys(const std::string& text)
{
    for (unsigned char ch : text)
        ASSERT_TRUE(LoopKeys::PostKey(ch, true)) << (int)ch;
}

void Packets(const std::string& text)
{
    for (unsigned char ch : text)
        LoopKeys::PostPacket(ch);
}
}
using namespace packetloopgrid;

// Every editable cell type, opened by an on-screen keyboard's first character and typed on with
// its packets, shows, beeps and writes back with Return what the same keys give.
TEST_F(SheetPacketLoop, PacketsOpenAndFillEveryCellAsTheirKeys)
{
    struct Case { long col; const char* chars; } cases[] = {
        {kColText, "aB7"},   {kColText, "x-,."},  {kColLong, "-45"},   {kColLong, "4a5"},     {kColDouble, "-1,5"},
        {kColDouble, "12,345"}, {kColDouble, ",7"}, {kColDate, "050324"}, {kColDate, "5.3.24"}, {kColTime, "1230"},
        {kColTime, "9:45"},  {kColList, "b"},     {kColList, "g"},     {kColCheck, "1"},      {kColKtoNr, "12"},
        {kColDateTime, "1"},
    };
    BeepCounter probe;
    ASSERT_TRUE(probe.Counting());
    for (const Case& c : cases) {
        for (UINT closing : {(UINT)0, (UINT)VK_RETURN}) {
            Typed keyed = Run(c.col, 1, [&] { Keys(c.chars); }, closing);
            Typed packet = Run(c.col, 2, [&] { Packets(c.chars); }, closing);
            EXPECT_EQ(Show(keyed), Show(packet)) << "column " << c.col << ", \"" << c.chars << "\""
                                                 << (closing ? " then Return" : " then Escape") << ": keys vs on-screen keyboard";
        }
    }
}

// The first character from an on-screen keyboard opens the editor, the next ones come as real keys
// (and the other way round): the editor shows what the keys alone give.
TEST_F(SheetPacketLoop, PacketsAndKeysMixedTypeAsKeysAlone)
{
    struct Case { long col; const char* chars; } cases[] = {
        {kColText, "ab"}, {kColLong, "45"}, {kColDouble, "1,5"}, {kColDate, "0503"}, {kColTime, "12"},
    };
    for (const Case& c : cases) {
        std::string chars(c.chars);
        Typed keyed = Run(c.col, 1, [&] { Keys(chars); }, VK_RETURN);
        Typed packetFirst = Run(c.col, 2, [&] {
            LoopKeys::PostPacket((unsigned char)chars[0]);
            Keys(chars.substr(1));
        }, VK_RETURN);
        Typed keyFirst = Run(c.col, 3, [&] {
            LoopKeys::PostKey((unsigned char)chars[0], true);
            Packets(chars.substr(1));
        }, VK_RETURN);
        EXPECT_EQ(Show(keyed), Show(packetFirst)) << "column " << c.col << ", \"" << c.chars << "\": packet, then keys";
        EXPECT_EQ(Show(keyed), Show(keyFirst)) << "column " << c.col << ", \"" << c.chars << "\": key, then packets";
    }
}

// The space bar on a cell does what it does with the cursor there; the space from an on-screen
// keyboard does the same.
TEST_F(SheetPacketLoop, ASpaceFromAnOnScreenKeyboardDoesWhatTheSpaceBarDoes)
{
    for (long col : {kColText, kColLong, kColDouble, kColDate, kColTime, kColCheck, kColList}) {
        Typed keyed = Run(col, 1, [&] { Keys(" "); }, VK_RETURN);
        Typed packet = Run(col, 2, [&] { Packets(" "); }, VK_RETURN);
        EXPECT_EQ(Show(keyed), Show(packet)) << "column " << col << ": space bar vs on-screen keyboard's space";
    }
}

// A cell that cannot be edited: a packet opens nothing, and the next editor opened with keys gets
// only its own keys' characters.
TEST_F(SheetPacketLoop, APacketOnACellThatCannotBeEditedLeavesTheNextEditorAlone)
{
    sheet.vAllowEdit(kColLong, 4, 0);
    Typed refused = Run(kColLong, 4, [&] { Packets("5"); }, 0);
    EXPECT_EQ("(no editor)", refused.editor);
    Typed keyed = Run(kColDouble, 1, [&] { Keys("12"); }, VK_RETURN);
    Typed after = Run(kColDouble, 2, [&] { Keys("12"); }, VK_RETURN);
    EXPECT_EQ(Show(keyed), Show(after));
}

// An umlaut from an on-screen keyboard (no key of the layout types it) opens a text cell and is
// typed there; an amount or integer cell opens, refuses it with one beep and keeps its value.
TEST_F(SheetPacketLoop, AnUmlautFromAnOnScreenKeyboardOpensAndTypesOrIsRefusedOnce)
{
    ASSERT_EQ(-1, ::VkKeyScanA((CHAR)0xE4));
    Typed text = Run(kColText, 1, [&] { Packets("\xE4x"); }, VK_RETURN);
    EXPECT_EQ("editor \"\xE4x\", 0 beeps, cell \"\xE4x\", grid has the focus", Show(text));
    for (long col : {kColLong, kColDouble}) {
        Typed refused = Run(col, 2, [&] { Packets("\xE4"); }, 0);
        EXPECT_EQ("", refused.editor) << "column " << col;
        EXPECT_EQ(1, refused.beeps) << "column " << col;
        EXPECT_EQ(col == kColLong ? "42" : "7,25", refused.cell) << "column " << col;
    }
}

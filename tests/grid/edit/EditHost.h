#pragma once
// A grid on a plain window with one column per editable cell type, keys and clicks delivered
// through the thread's message queue (translated into characters as the message loop does),
// and a host that records the grid's notices and the commands it passes on.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "grid/sheet/QorSheet.h"
#include "grid/sheet/SheetMessages.h"

struct EditNote {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    SS_CELLNOTIFY cell;   // copied on arrival for WM_SS_CELLCHANGE
    bool editorAlive;     // the editor's window still existed: the notice was sent
};

// The columns of the fixture grid.
enum {
    kColText = 1,
    kColLong,
    kColDouble,
    kColDate,
    kColList,
    kColTime,
    kColCheck,
    kColKtoNr,
    kColDateTime,
    kCols = kColDateTime
};
enum { kRows = 6, kColWidth = 70, kRowHeight = 20 };
// Label list values of the list column.
enum { kRed = 10, kGreen = 20, kBlue = 30 };

void Pump();
// One key: down (with the key state held) and up, posted to the window with the focus.
enum { kShiftKey = 1, kCtrlKey = 2, kAltKey = 4 };
void Key(UINT vk, int modifiers = 0);
// Digits, letters, "," and "." typed key by key.
void TypeKeys(const std::string& text);

// The fixture's grid; like the configurable sheet, it can tell the grid that a row of its paging
// list is gone.
class EditSheet : public CQorSheet {
public:
    using CQorSheet::vDeleteListRow;
    using CQorSheet::vListRowGoneAbove;
};

class EditGrid : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    HWND Grid() { return sheet.m_hWnd; }
    // The open editor (the window with the focus, a child of the grid), NULL when none.
    CWnd* Editor();
    std::string EditorText();
    // Moves the cursor with the grid's own keys from (1, 1).
    void GoTo(long col, long row);
    // A double click on the middle of the cell, as the mouse delivers it.
    void DoubleClick(long col, long row);
    std::vector<EditNote> NotesOf(UINT message);
    std::string CellText(long col, long row);
    void ClearNotes();
    HWND host = NULL;
    EditSheet sheet;
};

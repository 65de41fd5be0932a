#pragma once
// Grids for the input tests: one bound to a dialog template (with an edit before and after it
// and a default button) and one on a plain top-level window. Both hosts record the grid's
// notices and commands; the cell notices keep a copy of their record.
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>
#include "grid/sheet/QorSheet.h"
#include "grid/sheet/SheetMessages.h"

struct InputNote {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    SS_CELLNOTIFY cell;   // for the notices that carry one
};

// What the hosts received and how they answer.
struct InputRecorder {
    std::vector<InputNote> notes;
    std::map<UINT, LRESULT> replies;   // reply per notice (0 when absent)
    int veto = 0;                      // the answer to WM_SS_CURSORCHANGING
    // Records message when it is one of the grid's notices, a WM_COMMAND or a WM_KEYDOWN;
    // true with the reply then.
    bool Record(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& reply);
    // The notices since the last Clear, pumped first, as names ("CHANGING CHANGED MOVED").
    std::string Names();
    std::vector<InputNote> Of(UINT message);
    void Clear();
};

InputRecorder& Recorder();
void PumpAll();

// Keys as the user types them: a held Shift or Ctrl goes down before the key and up after it.
enum { kShift = 1, kCtrl = 2 };
void Type(HWND hwnd, UINT vk, int modifiers = 0);

// The grid with the hover state the mouse tests look at.
class ProbeSheet : public CQorSheet {
public:
    long HotHeaderCol() const { return m_lHotHeaderCol; }
    long HotCellCol() const { return m_lHotCellCol; }
    long HotCellRow() const { return m_lHotCellRow; }
    bool LeaveTracked() const { return m_bLeaveTracked != 0; }
};

class InputDialog : public CDialog {
public:
    InputDialog();
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
};

// A grid of 5 columns and 30 rows of text cells in the dialog, shown, with the focus.
class DialogGrid : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    HWND Grid() { return sheet.m_hWnd; }
    HWND Focus() { return ::GetFocus(); }
    InputDialog dlg;
    ProbeSheet sheet;
};

// The same grid on a plain window (not a dialog).
class WindowGrid : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    HWND Grid() { return sheet.m_hWnd; }
    HWND host = NULL;
    ProbeSheet sheet;
};

// 5 columns of 60 pixels and 30 rows of 20 pixels of editable text cells.
void FillGrid(CQorSheet& sheet);
// Lays the grid out and delivers the notices of the first layout.
void SettleLayout(CQorSheet& sheet);

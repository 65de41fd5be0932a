#pragma once
// Test host of the buttons: a visible framework window as parent that records the commands
// and select-button messages its children send, and can refuse selection changes.
#include <functional>
#include <vector>
#include "framework.h"

struct ParentMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class RecordingParent : public CWnd {
public:
    // Creates the window (400 x 200 at 50, 50) and brings it to the front.
    void CreateParent();
    std::vector<ParentMessage> messages;
    // Answer to UWM_SELBTN_SELCHANGING for an entry value: non-zero refuses.
    std::function<LRESULT(LPARAM)> veto;

    std::vector<ParentMessage> Of(UINT message) const;
    void Clear() { messages.clear(); }

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
};

// The mouse cursor cannot be moved without a display, so hovering is played by moving the
// parent: under the cursor so that it rests on pointInParent, or away from it.
void PlaceUnderCursor(CWnd& parent, CPoint pointInParent);
void MoveAwayFromCursor(CWnd& parent);
// Hovers over button at its client point (20, 10) (button at (10, 10) in parent) and waits
// up to timeoutMs for tip to show.
bool HoverShowsTip(CWnd& parent, CWnd& button, CWnd* tip, DWORD timeoutMs);
// Moves the parent away from the cursor and lets the button notice.
void LeaveButton(CWnd& parent, CWnd* tip);

// Delivers the messages waiting for this thread.
void PumpMessages();
// Delivers messages until done() holds; false after timeoutMs.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs);
// Paints the owner-drawn button window into a canvas-sized picture through WM_DRAWITEM.
struct ButtonDraw {
    UINT action = ODA_DRAWENTIRE;
    UINT state = 0;
};
void DrawButton(CButton& button, HDC dc, const ButtonDraw& how);

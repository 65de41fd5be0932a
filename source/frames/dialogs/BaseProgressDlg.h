#pragma once
// CBaseProgressDlg: modeless waiting dialog for long operations on the GUI thread. The caller
// creates the window, calls IncrementProgress or IsCancelled from its loop (which pumps the
// pending messages) and stops once the user pressed Cancel. The dialog appears after a show
// delay, may disappear after a show time, and keeps its owner disabled while it runs: only
// its Cancel button takes mouse input.
#include "foundation/dialog/Dialog3d.h"

class QVTOOL_API CBaseProgressDlg : public CDialog3d {
    DECLARE_DYNAMIC(CBaseProgressDlg)
public:
    // Dialog style bits.
    enum {
        StyleRightColumn = 0x01, // show the right text column 102
        StyleBlankLine = 0x02,   // a blank line between the text lines
        StyleCancel = 0x04,      // show Cancel and let it take mouse input while modal
        StylePicture = 0x08,     // show the picture 105, the texts right of it
        StyleCenter = 0x10,      // centre on the application's main window after each layout
        StyleAnimated = 0x20,    // animated bitmap strip of 7 columns
        StyleSelfDelete = 0x40,  // end itself when the show time ends; deleted at idle time
    };
    enum { TimerDelay = 1, TimerShowTime = 2 };

    explicit CBaseProgressDlg(CWnd* pParent = NULL);
    virtual ~CBaseProgressDlg();

    virtual int SetPicture(const char* name, int avi, CSize* size) = 0;
    virtual int SetText(const char* text, int leftColumn, int line) = 0;
    virtual void SetTextCount(int count) = 0;
    virtual void ResetProgress();
    virtual void IncrementProgress(int step);
    virtual void SetDlgStyle(DWORD style);
    // Pumps the pending messages, then returns whether Cancel was pressed; 1 once a dialog of
    // style 0x40 ended itself (the object stays until the thread's next idle time), and 1 once
    // the window was destroyed under the caller (its owner closed) or the thread is to quit.
    virtual int IsCancelled();
    virtual BOOL DestroyWindow();

    void SetTiming(int showDelay, int showTime, int animationInterval);
    void ResetTiming();
    void SetModal(int modal);
    DWORD GetDlgStyle() const { return m_dwStyle; }
    int GetProgress() const { return m_nProgress; }
    int IsModal() const { return m_bModal; }
    int GetRunningTimer() const { return m_nTimer; }

protected:
    virtual BOOL OnInitDialog();
    virtual void OnCancel();
    virtual void OnDestroy();
    virtual void OnTimer(UINT_PTR nIDEvent);

    // The top-level window of the parent given, else the application's main window.
    CWnd* Owner() const;
    void StartTimer(int id, int elapse);

    CWnd* m_pOwner;
    DWORD m_dwStyle;
    int m_nProgress;
    int m_bCancelled;
    int m_bModal;
    HWND m_hWndFocus;
    int m_nShowDelay;
    int m_nShowTime;
    int m_nAnimationInterval;
    int m_nTimer;
    int m_bEnded;   // a self-deleting dialog ended and waits for its deletion at idle time
    int m_bAbandoned;       // the window went without the caller's DestroyWindow, or WM_QUIT came
    int m_bDestroying;      // inside the caller's DestroyWindow
    HWND m_hWndDisabled;    // the owner this dialog disabled, enabled again when the modal state ends
    HWND m_hWndPrevCapture; // the outer waiting dialog that held the mouse before the modal state took it

    DECLARE_MESSAGE_MAP()

private:
    bool ForwardToCancel(const MSG& msg);
    void EnterModal(CWnd* owner);
    void LeaveModal();
    void RetakeCapture();
};

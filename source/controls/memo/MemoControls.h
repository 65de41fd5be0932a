#pragma once
// The controls of the memo dialog: the memo edit, which keeps Tab keys for itself, the
// command buttons, which show their help text in the dialog's status line while pressed and
// hand the focus back to the memo edit when released, and the status line.
#include "controls/buttons/BmpTextButton.h"

class QVTOOL_API CMemoEdit : public CEdit {
public:
    CMemoEdit();
    virtual ~CMemoEdit();

protected:
    virtual UINT OnGetDlgCode();
    virtual void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    // The system edit moves the focus on Tab inside a dialog; the memo keeps it.
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

    DECLARE_MESSAGE_MAP()
};

// The status line: its text one line high, vertically centred and indented from the line's
// left end, which lies on the dialog's edge.
class QVTOOL_API CMemoStatus : public CStatic {
public:
    CMemoStatus();
    virtual ~CMemoStatus();

    void SetIndent(int pixels);
    int GetIndent() const { return m_nIndent; }

protected:
    virtual void OnPaint();
    virtual BOOL OnEraseBkgnd(CDC* pDC);
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void Paint(CDC* pDC);

    int m_nIndent;
};

class QVTOOL_API CMemoButton : public CBmpTextButton {
public:
    CMemoButton();
    virtual ~CMemoButton();

    void SetHelpText(const CString& text) { m_strHelp = text; }
    const CString& GetHelpText() const { return m_strHelp; }
    // Gives a button that has an object of its own (one the bitmap button's window class
    // made) the memo button's behaviour with this object's help text, through a subclass
    // procedure of the window; the button's own object keeps drawing and clicking it.
    bool AddBehaviourTo(HWND button);

protected:
    virtual void OnLButtonDown(UINT nFlags, CPoint point);
    virtual void OnLButtonUp(UINT nFlags, CPoint point);
    virtual void OnRButtonDown(UINT nFlags, CPoint point);
    virtual void OnRButtonUp(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    // A press shows the help text (a right press also captures the mouse); a release hands
    // the focus back to the memo edit.
    static void Pressed(HWND button, const CString& help, bool right);
    static void Released(HWND button, bool right);
    static LRESULT CALLBACK BehaviourProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                          DWORD_PTR data);

    CString m_strHelp;
};

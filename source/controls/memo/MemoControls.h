#pragma once
// The controls of the memo dialog: the memo edit, which keeps Tab keys for itself, and the
// command buttons, which show their help text in the dialog's status line while pressed and
// hand the focus back to the memo edit when released.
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

class QVTOOL_API CMemoButton : public CBmpTextButton {
public:
    CMemoButton();
    virtual ~CMemoButton();

    void SetHelpText(const CString& text) { m_strHelp = text; }
    const CString& GetHelpText() const { return m_strHelp; }

protected:
    virtual void OnLButtonDown(UINT nFlags, CPoint point);
    virtual void OnLButtonUp(UINT nFlags, CPoint point);
    virtual void OnRButtonDown(UINT nFlags, CPoint point);
    virtual void OnRButtonUp(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    void ShowHelp();
    void FocusMemo();

    CString m_strHelp;
};

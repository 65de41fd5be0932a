#pragma once
// CFilterEdit: an edit control that admits only the characters of its filter mode, typed or
// pasted. Users set the members after construction:
//
//     m_nFilterMode  0 and 4 every character, 1 digits, 2 the letters a-z and A-Z, 3 digits,
//                    those letters and the blank, 5 the characters of m_strErlaubt, other nothing
//     m_strVerboten  characters refused in every mode
//     m_bBeep        beep on a refused character
//
// Control characters (Backspace, Ctrl+C, Ctrl+X, Ctrl+Z) always reach the edit; Ctrl+V pastes
// through the filter.
#include "framework.h"
#include "remitto_export.h"

class REMITTO_API CFilterEdit : public CEdit {
    DECLARE_DYNAMIC(CFilterEdit)
public:
    CFilterEdit();
    virtual ~CFilterEdit();

    // Called for every refused character that was typed; the result is not used by the edit.
    virtual int OnInvalidChar(int c);
    BOOL IsCharAllowed(int c) const;

    CString m_strVerboten;
    CString m_strErlaubt;
    int m_nFilterMode;
    int m_bBeep;

protected:
    virtual void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual UINT OnGetDlgCode();
    LRESULT OnPaste(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CString ClipboardText();
};

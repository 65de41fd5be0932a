#pragma once
// CDataEdit: the grid's in-place editor for text cells. A plain edit control over the cell,
// child of the grid with control id 1. Tab, Escape, Up, Down and Return leave it: the key is
// kept as its exit key and the focus goes back to the grid, which then takes the text over.
#include "framework.h"
#include "qvtool_export.h"

class CQorSheet;

class QVTOOL_API CDataEdit : public CEdit {
public:
    // Creates the window at once: rect in the grid's client coordinates, the cell type, the
    // text limit and the cell's alignment word (0x10: several lines).
    CDataEdit(CQorSheet* pSheet, CRect& rect, short type, short limit, short flags);
    virtual ~CDataEdit();

    void vAllowLeftRight() { m_bLeftRight = 1; }
    // The key with which the editor was left; 0 when it lost the focus otherwise.
    UINT nGetExitChar() const { return m_nExitChar; }

protected:
    virtual UINT OnGetDlgCode();
    virtual int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);

    bool bMultiLine() const { return (m_iFlags & 0x10) != 0; }
    void vLeave(UINT key);

    CQorSheet* m_pSheet;   // NULL: navigation keys are ordinary keys
    short m_iType;
    short m_iFlags;
    short m_iLimit;
    short m_bLeftRight;
    UINT m_nExitChar;
    short m_bReturn;       // Return went down in this editor

    DECLARE_MESSAGE_MAP()
};

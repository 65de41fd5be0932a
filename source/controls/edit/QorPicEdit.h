#pragma once
// CQorPicEdit: the masked edit with a free picture mask (account numbers, postal codes,
// form numbers). A blank typed into an "X" position is data: the prompt is a tab.
#include "controls/edit/QorEdit.h"

class QVTOOL_API CQorPicEdit : public CQorEdit {
    DECLARE_DYNAMIC(CQorPicEdit)
public:
    CQorPicEdit();
    virtual ~CQorPicEdit();

    int Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    virtual int SubclassEdit(UINT nID, CWnd* pParent);

    int SetText(const char* pszText);
    int SetText(CString strText);
    int IsValid();

    static void InsertMode(int bInsert) { m_fInsertMode = bInsert; }
    virtual void SetInsertMode(int bInsert) { m_fInsertMode = bInsert; }
    virtual int GetInsertMode() { return m_fInsertMode; }

    static int m_fInsertMode;

protected:
    virtual int IsDataValid(char* pszText);
    virtual void OnKillFocus(CWnd* pNewWnd);

    DECLARE_MESSAGE_MAP()
};

// The object the window classes "QorPic" and "QorPic32" make for their windows.
class QVTOOL_API CQorPicExport : public CQorPicEdit {
};

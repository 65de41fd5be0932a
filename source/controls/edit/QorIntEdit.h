#pragma once
// CQorIntEdit: the masked edit for whole numbers, with an optional sign, thousands
// grouping, a range enforced when the focus leaves, and Up/Down counting.
#include "controls/edit/QorEdit.h"

class QVTOOL_API CQorIntEdit : public CQorEdit {
    DECLARE_DYNAMIC(CQorIntEdit)
public:
    CQorIntEdit();
    virtual ~CQorIntEdit();

    int Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    virtual int SubclassEdit(UINT nID, CWnd* pParent);

    int SetRange(long lMin, long lMax);
    int Validate(long* plValue);
    int GetValue(long* plValue, int bValidate);
    int SetValue(long lValue);
    void IncValue(int nDelta);
    void SetMinLen(int nLen) { m_nMinLen = nLen; }
    int GetMinLen() const { return m_nMinLen; }
    void SetMaxLen(int nLen) { m_nMaxLen = nLen; }
    int GetMaxLen() const { return m_nMaxLen; }

    static void InsertMode(int bInsert) { m_fInsertMode = bInsert; }
    virtual void SetInsertMode(int bInsert) { m_fInsertMode = bInsert; }
    virtual int GetInsertMode() { return m_fInsertMode; }
    virtual void Inc(int nStep);
    virtual int IsDataValid(char* pszText);
    virtual int TakesChar(char ch);
    virtual int PullChar(int nFrom, int nTo, int bSnapshot);

    static int m_fInsertMode;

protected:
    virtual void OnKillFocus(CWnd* pNewWnd);
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);

    int DigitAllowed(char ch);
    int DigitFits();
    // The digits the field takes: its maximum length, else its mask's.
    int DigitLimit() const;
    long ReadNumber();

    long m_lMin;
    long m_lMax;
    int m_nMinLen;
    int m_nMaxLen;

    DECLARE_MESSAGE_MAP()
};

// The object the window classes "QorInt" and "QorInt32" make for their windows.
// It deletes itself after its window is destroyed.
class QVTOOL_API CQorIntExport : public CQorIntEdit {
};

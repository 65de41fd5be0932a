#pragma once
// CQorDateEdit: the masked edit for a date. Day, month and year are typed with ".", ",",
// "/" or "-" between them; the year may be left out or typed with two digits. Up and Down
// change the part under the caret, F3 gives today, F4 and Alt+Down drop a month calendar.
#include "controls/edit/QorDateBase.h"

class QVTOOL_API CQorDateEdit : public CQorDateBase {
    DECLARE_DYNAMIC(CQorDateEdit)
public:
    CQorDateEdit();
    virtual ~CQorDateEdit();

    int Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetValue(QV_DATE* pDate, int bValidate);
    int GetValue(CDate* pDate, int bValidate);
    int SetValue(QV_DATE date);
    int SetValue(CDate date);
    int IsValid();

    static void InsertMode(int bInsert) { m_fInsertMode = bInsert; }
    virtual void SetInsertMode(int bInsert) { m_fInsertMode = bInsert; }
    virtual int GetInsertMode() { return m_fInsertMode; }

    static int m_fInsertMode;

protected:
    virtual void ReadDate(CDate* pDate, int bValidate);
    virtual int TextIsValid();
    virtual void ShowDate(CDate date);
    virtual void OnKillFocus(CWnd* pNewWnd);

    DECLARE_MESSAGE_MAP()
};

// The object the window classes "QorDatum" and "QorDatum32" make for their windows.
class QVTOOL_API CQorDateExport : public CQorDateEdit {
};

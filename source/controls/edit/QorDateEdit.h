#pragma once
// CQorDateEdit: the masked edit for a date. Day, month and year are typed with ".", ",",
// "/" or "-" between them; the year may be left out or typed with two digits. Up and Down
// change the part under the caret, F3 gives today, F4 and Alt+Down drop a month calendar.
#include "controls/edit/QorEdit.h"
#include "foundation/cdate.h"

class QVTOOL_API CQorDateEdit : public CQorEdit {
    DECLARE_DYNAMIC(CQorDateEdit)
public:
    enum { eBehaviorDropButton = 4 };
    enum { eCalendarId = 256 };

    CQorDateEdit();
    virtual ~CQorDateEdit();

    int Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int SetRange(CDate dMin, CDate dMax);
    int SetRange(QV_DATE dMin, QV_DATE dMax);
    void SetErrorDate(CDate dError) { m_dError = dError; }
    void SetFlagReplaceWrongDate(int bReplace) { m_bReplace = bReplace; }
    void Set2000Limit(unsigned short nLimit) { m_nLimit2000 = nLimit; }
    void ShowYear(int bShow, int nYear);

    int GetValue(QV_DATE* pDate, int bValidate);
    int GetValue(CDate* pDate, int bValidate);
    int SetValue(QV_DATE date);
    int SetValue(CDate date);
    int IsValid();
    int Validate(CDate* pDate);
    int Validate(QV_DATE* pDate);
    CDate Kalender(CDate dDate);
    CDate Kalender(CDate dDate, CDate dMin, CDate dMax);

    static void InsertMode(int bInsert) { m_fInsertMode = bInsert; }
    virtual void SetInsertMode(int bInsert) { m_fInsertMode = bInsert; }
    virtual int GetInsertMode() { return m_fInsertMode; }
    virtual void IncDate(int nStep);
    virtual void Inc(int nStep) { IncDate(nStep); }
    virtual int IsDataValid(char* pszText);
    virtual void ParseAddInfo(CString& strOptions);
    virtual int SkipDataPos(int nPos);

    void OnSelectDate();
    void OnAktDatum();

    static int m_fInsertMode;

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void OnKillFocus(CWnd* pNewWnd);
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnUpdateDateCmd(CCmdUI* pCmdUI);

    // The separator in use and the positions of its first two occurrences (-1: none).
    struct Separators {
        char ch;
        int nCount;
        int nFirst;
        int nSecond;
    };
    Separators FindSeparators(int bDefault) const;
    int FilledLength() const;
    int ExpandYear(int nYear, int nDay, int nMonth) const;
    int SeparatorAllowed(char chTyped);
    int DigitAllowed();
    void InsertSeparator(char ch);
    int CanDropCalendar() const;
    void OnCalendarNotify(NMHDR* pHeader);

    CDate m_dMin;
    CDate m_dMax;
    CDate m_dError;
    unsigned short m_nLimit2000;
    int m_bReplace;
    int m_bShowYear;
    int m_nFixedYear;

    DECLARE_MESSAGE_MAP()
};

// The object the window classes "QorDatum" and "QorDatum32" make for their windows.
class QVTOOL_API CQorDateExport : public CQorDateEdit {
};

#pragma once
// CQorGebDateEdit: the date edit for dates of which only a part may be known (birth
// dates): a day or month of 0 means that part is unknown (00.05.1960, 00.00.1960).
// Values travel as a date plus a day and a month; the marker in both means "complete,
// day and month are the date's".
#include "controls/edit/QorDateBase.h"

class QVTOOL_API CQorGebDateEdit : public CQorDateBase {
    DECLARE_DYNAMIC(CQorGebDateEdit)
public:
    // Day and month of a complete date.
    static const long kComplete = 0x4A4D4120L;

    CQorGebDateEdit();
    virtual ~CQorGebDateEdit();

    int Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    static int RegisterGebDatumClass();

    int GetValue(QV_DATE* pDate, long& lDay, long& lMonth, int bValidate);
    int GetValue(CDate* pDate, long& lDay, long& lMonth, int bValidate);
    int SetValue(QV_DATE date, long lDay, long lMonth);
    int SetValue(CDate date, long lDay, long lMonth);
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

    // Day, month and year as typed, split at the first two non-digits; false without a day and a
    // month typed.
    int SplitText(int& nDay, int& nMonth, int& nYear, CString& strYear) const;
    // Whether a typed year has one or two digits, which stand for a year of this century or the last.
    static int IsShortYear(const CString& strYear) { return !strYear.IsEmpty() && strYear.GetLength() <= 2; }
    // A day or a month of 0 in a year of the range makes the entry partial: they are replaced by
    // those of the date that stands for it. Whether it is partial.
    int CompletePartial(int& nDay, int& nMonth, int nYear) const;

    long m_lDay;   // the remembered day of the last partial date read (kComplete: none)
    long m_lMonth; // the remembered month

    DECLARE_MESSAGE_MAP()
};

// The object the window classes "QorGebDatum" and "QorGebDatum32" make for their windows.
class QVTOOL_API CQorGebDateExport : public CQorGebDateEdit {
};

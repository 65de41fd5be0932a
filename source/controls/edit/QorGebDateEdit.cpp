// CQorGebDateEdit: partial dates in a masked edit.
#include "controls/edit/QorGebDateEdit.h"
#include <cstdlib>

IMPLEMENT_DYNAMIC(CQorGebDateEdit, CQorDateBase)

int CQorGebDateEdit::m_fInsertMode = 1;

BEGIN_MESSAGE_MAP(CQorGebDateEdit, CQorDateBase)
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

namespace {
WNDPROC g_pfnGebDateDefault = NULL;
}

CQorGebDateEdit::CQorGebDateEdit() : m_lDay(kComplete), m_lMonth(kComplete)
{
    m_nEditKind = eKindGebDate;
}

CQorGebDateEdit::~CQorGebDateEdit()
{
}

int CQorGebDateEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    m_nEditKind = eKindGebDate;
    return CQorEdit::Create(dwStyle, rect, pParentWnd, nID);
}

int CQorGebDateEdit::RegisterGebDatumClass()
{
    RegisterEditClassPair(AfxGetResourceHandle(), "QorGebDatum", CS_PARENTDC,
                          &AfxSelfAttachWndProc<CQorGebDateExport, &g_pfnGebDateDefault>);
    return 1;
}

// ---- reading ---------------------------------------------------------------------------------------------

int CQorGebDateEdit::SplitText(int& nDay, int& nMonth, int& nYear, CString& strYear) const
{
    CString strText;
    GetData(strText, 1);
    int nFirst = -1, nSecond = -1;
    for (int i = 0; i < strText.GetLength() && nSecond < 0; ++i) {
        if (strText[i] >= '0' && strText[i] <= '9')
            continue;
        if (nFirst < 0)
            nFirst = i;
        else
            nSecond = i;
    }
    // A day and a month must be typed (as 00 where they are unknown): a separator alone, a day and
    // a separator or a day and a year made a partial date of a day or month nobody typed.
    CString strMonth = nFirst < 0 ? CString() : strText.Mid(nFirst + 1, (nSecond < 0 ? strText.GetLength() : nSecond) - nFirst - 1);
    if (nFirst < 1 || strMonth.IsEmpty())
        return 0;
    nDay = PartOf(strText.Left(nFirst));
    nMonth = PartOf(strMonth);
    strYear = nSecond < 0 ? CString() : strText.Mid(nSecond + 1);
    nYear = strYear.IsEmpty() ? CDate::AktDatum().m_uiJahr : PartOf(strYear);
    return 1;
}

// A year of one or two digits is completed before the entry is checked for being partial, so that
// 00.05.60 is a partial date of 1960; a longer year is the year typed. GetValue read 21.12.9 as
// of the year 9 and leaving as of 2009, and 2.9.019 the other way round.
int CQorGebDateEdit::GetValue(CDate* pDate, long& lDay, long& lMonth, int bValidate)
{
    CString strText;
    GetData(strText, 1);
    CDate dValue;
    int nDay = 0, nMonth = 0, nYear = 0;
    CString strYear;
    if (!strText.IsEmpty() && SplitText(nDay, nMonth, nYear, strYear)) {
        if (!m_bShowYear)
            nYear = m_nFixedYear;
        else if (IsShortYear(strYear))
            nYear = ExpandYear(nYear, nDay ? nDay : 1, nMonth ? nMonth : 1);
        int nTypedDay = nDay, nTypedMonth = nMonth;
        if (CompletePartial(nDay, nMonth, nYear)) {
            lDay = nTypedDay;
            lMonth = nTypedMonth;
        }
        dValue = DateRead(nDay, nMonth, nYear, bValidate);
    }
    return StoreRead(pDate, dValue, strText.IsEmpty(), bValidate);
}

int CQorGebDateEdit::GetValue(QV_DATE* pDate, long& lDay, long& lMonth, int bValidate)
{
    CDate dValue;
    int nResult = GetValue(pDate ? &dValue : NULL, lDay, lMonth, bValidate);
    if (pDate != NULL)
        *pDate = (QV_DATE)dValue;
    return nResult;
}

int CQorGebDateEdit::IsValid()
{
    int nDay = 0, nMonth = 0, nYear = 0;
    CString strYear;
    CString strText;
    GetData(strText, 1);
    if (strText.IsEmpty() || !SplitText(nDay, nMonth, nYear, strYear))
        return 0;
    if (IsShortYear(strYear))
        nYear = ExpandYear(nYear, nDay ? nDay : 1, nMonth ? nMonth : 1);
    int nTypedDay = nDay, nTypedMonth = nMonth;
    if (CompletePartial(nDay, nMonth, nYear)) {
        m_lDay = nTypedDay;
        m_lMonth = nTypedMonth;
    }
    return PartsDate(nDay, nMonth, nYear).IstGueltig();
}

// Partial in the first and the last year of the range too: a field whose range ends today refused
// every partial date of this year (00.03.2026 was replaced by the error date). The date read is
// the 15th of the month, the 1st of July, or the known day in July, moved into the range where the
// days the entry stands for reach into it.
int CQorGebDateEdit::CompletePartial(int& nDay, int& nMonth, int nYear) const
{
    if ((nDay != 0 && nMonth != 0) || nDay > 31 || nMonth > 12 || nYear < m_dMin.m_uiJahr || nYear > m_dMax.m_uiJahr)
        return 0;
    CDate dValue = PartsDate(nDay ? nDay : (nMonth ? 15 : 1), nMonth ? nMonth : 7, nYear);
    CDate dFirst = PartsDate(nDay ? nDay : 1, nMonth ? nMonth : 1, nYear);
    CDate dLast = PartsDate(nDay ? nDay : 31, nMonth ? nMonth : 12, nYear);
    if (nDay == 0 && nMonth != 0)
        dLast.m_bTag = dLast.TageProMonat();
    if (dValue.IstGueltig() && dValue > m_dMax && !(dFirst > m_dMax))
        dValue = m_dMax;
    if (dValue.IstGueltig() && dValue < m_dMin && !(dLast < m_dMin))
        dValue = m_dMin;
    nDay = dValue.m_bTag;
    nMonth = dValue.m_bMonat;
    return 1;
}

// ---- showing ---------------------------------------------------------------------------------------------------

// The marker in both day and month shows the date as it is; another day below 32 or month
// below 13 replaces the date's, larger values show the part as unknown (00).
int CQorGebDateEdit::SetValue(CDate date, long lDay, long lMonth)
{
    CString strData;
    GetData(strData, 1);
    long lShownDay = kComplete, lShownMonth = kComplete;
    CDate dShown;
    if (m_hWnd != NULL && ::GetFocus() == m_hWnd && !strData.IsEmpty() &&
        GetValue(&dShown, lShownDay, lShownMonth, 0) && dShown.IstGueltig() && dShown == date)
        return 1;
    if (MaskLength() == 0)
        SetMask(kFullMask, 0);
    int nDay = date.m_bTag, nMonth = date.m_bMonat;
    if (!(lDay == kComplete && lMonth == kComplete)) {
        nDay = lDay >= 0 && lDay < 32 ? (int)lDay : 0;
        nMonth = lMonth >= 0 && lMonth < 13 ? (int)lMonth : 0;
    }
    CString strText;
    if ((QV_DATE)date != 0)
        strText = DateText(nDay, nMonth, date.m_uiJahr);
    SetData(strText, 0, 0, 1);
    if (m_hWnd != NULL && ::GetFocus() == m_hWnd)
        MoveCursor(4, 0, 0);
    return 1;
}

int CQorGebDateEdit::SetValue(QV_DATE date, long lDay, long lMonth)
{
    return SetValue(CDate(date), lDay, lMonth);
}

void CQorGebDateEdit::ReadDate(CDate* pDate, int bValidate)
{
    long lDay = kComplete, lMonth = kComplete;
    GetValue(pDate, lDay, lMonth, bValidate);
}

int CQorGebDateEdit::TextIsValid()
{
    return IsValid();
}

void CQorGebDateEdit::ShowDate(CDate date)
{
    SetValue(date, kComplete, kComplete);
}

// ---- leaving the field ------------------------------------------------------------------------------------------

// A partial entry keeps its zeros: the date is shown again with the remembered day and month.
void CQorGebDateEdit::OnKillFocus(CWnd* pNewWnd)
{
    CQorEdit::OnKillFocus(pNewWnd);
    if (FocusGoesToCalendar(pNewWnd))
        return;
    CString strText;
    GetData(strText, 1);
    if (!strText.IsEmpty()) {
        m_lDay = m_lMonth = kComplete;
        CDate dValue;
        GetValue(&dValue, m_lDay, m_lMonth, 0);
        CDate dRead = dValue;
        if (CorrectOnLeave(dValue, MayWarnOnLeave(pNewWnd))) {
            // A corrected date is shown in full.
            if (dValue != dRead)
                m_lDay = m_lMonth = kComplete;
            SetValue(dValue, m_lDay, m_lMonth);
        }
    }
    NotifyKillFocus();
}

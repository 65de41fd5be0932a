// CQorDateEdit: dates in a masked edit.
#include "controls/edit/QorDateEdit.h"
#include <cstdlib>
#include "foundation/util/AsciiChars.h"

IMPLEMENT_DYNAMIC(CQorDateEdit, CQorDateBase)

int CQorDateEdit::m_fInsertMode = 1;

// Only WM_KILLFOCUS is handled here; every other message goes to CQorDateBase.
BEGIN_MESSAGE_MAP(CQorDateEdit, CQorDateBase)
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

namespace {

// The runs of digits of a text, split at every other character.
int DigitRuns(const CString& strText, int anRuns[3])
{
    int nRuns = 0;
    CString strRun;
    // The loop runs one position past the end, where '\0' ends the last run. Example: "12.3.24"
    // gives 12, 3, 24 and 3; a fourth run returns 4 at once.
    for (int i = 0; i <= strText.GetLength(); ++i) {
        char ch = i < strText.GetLength() ? strText[i] : '\0';
        if (IsAsciiDigit(ch)) {
            strRun += ch;
        } else if (!strRun.IsEmpty()) {
            if (nRuns == 3)
                return 4;
            anRuns[nRuns++] = (int)strtol(strRun, NULL, 10);
            strRun.Empty();
        }
    }
    return nRuns;
}
}

CQorDateEdit::CQorDateEdit()
{
    m_nEditKind = eKindDate;
}

CQorDateEdit::~CQorDateEdit()
{
}

int CQorDateEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // Set again before the base Create, since ApplyMask chooses the mask by m_nEditKind.
    m_nEditKind = eKindDate;
    return CQorEdit::Create(dwStyle, rect, pParentWnd, nID);
}

// ---- reading -----------------------------------------------------------------------------------------

int CQorDateEdit::GetValue(CDate* pDate, int bValidate)
{
    CString strText;
    GetData(strText, 1);
    CDate dValue;
    if (!strText.IsEmpty()) {
        int i = 0;
        while (i < strText.GetLength() && IsAsciiDigit(strText[i]))
            ++i;
        int nDay = PartOf(strText.Left(i));
        CString strRest = strText.Mid(i);
        // The day is the leading digits; a rest of at most one character means only a day was
        // typed.
        if (strRest.GetLength() <= 1) {
            // Only a day: month and year of the error date.
            CDate dDay = PartsDate(nDay, m_dError.m_bMonat, m_dError.m_uiJahr);
            if (dDay.IstGueltig())
                dValue = dDay;
        } else {
            int j = 1;
            while (j < strRest.GetLength() && IsAsciiDigit(strRest[j]))
                ++j;
            int nMonth = PartOf(strRest.Mid(1, j - 1));
            // The year starts one character after the month's digits. Example: "5.3.24" gives day
            // 5, month 3 and "24", which ExpandYear widens; "5.3." gives no year, so this year is
            // taken.
            CString strYear = strRest.GetLength() - j > 1 ? strRest.Mid(j + 1) : CString();
            int nYear = strYear.IsEmpty() ? CDate::AktDatum().m_uiJahr : PartOf(strYear);
            // A field without a year always reads the fixed year.
            if (!m_bShowYear)
                nYear = m_nFixedYear;
            else if (!strYear.IsEmpty() && strYear.GetLength() <= 2)
                nYear = ExpandYear(nYear, nDay, nMonth);
            dValue = DateRead(nDay, nMonth, nYear, bValidate);
        }
    }
    return StoreRead(pDate, dValue, strText.IsEmpty(), bValidate);
}

int CQorDateEdit::GetValue(QV_DATE* pDate, int bValidate)
{
    CDate dValue;
    // A null pointer is passed on as null.
    int nResult = GetValue(pDate ? &dValue : NULL, bValidate);
    if (pDate != NULL)
        *pDate = (QV_DATE)dValue;
    return nResult;
}

int CQorDateEdit::IsValid()
{
    CString strText;
    GetData(strText, 1);
    int anRuns[3] = {0, 0, 0};
    int nRuns = DigitRuns(strText, anRuns);
    // No digit run, or more than three, is invalid.
    if (nRuns < 1 || nRuns > 3)
        return 0;
    int nDay = anRuns[0];
    // A missing month or year comes from the error date.
    int nMonth = nRuns >= 2 ? anRuns[1] : m_dError.m_bMonat;
    int nYear = nRuns == 3 ? ExpandYear(anRuns[2], nDay, nMonth) : m_dError.m_uiJahr;
    return PartsDate(nDay, nMonth, nYear).IstGueltig();
}

// ---- showing -------------------------------------------------------------------------------------------

int CQorDateEdit::SetValue(CDate date)
{
    CString strData;
    GetData(strData, 1);
    CDate dShown;
    // A focused field whose text already reads as this date is left alone, so its text and caret
    // do not change while it is being typed in.
    if (m_hWnd != NULL && ::GetFocus() == m_hWnd && !strData.IsEmpty() && GetValue(&dShown, 0) &&
        dShown.IstGueltig() && dShown == date)
        return 1;
    if (MaskLength() == 0)
        SetMask(kFullMask, 0);
    CString strText;
    // A zero date shows an empty field.
    if ((QV_DATE)date != 0)
        strText = DateText(date.m_bTag, date.m_bMonat, date.m_uiJahr);
    SetData(strText, 0, 0, 1);
    if (m_hWnd != NULL && ::GetFocus() == m_hWnd)
        MoveCursor(4, 0, 0);
    return 1;
}

int CQorDateEdit::SetValue(QV_DATE date)
{
    return SetValue(CDate(date));
}

void CQorDateEdit::ReadDate(CDate* pDate, int bValidate)
{
    GetValue(pDate, bValidate);
}

int CQorDateEdit::TextIsValid()
{
    return IsValid();
}

void CQorDateEdit::ShowDate(CDate date)
{
    SetValue(date);
}

// ---- leaving the field ------------------------------------------------------------------------------------------

void CQorDateEdit::OnKillFocus(CWnd* pNewWnd)
{
    CQorEdit::OnKillFocus(pNewWnd);
    // Focus going to the calendar is not leaving the field: no correction and no notification.
    if (FocusGoesToCalendar(pNewWnd))
        return;
    CString strText;
    GetData(strText, 1);
    // An empty field is not corrected, but the parent is still notified.
    if (!strText.IsEmpty()) {
        CDate dValue;
        GetValue(&dValue, 0);
        if (CorrectOnLeave(dValue, MayWarnOnLeave(pNewWnd)))
            SetValue(dValue);
    }
    NotifyKillFocus();
}

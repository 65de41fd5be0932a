// CQorDateEdit: dates in a masked edit.
#include "controls/edit/QorDateEdit.h"
#include "controls/edit/QorDateDropDown.h"
#include "controls/edit/QorEditKeys.h"
#include "../../../resources/QvTool/resource.h"
#include <cstdlib>

IMPLEMENT_DYNAMIC(CQorDateEdit, CQorEdit)

int CQorDateEdit::m_fInsertMode = 1;

BEGIN_MESSAGE_MAP(CQorDateEdit, CQorEdit)
    ON_WM_KILLFOCUS()
    ON_WM_KEYDOWN()
    ON_WM_SYSKEYDOWN()
    ON_COMMAND(ID_QV_EDIT_CALENDAR, OnSelectDate)
    ON_COMMAND(ID_QV_EDIT_TODAY, OnAktDatum)
    ON_UPDATE_COMMAND_UI(ID_QV_EDIT_CALENDAR, OnUpdateDateCmd)
    ON_UPDATE_COMMAND_UI(ID_QV_EDIT_TODAY, OnUpdateDateCmd)
END_MESSAGE_MAP()

namespace {
const char kDateSeparators[] = ".,/-";
const char* const kFullMask = "XXXXXXXXXX";
const char* const kShortMask = "XXXXXX";

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

// The character a separator key stands for; 0 for any other key.
char SeparatorOfKey(UINT nChar)
{
    if (nChar == VK_DECIMAL)
        return ',';
    if (nChar == VK_DIVIDE)
        return '/';
    if (nChar == VK_SUBTRACT)
        return '-';
    char ch = QorEditKeys::CharOfKey(nChar);
    return ch != 0 && strchr(kDateSeparators, ch) ? ch : 0;
}

// The runs of digits of a text, split at every other character.
int DigitRuns(const CString& strText, int anRuns[3])
{
    int nRuns = 0;
    CString strRun;
    for (int i = 0; i <= strText.GetLength(); ++i) {
        char ch = i < strText.GetLength() ? strText[i] : '\0';
        if (IsDigit(ch)) {
            strRun += ch;
        } else if (!strRun.IsEmpty()) {
            if (nRuns == 3)
                return 4;
            anRuns[nRuns++] = atoi(strRun);
            strRun.Empty();
        }
    }
    return nRuns;
}
}

CQorDateEdit::CQorDateEdit()
    : m_dMin(1, 2, 1801), m_dMax(1, 1, 2999), m_dError(CDate::AktDatum()), m_nLimit2000(33), m_bReplace(1),
      m_bShowYear(1), m_nFixedYear(CDate::AktDatum().m_uiJahr)
{
    m_nEditKind = eKindDate;
}

CQorDateEdit::~CQorDateEdit()
{
}

int CQorDateEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    m_nEditKind = eKindDate;
    return CQorEdit::Create(dwStyle, rect, pParentWnd, nID);
}

int CQorDateEdit::SetRange(CDate dMin, CDate dMax)
{
    m_dMin = dMin;
    m_dMax = dMax;
    return 1;
}

int CQorDateEdit::SetRange(QV_DATE dMin, QV_DATE dMax)
{
    return SetRange(CDate(dMin), CDate(dMax));
}

// ---- reading -----------------------------------------------------------------------------------------

// Two-digit years up to the limit mean 20yy, others below 100 mean 19yy; the other century
// is taken where the first would leave the range.
int CQorDateEdit::ExpandYear(int nYear, int nDay, int nMonth) const
{
    if (nYear <= (int)m_nLimit2000)
        return CDate((short)nDay, (short)nMonth, (short)(2000 + nYear)) > m_dMax ? 1900 + nYear : 2000 + nYear;
    if (nYear < 100)
        return CDate((short)nDay, (short)nMonth, (short)(1900 + nYear)) < m_dMin ? 2000 + nYear : 1900 + nYear;
    return nYear;
}

int CQorDateEdit::GetValue(CDate* pDate, int bValidate)
{
    CString strText;
    GetData(strText, 1);
    CDate dValue;
    if (!strText.IsEmpty()) {
        int i = 0;
        while (i < strText.GetLength() && IsDigit(strText[i]))
            ++i;
        int nDay = atoi(strText.Left(i));
        CString strRest = strText.Mid(i);
        if (strRest.GetLength() <= 1) {
            // Only a day: month and year of the error date.
            CDate dDay((short)nDay, (short)m_dError.m_bMonat, (short)m_dError.m_uiJahr);
            if (dDay.IstGueltig())
                dValue = dDay;
        } else {
            int j = 1;
            while (j < strRest.GetLength() && IsDigit(strRest[j]))
                ++j;
            int nMonth = atoi(strRest.Mid(1, j - 1));
            CString strYear = strRest.GetLength() - j > 1 ? strRest.Mid(j + 1) : CString();
            int nYear = strYear.IsEmpty() ? CDate::AktDatum().m_uiJahr : atoi(strYear);
            if (!m_bShowYear)
                nYear = m_nFixedYear;
            else if (!strYear.IsEmpty() && strYear.GetLength() <= 2)
                nYear = ExpandYear(nYear, nDay, nMonth);
            if (bValidate && nDay != 0) {
                if (nYear == 0)
                    nYear = CDate::AktDatum().m_uiJahr;
                if (nMonth == 0)
                    nMonth = CDate::AktDatum().m_bMonat;
            }
            dValue = CDate((short)nDay, (short)nMonth, (short)nYear);
        }
    }
    if (pDate == NULL)
        return bValidate ? 0 : 1;
    *pDate = dValue;
    if (strText.IsEmpty())
        return 1;
    return bValidate ? Validate(pDate) : 1;
}

int CQorDateEdit::GetValue(QV_DATE* pDate, int bValidate)
{
    CDate dValue;
    int nResult = GetValue(pDate ? &dValue : NULL, bValidate);
    if (pDate != NULL)
        *pDate = (QV_DATE)dValue;
    return nResult;
}

int CQorDateEdit::Validate(CDate* pDate)
{
    if (pDate == NULL)
        return 1;
    int nResult = 1;
    if (!pDate->IstGueltig()) {
        nResult = 0;
        if (m_bReplace)
            *pDate = m_dError;
    }
    if (*pDate < m_dMin) {
        nResult = 0;
        if (m_bReplace)
            *pDate = m_dMin;
    }
    if (*pDate > m_dMax) {
        nResult = 0;
        if (m_bReplace)
            *pDate = m_dMax;
    }
    return nResult;
}

int CQorDateEdit::Validate(QV_DATE* pDate)
{
    if (pDate == NULL)
        return 0;
    CDate dValue(*pDate);
    int nResult = Validate(&dValue);
    *pDate = (QV_DATE)dValue;
    return nResult;
}

int CQorDateEdit::IsValid()
{
    CString strText;
    GetData(strText, 1);
    int anRuns[3] = {0, 0, 0};
    int nRuns = DigitRuns(strText, anRuns);
    if (nRuns < 1 || nRuns > 3)
        return 0;
    int nDay = anRuns[0];
    int nMonth = nRuns >= 2 ? anRuns[1] : m_dError.m_bMonat;
    int nYear = nRuns == 3 ? ExpandYear(anRuns[2], nDay, nMonth) : m_dError.m_uiJahr;
    return CDate((short)nDay, (short)nMonth, (short)nYear).IstGueltig();
}

// ---- showing -------------------------------------------------------------------------------------------

int CQorDateEdit::SetValue(CDate date)
{
    CString strData;
    GetData(strData, 1);
    CDate dShown;
    if (m_hWnd != NULL && ::GetFocus() == m_hWnd && !strData.IsEmpty() && GetValue(&dShown, 0) &&
        dShown.IstGueltig() && dShown == date)
        return 1;
    if (MaskLength() == 0)
        SetMask(kFullMask, 0);
    CString strText;
    if ((QV_DATE)date != 0) {
        if (m_bShowYear)
            strText.Format("%02d%c%02d%c%d", date.m_bTag, m_cDateSep, date.m_bMonat, m_cDateSep, date.m_uiJahr);
        else
            strText.Format("%02d%c%02d%c", date.m_bTag, m_cDateSep, date.m_bMonat, m_cDateSep);
    }
    SetData(strText, 0, 0, 1);
    if (m_hWnd != NULL && ::GetFocus() == m_hWnd)
        MoveCursor(4, 0, 0);
    return 1;
}

int CQorDateEdit::SetValue(QV_DATE date)
{
    return SetValue(CDate(date));
}

void CQorDateEdit::ShowYear(int bShow, int nYear)
{
    if (!bShow && !nYear)
        nYear = CDate::AktDatum().m_uiJahr;
    m_nFixedYear = nYear;
    CDate dValue;
    GetValue(&dValue, 1);
    m_bShowYear = bShow;
    SetMask(bShow ? kFullMask : kShortMask, 0);
    if (!bShow) {
        dValue.m_uiJahr = (WORD)m_nFixedYear;
        if (dValue.m_bMonat == 2 && dValue.m_bTag == 29 && !dValue.IstSchaltjahr())
            dValue.m_bTag = 28;
    }
    if (dValue.IstGueltig())
        SetValue(dValue);
}

CDate CQorDateEdit::Kalender(CDate /*dDate*/)
{
    return CDate();
}

CDate CQorDateEdit::Kalender(CDate dDate, CDate /*dMin*/, CDate /*dMax*/)
{
    return dDate;
}

// ---- options, paste, caret --------------------------------------------------------------------------------

// "+d" switches the drop-down button on, "-d" off.
void CQorDateEdit::ParseAddInfo(CString& strOptions)
{
    CString strText = strOptions;
    strText.TrimLeft(' ');
    strText.TrimRight(' ');
    if (strText.GetLength() < 2)
        return;
    strText.MakeLower();
    for (int i = strText.GetLength() - 1; i > 0; --i) {
        if (strText[i] != 'd')
            continue;
        if (strText[i - 1] == '+') {
            m_dwBehaviorMode |= eBehaviorDropButton;
            break;
        }
        if (strText[i - 1] == '-') {
            m_dwBehaviorMode &= ~eBehaviorDropButton;
            break;
        }
    }
    SetBehaviorMode(m_dwBehaviorMode);
}

// Pasted text: day, month and year between two date separators making a valid date.
int CQorDateEdit::IsDataValid(char* pszText)
{
    if (pszText == NULL)
        return 0;
    CString strText(pszText);
    int nFirst = strText.Find(m_cDateSep);
    int nSecond = nFirst < 0 ? -1 : strText.Find(m_cDateSep, nFirst + 1);
    if (nFirst < 1 || nSecond < nFirst + 2 || nSecond >= strText.GetLength() - 1 ||
        strText.Find(m_cDateSep, nSecond + 1) >= 0)
        return 0;
    int nDay = atoi(strText.Left(nFirst));
    int nMonth = atoi(strText.Mid(nFirst + 1, nSecond - nFirst - 1));
    int nYear = atoi(strText.Mid(nSecond + 1));
    if (nYear <= (int)m_nLimit2000)
        nYear += 2000;
    else if (nYear < 100)
        nYear += 1900;
    return CDate((short)nDay, (short)nMonth, (short)nYear).IstGueltig();
}

int CQorDateEdit::SkipDataPos(int nPos)
{
    CString strText;
    GetData(strText, 1);
    return nPos > 0 && nPos < strText.GetLength() && !IsDigit(strText[nPos]);
}

// ---- keys ---------------------------------------------------------------------------------------------

int CQorDateEdit::FilledLength() const
{
    return m_strDisplay.GetLength();
}

CQorDateEdit::Separators CQorDateEdit::FindSeparators(int bDefault) const
{
    CString strText = m_strData.Left(FilledLength());
    Separators seps = {0, 0, -1, -1};
    for (const char* p = kDateSeparators; *p && seps.ch == 0; ++p) {
        if (strText.Find(*p) >= 0)
            seps.ch = *p;
    }
    if (seps.ch == 0) {
        if (bDefault)
            seps.ch = strText.IsEmpty() ? ' ' : m_cDateSep;
        return seps;
    }
    for (int i = 0; i < strText.GetLength(); ++i) {
        if (strText[i] != seps.ch)
            continue;
        if (seps.nCount == 0)
            seps.nFirst = i;
        else if (seps.nCount == 1)
            seps.nSecond = i;
        ++seps.nCount;
    }
    return seps;
}

int CQorDateEdit::SeparatorAllowed(char chTyped)
{
    Separators seps = FindSeparators(1);
    return seps.nCount == 0 || (chTyped == seps.ch && seps.nCount == 1);
}

void CQorDateEdit::InsertSeparator(char ch)
{
    PushChar(m_nSelEnd, ch, 0);
    RefreshDisplay(0);
    MoveCursor(4, 0, 0);
}

int CQorDateEdit::DigitAllowed()
{
    if (m_nSelStart != m_nSelEnd)
        return 1;
    Separators seps = FindSeparators(1);
    int nLength = FilledLength();
    int nCaret = m_nSelEnd;
    if (GetInsertMode()) {
        if ((seps.nCount == 0 && nCaret == nLength && nLength >= 2) ||
            (seps.nCount == 1 && nCaret > seps.nFirst && nCaret == nLength && nLength - seps.nFirst > 2)) {
            InsertSeparator(seps.ch == ' ' ? m_cDateSep : seps.ch);
            return 1;
        }
        if (seps.nCount >= 2 && nCaret > seps.nSecond)
            return m_bShowYear ? nLength - seps.nSecond <= 4 : nLength - seps.nSecond <= 0;
        return 1;
    }
    if (nCaret == seps.nFirst || nCaret == seps.nSecond) {
        MoveCursor(2, 0, 0);
        nCaret = m_nSelEnd;
    }
    if (seps.nCount >= 2)
        return nCaret - seps.nSecond <= 4;
    int nLimit = seps.nCount == 0 ? 1 : seps.nFirst + 2;
    if (nCaret <= nLimit)
        return 1;
    if (nCaret == nLength) {
        InsertSeparator(seps.ch == ' ' ? m_cDateSep : seps.ch);
        return 1;
    }
    return 0;
}

int CQorDateEdit::CanDropCalendar() const
{
    return ::GetParent(m_hWnd) == NULL || HasDialogLikeParent();
}

void CQorDateEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CQorEdit::OnKeyDown(nChar, nRepCnt, nFlags);
    if (m_bKeyConsumed)
        return;
    int bAllowed = 0;
    if (nChar == VK_F3) {
        OnAktDatum();
    } else if (nChar == VK_F4) {
        if (CanDropCalendar())
            OnSelectDate();
    } else if (QorEditKeys::IsDigitKey(nChar)) {
        bAllowed = DigitAllowed();
    } else if (char chSeparator = SeparatorOfKey(nChar)) {
        bAllowed = SeparatorAllowed(chSeparator);
    }
    if (!bAllowed)
        m_bKeyConsumed = 1;
}

// Alt+Down drops the calendar; other system keys get no processing.
void CQorDateEdit::OnSysKeyDown(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/)
{
    if (nChar == VK_DOWN && CanDropCalendar())
        OnSelectDate();
}

// ---- today, stepping ------------------------------------------------------------------------------------------

void CQorDateEdit::OnAktDatum()
{
    SetValue(CDate::AktDatum());
    MoveCursor(3, 0, 0);
    m_bKeyConsumed = 1;
    NotifyParent(EN_CHANGE);
}

void CQorDateEdit::OnUpdateDateCmd(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bReadOnly);
}

// Up and Down change the part under the caret: day, month or year.
void CQorDateEdit::IncDate(int nStep)
{
    Separators seps = FindSeparators(0);
    int nLength = FilledLength();
    enum { eNone, eDay, eMonth, eYear } part = eNone;
    if ((m_nSelStart == 0 && m_nSelEnd == nLength && nLength > 0) || (seps.nCount == 0 && nLength >= 2) ||
        (seps.nCount > 0 && m_nSelEnd <= seps.nFirst))
        part = eDay;
    else if (seps.nCount == 1 || (seps.nCount >= 2 && m_nSelEnd <= seps.nSecond))
        part = seps.nCount > 0 ? eMonth : eNone;
    else if (seps.nCount >= 2)
        part = eYear;
    CDate dValue;
    GetValue(&dValue, 0);
    if (!dValue.IstGueltig()) {
        ::MessageBeep(MB_ICONWARNING);
        return;
    }
    if (part == eDay)
        dValue += (short)nStep;
    else if (part == eMonth)
        dValue.AddMonat((short)nStep);
    else if (part == eYear)
        dValue.AddJahr((short)nStep);
    if (dValue < m_dMin || dValue > m_dMax) {
        ::MessageBeep(MB_ICONWARNING);
        return;
    }
    SetValue(dValue);
    if (part == eDay)
        MoveCursor(5, 0, 2);
    else if (part == eMonth)
        MoveCursor(5, 0, 5);
    else
        MoveCursor(4, 0, 0);
    NotifyParent(EN_CHANGE);
}

// ---- leaving the field ------------------------------------------------------------------------------------------

void CQorDateEdit::OnKillFocus(CWnd* pNewWnd)
{
    CQorEdit::OnKillFocus(pNewWnd);
    CString strText;
    GetData(strText, 1);
    if (!strText.IsEmpty()) {
        HWND hNew = pNewWnd ? pNewWnd->GetSafeHwnd() : NULL;
        int bWarn = !m_bNoWarning && hNew != NULL && ::GetWindowThreadProcessId(hNew, NULL) == ::GetCurrentThreadId() &&
                    ::GetDlgCtrlID(hNew) != IDCANCEL;
        CDate dValue;
        GetValue(&dValue, 0);
        int bShow = 1;
        if (!dValue.IstGueltig()) {
            bShow = m_bReplace;
            if (m_bReplace) {
                dValue = m_dError;
                SetValue(dValue);
                if (dValue >= m_dMin && dValue <= m_dMax)
                    ReportWarning(bWarn, IDS_QV_EDIT_DATE_INVALID);
            }
        }
        if (m_bReplace && dValue < m_dMin) {
            dValue = m_dMin;
            SetValue(dValue);
            ReportWarning(bWarn, IDS_QV_EDIT_DATE_TOO_SMALL);
        }
        if (m_bReplace && dValue > m_dMax) {
            dValue = m_dMax;
            SetValue(dValue);
            ReportWarning(bWarn, IDS_QV_EDIT_DATE_TOO_BIG);
        }
        if (bShow)
            SetValue(dValue);
    }
    NotifyKillFocus();
}

// ---- the drop-down calendar ---------------------------------------------------------------------------------------

void CQorDateEdit::OnSelectDate()
{
    if (!CanDropCalendar())
        m_bNoFocusNotify = 1;
    CDate dSelected = m_dError;
    if (IsValid())
        GetValue(&dSelected, 0);
    QorDateDropDown::Run(m_hWnd, eCalendarId, m_dMin, m_dMax, dSelected, (m_dwBehaviorMode & eBehaviorDropButton) != 0);
}

void CQorDateEdit::OnCalendarNotify(NMHDR* pHeader)
{
    if (pHeader->code != MCN_SELCHANGE && pHeader->code != MCN_SELECT)
        return;
    const SYSTEMTIME& st = ((NMSELCHANGE*)pHeader)->stSelStart;
    SetValue(CDate((short)st.wDay, (short)st.wMonth, (short)st.wYear));
    MoveCursor(3, 0, 0);
    MoveCursor(4, 1, 0);
    NotifyParent(EN_CHANGE);
    if (pHeader->code == MCN_SELECT)
        ::PostMessage(m_hWnd, QorDateDropDown::kCloseMessage, 0, 0);
}

// Every notification of the calendar (id 256) is taken before the message map.
LRESULT CQorDateEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY && wParam == eCalendarId && lParam != 0) {
        OnCalendarNotify((NMHDR*)lParam);
        return 0;
    }
    return CQorEdit::WindowProc(message, wParam, lParam);
}

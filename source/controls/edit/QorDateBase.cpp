// CQorDateBase: the shared behaviour of the date and partial-date edits.
#include "controls/edit/QorDateBase.h"
#include "controls/edit/QorDateDropDown.h"
#include "controls/edit/QorEditKeys.h"
#include "../../../resources/QvTool/resource.h"
#include <cstdlib>
#include <cstring>
#include "foundation/util/AsciiChars.h"

IMPLEMENT_DYNAMIC(CQorDateBase, CQorEdit)

BEGIN_MESSAGE_MAP(CQorDateBase, CQorEdit)
    ON_WM_KEYDOWN()
    ON_WM_SYSKEYDOWN()
    ON_COMMAND(ID_QV_EDIT_CALENDAR, OnSelectDate)
    ON_COMMAND(ID_QV_EDIT_TODAY, OnAktDatum)
    ON_UPDATE_COMMAND_UI(ID_QV_EDIT_CALENDAR, OnUpdateDateCmd)
    ON_UPDATE_COMMAND_UI(ID_QV_EDIT_TODAY, OnUpdateDateCmd)
    ON_WM_CREATE()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_NCHITTEST()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_NCMOUSEMOVE()
    ON_WM_NCMOUSELEAVE()
    ON_WM_SIZE()
    ON_WM_STYLECHANGED()
    ON_WM_SETTINGCHANGE()
    ON_WM_THEMECHANGED()
END_MESSAGE_MAP()

namespace {
const char kDateSeparators[] = ".,/-";
const char* const kShortMask = "XXXXXX";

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

// A part as a date holds it: a value that does not fit (above 255 for a day or month) stays
// invalid instead of wrapping round.
int PartFitting(int nPart, int nLargest)
{
    return nPart < 0 || nPart > nLargest ? nLargest : nPart;
}
}

CQorDateBase::CQorDateBase()
    : m_dMin(1, 2, 1801), m_dMax(1, 1, 2999), m_dError(CDate::AktDatum()), m_nLimit2000(33), m_bReplace(1),
      m_bShowYear(1), m_nFixedYear(CDate::AktDatum().m_uiJahr), m_hCalendar(NULL), m_bButtonHot(0), m_bButtonPressed(0),
      m_bLeaveTracking(0), m_hTheme(NULL)
{
    ::SetRectEmpty(&m_rcButton);
    ::SetRectEmpty(&m_rcButtonHit);
}

CQorDateBase::~CQorDateBase()
{
    FinalizeTheme();
}

int CQorDateBase::SetRange(CDate dMin, CDate dMax)
{
    m_dMin = dMin;
    m_dMax = dMax;
    return 1;
}

int CQorDateBase::SetRange(QV_DATE dMin, QV_DATE dMax)
{
    return SetRange(CDate(dMin), CDate(dMax));
}

// The day 267 made the 11th and the month 258 February: 267.3.2024 was taken as 11.03.2024.
CDate CQorDateBase::PartsDate(int nDay, int nMonth, int nYear)
{
    return CDate((short)PartFitting(nDay, 255), (short)PartFitting(nMonth, 255), (short)PartFitting(nYear, 65535));
}

// Two-digit years up to the limit mean 20yy, others below 100 mean 19yy; the other century
// is taken where the first would leave the range.
int CQorDateBase::ExpandYear(int nYear, int nDay, int nMonth) const
{
    if (nYear <= (int)m_nLimit2000)
        return PartsDate(nDay, nMonth, 2000 + nYear) > m_dMax ? 1900 + nYear : 2000 + nYear;
    if (nYear < 100)
        return PartsDate(nDay, nMonth, 1900 + nYear) < m_dMin ? 2000 + nYear : 1900 + nYear;
    return nYear;
}

int CQorDateBase::Validate(CDate* pDate)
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

int CQorDateBase::Validate(QV_DATE* pDate)
{
    if (pDate == NULL)
        return 0;
    CDate dValue(*pDate);
    int nResult = Validate(&dValue);
    *pDate = (QV_DATE)dValue;
    return nResult;
}

void CQorDateBase::ShowYear(int bShow, int nYear)
{
    if (!bShow && !nYear)
        nYear = CDate::AktDatum().m_uiJahr;
    m_nFixedYear = nYear;
    CDate dValue;
    ReadDate(&dValue, 1);
    m_bShowYear = bShow;
    SetMask(bShow ? kFullMask : kShortMask, 0);
    if (!bShow) {
        dValue.m_uiJahr = (WORD)m_nFixedYear;
        if (dValue.m_bMonat == 2 && dValue.m_bTag == 29 && !dValue.IstSchaltjahr())
            dValue.m_bTag = 28;
    }
    if (dValue.IstGueltig())
        ShowDate(dValue);
}

CDate CQorDateBase::DateRead(int nDay, int nMonth, int nYear, int bValidate) const
{
    if (bValidate && nDay != 0) {
        if (nYear == 0)
            nYear = CDate::AktDatum().m_uiJahr;
        if (nMonth == 0)
            nMonth = CDate::AktDatum().m_bMonat;
    }
    return PartsDate(nDay, nMonth, nYear);
}

int CQorDateBase::StoreRead(CDate* pDate, const CDate& dValue, int bEmpty, int bValidate)
{
    if (pDate == NULL)
        return bValidate ? 0 : 1;
    *pDate = dValue;
    if (bEmpty)
        return 1;
    return bValidate ? Validate(pDate) : 1;
}

CString CQorDateBase::DateText(int nDay, int nMonth, int nYear) const
{
    CString strText;
    if (m_bShowYear)
        strText.Format("%02d%c%02d%c%d", nDay, m_cDateSep, nMonth, m_cDateSep, nYear);
    else
        strText.Format("%02d%c%02d%c", nDay, m_cDateSep, nMonth, m_cDateSep);
    return strText;
}

int CQorDateBase::MayWarnOnLeave(CWnd* pNewWnd) const
{
    HWND hNew = pNewWnd ? pNewWnd->GetSafeHwnd() : NULL;
    return !m_bNoWarning && hNew != NULL && ::GetWindowThreadProcessId(hNew, NULL) == ::GetCurrentThreadId() &&
           ::GetDlgCtrlID(hNew) != IDCANCEL;
}

int CQorDateBase::CorrectOnLeave(CDate& dValue, int bWarn)
{
    int bShow = 1;
    if (!dValue.IstGueltig()) {
        bShow = m_bReplace;
        if (m_bReplace) {
            dValue = m_dError;
            ShowDate(dValue);
            if (dValue >= m_dMin && dValue <= m_dMax)
                ReportWarning(bWarn, IDS_QV_EDIT_DATE_INVALID);
        }
    }
    if (m_bReplace && dValue < m_dMin) {
        dValue = m_dMin;
        ShowDate(dValue);
        ReportWarning(bWarn, IDS_QV_EDIT_DATE_TOO_SMALL);
    }
    if (m_bReplace && dValue > m_dMax) {
        dValue = m_dMax;
        ShowDate(dValue);
        ReportWarning(bWarn, IDS_QV_EDIT_DATE_TOO_BIG);
    }
    return bShow;
}

CDate CQorDateBase::Kalender(CDate /*dDate*/)
{
    return CDate();
}

CDate CQorDateBase::Kalender(CDate dDate, CDate /*dMin*/, CDate /*dMax*/)
{
    return dDate;
}

// ---- options, paste, caret --------------------------------------------------------------------------------

// "+d" switches the drop-down button on, "-d" off.
void CQorDateBase::ParseAddInfo(CString& strOptions)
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
    RecalcArrowButtonRectangles(1);
}

// Pasted text: day, month and year between two date separators making a valid date, blanks
// around it left out. The field shows the text as it stands, so it may hold nothing but digits
// and the separators, within the field's places: the parts were read from text the field then
// showed otherwise (1.1.2024 12:30 as 1.1.202412, 01.01.02024 as 01.01.0202).
int CQorDateBase::IsDataValid(char* pszText)
{
    if (pszText == NULL)
        return 0;
    CString strText(pszText);
    strText.Trim(' ');
    // A field not yet made has the places of a whole date.
    int nPlaces = MaskLength() > 0 ? MaskLength() : (int)strlen(kFullMask);
    if (strText.GetLength() > nPlaces)
        return 0;
    for (int i = 0; i < strText.GetLength(); ++i) {
        if (!IsAsciiDigit(strText[i]) && strText[i] != m_cDateSep)
            return 0;
    }
    int nFirst = strText.Find(m_cDateSep);
    int nSecond = nFirst < 0 ? -1 : strText.Find(m_cDateSep, nFirst + 1);
    if (nFirst < 1 || nSecond < nFirst + 2 || nSecond >= strText.GetLength() - 1 ||
        strText.Find(m_cDateSep, nSecond + 1) >= 0)
        return 0;
    int nDay = PartOf(strText.Left(nFirst));
    int nMonth = PartOf(strText.Mid(nFirst + 1, nSecond - nFirst - 1));
    int nYear = PartOf(strText.Mid(nSecond + 1));
    if (nYear <= (int)m_nLimit2000)
        nYear += 2000;
    else if (nYear < 100)
        nYear += 1900;
    if (!PartsDate(nDay, nMonth, nYear).IstGueltig())
        return 0;
    strcpy(pszText, strText);
    return 1;
}

int CQorDateBase::SkipDataPos(int nPos)
{
    CString strText;
    GetData(strText, 1);
    return nPos > 0 && nPos < strText.GetLength() && !IsAsciiDigit(strText[nPos]);
}

int CQorDateBase::IsPartSeparator(char ch)
{
    return ch != '\0' && strchr(kDateSeparators, ch) != NULL;
}

// The characters of a date: digits and the separators it reads.
int CQorDateBase::TakesChar(char ch)
{
    return IsAsciiDigit(ch) || IsPartSeparator(ch);
}

// The day and the month take a second digit while the field has room and the two digits make a
// day (up to 31) or a month (up to 12): 12 typed from the start of 5.3.2024 is the 12th, 64 the
// 6th of April, and 35 the 3rd of May (it gave the 35th).
int CQorDateBase::PartTakesMore(int nSepPos, char ch)
{
    Separators seps = FindSeparators(1);
    if (nSepPos < 0 || FilledLength() >= MaskLength() || (nSepPos != seps.nFirst && nSepPos != seps.nSecond))
        return 0;
    int nStart = nSepPos == seps.nFirst ? 0 : seps.nFirst + 1;
    char chFirst = m_strData[nStart];
    return nSepPos == nStart ||
           (nSepPos - nStart == 1 && IsAsciiDigit(chFirst) && TwoDigits(chFirst, ch) <= (nStart == 0 ? 31 : 12));
}

// ---- keys ---------------------------------------------------------------------------------------------

int CQorDateBase::FilledLength() const
{
    return m_strDisplay.GetLength();
}

CQorDateBase::Separators CQorDateBase::FindSeparators(int bDefault) const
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

// In overwrite mode a separator key typed on a separator leads on past it to the next part,
// also while marked places are typed again, whose typing ends there (5.04 typed over the
// marked 15 of 15.03.2024 gave 50.03.2024); where the mark held a separator, the key types it
// again (1.3 typed over the marked 15.03 gave 1.3024). A selection that holds a separator is
// replaced by the key standing for it, as a digit replaces it (.04 typed over the marked .03
// of 15.03.2024 gave 1504.2024).
int CQorDateBase::SeparatorAllowed(char chTyped)
{
    Separators seps = FindSeparators(1);
    if (!GetInsertMode() && !MarkedSeparatorLeft() && (LeadOnPast(seps.nFirst) || LeadOnPast(seps.nSecond)))
        return 0;
    if (chTyped == seps.ch && (SelectionHolds(seps.nFirst) || SelectionHolds(seps.nSecond)))
        return 1;
    return seps.nCount == 0 || (chTyped == seps.ch && seps.nCount == 1);
}

void CQorDateBase::InsertSeparator(char ch)
{
    PushChar(m_nSelEnd, ch, 0);
    RefreshDisplay(0);
    MoveCursor(4, 0, 0);
}

// The digit goes into the next part where the field has room for the separator and the digit;
// else it is refused with the warning beep (the separator stayed behind the refused digit:
// 06.043694 became 06.043694.).
int CQorDateBase::SeparateDigit(char chSep)
{
    if (FilledLength() + 2 > MaskLength())
        return RefuseKey();
    InsertSeparator(chSep);
    return 1;
}

int CQorDateBase::DigitAllowed(char ch)
{
    if (m_nSelStart != m_nSelEnd)
        return 1;
    Separators seps = FindSeparators(1);
    int nLength = FilledLength();
    int nCaret = m_nSelEnd;
    if (TypingInserts()) {
        if ((seps.nCount == 0 && nCaret == nLength && nLength >= 2) ||
            (seps.nCount == 1 && nCaret > seps.nFirst && nCaret == nLength && nLength - seps.nFirst > 2))
            return SeparateDigit(seps.ch == ' ' ? m_cDateSep : seps.ch);
        if (seps.nCount >= 2 && nCaret > seps.nSecond)
            return m_bShowYear ? nLength - seps.nSecond <= 4 : nLength - seps.nSecond <= 0;
        return 1;
    }
    if (ExtendsPart(seps.nFirst, ch) || ExtendsPart(seps.nSecond, ch))
        return 1;
    if (StepPastSeparator(seps.nFirst) || StepPastSeparator(seps.nSecond))
        nCaret = m_nSelEnd;
    if (seps.nCount >= 2)
        return nCaret - seps.nSecond <= 4;
    int nLimit = seps.nCount == 0 ? 1 : seps.nFirst + 2;
    if (nCaret <= nLimit)
        return 1;
    if (nCaret == nLength)
        return SeparateDigit(seps.ch == ' ' ? m_cDateSep : seps.ch);
    return 0;
}

int CQorDateBase::CanDropCalendar() const
{
    return ::GetParent(m_hWnd) == NULL || HasDialogLikeParent();
}

void CQorDateBase::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CQorEdit::OnKeyDown(nChar, nRepCnt, nFlags);
    if (m_bKeyConsumed)
        return;
    if (nChar == VK_F4) {
        // Set before the calendar runs: its loop may see the edit destroyed.
        m_bKeyConsumed = 1;
        if (CanDropCalendar())
            OnSelectDate();
        return;
    }
    FilterDateKey(nChar);
}

void CQorDateBase::FilterDateKey(UINT nChar)
{
    int bAllowed = 0;
    if (nChar == VK_F3) {
        OnAktDatum();
    } else if (QorEditKeys::IsDigitKey(nChar)) {
        bAllowed = DigitAllowed(QorEditKeys::DigitOfKey(nChar));
    } else if (char chSeparator = SeparatorOfKey(nChar)) {
        bAllowed = SeparatorAllowed(chSeparator);
        // The key types the separator it stands for: the numeric pad's decimal key, checked as a
        // comma, typed the full stop many layouts give it (1,1 became 1,1.).
        if (bAllowed)
            m_chKeyTyped = chSeparator;
    }
    if (!bAllowed)
        HoldBackKey();
}

// Alt+Down drops the calendar; every other system key (Alt+Backspace, Alt+F4, menu
// mnemonics) is handled as in every edit.
void CQorDateBase::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_DOWN && CanDropCalendar())
        OnSelectDate();
    else
        CQorEdit::OnSysKeyDown(nChar, nRepCnt, nFlags);
}

// ---- today, stepping ------------------------------------------------------------------------------------------

void CQorDateBase::OnAktDatum()
{
    ShowDate(CDate::AktDatum());
    MoveCursor(3, 0, 0);
    m_bKeyConsumed = 1;
    NotifyParent(EN_CHANGE);
}

void CQorDateBase::OnUpdateDateCmd(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bReadOnly);
}

// Up and Down change the part under the caret: day, month or year.
void CQorDateBase::IncDate(int nStep)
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
    ReadDate(&dValue, 0);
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
    ShowDate(dValue);
    if (part == eDay)
        MoveCursor(5, 0, 2);
    else if (part == eMonth)
        MoveCursor(5, 0, 5);
    else
        MoveCursor(4, 0, 0);
    NotifyParent(EN_CHANGE);
}

// ---- the drop-down calendar ---------------------------------------------------------------------------------------

void CQorDateBase::OnSelectDate()
{
    if (!CanDropCalendar())
        m_bNoFocusNotify = 1;
    CDate dSelected = m_dError;
    if (TextIsValid())
        ReadDate(&dSelected, 0);
    QorDateDropDown::Run(m_hWnd, eCalendarId, m_dMin, m_dMax, dSelected, (m_dwBehaviorMode & eBehaviorDropButton) != 0,
                         m_hCalendar);
}

int CQorDateBase::FocusGoesToCalendar(CWnd* pNewWnd)
{
    HWND hNew = pNewWnd ? pNewWnd->GetSafeHwnd() : NULL;
    if (m_hCalendar == NULL || hNew == NULL || (hNew != m_hCalendar && !::IsChild(m_hCalendar, hNew)))
        return 0;
    m_bNoFocusNotify = 1;
    return 1;
}

void CQorDateBase::OnCalendarNotify(NMHDR* pHeader)
{
    if (pHeader->code != MCN_SELCHANGE && pHeader->code != MCN_SELECT)
        return;
    const SYSTEMTIME& st = ((NMSELCHANGE*)pHeader)->stSelStart;
    ShowDate(CDate((short)st.wDay, (short)st.wMonth, (short)st.wYear));
    MoveCursor(3, 0, 0);
    MoveCursor(4, 1, 0);
    NotifyParent(EN_CHANGE);
    if (pHeader->code == MCN_SELECT)
        ::PostMessage(m_hWnd, QorDateDropDown::kCloseMessage, 0, 0);
}

// Every notification of the calendar (id 256) is taken before the message map.
LRESULT CQorDateBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY && wParam == eCalendarId && lParam != 0) {
        OnCalendarNotify((NMHDR*)lParam);
        return 0;
    }
    return CQorEdit::WindowProc(message, wParam, lParam);
}

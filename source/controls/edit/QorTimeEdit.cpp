// CQorTimeEdit: times of day and durations in a masked edit.
#include "controls/edit/QorTimeEdit.h"
#include "controls/edit/QorEditKeys.h"
#include "foundation/util/AsciiChars.h"
#include "../../../resources/QvTool/resource.h"
#include <climits>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CQorTimeEdit, CQorEdit)

int CQorTimeEdit::m_fInsertMode = 1;

BEGIN_MESSAGE_MAP(CQorTimeEdit, CQorEdit)
    ON_WM_KILLFOCUS()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

namespace {
// The separators of a duration; a time of day also takes the minus, which the separator
// keys type, while a duration's minus is its sign.
const char kSeparators[] = ",./:";
const char kTimeOfDaySeparators[] = ",./:-";

// Whether the hour of three digits of a time of day has two digits: where the first two make an
// hour (143 is 14:03), else the first is the hour (930 is 9:30; 246 was read as 24:06, 250 as
// 25:00, hours no day has).
bool StartsTwoDigitHour(const CString& strDigits)
{
    return TwoDigits(strDigits[0], strDigits[1]) <= 23;
}

QV_TIME MakeTime(int nHour, int nMinute)
{
    QV_TIME t;
    t.dwTime = 0;
    t.part.byHour = (BYTE)nHour;
    t.part.byMinute = (BYTE)nMinute;
    return t;
}

// Splits minutes again: a negative hour keeps a positive minute, a value below one hour
// keeps its sign in the minute.
void Split(long lTotal, short& nHour, short& nMinute)
{
    if (lTotal < 0 && lTotal > -60) {
        nHour = 0;
        nMinute = (short)lTotal;
    } else {
        nHour = (short)(lTotal / 60);
        nMinute = (short)labs(lTotal % 60);
    }
}

// Typed hours and minutes as numbers. A duration takes hours of any length, but its value holds
// no more than a short: longer hours read as the largest or the smallest value, with 59 minutes,
// so that the range check corrects them (65537 hours were taken as 1). Whether they fit.
int ReadNumbers(const CString& strHour, const CString& strMinute, short& nHour, short& nMinute)
{
    long lHour = strtol(strHour, NULL, 10);
    nMinute = (short)atoi(strMinute);
    if (lHour >= SHRT_MIN && lHour <= SHRT_MAX) {
        nHour = (short)lHour;
        return 1;
    }
    nHour = lHour > 0 ? SHRT_MAX : SHRT_MIN;
    nMinute = 59;
    return 0;
}
}

long CQorTimeEdit::Minutes(long nHour, long nMinute)
{
    return nHour >= 0 ? nHour * 60 + nMinute : nHour * 60 - nMinute;
}

CQorTimeEdit::CQorTimeEdit()
    : m_nDurMinHour(0), m_nDurMinMinute(0), m_nDurMaxHour(32767), m_nDurMaxMinute(59), m_bDuration(0)
{
    m_nEditKind = eKindTime;
    m_tMin = MakeTime(0, 0);
    m_tMax = MakeTime(23, 59);
}

CQorTimeEdit::~CQorTimeEdit()
{
}

int CQorTimeEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    m_nEditKind = eKindTime;
    return CQorEdit::Create(dwStyle, rect, pParentWnd, nID);
}

// ---- range -----------------------------------------------------------------------------------

// A limit that is no time of day (hour above 23, minute above 59) is refused.
int CQorTimeEdit::SetRange(QV_TIME tMin, QV_TIME tMax)
{
    if (tMin.part.byHour > 23 || tMin.part.byMinute > 59 || tMax.part.byHour > 23 || tMax.part.byMinute > 59)
        return 0;
    m_tMin = MakeTime(tMin.part.byHour, tMin.part.byMinute);
    if (Minutes(tMax.part.byHour, tMax.part.byMinute) < Minutes(tMin.part.byHour, tMin.part.byMinute)) {
        m_tMax = m_tMin;
        return 0;
    }
    m_tMax = MakeTime(tMax.part.byHour, tMax.part.byMinute);
    return 1;
}

// Duration limits; a minute part outside 0 to 59 is refused.
int CQorTimeEdit::SetRange(short nMinHour, short nMinMinute, short nMaxHour, short nMaxMinute)
{
    if ((unsigned short)nMinMinute > 59 || (unsigned short)nMaxMinute > 59)
        return 0;
    m_nDurMinHour = nMinHour;
    m_nDurMinMinute = nMinMinute;
    m_nDurMaxHour = nMaxHour;
    m_nDurMaxMinute = nMaxMinute;
    return 1;
}

// Minutes stay below 60 in both modes (a larger minute is set to 59); a time of day has
// at most 23 hours (a larger hour is set to the maximum). Then the limits apply.
int CQorTimeEdit::Validate(short* pnHour, short* pnMinute)
{
    if (pnHour == NULL || pnMinute == NULL)
        return 0;
    int bValid = 1;
    if (*pnMinute > 59 || *pnMinute < -59) {
        *pnMinute = *pnMinute > 0 ? 59 : -59;
        bValid = 0;
    }
    long lValue = Minutes(*pnHour, *pnMinute);
    long lMin, lMax;
    if (m_bDuration) {
        lMin = Minutes(m_nDurMinHour, m_nDurMinMinute);
        lMax = Minutes(m_nDurMaxHour, m_nDurMaxMinute);
    } else {
        lMin = Minutes(m_tMin.part.byHour, m_tMin.part.byMinute);
        lMax = Minutes(m_tMax.part.byHour, m_tMax.part.byMinute);
        if (*pnHour > 23)
            lValue = lMax + 1;
    }
    if (lValue < lMin) {
        Split(lMin, *pnHour, *pnMinute);
        return 0;
    }
    if (lValue > lMax) {
        Split(lMax, *pnHour, *pnMinute);
        return 0;
    }
    return bValid;
}

int CQorTimeEdit::Validate(QV_TIME* pTime)
{
    if (pTime == NULL)
        return 0;
    short nHour = pTime->part.byHour, nMinute = pTime->part.byMinute;
    int bValid = Validate(&nHour, &nMinute);
    *pTime = MakeTime(nHour, nMinute);
    return bValid;
}

// ---- reading and showing -------------------------------------------------------------------

const char* CQorTimeEdit::Separators() const
{
    return m_bDuration ? kSeparators : kTimeOfDaySeparators;
}

int CQorTimeEdit::IsPartSeparator(char ch)
{
    return ch != '\0' && strchr(Separators(), ch) != NULL;
}

// The hours of a duration take any number of digits; those of a time of day a second one that
// makes an hour, up to 23 (945 typed over the marked 4 of 4:30 gave 94:50, it is 9:45; 245 typed
// from the start of 9:30 gave 24:50, it is 2:45).
int CQorTimeEdit::PartTakesMore(int nSepPos, char ch)
{
    if (nSepPos < 0 || nSepPos != SeparatorPos())
        return 0;
    if (m_bDuration || nSepPos == 0)
        return 1;
    CString strData;
    GetData(strData, 1);
    return nSepPos == 1 && IsAsciiDigit(strData[0]) && TwoDigits(strData[0], ch) <= 23;
}

int CQorTimeEdit::SeparatorPos() const
{
    CString strData;
    GetData(strData, 1);
    return SeparatorIn(strData);
}

int CQorTimeEdit::SeparatorIn(const CString& strData) const
{
    for (const char* p = Separators(); *p; ++p) {
        int nPos = strData.Find(*p);
        if (nPos >= 0)
            return nPos;
    }
    return -1;
}

int CQorTimeEdit::ReadsWhole(const CString& strText) const
{
    CString strData = strText;
    if (IsCompact())
        strData.TrimLeft('0');
    int nSep = SeparatorIn(strData);
    if (nSep < 0)
        return m_bDuration || strData.GetLength() <= 4;
    return strData.GetLength() - nSep - 1 <= 2 && (m_bDuration || nSep <= 2);
}

int CQorTimeEdit::ReadParts(const CString& strData, short& nHour, short& nMinute) const
{
    CString strHour, strMinute;
    int nSep = SeparatorIn(strData);
    int n = strData.GetLength();
    // The hours before a separator count whole, in a time of day too: 100:00, which SetValue
    // shows, was read as 10:00, and leaving the field kept that without the warning 99:59 gets.
    if (nSep >= 0) {
        strHour = strData.Left(nSep);
        CString strAfter = strData.Mid(nSep + 1);
        strMinute = strAfter.Right(strAfter.GetLength() < 2 ? strAfter.GetLength() : 2);
    } else if (m_bDuration) {
        strHour = strData;
    } else if (IsCompact()) {
        if (n == 3) {
            strHour = strData.Left(1);
            strMinute = strData.Mid(1, 2);
        } else if (n == 2) {
            strMinute = strData;
        } else if (n == 1) {
            strHour = strData;
        } else {
            strHour = strData.Left(2);
            strMinute = strData.Mid(2, 2);
        }
    } else if (n <= 2) {
        strHour = strData;
    } else if (n == 3) {
        int nHourLen = StartsTwoDigitHour(strData) ? 2 : 1;
        strHour = strData.Left(nHourLen);
        strMinute = strData.Mid(nHourLen);
    } else {
        strHour = strData.Left(2);
        strMinute = strData.Mid(2, 2);
    }
    // A separator without a digit is no time (it was read as 0:00), nor is a time of day that
    // begins with the minus, a sign it has not (-0 was read as 0:00).
    if ((nSep >= 0 && strData.FindOneOf("0123456789") < 0) || (!m_bDuration && strData[0] == '-')) {
        nHour = nMinute = 0;
        return 0;
    }
    return ReadNumbers(strHour, strMinute, nHour, nMinute);
}

int CQorTimeEdit::GetValue(short* pnHour, short* pnMinute, int bValidate)
{
    if (pnHour == NULL || pnMinute == NULL)
        return 0;
    *pnHour = *pnMinute = 0;
    CString strData;
    GetData(strData, 1);
    if (IsCompact())
        strData.TrimLeft('0');
    if (strData.IsEmpty())
        return 1;
    int bFits = ReadParts(strData, *pnHour, *pnMinute);
    // The sign of a time below one hour is its minute's before the range is checked: -0:30 in a
    // duration from 0:00 on passed as 0:30 and came back as -0:30.
    if (*pnHour == 0 && *pnMinute > 0 && strData[0] == '-')
        *pnMinute = (short)-*pnMinute;
    int nResult = bValidate ? Validate(pnHour, pnMinute) : 1;
    return nResult && bFits;
}

int CQorTimeEdit::IsValid()
{
    CString strData;
    GetData(strData, 1);
    if (IsCompact())
        strData.TrimLeft('0');
    short nHour = 0, nMinute = 0;
    return strData.IsEmpty() || (ReadParts(strData, nHour, nMinute) && nMinute <= 59);
}

int CQorTimeEdit::GetValue(QV_TIME* pTime, int bValidate)
{
    if (pTime == NULL)
        return 0;
    short nHour, nMinute;
    int nResult = GetValue(&nHour, &nMinute, bValidate);
    *pTime = MakeTime(nHour, nMinute);
    return nResult;
}

int CQorTimeEdit::SetValue(short nHour, short nMinute)
{
    CString strOld;
    GetData(strOld, 1);
    short nOldHour, nOldMinute;
    if (m_hWnd != NULL && ::GetFocus() == m_hWnd && !strOld.IsEmpty() && GetValue(&nOldHour, &nOldMinute, 0) &&
        nOldHour == nHour && nOldMinute == nMinute)
        return 1;
    long lTotal = Minutes(nHour, nMinute);
    long lAbs = labs(lTotal);
    long lHours = lAbs / 60;
    // Compact typing takes two hour digits: more hours are refused, never shown cut (218:16
    // showed 99:16).
    if (IsCompact() && lHours > 99)
        return 0;
    if (MaskLength() < 5)
        SetMask("XXXXX", 0);
    CString strText;
    strText.Format("%s%ld%c%02ld", lTotal < 0 ? "-" : "", lHours, m_cTimeSep, lAbs % 60);
    int nPrevious = IsCompact() ? MaskLength() : strOld.GetLength();
    if (strText.GetLength() > 4 && strText.GetLength() != nPrevious) {
        CString strMask('X', strText.GetLength());
        ApplyMask(strMask, 0);
    }
    SetData(strText, 0, 0, 1);
    return 1;
}

// A field that takes negative times reads the bytes signed, as GetValue writes them: -1:30 came
// back as 255:30, -0:30 as 3:46.
int CQorTimeEdit::SetValue(QV_TIME tTime)
{
    if (TakesNegative())
        return SetValue((short)(signed char)tTime.part.byHour, (short)(signed char)tTime.part.byMinute);
    return SetValue((short)tTime.part.byHour, (short)tTime.part.byMinute);
}

int CQorTimeEdit::TakesNegative() const
{
    return m_bDuration && Minutes(m_nDurMinHour, m_nDurMinMinute) < 0;
}

void CQorTimeEdit::PackedLimits(long& lMin, long& lMax) const
{
    lMin = TakesNegative() ? Minutes(SCHAR_MIN, 59) : 0;
    lMax = TakesNegative() ? Minutes(SCHAR_MAX, 59) : Minutes(UCHAR_MAX, 59);
}

// ---- stepping -----------------------------------------------------------------------------------

void CQorTimeEdit::Inc(int nStep)
{
    IncZeit(nStep);
}

void CQorTimeEdit::IncZeit(int nDelta)
{
    CString strData;
    GetData(strData, 1);
    if (strData.IsEmpty()) {
        ::MessageBeep(MB_ICONWARNING);
        return;
    }
    int nSep = SeparatorPos();
    int bMinutes = nSep >= 0 && nSep < m_nSelEnd;
    short nHour, nMinute;
    GetValue(&nHour, &nMinute, 0);
    short nNewHour, nNewMinute;
    Split(Minutes(nHour, nMinute) + (bMinutes ? nDelta : nDelta * 60L), nNewHour, nNewMinute);
    short nCheckHour = nNewHour, nCheckMinute = nNewMinute;
    if (!Validate(&nCheckHour, &nCheckMinute)) {
        ::MessageBeep(MB_ICONWARNING);
        return;
    }
    int nOffset = m_nCaret - nSep;
    SetValue(nNewHour, nNewMinute);
    int nNewSep = SeparatorPos();
    if (nSep >= 0 && nNewSep >= 0)
        MoveCursor(5, 0, nNewSep + nOffset);
    NotifyParent(EN_CHANGE);
}

// ---- keys -----------------------------------------------------------------------------------------

// Typed on the separator, a separator key leads on past it to the minutes, also while marked
// hours are typed again, whose typing ends there (9:45 typed over the marked 12 of 12:30 gave
// 9:30: the minutes were refused as a third hour digit). A separator that would leave more digits
// around it than the field reads is refused with the warning beep: typed before the 2 of 1230 it
// showed 1:230 and gave 1:30.
int CQorTimeEdit::SeparatorAllowed()
{
    // In insert mode a duration's sign is no separator's place either: typed in front of it, the
    // separator put the sign behind the digits typed next (:5- read as 0:05, the sign dropped).
    if (m_bDuration && GetInsertMode() && !PassesSign())
        return 0;
    int nSep = SeparatorPos();
    if (nSep >= 0 && (LeadOnPast(nSep) || !(m_nSelStart <= nSep && m_nSelEnd > nSep)))
        return 0;
    return ReadsWhole(DataWithTyped(':')) || RefuseKey();
}

// The minus key of a duration: the sign goes in front of the digits at the caret position 0 of a
// duration without one, in overwrite mode too (it took the first digit's place: 1:30 gave -:30),
// and replaces a selection that starts at the first position as a digit would, wherever the caret
// stands in it and whether or not it holds the sign (12 marked in 12:30 with the mouse and -5
// typed gave 5:30, the same mark made from the right -5:30; -12 marked in -12:30 and -5 typed gave
// 5:30).
int CQorTimeEdit::SignAllowed()
{
    if (m_nSelStart != m_nSelEnd)
        return m_nSelStart == 0;
    CString strData;
    GetData(strData, 1);
    if (strData.Find('-') >= 0 || m_nCaret > 0)
        return 0;
    InsertNextChar();
    return 1;
}

// A digit the field would not read whole is refused with the warning beep: a fifth digit of a time
// of day without a separator was shown and dropped (12345 gave 12:34), and so was one typed over
// the marked separator.
int CQorTimeEdit::DigitAllowed(char ch)
{
    return DigitFits(ch) && (ReadsWhole(DataWithTyped(ch)) || RefuseKey());
}

// In insert mode a full part refuses the digit with the warning beep.
int CQorTimeEdit::DigitFits(char ch)
{
    int nSep = SeparatorPos();
    CString strData;
    GetData(strData, 1);
    int nFilled = strData.GetLength();
    if (m_nSelStart != m_nSelEnd)
        return !(IsCompact() && nFilled == MaskLength() && m_nSelStart == nSep);
    // A duration's sign is no digit's place, as in the number edits.
    if (m_bDuration && !PassesSign())
        return 0;
    int nCaret = m_nCaret < 0 ? 0 : m_nCaret;
    if (!TypingInserts()) {
        if (ExtendsPart(nSep, ch))
            return 1;
        // On the separator the digit goes into the minutes, instead of writing over the separator.
        if (StepPastSeparator(nSep))
            nCaret = m_nCaret;
        return nCaret - nSep <= 2;
    }
    if (nSep < 0)
        return !(IsCompact() && MaskLength() - nFilled <= 1) || RefuseKey();
    if (nCaret > nSep)
        return nFilled - nSep <= 2 || RefuseKey();
    return !(nSep >= 2 && !m_bDuration) || RefuseKey();
}

// The characters of a time: digits, the separators it reads and the sign.
int CQorTimeEdit::TakesChar(char ch)
{
    return IsAsciiDigit(ch) || ch == '-' || IsPartSeparator(ch);
}

// Pasted text: a time the field reads whole, blanks around it left out, as long as the field at
// most where it is a time of day; a duration may begin with its sign. Any text was taken and read as another time:
// 123:45 showed 123:4 and gave 12:04, 1.234,56 gave 1:34 and abc 0:00.
int CQorTimeEdit::IsDataValid(char* pszText)
{
    if (pszText == NULL)
        return 0;
    CString strText(pszText);
    strText.Trim(' ');
    int nSeparators = 0;
    for (int i = 0; i < strText.GetLength(); ++i) {
        char ch = strText[i];
        if (IsAsciiDigit(ch) || (ch == '-' && i == 0 && m_bDuration))
            continue;
        // One separator; a minus first would stand for a sign, which a time of day has not.
        if (!IsPartSeparator(ch) || ++nSeparators > 1 || (ch == '-' && i == 0))
            return 0;
    }
    if (strText.IsEmpty() || !ReadsWhole(strText) || (!m_bDuration && strText.GetLength() > MaskLength()))
        return 0;
    // A duration's field grows with its hours, as it does when they are typed.
    if (strText.GetLength() > MaskLength())
        SetMaskLength(strText.GetLength());
    strcpy(pszText, strText);
    return 1;
}

// In duration mode the mask grows with the data, so that hours of any length fit. Hours without a
// separator keep a place for one more character in overwrite mode too: the mask was cut to two
// places, and the hours with it (a separator typed after 9046468 left 90464).
void CQorTimeEdit::GrowMask()
{
    CString strData;
    GetData(strData, 1);
    if (strData.GetLength() <= 4)
        return;
    int nSep = SeparatorPos();
    int nCaret = m_nCaret < 0 ? 0 : m_nCaret;
    int nLength = nSep < 0 || (TypingInserts() && nCaret <= nSep) ? strData.GetLength() + 1 : nSep + 3;
    if (nLength != MaskLength())
        SetMaskLength(nLength);
}

void CQorTimeEdit::SetMaskLength(int nLength)
{
    CString strData;
    GetData(strData, 1);
    ApplyMask(CString('X', nLength), 0);
    SetData(strData, 0, 0, 1);
}

void CQorTimeEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CQorEdit::OnKeyDown(nChar, nRepCnt, nFlags);
    if (m_bKeyConsumed)
        return;
    int bAllowed;
    if (m_bDuration && nChar == VK_OEM_MINUS && ::GetKeyState(VK_SHIFT) >= 0) {
        bAllowed = SignAllowed();
    } else if (QorEditKeys::IsSeparatorKey(nChar)) {
        bAllowed = SeparatorAllowed();
        // The numeric pad's minus types the separator of a duration, whose minus is its sign and
        // separates nothing: 12, pad minus, 30 showed 12-30 and gave 12:00.
        if (bAllowed && m_bDuration && nChar == VK_SUBTRACT)
            m_chKeyTyped = ':';
    } else if (QorEditKeys::IsDigitKey(nChar)) {
        bAllowed = DigitAllowed(QorEditKeys::DigitOfKey(nChar));
    } else {
        bAllowed = 0;
    }
    if (!bAllowed) {
        HoldBackKey();
        return;
    }
    if (m_bDuration)
        GrowMask();
}

// ---- leaving the field and options ------------------------------------------------------------------

void CQorTimeEdit::OnKillFocus(CWnd* pNewWnd)
{
    CQorEdit::OnKillFocus(pNewWnd);
    CString strData;
    GetData(strData, 1);
    if (!strData.IsEmpty()) {
        short nHour, nMinute;
        int bRead = GetValue(&nHour, &nMinute, 0);
        int bValid = Validate(&nHour, &nMinute) && bRead;
        SetValue(nHour, nMinute);
        ReportCorrection(pNewWnd, bValid ? 0 : IDS_QV_EDIT_TIME_INVALID);
    }
    NotifyKillFocus();
}

void CQorTimeEdit::ParseAddInfo(CString& strOptions)
{
    int bOn = 0, bOff = 0;
    for (int i = 0; i < strOptions.GetLength(); ++i) {
        char ch = strOptions[i];
        if (ch == '+' || ch == '-') {
            bOn = ch == '+';
            bOff = ch == '-';
        } else if (ch == 'N' || ch == 'S') {
            if (ch == 'N' && (bOn || bOff))
                m_nDurMinHour = bOn ? -32768 : 0;
            if (ch == 'S' && (bOn || bOff))
                m_bDuration = bOn;
            bOn = bOff = 0;
        } else if (ch == 'T') {
            m_dwBehaviorMode = bOn ? eBehaviorCompact : 0;
        }
    }
}

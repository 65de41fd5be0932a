// CQorIntEdit: whole numbers in a masked edit.
#include "controls/edit/QorIntEdit.h"
#include "controls/edit/QorEditKeys.h"
#include "../../../resources/QvTool/resource.h"
#include "foundation/util/AsciiChars.h"
#include <cerrno>
#include <climits>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CQorIntEdit, CQorEdit)

int CQorIntEdit::m_fInsertMode = 1;

BEGIN_MESSAGE_MAP(CQorIntEdit, CQorEdit)
    ON_WM_KILLFOCUS()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
END_MESSAGE_MAP()

namespace {
int DigitCount(long long value)
{
    if (value < 0)
        value = -value;
    int n = 1;
    while (value >= 10) {
        value /= 10;
        ++n;
    }
    return n;
}

long Clamp(long long value, long lMin, long lMax)
{
    return value < lMin ? lMin : (value > lMax ? lMax : (long)value);
}

// Whether a number text reads as a long; beyond its range it would read as the nearest limit.
bool FitsLong(const char* pszText)
{
    errno = 0;
    long long value = strtoll(pszText, NULL, 10);
    return errno != ERANGE && value >= LONG_MIN && value <= LONG_MAX;
}

// The data up to its first unfilled place.
CString Filled(const CString& strData)
{
    int nUnfilled = strData.Find(' ');
    return nUnfilled < 0 ? strData : strData.Left(nUnfilled);
}
}

CQorIntEdit::CQorIntEdit() : m_lMin(-2147483647L), m_lMax(2147483647L), m_nMinLen(-1), m_nMaxLen(-1)
{
    m_nEditKind = eKindInt;
}

CQorIntEdit::~CQorIntEdit()
{
}

int CQorIntEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    m_nEditKind = eKindInt;
    return CQorEdit::Create(dwStyle, rect, pParentWnd, nID);
}

int CQorIntEdit::SubclassEdit(UINT nID, CWnd* pParent)
{
    int nResult = CQorEdit::SubclassEdit(nID, pParent);
    m_nEditKind = eKindInt;
    return nResult;
}

int CQorIntEdit::SetRange(long lMin, long lMax)
{
    m_lMin = lMin;
    m_lMax = lMax;
    int nMinDigits = DigitCount(lMin);
    int nMaxDigits = DigitCount(lMax);
    m_nVK = (nMinDigits > nMaxDigits ? nMinDigits : nMaxDigits) + 1;
    return 1;
}

int CQorIntEdit::Validate(long* plValue)
{
    if (plValue == NULL)
        return 1;
    long lClamped = Clamp(*plValue, m_lMin, m_lMax);
    int bUnchanged = lClamped == *plValue;
    *plValue = lClamped;
    return bUnchanged;
}

// The leading numeric part of the data; 0 for an empty field or text without digits.
long CQorIntEdit::ReadNumber()
{
    if (MaskLength() == 0)
        SetMask("XXXXXX", 0);
    CString strData;
    GetData(strData, 1);
    long long value = strtoll(strData, NULL, 10);
    return (long)(value < LONG_MIN ? LONG_MIN : (value > LONG_MAX ? LONG_MAX : value));
}

int CQorIntEdit::GetValue(long* plValue, int bValidate)
{
    long lValue = ReadNumber();
    if (plValue == NULL)
        return 0;
    *plValue = lValue;
    return bValidate ? Validate(plValue) : 1;
}

int CQorIntEdit::SetValue(long lValue)
{
    CString strData;
    GetData(strData, 1);
    if (::GetFocus() == m_hWnd && m_hWnd != NULL && !strData.IsEmpty() && ReadNumber() == lValue)
        return 1;
    if (MaskLength() == 0)
        SetMask("XXXXXX", 0);
    char szDigits[16];
    sprintf(szDigits, "%lu", lValue < 0 ? 0UL - (unsigned long)lValue : (unsigned long)lValue);
    CString strText = lValue < 0 ? "-" : "";
    for (int n = (int)strlen(szDigits) + strText.GetLength(); n < m_nMinLen; ++n)
        strText += '0';
    strText += szDigits;
    // A value with more digits than the field takes is refused, never shown cut.
    if (!FitsNumberShape(strText, DigitLimit()))
        return 0;
    SetNumberText(strText);
    return 1;
}

void CQorIntEdit::IncValue(int nDelta)
{
    long lValue = 0;
    GetValue(&lValue, 0);
    int nEnd = m_nSelEnd;
    SetValue(Clamp((long long)lValue + nDelta, m_lMin, m_lMax));
    MoveCursor(5, 0, nEnd);
    NotifyParent(EN_CHANGE);
}

void CQorIntEdit::Inc(int nStep)
{
    IncValue(nStep);
}

// Pasted text loses separators, blanks and everything from the decimal separator on; a number
// beyond the range of a long is refused, as typing refuses it.
int CQorIntEdit::IsDataValid(char* pszText)
{
    return CheckNumberText(pszText, 1, DigitLimit()) && FitsLong(pszText);
}

int CQorIntEdit::TakesChar(char ch)
{
    return IsAsciiDigit(ch) || ch == '-';
}

// A deletion that would leave a number beyond the range of a long (the sign of -2147483648) is
// refused, as a digit that would make one is.
int CQorIntEdit::PullChar(int nFrom, int nTo, int bSnapshot)
{
    if (nTo < nFrom && !FitsLong(Filled(DataIn(0, nTo) + DataIn(nFrom, MaskLength()))))
        return 0;
    return CQorEdit::PullChar(nFrom, nTo, bSnapshot);
}

int CQorIntEdit::DigitLimit() const
{
    return m_nMaxLen >= 0 ? m_nMaxLen : m_nVK;
}

// ---- keys --------------------------------------------------------------------------------

// A digit typed before the sign is refused in insert mode, as in the amount edit (it gave
// 5-1234), and goes after the sign in overwrite mode (it took the sign's place: 51234). A digit
// that would make a number beyond the range of a long is refused with the warning beep: the
// field showed 9876543210 and read 2147483647.
int CQorIntEdit::DigitAllowed(char ch)
{
    if (m_nSelStart == m_nSelEnd && !DigitFits())
        return 0;
    return FitsLong(DataWithTyped(ch)) || RefuseKey();
}

// The digit limit: in insert mode a full field refuses the digit with the warning beep.
int CQorIntEdit::DigitFits()
{
    if (!PassesSign())
        return 0;
    CString strData;
    GetData(strData, 0);
    int nLimit = DigitLimit() + (strData.Find('-') >= 0 ? 1 : 0);
    if (TypingInserts())
        return Filled(strData).GetLength() < nLimit || RefuseKey();
    int nCaret = m_nCaret < 0 ? 0 : m_nCaret;
    int nDigits = nCaret;
    for (int i = 0; i < nCaret && i < MaskLength(); ++i)
        nDigits -= !IsDataPos(i);
    return nDigits < nLimit;
}

void CQorIntEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CQorEdit::OnKeyDown(nChar, nRepCnt, nFlags);
    if (m_bKeyConsumed)
        return;
    if (QorEditKeys::IsDigitKey(nChar)) {
        if (!DigitAllowed(QorEditKeys::DigitOfKey(nChar)))
            HoldBackKey();
        return;
    }
    if (QorEditKeys::IsMinusKey(nChar) && m_lMin < 0)
        SignKey();
    HoldBackKey();
}

void CQorIntEdit::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CQorEdit::OnKeyUp(nChar, nRepCnt, nFlags);
    DynMaske();
}

// ---- leaving the field -----------------------------------------------------------------------

void CQorIntEdit::OnKillFocus(CWnd* pNewWnd)
{
    CQorEdit::OnKillFocus(pNewWnd);
    CString strData;
    GetData(strData, 1);
    if (!strData.IsEmpty()) {
        long lValue = 0;
        GetValue(&lValue, 0);
        UINT nWarning = lValue < m_lMin ? IDS_QV_EDIT_VALUE_TOO_SMALL : (lValue > m_lMax ? IDS_QV_EDIT_VALUE_TOO_BIG : 0);
        SetValue(Clamp(lValue, m_lMin, m_lMax));
        ReportCorrection(pNewWnd, nWarning);
    }
    NotifyKillFocus();
}

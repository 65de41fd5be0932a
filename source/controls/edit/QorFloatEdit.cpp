// CQorFloatEdit: amounts in a masked edit.
#include "controls/edit/QorFloatEdit.h"
#include "controls/edit/QorEditKeys.h"
#include "controls/buttons/CurrencyButton.h"
#include "foundation/util/AsciiChars.h"
#include "../../../resources/QvTool/resource.h"
#include <cmath>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CQorFloatEdit, CQorEdit)

int CQorFloatEdit::m_fInsertMode = 1;

BEGIN_MESSAGE_MAP(CQorFloatEdit, CQorEdit)
    ON_WM_KILLFOCUS()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_DESTROY()
    ON_WM_MOVE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {
int IntegerDigits(double dValue)
{
    char szText[400];
    snprintf(szText, sizeof szText, "%.0f", dValue < 0 ? -dValue : dValue);
    return (int)strlen(szText);
}

double Clamp(double dValue, double dMin, double dMax)
{
    return dValue < dMin ? dMin : (dValue > dMax ? dMax : dValue);
}

const UINT kCurBtnOverlap = 4; // the button's option flag: overlap the edit's border
}

CQorFloatEdit::CQorFloatEdit()
    : m_dMin(-9.9e90), m_dMax(9.9e90), m_dStep(0.1), m_pCurBtn(NULL), m_hCurBtn(NULL), m_bFixedBtnWidth(1),
      m_nBtnWidth(48)
{
    m_nEditKind = eKindFloat;
    m_bSeparator = 1;
}

CQorFloatEdit::~CQorFloatEdit()
{
    m_pCurBtn = NULL;
}

int CQorFloatEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    m_nEditKind = eKindFloat;
    return CQorEdit::Create(dwStyle, rect, pParentWnd, nID);
}

int CQorFloatEdit::SetRange(double dMin, double dMax, double dStep)
{
    m_dMin = dMin;
    m_dMax = dMax;
    m_dStep = dStep;
    int nMin = IntegerDigits(dMin), nMax = IntegerDigits(dMax);
    m_nVK = (nMin > nMax ? nMin : nMax) + 1;
    return 1;
}

int CQorFloatEdit::Validate(double* pdValue)
{
    if (pdValue == NULL)
        return 1;
    double dClamped = Clamp(*pdValue, m_dMin, m_dMax);
    int bUnchanged = dClamped == *pdValue;
    *pdValue = dClamped;
    return bUnchanged;
}

int CQorFloatEdit::GetValue(double* pdValue, int bValidate)
{
    if (pdValue == NULL)
        return 0;
    CString strData;
    GetData(strData, 1);
    if (strData.IsEmpty()) {
        *pdValue = 0.0;
        return 1;
    }
    CString strNumber;
    for (int i = 0; i < strData.GetLength(); ++i) {
        char ch = strData[i];
        if (ch == m_cSeparator)
            continue;
        strNumber += ch == m_cDez ? '.' : ch;
    }
    *pdValue = strtod(strNumber, NULL);
    return bValidate ? Validate(pdValue) : 1;
}

int CQorFloatEdit::SetValue(double dValue)
{
    CString strData;
    GetData(strData, 1);
    double dCurrent = 0.0;
    if (m_hWnd != NULL && ::GetFocus() == m_hWnd && !strData.IsEmpty() && GetValue(&dCurrent, 0) &&
        dCurrent == dValue)
        return 1;
    CString strFormat, strText;
    strFormat.Format("%%.%dlf", m_nNK < 0 ? 0 : m_nNK);
    // Zero has no sign: -0 or a lone sign typed was shown as -0,00 on leaving.
    strText.Format(strFormat, dValue == 0.0 ? 0.0 : dValue);
    if (!strText.IsEmpty() && strText[strText.GetLength() - 1] == '.')
        strText = strText.Left(strText.GetLength() - 1);
    int nPoint = strText.Find('.');
    if (nPoint >= 0) {
        if (m_dwBehaviorMode & eBehaviorDropZeros) {
            strText.TrimRight('0');
            if (strText[strText.GetLength() - 1] == '.')
                strText = strText.Left(strText.GetLength() - 1);
        }
        if (strText.Find('.') >= 0)
            strText.SetAt(nPoint, m_cDez);
    }
    // An amount with more integer digits than the field takes is refused, never shown cut.
    if (!FitsNumberShape(strText, m_nVK))
        return 0;
    SetNumberText(strText);
    return 1;
}

void CQorFloatEdit::IncValue(double dDelta)
{
    double dValue = 0.0;
    GetValue(&dValue, 0);
    SetValue(Clamp(dValue + dDelta, m_dMin, m_dMax));
    MoveCursor(3, 0, 0);
    NotifyParent(EN_CHANGE);
}

void CQorFloatEdit::Inc(int nStep)
{
    if (m_hWnd != NULL && (::GetWindowLong(m_hWnd, GWL_STYLE) & WS_VSCROLL))
        IncValue(nStep > 0 ? m_dStep : -m_dStep);
}

// Pasted text loses its thousands separators and blanks.
int CQorFloatEdit::IsDataValid(char* pszText)
{
    return CheckNumberText(pszText, 0, m_nVK);
}

// ---- keys ---------------------------------------------------------------------------------------

// Data characters before position nPos, thousands separators not counted.
int CQorFloatEdit::DigitsBefore(int nPos) const
{
    int nCount = 0;
    for (int i = 0; i < nPos && i < MaskLength(); ++i)
        nCount += IsDataPos(i);
    return nCount;
}

// Whether data, the outcome of a key, has no more integer digits than the field takes, or no more
// than it has already. A digit typed over a marked decimal separator, or the separator deleted,
// joined the decimals to the integer part: 1.234.567.890,12 became 1.234.567.890.512 or
// 123.456.789.012, which leaving kept without a word.
int CQorFloatEdit::KeepsIntegerPart(const CString& strData) const
{
    auto integerDigits = [this](const CString& str) {
        int nCount = 0;
        for (int i = 0; i < str.GetLength() && str[i] != m_cDez; ++i)
            nCount += IsAsciiDigit(str[i]) ? 1 : 0;
        return nCount;
    };
    int nDigits = integerDigits(strData);
    return nDigits <= m_nVK || nDigits <= integerDigits(DataIn(0, MaskLength()));
}

// A deletion that would leave more integer digits than the field takes is refused.
int CQorFloatEdit::PullChar(int nFrom, int nTo, int bSnapshot)
{
    if (nTo < nFrom && !KeepsIntegerPart(DataIn(0, nTo) + DataIn(nFrom, MaskLength())))
        return 0;
    return CQorEdit::PullChar(nFrom, nTo, bSnapshot);
}

int CQorFloatEdit::DigitAllowed(char ch)
{
    if (m_nSelStart != m_nSelEnd) {
        if (!GetInsertMode() && MarkHoldsIntegerPlacesAndSeparator())
            return TypeOverMarkedSeparator(ch) ? 0 : RefuseKey();
        return KeepsIntegerPart(DataWithTyped(ch)) || (TypeOverMarkedSeparator(ch) ? 0 : RefuseKey());
    }
    if (!PassesSign())
        return 0;
    CString strData;
    GetData(strData, 1);
    int bNegative = strData.Find('-') >= 0;
    int nCaret = DigitsBefore(m_nCaret < 0 ? 0 : m_nCaret);
    int nSep = strData.Find(m_cDez);
    int nLimit = m_nVK + bNegative;
    // In insert mode a full part refuses the digit with the warning beep, wherever the caret
    // stands in it: typed in front of a full integer part, it made the amount ten times larger.
    // Without a separator every digit is an integer digit, also decimals that closed up when a
    // mark holding the separator was deleted: counted only up to the caret, they let the amount
    // grow past the integer digits the field takes while the separator was still to be typed.
    if (TypingInserts()) {
        int nInteger = nSep >= 0 ? nSep : strData.GetLength();
        if (nSep < 0 || nCaret <= nSep) {
            if (nInteger >= nLimit)
                return RefuseKey();
            // A digit beyond the marked integer places goes into the integer part without taking
            // the place of the marked separator: the decimal key typed next still leads on to the
            // marked decimals' places (34,5 typed over the marked 8,1 of 12.345.678,12 gave
            // 123.456.734,5, the 2 overwritten).
            if (IsRetyping() && FirstSeparatorIn(m_strRetype) == 0)
                InsertNextCharKeepingPlaces();
            return 1;
        }
        return strData.GetLength() - nSep - 1 < m_nNK || RefuseKey();
    }
    if (nSep < 0)
        return nCaret < nLimit;
    int nSepPos = DecimalPos();
    if (ExtendsPart(nSepPos, ch))
        return 1;
    // A correction that went into the integer part takes no digit more once the part is full: the
    // digit is refused with the warning beep, as the full part refuses it in insert mode, instead
    // of going into the decimals (12 typed over the marked 0 of 1.234.567.890,12 gave
    // 1.234.567.891,22).
    if (CaretOn(nSepPos) && RetypingGoesOn())
        return RefuseKey();
    // Typed over the full integer part, the digit goes on into the first decimal place; written
    // over the separator, it multiplied the amount (7 typed before the comma of 1.234,56 gave
    // 1.234.756).
    if (StepPastSeparator(nSepPos))
        nCaret = DigitsBefore(m_nCaret);
    return nCaret - nSep <= m_nNK;
}

// The first data position of the mark.
int CQorFloatEdit::MarkStart()
{
    int nPos = m_nSelStart;
    return nPos < MaskLength() && !IsDataPos(nPos) ? GetNextDataPos(nPos) : nPos;
}

// Whether the mark holds the decimal separator and integer places before it.
int CQorFloatEdit::MarkHoldsIntegerPlacesAndSeparator()
{
    int nSepPos = DecimalPos();
    return nSepPos >= 0 && MarkStart() < nSepPos && nSepPos < m_nSelEnd;
}

// A digit or the sign typed in overwrite mode over a mark that holds the decimal separator and
// integer places before it (a digit also over the separator alone, where the decimals closing up
// behind it would make the integer part longer than the field takes), and the decimal key typed
// over such a mark in either mode: the separator stays where it is, the marked decimals go, and
// the digit or the sign takes the marked integer places; the decimal key then leads on past the
// separator to the marked decimals' places. Retyping the marked 2, of 906.340.552,71 as 3, was
// refused, and so was the comma typed over the marked 4, of 5.491.433.854,50. Where the integer
// part had room, the decimals closed up behind the digit until the separator came again, and the
// digits typed meanwhile went in front of them unchecked: 3 and 4 typed over the marked 8, of
// 12.345.678,12 gave 12.345.673.412. Returns 1 when the key was typed so.
int CQorFloatEdit::TypeOverMarkedSeparator(char ch)
{
    int nPos = MarkStart();
    int nSepPos = DecimalPos();
    int bDecimal = ch == m_cDez;
    if ((!bDecimal && GetInsertMode()) || nSepPos < nPos || nSepPos >= m_nSelEnd)
        return 0;
    CString strMarked = DataIn(nPos, m_nSelEnd);
    CString strTyped = bDecimal ? CString() : CString(ch, 1);
    if (!KeepsIntegerPart(DataIn(0, nPos) + strTyped + m_cDez + DataIn(m_nSelEnd, MaskLength())))
        return 0;
    CString strBefore = m_strData;
    CQorEdit::PullChar(m_nSelEnd, GetNextDataPos(nSepPos), 0);
    CQorEdit::PullChar(nSepPos, nPos, 0);
    if (!bDecimal && !PushChar(nPos, ch, 0)) {
        m_strData = strBefore;
        return 0;
    }
    TakeSnapshot(strBefore);
    RefreshDisplay(0);
    SetRetyping(bDecimal ? PlacesLeftWith(strMarked, ch) : strMarked.Mid(nPos < nSepPos ? 1 : 0));
    MoveCursor(5, 0, GetNextDataPos(nPos));
    NotifyParent(EN_CHANGE);
    return 1;
}

// In overwrite mode the sign typed over a mark from the start that holds integer places and the
// decimal separator keeps the separator, as a digit typed there does: the decimals closed up
// behind the sign (12, marked in 12,34 of a field of two integer digits, the minus key and 5 gave
// -34 and a refused 5). Whether the key was handled so.
int CQorFloatEdit::SignOverMarkedSeparator()
{
    if (m_bReadOnly || GetInsertMode() || MarkStart() != GetNextDataPos(-1) || !MarkHoldsIntegerPlacesAndSeparator())
        return 0;
    if (!TypeOverMarkedSeparator('-'))
        RefuseKey();
    return 1;
}

// The integer part takes digits up to the integer digit count.
int CQorFloatEdit::PartTakesMore(int nSepPos, char /*ch*/)
{
    int bNegative = m_strData.Find('-') >= 0;
    return nSepPos >= 0 && nSepPos == DecimalPos() && DigitsBefore(nSepPos) < m_nVK + bNegative;
}

// Where the decimal separator stands among the characters; -1 when there is none.
int CQorFloatEdit::DecimalPos() const
{
    for (int i = 0; i < MaskLength() && i < m_strData.GetLength(); ++i) {
        if (IsDataPos(i) && m_strData[i] == m_cDez)
            return i;
    }
    return -1;
}

// Where the data holds a separator, the key may replace it when a selection holds it; in
// overwrite mode, typed on it, the key leads on past it to the decimals, also while marked
// places are typed again (their typing ends there: the comma of 98,76 typed over 1.234 of
// 1.234,56 was refused, and the decimals went into the integer part), and after a mark that
// ends there.
int CQorFloatEdit::DecimalAllowed(UINT nChar)
{
    int bDecimalKey = nChar == VK_DECIMAL || (m_cDez == ',' ? nChar == VK_OEM_COMMA : nChar == VK_OEM_PERIOD);
    if (!bDecimalKey || m_nNK == 0)
        return 0;
    int nSepPos = DecimalPos();
    if (nSepPos >= 0) {
        // Typed on the separator a digit was typed in front of (the marked separator kept), the
        // key leads on to the marked decimals' places, which the digits typed next take.
        if (!GetInsertMode() && CaretOn(nSepPos) && MarkedSeparatorLeft()) {
            CString strDecimals = m_strRetype.Mid(FirstSeparatorIn(m_strRetype) + 1);
            StepPastSeparator(nSepPos);
            KeepRetyping(!strDecimals.IsEmpty(), strDecimals);
            return 0;
        }
        if (!GetInsertMode() && LeadOnPast(nSepPos))
            return 0;
        if (m_nSelStart > nSepPos || m_nSelEnd <= nSepPos)
            return 0;
        return TypeOverMarkedSeparator(m_cDez) ? 0 : RefuseKey();
    }
    if (!PassesSign())
        return 0;
    // The separator may not leave more decimals after it than the field has places: leaving the
    // field rounded them away (a comma typed before the 4 of 123456 showed 123,456 and gave 123,46).
    CString strTyped = DataWithTyped(m_cDez);
    return strTyped.GetLength() - strTyped.Find(m_cDez) - 1 <= m_nNK || RefuseKey();
}

int CQorFloatEdit::TakesChar(char ch)
{
    return IsAsciiDigit(ch) || ch == '-' || ch == m_cDez;
}

void CQorFloatEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CQorEdit::OnKeyDown(nChar, nRepCnt, nFlags);
    if (m_bKeyConsumed)
        return;
    // A letter chooses the currency whose mnemonic it is; it types nothing.
    CCurrencyButton* pButton = GetCurBtn();
    if (nChar >= 'A' && nChar <= 'Z' && ::GetKeyState(VK_CONTROL) >= 0 && pButton != NULL) {
        pButton->SetChar((char)nChar);
        m_bKeyConsumed = 1;
        return;
    }
    int bAllowed = 0;
    if (QorEditKeys::IsDigitKey(nChar))
        bAllowed = DigitAllowed(QorEditKeys::DigitOfKey(nChar));
    else if (QorEditKeys::IsMinusKey(nChar)) {
        if (m_dMin < 0 && !SignOverMarkedSeparator())
            SignKey();
    } else {
        bAllowed = DecimalAllowed(nChar);
        // The numeric pad's decimal key types the decimal separator, whichever character the
        // keyboard layout gives it ("." on many layouts would be read as the thousands separator).
        if (bAllowed && nChar == VK_DECIMAL)
            m_chKeyTyped = m_cDez;
    }
    if (!bAllowed)
        HoldBackKey();
}

void CQorFloatEdit::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CQorEdit::OnKeyUp(nChar, nRepCnt, nFlags);
    DynMaske();
}

// ---- leaving the field ---------------------------------------------------------------------------------

void CQorFloatEdit::OnKillFocus(CWnd* pNewWnd)
{
    CQorEdit::OnKillFocus(pNewWnd);
    CString strData;
    GetData(strData, 1);
    if (!strData.IsEmpty()) {
        double dValue = 0.0;
        GetValue(&dValue, 0);
        UINT nWarning = dValue < m_dMin ? IDS_QV_EDIT_AMOUNT_TOO_SMALL : (dValue > m_dMax ? IDS_QV_EDIT_AMOUNT_TOO_BIG : 0);
        SetValue(nWarning ? LimitShown(dValue > m_dMax) : dValue);
        ReportCorrection(pNewWnd, nWarning);
    }
    NotifyKillFocus();
}

// The limit as the field's decimals show it within the range: 99999.99 in a field without
// decimals showed 100.000, beyond the maximum it was corrected to, and was saved so.
double CQorFloatEdit::LimitShown(int bMax) const
{
    double dLimit = bMax ? m_dMax : m_dMin;
    double dUnits = dLimit * std::pow(10.0, m_nNK);
    if (std::fabs(dUnits) >= 1e15)
        return dLimit;
    double dShown = std::round(dUnits);
    // A limit that has the field's decimals already is shown as it is.
    if (std::fabs(dShown - dUnits) > 1e-6 && (bMax ? dShown > dUnits : dShown < dUnits))
        dShown += bMax ? -1 : 1;
    return dShown / std::pow(10.0, m_nNK);
}

// ---- options and the currency button ---------------------------------------------------------------------

void CQorFloatEdit::ParseAddInfo(CString& strOptions)
{
    int bOn = 0, bOff = 0;
    CString strCaption;
    int n = strOptions.GetLength();
    for (int i = 0; i < n; ++i) {
        char ch = strOptions[i];
        if (ch == '+' || ch == '-') {
            bOn = ch == '+';
            bOff = ch == '-';
        } else if (ch == 'Z') {
            m_dwBehaviorMode = bOn ? eBehaviorDropZeros : 0;
        } else if (ch == 'C') {
            CString strDigits;
            for (; i + 1 < n && isalnum((unsigned char)strOptions[i + 1]); ++i) {
                char c = strOptions[i + 1];
                if (c == 'F' || c == 'f')
                    m_bFixedBtnWidth = 1;
                else if (c == 'R' || c == 'r')
                    m_bFixedBtnWidth = 0;
                else if (c >= '0' && c <= '9')
                    strDigits += c;
            }
            if (bOn) {
                if (!strDigits.IsEmpty())
                    m_nBtnWidth = atoi(strDigits);
                else if (!m_bFixedBtnWidth)
                    m_nBtnWidth = 100;
                ActivateCurrencyBtn(1);
            } else if (bOff) {
                ActivateCurrencyBtn(0);
            }
            bOn = bOff = 0;
        } else if (ch == '[') {
            int nEnd = strOptions.Find(']', i);
            strCaption = strOptions.Mid(i + 1, (nEnd < 0 ? n : nEnd) - i - 1);
            i = nEnd < 0 ? n : nEnd;
        }
    }
    if (!strCaption.IsEmpty() && m_hCurBtn != NULL && ::IsWindow(m_hCurBtn))
        ::SetWindowText(m_hCurBtn, strCaption);
}

// The button is a window of the class "QorCurBtn" beside the edit, a child of the edit's
// parent; the edit only places it and forgets it, the parent destroys it.
int CQorFloatEdit::ActivateCurrencyBtn(int bOn)
{
    if (!bOn) {
        m_pCurBtn = NULL;
        m_hCurBtn = NULL;
        return 1;
    }
    HWND hParent = m_hWnd ? ::GetParent(m_hWnd) : NULL;
    if (hParent == NULL)
        return 0;
    if (m_hCurBtn == NULL || !::IsWindow(m_hCurBtn)) {
        m_hCurBtn = ::CreateWindow("QorCurBtn", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 0, 0, 0, 0, hParent, NULL,
                                   AfxGetInstanceHandle(), NULL);
        if (m_hCurBtn == NULL)
            return 1;
        ::SendMessage(m_hCurBtn, WM_SETFONT, ::SendMessage(hParent, WM_GETFONT, 0, 0), 0);
        // The class "QorCurBtn" of the buttons makes a CCurrencyButton for its window; a
        // class of that name registered by someone else does not.
        m_pCurBtn = DYNAMIC_DOWNCAST(CCurrencyButton, CWnd::FromHandlePermanent(m_hCurBtn));
    }
    PlaceCurrencyBtn();
    return 1;
}

void CQorFloatEdit::PlaceCurrencyBtn()
{
    if (m_hCurBtn == NULL || !::IsWindow(m_hCurBtn))
        return;
    RECT rc;
    ::GetWindowRect(m_hWnd, &rc);
    ::MapWindowPoints(NULL, ::GetParent(m_hWnd), (POINT*)&rc, 2);
    int nWidth = rc.right - rc.left;
    int bOverlap = (::GetWindowLong(m_hCurBtn, GWL_STYLE) & kCurBtnOverlap) != 0;
    int nLeft = rc.left + (bOverlap ? nWidth - 2 : nWidth + 1);
    int nBtnWidth = m_bFixedBtnWidth ? m_nBtnWidth : nWidth * m_nBtnWidth / 100;
    ::SetWindowPos(m_hCurBtn, NULL, nLeft, rc.top, nBtnWidth, rc.bottom - rc.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

CCurrencyButton* CQorFloatEdit::GetCurBtn() const
{
    if (m_hCurBtn == NULL || !::IsWindow(m_hCurBtn))
        return NULL;
    return DYNAMIC_DOWNCAST(CCurrencyButton, CWnd::FromHandlePermanent(m_hCurBtn));
}

int CQorFloatEdit::ShowWindow(int nCmdShow)
{
    if (m_hCurBtn != NULL && ::IsWindow(m_hCurBtn))
        ::ShowWindow(m_hCurBtn, nCmdShow);
    return ::ShowWindow(m_hWnd, nCmdShow);
}

void CQorFloatEdit::OnDestroy()
{
    m_pCurBtn = NULL;
    m_hCurBtn = NULL;
    CQorEdit::OnDestroy();
}

void CQorFloatEdit::OnMove(int x, int y)
{
    CQorEdit::OnMove(x, y);
    PlaceCurrencyBtn();
}

void CQorFloatEdit::OnSize(UINT nType, int cx, int cy)
{
    CQorEdit::OnSize(nType, cx, cy);
    PlaceCurrencyBtn();
}

// What the amount and integer edits share: the sign key, the paste check and the report of
// a value corrected when the focus leaves.
#include "controls/edit/QorEdit.h"
#include "foundation/util/AsciiChars.h"
#include <cstring>

void CQorEdit::SignKey()
{
    if (m_bReadOnly)
        return;
    int bSelection = m_nSelStart != m_nSelEnd;
    if (m_strData.Find('-') < 0)
        PutSignInFront();
    else if (m_nSelStart == 0 && bSelection)
        RetypeMarkedSign();
    else if (m_nCaret == 0 && !bSelection)
        MoveCursor(2, 0, 0);
}

int CQorEdit::PassesSign()
{
    int nFirst = GetNextDataPos(-1);
    if (m_nSelStart != m_nSelEnd || m_nCaret > 0 || nFirst < 0 || nFirst >= m_strData.GetLength() ||
        m_strData[nFirst] != '-')
        return 1;
    if (GetInsertMode())
        return RefuseKey();
    MoveCursor(2, 0, 0);
    return 1;
}

void CQorEdit::PutSignInFront()
{
    int nFirst = GetNextDataPos(-1);
    int nSelStart = m_nSelStart, nSelEnd = m_nSelEnd;
    int bSelection = nSelStart != nSelEnd;
    CString strMarked = DataIn(nSelStart, nSelEnd);
    // A sign put in front while marked places are typed again leaves their typing going.
    int bGoesOn = RetypingGoesOn();
    CString strRetype = m_strRetype;
    int nCaret = m_nCaret < 0 ? 0 : m_nCaret;
    // Typed over a selection from the start (a field entered with its whole text selected),
    // the sign replaces the selection as a digit would: the digits typed next make a new
    // number instead of landing in front of the old one ("0,00" and "-25,50" gave -25500).
    // Where the marked places may not go, the key is refused: the sign went in front of them
    // (1, marked in 1,23 of a field of one integer digit gave -1,23).
    int bReplace = bSelection && nSelStart <= nFirst;
    if (bReplace && !PullChar(nSelEnd, nSelStart, 1)) {
        RefuseKey();
        return;
    }
    if (!PushChar(nFirst, '-', 1))
        return;
    DynMaske();
    KeepRetyping(bReplace || bGoesOn, bReplace ? strMarked : strRetype);
    if (bSelection && !bReplace) {
        // A selection further right stays marked, one place on, for the digits typed next: the
        // caret went to the front, and 98 typed over the marked 23 of 1.234,56 after the sign
        // gave -9.834,56 (in insert mode -981.234,56).
        MoveCursor(5, 0, nSelStart + 1);
        MoveCursor(5, 1, nSelEnd + 1);
    } else {
        MoveCursor(5, 0, bSelection ? nFirst + 1 : nCaret + 1);
    }
    NotifyParent(EN_CHANGE);
}

// The sign takes the place of the marked sign and the digits typed next the places of the
// marked digits, in overwrite mode too: written over the first place, the sign took the digit
// that closed up there with it (-1 marked in -123,45 gave -3,45). Where the marked places may not
// go, the key is refused: the sign went in front of the marked one (-1, marked in -1,23 of a
// field of one integer digit gave --1,23, which leaving made 0,00).
void CQorEdit::RetypeMarkedSign()
{
    int nFirst = GetNextDataPos(-1);
    CString strMarked = DataIn(m_nSelStart, m_nSelEnd);
    if (!PullChar(m_nSelEnd, m_nSelStart, 1)) {
        RefuseKey();
        return;
    }
    PushChar(nFirst, '-', 0);
    RefreshDisplay(0);
    SetRetyping(strMarked.Mid(1));
    MoveCursor(5, 0, nFirst + 1);
    NotifyParent(EN_CHANGE);
}

// Text without a digit is no number: blanks, a comma or a minus alone emptied the field or were
// left as 0,00.
int CQorEdit::CheckNumberText(char* pszText, int bCutDecimals, int nIntDigits)
{
    if (pszText == NULL || strpbrk(pszText, "0123456789") == NULL)
        return 0;
    for (const char* p = pszText; *p; ++p) {
        int bSign = p == pszText && (*p == '+' || *p == '-');
        if (!bSign && !(*p >= '0' && *p <= '9') && *p != m_cSeparator && *p != m_cDez && *p != ' ')
            return 0;
    }
    // 12.5 was pasted as 125,00, and 12,5 into an integer field as 12.
    const char* pDecimals = strchr(pszText, m_cDez);
    if (!GroupedRight(pszText) || (bCutDecimals && pDecimals != NULL && pDecimals[1 + strspn(pDecimals + 1, "0 ")] != '\0'))
        return 0;
    char* pOut = pszText;
    for (const char* p = pszText; *p && !(bCutDecimals && *p == m_cDez); ++p) {
        if (*p != m_cSeparator && *p != ' ')
            *pOut++ = *p;
    }
    *pOut = '\0';
    return FitsNumberShape(pszText, nIntDigits);
}

int CQorEdit::GroupedRight(const char* pszText) const
{
    const char* pDecimals = strchr(pszText, m_cDez);
    const char* pEnd = pDecimals != NULL ? pDecimals : pszText + strlen(pszText);
    for (const char* p = m_cSeparator != '\0' ? strchr(pszText, m_cSeparator) : NULL; p != NULL; p = strchr(p + 1, m_cSeparator)) {
        const char* pGroup = p + 1;
        while (pGroup < pEnd && IsAsciiDigit(*pGroup))
            ++pGroup;
        if (p > pEnd || p == pszText || !IsAsciiDigit(p[-1]) || pGroup - p != 4 || (pGroup != pEnd && *pGroup != m_cSeparator))
            return 0;
    }
    return 1;
}

int CQorEdit::FitsNumberShape(const char* pszText, int nIntDigits) const
{
    int nInteger = 0, nDecimals = 0, nSeparators = 0;
    for (const char* p = pszText; *p; ++p) {
        if (*p == m_cDez)
            ++nSeparators;
        else if (*p >= '0' && *p <= '9')
            ++(nSeparators > 0 ? nDecimals : nInteger);
    }
    return nSeparators <= 1 && nInteger <= nIntDigits && nDecimals <= m_nNK;
}

void CQorEdit::SetNumberText(const CString& strText)
{
    int nDataPositions = 0;
    for (int i = 0; i < MaskLength(); ++i)
        nDataPositions += IsDataPos(i);
    if (nDataPositions < strText.GetLength())
        ApplyMask(CString('X', strText.GetLength()), 1);
    SetData(strText, 0, 0, 1);
    DynMaske();
}

void CQorEdit::ReportCorrection(CWnd* pNewWnd, UINT nWarning)
{
    if (nWarning == 0)
        return;
    NotifyParent(EN_CHANGE);
    WarnOnLeave(pNewWnd, nWarning);
}

void CQorEdit::ReportWarning(int bShow, UINT nStringId)
{
    NotifyParent(EN_CHANGE);
    if (bShow && !m_bNoWarning)
        ShowWarning(nStringId);
}

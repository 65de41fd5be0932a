// CQorEdit's selection and typing rules: where the caret and the selection go, and what a typed
// character, a deletion or a cut does to the data. The window's message handlers call them.
#include "controls/edit/QorEdit.h"
#include "controls/edit/QorEditKeys.h"

// Where a right-aligned text starts: it ends 3 pixels inside the client area, as a
// left-aligned one begins 3 pixels inside it.
int CQorEdit::RightTextLeft(HDC hDC, const RECT& rcClient, const CString& text)
{
    SIZE size = {0, 0};
    if (!text.IsEmpty())
        ::GetTextExtentPoint32(hDC, text, text.GetLength(), &size);
    return rcClient.right - 3 - size.cx;
}

// ---- caret and selection ----------------------------------------------------------------------------

int CQorEdit::TextWidth(HDC hDC, int nCount) const
{
    SIZE size = {0, 0};
    if (nCount > 0)
        ::GetTextExtentPoint32(hDC, m_strDisplay, nCount, &size);
    return size.cx;
}

void CQorEdit::PlaceCaret(int nPos)
{
    HDC hDC = ::GetDC(m_hWnd);
    HGDIOBJ hOld = m_hFont ? ::SelectObject(hDC, m_hFont) : NULL;
    RECT rc;
    ::GetClientRect(m_hWnd, &rc);
    int w = TextWidth(hDC, nPos);
    int x = w + 3;
    if (::GetWindowLong(m_hWnd, GWL_STYLE) & ES_RIGHT)
        x = w + RightTextLeft(hDC, rc, m_strDisplay);
    char ch = nPos < m_strData.GetLength() ? m_strData[nPos] : '0';
    SIZE size;
    ::GetTextExtentPoint32(hDC, &ch, 1, &size);
    if (hOld)
        ::SelectObject(hDC, hOld);
    ::ReleaseDC(m_hWnd, hDC);
    if (x > 1 && x < rc.right) {
        int bThin = TypingInserts() || nPos >= m_strDisplay.GetLength();
        ::CreateCaret(m_hWnd, NULL, bThin ? 1 : size.cx, size.cy);
        ::SetCaretPos(x, 1);
        ::ShowCaret(m_hWnd);
    } else {
        ::HideCaret(m_hWnd);
    }
}

int CQorEdit::MoveCursor(int nHow, int bExtend, int nPosition)
{
    if (m_bReadOnly || ::GetFocus() != m_hWnd)
        return -1;
    int b;
    switch (nHow) {
    case 1:
        b = GetPrevDataPos(m_nCaret);
        if (GetInsertMode() ? SkipDataPos(b - 1) : SkipDataPos(b))
            --b;
        break;
    case 2:
        b = GetNextDataPos(m_nCaret);
        if (SkipDataPos(b))
            ++b;
        break;
    case 3: b = 0; break;
    case 4: b = m_strDisplay.GetLength(); break;
    case 5: b = GetNextDataPos(nPosition - 1); break;
    default: return -1;
    }
    if (b > m_strDisplay.GetLength())
        b = m_strDisplay.GetLength();
    if (b < 0)
        b = 0;

    int bHadSelection = m_nSelStart != m_nSelEnd;
    if (!bExtend) {
        m_nSelStart = m_nSelEnd = b;
    } else if (!bHadSelection) {
        int nFrom = m_nCaret < 0 ? 0 : m_nCaret;
        m_nSelStart = nFrom < b ? nFrom : b;
        m_nSelEnd = nFrom < b ? b : nFrom;
    } else if (m_nSelStart == m_nCaret) {
        if (b > m_nSelEnd) {
            m_nSelStart = m_nSelEnd;
            m_nSelEnd = b;
        } else {
            m_nSelStart = b;
        }
    } else if (b < m_nSelStart) {
        m_nSelEnd = m_nSelStart;
        m_nSelStart = b;
    } else {
        m_nSelEnd = b;
    }
    PlaceCaret(b);
    if (bHadSelection || bExtend || nHow == 5)
        InvalidateInner();
    m_nCaret = b;
    return b;
}

int CQorEdit::GetCursorPosFromPixel(CPoint point)
{
    HDC hDC = ::GetDC(m_hWnd);
    HGDIOBJ hOld = m_hFont ? ::SelectObject(hDC, m_hFont) : NULL;
    int nOrigin = 1;
    if (::GetWindowLong(m_hWnd, GWL_STYLE) & ES_RIGHT) {
        RECT rc;
        ::GetClientRect(m_hWnd, &rc);
        nOrigin = RightTextLeft(hDC, rc, m_strDisplay) - 2;
    }
    int nIndex = 0;
    while (nIndex < m_strDisplay.GetLength() && nOrigin + TextWidth(hDC, nIndex + 1) <= point.x)
        ++nIndex;
    if (hOld)
        ::SelectObject(hDC, hOld);
    ::ReleaseDC(m_hWnd, hDC);
    return nIndex;
}

// ---- deleting and typing ------------------------------------------------------------------------------

// A deletion that would take other characters with it (a character after it that does not fit
// the place it would come to) is refused with the warning beep; the field stays as it was.
int CQorEdit::RemoveChars(int nFrom, int nTo, int bSnapshot)
{
    if (PullChar(nFrom, nTo, bSnapshot))
        return 1;
    ::MessageBeep(MB_ICONWARNING);
    return 0;
}

int CQorEdit::BackspaceKey()
{
    int bSnapshot = m_nLastKey != VK_BACK;
    int nFrom = m_nSelEnd;
    int nTarget = m_nSelStart;
    if (m_nSelStart == m_nSelEnd) {
        nFrom = m_nCaret;
        nTarget = GetPrevDataPos(m_nCaret);
        if (nTarget < 0)
            return 1;
    }
    return RemoveForKey(nFrom, nTarget, bSnapshot);
}

int CQorEdit::DeleteKey(int bShift, int bCtrl)
{
    if (bCtrl && !bShift) {
        SetData("", 0, 0, 1);
        DynMaske();
        MoveCursor(3, 0, 0);
        NotifyParent(EN_CHANGE);
        return 1;
    }
    if (bShift && m_nSelStart != m_nSelEnd)
        return CutSelection();
    int nFrom = m_nSelEnd;
    int nStart = m_nSelStart;
    if (m_nSelStart == m_nSelEnd) {
        nStart = m_nCaret < 0 ? 0 : m_nCaret;
        if (nStart >= MaskLength())
            return 1;
        int nNext = GetNextDataPos(nStart);
        nFrom = nNext >= 0 && nNext < MaskLength() ? nNext : nStart + 1;
    }
    return RemoveForKey(nFrom, nStart, m_nLastKey != VK_DELETE);
}

// A deletion of a selection in overwrite mode gives its places to the typing that follows, as
// typing over it would; one while a typing over a selection goes on (also right after its last
// place) gives back the deleted place. The characters typed next take those places instead of
// overwriting what followed the selection ("23" marked in 1.234,56, 9, 7, Backspace and 8 gave
// 198,56).
int CQorEdit::RemoveForKey(int nFrom, int nTo, int bSnapshot)
{
    int bGoesOn = RetypingGoesOn() || m_nSelStart != m_nSelEnd;
    CString strRetype = RetypePlacesWith(nFrom, nTo);
    if (!RemoveChars(nFrom, nTo, bSnapshot))
        return 0;
    KeepRetyping(bGoesOn, strRetype);
    RefreshDisplay(0);
    MoveCursor(5, 0, nTo);
    NotifyParent(EN_CHANGE);
    return 1;
}

// A character the key filters let through: it takes the selection's place, or is written over
// or put in front of the character at the caret; a character the mask refuses gets the warning
// beep.
void CQorEdit::TypeChar(char ch)
{
    // Typed where a literal stands (the whole text selected after the focus came to a field
    // whose mask begins with one, or a click on one), the character goes to the next data
    // position, as the caret keys would have put it.
    int nPos = m_nSelStart;
    if (nPos < MaskLength() && !IsDataPos(nPos)) {
        int nNext = GetNextDataPos(nPos);
        if (nNext >= 0 && nNext < MaskLength())
            nPos = nNext;
    }
    if (!IsCharValid((UINT)nPos, ch, m_strMask)) {
        ::MessageBeep(MB_ICONWARNING);
        return;
    }
    if (nPos < m_nSelEnd) {
        ReplaceSelection(nPos, ch);
    } else if (!TypingInserts()) {
        EndRetyping();
        m_strData.SetAt(nPos, ch);
        RefreshDisplay(0);
        MoveCursor(5, 0, PosAfterTyped(nPos));
    } else if (PushChar(nPos, ch, 1)) {
        SetRetyping(PlacesLeftWith(m_strRetype, ch));
        MoveCursor(5, 0, GetNextDataPos(nPos));
    } else {
        RefreshDisplay(0);
        MoveCursor(5, 0, m_nSelStart);
        ::MessageBeep(MB_ICONWARNING);
    }
    NotifyParent(EN_CHANGE);
}

CString CQorEdit::DataWithTyped(char ch)
{
    int nPos = m_nSelStart;
    if (nPos < MaskLength() && !IsDataPos(nPos))
        nPos = GetNextDataPos(nPos);
    int nEnd = m_nSelEnd > nPos ? m_nSelEnd : nPos;
    if (m_nSelStart == m_nSelEnd && !TypingInserts())
        nEnd = nPos + 1;
    CString strData = DataIn(0, nPos) + ch + DataIn(nEnd, MaskLength());
    int nUnfilled = strData.Find(m_chPrompt);
    return nUnfilled < 0 ? strData : strData.Left(nUnfilled);
}

int CQorEdit::RefuseKey()
{
    ::MessageBeep(MB_ICONWARNING);
    m_bKeyBeeped = 1;
    return 0;
}

// Characters such as + in an amount, a letter in an integer or a separator more than a date
// takes were swallowed without a sound.
void CQorEdit::HoldBackKey()
{
    m_bKeyConsumed = 1;
    if (!m_bKeyBeeped && QorEditKeys::TypesCharacter(m_nKeyDown) && m_strData == m_strKeyData &&
        m_nCaret == m_nKeyCaret && m_nSelStart == m_nKeySelStart && m_nSelEnd == m_nKeySelEnd)
        RefuseKey();
}

// The typed character takes the first place of the selection, the rest of the selection
// closes up behind it. When a character after the selection would not fit its new place,
// the typing is refused like such a deletion. In overwrite mode too the characters typed
// next take the other marked places, as in insert mode: written over what closed up behind,
// they would overwrite the characters that followed the selection (15 marked in 15.03.2024
// and 10 typed gave 1.03.2024).
void CQorEdit::ReplaceSelection(int nPos, char ch)
{
    CString strBefore = m_strData;
    CString strMarked = DataIn(nPos, m_nSelEnd);
    if (!RemoveChars(m_nSelEnd, GetNextDataPos(nPos), 0))
        return;
    TakeSnapshot(strBefore);
    m_strData.SetAt(nPos, ch);
    RefreshDisplay(0);
    SetRetyping(PlacesLeftWith(strMarked, ch));
    MoveCursor(5, 0, PosAfterTyped(nPos));
}

// Where the caret goes after a character typed at nPos; in overwrite mode it steps over a
// position the edit skips (a date's separator) once the part before it is full, but not while a
// typing over a selection goes on: the separator that closed up behind the marked places is the
// next character's place, and after the last of them a Backspace takes that one back (the marked
// 3 of 15.3.2024, 4 and Backspace took the separator). Before the separator of a part that takes
// more, the next digit goes into that part (1203 typed from the start of 5.3.2024 gave 1.2.0324):
// the caret stays where some digit, the smallest, goes on in the part.
int CQorEdit::PosAfterTyped(int nPos)
{
    int nNext = GetNextDataPos(nPos);
    if (!GetInsertMode() && !RetypingGoesOn() && SkipDataPos(nNext) && !PartTakesMore(nNext, '0'))
        ++nNext;
    return nNext;
}

int CQorEdit::StepPastSeparator(int nSepPos)
{
    if (!CaretOn(nSepPos))
        return 0;
    EndRetyping();
    MoveCursor(2, 0, 0);
    return 1;
}

// A mark that ends right at the separator and holds none: the separator key gives up the marked
// places and leads on, as where it types again a separator the mark holds (the comma typed over
// the marked 34 of 1.234,56 was refused without a beep, and 9 typed next gave 129,56).
int CQorEdit::LeadOnPast(int nSepPos)
{
    if (!GetInsertMode() && nSepPos >= 0 && m_nSelStart != m_nSelEnd && m_nSelEnd == nSepPos &&
        FirstSeparatorIn(DataIn(m_nSelStart, m_nSelEnd)) < 0)
        nSepPos = GiveUpMark();
    return StepPastSeparator(nSepPos);
}

int CQorEdit::GiveUpMark()
{
    int nIndex = DataIn(0, m_nSelStart).GetLength();
    if (!RemoveChars(m_nSelEnd, m_nSelStart, 1))
        return -1;
    DynMaske();
    RefreshDisplay(0);
    MoveCursor(5, 0, DataPosAt(nIndex));
    NotifyParent(EN_CHANGE);
    return m_nCaret;
}

// A digit typed on a separator goes on in the part before it while that part takes more, as in
// insert mode, with or without a mark typed over: 12,5 typed over the marked 5 of 5,00 gave 1,25,
// 12,50 typed from the start of 5,00 gave 1,25 too, and 1245 from the start of 9:30 gave 1:24.
int CQorEdit::ExtendsPart(int nSepPos, char ch)
{
    if (!CaretOn(nSepPos) || !PartTakesMore(nSepPos, ch))
        return 0;
    InsertNextChar();
    return 1;
}

int CQorEdit::TypingInserts()
{
    return GetInsertMode() || IsRetyping();
}

int CQorEdit::IsRetyping()
{
    return !m_strRetype.IsEmpty() && RetypingGoesOn();
}

int CQorEdit::FirstSeparatorIn(const CString& strPlaces)
{
    for (int i = 0; i < strPlaces.GetLength(); ++i) {
        if (IsPartSeparator(strPlaces[i]))
            return i;
    }
    return -1;
}

int CQorEdit::MarkedSeparatorLeft()
{
    return IsRetyping() && FirstSeparatorIn(m_strRetype) >= 0;
}

// A separator typed over a mark that held one stands for it: the places marked before it that
// were not typed again go (15. marked in 15.03.2024 and 1.04 typed gave 1.043.2024, 12: marked
// in 12:30 and 9:45 typed gave 9:30).
CString CQorEdit::PlacesLeftWith(const CString& strPlaces, char ch)
{
    int nSep = IsPartSeparator(ch) ? FirstSeparatorIn(strPlaces) : -1;
    return strPlaces.Mid(nSep >= 0 ? nSep + 1 : 1);
}

int CQorEdit::RetypingGoesOn()
{
    if (GetInsertMode() || !m_bRetyping)
        return 0;
    // Data changed by anything but this typing (pasted, undone, set by the host) ends it.
    CString strData;
    GetData(strData, 1);
    return strData == m_strRetyped;
}

void CQorEdit::SetRetyping(const CString& strPlaces)
{
    m_strRetype = GetInsertMode() ? CString() : strPlaces;
    m_bRetyping = !GetInsertMode();
    GetData(m_strRetyped, 1);
}

void CQorEdit::KeepRetyping(int bGoesOn, const CString& strPlaces)
{
    if (bGoesOn)
        SetRetyping(strPlaces);
    else
        EndRetyping();
}

CString CQorEdit::RetypePlacesWith(int nFrom, int nTo)
{
    CString strLeft = RetypingGoesOn() ? m_strRetype : CString();
    CString strRemoved = DataIn(nTo, nFrom);
    return nFrom <= m_nCaret ? strRemoved + strLeft : strLeft + strRemoved;
}

int CQorEdit::DataPosAt(int nIndex)
{
    int nPos = GetNextDataPos(-1);
    for (; nIndex > 0 && nPos >= 0 && nPos < MaskLength(); --nIndex)
        nPos = GetNextDataPos(nPos);
    return nPos;
}

CString CQorEdit::DataIn(int nFrom, int nTo) const
{
    CString strData;
    for (int i = nFrom < 0 ? 0 : nFrom; i < nTo && i < MaskLength(); ++i) {
        if (IsDataPos(i))
            strData += m_strData[i];
    }
    return strData;
}

// The selection is copied and, unless the edit is read-only, removed; a removal that would
// take other characters with it is refused (the copy stays on the clipboard) and the
// result is 0. In overwrite mode the places of the selection go to the typing that follows,
// as with the deletion keys (15 marked in 15.03.2024, Shift+Delete and 10 gave .10.2024).
int CQorEdit::CutSelection()
{
    OnEditCopy(0, 0);
    if (m_bReadOnly)
        return 1;
    CString strBefore = m_strData;
    CString strRetype = RetypePlacesWith(m_nSelEnd, m_nSelStart);
    if (!RemoveChars(m_nSelEnd, m_nSelStart, 1))
        return 0;
    if (m_strData != strBefore) {
        DynMaske();
        SetRetyping(strRetype);
        RefreshDisplay(0);
        MoveCursor(5, 0, m_nSelStart);
        NotifyParent(EN_CHANGE);
    }
    return 1;
}

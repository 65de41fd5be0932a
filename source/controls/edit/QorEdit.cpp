// CQorEdit: mask language, data model, positions and character shifting.
#include "controls/edit/QorEdit.h"

IMPLEMENT_DYNAMIC(CQorEdit, CWnd)

CString CQorEdit::m_strMaskChars = "9ANLUX";
char CQorEdit::m_cDez = ',';
char CQorEdit::m_cSeparator = '.';
char CQorEdit::m_cDateSep = '.';
char CQorEdit::m_cTimeSep = ':';

namespace {
const int kDataBit = 0x80;

int IsAsciiLetter(unsigned char ch)
{
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

int IsAsciiDigit(unsigned char ch)
{
    return ch >= '0' && ch <= '9';
}

// Parses a mask text into the stored mask (mask characters with the high bit set) and
// the kind of each position. The kinds are kept apart from the bytes, so that every
// byte of the code page can be a literal, including those that look like a marked mask
// character.
void ParseMask(const CString& strText, CString& strParsed, CString& strKinds)
{
    strParsed.Empty();
    strKinds.Empty();
    int bEscape = 0;
    for (int i = 0; i < strText.GetLength(); ++i) {
        char ch = strText[i];
        int bMaskChar = ch != '\0' && CQorEdit::m_strMaskChars.Find(ch) >= 0;
        if (!bEscape && !bMaskChar && ch == '/') {
            bEscape = 1;
            continue;
        }
        int bData = bMaskChar && !bEscape;
        strParsed += bData ? (char)(ch + kDataBit) : ch;
        strKinds += bData ? 'D' : 'L';
        bEscape = 0;
    }
}

CString RowOfX(int nCount)
{
    CString str;
    for (int i = 0; i < nCount; ++i)
        str += 'X';
    return str;
}
}

CQorEdit::CQorEdit()
    : m_chPrompt(' '), m_nEditKind(eKindPlain), m_nVK(0), m_nNK(0), m_bSeparator(0), m_nSelStart(0),
      m_nSelEnd(0), m_nCaret(-1), m_bInsertCapable(1), m_bAutoSelect(1), m_bReadOnly(0), m_bNotifiedKnown(0), m_nLastKey(0),
      m_nKeyDown(0), m_chKeyOwn(0), m_chKeyTyped(0), m_chAccent(0), m_bCharDue(0), m_bTypingAlone(0), m_bKeyConsumed(0),
      m_nKeyCaret(-1), m_nKeySelStart(0), m_nKeySelEnd(0), m_bKeyBeeped(0), m_bModify(0), m_bNoWarning(0),
      m_dwBehaviorMode(0), m_crText((COLORREF)-1), m_crBack((COLORREF)-1), m_crSelText((COLORREF)-1), m_crSelBack((COLORREF)-1), m_b3D(1), m_hFont(NULL),
      m_bCreatedByCode(0), m_bSubclassed(0), m_bMouseCapture(0), m_bNoFocusNotify(0), m_bReturnSeen(0), m_nLastCapturePos(-1),
      m_dwStyle(0), m_bRetyping(0), m_bUnshownValue(0)
{
}

CQorEdit::~CQorEdit()
{
    m_hFont = NULL;
}

// ---- mask language -------------------------------------------------------------------------------

void CQorEdit::ParseMaskString(CString& strMask)
{
    CString strParsed;
    ParseMask(strMask, strParsed, m_strKinds);
    strMask = strParsed;
}

int CQorEdit::IsMaskLiteral(char ch)
{
    return ((unsigned char)ch & kDataBit) == 0;
}

int CQorEdit::IsDataPos(int nPos) const
{
    return nPos >= 0 && nPos < m_strKinds.GetLength() && m_strKinds[nPos] == 'D';
}

// The edit's own mask knows the kind of each position; for any other mask text the
// high bit decides.
int CQorEdit::IsDataIn(const CString& strMask, int nPos)
{
    if (&strMask == &m_strMask)
        return IsDataPos(nPos);
    return !IsMaskLiteral(strMask[nPos]);
}

int CQorEdit::IsCharValid(UINT nPos, char& ch, const CString& strMask)
{
    if (nPos >= (UINT)strMask.GetLength() || ch == '\0' || !TakesChar(ch))
        return 0;
    if (!IsDataIn(strMask, (int)nPos))
        return 0;
    unsigned char m = (unsigned char)strMask[(int)nPos];
    unsigned char c = (unsigned char)ch;
    switch (m - kDataBit) {
    case '9': return IsAsciiDigit(c);
    case 'A': return IsAsciiLetter(c);
    case 'N': return IsAsciiLetter(c) || IsAsciiDigit(c);
    case 'L':
        if (!IsAsciiLetter(c))
            return 0;
        if (c <= 'Z')
            ch = (char)(c + ('a' - 'A'));
        return 1;
    case 'U':
        if (!IsAsciiLetter(c))
            return 0;
        if (c >= 'a')
            ch = (char)(c - ('a' - 'A'));
        return 1;
    case 'X': return 1;
    default: return 0;
    }
}

void CQorEdit::BuildDisplayStr(CString& strMask, CString& strData)
{
    strData = strMask;
    for (int i = 0; i < strMask.GetLength(); ++i) {
        if (IsDataIn(strMask, i))
            strData.SetAt(i, m_chPrompt);
    }
}

// The display ends at the first unfilled data position; a literal equal to the prompt
// character does not end it.
void CQorEdit::RefreshDisplay(int /*nUnused*/)
{
    int nEnd = 0;
    while (nEnd < m_strData.GetLength() && !(IsDataPos(nEnd) && m_strData[nEnd] == m_chPrompt))
        ++nEnd;
    m_strDisplay = m_strData.Left(nEnd);
    InvalidateInner();
}

// Data written by code: the selection and the caret stay within the new display text, and
// whatever the parent last heard of no longer tells whether the next edit changed anything.
// The caret is drawn anew in the focused field, since the characters before it changed (the
// window is asked for the focus last: a read-only field, such as a sum, is written often).
void CQorEdit::DataSetByCode()
{
    m_bNotifiedKnown = 0;
    m_bUnshownValue = 0;
    int n = m_strDisplay.GetLength();
    if (m_nSelEnd > n || m_nCaret > n) {
        m_nSelStart = m_nSelStart < n ? m_nSelStart : n;
        m_nSelEnd = n;
        m_nCaret = n;
    }
    if (!m_bReadOnly && m_nCaret >= 0 && ::IsWindow(m_hWnd) && ::GetFocus() == m_hWnd)
        PlaceCaret(m_nCaret);
}

void CQorEdit::InvalidateInner()
{
    if (!::IsWindow(m_hWnd))
        return;
    RECT rc;
    ::GetClientRect(m_hWnd, &rc);
    ::InflateRect(&rc, -1, -1);
    ::InvalidateRect(m_hWnd, &rc, TRUE);
}

// ---- mask ----------------------------------------------------------------------------------------------

// A new mask starts a new field: nothing to undo, and the display shows the new mask's
// literals up to its first data position.
int CQorEdit::SetMask(const char* pszMask, int bAsGiven)
{
    ApplyMask(pszMask, bAsGiven);
    m_strUndoMask.Empty();
    m_strUndoData.Empty();
    m_strUndoKinds.Empty();
    m_strNotified = m_strData;
    m_bNotifiedKnown = 1;
    RefreshDisplay(0);
    return 1;
}

void CQorEdit::ApplyMask(const char* pszMask, int bAsGiven)
{
    CString strMask = pszMask ? pszMask : "";
    if (m_nEditKind == eKindDate || m_nEditKind == eKindGebDate) {
        if (strMask != "XXXXXX")
            strMask = "XXXXXXXXXX";
    } else if (m_nEditKind == eKindTime) {
        strMask = RowOfX(strMask.GetLength() <= 5 ? 5 : strMask.GetLength());
    } else if ((m_nEditKind == eKindFloat || m_nEditKind == eKindInt) && !bAsGiven) {
        m_nVK = -1;
        m_nNK = 0;
        if (strMask.IsEmpty())
            strMask = m_nEditKind == eKindFloat ? "9999999999,99" : "XXXXXXXXXX";
        int nSep = -1;
        if (m_nEditKind == eKindFloat) {
            for (int i = 0; i < strMask.GetLength(); ++i) {
                if (strMask[i] == ',' || strMask[i] == '.')
                    nSep = i;
            }
        }
        m_nVK = nSep >= 0 ? nSep : strMask.GetLength();
        m_nNK = nSep >= 0 ? strMask.GetLength() - nSep - 1 : 0;
        strMask = RowOfX(strMask.GetLength() + 1);
    }
    m_strMask = strMask;
    ParseMaskString(m_strMask);
    BuildDisplayStr(m_strMask, m_strData);
}

// ---- positions -------------------------------------------------------------------------------------------

int CQorEdit::GetNextDataPos(int nPos)
{
    int n = MaskLength();
    if (nPos < -1 || nPos > n)
        return -1;
    if (n == 0 || nPos == n)
        return nPos;
    for (int i = nPos + 1; i < n; ++i) {
        if (IsDataPos(i))
            return i;
    }
    return n;
}

int CQorEdit::GetPrevDataPos(int nPos)
{
    int n = MaskLength();
    for (int i = (nPos > n ? n : nPos) - 1; i >= 0; --i) {
        if (IsDataPos(i))
            return i;
    }
    return -1;
}

int CQorEdit::FindLastFilledDataPos(int nPos)
{
    int n = MaskLength();
    auto filled = [this](int p) { return IsDataPos(p) && m_strData[p] != m_chPrompt; };
    if (nPos >= n) {
        if (filled(nPos - 1))
            return nPos;
        nPos = nPos - 1;
    }
    if (nPos < 0)
        return GetNextDataPos(-1);
    if (filled(nPos))
        return nPos;
    if (!IsDataPos(nPos)) {
        int nNext = GetNextDataPos(nPos);
        if (nNext < n && filled(nNext))
            return nPos;
        nPos = GetPrevDataPos(nPos);
    }
    while (nPos > 0 && IsDataPos(nPos) && m_strData[nPos] == m_chPrompt) {
        int nPrev = GetPrevDataPos(nPos);
        if (nPrev < 0)
            break;
        nPos = nPrev;
    }
    if (nPos > 0 && filled(nPos))
        return nPos + 1;
    if (nPos == 0 && filled(0))
        return 1;
    return GetNextDataPos(-1);
}

// ---- inserting and removing characters -----------------------------------------------------------------

// Whether ch may move into the data position nPos: an unfilled mark always, a character
// when the position's mask character takes it (possibly changing its case).
int CQorEdit::MovesTo(int nPos, char& ch)
{
    return ch == m_chPrompt || IsCharValid((UINT)nPos, ch, m_strMask);
}

void CQorEdit::TakeSnapshot(const CString& strData)
{
    m_strUndoMask = m_strMask;
    m_strUndoData = strData;
    m_strUndoKinds = m_strKinds;
}

int CQorEdit::PushChar(int nPos, char ch, int bRedraw)
{
    // Only a data position can take a character (position n lies beyond the data).
    if (!IsDataPos(nPos))
        return 0;
    int nLast = GetPrevDataPos(MaskLength());
    if (nLast < 0)
        return 0;
    int nFilled = nLast;
    while (nFilled >= 0 && m_strData[nFilled] == m_chPrompt)
        nFilled = GetPrevDataPos(nFilled);
    if (nFilled == nLast)
        return 0;
    // Every character must fit the position it moves to, or nothing moves.
    CString strShifted = m_strData;
    for (int p = nFilled; p >= nPos; p = GetPrevDataPos(p)) {
        char chMoved = m_strData[p];
        if (!MovesTo(GetNextDataPos(p), chMoved))
            return 0;
        strShifted.SetAt(GetNextDataPos(p), chMoved);
    }
    strShifted.SetAt(nPos, ch);
    m_strData = strShifted;
    if (bRedraw)
        RefreshDisplay(0);
    return 1;
}

// Closes the gap from data position nTo up to nFrom: every data character from nFrom on moves
// to the next free place, and the places left over become unfilled. When a character would
// not fit the place it comes to, nothing moves and the result is 0: a removal never takes
// other characters with it. Otherwise (also when there is no gap to close) the result is 1.
int CQorEdit::PullChar(int nFrom, int nTo, int bSnapshot)
{
    int n = MaskLength();
    if (nFrom < 0 || nFrom > n || nTo < 0)
        return 1;
    if (!IsDataPos(nTo)) {
        nTo = GetNextDataPos(nTo);
        if (nTo > nFrom || nTo < 0)
            return 1;
    }
    if (nFrom < n && !IsDataPos(nFrom))
        nFrom = GetNextDataPos(nFrom);
    // A gap runs from nTo up to nFrom; the other way round there is nothing to close.
    if (nTo > nFrom)
        return 1;
    CString strShifted = m_strData;
    for (; nFrom < n; nFrom = GetNextDataPos(nFrom)) {
        char ch = m_strData[nFrom];
        if (!MovesTo(nTo, ch))
            return 0;
        strShifted.SetAt(nTo, ch);
        nTo = GetNextDataPos(nTo);
    }
    for (; nTo < n; nTo = GetNextDataPos(nTo))
        strShifted.SetAt(nTo, m_chPrompt);
    if (bSnapshot)
        TakeSnapshot(m_strData);
    m_strData = strShifted;
    return 1;
}

int CQorEdit::ClearDataRange(int nStart, int nEnd)
{
    if (nStart < 0 || nEnd < 0 || nEnd > MaskLength() || nEnd < nStart)
        return -1;
    if (GetInsertMode()) {
        if (!PullChar(nEnd, nStart, 1))
            return -1;
    } else {
        for (int i = nStart; i < nEnd; ++i) {
            if (IsDataPos(i))
                m_strData.SetAt(i, m_chPrompt);
        }
    }
    NotifyParent(EN_CHANGE);
    return nStart;
}

// ---- data ---------------------------------------------------------------------------------------------------

int CQorEdit::SetData(const char* pszText, int nStart, int bInsert, int bSkipInvalid)
{
    int n = MaskLength();
    if (n == 0 || nStart < 0 || nStart >= n || pszText == NULL)
        return 0;
    if (nStart == 0)
        BuildDisplayStr(m_strMask, m_strData);
    int nPos = nStart;
    if (!IsDataPos(nPos)) {
        nPos = GetNextDataPos(nPos);
        if (nPos >= n || nPos < 0)
            return 0;
    }
    for (const char* p = pszText; *p && nPos < n; ++p) {
        char ch = *p;
        if (IsCharValid((UINT)nPos, ch, m_strMask)) {
            if (bInsert)
                PushChar(nPos, ch, 0);
            else
                m_strData.SetAt(nPos, ch);
            nPos = GetNextDataPos(nPos);
        } else if (!bSkipInvalid && ch == m_chPrompt) {
            nPos = GetNextDataPos(nPos);
        }
    }
    RefreshDisplay(0);
    DataSetByCode();
    return 1;
}

int CQorEdit::SetData(CString& strText, int nStart, int bInsert, int bSkipInvalid)
{
    return SetData((const char*)strText, nStart, bInsert, bSkipInvalid);
}

void CQorEdit::GetData(CString& strOut, int bTrim) const
{
    strOut.Empty();
    for (int i = 0; i < MaskLength(); ++i) {
        if (IsDataPos(i))
            strOut += m_strData[i] == m_chPrompt ? ' ' : m_strData[i];
    }
    if (bTrim)
        strOut.TrimRight(' ');
}

void CQorEdit::GetData(char* pszBuffer, int nSize, int bTrim) const
{
    if (pszBuffer == NULL || nSize < 1)
        return;
    CString strData;
    GetData(strData, bTrim);
    int nCount = strData.GetLength() < nSize - 1 ? strData.GetLength() : nSize - 1;
    memcpy(pszBuffer, (const char*)strData, nCount);
    pszBuffer[nCount] = '\0';
}

void CQorEdit::ClearData()
{
    if (!m_bSubclassed)
        return;
    BuildDisplayStr(m_strMask, m_strData);
    RefreshDisplay(0);
}

int CQorEdit::GetText(CString& strOut) const
{
    strOut = m_strDisplay;
    return 1;
}

int CQorEdit::GetText(char* pszBuffer, int nCount) const
{
    if (pszBuffer == NULL || nCount < 0)
        return 0;
    // Never read beyond the display text.
    int nCopy = nCount < m_strDisplay.GetLength() ? nCount : m_strDisplay.GetLength();
    memcpy(pszBuffer, (const char*)m_strDisplay, nCopy);
    pszBuffer[nCopy] = '\0';
    return 1;
}

void CQorEdit::SetPromptChar(char ch)
{
    if (ch == '\0')
        return;
    for (int i = 0; i < MaskLength(); ++i) {
        if (IsDataPos(i) && m_strData[i] == m_chPrompt)
            m_strData.SetAt(i, ch);
    }
    // The undo snapshot marks its unfilled positions the same way.
    for (int i = 0; i < m_strUndoData.GetLength() && i < m_strUndoKinds.GetLength(); ++i) {
        if (m_strUndoKinds[i] == 'D' && m_strUndoData[i] == m_chPrompt)
            m_strUndoData.SetAt(i, ch);
    }
    m_chPrompt = ch;
    RefreshDisplay(0);
}

// ---- thousands regrouping ---------------------------------------------------------------------------------

void CQorEdit::DynMaske()
{
    if (!m_bSeparator)
        return;
    CString strOld;
    GetData(strOld, 0);
    int bNegative = !strOld.IsEmpty() && strOld[0] == '-';
    int k = strOld.Find(m_cDez);
    int bDecimal = k >= 0;
    if (!bDecimal) {
        k = strOld.Find(' ');
        if (k < 0)
            k = strOld.GetLength();
    }
    CString strNew;
    int nX = 0;
    for (int i = k - 1; i >= 0; --i) {
        strNew = CString('X', 1) + strNew;
        if (++nX % 3 == 0 && i - bNegative > 0)
            strNew = CString(m_cSeparator, 1) + strNew;
    }
    int nMore = m_nNK + m_nVK - k + 2 + bDecimal + bNegative;
    if (nMore > 0)
        strNew += RowOfX(nMore);

    CString strParsed, strKinds;
    ParseMask(strNew, strParsed, strKinds);
    if (strParsed.GetLength() == MaskLength()) {
        int bSame = 1;
        for (int i = 0; i < MaskLength() && bSame; ++i) {
            if ((m_strMask[i] == m_cSeparator || strParsed[i] == m_cSeparator) && m_strMask[i] != strParsed[i])
                bSame = 0;
        }
        if (bSame)
            return;
    }
    auto countSeps = [](const CString& str, int nUpTo) {
        int nCount = 0;
        for (int i = 0; i <= nUpTo && i < str.GetLength(); ++i)
            nCount += str[i] == m_cSeparator;
        return nCount;
    };
    int nSelStart = m_nSelStart;
    int nOldSeps = countSeps(m_strMask, nSelStart);
    ApplyMask(strNew, 1);
    SetData(strOld, 0, 0, 1);
    int nPos = nSelStart + countSeps(m_strMask, nSelStart) - nOldSeps;
    if (nPos < MaskLength() && nPos >= 0 && m_strMask[nPos] == m_cSeparator)
        --nPos;
    MoveCursor(5, 0, nPos);
}

// ---- simple members ------------------------------------------------------------------------------------------

void CQorEdit::SetInsertMode(int /*bInsert*/)
{
}

int CQorEdit::GetInsertMode()
{
    return 1;
}

void CQorEdit::Inc(int /*nStep*/)
{
}

int CQorEdit::IsDataValid(char* /*pszText*/)
{
    return 1;
}

void CQorEdit::ParseAddInfo(CString& /*strOptions*/)
{
}

int CQorEdit::SkipDataPos(int /*nPos*/)
{
    return 0;
}

int CQorEdit::IsPartSeparator(char /*ch*/)
{
    return 0;
}

int CQorEdit::PartTakesMore(int /*nSepPos*/, char /*ch*/)
{
    return 0;
}

int CQorEdit::TakesChar(char /*ch*/)
{
    return 1;
}

void CQorEdit::SetColor(COLORREF crText, COLORREF crBack, COLORREF crSelText, COLORREF crSelBack)
{
    m_crText = crText;
    m_crBack = crBack;
    m_crSelText = crSelText;
    m_crSelBack = crSelBack;
    Repaint();
}

void CQorEdit::GetColor(COLORREF& crText, COLORREF& crBack, COLORREF& crSelText, COLORREF& crSelBack) const
{
    crText = m_crText;
    crBack = m_crBack;
    crSelText = m_crSelText;
    crSelBack = m_crSelBack;
}

CFont* CQorEdit::GetFont() const
{
    return m_hFont ? CFont::FromHandle(m_hFont) : NULL;
}

void CQorEdit::SetBehaviorMode(DWORD dwMode)
{
    m_dwBehaviorMode = dwMode;
    if (::IsWindow(m_hWnd))
        ::SetWindowPos(m_hWnd, NULL, 0, 0, 0, 0,
                       SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Repaint();
}

// Paints the whole field with its frame now, after a change of its look.
void CQorEdit::Repaint()
{
    if (::IsWindow(m_hWnd))
        ::RedrawWindow(m_hWnd, NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CQorEdit::ModifyBehaviorMode(DWORD dwAdd, DWORD dwRemove)
{
    SetBehaviorMode(dwAdd | (m_dwBehaviorMode & ~dwRemove));
}

void CQorEdit::SetReadOnly(int bReadOnly)
{
    if ((bReadOnly != 0) == (m_bReadOnly != 0))
        return;
    m_bReadOnly = bReadOnly;
    if (::IsWindow(m_hWnd)) {
        ::EnableWindow(m_hWnd, !bReadOnly);
        ::InvalidateRect(m_hWnd, NULL, TRUE);
    }
}

void CQorEdit::GetSel(int& nStart, int& nEnd) const
{
    nStart = m_nSelStart;
    nEnd = m_nSelEnd;
}

void CQorEdit::SetSel(int nStart, int nEnd)
{
    if (::IsWindow(m_hWnd))
        ::SendMessage(m_hWnd, EM_SETSEL, (WPARAM)nStart, (LPARAM)nEnd);
}

void CQorEdit::ShowNoValue()
{
    SetData("", 0, 0, 1);
    m_bUnshownValue = 1;
}

void CQorEdit::NotifyParent(UINT nCode)
{
    if (!::IsWindow(m_hWnd))
        return;
    HWND hParent = ::GetParent(m_hWnd);
    if (hParent)
        ::SendMessage(hParent, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(m_hWnd), nCode), (LPARAM)m_hWnd);
}

// CQorEdit as a window: creation, caret and selection, keys, characters, the EDIT
// messages and painting.
#include "controls/edit/QorEdit.h"
#include "controls/edit/QorEditBorder.h"
#include "controls/edit/QorEditKeys.h"
#include "controls/menus/TrackMenu.h"
#include "foundation/shell/QvSafeLoad.h"
#include "../../../resources/QvTool/resource.h"
#include <cctype>
#include <cstring>

BEGIN_MESSAGE_MAP(CQorEdit, CWnd)
    ON_WM_ENABLE()
    ON_WM_CREATE()
    ON_WM_NCCREATE()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_SYSKEYDOWN()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_CHAR()
    ON_MESSAGE(WM_DEADCHAR, OnDeadChar)
    ON_WM_MOUSEACTIVATE()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONUP()
    ON_WM_VSCROLL()
    ON_WM_GETDLGCODE()
    ON_MESSAGE(WM_COPY, OnEditCopy)
    ON_MESSAGE(WM_PASTE, OnEditPaste)
    ON_MESSAGE(WM_CUT, OnEditCut)
    ON_MESSAGE(EM_UNDO, OnEditUndo)
    ON_MESSAGE(EM_CANUNDO, OnEditCanUndo)
    ON_MESSAGE(EM_EMPTYUNDOBUFFER, OnEditEmptyUndoBuffer)
    ON_MESSAGE(EM_REPLACESEL, OnEditReplaceSel)
    ON_MESSAGE(EM_SETSEL, OnSetSel)
    ON_MESSAGE(EM_GETSEL, OnGetSel)
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_MESSAGE(WM_GETTEXT, OnGetText)
    ON_MESSAGE(WM_GETTEXTLENGTH, OnGetTextLength)
    ON_MESSAGE(EM_LINELENGTH, OnGetTextLength)
    ON_MESSAGE(WM_SETFONT, OnSetFont)
    ON_MESSAGE(WM_GETFONT, OnGetFont)
    ON_MESSAGE(EM_SETMODIFY, OnSetModify)
    ON_MESSAGE(EM_GETMODIFY, OnGetModify)
    ON_MESSAGE(EM_SETREADONLY, OnSetReadOnly)
    ON_COMMAND(ID_QV_EDIT_UNDO, OnUndo)
    ON_COMMAND(ID_QV_EDIT_COPY, OnCopy)
    ON_COMMAND(ID_QV_EDIT_CUT, OnCut)
    ON_COMMAND(ID_QV_EDIT_PASTE, OnPaste)
    ON_COMMAND(ID_QV_EDIT_CLEAR, OnClearCmd)
    ON_COMMAND(ID_QV_EDIT_SELECTALL, OnSelectAll)
    ON_COMMAND(ID_QV_EDIT_DELETEALL, OnDeleteAll)
    ON_COMMAND(ID_QV_EDIT_CALCULATOR, OnRechner)
    ON_COMMAND(ID_QV_EDIT_OVERWRITE, OnInsertModeCmd)
    ON_UPDATE_COMMAND_UI(ID_QV_EDIT_UNDO, OnUpdateUndo)
    ON_UPDATE_COMMAND_UI(ID_QV_EDIT_COPY, OnUpdateCopy)
    ON_UPDATE_COMMAND_UI(ID_QV_EDIT_CUT, OnUpdateCut)
    ON_UPDATE_COMMAND_UI(ID_QV_EDIT_PASTE, OnUpdatePaste)
    ON_UPDATE_COMMAND_UI(ID_QV_EDIT_CLEAR, OnUpdateClear)
    ON_UPDATE_COMMAND_UI(ID_QV_EDIT_SELECTALL, OnUpdateSelectAll)
    ON_UPDATE_COMMAND_UI(ID_QV_EDIT_DELETEALL, OnUpdateDeleteAll)
    ON_UPDATE_COMMAND_UI(ID_QV_EDIT_CALCULATOR, OnUpdateRechner)
    ON_UPDATE_COMMAND_UI(ID_QV_EDIT_OVERWRITE, OnUpdateInsertMode)
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
    ON_MESSAGE(WM_CLEAR, OnClear)
END_MESSAGE_MAP()

// ---- creation ---------------------------------------------------------------------------------------

int CQorEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (pParentWnd == NULL)
        return 0;
    m_bCreatedByCode = 1;
    LPCTSTR pszClass = AfxRegisterWndClass(CS_PARENTDC | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, NULL,
                                           (HBRUSH)(COLOR_MENU + 1), NULL);
    return CWnd::Create(pszClass, "", dwStyle | WS_CHILD, rect, pParentWnd, nID) ? 1 : 0;
}

int CQorEdit::SubclassEdit(UINT nID, CWnd* pParent)
{
    if (nID == 0 || pParent == NULL || !pParent->IsKindOf(RUNTIME_CLASS(CDialog)))
        return 0;
    // The item got the dialog's font before it was taken over; the edit draws with it.
    HFONT hFont = (HFONT)::SendDlgItemMessage(pParent->m_hWnd, nID, WM_GETFONT, 0, 0);
    if (!SubclassDlgItem(nID, pParent))
        return 0;
    m_hFont = hFont;
    m_bSubclassed = 1;
    m_dwStyle = (DWORD)::GetWindowLong(m_hWnd, GWL_STYLE);
    if (m_dwStyle & ES_READONLY)
        m_bReadOnly = 1;
    return 1;
}

BOOL CQorEdit::OnNcCreate(LPCREATESTRUCT lpCreateStruct)
{
    LONG style = lpCreateStruct->style;
    if (style & ES_MULTILINE) {
        if (m_nEditKind == eKindInt)
            m_bSeparator = 1;
        style &= ~ES_MULTILINE;
    }
    if (style & ES_READONLY) {
        m_bReadOnly = 1;
        style |= WS_DISABLED;
    }
    lpCreateStruct->style = style;
    ::SetWindowLong(m_hWnd, GWL_STYLE, style);
    return (BOOL)Default();
}

int CQorEdit::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    CString strMask = lpCreateStruct->lpszName ? lpCreateStruct->lpszName : "";
    int nBar = strMask.Find('|');
    if (nBar >= 0) {
        CString strOptions = strMask.Mid(nBar + 1);
        ParseAddInfo(strOptions);
        strMask = strMask.Left(nBar);
    }
    int nResult = (int)Default();
    QorEditBorder::Attach(m_hWnd);
    if (!::IsWindowEnabled(m_hWnd))
        ::EnableScrollBar(m_hWnd, SB_VERT, ESB_DISABLE_BOTH);
    SetMask(strMask, 0);
    // The field shows its mask text until the first refresh.
    m_strDisplay = strMask;
    return nResult;
}

int CQorEdit::IsDialogParent() const
{
    CWnd* pParent = CWnd::FromHandle(::GetParent(m_hWnd));
    return pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CDialog));
}

// A dialog, or a window the system runs as a dialog: Tab and Escape belong to it.
int CQorEdit::HasDialogLikeParent() const
{
    HWND hParent = ::GetParent(m_hWnd);
    if (hParent == NULL)
        return 0;
    char szClass[16] = "";
    ::GetClassName(hParent, szClass, sizeof szClass);
    return IsDialogParent() || strcmp(szClass, "#32770") == 0;
}

BOOL CQorEdit::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // A change notification reaches the parent whenever the content changed since the
    // last one it got; keys that changed nothing are not reported.
    if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE) {
        if (m_bNotifiedKnown && m_strData == m_strNotified)
            return TRUE;
        m_strNotified = m_strData;
        m_bNotifiedKnown = 1;
    }
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}



// ---- focus -------------------------------------------------------------------------------------------

void CQorEdit::OnSetFocus(CWnd* /*pOldWnd*/)
{
    if (!m_bNoFocusNotify)
        NotifyParent(EN_SETFOCUS);
    m_bNoFocusNotify = 0;
    m_bReturnSeen = ::GetKeyState(VK_RETURN) < 0;
    EndCapture();
    EndRetyping();
    if (m_bAutoSelect) {
        m_nSelStart = m_nSelEnd = 0;
        MoveCursor(3, 0, 0);
        MoveCursor(4, 1, 0);
    } else {
        MoveCursor(4, 0, 0);
    }
}

void CQorEdit::OnKillFocus(CWnd* /*pNewWnd*/)
{
    EndCapture();
    EndRetyping();
    m_left = {m_strMask, m_strKinds, m_strData, m_nVK, m_nNK};
    m_nCaret = m_nSelStart = m_nSelEnd = 0;
    ::HideCaret(m_hWnd);
    ::DestroyCaret();
    InvalidateInner();
    // An attached system edit would announce the focus loss before the derived edits have
    // checked their value, and they announce it themselves afterwards.
    if (!m_bSubclassed || m_nEditKind == eKindPlain)
        Default();
}

void CQorEdit::ShowAsLeft()
{
    if (m_left.strMask.IsEmpty())
        return;
    m_strMask = m_left.strMask;
    m_strKinds = m_left.strKinds;
    m_strData = m_left.strData;
    m_nVK = m_left.nVK;
    m_nNK = m_left.nNK;
    RefreshDisplay(0);
    DataSetByCode();
    NotifyParent(EN_CHANGE);
}

// ---- keys and characters ----------------------------------------------------------------------------


// Ctrl+C, V, X and Z. Their control character must not reach an "X" position as data.
void CQorEdit::ClipboardKey(UINT nChar)
{
    if (nChar == 'C')
        OnEditCopy(0, 0);
    else if (nChar == 'V')
        OnEditPaste(0, 0);
    else if (nChar == 'X' && m_nSelStart != m_nSelEnd)
        OnEditCut(0, 0);
    else if (nChar == 'Z')
        OnEditUndo(0, 0);
    m_bKeyConsumed = 1;
}

void CQorEdit::OnKeyDown(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/)
{
    int bShift = ::GetKeyState(VK_SHIFT) < 0;
    int bCtrl = ::GetKeyState(VK_CONTROL) < 0;
    m_bKeyConsumed = 0;
    m_nKeyDown = nChar;
    m_chKeyOwn = QorEditKeys::OwnCharOf(nChar);
    m_chKeyTyped = 0;
    m_bCharDue = QorEditKeys::TypesCharacter(nChar);
    m_strKeyData = m_strData;
    m_nKeyCaret = m_nCaret;
    m_nKeySelStart = m_nSelStart;
    m_nKeySelEnd = m_nSelEnd;
    m_bKeyBeeped = 0;
    if (QorEditKeys::EndsTyping(nChar))
        EndRetyping();
    switch (nChar) {
    case VK_PACKET:
        // The packet an on-screen keyboard sends for a character: the character follows alone and
        // is typed as its key types it (the key filters refused the packet, so that no digit came
        // through). A character no key types goes through the key filters as this packet.
        if (!m_bTypingAlone) {
            m_bCharDue = 0;
            m_bKeyConsumed = 1;
        }
        break;
    case VK_BACK:
    case VK_DELETE:
        m_bKeyConsumed = 1;
        // A refused deletion did not happen: a run of deletions to be undone as a whole
        // goes on from the key before it.
        if (!m_bReadOnly && !(nChar == VK_BACK ? BackspaceKey() : DeleteKey(bShift, bCtrl)))
            return;
        break;
    case VK_INSERT:
        if (bShift) {
            OnEditPaste(0, 0);
        } else if (bCtrl) {
            OnEditCopy(0, 0);
        } else if (m_bInsertCapable && !m_bReadOnly) {
            SetInsertMode(!GetInsertMode());
            if (::GetFocus() == m_hWnd)
                PlaceCaret(m_nCaret < 0 ? 0 : m_nCaret);
        }
        break;
    case VK_UP:
    case VK_DOWN:
        m_nLastKey = nChar;
        StepKey(nChar == VK_UP ? 1 : -1);
        break;
    case VK_RETURN:
        m_bReturnSeen = 1;
        DialogKey(nChar);
        break;
    case VK_TAB:
    case VK_ESCAPE:
        DialogKey(nChar);
        break;
    case VK_HOME: MoveCursor(3, bShift, 0); break;
    case VK_END: MoveCursor(4, bShift, 0); break;
    case VK_LEFT: MoveCursor(1, bShift, 0); break;
    case VK_RIGHT: MoveCursor(2, bShift, 0); break;
    case 'C':
    case 'V':
    case 'X':
    case 'Z':
        if (bCtrl)
            ClipboardKey(nChar);
        break;
    default:
        break;
    }
    m_nLastKey = nChar;
}

// A key consumed by the key handlers holds back the characters of its key down, and no other: a
// character sent without its key (WM_CHAR alone) after a key that types none or after the
// consumed key's release is typed (after the Insert key, such a character was swallowed). The
// accent of a dead key comes before the key's own character and is held back with it: "^" and 5
// refused after 12,34 gave 12,345. So it is where the key's own character is not known (the pad's
// decimal key, a key with Shift): the accent ended the hold, and "^" with the pad's comma refused
// after 12,34 showed "12,34,", with Shift+7 refused after 1 in a date "1/". Nor does the accent
// take the character a key filter lets the key type instead: "^" with the pad's comma after 12
// showed "12,,". A character that came without its key passes the key filters as its key (3 and 4
// sent over the marked "8," of 12.345.678,12 gave 12.345.673412, 6 sent after 2,90 gave 2,906).
void CQorEdit::OnChar(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/)
{
    bool bAccent = m_chAccent != 0 && (unsigned char)nChar == (unsigned char)m_chAccent;
    m_chAccent = 0;
    if (m_bReadOnly) {
        m_bKeyConsumed = 0;
        return;
    }
    if (!bAccent && !m_bCharDue && QorEditKeys::IsTypedChar(nChar & 0xFF)) {
        TypeAsItsKey((char)nChar);
        return;
    }
    if (!bAccent && (m_chKeyOwn == 0 || toupper((unsigned char)nChar) == (unsigned char)m_chKeyOwn))
        m_bCharDue = 0;
    TakeChar(nChar, bAccent);
}

void CQorEdit::TakeChar(UINT nChar, bool bAccent)
{
    if (m_bKeyConsumed && !QorEditKeys::TypesNoCharacter(m_nKeyDown)) {
        if (!bAccent && (m_chKeyOwn == 0 || toupper((unsigned char)nChar) == (unsigned char)m_chKeyOwn))
            m_bKeyConsumed = 0;
        return;
    }
    if (m_chKeyTyped != 0 && !bAccent) {
        nChar = (unsigned char)m_chKeyTyped;
        m_chKeyTyped = 0;
    }
    // A control character is no data, and goes without a sound as Ctrl with a letter does in
    // every kind (the host's shortcuts): typed into a pattern's free places, Ctrl+A after "ab"
    // gave "ab\x01".
    if (!QorEditKeys::IsTypedChar(nChar & 0xFF)) {
        m_bKeyConsumed = 0;
        return;
    }
    m_nLastKey = nChar;
    TypeChar((char)nChar);
    m_bKeyConsumed = 0;
}

// The key that types ch on the keyboard layout in use (VK_PACKET where none does), pressed with
// its Shift, Ctrl and Alt as the only modifiers and no Caps Lock, gives ch and is released.
void CQorEdit::TypeAsItsKey(char ch)
{
    SHORT nScan = ::VkKeyScanA(ch);
    UINT nKey = nScan == -1 ? VK_PACKET : LOBYTE(nScan);
    BYTE held[256], state[256];
    ::GetKeyboardState(held);
    memcpy(state, held, sizeof state);
    const BYTE kModifiers[3][3] = {{VK_SHIFT, VK_LSHIFT, VK_RSHIFT}, {VK_CONTROL, VK_LCONTROL, VK_RCONTROL},
                                   {VK_MENU, VK_LMENU, VK_RMENU}};
    for (int i = 0; i < 3; ++i) {
        BYTE down = nScan != -1 && (HIBYTE(nScan) & (1 << i)) ? 0x80 : 0;
        for (BYTE key : kModifiers[i])
            state[key] = down;
    }
    state[VK_CAPITAL] = 0;
    ::SetKeyboardState(state);
    m_bTypingAlone = 1;
    OnKeyDown(nKey, 1, 0);
    m_bTypingAlone = 0;
    m_chKeyOwn = (char)toupper((unsigned char)ch);
    m_bCharDue = 0;
    TakeChar((unsigned char)ch, false);
    OnKeyUp(nKey, 1, 0xC0000001);
    ::SetKeyboardState(held);
}

// Return, Tab and Escape: a dialog handles them itself; any other parent (the grid) gets
// the focus back, and finds the key already recorded when it reads it on the focus loss.
// Without a parent the key is ignored.
void CQorEdit::DialogKey(UINT nChar)
{
    HWND hParent = ::GetParent(m_hWnd);
    if (hParent == NULL)
        return;
    m_nLastKey = nChar;
    if (HasDialogLikeParent())
        Default();
    else
        ::SetFocus(hParent);
    m_bKeyConsumed = 1;
}

// The system gives a dead key's accent at once; its character comes with the next key.
LRESULT CQorEdit::OnDeadChar(WPARAM wParam, LPARAM)
{
    m_chAccent = (char)wParam;
    return 0;
}

void CQorEdit::OnKeyUp(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/)
{
    if (nChar == VK_RETURN && !m_bReturnSeen) {
        ::SendMessage(m_hWnd, WM_KEYDOWN, VK_RETURN, 0);
        m_bReturnSeen = 0;
    }
    // The character of a key arrives before its release.
    if (nChar == m_nKeyDown) {
        m_bKeyConsumed = 0;
        m_bCharDue = 0;
    }
}

void CQorEdit::OnSysKeyDown(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/)
{
    if (nChar == VK_BACK) {
        if (!m_bReadOnly)
            OnEditUndo(0, 0);
        return;
    }
    Default();
}

// Up and Down: in a dialog they step the value, elsewhere (the grid) the focus goes back
// to the parent.
void CQorEdit::StepKey(int nStep)
{
    HWND hParent = ::GetParent(m_hWnd);
    if (hParent == NULL)
        return;
    if (HasDialogLikeParent()) {
        Inc(nStep);
        m_bKeyConsumed = 1;
    } else {
        ::SetFocus(hParent);
    }
}

void CQorEdit::OnVScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* /*pScrollBar*/)
{
    if (nSBCode == SB_LINEUP)
        Inc(1);
    else if (nSBCode == SB_LINEDOWN)
        Inc(-1);
}

// ---- mouse ---------------------------------------------------------------------------------------------

int CQorEdit::OnMouseActivate(CWnd* /*pDesktopWnd*/, UINT /*nHitTest*/, UINT /*message*/)
{
    ::SetFocus(m_hWnd);
    return MA_ACTIVATE;
}

void CQorEdit::EndCapture()
{
    if (m_bMouseCapture) {
        m_bMouseCapture = 0;
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
    }
}

void CQorEdit::OnLButtonDown(UINT /*nFlags*/, CPoint point)
{
    if (m_bReadOnly)
        return;
    ::SetFocus(m_hWnd);
    EndRetyping();
    m_nLastCapturePos = MoveCursor(5, 0, GetCursorPosFromPixel(point));
    m_bMouseCapture = 1;
    ::SetCapture(m_hWnd);
}

void CQorEdit::OnMouseMove(UINT /*nFlags*/, CPoint point)
{
    if (!m_bMouseCapture)
        return;
    int nPos = GetCursorPosFromPixel(point);
    if (::GetKeyState(VK_LBUTTON) >= 0) {
        EndCapture();
        MoveCursor(5, 1, nPos);
    } else if (nPos != m_nLastCapturePos) {
        MoveCursor(5, 1, nPos);
        m_nLastCapturePos = nPos;
    }
}

void CQorEdit::OnLButtonUp(UINT /*nFlags*/, CPoint point)
{
    if (m_bMouseCapture) {
        EndCapture();
        MoveCursor(5, 1, GetCursorPosFromPixel(point));
    }
    Default();
}

void CQorEdit::OnLButtonDblClk(UINT /*nFlags*/, CPoint /*point*/)
{
    OnSelectAll();
}

// The context menu: a copy-only menu when read-only, the calculator menu for numbers, the
// calendar menu for dates, the plain editing menu otherwise.
void CQorEdit::OnRButtonUp(UINT /*nFlags*/, CPoint point)
{
    if (::GetParent(m_hWnd) != NULL && !HasDialogLikeParent())
        return;
    RECT rc;
    ::GetClientRect(m_hWnd, &rc);
    if (!::PtInRect(&rc, point))
        return;
    int nSub = 0;
    if (m_bReadOnly)
        nSub = 3;
    else if (m_nEditKind == eKindFloat || m_nEditKind == eKindInt)
        nSub = 2;
    else if (m_nEditKind == eKindDate)
        nSub = 1;
    ::ClientToScreen(m_hWnd, &point);
    CTrackMenu menu(IDR_QV_EDIT_MENU, nSub, 1);
    menu.ShowTrackMenu(point, this);
}

UINT CQorEdit::OnGetDlgCode()
{
    if (::GetParent(m_hWnd) == NULL)
        return 0;
    // In a dialog, also one the host runs without our framework, Tab and Return belong to
    // the dialog, as with the system edit.
    if (HasDialogLikeParent())
        return DLGC_WANTARROWS | DLGC_HASSETSEL | DLGC_WANTCHARS;
    return DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_HASSETSEL | DLGC_DEFPUSHBUTTON;
}

void CQorEdit::OnEnable(BOOL /*bEnable*/)
{
    Default();
    InvalidateInner();
}

// ---- EDIT messages -----------------------------------------------------------------------------------

LRESULT CQorEdit::OnEditCopy(WPARAM, LPARAM)
{
    int nSize = m_nSelEnd - m_nSelStart + 1;
    HGLOBAL hMem = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, nSize);
    if (hMem == NULL)
        return 0;
    char* p = (char*)::GlobalLock(hMem);
    int nOut = 0;
    for (int i = m_nSelStart; i < m_nSelEnd && i < m_strData.GetLength(); ++i) {
        if (IsDataPos(i))
            p[nOut++] = m_strData[i] == m_chPrompt ? ' ' : m_strData[i];
    }
    p[nOut] = '\0';
    ::GlobalUnlock(hMem);
    if (!::OpenClipboard(m_hWnd)) {
        ::GlobalFree(hMem);
        return 1;
    }
    ::EmptyClipboard();
    if (!::SetClipboardData(CF_TEXT, hMem))
        ::GlobalFree(hMem);
    ::CloseClipboard();
    return 1;
}

LRESULT CQorEdit::OnEditPaste(WPARAM, LPARAM)
{
    if (m_bReadOnly || !::IsClipboardFormatAvailable(CF_TEXT))
        return 0;
    // At the end of the field nothing is pasted; it went without a sound.
    if (m_nSelStart >= MaskLength())
        return RefuseKey();
    if (::OpenClipboard(m_hWnd)) {
        HANDLE hData = ::GetClipboardData(CF_TEXT);
        const char* p = hData ? (const char*)::GlobalLock(hData) : NULL;
        CString strText = p ? p : "";
        if (p)
            ::GlobalUnlock(hData);
        ::CloseClipboard();
        // A line end after the text, as text copied from a cell or a line carries it, is no part
        // of the value.
        strText.TrimRight("\r\n");
        if (IsDataValid(strText.GetBuffer(strText.GetLength() + 1))) {
            strText.ReleaseBuffer();
            TakeSnapshot(m_strData);
            SetData(strText, 0, 0, 1);
            DynMaske();
        } else {
            // Text the field cannot hold as it stands leaves the field as it was.
            strText.ReleaseBuffer();
            ::MessageBeep(MB_ICONWARNING);
        }
    }
    MoveCursor(4, 0, 0);
    NotifyParent(EN_CHANGE);
    return 1;
}

LRESULT CQorEdit::OnEditCut(WPARAM, LPARAM)
{
    CutSelection();
    return 0;
}


LRESULT CQorEdit::OnEditUndo(WPARAM, LPARAM)
{
    if (m_strUndoData.IsEmpty() || m_bReadOnly)
        return 0;
    CString strData = m_strUndoData;
    CString strMask = m_strUndoMask;
    CString strKinds = m_strUndoKinds;
    TakeSnapshot(m_strData);
    m_strData = strData;
    m_strMask = strMask;
    m_strKinds = strKinds;
    RefreshDisplay(0);
    MoveCursor(3, 0, 0);
    MoveCursor(4, 1, 0);
    NotifyParent(EN_CHANGE);
    return 1;
}

LRESULT CQorEdit::OnEditCanUndo(WPARAM, LPARAM)
{
    return !m_strUndoData.IsEmpty() && !m_bReadOnly;
}

LRESULT CQorEdit::OnEditEmptyUndoBuffer(WPARAM, LPARAM)
{
    m_strUndoData.Empty();
    m_strUndoMask.Empty();
    m_strUndoKinds.Empty();
    return 0;
}

LRESULT CQorEdit::OnEditReplaceSel(WPARAM, LPARAM)
{
    return 1;
}

LRESULT CQorEdit::OnClear(WPARAM, LPARAM)
{
    OnKeyDown(VK_DELETE, 1, 0);
    return 1;
}

LRESULT CQorEdit::OnSetSel(WPARAM wParam, LPARAM lParam)
{
    EndRetyping();
    MoveCursor(5, 0, (int)wParam);
    if ((int)lParam != (int)wParam) {
        if ((int)lParam < 0)
            MoveCursor(4, 1, 0);
        else
            MoveCursor(5, 1, (int)lParam);
    }
    return 1;
}

LRESULT CQorEdit::OnGetSel(WPARAM wParam, LPARAM lParam)
{
    if (wParam)
        *(DWORD*)wParam = (DWORD)m_nSelStart;
    if (lParam)
        *(DWORD*)lParam = (DWORD)m_nSelEnd;
    if (m_nSelStart > 0xFFFF || m_nSelEnd > 0xFFFF)
        return -1;
    return MAKELRESULT(m_nSelStart, m_nSelEnd);
}

LRESULT CQorEdit::OnSetText(WPARAM, LPARAM lParam)
{
    const char* pszText = (const char*)lParam;
    const char* pszBar = pszText ? strchr(pszText, '|') : NULL;
    if (pszBar) {
        CString strOptions = pszBar + 1;
        ParseAddInfo(strOptions);
    }
    return 1;
}

LRESULT CQorEdit::OnGetText(WPARAM wParam, LPARAM lParam)
{
    char* pszBuffer = (char*)lParam;
    if (wParam == 0 || pszBuffer == NULL)
        return 0;
    int nCopy = m_strDisplay.GetLength() < (int)wParam - 1 ? m_strDisplay.GetLength() : (int)wParam - 1;
    memcpy(pszBuffer, (const char*)m_strDisplay, nCopy);
    pszBuffer[nCopy] = '\0';
    return nCopy;
}

LRESULT CQorEdit::OnGetTextLength(WPARAM, LPARAM)
{
    return m_strDisplay.GetLength();
}

LRESULT CQorEdit::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    m_hFont = (HFONT)wParam;
    if (lParam)
        ::InvalidateRect(m_hWnd, NULL, TRUE);
    return 0;
}

LRESULT CQorEdit::OnGetFont(WPARAM, LPARAM)
{
    return (LRESULT)m_hFont;
}

LRESULT CQorEdit::OnSetModify(WPARAM wParam, LPARAM)
{
    m_bModify = (int)wParam;
    return 0;
}

LRESULT CQorEdit::OnGetModify(WPARAM, LPARAM)
{
    return m_bModify;
}

LRESULT CQorEdit::OnSetReadOnly(WPARAM wParam, LPARAM)
{
    m_bReadOnly = (int)wParam;
    Repaint();
    return 0;
}

// ---- context-menu commands ------------------------------------------------------------------------------

void CQorEdit::OnUndo() { OnEditUndo(0, 0); }
void CQorEdit::OnCopy() { OnEditCopy(0, 0); }
void CQorEdit::OnCut() { OnEditCut(0, 0); }
void CQorEdit::OnPaste() { OnEditPaste(0, 0); }
void CQorEdit::OnClearCmd() { OnClear(0, 0); }

void CQorEdit::OnSelectAll()
{
    EndRetyping();
    MoveCursor(3, 0, 0);
    MoveCursor(4, 1, 0);
}

void CQorEdit::OnDeleteAll()
{
    if (m_bReadOnly)
        return;
    SetData("", 0, 0, 1);
    DynMaske();
    MoveCursor(3, 0, 0);
    NotifyParent(EN_CHANGE);
}

void CQorEdit::OnRechner()
{
    HWND hCalc = ::FindWindow(NULL, "Rechner");
    if (hCalc != NULL)
        ::SetForegroundWindow(hCalc);
    else
        QvStartSystemProgram("calc.exe", SW_SHOWNORMAL);
}

void CQorEdit::OnInsertModeCmd()
{
    EndRetyping();
    if (m_bInsertCapable && !m_bReadOnly)
        SetInsertMode(!GetInsertMode());
}

void CQorEdit::OnUpdateUndo(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_strUndoData.IsEmpty()); }
void CQorEdit::OnUpdateCopy(CCmdUI* /*pCmdUI*/) {}
void CQorEdit::OnUpdateCut(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nSelStart != m_nSelEnd); }
void CQorEdit::OnUpdatePaste(CCmdUI* pCmdUI) { pCmdUI->Enable(::IsClipboardFormatAvailable(CF_TEXT)); }
void CQorEdit::OnUpdateClear(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nSelStart != m_nSelEnd); }
void CQorEdit::OnUpdateSelectAll(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_strDisplay.IsEmpty() && ::GetFocus() == m_hWnd);
}
void CQorEdit::OnUpdateDeleteAll(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_strDisplay.IsEmpty()); }
void CQorEdit::OnUpdateRechner(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
void CQorEdit::OnUpdateInsertMode(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(!GetInsertMode());
}

// ---- for the derived edits ----------------------------------------------------------------------------------

void CQorEdit::WarnOnLeave(CWnd* pNewWnd, UINT nStringId)
{
    HWND hNew = pNewWnd ? pNewWnd->GetSafeHwnd() : NULL;
    if (m_bNoWarning || hNew == NULL || !::IsWindow(hNew))
        return;
    if (::GetWindowThreadProcessId(hNew, NULL) != ::GetCurrentThreadId() || ::GetParent(hNew) != ::GetParent(m_hWnd))
        return;
    ShowWarning(nStringId);
}

// The warning belongs to the window the edit is in (a dialog, a wizard sheet), which takes no input
// while it is up; the framework's default owner is the application's main window, which a host
// may not have, or which is not the window the user is typing in. The caption is the framework's.
void CQorEdit::ShowWarning(UINT nStringId)
{
    CString strText;
    strText.LoadString(nStringId);
    HWND hOwner = m_hWnd != NULL ? ::GetAncestor(m_hWnd, GA_ROOT) : NULL;
    if (hOwner == NULL) {
        AfxMessageBox(strText, MB_OK | MB_ICONWARNING);
        return;
    }
    CWinApp* pApp = AfxGetApp();
    LPCTSTR caption = pApp != NULL && pApp->m_pszAppName != NULL ? pApp->m_pszAppName : AfxGetAppName();
    ::MessageBoxA(hOwner, strText, caption, MB_OK | MB_ICONWARNING);
}

void CQorEdit::NotifyKillFocus()
{
    if (!m_bNoFocusNotify)
        NotifyParent(EN_KILLFOCUS);
}

// ---- painting ------------------------------------------------------------------------------------------

void CQorEdit::OnPaint()
{
    PAINTSTRUCT ps;
    HDC hDC = ::BeginPaint(m_hWnd, &ps);
    Paint(hDC);
    ::EndPaint(m_hWnd, &ps);
}

LRESULT CQorEdit::OnPrintClient(WPARAM wParam, LPARAM)
{
    int nSaved = ::SaveDC((HDC)wParam);
    Paint((HDC)wParam);
    ::RestoreDC((HDC)wParam, nSaved);
    return 0;
}

namespace {
COLORREF BrushColour(HBRUSH hBrush)
{
    LOGBRUSH lb;
    if (hBrush == NULL || ::GetObject(hBrush, sizeof lb, &lb) != sizeof lb)
        return CLR_INVALID;
    return lb.lbColor;
}

void Line(HDC hDC, COLORREF crPen, const POINT* pPoints, int nCount)
{
    HPEN hPen = ::CreatePen(PS_SOLID, 1, crPen);
    HGDIOBJ hOld = ::SelectObject(hDC, hPen);
    ::Polyline(hDC, pPoints, nCount);
    ::SelectObject(hDC, hOld);
    ::DeleteObject(hPen);
}
}

// The parent may colour the field (WM_CTLCOLOREDIT) unless its colours were set; a
// read-only field takes the parent's dialog colour (WM_CTLCOLORDLG).
void CQorEdit::PaintBackground(HDC hDC, const RECT& rc)
{
    HWND hParent = ::GetParent(m_hWnd);
    if (m_crText == (COLORREF)-1 && m_crBack == (COLORREF)-1 && hParent != NULL) {
        HBRUSH hBrush = (HBRUSH)::SendMessage(hParent, WM_CTLCOLOREDIT, (WPARAM)hDC, (LPARAM)m_hWnd);
        COLORREF crBrush = BrushColour(hBrush);
        if (crBrush != CLR_INVALID && crBrush != ::GetSysColor(COLOR_WINDOW)) {
            ::FillRect(hDC, &rc, hBrush);
            return;
        }
    }
    COLORREF crText, crBack;
    if (m_bReadOnly) {
        HBRUSH hBrush = hParent ? (HBRUSH)::SendMessage(hParent, WM_CTLCOLORDLG, (WPARAM)hDC, (LPARAM)m_hWnd) : NULL;
        crBack = BrushColour(hBrush);
        if (crBack == CLR_INVALID)
            crBack = m_crBack != (COLORREF)-1 ? m_crBack : ::GetSysColor(COLOR_BTNFACE);
        crText = m_crText != (COLORREF)-1 ? m_crText : ::GetSysColor(COLOR_BTNTEXT);
    } else {
        int bEnabled = ::IsWindowEnabled(m_hWnd);
        crText = m_crText != (COLORREF)-1 ? m_crText : ::GetSysColor(bEnabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
        crBack = m_crBack != (COLORREF)-1 ? m_crBack : ::GetSysColor(bEnabled ? COLOR_WINDOW : COLOR_BTNFACE);
    }
    ::SetTextColor(hDC, crText);
    ::SetBkColor(hDC, crBack);
    HBRUSH hBrush = ::CreateSolidBrush(crBack);
    ::FillRect(hDC, &rc, hBrush);
    ::DeleteObject(hBrush);
}

// The inner lines of the sunken look of a bordered, editable field made by its window class
// or by Create: black at the left and top, light grey at the bottom and right. (The outer
// lines of the look lie outside the client area, where the border is.)
void CQorEdit::PaintBorder(HDC hDC, const RECT& rc)
{
    if (m_bSubclassed || !(m_dwStyle & WS_BORDER) || !m_b3D || m_bReadOnly)
        return;
    POINT grey[3] = {{rc.left, rc.bottom - 1}, {rc.right - 1, rc.bottom - 1}, {rc.right - 1, rc.top}};
    POINT black[3] = {{rc.left, rc.bottom - 1}, {rc.left, rc.top}, {rc.right, rc.top}};
    Line(hDC, RGB(224, 224, 224), grey, 3);
    Line(hDC, RGB(0, 0, 0), black, 3);
}

void CQorEdit::Paint(HDC hDC)
{
    m_dwStyle = (DWORD)::GetWindowLong(m_hWnd, GWL_STYLE);
    RECT rc;
    ::GetClientRect(m_hWnd, &rc);
    ::IntersectClipRect(hDC, rc.left, rc.top, rc.right, rc.bottom);
    PaintBackground(hDC, rc);
    PaintBorder(hDC, rc);
    HGDIOBJ hOld = m_hFont ? ::SelectObject(hDC, m_hFont) : NULL;
    RECT rcText = rc;
    rcText.top += 1;
    if (m_bCreatedByCode) {
        rcText.left += 1;
        rcText.right -= 1;
        rcText.bottom -= 1;
    }
    int x = 3;
    if (m_dwStyle & ES_RIGHT)
        x = RightTextLeft(hDC, rc, m_strDisplay);
    ::ExtTextOut(hDC, x, 1, ETO_OPAQUE | ETO_CLIPPED, &rcText, m_strDisplay, m_strDisplay.GetLength(), NULL);
    if (m_nSelStart != m_nSelEnd && !m_bReadOnly) {
        SIZE size;
        ::GetTextExtentPoint32(hDC, "0", 1, &size);
        RECT rcSel = {x + TextWidth(hDC, m_nSelStart) + 1, rcText.top, x + TextWidth(hDC, m_nSelEnd),
                      rcText.top + size.cy};
        ::SetTextColor(hDC, m_crSelText != (COLORREF)-1 ? m_crSelText : ::GetSysColor(COLOR_HIGHLIGHTTEXT));
        ::SetBkColor(hDC, m_crSelBack != (COLORREF)-1 ? m_crSelBack : ::GetSysColor(COLOR_HIGHLIGHT));
        ::ExtTextOut(hDC, x, 1, ETO_OPAQUE | ETO_CLIPPED, &rcSel, m_strDisplay, m_strDisplay.GetLength(), NULL);
    }
    if (hOld)
        ::SelectObject(hDC, hOld);
}

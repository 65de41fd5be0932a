// CMenuButton: the drop-down menu button.
#include "controls/buttons/MenuButton.h"
#include "controls/buttons/ButtonLook.h"
#include "controls/menus/TrackMenu.h"

IMPLEMENT_DYNAMIC(CMenuButton, CButton)

BEGIN_MESSAGE_MAP(CMenuButton, CButton)
    ON_WM_LBUTTONDOWN()
    ON_WM_KEYDOWN()
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_WM_INITMENUPOPUP()
    ON_WM_MENUSELECT()
END_MESSAGE_MAP()

namespace {
// Captions taken from a menu entry are cut to this many characters.
const int kMaxCaption = 50;
// Pixels kept free right of the caption for the arrow whenever a menu is loaded.
const int kArrowSpace = 18;
}

CMenuButton::CMenuButton()
    : m_bMenuOpen(0), m_bInitialised(0), m_bCmdUI(0), m_bSendCommand(0), m_bDrawing(0), m_dwExStyle(0), m_crArrow(0),
      m_pDestWnd(NULL), m_nSelectedCommand(0)
{
    // All five colours start at -1, so each paint reads them from the system colours through
    // FindMyColor.
    SetColors(NULL, 0);
}

CMenuButton::~CMenuButton()
{
    // The button owns m_menu; it is destroyed here and before every reload in SetMenu.
    m_menu.DestroyMenu();
}

// ---- menu and caption ------------------------------------------------------------------------------

CString CMenuButton::FirstEntryText(CMenu& menu, int nPosition)
{
    CString text;
    menu.GetMenuString((UINT)nPosition, text, MF_BYPOSITION);
    return text.Left(kMaxCaption);
}

int CMenuButton::LoadMenuAndKeep(LPCTSTR pszName, int nKeep, int bTakeCaption)
{
    // A name that is an empty string, or an integer resource id of 0, counts as no menu: the
    // result is 1 and m_menu stays empty, since SetMenu destroyed it just before.
    if (!IS_INTRESOURCE(pszName) ? *pszName == '\0' : LOWORD((UINT_PTR)pszName) == 0)
        return 1;
    int nLoaded = m_menu.LoadMenu(pszName);
    if (!nLoaded)
        return 0;
    // Deleting from the end keeps the positions of entries not yet visited stable. With 4 entries
    // and nKeep 2, positions 3, 1 and 0 go and the kept entry ends at position 0, where
    // GetPopupMenu and FirstEntryText look. An nKeep outside the range deletes every entry.
    for (int i = m_menu.GetMenuItemCount() - 1; i >= 0; --i) {
        if (i != nKeep)
            m_menu.DeleteMenu((UINT)i, MF_BYPOSITION);
    }
    if (bTakeCaption) {
        m_strCaption = FirstEntryText(m_menu, 0);
        SetWindowText(m_strCaption);
    }
    return nLoaded;
}

int CMenuButton::SetMenu(const char* pszName, int nKeep, int bTakeCaption)
{
    // Init resends the window text through OnSetText, which may load a menu named in it; the
    // DestroyMenu after it drops that menu so the name given here wins.
    if (!m_bInitialised && m_hWnd != NULL)
        Init();
    m_menu.DestroyMenu();
    int nResult = pszName != NULL ? LoadMenuAndKeep(pszName, nKeep, bTakeCaption) : 1;
    if (m_hWnd != NULL)
        Invalidate(TRUE);
    return nResult;
}

int CMenuButton::SetMenu(WORD nId, int nKeep, int bTakeCaption)
{
    return SetMenu(MAKEINTRESOURCE(nId), nKeep, bTakeCaption);
}

CMenu* CMenuButton::GetPopupMenu() const
{
    if (m_menu.GetSafeHmenu() == NULL)
        return NULL;
    // The drop-down is the first sub-menu; a kept entry that is a plain command yields no pop-up.
    return m_menu.GetSubMenu(0);
}

CWnd* CMenuButton::GetDestWnd() const
{
    return m_pDestWnd != NULL ? m_pDestWnd : GetParent();
}

UINT CMenuButton::GetSelectedCommand(int bReset)
{
    // 0 means no command was chosen since the last reset.
    UINT nCommand = m_nSelectedCommand;
    if (bReset)
        m_nSelectedCommand = 0;
    return nCommand;
}

void CMenuButton::SetColors(unsigned long* pColours, int nCount)
{
    for (int i = 0; i < eColourCount; ++i)
        m_colours[i] = (COLORREF)-1;
    // Extra colours beyond the five are ignored; missing ones stay -1.
    for (int i = 0; pColours != NULL && i < nCount && i < eColourCount; ++i)
        m_colours[i] = pColours[i];
}

COLORREF CMenuButton::FindMyColor(unsigned long crColour, int nSysColor) const
{
    return QvButtonLook::OrSystem(crColour, nSysColor);
}

void CMenuButton::Init()
{
    // The flag is set before SetWindowText, because OnSetText calls Init whenever the flag is
    // clear.
    m_bInitialised = 1;
    CString text;
    GetWindowText(text);
    // Resending the template's text runs it through OnNewText, so "caption|MENU" loads the menu
    // and only the caption is stored as the window text.
    SetWindowText(text);
}

void CMenuButton::OnNewText(const char* pszText)
{
    CString text = pszText != NULL ? pszText : "";
    int nBar = text.Find('|');
    // Without a bar, the whole text is the caption and the current menu stays.
    if (nBar < 0) {
        m_strCaption = text;
        return;
    }
    // With a bar the old menu is dropped even when no name follows, so "Caption|" removes the
    // menu.
    m_menu.DestroyMenu();
    CString name = text.Mid(nBar + 1);
    if (!name.IsEmpty())
        m_menu.LoadMenu(name);
    m_strCaption = text.Left(nBar);
    // For "|NAME" the caption is empty, so it is taken from the first entry; if the load failed,
    // the caption stays empty.
    if (nBar == 0 && m_menu.GetSafeHmenu() != NULL)
        m_strCaption = FirstEntryText(m_menu, 0);
}

LRESULT CMenuButton::OnSetText(WPARAM, LPARAM lParam)
{
    if (!m_bInitialised)
        Init();
    OnNewText(reinterpret_cast<const char*>(lParam));
    // The default procedure stores m_strCaption, so GetWindowText returns the caption without the
    // bar and menu name.
    return DefWindowProc(WM_SETTEXT, 0, reinterpret_cast<LPARAM>((const char*)m_strCaption));
}

// ---- the menu ------------------------------------------------------------------------------------------

void CMenuButton::ShowMenu(int bShow)
{
    CMenu* pPopup = GetPopupMenu();
    if (bShow && pPopup != NULL) {
        // A second request while the menu is open does nothing.
        if (m_bMenuOpen)
            return;
        m_bMenuOpen = 1;
        CRect rect;
        GetWindowRect(&rect);
        CPoint at(rect.left, rect.bottom);
        // Default anchor is the lower left corner; eOpenAtRight moves it to the right edge, at the
        // top only together with eOpenAtTop.
        if (m_dwExStyle & eOpenAtRight)
            at = CPoint(rect.right, (m_dwExStyle & eOpenAtTop) ? rect.top : rect.bottom);
        // TrackPopupMenu is modal; m_bMenuOpen stays 1 until OnMenuSelect reports the closing,
        // which keeps the button drawn pressed meanwhile.
        pPopup->TrackPopupMenu(TPM_LEFTBUTTON, at.x, at.y, this);
        return;
    }
    if (m_bMenuOpen) {
        m_bMenuOpen = 0;
        Invalidate(TRUE);
    }
}

void CMenuButton::OnLButtonDown(UINT, CPoint)
{
    // The default button handling runs first so the button takes its pressed state before the
    // modal menu starts.
    Default();
    ShowMenu(1);
}

void CMenuButton::OnKeyDown(UINT nChar, UINT, UINT)
{
    Default();
    if (nChar == VK_CANCEL || nChar == VK_ESCAPE) {
        ShowMenu(0);
        Invalidate(TRUE);
    } else if (nChar == VK_RETURN || nChar == VK_SPACE || nChar == VK_DOWN) {
        ShowMenu(1);
    }
}

void CMenuButton::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
{
    if (m_menu.GetSafeHmenu() == NULL)
        return;
    CWnd* pDest = GetDestWnd();
    // Without CmdUI, the destination window receives WM_INITMENUPOPUP and updates the entries
    // itself; with CmdUI, QvUpdateMenuEntries is called for the pop-up.
    if (!m_bCmdUI) {
        if (pDest != NULL)
            pDest->SendMessage(WM_INITMENUPOPUP, (WPARAM)pPopupMenu->GetSafeHmenu(), MAKELPARAM(nIndex, bSysMenu));
        return;
    }
    QvUpdateMenuEntries(pDest, GetPopupMenu());
}

void CMenuButton::OnMenuSelect(UINT, UINT nFlags, HMENU hSysMenu)
{
    // A flags word of 0xFFFF with no menu handle is how Windows reports that the menu closed;
    // every other selection is ignored.
    if (nFlags != 0xFFFF || hSysMenu != NULL)
        return;
    ShowMenu(0);
    // The mouse move and button-up end the pressed state left by the click; the point (-1,-1) lies
    // outside the button, so no click results.
    SendMessage(WM_MOUSEMOVE, 0, (LPARAM)-1);
    SendMessage(WM_LBUTTONUP, 0, (LPARAM)-1);
}

BOOL CMenuButton::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Only menu commands, with a notification code of 0, are handled here; others go on to the
    // default handling.
    if (HIWORD(wParam) != 0)
        return FALSE;
    m_nSelectedCommand = LOWORD(wParam);
    CWnd* pDest = GetDestWnd();
    if (pDest == NULL)
        return TRUE;
    if (m_bSendCommand)
        pDest->SendMessage(WM_COMMAND, m_nSelectedCommand, lParam);
    else
        pDest->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), 0), (LPARAM)m_hWnd);
    return TRUE;
}

// ---- drawing ----------------------------------------------------------------------------------------

void CMenuButton::DrawArrow(CDC* pDC, const CRect& rect, int nCaptionHeight, COLORREF crText, bool bDisabled)
{
    // t is the top of the caption line, centred vertically in rect.
    int t = rect.top + (rect.Height() - nCaptionHeight) / 2;
    int R = rect.right;
    POINT points[3];
    // eArrowRight draws a right-pointing triangle 6 wide and 12 high; otherwise a downward
    // triangle 12 wide and 6 high. With a caption height of 16: y = t + 11, and the points are
    // (R-10, t+11), (R-4, t+5) and (R-16, t+5).
    if (m_dwExStyle & eArrowRight) {
        int y = t + (nCaptionHeight + 12) / 2;
        points[0] = {R - 13, y};
        points[1] = {R - 7, y - 6};
        points[2] = {R - 13, y - 12};
    } else {
        int y = t + (nCaptionHeight + 6) / 2;
        points[0] = {R - 10, y};
        points[1] = {R - 4, y - 6};
        points[2] = {R - 16, y - 6};
    }
    // An arrow colour of 0 counts as unset, and a disabled button always uses the text colour.
    COLORREF crFill = m_crArrow == 0 || bDisabled ? crText : m_crArrow;
    QvButtonLook::FillPolygon(pDC, points, 3, crFill, crText);
}

void CMenuButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // m_bDrawing guards against a nested paint call while this one runs.
    if (lpDrawItemStruct->CtlType != ODT_BUTTON || m_bDrawing)
        return;
    m_bDrawing = 1;
    if (!m_bInitialised)
        Init();
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    UINT state = lpDrawItemStruct->itemState;
    COLORREF crBack = FindMyColor(m_colours[eBack], COLOR_BTNFACE);
    bool bFocus = (state & ODS_FOCUS) != 0;
    // The button also looks pressed for as long as its menu is open.
    bool bPressed = ((state & ODS_SELECTED) && (lpDrawItemStruct->itemAction & (ODA_DRAWENTIRE | ODA_SELECT))) ||
                    m_bMenuOpen;
    // Disabled counts only when ODS_DISABLED is the only state bit set.
    bool bDisabled = state == ODS_DISABLED;
    int nSaved = pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);
    CRect rect = QvButtonLook::DrawClassicFace(pDC, lpDrawItemStruct->rcItem, bFocus, bPressed, crBack,
                                               FindMyColor(m_colours[eHighlight], COLOR_BTNHIGHLIGHT),
                                               FindMyColor(m_colours[eShadow], COLOR_BTNSHADOW));
    rect.DeflateRect(bFocus ? 6 : 7, 4);
    // A pressed face shifts its content 2 pixels right and down.
    if (bPressed)
        rect.OffsetRect(2, 2);
    COLORREF crText = bDisabled ? QvButtonLook::ReadableDisabled(FindMyColor(m_colours[eDisabled], COLOR_GRAYTEXT), crBack)
                                : FindMyColor(m_colours[eText], COLOR_BTNTEXT);
    pDC->SetTextColor(crText);
    // An empty caption is measured as " ", so the arrow and focus frame still get a line height.
    int nCaptionHeight = pDC->GetTextExtent(m_strCaption.IsEmpty() ? CString(" ") : m_strCaption).cy;
    bool bHasMenu = m_menu.GetSafeHmenu() != NULL;
    CRect rectText = rect;
    // With a menu the caption is left-aligned and stops kArrowSpace before the arrow; without one
    // it is centred on the full width.
    if (bHasMenu)
        rectText.right -= kArrowSpace;
    pDC->DrawText(m_strCaption, &rectText, DT_SINGLELINE | DT_VCENTER | (bHasMenu ? DT_LEFT : DT_CENTER));
    if (bHasMenu)
        DrawArrow(pDC, rect, nCaptionHeight, crText, bDisabled);
    if (bFocus) {
        int t = rect.top + (rect.Height() - nCaptionHeight) / 2;
        // The focus frame runs 1 pixel outside the caption line, across the whole inner width.
        CRect rectFocus(rect.left - 1, t - 1, rect.right + 1, t + nCaptionHeight + 1);
        pDC->SetBkColor(crBack);
        pDC->SetTextColor(RGB(0, 0, 0));
        pDC->DrawFocusRect(&rectFocus);
    }
    // RestoreDC undoes the background mode and colours set during this paint.
    pDC->RestoreDC(nSaved);
    m_bDrawing = 0;
}

// CColorselectButton: the colour list, the swatch pop-up and the colour dialog.
#include "controls/buttons/ColorselectButton.h"

IMPLEMENT_DYNAMIC(CColorselectButton, CButton)

BEGIN_MESSAGE_MAP(CColorselectButton, CButton)
    ON_WM_LBUTTONDOWN()
    ON_WM_KEYDOWN()
    ON_WM_MENUSELECT()
    ON_WM_DRAWITEM()
    ON_WM_MEASUREITEM()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()

namespace {
// The fifteen fixed colours in COLORREF byte order. They fill the first eFixedCount entries of the
// list.
const COLORREF kFixedColours[CColorselectButton::eFixedCount] = {
    0xFFFFFF, 0x00FFFF, 0xFF00FF, 0xFFFF00, 0x0000FF, 0xFF0000, 0x00FF00, 0x7F7F7F,
    0x007F7F, 0x7F007F, 0x7F7F00, 0x00007F, 0x7F0000, 0x007F00, 0x000000};
}

// m_bThemePending starts at 1, so the theme is opened on the first DrawItem.
CColorselectButton::CColorselectButton()
    : m_bPopupOpen(0), m_bDrawing(0), m_crCurrent(0), m_crArrow(0), m_nItemHeight(0), m_nItemWidth(0),
      m_bWithFixed(1), m_nLimit(eDefaultLimit), m_hTheme(NULL), m_bThemePending(1), m_bHot(0), m_bUseTheme(1)
{
    // Every palette entry starts at -1, which means the system colour is used.
    SetColors(NULL, 0);
    // The list starts with the fixed colours, matching m_bWithFixed being 1.
    InsertDefault();
}

void CColorselectButton::InsertDefault()
{
    for (COLORREF colour : kFixedColours)
        m_colours.Add(colour);
}

// ---- the colour list --------------------------------------------------------------------------------

void CColorselectButton::SetCurSel(unsigned long crColour)
{
    // The colour may push the oldest custom colour out of the list. The parent receives no
    // WM_COMMAND from this call.
    m_crCurrent = crColour;
    if (m_hWnd != NULL)
        Invalidate(TRUE);
    AddCustomColor(crColour);
}

int CColorselectButton::AddCustomColor(unsigned long crColour)
{
    // A colour already listed is not added again. The function returns 1 in every case.
    for (INT_PTR i = 0; i < m_colours.GetSize(); ++i) {
        if (m_colours[i] == crColour)
            return 1;
    }
    // At the limit, the first entry after the fixed colours is removed (or the very first entry
    // when there are no fixed colours), so custom colours leave oldest first. With limit 21 and
    // fixed colours, entry 15 goes and the new colour becomes entry 21.
    if (m_colours.GetSize() >= m_nLimit) {
        INT_PTR nOldest = m_bWithFixed ? eFixedCount : 0;
        // Only the fixed colours and no room left: nothing to give way.
        if (nOldest >= m_colours.GetSize())
            return 1;
        m_colours.RemoveAt(nOldest);
    }
    m_colours.Add(crColour);
    return 1;
}

int CColorselectButton::SetCustomColors(CDWordArray& colours, int bWithFixed)
{
    // Replaces the whole list. The flag also decides which entries GetCustomColors skips and which
    // ones AddCustomColor may drop.
    m_bWithFixed = bWithFixed;
    m_colours.RemoveAll();
    if (bWithFixed)
        InsertDefault();
    // Copying stops at the limit, so the later input colours are dropped instead of pushing out
    // earlier ones.
    for (INT_PTR i = 0; i < colours.GetSize() && m_colours.GetSize() < m_nLimit; ++i)
        AddCustomColor(colours[i]);
    return 1;
}

int CColorselectButton::GetCustomColors(CDWordArray& out, int bAll)
{
    // Skips the fixed colours unless bAll is set. out is appended to, not cleared.
    INT_PTR nFirst = m_bWithFixed && !bAll ? eFixedCount : 0;
    for (INT_PTR i = nFirst; i < m_colours.GetSize(); ++i)
        out.Add(m_colours[i]);
    return m_colours.GetSize() > nFirst ? 1 : 0;
}

void CColorselectButton::SetColors(unsigned long* pColours, int nCount)
{
    // Every entry is reset first, so entries beyond nCount fall back to system colours.
    for (int i = 0; i < eColourCount; ++i)
        m_colourSet[i] = (unsigned long)-1;
    for (int i = 0; pColours != NULL && i < nCount && i < eColourCount; ++i)
        m_colourSet[i] = pColours[i];
}

COLORREF CColorselectButton::FindMyColor(unsigned long crColour, int nSysColor) const
{
    // The value -1 selects system colour nSysColor.
    return crColour == (unsigned long)-1 ? ::GetSysColor(nSysColor) : (COLORREF)crColour;
}

void CColorselectButton::SetUseTheme(int bUse)
{
    m_bUseTheme = bUse;
    if (m_hWnd != NULL)
        Invalidate(TRUE);
}

// ---- the pop-up -------------------------------------------------------------------------------------

void CColorselectButton::BuildMenu(CMenu& menu)
{
    // Three columns of nRows = ceil(n/3) rows each. For n = 15: nRows is 5, breaks come before
    // items 6 and 11, and the dialog entry follows item 5. For n = 16: nRows is 6, and the breaks
    // come before items 7 and 12.
    int n = (int)m_colours.GetSize();
    int nRows = (n + 2) / 3;
    int nThirdAfter = n % 3 == 1 ? 2 * nRows - 1 : 2 * nRows;
    for (int k = 1; k <= n; ++k) {
        UINT nFlags = MF_OWNERDRAW;
        if (k == nRows + 1 || k == nThirdAfter + 1)
            nFlags |= MF_MENUBREAK;
        // The command id and the item data are both the 1-based list position. DrawMenuItem reads
        // the position back from itemData.
        menu.AppendMenu(nFlags, (UINT_PTR)k, reinterpret_cast<LPCTSTR>((UINT_PTR)k));
        // The first column ends with the dialog entry, whose id and item data are both 0.
        // OnCommand treats id 0 as a request for the colour dialog.
        if (k == nRows)
            menu.AppendMenu(MF_OWNERDRAW, 0, reinterpret_cast<LPCTSTR>((UINT_PTR)0));
    }
}

void CColorselectButton::ShowMenu(int bShow)
{
    // Closing clears the flag and repaints the button unpressed.
    if (!bShow) {
        if (m_bPopupOpen) {
            m_bPopupOpen = 0;
            Invalidate(TRUE);
        }
        return;
    }
    // A second request is ignored while the pop-up is tracking.
    if (m_bPopupOpen)
        return;
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    // WM_MEASUREITEM arrives during TrackPopupMenu, so the item sizes must be known beforehand.
    if (m_nItemHeight == 0 || m_nItemWidth == 0) {
        CClientDC dc(this);
        MeasureTextItem(&dc);
    }
    BuildMenu(menu);
    // The flag is set before tracking so that DrawItem paints the button pressed while the menu is
    // open.
    m_bPopupOpen = 1;
    CRect rect;
    GetWindowRect(&rect);
    // TrackPopupMenu opens below the button's lower-left corner and returns when the menu closes.
    // A choice arrives as WM_COMMAND in OnCommand.
    menu.TrackPopupMenu(TPM_LEFTBUTTON, rect.left, rect.bottom, this);
    menu.DestroyMenu();
}

void CColorselectButton::OnLButtonDown(UINT, CPoint)
{
    // Default runs first so the base button takes its pressed state before the menu takes over.
    Default();
    ShowMenu(1);
}

void CColorselectButton::OnKeyDown(UINT nChar, UINT, UINT)
{
    Default();
    if (nChar == VK_RETURN || nChar == VK_SPACE || nChar == VK_DOWN) {
        ShowMenu(1);
    } else if (nChar == VK_CANCEL || nChar == VK_ESCAPE) {
        ShowMenu(0);
        Invalidate(TRUE);
    }
}

void CColorselectButton::OnMenuSelect(UINT, UINT nFlags, HMENU hSysMenu)
{
    // Only the menu-closed notification is handled: flags 0xFFFF with a NULL menu.
    if (nFlags != 0xFFFF || hSysMenu != NULL)
        return;
    ShowMenu(0);
    // A move and a button-up at a point outside the button end the base button's pressed state
    // without reporting a click.
    SendMessage(WM_MOUSEMOVE, 0, (LPARAM)-1);
    SendMessage(WM_LBUTTONUP, 0, (LPARAM)-1);
}

bool CColorselectButton::ChooseMoreColours()
{
    // The dialog opens with the current colour preselected and the custom part expanded. On cancel
    // nothing changes.
    CColorDialog dialog(m_crCurrent, CC_FULLOPEN, this);
    if (dialog.DoModal() != IDOK)
        return false;
    m_crCurrent = dialog.GetColor();
    AddCustomColor(m_crCurrent);
    return true;
}

BOOL CColorselectButton::OnCommand(WPARAM wParam, LPARAM)
{
    // Only menu commands (notification code 0) are handled here. Other commands return FALSE and
    // take the usual route.
    if (HIWORD(wParam) != 0)
        return FALSE;
    UINT nID = LOWORD(wParam);
    // Id 0 is the dialog entry. Ids 1 to n index the list from 1. Larger ids are consumed without
    // effect.
    if (nID == 0) {
        if (!ChooseMoreColours())
            return TRUE;
    } else if (nID <= (UINT)m_colours.GetSize()) {
        m_crCurrent = m_colours[nID - 1];
    } else {
        return TRUE;
    }
    Invalidate(TRUE);
    CWnd* pParent = GetParent();
    if (pParent != NULL)
        pParent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), 1), (LPARAM)m_hWnd);
    return TRUE;
}

// ---- hover -----------------------------------------------------------------------------------------

void CColorselectButton::OnMouseMove(UINT, CPoint)
{
    // On the first move while not hot, a single WM_MOUSELEAVE is requested and the button is
    // repainted hot.
    if (!m_bHot) {
        m_bHot = 1;
        TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, m_hWnd, 0};
        ::TrackMouseEvent(&track);
        Invalidate(TRUE);
    }
    Default();
}

void CColorselectButton::OnMouseLeave()
{
    // TrackMouseEvent reports the leave only once, so clearing m_bHot here lets the next move arm
    // it again.
    m_bHot = 0;
    Invalidate(TRUE);
    Default();
}

// CQorSheet: window styles, resizing, and the partner controls around the grid (among them
// the round-corner caption). The grid's outer rectangle is its window plus its partners.
#include "grid/sheet/QorSheet.h"
#include "grid/sheet/SheetMessages.h"
#include "controls/roundcorner/QvRoundCorner.h"

namespace {
const DWORD kFrameBits = WS_DLGFRAME | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
const DWORD kResizeBits = 0x840000;    // border and thick frame
const DWORD kCaptionBits = 0xCB0000;   // caption, system menu, minimise and maximise boxes
const char kCaptionStyle[] = "color:(#FFC8D7F2,#FF7094D6,1);border:1px #FF9BB4E3;radius-top:10;";
const UINT kCaptionId = 0xFFFF;

CRect ParentRect(CWnd* pWnd)
{
    CRect rect;
    pWnd->GetWindowRect(&rect);
    if (HWND parent = ::GetParent(pWnd->GetSafeHwnd()))
        ::MapWindowPoints(NULL, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}
}

void CQorSheet::vAllowResize(short allow)
{
    m_bAllowResize = allow;
    vAdjustStyle();
}

void CQorSheet::vHasCaption(short caption)
{
    m_bHasCaption = caption;
    vAdjustStyle();
}

void CQorSheet::vAdjustStyle()
{
    DWORD style = m_hWnd ? (DWORD)::GetWindowLongA(m_hWnd, GWL_STYLE) : m_dwStyle;
    style = (style & ~kFrameBits) | WS_BORDER;
    if (m_bAllowResize)
        style |= kResizeBits;
    if (m_bHasCaption)
        style |= m_bAllowResize ? kCaptionBits : WS_CAPTION;
    m_dwStyle = style;
    if (!m_hWnd)
        return;
    ::SetWindowLongA(m_hWnd, GWL_STYLE, (LONG)style);
    CWnd::SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
}

void CQorSheet::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    if (type == SIZE_MINIMIZED)
        return;
    if (m_bLayoutResizing) {
        m_bLayoutValid = 0;
        return;
    }
    vLayoutPartners();
    vFilterBarFollowSize();
    m_lLastCx = cx;
    m_lLastCy = cy;
    m_bLayoutValid = 0;
    Invalidate();
    UpdateWindow();
    vPostToParentAndSelf(WM_SS_SIZE, 0);
    if (m_pEdit && m_pEdit->GetSafeHwnd())
        SetFocus();
    vColumnsLaidOut();
}

// Partners are stacked outwards from the grid, each keeping its own width (height).
void CQorSheet::vLayoutPartners()
{
    if (m_partners.empty() || !m_hWnd)
        return;
    CRect grid = ParentRect(this);
    CRect outer = grid;
    for (const Partner& partner : m_partners) {
        CRect rect = ParentRect(partner.pWnd);
        switch (partner.side) {
        case 0:
            partner.pWnd->MoveWindow(outer.left - rect.Width(), grid.top, rect.Width(), grid.Height());
            outer.left -= rect.Width();
            break;
        case 1:
            partner.pWnd->MoveWindow(grid.left, outer.top - rect.Height(), grid.Width() + 1, rect.Height());
            outer.top -= rect.Height();
            break;
        case 2:
            partner.pWnd->MoveWindow(outer.right, grid.top, rect.Width(), grid.Height());
            outer.right += rect.Width();
            break;
        default:
            partner.pWnd->MoveWindow(grid.left, outer.bottom, grid.Width(), rect.Height());
            outer.bottom += rect.Height();
            break;
        }
        // Its frame too: a parent that does not clip its children paints over it when the
        // grid makes room for the partner.
        ::RedrawWindow(partner.pWnd->m_hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    }
}

void CQorSheet::GetWindowRect(LPRECT lpRect) const
{
    CWnd::GetWindowRect(lpRect);
    for (const Partner& partner : m_partners) {
        CRect rect;
        partner.pWnd->GetWindowRect(&rect);
        switch (partner.side) {
        case 0: lpRect->left -= rect.Width(); break;
        case 1: lpRect->top -= rect.Height(); break;
        case 2: lpRect->right += rect.Width(); break;
        default: lpRect->bottom += rect.Height(); break;
        }
    }
}

// The outer rectangle less the partners' extents: the grid window's own rectangle.
CRect CQorSheet::InnerRect(const CRect& outer) const
{
    CRect inner = outer;
    for (const Partner& partner : m_partners) {
        CRect rect;
        partner.pWnd->GetWindowRect(&rect);
        switch (partner.side) {
        case 0: inner.left += rect.Width(); break;
        case 1: inner.top += rect.Height(); break;
        case 2: inner.right -= rect.Width(); break;
        default: inner.bottom -= rect.Height(); break;
        }
    }
    return inner;
}

void CQorSheet::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    CRect inner = InnerRect(CRect(x, y, x + width, y + height));
    CWnd::MoveWindow(inner.left, inner.top, inner.Width(), inner.Height(), repaint);
    vLayoutPartners();
}

void CQorSheet::MoveWindow(LPCRECT lpRect, BOOL repaint)
{
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, repaint);
}

BOOL CQorSheet::SetWindowPos(const CWnd* pAfter, int x, int y, int width, int height, UINT flags)
{
    CRect inner = InnerRect(CRect(x, y, x + width, y + height));
    BOOL done = CWnd::SetWindowPos(pAfter, inner.left, inner.top, inner.Width(), inner.Height(), flags);
    vLayoutPartners();
    return done;
}

BOOL CQorSheet::ShowWindow(int nCmdShow)
{
    for (const Partner& partner : m_partners)
        partner.pWnd->ShowWindow(nCmdShow);
    return CWnd::ShowWindow(nCmdShow);
}

void CQorSheet::vAddPartnerControl(CWnd* pWnd, short side)
{
    HWND parent = m_hWnd ? ::GetParent(m_hWnd) : NULL;
    if (pWnd == NULL || parent == NULL)
        return;
    CRect outer;
    GetWindowRect(&outer);
    ::MapWindowPoints(NULL, parent, reinterpret_cast<POINT*>(&outer), 2);
    m_partners.push_back({pWnd, side});
    MoveWindow(&outer, TRUE);
}

CQvRoundCorner* CQorSheet::pAddRoundCorner(CString caption)
{
    CWnd* pParent = GetParent();
    if (pParent == NULL)
        return NULL;
    // A child of the grid's parent: without WS_CHILD it would become a window of its own.
    CQvRoundCorner* pFrame = new CQvRoundCorner;
    if (!pFrame->Create("", WS_CHILD, CRect(0, 0, 26, 26), pParent, kCaptionId)) {
        delete pFrame;
        return NULL;
    }
    pFrame->SetAttributes(kCaptionStyle);
    pFrame->SetWindowText(caption);
    pFrame->ShowWindow(SW_SHOW);
    vAddPartnerControl(pFrame, 1);
    m_pCaption = pFrame;
    return pFrame;
}

void CQorSheet::vAddTitleButton(UINT id, HBITMAP hBitmap, HBITMAP hBitmap2)
{
    if (m_pCaption == NULL)
        return;
    m_pCaption->AddTitleButton(id, hBitmap, hBitmap2, this);
    m_pCaption->Invalidate();
}

void CQorSheet::vAddTitleButton(UINT id, HBITMAP hBitmap)
{
    vAddTitleButton(id, hBitmap, hBitmap);
}

void CQorSheet::vAddEinstellungButton(UINT id)
{
    vAddTitleButton(id, m_hbmSettings, m_hbmSettingsHot);
}

LRESULT CQorSheet::OnTitleButton(WPARAM wParam, LPARAM lParam)
{
    (void)wParam;
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_SS_TITLEBUTTON, m_nId, lParam);
    return 0;
}

void CQorSheet::SetWindowTextA(const char* text)
{
    if (m_pCaption == NULL || GetParent() == NULL)
        return;
    m_pCaption->SetWindowText(text);
    m_pCaption->Invalidate();
}

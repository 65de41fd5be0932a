// CQorSheet: the visual-style parts of the grid and the border in the non-client area: a
// one-pixel frame in the frame colour, or the themed edit border in place of the window's own.
#include "grid/sheet/QorSheet.h"

namespace {
const int kEditPart = 1;
const int kEditNormal = 1;
const int kEditDisabled = 4;
}

// Opens each theme handle only while it is still NULL, so repeated calls keep the handles already
// open; with no window yet, nothing is opened.
void CQorSheet::OpenThemes()
{
    if (!m_hWnd)
        return;
    if (!m_hThemeHeader)
        m_hThemeHeader = m_theme.OpenThemeData(m_hWnd, "Header");
    if (!m_hThemeEdit)
        m_hThemeEdit = m_theme.OpenThemeData(m_hWnd, "Edit");
    if (!m_hThemeCombo)
        m_hThemeCombo = m_theme.OpenThemeData(m_hWnd, "Combobox");
}

// Closes every open handle and sets it back to NULL, so IsThemed reports false and a later
// OpenThemes opens it again.
void CQorSheet::vCloseThemes()
{
    HTHEME* handles[] = {&m_hThemeHeader, &m_hThemeEdit, &m_hThemeCombo};
    for (HTHEME* handle : handles)
        if (*handle) {
            m_theme.CloseThemeData(*handle);
            *handle = NULL;
        }
}

int CQorSheet::IsThemed()
{
    // Themed drawing needs all three handles, bit 1 of m_uLook and active theming; if one handle
    // is missing, painting falls back to the classic edges.
    return m_hThemeHeader && m_hThemeEdit && m_hThemeCombo && (m_uLook & 1) && m_theme.IsThemed();
}

void CQorSheet::VerifyThemedBorderState()
{
    if (!m_hWnd)
        return;
    DWORD style = (DWORD)::GetWindowLongA(m_hWnd, GWL_STYLE);
    DWORD exStyle = (DWORD)::GetWindowLongA(m_hWnd, GWL_EXSTYLE);
    // A window that already took the themed border counts as bordered even after its native styles
    // were cleared, so calling this again keeps the themed border.
    bool bordered = (style & WS_BORDER) || (exStyle & WS_EX_CLIENTEDGE) || m_bThemedBorder;
    if (bordered && m_theme.IsThemed()) {
        // The native border styles are removed so that only the edit border painted in OnNcPaint
        // shows.
        OpenThemes();
        ::SetWindowLongA(m_hWnd, GWL_STYLE, (LONG)(style & ~WS_BORDER));
        ::SetWindowLongA(m_hWnd, GWL_EXSTYLE, (LONG)(exStyle & ~WS_EX_CLIENTEDGE));
        m_bThemedBorder = 1;
    }
    // SWP_FRAMECHANGED makes the window run OnNcCalcSize again, and the redraw repaints the frame;
    // both happen even when no style changed.
    CWnd::SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    ::RedrawWindow(m_hWnd, NULL, NULL, RDW_FRAME | RDW_INVALIDATE);
}

void CQorSheet::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    // The window rectangle is copied before the base call turns rgrc[0] into the client rectangle,
    // because the themed border is measured against it.
    CRect window = lpncsp->rgrc[0];
    CWnd::OnNcCalcSize(bCalcValidRects, lpncsp);
    if (m_crFrame != CLR_NONE) {
        // With a frame colour, the client area grows one pixel per side when the window has a
        // client edge and shrinks one pixel when it has none, making room for the frame OnNcPaint
        // draws.
        int grow = (::GetWindowLongA(m_hWnd, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) ? 1 : -1;
        ::InflateRect(&lpncsp->rgrc[0], grow, grow);
        return;
    }
    if (!m_bThemedBorder || !m_hThemeEdit)
        return;
    RECT content;
    if (m_theme.GetThemeBackgroundContentRect(m_hThemeEdit, NULL, kEditPart, kEditNormal, &window, &content)) {
        lpncsp->rgrc[0] = content;
        // The per-side border widths are kept for OnNcPaint; for example, a window spanning 0..200
        // with content 2..198 gives 2 on the left and 2 on the right.
        m_rcThemedBorder.SetRect(content.left - window.left, content.top - window.top, window.right - content.right,
                                 window.bottom - content.bottom);
    }
}

void CQorSheet::OnNcPaint()
{
    CWnd::OnNcPaint();
    bool framed = m_crFrame != CLR_NONE;
    if (!framed && !(m_bThemedBorder && m_hThemeEdit))
        return;
    HDC dc = ::GetWindowDC(m_hWnd);
    CRect window;
    CWnd::GetWindowRect(&window);
    // The rectangle is moved to the origin because window-DC coordinates start at the window's
    // top-left corner.
    window.OffsetRect(-window.left, -window.top);
    if (framed) {
        HBRUSH brush = ::CreateSolidBrush(m_crFrame);
        ::FrameRect(dc, &window, brush);
        ::DeleteObject(brush);
    } else {
        CRect client = window;
        // Excluding the client rectangle leaves only the border ring for the theme background, so
        // the grid's contents are not painted over.
        client.DeflateRect(m_rcThemedBorder.left, m_rcThemedBorder.top, m_rcThemedBorder.right, m_rcThemedBorder.bottom);
        ::ExcludeClipRect(dc, client.left, client.top, client.right, client.bottom);
        int state = ::IsWindowEnabled(m_hWnd) ? kEditNormal : kEditDisabled;
        m_theme.DrawThemeBackground(m_hThemeEdit, dc, kEditPart, state, &window, NULL);
    }
    ::ReleaseDC(m_hWnd, dc);
}

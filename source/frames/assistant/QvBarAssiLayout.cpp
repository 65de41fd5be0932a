// The assistant sheet's layout and its header band.
#include "QvBarAssiSheet20.h"
#include "QvBarAssiPage20.h"
#include "controls/misc/ColorHelpers.h"
#include "frames/wizard/DialogTemplateInfo.h"

#include <objidl.h>
#include <gdiplus.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

Gdiplus::Color ToColor(QvARGB argb)
{
    // QvARGB is cast directly, so it is taken in the same 0xAARRGGBB layout as Gdiplus::ARGB.
    return Gdiplus::Color((Gdiplus::ARGB)argb);
}

QvARGB SystemColor(int index)
{
    COLORREF c = ::GetSysColor(index);
    // COLORREF keeps red in the low byte; it is repacked as opaque 0xFFRRGGBB, e.g.
    // RGB(240,240,240) becomes 0xFFF0F0F0.
    return 0xFF000000 | ((QvARGB)GetRValue(c) << 16) | ((QvARGB)GetGValue(c) << 8) | GetBValue(c);
}

std::wstring Wide(const CString& text)
{
    // With a NULL buffer the call returns the length including the terminator, so "Abc" gives 4
    // and a string of 3; an empty or unconvertible text yields an empty string and skips the
    // second call.
    int length = ::MultiByteToWideChar(CP_ACP, 0, text, -1, NULL, 0);
    std::wstring result(length > 0 ? length - 1 : 0, L'\0');
    if (length > 1)
        ::MultiByteToWideChar(CP_ACP, 0, text, -1, &result[0], length);
    return result;
}

// One arc of diameter 12 sits in each corner, clockwise from the top-left; the right and bottom
// arcs start at width-13 and height-13, so the figure spans 0..width-1, e.g. 0..99 for width 100.
void AddRoundedRect(Gdiplus::GraphicsPath& path, int width, int height)
{
    const int d = 12;
    path.AddArc(0, 0, d, d, 180, 90);
    path.AddArc(width - d - 1, 0, d, d, 270, 90);
    path.AddArc(width - d - 1, height - d - 1, d, d, 0, 90);
    path.AddArc(0, height - d - 1, d, d, 90, 90);
    path.CloseFigure();
}

} // namespace

// The band lies right of the agenda with 10-pixel margins and the agenda's height, or across the
// whole client area when there is no agenda. bandHeight is the distance from the band's top down
// to the page's top. Returns 0 for a NULL argument or no window, otherwise 1.
int CQvBarAssiSheet20::GetStaticTextRect(CRect* rect, int* bandHeight, CQvBarAssiPage20* page)
{
    if (rect == NULL || bandHeight == NULL || page == NULL || m_hWnd == NULL)
        return 0;
    CRect client;
    GetClientRect(&client);
    if (::GetDlgItem(m_hWnd, IDC_QV_AGENDA_RECT) != NULL) {
        CRect agenda = ChildRect(IDC_QV_AGENDA_RECT);
        rect->SetRect(agenda.right + 10, agenda.top, client.right - 10, agenda.bottom);
    } else {
        rect->SetRect(client.left + 10, client.top, client.right - 10, client.bottom);
    }
    CRect pageRect(0, 0, 0, 0);
    // Before the page has a window, the placeholder's rectangle gives the page's top.
    if (page->m_hWnd != NULL) {
        page->GetWindowRect(&pageRect);
        ScreenToClient(&pageRect);
    } else {
        pageRect = ChildRect(IDC_QV_PLACEHOLDER);
    }
    *bandHeight = pageRect.top - rect->top;
    return 1;
}

// Reads each page's dialog template, maps its dialog units to pixels, adds the frame of the
// template's style, and keeps the largest width and the largest height less one caption height.
// Pages whose template cannot be read are skipped; FALSE means no page gave a size.
BOOL CQvBarAssiSheet20::GetMaxPageRect(CRect& rect)
{
    rect.SetRectEmpty();
    for (int i = 0; i < GetPageCount(); ++i) {
        DialogTemplateInfo info;
        if (!ReadDialogTemplate(FindDialogTemplate(GetPage(i)->m_lpszTemplateName), info))
            continue;
        CRect size(0, 0, info.cx, info.cy);
        MapDialogRect(&size);
        ::AdjustWindowRect(&size, info.style, FALSE);
        rect.right = std::max(rect.right, (LONG)size.Width());
        rect.bottom = std::max(rect.bottom, (LONG)(size.Height() - ::GetSystemMetrics(SM_CYCAPTION)));
    }
    return !rect.IsRectEmpty();
}

// Moves the agenda to the left margin and the placeholder 11 pixels right of it. It then sizes the
// client area to the agenda plus the largest page plus the button row, and moves the active page
// onto the placeholder. Returns how much the client size changed, without GetAdditionalSize;
// returns zero size when either control is missing.
CSize CQvBarAssiSheet20::RedesignSheet()
{
    HWND agendaWnd = ::GetDlgItem(m_hWnd, IDC_QV_AGENDA_RECT), placeholder = ::GetDlgItem(m_hWnd, IDC_QV_PLACEHOLDER);
    if (agendaWnd == NULL || placeholder == NULL)
        return CSize(0, 0);
    CRect a = ChildRect(IDC_QV_AGENDA_RECT), p = ChildRect(IDC_QV_PLACEHOLDER);
    // The agenda is only moved when it is off x 10. With QVASSI_AD_ALIGNTOP the agenda and the
    // placeholder then shift by the same amount so the agenda's top is 10, e.g. an agenda at
    // (4,16) moves by (6,-6).
    if (a.left != 10) {
        a.OffsetRect(10 - a.left, 0);
        if (m_dwAutoDesign & QVASSI_AD_ALIGNTOP) {
            int down = 10 - a.top;
            a.OffsetRect(0, down);
            p.OffsetRect(0, down);
        }
    }
    // A collapsed agenda of zero width at x 0 puts the placeholder at x 11 and adds nothing to the
    // width.
    if (m_dwAssiStyle & QVASSI_NOAGENDA)
        a.SetRect(0, a.top, 0, a.top);
    // The placeholder's left becomes agenda.right + 11, e.g. 161 for an agenda ending at 150.
    p.OffsetRect(a.right + 11 - p.left, 0);
    if (m_dwAssiStyle & QVASSI_NOHEADER) {
        // Without a header the placeholder goes to 6 below the agenda's top. With
        // QVASSI_AD_GROWAGENDA the same distance is added to a non-empty agenda's bottom.
        int distance = a.top + 6 - p.top;
        p.OffsetRect(0, distance);
        if ((m_dwAutoDesign & QVASSI_AD_GROWAGENDA) && !a.IsRectEmpty())
            a.bottom += distance;
    }
    CRect m;
    GetMaxPageRect(m);
    // E.g. widest page 300 and agenda right 150 give 472. The agenda reaches at least 6 below the
    // tallest page.
    int width = m.Width() + a.right + 22;
    a.bottom = std::max(a.bottom, p.top + m.Height() + 6);
    ::MoveWindow(agendaWnd, a.left, a.top, a.Width(), a.Height(), FALSE);
    ::MoveWindow(placeholder, p.left, p.top, p.Width(), p.Height(), FALSE);
    CRect units(0, 0, 0, 14);
    MapDialogRect(&units);
    // 14 vertical dialog units mapped to pixels, or a fixed 24 pixels.
    int buttonHeight = (m_dwAutoDesign & QVASSI_AD_DLUBUTTONS) ? units.bottom : 24;
    CRect client, window;
    GetClientRect(&client);
    GetWindowRect(&window);
    CSize extra = GetAdditionalSize();
    // The window grows by the difference between the target and current client size, so its frame
    // is kept: window width 500, client 490, target 472 gives 482.
    int newWidth = width + extra.cx, newHeight = a.bottom + 32 + buttonHeight + extra.cy;
    SetWindowPos(NULL, 0, 0, window.Width() + newWidth - client.Width(), window.Height() + newHeight - client.Height(),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CQvBarAssiPage20* page = GetActivePage();
    // The page is only moved, not resized.
    if (page != NULL && page->m_hWnd != NULL)
        page->SetWindowPos(NULL, p.left, p.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The standard buttons are placed first, so the custom buttons can line up against the point
    // they leave.
    ReorderCustomButtons(ReorderButtons());
    return CSize(width - client.Width(), a.bottom + 32 + buttonHeight - client.Height());
}

// Works leftward from 10 pixels inside the bottom-right corner: Cancel, Close, then visible
// Forward and Back; Help is pinned 10 from the left. Returns the x left after the last gap and the
// common bottom line.
CPoint CQvBarAssiSheet20::ReorderButtons()
{
    CRect client;
    GetClientRect(&client);
    int x = client.right - 10, y = client.bottom - 10;
    // Bottom-right-aligns a button at (x, y) and moves x left by its width plus gap. For client
    // right 500 and a Cancel 75 wide, Cancel spans 415..490 and x becomes 405.
    auto place = [&](int id, int gap) {
        HWND button = ::GetDlgItem(m_hWnd, id);
        if (button == NULL)
            return false;
        CRect rect = ChildRect(id);
        ::SetWindowPos(button, NULL, x - rect.Width(), y - rect.Height(), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        x -= rect.Width() + gap;
        return true;
    };
    HWND help = ::GetDlgItem(m_hWnd, IDC_QV_HELP);
    if (help != NULL) {
        CRect rect = ChildRect(IDC_QV_HELP);
        ::SetWindowPos(help, NULL, 10, y - rect.Height(), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    place(IDCANCEL, 10);
    if (!place(IDC_QV_CLOSE, 20))
        x -= 10;
    // Only the WS_VISIBLE style is tested, so a hidden Forward or Back takes no room.
    if (IsShownByStyle(::GetDlgItem(m_hWnd, IDC_QV_FORWARD)))
        place(IDC_QV_FORWARD, 10);
    if (IsShownByStyle(::GetDlgItem(m_hWnd, IDC_QV_BACK)))
        place(IDC_QV_BACK, 20);
    return CPoint(x, y);
}

// Custom buttons are BUTTON-class children other than the five standard ones whose top lies below
// the agenda's top. All of them shift by one offset that puts the rightmost one's bottom-right on
// corner, keeping their positions relative to each other.
void CQvBarAssiSheet20::ReorderCustomButtons(CPoint corner)
{
    if (::GetDlgItem(m_hWnd, IDC_QV_AGENDA_RECT) == NULL)
        return;
    int top = ChildRect(IDC_QV_AGENDA_RECT).top;
    std::vector<HWND> buttons;
    HWND rightmost = NULL;
    CRect rightmostRect;
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != NULL; child = ::GetWindow(child, GW_HWNDNEXT)) {
        int id = ::GetDlgCtrlID(child);
        // A class name longer than the buffer is cut off and does not compare equal to "BUTTON".
        char cls[16] = {};
        ::GetClassNameA(child, cls, sizeof(cls));
        if (lstrcmpiA(cls, "BUTTON") != 0 || id == IDCANCEL || id == IDC_QV_BACK || id == IDC_QV_FORWARD ||
            id == IDC_QV_CLOSE || id == IDC_QV_HELP)
            continue;
        CRect rect = ChildRect(id);
        if (rect.top <= top)
            continue;
        buttons.push_back(child);
        if (rightmost == NULL || rect.right > rightmostRect.right) {
            rightmost = child;
            rightmostRect = rect;
        }
    }
    // With no custom button found, nothing moves.
    if (rightmost == NULL)
        return;
    // E.g. corner (405,440) and a rightmost button ending at (300,200) give an offset of
    // (105,240).
    CPoint offset(corner.x - rightmostRect.right, corner.y - rightmostRect.bottom);
    for (HWND button : buttons) {
        CRect rect;
        ::GetWindowRect(button, &rect);
        ScreenToClient(&rect);
        ::SetWindowPos(button, NULL, rect.left + offset.x, rect.top + offset.y, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// ---- header band ------------------------------------------------------------------------------

void CQvBarAssiSheet20::OnPaint()
{
    CQV_AssistentSheet::OnPaint();
    // The band is drawn through a client DC after the base painting, so it lies over whatever the
    // base drew there.
    CClientDC dc(this);
    PaintHeaderBand(dc.GetSafeHdc());
}

LRESULT CQvBarAssiSheet20::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    UNUSED(lParam);
    // WM_PRINTCLIENT supplies the target DC in wParam; only the band is printed, and the lParam
    // flags are not read.
    PaintHeaderBand((HDC)wParam);
    return 0;
}

void CQvBarAssiSheet20::PaintHeaderBand(HDC dc)
{
    CRect r;
    int band = 0;
    CQvBarAssiPage20* page = GetActivePage();
    // With no band rectangle, or an empty one, nothing is drawn.
    if (!GetStaticTextRect(&r, &band, page) || r.IsRectEmpty())
        return;
    using namespace Gdiplus;
    Graphics g(dc);
    // From here (0,0) is the band's top-left corner.
    g.TranslateTransform((REAL)r.left, (REAL)r.top);
    g.SetSmoothingMode(SmoothingModeHighQuality);
    int w = r.Width(), h = r.Height();
    GraphicsPath clip;
    AddRoundedRect(clip, w, h);
    // Clipping to the rounded outline keeps the fills out of the corners.
    g.SetClip(&clip);

    QvARGB face = SystemColor(COLOR_BTNFACE), shadow = SystemColor(COLOR_BTNSHADOW);
    QvARGB light = DesaturateColor(LightenColor(face, 25), 0.5f);
    QvARGB mid = DesaturateColor(LightenColor(face, 5), 0.5f);
    bool header = !(m_dwAssiStyle & QVASSI_NOHEADER);
    int t = band - 10;
    int restTop = 0;
    if (header && t > 0) {
        LinearGradientBrush top(Point(0, 0), Point(0, t), ToColor(light), ToColor(mid));
        g.FillRectangle(&top, 0, 0, w, t);
        SolidBrush lightBrush(ToColor(light));
        g.FillRectangle(&lightBrush, 0, t, w, 1);
        HatchBrush hatch(HatchStyle50Percent, ToColor(face), ToColor(shadow));
        g.FillRectangle(&hatch, 0, t + 1, w, 1);
        g.FillRectangle(&lightBrush, 0, t + 2, w, 1);
        LinearGradientBrush fade(Point(0, t + 3), Point(0, t + 10), ToColor(face), ToColor(LightenColor(shadow, 25)));
        g.FillRectangle(&fade, 0, t + 3, w, 7);
        // Without a header, or when t is not positive, restTop stays 0 and the face colour fills
        // the whole band.
        restTop = band;
    }
    SolidBrush faceBrush(ToColor(face));
    if (restTop < h)
        g.FillRectangle(&faceBrush, 0, restTop, w, h - restTop);
    g.ResetClip();

    GraphicsPath border;
    // The border path is one pixel smaller and uses an inset pen, so the outline stays inside the
    // clipped area.
    AddRoundedRect(border, w - 1, h - 1);
    Pen pen(ToColor(shadow), 0);
    pen.SetAlignment(PenAlignmentInset);
    g.DrawPath(&pen, &border);

    if (header && page != NULL) {
        // An empty header title falls back to the page caption.
        CString title = page->GetHeaderTitle().IsEmpty() ? page->GetCaption() : page->GetHeaderTitle();
        RectF area(6, 6, (REAL)(w - 12), (REAL)(h - 6));
        SolidBrush black(Color(255, 0, 0, 0));
        FontFamily titleFamily(L"Franklin Gothic Medium");
        // The named family is used only when installed, otherwise the generic sans-serif family,
        // at 22 pixels.
        Gdiplus::Font titleFont(titleFamily.IsAvailable() ? &titleFamily : FontFamily::GenericSansSerif(), 22, FontStyleRegular,
                       UnitPixel);
        std::wstring wide = Wide(title);
        RectF measured;
        g.MeasureString(wide.c_str(), -1, &titleFont, area, &measured);
        g.DrawString(wide.c_str(), -1, &titleFont, area, NULL, &black);
        if (!page->GetHeaderSubTitle().IsEmpty()) {
            // The title's measured height, with wrapping inside area, places the subtitle just
            // below it, indented 4 pixels.
            RectF below(area.X + 4, area.Y + measured.Height, area.Width - 4, area.Height - measured.Height);
            Gdiplus::Font subFont(L"Tahoma", 13, FontStyleRegular, UnitPixel);
            std::wstring subtitle = Wide(page->GetHeaderSubTitle());
            g.DrawString(subtitle.c_str(), -1, &subFont, below, NULL, &black);
        }
    }
    // Repainting Help at once restores any part of it that the client-DC drawing covered.
    HWND help = ::GetDlgItem(m_hWnd, IDC_QV_HELP);
    if (help != NULL)
        ::RedrawWindow(help, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
}

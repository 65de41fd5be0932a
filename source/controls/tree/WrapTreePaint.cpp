// Painting of the node tree control: background, then for every visible item its highlight,
// image, state image, expand triangle and text, double-buffered.
#include "controls/tree/WrapTree.h"

#include <algorithm>

namespace Quorvel {
namespace UI {

namespace {
const int kElementGap = 3;
const int kNoScrollMax = 100;

// The scroll range's maximum, 0 when the bar has no range (0 to 100 counts as none).
int ScrollMaximum(HWND window, int bar)
{
    int low = 0, high = 0;
    if (!::GetScrollRange(window, bar, &low, &high))
        return 0;
    if (low == 0 && high == kNoScrollMax)
        return 0;
    return high > low ? high : 0;
}

CSize BitmapSize(const CBitmap& bitmap)
{
    BITMAP info = {};
    if (bitmap.m_hObject != NULL)
        ::GetObjectA(bitmap.m_hObject, sizeof(info), &info);
    return CSize(info.bmWidth, info.bmHeight);
}
} // namespace

BOOL CWrapTree::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CWrapTree::OnPaint()
{
    CPaintDC paint(this);
    GetClientRect(&m_clientRect);
    CDC memory;
    memory.CreateCompatibleDC(&paint);
    CBitmap canvas;
    canvas.CreateCompatibleBitmap(&paint, m_clientRect.Width(), m_clientRect.Height());
    CBitmap* oldBitmap = memory.SelectObject(&canvas);
    PaintTree(&memory);
    paint.BitBlt(0, 0, m_clientRect.Width(), m_clientRect.Height(), &memory, 0, 0, SRCCOPY);
    memory.SelectObject(oldBitmap);
}

void CWrapTree::PaintTree(CDC* dc)
{
    GetClientRect(&m_clientRect);
    CFont* oldFont = dc->SelectObject(GetFont());
    int oldMode = dc->SetBkMode(TRANSPARENT);
    TakeBackgroundRect(dc);
    DrawBackGround(dc);
    DrawItems(dc);
    dc->SetBkMode(oldMode);
    if (oldFont != NULL)
        dc->SelectObject(oldFont);
}

void CWrapTree::TakeBackgroundRect(CDC*)
{
    int hMax = ScrollMaximum(m_hWnd, SB_HORZ);
    if (hMax > 0) {
        m_bkLeft = -::GetScrollPos(m_hWnd, SB_HORZ);
        m_bkWidth = std::max(hMax + 1, m_clientRect.Width());
    } else {
        m_bkLeft = m_clientRect.left;
        m_bkWidth = m_clientRect.Width();
    }
    int vMax = ScrollMaximum(m_hWnd, SB_VERT);
    if (vMax > 0) {
        int itemHeight = (int)SendMessage(TVM_GETITEMHEIGHT);
        m_bkTop = -itemHeight * ::GetScrollPos(m_hWnd, SB_VERT);
        m_bkHeight = std::max(m_clientRect.Height(), (itemHeight + 1) * (vMax + 2));
    } else {
        m_bkTop = m_clientRect.top;
        m_bkHeight = m_clientRect.Height();
    }
}

void CWrapTree::DrawBackGround(CDC* dc)
{
    CRect background(m_bkLeft, m_bkTop, m_bkLeft + m_bkWidth, m_bkTop + m_bkHeight);
    switch (m_bkMode) {
    case BkBitmap:
        if (m_bkBitmap.m_hObject != NULL) {
            DrawBitmapBackground(dc);
            break;
        }
        DrawGradient(dc, background, m_bkFrom, m_bkTo, m_bGradientHorz);
        break;
    case BkGradient:
        DrawGradient(dc, background, m_bkFrom, m_bkTo, m_bGradientHorz);
        break;
    case BkSolid:
        dc->FillSolidRect(&m_clientRect, dc->GetBkColor());
        break;
    default:
        break;
    }
}

void CWrapTree::DrawGradient(CDC* dc, const CRect& rect, COLORREF from, COLORREF to, bool horizontal)
{
    TRIVERTEX vertices[2] = {};
    vertices[0].x = rect.left;
    vertices[0].y = rect.top;
    vertices[0].Red = (COLOR16)(GetRValue(from) << 8);
    vertices[0].Green = (COLOR16)(GetGValue(from) << 8);
    vertices[0].Blue = (COLOR16)(GetBValue(from) << 8);
    vertices[1].x = rect.right;
    vertices[1].y = rect.bottom;
    vertices[1].Red = (COLOR16)(GetRValue(to) << 8);
    vertices[1].Green = (COLOR16)(GetGValue(to) << 8);
    vertices[1].Blue = (COLOR16)(GetBValue(to) << 8);
    GRADIENT_RECT mesh = {0, 1};
    ::GradientFill(dc->m_hDC, vertices, 2, &mesh, 1, horizontal ? GRADIENT_FILL_RECT_H : GRADIENT_FILL_RECT_V);
}

void CWrapTree::DrawBitmapBackground(CDC* dc)
{
    CSize size = BitmapSize(m_bkBitmap);
    if (size.cx <= 0 || size.cy <= 0)
        return;
    CDC source;
    source.CreateCompatibleDC(dc);
    CBitmap* old = source.SelectObject(&m_bkBitmap);
    if (!m_bBitmapTiled) {
        dc->StretchBlt(m_bkLeft, m_bkTop, m_bkWidth, m_bkHeight, &source, 0, 0, size.cx, size.cy, SRCCOPY);
    } else {
        for (int i = 0; i <= m_bkWidth / size.cx; ++i) {
            for (int j = 0; j <= m_bkHeight / size.cy; ++j)
                dc->BitBlt(m_bkLeft + i * size.cx, m_bkTop + j * size.cy, size.cx, size.cy, &source, 0, 0, SRCCOPY);
        }
    }
    source.SelectObject(old);
}

void CWrapTree::DrawItems(CDC* dc)
{
    DWORD style = GetStyle();
    bool focused = ::GetFocus() == m_hWnd;
    for (HTREEITEM item = GetFirstVisibleItem(); item != NULL; item = GetNextVisibleItem(item))
        DrawItem(dc, item, style, focused);
}

void CWrapTree::DrawItem(CDC* dc, HTREEITEM item, DWORD style, bool focused)
{
    CRect text;
    if (!GetItemRect(item, &text, TRUE))
        return;
    TVITEM info = {};
    info.mask = TVIF_HANDLE | TVIF_STATE | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_CHILDREN;
    info.hItem = item;
    info.stateMask = (UINT)-1;
    GetItem(&info);

    bool highlighted = (info.state & TVIS_SELECTED) && (focused || (style & TVS_SHOWSELALWAYS));
    COLORREF oldColour = dc->GetTextColor();
    if (highlighted) {
        CRect row(m_bkLeft, text.top, m_bkLeft + m_bkWidth, text.bottom);
        DrawGradient(dc, row, focused ? m_hiFocusFrom : m_hiNoFocusFrom, focused ? m_hiFocusTo : m_hiNoFocusTo, true);
        dc->SetTextColor(::GetSysColor(COLOR_HIGHLIGHTTEXT));
    }

    int x = text.left;
    HIMAGELIST normal = (HIMAGELIST)SendMessage(TVM_GETIMAGELIST, TVSIL_NORMAL);
    if (normal != NULL) {
        int cx = 0, cy = 0;
        ::ImageList_GetIconSize(normal, &cx, &cy);
        x -= cx + kElementGap;
        int image = highlighted ? info.iSelectedImage : info.iImage;
        ::ImageList_Draw(normal, image, dc->m_hDC, x, text.top, info.state & TVIS_OVERLAYMASK);
    }
    HIMAGELIST states = (HIMAGELIST)SendMessage(TVM_GETIMAGELIST, TVSIL_STATE);
    UINT stateImage = (info.state & TVIS_STATEIMAGEMASK) >> 12;
    if (states != NULL && stateImage != 0) {
        int cx = 0, cy = 0;
        ::ImageList_GetIconSize(states, &cx, &cy);
        x -= cx + kElementGap;
        ::ImageList_Draw(states, (int)stateImage, dc->m_hDC, x, text.top, ILD_NORMAL);
    }
    bool hasButton = (style & TVS_HASBUTTONS) && info.cChildren != 0 &&
                     (GetParentItem(item) != NULL || (style & TVS_LINESATROOT));
    if (hasButton) {
        CBitmap& triangle = (info.state & TVIS_EXPANDED) ? m_expanded : m_collapsed;
        CSize size = BitmapSize(triangle);
        x -= size.cx + kElementGap;
        CDC source;
        source.CreateCompatibleDC(dc);
        CBitmap* old = source.SelectObject(&triangle);
        dc->BitBlt(x, text.top, size.cx, size.cy, &source, 0, 0, highlighted ? MERGEPAINT : SRCAND);
        source.SelectObject(old);
    }
    CRect textRect = text;
    textRect.DeflateRect(0, 1);
    dc->DrawText(GetItemText(item), &textRect, 0);
    dc->SetTextColor(oldColour);
}

} // namespace UI
} // namespace Quorvel

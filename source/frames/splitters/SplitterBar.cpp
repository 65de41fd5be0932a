/*
 * Tracks a mouse drag of a child bar with inverted rectangles drawn on the parent, then tells the
 * parent where the drag stopped. A left-button press records the point in parent coordinates and
 * calls BeginDrag. BeginDrag takes the current rectangle of each drag item, builds the block,
 * captures the mouse and draws the first frame. Each mouse move works out an offset along one
 * axis, lets WhileDragging decide whether docking and clamping apply, refreshes the ratio and
 * redraws by erasing the old frame before drawing the new one. Release or loss of capture runs
 * EndDrag, which erases the last frame, frees the brush and sends UWM_SPLITTER_MOVED. The parent
 * does any moving, using the offset or the ratio.
 */
#include "frames/splitters/SplitterBar.h"

IMPLEMENT_DYNAMIC(CSplitterBar, CWnd)

BEGIN_MESSAGE_MAP(CSplitterBar, CWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CAPTURECHANGED()
    ON_WM_PAINT()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

namespace {

// Docking sets the offset to this distance, and Clamp then pulls it back to the edge of the drag
// bounds, so the block ends flush with the docked side whatever its size.
const int kDockPush = 10000; // far enough to reach any side of the bounding rectangle

} // namespace

// The ratio starts at the middle each way, so GetSplitterRatio called before any drag reports a
// centred bar.
CSplitterBar::CSplitterBar()
    : m_ptStart(0, 0), m_ptPressed(0, 0), m_bDragging(FALSE), m_nCursorID(0), m_rcBounding(0, 0, 0, 0),
      m_rcDragBounds(0, 0, 0, 0), m_rcBlock(0, 0, 0, 0), m_offset(0, 0), m_ratio(eRatioMiddle, eRatioMiddle),
      m_nDocked(eDockNone)
{
}

CSplitterBar::~CSplitterBar()
{
    // The DragItem objects come from new in AddItem and are deleted only here and in EmptyItemList
    // itself.
    EmptyItemList();
}

BOOL CSplitterBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID)
{
    // The class gets an arrow cursor and a button-face background; OnSetCursor replaces the cursor
    // when a resource id has been set.
    LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
    return CWnd::Create(lpszClass, "", dwStyle | WS_CHILD, rect, pParent, nID);
}

void CSplitterBar::AddItem(CWnd* pWnd, const RECT& rect, UINT nFlags)
{
    // Items are stored in m_items as untyped pointers and cast back to DragItem wherever the list
    // is walked.
    DragItem* pItem = new DragItem;
    pItem->pWnd = pWnd;
    pItem->rect = rect;
    pItem->nFlags = nFlags;
    m_items.AddTail(pItem);
}

int CSplitterBar::AddDragItem(CWnd* pWnd, UINT nFlags)
{
    // A window item starts with an empty rectangle; BeginDrag replaces it with the window's
    // current rectangle at every drag.
    AddItem(pWnd, CRect(0, 0, 0, 0), nFlags);
    return 1;
}

int CSplitterBar::AddDragItem(CRect* pRect, UINT nFlags)
{
    if (pRect == NULL) return 0;
    AddItem(NULL, *pRect, nFlags);
    return 1;
}

void CSplitterBar::EmptyItemList()
{
    while (!m_items.IsEmpty()) delete (DragItem*)m_items.RemoveHead();
}

// While docked, GetSplitterRatio returns m_ratio unchanged, so the value set here is what callers
// read. For example, eDockRight gives (0x7FFF, 0). eDockNone keeps the last ratio.
void CSplitterBar::DockSplitter(int nSide)
{
    m_nDocked = nSide;
    switch (nSide) {
    case eDockLeft:
    case eDockTop:
        m_ratio = CSize(0, 0);
        break;
    case eDockRight:
        m_ratio = CSize(eRatioMax, 0);
        break;
    case eDockBottom:
        m_ratio = CSize(0, eRatioMax);
        break;
    default:
        break;
    }
}

CSize CSplitterBar::GetSplitterRatio()
{
    if (!m_bDragging || m_nDocked != eDockNone) return m_ratio;
    int width = m_rcDragBounds.Width();
    int height = m_rcDragBounds.Height();
    // The position is the press point plus the offset. For example, bounds left 0 and width 200
    // with a press at x 50 and an offset of 50 give 100 * 32767 / 200 = 16383. A zero extent falls
    // back to the middle to avoid dividing by zero.
    m_ratio.cx = width == 0 ? eRatioMiddle : (m_ptStart.x + m_offset.cx - m_rcDragBounds.left) * eRatioMax / width;
    m_ratio.cy = height == 0 ? eRatioMiddle : (m_ptStart.y + m_offset.cy - m_rcDragBounds.top) * eRatioMax / height;
    return m_ratio;
}

CPoint CSplitterBar::ToParent(CPoint point) const
{
    ::MapWindowPoints(m_hWnd, ::GetParent(m_hWnd), &point, 1);
    return point;
}

void CSplitterBar::CreateTrackingBrush()
{
    static const WORD checkerboard[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
    CBitmap pattern;
    // The 8x8 one-bit bitmap becomes the pattern brush that DrawRects selects for PATINVERT. It is
    // rebuilt at every drag start and deleted in EndDrag.
    pattern.CreateBitmap(8, 8, 1, 1, checkerboard);
    m_brush.CreatePatternBrush(&pattern);
}

int CSplitterBar::BeginDrag()
{
    // A second press during a drag is refused, so the capture and the brush are not set up twice.
    if (m_bDragging) return 0;
    HWND hParent = ::GetParent(m_hWnd);
    m_rcDragBounds = m_rcBounding;
    // A null bounding rectangle is replaced by the parent's client area, read fresh at each drag.
    // Without a parent the drag does not start.
    if (m_rcDragBounds.IsRectNull()) {
        if (hParent == NULL) return 0;
        ::GetClientRect(hParent, &m_rcDragBounds);
    }
    // With nothing registered, the bar adds itself as an inverted block item. The item stays in
    // the list, so later drags reuse it.
    if (m_items.IsEmpty()) AddDragItem(this, eItemInvert | eItemBlock);
    m_rcBlock.SetRectEmpty();
    BOOL bFirst = TRUE;
    for (POSITION pos = m_items.GetHeadPosition(); pos != NULL;) {
        DragItem* pItem = (DragItem*)m_items.GetNext(pos);
        if (pItem->pWnd != NULL) {
            pItem->pWnd->GetWindowRect(&pItem->rect);
            ::MapWindowPoints(NULL, hParent, (LPPOINT)&pItem->rect, 2);
            // Hidden windows are left out unless they carry eItemEvenHidden. eItemDrawn is
            // recomputed at every drag, so a window that became visible is picked up next time.
            BOOL bDrawn = pItem->pWnd->IsWindowVisible() || (pItem->nFlags & eItemEvenHidden);
            pItem->nFlags = bDrawn ? (pItem->nFlags | eItemDrawn) : (pItem->nFlags & ~eItemDrawn);
        } else {
            pItem->nFlags |= eItemDrawn;
        }
        // Clamp keeps the union of all block items inside the bounds, not each item separately.
        if (pItem->nFlags & eItemBlock) {
            if (bFirst) m_rcBlock = pItem->rect;
            else m_rcBlock.UnionRect(&m_rcBlock, &pItem->rect);
            bFirst = FALSE;
        }
    }
    m_offset = CSize(0, 0);
    // Offsets are measured from the press point, so the first frame is drawn at offset zero.
    m_ptStart = m_ptPressed;
    m_bDragging = TRUE;
    // Capture makes moves and the release arrive here even when the pointer leaves the bar.
    SetCapture();
    CreateTrackingBrush();
    // Drawing is XOR, so a second call with the same offset erases this frame.
    DrawRects(0, m_offset);
    return 1;
}

int CSplitterBar::WhileDragging(CSize&, CSize)
{
    // Leaves the offset unchanged and lets docking and clamping run. An override may change the
    // offset through the reference, or return 0 so the raw offset is used as it is.
    return 1;
}

void CSplitterBar::Clamp(CSize& offset) const
{
    // For example, a block with left 10, bounds left 0 and offset cx -30 moves to left -20. The
    // offset then gains 20 to become -10, which puts the block's left edge on 0. Only one side per
    // axis is corrected, and the low side is checked first.
    CRect moved = m_rcBlock;
    moved.OffsetRect(offset);
    if (moved.left < m_rcDragBounds.left) offset.cx += m_rcDragBounds.left - moved.left;
    else if (moved.right > m_rcDragBounds.right) offset.cx -= moved.right - m_rcDragBounds.right;
    if (moved.top < m_rcDragBounds.top) offset.cy += m_rcDragBounds.top - moved.top;
    else if (moved.bottom > m_rcDragBounds.bottom) offset.cy -= moved.bottom - m_rcDragBounds.bottom;
}

int CSplitterBar::EndDrag()
{
    if (!m_bDragging) return 0;
    // The same offset as the last draw erases the tracking frame while the brush still exists.
    DrawRects(0, m_offset);
    m_brush.DeleteObject();
    // The flag is cleared before ReleaseCapture. The WM_CAPTURECHANGED that the release sends
    // therefore finds no drag and does not call EndDrag again.
    m_bDragging = FALSE;
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    CWnd* pParent = GetParent();
    // The control id in lParam lets a parent with several bars tell which one moved.
    if (pParent != NULL) pParent->SendMessage(UWM_SPLITTER_MOVED, 0, (LPARAM)GetDlgCtrlID());
    return 1;
}

void CSplitterBar::DrawRects(int, CSize& offset)
{
    CWnd* pParent = GetParent();
    if (pParent == NULL) return;
    CDC* pDC = pParent->GetDC();
    CBrush* pOldBrush = pDC->SelectObject(&m_brush);
    for (POSITION pos = m_items.GetHeadPosition(); pos != NULL;) {
        DragItem* pItem = (DragItem*)m_items.GetNext(pos);
        if (!(pItem->nFlags & eItemDrawn)) continue;
        CRect rc = pItem->rect;
        rc.OffsetRect(offset);
        // PATINVERT with the pattern brush and DrawFocusRect both invert pixels, so drawing twice
        // at the same offset restores the screen.
        if (pItem->nFlags & eItemInvert) pDC->PatBlt(rc.left, rc.top, rc.Width(), rc.Height(), PATINVERT);
        else pDC->DrawFocusRect(&rc);
    }
    pDC->SelectObject(pOldBrush);
    pParent->ReleaseDC(pDC);
}

void CSplitterBar::OnLButtonDown(UINT, CPoint point)
{
    if (m_bDragging) return;
    // The press point is stored in parent coordinates, matching the item rectangles and the drag
    // bounds.
    m_ptPressed = ToParent(point);
    BeginDrag();
}

void CSplitterBar::OnMouseMove(UINT, CPoint point)
{
    if (!m_bDragging) return;
    CPoint ptParent = ToParent(point);
    CSize offset(0, 0);
    // The style bit picks one axis and the other stays 0. For example, a press at x 100 followed
    // by a move to x 130 gives cx 30.
    if (GetStyle() & eStyleMovesHorizontally) offset.cx = ptParent.x - m_ptStart.x;
    else offset.cy = ptParent.y - m_ptStart.y;
    CSize oldOffset = m_offset;
    if (WhileDragging(offset, oldOffset)) {
        switch (m_nDocked) {
        // A docked bar ignores the pointer: the offset is pushed far toward the docked side and
        // Clamp brings it back to the edge.
        case eDockLeft: offset.cx = -kDockPush; break;
        case eDockRight: offset.cx = kDockPush; break;
        case eDockTop: offset.cy = -kDockPush; break;
        case eDockBottom: offset.cy = kDockPush; break;
        default: break;
        }
        Clamp(offset);
    }
    m_offset = offset;
    // Called for its side effect of storing the new ratio in m_ratio during the drag.
    GetSplitterRatio();
    // Redraws only on change: the old frame is erased first, then the new one is drawn.
    if (offset != oldOffset) {
        DrawRects(0, oldOffset);
        DrawRects(0, m_offset);
    }
}

void CSplitterBar::OnLButtonUp(UINT, CPoint)
{
    EndDrag();
}

void CSplitterBar::OnCaptureChanged(CWnd* pWnd)
{
    // Another window took the mouse: the drag ends where it stands.
    if (m_bDragging && pWnd != this) EndDrag();
}

void CSplitterBar::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    // Draws a raised edge with its middle filled, which covers the whole client area.
    dc.DrawEdge(&rc, EDGE_RAISED, BF_RECT | BF_MIDDLE);
}

BOOL CSplitterBar::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // A resource cursor is used only if it loads; otherwise the default handling applies the class
    // arrow.
    if (m_nCursorID != 0) {
        HCURSOR hCursor = AfxGetApp()->LoadCursor(m_nCursorID);
        if (hCursor != NULL) {
            ::SetCursor(hCursor);
            return TRUE;
        }
    }
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

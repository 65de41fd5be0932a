// CSplitterWnd: static panes in rows and columns with bars dragged by the mouse.
#include "framesupport.h"

IMPLEMENT_DYNCREATE(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CSplitterWnd::CSplitterWnd()
    : m_nRows(0), m_nCols(0), m_cxSplitter(7), m_cySplitter(7), m_cxSplitterGap(7), m_cySplitterGap(7),
      m_cxBorder(2), m_cyBorder(2), m_nTracking(0), m_nTrackOffset(0)
{
    // All sizes start at zero, so a row or column with no ideal size gets nothing until it is the
    // last one.
    for (int i = 0; i < kMaxPanes; ++i) {
        m_colInfo[i] = CRowColInfo{0, 0, 0};
        m_rowInfo[i] = CRowColInfo{0, 0, 0};
    }
}

CSplitterWnd::~CSplitterWnd() {}

// Row and column counts must lie in 1..kMaxPanes. They are stored before the window is created, so
// any layout during creation already sees them.
BOOL CSplitterWnd::CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle, UINT nID)
{
    if (nRows < 1 || nCols < 1 || nRows > kMaxPanes || nCols > kMaxPanes) return FALSE;
    m_nRows = nRows;
    m_nCols = nCols;
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
    // WS_CLIPCHILDREN keeps the splitter's own painting off its panes.
    return Create(lpszClass, NULL, dwStyle | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), pParentWnd, nID);
}

// Fails for a cell outside the grid or one that already holds a pane. sizeInit sets the ideal size
// of the whole column and row, so a later view in the same column or row overrides it.
BOOL CSplitterWnd::CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext)
{
    if (row < 0 || row >= m_nRows || col < 0 || col >= m_nCols || GetPane(row, col) != NULL) return FALSE;
    // The created object must be a CWnd, otherwise the call fails.
    CWnd* pWnd = DYNAMIC_DOWNCAST(CWnd, pViewClass != NULL ? pViewClass->CreateObject() : NULL);
    if (pWnd == NULL) return FALSE;
    m_colInfo[col].nIdealSize = sizeInit.cx;
    m_rowInfo[row].nIdealSize = sizeInit.cy;
    if (!pWnd->Create(NULL, NULL, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 0, 0), this,
                      (UINT)IdFromRowCol(row, col), pContext)) {
        delete pWnd;
        return FALSE;
    }
    // The pane goes with its window.
    pWnd->m_bAutoDelete = TRUE;
    RecalcLayout();
    return TRUE;
}

void CSplitterWnd::SetColumnInfo(int col, int cxIdeal, int cxMin)
{
    m_colInfo[col].nIdealSize = cxIdeal;
    m_colInfo[col].nMinSize = cxMin;
}

void CSplitterWnd::GetColumnInfo(int col, int& cxCur, int& cxMin) const
{
    cxCur = m_colInfo[col].nCurSize;
    cxMin = m_colInfo[col].nMinSize;
}

void CSplitterWnd::SetRowInfo(int row, int cyIdeal, int cyMin)
{
    m_rowInfo[row].nIdealSize = cyIdeal;
    m_rowInfo[row].nMinSize = cyMin;
}

void CSplitterWnd::GetRowInfo(int row, int& cyCur, int& cyMin) const
{
    cyCur = m_rowInfo[row].nCurSize;
    cyMin = m_rowInfo[row].nMinSize;
}

CWnd* CSplitterWnd::GetPane(int row, int col) const
{
    return CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, IdFromRowCol(row, col)));
}

// Each entry except the last gets its ideal size clamped to [0, space left]; the last takes
// whatever remains; a gap is subtracted after each. Example: length 300, gap 7, ideals 100 and 100
// give 100, 100 and a last size of 300-107-107 = 86.
void CSplitterWnd::LayoutSizes(CRowColInfo* pInfo, int nCount, int nLength, int nGap)
{
    int nLeft = nLength;
    for (int i = 0; i < nCount; ++i) {
        // The last entry gets the remainder even when that is below its ideal size; nMinSize is
        // not applied here.
        int nSize = i == nCount - 1 ? nLeft : std::min(std::max(pInfo[i].nIdealSize, 0), std::max(nLeft, 0));
        pInfo[i].nCurSize = std::max(nSize, 0);
        nLeft -= nSize + nGap;
    }
}

void CSplitterWnd::RecalcLayout()
{
    // Nothing is laid out before the window exists or before CreateStatic has set the counts.
    if (m_hWnd == NULL || m_nRows == 0) return;
    CRect rc;
    GetClientRect(&rc);
    // The border is taken off every side before the sizes are shared out.
    rc.DeflateRect(m_cxBorder, m_cyBorder);
    LayoutSizes(m_colInfo, m_nCols, rc.Width(), m_cxSplitterGap);
    LayoutSizes(m_rowInfo, m_nRows, rc.Height(), m_cySplitterGap);
    int y = rc.top;
    for (int row = 0; row < m_nRows; ++row) {
        int x = rc.left;
        for (int col = 0; col < m_nCols; ++col) {
            CWnd* pPane = GetPane(row, col);
            // Empty cells are skipped but their space stays reserved.
            if (pPane != NULL) pPane->MoveWindow(x, y, m_colInfo[col].nCurSize, m_rowInfo[row].nCurSize);
            x += m_colInfo[col].nCurSize + m_cxSplitterGap;
        }
        y += m_rowInfo[row].nCurSize + m_cySplitterGap;
    }
    // Repaints the bars without erasing, since OnPaint fills all of them.
    Invalidate(FALSE);
}

// x is the border plus the widths of columns 0..col plus one gap per earlier bar; the bar is
// centered in the gap. Example with the defaults and 100-pixel columns: col 0 gives x = 102 and a
// bar from 102 to 109.
CRect CSplitterWnd::GetColumnBarRect(int col) const
{
    CRect rc;
    GetClientRect(&rc);
    int x = m_cxBorder;
    for (int i = 0; i <= col; ++i) x += m_colInfo[i].nCurSize;
    x += col * m_cxSplitterGap;
    return CRect(x + (m_cxSplitterGap - m_cxSplitter) / 2, rc.top, x + (m_cxSplitterGap + m_cxSplitter) / 2, rc.bottom);
}

// Same computation as GetColumnBarRect, down the rows.
CRect CSplitterWnd::GetRowBarRect(int row) const
{
    CRect rc;
    GetClientRect(&rc);
    int y = m_cyBorder;
    for (int i = 0; i <= row; ++i) y += m_rowInfo[i].nCurSize;
    y += row * m_cySplitterGap;
    return CRect(rc.left, y + (m_cySplitterGap - m_cySplitter) / 2, rc.right, y + (m_cySplitterGap + m_cySplitter) / 2);
}

// A NULL DC only invalidates the rectangle. The border gets a sunken edge only; other kinds are
// filled with the face color, and bars also get a raised edge.
void CSplitterWnd::OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rect)
{
    if (pDC == NULL) {
        if (m_hWnd != NULL) RedrawWindow(&rect, NULL, RDW_INVALIDATE | RDW_NOCHILDREN);
        return;
    }
    CRect rc = rect;
    if (nType == splitBorder) pDC->DrawEdge(&rc, EDGE_SUNKEN, BF_RECT);
    else pDC->FillSolidRect(&rc, ::GetSysColor(COLOR_BTNFACE));
    if (nType == splitBar) pDC->DrawEdge(&rc, EDGE_RAISED, BF_RECT);
}

void CSplitterWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    if (m_cxBorder > 0 || m_cyBorder > 0) OnDrawSplitter(&dc, splitBorder, rc);
    for (int col = 0; col < m_nCols - 1; ++col) OnDrawSplitter(&dc, splitBar, GetColumnBarRect(col));
    for (int row = 0; row < m_nRows - 1; ++row) OnDrawSplitter(&dc, splitBar, GetRowBarRect(row));
    // Crossings are filled after the bars, so they cover the raised edges both bars drew there.
    for (int col = 0; col < m_nCols - 1; ++col) {
        for (int row = 0; row < m_nRows - 1; ++row) {
            CRect colBar = GetColumnBarRect(col), rowBar = GetRowBarRect(row), cross;
            cross.IntersectRect(&colBar, &rowBar);
            OnDrawSplitter(&dc, splitIntersection, cross);
        }
    }
}

void CSplitterWnd::OnSize(UINT, int, int)
{
    RecalcLayout();
}

// Returns col+1 for a column bar, -(row+1) for a row bar and 0 for none. Column bars are tested
// first, so a crossing counts as a column bar. Example: a point on the bar below row 0 gives -1.
int CSplitterWnd::HitTestBar(CPoint point) const
{
    for (int col = 0; col < m_nCols - 1; ++col)
        if (GetColumnBarRect(col).PtInRect(point)) return col + 1;
    for (int row = 0; row < m_nRows - 1; ++row)
        if (GetRowBarRect(row).PtInRect(point)) return -(row + 1);
    return 0;
}

void CSplitterWnd::OnLButtonDown(UINT, CPoint point)
{
    m_nTracking = HitTestBar(point);
    if (m_nTracking == 0) return;
    CRect bar = m_nTracking > 0 ? GetColumnBarRect(m_nTracking - 1) : GetRowBarRect(-m_nTracking - 1);
    // The offset between the click and the bar's edge is kept, so the bar does not jump to the
    // cursor.
    m_nTrackOffset = m_nTracking > 0 ? point.x - bar.left : point.y - bar.top;
    // Capture keeps the drag going while the mouse leaves the window.
    SetCapture();
}

void CSplitterWnd::OnMouseMove(UINT, CPoint point)
{
    if (m_nTracking == 0) return;
    // The pane before the bar takes the new size at once; the panes follow.
    if (m_nTracking > 0) {
        int col = m_nTracking - 1;
        // The left edge of the pane before the bar is found as the bar's left minus that pane's
        // current width.
        int left = GetColumnBarRect(col).left - m_colInfo[col].nCurSize;
        // Example: pane left 2, offset 3 and mouse x 153 give an ideal width of 148, raised to
        // nMinSize if that is larger.
        m_colInfo[col].nIdealSize = std::max((int)point.x - m_nTrackOffset - left, m_colInfo[col].nMinSize);
    } else {
        int row = -m_nTracking - 1;
        int top = GetRowBarRect(row).top - m_rowInfo[row].nCurSize;
        m_rowInfo[row].nIdealSize = std::max((int)point.y - m_nTrackOffset - top, m_rowInfo[row].nMinSize);
    }
    RecalcLayout();
}

void CSplitterWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_nTracking == 0) return;
    // The final mouse position is applied before the drag ends.
    OnMouseMove(nFlags, point);
    m_nTracking = 0;
    // Capture is released only if this window still holds it.
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
}

BOOL CSplitterWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    int nBar = HitTestBar(point);
    // Resize cursors appear only over bars in the client area: left-right for column bars, up-down
    // for row bars.
    if (nHitTest == HTCLIENT && nBar != 0) {
        ::SetCursor(::LoadCursor(NULL, nBar > 0 ? IDC_SIZEWE : IDC_SIZENS));
        return TRUE;
    }
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

#pragma once
// CSplitterWnd: a static splitter window: panes in rows and columns, divided by bars that
// the user drags with the mouse. The bars' look comes from the overridable OnDrawSplitter.
#include "framewnd.h"

class FW_API CSplitterWnd : public CWnd {
    DECLARE_DYNCREATE(CSplitterWnd)
public:
    enum ESplitType { splitBox, splitBar, splitIntersection, splitBorder };
    enum { kMaxPanes = 16 };

    CSplitterWnd();
    virtual ~CSplitterWnd();

    // nRows x nCols panes (at most 16 each way), created afterwards with CreateView.
    BOOL CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle = WS_CHILD | WS_VISIBLE,
                      UINT nID = AFX_IDW_PANE_FIRST);
    // Creates the pane (row, col) as an object of pViewClass (a CWnd created dynamically);
    // sizeInit gives the ideal width of its column and height of its row.
    virtual BOOL CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext);

    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nCols; }
    void SetColumnInfo(int col, int cxIdeal, int cxMin);
    void GetColumnInfo(int col, int& cxCur, int& cxMin) const;
    void SetRowInfo(int row, int cyIdeal, int cyMin);
    void GetRowInfo(int row, int& cyCur, int& cyMin) const;
    CWnd* GetPane(int row, int col) const;
    int IdFromRowCol(int row, int col) const { return AFX_IDW_PANE_FIRST + row * kMaxPanes + col; }

    // Places the panes by the ideal sizes (the last row and column take the rest) and redraws
    // the bars.
    virtual void RecalcLayout();
    // Draws one part of the splitter; without a device context it only invalidates rect.
    virtual void OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rect);

    // The bar after column col (vertical) or row row (horizontal), in client coordinates.
    CRect GetColumnBarRect(int col) const;
    CRect GetRowBarRect(int row) const;

protected:
    struct CRowColInfo {
        int nMinSize;
        int nIdealSize;
        int nCurSize;
    };

    virtual void OnPaint();
    virtual void OnSize(UINT nType, int cx, int cy);
    virtual void OnLButtonDown(UINT nFlags, CPoint point);
    virtual void OnMouseMove(UINT nFlags, CPoint point);
    virtual void OnLButtonUp(UINT nFlags, CPoint point);
    virtual BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    // Sizes of the rows or columns in a length; the last one takes the rest.
    static void LayoutSizes(CRowColInfo* pInfo, int nCount, int nLength, int nGap);
    // The bar under the point: column bars give col + 1, row bars -(row + 1), else 0.
    int HitTestBar(CPoint point) const;

    int m_nRows;
    int m_nCols;
    int m_cxSplitter, m_cySplitter;
    int m_cxSplitterGap, m_cySplitterGap;
    int m_cxBorder, m_cyBorder;
    CRowColInfo m_colInfo[kMaxPanes];
    CRowColInfo m_rowInfo[kMaxPanes];
    int m_nTracking; // the bar being dragged, as HitTestBar gives it
    int m_nTrackOffset;

    DECLARE_MESSAGE_MAP()
};

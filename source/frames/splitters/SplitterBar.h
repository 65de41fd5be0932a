#pragma once
// CSplitterBar: a small child window the user drags to divide a dialog or a view. While the
// mouse is held it draws inverted tracking rectangles for itself and for the windows and
// rectangles registered with it, keeps them inside a bounding rectangle and reports the
// position as a ratio; when the drag ends it sends UWM_SPLITTER_MOVED to its parent, which
// then arranges its windows. The bar moves no window itself.
#include "framework.h"
#include "qvtool_export.h"

// Sent to the parent when a drag ends: wParam 0, lParam the bar's control id.
#define UWM_SPLITTER_MOVED (WM_USER + 2801)

class QVTOOL_API CSplitterBar : public CWnd {
    DECLARE_DYNAMIC(CSplitterBar)
public:
    // Flags of the drag items.
    enum {
        eItemInvert = 1,     // tracked by inverting a pattern (else a focus rectangle)
        eItemBlock = 2,      // part of the block kept inside the bounding rectangle
        eItemEvenHidden = 4, // tracked even when its window is invisible
        eItemDrawn = 8       // set at drag start: the item is tracked
    };
    // Window style bit of a bar that moves horizontally (a vertical bar).
    enum { eStyleMovesHorizontally = 0x2 };
    enum { eRatioMax = 0x7FFF, eRatioMiddle = 0x3FFF };
    enum { eDockNone, eDockLeft, eDockRight, eDockTop, eDockBottom };

    CSplitterBar();
    virtual ~CSplitterBar();

    // Creates the bar as a child of pParent.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID);

    int AddDragItem(CWnd* pWnd, UINT nFlags);
    // A fixed rectangle in the parent's client coordinates; 0 for NULL.
    int AddDragItem(CRect* pRect, UINT nFlags);
    void EmptyItemList();
    // An empty (null) rectangle stands for the parent's client area at the start of a drag.
    void SetBoundingRect(RECT& rect) { m_rcBounding = rect; }
    CRect GetBoundingRect() const { return m_rcBounding; }
    void SetCursorResource(UINT nID) { m_nCursorID = nID; }
    void SetSplitterRatio(CSize ratio) { m_ratio = ratio; }
    // While dragging (and not docked) the ratio of the current position within the bounding
    // rectangle, 0 to 0x7FFF each way; otherwise the ratio last worked out or set.
    CSize GetSplitterRatio();
    void DockSplitter(int nSide);
    int IsDocked() const { return m_nDocked; }
    BOOL IsDragging() const { return m_bDragging; }
    CSize GetDragOffset() const { return m_offset; }

    virtual int BeginDrag();
    // Called with the new and the old offset; nonzero applies docking and clamping.
    virtual int WhileDragging(CSize& offset, CSize oldOffset);
    virtual int EndDrag();
    virtual void DrawRects(int nMode, CSize& offset);

protected:
    struct DragItem {
        CWnd* pWnd;
        RECT rect;
        UINT nFlags;
    };

    virtual void OnLButtonDown(UINT nFlags, CPoint point);
    virtual void OnMouseMove(UINT nFlags, CPoint point);
    virtual void OnLButtonUp(UINT nFlags, CPoint point);
    virtual void OnCaptureChanged(CWnd* pWnd);
    virtual void OnPaint();
    virtual BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void AddItem(CWnd* pWnd, const RECT& rect, UINT nFlags);
    CPoint ToParent(CPoint point) const;
    // Keeps the block, moved by offset, inside the bounding rectangle of the drag.
    void Clamp(CSize& offset) const;
    void CreateTrackingBrush();

    CPtrList m_items;
    CPoint m_ptStart;
    CPoint m_ptPressed;
    BOOL m_bDragging;
    UINT m_nCursorID;
    CRect m_rcBounding;
    CRect m_rcDragBounds;
    CRect m_rcBlock;
    CBrush m_brush;
    CSize m_offset;
    CSize m_ratio;
    int m_nDocked;

    DECLARE_MESSAGE_MAP()
};

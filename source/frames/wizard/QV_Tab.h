#pragma once
// CQV_Tab: the owner-painted tab strip of the tab-mode wizard sheet. One tab per page; tabs
// can be greyed or hidden; scroll arrows appear when the tabs do not fit; the parent is
// asked (UWM_TAB_CHANGING, a nonzero answer refuses) before the selection changes and told
// afterwards (UWM_TAB_CHANGED).
#include "framework.h"
#include "qvtool_export.h"

#define UWM_TAB_CHANGING (WM_USER + 502)
#define UWM_TAB_CHANGED (WM_USER + 503)

class QVTOOL_API CQV_TabItem : public CObject {
public:
    CQV_TabItem(const CString& text) : m_strText(text), m_rect(0, 0, 0, 0) {}

    CString m_strText;
    CRect m_rect;          // in strip coordinates, empty while the tab is not shown
    int m_nFullWidth = -1; // text width plus padding, -1 until measured
    int m_bDisabled = 0;
    int m_bVisible = 1;
};

class QVTOOL_API CQV_Tab : public CWnd {
    DECLARE_DYNAMIC(CQV_Tab)
public:
    // Hit codes of TabFromPoint and the held arrow.
    enum { eScrollLeft = -5, eScrollRight = -6, eNone = -7 };

    CQV_Tab();
    virtual ~CQV_Tab();

    virtual BOOL Create(const RECT& rect, CWnd* parent, UINT id);
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    void AddTab(CString& text);
    void InsertTab(CString& text, int index);
    void RemoveTab(int index);
    void DisableTab(int index);
    void EnableTab(int index);
    void ShowTab(int index, int show);
    int SetCurSel(int index);
    // Marks the tab of the page the parent shows. Called while the parent handles
    // UWM_TAB_CHANGED, when it could not show the chosen page and went back to another.
    void SetShownTab(int index);

    int GetCurSel() const { return m_nSelected; }
    int GetItemCount() const { return (int)m_items.GetSize(); }
    CQV_TabItem* GetTabItem(int index) const;
    CFont* GetFont() { return &m_font; }

    void SetFirstTab(int first);
    void Scroll(int direction);
    void ScrollIntoView(int index);
    int GetDesiredHeight();
    int GetNextTab(int from, int includeDisabled);
    int GetPrevTab(int from);
    int GetFirstActiveTab();
    int GetLastActiveTab();
    int IsTabVisible(int index, int fully) const;
    int CanScroll();
    int TabFromPoint(CPoint point);
    void InvalidateTab(int index, int wide);
    void Capture(int arrow);

    int GetFirstShownTab() const { return m_nFirstTab; }
    const CRect& GetScrollRect() const { return m_rectScroll; }

protected:
    virtual int OnCreate(LPCREATESTRUCT lpCreateStruct);
    virtual void OnDestroy();
    virtual void OnPaint();
    virtual BOOL OnEraseBkgnd(CDC* pDC);
    virtual void OnSize(UINT nType, int cx, int cy);
    virtual void OnLButtonDown(UINT nFlags, CPoint point);
    virtual void OnLButtonUp(UINT nFlags, CPoint point);
    virtual void OnMouseMove(UINT nFlags, CPoint point);
    virtual void OnTimer(UINT_PTR nIDEvent);
    virtual void OnSetFocus(CWnd* pOldWnd);
    virtual void OnKillFocus(CWnd* pNewWnd);

    LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    void Paint(CDC* pDC);
    void DrawTab(CDC* pDC, CQV_TabItem* item, int selected);
    void DrawScrollers(CDC* pDC);
    void DrawFocus(CDC* pDC);
    void MeasureTabs(CDC* pDC);
    void RedrawStrip();

    DECLARE_MESSAGE_MAP()

    CFont m_font;
    HBITMAP m_bitmaps[5];
    int m_nArrowWidth;
    int m_nArrowHeight;
    CRect m_rectScroll;
    int m_nSelected;
    int m_nFirstTab;
    int m_nHeld;
    int m_bReleased;
    CObArray m_items;

private:
    CQV_TabItem* Item(int index) const { return static_cast<CQV_TabItem*>(m_items[index]); }
    int LastFullyShown() const;
    void Select(int index);

    int m_nChangingTo;   // the tab chosen while UWM_TAB_CHANGED is handled, else -1
};

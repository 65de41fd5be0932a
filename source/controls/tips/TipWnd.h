#pragma once
// CTipWnd: the library's own tip window. A pop-up that shows a word-wrapped text or a bitmap
// next to a point, rectangle, window or dialog item, optionally hides itself after a time,
// never keeps the focus and hands cursor requests to its owner.
#include "framework.h"
#include "qvtool_export.h"

class QVTOOL_API CTipWnd : public CWnd {
public:
    // Flags of SetPos and SetRefCtrl.
    enum { eAbove = 0x01, eRightAnchored = 0x02, eRefBottom = 0x10, eRefRight = 0x20 };

    CTipWnd();
    CTipWnd(CWnd* pOwner, COLORREF crBack, COLORREF crText);
    virtual ~CTipWnd();

    // Stores frame style, face (not NULL), size (not -1), weight and owner (not NULL); with an
    // owner it creates the pop-up and returns the creation result, without one it returns 1.
    int Init(int nStyle, const char* pszFace, int nSize, CWnd* pOwner, int nWeight);
    // back 0: COLOR_INFOBK; text 0x80000000: COLOR_INFOTEXT.
    void SetColors(COLORREF crBack, COLORREF crText);
    void SetBorder(int nHorizontal, int nVertical);
    // DT_SINGLELINE and DT_VCENTER are always added.
    void SetTextAllign(UINT nFlags);
    void SetFontCalc(int bPoints) { m_bSizeInPoints = bPoints; }

    void SetPos(int x, int y, int nWidth, UINT nFlags, int nTextOffsetX = 0, int nTextOffsetY = 0);
    void SetRefCtrl(RECT* pRect, UINT nFlags, int nWidth);
    void SetRefCtrl(CWnd* pWnd, UINT nFlags, int nWidth);
    void SetRefCtrl(UINT nID, UINT nFlags, int nWidth);

    // time > 0 hides the tip after that many milliseconds, 0 lays it out hidden, < 0 shows
    // it until HideTip.
    void ShowTip(const char* pszText, int nTime);
    void ShowTip(CString strText, int nTime);
    void ShowTip(UINT nStringId, int nTime);
    void ShowTipBmp(const char* pszName, int nTime);
    void ShowTipBmp(UINT nId, int nTime);
    void HideTip();
    void MoveTip(int dx, int dy);

    static CString m_strWndClass;

    // What the layout gives, for callers that place things next to the tip.
    int GetLineHeight() const { return m_nLineHeight; }
    const CString& GetText() const { return m_strText; }

protected:
    // The index where the line that starts at pszText ends within nWidth pixels; with a
    // width of 0 or less the line ends at the first "\n" and *pWidth becomes its extent + 1.
    int GetLineEnd(const char* pszText, int* pWidth, CDC* pDC);

    virtual int OnCreate(LPCREATESTRUCT lpCreateStruct);
    virtual void OnPaint();
    virtual void OnTimer(UINT_PTR nIDEvent);
    virtual void OnSetFocus(CWnd* pOldWnd);
    virtual BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void Construct(CWnd* pOwner, COLORREF crBack, COLORREF crText);
    void StopTimer();
    void DeleteShownBitmap();
    void LayoutAndShow(int nTime);
    void ShowBitmap(HBITMAP hBitmap, int nTime);
    int CountLines(CDC* pDC, int nWidth, int* pWidest);
    void Paint(CDC* pDC);
    void PaintFrame(CDC* pDC, const CRect& rect);
    void PaintText(CDC* pDC, const CRect& rect);

    CWnd* m_pOwner;
    CString m_strText;
    HBITMAP m_hBitmap;
    CString m_strFace;
    int m_nSize;
    int m_nWeight;
    int m_bSizeInPoints;
    int m_nFrameStyle;
    CBrush m_brBack;
    COLORREF m_crText;
    UINT m_nFormat;
    int m_x, m_y;
    int m_nWidth;
    int m_bAbove;
    int m_bRightAnchored;
    int m_nBorderX, m_nBorderY;
    int m_nTextOffsetX, m_nTextOffsetY;
    int m_nLineHeight;
    int m_charWidths[256];
    CFont m_font;
    UINT_PTR m_nTimer;

    CTipWnd(const CTipWnd&) = delete;
    CTipWnd& operator=(const CTipWnd&) = delete;
};

#pragma once
// CQvRoundCorner: a caption bar with rounded corners, gradient fill, borders, an optional
// picture, a bold caption (the window text) and a row of small bitmap buttons at its right end.
// Its look comes from style-attribute texts (StyleAttr.h). A click on a title button posts
// WM_SS_TITLEBUTTON (wParam 0, lParam the button's command id) to the button's target window.
// The frame does not repaint after SetAttributes or AddTitleButton; the caller invalidates it.
#include <vector>
#include "framework.h"
#include "qvtool_export.h"

class CRoundCornerStyle;

#ifndef WM_SS_TITLEBUTTON
#define WM_SS_TITLEBUTTON (WM_USER + 572)
#endif

class QVTOOL_API CQvRoundCorner : public CStatic {
    DECLARE_DYNAMIC(CQvRoundCorner)
public:
    CQvRoundCorner();
    virtual ~CQvRoundCorner();

    // Applies the attributes named in the text (ANSI code page); the others keep their values.
    void SetAttributes(CString attributes);
    // Appends a button left of the existing ones. The bitmaps stay the caller's; magenta pixels
    // are transparent. A null target means the frame's parent at the time of the call; the
    // button keeps the target's window handle. A button with id 0 shows hover feedback but
    // posts nothing.
    void AddTitleButton(UINT id, HBITMAP normal, HBITMAP hot, CWnd* target);

    // Registers the window class "QvRoundCorner" (default window procedure, menu-coloured
    // background) for dialog templates; null means the current module.
    static void RegisterRoundCornerClass(HINSTANCE module);

    CRoundCornerStyle* GetStyle() const { return m_pStyle; }

    enum { eButtonMarginRight = 10, eButtonGap = 1, eCaptionLeft = 10, eCaptionTop = 6 };
    static const DWORD s_clrCaption = 0xFF365092;   // ARGB
    static const COLORREF s_clrTransparent = RGB(255, 0, 255);

protected:
    struct TitleButton {
        HBITMAP hNormal;
        HBITMAP hHot;
        BYTE bHover;
        UINT nId;
        int nWidth;
        HWND hTarget;
    };

    virtual int OnCreate(LPCREATESTRUCT lpCreateStruct);
    virtual void OnPaint();
    virtual void OnMouseMove(UINT nFlags, CPoint point);
    virtual void OnMouseLeave();
    virtual void OnLButtonDown(UINT nFlags, CPoint point);
    LRESULT OnEraseBackground(WPARAM wParam, LPARAM lParam);
    LRESULT OnUpdateUIState(WPARAM wParam, LPARAM lParam);

    void DrawCaption(HDC hDC, const CRect& client);
    // The row of title buttons from the right end, hot bitmaps where hovered.
    void PaintTitleButtons(HDC hDC);
    // The button under x by the hover rule, or null.
    TitleButton* ButtonAt(int x);

    CRoundCornerStyle* m_pStyle;
    std::vector<TitleButton*> m_buttons;
    BYTE m_bTracking;

    DECLARE_MESSAGE_MAP()
};

#include "controls/roundcorner/QvRoundCorner.h"

#include <objidl.h>
#include <gdiplus.h>
#include <string>
#include "controls/roundcorner/RoundCornerStyle.h"
#include "controls/roundcorner/StyleAttr.h"
#include "controls/menus/DrawBitmap.h"

IMPLEMENT_DYNAMIC(CQvRoundCorner, CStatic)

BEGIN_MESSAGE_MAP(CQvRoundCorner, CStatic)
    ON_WM_CREATE()
    ON_MESSAGE(WM_ERASEBKGND, OnEraseBackground)
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_LBUTTONDOWN()
    ON_MESSAGE(WM_UPDATEUISTATE, OnUpdateUIState)
END_MESSAGE_MAP()

namespace {
std::wstring WideText(const CString& text)
{
    const int n = MultiByteToWideChar(CP_ACP, 0, text, text.GetLength(), NULL, 0);
    std::wstring wide(n, L'\0');
    if (n > 0)
        MultiByteToWideChar(CP_ACP, 0, text, text.GetLength(), &wide[0], n);
    return wide;
}

SIZE BitmapSize(HBITMAP bitmap)
{
    BITMAP info = {};
    if (!bitmap || !::GetObjectA(bitmap, sizeof(info), &info))
        return SIZE{0, 0};
    return SIZE{info.bmWidth, info.bmHeight};
}

// Copies the bitmap to x, y so that its magenta pixels leave the target unchanged.
void DrawTransparent(HDC target, HBITMAP bitmap, int x, int y, COLORREF transparent)
{
    HDC image = ::CreateCompatibleDC(target);
    HGDIOBJ oldImage = ::SelectObject(image, bitmap);
    QvBitmapDraw::DrawTransparentBitmap(CDC::FromHandle(target), x, y, CDC::FromHandle(image), transparent);
    ::SelectObject(image, oldImage);
    ::DeleteDC(image);
}
}

CQvRoundCorner::CQvRoundCorner()
    : m_pStyle(new CRoundCornerStyle), m_bTracking(0)
{
}

CQvRoundCorner::~CQvRoundCorner()
{
    delete m_pStyle;
    for (TitleButton* button : m_buttons)
        delete button;
}

void CQvRoundCorner::SetAttributes(CString attributes)
{
    ParseStyleAttributes(*m_pStyle, WideText(attributes).c_str());
}

void CQvRoundCorner::AddTitleButton(UINT id, HBITMAP normal, HBITMAP hot, CWnd* target)
{
    TitleButton* button = new TitleButton;
    button->hNormal = normal;
    button->hHot = hot;
    button->bHover = 0;
    button->nId = id;
    button->nWidth = BitmapSize(normal).cx;
    // A parent without an object of its own comes as a temporary object, freed at idle time.
    button->hTarget = target != NULL ? target->GetSafeHwnd() : ::GetParent(m_hWnd);
    m_buttons.push_back(button);
}

int CQvRoundCorner::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (!lpCreateStruct)
        return -1;
    ModifyStyle(0, WS_CLIPSIBLINGS);
    if (CStatic::OnCreate(lpCreateStruct) == -1)
        return -1;
    ModifyStyle(0, SS_NOTIFY);  // so that the static control receives mouse input
    return 0;
}

LRESULT CQvRoundCorner::OnEraseBackground(WPARAM wParam, LPARAM)
{
    HDC hDC = (HDC)wParam;
    if (!hDC)
        return 0;
    CRect client;
    GetClientRect(&client);
    m_pStyle->Paint(hDC, client, CRoundCornerStyle::eStateNormal);
    DrawCaption(hDC, client);
    return Default();
}

void CQvRoundCorner::DrawCaption(HDC hDC, const CRect& client)
{
    CString text;
    GetWindowText(text);
    const std::wstring caption = WideText(text);
    Gdiplus::Graphics graphics(hDC);
    Gdiplus::FontFamily tahoma(L"Tahoma");
    const Gdiplus::FontFamily* family = tahoma.IsAvailable() ? &tahoma : Gdiplus::FontFamily::GenericSansSerif();
    Gdiplus::Font font(family, 8.0f, Gdiplus::FontStyleBold, Gdiplus::UnitPoint);
    Gdiplus::SolidBrush brush{Gdiplus::Color(s_clrCaption)};
    const Gdiplus::RectF layout((Gdiplus::REAL)(client.left + eCaptionLeft), (Gdiplus::REAL)(client.top + eCaptionTop),
                                (Gdiplus::REAL)(client.right - (client.left + eCaptionLeft)),
                                (Gdiplus::REAL)(client.bottom - (client.top + eCaptionTop)));
    Gdiplus::StringFormat format;
    graphics.DrawString(caption.c_str(), (INT)caption.size(), &font, layout, &format, &brush);
}

void CQvRoundCorner::OnPaint()
{
    CPaintDC dc(this);
    PaintTitleButtons(dc.m_hDC);
}

void CQvRoundCorner::PaintTitleButtons(HDC hDC)
{
    CRect client;
    GetClientRect(&client);
    int right = client.right - eButtonMarginRight;
    for (TitleButton* button : m_buttons) {
        HBITMAP bitmap = button->bHover ? button->hHot : button->hNormal;
        const SIZE size = BitmapSize(bitmap);
        const int x = right - size.cx - eButtonGap;
        const int y = client.top + (client.Height() - size.cy) / 2;
        if (bitmap)
            DrawTransparent(hDC, bitmap, x, y, s_clrTransparent);
        right = x;
    }
}

CQvRoundCorner::TitleButton* CQvRoundCorner::ButtonAt(int x)
{
    CRect client;
    GetClientRect(&client);
    int right = client.right - eButtonMarginRight;
    for (TitleButton* button : m_buttons) {
        if (right - button->nWidth < x && x < right)
            return button;
        right -= button->nWidth + eButtonGap;
    }
    return NULL;
}

void CQvRoundCorner::OnMouseMove(UINT, CPoint point)
{
    TitleButton* hovered = ButtonAt(point.x);
    bool changed = false;
    for (TitleButton* button : m_buttons) {
        const BYTE hover = button == hovered;
        changed |= button->bHover != hover;
        button->bHover = hover;
    }
    if (changed)
        Invalidate(TRUE);
    ::SetCursor(::LoadCursor(NULL, hovered ? IDC_HAND : IDC_ARROW));
    if (!m_bTracking) {
        TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, m_hWnd, 0};
        ::TrackMouseEvent(&track);
        m_bTracking = 1;
    }
}

void CQvRoundCorner::OnMouseLeave()
{
    bool anyHover = false;
    for (TitleButton* button : m_buttons) {
        anyHover |= button->bHover != 0;
        button->bHover = 0;
    }
    if (anyHover)
        Invalidate(TRUE);
    m_bTracking = 0;
}

void CQvRoundCorner::OnLButtonDown(UINT, CPoint point)
{
    TitleButton* button = ButtonAt(point.x);
    if (button && button->nId != 0 && button->hTarget != NULL)
        ::PostMessage(button->hTarget, WM_SS_TITLEBUTTON, 0, (LPARAM)button->nId);
}

LRESULT CQvRoundCorner::OnUpdateUIState(WPARAM, LPARAM)
{
    return 0;
}

void CQvRoundCorner::RegisterRoundCornerClass(HINSTANCE module)
{
    if (!module)
        module = AfxGetInstanceHandle();
    WNDCLASSA wc = {};
    if (::GetClassInfoA(module, "QvRoundCorner", &wc))
        return;
    wc.style = CS_OWNDC;
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = module;
    wc.hbrBackground = (HBRUSH)(COLOR_MENU + 1);
    wc.lpszClassName = "QvRoundCorner";
    if (!::RegisterClassA(&wc))
        ::MessageBoxA(NULL, "Fensterklasse <QvRoundCorner> konnte nicht registriert werden.",
                      "Fehler beim Registrieren eines Objektes", MB_OK | MB_ICONSTOP | MB_SYSTEMMODAL);
}

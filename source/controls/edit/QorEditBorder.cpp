// The themed edit border: frame size and painting through the visual-style functions.
#include "controls/edit/QorEditBorder.h"
#include <map>
#include <uxtheme.h>

namespace {
// Signatures of the functions that Api() fetches by name with GetProcAddress; every theme call in
// this file goes through a ThemeApi filled with these types.
typedef HTHEME(WINAPI* OpenThemeDataFn)(HWND, LPCWSTR);
typedef HRESULT(WINAPI* CloseThemeDataFn)(HTHEME);
typedef HRESULT(WINAPI* DrawThemeBackgroundFn)(HTHEME, HDC, int, int, const RECT*, const RECT*);
typedef HRESULT(WINAPI* GetThemeBackgroundContentRectFn)(HTHEME, HDC, int, int, const RECT*, RECT*);
typedef BOOL(WINAPI* IsThemeActiveFn)();
typedef HRESULT(WINAPI* DrawThemeParentBackgroundFn)(HWND, HDC, const RECT*);
typedef BOOL(WINAPI* IsThemeBackgroundPartiallyTransparentFn)(HTHEME, int, int);

// Part and state numbers passed to the theme functions; NcPaint picks one of the three states from
// the window's enabled and read-only status.
const int kPartEditText = 1;
const int kStateNormal = 1;
const int kStateDisabled = 4;
const int kStateReadOnly = 6;
// NcPaint sends this message to the window, and a reply with the kOptionReadOnly bit set selects
// kStateReadOnly.
const UINT kGetOptions = 0x44E;
const DWORD kOptionReadOnly = 0x800;

struct ThemeApi {
    OpenThemeDataFn open;
    CloseThemeDataFn close;
    DrawThemeBackgroundFn drawBackground;
    GetThemeBackgroundContentRectFn contentRect;
    IsThemeActiveFn isActive;
    DrawThemeParentBackgroundFn drawParent;
    IsThemeBackgroundPartiallyTransparentFn isTransparent;
};

// Per-window subclass data. pfnPrevious is the procedure replaced in Attach, and every message
// still reaches it. bThemed says whether this code draws the frame. insets are the border widths
// measured in CalcSize, which NcPaint reuses to clip the client area out.
struct Record {
    WNDPROC pfnPrevious;
    bool bThemed;
    RECT insets;
};

// Maps each subclassed window to its Record; Attach creates records with new and Destroy erases
// and deletes them.
std::map<HWND, Record*>& Table()
{
    static std::map<HWND, Record*> table;
    return table;
}

// Looked up once; NULL when the library or a function is missing. The library stays loaded.
const ThemeApi* Api()
{
    // bTried makes the lookup run only once, even when it fails, so a missing library or function
    // keeps Api() returning NULL without retrying.
    static bool bTried = false;
    static ThemeApi api;
    static const ThemeApi* pApi = NULL;
    if (!bTried) {
        bTried = true;
        HMODULE hLib = ::LoadLibraryA("UxTheme.dll");
        if (hLib != NULL) {
            api.open = (OpenThemeDataFn)(void*)::GetProcAddress(hLib, "OpenThemeData");
            api.close = (CloseThemeDataFn)(void*)::GetProcAddress(hLib, "CloseThemeData");
            api.drawBackground = (DrawThemeBackgroundFn)(void*)::GetProcAddress(hLib, "DrawThemeBackground");
            api.contentRect =
                (GetThemeBackgroundContentRectFn)(void*)::GetProcAddress(hLib, "GetThemeBackgroundContentRect");
            api.isActive = (IsThemeActiveFn)(void*)::GetProcAddress(hLib, "IsThemeActive");
            api.drawParent = (DrawThemeParentBackgroundFn)(void*)::GetProcAddress(hLib, "DrawThemeParentBackground");
            api.isTransparent = (IsThemeBackgroundPartiallyTransparentFn)(void*)::GetProcAddress(
                hLib, "IsThemeBackgroundPartiallyTransparent");
            // pApi is set only when all seven functions are found, so callers can call any member
            // once Api() is non-NULL.
            if (api.open && api.close && api.drawBackground && api.contentRect && api.isActive && api.drawParent &&
                api.isTransparent)
                pApi = &api;
        }
    }
    return pApi;
}

Record* Find(HWND hWnd)
{
    std::map<HWND, Record*>::iterator it = Table().find(hWnd);
    return it == Table().end() ? NULL : it->second;
}

// Themed while visual styles are active and the window has (or had) a border; the border
// styles are then taken away, the theme draws the frame.
void UpdateThemeState(HWND hWnd, Record* pRecord)
{
    // The previous flag is kept because a themed window has already lost WS_BORDER and
    // WS_EX_CLIENTEDGE; on a later style or theme change its styles alone would no longer show
    // that it had a border.
    bool bWasThemed = pRecord->bThemed;
    pRecord->bThemed = false;
    LONG style = ::GetWindowLong(hWnd, GWL_STYLE);
    LONG exStyle = ::GetWindowLong(hWnd, GWL_EXSTYLE);
    // Api() is used without a NULL check here; a Record exists only after Attach saw a non-NULL
    // Api().
    if ((bWasThemed || (style & WS_BORDER) || (exStyle & WS_EX_CLIENTEDGE)) && Api()->isActive()) {
        pRecord->bThemed = true;
        if (style & WS_BORDER)
            ::SetWindowLong(hWnd, GWL_STYLE, style & ~WS_BORDER);
        if (exStyle & WS_EX_CLIENTEDGE)
            ::SetWindowLong(hWnd, GWL_EXSTYLE, exStyle & ~WS_EX_CLIENTEDGE);
    }
    ::SetWindowPos(hWnd, NULL, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
    ::RedrawWindow(hWnd, NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN);
}

LRESULT CalcSize(HWND hWnd, Record* pRecord, WPARAM wParam, LPARAM lParam)
{
    // The previous procedure computes first, and its result stands when wParam is zero or the
    // window is unthemed. With wParam set, lParam points to NCCALCSIZE_PARAMS whose rgrc[0] is the
    // proposed client rectangle.
    LRESULT result = ::CallWindowProc(pRecord->pfnPrevious, hWnd, WM_NCCALCSIZE, wParam, lParam);
    if (!wParam || !pRecord->bThemed)
        return result;
    HTHEME hTheme = Api()->open(hWnd, L"edit");
    if (hTheme == NULL)
        return result;
    NCCALCSIZE_PARAMS* pParams = (NCCALCSIZE_PARAMS*)lParam;
    RECT rcClient = pParams->rgrc[0];
    RECT rcContent;
    HDC hDC = ::GetDC(::GetParent(hWnd));
    if (SUCCEEDED(Api()->contentRect(hTheme, hDC, kPartEditText, kStateNormal, &rcClient, &rcContent))) {
        ::InflateRect(&rcContent, -1, -1);
        pRecord->insets.left = rcContent.left - rcClient.left;
        pRecord->insets.top = rcContent.top - rcClient.top;
        pRecord->insets.right = rcClient.right - rcContent.right;
        pRecord->insets.bottom = rcClient.bottom - rcContent.bottom;
        pParams->rgrc[0] = rcContent;
        // WVR_REDRAW asks for the whole window to be redrawn, because the client area has moved
        // inside the new frame.
        result = WVR_REDRAW;
    }
    ::ReleaseDC(::GetParent(hWnd), hDC);
    Api()->close(hTheme);
    return result;
}

LRESULT NcPaint(HWND hWnd, Record* pRecord, WPARAM wParam, LPARAM lParam)
{
    // The previous procedure paints first and the themed frame is drawn over it; when themed, 0 is
    // returned instead of its result.
    LRESULT result = ::CallWindowProc(pRecord->pfnPrevious, hWnd, WM_NCPAINT, wParam, lParam);
    if (!pRecord->bThemed)
        return result;
    HTHEME hTheme = Api()->open(hWnd, L"edit");
    if (hTheme == NULL)
        return result;
    // Disabled takes precedence over read-only; the read-only query is only sent to enabled
    // windows.
    int nState = kStateNormal;
    if (!::IsWindowEnabled(hWnd))
        nState = kStateDisabled;
    else if (::SendMessage(hWnd, kGetOptions, 0, 0) & kOptionReadOnly)
        nState = kStateReadOnly;
    // The window rectangle is moved to the origin because the window DC uses window-relative
    // coordinates. The inner rectangle, taken in by the insets from CalcSize, is clipped out so
    // the themed background leaves the client contents alone.
    RECT rcWindow;
    ::GetWindowRect(hWnd, &rcWindow);
    ::OffsetRect(&rcWindow, -rcWindow.left, -rcWindow.top);
    RECT rcInner = {rcWindow.left + pRecord->insets.left, rcWindow.top + pRecord->insets.top,
                    rcWindow.right - pRecord->insets.right, rcWindow.bottom - pRecord->insets.bottom};
    HDC hDC = ::GetWindowDC(hWnd);
    ::ExcludeClipRect(hDC, rcInner.left, rcInner.top, rcInner.right, rcInner.bottom);
    // Where the theme part has transparent pixels, the parent's background is painted first so it
    // shows through.
    if (Api()->isTransparent(hTheme, kPartEditText, nState))
        Api()->drawParent(hWnd, hDC, &rcWindow);
    Api()->drawBackground(hTheme, hDC, kPartEditText, nState, &rcWindow, NULL);
    ::ReleaseDC(hWnd, hDC);
    Api()->close(hTheme);
    return 0;
}

LRESULT Destroy(HWND hWnd, Record* pRecord, WPARAM wParam, LPARAM lParam)
{
    // The previous procedure sees WM_DESTROY before the record is erased and deleted; pRecord must
    // not be used after this function returns.
    LRESULT result = ::CallWindowProc(pRecord->pfnPrevious, hWnd, WM_DESTROY, wParam, lParam);
    Table().erase(hWnd);
    delete pRecord;
    return result;
}

LRESULT Dispatch(HWND hWnd, Record* pRecord, UINT message, WPARAM wParam, LPARAM lParam)
{
    // WM_NCCALCSIZE, WM_NCPAINT and WM_DESTROY return from handlers that call the previous
    // procedure themselves; every other message reaches it at the end. WM_ENABLE repaints the
    // frame so the disabled state shows.
    switch (message) {
    case WM_NCCALCSIZE:
        return CalcSize(hWnd, pRecord, wParam, lParam);
    case WM_NCPAINT:
        return NcPaint(hWnd, pRecord, wParam, lParam);
    case WM_ENABLE:
        ::RedrawWindow(hWnd, NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN);
        break;
    // UpdateThemeState's own SetWindowLong calls send WM_STYLECHANGED back here; bThemed is
    // already set before them, so the nested pass keeps the window themed.
    case WM_STYLECHANGED:
    case WM_THEMECHANGED:
        UpdateThemeState(hWnd, pRecord);
        break;
    case WM_DESTROY:
        return Destroy(hWnd, pRecord, wParam, lParam);
    default:
        break;
    }
    return ::CallWindowProc(pRecord->pfnPrevious, hWnd, message, wParam, lParam);
}

LRESULT CALLBACK BorderProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A message for a window without a record returns 0 and is not passed on.
    Record* pRecord = Find(hWnd);
    if (pRecord == NULL)
        return 0;
    // The previous procedure is restored on WM_DESTROY only while BorderProc is still the
    // installed procedure, so a subclass installed later is not cut out.
    if (message == WM_DESTROY && (WNDPROC)::GetWindowLongPtr(hWnd, GWLP_WNDPROC) == &BorderProc)
        ::SetWindowLongPtr(hWnd, GWLP_WNDPROC, (LONG_PTR)pRecord->pfnPrevious);
    // No exception leaves the window procedure; if Dispatch throws, the message goes to the
    // previous procedure instead.
    try {
        return Dispatch(hWnd, pRecord, message, wParam, lParam);
    } catch (...) {
        return ::CallWindowProc(pRecord->pfnPrevious, hWnd, message, wParam, lParam);
    }
}
}

namespace QorEditBorder {
bool Attach(HWND hWnd)
{
    if (!::IsWindow(hWnd) || Find(hWnd) != NULL || Api() == NULL)
        return false;
    Record* pRecord = new Record;
    pRecord->bThemed = false;
    ::SetRectEmpty(&pRecord->insets);
    // The record is entered in the table before BorderProc is installed, so BorderProc finds it
    // for every message once it is installed.
    Table()[hWnd] = pRecord;
    pRecord->pfnPrevious = (WNDPROC)::SetWindowLongPtr(hWnd, GWLP_WNDPROC, (LONG_PTR)&BorderProc);
    // This decides bThemed, strips the border styles when themed, and forces a frame recalculation
    // so that CalcSize measures the insets.
    UpdateThemeState(hWnd, pRecord);
    return true;
}

bool IsThemed(HWND hWnd)
{
    // Also false for a window that was never attached or has been destroyed, since Destroy erases
    // its record.
    Record* pRecord = Find(hWnd);
    return pRecord != NULL && pRecord->bThemed;
}
}

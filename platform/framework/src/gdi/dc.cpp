// CDC: handle management, selection, state, mapping and clipping.
#include "gdi/gdi.h"
#include "setonboth.h"

IMPLEMENT_DYNCREATE(CDC, CObject)

namespace {

CDC* CreateTempDC(HDC hDC)
{
    CDC* dc = new CDC;
    dc->m_hDC = hDC;
    dc->m_hAttribDC = hDC;
    return dc;
}

void ReleaseTempDC(CDC* dc)
{
    dc->m_hDC = NULL;
    dc->m_hAttribDC = NULL;
}

CHandleMap<CDC, HDC>& DcMap()
{
    return AfxThreadHandleMap<CDC, HDC>(&CreateTempDC, &ReleaseTempDC);
}

} // namespace

CDC::CDC() : m_hDC(NULL), m_hAttribDC(NULL), m_bPrinting(FALSE) {}

CDC::~CDC()
{
    if (m_hDC != NULL) ::DeleteDC(Detach());
}

HDC PASCAL CDC::SafeHdcOf(const CDC* pDC) { return pDC == NULL ? NULL : pDC->m_hDC; }

CDC* PASCAL CDC::FromHandle(HDC hDC) { return DcMap().FromHandle(hDC); }

void PASCAL CDC::DeleteTempMap() { DcMap().DeleteTemp(); }

BOOL CDC::Attach(HDC hDC)
{
    ASSERT(m_hDC == NULL && m_hAttribDC == NULL);
    if (hDC == NULL) return FALSE;
    // Attached twice: the first handle leaves the map, so that it never names this object.
    if (m_hDC != NULL) Detach();
    m_hDC = hDC;
    m_hAttribDC = hDC;
    DcMap().SetPermanent(hDC, this);
    return TRUE;
}

HDC CDC::Detach()
{
    HDC hDC = m_hDC;
    if (hDC != NULL) DcMap().RemoveHandle(hDC, this);
    ReleaseAttribDC();
    ReleaseOutputDC();
    return hDC;
}

void CDC::SetAttribDC(HDC hDC) { m_hAttribDC = hDC; }

void CDC::SetOutputDC(HDC hDC) { m_hDC = hDC; }

void CDC::ReleaseAttribDC() { m_hAttribDC = NULL; }

void CDC::ReleaseOutputDC() { m_hDC = NULL; }

BOOL CDC::CreateDC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData)
{
    return Attach(::CreateDC(lpszDriverName, lpszDeviceName, lpszOutput, (const DEVMODE*)lpInitData));
}

BOOL CDC::CreateIC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData)
{
    return Attach(::CreateIC(lpszDriverName, lpszDeviceName, lpszOutput, (const DEVMODE*)lpInitData));
}

BOOL CDC::CreateCompatibleDC(CDC* pDC) { return Attach(::CreateCompatibleDC(pDC->GetSafeHdc())); }

BOOL CDC::DeleteDC()
{
    if (m_hDC == NULL) return FALSE;
    return ::DeleteDC(Detach());
}

int CDC::SaveDC()
{
    return SetOnBoth(*this, [](HDC h) { return ::SaveDC(h); });
}

BOOL CDC::RestoreDC(int nSavedDC)
{
    return SetOnBoth(*this, [=](HDC h) { return ::RestoreDC(h, nSavedDC); });
}

int CDC::GetDeviceCaps(int nIndex) const { return ::GetDeviceCaps(m_hAttribDC, nIndex); }

HGDIOBJ CDC::SelectObject(HGDIOBJ hObject)
{
    return SetOnBoth(*this, [=](HDC h) { return ::SelectObject(h, hObject); });
}

CPen* CDC::SelectObject(CPen* pPen)
{
    return static_cast<CPen*>(CGdiObject::FromHandle(SelectObject(pPen->GetSafeHandle())));
}

CBrush* CDC::SelectObject(CBrush* pBrush)
{
    return static_cast<CBrush*>(CGdiObject::FromHandle(SelectObject(pBrush->GetSafeHandle())));
}

CFont* CDC::SelectObject(CFont* pFont)
{
    return static_cast<CFont*>(CGdiObject::FromHandle(SelectObject(pFont->GetSafeHandle())));
}

// A bitmap can be selected into one context only: the output context.
CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    return static_cast<CBitmap*>(CGdiObject::FromHandle(::SelectObject(m_hDC, pBitmap->GetSafeHandle())));
}

// For a region the result is the region type (SIMPLEREGION, ...), not an object.
int CDC::SelectObject(CRgn* pRgn) { return (int)(INT_PTR)SelectObject(pRgn->GetSafeHandle()); }

CGdiObject* CDC::SelectObject(CGdiObject* pObject)
{
    return CGdiObject::FromHandle(SelectObject(pObject->GetSafeHandle()));
}

CGdiObject* CDC::SelectStockObject(int nIndex)
{
    return CGdiObject::FromHandle(SelectObject(::GetStockObject(nIndex)));
}

CPen* CDC::GetCurrentPen() const { return CPen::FromHandle((HPEN)::GetCurrentObject(m_hDC, OBJ_PEN)); }

CBrush* CDC::GetCurrentBrush() const { return CBrush::FromHandle((HBRUSH)::GetCurrentObject(m_hDC, OBJ_BRUSH)); }

CFont* CDC::GetCurrentFont() const { return CFont::FromHandle((HFONT)::GetCurrentObject(m_hDC, OBJ_FONT)); }

CBitmap* CDC::GetCurrentBitmap() const { return CBitmap::FromHandle((HBITMAP)::GetCurrentObject(m_hDC, OBJ_BITMAP)); }

CPalette* CDC::GetCurrentPalette() const { return CPalette::FromHandle((HPALETTE)::GetCurrentObject(m_hDC, OBJ_PAL)); }

CPalette* CDC::SelectPalette(CPalette* pPalette, BOOL bForceBackground)
{
    HPALETTE hPalette = (HPALETTE)pPalette->GetSafeHandle();
    return CPalette::FromHandle(::SelectPalette(m_hDC, hPalette, bForceBackground));
}

UINT CDC::RealizePalette() { return ::RealizePalette(m_hDC); }

COLORREF CDC::GetBkColor() const { return ::GetBkColor(m_hAttribDC); }
int CDC::GetBkMode() const { return ::GetBkMode(m_hAttribDC); }
COLORREF CDC::GetTextColor() const { return ::GetTextColor(m_hAttribDC); }
int CDC::GetROP2() const { return ::GetROP2(m_hAttribDC); }
int CDC::GetPolyFillMode() const { return ::GetPolyFillMode(m_hAttribDC); }
int CDC::GetStretchBltMode() const { return ::GetStretchBltMode(m_hAttribDC); }
UINT CDC::GetTextAlign() const { return ::GetTextAlign(m_hAttribDC); }
COLORREF CDC::GetNearestColor(COLORREF crColor) const { return ::GetNearestColor(m_hAttribDC, crColor); }
int CDC::GetMapMode() const { return ::GetMapMode(m_hAttribDC); }

COLORREF CDC::SetBkColor(COLORREF crColor)
{
    return SetOnBoth(*this, [=](HDC h) { return ::SetBkColor(h, crColor); });
}

int CDC::SetBkMode(int nBkMode)
{
    return SetOnBoth(*this, [=](HDC h) { return ::SetBkMode(h, nBkMode); });
}

COLORREF CDC::SetTextColor(COLORREF crColor)
{
    return SetOnBoth(*this, [=](HDC h) { return ::SetTextColor(h, crColor); });
}

int CDC::SetROP2(int nDrawMode)
{
    return SetOnBoth(*this, [=](HDC h) { return ::SetROP2(h, nDrawMode); });
}

int CDC::SetPolyFillMode(int nPolyFillMode)
{
    return SetOnBoth(*this, [=](HDC h) { return ::SetPolyFillMode(h, nPolyFillMode); });
}

int CDC::SetStretchBltMode(int nStretchMode)
{
    return SetOnBoth(*this, [=](HDC h) { return ::SetStretchBltMode(h, nStretchMode); });
}

UINT CDC::SetTextAlign(UINT nFlags)
{
    return SetOnBoth(*this, [=](HDC h) { return ::SetTextAlign(h, nFlags); });
}

int CDC::SetTextCharacterExtra(int nCharExtra)
{
    return SetOnBoth(*this, [=](HDC h) { return ::SetTextCharacterExtra(h, nCharExtra); });
}

CPoint CDC::GetBrushOrg() const
{
    POINT point = { 0, 0 };
    ::GetBrushOrgEx(m_hDC, &point);
    return point;
}

CPoint CDC::SetBrushOrg(int x, int y)
{
    POINT previous = { 0, 0 };
    ::SetBrushOrgEx(m_hDC, x, y, &previous);
    return previous;
}

int CDC::SetMapMode(int nMapMode)
{
    return SetOnBoth(*this, [=](HDC h) { return ::SetMapMode(h, nMapMode); });
}

CPoint CDC::GetViewportOrg() const
{
    POINT point = { 0, 0 };
    ::GetViewportOrgEx(m_hAttribDC, &point);
    return point;
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    return SetOnBoth(*this, [=](HDC h) {
        CPoint previous;
        ::SetViewportOrgEx(h, x, y, &previous);
        return previous;
    });
}

CPoint CDC::OffsetViewportOrg(int nWidth, int nHeight)
{
    return SetOnBoth(*this, [=](HDC h) {
        CPoint previous;
        ::OffsetViewportOrgEx(h, nWidth, nHeight, &previous);
        return previous;
    });
}

CSize CDC::GetViewportExt() const
{
    SIZE size = { 0, 0 };
    ::GetViewportExtEx(m_hAttribDC, &size);
    return size;
}

CSize CDC::SetViewportExt(int cx, int cy)
{
    return SetOnBoth(*this, [=](HDC h) {
        CSize previous;
        ::SetViewportExtEx(h, cx, cy, &previous);
        return previous;
    });
}

CPoint CDC::GetWindowOrg() const
{
    POINT point = { 0, 0 };
    ::GetWindowOrgEx(m_hAttribDC, &point);
    return point;
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    return SetOnBoth(*this, [=](HDC h) {
        CPoint previous;
        ::SetWindowOrgEx(h, x, y, &previous);
        return previous;
    });
}

CPoint CDC::OffsetWindowOrg(int nWidth, int nHeight)
{
    return SetOnBoth(*this, [=](HDC h) {
        CPoint previous;
        ::OffsetWindowOrgEx(h, nWidth, nHeight, &previous);
        return previous;
    });
}

CSize CDC::GetWindowExt() const
{
    SIZE size = { 0, 0 };
    ::GetWindowExtEx(m_hAttribDC, &size);
    return size;
}

CSize CDC::SetWindowExt(int cx, int cy)
{
    return SetOnBoth(*this, [=](HDC h) {
        CSize previous;
        ::SetWindowExtEx(h, cx, cy, &previous);
        return previous;
    });
}

void CDC::DPtoLP(LPPOINT lpPoints, int nCount) const { ::DPtoLP(m_hAttribDC, lpPoints, nCount); }

void CDC::DPtoLP(LPRECT lpRect) const { DPtoLP(reinterpret_cast<LPPOINT>(lpRect), 2); }

// A size converts as the distance between two converted points.
void CDC::DPtoLP(LPSIZE lpSize) const
{
    POINT points[2] = { { 0, 0 }, { lpSize->cx, lpSize->cy } };
    DPtoLP(points, 2);
    lpSize->cx = points[1].x - points[0].x;
    lpSize->cy = points[1].y - points[0].y;
}

void CDC::LPtoDP(LPPOINT lpPoints, int nCount) const { ::LPtoDP(m_hAttribDC, lpPoints, nCount); }

void CDC::LPtoDP(LPRECT lpRect) const { LPtoDP(reinterpret_cast<LPPOINT>(lpRect), 2); }

void CDC::LPtoDP(LPSIZE lpSize) const
{
    POINT points[2] = { { 0, 0 }, { lpSize->cx, lpSize->cy } };
    LPtoDP(points, 2);
    lpSize->cx = points[1].x - points[0].x;
    lpSize->cy = points[1].y - points[0].y;
}

int CDC::GetClipBox(LPRECT lpRect) const { return ::GetClipBox(m_hDC, lpRect); }

int CDC::SelectClipRgn(CRgn* pRgn)
{
    HRGN hRgn = (HRGN)pRgn->GetSafeHandle();
    return SetOnBoth(*this, [=](HDC h) { return ::SelectClipRgn(h, hRgn); });
}

int CDC::SelectClipRgn(CRgn* pRgn, int nMode)
{
    HRGN hRgn = (HRGN)pRgn->GetSafeHandle();
    return SetOnBoth(*this, [=](HDC h) { return ::ExtSelectClipRgn(h, hRgn, nMode); });
}

int CDC::IntersectClipRect(int x1, int y1, int x2, int y2)
{
    return SetOnBoth(*this, [=](HDC h) { return ::IntersectClipRect(h, x1, y1, x2, y2); });
}

int CDC::IntersectClipRect(LPCRECT lpRect)
{
    return IntersectClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

int CDC::ExcludeClipRect(int x1, int y1, int x2, int y2)
{
    return SetOnBoth(*this, [=](HDC h) { return ::ExcludeClipRect(h, x1, y1, x2, y2); });
}

int CDC::ExcludeClipRect(LPCRECT lpRect)
{
    return ExcludeClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

int CDC::OffsetClipRgn(int x, int y)
{
    return SetOnBoth(*this, [=](HDC h) { return ::OffsetClipRgn(h, x, y); });
}

BOOL CDC::PtVisible(int x, int y) const { return ::PtVisible(m_hDC, x, y); }

BOOL CDC::RectVisible(LPCRECT lpRect) const { return ::RectVisible(m_hDC, lpRect); }

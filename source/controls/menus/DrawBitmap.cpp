// Transparent and embossed bitmap drawing.
#include "controls/menus/DrawBitmap.h"

namespace {
// Where the source is 1 the destination stays, where it is 0 the pattern is painted.
const DWORD kRopPatternWhereZero = 0x00B8074A;

// The colours that keep the monochrome mask's 1-bits white and its 0-bits black.
struct MonoColours {
    MonoColours(CDC* pDC) : m_pDC(pDC)
    {
        m_text = pDC->SetTextColor(RGB(0, 0, 0));
        m_back = pDC->SetBkColor(RGB(255, 255, 255));
    }
    ~MonoColours()
    {
        m_pDC->SetTextColor(m_text);
        m_pDC->SetBkColor(m_back);
    }
    CDC* m_pDC;
    COLORREF m_text, m_back;
};
}

namespace QvBitmapDraw {
void MakeMask(CDC* pSrcDC, int x, int y, int cx, int cy, COLORREF crTransparent, CDC* pMaskDC, CBitmap* pMask)
{
    pMaskDC->CreateCompatibleDC(pSrcDC);
    pMask->CreateBitmap(cx, cy, 1, 1, NULL);
    pMaskDC->SelectObject(pMask);
    pMaskDC->PatBlt(0, 0, cx, cy, BLACKNESS);
    AddToMask(pSrcDC, x, y, cx, cy, crTransparent, pMaskDC);
}

void AddToMask(CDC* pSrcDC, int x, int y, int cx, int cy, COLORREF crColour, CDC* pMaskDC)
{
    COLORREF old = pSrcDC->SetBkColor(crColour);
    // The first colour sets the mask, later ones add their pixels to it.
    CDC tmpDC;
    CBitmap tmp;
    tmpDC.CreateCompatibleDC(pSrcDC);
    tmp.CreateBitmap(cx, cy, 1, 1, NULL);
    CBitmap* pOld = tmpDC.SelectObject(&tmp);
    tmpDC.BitBlt(0, 0, cx, cy, pSrcDC, x, y, SRCCOPY);
    pMaskDC->BitBlt(0, 0, cx, cy, &tmpDC, 0, 0, SRCPAINT);
    tmpDC.SelectObject(pOld);
    pSrcDC->SetBkColor(old);
}

void DrawTransparent(CDC* pDC, int xDest, int yDest, int cx, int cy, CDC* pSrcDC, int x, int y, CDC* pMaskDC)
{
    MonoColours mono(pDC);
    pDC->BitBlt(xDest, yDest, cx, cy, pSrcDC, x, y, SRCINVERT);
    pDC->BitBlt(xDest, yDest, cx, cy, pMaskDC, 0, 0, SRCAND);
    pDC->BitBlt(xDest, yDest, cx, cy, pSrcDC, x, y, SRCINVERT);
}

void DrawTransparentBitmap(CDC* pDC, int xDest, int yDest, CDC* pSrcDC, COLORREF crTransparent)
{
    BITMAP info = {};
    if (!::GetObjectA(::GetCurrentObject(pSrcDC->GetSafeHdc(), OBJ_BITMAP), sizeof info, &info))
        return;
    CBitmap mask; // outlives the DC it is selected into
    CDC maskDC;
    MakeMask(pSrcDC, 0, 0, info.bmWidth, info.bmHeight, crTransparent, &maskDC, &mask);
    DrawTransparent(pDC, xDest, yDest, info.bmWidth, info.bmHeight, pSrcDC, 0, 0, &maskDC);
}

void DrawEmbossed(CDC* pDC, int xDest, int yDest, int cx, int cy, CDC* pMaskDC, COLORREF crLight, COLORREF crDark)
{
    MonoColours mono(pDC);
    CBrush light(crLight), dark(crDark);
    CBrush* pOld = pDC->SelectObject(&light);
    pDC->BitBlt(xDest + 1, yDest + 1, cx, cy, pMaskDC, 0, 0, kRopPatternWhereZero);
    pDC->SelectObject(&dark);
    pDC->BitBlt(xDest, yDest, cx, cy, pMaskDC, 0, 0, kRopPatternWhereZero);
    pDC->SelectObject(pOld);
}
}

void DrawBitmap(CDC* pDC, CBitmap* pBitmap, CRect& rect, COLORREF crTransparent, int bDisabled)
{
    BITMAP info;
    if (pDC == NULL || pBitmap == NULL || pBitmap->GetSafeHandle() == NULL || !pBitmap->GetBitmap(&info))
        return;
    int cx = info.bmWidth, cy = info.bmHeight;
    int x = rect.left + (rect.Width() - cx) / 2;
    int y = rect.top + (rect.Height() - cy) / 2;
    CDC srcDC;
    srcDC.CreateCompatibleDC(pDC);
    CBitmap* pOldSrc = srcDC.SelectObject(pBitmap);
    CBitmap mask; // outlives the DC it is selected into
    CDC maskDC;
    QvBitmapDraw::MakeMask(&srcDC, 0, 0, cx, cy, crTransparent, &maskDC, &mask);
    if (bDisabled) {
        for (COLORREF light : {RGB(255, 255, 255), RGB(192, 192, 192), RGB(255, 255, 0), RGB(0, 255, 255)})
            QvBitmapDraw::AddToMask(&srcDC, 0, 0, cx, cy, light, &maskDC);
        QvBitmapDraw::DrawEmbossed(pDC, x, y, cx, cy, &maskDC, ::GetSysColor(COLOR_BTNHIGHLIGHT),
                                   ::GetSysColor(COLOR_BTNSHADOW));
    } else {
        QvBitmapDraw::DrawTransparent(pDC, x, y, cx, cy, &srcDC, 0, 0, &maskDC);
    }
    srcDC.SelectObject(pOldSrc);
}

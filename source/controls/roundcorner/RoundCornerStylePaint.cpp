// Painting of a style record: outline with rounded corners, gradient fill, border lines, picture.
#include "controls/roundcorner/RoundCornerStyle.h"

#include <objidl.h>
#include <gdiplus.h>
#include <algorithm>
#include <string>

using namespace Gdiplus;

namespace {
// The outline's corners within the rectangle x0, y0 ... x1, y1; radii scaled down where the
// two radii of one side exceed the height.
struct Outline {
    int x0, y0, x1, y1;
    int tl, tr, bl, br;
};

void FitToHeight(int& upper, int& lower, int height)
{
    const int sum = upper + lower;
    if (sum != 0 && sum > height) {
        upper = upper * height / sum;
        lower = lower * height / sum;
    }
}

// No radius is larger than the height: so the scaling below and the arcs' boxes stay inside
// the range of int however large the attributes made them.
int ClampRadius(int radius, int height)
{
    return std::max(0, std::min(radius, height));
}

Outline MakeOutline(const CRoundCornerStyle& style, const RECT& r)
{
    const int right = r.right - 1, bottom = r.bottom - 1;
    Outline o;
    o.x0 = std::min<int>(r.left, right);
    o.y0 = std::min<int>(r.top, bottom);
    o.x1 = std::max<int>(r.left, right);
    o.y1 = std::max<int>(r.top, bottom);
    const int h = o.y1 - o.y0;
    o.tl = ClampRadius(style.m_nRadiusTopLeft, h);
    o.tr = ClampRadius(style.m_nRadiusTopRight, h);
    o.bl = ClampRadius(style.m_nRadiusBottomLeft, h);
    o.br = ClampRadius(style.m_nRadiusBottomRight, h);
    FitToHeight(o.tl, o.bl, h);
    FitToHeight(o.tr, o.br, h);
    return o;
}

void AddOutline(GraphicsPath& path, const Outline& o)
{
    path.StartFigure();
    path.AddArc(o.x0, o.y0, 2 * o.tl, 2 * o.tl, 180.0f, 90.0f);
    path.AddLine(o.x0 + o.tl, o.y0, o.x1 - o.tr, o.y0);
    path.AddArc(o.x1 - 2 * o.tr, o.y0, 2 * o.tr, 2 * o.tr, 270.0f, 90.0f);
    path.AddLine(o.x1, o.y0 + o.tr, o.x1, o.y1 - o.br);
    path.AddArc(o.x1 - 2 * o.br, o.y1 - 2 * o.br, 2 * o.br, 2 * o.br, 0.0f, 90.0f);
    path.AddLine(o.x1 - o.br, o.y1, o.x0 + o.bl, o.y1);
    path.AddArc(o.x0, o.y1 - 2 * o.bl, 2 * o.bl, 2 * o.bl, 90.0f, 90.0f);
    path.AddLine(o.x0, o.y1 - o.bl, o.x0, o.y0 + o.tl);
    path.CloseFigure();
}

void FillOutline(Graphics& g, const GraphicsPath& path, const RECT& r, const CRoundCornerStyle::Fill& fill)
{
    const Rect box(r.left, r.top, r.right - 1 - r.left, r.bottom - 1 - r.top);
    LinearGradientBrush brush(box, Color(fill.clrFrom), Color(fill.clrTo), (LinearGradientMode)fill.nMode);
    if (brush.GetLastStatus() != Ok)
        return;  // empty rectangle or a mode GDI+ does not know: nothing to fill
    brush.SetWrapMode(WrapModeTile);
    g.FillPath(&brush, &path);
}

// One side: its corner arc (box x, y, 2·radius square, from start) and its straight line.
void DrawSide(Graphics& g, const CRoundCornerStyle::Border& border, int arcX, int arcY, int radius, REAL start,
              const Point& from, const Point& to)
{
    if (border.nWidth == 0)
        return;
    Pen pen(Color(border.clr), (REAL)border.nWidth);
    g.DrawArc(&pen, arcX, arcY, 2 * radius, 2 * radius, start, 90.0f);
    g.DrawLine(&pen, from, to);
}

void DrawBorders(Graphics& g, const Outline& o, const CRoundCornerStyle::Border* b, bool highlight)
{
    typedef CRoundCornerStyle S;
    const int top = highlight ? S::eHighlightTop : S::eNormalTop;
    const int right = highlight ? S::eHighlightRight : S::eNormalRight;
    const int bottom = highlight ? S::eHighlightBottom : S::eNormalBottom;
    const int left = highlight ? S::eHighlightLeft : S::eNormalLeft;
    DrawSide(g, b[top], o.x0, o.y0, o.tl, 180.0f, Point(o.x0 + o.tl, o.y0), Point(o.x1 - o.tr, o.y0));
    DrawSide(g, b[right], o.x1 - 2 * o.tr, o.y0, o.tr, 270.0f, Point(o.x1, o.y0 + o.tr), Point(o.x1, o.y1 - o.br));
    DrawSide(g, b[bottom], o.x1 - 2 * o.br, o.y1 - 2 * o.br, o.br, 0.0f, Point(o.x1 - o.br, o.y1),
             Point(o.x0 + o.bl, o.y1));
    DrawSide(g, b[left], o.x0, o.y1 - 2 * o.bl, o.bl, 90.0f, Point(o.x0, o.y1 - o.bl), Point(o.x0, o.y0 + o.tl));
}

std::wstring Wide(const CString& text)
{
    const int n = MultiByteToWideChar(CP_ACP, 0, text, text.GetLength(), NULL, 0);
    std::wstring wide(n, L'\0');
    MultiByteToWideChar(CP_ACP, 0, text, text.GetLength(), &wide[0], n);
    return wide;
}

// The picture, read from disk on every paint, greyed and faded by the colour matrix.
void DrawPicture(Graphics& g, const CRoundCornerStyle& style, const RECT& r)
{
    Image image(Wide(style.m_strImageSource).c_str());
    if (image.GetLastStatus() != Ok)
        return;
    const REAL grey = style.m_fImageGray;
    const REAL c = grey * (1.0f / 3.0f);
    const REAL d = 1.0f - grey * (2.0f / 3.0f);
    ColorMatrix matrix = {{
        {d, c, c, 0, 0},
        {c, d, c, 0, 0},
        {c, c, d, 0, 0},
        {0, 0, 0, style.m_fImageAlpha, 0},
        {0, 0, 0, 0, 1},
    }};
    ImageAttributes attributes;
    attributes.SetColorMatrix(&matrix);
    const int w = (int)image.GetWidth(), h = (int)image.GetHeight();
    const Rect target(r.left + style.m_nImageX, r.top + style.m_nImageY,
                      style.m_nImageWidth == -1 ? w : style.m_nImageWidth,
                      style.m_nImageHeight == -1 ? h : style.m_nImageHeight);
    g.DrawImage(&image, target, 0, 0, w, h, UnitPixel, &attributes);
}
}

void CRoundCornerStyle::Paint(HDC hDC, const RECT& rect, State state) const
{
    Graphics g(hDC);
    const Outline outline = MakeOutline(*this, rect);
    GraphicsPath path;
    AddOutline(path, outline);
    const bool highlight = state == eStateHighlight;
    FillOutline(g, path, rect, highlight ? m_fillHighlight : m_fillNormal);
    DrawBorders(g, outline, m_borders, highlight);
    if (!m_strImageSource.IsEmpty())
        DrawPicture(g, *this, rect);
}

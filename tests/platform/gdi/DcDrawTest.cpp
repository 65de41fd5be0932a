// Drawing through CDC into a DIB section, checked pixel by pixel.
#include <gtest/gtest.h>
#include "DibCanvas.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(0, 255, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kBlack = RGB(0, 0, 0);

TEST(DcDraw, FillSolidRectPaintsExactlyTheRectangleAndKeepsTheColourAsBackground)
{
    DibCanvas canvas(20, 20);
    canvas.Dc().FillSolidRect(CRect(2, 3, 12, 8), kRed);
    EXPECT_EQ(50, canvas.Count(CRect(0, 0, 20, 20), kRed));
    EXPECT_EQ(kRed, canvas.Pixel(2, 3));
    EXPECT_EQ(kRed, canvas.Pixel(11, 7));
    EXPECT_EQ(kWhite, canvas.Pixel(12, 7));
    EXPECT_EQ(kWhite, canvas.Pixel(11, 8));
    EXPECT_EQ(kRed, canvas.Dc().GetBkColor());
}

TEST(DcDraw, RectangleUsesSelectedPenAndBrush)
{
    DibCanvas canvas(20, 20);
    CPen pen(PS_SOLID, 1, kBlue);
    CBrush brush(kGreen);
    CPen* oldPen = canvas.Dc().SelectObject(&pen);
    CBrush* oldBrush = canvas.Dc().SelectObject(&brush);
    ASSERT_NE(nullptr, oldPen);
    ASSERT_NE(nullptr, oldBrush);
    EXPECT_TRUE(canvas.Dc().Rectangle(CRect(5, 5, 15, 15)));
    canvas.Dc().SelectObject(oldPen);
    canvas.Dc().SelectObject(oldBrush);

    EXPECT_EQ(kBlue, canvas.Pixel(5, 5));
    EXPECT_EQ(kBlue, canvas.Pixel(14, 14));
    EXPECT_EQ(kGreen, canvas.Pixel(10, 10));
    EXPECT_EQ(64, canvas.Count(CRect(6, 6, 14, 14), kGreen));
    EXPECT_EQ(kWhite, canvas.Pixel(15, 15));
}

TEST(DcDraw, MoveToLineToDrawsAndTracksPosition)
{
    DibCanvas canvas(20, 20);
    CPen pen(PS_SOLID, 1, kRed);
    CPen* old = canvas.Dc().SelectObject(&pen);
    EXPECT_EQ(CPoint(0, 0), canvas.Dc().MoveTo(2, 10));
    canvas.Dc().LineTo(12, 10);
    EXPECT_EQ(CPoint(12, 10), canvas.Dc().GetCurrentPosition());
    canvas.Dc().SelectObject(old);
    EXPECT_EQ(10, canvas.Count(CRect(0, 10, 20, 11), kRed));
    EXPECT_EQ(kWhite, canvas.Pixel(12, 10));
}

TEST(DcDraw, Draw3dRectFramesWithTwoColours)
{
    DibCanvas canvas(20, 20);
    canvas.Dc().Draw3dRect(CRect(2, 2, 10, 8), kRed, kBlue);
    EXPECT_EQ(kRed, canvas.Pixel(2, 2));
    EXPECT_EQ(kRed, canvas.Pixel(8, 2));
    EXPECT_EQ(kRed, canvas.Pixel(2, 6));
    EXPECT_EQ(kBlue, canvas.Pixel(9, 2));
    EXPECT_EQ(kBlue, canvas.Pixel(9, 7));
    EXPECT_EQ(kBlue, canvas.Pixel(2, 7));
    EXPECT_EQ(kWhite, canvas.Pixel(5, 5));
    EXPECT_EQ(7 + 4, canvas.Count(CRect(0, 0, 20, 20), kRed));
    EXPECT_EQ(6 + 7, canvas.Count(CRect(0, 0, 20, 20), kBlue)); // right column, bottom row less the shared corner
}

TEST(DcDraw, FillFrameAndInvertRect)
{
    DibCanvas canvas(20, 20);
    CBrush green(kGreen);
    CBrush red(kRed);
    canvas.Dc().FillRect(CRect(0, 0, 10, 10), &green);
    canvas.Dc().FrameRect(CRect(0, 0, 10, 10), &red);
    EXPECT_EQ(36, canvas.Count(CRect(0, 0, 20, 20), kRed));
    EXPECT_EQ(64, canvas.Count(CRect(0, 0, 20, 20), kGreen));
    canvas.Dc().InvertRect(CRect(10, 10, 20, 20));
    EXPECT_EQ(100, canvas.Count(CRect(10, 10, 20, 20), kBlack));
}

TEST(DcDraw, IntersectAndExcludeClipRectLimitOutput)
{
    DibCanvas canvas(20, 20);
    CDC& dc = canvas.Dc();
    int saved = dc.SaveDC();
    EXPECT_NE(ERROR, dc.IntersectClipRect(CRect(5, 5, 15, 15)));
    EXPECT_NE(ERROR, dc.ExcludeClipRect(CRect(5, 5, 10, 15)));
    CRect box;
    dc.GetClipBox(&box);
    EXPECT_EQ(CRect(10, 5, 15, 15), box);
    CBrush red(kRed);
    dc.FillRect(CRect(0, 0, 20, 20), &red);
    EXPECT_EQ(50, canvas.Count(CRect(0, 0, 20, 20), kRed));
    EXPECT_TRUE(dc.RestoreDC(saved));
    dc.GetClipBox(&box);
    EXPECT_EQ(CRect(0, 0, 20, 20), box);
}

TEST(DcDraw, SelectClipRgnRestrictsAndNullRemoves)
{
    DibCanvas canvas(20, 20);
    CRgn rgn;
    ASSERT_TRUE(rgn.CreateRectRgn(0, 0, 4, 4));
    EXPECT_EQ(SIMPLEREGION, canvas.Dc().SelectClipRgn(&rgn));
    canvas.Dc().FillSolidRect(0, 0, 20, 20, kBlue);
    EXPECT_EQ(16, canvas.Count(CRect(0, 0, 20, 20), kBlue));
    canvas.Dc().SelectClipRgn(NULL);
    canvas.Dc().FillSolidRect(0, 0, 20, 20, kBlue);
    EXPECT_EQ(400, canvas.Count(CRect(0, 0, 20, 20), kBlue));
}

TEST(DcDraw, MappingModesConvertBetweenLogicalAndDevicePoints)
{
    DibCanvas canvas(20, 20);
    CDC& dc = canvas.Dc();
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(10, 10);
    dc.SetViewportExt(20, 40);
    EXPECT_EQ(CPoint(0, 0), dc.SetViewportOrg(5, 6));
    EXPECT_EQ(CPoint(5, 6), dc.GetViewportOrg());
    CPoint pt(3, 2);
    dc.LPtoDP(&pt);
    EXPECT_EQ(CPoint(5 + 6, 6 + 8), pt);
    dc.DPtoLP(&pt);
    EXPECT_EQ(CPoint(3, 2), pt);
    CSize size(4, 5);
    dc.LPtoDP(&size);
    EXPECT_EQ(CSize(8, 20), size);
    CRect rect(0, 0, 1, 1);
    dc.LPtoDP(&rect);
    EXPECT_EQ(CRect(5, 6, 7, 10), rect);
    EXPECT_EQ(MM_ANISOTROPIC, dc.SetMapMode(MM_TEXT));
    EXPECT_EQ(MM_TEXT, dc.GetMapMode());
}

TEST(DcDraw, WindowOrgShiftsDrawing)
{
    DibCanvas canvas(20, 20);
    canvas.Dc().SetWindowOrg(-10, -10);
    canvas.Dc().FillSolidRect(0, 0, 2, 2, kRed);
    EXPECT_EQ(kRed, canvas.Pixel(10, 10));
    EXPECT_EQ(kRed, canvas.Pixel(11, 11));
    EXPECT_EQ(kWhite, canvas.Pixel(0, 0));
}

TEST(DcDraw, BitBltAndStretchBltCopyPixels)
{
    DibCanvas source(4, 4, kRed);
    source.Dc().FillSolidRect(0, 0, 2, 2, kBlue);
    DibCanvas target(20, 20);
    EXPECT_TRUE(target.Dc().BitBlt(1, 1, 4, 4, &source.Dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(kBlue, target.Pixel(1, 1));
    EXPECT_EQ(kRed, target.Pixel(4, 4));
    EXPECT_TRUE(target.Dc().StretchBlt(10, 10, 8, 8, &source.Dc(), 0, 0, 4, 4, SRCCOPY));
    EXPECT_EQ(16, target.Count(CRect(10, 10, 14, 14), kBlue));
    EXPECT_EQ(48, target.Count(CRect(10, 10, 18, 18), kRed));
    EXPECT_TRUE(target.Dc().PatBlt(0, 0, 2, 2, BLACKNESS));
    EXPECT_EQ(kBlack, target.Pixel(0, 0));
}

TEST(DcDraw, GradientFillRunsFromLeftToRightColour)
{
    DibCanvas canvas(64, 4);
    TRIVERTEX vertices[2] = { { 0, 0, 0xFF00, 0, 0, 0 }, { 64, 4, 0, 0, 0xFF00, 0 } };
    GRADIENT_RECT mesh = { 0, 1 };
    EXPECT_TRUE(canvas.Dc().GradientFill(vertices, 2, &mesh, 1, GRADIENT_FILL_RECT_H));
    COLORREF left = canvas.Pixel(0, 0);
    COLORREF right = canvas.Pixel(63, 0);
    EXPECT_GT(GetRValue(left), 240);
    EXPECT_LT(GetBValue(left), 16);
    EXPECT_GT(GetBValue(right), 240);
    EXPECT_LT(GetRValue(right), 16);
    COLORREF middle = canvas.Pixel(32, 2);
    EXPECT_NEAR(128, GetRValue(middle), 12);
    EXPECT_NEAR(128, GetBValue(middle), 12);
}

TEST(DcDraw, DrawTextWithCStringAndLpctstrRendersInsideTheRectangle)
{
    DibCanvas canvas(120, 40);
    CDC& dc = canvas.Dc();
    dc.SetTextColor(kBlack);
    dc.SetBkMode(TRANSPARENT);
    CString text("Zahlung");
    CRect rect(0, 0, 120, 20);
    int height = dc.DrawText(text, &rect, DT_SINGLELINE | DT_LEFT | DT_TOP);
    EXPECT_GT(height, 0);
    EXPECT_GT(canvas.Count(CRect(0, 0, 120, 20), kBlack), 10);
    EXPECT_EQ(0, canvas.Count(CRect(0, 20, 120, 40), kBlack));

    CRect calc(0, 0, 0, 0);
    dc.DrawText("Zahlung", -1, &calc, DT_SINGLELINE | DT_CALCRECT);
    CSize extent = dc.GetTextExtent(text);
    EXPECT_EQ(extent.cx, calc.Width());
    EXPECT_EQ(extent, dc.GetTextExtent("Zahlung", 7));
    EXPECT_GT(extent.cx, dc.GetTextExtent("Zahl", 4).cx);
}

TEST(DcDraw, TextOutAndExtTextOutWithOpaqueBackground)
{
    DibCanvas canvas(100, 30);
    CDC& dc = canvas.Dc();
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(kGreen);
    dc.SetTextColor(kRed);
    EXPECT_TRUE(dc.TextOut(0, 0, CString("W")));
    TEXTMETRIC tm;
    ASSERT_TRUE(dc.GetTextMetrics(&tm));
    CSize w = dc.GetTextExtent("W", 1);
    EXPECT_EQ(tm.tmHeight, w.cy);
    CRect cell(0, 0, w.cx, w.cy);
    EXPECT_GT(canvas.Count(cell, kRed), 0);
    EXPECT_GT(canvas.Count(cell, kGreen), 0);
    CRect box(50, 0, 100, 30);
    EXPECT_TRUE(dc.ExtTextOut(50, 0, ETO_OPAQUE | ETO_CLIPPED, &box, CString(""), NULL));
    EXPECT_EQ(50 * 30, canvas.Count(box, kGreen));
}

TEST(DcDraw, PolygonEllipseAndRoundRectFillTheirInterior)
{
    DibCanvas canvas(40, 40);
    CDC& dc = canvas.Dc();
    CBrush brush(kBlue);
    CPen pen(PS_SOLID, 1, kBlue);
    dc.SelectObject(&brush);
    dc.SelectObject(&pen);
    POINT triangle[3] = { { 0, 0 }, { 10, 0 }, { 0, 10 } };
    EXPECT_TRUE(dc.Polygon(triangle, 3));
    EXPECT_EQ(kBlue, canvas.Pixel(2, 2));
    EXPECT_EQ(kWhite, canvas.Pixel(9, 9));
    EXPECT_TRUE(dc.Ellipse(20, 0, 40, 20));
    EXPECT_EQ(kBlue, canvas.Pixel(30, 10));
    EXPECT_EQ(kWhite, canvas.Pixel(20, 0));
    EXPECT_TRUE(dc.RoundRect(CRect(0, 20, 20, 40), CPoint(8, 8)));
    EXPECT_EQ(kBlue, canvas.Pixel(10, 30));
    EXPECT_EQ(kWhite, canvas.Pixel(0, 20));
    dc.SelectStockObject(BLACK_PEN);
    dc.SelectStockObject(WHITE_BRUSH);
}

TEST(DcDraw, DrawEdgeAndFocusRectChangeOnlyTheBorder)
{
    DibCanvas canvas(20, 20, RGB(10, 20, 30));
    CRect rect(0, 0, 20, 20);
    EXPECT_TRUE(canvas.Dc().DrawEdge(&rect, EDGE_SUNKEN, BF_RECT));
    EXPECT_NE(RGB(10, 20, 30), canvas.Pixel(0, 0));
    EXPECT_EQ(RGB(10, 20, 30), canvas.Pixel(10, 10));
    DibCanvas focus(20, 20);
    focus.Dc().DrawFocusRect(CRect(0, 0, 20, 20));
    EXPECT_GT(focus.Count(CRect(0, 0, 20, 1), kBlack), 0);
    EXPECT_EQ(0, focus.Count(CRect(1, 1, 19, 19), kBlack));
}

TEST(DcDraw, DeviceCapsOfScreenCompatibleDc)
{
    DibCanvas canvas(4, 4);
    EXPECT_EQ(96, canvas.Dc().GetDeviceCaps(LOGPIXELSY));
    EXPECT_EQ(96, canvas.Dc().GetDeviceCaps(LOGPIXELSX));
}

TEST(DcAttributes, StateGoesToBothContextsAndQueriesReadTheAttributeContext)
{
    DibCanvas output(10, 10);
    DibCanvas attributes(10, 10);
    CDC dc;
    dc.SetOutputDC(output.Dc().m_hDC);
    dc.SetAttribDC(attributes.Dc().m_hDC);

    dc.SetTextColor(RGB(1, 2, 3));
    EXPECT_EQ(RGB(1, 2, 3), ::GetTextColor(output.Dc().m_hDC));
    EXPECT_EQ(RGB(1, 2, 3), ::GetTextColor(attributes.Dc().m_hDC));
    dc.SetMapMode(MM_LOMETRIC);
    EXPECT_EQ(MM_LOMETRIC, ::GetMapMode(output.Dc().m_hDC));
    EXPECT_EQ(MM_LOMETRIC, ::GetMapMode(attributes.Dc().m_hDC));
    dc.SetMapMode(MM_TEXT);

    ::SetBkColor(attributes.Dc().m_hDC, RGB(7, 7, 7));
    EXPECT_EQ(RGB(7, 7, 7), dc.GetBkColor());
    CFont big;
    ASSERT_TRUE(big.CreateFont(-40, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Tahoma"));
    HGDIOBJ old = ::SelectObject(attributes.Dc().m_hDC, big.m_hObject);
    EXPECT_GT(dc.GetTextExtent("M", 1).cy, dc.GetOutputTextExtent("M", 1).cy);
    ::SelectObject(attributes.Dc().m_hDC, old);

    dc.FillSolidRect(0, 0, 10, 10, RGB(0, 255, 0));
    EXPECT_EQ(RGB(0, 255, 0), output.Pixel(5, 5)) << "drawing goes to the output context";
    EXPECT_EQ(RGB(255, 255, 255), attributes.Pixel(5, 5));

    CBitmap other;
    ASSERT_TRUE(other.CreateCompatibleBitmap(&output.Dc(), 4, 4));
    CBitmap* previous = dc.SelectObject(&other);
    ASSERT_NE(nullptr, previous) << "a bitmap goes into the output context alone";
    EXPECT_EQ(output.Bitmap(), previous->m_hObject);
    EXPECT_EQ(attributes.Bitmap(), ::GetCurrentObject(attributes.Dc().m_hDC, OBJ_BITMAP));
    dc.SelectObject(previous);

    dc.ReleaseAttribDC();
    dc.ReleaseOutputDC();
    EXPECT_EQ(nullptr, dc.GetSafeHdc());
}

} // namespace

// CPoint, CSize and CRect arithmetic.
#include <gtest/gtest.h>
#include "framework.h"

namespace {

::testing::AssertionResult RectIs(const CRect& r, int l, int t, int rt, int b)
{
    if (r.left == l && r.top == t && r.right == rt && r.bottom == b) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << r.left << "," << r.top << "," << r.right << "," << r.bottom
                                         << ") want (" << l << "," << t << "," << rt << "," << b << ")";
}

TEST(Geometry, PointAndSizeOperators)
{
    CPoint p(3, 4);
    p += CSize(2, -1);
    EXPECT_EQ(CPoint(5, 3), p);
    p -= CPoint(1, 1);
    EXPECT_EQ(CPoint(4, 2), p);
    EXPECT_EQ(CSize(3, -5), CPoint(4, 2) - CPoint(1, 7));
    EXPECT_EQ(CPoint(5, 9), CPoint(4, 2) + CPoint(1, 7));
    EXPECT_EQ(CPoint(-4, -2), -p);
    EXPECT_EQ(CPoint(1, 3), CPoint(4, 2) - CSize(3, -1));
    EXPECT_EQ(CSize(7, 7), CSize(3, 4) + CSize(4, 3));
    EXPECT_EQ(CSize(-3, -4), -CSize(3, 4));
    EXPECT_EQ(CPoint(13, 24), CSize(3, 4) + CPoint(10, 20));
    p.Offset(10, 10);
    EXPECT_EQ(CPoint(14, 12), p);
    EXPECT_TRUE(CPoint(1, 2) != CPoint(2, 1));
    EXPECT_TRUE(CRect(1, 2, 3, 4) + CPoint(1, 1) == CRect(2, 3, 4, 5));
}

TEST(Geometry, PointFromPackedMessageCoordinatesKeepsSign)
{
    CPoint p(MAKELPARAM((WORD)-5, 300));
    EXPECT_EQ(-5, p.x);
    EXPECT_EQ(300, p.y);
    CSize s((DWORD)MAKELONG(7, (WORD)-9));
    EXPECT_EQ(7, s.cx);
    EXPECT_EQ(-9, s.cy);
}

TEST(Geometry, RectAccessors)
{
    CRect r(10, 20, 110, 70);
    EXPECT_EQ(100, r.Width());
    EXPECT_EQ(50, r.Height());
    EXPECT_EQ(CSize(100, 50), r.Size());
    EXPECT_EQ(CPoint(10, 20), r.TopLeft());
    EXPECT_EQ(CPoint(110, 70), r.BottomRight());
    EXPECT_EQ(CPoint(60, 45), r.CenterPoint());
    r.TopLeft() = CPoint(0, 0);
    EXPECT_TRUE(RectIs(r, 0, 0, 110, 70));
    r.BottomRight().Offset(-10, -10);
    EXPECT_TRUE(RectIs(r, 0, 0, 100, 60));
    LPRECT raw = r;
    EXPECT_EQ(&r.left, &raw->left);
    const CRect c(r);
    LPCRECT craw = c;
    EXPECT_EQ(100, craw->right);
    EXPECT_TRUE(RectIs(CRect(CPoint(1, 2), CSize(3, 4)), 1, 2, 4, 6));
    EXPECT_TRUE(RectIs(CRect(CPoint(1, 2), CPoint(3, 4)), 1, 2, 3, 4));
}

TEST(Geometry, EmptyNullAndPointTests)
{
    struct Case {
        CRect rect;
        bool empty;
        bool null;
    };
    const Case cases[] = {
        { CRect(0, 0, 0, 0), true, true },
        { CRect(5, 5, 5, 10), true, false },
        { CRect(5, 5, 10, 5), true, false },
        { CRect(10, 10, 5, 20), true, false },
        { CRect(0, 0, 1, 1), false, false },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.empty, c.rect.IsRectEmpty() != 0) << c.rect.left << "," << c.rect.right;
        EXPECT_EQ(c.null, c.rect.IsRectNull() != 0) << c.rect.left << "," << c.rect.right;
    }
    CRect r(0, 0, 10, 10);
    EXPECT_TRUE(r.PtInRect(CPoint(0, 0)));
    EXPECT_TRUE(r.PtInRect(CPoint(9, 9)));
    EXPECT_FALSE(r.PtInRect(CPoint(10, 5)));
    EXPECT_FALSE(r.PtInRect(CPoint(5, 10)));
    EXPECT_FALSE(r.PtInRect(CPoint(-1, 5)));
}

TEST(Geometry, RectModifiersTable)
{
    struct Case {
        const char* name;
        void (*apply)(CRect&);
        int l, t, r, b;
    };
    const Case cases[] = {
        { "Inflate xy", [](CRect& r) { r.InflateRect(2, 3); }, 8, 17, 52, 63 },
        { "Inflate size", [](CRect& r) { r.InflateRect(CSize(1, 1)); }, 9, 19, 51, 61 },
        { "Inflate 4", [](CRect& r) { r.InflateRect(1, 2, 3, 4); }, 9, 18, 53, 64 },
        { "Inflate rect",
            [](CRect& r) {
                CRect by(1, 2, 3, 4);
                r.InflateRect(&by);
            },
            9, 18, 53, 64 },
        { "Deflate xy", [](CRect& r) { r.DeflateRect(2, 3); }, 12, 23, 48, 57 },
        { "Deflate 4", [](CRect& r) { r.DeflateRect(1, 2, 3, 4); }, 11, 22, 47, 56 },
        { "Deflate size", [](CRect& r) { r.DeflateRect(CSize(5, 5)); }, 15, 25, 45, 55 },
        { "Offset", [](CRect& r) { r.OffsetRect(-10, 5); }, 0, 25, 40, 65 },
        { "Offset pt", [](CRect& r) { r.OffsetRect(CPoint(1, 1)); }, 11, 21, 51, 61 },
        { "MoveToX", [](CRect& r) { r.MoveToX(100); }, 100, 20, 140, 60 },
        { "MoveToY", [](CRect& r) { r.MoveToY(0); }, 10, 0, 50, 40 },
        { "MoveToXY", [](CRect& r) { r.MoveToXY(1, 2); }, 1, 2, 41, 42 },
        { "MoveToXY pt", [](CRect& r) { r.MoveToXY(CPoint(3, 4)); }, 3, 4, 43, 44 },
        { "SetRect", [](CRect& r) { r.SetRect(1, 2, 3, 4); }, 1, 2, 3, 4 },
        { "SetRectEmpty", [](CRect& r) { r.SetRectEmpty(); }, 0, 0, 0, 0 },
        { "Normalize",
            [](CRect& r) {
                r.SetRect(50, 60, 10, 20);
                r.NormalizeRect();
            },
            10, 20, 50, 60 },
        { "Normalize half",
            [](CRect& r) {
                r.SetRect(10, 60, 50, 20);
                r.NormalizeRect();
            },
            10, 20, 50, 60 },
        { "Intersect", [](CRect& r) { r.IntersectRect(CRect(0, 0, 30, 30), CRect(20, 10, 40, 40)); }, 20, 10, 30, 30 },
        { "Intersect none", [](CRect& r) { r.IntersectRect(CRect(0, 0, 5, 5), CRect(6, 6, 9, 9)); }, 0, 0, 0, 0 },
        { "Union", [](CRect& r) { r.UnionRect(CRect(0, 0, 5, 5), CRect(6, 7, 9, 9)); }, 0, 0, 9, 9 },
        { "Union with empty", [](CRect& r) { r.UnionRect(CRect(0, 0, 0, 0), CRect(6, 7, 9, 9)); }, 6, 7, 9, 9 },
        { "Subtract strip", [](CRect& r) { r.SubtractRect(CRect(0, 0, 10, 10), CRect(0, 0, 10, 4)); }, 0, 4, 10, 10 },
        { "Subtract hole", [](CRect& r) { r.SubtractRect(CRect(0, 0, 10, 10), CRect(2, 2, 4, 4)); }, 0, 0, 10, 10 },
        { "CopyRect",
            [](CRect& r) {
                RECT src = { 4, 3, 2, 1 };
                r.CopyRect(&src);
            },
            4, 3, 2, 1 },
        { "op+= size", [](CRect& r) { r += CSize(1, 2); }, 11, 22, 51, 62 },
        { "op-= point", [](CRect& r) { r -= CPoint(10, 20); }, 0, 0, 40, 40 },
        { "op+= rect",
            [](CRect& r) {
                CRect by(1, 1, 1, 1);
                r += &by;
            },
            9, 19, 51, 61 },
        { "op-= rect",
            [](CRect& r) {
                CRect by(1, 1, 1, 1);
                r -= &by;
            },
            11, 21, 49, 59 },
        { "op&=", [](CRect& r) { r &= CRect(30, 0, 100, 30); }, 30, 20, 50, 30 },
        { "op|=", [](CRect& r) { r |= CRect(0, 0, 1, 1); }, 0, 0, 50, 60 },
        { "op&", [](CRect& r) { r = r & CRect(0, 0, 20, 25); }, 10, 20, 20, 25 },
        { "op|", [](CRect& r) { r = r | CRect(45, 55, 70, 80); }, 10, 20, 70, 80 },
        { "op- size", [](CRect& r) { r = r - CSize(10, 20); }, 0, 0, 40, 40 },
        { "MulDiv", [](CRect& r) { r = r.MulDiv(3, 2); }, 15, 30, 75, 90 },
        { "Swap", [](CRect& r) { r.SwapLeftRight(); }, 50, 20, 10, 60 },
    };
    for (const Case& c : cases) {
        CRect r(10, 20, 50, 60);
        c.apply(r);
        EXPECT_TRUE(RectIs(r, c.l, c.t, c.r, c.b)) << c.name;
    }
}

TEST(Geometry, RectResultsAndComparisons)
{
    CRect r;
    EXPECT_TRUE(r.IntersectRect(CRect(0, 0, 10, 10), CRect(5, 5, 20, 20)));
    EXPECT_FALSE(r.IntersectRect(CRect(0, 0, 10, 10), CRect(10, 0, 20, 20)));
    EXPECT_TRUE(r.IsRectEmpty());
    EXPECT_FALSE(r.SubtractRect(CRect(0, 0, 10, 10), CRect(-1, -1, 11, 11)));
    EXPECT_TRUE(CRect(1, 2, 3, 4) == CRect(1, 2, 3, 4));
    EXPECT_TRUE(CRect(1, 2, 3, 4) != CRect(1, 2, 3, 5));
    EXPECT_TRUE(CRect(1, 2, 3, 4).EqualRect(CRect(1, 2, 3, 4)));
    RECT plain = { 7, 8, 9, 10 };
    CRect fromPlain = plain;
    EXPECT_TRUE(RectIs(fromPlain, 7, 8, 9, 10));
    CRect assigned;
    assigned = plain;
    EXPECT_TRUE(assigned == plain);
}

} // namespace

// A style record painted into a memory device context, checked at chosen pixels.
#include <gtest/gtest.h>
#include <fstream>
#include "Canvas.h"
#include "StyleRecord.h"
#include "TempDir.h"
#include "controls/misc/GdiPlusSession.h"

namespace {
// Pixels that nothing painted are expected to read as this value, as every test's blank canvas
// shows.
const COLORREF kWhite = RGB(255, 255, 255);

// Each call parses into a fresh default record, so attributes from an earlier call never carry
// over. It then paints that record over the whole canvas rectangle in the given state.
void PaintStyle(const char* attributes, Canvas& canvas, CRoundCornerStyle::State state = CRoundCornerStyle::eStateNormal)
{
    CRoundCornerStyle style;
    ParseStyleAttributes(style, std::string(attributes));
    style.Paint(canvas.dc(), canvas.rect(), state);
}

::testing::AssertionResult IsNear(COLORREF expected, COLORREF actual, int tolerance = 8)
{
    // An AssertionResult is returned instead of a bool so that a failed EXPECT_TRUE prints both
    // colours. The tolerance is handed on to Near unchanged.
    if (Near(expected, actual, tolerance))
        return ::testing::AssertionSuccess();
    char text[80];
    // The values are COLORREF, laid out as 0x00BBGGRR, so RGB(255, 0, 0) prints as 0000FF.
    snprintf(text, sizeof text, "expected %06lX, got %06lX (COLORREF)", expected, actual);
    return ::testing::AssertionFailure() << text;
}

// A 24-bit bottom-up BMP file of one colour.
void WriteBmp(const std::string& path, int width, int height, COLORREF colour)
{
    // BMP rows are padded to a multiple of four bytes: a width of 4 gives 12 bytes with no
    // padding, and a width of 5 gives 15 bytes rounded up to 16.
    const int stride = (width * 3 + 3) & ~3;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    // This is the file-type signature the BMP format requires in the first two bytes.
    file.bfType = 0x4D42;
    // A 24-bit image has no colour table, so the pixel data starts right after the two headers.
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + stride * height;
    info.biSize = sizeof info;
    info.biWidth = width;
    // A positive height means bottom-up row order. Because every row is the same here, the order
    // has no visible effect.
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    std::string row(stride, '\0');
    for (int x = 0; x < width; ++x) {
        // BMP pixels are stored as blue, green, red, which is the reverse of how the COLORREF
        // accessors name them.
        row[x * 3] = (char)GetBValue(colour);
        row[x * 3 + 1] = (char)GetGValue(colour);
        row[x * 3 + 2] = (char)GetRValue(colour);
    }
    std::ofstream out(path, std::ios::binary);
    out.write((const char*)&file, sizeof file);
    out.write((const char*)&info, sizeof info);
    for (int y = 0; y < height; ++y)
        out.write(row.data(), stride);
}
}

// Radius 10 keeps the four corner pixels unpainted. Gradient mode 0 runs the colours from left to
// right, so the left end is red and the right end is blue.
TEST(RoundCornerPaint, CornersStayTransparentAndTheGradientRunsFromFirstToSecond)
{
    Canvas canvas(100, 40);
    PaintStyle("color:(#FFFF0000,#FF0000FF,0);radius:10", canvas);
    EXPECT_EQ(kWhite, canvas.At(0, 0));
    EXPECT_EQ(kWhite, canvas.At(99, 0));
    EXPECT_EQ(kWhite, canvas.At(0, 39));
    EXPECT_EQ(kWhite, canvas.At(99, 39));
    EXPECT_TRUE(IsNear(RGB(255, 0, 0), canvas.At(1, 20)));
    EXPECT_TRUE(IsNear(RGB(0, 0, 255), canvas.At(97, 20)));
    const COLORREF middle = canvas.At(50, 20);
    // Halfway between (255,0,0) and (0,0,255) is about (128,0,128). The doubled tolerance admits
    // an interpolated midpoint a few steps off.
    EXPECT_TRUE(IsNear(RGB(128, 0, 128), middle, 16));
}

// Mode 1 and the keyword vertical both run the gradient from top to bottom. Each state paints only
// its own fill from the same text.
TEST(RoundCornerPaint, VerticalGradientAndTheHighlightFill)
{
    Canvas normal(60, 40), highlight(60, 40);
    const char* style = "normal-color:(#FF00FF00,#FF000000,vertical);highlight-color:(#FFFFFFFF,#FFFF0000,1)";
    PaintStyle(style, normal);
    PaintStyle(style, highlight, CRoundCornerStyle::eStateHighlight);
    // The rows checked are 0 and 38, the top row and one row above the bottom row of the 40-pixel
    // canvas.
    EXPECT_TRUE(IsNear(RGB(0, 255, 0), normal.At(30, 0)));
    EXPECT_TRUE(IsNear(RGB(0, 0, 0), normal.At(30, 38)));
    EXPECT_TRUE(IsNear(RGB(255, 255, 255), highlight.At(30, 0)));
    EXPECT_TRUE(IsNear(RGB(255, 0, 0), highlight.At(30, 38)));
}

TEST(RoundCornerPaint, BordersOnAllFourSides)
{
    Canvas canvas(50, 30);
    // Equal from and to colours give a solid fill. The border attribute sets the width and colour
    // of every side for both states.
    PaintStyle("color:(#FF0000FF,#FF0000FF);border:1px #FF00FF00", canvas);
    const COLORREF green = RGB(0, 255, 0);
    EXPECT_EQ(green, canvas.At(25, 0));   // top
    EXPECT_EQ(green, canvas.At(49, 15));  // right (right - 1)
    EXPECT_EQ(green, canvas.At(25, 29));  // bottom (bottom - 1)
    EXPECT_EQ(green, canvas.At(0, 15));   // left
    EXPECT_EQ(RGB(0, 0, 255), canvas.At(25, 15));
}

// The record is painted in the normal state, so the highlight borders must leave no green pixel
// anywhere.
TEST(RoundCornerPaint, OnlyTheStatesOwnBordersAreDrawn)
{
    Canvas canvas(50, 30);
    PaintStyle("highlight-border:1px #FF00FF00;normal-border-top:2px #FFFF0000", canvas);
    EXPECT_EQ(RGB(255, 0, 0), canvas.At(25, 0));
    EXPECT_EQ(0, canvas.CountOf(RGB(0, 255, 0)));
    // No fill colour is given and the default fill has alpha 0, so the left edge stays white.
    EXPECT_EQ(kWhite, canvas.At(0, 15));
}

TEST(RoundCornerPaint, ZeroWidthBordersAndDefaultFillsDrawNothing)
{
    Canvas canvas(50, 30), blank(50, 30);
    // The border attribute gets a colour but no width, and widths default to 0. With the
    // transparent default fills, the radius has nothing to round.
    PaintStyle("border:#FFFF0000;radius:5", canvas);
    EXPECT_TRUE(canvas.SameAs(blank));
}

TEST(RoundCornerPaint, RadiiAreScaledToTheHeight)
{
    // Radii 10 at top and bottom in a frame 15 pixels high are painted as radii 7.
    Canvas scaled(80, 15), seven(80, 15), five(80, 15);
    PaintStyle("color:#FF000000;radius:10", scaled);
    PaintStyle("color:#FF000000;radius:7", seven);
    PaintStyle("color:#FF000000;radius:5", five);
    EXPECT_TRUE(scaled.SameAs(seven));
    // The radius-5 canvas differs, which shows that the comparison above is sensitive to the
    // radius. Top and bottom radii of 10 add up to 20, more than the outline height of 14, while 7
    // + 7 fills it exactly.
    EXPECT_FALSE(scaled.SameAs(five));
}

TEST(RoundCornerPaint, PictureAtItsPositionGreyedAndFaded)
{
    TempDir dir;
    const std::string picture = dir.File("bild.bmp");
    // The 4 by 4 picture placed at (5,6) covers x from 5 to 8 and y from 6 to 9. That is why (8,9)
    // is red and both (9,10) and (4,5) stay white.
    WriteBmp(picture, 4, 4, RGB(255, 0, 0));
    const std::string source = "imgSrc:'" + picture + "';imgPos:(5,6)";

    Canvas plain(40, 30);
    PaintStyle(source.c_str(), plain);
    EXPECT_EQ(RGB(255, 0, 0), plain.At(5, 6));
    EXPECT_EQ(RGB(255, 0, 0), plain.At(8, 9));
    EXPECT_EQ(kWhite, plain.At(9, 10));
    EXPECT_EQ(kWhite, plain.At(4, 5));

    Canvas grey(40, 30);
    PaintStyle((source + ";imgGray:100%").c_str(), grey);
    // 85 is 255 / 3, the mean of the red pixel's three channels.
    EXPECT_TRUE(IsNear(RGB(85, 85, 85), grey.At(6, 7)));

    Canvas faded(40, 30), blank(40, 30);
    PaintStyle((source + ";imgAlpha:0").c_str(), faded);
    EXPECT_TRUE(faded.SameAs(blank));

    Canvas sized(40, 30);
    // Stretched to 10 by 8, the picture covers x from 5 to 14 and y from 6 to 13.
    PaintStyle((source + ";imgSize:(10,8)").c_str(), sized);
    EXPECT_EQ(RGB(255, 0, 0), sized.At(12, 12));
    EXPECT_EQ(kWhite, sized.At(16, 15));
}

TEST(RoundCornerPaint, AMissingPictureLeavesTheRestOfTheFrame)
{
    TempDir dir;
    Canvas canvas(40, 30);
    // The fill is still painted when the picture file cannot be loaded.
    PaintStyle(("color:#FF0000FF;imgSrc:'" + dir.File("fehlt.png") + "'").c_str(), canvas);
    EXPECT_EQ(RGB(0, 0, 255), canvas.At(20, 15));
}

TEST(RoundCornerPaint, RecordsKeepGdiplusCounted)
{
    // The count is read relative to its starting value, so records that other tests left alive do
    // not matter.
    const int before = CRoundCornerStyle::GetInstanceCount();
    {
        CRoundCornerStyle a, b;
        EXPECT_EQ(before + 2, CRoundCornerStyle::GetInstanceCount());
    }
    EXPECT_EQ(before, CRoundCornerStyle::GetInstanceCount());
}

// 99999999999 is larger than any int and parses to INT_MAX. The black pixel in the middle row
// shows that the fill is still painted with such radii.
TEST(RoundCornerPaint, HugeRadiiPaintLikeRadiiAsLargeAsTheHeight)
{
    // 15 pixels high: the outline's height is 14.
    const struct {
        const char* huge;
        const char* same;
    } cases[] = {
        {"color:#FF000000;radius:2147483647", "color:#FF000000;radius:7"},
        {"color:#FF000000;radius-top:99999999999", "color:#FF000000;radius-top:14"},
        {"color:#FF000000;radius-bottom-left:2147483647", "color:#FF000000;radius-bottom-left:14"},
    };
    for (const auto& c : cases) {
        Canvas huge(80, 15), same(80, 15);
        PaintStyle(c.huge, huge);
        PaintStyle(c.same, same);
        EXPECT_EQ(RGB(0, 0, 0), huge.At(40, 7)) << c.huge;
        EXPECT_TRUE(huge.SameAs(same)) << c.huge;
    }
}

TEST(RoundCornerPaint, RecordsHoldTheProcessesSharedGdiPlusSession)
{
    auto markerExists = [] {
        // The handle is closed at once. The probe would otherwise keep the named mapping alive and
        // make the final check fail.
        HANDLE marker = ::OpenFileMappingA(FILE_MAP_READ, FALSE, CGdiPlusSession::MarkerName());
        if (marker != NULL)
            ::CloseHandle(marker);
        return marker != NULL;
    };
    // Both preconditions are asserted so that the marker's presence can only come from the record
    // created below.
    ASSERT_EQ(0, CRoundCornerStyle::GetInstanceCount());
    ASSERT_FALSE(markerExists());
    {
        CRoundCornerStyle style;
        EXPECT_TRUE(markerExists());
        // A session constructed while a record is alive reports IsHolding. Once both go out of
        // scope, the marker is gone.
        CGdiPlusSession later(true);
        EXPECT_TRUE(later.IsHolding());
    }
    EXPECT_FALSE(markerExists());
}

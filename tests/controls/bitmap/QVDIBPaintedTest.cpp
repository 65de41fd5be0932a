// CQVDIB images painted and read back pixel by pixel: top-down images resized, parts painted
// stretched, 1-bit images whose colour table holds one colour, and files the class cannot use.
#include "controls/bitmap/QVDIB.h"
#include "BitmapFiles.h"
#include "PixelCanvas.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255), kWhite = RGB(255, 255, 255),
               kBlack = RGB(0, 0, 0), kCanvas = RGB(1, 2, 3);

// A 24-bit file of the colours, given row by row from the top, stored top-down or bottom-up.
std::string ColourFile(const std::vector<std::vector<COLORREF>>& rows, bool topDown)
{
    const int width = (int)rows[0].size(), height = (int)rows.size();
    std::string bytes = BitmapFile(width, height, 24, 0);
    if (topDown)
        PutDword(bytes, 14 + 8, (DWORD)-height);
    const size_t row = ((size_t)width * 24 + 31) / 32 * 4;
    for (int y = 0; y < height; ++y) {
        const size_t at = 54 + (topDown ? y : height - 1 - y) * row;
        for (int x = 0; x < width; ++x) {
            bytes[at + 3 * x] = (char)GetBValue(rows[y][x]);
            bytes[at + 3 * x + 1] = (char)GetGValue(rows[y][x]);
            bytes[at + 3 * x + 2] = (char)GetRValue(rows[y][x]);
        }
    }
    return bytes;
}

// The object read from the bytes.
void ReadBytes(CQVDIB& dib, const std::string& bytes)
{
    TempDir dir;
    dir.Write("bild.bmp", bytes);
    ASSERT_TRUE(dib.Read(dir.File("bild.bmp").c_str())) << (LPCTSTR)dib.GetReadError();
}

// The pixels of the canvas after painting src of the image on dest, row by row from the top.
std::vector<std::vector<COLORREF>> Painted(CQVDIB& dib, const CRect& dest, const CRect& src)
{
    PixelCanvas canvas(dest.right, dest.bottom, kCanvas);
    EXPECT_NE(0, dib.Paint(CDC::FromHandle(canvas.dc()), dest, src));
    std::vector<std::vector<COLORREF>> rows(dest.bottom);
    for (int y = 0; y < dest.bottom; ++y)
        for (int x = 0; x < dest.right; ++x)
            rows[y].push_back(canvas.at(x, y));
    return rows;
}

std::vector<std::vector<COLORREF>> PaintedWhole(CQVDIB& dib)
{
    const CSize size = dib.GetSize(NULL);
    const CRect all(0, 0, size.cx, std::abs(size.cy));
    return Painted(dib, all, all);
}

typedef std::vector<std::vector<COLORREF>> Rows;

class DibRowOrder : public ::testing::TestWithParam<bool> {};

// Resizing keeps the image upright and its row order: the same size, and twice the size.
TEST_P(DibRowOrder, ResizeKeepsTheImageUpright)
{
    const bool topDown = GetParam();
    CQVDIB dib;
    ReadBytes(dib, ColourFile({{kRed, kGreen}, {kBlue, kWhite}}, topDown));
    ASSERT_EQ(Rows({{kRed, kGreen}, {kBlue, kWhite}}), PaintedWhole(dib));

    ASSERT_TRUE(dib.ResizeDIB(2, 2));
    EXPECT_EQ(Rows({{kRed, kGreen}, {kBlue, kWhite}}), PaintedWhole(dib));
    EXPECT_EQ(topDown ? -2 : 2, dib.GetSize(NULL).cy);

    ASSERT_TRUE(dib.ResizeDIB(4, 4));
    EXPECT_EQ(Rows({{kRed, kRed, kGreen, kGreen},
                    {kRed, kRed, kGreen, kGreen},
                    {kBlue, kBlue, kWhite, kWhite},
                    {kBlue, kBlue, kWhite, kWhite}}),
              PaintedWhole(dib));
    EXPECT_EQ(topDown ? -4 : 4, dib.GetSize(NULL).cy);
}

// Both row orders of one picture resize alike, also where rows are dropped.
TEST_P(DibRowOrder, ShrinkingDropsTheSameRowsInBothOrders)
{
    const COLORREF grey = RGB(128, 128, 128);
    const Rows picture = {{kRed}, {kGreen}, {kBlue}, {grey}};
    CQVDIB dib;
    ReadBytes(dib, ColourFile(picture, GetParam()));
    ASSERT_TRUE(dib.ResizeDIB(1, 2));
    // From the bottom row up the rows are copied 0, 1, 0, 1 times.
    EXPECT_EQ(Rows({{kRed}, {kBlue}}), PaintedWhole(dib));
}

// A part of the image painted stretched is that part, in both row orders.
TEST_P(DibRowOrder, APartPaintedStretchedIsThatPart)
{
    const COLORREF grey = RGB(128, 128, 128), yellow = RGB(255, 255, 0);
    CQVDIB dib;
    ReadBytes(dib, ColourFile({{kRed, kGreen, kBlue}, {kWhite, grey, yellow}, {kBlack, kRed, kGreen}}, GetParam()));
    // Columns 1 and 2 of rows 0 and 1, twice as wide and high.
    EXPECT_EQ(Rows({{kGreen, kGreen, kBlue, kBlue},
                    {kGreen, kGreen, kBlue, kBlue},
                    {grey, grey, yellow, yellow},
                    {grey, grey, yellow, yellow}}),
              Painted(dib, CRect(0, 0, 4, 4), CRect(1, 0, 3, 2)));
    // Rows 1 and 2 of column 0, three times as wide.
    EXPECT_EQ(Rows({{kWhite, kWhite, kWhite}, {kBlack, kBlack, kBlack}}),
              Painted(dib, CRect(0, 0, 3, 2), CRect(0, 1, 1, 3)));
}

INSTANTIATE_TEST_SUITE_P(Orders, DibRowOrder, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "TopDown" : "BottomUp");
                         });

// An 8 x 1 image of one bit per pixel whose colour table holds one colour; pixels 10101010.
std::string OneColourTableFile()
{
    std::string bytes = BitmapFile(8, 1, 1, 1);
    PutDword(bytes, 54, 0x000A141E); // blue 30, green 20, red 10
    bytes[58] = (char)0xAA;
    return bytes;
}

BYTE FirstPixelByte(CQVDIB& dib)
{
    const BYTE byte = *(const BYTE*)dib.FindDIBBits((char*)::GlobalLock(dib.GetHandle()));
    ::GlobalUnlock(dib.GetHandle());
    return byte;
}

// The second colour of a table with one entry is none of the pixels: an index beyond the
// table paints black, and setting both colours lengthens the table instead of writing over
// the pixels.
TEST(QVDIBMonoColours, ATableOfOneColourIsLengthenedNotWrittenPast)
{
    CQVDIB dib;
    ReadBytes(dib, OneColourTableFile());
    const COLORREF first = RGB(10, 20, 30);
    ASSERT_EQ(Rows({{kBlack, first, kBlack, first, kBlack, first, kBlack, first}}), PaintedWhole(dib));
    DWORD colour0 = 1, colour1 = 1;
    ASSERT_TRUE(dib.GetMonoColors(colour0, colour1, NULL));
    EXPECT_EQ(0x000A141Eu, colour0);
    EXPECT_EQ(0u, colour1) << "the colour an index beyond the table shows";

    dib.SetMonoColors(0x000000, 0xFFFFFF, NULL);
    EXPECT_EQ(0xAA, FirstPixelByte(dib));
    EXPECT_EQ(2, dib.GetNumColors(NULL));
    ASSERT_TRUE(dib.GetMonoColors(colour0, colour1, NULL));
    EXPECT_EQ(0x000000u, colour0);
    EXPECT_EQ(0xFFFFFFu, colour1);
    EXPECT_EQ(Rows({{kWhite, kBlack, kWhite, kBlack, kWhite, kBlack, kWhite, kBlack}}), PaintedWhole(dib));

    // Written and read back, the image keeps both colours and its pixels.
    TempDir dir;
    ASSERT_TRUE(dib.Write(dir.File("zwei.bmp").c_str()));
    CQVDIB again;
    ASSERT_TRUE(again.Read(dir.File("zwei.bmp").c_str()));
    EXPECT_EQ(Rows({{kWhite, kBlack, kWhite, kBlack, kWhite, kBlack, kWhite, kBlack}}), PaintedWhole(again));
}

// A block the caller hands in cannot grow: its short table and its pixels stay as they are.
TEST(QVDIBMonoColours, AHandedBlockWithAShortTableStaysAsItIs)
{
    CQVDIB dib;
    ReadBytes(dib, OneColourTableFile());
    HDIB block = dib.MakeCopy();
    char* header = (char*)::GlobalLock(block);
    const std::string before(header, ::GlobalSize(block));
    dib.SetMonoColors(0x123456, 0x654321, header);
    EXPECT_EQ(before, std::string(header, ::GlobalSize(block)));
    ::GlobalUnlock(block);
    ::GlobalFree(block);
}

// The monochrome bitmap of a 1-bit image holds the image's bits, whatever its table.
TEST(QVDIBMonoColours, MonochromeBitmapKeepsThePixelsOfAShortTable)
{
    CQVDIB dib;
    ReadBytes(dib, OneColourTableFile());
    HDC memory = ::CreateCompatibleDC(NULL);
    CSize size;
    CBitmap* before = dib.MakeBitmap(CDC::FromHandle(memory), size);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(CSize(8, 1), size);
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(x % 2 == 0 ? kWhite : kBlack, ::GetPixel(memory, x, 0)) << x;
    ::DeleteObject(::SelectObject(memory, before->GetSafeHandle()));
    ::DeleteDC(memory);
    EXPECT_EQ(0xAA, FirstPixelByte(dib));
    EXPECT_EQ(1, dib.GetNumColors(NULL));
}

struct UnusableFile {
    const char* name;
    int bits;
    size_t offset; // of the changed field
    DWORD value;
    int size;      // bytes of the field
    LONG height;   // as stored
};

void PrintTo(const UnusableFile& file, std::ostream* out)
{
    *out << file.name;
}

class DibUnusableFile : public ::testing::TestWithParam<UnusableFile> {};

// A file the class cannot paint is refused when it is read, with its reason; the object keeps
// what it held.
TEST_P(DibUnusableFile, IsRefusedWhenRead)
{
    const UnusableFile& c = GetParam();
    std::string bytes = BitmapFile(4, 2, c.bits, c.bits <= 8 ? 1 << c.bits : 0);
    PutDword(bytes, 14 + 8, (DWORD)c.height);
    for (int i = 0; i < c.size; ++i)
        bytes[c.offset + i] = (char)((c.value >> (8 * i)) & 0xFF);
    TempDir dir;
    dir.Write("bild.bmp", bytes);
    CQVDIB dib;
    ASSERT_TRUE(dib.CreateEmptyDIB(24, 3, 3));
    const HDIB held = dib.GetHandle();
    EXPECT_FALSE(dib.Read(dir.File("bild.bmp").c_str()));
    EXPECT_FALSE(dib.GetReadError().IsEmpty());
    EXPECT_EQ(held, dib.GetHandle());
}

INSTANTIATE_TEST_SUITE_P(
    Files, DibUnusableFile,
    ::testing::Values(UnusableFile{"compression_7", 24, 14 + 16, 7, 4, 2},
                      UnusableFile{"run_lengths_of_8_bits_at_24_bits", 24, 14 + 16, BI_RLE8, 4, 2},
                      UnusableFile{"run_lengths_of_4_bits_at_24_bits", 24, 14 + 16, BI_RLE4, 4, 2},
                      UnusableFile{"png_inside", 24, 14 + 16, BI_PNG, 4, 2},
                      UnusableFile{"jpeg_inside", 24, 14 + 16, BI_JPEG, 4, 2},
                      UnusableFile{"run_lengths_of_4_bits_at_8_bits", 8, 14 + 16, BI_RLE4, 4, 2},
                      UnusableFile{"masks_at_8_bits", 8, 14 + 16, BI_BITFIELDS, 4, 2},
                      UnusableFile{"run_lengths_of_8_bits_at_4_bits", 4, 14 + 16, BI_RLE8, 4, 2},
                      UnusableFile{"planes_0", 24, 14 + 12, 0, 2, 2}, UnusableFile{"planes_2", 8, 14 + 12, 2, 2, 2},
                      UnusableFile{"run_lengths_top_down", 8, 14 + 16, BI_RLE8, 4, -2}),
    [](const ::testing::TestParamInfo<UnusableFile>& info) { return std::string(info.param.name); });

} // namespace

namespace {

// An image without a colour table takes no entry from a palette: its pixels stay.
TEST(QVDIBPaletteUsage, AnImageWithoutATableKeepsItsPixels)
{
    CQVDIB dib;
    ReadBytes(dib, ColourFile({{kRed, kGreen, kBlue}, {kWhite, kBlack, kRed}}, false));
    const std::string before = BlockBytes(dib.GetHandle());
    CPalette palette;
    HDC screen = ::GetDC(NULL);
    palette.CreateHalftonePalette(CDC::FromHandle(screen));
    ::ReleaseDC(NULL, screen);
    for (CPalette* source : {(CPalette*)NULL, &palette}) {
        ASSERT_TRUE(dib.SetPaletteUsage(source, 0));
        EXPECT_EQ(before, BlockBytes(dib.GetHandle()));
        EXPECT_EQ(Rows({{kRed, kGreen, kBlue}, {kWhite, kBlack, kRed}}), PaintedWhole(dib));
    }
}

// A packed run-length image handed over in a block must say how long its runs are, and its
// rows, unpacked, must fit in 4 GB.
TEST(QVDIBHandedBlock, RunLengthsNeedTheirSizeAndRowsThatFit)
{
    const BYTE runs[] = {4, 7, 0, 0, 4, 9, 0, 1};
    const struct {
        const char* name;
        LONG height;
        DWORD sizeImage;
        bool sound;
    } cases[] = {{"whole", 2, sizeof(runs), true},
                 {"no size", 2, 0, false},
                 {"rows beyond 4 GB", 0x40000012, sizeof(runs), false}};
    for (const auto& c : cases) {
        HDIB block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 40 + 1024 + sizeof(runs));
        BITMAPINFOHEADER* header = (BITMAPINFOHEADER*)::GlobalLock(block);
        *header = {40, 4, c.height, 1, 8, BI_RLE8, c.sizeImage, 0, 0, 0, 0};
        memcpy((BYTE*)header + 40 + 1024, runs, sizeof(runs));
        ::GlobalUnlock(block);
        CQVDIB constructed(block);
        CQVDIB assigned;
        assigned = block;
        ::GlobalFree(block);
        EXPECT_EQ(c.sound, !constructed.IsEmpty()) << c.name;
        EXPECT_EQ(c.sound, !assigned.IsEmpty()) << c.name;
    }
}

// A capture is what the screen shows; where the screen cannot be read (a desktop of the
// tests' own without a display) there is no capture, and the image stays.
TEST(QVDIBCapture, GivesWhatTheScreenShowsOrNothing)
{
    RECT rect = {10, 20, 17, 24};
    PixelCanvas screen(7, 4, kCanvas);
    HDC display = ::CreateDCA("DISPLAY", NULL, NULL, NULL);
    const BOOL readable = ::BitBlt(screen.dc(), 0, 0, 7, 4, display, rect.left, rect.top, SRCCOPY);
    ::DeleteDC(display);
    CQVDIB dib;
    ReadBytes(dib, ColourFile({{kRed}}, false));
    const HDIB before = dib.GetHandle();
    ASSERT_EQ(readable != FALSE, dib.Capture(&rect) != 0);
    if (!readable) {
        EXPECT_EQ(before, dib.GetHandle());
        return;
    }
    const Rows painted = PaintedWhole(dib);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(screen.at(x, y), painted[y][x]) << x << ", " << y;
}

} // namespace

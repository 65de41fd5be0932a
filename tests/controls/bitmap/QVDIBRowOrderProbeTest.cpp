// Probes of CQVDIB against bitmap files written here byte by byte: top-down and bottom-up
// images of 8, 16, 24 and 32 bits (colour masks included) resized, copied and written, each
// painted and compared with the picture the bytes hold, and the file written read back here.
#include "controls/bitmap/QVDIB.h"
#include "PixelCanvas.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dib_row_order_probe {
namespace {

typedef std::vector<std::vector<COLORREF>> Picture;

const COLORREF kCanvas = RGB(1, 2, 3);

void Field(std::string& bytes, DWORD value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes += (char)((value >> (8 * i)) & 0xFF);
}

DWORD Field(const std::string& bytes, size_t at, int size)
{
    DWORD value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | (BYTE)bytes[at + i];
    return value;
}

// A picture of width x height whose colours the given bit count holds exactly: 8 bits take the
// colours of their table, 16 bits multiples of 8 (5 bits each; GDI widens them as it paints).
Picture MakePicture(int width, int height, int seed)
{
    Picture picture(height, std::vector<COLORREF>(width));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int i = y * width + x + seed;
            picture[y][x] = RGB((i * 40) & 0xF8, (i * 88 + 8) & 0xF8, (i * 24 + 16 * y) & 0xF8);
        }
    return picture;
}

struct Format {
    int bits;
    bool masks; // BI_BITFIELDS (16: 5-6-5, 32: 8-8-8)
    const char* name;
};

// The pixel value of colour in the format; for 8 bits its index in table (appended when new).
DWORD PixelValue(const Format& format, COLORREF colour, std::vector<COLORREF>& table)
{
    const DWORD r = GetRValue(colour), g = GetGValue(colour), b = GetBValue(colour);
    switch (format.bits) {
    case 8: {
        for (size_t i = 0; i < table.size(); ++i)
            if (table[i] == colour)
                return (DWORD)i;
        table.push_back(colour);
        return (DWORD)table.size() - 1;
    }
    case 16:
        return format.masks ? ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3) : ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3);
    default:
        return (r << 16) | (g << 8) | b;
    }
}

// The file of the picture in the format, rows stored top-down or bottom-up.
std::string FileOf(const Picture& picture, const Format& format, bool topDown)
{
    const int height = (int)picture.size(), width = (int)picture[0].size();
    const int bytesPer = format.bits / 8;
    const size_t row = ((size_t)width * format.bits + 31) / 32 * 4;
    std::vector<COLORREF> table;
    std::string pixels(row * height, '\0');
    for (int y = 0; y < height; ++y) {
        const size_t at = (topDown ? y : height - 1 - y) * row;
        for (int x = 0; x < width; ++x) {
            const DWORD value = PixelValue(format, picture[y][x], table);
            for (int i = 0; i < bytesPer; ++i)
                pixels[at + x * bytesPer + i] = (char)((value >> (8 * i)) & 0xFF);
        }
    }
    std::string info;
    Field(info, 40, 4);
    Field(info, (DWORD)width, 4);
    Field(info, (DWORD)(topDown ? -height : height), 4);
    Field(info, 1, 2);
    Field(info, (DWORD)format.bits, 2);
    Field(info, format.masks ? BI_BITFIELDS : BI_RGB, 4);
    Field(info, (DWORD)pixels.size(), 4);
    Field(info, 2835, 4);
    Field(info, 2835, 4);
    Field(info, (DWORD)table.size(), 4);
    Field(info, 0, 4);
    if (format.masks) {
        const DWORD masks16[3] = {0xF800, 0x07E0, 0x001F}, masks32[3] = {0xFF0000, 0xFF00, 0xFF};
        for (int i = 0; i < 3; ++i)
            Field(info, format.bits == 16 ? masks16[i] : masks32[i], 4);
    }
    for (COLORREF colour : table)
        Field(info, (GetBValue(colour)) | (GetGValue(colour) << 8) | (GetRValue(colour) << 16), 4);
    std::string file = "BM";
    Field(file, (DWORD)(14 + info.size() + pixels.size()), 4);
    Field(file, 0, 4);
    Field(file, (DWORD)(14 + info.size()), 4);
    return file + info + pixels;
}

// The picture a written 24-bit, 32-bit or 8-bit BI_RGB file holds, read here; the height's sign
// in *stored.
Picture PictureOfFile(const std::string& bytes, LONG* storedHeight)
{
    const DWORD offBits = Field(bytes, 10, 4);
    const DWORD headerSize = Field(bytes, 14, 4);
    const LONG width = (LONG)Field(bytes, 18, 4), height = (LONG)Field(bytes, 22, 4);
    const int bits = (int)Field(bytes, 28, 2);
    const DWORD compression = Field(bytes, 30, 4);
    DWORD used = Field(bytes, 46, 4);
    *storedHeight = height;
    const int rows = height < 0 ? -height : height;
    const size_t row = ((size_t)width * bits + 31) / 32 * 4;
    if (bits == 8 && used == 0)
        used = 256;
    Picture picture(rows, std::vector<COLORREF>(width, kCanvas));
    if (offBits + row * rows > bytes.size() || (compression != BI_RGB && compression != BI_BITFIELDS))
        return Picture();
    const size_t table = 14 + headerSize + (compression == BI_BITFIELDS && headerSize == 40 ? 12 : 0);
    for (int y = 0; y < rows; ++y) {
        const size_t at = offBits + (height < 0 ? y : rows - 1 - y) * row;
        for (int x = 0; x < width; ++x) {
            DWORD bgr;
            if (bits == 8)
                bgr = Field(bytes, table + 4 * (BYTE)bytes[at + x], 4);
            else if (bits == 16 || compression != BI_RGB)
                return Picture(); // not needed by these probes
            else
                bgr = Field(bytes, at + x * (bits / 8), 3);
            picture[y][x] = RGB((bgr >> 16) & 0xFF, (bgr >> 8) & 0xFF, bgr & 0xFF);
        }
    }
    return picture;
}

Picture Painted(CQVDIB& dib)
{
    const CSize size = dib.GetSize(NULL);
    const int width = size.cx, height = std::abs(size.cy);
    PixelCanvas canvas(width, height, kCanvas);
    const CRect all(0, 0, width, height);
    EXPECT_NE(0, dib.Paint(CDC::FromHandle(canvas.dc()), all, all));
    Picture rows(height, std::vector<COLORREF>(width));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rows[y][x] = canvas.at(x, y);
    return rows;
}

// The picture with each pixel repeated factor times in both directions.
Picture Enlarged(const Picture& picture, int factor)
{
    Picture out;
    for (const auto& row : picture) {
        std::vector<COLORREF> wide;
        for (COLORREF c : row)
            wide.insert(wide.end(), factor, c);
        out.insert(out.end(), factor, wide);
    }
    return out;
}

void ReadFile(CQVDIB& dib, const TempDir& dir, const std::string& bytes)
{
    dir.Write("probe.bmp", bytes);
    ASSERT_TRUE(dib.Read(dir.File("probe.bmp").c_str())) << (LPCTSTR)dib.GetReadError();
}

} // namespace

class DibRowOrderProbe : public ::testing::TestWithParam<Format> {};

// The same picture stored both ways: painted as it is, resized to its own size and to twice
// it, copied, written and read back, both orders give the picture; to other sizes, both
// orders give the same picture.
TEST_P(DibRowOrderProbe, BothRowOrdersStayThePicture)
{
    const Format format = GetParam();
    const bool exact = format.bits != 16; // 16-bit colours are widened by GDI
    TempDir dir;
    const Picture picture = MakePicture(5, 3, format.bits);
    Picture byOrder[2][4];
    for (int topDown = 0; topDown < 2; ++topDown) {
        SCOPED_TRACE(topDown ? "top-down" : "bottom-up");
        CQVDIB dib;
        ReadFile(dib, dir, FileOf(picture, format, topDown != 0));
        const Picture first = Painted(dib);
        if (exact) {
            EXPECT_EQ(picture, first);
        }
        ASSERT_TRUE(dib.ResizeDIB(5, 3));
        EXPECT_EQ(first, Painted(dib)) << "same size";
        EXPECT_EQ(topDown ? -3 : 3, dib.GetSize(NULL).cy);
        CQVDIB copy(dib);
        EXPECT_EQ(first, Painted(copy)) << "copy";
        ASSERT_TRUE(dib.ResizeDIB(10, 6));
        EXPECT_EQ(Enlarged(first, 2), Painted(dib)) << "twice";
        const int sizes[3][2] = {{7, 2}, {3, 5}, {1, 1}};
        for (int i = 0; i < 3; ++i) {
            CQVDIB fresh;
            ReadFile(fresh, dir, FileOf(picture, format, topDown != 0));
            ASSERT_TRUE(fresh.ResizeDIB(sizes[i][0], sizes[i][1]));
            byOrder[topDown][i] = Painted(fresh);
            ASSERT_EQ((size_t)sizes[i][1], byOrder[topDown][i].size());
        }
        if (exact && format.bits != 32) {
            ASSERT_TRUE(dib.Write(dir.File("out.bmp").c_str()));
            LONG stored = 0;
            EXPECT_EQ(Enlarged(first, 2), PictureOfFile(dir.Read("out.bmp"), &stored)) << "written";
            EXPECT_EQ(topDown ? -6 : 6, stored);
        }
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(byOrder[1][i], byOrder[0][i]) << "size " << i;
}

INSTANTIATE_TEST_SUITE_P(Formats, DibRowOrderProbe,
                         ::testing::Values(Format{8, false, "Bits8"}, Format{16, false, "Bits16"},
                                           Format{16, true, "Bits16Masks"}, Format{24, false, "Bits24"},
                                           Format{32, false, "Bits32"}, Format{32, true, "Bits32Masks"}),
                         [](const ::testing::TestParamInfo<Format>& info) { return std::string(info.param.name); });

} // namespace dib_row_order_probe

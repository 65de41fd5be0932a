// Probes of CQVDIB's reading against headers written here byte by byte: every compression code
// with every bit count, colour tables of no, one and too many entries, run lengths that run past
// their rows; whatever is read can be copied, written and read again.
#include "controls/bitmap/QVDIB.h"
#include "PixelCanvas.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace dib_header_probe {
namespace {

void Put(std::string& bytes, DWORD value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes += (char)((value >> (8 * i)) & 0xFF);
}

// A 2x2 file of bits per pixel stored with compression; the image bytes follow the header,
// the colour table of `colours` entries (index i as the grey level 40 * i + 10) and the masks.
std::string File(int bits, DWORD compression, DWORD colours, const std::string& image, LONG height = 2)
{
    std::string info;
    Put(info, 40, 4);
    Put(info, 2, 4);
    Put(info, (DWORD)height, 4);
    Put(info, 1, 2);
    Put(info, (DWORD)bits, 2);
    Put(info, compression, 4);
    Put(info, (DWORD)image.size(), 4);
    Put(info, 0, 4);
    Put(info, 0, 4);
    Put(info, colours, 4);
    Put(info, 0, 4);
    if (compression == BI_BITFIELDS) {
        Put(info, bits == 16 ? 0x7C00 : 0xFF0000, 4);
        Put(info, bits == 16 ? 0x03E0 : 0x00FF00, 4);
        Put(info, bits == 16 ? 0x001F : 0x0000FF, 4);
    }
    for (DWORD i = 0; i < colours; ++i)
        Put(info, (40 * i + 10) * 0x010101, 4);
    std::string file = "BM";
    Put(file, (DWORD)(14 + info.size() + image.size()), 4);
    Put(file, 0, 4);
    Put(file, (DWORD)(14 + info.size()), 4);
    return file + info + image;
}

// Two rows of 2 pixels of bits per pixel, uncompressed, each row padded to 4 bytes.
std::string PlainImage(int bits)
{
    const size_t row = ((size_t)2 * bits + 31) / 32 * 4;
    std::string image(2 * row, '\0');
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = (char)(0x11 * (i % 4));
    return image;
}

// Valid run lengths for 2x2: indices 1,1 in the bottom row, 2,3 in the top.
std::string RunLengths(DWORD compression)
{
    return compression == BI_RLE8 ? std::string("\x02\x01\x00\x00\x01\x02\x01\x03\x00\x01", 10)
                                  : std::string("\x02\x11\x00\x00\x02\x23\x00\x01", 8);
}

bool Usable(int bits, DWORD compression)
{
    return compression == BI_RGB || (compression == BI_RLE8 && bits == 8) || (compression == BI_RLE4 && bits == 4) ||
           (compression == BI_BITFIELDS && (bits == 16 || bits == 32));
}

struct ReadOutcome {
    int read;
    bool copied;
    bool rewritten;
    std::string error;
};

ReadOutcome ReadBytes(const std::string& bytes)
{
    TempDir dir;
    dir.Write("h.bmp", bytes);
    CQVDIB dib;
    ReadOutcome outcome;
    outcome.read = dib.Read(dir.File("h.bmp").c_str());
    outcome.error = (LPCTSTR)dib.GetReadError();
    CQVDIB copy;
    copy = dib;
    outcome.copied = copy.GetHandle() != NULL;
    CQVDIB again;
    outcome.rewritten = dib.Write(dir.File("w.bmp").c_str()) && again.Read(dir.File("w.bmp").c_str());
    return outcome;
}

COLORREF Grey(int index)
{
    const int level = 40 * index + 10;
    return RGB(level, level, level);
}

} // namespace

// Every compression code 0..12 with every bit count: those the class can use are read, copied,
// written and read again; the others are refused with a reason and leave no image.
TEST(DibHeaderProbe, CompressionAgainstBitCount)
{
    for (int bits : {1, 4, 8, 16, 24, 32})
        for (DWORD compression = 0; compression <= 12; ++compression) {
            const bool runs = compression == BI_RLE8 || compression == BI_RLE4;
            const DWORD colours = bits <= 8 ? (1u << bits) : 0;
            const std::string image = runs && Usable(bits, compression) ? RunLengths(compression) : PlainImage(bits);
            const ReadOutcome got = ReadBytes(File(bits, compression, colours, image));
            if (Usable(bits, compression)) {
                EXPECT_EQ(1, got.read) << bits << " bits, compression " << compression << ": " << got.error;
                EXPECT_TRUE(got.copied) << bits << " bits, compression " << compression;
                EXPECT_TRUE(got.rewritten) << bits << " bits, compression " << compression;
            } else {
                EXPECT_EQ(0, got.read) << bits << " bits, compression " << compression;
                EXPECT_FALSE(got.error.empty()) << bits << " bits, compression " << compression;
            }
        }
}

// Run lengths stored top-down are refused when read.
TEST(DibHeaderProbe, TopDownRunLengthsAreRefused)
{
    for (DWORD compression : {(DWORD)BI_RLE8, (DWORD)BI_RLE4}) {
        const ReadOutcome got =
            ReadBytes(File(compression == BI_RLE8 ? 8 : 4, compression, compression == BI_RLE8 ? 256 : 16,
                           RunLengths(compression), -2));
        EXPECT_EQ(0, got.read) << compression;
        EXPECT_FALSE(got.error.empty());
    }
}

// Colour tables of no entry (all implied), one entry and one too many, at 1, 4 and 8 bits; a
// 24-bit image with a table of one entry (an optimisation hint) paints its own pixels.
TEST(DibHeaderProbe, ColourTablesOfEveryLength)
{
    for (int bits : {1, 4, 8}) {
        const DWORD implied = 1u << bits;
        EXPECT_EQ(1, ReadBytes(File(bits, BI_RGB, implied, PlainImage(bits))).read) << bits;
        const ReadOutcome one = ReadBytes(File(bits, BI_RGB, 1, PlainImage(bits)));
        EXPECT_EQ(1, one.read) << bits << ": " << one.error;
        EXPECT_TRUE(one.copied) << bits;
        EXPECT_TRUE(one.rewritten) << bits;
        EXPECT_EQ(0, ReadBytes(File(bits, BI_RGB, implied + 1, PlainImage(bits))).read) << bits;
    }
    std::string image("\x10\x20\x30\x40\x50\x60\x00\x00\x70\x80\x90\xA0\xB0\xC0\x00\x00", 16);
    TempDir dir;
    dir.Write("t.bmp", File(24, BI_RGB, 1, image));
    CQVDIB dib;
    ASSERT_TRUE(dib.Read(dir.File("t.bmp").c_str())) << (LPCTSTR)dib.GetReadError();
    PixelCanvas canvas(2, 2, RGB(1, 2, 3));
    const CRect all(0, 0, 2, 2);
    ASSERT_NE(0, dib.Paint(CDC::FromHandle(canvas.dc()), all, all));
    EXPECT_EQ(RGB(0x30, 0x20, 0x10), canvas.at(0, 1));
    EXPECT_EQ(RGB(0x60, 0x50, 0x40), canvas.at(1, 1));
    EXPECT_EQ(RGB(0x90, 0x80, 0x70), canvas.at(0, 0));
    EXPECT_EQ(RGB(0xC0, 0xB0, 0xA0), canvas.at(1, 0));
}

// Run lengths that run past the last row (more rows, a delta beyond the image, no end mark)
// are read and painted without harm; the bottom row, complete before the damage, shows its
// pixels (what GDI makes of the rest is its own).
TEST(DibHeaderProbe, RunLengthsPastTheRowsPaintTheRowsThereAre)
{
    const std::string cases[] = {
        std::string("\x02\x01\x00\x00\x02\x02\x00\x00\x02\x03\x00\x00\x02\x03\x00\x00\x00\x01", 18),
        std::string("\x02\x01\x00\x00\x02\x02\x00\x02\x05\x05\x02\x03\x00\x01", 14),
        std::string("\x02\x01\x00\x00\x02\x02\xFF\x03\xFF\x03", 10),
        std::string("\x02\x01\x00\x00\x02\x02", 6),
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        TempDir dir;
        dir.Write("r.bmp", File(8, BI_RLE8, 4, cases[i]));
        CQVDIB dib;
        ASSERT_TRUE(dib.Read(dir.File("r.bmp").c_str())) << i << ": " << (LPCTSTR)dib.GetReadError();
        PixelCanvas canvas(2, 2, RGB(1, 2, 3));
        const CRect all(0, 0, 2, 2);
        dib.Paint(CDC::FromHandle(canvas.dc()), all, all);
        EXPECT_EQ(Grey(1), canvas.at(0, 1)) << i;
        EXPECT_EQ(Grey(1), canvas.at(1, 1)) << i;
        CQVDIB copy(dib);
        EXPECT_NE(nullptr, copy.GetHandle()) << i;
        EXPECT_EQ(0, dib.ResizeDIB(4, 4)) << i << ": run lengths are not resized";
    }
}

} // namespace dib_header_probe

// CQVDIB with real files, archives, resources and device contexts: byte-identical round
// trips, OS/2 headers, refused truncated and lying files, the safe replacement of a file on
// writing, resizing, the halftone dither of a known image, painting and conversions.
#include "controls/bitmap/QVDIB.h"
#include "BitmapFiles.h"
#include "PixelCanvas.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The header of the object's block.
BITMAPINFOHEADER HeaderOf(const CQVDIB& dib)
{
    BITMAPINFOHEADER header = {};
    const void* data = ::GlobalLock(dib.GetHandle());
    if (data != NULL)
        header = *(const BITMAPINFOHEADER*)data;
    ::GlobalUnlock(dib.GetHandle());
    return header;
}

struct RoundTrip {
    int bits;
    int colours;
};

class DibRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(DibRoundTrip, FileToDibToFileIsByteIdentical)
{
    TempDir dir;
    const std::string original = BitmapFile(13, 5, GetParam().bits, GetParam().colours);
    dir.Write("ein.bmp", original);
    CQVDIB dib;
    ASSERT_TRUE(dib.Read(dir.File("ein.bmp").c_str())) << (const char*)dib.GetReadError();
    EXPECT_EQ(dib.GetWidth(), 13);
    EXPECT_EQ(dib.GetHeight(), 5);
    EXPECT_EQ(dib.GetNumBitsPerPixel((char*)NULL), GetParam().bits);
    EXPECT_EQ(dib.GetPalette() != NULL, GetParam().colours > 0);
    ASSERT_TRUE(dib.Write(dir.File("aus.bmp").c_str()));
    EXPECT_EQ(dir.Read("aus.bmp"), original);
}

INSTANTIATE_TEST_SUITE_P(BitCounts, DibRoundTrip,
                         ::testing::Values(RoundTrip{1, 2}, RoundTrip{4, 16}, RoundTrip{8, 256}, RoundTrip{24, 0},
                                           RoundTrip{32, 0}));

TEST(QVDIB, ArchiveRoundTripKeepsTheBlock)
{
    TempDir dir;
    dir.Write("ein.bmp", BitmapFile(9, 4, 8, 256));
    CQVDIB dib;
    ASSERT_TRUE(dib.Read(dir.File("ein.bmp").c_str()));
    std::unique_ptr<CQVDIB> loaded = ThroughArchive(dib, dir.File("archiv.dat"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(BlockBytes(loaded->GetHandle()), BlockBytes(dib.GetHandle()));
    EXPECT_EQ(loaded->GetWidth(), 9);
}

TEST(QVDIB, AnythingButBmIsRefusedAndTheObjectStaysEmpty)
{
    TempDir dir;
    std::string bytes = BitmapFile(4, 4, 24, 0);
    bytes[0] = 'X';
    dir.Write("falsch.bmp", bytes);
    CQVDIB dib;
    EXPECT_FALSE(dib.Read(dir.File("falsch.bmp").c_str()));
    EXPECT_TRUE(dib.IsEmpty());
    EXPECT_FALSE(dib.GetReadError().IsEmpty());
    EXPECT_FALSE(dib.Read(dir.File("fehlt.bmp").c_str()));
}

TEST(QVDIB, Os2HeaderBecomesAnInformationHeaderWithTheFullColourTable)
{
    TempDir dir;
    dir.Write("os2.bmp", CoreBitmapFile(6, 3, 8));
    CQVDIB dib;
    ASSERT_TRUE(dib.Read(dir.File("os2.bmp").c_str())) << (const char*)dib.GetReadError();
    BITMAPINFOHEADER header = HeaderOf(dib);
    EXPECT_EQ(header.biSize, 40u);
    EXPECT_EQ(header.biClrUsed, 256u);
    EXPECT_EQ(dib.GetPaletteSize((char*)::GlobalLock(dib.GetHandle())), 1024);
    ::GlobalUnlock(dib.GetHandle());
    EXPECT_EQ(::GlobalSize(dib.GetHandle()), 40u + 1024u + 8u * 3u);
    // Entry 5 of the triples: blue 5, green 250, red 2.
    const BYTE* table = (const BYTE*)::GlobalLock(dib.GetHandle()) + 40;
    EXPECT_EQ(table[5 * 4 + 0], 5);
    EXPECT_EQ(table[5 * 4 + 1], 250);
    EXPECT_EQ(table[5 * 4 + 2], 2);
    EXPECT_EQ(table[5 * 4 + 3], 0);
    ::GlobalUnlock(dib.GetHandle());
}

TEST(QVDIB, WritingWithoutImageSizeStoresTheComputedSize)
{
    TempDir dir;
    CQVDIB dib;
    ASSERT_TRUE(dib.CreateEmptyDIB(24, 5, 3));
    BITMAPINFOHEADER* header = (BITMAPINFOHEADER*)::GlobalLock(dib.GetHandle());
    header->biSizeImage = 0;
    ::GlobalUnlock(dib.GetHandle());
    ASSERT_TRUE(dib.Write(dir.File("leer.bmp").c_str()));
    const std::string bytes = dir.Read("leer.bmp");
    EXPECT_EQ(GetDword(bytes, 14 + 20), 16u * 3u);
    EXPECT_EQ(GetDword(bytes, 2), 54u + 48u);
    EXPECT_EQ(bytes.size(), 54u + 48u);
    EXPECT_EQ(HeaderOf(dib).biSizeImage, 48u);
}

struct LyingFile {
    const char* name;
    size_t offset;  // 0: cut the file to `value` bytes instead
    DWORD value;
};

class DibLyingFile : public ::testing::TestWithParam<LyingFile> {};

TEST_P(DibLyingFile, IsRefusedWithAReasonAndLeavesTheObjectEmpty)
{
    TempDir dir;
    std::string bytes = BitmapFile(16, 16, 8, 256);
    if (GetParam().offset == 0)
        bytes.resize(GetParam().value);
    else
        PutDword(bytes, GetParam().offset, GetParam().value);
    dir.Write("luege.bmp", bytes);
    CQVDIB dib;
    EXPECT_FALSE(dib.Read(dir.File("luege.bmp").c_str()));
    EXPECT_TRUE(dib.IsEmpty());
    EXPECT_FALSE(dib.GetReadError().IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Headers, DibLyingFile,
    ::testing::Values(LyingFile{"cut in the file header", 0, 10}, LyingFile{"cut in the header", 0, 30},
                      LyingFile{"cut in the colour table", 0, 54 + 500}, LyingFile{"cut in the pixels", 0, 54 + 1024 + 100},
                      LyingFile{"header size 16", 14, 16}, LyingFile{"header size huge", 14, 0x7FFFFFF0},
                      LyingFile{"colour count huge", 14 + 32, 0x10000000}, LyingFile{"colour count 257", 14 + 32, 257},
                      LyingFile{"width huge", 14 + 4, 0x7FFFFFFF}, LyingFile{"height huge", 14 + 8, 0x00100000},
                      LyingFile{"image size too small", 14 + 20, 16}, LyingFile{"width zero", 14 + 4, 0}),
    [](const ::testing::TestParamInfo<LyingFile>& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ')
                c = '_';
        return name;
    });

TEST(QVDIB, AFailedWriteLeavesTheOldFileAlone)
{
    TempDir dir;
    const std::string old = BitmapFile(4, 4, 24, 0);
    dir.Write("alt.bmp", old);
    CQVDIB empty;
    EXPECT_FALSE(empty.Write(dir.File("alt.bmp").c_str()));
    EXPECT_EQ(dir.Read("alt.bmp"), old);

    // A successful write replaces the file and leaves no temporary file behind.
    CQVDIB dib;
    ASSERT_TRUE(dib.CreateEmptyDIB(8, 3, 3));
    ASSERT_TRUE(dib.Write(dir.File("alt.bmp").c_str()));
    EXPECT_EQ(dir.Read("alt.bmp").substr(0, 2), "BM");
    EXPECT_NE(dir.Read("alt.bmp"), old);
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA(dir.File("*").c_str(), &found);
    int files = 0;
    do {
        files += (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    EXPECT_EQ(files, 1);
}

// A bitmap file that may not be replaced (read-only, held by another program) keeps its bytes
// and attribute, and writing it reports 0; nothing else is left in its folder.
TEST(QVDIB, AWriteOntoAFileThatMayNotBeReplacedLeavesIt)
{
    CQVDIB dib;
    ASSERT_TRUE(dib.CreateEmptyDIB(8, 3, 3));
    const std::string old = BitmapFile(4, 4, 24, 0);
    for (bool readOnly : {true, false}) {
        SCOPED_TRACE(readOnly ? "read-only" : "held");
        TempDir dir;
        dir.Write("gesch\xFCtzt.bmp", old);
        const std::string path = dir.File("gesch\xFCtzt.bmp");
        HANDLE holder = INVALID_HANDLE_VALUE;
        if (readOnly)
            ASSERT_TRUE(::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
        else
            holder = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
        EXPECT_EQ(dib.Write(path.c_str()), 0);
        if (holder != INVALID_HANDLE_VALUE)
            ::CloseHandle(holder);
        EXPECT_EQ(dir.Read("gesch\xFCtzt.bmp"), old);
        EXPECT_EQ(::GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_READONLY, readOnly ? (DWORD)FILE_ATTRIBUTE_READONLY : 0u);
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"gesch\xFCtzt.bmp"});
        ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

// A 24-bit image of one row from the given colours (blue, green, red bytes).
CQVDIB Row(const std::vector<COLORREF>& colours)
{
    CQVDIB dib;
    dib.CreateEmptyDIB(24, (DWORD)colours.size(), 1);
    BYTE* bits = (BYTE*)dib.FindDIBBits((char*)::GlobalLock(dib.GetHandle()));
    for (size_t i = 0; i < colours.size(); ++i) {
        bits[i * 3 + 0] = GetBValue(colours[i]);
        bits[i * 3 + 1] = GetGValue(colours[i]);
        bits[i * 3 + 2] = GetRValue(colours[i]);
    }
    ::GlobalUnlock(dib.GetHandle());
    return dib;
}

std::vector<COLORREF> RowColours(CQVDIB& dib)
{
    BITMAPINFOHEADER header = HeaderOf(dib);
    const BYTE* bits = (const BYTE*)dib.FindDIBBits((char*)::GlobalLock(dib.GetHandle()));
    std::vector<COLORREF> colours;
    for (LONG i = 0; i < header.biWidth; ++i)
        colours.push_back(RGB(bits[i * 3 + 2], bits[i * 3 + 1], bits[i * 3]));
    ::GlobalUnlock(dib.GetHandle());
    return colours;
}

TEST(QVDIB, ResizeRepeatsAndDropsColumnsByTheErrorDistribution)
{
    const COLORREF a = RGB(10, 0, 0), b = RGB(0, 20, 0), c = RGB(0, 0, 30), d = RGB(40, 40, 40);
    CQVDIB wider = Row({a, b, c});
    ASSERT_TRUE(wider.ResizeDIB(7, 1));
    EXPECT_EQ(RowColours(wider), (std::vector<COLORREF>{a, a, b, b, b, c, c}));
    EXPECT_EQ(HeaderOf(wider).biSizeImage, 24u);

    CQVDIB narrower = Row({a, b, c, d});
    ASSERT_TRUE(narrower.ResizeDIB(2, 3));
    EXPECT_EQ(RowColours(narrower), (std::vector<COLORREF>{b, d}));
    EXPECT_EQ(HeaderOf(narrower).biHeight, 3);

    CQVDIB mono;
    ASSERT_TRUE(mono.CreateEmptyDIB(1, 8, 8));
    EXPECT_FALSE(mono.ResizeDIB(4, 4));
}

struct TooLarge {
    const char* name;
    WORD bits;
    DWORD width, height;
};

class DibResizeRefused : public ::testing::TestWithParam<TooLarge> {};

TEST_P(DibResizeRefused, LeavesTheImageAsItWas)
{
    CQVDIB dib;
    ASSERT_TRUE(dib.CreateEmptyDIB(GetParam().bits, 1, 1));
    const std::string before = BlockBytes(dib.GetHandle());
    EXPECT_FALSE(dib.ResizeDIB(GetParam().width, GetParam().height));
    EXPECT_EQ(BlockBytes(dib.GetHandle()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, DibResizeRefused,
    ::testing::Values(TooLarge{"image_size_wraps_in_32_bits", 24, 65536, 21846},
                      TooLarge{"row_of_four_gigabytes", 24, 0x55555556, 1},
                      TooLarge{"width_beyond_a_long", 8, 0x80000000u, 1},
                      TooLarge{"height_beyond_a_long", 8, 4, 0x80000000u}),
    [](const ::testing::TestParamInfo<TooLarge>& info) { return std::string(info.param.name); });

// A packed 8-bit RLE image block: 4 x 2 pixels, 256 grey colours.
HDIB RunLengthBlock()
{
    const BYTE runs[] = {4, 7, 0, 0, 4, 9, 0, 1};
    HDIB block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 40 + 1024 + sizeof(runs));
    BITMAPINFOHEADER* header = (BITMAPINFOHEADER*)::GlobalLock(block);
    header->biSize = 40;
    header->biWidth = 4;
    header->biHeight = 2;
    header->biPlanes = 1;
    header->biBitCount = 8;
    header->biCompression = BI_RLE8;
    header->biSizeImage = sizeof(runs);
    memcpy((BYTE*)header + 40 + 1024, runs, sizeof(runs));
    ::GlobalUnlock(block);
    return block;
}

TEST(QVDIB, ResizeRefusesACompressedImage)
{
    HDIB block = RunLengthBlock();
    CQVDIB dib(block);
    ::GlobalFree(block);
    ASSERT_FALSE(dib.IsEmpty());
    const std::string before = BlockBytes(dib.GetHandle());
    EXPECT_FALSE(dib.ResizeDIB(8, 4));
    EXPECT_EQ(BlockBytes(dib.GetHandle()), before);
}

struct MaskedCase {
    const char* name;
    int headerSize;
    int bits;
    DWORD masks[3];
    std::vector<DWORD> pixels;
};

class DibMaskedFile : public ::testing::TestWithParam<MaskedCase> {};

// Masks and the larger headers stay as read: the pixels paint in their colours and the file
// is written back byte for byte.
TEST_P(DibMaskedFile, KeepsMasksAndHeaderAndPaintsThePixels)
{
    const MaskedCase& c = GetParam();
    TempDir dir;
    const std::string original = MaskedBitmapFile(c.headerSize, c.bits, c.masks, c.pixels);
    dir.Write("ein.bmp", original);
    CQVDIB dib;
    ASSERT_TRUE(dib.Read(dir.File("ein.bmp").c_str())) << (const char*)dib.GetReadError();
    EXPECT_EQ(HeaderOf(dib).biSize, (DWORD)c.headerSize);

    PixelCanvas canvas(3, 1, RGB(1, 2, 3));
    CRect all(0, 0, 3, 1);
    EXPECT_TRUE(dib.Paint(CDC::FromHandle(canvas.dc()), all, all));
    EXPECT_EQ(canvas.at(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(canvas.at(1, 0), RGB(0, 255, 0));
    EXPECT_EQ(canvas.at(2, 0), RGB(0, 0, 255));

    ASSERT_TRUE(dib.Write(dir.File("aus.bmp").c_str()));
    EXPECT_EQ(dir.Read("aus.bmp"), original);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, DibMaskedFile,
    ::testing::Values(
        MaskedCase{"header_40_bits_16_masks_565", 40, 16, {0xF800, 0x07E0, 0x001F}, {0xF800, 0x07E0, 0x001F}},
        MaskedCase{"header_40_bits_32_masks_red_low", 40, 32, {0x0000FF, 0x00FF00, 0xFF0000}, {0x0000FF, 0x00FF00, 0xFF0000}},
        MaskedCase{"header_108_bits_16_masks_565", 108, 16, {0xF800, 0x07E0, 0x001F}, {0xF800, 0x07E0, 0x001F}},
        MaskedCase{"header_124_bits_32_plain", 124, 32, {0, 0, 0}, {0xFF0000, 0x00FF00, 0x0000FF}}),
    [](const ::testing::TestParamInfo<MaskedCase>& info) { return std::string(info.param.name); });

// A block as another process may hand it over: an 8-bit image of 4 x 4 pixels with a
// full colour table; the case then changes one field.
struct HandedBlock {
    const char* name;
    size_t offset;   // of the changed field in the block (offset and value 0: nothing changed)
    DWORD value;
    SIZE_T size;     // bytes of the block; 0: as the image needs
    bool sound;
};

class DibHandedBlock : public ::testing::TestWithParam<HandedBlock> {};

TEST_P(DibHandedBlock, IsTakenOnlyWhenEveryCountFitsTheBlock)
{
    const HandedBlock& c = GetParam();
    const SIZE_T needed = 40 + 1024 + 16;
    HDIB block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, c.size != 0 ? c.size : needed);
    BYTE* data = (BYTE*)::GlobalLock(block);
    BITMAPINFOHEADER header = {40, 4, 4, 1, 8, BI_RGB, 16, 0, 0, 256, 0};
    memcpy(data, &header, sizeof(header));
    if (c.offset != 0 || c.value != 0)
        memcpy(data + c.offset, &c.value, sizeof(c.value));
    ::GlobalUnlock(block);

    CQVDIB constructed(block);
    EXPECT_EQ(constructed.IsEmpty(), !c.sound);
    CQVDIB assigned;
    assigned = block;
    EXPECT_EQ(assigned.IsEmpty(), !c.sound);
    EXPECT_EQ(assigned.GetPalette() != NULL, c.sound);
    ::GlobalFree(block);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, DibHandedBlock,
    ::testing::Values(HandedBlock{"whole", 0, 0, 0, true},
                      HandedBlock{"colours_60000", 32, 60000, 0, false},
                      HandedBlock{"colours_257", 32, 257, 0, false},
                      HandedBlock{"colours_2_in_a_small_block", 32, 2, 40 + 8 + 16, true},
                      HandedBlock{"cut_in_the_pixels", 0, 0, 40 + 1024 + 15, false},
                      HandedBlock{"cut_in_the_header", 0, 0, 30, false},
                      HandedBlock{"header_size_200", 0, 200, 0, false},
                      HandedBlock{"header_size_16", 0, 16, 0, false},
                      HandedBlock{"width_huge", 4, 0x7FFFFFFF, 0, false},
                      HandedBlock{"bit_count_7", 14, 7, 0, false},
                      HandedBlock{"compressed_as_jpeg", 16, BI_JPEG, 0, false},
                      HandedBlock{"planes_0", 12, 0x00080000, 0, false}),
    [](const ::testing::TestParamInfo<HandedBlock>& info) { return std::string(info.param.name); });

// The dither with a palette laid out like the exported halftone palette.
class CDitherProbe : public CQVDIB {
public:
    int Dither(bool likeTheTable)
    {
        struct {
            WORD version;
            WORD count;
            PALETTEENTRY entries[256];
        } log = {0x300, 256, {}};
        memcpy(log.entries, aHalfTonePalette, sizeof(log.entries));
        if (!likeTheTable)
            log.entries[1].peRed = 45;
        CPalette* palette = new CPalette;
        palette->CreatePalette((LOGPALETTE*)&log);
        return DitherWith(palette);
    }
};

BYTE IndexAt(CQVDIB& dib, int x, int y)
{
    BITMAPINFOHEADER header = HeaderOf(dib);
    const BYTE* bits = (const BYTE*)dib.FindDIBBits((char*)::GlobalLock(dib.GetHandle()));
    BYTE index = bits[y * ((header.biWidth * 8 + 31) / 32 * 4) + x];
    ::GlobalUnlock(dib.GetHandle());
    return index;
}

TEST(QVDIB, HalftoneDitherOfAKnownImage)
{
    CDitherProbe dib;
    ASSERT_TRUE(dib.CreateEmptyDIB(24, 8, 8));
    BYTE* bits = (BYTE*)dib.FindDIBBits((char*)::GlobalLock(dib.GetHandle()));
    // Row 0 white, row 1 black, rows 2 to 7 grey 128.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            memset(bits + y * 24 + x * 3, y == 0 ? 255 : y == 1 ? 0 : 128, 3);
    ::GlobalUnlock(dib.GetHandle());
    ASSERT_TRUE(dib.Dither(true));
    EXPECT_EQ(dib.GetNumBitsPerPixel((char*)NULL), 8);
    EXPECT_NE(dib.GetPalette(), nullptr);
    EXPECT_EQ(IndexAt(dib, 3, 0), 215);
    EXPECT_EQ(IndexAt(dib, 3, 1), 0);
    // Grey 128 = 2 * 51 + 26: level 3 where the threshold is below 26, else 2.
    // Thresholds: (0, 2) index 2 = 9, (1, 2) index 10 = 35.
    EXPECT_EQ(IndexAt(dib, 0, 2), 3 + 18 + 108);
    EXPECT_EQ(IndexAt(dib, 1, 2), 2 + 12 + 72);

    // A palette laid out otherwise takes the translated indexes.
    CDitherProbe other;
    ASSERT_TRUE(other.CreateEmptyDIB(24, 1, 1));
    memset(other.FindDIBBits((char*)::GlobalLock(other.GetHandle())), 255, 3);
    ::GlobalUnlock(other.GetHandle());
    ASSERT_TRUE(other.Dither(false));
    EXPECT_EQ(IndexAt(other, 0, 0), 255);

    CDitherProbe eightBits;
    ASSERT_TRUE(eightBits.CreateEmptyDIB(8, 2, 2));
    EXPECT_FALSE(eightBits.HalfToneDitherDIB());
    EXPECT_FALSE(eightBits.Dither(true));
}

TEST(QVDIB, HalftoneDitherNeedsA256ColourDisplay)
{
    HDC screen = ::GetDC(NULL);
    const int entries = ::GetDeviceCaps(screen, SIZEPALETTE);
    ::ReleaseDC(NULL, screen);
    ASSERT_LT(entries, 256) << "the tests run on a true-colour display";
    CQVDIB dib;
    ASSERT_TRUE(dib.CreateEmptyDIB(24, 4, 4));
    HDIB before = dib.GetHandle();
    EXPECT_FALSE(dib.HalfToneDitherDIB());
    EXPECT_EQ(dib.GetHandle(), before);
}

TEST(QVDIB, HalftoneTablesHoldTheirDefinedValues)
{
    EXPECT_EQ(CQVDIB::aDividedBy51[255], 5);
    EXPECT_EQ(CQVDIB::aModulo51[128], 26);
    EXPECT_EQ(CQVDIB::aDividedBy51Rounded[26], 1);
    EXPECT_EQ(CQVDIB::aDividedBy51Rounded[25], 0);
    EXPECT_EQ(CQVDIB::aHalfTonePalette[1].peRed, 44);
    EXPECT_EQ(CQVDIB::aHalfTonePalette[6 * 3].peGreen, 135);
    EXPECT_EQ(CQVDIB::aHalfTonePalette[241].peBlue, 255);
    EXPECT_EQ(CQVDIB::aWinGHalftoneTranslation[5], 249);
    EXPECT_EQ(CQVDIB::aHalftone16x16[15], 43);
    EXPECT_EQ(CQVDIB::NT_REF, 44u);
}

} // namespace

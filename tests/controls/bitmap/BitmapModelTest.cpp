// The randomised model of CQVDIB: random and damaged bitmap files read three ways, and every
// operation of the class in random order (painting whole, in parts and stretched, writing and
// storing, copies, resizing, the two colours of 1-bit images, empty images, device-dependent
// bitmaps both ways, the dither), each compared pixel for pixel with what the tests' own reader
// of bitmap files says the object holds. tools/bitmap-model-seeds.sh runs it over many seeds.
#include "controls/bitmap/QVDIB.h"
#include "BitmapFiles.h"
#include "BitmapGenerator.h"
#include "BitmapReader.h"
#include "ModelRun.h"
#include "PixelCanvas.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Every fresh canvas is filled with this colour, and any pixel outside the painted target must
// still show it, so a paint that spills past its destination is caught.
const COLORREF kBackground = RGB(0x12, 0x34, 0x56);
// The expected table of a 4- or 8-bit image from CreateEmptyDIB repeats these 16 values in order,
// so entry 17 of an 8-bit table is entry 1 here; each value is turned into an RGBQUAD by Quad.
const DWORD kStandardColours[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                    0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                    0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// Copies the DWORD's bytes into the RGBQUAD. On little-endian Windows the low byte lands in
// rgbBlue, so a value written as 0x00RRGGBB gives those channels: 0x800000 becomes red 0x80 with
// blue and green 0.
RGBQUAD Quad(DWORD value)
{
    RGBQUAD quad;
    memcpy(&quad, &value, sizeof quad);
    return quad;
}

// Two blocks' bytes alike; otherwise where they part (the whole bytes would flood the output).
::testing::AssertionResult SameBytes(const std::string& expected, const std::string& actual)
{
    if (expected == actual)
        return ::testing::AssertionSuccess();
    // The loop stops at the first differing byte, or at the shorter length when one block begins
    // the other.
    size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
        ++at;
    return ::testing::AssertionFailure() << "blocks of " << expected.size() << " and " << actual.size()
                                         << " bytes part at byte " << at;
}

// What the object holds, as the model knows it.
struct Expected {
    // True until an operation gives the object an image; Check compares only emptiness, width and
    // height while it is set.
    bool empty = true;
    // The bits per pixel after any rounding, as GetNumBitsPerPixel must report them.
    int bits = 0;
    // Must match biCompression in the block's header.
    DWORD compression = BI_RGB;
    // The stored biHeight with its sign, negative for top-down rows; GetSize must report it
    // exactly so.
    LONG storedHeight = 0;
    // The colour table in order; its size is the colour count that GetNumColors and GetPaletteSize
    // must give.
    std::vector<RGBQUAD> table;
    bool exact = false; // the picture is what painting must show
    BitmapPicture picture;
    // Whether GetPalette must return a palette. Take sets it whenever there is a table, and Fresh
    // clears it.
    bool palette = false;
    std::vector<RGBQUAD> paletteColours; // the table when the palette was made
    // What GetWidth and GetHeight must return. Only ReadFile sets these, so every other operation,
    // emptying included, must leave them as the last accepted read left them.
    long recordedWidth = 0, recordedHeight = 0;

    // A new uncompressed bottom-up image of the size, its pixels still to be given.
    void Fresh(int bitCount, int width, int height, const std::vector<RGBQUAD>& colours)
    {
        empty = false;
        bits = bitCount;
        compression = BI_RGB;
        storedHeight = height;
        table = colours;
        exact = true;
        palette = false;
        picture = BitmapPicture();
        picture.width = width;
        picture.height = height;
    }

    // Takes over what the tests' reader found in an accepted file or block.
    void Take(const BitmapFacts& facts)
    {
        empty = false;
        bits = facts.bits;
        compression = facts.compression;
        storedHeight = facts.storedHeight;
        table = facts.table;
        exact = facts.exact;
        picture = facts.picture;
        // A palette is expected whenever the image has a table. paletteColours keeps the table as
        // it is now, so later changes to table by MonoColours or PaletteUsage do not move the
        // palette expectation.
        palette = !table.empty();
        paletteColours = table;
    }
};

// The copy counts of the resize: each source position's copies over an old size S and a new
// size D, by the error distribution.
std::vector<int> CopyCounts(long oldSize, long newSize)
{
    // With old size 2 and new size 5: i=0 gives err 6, q 2, err -2, count 3; i=1 gives err 4, q 1,
    // err 0, count 2. The counts 3 and 2 add up to 5.
    std::vector<int> counts;
    long long err = 0;
    for (long i = 0; i < oldSize; ++i) {
        err += 2LL * (newSize - oldSize);
        // Adding or subtracting oldSize before dividing by 2·oldSize rounds to the nearest whole
        // number, because C++ division truncates toward zero. When shrinking, q can be -1, giving
        // a count of 0: from 5 to 2 the counts come out 0, 1, 0, 1, 0.
        const long long q = err > 0 ? (err + oldSize) / (2LL * oldSize) : (err - oldSize) / (2LL * oldSize);
        err -= 2LL * oldSize * q;
        counts.push_back((int)(q + 1));
    }
    return counts;
}

// For each new position the source position it copies.
std::vector<int> Sources(long oldSize, long newSize)
{
    // Each source position is repeated by its count, so old size 2 and new size 5 give 0, 0, 0, 1,
    // 1. Resize asserts that the length equals the new size.
    std::vector<int> sources;
    const std::vector<int> counts = CopyCounts(oldSize, newSize);
    for (long i = 0; i < oldSize; ++i)
        sources.insert(sources.end(), std::max(counts[i], 0), (int)i);
    return sources;
}

// The pixels of a device-dependent bitmap, row by row from the top.
std::vector<COLORREF> BitmapPixels(HBITMAP bitmap, int width, int height)
{
    BITMAPINFO info = {};
    // The negative height asks GetDIBits for a top-down 32-bit copy, so the rows come in the same
    // order as the picture's rows.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    // The buffer is prefilled with a value that no COLORREF built by RGB can equal, because its
    // high byte is set.
    std::vector<DWORD> bits((size_t)width * height, 0xFFFFFFFF);
    HDC screen = ::GetDC(NULL);
    const int lines = ::GetDIBits(screen, bitmap, 0, (UINT)height, bits.data(), &info, DIB_RGB_COLORS);
    ::ReleaseDC(NULL, screen);
    std::vector<COLORREF> colours;
    for (DWORD bgr : bits)
        colours.push_back(lines == height ? RGB((bgr >> 16) & 0xFF, (bgr >> 8) & 0xFF, bgr & 0xFF) : 0xFFFFFFFF);
    return colours;
}

// Keeps one CQVDIB and an Expected side by side. Each operation changes both, and Check compares
// the object with the model.
class BitmapModel
{
public:
    // Keeps references only, so the generator and the directory must outlive the model, as the
    // test's loop arranges.
    BitmapModel(std::mt19937& random, const TempDir& dir) : m_random(random), m_dir(dir) {}

    void Step()
    {
        // Draws one of 21 cases: reading takes 4 of them, resizing 2, and every other operation 1.
        // Case 17 falls to the default and empties the object.
        switch (Pick(m_random, 0, 20)) {
        case 0: case 1: case 2: case 3: return ReadFile();
        case 18: return HandBlock();
        case 19: return PaletteUsage();
        case 20: return CaptureScreen();
        case 4: return PaintPart();
        case 5: return PaintStretched();
        case 6: return WriteAndReadBack();
        case 7: return StoreAndLoad();
        case 8: return Copies();
        case 9: case 10: return Resize();
        case 11: return MonoColours();
        case 12: return CreateEmpty();
        case 13: return DeviceBitmap();
        case 14: return MonochromeBitmap();
        case 15: return FromDeviceBitmap();
        case 16: return Dither();
        default: return EmptyIt();
        }
    }

private:
    std::mt19937& m_random;
    const TempDir& m_dir;
    // One object persists across steps, so each operation starts from whatever earlier steps left,
    // including an empty object or one that refused a file.
    CQVDIB m_dib;
    Expected m_expected;

    // --- Checks ---------------------------------------------------------------------------

    void Check()
    {
        // A fatal assertion ends Check here, since the checks below lock the handle and read a
        // header that must exist.
        ASSERT_EQ(m_expected.empty, m_dib.IsEmpty() != 0);
        EXPECT_EQ(m_expected.recordedWidth, m_dib.GetWidth());
        EXPECT_EQ(m_expected.recordedHeight, m_dib.GetHeight());
        if (m_expected.empty)
            return;
        const Expected& e = m_expected;
        // Passes NULL so the class works from its own block.
        EXPECT_EQ(e.bits, m_dib.GetNumBitsPerPixel((char*)NULL));
        EXPECT_EQ((int)e.table.size(), m_dib.GetNumColors(NULL));
        EXPECT_EQ(CSize(e.picture.width, e.storedHeight), m_dib.GetSize(NULL));
        EXPECT_EQ(e.palette, m_dib.GetPalette() != NULL);
        // Dereferences the palette only when one exists; a missing palette has already been
        // reported on the line above.
        if (e.palette && m_dib.GetPalette() != NULL) {
            EXPECT_TRUE(PaletteHolds(*m_dib.GetPalette(), e.paletteColours));
        }
        char* header = (char*)::GlobalLock(m_dib.GetHandle());
        EXPECT_EQ(e.table.size() * sizeof(RGBQUAD), m_dib.GetPaletteSize(header));
        EXPECT_EQ(e.compression, ((BITMAPINFOHEADER*)header)->biCompression);
        // The colour table sits right before the pixel bits, so it starts that many table bytes
        // before FindDIBBits.
        const RGBQUAD* table = (const RGBQUAD*)(m_dib.FindDIBBits(header) - e.table.size() * sizeof(RGBQUAD));
        // Only blue, green and red are compared; the reserved fourth byte is left out.
        for (size_t i = 0; i < e.table.size(); ++i)
            EXPECT_EQ(0, memcmp(&e.table[i], &table[i], 3)) << "colour table entry " << i;
        ::GlobalUnlock(m_dib.GetHandle());
        // The class's own assignment takes every image the object holds.
        CQVDIB assigned;
        assigned = m_dib;
        EXPECT_FALSE(assigned.IsEmpty()) << "the object holds a block its assignment refuses";
        if (e.exact) {
            // Painting at (1, 1) leaves a one-pixel border at the top and left that must keep the
            // background.
            EXPECT_TRUE(Paints(m_dib, CRect(0, 0, e.picture.width, e.picture.height), CPoint(1, 1), 1, 1));
        }
    }

    // Paints src of the object at dest, stretched by whole factors, on a fresh canvas; every
    // pixel must show the picture inside the target and the background outside it.
    static ::testing::AssertionResult PaletteHolds(CPalette& palette, const std::vector<RGBQUAD>& colours)
    {
        // One more entry than expected is asked for, so a palette with too many entries returns a
        // larger count and fails.
        std::vector<PALETTEENTRY> entries(colours.size() + 1);
        const UINT count = palette.GetPaletteEntries(0, (UINT)entries.size(), entries.data());
        if (count != colours.size())
            return ::testing::AssertionFailure() << "the palette holds " << count << " entries for " << colours.size();
        for (UINT i = 0; i < count; ++i)
            if (RGB(entries[i].peRed, entries[i].peGreen, entries[i].peBlue) != EntryColour(colours[i]))
                return ::testing::AssertionFailure() << "palette entry " << i << " differs from the table";
        return ::testing::AssertionSuccess();
    }

    ::testing::AssertionResult Paints(CQVDIB& dib, const CRect& src, CPoint at, int xFactor, int yFactor)
    {
        return Paints(dib, m_expected.picture, src, at, xFactor, yFactor);
    }

    ::testing::AssertionResult Paints(CQVDIB& dib, const BitmapPicture& p, const CRect& src, CPoint at, int xFactor,
                                      int yFactor)
    {
        // The destination starts at the given point and spans the source size times the factors.
        const CRect dest(at.x, at.y, at.x + src.Width() * xFactor, at.y + src.Height() * yFactor);
        // The canvas is one pixel wider and taller than the destination, so a paint that runs over
        // the right or bottom edge lands on a checked background pixel.
        PixelCanvas canvas(dest.right + 1, dest.bottom + 1, kBackground);
        if (dib.Paint(CDC::FromHandle(canvas.dc()), dest, src) == 0)
            return ::testing::AssertionFailure() << "Paint failed for " << Describe(src);
        int wrong = 0;
        std::ostringstream first;
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                const COLORREF painted = canvas.at(x, y);
                const bool inside = dest.PtInRect(CPoint(x, y)) != FALSE;
                // Integer division maps each painted pixel back to its source pixel: with xFactor
                // 3 and dest.left 2, x = 7 reads src.left + 1.
                const int sx = src.left + (x - dest.left) / xFactor, sy = src.top + (y - dest.top) / yFactor;
                const bool right = inside ? p.Shows(sx, sy, painted) : painted == kBackground;
                // Every wrong pixel is counted, but only the first one's details are recorded, to
                // keep the message short.
                if (!right && wrong++ == 0)
                    first << " first at (" << x << ", " << y << "): painted " << std::hex << painted << ", wanted "
                          << (inside ? p.At(sx, sy) : kBackground) << std::dec;
            }
        }
        if (wrong == 0)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << wrong << " pixels wrong painting " << Describe(src) << " at ("
                                             << at.x << ", " << at.y << ") by " << xFactor << " x " << yFactor
                                             << first.str();
    }

    std::string Describe(const CRect& r) const
    {
        std::ostringstream text;
        // Uses the stored height so that its sign shows the row order.
        text << "(" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ") of "
             << m_expected.picture.width << " x " << m_expected.storedHeight << ", " << m_expected.bits << " bits";
        return text.str();
    }

    static std::string Hex(const std::string& bytes)
    {
        std::ostringstream text;
        text << std::hex;
        for (unsigned char byte : bytes)
            text << (byte < 16 ? "0" : "") << (int)byte;
        return text.str();
    }

    ::testing::AssertionResult ShowsPicture(const std::vector<COLORREF>& pixels, const char* what)
    {
        // The pixels are expected row by row from the top, p.width to a row and at least width ×
        // height of them; the check stops at the first mismatch.
        const BitmapPicture& p = m_expected.picture;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                if (!p.Shows(x, y, pixels[(size_t)y * p.width + x]))
                    return ::testing::AssertionFailure() << what << " differs at (" << x << ", " << y << "): "
                                                         << std::hex << pixels[(size_t)y * p.width + x]
                                                         << " for " << p.At(x, y);
        return ::testing::AssertionSuccess();
    }

    std::string File(const char* name) const { return m_dir.File(name); }

    // --- Reading ----------------------------------------------------------------------------

    void ReadFile()
    {
        std::string bytes = RandomBitmapFile(m_random);
        // One file in three is damaged before it is read.
        if (Pick(m_random, 0, 2) == 0)
            bytes = DamagedBitmapFile(m_random, bytes);
        // The bytes go to disk because every one of the three ways of reading opens the file
        // there.
        m_dir.Write("ein.bmp", bytes);
        // The tests' reader decides whether the class must accept the file, and what it must then
        // hold.
        const BitmapFacts facts = ReadBitmapBytes(bytes);
        if (facts.tooLarge)
            return; // run lengths that unpack to more pixels than the tests hold
        // Kept so that a refused file can be shown to leave the block exactly as it was.
        const std::string before = BlockBytes(m_dib.GetHandle());
        // Way 0 reads by path, way 1 through a CFile, and way 2 through Load.
        const int way = Pick(m_random, 0, 2);
        SCOPED_TRACE(testing::Message() << "read " << bytes.size() << " bytes, way " << way << ", header "
                                        << facts.headerSize << ", " << facts.bits << " bits, compression "
                                        << facts.compression << ", height " << facts.storedHeight << ", "
                                        << facts.colours << " colours: " << (facts.accepted ? "whole" : facts.why)
                                        << "; begins " << Hex(bytes.substr(0, 70)));
        int read = 0;
        if (way == 0) {
            read = m_dib.Read(File("ein.bmp").c_str());
        } else if (way == 1) {
            CFile file(File("ein.bmp").c_str(), CFile::modeRead | CFile::typeBinary);
            read = m_dib.Read(&file);
        } else {
            read = m_dib.Load(File("ein.bmp").c_str(), NULL);
        }
        // Stops the step on a mismatch, since the expectations below depend on whether the file
        // was taken; the message is the class's own read error.
        ASSERT_EQ(facts.accepted, read != 0) << (LPCTSTR)m_dib.GetReadError();
        // The read error must be empty exactly when the file was accepted.
        EXPECT_EQ(facts.accepted, m_dib.GetReadError().IsEmpty() != FALSE);
        if (facts.accepted) {
            m_expected.Take(facts);
            // Only a file read sets the width and height that GetWidth and GetHeight report.
            m_expected.recordedWidth = facts.picture.width;
            m_expected.recordedHeight = facts.storedHeight;
        } else {
            EXPECT_TRUE(SameBytes(before, BlockBytes(m_dib.GetHandle()))) << "a refused file changed the image";
        }
        Check();
    }

    // --- Painting ---------------------------------------------------------------------------

    CRect RandomPart() const
    {
        const BitmapPicture& p = m_expected.picture;
        // Left and top are drawn first, then right from left + 1 to the width and bottom likewise,
        // so the part is never empty and stays inside the picture; a width of 1 always gives
        // columns 0 to 1. Callers must skip empty pictures.
        const int left = Pick(m_random, 0, p.width - 1), top = Pick(m_random, 0, p.height - 1);
        return CRect(left, top, Pick(m_random, left + 1, p.width), Pick(m_random, top + 1, p.height));
    }

    void PaintPart()
    {
        // Painting can only be checked against a picture the model knows exactly.
        if (m_expected.empty || !m_expected.exact)
            return;
        EXPECT_TRUE(Paints(m_dib, RandomPart(), CPoint(Pick(m_random, 0, 5), Pick(m_random, 0, 5)), 1, 1));
    }

    void PaintStretched()
    {
        if (m_expected.empty || !m_expected.exact)
            return;
        const BitmapPicture& p = m_expected.picture;
        // Half the time the whole picture is stretched, otherwise a random part.
        const CRect src = Pick(m_random, 0, 1) == 0 ? CRect(0, 0, p.width, p.height) : RandomPart();
        int xFactor = Pick(m_random, 1, 3), yFactor = Pick(m_random, 1, 3);
        // Raises the x factor so that at least one factor exceeds 1 and the paint really
        // stretches.
        if (xFactor == 1 && yFactor == 1)
            ++xFactor;
        EXPECT_TRUE(Paints(m_dib, src, CPoint(Pick(m_random, 0, 3), Pick(m_random, 0, 3)), xFactor, yFactor));
    }

    // --- Writing ----------------------------------------------------------------------------

    // The file written holds the picture; read back by the class it is the same image.
    void WriteAndReadBack()
    {
        SCOPED_TRACE("write");
        // Half the writes go by path and half through a CFile, both to the same name.
        const bool written = Pick(m_random, 0, 1) == 0 ? m_dib.Write(File("aus.bmp").c_str()) != 0 : WriteToFile();
        // Writing must succeed exactly when the object holds an image.
        ASSERT_EQ(!m_expected.empty, written);
        if (!written)
            return;
        // The written file is judged by the tests' reader, not by the class.
        const BitmapFacts facts = ReadBitmapBytes(m_dir.Read("aus.bmp"));
        ASSERT_TRUE(facts.accepted) << facts.why;
        EXPECT_EQ(m_expected.bits, facts.bits);
        EXPECT_EQ(m_expected.storedHeight, facts.storedHeight);
        EXPECT_EQ(m_expected.table.size(), facts.table.size());
        if (m_expected.exact) {
            ASSERT_TRUE(facts.exact);
            EXPECT_TRUE(ShowsPicture(facts.picture.pixels, "the written file"));
        }
        CQVDIB again;
        // The class must also read its own output, and the two blocks must then agree byte for
        // byte.
        ASSERT_TRUE(again.Read(File("aus.bmp").c_str())) << (LPCTSTR)again.GetReadError();
        EXPECT_TRUE(SameBytes(UsedBytes(m_dib), UsedBytes(again)));
    }

    bool WriteToFile()
    {
        // modeCreate truncates any earlier file of that name.
        CFile file(File("aus.bmp").c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        return m_dib.Write(&file) != 0;
    }

    // The header, table and pixels of the block, without spare bytes after the image; a colour
    // count of 0 written as the count it stands for, as reading stores it.
    static std::string UsedBytes(CQVDIB& dib)
    {
        char* header = (char*)::GlobalLock(dib.GetHandle());
        // Header and table run up to FindDIBBits, and biSizeImage bytes of pixels follow them.
        const size_t used = (size_t)(dib.FindDIBBits(header) - header) + ((BITMAPINFOHEADER*)header)->biSizeImage;
        // Capped at the block's allocated size, so the copy never reads past the block.
        std::string bytes(header, std::min(used, (size_t)::GlobalSize(dib.GetHandle())));
        const DWORD colours = dib.GetNumColors(header);
        ::GlobalUnlock(dib.GetHandle());
        // With both blocks written the same way, a stated 0 in one and the full count in the other
        // do not part.
        PutDword(bytes, offsetof(BITMAPINFOHEADER, biClrUsed), colours);
        return bytes;
    }

    // Stored by pointer into an archive and loaded back: the same image.
    void StoreAndLoad()
    {
        // An empty object is not stored.
        if (m_expected.empty)
            return;
        SCOPED_TRACE("archive");
        std::unique_ptr<CQVDIB> loaded = ThroughArchive(m_dib, File("archiv.dat"));
        // A null result means the archive round trip failed, and the comparisons below would have
        // nothing to read.
        ASSERT_NE(loaded, nullptr);
        EXPECT_TRUE(SameBytes(UsedBytes(m_dib), UsedBytes(*loaded)));
        if (m_expected.exact) {
            EXPECT_TRUE(Paints(*loaded, CRect(0, 0, m_expected.picture.width, m_expected.picture.height), CPoint(0, 0),
                               1, 1));
        }
    }

    // --- Copies -----------------------------------------------------------------------------

    void Copies()
    {
        SCOPED_TRACE("copies");
        // The object's block before any copying; every copy is compared with it.
        const std::string block = BlockBytes(m_dib.GetHandle());
        CQVDIB copied(m_dib);
        CQVDIB assigned;
        // The target already holds an image of its own, so the assignment must replace it rather
        // than fill an empty object.
        assigned.CreateEmptyDIB(8, 2, 2);
        assigned = m_dib;
        HDIB handed = m_dib.MakeCopy();
        CQVDIB fromHandle(handed);
        // The handle is freed before the comparisons, so they pass only if the constructed object
        // holds its bytes apart from that handle.
        if (handed != NULL)
            ::GlobalFree(handed);
        EXPECT_TRUE(SameBytes(block, BlockBytes(copied.GetHandle())));
        EXPECT_TRUE(SameBytes(block, BlockBytes(fromHandle.GetHandle())));
        // The assigned copy's bytes are compared only when the object holds an image; assigning
        // from an empty object is not checked here.
        if (!m_expected.empty) {
            EXPECT_TRUE(SameBytes(block, BlockBytes(assigned.GetHandle())));
        }
        // The copy must have a palette exactly when the object holds an image with a table.
        EXPECT_EQ(!m_expected.empty && !m_expected.table.empty(), copied.GetPalette() != NULL);
        if (copied.GetPalette() != NULL) {
            EXPECT_TRUE(PaletteHolds(*copied.GetPalette(), m_expected.table));
        }
        if (!m_expected.empty && m_expected.exact) {
            const CRect all(0, 0, m_expected.picture.width, m_expected.picture.height);
            EXPECT_TRUE(Paints(copied, all, CPoint(0, 0), 1, 1));
            EXPECT_TRUE(Paints(fromHandle, all, CPoint(0, 0), 1, 1));
        }
        // A copy is a block of its own: emptying the copy leaves the object alone.
        copied.Empty();
        // Check then shows that emptying the copy left the object's block intact.
        Check();
    }

    // --- Changing the image -----------------------------------------------------------------

    void Resize()
    {
        // Sizes start at 0, so refused resizes are drawn as well.
        const DWORD width = (DWORD)Pick(m_random, 0, 30), height = (DWORD)Pick(m_random, 0, 30);
        SCOPED_TRACE(testing::Message() << "resize to " << width << " x " << height);
        const Expected& e = m_expected;
        // A resize is expected to succeed only on an image of 8 or more bits, not run-length coded
        // at 8 bits, with both new sizes above zero.
        const bool possible = !e.empty && e.bits >= 8 && e.compression != BI_RLE8 && width > 0 && height > 0;
        const std::string before = BlockBytes(m_dib.GetHandle());
        ASSERT_EQ(possible, m_dib.ResizeDIB(width, height) != 0);
        // A refused resize must leave the block unchanged.
        if (!possible) {
            EXPECT_TRUE(SameBytes(before, BlockBytes(m_dib.GetHandle())));
            return Check();
        }
        // A copy, because the picture is rewritten below while it is still being read.
        const BitmapPicture old = e.picture;
        const std::vector<int> columns = Sources(old.width, (long)width);
        const std::vector<int> rows = Sources(old.height, (long)height); // from the bottom row up
        ASSERT_EQ(width, columns.size());
        ASSERT_EQ(height, rows.size());
        BitmapPicture& p = m_expected.picture;
        p.width = (int)width;
        p.height = (int)height;
        p.pixels.assign(width * height, 0);
        // Indices are kept only when the old picture had them.
        p.indices.assign(old.indices.empty() ? 0 : width * height, 0);
        for (int y = 0; y < (int)height; ++y) {
            // The rows count from the bottom and the picture's rows from the top, so both are
            // flipped. Old height 2 to new height 3 gives rows 0, 0, 1; new rows 0, 1, 2 then take
            // old rows 0, 1, 1.
            const int sy = old.height - 1 - rows[height - 1 - y];
            for (int x = 0; x < (int)width; ++x) {
                p.pixels[(size_t)y * width + x] = old.At(columns[x], sy);
                if (!old.indices.empty())
                    p.indices[(size_t)y * width + x] = old.indices[(size_t)sy * old.width + columns[x]];
            }
        }
        // Keeps the sign of the stored height, and with it the row order.
        m_expected.storedHeight = e.storedHeight < 0 ? -(LONG)height : (LONG)height;
        Check();
    }

    void MonoColours()
    {
        const DWORD colours[2] = {(DWORD)Pick(m_random, 0, 0xFFFFFF), (DWORD)Pick(m_random, 0, 0xFFFFFF)};
        SCOPED_TRACE("mono colours");
        const std::string before = BlockBytes(m_dib.GetHandle());
        m_dib.SetMonoColors(colours[0], colours[1], NULL);
        // Prefilled so that the values read back are defined even when GetMonoColors refuses.
        DWORD got[2] = {1, 1};
        // Only a 1-bit image takes or reports the two colours; any other object must stay
        // unchanged.
        const bool mono = !m_expected.empty && m_expected.bits == 1;
        EXPECT_EQ(mono, m_dib.GetMonoColors(got[0], got[1], NULL) != 0);
        if (!mono) {
            EXPECT_TRUE(SameBytes(before, BlockBytes(m_dib.GetHandle())));
            return Check();
        }
        EXPECT_EQ(colours[0], got[0]);
        EXPECT_EQ(colours[1], got[1]);
        // The two colours replace the table, and the picture takes its colours from the new table
        // through Colour.
        m_expected.table = {Quad(colours[0]), Quad(colours[1])};
        m_expected.picture.Colour(m_expected.table);
        Check();
    }

    void CreateEmpty()
    {
        // Bit counts from 0 to 32 include many values that are not standard, to exercise the
        // rounding.
        const int bits = Pick(m_random, 0, 32), width = Pick(m_random, 1, 24), height = Pick(m_random, 1, 24);
        SCOPED_TRACE(testing::Message() << "empty image of " << bits << " bits");
        ASSERT_TRUE(m_dib.CreateEmptyDIB((WORD)bits, width, height));
        Expected& e = m_expected;
        // Rounds up to 1, 4, 8 or 24: 0 gives 1, 2 gives 4, 5 gives 8, and 9 to 32 give 24.
        const int rounded = bits <= 1 ? 1 : bits <= 4 ? 4 : bits <= 8 ? 8 : 24;
        // 2, 16 or 256 entries, or no table for 24 bits.
        std::vector<RGBQUAD> table(rounded <= 8 ? 1u << rounded : 0, Quad(0));
        // A 1-bit table keeps both entries as Quad(0); larger tables cycle through
        // kStandardColours.
        for (size_t i = 0; rounded > 1 && i < table.size(); ++i)
            table[i] = Quad(kStandardColours[i % 16]);
        e.Fresh(rounded, width, height, table);
        // Every pixel starts black and, at 8 bits or fewer, at index 0.
        e.picture.pixels.assign((size_t)width * height, RGB(0, 0, 0));
        if (e.bits <= 8)
            e.picture.indices.assign((size_t)width * height, 0);
        Check();
    }

    void EmptyIt()
    {
        m_dib.Empty();
        // The rest of the model is kept, but Check stops after the emptiness and size checks.
        m_expected.empty = true;
        m_expected.palette = false;
        Check();
    }

    void Dither()
    {
        // The tests' display has no 256-colour palette: the dither refuses and changes nothing,
        // and there is neither a system nor a halftone palette to be had.
        const std::string before = BlockBytes(m_dib.GetHandle());
        EXPECT_FALSE(m_dib.HalfToneDitherDIB());
        EXPECT_TRUE(m_dib.GrayDIB(m_dib.GetHandle()) == NULL);
        CPalette palette;
        EXPECT_FALSE(CQVDIB::GetSystemPalette(&palette));
        EXPECT_FALSE(CQVDIB::GetHalfTonePalette(&palette));
        EXPECT_TRUE(CQVDIB::ClearSystemPalette());
        // None of these calls may change the block.
        EXPECT_TRUE(SameBytes(before, BlockBytes(m_dib.GetHandle())));
        Check();
    }

    // A packed image handed over in a block (a file without its file header): the constructor
    // takes every sound block, the assignment those with an information header.
    void HandBlock()
    {
        std::string bytes = RandomBitmapFile(m_random);
        if (Pick(m_random, 0, 2) == 0)
            bytes = DamagedBitmapFile(m_random, bytes);
        // Nothing remains once the 14-byte file header is removed.
        if (bytes.size() <= 14)
            return;
        // The packed image starts right after the file header.
        const std::string packed = bytes.substr(14);
        const BitmapFacts facts = ReadPackedBitmap(packed);
        if (facts.tooLarge)
            return;
        SCOPED_TRACE(testing::Message() << "handed block of " << packed.size() << " bytes: "
                                        << (facts.accepted ? "sound" : facts.why) << "; begins "
                                        << Hex(packed.substr(0, 56)));
        // A movable global block is used, the kind the constructor and assignment take.
        HDIB block = ::GlobalAlloc(GMEM_MOVEABLE, packed.size());
        ASSERT_TRUE(block != NULL);
        memcpy(::GlobalLock(block), packed.data(), packed.size());
        ::GlobalUnlock(block);
        CQVDIB constructed(block);
        // The constructor must take the block exactly when the tests' reader finds it sound.
        EXPECT_EQ(facts.accepted, constructed.IsEmpty() == 0);
        if (facts.accepted && facts.exact) {
            const CRect all(0, 0, facts.picture.width, facts.picture.height);
            EXPECT_TRUE(Paints(constructed, facts.picture, all, CPoint(0, 0), 1, 1));
        }
        const std::string before = BlockBytes(m_dib.GetHandle());
        m_dib = block;
        ::GlobalFree(block);
        // Only an accepted block is taken by the assignment, and header size 12 is refused. Width
        // and height as GetWidth and GetHeight report them are left as the last file read set
        // them.
        if (facts.accepted && facts.headerSize != 12) {
            m_expected.Take(facts);
        } else {
            // A refused block must leave the object's block unchanged.
            EXPECT_TRUE(SameBytes(before, BlockBytes(m_dib.GetHandle())));
        }
        Check();
    }

    // The colour table set from a palette, or overwritten with palette indices.
    void PaletteUsage()
    {
        if (m_expected.empty)
            return;
        const UINT usage = (UINT)Pick(m_random, 0, 1);
        // Between 1 and 256 random entries.
        std::vector<PALETTEENTRY> entries(Pick(m_random, 1, 256));
        for (PALETTEENTRY& entry : entries)
            entry = {(BYTE)Pick(m_random, 0, 255), (BYTE)Pick(m_random, 0, 255), (BYTE)Pick(m_random, 0, 255), 0};
        // Sized for the header plus every entry; the header's own one-entry array leaves the
        // buffer an entry to spare.
        std::vector<BYTE> log(sizeof(LOGPALETTE) + entries.size() * sizeof(PALETTEENTRY));
        ((LOGPALETTE*)log.data())->palVersion = 0x300;
        ((LOGPALETTE*)log.data())->palNumEntries = (WORD)entries.size();
        memcpy(((LOGPALETTE*)log.data())->palPalEntry, entries.data(), entries.size() * sizeof(PALETTEENTRY));
        CPalette palette;
        ASSERT_TRUE(palette.CreatePalette((LOGPALETTE*)log.data()));
        // One time in four NULL is passed, and the expectation follows the stock default palette,
        // whose entries replace the random ones.
        const bool stock = Pick(m_random, 0, 3) == 0;
        if (stock) {
            // Asking with a null buffer returns the stock palette's entry count.
            entries.resize(::GetPaletteEntries((HPALETTE)::GetStockObject(DEFAULT_PALETTE), 0, 256, NULL));
            ::GetPaletteEntries((HPALETTE)::GetStockObject(DEFAULT_PALETTE), 0, (UINT)entries.size(), entries.data());
        }
        SCOPED_TRACE(testing::Message() << "palette usage " << usage << " with " << entries.size() << " entries");
        ASSERT_TRUE(m_dib.SetPaletteUsage(stock ? NULL : &palette, usage));
        Expected& e = m_expected;
        // A 3-entry table under BI_BITFIELDS holds colour masks and is left alone.
        const size_t count = e.table.size() == 3 && e.compression == BI_BITFIELDS ? 0 : e.table.size();
        for (size_t i = 0; i < count; ++i) {
            if (usage == 1) {
                // The indices are packed as 16-bit values two bytes apart: index 0 fills entry 0's
                // blue and green, index 1 its red and reserved byte. Bytes past 2 × count keep
                // their old values.
                memcpy((BYTE*)e.table.data() + 2 * i, &i, 2); // the index as a 16-bit value
            } else if (i < entries.size()) {
                // An RGBQUAD lists blue, green and red in that order.
                e.table[i] = {entries[i].peBlue, entries[i].peGreen, entries[i].peRed, 0};
            }
        }
        // Only pictures with indices can take colours from the changed table.
        if (!e.picture.indices.empty())
            e.picture.Colour(e.table);
        Check();
    }

    // A part of the screen becomes a 24-bit image of what the screen shows there.
    void CaptureScreen()
    {
        const int width = Pick(m_random, 1, 30), height = Pick(m_random, 1, 30);
        // The rectangle starts within 100 pixels of the screen origin and extends at most 30 more,
        // so it lies inside the 140-pixel window made next.
        RECT rect = {Pick(m_random, 0, 100), Pick(m_random, 0, 100), 0, 0};
        rect.right = rect.left + width;
        rect.bottom = rect.top + height;
        // A topmost popup over the screen origin, so the captured area shows the rectangles drawn
        // below.
        HWND window = ::CreateWindowExA(WS_EX_TOPMOST, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 140, 140, NULL, NULL,
                                        NULL, NULL);
        HDC windowDc = ::GetDC(window);
        // Twenty random rectangles give the capture something other than a plain area.
        for (int i = 0; i < 20; ++i) {
            HBRUSH brush = ::CreateSolidBrush((COLORREF)Pick(m_random, 0, 0xFFFFFF));
            const int left = Pick(m_random, 0, 130), top = Pick(m_random, 0, 130);
            RECT area = {left, top, left + Pick(m_random, 1, 40), top + Pick(m_random, 1, 40)};
            ::FillRect(windowDc, &area, brush);
            ::DeleteObject(brush);
        }
        ::ReleaseDC(window, windowDc);
        PixelCanvas screen(width, height, kBackground);
        HDC display = ::CreateDCA("DISPLAY", NULL, NULL, NULL);
        // The screen is read here into the canvas, the reference for what Capture must hold.
        const BOOL copied = ::BitBlt(screen.dc(), 0, 0, width, height, display, rect.left, rect.top, SRCCOPY);
        ::DeleteDC(display);
        SCOPED_TRACE("capture");
        const std::string before = BlockBytes(m_dib.GetHandle());
        const int captured = m_dib.Capture(&rect);
        ::DestroyWindow(window);
        // Both reads must succeed, or both fail.
        ASSERT_EQ(copied != FALSE, captured != 0) << "the screen read here and by the capture";
        if (!captured) {
            EXPECT_TRUE(SameBytes(before, BlockBytes(m_dib.GetHandle())));
            return Check();
        }
        // A 24-bit image with no table. Fresh left the pixels empty, so they are appended row by
        // row from the top.
        m_expected.Fresh(24, width, height, {});
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                m_expected.picture.pixels.push_back(screen.at(x, y));
        Check();
    }

    // --- Device-dependent bitmaps -----------------------------------------------------------

    // A colour bitmap of the image for a device context like the canvas, and the monochrome
    // or colour one that MakeBitmap selects into a memory device context.
    void DeviceBitmap()
    {
        if (m_expected.empty || !m_expected.exact)
            return;
        SCOPED_TRACE("device bitmaps");
        const BitmapPicture& p = m_expected.picture;
        // The canvas is used only for its device context.
        PixelCanvas canvas(1, 1, kBackground);
        // The caller owns the returned bitmap and deletes it after the check.
        CBitmap* made = m_dib.MakeBitmapFromDIB(CDC::FromHandle(canvas.dc()));
        ASSERT_NE(made, nullptr) << Describe(CRect(0, 0, p.width, p.height)) << "; block begins "
                                 << Hex(BlockBytes(m_dib.GetHandle()).substr(0, 64));
        EXPECT_TRUE(ShowsPicture(BitmapPixels((HBITMAP)made->GetSafeHandle(), p.width, p.height),
                                 "MakeBitmapFromDIB"));
        delete made;

        HDC memory = ::CreateCompatibleDC(canvas.dc());
        // The bitmap a fresh memory device context starts with; MakeBitmap must return it as the
        // one it replaced.
        HGDIOBJ original = ::GetCurrentObject(memory, OBJ_BITMAP);
        // Set to -1 so that a size left unfilled shows up.
        CSize size(-1, -1);
        CBitmap* before = m_dib.MakeBitmap(CDC::FromHandle(memory), size);
        // Only uncompressed images are expected to convert.
        const bool convertible = m_expected.compression == BI_RGB;
        ASSERT_EQ(convertible, before != nullptr);
        if (convertible) {
            EXPECT_EQ(CSize(p.width, p.height), size);
            EXPECT_EQ(original, before->GetSafeHandle());
            // Selecting the original back frees the made bitmap from the context so it can be read
            // and deleted.
            HBITMAP result = (HBITMAP)::SelectObject(memory, original);
            const std::vector<COLORREF> pixels = BitmapPixels(result, p.width, p.height);
            ::DeleteObject(result);
            if (m_expected.bits == 1) {
                // Each pixel keeps its bit: 0 black, 1 white.
                for (size_t i = 0; i < pixels.size(); ++i) {
                    // The monochrome result follows each pixel's index whatever the table's
                    // colours are, so the picture must have its indices.
                    EXPECT_EQ(p.indices[i] ? RGB(255, 255, 255) : RGB(0, 0, 0), pixels[i]) << "pixel " << i;
                }
            } else {
                EXPECT_TRUE(ShowsPicture(pixels, "MakeBitmap"));
            }
        }
        ::DeleteDC(memory);
        Check();
    }

    // A 1-bit image made into a monochrome bitmap and back keeps its bits.
    void MonochromeBitmap()
    {
        const int width = Pick(m_random, 1, 40), height = Pick(m_random, 1, 20);
        const int rowBytes = (width + 15) / 16 * 2; // rows of CreateBitmap are word-aligned
        std::vector<BYTE> bits((size_t)rowBytes * height);
        for (BYTE& byte : bits)
            byte = (BYTE)Pick(m_random, 0, 255);
        // One plane of one bit, taking the word-aligned rows.
        HBITMAP bitmap = ::CreateBitmap(width, height, 1, 1, bits.data());
        SCOPED_TRACE("from a monochrome bitmap");
        ASSERT_TRUE(m_dib.BitmapToDIB(bitmap, NULL) != NULL);
        ::DeleteObject(bitmap);
        Expected& e = m_expected;
        // A black-and-white table with white at index 1.
        e.Fresh(1, width, height, {Quad(0), Quad(0xFFFFFF)});
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                e.picture.indices.push_back((bits[(size_t)y * rowBytes + x / 8] >> (7 - x % 8)) & 1);
        // Sized to the indices so that Colour can fill the pixels from the table.
        e.picture.pixels.resize(e.picture.indices.size());
        e.picture.Colour(e.table);
        Check();
    }

    // A colour bitmap of random pixels becomes a 24-bit image.
    void FromDeviceBitmap()
    {
        const int width = Pick(m_random, 1, 24), height = Pick(m_random, 1, 24);
        std::vector<DWORD> bits((size_t)width * height);
        for (DWORD& pixel : bits)
            pixel = (DWORD)Pick(m_random, 0, 0xFFFFFF);
        HDC screen = ::GetDC(NULL);
        // Compatible with the screen, so the random colours go through the display's own format.
        HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
        BITMAPINFO info = {};
        // A negative height makes the rows top-down, matching the order in which the expected
        // pixels are appended.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        ::SetDIBits(screen, bitmap, 0, (UINT)height, bits.data(), &info, DIB_RGB_COLORS);
        ::ReleaseDC(NULL, screen);
        SCOPED_TRACE("from a colour bitmap");
        ASSERT_TRUE(m_dib.BitmapToDIB(bitmap, NULL) != NULL);
        ::DeleteObject(bitmap);
        Expected& e = m_expected;
        e.Fresh(24, width, height, {});
        for (DWORD pixel : bits)
            e.picture.pixels.push_back(RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF));
        Check();
    }
};

} // namespace

// CI runs three drawn seeds; a run of the seeds script (QV_MODEL_SEED set) one seed per run.
TEST(BitmapModel, RandomFilesAndOperationsShowWhatTheFilesHold)
{
    // One round when QV_MODEL_SEED is set, otherwise three.
    for (int seeds = std::getenv("QV_MODEL_SEED") != NULL ? 1 : 3; seeds > 0; --seeds) {
        // Each round gets its own generator, directory and model, so nothing carries from one
        // round to the next.
        std::mt19937 random;
        ModelRun run(random, 60, std::chrono::seconds(10));
        TempDir dir;
        BitmapModel model(random, dir);
        // Stops after a fatal failure, since an ASSERT only leaves the failing method and the
        // model would no longer match the object.
        while (run.Next() && !::testing::Test::HasFatalFailure()) {
            // Every failure message names the step it came from.
            SCOPED_TRACE(testing::Message() << "step " << run.Step());
            model.Step();
        }
    }
}

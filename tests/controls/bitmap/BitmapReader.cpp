// The tests' own bitmap reader (see BitmapReader.h).
#include "BitmapReader.h"

namespace {

const size_t kFileHeader = 14;
const size_t kMasksAt = 40; // where GDI looks for the three masks, from the header's start

// Reads size bytes at `at` as a little-endian number, last byte first so it ends up highest: bytes
// 0x34 0x12 with size 2 give 0x1234. It does no bounds check, so callers check the length with Has
// first.
unsigned Field(const std::string& bytes, size_t at, int size)
{
    unsigned value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | (BYTE)bytes[at + i];
    return value;
}

// A mask of one run of bits; GDI paints an empty mask in some calls and refuses it in others.
bool IsOneRun(DWORD mask)
{
    if (mask == 0)
        return false;
    // Strips the trailing zeros; a single run then carries into nothing when 1 is added: 0x03E0
    // becomes 0x1F and 0x1F & 0x20 is 0, but 0x5 & 0x6 is 4.
    while ((mask & 1) == 0)
        mask >>= 1;
    return (mask & (mask + 1)) == 0;
}

// The shift of the mask's lowest set bit, or 0 for an empty mask, because the loop stops at zero.
int LowestBit(DWORD mask)
{
    int shift = 0;
    while (mask != 0 && (mask & 1) == 0) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

int BitCount(DWORD mask)
{
    int count = 0;
    for (; mask != 0; mask >>= 1)
        count += mask & 1;
    return count;
}

// Compressions GDI paints, with the bit counts they go with (0: any).
const struct {
    DWORD compression;
    int bits[2];
} kPaintable[] = {{BI_RGB, {0, 0}}, {BI_BITFIELDS, {16, 32}}, {BI_RLE8, {8, 8}}, {BI_RLE4, {4, 4}}};

// A compression missing from the table is refused at every bit count. BI_BITFIELDS at 24 bits
// fails because neither 16 nor 32 matches.
bool FitsBitCount(DWORD compression, int bits)
{
    for (const auto& paintable : kPaintable)
        if (paintable.compression == compression)
            return paintable.bits[0] == 0 || paintable.bits[0] == bits || paintable.bits[1] == bits;
    return false;
}

// The masks of a pixel of 16 or 32 bits; the picture's precision follows them.
struct Masks {
    DWORD channel[3] = {0, 0, 0}; // red, green, blue

    // One channel's value as 8 bits: the field's top bits, moved up when it is narrower.
    BYTE Value(DWORD pixel, int c) const
    {
        const DWORD mask = channel[c];
        if (mask == 0)
            return 0;
        // For mask 0x7C00 and pixel 0x7FFF the field is 0x1F and the width is 5. It is moved up by
        // 3 to 0xF8; a 10-bit field would be moved down by 2.
        const DWORD field = (pixel & mask) >> LowestBit(mask);
        const int width = BitCount(mask);
        return (BYTE)(width >= 8 ? field >> (width - 8) : field << (8 - width));
    }
    // An empty channel counts as full precision, since Value paints it 0 in every case.
    int Precision(int c) const
    {
        const int width = BitCount(channel[c]);
        return channel[c] == 0 || width >= 8 ? 8 : width;
    }
    COLORREF Colour(DWORD pixel) const { return RGB(Value(pixel, 0), Value(pixel, 1), Value(pixel, 2)); }
};

// Decodes run-length data into the picture's indices; false when the data is not one clean
// run of whole rows closed by the end mark.
class RunLengthDecoder
{
public:
    // The indices start at 0 and are kept bottom row first, the order in which the run data fills
    // them.
    RunLengthDecoder(const std::string& bytes, size_t at, size_t size, int bits, int width, int height)
        : m_bytes(bytes), m_at(at), m_end(at + size), m_bits(bits), m_width(width), m_height(height),
          m_indices((size_t)width * height, 0)
    {
    }

    // Walks byte pairs: a nonzero count repeats the code byte, and escape 0 ends a row. Escape 1
    // is the end mark, escape 2 a jump, and larger escapes are literal runs.
    bool Decode()
    {
        int x = 0, row = 0;
        while (m_at + 2 <= m_end) {
            const int count = (BYTE)m_bytes[m_at], code = (BYTE)m_bytes[m_at + 1];
            m_at += 2;
            if (count > 0) {
                // A run after the last row, or one longer than the row's remaining width, leaves
                // no definite picture.
                if (row >= m_height || x + count > m_width)
                    return false;
                for (int i = 0; i < count; ++i)
                    Put(x++, row, m_bits == 8 ? code : (i % 2 == 0 ? code >> 4 : code & 15));
            } else if (code == 0) {
                // Only a complete row may end, so no pixel keeps its starting 0.
                if (x != m_width)
                    return false;
                x = 0;
                ++row;
            } else if (code == 1) {
                // The end mark counts only after every row has been closed by its own end-of-row
                // escape.
                return row == m_height && x == 0;
            } else if (code == 2) {
                return false; // a jump leaves pixels as they were
            } else if (!Absolute(code, x, row)) {
                return false;
            }
        }
        // Data ran out before the end mark.
        return false;
    }

    // Turns top-down y into the stored bottom-up row: with height 2, y 0 reads row 1.
    BYTE Index(int x, int y) const { return m_indices[(size_t)(m_height - 1 - y) * m_width + x]; }

private:
    bool Absolute(int count, int& x, int row)
    {
        // Bytes of literal indices: one per pixel at 8 bits, half rounded up at 4 bits.
        const size_t bytes = m_bits == 8 ? (size_t)count : (size_t)(count + 1) / 2;
        if (row >= m_height || x + count > m_width || m_at + bytes > m_end)
            return false;
        for (int i = 0; i < count; ++i) {
            const BYTE byte = (BYTE)m_bytes[m_at + (m_bits == 8 ? i : i / 2)];
            Put(x++, row, m_bits == 8 ? byte : (i % 2 == 0 ? byte >> 4 : byte & 15));
        }
        // Literal runs are padded to an even byte count: 3 bytes advance 4, and 5 pixels at 4 bits
        // also take 3 bytes and advance 4.
        m_at += (bytes + 1) / 2 * 2;
        return true;
    }
    void Put(int x, int row, BYTE index) { m_indices[(size_t)row * m_width + x] = index; }

    // Refers to the caller's string, which must outlive the decoder.
    const std::string& m_bytes;
    size_t m_at;
    const size_t m_end;
    const int m_bits, m_width, m_height;
    std::vector<BYTE> m_indices;
};

// The most pixels a picture of the tests holds (16 MB of colours).
const unsigned long long kLargestPicture = 1ull << 22;

// Read needs ReadHeader, ReadTable and Decode in that order, because each uses the sizes and
// offsets the one before it stored in members.
class Reader
{
public:
    // A file, or a packed image (header, table and pixels without the file header).
    Reader(const std::string& bytes, bool packed) : m_file(bytes), m_packed(packed), m_base(packed ? 0 : kFileHeader) {}

    BitmapFacts Read()
    {
        if (!ReadHeader() || !ReadTable())
            return m_facts;
        m_facts.accepted = true;
        // The product is taken in 64 bits: 2048 x 2048 is exactly the limit, while one more row is
        // too large.
        m_facts.tooLarge = (unsigned long long)m_width * m_height > kLargestPicture;
        if (!m_facts.tooLarge)
            Decode();
        return m_facts;
    }

private:
    bool Refuse(const char* why)
    {
        m_facts.why = why;
        return false;
    }
    bool Has(size_t bytes) const { return m_file.size() >= bytes; }
    // At takes an offset from the start of the bytes, while Header adds m_base.
    unsigned At(size_t at, int size) const { return Field(m_file, at, size); }
    // A field of the header, by its offset from the header's start.
    unsigned Header(size_t at, int size) const { return Field(m_file, m_base + at, size); }

    bool ReadHeader()
    {
        // A packed block carries no "BM" signature, so only files are checked for it.
        if (!Has(m_base + 4) || (!m_packed && (m_file[0] != 'B' || m_file[1] != 'M')))
            return Refuse("no bitmap file");
        BitmapFacts& f = m_facts;
        f.headerSize = Header(0, 4);
        // A 12-byte core header holds 16-bit width, height, planes and bit count, and has no
        // compression or colour count fields.
        const bool core = f.headerSize == 12;
        if (!core && (f.headerSize < 40 || f.headerSize > 124))
            return Refuse("header size");
        if (!Has(m_base + f.headerSize))
            return Refuse("cut in the header");
        m_width = core ? (int)Header(4, 2) : (int)Header(4, 4);
        const unsigned planes = core ? Header(8, 2) : Header(12, 2);
        // The cast to LONG gives the height its sign; a core height is 16 bits and so never
        // negative, which makes it always bottom-up here.
        f.storedHeight = core ? (LONG)Header(6, 2) : (LONG)Header(8, 4);
        f.bits = core ? (int)Header(10, 2) : (int)Header(14, 2);
        f.compression = core ? BI_RGB : Header(16, 4);
        m_sizeImage = core ? 0 : Header(20, 4);
        const DWORD used = core ? 0 : Header(32, 4);
        const int b = f.bits;
        if (!(b == 1 || b == 4 || b == 8 || b == 16 || b == 24 || b == 32) || m_width <= 0 || f.storedHeight == 0 ||
            planes != 1)
            return Refuse("size or bit count");
        const bool runs = f.compression == BI_RLE8 || f.compression == BI_RLE4;
        if (!FitsBitCount(f.compression, b) || (runs && f.storedHeight < 0))
            return Refuse("compression");
        // At 8 bits or fewer the table can hold 1 << bits entries; above that there is no implied
        // table.
        const DWORD implied = b <= 8 ? 1u << b : 0;
        // A used count of 0 means the implied count. A 24-bit image may still list entries, which
        // ReadTable reads.
        f.colours = used != 0 ? used : implied;
        if (f.colours > 256 || (b <= 8 && f.colours > implied))
            return Refuse("colour count");
        // The height is kept as a 64-bit value so that the most negative LONG still negates.
        m_height = f.storedHeight < 0 ? -(long long)f.storedHeight : f.storedHeight;
        // Rows are padded to 4 bytes: 2 pixels at 24 bits are 48 bits, so (48 + 31) / 32 * 4 gives
        // 8.
        m_row = ((unsigned long long)m_width * b + 31) / 32 * 4;
        const unsigned long long computed = m_row * m_height;
        // A file's image size may be 0 but not too small; a packed image needs its pixels only.
        if (runs ? m_sizeImage == 0 : !m_packed && m_sizeImage != 0 && m_sizeImage < computed)
            return Refuse("image size");
        if (computed > 0xFFFFFFFFull)
            return Refuse("image too large");
        // Run data is required for its stated size, and a file's nonzero size is required in full;
        // otherwise the computed size is used.
        m_image = runs || (!m_packed && m_sizeImage != 0) ? m_sizeImage : computed;
        // Only a 40-byte header with BI_BITFIELDS keeps its three masks after itself, which moves
        // the table 12 bytes on. Larger headers hold the masks inside.
        m_masks = f.headerSize == 40 && f.compression == BI_BITFIELDS ? 12 : 0;
        return true;
    }

    bool ReadTable()
    {
        BitmapFacts& f = m_facts;
        const bool core = f.headerSize == 12;
        const size_t table = m_base + f.headerSize + m_masks;
        // Core entries are 3-byte triples; all others are 4-byte quads.
        const size_t entry = core ? 3 : 4;
        m_pixels = table + f.colours * entry;
        // One check covers both the table and the pixel bytes that Decode reads.
        if (!Has(m_pixels + m_image))
            return Refuse("shorter than its header says");
        for (DWORD i = 0; i < f.colours; ++i) {
            const size_t at = table + i * entry;
            // Entries are stored blue, green, red, then reserved; a core triple has no fourth
            // byte, so it gets 0.
            RGBQUAD quad = {(BYTE)m_file[at], (BYTE)m_file[at + 1], (BYTE)m_file[at + 2],
                            core ? (BYTE)0 : (BYTE)m_file[at + 3]};
            f.table.push_back(quad);
        }
        return true;
    }

    // BI_BITFIELDS masks are read 40 bytes into the header, clearing sure for bad masks or other
    // header sizes. Otherwise 5-5-5 is used at 16 bits and 8-8-8 above.
    Masks PixelMasks(bool& sure) const
    {
        Masks masks;
        const BitmapFacts& f = m_facts;
        if (f.compression == BI_BITFIELDS) {
            for (int c = 0; c < 3; ++c) {
                masks.channel[c] = Header(kMasksAt + 4 * c, 4);
                sure = sure && IsOneRun(masks.channel[c]);
            }
            sure = sure && (f.headerSize == 40 || f.headerSize == 108 || f.headerSize == 124);
        } else if (f.bits == 16) {
            masks.channel[0] = 0x7C00, masks.channel[1] = 0x03E0, masks.channel[2] = 0x001F;
        } else {
            masks.channel[0] = 0xFF0000, masks.channel[1] = 0x00FF00, masks.channel[2] = 0x0000FF;
        }
        return masks;
    }

    BYTE RowIndex(size_t row, int x) const
    {
        const size_t at = m_pixels + row * m_row;
        switch (m_facts.bits) {
        case 1:
            // The most significant bit comes first: x 0 is bit 7 of the row's first byte.
            return ((BYTE)m_file[at + x / 8] >> (7 - x % 8)) & 1;
        case 4:
            return ((BYTE)m_file[at + x / 2] >> (x % 2 == 0 ? 4 : 0)) & 15;
        default:
            return (BYTE)m_file[at + x];
        }
    }

    COLORREF RowPixel(size_t row, int x, const Masks& masks) const
    {
        const size_t at = m_pixels + row * m_row;
        switch (m_facts.bits) {
        case 16:
            return masks.Colour(At(at + 2 * x, 2));
        case 24:
            // 24-bit pixels are stored blue, green, red, and no masks are used.
            return RGB((BYTE)m_file[at + 3 * x + 2], (BYTE)m_file[at + 3 * x + 1], (BYTE)m_file[at + 3 * x]);
        default:
            return masks.Colour(At(at + 4 * x, 4));
        }
    }

    void Decode()
    {
        BitmapFacts& f = m_facts;
        BitmapPicture& p = f.picture;
        p.width = m_width;
        p.height = (int)m_height;
        p.pixels.resize((size_t)p.width * p.height);
        bool sure = true;
        const Masks masks = PixelMasks(sure);
        // Precision is narrowed only for masked pixels; table images keep 8 for every channel.
        for (int c = 0; c < 3 && f.bits >= 16; ++c)
            p.precision[c] = masks.Precision(c);
        if (f.bits <= 8)
            p.indices.resize(p.pixels.size());
        if (f.compression == BI_RLE8 || f.compression == BI_RLE4) {
            RunLengthDecoder runs(m_file, m_pixels, (size_t)m_image, f.bits, p.width, p.height);
            sure = sure && runs.Decode();
            // When the runs fail, the indices stay 0 and exact becomes false.
            for (int y = 0; y < p.height && sure; ++y)
                for (int x = 0; x < p.width; ++x)
                    p.indices[(size_t)y * p.width + x] = runs.Index(x, y);
        } else {
            for (int y = 0; y < p.height; ++y) {
                // A bottom-up file stores the top row last: with height 3, y 0 reads stored row 2.
                const size_t row = f.storedHeight < 0 ? (size_t)y : (size_t)(p.height - 1 - y);
                for (int x = 0; x < p.width; ++x) {
                    if (f.bits <= 8)
                        p.indices[(size_t)y * p.width + x] = RowIndex(row, x);
                    else
                        p.pixels[(size_t)y * p.width + x] = RowPixel(row, x, masks);
                }
            }
        }
        if (f.bits <= 8)
            p.Colour(f.table);
        f.exact = sure;
    }

    const std::string& m_file;
    const bool m_packed;
    const size_t m_base; // where the header begins
    // The facts returned by Read, filled in step by step.
    BitmapFacts m_facts;
    int m_width = 0;
    long long m_height = 0;
    // Bytes of one padded row.
    unsigned long long m_row = 0;
    DWORD m_sizeImage = 0;
    // Bytes of pixel data that must be present after the table.
    unsigned long long m_image = 0;
    size_t m_masks = 0;
    // The offset of the first pixel byte, directly after the colour table.
    size_t m_pixels = 0;
};

} // namespace

void BitmapPicture::Colour(const std::vector<RGBQUAD>& table)
{
    for (size_t i = 0; i < indices.size(); ++i)
        pixels[i] = indices[i] < table.size() ? EntryColour(table[indices[i]]) : kUnlistedColour;
}

bool BitmapPicture::Shows(int x, int y, COLORREF painted) const
{
    const COLORREF expected = At(x, y);
    for (int c = 0; c < 3; ++c) {
        // Only the channel's top bits are compared. At precision 5 the keep mask is 0xF8, so 0xF8
        // and 0xFF match; COLORREF keeps red in its lowest byte, so c follows precision's order.
        const BYTE keep = (BYTE)(0xFF << (8 - precision[c]));
        const BYTE want = (BYTE)(expected >> (8 * c)), got = (BYTE)(painted >> (8 * c));
        if ((want & keep) != (got & keep))
            return false;
    }
    return true;
}

BitmapFacts ReadBitmapBytes(const std::string& file)
{
    // Files start with the 14-byte file header and "BM".
    return Reader(file, false).Read();
}

BitmapFacts ReadPackedBitmap(const std::string& block)
{
    // A packed block begins at its header, and only its run data depends on the image size field.
    return Reader(block, true).Read();
}

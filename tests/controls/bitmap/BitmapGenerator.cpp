// Random and damaged bitmap files (see BitmapGenerator.h).
#include "BitmapGenerator.h"
#include "BitmapFiles.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

bool Chance(std::mt19937& random, int percent)
{
    return Pick(random, 1, 100) <= percent;
}

std::string RandomBytes(std::mt19937& random, size_t count)
{
    std::string bytes;
    for (size_t i = 0; i < count; ++i)
        bytes += (char)Pick(random, 0, 255);
    return bytes;
}

// Three masks of one run of bits each, side by side in a random order, with gaps.
std::vector<DWORD> RandomMasks(std::mt19937& random, int bits)
{
    int widths[3];
    int free = bits;
    for (int& width : widths) {
        width = Pick(random, 1, bits == 16 ? 5 : 10);
        free -= width;
    }
    if (bits == 16 && free > 0 && Chance(random, 50)) {
        ++widths[Pick(random, 0, 2)]; // such as 5, 6, 5
        --free;
    }
    int order[3] = {0, 1, 2};
    std::shuffle(order, order + 3, random);
    std::vector<DWORD> masks(3);
    int at = Pick(random, 0, free / 2);
    free -= at;
    for (int i : order) {
        masks[i] = (DWORD)(((1ull << widths[i]) - 1) << at);
        const int gap = free > 0 && Chance(random, 30) ? 1 : 0;
        at += widths[i] + gap;
        free -= gap;
    }
    return masks;
}

// Run-length data of width x height pixels of the bit count (8 or 4), rows from the bottom,
// each closed by the end-of-row mark, the whole by the end mark: runs of one value and
// literal stretches mixed.
std::string RunLengthData(std::mt19937& random, int bits, int width, int height, int colours)
{
    std::string data;
    const int most = bits == 8 ? 255 : 15;
    auto value = [&] { return Pick(random, 0, std::min(most, colours + 1)); };
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width;) {
            const int left = width - x;
            if (left >= 3 && Chance(random, 40)) {
                const int count = Pick(random, 3, std::min(left, 255));
                std::string literal;
                for (int i = 0; i < count; i += bits == 8 ? 1 : 2)
                    literal += (char)(bits == 8 ? value() : (value() << 4) | value());
                if (literal.size() % 2 != 0)
                    literal += '\0';
                data += '\0';
                data += (char)count;
                data += literal;
                x += count;
            } else {
                const int count = Pick(random, 1, std::min(left, 255));
                data += (char)count;
                data += (char)(bits == 8 ? value() : (value() << 4) | value());
                x += count;
            }
        }
        data += std::string("\0\0", 2);
    }
    return data + std::string("\0\1", 2);
}

struct Layout {
    DWORD headerSize;
    int bits;
    DWORD compression;
    int width, height;
    DWORD colours;    // stored in biClrUsed (0: as many as the bits address)
    DWORD tableSize;  // entries written
};

Layout RandomLayout(std::mt19937& random)
{
    const DWORD headers[] = {12, 40, 40, 40, 108, 124};
    Layout l = {headers[Pick(random, 0, 5)], 0, BI_RGB, Pick(random, 1, 24), Pick(random, 1, 24), 0, 0};
    const int coreBits[] = {1, 4, 8, 24}, infoBits[] = {1, 4, 8, 16, 24, 32};
    l.bits = l.headerSize == 12 ? coreBits[Pick(random, 0, 3)] : infoBits[Pick(random, 0, 5)];
    if (l.headerSize != 12) {
        if ((l.bits == 16 || l.bits == 32) && Chance(random, 50))
            l.compression = BI_BITFIELDS;
        else if ((l.bits == 8 || l.bits == 4) && Chance(random, 30))
            l.compression = l.bits == 8 ? BI_RLE8 : BI_RLE4;
        if (l.compression != BI_RLE8 && l.compression != BI_RLE4 && Chance(random, 30))
            l.height = -l.height;
    }
    const DWORD implied = l.bits <= 8 ? 1u << l.bits : 0;
    if (l.headerSize != 12 && l.bits <= 8 && Chance(random, 40))
        l.colours = (DWORD)Pick(random, 1, (int)implied);
    else if (l.headerSize != 12 && l.bits > 8 && Chance(random, 10))
        l.colours = (DWORD)Pick(random, 1, 16);
    l.tableSize = l.colours != 0 ? l.colours : implied;
    return l;
}

std::string InfoHeader(std::mt19937& random, const Layout& l, DWORD imageField, const std::vector<DWORD>& masks)
{
    std::string header;
    AppendField(header, l.headerSize, 4);
    AppendField(header, (DWORD)l.width, 4);
    AppendField(header, (DWORD)l.height, 4);
    AppendField(header, 1, 2);
    AppendField(header, l.bits, 2);
    AppendField(header, l.compression, 4);
    AppendField(header, imageField, 4);
    AppendField(header, (DWORD)Pick(random, 0, 4000), 4);
    AppendField(header, (DWORD)Pick(random, 0, 4000), 4);
    AppendField(header, l.colours, 4);
    AppendField(header, 0, 4);
    if (l.headerSize > 40) {
        for (int i = 0; i < 3; ++i)
            AppendField(header, masks.empty() ? 0 : masks[i], 4);
        AppendField(header, 0, 4);          // alpha mask
        AppendField(header, 0x73524742, 4); // "sRGB"
        header.append(l.headerSize - header.size(), '\0');
    }
    return header;
}

} // namespace

int Pick(std::mt19937& random, int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(random);
}

std::string RandomBitmapFile(std::mt19937& random)
{
    const Layout l = RandomLayout(random);
    const bool core = l.headerSize == 12;
    const bool runs = l.compression == BI_RLE8 || l.compression == BI_RLE4;
    const DWORD row = ((DWORD)l.width * l.bits + 31) / 32 * 4;
    std::string image = runs ? RunLengthData(random, l.bits, l.width, std::abs(l.height), (int)l.tableSize)
                             : RandomBytes(random, row * std::abs(l.height));
    if (!runs && Chance(random, 15))
        image += RandomBytes(random, Pick(random, 1, 8)); // counted in biSizeImage below
    const DWORD imageField = runs || Chance(random, 60) ? (DWORD)image.size() : 0;
    if (imageField == 0)
        image.resize(row * std::abs(l.height));
    const std::vector<DWORD> masks = l.compression == BI_BITFIELDS ? RandomMasks(random, l.bits) : std::vector<DWORD>();

    std::string header;
    if (core) {
        AppendField(header, 12, 4);
        AppendField(header, l.width, 2);
        AppendField(header, l.height, 2);
        AppendField(header, 1, 2);
        AppendField(header, l.bits, 2);
    } else {
        header = InfoHeader(random, l, imageField, masks);
        if (l.headerSize == 40)
            for (DWORD mask : masks)
                AppendField(header, mask, 4);
    }
    std::string table;
    for (DWORD i = 0; i < l.tableSize; ++i)
        table += RandomBytes(random, core ? 3 : 4);
    const DWORD offset = 14 + (DWORD)(header.size() + table.size());
    const std::string spare = Chance(random, 20) ? RandomBytes(random, Pick(random, 1, 6)) : std::string();
    std::string file = "BM";
    AppendField(file, offset + (DWORD)(image.size() + spare.size()), 4);
    AppendField(file, 0, 4);
    AppendField(file, offset, 4);
    return file + header + table + image + spare;
}

std::string DamagedBitmapFile(std::mt19937& random, std::string file)
{
    switch (Pick(random, 0, 2)) {
    case 0:
        file.resize(Pick(random, 0, (int)file.size() - 1));
        return file;
    case 1: {
        // A field of the file or information header, or one of the masks after it.
        const size_t fields[] = {2, 10, 14, 18, 22, 26, 28, 30, 34, 46, 54, 58, 62};
        const size_t at = fields[Pick(random, 0, (int)(sizeof(fields) / sizeof(fields[0])) - 1)];
        const DWORD values[] = {0, 1, 2, 3, 4, 5, 7, 12, 16, 40, 124, 125, 255, 256, 257, 0x7FFFFFFF, 0x80000000,
                                0xFFFFFFFF, 0x10000, (DWORD)Pick(random, 0, 100000)};
        const DWORD value = Chance(random, 25) ? GetDword(file + std::string(4, '\0'), at) + Pick(random, -2, 2)
                                               : values[Pick(random, 0, (int)(sizeof(values) / sizeof(values[0])) - 1)];
        if (at + 4 <= file.size())
            PutDword(file, at, value);
        return file;
    }
    default:
        for (int flips = Pick(random, 1, 4); flips > 0; --flips) {
            const size_t at = Pick(random, 0, (int)file.size() - 1);
            file[at] = (char)(file[at] ^ (1 << Pick(random, 0, 7)));
        }
        return file;
    }
}

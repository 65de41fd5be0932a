// Test bitmap files.
#include "BitmapFiles.h"

namespace {

void Append(std::string& bytes, DWORD value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes += (char)((value >> (8 * i)) & 0xFF);
}

DWORD RowBytes(int width, int bits)
{
    return ((DWORD)width * bits + 31) / 32 * 4;
}

std::string Pixels(int width, int height, int bits, int seed)
{
    std::string pixels;
    DWORD size = RowBytes(width, bits) * height;
    for (DWORD i = 0; i < size; ++i)
        pixels += (char)((seed + i * 7) & 0xFF);
    return pixels;
}

} // namespace

void PutDword(std::string& bytes, size_t offset, DWORD value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = (char)((value >> (8 * i)) & 0xFF);
}

DWORD GetDword(const std::string& bytes, size_t offset)
{
    DWORD value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | (BYTE)bytes[offset + i];
    return value;
}

std::string BitmapFile(int width, int height, int bits, int colours, int seed)
{
    const DWORD table = colours * 4;
    const DWORD image = RowBytes(width, bits) * height;
    std::string bytes = "BM";
    Append(bytes, 54 + table + image, 4);
    Append(bytes, 0, 4);
    Append(bytes, 54 + table, 4);
    Append(bytes, 40, 4);
    Append(bytes, width, 4);
    Append(bytes, height, 4);
    Append(bytes, 1, 2);
    Append(bytes, bits, 2);
    Append(bytes, BI_RGB, 4);
    Append(bytes, image, 4);
    Append(bytes, 2835, 4);
    Append(bytes, 2835, 4);
    Append(bytes, colours, 4);
    Append(bytes, 0, 4);
    for (int i = 0; i < colours; ++i) {
        BYTE level = (BYTE)(i * 255 / (colours > 1 ? colours - 1 : 1));
        Append(bytes, RGB(level, level, level), 4);
    }
    return bytes + Pixels(width, height, bits, seed);
}

std::string CoreBitmapFile(int width, int height, int bits)
{
    const int colours = bits <= 8 ? 1 << bits : 0;
    std::string bytes = "BM";
    Append(bytes, 0, 4);
    Append(bytes, 0, 4);
    Append(bytes, 26 + colours * 3, 4);
    Append(bytes, 12, 4);
    Append(bytes, width, 2);
    Append(bytes, height, 2);
    Append(bytes, 1, 2);
    Append(bytes, bits, 2);
    for (int i = 0; i < colours; ++i) {
        bytes += (char)i;          // blue
        bytes += (char)(255 - i);  // green
        bytes += (char)(i / 2);    // red
    }
    return bytes + Pixels(width, height, bits, 3);
}

std::string MaskedBitmapFile(int headerSize, int bits, const DWORD masks[3], const std::vector<DWORD>& pixels)
{
    const bool bitfields = masks[0] != 0;
    const DWORD afterHeader = headerSize == 40 && bitfields ? 12 : 0;
    std::string row;
    for (DWORD pixel : pixels)
        Append(row, pixel, bits / 8);
    row.resize(RowBytes((int)pixels.size(), bits), '\0');
    const DWORD offset = 14 + headerSize + afterHeader;
    std::string bytes = "BM";
    Append(bytes, offset + (DWORD)row.size(), 4);
    Append(bytes, 0, 4);
    Append(bytes, offset, 4);
    Append(bytes, headerSize, 4);
    Append(bytes, (DWORD)pixels.size(), 4);
    Append(bytes, 1, 4);
    Append(bytes, 1, 2);
    Append(bytes, bits, 2);
    Append(bytes, bitfields ? BI_BITFIELDS : BI_RGB, 4);
    Append(bytes, (DWORD)row.size(), 4);
    Append(bytes, 2835, 4);
    Append(bytes, 2835, 4);
    Append(bytes, 0, 4);
    Append(bytes, 0, 4);
    if (headerSize > 40) {
        for (int i = 0; i < 3; ++i)
            Append(bytes, masks[i], 4);
        Append(bytes, 0, 4);                   // alpha mask
        Append(bytes, 0x73524742, 4);          // colour space "sRGB"
        bytes.append(headerSize - 60, '\0');  // end points, gamma and the version 5 fields
    } else if (bitfields) {
        for (int i = 0; i < 3; ++i)
            Append(bytes, masks[i], 4);
    }
    return bytes + row;
}

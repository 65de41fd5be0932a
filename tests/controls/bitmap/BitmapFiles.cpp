// Test bitmap files.
#include "BitmapFiles.h"

namespace {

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

void AppendField(std::string& bytes, DWORD value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes += (char)((value >> (8 * i)) & 0xFF);
}

std::string BlockBytes(HGLOBAL block)
{
    if (block == NULL)
        return std::string();
    std::string bytes((const char*)::GlobalLock(block), ::GlobalSize(block));
    ::GlobalUnlock(block);
    return bytes;
}

std::unique_ptr<CQVDIB> ThroughArchive(CQVDIB& dib, const std::string& path)
{
    {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        CArchive ar(&file, CArchive::store);
        ar << &dib;
        ar.Close();
    }
    CFile file(path.c_str(), CFile::modeRead | CFile::typeBinary);
    CArchive ar(&file, CArchive::load);
    CObject* object = NULL;
    ar >> object;
    CQVDIB* loaded = dynamic_cast<CQVDIB*>(object);
    if (loaded == NULL)
        delete object;
    return std::unique_ptr<CQVDIB>(loaded);
}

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
    AppendField(bytes, 54 + table + image, 4);
    AppendField(bytes, 0, 4);
    AppendField(bytes, 54 + table, 4);
    AppendField(bytes, 40, 4);
    AppendField(bytes, width, 4);
    AppendField(bytes, height, 4);
    AppendField(bytes, 1, 2);
    AppendField(bytes, bits, 2);
    AppendField(bytes, BI_RGB, 4);
    AppendField(bytes, image, 4);
    AppendField(bytes, 2835, 4);
    AppendField(bytes, 2835, 4);
    AppendField(bytes, colours, 4);
    AppendField(bytes, 0, 4);
    for (int i = 0; i < colours; ++i) {
        BYTE level = (BYTE)(i * 255 / (colours > 1 ? colours - 1 : 1));
        AppendField(bytes, RGB(level, level, level), 4);
    }
    return bytes + Pixels(width, height, bits, seed);
}

std::string CoreBitmapFile(int width, int height, int bits)
{
    const int colours = bits <= 8 ? 1 << bits : 0;
    std::string bytes = "BM";
    AppendField(bytes, 0, 4);
    AppendField(bytes, 0, 4);
    AppendField(bytes, 26 + colours * 3, 4);
    AppendField(bytes, 12, 4);
    AppendField(bytes, width, 2);
    AppendField(bytes, height, 2);
    AppendField(bytes, 1, 2);
    AppendField(bytes, bits, 2);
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
        AppendField(row, pixel, bits / 8);
    row.resize(RowBytes((int)pixels.size(), bits), '\0');
    const DWORD offset = 14 + headerSize + afterHeader;
    std::string bytes = "BM";
    AppendField(bytes, offset + (DWORD)row.size(), 4);
    AppendField(bytes, 0, 4);
    AppendField(bytes, offset, 4);
    AppendField(bytes, headerSize, 4);
    AppendField(bytes, (DWORD)pixels.size(), 4);
    AppendField(bytes, 1, 4);
    AppendField(bytes, 1, 2);
    AppendField(bytes, bits, 2);
    AppendField(bytes, bitfields ? BI_BITFIELDS : BI_RGB, 4);
    AppendField(bytes, (DWORD)row.size(), 4);
    AppendField(bytes, 2835, 4);
    AppendField(bytes, 2835, 4);
    AppendField(bytes, 0, 4);
    AppendField(bytes, 0, 4);
    if (headerSize > 40) {
        for (int i = 0; i < 3; ++i)
            AppendField(bytes, masks[i], 4);
        AppendField(bytes, 0, 4);                   // alpha mask
        AppendField(bytes, 0x73524742, 4);          // colour space "sRGB"
        bytes.append(headerSize - 60, '\0');  // end points, gamma and the version 5 fields
    } else if (bitfields) {
        for (int i = 0; i < 3; ++i)
            AppendField(bytes, masks[i], 4);
    }
    return bytes + row;
}

#pragma once
// Layout helpers of packed DIBs shared by the parts of CQVDIB.
#include <windows.h>

namespace QvDib {

const DWORD kInfoHeaderSize = sizeof(BITMAPINFOHEADER);
const DWORD kCoreHeaderSize = sizeof(BITMAPCOREHEADER);
const DWORD kLargestHeader = sizeof(BITMAPV5HEADER);
const DWORD kMaskBytes = 3 * sizeof(DWORD);
const DWORD kMostColours = 256;
const WORD kBitmapFileType = 0x4D42;  // "BM"
const DWORD kFileHeaderSize = 14;

inline DWORD HeaderSize(const char* header)
{
    return *reinterpret_cast<const DWORD*>(header);
}

// Every header but the 12-byte core header is an information header: 40 bytes, or a
// version 4 or 5 header that begins like one.
inline bool IsInfoHeader(const char* header)
{
    return HeaderSize(header) >= kInfoHeaderSize;
}

// The three colour masks of a BI_BITFIELDS image follow a 40-byte header; larger headers
// hold them inside.
inline DWORD MaskBytes(const char* header)
{
    const BITMAPINFOHEADER* info = reinterpret_cast<const BITMAPINFOHEADER*>(header);
    return info->biSize == kInfoHeaderSize && info->biCompression == BI_BITFIELDS ? kMaskBytes : 0;
}

// Where the colour table begins: after the header and the masks that follow it.
inline DWORD ColourTableOffset(const char* header)
{
    return HeaderSize(header) + (IsInfoHeader(header) ? MaskBytes(header) : 0);
}

inline bool IsRunLength(DWORD compression)
{
    return compression == BI_RLE8 || compression == BI_RLE4;
}

// Run lengths run from the bottom row up only: GDI paints no top-down run-length image.
inline bool IsKnownRowOrder(DWORD compression, long height)
{
    return height > 0 || !IsRunLength(compression);
}

inline bool IsKnownBitCount(unsigned bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// A compression the class can hold and paint with this bit count: none, colour masks for 16
// and 32 bits, run lengths of 8 or 4 bits. Pictures of other formats inside the block (JPEG,
// PNG) and codes without a meaning are not.
inline bool IsKnownCompression(DWORD compression, unsigned bits)
{
    switch (compression) {
    case BI_RGB:
        return true;
    case BI_BITFIELDS:
        return bits == 16 || bits == 32;
    case BI_RLE8:
        return bits == 8;
    case BI_RLE4:
        return bits == 4;
    default:
        return false;
    }
}

// Bytes of one pixel row, padded to 32 bits.
inline unsigned long long RowSize(long long width, unsigned bits)
{
    if (width < 0)
        width = -width;
    return ((unsigned long long)width * bits + 31) / 32 * 4;
}

inline unsigned long long ImageSize(long long width, long long height, unsigned bits)
{
    return RowSize(width, bits) * (unsigned long long)(height < 0 ? -height : height);
}

// The colour count a bit count implies (0 above 8 bits).
inline DWORD ImpliedColours(unsigned bits)
{
    return bits <= 8 ? (1u << bits) : 0;
}

// A colour table of at most 256 entries, and no more than the bit count can index.
inline bool ColourCountFits(unsigned bits, unsigned long long colours)
{
    return colours <= kMostColours && (bits > 8 || colours <= ImpliedColours(bits));
}

// Whether the size bytes at data hold a whole packed DIB as its header describes it: a known
// header, bit count and compression, a colour table that fits the bit count, and the masks,
// colour table and pixels inside the block. Blocks from the clipboard or another process are
// checked so before anything reads them.
bool IsSoundBlock(const char* data, unsigned long long size);

} // namespace QvDib

#pragma once
// Layout helpers of packed DIBs shared by the parts of CQVDIB.
#include <windows.h>

namespace QvDib {

const DWORD kInfoHeaderSize = sizeof(BITMAPINFOHEADER);
const DWORD kCoreHeaderSize = sizeof(BITMAPCOREHEADER);
const WORD kBitmapFileType = 0x4D42;  // "BM"
const DWORD kFileHeaderSize = 14;

inline bool IsInfoHeader(const char* header)
{
    return *reinterpret_cast<const DWORD*>(header) == kInfoHeaderSize;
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

} // namespace QvDib

// The DIB block: construction, copies, header inspection, empty images and colour tables.
#include "controls/bitmap/QVDIB.h"
#include "controls/bitmap/QVDIBFormat.h"

#include <string.h>

#include <algorithm>

using namespace QvDib;

namespace {
const DWORD kStandardColours[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                    0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                    0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
const UINT kPaletteIndices = 1;
const DWORD kMaxPaletteEntries = 256;
// What a pixel whose index lies beyond the colour table paints as.
const DWORD kUnlistedColour = 0x000000;

// Entry i of a colour table as a 32-bit value (blue, green, red, 0 from the low byte up): RGBQUAD
// entries after an information header, RGBTRIPLE entries after a core header.
DWORD TableEntry(const char* header, DWORD i)
{
    const BYTE* table = (const BYTE*)header + ColourTableOffset(header);
    if (IsInfoHeader(header))
        return ((const DWORD*)table)[i];
    const BYTE* triple = table + i * sizeof(RGBTRIPLE);
    return triple[0] | (triple[1] << 8) | (triple[2] << 16);
}

void SetTableEntry(char* header, DWORD i, DWORD value)
{
    BYTE* table = (BYTE*)header + ColourTableOffset(header);
    if (IsInfoHeader(header)) {
        ((DWORD*)table)[i] = value;
        return;
    }
    memcpy(table + i * sizeof(RGBTRIPLE), &value, sizeof(RGBTRIPLE));
}

unsigned long long CoreBlockSize(const BITMAPCOREHEADER* core)
{
    if (!IsKnownBitCount(core->bcBitCount) || core->bcWidth == 0 || core->bcHeight == 0 || core->bcPlanes != 1)
        return 0;
    return kCoreHeaderSize + ImpliedColours(core->bcBitCount) * sizeof(RGBTRIPLE) +
           ImageSize(core->bcWidth, core->bcHeight, core->bcBitCount);
}

// The bytes a block with this information header needs; 0 when the header is not usable.
unsigned long long InfoBlockSize(const BITMAPINFOHEADER* info)
{
    const unsigned bits = info->biBitCount;
    if (info->biSize > kLargestHeader || !IsKnownBitCount(bits) || !IsKnownCompression(info->biCompression, bits) ||
        info->biWidth <= 0 || info->biHeight == 0 || info->biPlanes != 1 ||
        !IsKnownRowOrder(info->biCompression, info->biHeight))
        return 0;
    const unsigned long long colours = info->biClrUsed != 0 ? info->biClrUsed : ImpliedColours(bits);
    if (!ColourCountFits(bits, colours))
        return 0;
    // Run lengths have no size but the one the header gives; their rows, unpacked, must fit in
    // 4 GB as any image's must.
    if ((IsRunLength(info->biCompression) && info->biSizeImage == 0) ||
        ImageSize(info->biWidth, info->biHeight, bits) > 0xFFFFFFFFull)
        return 0;
    const unsigned long long image =
        IsRunLength(info->biCompression) ? info->biSizeImage : ImageSize(info->biWidth, info->biHeight, bits);
    return info->biSize + MaskBytes((const char*)info) + colours * sizeof(RGBQUAD) + image;
}

// Whether the block holds a whole DIB (see QvDib::IsSoundBlock).
bool IsSoundHandle(HDIB dib)
{
    const char* data = (const char*)::GlobalLock(dib);
    bool sound = IsSoundBlock(data, data != NULL ? ::GlobalSize(dib) : 0);
    if (data != NULL)
        ::GlobalUnlock(dib);
    return sound;
}
} // namespace

bool QvDib::IsSoundBlock(const char* data, unsigned long long size)
{
    if (data == NULL || size < sizeof(DWORD))
        return false;
    const DWORD headerSize = HeaderSize(data);
    if (headerSize != kCoreHeaderSize && headerSize < kInfoHeaderSize)
        return false;
    if (size < headerSize)
        return false;
    unsigned long long needed = headerSize == kCoreHeaderSize ? CoreBlockSize((const BITMAPCOREHEADER*)data)
                                                              : InfoBlockSize((const BITMAPINFOHEADER*)data);
    return needed != 0 && needed <= size;
}

IMPLEMENT_SERIAL(CQVDIB, CObject, 1)

CQVDIB::CQVDIB() : m_hDIB(NULL), m_pPalette(NULL), m_nWidth(0), m_nHeight(0)
{
}

CQVDIB::CQVDIB(HDIB dib) : m_hDIB(NULL), m_pPalette(NULL), m_nWidth(0), m_nHeight(0)
{
    if (dib == NULL || !IsSoundHandle(dib))
        return;
    m_hDIB = CopyHandle(dib, 0);
    InitPalette(NULL);
}

CQVDIB::CQVDIB(const CQVDIB& other) : CObject(), m_hDIB(NULL), m_pPalette(NULL), m_nWidth(0), m_nHeight(0)
{
    if (other.m_hDIB == NULL)
        return;
    m_hDIB = CopyHandle(other.m_hDIB, 0);
    InitPalette(NULL);
}

CQVDIB::~CQVDIB()
{
    Empty();
}

const CQVDIB& CQVDIB::operator=(HDIB dib)
{
    if (dib == NULL || dib == m_hDIB || !IsSoundHandle(dib))
        return *this;
    const char* header = (const char*)::GlobalLock(dib);
    bool info = IsInfoHeader(header);
    ::GlobalUnlock(dib);
    if (!info)
        return *this;
    HDIB copy = CopyHandle(dib, 0);
    if (copy == NULL)
        return *this;
    Take(copy);
    InitPalette(NULL);
    return *this;
}

const CQVDIB& CQVDIB::operator=(const CQVDIB& other)
{
    if (&other != this)
        *this = other.m_hDIB;
    return *this;
}

void CQVDIB::Empty()
{
    if (m_hDIB != NULL)
        ::GlobalFree(m_hDIB);
    m_hDIB = NULL;
    delete m_pPalette;
    m_pPalette = NULL;
}

void CQVDIB::Take(HDIB block)
{
    Empty();
    m_hDIB = block;
}

HDIB CQVDIB::Detach()
{
    HDIB block = m_hDIB;
    m_hDIB = NULL;
    return block;
}

HDIB CQVDIB::MakeCopy()
{
    return m_hDIB != NULL ? CopyHandle(m_hDIB, 0) : NULL;
}

HDIB CQVDIB::CopyHandle(HDIB source, DWORD extra)
{
    if (source == NULL)
        return NULL;
    SIZE_T size = ::GlobalSize(source);
    HDIB copy = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size + extra);
    if (copy == NULL)
        return NULL;
    void* from = ::GlobalLock(source);
    void* to = ::GlobalLock(copy);
    memcpy(to, from, size);
    ::GlobalUnlock(copy);
    ::GlobalUnlock(source);
    return copy;
}

// --- Header inspection --------------------------------------------------------------------

WORD CQVDIB::GetNumBitsPerPixel(char* header) const
{
    if (header == NULL)
        return GetNumBitsPerPixel(m_hDIB);
    return IsInfoHeader(header) ? ((BITMAPINFOHEADER*)header)->biBitCount : ((BITMAPCOREHEADER*)header)->bcBitCount;
}

WORD CQVDIB::GetNumBitsPerPixel(HDIB dib) const
{
    if (dib == NULL)
        return 0;
    char* header = (char*)::GlobalLock(dib);
    WORD bits = header != NULL ? GetNumBitsPerPixel(header) : 0;
    ::GlobalUnlock(dib);
    return bits;
}

WORD CQVDIB::GetNumColors(char* header) const
{
    if (header == NULL) {
        char* own = Lock();
        WORD count = own != NULL ? GetNumColors(own) : 0;
        if (own != NULL)
            Unlock();
        return count;
    }
    if (IsInfoHeader(header) && ((BITMAPINFOHEADER*)header)->biClrUsed != 0)
        return (WORD)((BITMAPINFOHEADER*)header)->biClrUsed;
    WORD bits = GetNumBitsPerPixel(header);
    return (bits == 1 || bits == 4 || bits == 8) ? (WORD)ImpliedColours(bits) : 0;
}

WORD CQVDIB::GetPaletteSize(char* header) const
{
    if (header == NULL)
        return 0;
    return (WORD)(GetNumColors(header) * (IsInfoHeader(header) ? sizeof(RGBQUAD) : sizeof(RGBTRIPLE)));
}

CSize CQVDIB::GetSize(char* header) const
{
    if (header == NULL) {
        char* own = Lock();
        CSize size = own != NULL ? GetSize(own) : CSize(0, 0);
        if (own != NULL)
            Unlock();
        return size;
    }
    if (IsInfoHeader(header))
        return CSize(((BITMAPINFOHEADER*)header)->biWidth, ((BITMAPINFOHEADER*)header)->biHeight);
    return CSize(((BITMAPCOREHEADER*)header)->bcWidth, ((BITMAPCOREHEADER*)header)->bcHeight);
}

char* CQVDIB::FindDIBBits(char* header)
{
    if (header == NULL)
        return NULL;
    return header + ColourTableOffset(header) + GetPaletteSize(header);
}

// --- New images and colour tables ---------------------------------------------------------

void CQVDIB::InitBitmapInfoHeader(BITMAPINFOHEADER* header, DWORD width, DWORD height, WORD bits)
{
    memset(header, 0, sizeof(*header));
    header->biSize = kInfoHeaderSize;
    header->biWidth = (LONG)width;
    header->biHeight = (LONG)height;
    header->biPlanes = 1;
    header->biCompression = BI_RGB;
    if (bits <= 1) {
        header->biBitCount = 1;
    } else if (bits <= 4) {
        header->biBitCount = 4;
        header->biClrUsed = 16;
    } else if (bits <= 8) {
        header->biBitCount = 8;
        header->biClrUsed = 256;
    } else {
        header->biBitCount = 24;
    }
    header->biSizeImage = (DWORD)ImageSize((LONG)width, (LONG)height, header->biBitCount);
}

int CQVDIB::CreateEmptyDIB(WORD bits, DWORD width, DWORD height)
{
    BITMAPINFOHEADER header;
    InitBitmapInfoHeader(&header, width, height, bits);
    DWORD colours = ImpliedColours(header.biBitCount);
    if (header.biClrUsed != 0)
        colours = header.biClrUsed;
    if (header.biBitCount > 8)
        colours = 0;
    HDIB block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT,
                               kInfoHeaderSize + colours * sizeof(RGBQUAD) + header.biSizeImage);
    if (block == NULL)
        return 0;
    char* data = (char*)::GlobalLock(block);
    memcpy(data, &header, sizeof(header));
    DWORD* table = (DWORD*)(data + kInfoHeaderSize);
    for (DWORD group = 0; group < header.biClrUsed / 16; ++group)
        memcpy(table + group * 16, kStandardColours, sizeof(kStandardColours));
    ::GlobalUnlock(block);
    Take(block);
    return 1;
}

HPALETTE CQVDIB::CreateDIBPalette(BITMAPINFO* info, int& count)
{
    count = info != NULL ? GetNumColors((char*)info) : 0;
    if (count == 0)
        return NULL;
    CPalette palette;
    if (!CreateDIBPalette(info, &palette))
        return NULL;
    return (HPALETTE)palette.Detach();
}

int CQVDIB::CreateDIBPalette(BITMAPINFO* info, CPalette* palette)
{
    DWORD count = info != NULL ? GetNumColors((char*)info) : 0;
    if (count == 0 || palette == NULL)
        return 0;
    bool quads = IsInfoHeader((char*)info);
    const BYTE* table = (const BYTE*)info + ColourTableOffset((const char*)info);
    const size_t step = quads ? sizeof(RGBQUAD) : sizeof(RGBTRIPLE);
    LOGPALETTE* log = (LOGPALETTE*)new BYTE[sizeof(LOGPALETTE) + count * sizeof(PALETTEENTRY)];
    log->palVersion = 0x300;
    log->palNumEntries = (WORD)count;
    for (DWORD i = 0; i < count; ++i) {
        const BYTE* entry = table + i * step;
        log->palPalEntry[i].peRed = entry[2];
        log->palPalEntry[i].peGreen = entry[1];
        log->palPalEntry[i].peBlue = entry[0];
        log->palPalEntry[i].peFlags = 0;
    }
    BOOL created = palette->CreatePalette(log);
    delete[] (BYTE*)log;
    return created ? 1 : 0;
}

int CQVDIB::InitPalette(char* header)
{
    char* own = header == NULL ? Lock() : NULL;
    char* at = header != NULL ? header : own;
    int result = 1;
    if (at != NULL && GetNumColors(at) != 0) {
        delete m_pPalette;
        m_pPalette = new CPalette;
        result = CreateDIBPalette((BITMAPINFO*)at, m_pPalette);
        if (!result) {
            delete m_pPalette;
            m_pPalette = NULL;
        }
    }
    if (own != NULL)
        Unlock();
    return result;
}

int CQVDIB::SetPaletteUsage(CPalette* palette, UINT usage)
{
    char* header = Lock();
    if (header == NULL)
        return 0;
    HPALETTE source = palette != NULL ? (HPALETTE)palette->m_hObject : (HPALETTE)::GetStockObject(DEFAULT_PALETTE);
    BITMAPINFOHEADER* info = (BITMAPINFOHEADER*)header;
    DWORD count = info->biClrUsed != 0 ? info->biClrUsed : ImpliedColours(info->biBitCount);
    if (count == 3 && info->biCompression == BI_BITFIELDS)
        count = 0;
    if (usage == kPaletteIndices) {
        WORD* indices = (WORD*)(header + ColourTableOffset(header));
        for (DWORD i = 0; i < count; ++i)
            indices[i] = (WORD)i;
    } else {
        PALETTEENTRY entries[kMaxPaletteEntries] = {};
        const UINT wanted = count < kMaxPaletteEntries ? count : kMaxPaletteEntries;
        // Asked for no entry, GetPaletteEntries answers with the palette's size: an image
        // without a colour table takes none.
        const UINT taken = wanted > 0 ? std::min(::GetPaletteEntries(source, 0, wanted, entries), wanted) : 0;
        RGBQUAD* table = (RGBQUAD*)(header + ColourTableOffset(header));
        for (UINT i = 0; i < taken; ++i) {
            table[i].rgbBlue = entries[i].peBlue;
            table[i].rgbGreen = entries[i].peGreen;
            table[i].rgbRed = entries[i].peRed;
            table[i].rgbReserved = 0;
        }
    }
    Unlock();
    return 1;
}

int CQVDIB::GetMonoColors(DWORD& colour0, DWORD& colour1, char* header)
{
    char* own = header == NULL ? Lock() : NULL;
    char* at = header != NULL ? header : own;
    int result = 0;
    if (at != NULL && GetNumBitsPerPixel(at) == 1) {
        const DWORD entries = GetNumColors(at);
        colour0 = entries > 0 ? TableEntry(at, 0) : kUnlistedColour;
        colour1 = entries > 1 ? TableEntry(at, 1) : kUnlistedColour;
        result = 1;
    }
    if (own != NULL)
        Unlock();
    return result;
}

// The own image gets a table of two entries first when its table is shorter; a block the caller
// hands in cannot grow, and a table of it too short for both colours is left as it is.
void CQVDIB::SetMonoColors(DWORD colour0, DWORD colour1, char* header)
{
    if (header == NULL && GetNumBitsPerPixel(m_hDIB) == 1 && !LengthenColourTable(2))
        return;
    char* own = header == NULL ? Lock() : NULL;
    char* at = header != NULL ? header : own;
    if (at != NULL && GetNumBitsPerPixel(at) == 1 && GetNumColors(at) >= 2) {
        SetTableEntry(at, 0, colour0);
        SetTableEntry(at, 1, colour1);
    }
    if (own != NULL)
        Unlock();
}

bool CQVDIB::LengthenColourTable(DWORD entries)
{
    char* header = Lock();
    if (header == NULL)
        return false;
    const DWORD held = GetNumColors(header);
    if (held >= entries || !IsInfoHeader(header)) {
        Unlock();
        return held >= entries;
    }
    const SIZE_T size = ::GlobalSize(m_hDIB);
    const SIZE_T tableEnd = ColourTableOffset(header) + held * sizeof(RGBQUAD);
    const SIZE_T added = (entries - held) * sizeof(RGBQUAD);
    HDIB block = tableEnd <= size ? ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size + added) : NULL;
    if (block == NULL) {
        Unlock();
        return false;
    }
    char* data = (char*)::GlobalLock(block);
    memcpy(data, header, tableEnd);
    memcpy(data + tableEnd + added, header + tableEnd, size - tableEnd);
    ((BITMAPINFOHEADER*)data)->biClrUsed = entries;
    for (DWORD i = held; i < entries; ++i)
        SetTableEntry(data, i, kUnlistedColour);
    ::GlobalUnlock(block);
    Unlock();
    ::GlobalFree(m_hDIB);
    m_hDIB = block;
    return true;
}

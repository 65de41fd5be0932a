// The halftone dither of CQVDIB and the screen's palettes.
#include "controls/bitmap/QVDIB.h"
#include "controls/bitmap/QVDIBFormat.h"

#include <string.h>

using namespace QvDib;

namespace {

const int kPaletteSize = 256;

// Palette entries a screen context offers: SIZEPALETTE, or NUMCOLORS when that is 0.
int ScreenPaletteEntries(HDC dc)
{
    // SIZEPALETTE is 0 on a context without a palette, so NUMCOLORS is asked instead; both callers
    // read the result as the number of usable entries.
    int entries = ::GetDeviceCaps(dc, SIZEPALETTE);
    return entries != 0 ? entries : ::GetDeviceCaps(dc, NUMCOLORS);
}

} // namespace

// Returns 0 below 24 bits per pixel or when the screen offers no halftone palette; otherwise the
// new palette passes to DitherWith, which deletes it on failure or keeps it as this DIB's palette.
int CQVDIB::HalfToneDitherDIB()
{
    if (GetNumBitsPerPixel((char*)NULL) < 24)
        return 0;
    CPalette* halftone = new CPalette;
    if (!GetHalfTonePalette(halftone)) {
        delete halftone;
        return 0;
    }
    return DitherWith(halftone);
}

// Takes the level from aDividedBy51 and raises it by one when the aModulo51 entry for the same
// value exceeds the ordered-dither threshold.
BYTE CQVDIB::DitherLevel(BYTE value, BYTE threshold)
{
    return aModulo51[value] > threshold ? aDividedBy51[value] + 1 : aDividedBy51[value];
}

// Takes ownership of halftone on every path and deletes it on each early return. The source stays
// locked until every pixel has become an 8-bit index in the new DIB.
int CQVDIB::DitherWith(CPalette* halftone)
{
    BITMAPINFOHEADER* source = (BITMAPINFOHEADER*)Lock();
    if (source == NULL || source->biBitCount < 24 || halftone == NULL) {
        if (source != NULL)
            Unlock();
        delete halftone;
        return 0;
    }
    PALETTEENTRY second = {};
    halftone->GetPaletteEntries(1, 1, &second);
    const bool translate = RGB(second.peRed, second.peGreen, second.peBlue) != NT_REF;
    const LONG width = source->biWidth;
    // A negative height marks a top-down DIB; only its magnitude sizes the loops and the new DIB.
    const LONG height = source->biHeight < 0 ? -source->biHeight : source->biHeight;
    // Bytes per source pixel: 3 at 24 bits and 4 at 32, so in skips any fourth byte.
    const int step = source->biBitCount / 8;
    const DWORD sourceRow = (DWORD)RowSize(width, source->biBitCount);
    const BYTE* sourceBits = (const BYTE*)FindDIBBits((char*)source);

    CQVDIB result;
    if (!result.CreateEmptyDIB(8, (DWORD)width, (DWORD)height)) {
        Unlock();
        delete halftone;
        return 0;
    }
    result.SetPaletteUsage(halftone, 0);
    char* target = result.Lock();
    BYTE* targetBits = (BYTE*)result.FindDIBBits(target);
    const DWORD targetRow = (DWORD)RowSize(width, 8);
    for (LONG y = 0; y < height; ++y) {
        const BYTE* in = sourceBits + y * sourceRow;
        BYTE* out = targetBits + y * targetRow;
        for (LONG x = 0; x < width; ++x, in += step) {
            // Threshold from the 8x8 table, where x picks the block of eight and y the entry in
            // it: x=10, y=3 gives 2*8+3 = 19.
            const BYTE t = aHalftone8x8[(x % 8) * 8 + (y % 8)];
            // DIB pixels are stored blue, green, red, so in[2] adds its level unscaled while in[1]
            // and in[0] go through aTimes6 and aTimes36.
            int index = DitherLevel(in[2], t) + aTimes6[DitherLevel(in[1], t)] + aTimes36[DitherLevel(in[0], t)];
            // translate is fixed once from the palette's second entry; when set, each index goes
            // through aWinGHalftoneTranslation.
            out[x] = translate ? aWinGHalftoneTranslation[index] : (BYTE)index;
        }
    }
    result.Unlock();
    Unlock();
    Take(result.Detach());
    // The palette is kept only once Take has the dithered DIB; every earlier exit deleted it
    // instead.
    m_pPalette = halftone;
    return 1;
}

int CQVDIB::ClearSystemPalette()
{
    struct {
        WORD version;
        WORD count;
        PALETTEENTRY entries[kPaletteSize];
    } black = {0x300, kPaletteSize, {}};
    for (PALETTEENTRY& entry : black.entries)
        entry.peFlags = PC_NOCOLLAPSE;
    HPALETTE palette = ::CreatePalette((LOGPALETTE*)&black);
    if (palette == NULL)
        return 0;
    HDC screen = ::GetDC(NULL);
    HPALETTE old = ::SelectPalette(screen, palette, FALSE);
    ::RealizePalette(screen);
    ::SelectPalette(screen, old, FALSE);
    BOOL deleted = ::DeleteObject(palette);
    BOOL released = ::ReleaseDC(NULL, screen);
    // Nonzero only when both the palette and the screen context were freed.
    return deleted && released;
}

int CQVDIB::GetSystemPalette(CPalette* palette)
{
    HDC screen = ::GetDC(NULL);
    int result = 0;
    if (palette != NULL && (::GetDeviceCaps(screen, RASTERCAPS) & RC_PALETTE)) {
        int count = ScreenPaletteEntries(screen);
        // A count of 0 or one above 256, which the local entry array can't hold, leaves result at
        // 0.
        if (count > 0 && count <= kPaletteSize) {
            struct {
                WORD version;
                WORD count;
                PALETTEENTRY entries[kPaletteSize];
            } system = {0x300, (WORD)count, {}};
            ::GetSystemPaletteEntries(screen, 0, (UINT)count, system.entries);
            result = palette->CreatePalette((LOGPALETTE*)&system);
        }
    }
    ::ReleaseDC(NULL, screen);
    return result;
}

int CQVDIB::GetHalfTonePalette(CPalette* palette)
{
    HDC desktop = ::GetDC(::GetDesktopWindow());
    int result = 0;
    // A halftone palette is made only when the desktop offers at least 256 entries; Attach's
    // result becomes the return value.
    if (palette != NULL && ScreenPaletteEntries(desktop) >= kPaletteSize)
        result = palette->Attach(::CreateHalftonePalette(desktop));
    ::ReleaseDC(::GetDesktopWindow(), desktop);
    return result;
}

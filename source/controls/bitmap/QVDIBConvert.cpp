// CQVDIB from and to bitmap resources, device-dependent bitmaps, device contexts and the
// screen, and resizing.
#include "controls/bitmap/QVDIB.h"
#include "controls/bitmap/QVDIBFormat.h"

#include <limits.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <vector>

using namespace QvDib;

namespace {

// The halftone palette stands in for an image without a palette only on a screen whose hardware
// palette, as SIZEPALETTE reports, holds exactly this many entries.
const int kHalftoneEntries = 256;

// A null module means the application's own instance handle. The result can still be null, and
// each caller then gives up with 0.
HINSTANCE ModuleOr(HINSTANCE module)
{
    return module != NULL ? module : AfxGetInstanceHandle();
}

// Copies of each source position over an old size S and a new size D.
std::vector<int> CopyCounts(long oldSize, long newSize)
{
    // For each source position, err gains 2(D-S) and loses 2S for each copy added or dropped,
    // where q is err divided by 2S and rounded to the nearest whole number. So err stays within S
    // either way, and the counts add up to exactly D. A count of 0 drops that position. For S=3
    // and D=5 the counts are 2, 1, 2; for S=4 and D=2 they are 0, 1, 0, 1. An old size of 0 or
    // less gives an empty list.
    std::vector<int> counts(oldSize > 0 ? oldSize : 0);
    long long err = 0;
    const long long twoS = 2LL * oldSize;
    for (long i = 0; i < oldSize; ++i) {
        err += 2LL * (newSize - oldSize);
        // C++ division truncates toward zero, so adding or taking away S before dividing by 2S
        // rounds to the nearest for either sign.
        long long q = err > 0 ? (err + oldSize) / twoS : (err - oldSize) / twoS;
        err -= twoS * q;
        counts[i] = (int)(q + 1);
    }
    return counts;
}

// A copy of a 1-bit image's information header followed by a table of black and white; the
// image's own table stays as it is, however short.
std::vector<BYTE> BlackAndWhiteHeader(const char* header)
{
    const DWORD size = HeaderSize(header);
    // The copy is zero-filled, so entry 0 of the new table is black. The table sits right after
    // the header, which is where an uncompressed image keeps it.
    std::vector<BYTE> copy(size + 2 * sizeof(RGBQUAD), 0);
    memcpy(copy.data(), header, size);
    ((BITMAPINFOHEADER*)copy.data())->biClrUsed = 2;
    // Entry 1 becomes white: its blue, green and red bytes are 0xFF, and its reserved byte stays
    // 0.
    memset(copy.data() + size + sizeof(RGBQUAD), 0xFF, 3);
    return copy;
}

} // namespace

// --- Resources ----------------------------------------------------------------------------

int CQVDIB::LoadBitmap(const char* name, HINSTANCE module)
{
    module = ModuleOr(module);
    if (module == NULL)
        return 0;
    HRSRC resource = ::FindResourceA(module, name, RT_BITMAP);
    HGLOBAL loaded = resource != NULL ? ::LoadResource(module, resource) : NULL;
    const void* bytes = loaded != NULL ? ::LockResource(loaded) : NULL;
    DWORD size = resource != NULL ? ::SizeofResource(module, resource) : 0;
    // The resource holds a packed DIB without a file header. Anything shorter than an information
    // header is refused.
    if (bytes == NULL || size < kInfoHeaderSize)
        return 0;
    // Resource memory is read-only, so the bytes are copied into a movable block that the object
    // can own and change.
    HDIB block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    if (block == NULL)
        return 0;
    char* data = (char*)::GlobalLock(block);
    memcpy(data, bytes, size);
    // The screen is needed to learn whether it uses a hardware palette and to realize the palette
    // found.
    HDC screen = ::GetDC(NULL);
    if (screen == NULL) {
        ::GlobalUnlock(block);
        ::GlobalFree(block);
        return 0;
    }
    int count = 0;
    HPALETTE palette = CreateDIBPalette((BITMAPINFO*)data, count);
    // When CreateDIBPalette gives no palette, a 256-entry palette display gets the halftone
    // palette, and other displays go without one.
    if (palette == NULL && ::GetDeviceCaps(screen, SIZEPALETTE) == kHalftoneEntries)
        palette = ::CreateHalftonePalette(screen);
    // The size is read while the block is still locked, since Take follows.
    CSize size2 = GetSize(data);
    ::GlobalUnlock(block);
    // Take releases the previous image and its palette, so the new palette is attached only
    // afterwards; set earlier, it would be released along with the old image.
    Take(block);
    if (palette != NULL) {
        // The palette is selected and realized on the screen once, then deselected. From here
        // m_pPalette owns the handle.
        HPALETTE old = ::SelectPalette(screen, palette, FALSE);
        ::RealizePalette(screen);
        ::SelectPalette(screen, old, FALSE);
        m_pPalette = new CPalette;
        m_pPalette->Attach(palette);
    }
    ::ReleaseDC(NULL, screen);
    m_nWidth = size2.cx;
    m_nHeight = size2.cy;
    return 1;
}

int CQVDIB::LoadBitmap(UINT id, HINSTANCE module)
{
    return LoadBitmap(MAKEINTRESOURCE(id), module);
}

// Only the header and colour table of the bitmap resource are read. No pixels are copied, and the
// object's own image stays as it is.
int CQVDIB::LoadPalette(const char* name, CPalette* palette, HINSTANCE module)
{
    module = ModuleOr(module);
    if (module == NULL || palette == NULL)
        return 0;
    HRSRC resource = ::FindResourceA(module, name, RT_BITMAP);
    HGLOBAL loaded = resource != NULL ? ::LoadResource(module, resource) : NULL;
    BITMAPINFO* info = loaded != NULL ? (BITMAPINFO*)::LockResource(loaded) : NULL;
    return info != NULL ? CreateDIBPalette(info, palette) : 0;
}

int CQVDIB::LoadPalette(UINT id, CPalette* palette, HINSTANCE module)
{
    return LoadPalette(MAKEINTRESOURCE(id), palette, module);
}

int CQVDIB::LoadPalette(UINT id, CPalette* palette)
{
    return LoadPalette(MAKEINTRESOURCE(id), palette, NULL);
}

int CQVDIB::Load(const char* name, HINSTANCE module)
{
    // Tries name as a bitmap resource first and then as a file path. GetReadError describes only
    // the file attempt, because LoadBitmap does not set it.
    return LoadBitmap(name, module) || Read(name);
}

// --- Device-dependent bitmaps -------------------------------------------------------------

CBitmap* CQVDIB::MakeBitmapFromDIB(CDC* dc)
{
    char* header = Lock();
    // Lock gives null for an empty object, so a missing DC or a missing image returns null without
    // touching the DC.
    if (dc == NULL || header == NULL) {
        if (header != NULL)
            Unlock();
        return NULL;
    }
    // The own palette is selected as the foreground palette and realized, so that CreateDIBitmap
    // maps the colour table onto it. The DC's previous palette is put back afterwards.
    HPALETTE old = m_pPalette != NULL ? ::SelectPalette(dc->m_hDC, (HPALETTE)m_pPalette->m_hObject, FALSE) : NULL;
    if (m_pPalette != NULL)
        ::RealizePalette(dc->m_hDC);
    HBITMAP made = ::CreateDIBitmap(dc->m_hDC, (BITMAPINFOHEADER*)header, CBM_INIT, FindDIBBits(header),
                                    (BITMAPINFO*)header, DIB_RGB_COLORS);
    if (old != NULL)
        ::SelectPalette(dc->m_hDC, old, FALSE);
    Unlock();
    if (made == NULL)
        return NULL;
    // The caller owns the returned CBitmap and must delete it.
    CBitmap* bitmap = new CBitmap;
    bitmap->Attach(made);
    return bitmap;
}

CBitmap* CQVDIB::MakeBitmap(CDC* dc, CSize& size)
{
    char* header = Lock();
    if (header == NULL || dc == NULL) {
        if (header != NULL)
            Unlock();
        size = CSize(0, 0);
        return NULL;
    }
    BITMAPINFOHEADER* info = (BITMAPINFOHEADER*)header;
    // Only uncompressed information headers are converted; core headers, colour masks and run
    // lengths give null.
    if (!IsInfoHeader(header) || info->biCompression != BI_RGB) {
        Unlock();
        return NULL;
    }
    bool mono = info->biBitCount == 1;
    // The 1x1 placeholder is monochrome for 1-bit images and uses the device's planes and bits
    // otherwise. Selecting it also takes the DC's original bitmap out, which SelectObject returns
    // in before.
    HBITMAP placeholder = mono ? ::CreateBitmap(1, 1, 1, 1, NULL)
                               : ::CreateBitmap(1, 1, ::GetDeviceCaps(dc->m_hDC, PLANES),
                                                ::GetDeviceCaps(dc->m_hDC, BITSPIXEL), NULL);
    HGDIOBJ before = ::SelectObject(dc->m_hDC, placeholder);
    // A 1-bit image converts as black and white, so that each pixel keeps its bit.
    std::vector<BYTE> blackAndWhite = mono ? BlackAndWhiteHeader(header) : std::vector<BYTE>();
    BITMAPINFO* converted = mono ? (BITMAPINFO*)blackAndWhite.data() : (BITMAPINFO*)header;
    // Here the palette is selected as a background palette (TRUE), unlike in MakeBitmapFromDIB.
    HPALETTE oldPalette =
        m_pPalette != NULL ? ::SelectPalette(dc->m_hDC, (HPALETTE)m_pPalette->m_hObject, TRUE) : NULL;
    if (m_pPalette != NULL)
        ::RealizePalette(dc->m_hDC);
    HBITMAP made = ::CreateDIBitmap(dc->m_hDC, &converted->bmiHeader, CBM_INIT, FindDIBBits(header), converted,
                                    DIB_RGB_COLORS);
    if (oldPalette != NULL)
        ::SelectPalette(dc->m_hDC, oldPalette, TRUE);
    Unlock();
    // On failure the DC gets its original bitmap back and the placeholder is deleted, so the DC's
    // bitmap is as it was.
    if (made == NULL) {
        ::SelectObject(dc->m_hDC, before);
        ::DeleteObject(placeholder);
        return NULL;
    }
    ::SelectObject(dc->m_hDC, made);
    ::DeleteObject(placeholder);
    // On success the new bitmap stays selected in dc, and size reports its dimensions as GDI gives
    // them.
    BITMAP described = {};
    ::GetObjectA(made, sizeof(described), &described);
    size = CSize(described.bmWidth, described.bmHeight);
    // The result is MFC's temporary wrapper of the bitmap that dc held before, for the caller to
    // select back. The new bitmap is reachable only through the DC.
    return CBitmap::FromHandle((HBITMAP)before);
}

HDIB CQVDIB::BitmapToDIB(HBITMAP bitmap, CPalette* palette)
{
    BITMAP described = {};
    if (bitmap == NULL || !::GetObjectA(bitmap, sizeof(described), &described))
        return NULL;
    BITMAPINFOHEADER header;
    // Planes times bits per pixel gives the bit count; for example, 1 plane of 32 bits is a 32-bit
    // image. The header's biSizeImage then sizes the block's pixel area.
    InitBitmapInfoHeader(&header, described.bmWidth, described.bmHeight,
                         (WORD)(described.bmPlanes * described.bmBitsPixel));
    // The own image goes before anything can fail, so a failed conversion leaves the object empty.
    Empty();
    // Up to 8 bits the block gets a full table of 2^bits entries for GetDIBits to fill, for
    // example 1024 bytes for 8 bits. Above 8 bits there is no table.
    DWORD table = (header.biBitCount <= 8 ? ImpliedColours(header.biBitCount) : 0) * sizeof(RGBQUAD);
    HDIB block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, kInfoHeaderSize + table + header.biSizeImage);
    if (block == NULL)
        return NULL;
    char* data = (char*)::GlobalLock(block);
    memcpy(data, &header, sizeof(header));
    HDC screen = ::GetDC(NULL);
    HPALETTE old = NULL;
    if (palette != NULL) {
        old = ::SelectPalette(screen, (HPALETTE)palette->m_hObject, FALSE);
        ::RealizePalette(screen);
    }
    // GetDIBits reads the header at data, writes the pixels after the table and fills the table.
    // It returns the number of lines copied, or 0 on failure.
    int lines = ::GetDIBits(screen, bitmap, 0, (UINT)described.bmHeight, data + kInfoHeaderSize + table,
                            (BITMAPINFO*)data, DIB_RGB_COLORS);
    if (old != NULL)
        ::SelectPalette(screen, old, FALSE);
    ::ReleaseDC(NULL, screen);
    // GetDIBits may have filled in the colour count; the block keeps what it was made for.
    ((BITMAPINFOHEADER*)data)->biClrUsed = header.biClrUsed;
    ::GlobalUnlock(block);
    if (lines == 0) {
        ::GlobalFree(block);
        return NULL;
    }
    // Empty has already run, so the block is stored without releasing anything.
    m_hDIB = block;
    if (palette != NULL) {
        SetPaletteUsage(palette, 0);
        InitPalette(NULL);
    }
    return m_hDIB;
}

int CQVDIB::Paint(CDC* dc, const CRect& dest, const CRect& src)
{
    char* header = Lock();
    if (dc == NULL || header == NULL) {
        if (header != NULL)
            Unlock();
        return 0;
    }
    // Selecting the palette as a background palette keeps painting from taking over the system
    // palette from the foreground window.
    HPALETTE old = m_pPalette != NULL ? ::SelectPalette(dc->m_hDC, (HPALETTE)m_pPalette->m_hObject, TRUE) : NULL;
    if (m_pPalette != NULL)
        ::RealizePalette(dc->m_hDC);
    ::SetStretchBltMode(dc->m_hDC, COLORONCOLOR);
    CSize size = GetSize(header);
    int result;
    // Equal sizes take the unstretched path. Any difference in width or height stretches, and
    // COLORONCOLOR drops rows and columns instead of blending them.
    if (dest.Width() == src.Width() && dest.Height() == src.Height()) {
        result = ::SetDIBitsToDevice(dc->m_hDC, dest.left, dest.top, dest.Width(), dest.Height(), src.left,
                                     size.cy - src.Height() - src.top, 0, (UINT)size.cy, FindDIBBits(header),
                                     (BITMAPINFO*)header, DIB_RGB_COLORS);
    } else {
        // src counts rows from the picture's top; StretchDIBits counts them from its last row.
        const int top = std::abs(size.cy) - src.bottom;
        // With the same example, src.bottom 30 gives 100 - 30 = 70.
        result = ::StretchDIBits(dc->m_hDC, dest.left, dest.top, dest.Width(), dest.Height(), src.left, top,
                                 src.Width(), src.Height(), FindDIBBits(header), (BITMAPINFO*)header,
                                 DIB_RGB_COLORS, SRCCOPY);
    }
    if (old != NULL)
        ::SelectPalette(dc->m_hDC, old, TRUE);
    Unlock();
    // The GDI result is returned: the number of lines painted, or 0 on failure.
    return result;
}

int CQVDIB::Capture(RECT* rect)
{
    if (rect == NULL)
        return 0;
    HDC display = ::CreateDCA("DISPLAY", NULL, NULL, NULL);
    HDC memory = ::CreateCompatibleDC(display);
    // rect is in screen coordinates, and its width and height size the captured bitmap.
    const int width = rect->right - rect->left;
    const int height = rect->bottom - rect->top;
    HBITMAP bitmap = ::CreateCompatibleBitmap(display, width, height);
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    // A screen that cannot be read (no display, another desktop) gives no image, not a black one.
    const BOOL copied = ::BitBlt(memory, 0, 0, width, height, display, rect->left, rect->top, SRCCOPY);
    ::SelectObject(memory, old);
    ::DeleteDC(memory);
    ::DeleteDC(display);
    if (!copied) {
        ::DeleteObject(bitmap);
        return 0;
    }
    CPalette system;
    // Converting into a local object leaves this image untouched when BitmapToDIB fails. Only a
    // complete result replaces it, through Detach and Take.
    CQVDIB converted;
    // The system palette is passed only when it can be read; otherwise the colours are converted
    // without one.
    bool withPalette = GetSystemPalette(&system) != 0;
    HDIB image = converted.BitmapToDIB(bitmap, withPalette ? &system : NULL);
    ::DeleteObject(bitmap);
    if (image == NULL)
        return 0;
    Take(converted.Detach());
    return 1;
}

// --- Resizing -----------------------------------------------------------------------------

int CQVDIB::ResizeDIB(DWORD width, DWORD height)
{
    char* header = Lock();
    if (header == NULL)
        return 0;
    // GlobalSize is the block's real size, which may exceed the size asked for. It bounds the
    // check that the old image fits.
    HDIB block = ResizedBlock(header, ::GlobalSize(m_hDIB), width, height);
    Unlock();
    if (block == NULL)
        return 0;
    ::GlobalFree(m_hDIB);
    m_hDIB = block;
    return 1;
}

// The image of header (a block of blockSize bytes) resized to width x height in a new block;
// null for images of fewer than 8 bits, compressed ones, sizes that do not fit the block, an
// empty size or results too large for a block. The result keeps the image's row order.
HDIB CQVDIB::ResizedBlock(char* header, unsigned long long blockSize, DWORD width, DWORD height)
{
    BITMAPINFOHEADER* info = (BITMAPINFOHEADER*)header;
    // Only whole bytes per pixel are handled: 1- and 4-bit images give 0 and are refused, while 16
    // bits give 2, 24 give 3 and 32 give 4.
    const int bytesPerPixel = IsInfoHeader(header) ? info->biBitCount / 8 : 0;
    if (bytesPerPixel < 1 || IsRunLength(info->biCompression) || width == 0 || height == 0 ||
        width > (DWORD)LONG_MAX || height > (DWORD)LONG_MAX)
        return NULL;
    const bool topDown = info->biHeight < 0;
    // The prefix covers the header, the masks and the colour table, all copied unchanged into the
    // new block.
    const DWORD prefix = (DWORD)(FindDIBBits(header) - header);
    const long oldWidth = info->biWidth;
    const long oldHeight = info->biHeight < 0 ? -info->biHeight : info->biHeight;
    const unsigned long long oldRow = RowSize(oldWidth, info->biBitCount);
    // New rows are padded to 4 bytes; for example, 5 pixels of 3 bytes take 16 bytes.
    const unsigned long long newRow = ((unsigned long long)width * bytesPerPixel + 3) / 4 * 4;
    const unsigned long long newImage = newRow * height;
    // The old pixels must lie inside the block, the new image must fit biSizeImage's 32 bits, and
    // the whole block must fit a SIZE_T.
    if (prefix + oldRow * oldHeight > blockSize || newImage > 0xFFFFFFFFull || prefix + newImage > (SIZE_T)-1)
        return NULL;
    HDIB block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, (SIZE_T)(prefix + newImage));
    if (block == NULL)
        return NULL;
    BYTE* target = (BYTE*)::GlobalLock(block);
    memcpy(target, header, prefix);
    BITMAPINFOHEADER* newInfo = (BITMAPINFOHEADER*)target;
    newInfo->biWidth = (LONG)width;
    newInfo->biHeight = topDown ? -(LONG)height : (LONG)height;
    newInfo->biSizeImage = (DWORD)newImage;
    const BYTE* source = (const BYTE*)header + prefix;
    BYTE* out = target + prefix;
    // Scaling is nearest-neighbour: each source column and row is copied its count of times, and a
    // count of 0 drops it. The counts add up to width and height, so each row and the block are
    // filled exactly.
    const std::vector<int> columns = CopyCounts(oldWidth, (long)width);
    // The rows' copy counts run from the bottom row up; a top-down image holds its rows the
    // other way round, so that both orders of one picture give the same picture.
    std::vector<int> rows = CopyCounts(oldHeight, (long)height);
    if (topDown)
        std::reverse(rows.begin(), rows.end());
    std::vector<BYTE> row((size_t)newRow);
    for (long y = 0; y < oldHeight; ++y) {
        if (rows[y] <= 0)
            continue;
        // Clearing the buffer keeps each row's padding bytes zero.
        std::fill(row.begin(), row.end(), 0);
        BYTE* at = row.data();
        const BYTE* sourceRow = source + y * oldRow;
        for (long x = 0; x < oldWidth; ++x) {
            for (int c = 0; c < columns[x]; ++c, at += bytesPerPixel)
                memcpy(at, sourceRow + x * bytesPerPixel, bytesPerPixel);
        }
        // Each kept source row is written rows[y] times in succession, so the output keeps the
        // source's row order.
        for (int r = 0; r < rows[y]; ++r, out += newRow)
            memcpy(out, row.data(), (size_t)newRow);
    }
    ::GlobalUnlock(block);
    return block;
}

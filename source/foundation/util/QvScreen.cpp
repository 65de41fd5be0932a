// Screen colour queries: QVGetColorResolution and the helpers behind the application base's.
#include "foundation/util/QvScreen.h"
#include "foundation/util/wtools.h"

namespace {

// Cached depth; -1 means the screen has not been queried yet.
int s_colorDepth = -1;

} // namespace

int QvScreenDepth()
{
    HWND desktop = ::GetDesktopWindow();
    HDC dc = ::GetDC(desktop);
    if (dc == NULL)
        return 0;
    int depth = ::GetDeviceCaps(dc, BITSPIXEL) * ::GetDeviceCaps(dc, PLANES);
    ::ReleaseDC(desktop, dc);
    return depth;
}

int QvScreenPaletteKind(int depth)
{
    HWND desktop = ::GetDesktopWindow();
    HDC dc = desktop ? ::GetDC(desktop) : NULL;
    if (dc == NULL)
        return -1;
    int kind = (::GetDeviceCaps(dc, RASTERCAPS) & RC_DIBTODEV) ? 1 : 0;
    if (depth >= 12 && ::GetDeviceCaps(dc, SIZEPALETTE) == 0)
        kind = 2;
    ::ReleaseDC(desktop, dc);
    return kind;
}

int QVGetColorResolution(int kind, int refresh)
{
    // A refresh of 1 queries the screen again; any other value uses the cache.
    if (s_colorDepth == -1 || refresh == 1)
        s_colorDepth = QvScreenDepth();
    if (kind == 1)
        return s_colorDepth;
    // Kind 1 asks for the depth itself. Any other kind gets the palette kind: -1 below 8 bits, and
    // 1 when no device context is available. A 32-bit screen without a palette gives 2.
    if (s_colorDepth < 8)
        return -1;
    int paletteKind = QvScreenPaletteKind(s_colorDepth);
    return paletteKind < 0 ? 1 : paletteKind;
}

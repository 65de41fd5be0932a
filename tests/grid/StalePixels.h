#pragma once
// Whether a window shows what it holds: what was posted to the thread is dispatched and what
// waits to be painted is painted; then the window's pixels are read, the whole window (frame
// and scroll bars included) is repainted and read again. A pixel that changed was stale. On
// failure both pictures are written to the temporary folder as <name>-vorher.bmp and
// <name>-nachher.bmp.
#include <gtest/gtest.h>
#include <windows.h>
#include <algorithm>
#include <string>
#include "PixelCanvas.h"

namespace StalePixels {

inline void DispatchPending()
{
    MSG msg;
    for (int i = 0; i < 10000 && ::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE); ++i)
        ::DispatchMessageA(&msg);
}

inline void Read(HWND hwnd, PixelCanvas& canvas)
{
    HDC dc = ::GetWindowDC(hwnd);
    ::BitBlt(canvas.dc(), 0, 0, canvas.width(), canvas.height(), dc, 0, 0, SRCCOPY);
    ::ReleaseDC(hwnd, dc);
}

inline std::string PicturePath(const char* name, const char* when)
{
    char folder[MAX_PATH] = "";
    ::GetTempPathA(MAX_PATH, folder);
    return std::string(folder) + name + "-" + when + ".bmp";
}

} // namespace StalePixels

inline ::testing::AssertionResult ShowsWhatItHolds(HWND hwnd, const char* name)
{
    StalePixels::DispatchPending();
    RECT frame;
    ::GetWindowRect(hwnd, &frame);
    int width = frame.right - frame.left, height = frame.bottom - frame.top;
    PixelCanvas before(width, height, RGB(1, 2, 3)), after(width, height, RGB(1, 2, 3));
    StalePixels::Read(hwnd, before);
    ::RedrawWindow(hwnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    StalePixels::Read(hwnd, after);
    long stale = 0;
    RECT bounds = {width, height, -1, -1};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (before.at(x, y) != after.at(x, y)) {
                ++stale;
                bounds.left = std::min(bounds.left, (LONG)x);
                bounds.top = std::min(bounds.top, (LONG)y);
                bounds.right = std::max(bounds.right, (LONG)x + 1);
                bounds.bottom = std::max(bounds.bottom, (LONG)y + 1);
            }
    if (stale == 0)
        return ::testing::AssertionSuccess();
    std::string vorher = StalePixels::PicturePath(name, "vorher"), nachher = StalePixels::PicturePath(name, "nachher");
    before.Save(vorher.c_str());
    after.Save(nachher.c_str());
    return ::testing::AssertionFailure() << name << ": " << stale << " Pixel veraltet in (" << bounds.left << ", "
                                         << bounds.top << ") bis (" << bounds.right << ", " << bounds.bottom
                                         << "); Bilder " << vorher << " und " << nachher;
}

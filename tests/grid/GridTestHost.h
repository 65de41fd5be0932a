#pragma once
// A visible top-level window that hosts grids in tests and records the grid's private
// messages (0x627 to 0x643) that reach it, sent or posted.
#include <gtest/gtest.h>
#include <vector>
#include "grid/sheet/QorSheet.h"
#include "grid/sheet/SheetMessages.h"

struct GridNote {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class GridTestHost : public ::testing::Test {
protected:
    static std::vector<GridNote>& Notes()
    {
        static std::vector<GridNote> notes;
        return notes;
    }
    static LRESULT CALLBACK HostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message >= WM_SS_LCLICKED && message <= WM_SS_CURSORCHANGED)
            Notes().push_back({message, wParam, lParam});
        return ::DefWindowProcA(hwnd, message, wParam, lParam);
    }
    void SetUp() override
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = HostProc;
        wc.hInstance = ::GetModuleHandleA(NULL);
        wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
        wc.lpszClassName = "GridTestHost";
        ::RegisterClassA(&wc);
        host = ::CreateWindowExA(0, "GridTestHost", "Gastgeber", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, NULL, NULL,
                                 wc.hInstance, NULL);
        ASSERT_TRUE(host != NULL);
        Notes().clear();
    }
    void TearDown() override { ::DestroyWindow(host); }
    CWnd* Parent() { return CWnd::FromHandle(host); }
    // A borderless child grid of the given client size at (x, y).
    void CreateGrid(CQorSheet& sheet, int width, int height, int x = 10, int y = 40, UINT id = 77)
    {
        ASSERT_EQ(1, sheet.Create(WS_CHILD | WS_VISIBLE, CRect(x, y, x + width, y + height), Parent(), id));
    }
    // Dispatches what was posted; the notes of this kind that reached the host.
    std::vector<GridNote> Pumped(UINT message)
    {
        MSG msg;
        while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&msg);
        std::vector<GridNote> found;
        for (const GridNote& note : Notes())
            if (note.message == message)
                found.push_back(note);
        return found;
    }
    HWND host = NULL;
};

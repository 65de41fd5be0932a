// The process's GDI+ start-up shared by several holders.
#include <gtest/gtest.h>
#include <memory>
#include <objidl.h>
#include <gdiplus.h>
#include "controls/misc/GdiPlusSession.h"

namespace {
bool MarkerExists()
{
    // The marker is a named file mapping. If it opens, some holder in this process has created it.
    HANDLE marker = ::OpenFileMappingA(FILE_MAP_READ, FALSE, CGdiPlusSession::MarkerName());
    if (marker == NULL)
        return false;
    ::CloseHandle(marker);
    return true;
}

bool GdiPlusDraws()
{
    // Paints a 4 x 4 ARGB bitmap through GDI+. Any status other than Ok counts as failure.
    Gdiplus::Bitmap bitmap(4, 4, PixelFormat32bppARGB);
    Gdiplus::Graphics graphics(&bitmap);
    Gdiplus::SolidBrush brush(Gdiplus::Color(255, 10, 20, 30));
    if (graphics.FillRectangle(&brush, 0, 0, 4, 4) != Gdiplus::Ok)
        return false;
    Gdiplus::Color pixel;
    // 0xFF0A141E is the brush's colour (255, 10, 20, 30) written as ARGB.
    return bitmap.GetPixel(1, 1, &pixel) == Gdiplus::Ok && pixel.GetValue() == 0xFF0A141E;
}
}

TEST(GdiPlusSession, MarkerNamesTheProcessInHex)
{
    char expected[64];
    // The name holds the process id in lower-case hex, so each process has a marker of its own.
    sprintf(expected, "GDIPlusInitID=%x", (unsigned)::GetCurrentProcessId());
    EXPECT_STREQ(expected, (const char*)CGdiPlusSession::MarkerName());
}

TEST(GdiPlusSession, SessionWithoutStartLeavesGdiPlusAlone)
{
    // false asks the session not to start GDI+, so it holds nothing and no marker appears.
    CGdiPlusSession idle(false);
    EXPECT_FALSE(idle.IsHolding());
    EXPECT_FALSE(MarkerExists());
}

TEST(GdiPlusSession, GdiPlusRunsUntilTheLastHolderGoes)
{
    // A unique_ptr is used so the first holder can be destroyed halfway through the test.
    auto first = std::make_unique<CGdiPlusSession>(true);
    EXPECT_TRUE(MarkerExists());
    EXPECT_TRUE(first->IsHolding());
    CGdiPlusSessionPtr second(true);
    EXPECT_TRUE(second->IsHolding());

    // The one that started GDI+ goes first; the other still paints.
    first.reset();
    EXPECT_TRUE(MarkerExists());
    EXPECT_TRUE(GdiPlusDraws());
}

TEST(GdiPlusSession, LastHolderShutsDownAndANewSessionStartsAgain)
{
    {
        CGdiPlusSessionPtr first(true);
        CGdiPlusSessionPtr second(true);
        EXPECT_TRUE(MarkerExists());
    }
    // Both holders left the scope, and the marker went with the last one.
    EXPECT_FALSE(MarkerExists());
    CGdiPlusSession again(true);
    EXPECT_TRUE(again.IsHolding());
    EXPECT_TRUE(MarkerExists());
    EXPECT_TRUE(GdiPlusDraws());
}

TEST(GdiPlusSession, MarkerOfAnotherModuleIsRespected)
{
    // Another module of the process started GDI+ and marked it.
    HANDLE foreign = ::CreateFileMappingA(INVALID_HANDLE_VALUE, NULL, PAGE_READWRITE, 0, 4, CGdiPlusSession::MarkerName());
    // The test's own mapping, of 4 bytes, stands for another module's marker.
    ASSERT_NE((HANDLE)NULL, foreign);
    {
        CGdiPlusSession session(true);
        EXPECT_TRUE(session.IsHolding());
    }
    // Our session did not start GDI+, so it leaves the other module's marker alone.
    EXPECT_TRUE(MarkerExists());
    ::CloseHandle(foreign);
    // Closing the test's handle drops the last reference, so the named mapping no longer exists.
    EXPECT_FALSE(MarkerExists());
}

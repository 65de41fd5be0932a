// The sample host's dialogs, as its resources define them: every text fits its control in the
// dialog font the prefix gives them.
#include <gtest/gtest.h>
#include <windows.h>
#include <set>
#include "DialogLayout.h"
#include "layout_samples.h"
#include "../../resources/Demo/resource.h"
#include "controls/edit/QorEdit.h"

namespace {
// The host registers the library's button and grid classes before it opens a dialog that names them;
// the check measures only the system's controls, so plain windows stand in for them here.
void RegisterLibraryClassStandIns()
{
    for (const char* name : {"QorBmpBttn", "QorSelBtn", "QorCurBtn", "QorSheet"}) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(NULL);
        wc.lpszClassName = name;
        wc.style = CS_GLOBALCLASS;
        RegisterClassA(&wc);
    }
}
}

TEST(DemoDialogs, EveryTextFitsItsControl)
{
    RegisterLibraryClassStandIns();
    HMODULE host = LoadLibraryExA("DemoHost.exe", NULL, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(host, nullptr) << GetLastError();
    ASSERT_NE(FindResourceA(host, MAKEINTRESOURCEA(IDD_DEMO_ZAHLUNG), RT_DIALOG), nullptr);
    // The host's dialogs name the library's edit classes.
    ASSERT_EQ(1, CQorEdit::RegisterControlClasses((HINSTANCE)host));
    std::vector<ClippedText> clipped = FindClippedTexts(host);
    EXPECT_TRUE(clipped.empty()) << Describe(clipped);
    FreeLibrary(host);
}

// The check finds cut texts: a label too narrow for its word, a label whose words wrap onto a
// line it has no room for, a check box and a push button too narrow for their caption, and an
// owner-drawn button too narrow for the caption part of its window text.
TEST(DialogLayoutCheck, FindsExactlyTheControlsThatCutTheirText)
{
    std::vector<ClippedText> clipped = FindClippedTexts(GetModuleHandleA(NULL));
    std::set<int> ids;
    for (const ClippedText& c : clipped) {
        EXPECT_EQ(c.dialog, "#" + std::to_string(IDD_LAYOUT_SAMPLES));
        EXPECT_TRUE(c.needed.cx > c.room.cx || c.needed.cy > c.room.cy) << c.control;
        ids.insert(c.control);
    }
    EXPECT_EQ(ids, (std::set<int>{IDC_SAMPLE_NARROW, IDC_SAMPLE_WRAPS, IDC_SAMPLE_CHECK_NARROW,
                                  IDC_SAMPLE_BUTTON_NARROW, IDC_SAMPLE_OWNERDRAW_NARROW}))
        << Describe(clipped);
}

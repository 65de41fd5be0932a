// The application base: start-up, host palette, small font, printer orientation, Windows
// version, debug flag and scoped locale.
#include <gtest/gtest.h>

#include <locale.h>

#include "FoundationHost.h"
#include "TempDir.h"
#include "foundation/app/QvModuleInfo.h"
#include "foundation/util/QvScopeLocale.h"
#include "foundation/app/QvToolLib.h"
#include "foundation/util/wtools.h"

namespace {

void ExpectConstructedState(CTestHostApp& fresh)
{
    EXPECT_STREQ(fresh.m_strPaletteName, "QORPALETTE");
    EXPECT_EQ(fresh.m_nDefaultLocation, 0);
    EXPECT_EQ(fresh.m_bPaletteLoaded, 0);
    EXPECT_EQ(fresh.m_nBtrieveOpen, 0);
    EXPECT_EQ(fresh.m_nBtrieveCreate, 0);
    EXPECT_EQ(fresh.m_lErrorNumber, 0);
    EXPECT_TRUE(fresh.m_strGlobalIniDir.IsEmpty());
    EXPECT_EQ(fresh.m_smallFont.GetSafeHandle(), (HGDIOBJ)NULL);
    EXPECT_EQ(fresh.m_palette.GetSafeHandle(), (HGDIOBJ)NULL);
    EXPECT_TRUE(fresh.GetUniqueIdentifier().IsEmpty());
    EXPECT_TRUE(fresh.IsKindOf(RUNTIME_CLASS(CQVAppBase)));
    EXPECT_TRUE(fresh.IsKindOf(RUNTIME_CLASS(CWinApp)));
}

} // namespace

TEST(AppBase, ConstructedState)
{
    AFX_MODULE_STATE* state = AfxGetModuleState();
    CWinApp* current = state->m_pCurrentWinApp;
    {
        CTestHostApp fresh;
        ExpectConstructedState(fresh);
    }
    state->m_pCurrentWinApp = current;
    EXPECT_EQ(AfxGetApp(), &theApp);
}

TEST(AppBase, InitInstanceReadsBtrieveSettingsMachineWideAndMakesTheFont)
{
    std::string name = UniqueProfileName();
    std::string key = "Software\\Quorvel\\" + name + "\\Btrieve";
    Reg::WriteText(HKEY_LOCAL_MACHINE, key, "Create", "3");
    Reg::WriteText(HKEY_LOCAL_MACHINE, key, "Open", "4");
    Reg::WriteText(HKEY_CURRENT_USER, key, "Open", "99");
    theApp.SetProfileName("Quorvel", name.c_str(), 0);
    EXPECT_TRUE(theApp.CQVAppBase::InitInstance());
    EXPECT_EQ(theApp.m_nBtrieveCreate, 3);
    EXPECT_EQ(theApp.m_nBtrieveOpen, 4);
    EXPECT_NE(theApp.m_smallFont.GetSafeHandle(), (HGDIOBJ)NULL);
    EXPECT_EQ(theApp.m_bPaletteLoaded, theApp.GetColorResolution(0) == 1 ? 1 : 0)
        << "the host palette is loaded only on palette displays";
    Reg::DeleteTree(HKEY_LOCAL_MACHINE, "Software\\Quorvel\\" + name);
    Reg::DeleteTree(HKEY_CURRENT_USER, "Software\\Quorvel\\" + name);
}

TEST(AppBase, SmallFontIsThinEightPointMsSansSerif)
{
    EXPECT_EQ(theApp.CreateSmallFont(), 0);
    LOGFONT font;
    ASSERT_EQ(::GetObjectA(theApp.m_smallFont.GetSafeHandle(), sizeof(font), &font), (int)sizeof(font));
    HDC screen = ::GetDC(NULL);
    int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(NULL, screen);
    EXPECT_EQ(font.lfHeight, -::MulDiv(8, dpi, 72));
    EXPECT_EQ(font.lfWeight, FW_THIN);
    EXPECT_STREQ(font.lfFaceName, "MS SANS SERIF");
    EXPECT_EQ(theApp.CreateSmallFont(), 0) << "a second call replaces the font";
}

TEST(AppBase, PaletteFromTheHostBitmapColourTable)
{
    ASSERT_EQ(theApp.LoadPalette("QORPALETTE"), 1);
    ASSERT_NE(theApp.m_palette.GetSafeHandle(), (HGDIOBJ)NULL);
    PALETTEENTRY entries[4] = {};
    ASSERT_EQ(::GetPaletteEntries((HPALETTE)theApp.m_palette.GetSafeHandle(), 0, 4, entries), 3u)
        << "the used-colour count of the header sizes the palette";
    EXPECT_EQ(RGB(entries[0].peRed, entries[0].peGreen, entries[0].peBlue), RGB(0x11, 0x22, 0x33));
    EXPECT_EQ(RGB(entries[1].peRed, entries[1].peGreen, entries[1].peBlue), RGB(0x80, 0, 0));
    EXPECT_EQ(RGB(entries[2].peRed, entries[2].peGreen, entries[2].peBlue), RGB(0, 0xFF, 0));
    EXPECT_EQ(entries[0].peFlags, 0);
    EXPECT_EQ(theApp.LoadPalette("KEINPALETTE"), 0);
    EXPECT_EQ(theApp.m_palette.GetSafeHandle(), (HGDIOBJ)NULL) << "the old palette is deleted first";
}

TEST(AppBase, PaletteSizeFollowsBitDepthWithoutUsedColourCount)
{
    ASSERT_EQ(theApp.LoadPalette("PAL256"), 1);
    PALETTEENTRY entries[257] = {};
    ASSERT_EQ(::GetPaletteEntries((HPALETTE)theApp.m_palette.GetSafeHandle(), 0, 257, entries), 256u);
    EXPECT_EQ(RGB(entries[200].peRed, entries[200].peGreen, entries[200].peBlue), RGB(200, 55, 100));
    EXPECT_EQ(theApp.LoadPalette("RGB24"), 0) << "a bitmap without colour table gives no palette";
    EXPECT_EQ(theApp.m_palette.GetSafeHandle(), (HGDIOBJ)NULL);
}

// A damaged bitmap resource whose header claims more colours, or a longer header, than the
// resource holds gives no palette; nothing is read beyond the resource.
TEST(AppBase, DamagedPaletteResourceIsRefused)
{
    const char* const damaged[] = {
        "BADCOUNT",    // 16 million used colours, three in the table
        "BADTABLE",    // 300 used colours, three in the table
        "BADHEADER",   // a header size of 256 MB
        "SHORTHEADER", // a resource shorter than a header
    };
    for (const char* name : damaged) {
        ASSERT_EQ(theApp.LoadPalette("QORPALETTE"), 1);
        EXPECT_EQ(theApp.LoadPalette(name), 0) << name;
        EXPECT_EQ(theApp.m_palette.GetSafeHandle(), (HGDIOBJ)NULL) << name;
    }
}

TEST(AppBase, PaletteIsEnabledExactlyWhenLoaded)
{
    theApp.m_bPaletteLoaded = 0;
    EXPECT_EQ(theApp.bIsPaletteEnabled(), 0);
    theApp.m_bPaletteLoaded = 1;
    EXPECT_EQ(theApp.bIsPaletteEnabled(), 1);
}

TEST(AppBase, ChangeOrientationOfThePrinterDefaults)
{
    HGLOBAL saved = theApp.m_hDevMode;
    theApp.m_hDevMode = NULL;
    EXPECT_EQ(theApp.ChangeOrientation(1), 0xFFFFFFFFu);
    HGLOBAL mode = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DEVMODE));
    theApp.m_hDevMode = mode;
    EXPECT_EQ(theApp.ChangeOrientation(0), 0u);
    DEVMODE* dm = (DEVMODE*)::GlobalLock(mode);
    EXPECT_EQ(dm->dmOrientation, DMORIENT_LANDSCAPE);
    ::GlobalUnlock(mode);
    EXPECT_EQ(theApp.ChangeOrientation(1), 0u);
    dm = (DEVMODE*)::GlobalLock(mode);
    EXPECT_EQ(dm->dmOrientation, DMORIENT_PORTRAIT);
    ::GlobalUnlock(mode);
    theApp.m_hDevMode = saved;
    ::GlobalFree(mode);
}

TEST(AppBase, WindowsVersionAsNumber)
{
    DWORD version = ::GetVersion();
    double expected = LOBYTE(LOWORD(version)) + HIBYTE(LOWORD(version)) / 10.0;
    EXPECT_NEAR(theApp.GetWinVersion(), expected, 1e-9);
}

TEST(AppBase, FirstDocumentTemplateInTheOrderAdded)
{
    EXPECT_EQ(theApp.GetFirstDocTemplate(), nullptr);
    CDocTemplate* pFirst = new CDocTemplate(1);
    theApp.AddDocTemplate(pFirst);
    theApp.AddDocTemplate(new CDocTemplate(2));
    EXPECT_EQ(theApp.GetFirstDocTemplate(), pFirst);
}

// Two documents, each shown in two MDI children, and one without a view: closing the MDI
// windows closes the frame of each document's first view and leaves the others.
TEST(AppBase, CloseAllMdiClosesTheFirstViewsFrameOfEachDocument)
{
    CMDIFrameWnd main;
    ASSERT_TRUE(main.Create(NULL, "Dokumente", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400)));
    CDocTemplate* pTemplate = new CDocTemplate(1);
    theApp.AddDocTemplate(pTemplate);
    CDocument docs[3];
    CMDIChildWnd children[4];
    CView views[4];
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(children[i].Create(NULL, "Fenster", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                       CFrameWnd::rectDefault, &main));
        ASSERT_TRUE(views[i].Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &children[i],
                                    AFX_IDW_PANE_FIRST));
        docs[i / 2].AddView(&views[i]);
    }
    for (CDocument& doc : docs) pTemplate->AddDocument(&doc);
    HWND frames[4];
    for (int i = 0; i < 4; ++i) frames[i] = children[i].m_hWnd;

    theApp.CloseAllMDI();

    EXPECT_FALSE(::IsWindow(frames[0])) << "first view of the first document";
    EXPECT_TRUE(::IsWindow(frames[1]));
    EXPECT_FALSE(::IsWindow(frames[2])) << "first view of the second document";
    EXPECT_TRUE(::IsWindow(frames[3]));
    EXPECT_EQ(nullptr, views[0].m_hWnd) << "the view went with its frame";
    main.DestroyWindow();
}

TEST(AppBase, HostVersionNumber)
{
    EXPECT_STREQ(theApp.GetVersionNumber(), "11.00");
    EXPECT_STREQ(GetLibVersion(), "11.00");
}

TEST(StartUp, LibraryModuleAndLink)
{
    HMODULE loaded = ::GetModuleHandleA("QvTool.dll");
    ASSERT_NE(loaded, (HMODULE)NULL);
    EXPECT_EQ(GetQvToolDll(), (HINSTANCE)loaded);
    EXPECT_EQ(LinkQvToolLibrary(), 1);
    FARPROC undecorated = ::GetProcAddress(loaded, "LinkQvToolLibrary");
    ASSERT_NE(undecorated, (FARPROC)NULL) << "exported under its undecorated name";
    EXPECT_EQ(((int(WINAPI*)())undecorated)(), 1);
}

TEST(DebugFlag, CachedAndReadFromTheMachineKey)
{
    SetQvDebugMode(5);
    EXPECT_EQ(IsQvDebugMode(), 5);
    std::string saved;
    bool had = Reg::Read(HKEY_LOCAL_MACHINE, "Software\\Quorvel", "Debug", &saved);
    Reg::WriteText(HKEY_LOCAL_MACHINE, "Software\\Quorvel", "Debug", "7");
    EXPECT_EQ(IsQvDebugMode(), 5) << "the cache is not refreshed";
    SetQvDebugMode(-1);
    EXPECT_EQ(IsQvDebugMode(), 7);
    HKEY key;
    ASSERT_EQ(::RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Quorvel", 0, KEY_WRITE, &key), ERROR_SUCCESS);
    ::RegDeleteValueA(key, "Debug");
    SetQvDebugMode(-1);
    EXPECT_EQ(IsQvDebugMode(), 0);
    if (had)
        ::RegSetValueExA(key, "Debug", 0, REG_SZ, (const BYTE*)saved.data(), (DWORD)saved.size());
    ::RegCloseKey(key);
}

TEST(ScopeLocale, RestoresThePreviousLocale)
{
    std::string before = setlocale(LC_ALL, NULL);
    {
        CQvScopeLocale scope(LC_NUMERIC, "German");
        char text[32];
        snprintf(text, sizeof(text), "%.1f", 1.5);
        EXPECT_STREQ(text, "1,5");
        scope.SetLocale(LC_NUMERIC, "C");
        snprintf(text, sizeof(text), "%.1f", 1.5);
        EXPECT_STREQ(text, "1.5");
    }
    EXPECT_EQ(std::string(setlocale(LC_ALL, NULL)), before);
    CQvScopeLocale empty;
    EXPECT_EQ(std::string(setlocale(LC_ALL, NULL)), before);
}

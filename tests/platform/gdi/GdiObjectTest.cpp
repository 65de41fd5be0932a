// GDI object wrappers: selection results, handle maps, fonts, bitmaps, palettes, regions.
#include <gtest/gtest.h>
#include <thread>
#include "DibCanvas.h"
#include "GdiTestResources.h"

namespace {

TEST(GdiSelect, SelectObjectReturnsThePreviousObjects)
{
    DibCanvas canvas(8, 8);
    CDC& dc = canvas.Dc();
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    CPen blue(PS_SOLID, 1, RGB(0, 0, 255));

    CPen* stock = dc.SelectObject(&red);
    ASSERT_NE(nullptr, stock);
    EXPECT_EQ(::GetStockObject(BLACK_PEN), stock->m_hObject);
    EXPECT_TRUE(stock->IsKindOf(RUNTIME_CLASS(CPen)));
    EXPECT_EQ(&red, dc.SelectObject(&blue));
    EXPECT_EQ(&blue, dc.GetCurrentPen());
    EXPECT_EQ(&blue, dc.SelectObject(stock));

    CFont font;
    ASSERT_TRUE(font.CreatePointFont(90, "Tahoma"));
    CFont* oldFont = dc.SelectObject(&font);
    ASSERT_NE(nullptr, oldFont);
    EXPECT_TRUE(oldFont->IsKindOf(RUNTIME_CLASS(CFont)));
    EXPECT_EQ(&font, dc.SelectObject(oldFont));

    CBrush brush(RGB(1, 2, 3));
    CGdiObject* oldBrush = dc.SelectObject(static_cast<CGdiObject*>(&brush));
    EXPECT_TRUE(oldBrush->IsKindOf(RUNTIME_CLASS(CBrush)));
    EXPECT_EQ(&brush, dc.SelectStockObject(NULL_BRUSH));
    EXPECT_EQ(::GetStockObject(NULL_BRUSH), dc.GetCurrentBrush()->m_hObject);
}

TEST(GdiSelect, SelectingABitmapReturnsTheDibAsCBitmap)
{
    DibCanvas canvas(8, 8);
    CBitmap other;
    ASSERT_TRUE(other.CreateCompatibleBitmap(&canvas.Dc(), 4, 4));
    CBitmap* previous = canvas.Dc().SelectObject(&other);
    ASSERT_NE(nullptr, previous);
    EXPECT_EQ(canvas.Bitmap(), previous->m_hObject);
    EXPECT_TRUE(previous->IsKindOf(RUNTIME_CLASS(CBitmap)));
    EXPECT_EQ(&other, canvas.Dc().SelectObject(previous));
}

TEST(GdiHandleMap, FromHandleGivesTheAttachedObjectOrAKindMatchingTemporary)
{
    CPen pen(PS_DASH, 1, RGB(9, 9, 9));
    EXPECT_EQ(&pen, CGdiObject::FromHandle(pen.m_hObject));
    EXPECT_EQ(&pen, CPen::FromHandle((HPEN)pen.m_hObject));

    HFONT raw = ::CreateFont(-12, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Tahoma");
    CGdiObject* temp = CGdiObject::FromHandle(raw);
    ASSERT_NE(nullptr, temp);
    EXPECT_TRUE(temp->IsKindOf(RUNTIME_CLASS(CFont)));
    EXPECT_EQ(temp, CFont::FromHandle(raw));
    EXPECT_EQ(nullptr, CGdiObject::FromHandle(NULL));

    AfxDeleteTempMaps();
    EXPECT_EQ((DWORD)OBJ_FONT, ::GetObjectType(raw)) << "a temporary wrapper must not delete its handle";
    EXPECT_TRUE(::DeleteObject(raw));
}

TEST(GdiHandleMap, DetachAndDeleteObject)
{
    CBrush brush(RGB(5, 6, 7));
    HGDIOBJ handle = brush.m_hObject;
    EXPECT_EQ(handle, brush.Detach());
    EXPECT_EQ(nullptr, brush.GetSafeHandle());
    EXPECT_NE(&brush, CGdiObject::FromHandle(handle));
    AfxDeleteTempMaps();

    CBrush owner;
    EXPECT_TRUE(owner.Attach(handle));
    EXPECT_TRUE(owner.DeleteObject());
    EXPECT_EQ(0u, (UINT)::GetObjectType(handle));
    EXPECT_FALSE(owner.DeleteObject());
    {
        CPen scoped(PS_SOLID, 1, 0);
        handle = scoped.m_hObject;
    }
    EXPECT_EQ(0u, (UINT)::GetObjectType(handle)) << "the destructor deletes the owned handle";
    CGdiObject* none = NULL;
    EXPECT_EQ(nullptr, none->GetSafeHandle());
}

TEST(GdiHandleMap, CreatingTwiceLeavesOnlyTheNewHandleMapped)
{
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(80, "Tahoma"));
    HGDIOBJ first = font.m_hObject;
    ASSERT_TRUE(font.CreatePointFont(100, "Tahoma"));
    EXPECT_NE(first, font.m_hObject);
    EXPECT_EQ(&font, CGdiObject::FromHandle(font.m_hObject));
    EXPECT_NE(&font, CGdiObject::FromHandle(first));
    EXPECT_TRUE(::DeleteObject(first));

    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    HMENU firstMenu = menu.m_hMenu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    EXPECT_EQ(nullptr, CMenu::FromHandlePermanent(firstMenu));
    EXPECT_EQ(&menu, CMenu::FromHandlePermanent(menu.m_hMenu));
    EXPECT_TRUE(::DestroyMenu(firstMenu));
    AfxDeleteTempMaps();
}

TEST(GdiHandleMap, CdcFromHandleTemporariesAreFreedWithoutDeletingTheDc)
{
    HDC raw = ::CreateCompatibleDC(NULL);
    CDC* temp = CDC::FromHandle(raw);
    ASSERT_NE(nullptr, temp);
    EXPECT_EQ(raw, temp->m_hDC);
    EXPECT_EQ(raw, temp->m_hAttribDC);
    EXPECT_EQ(temp, CDC::FromHandle(raw));
    CDC::DeleteTempMap();
    EXPECT_NE(0, ::GetDeviceCaps(raw, LOGPIXELSY)) << "the DC survives its temporary wrapper";

    CDC owner;
    ASSERT_TRUE(owner.Attach(raw));
    EXPECT_EQ(&owner, CDC::FromHandle(raw));
    EXPECT_EQ(raw, owner.Detach());
    EXPECT_EQ(nullptr, owner.GetSafeHdc());
    EXPECT_TRUE(::DeleteDC(raw));
}

struct Probe {
    static int live;
    HWND handle;
    explicit Probe(HWND h) : handle(h) { ++live; }
    ~Probe() { --live; }
};
int Probe::live = 0;

Probe* MakeProbe(HWND h) { return new Probe(h); }
void ReleaseProbe(Probe* p) { p->handle = NULL; }

CHandleMap<Probe, HWND>& ProbeMap() { return AfxThreadHandleMap<Probe, HWND>(&MakeProbe, &ReleaseProbe); }

TEST(GdiHandleMap, TemplateKeepsPermanentAndFreesTemporariesPerThread)
{
    Probe permanent((HWND)0x100);
    ProbeMap().SetPermanent((HWND)0x100, &permanent);
    int before = Probe::live;
    EXPECT_EQ(&permanent, ProbeMap().FromHandle((HWND)0x100));
    Probe* temp = ProbeMap().FromHandle((HWND)0x200);
    EXPECT_EQ(before + 1, Probe::live);
    EXPECT_EQ(temp, ProbeMap().FromHandle((HWND)0x200));
    EXPECT_EQ(temp, ProbeMap().LookupTemporary((HWND)0x200));
    EXPECT_EQ(nullptr, ProbeMap().LookupPermanent((HWND)0x200));

    Probe* otherThreads = NULL;
    std::thread worker([&] { otherThreads = ProbeMap().LookupPermanent((HWND)0x100); });
    worker.join();
    EXPECT_EQ(nullptr, otherThreads) << "maps are per thread";

    // A detached temporary stays usable until idle time, then goes.
    ProbeMap().RemoveHandle((HWND)0x200);
    EXPECT_EQ(nullptr, ProbeMap().LookupTemporary((HWND)0x200));
    EXPECT_EQ(before + 1, Probe::live);
    AfxDeleteTempMaps();
    EXPECT_EQ(before, Probe::live);
    EXPECT_EQ(&permanent, ProbeMap().LookupPermanent((HWND)0x100));

    Probe other((HWND)0x100);
    ProbeMap().RemoveHandle((HWND)0x100, &other);
    EXPECT_EQ(&permanent, ProbeMap().LookupPermanent((HWND)0x100)) << "only the owner removes its entry";
    ProbeMap().RemoveHandle((HWND)0x100, &permanent);
    EXPECT_EQ(nullptr, ProbeMap().LookupPermanent((HWND)0x100));
}

TEST(GdiHandleMap, EachThreadFreesOnlyItsOwnTemporaries)
{
    int liveBefore = Probe::live;
    ProbeMap().FromHandle((HWND)0x400);
    int liveInWorker = -1;
    HGDIOBJ workerFont = NULL;
    std::thread worker([&] {
        ProbeMap().FromHandle((HWND)0x401);
        CFont font;
        if (font.CreatePointFont(90, "Tahoma")) workerFont = font.m_hObject;
        AfxDeleteTempMaps();
        liveInWorker = Probe::live;
    });
    worker.join();
    EXPECT_EQ(liveBefore + 1, liveInWorker) << "the worker freed its own temporary only";
    EXPECT_NE(nullptr, ProbeMap().LookupTemporary((HWND)0x400));
    EXPECT_EQ(0u, (UINT)::GetObjectType(workerFont)) << "the worker's font was deleted with its object";
    AfxDeleteTempMaps();
    EXPECT_EQ(liveBefore, Probe::live);
}

TEST(GdiTools, BrushKindsAndPensDescribeThemselves)
{
    CBitmap pattern;
    const WORD bits[8] = { 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55 };
    ASSERT_TRUE(pattern.CreateBitmap(8, 8, 1, 1, bits));
    struct Case {
        const char* name;
        bool (*create)(CBrush&, CBitmap&);
        UINT style;
        COLORREF color;
    };
    const Case cases[] = {
        { "solid", [](CBrush& b, CBitmap&) { return b.CreateSolidBrush(RGB(1, 2, 3)) != 0; }, BS_SOLID, RGB(1, 2, 3) },
        { "hatch", [](CBrush& b, CBitmap&) { return b.CreateHatchBrush(HS_CROSS, RGB(4, 5, 6)) != 0; }, BS_HATCHED,
            RGB(4, 5, 6) },
        { "pattern", [](CBrush& b, CBitmap& p) { return b.CreatePatternBrush(&p) != 0; }, BS_PATTERN, CLR_INVALID },
        { "system", [](CBrush& b, CBitmap&) { return b.CreateSysColorBrush(COLOR_BTNFACE) != 0; }, BS_SOLID,
            ::GetSysColor(COLOR_BTNFACE) },
    };
    for (const Case& c : cases) {
        CBrush brush;
        ASSERT_TRUE(c.create(brush, pattern)) << c.name;
        LOGBRUSH lb;
        ASSERT_NE(0, brush.GetLogBrush(&lb)) << c.name;
        EXPECT_EQ(c.style, lb.lbStyle) << c.name;
        if (c.color != CLR_INVALID) {
            EXPECT_EQ(c.color, lb.lbColor) << c.name;
        }
    }

    CPen cosmetic(PS_DOT, 1, RGB(7, 8, 9));
    LOGPEN lp;
    ASSERT_NE(0, cosmetic.GetLogPen(&lp));
    EXPECT_EQ((UINT)PS_DOT, lp.lopnStyle);
    EXPECT_EQ(RGB(7, 8, 9), lp.lopnColor);

    LOGBRUSH geometricBrush = { BS_SOLID, RGB(0, 0, 255), 0 };
    CPen geometric;
    ASSERT_TRUE(geometric.CreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT, 5, &geometricBrush));
    EXPECT_EQ((UINT)OBJ_EXTPEN, geometric.GetObjectType());
    CGdiObject* wrapper = CGdiObject::FromHandle(::CreatePen(PS_SOLID, 1, 0));
    EXPECT_TRUE(wrapper->IsKindOf(RUNTIME_CLASS(CPen)));
    ::DeleteObject(wrapper->Detach());

    CBrush stock;
    ASSERT_TRUE(stock.CreateStockObject(GRAY_BRUSH));
    EXPECT_EQ(::GetStockObject(GRAY_BRUSH), stock.m_hObject);
}

TEST(GdiFont, CreateFontRoundTripsThroughGetLogFont)
{
    CFont font;
    ASSERT_TRUE(font.CreateFont(-17, 0, 0, 0, FW_BOLD, TRUE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Tahoma"));
    LOGFONT lf;
    ASSERT_EQ((int)sizeof(LOGFONT), font.GetLogFont(&lf));
    EXPECT_EQ(-17, lf.lfHeight);
    EXPECT_EQ(FW_BOLD, lf.lfWeight);
    EXPECT_EQ(TRUE, lf.lfItalic);
    EXPECT_EQ(ANSI_CHARSET, lf.lfCharSet);
    EXPECT_STREQ("Tahoma", lf.lfFaceName);

    CFont copy;
    ASSERT_TRUE(copy.CreateFontIndirect(&lf));
    LOGFONT back;
    copy.GetLogFont(&back);
    EXPECT_EQ(lf.lfHeight, back.lfHeight);
    EXPECT_EQ(lf.lfWeight, back.lfWeight);
    EXPECT_EQ(lf.lfItalic, back.lfItalic);
    EXPECT_EQ(lf.lfPitchAndFamily, back.lfPitchAndFamily);
    EXPECT_STREQ(lf.lfFaceName, back.lfFaceName);
}

TEST(GdiFont, PointFontHeightFollowsTheDeviceContext)
{
    struct Case {
        int tenths;
        int mapMode;
        int height;
    };
    const Case cases[] = {
        { 80, MM_TEXT, -11 }, // 8 pt at 96 dpi = 10.67 px
        { 100, MM_TEXT, -13 }, { 120, MM_TEXT, -16 }, { 120, MM_TWIPS, -240 }, // 16 px in twips
        { 100, MM_LOMETRIC, -34 }, // 13 px in tenths of a millimetre
    };
    for (const Case& c : cases) {
        DibCanvas canvas(4, 4);
        canvas.Dc().SetMapMode(c.mapMode);
        CFont font;
        ASSERT_TRUE(font.CreatePointFont(c.tenths, "Arial", &canvas.Dc()));
        LOGFONT lf;
        font.GetLogFont(&lf);
        EXPECT_EQ(c.height, lf.lfHeight) << c.tenths << " mode " << c.mapMode;
        EXPECT_STREQ("Arial", lf.lfFaceName);
    }
    CFont screen;
    ASSERT_TRUE(screen.CreatePointFont(80, "Tahoma"));
    LOGFONT lf;
    screen.GetLogFont(&lf);
    EXPECT_EQ(-11, lf.lfHeight);
    EXPECT_EQ(DEFAULT_CHARSET, lf.lfCharSet);
}

TEST(GdiBitmap, LoadBitmapFromTheExecutableResourcesByIdAndName)
{
    for (int byName = 0; byName < 2; ++byName) {
        CBitmap bitmap;
        ASSERT_TRUE(byName ? bitmap.LoadBitmap("TEST_STRIP") : bitmap.LoadBitmap(IDB_TEST_STRIP));
        BITMAP info;
        ASSERT_NE(0, bitmap.GetBitmap(&info));
        EXPECT_EQ(4, info.bmWidth);
        EXPECT_EQ(2, info.bmHeight);

        DibCanvas canvas(4, 2, RGB(1, 1, 1));
        CDC memory;
        memory.CreateCompatibleDC(&canvas.Dc());
        CBitmap* old = memory.SelectObject(&bitmap);
        canvas.Dc().BitBlt(0, 0, 4, 2, &memory, 0, 0, SRCCOPY);
        memory.SelectObject(old);
        EXPECT_EQ(RGB(255, 0, 0), canvas.Pixel(0, 0));
        EXPECT_EQ(RGB(0, 255, 0), canvas.Pixel(1, 0));
        EXPECT_EQ(RGB(0, 0, 255), canvas.Pixel(2, 0));
        EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(3, 0));
        EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(0, 1));
        EXPECT_EQ(RGB(255, 0, 255), canvas.Pixel(3, 1));
    }
    CBitmap missing;
    EXPECT_FALSE(missing.LoadBitmap(9999));
    EXPECT_EQ(nullptr, missing.GetSafeHandle());
}

TEST(GdiBitmap, LoadMappedBitmapTurnsTheGreysIntoButtonColours)
{
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadMappedBitmap(IDB_TEST_MAPPED));
    DibCanvas canvas(5, 1);
    CDC memory;
    memory.CreateCompatibleDC(&canvas.Dc());
    CBitmap* old = memory.SelectObject(&bitmap);
    canvas.Dc().BitBlt(0, 0, 5, 1, &memory, 0, 0, SRCCOPY);
    memory.SelectObject(old);
    EXPECT_EQ(::GetSysColor(COLOR_BTNTEXT), canvas.Pixel(0, 0));
    EXPECT_EQ(::GetSysColor(COLOR_BTNSHADOW), canvas.Pixel(1, 0));
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), canvas.Pixel(2, 0));
    EXPECT_EQ(::GetSysColor(COLOR_BTNHIGHLIGHT), canvas.Pixel(3, 0));
    EXPECT_EQ(RGB(255, 0, 0), canvas.Pixel(4, 0));
}

TEST(GdiBitmap, CreateBitmapAndBitsRoundTrip)
{
    const DWORD pixels[4] = { 0x00112233, 0x00445566, 0x00778899, 0x00AABBCC };
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(2, 2, 1, 32, pixels));
    DWORD back[4] = { 0 };
    EXPECT_EQ(sizeof(back), bitmap.GetBitmapBits(sizeof(back), back));
    EXPECT_EQ(0, memcmp(pixels, back, sizeof(back)));
    const DWORD changed[4] = { 1, 2, 3, 4 };
    EXPECT_EQ(sizeof(changed), bitmap.SetBitmapBits(sizeof(changed), changed));
    bitmap.GetBitmapBits(sizeof(back), back);
    EXPECT_EQ(0, memcmp(changed, back, sizeof(back)));
    EXPECT_EQ(CSize(0, 0), bitmap.SetBitmapDimension(20, 30));
    EXPECT_EQ(CSize(20, 30), bitmap.GetBitmapDimension());
}

TEST(GdiPalette, EntriesRoundTripAndSelectPaletteReturnsThePrevious)
{
    struct {
        LOGPALETTE head;
        PALETTEENTRY more[2];
    } pal = { { 0x300, 3, { { 10, 20, 30, 0 } } }, { { 40, 50, 60, 0 }, { 70, 80, 90, 0 } } };
    CPalette palette;
    ASSERT_TRUE(palette.CreatePalette(&pal.head));
    EXPECT_EQ(3, palette.GetEntryCount());
    PALETTEENTRY entries[3];
    EXPECT_EQ(3u, palette.GetPaletteEntries(0, 3, entries));
    EXPECT_EQ(40, entries[1].peRed);
    EXPECT_EQ(90, entries[2].peBlue);
    EXPECT_EQ(1u, palette.GetNearestPaletteIndex(RGB(41, 49, 60)));

    DibCanvas canvas(2, 2);
    CPalette* previous = canvas.Dc().SelectPalette(&palette, FALSE);
    ASSERT_NE(nullptr, previous);
    EXPECT_EQ(::GetStockObject(DEFAULT_PALETTE), previous->m_hObject);
    EXPECT_TRUE(previous->IsKindOf(RUNTIME_CLASS(CPalette)));
    canvas.Dc().RealizePalette();
    EXPECT_EQ(&palette, canvas.Dc().SelectPalette(previous, FALSE));
}

TEST(GdiRgn, CombineAndHitTest)
{
    CRgn a, b, sum;
    ASSERT_TRUE(a.CreateRectRgn(0, 0, 10, 10));
    ASSERT_TRUE(b.CreateRectRgnIndirect(CRect(20, 0, 30, 10)));
    ASSERT_TRUE(sum.CreateRectRgn(0, 0, 0, 0));
    EXPECT_EQ(COMPLEXREGION, sum.CombineRgn(&a, &b, RGN_OR));
    EXPECT_TRUE(sum.PtInRegion(5, 5));
    EXPECT_TRUE(sum.PtInRegion(CPoint(25, 5)));
    EXPECT_FALSE(sum.PtInRegion(15, 5));
    CRect box;
    sum.GetRgnBox(&box);
    EXPECT_EQ(CRect(0, 0, 30, 10), box);

    sum.SetRectRgn(CRect(100, 100, 110, 110));
    EXPECT_TRUE(sum.PtInRegion(105, 105));
    EXPECT_FALSE(sum.PtInRegion(5, 5));

    CRgn ellipse, round;
    ASSERT_TRUE(ellipse.CreateEllipticRgn(0, 0, 20, 20));
    EXPECT_TRUE(ellipse.PtInRegion(10, 10));
    EXPECT_FALSE(ellipse.PtInRegion(1, 1));
    ASSERT_TRUE(round.CreateRoundRectRgn(0, 0, 20, 20, 10, 10));
    EXPECT_TRUE(round.PtInRegion(10, 1));
    EXPECT_FALSE(round.PtInRegion(0, 0));
    EXPECT_EQ(SIMPLEREGION, round.CopyRgn(&a));
    EXPECT_TRUE(round.EqualRgn(&a));
}

} // namespace

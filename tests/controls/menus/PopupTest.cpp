// The owner-drawn pop-up menu and the bitmap drawing it uses.
#include <gtest/gtest.h>
#include "PixelCanvas.h"
#include "controls/menus/DrawBitmap.h"
#include "controls/menus/Popup.h"

namespace {
// MakeBitmap paints this colour where DrawBitmap is told to leave pixels transparent.
const COLORREF kMagenta = RGB(255, 0, 255);
// The background is distinct from every bitmap colour, so untouched pixels can be told from drawn
// ones.
const COLORREF kBack = RGB(0, 128, 0);

// A bitmap of the screen's format with the given pixels (row by row, top first).
void MakeBitmap(CBitmap& bitmap, int width, int height, const std::vector<COLORREF>& pixels)
{
    // The bitmap is made compatible with the screen DC, so it has the display's format rather than
    // a memory DC's monochrome one.
    CWindowDC screen(NULL);
    bitmap.CreateCompatibleBitmap(&screen, width, height);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    // The bitmap is selected into the memory DC so that SetPixel writes into it. It is deselected
    // again at the end, because GDI lets a bitmap sit in only one DC at a time and DrawBitmap
    // selects it again.
    CBitmap* old = dc.SelectObject(&bitmap);
    // Pixels are read row by row: pixel (x, y) is pixels[y * width + x], so the vector must hold
    // width * height entries.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            dc.SetPixel(x, y, pixels[y * width + x]);
    dc.SelectObject(old);
}

// 4 x 4: a red middle, white and cyan corners, magenta elsewhere.
void SampleBitmap(CBitmap& bitmap)
{
    const COLORREF r = RGB(255, 0, 0), m = kMagenta, w = RGB(255, 255, 255), c = RGB(0, 255, 255);
    MakeBitmap(bitmap, 4, 4, {w, m, m, c,  //
                              m, r, r, m,  //
                              m, r, r, m,  //
                              m, m, m, m});
}

// Builds what the system passes when it asks for a whole owner-drawn menu item to be drawn.
// itemData carries the popup's entry record, as the menu item stores it.
DRAWITEMSTRUCT ItemDraw(HDC dc, UINT id, _MI_DATA* data, UINT state, RECT rect)
{
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_MENU;
    dis.itemID = id;
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = state;
    dis.hDC = dc;
    dis.rcItem = rect;
    dis.itemData = (ULONG_PTR)data;
    return dis;
}
}

TEST(DrawBitmap, CentresAndLeavesTheTransparentColour)
{
    CBitmap bitmap;
    SampleBitmap(bitmap);
    PixelCanvas canvas(20, 20, kBack);
    CRect rect(0, 0, 20, 20);
    // The last argument 0 draws the normal look. A 4 x 4 bitmap in a 20 x 20 rect starts at (20 -
    // 4) / 2 = 8.
    DrawBitmap(CDC::FromHandle(canvas.dc()), &bitmap, rect, kMagenta, 0);
    EXPECT_EQ(RGB(255, 0, 0), canvas.at(9, 9));       // the middle lands at (8..11)
    EXPECT_EQ(RGB(255, 255, 255), canvas.at(8, 8));
    EXPECT_EQ(RGB(0, 255, 255), canvas.at(11, 8));
    EXPECT_EQ(kBack, canvas.at(9, 8));                 // magenta lets the background through
    EXPECT_EQ(kBack, canvas.at(7, 7));
    // Only the 2 x 2 red middle reaches the canvas, so the count is 4.
    EXPECT_EQ(4, canvas.Count(RGB(255, 0, 0)));
}

TEST(DrawBitmap, DisabledLookIsEmbossedAndDropsLightColours)
{
    CBitmap bitmap;
    SampleBitmap(bitmap);
    PixelCanvas canvas(20, 20, kBack);
    CRect rect(0, 0, 20, 20);
    // The last argument 1 asks for the disabled, embossed look.
    DrawBitmap(CDC::FromHandle(canvas.dc()), &bitmap, rect, kMagenta, 1);
    COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW), light = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    EXPECT_EQ(shadow, canvas.at(9, 9));
    EXPECT_EQ(shadow, canvas.at(10, 10));
    EXPECT_EQ(light, canvas.at(11, 11));               // the highlight copy shows right and below
    EXPECT_EQ(kBack, canvas.at(8, 8));                 // white and cyan count as background
    EXPECT_EQ(kBack, canvas.at(11, 8));
    EXPECT_EQ(0, canvas.Count(RGB(255, 0, 0)));
}

TEST(Popup, AppendsSeparatorsSubMenusAndOwnerDrawnEntries)
{
    CPopup popup;
    CBitmap bitmap;
    SampleBitmap(bitmap);
    // The record keeps the bitmap's address (checked below), not a copy of the bitmap.
    EXPECT_TRUE(popup.AppendMenuA(2000, "&Euro", &bitmap));
    EXPECT_TRUE(popup.AppendMenuA(CPopup::eSeparatorId, "ignoriert", NULL));
    CMenu sub;
    sub.CreatePopupMenu();
    sub.AppendMenu(MF_STRING, 3000, "Innen");
    // For eSubMenuId the third argument carries the sub-menu's handle, cast to CBitmap*. Detach
    // hands the handle over, so sub's destructor leaves it alone.
    EXPECT_TRUE(popup.AppendMenuA(CPopup::eSubMenuId, "Weitere", reinterpret_cast<CBitmap*>(sub.Detach())));
    ASSERT_EQ(3, popup.GetMenuItemCount());

    EXPECT_TRUE(popup.GetMenuState(0, MF_BYPOSITION) & MF_OWNERDRAW);
    EXPECT_TRUE(popup.GetMenuState(1, MF_BYPOSITION) & MF_SEPARATOR);
    EXPECT_NE((CMenu*)NULL, popup.GetSubMenu(2));
    // Records are looked up by command id. The separator gets none (see the last check).
    _MI_DATA* data = popup.GetMenuItemData(2000);
    ASSERT_NE(nullptr, data);
    EXPECT_STREQ("&Euro", (const char*)data->strText);
    EXPECT_EQ(&bitmap, data->pBitmap);
    // The record's address is the item data that Windows stores, which is how MeasureItem and
    // DrawItem find it again.
    MENUITEMINFOA info = {sizeof(info), MIIM_DATA};
    ::GetMenuItemInfoA(popup.m_hMenu, 0, TRUE, &info);
    EXPECT_EQ((ULONG_PTR)data, info.dwItemData);
    EXPECT_EQ(nullptr, popup.GetMenuItemData(CPopup::eSeparatorId));
}

TEST(Popup, RemovingFreesTheEntryRecordOnly)
{
    CPopup popup;
    popup.AppendMenuA(2000, "Eins", NULL);
    popup.AppendMenuA(CPopup::eSeparatorId, NULL, NULL);
    popup.AppendMenuA(2001, "Zwei", NULL);
    // Removing the separator by position leaves the records of 2000 and 2001 in place.
    EXPECT_TRUE(popup.RemoveMenu(1, MF_BYPOSITION));
    EXPECT_EQ(2, popup.GetMenuItemCount());
    EXPECT_NE(nullptr, popup.GetMenuItemData(2000));
    EXPECT_TRUE(popup.RemoveMenu(2000, MF_BYCOMMAND));
    EXPECT_EQ(nullptr, popup.GetMenuItemData(2000));
    EXPECT_NE(nullptr, popup.GetMenuItemData(2001));
    // Once 2000 is gone, 2001 sits at position 0.
    EXPECT_TRUE(popup.RemoveMenu(0, MF_BYPOSITION));
    EXPECT_EQ(nullptr, popup.GetMenuItemData(2001));
    EXPECT_EQ(0, popup.GetMenuItemCount());
}

TEST(Popup, MeasuresBitmapColumnTextAndFont)
{
    CPopup popup;
    CBitmap bitmap;
    // The bitmap is 16 wide and 30 high, all in the transparent colour, so only its size matters
    // here.
    MakeBitmap(bitmap, 16, 30, std::vector<COLORREF>(16 * 30, kMagenta));
    popup.AppendMenuA(2000, "Abc", &bitmap);
    popup.AppendMenuA(2001, "Abcdef", NULL);

    // The expectations are computed from the metrics of the system's menu font.
    NONCLIENTMETRICSA metrics = {sizeof(metrics)};
    ::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    CFont font;
    font.CreateFontIndirect(&metrics.lfMenuFont);
    CWindowDC screen(NULL);
    CFont* old = screen.SelectObject(&font);
    TEXTMETRIC tm;
    screen.GetTextMetrics(&tm);
    screen.SelectObject(old);

    // The fields are CtlType, CtlID, itemID, itemWidth and itemHeight (preset to 5), then the
    // record. The plain case below shows that the preset height is not what comes back.
    MEASUREITEMSTRUCT mis = {ODT_MENU, 0, 2000, 0, 5, (ULONG_PTR)popup.GetMenuItemData(2000)};
    popup.MeasureItem(&mis);
    // "Abc" has 3 characters, so the width is 3 average character widths plus 21 + 21. The entry
    // without a bitmap gets the same 42 added at its width check.
    EXPECT_EQ((UINT)(3 * tm.tmAveCharWidth + 21 + 21), mis.itemWidth);
    EXPECT_EQ(35u, mis.itemHeight);  // the bitmap's height + 5 beats the font

    MEASUREITEMSTRUCT plain = {ODT_MENU, 0, 2001, 0, 5, (ULONG_PTR)popup.GetMenuItemData(2001)};
    popup.MeasureItem(&plain);
    EXPECT_EQ((UINT)(6 * tm.tmAveCharWidth + 21 + 21), plain.itemWidth);
    EXPECT_EQ((UINT)(tm.tmHeight + tm.tmExternalLeading + 2), plain.itemHeight);
}

TEST(Popup, CheckMarkOnlyWithTheStyleBit)
{
    CPopup popup;
    // The third colour, RGB(10, 10, 10), is the one the check mark is counted in. The first colour
    // is the background checked at (50, 3).
    popup.SetColors(RGB(240, 240, 240), RGB(0, 0, 128), RGB(10, 10, 10), RGB(255, 255, 255), -1, -1);
    popup.AppendMenuA(2000, "", NULL);
    MEASUREITEMSTRUCT mis = {ODT_MENU, 0, 2000, 0, 0, (ULONG_PTR)popup.GetMenuItemData(2000)};
    popup.MeasureItem(&mis);
    RECT rect = {0, 0, 80, 20};
    // The mark's middle stroke: x = (20 - 7) / 2 + 2, from y = (19 - 3) / 2 + 1 + 2.
    for (DWORD style : {0u, 1u}) {
        // With style 0 no mark pixel appears even though the item is ODS_CHECKED. With style 1 the
        // mark has 21 pixels.
        popup.SetPopupStyle(style);
        PixelCanvas canvas(80, 20, RGB(1, 2, 3));
        DRAWITEMSTRUCT dis = ItemDraw(canvas.dc(), 2000, popup.GetMenuItemData(2000), ODS_CHECKED, rect);
        popup.DrawItem(&dis);
        // The background is filled whichever style is set.
        EXPECT_EQ(RGB(240, 240, 240), canvas.at(50, 3)) << style;
        int marks = canvas.Count(RGB(10, 10, 10), &rect);
        EXPECT_EQ(style ? 21 : 0, marks) << "style " << style;
        if (style) {
            EXPECT_EQ(RGB(10, 10, 10), canvas.at(8, 11));
        }
    }
}

TEST(Popup, GreyedEntryWithBitmapIsEmbossedWithoutFrame)
{
    CPopup popup;
    CBitmap bitmap;
    SampleBitmap(bitmap);
    popup.AppendMenuA(2000, "Grau", &bitmap);
    MEASUREITEMSTRUCT mis = {ODT_MENU, 0, 2000, 0, 0, (ULONG_PTR)popup.GetMenuItemData(2000)};
    popup.MeasureItem(&mis);  // bitmap column 9
    COLORREF menu = ::GetSysColor(COLOR_MENU);
    RECT rect = {0, 0, 80, 20};
    PixelCanvas greyed(80, 20, menu);
    DRAWITEMSTRUCT dis = ItemDraw(greyed.dc(), 2000, popup.GetMenuItemData(2000), ODS_GRAYED, rect);
    popup.DrawItem(&dis);
    EXPECT_EQ(0, greyed.Count(RGB(255, 0, 0)));
    // This is the bitmap column's area. Shadow-coloured pixels there show that the embossed bitmap
    // was drawn, while no red gets through.
    RECT column = {0, 0, 8, 19};
    EXPECT_GT(greyed.Count(::GetSysColor(COLOR_BTNSHADOW), &column), 0);

    // Selected and enabled: a raised frame around the bitmap column.
    PixelCanvas selected(80, 20, menu);
    dis = ItemDraw(selected.dc(), 2000, popup.GetMenuItemData(2000), ODS_SELECTED, rect);
    popup.DrawItem(&dis);
    EXPECT_EQ(4, selected.Count(RGB(255, 0, 0)));
    // Highlight at the left edge (x 0) and shadow at the right edge (x 7) make the raised frame.
    // The text area at (60, 2) gets the selection colour.
    EXPECT_EQ(::GetSysColor(COLOR_BTNHIGHLIGHT), selected.at(0, 5));
    EXPECT_EQ(::GetSysColor(COLOR_BTNSHADOW), selected.at(7, 5));
    EXPECT_EQ(::GetSysColor(COLOR_HIGHLIGHT), selected.at(60, 2));
}

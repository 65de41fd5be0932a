// The built-in theme as the C functions and the store class hand it out.
// The store is one per process: each test expects a fresh process (ctest runs them so).
#include "QvUISettingsApi.h"
#include "UISettingsInternal.h"
#include <UISettings_h.h>
#include <gtest/gtest.h>
#include <string>

using Quorvel::UI::CUISettingsInternal;
using Quorvel::UI::eQvColor;
using Quorvel::UI::eQvFont;
using Quorvel::UI::eQvMeasure;

namespace {

struct ColorCase {
    int id;
    COLORREF expected;
};

// Every colour the grid, its labels and the view splitter ask for, and a few more.
const ColorCase kColors[] = {
    {8001, 0x00FFFFFF}, {8002, 0x00F6F2F2}, {8003, 0x00E9E9E9}, {8005, 0x000560EB}, {8009, 0x009D9796},
    {8010, 0x00FFFFFF}, {8011, 0x00000000}, {8012, 0x00FFFFFF}, {8013, 0x00FFFFFF}, {8014, 0x005D5B5B},
    {8015, 0x00999999}, {7001, 0x00A0734C}, {7006, 0x009D9796}, {7007, 0x00CCCCCC},
    {4001, 0x00312D2D}, {7013, 0x00FFFFFF}, {1002, 0x00963905}, {3005, 0x000066FF}, {13003, 0x00B0ACAC},
    {14002, 0x00C6C6C6},
};

struct MeasureCase {
    int id;
    int expected;
};

const MeasureCase kMeasures[] = {
    {8001, 20}, {8002, 20}, {7001, 40}, {7002, 20}, {7003, 34}, {7004, 20}, {7019, 10}, {7020, 26},
    {1001, 58}, {5009, 183}, {7017, 582}, {13004, 4}, {9005, 1},
};

struct FontCase {
    int id;
    const char* face;
    LONG height; // at 96 dots per inch
    LONG weight;
};

const FontCase kFonts[] = {
    {8001, "tahoma", -11, 400}, {8002, "tahoma", -11, 700}, {7003, "arial", -19, 700},
    {11001, "arial", -19, 400}, {4001, "tahoma", -13, 400}, {13001, "tahoma", -17, 400},
    {3002, "tahoma", -11, 700},
};

const int kUnknownIds[] = {6001, 0, -1, 99999, 15001};

int ScreenDpi()
{
    HDC screen = GetDC(NULL);
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(NULL, screen);
    return dpi;
}

} // namespace

TEST(DefaultTheme, FirstQueryOfTheProcessInitialisesFromTheBuiltInTheme)
{
    CUISettingsInternal& store = CUISettingsInternal::Instance();
    ASSERT_EQ(0, store.IsInitialized());
    EXPECT_EQ(0x000560EBu, Quorvel_UI_GetColor(8005));
    EXPECT_EQ(1, store.IsInitialized());

    ASSERT_EQ(1, store.GetThemeArray().GetSize());
    const Quorvel::UI::CQvTheme& builtIn = store.GetThemeArray()[0];
    EXPECT_STREQ("default", builtIn.GetID());
    EXPECT_STREQ("blue design", builtIn.GetName());
    EXPECT_EQ(2989, builtIn.GetQvXtremeID());
    EXPECT_STREQ("Zdn2005", builtIn.GetHtmlSubdirectory());
    EXPECT_STREQ("blue design", store.GetCurrentTheme().GetName());
    EXPECT_EQ(2989, store.GetXtremeTheme());
    EXPECT_STREQ("Zdn2005", store.GetHtmlThemeDirectory());
}

TEST(DefaultTheme, HoldsEveryItemOfTheBuiltInFile)
{
    CUISettingsInternal& store = CUISettingsInternal::Instance();
    store.EnsureBasicInit();
    EXPECT_EQ(92, store.GetColorEnums()->GetSize());
    EXPECT_EQ(61, store.GetMeasureEnums()->GetSize());
    // 3001 and 3002 stand twice in the fonts section.
    ASSERT_EQ(17, store.GetFontEnums()->GetSize());
    EXPECT_EQ(3001, store.GetFontEnums()->GetAt(15));
    EXPECT_EQ(3002, store.GetFontEnums()->GetAt(16));
    EXPECT_EQ(1001, store.GetColorEnums()->GetAt(0));
    EXPECT_EQ(14002, store.GetColorEnums()->GetAt(91));
}

TEST(DefaultTheme, ColorsAreHandedOutAsColorRefWithoutAlpha)
{
    for (const ColorCase& c : kColors)
        EXPECT_EQ(c.expected, Quorvel_UI_GetColor(c.id)) << "colour " << c.id;
}

TEST(DefaultTheme, MeasuresAreHandedOutUnchanged)
{
    for (const MeasureCase& m : kMeasures)
        EXPECT_EQ(m.expected, Quorvel_UI_GetMeasure(m.id)) << "measure " << m.id;
}

TEST(DefaultTheme, FontsCarryFaceHeightAtScreenDpiAndWeight)
{
    ASSERT_EQ(96, ScreenDpi());
    for (const FontCase& f : kFonts) {
        const LOGFONTA* font = Quorvel_UI_GetFont(f.id);
        ASSERT_TRUE(font != NULL) << "font " << f.id;
        EXPECT_STREQ(f.face, font->lfFaceName) << "font " << f.id;
        EXPECT_EQ(f.height, font->lfHeight) << "font " << f.id;
        EXPECT_EQ(f.weight, font->lfWeight) << "font " << f.id;
        EXPECT_EQ(0, font->lfWidth);
        EXPECT_EQ(0, font->lfItalic);
        EXPECT_EQ(ANSI_CHARSET, font->lfCharSet);
    }
}

TEST(DefaultTheme, UnknownIdentifiersGiveMinusOneOrNull)
{
    for (int id : kUnknownIds) {
        EXPECT_EQ(0xFFFFFFFFu, Quorvel_UI_GetColor(id)) << id;
        EXPECT_EQ(-1, Quorvel_UI_GetMeasure(id)) << id;
        EXPECT_TRUE(Quorvel_UI_GetFont(id) == NULL) << id;
    }
    EXPECT_TRUE(Quorvel_UI_GetFont(3003) == NULL);
    EXPECT_EQ(-1, Quorvel_UI_GetMeasure(8006));
}

TEST(DefaultTheme, TextFormsOfColours)
{
    CUISettingsInternal& store = CUISettingsInternal::Instance();
    EXPECT_STREQ("#eb6005", store.GetHtmlColor((eQvColor)8005));
    EXPECT_STREQ("#ffeb6005", store.GetARGBHtmlColor((eQvColor)8005));
    EXPECT_STREQ("#00ffffff", store.GetARGBHtmlColor((eQvColor)7013));
    EXPECT_STREQ("#ffffff", store.GetHtmlColor((eQvColor)7013));
    EXPECT_STREQ("#ff2d2d31", store.GetARGBHtmlColor(Quorvel::UI::eColorMenuBackground));
    EXPECT_STREQ("", store.GetHtmlColor((eQvColor)6001));
    EXPECT_STREQ("", store.GetARGBHtmlColor((eQvColor)6001));
    EXPECT_EQ(0x00123456u, store.GetColor((eQvColor)6001, 0x00123456));
    EXPECT_EQ(0x000560EBu, store.GetColor((eQvColor)8005, 0x00123456));
    EXPECT_STREQ("#ffeb6005", CUISettingsInternal::ConvertToARGBString(0x000560EB));
    EXPECT_STREQ("#ff000000", CUISettingsInternal::ConvertToARGBString(0));
}

TEST(DefaultTheme, FontTextsAndGdiFonts)
{
    CUISettingsInternal& store = CUISettingsInternal::Instance();
    store.EnsureBasicInit();
    CString text = store.GetHtmlFont(Quorvel::UI::eFontSheetBold);
    int family = text.Find("tahoma"), size = text.Find("8pt"), weight = text.Find("bold");
    EXPECT_TRUE(family >= 0 && size > family && weight > size) << (LPCTSTR)text;
    EXPECT_STREQ("", store.GetHtmlFont((eQvFont)9999));

    CFont* font = store.GetCFont(Quorvel::UI::eFontSheetNormal);
    ASSERT_TRUE(font != NULL);
    EXPECT_EQ(font, store.GetCFont(Quorvel::UI::eFontSheetNormal));
    LOGFONTA created = {};
    ASSERT_NE(0, GetObjectA((HFONT)font->GetSafeHandle(), sizeof created, &created));
    EXPECT_EQ(-11, created.lfHeight);
    EXPECT_TRUE(store.GetCFont((eQvFont)9999) == NULL);
}

TEST(DefaultTheme, IsLowResolutionRejectsLevelsOutsideTheTable)
{
    CUISettingsInternal& store = CUISettingsInternal::Instance();
    EXPECT_FALSE(store.IsLowResolution(5));
    EXPECT_FALSE(store.IsLowResolution(-1));
    // Nothing is smaller than 640 by 480 here; every screen is below 1600 by 1200 or not.
    EXPECT_FALSE(store.IsLowResolution(0));
    const bool small = GetSystemMetrics(SM_CXSCREEN) < 1600 && GetSystemMetrics(SM_CYSCREEN) < 1200;
    EXPECT_EQ(small, store.IsLowResolution(4));
}

TEST(DefaultTheme, BeforeInitialisationDescriptorTextsAreEmpty)
{
    CUISettingsInternal& store = CUISettingsInternal::Instance();
    ASSERT_EQ(0, store.IsInitialized());
    EXPECT_STREQ("", store.GetHtmlThemeDirectory());
    EXPECT_STREQ("", store.GetCurrentTheme().GetName());
    EXPECT_STREQ("", store.GetHtmlFont((eQvFont)8001));
    EXPECT_EQ(0, store.IsInitialized());
}

TEST(DefaultTheme, ReadingTheBuiltInThemeBeforeInitialisationFails)
{
    EXPECT_EQ(-1, Quorvel_UI_ReadTheme("default"));
    EXPECT_EQ(0, CUISettingsInternal::Instance().IsInitialized());
    EXPECT_EQ(0x00FFFFFFu, Quorvel_UI_GetColor(8001));
    EXPECT_EQ(0, Quorvel_UI_ReadTheme("DEFAULT"));
}

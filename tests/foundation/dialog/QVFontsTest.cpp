// CQVFonts: the four dialog fonts, their LOGFONTs and their lifetime.
#include "foundation/dialog/QVFonts.h"

#include <gtest/gtest.h>

namespace {

// Reads the screen's vertical logical DPI, which scales every expected font height below.
int DesktopDpi()
{
    HDC dc = ::GetDC(::GetDesktopWindow());
    int dpi = ::GetDeviceCaps(dc, LOGPIXELSY);
    ::ReleaseDC(::GetDesktopWindow(), dc);
    return dpi;
}

LOGFONT LogFontOf(HGDIOBJ font)
{
    LOGFONT lf;
    // Zeroed first so the fields stay 0 if GetObject fails; the check then requires the whole
    // LOGFONT to have been filled.
    memset(&lf, 0, sizeof(lf));
    EXPECT_EQ(::GetObjectA(font, sizeof(lf), &lf), (int)sizeof(lf));
    return lf;
}

// One parameter row: a font choice with its expected point size and weight.
struct FontCase {
    QVTools::eQvDialogFonts choice;
    int points;
    LONG weight;
};

class QVFontsChoiceTest : public ::testing::TestWithParam<FontCase> {};

TEST_P(QVFontsChoiceTest, MakesTahomaOfTheChosenSizeAndWeight)
{
    const FontCase& c = GetParam();
    CQVFonts fonts;
    CFont* font = fonts.GetQVFont(c.choice);
    ASSERT_NE(font, nullptr);
    ASSERT_NE(font->GetSafeHandle(), nullptr);
    LOGFONT lf = LogFontOf(font->GetSafeHandle());
    EXPECT_STREQ(lf.lfFaceName, "Tahoma");
    EXPECT_EQ(lf.lfWeight, c.weight);
    // The expected height is the negative point size converted to pixels and rounded. At 96 DPI, 8
    // points give 96*8/72 = 10.67, plus 0.5 is 11.17, truncated to 11, so -11.
    EXPECT_EQ(lf.lfHeight, -(LONG)(DesktopDpi() * c.points / 72.0 + 0.5));
    EXPECT_EQ(lf.lfWidth, 0);
    EXPECT_EQ(lf.lfItalic, 0);
    // Charset 0 is ANSI_CHARSET.
    EXPECT_EQ(lf.lfCharSet, 0);
}

INSTANTIATE_TEST_SUITE_P(Choices, QVFontsChoiceTest,
                         ::testing::Values(FontCase{QVTools::eQvFont8, 8, FW_NORMAL},
                                           FontCase{QVTools::eQvFont8Bold, 8, FW_BOLD},
                                           FontCase{QVTools::eQvFont7, 7, FW_NORMAL},
                                           FontCase{QVTools::eQvFont7Bold, 7, FW_BOLD}));

TEST(QVFontsTest, ScreenOfTheTestsHas96DpiSoEightPointsAreElevenPixels)
{
    // Stops at once on any other DPI, because the pixel values below hold only at 96 DPI. For
    // example, 7 points give 9.33 + 0.5, truncated to 9.
    ASSERT_EQ(DesktopDpi(), 96);
    CQVFonts fonts;
    EXPECT_EQ(LogFontOf(fonts.GetQVFont(QVTools::eQvFont8)->GetSafeHandle()).lfHeight, -11);
    EXPECT_EQ(LogFontOf(fonts.GetQVFont(QVTools::eQvFont7)->GetSafeHandle()).lfHeight, -9);
}

TEST(QVFontsTest, UnknownChoicesGiveNullAndCreateNothing)
{
    CQVFonts fonts;
    DWORD before = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS);
    // The valid choices are 0 to 3. The values 4 and -1 lie just outside on either side, and the
    // unchanged GDI object count shows that no font was made for them.
    EXPECT_EQ(fonts.GetQVFont((QVTools::eQvDialogFonts)4), nullptr);
    EXPECT_EQ(fonts.GetQVFont((QVTools::eQvDialogFonts)-1), nullptr);
    EXPECT_EQ(::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS), before);
}

TEST(QVFontsTest, EachChoiceIsOneObjectMadeOnce)
{
    CQVFonts fonts;
    CFont* first = fonts.GetQVFont(QVTools::eQvFont8Bold);
    HGDIOBJ handle = first->GetSafeHandle();
    CFont* second = fonts.GetQVFont(QVTools::eQvFont8Bold);
    // A second request returns the same CFont and handle, so each choice is built on first use and
    // then cached.
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->GetSafeHandle(), handle);
    CFont* others[] = {fonts.GetQVFont(QVTools::eQvFont8), fonts.GetQVFont(QVTools::eQvFont7),
                       fonts.GetQVFont(QVTools::eQvFont7Bold)};
    for (CFont* other : others) {
        EXPECT_NE(other, first);
        EXPECT_NE(other->GetSafeHandle(), handle);
    }
}

TEST(QVFontsTest, DestructionDeletesTheFonts)
{
    HGDIOBJ handles[4];
    {
        CQVFonts fonts;
        // Casting 0 to 3 to the enum reaches all four choices, the same four the parameterized
        // suite covers.
        for (int choice = 0; choice < 4; choice++)
            handles[choice] = fonts.GetQVFont((QVTools::eQvDialogFonts)choice)->GetSafeHandle();
        for (HGDIOBJ handle : handles)
            EXPECT_EQ(::GetObjectType(handle), (DWORD)OBJ_FONT);
    }
    // Once the CQVFonts has left scope, GetObjectType returns 0 for each handle, showing every
    // font was deleted.
    for (HGDIOBJ handle : handles)
        EXPECT_EQ(::GetObjectType(handle), 0u);
}

struct FaceCase {
    const char* face;
    const char* expected;
};

TEST(QVFontsTest, CreateQVFontTakesTheFaceOrTahomaAndCutsItAt31Characters)
{
    const FaceCase cases[] = {
        {nullptr, "Tahoma"},
        {"Courier New", "Courier New"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghij", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcde"},
    };
    for (const FaceCase& c : cases) {
        CFont font;
        // The weight 600 (FW_SEMIBOLD) must come through unchanged, and the call must report 1.
        EXPECT_EQ(CQVFonts::CreateQVFont(font, 12, 600, c.face), 1);
        LOGFONT lf = LogFontOf(font.GetSafeHandle());
        EXPECT_STREQ(lf.lfFaceName, c.expected);
        EXPECT_EQ(lf.lfWeight, 600);
        EXPECT_EQ(lf.lfHeight, -(LONG)(DesktopDpi() * 12 / 72.0 + 0.5));
    }
}

} // namespace

// Style-attribute texts applied to a style record: what each attribute sets, what errors leave.
#include <gtest/gtest.h>
#include <climits>
#include <functional>
#include "MessageBoxCatcher.h"
#include "StyleRecord.h"

namespace {
typedef CRoundCornerStyle S;
// These are ARGB values with alpha in the top byte. LookupColorName returns the same values for
// red, blue, lime and navy.
const DWORD kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kLime = 0xFF00FF00, kNavy = 0xFF000080;

void SetFill(S::Fill& fill, DWORD from, DWORD to, int mode)
{
    fill.clrFrom = from;
    fill.clrTo = to;
    fill.nMode = mode;
}

// Sets the normal and highlight fills alike, which is what the plain color attribute does.
void SetBoth(S& s, DWORD from, DWORD to, int mode)
{
    SetFill(s.m_fillNormal, from, to, mode);
    SetFill(s.m_fillHighlight, from, to, mode);
}

struct Case {
    const char* text;
    // This function turns a default record into the expected one, so a case only lists the fields
    // its text changes.
    std::function<void(S&)> expect;  // applied to a default record gives the expected one
};

// Applies each text to a fresh record and compares every field with the expectation; no
// message box may appear.
void CheckCases(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        // The catcher counts message boxes for this case only. The stderr capture keeps the
        // parser's syntax reports out of the test output.
        MessageBoxCatcher boxes;
        StderrCapture quiet;
        S parsed, expected;
        ParseStyleAttributes(parsed, std::string(c.text));
        c.expect(expected);
        // Comparing whole Describe texts makes a failure show exactly which field differs.
        EXPECT_EQ(Describe(expected), Describe(parsed)) << "text: " << c.text;
        EXPECT_EQ(0u, boxes.Count()) << "text: " << c.text;
    }
}
}

TEST(StyleAttributes, DefaultsOfTheRecord)
{
    S s;
    // The default fills are grey with alpha 0 and mode 0. All eight borders are width 0 in opaque
    // black. The image has position 0,0, size -1,-1, alpha 1, gray 0 and no source.
    EXPECT_EQ("radii 0 0 0 0\n"
              "fill 00808080 00808080 0\nfill 00808080 00808080 0\n"
              "border 0 FF000000\nborder 0 FF000000\nborder 0 FF000000\nborder 0 FF000000\n"
              "border 0 FF000000\nborder 0 FF000000\nborder 0 FF000000\nborder 0 FF000000\n"
              "image 0 0 -1 -1 1.000 0.000 []\n",
              Describe(s));
}

TEST(StyleAttributes, RadiusKeywords)
{
    CheckCases({
        {"radius:5", [](S& s) { s.SetRadii(5, 5, 5, 5); }},
        {"radius-top:7", [](S& s) { s.m_nRadiusTopLeft = s.m_nRadiusTopRight = 7; }},
        {"radius-bottom:8", [](S& s) { s.m_nRadiusBottomLeft = s.m_nRadiusBottomRight = 8; }},
        {"radius-top-left:1", [](S& s) { s.m_nRadiusTopLeft = 1; }},
        {"radius-top-right:2", [](S& s) { s.m_nRadiusTopRight = 2; }},
        {"radius-bottom-left:3", [](S& s) { s.m_nRadiusBottomLeft = 3; }},
        {"radius-bottom-right:4", [](S& s) { s.m_nRadiusBottomRight = 4; }},
        {"radius:99999999999", [](S& s) { s.SetRadii(INT_MAX, INT_MAX, INT_MAX, INT_MAX); }},
        // The unit keyword ends the attribute list; the rest is ignored without a report.
        {"radius:10px;color:red", [](S& s) { s.SetRadii(10, 10, 10, 10); }},
    });
}

TEST(StyleAttributes, BorderKeywordsAndSides)
{
    CheckCases({
        {"border:1px #FF9BB4E3",
         [](S& s) { s.SetBorderWidths(true, true, 1); s.SetBorderColors(true, true, 0xFF9BB4E3); }},
        {"normal-border:2px", [](S& s) { s.SetBorderWidths(true, false, 2); }},
        {"highlight-border:3px blue",
         [](S& s) { s.SetBorderWidths(false, true, 3); s.SetBorderColors(false, true, kBlue); }},
        {"normal-border:red", [](S& s) { s.SetBorderColors(true, false, kRed); }},
        {"border:2px nosuchcolour", [](S& s) { s.SetBorderWidths(true, true, 2); }},
        {"border:", [](S&) {}},
        {"border:1px red 2", [](S& s) { s.SetBorderWidths(true, true, 1); s.SetBorderColors(true, true, kRed); }},
        {"normal-border-top:4px red", [](S& s) { s.m_borders[S::eNormalTop] = {4, kRed}; }},
        {"normal-border-bottom:5px red", [](S& s) { s.m_borders[S::eNormalBottom] = {5, kRed}; }},
        {"normal-border-left:6px red", [](S& s) { s.m_borders[S::eNormalLeft] = {6, kRed}; }},
        {"normal-border-right:7px red", [](S& s) { s.m_borders[S::eNormalRight] = {7, kRed}; }},
        {"highlight-border-top:1px #FF010203", [](S& s) { s.m_borders[S::eHighlightTop] = {1, 0xFF010203}; }},
        {"highlight-border-bottom:2px blue", [](S& s) { s.m_borders[S::eHighlightBottom] = {2, kBlue}; }},
        {"highlight-border-left:3px", [](S& s) { s.m_borders[S::eHighlightLeft].nWidth = 3; }},
        {"highlight-border-right:lime", [](S& s) { s.m_borders[S::eHighlightRight].clr = kLime; }},
    });
}

TEST(StyleAttributes, ColourAttributesAndGradientModes)
{
    CheckCases({
        {"radius:5;color:red", [](S& s) { s.SetRadii(5, 5, 5, 5); SetBoth(s, kRed, kRed, 0); }},
        {"color:(#FFC8D7F2,#FF7094D6,1)", [](S& s) { SetBoth(s, 0xFFC8D7F2, 0xFF7094D6, 1); }},
        {"color:#FF0000", [](S& s) { SetBoth(s, 0x00FF0000, 0x00FF0000, 0); }},
        {"color:#FFFF0000", [](S& s) { SetBoth(s, kRed, kRed, 0); }},
        {"color:#123456789", [](S& s) { SetBoth(s, 0xFFFFFFFF, 0xFFFFFFFF, 0); }},
        {"background-color:(red,blue,vertical)", [](S& s) { SetFill(s.m_fillNormal, kRed, kBlue, 1); }},
        {"normal-color:(red,blue,horizontal)", [](S& s) { SetFill(s.m_fillNormal, kRed, kBlue, 0); }},
        {"highlight-color:(lime,navy,2)", [](S& s) { SetFill(s.m_fillHighlight, kLime, kNavy, 2); }},
        {"highlight-color:(lime,navy,3)", [](S& s) { SetFill(s.m_fillHighlight, kLime, kNavy, 3); }},
        {"color:(nosuch,blue)", [](S& s) { SetBoth(s, 0x00808080, kBlue, 0); }},
        {"color:nosuch", [](S&) {}},
        // Names are not case-sensitive, keywords are.
        {"color:RED", [](S& s) { SetBoth(s, kRed, kRed, 0); }},
        {"Color:red", [](S&) {}},
        {"color:transparent", [](S& s) { SetBoth(s, 0x00FFFFFF, 0x00FFFFFF, 0); }},
        {"color:darkseagreen", [](S& s) { SetBoth(s, 0xFF8FBC8B, 0xFF8FBC8B, 0); }},
        // A missing closing parenthesis is only reported on the error stream.
        {"color:(red,blue", [](S& s) { SetBoth(s, kRed, kBlue, 0); }},
    });
}

TEST(StyleAttributes, ImageAttributes)
{
    CheckCases({
        {"imgSize:(32,16)", [](S& s) { s.m_nImageWidth = 32; s.m_nImageHeight = 16; }},
        {"imgPos:(3,4)", [](S& s) { s.m_nImageX = 3; s.m_nImageY = 4; }},
        {"imgGray:50%", [](S& s) { s.m_fImageGray = 0.5f; }},
        {"imgGray:25", [](S& s) { s.m_fImageGray = 0.25f; }},
        {"imgAlpha:50%", [](S& s) { s.m_fImageAlpha = 0.5f; }},
        {"imgAlpha:50;radius:2", [](S& s) { s.m_fImageAlpha = 0.5f; s.SetRadii(2, 2, 2, 2); }},
        // After the number only PROZENT, EOF or SEMICOL may come: nothing is stored.
        {"imgGray:50 radius:2", [](S&) {}},
        {"imgSrc:'C:\\Bilder\\logo.png'", [](S& s) { s.m_strImageSource = "C:\\Bilder\\logo.png"; }},
        {"imgSrc:\"a\"\"b\"", [](S& s) { s.m_strImageSource = "a\"b"; }},
        {"imgSrc:'it''s'", [](S& s) { s.m_strImageSource = "it's"; }},
        {"imgSrc:'radius'", [](S&) {}},  // the text is a keyword: no STRING any more
    });
}

TEST(StyleAttributes, SyntaxErrorsSkipToTheFollowSet)
{
    CheckCases({
        {"foo:1;radius:3", [](S& s) { s.SetRadii(3, 3, 3, 3); }},
        {"border-top:1px red;radius:2", [](S& s) { s.SetRadii(2, 2, 2, 2); }},
        // The SEMICOL is consumed in the recovery, so the colour is lost too.
        {"radius:;color:red", [](S&) {}},
        // A width without its unit changes nothing.
        {"border:3px;border:1 red", [](S& s) { s.SetBorderWidths(true, true, 3); }},
        {"radius:3;;radius-top:4", [](S& s) { s.SetRadii(4, 4, 3, 3); }},
        {"radius:3;)radius-top:4", [](S& s) { s.SetRadii(3, 3, 3, 3); }},
        {"", [](S&) {}},
        {" radius : 4 ;\r\n\tcolor : red ", [](S& s) { s.SetRadii(4, 4, 4, 4); SetBoth(s, kRed, kRed, 0); }},
    });
}

TEST(StyleAttributes, SyntaxErrorsGoToTheErrorStreamOnly)
{
    MessageBoxCatcher boxes;
    StderrCapture err;
    S s;
    ParseStyleAttributes(s, std::string("radius:;color:red"));
    // The syntax report names the token that was expected and the one that was found.
    EXPECT_NE(std::string::npos, err.Text().find("expecting INT, found ';'")) << err.Text();
    EXPECT_EQ(0u, boxes.Count());
}

TEST(StyleAttributes, TextsAccumulate)
{
    StderrCapture quiet;
    S s;
    ParseStyleAttributes(s, std::string("radius:3"));
    // A second text changes the same record without resetting it. The wide-string overload behaves
    // the same way, and a null wide pointer changes nothing.
    ParseStyleAttributes(s, L"color:red");
    ParseStyleAttributes(s, (const wchar_t*)NULL);
    S expected;
    expected.SetRadii(3, 3, 3, 3);
    SetBoth(expected, kRed, kRed, 0);
    EXPECT_EQ(Describe(expected), Describe(s));
}

TEST(StyleAttributes, LexicalErrorsShowAMessageBoxAndKeepWhatWasApplied)
{
    // The texts are the runtime's own, quotes around its quoted character names included.
    struct BadCase {
        std::string text;
        const char* message;
        std::function<void(S&)> expect;
    } cases[] = {
        {"radius:-5", "unexpected char: '-'", [](S&) {}},
        {"imgAlpha:0.5", "unexpected char: '.'", [](S&) {}},
        {"radius:3;color:red;@", "unexpected char: '@'", [](S& s) { s.SetRadii(3, 3, 3, 3); SetBoth(s, kRed, kRed, 0); }},
        {"radius:1\r;color:red", "expecting '0x0A', found '';''", [](S& s) { s.SetRadii(1, 1, 1, 1); }},
        {"imgSrc:'C:\\Bilder\\l\xF6go.png'", "expecting ''''', found '0xF6'", [](S&) {}},
        {"imgSrc:'offen", "expecting ''''', found 'EOF'", [](S&) {}},
        {"color:\xE4", "unexpected char: 0xE4", [](S&) {}},
    };
    for (const BadCase& c : cases) {
        MessageBoxCatcher boxes;
        StderrCapture quiet;
        S parsed, expected;
        ParseStyleAttributes(parsed, c.text);
        c.expect(expected);
        EXPECT_EQ(Describe(expected), Describe(parsed)) << "text: " << c.text;
        ASSERT_EQ(1u, boxes.Count()) << "text: " << c.text;
        EXPECT_EQ("Error parsing the attribute string", boxes.Last().caption);
        // The text is the runtime's message followed by " in the string'", with no blank before
        // the quote, then the text and a closing quote.
        EXPECT_EQ(std::string(c.message) + " in the string'" + c.text + "'", boxes.Last().text);
    }
}

TEST(StyleAttributes, LookupColorNameTable)
{
    struct Row { const char* name; DWORD argb; } rows[] = {
        {"black", 0xFF000000}, {"white", 0xFFFFFFFF}, {"red", 0xFFFF0000}, {"gray", 0xFF808080},
        {"lightgrey", 0xFFD3D3D3}, {"darkseagreen", 0xFF8FBC8B}, {"transparent", 0x00FFFFFF},
        {"aliceblue", 0xFFF0F8FF}, {"yellowgreen", 0xFF9ACD32}, {"green", 0xFF008000},
        {"LightGoldenRodYellow", 0xFFFAFAD2}, {"MAROON", 0xFF800000},
    };
    // Lookup ignores case, as the mixed-case and upper-case names show. A match overwrites the
    // sentinel value in out.
    for (const Row& row : rows) {
        DWORD out = 0x12345678;
        EXPECT_TRUE(LookupColorName(row.name, out)) << row.name;
        EXPECT_EQ(row.argb, out) << row.name;
    }
    // Lookup needs an exact match: prefixes, extensions and the empty name fail. Only the
    // spellings listed above are present.
    for (const char* missing : {"cyan", "fuchsia", "grey", "darkgrey", "darkslategrey", "dimgrey", "lightgray",
                                "lightslategrey", "slategrey", "", "re", "redd"}) {
        DWORD out = 0x12345678;
        EXPECT_FALSE(LookupColorName(missing, out)) << missing;
        // A failed lookup leaves out untouched.
        EXPECT_EQ(0x12345678u, out) << missing;
    }
}

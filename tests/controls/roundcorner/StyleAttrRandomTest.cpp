// Random texts never crash or hang the parser; texts of valid tokens never reach the user.
#include <gtest/gtest.h>
#include <random>
#include "MessageBoxCatcher.h"
#include "StyleRecord.h"

namespace {
// Every piece lexes cleanly, even the unknown words, the over-long numbers and the empty string.
// Random texts made from them can only cause syntax errors, which go to the error stream.
const char* const kPieces[] = {
    "radius", "radius-top", "radius-bottom-left", "border", "normal-border", "highlight-border-right",
    "border-top", "px", "imgSize", "imgPos", "imgGray", "imgAlpha", "imgSrc", "color", "normal-color",
    "highlight-color", "background-color", "horizontal", "vertical", "red", "nosuch", "Color", "#FF00FF00",
    "#1", "#123456789ABC", "0", "7", "4294967296", ";", ":", ",", "(", ")", "%", " ", "\t", "\n", "\r\n",
    "'x'", "\"C:\\a\"\"b\"", "''",
};
}

TEST(StyleAttrRandom, TextsOfValidTokensNeverShowAMessageBox)
{
    // The fixed seed makes a failing text repeat on every run.
    std::mt19937 random(20261212);
    MessageBoxCatcher boxes;
    StderrCapture quiet;
    // One record is reused across all rounds, so attributes pile up in it the way repeated texts
    // do.
    CRoundCornerStyle style;
    const size_t pieces = sizeof kPieces / sizeof kPieces[0];
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        const int count = random() % 16;
        for (int i = 0; i < count; ++i) {
            text += kPieces[random() % pieces];
            if (random() % 3 == 0)
                text += ' ';
        }
        ParseStyleAttributes(style, text);
        ASSERT_EQ(0u, boxes.Count()) << "text: " << text;
    }
}

TEST(StyleAttrRandom, ArbitraryBytesEndInAMessageBoxOrAParse)
{
    std::mt19937 random(4711);
    MessageBoxCatcher boxes;
    StderrCapture quiet;
    CRoundCornerStyle style;
    size_t expectedBoxes = 0;
    for (int round = 0; round < 300; ++round) {
        std::string text;
        const int length = random() % 24;
        for (int i = 0; i < length; ++i)
            text += (char)(1 + random() % 255);
        const size_t before = boxes.Count();
        ParseStyleAttributes(style, text);
        // A text may cause at most one message box, whatever bytes it contains.
        ASSERT_LE(boxes.Count(), before + 1) << "text: " << text;
        if (boxes.Count() > before) {
            ++expectedBoxes;
            EXPECT_EQ("Error parsing the attribute string", boxes.Last().caption);
            EXPECT_NE(std::string::npos, boxes.Last().text.find(" in the string'")) << boxes.Last().text;
        }
    }
    // Most random bytes start no token: nearly every text must have been refused.
    EXPECT_GT(expectedBoxes, 200u);
}

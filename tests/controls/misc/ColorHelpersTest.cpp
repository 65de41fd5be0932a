// Lightening and desaturating colours, against known values.
#include <gtest/gtest.h>
#include "controls/misc/ColorHelpers.h"

namespace {
struct LightenCase {
    QvARGB colour;
    UINT amount;
    QvARGB expected;
};

struct DesaturateCase {
    QvARGB colour;
    float factor;
    QvARGB expected;
};
}

TEST(ColorHelpers, LightenHandsOverflowToTheOtherChannels)
{
    const LightenCase cases[] = {
        {0xFF80F0F0, 20, 0xFF9EFFFF},   // red 128 + 20 + 5 + 5 = 158; green, blue capped
        {0xFF80F0F0, 0, 0xFF80F0F0},    // nothing to add
        {0x40102030, 16, 0x40203040},   // no overflow; alpha kept
        {0xFFFFFFFF, 50, 0xFFFFFFFF},   // white stays white
        {0xFFFA0000, 10, 0xFFFF0F0F},   // red takes 5 of 10, the rest goes to green and blue
        {0x00000000, 300, 0x00FFFFFF},  // more than a channel holds
    };
    for (const LightenCase& c : cases)
        EXPECT_EQ(c.expected, LightenColor(c.colour, c.amount)) << std::hex << c.colour << " by " << std::dec << c.amount;
}

TEST(ColorHelpers, DesaturateMovesChannelsToTheirMean)
{
    const DesaturateCase cases[] = {
        {0xFF804020, 0.5f, 0xFF654535},  // mean 74: 101, 69, 53
        {0x80804020, 0.5f, 0xFF654535},  // the result is opaque
        {0x80FF4020, 0.5f, 0x80FF4020},  // a channel at 255: unchanged, alpha too
        {0xFF804020, 1.0f, 0xFF804020},  // factor 1: unchanged
        {0xFF804020, 0.0f, 0xFF4A4A4A},  // factor 0: grey of the mean
        {0xFF804020, -1.0f, 0xFF145474}, // past grey: 74 - 54 = 20, 74 + 10 = 84, 74 + 42 = 116
    };
    for (const DesaturateCase& c : cases)
        EXPECT_EQ(c.expected, DesaturateColor(c.colour, c.factor)) << std::hex << c.colour << " factor " << c.factor;
}

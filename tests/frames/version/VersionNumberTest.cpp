// Four-part versions: parsing, text form and ordering.
#include "frames/version/VersionNumber.h"

#include <gtest/gtest.h>

namespace {

TEST(VersionNumber, ParsesCommasStopsAndShortTexts)
{
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"1,2,3,4", "1.2.3.4"},   {"1.2.3.4", "1.2.3.4"}, {"7", "7.0.0.0"},        {"1.2.3.4.5", "1.2.3.4"},
        {"", "0.0.0.0"},          {"3.1", "3.1.0.0"},     {"10, 20, 30", "10.20.30.0"}, {"2.x.5", "2.0.5.0"},
        {"4294967295.0.0.1", "4294967295.0.0.1"},
    };
    for (const Case& c : cases) {
        CVersionNumber version;
        version.Set(9, 9, 9, 9);
        version.Parse(c.text);
        EXPECT_EQ(c.expected, version.GetText()) << c.text;
    }
}

// GetText has to reflect Set, Assign, the copy constructor and Clear at once.
TEST(VersionNumber, TextFollowsEveryChange)
{
    CVersionNumber version;
    EXPECT_EQ("0.0.0.0", version.GetText());
    version.Set(5, 4, 3, 2);
    EXPECT_EQ("5.4.3.2", version.GetText());
    const unsigned parts[4] = {1, 0, 0, 7};
    version.Assign(parts);
    EXPECT_EQ("1.0.0.7", version.GetText());
    CVersionNumber copy(version);
    EXPECT_EQ("1.0.0.7", copy.GetText());
    EXPECT_EQ(7u, copy.GetParts()[3]);
    version.Clear();
    EXPECT_EQ("0.0.0.0", version.GetText());
}

// "1.10" against "1.9" shows that parts compare as numbers (10 > 9), not as text; equal versions
// are not greater.
TEST(VersionNumber, FirstUnequalPartDecides)
{
    struct Case {
        const char* left;
        const char* right;
        bool greater;
    } cases[] = {
        {"1.2.3.4", "1.2.3.3", true}, {"1.2.3.4", "1.2.3.4", false}, {"2.0.0.0", "1.9.9.9", true},
        {"1.9.9.9", "2.0.0.0", false}, {"1.10", "1.9", true},        {"0.0.0.1", "0.0.0.0", true},
    };
    for (const Case& c : cases) {
        CVersionNumber left, right;
        left.Parse(c.left);
        right.Parse(c.right);
        EXPECT_EQ(c.greater, left.IsGreater(right)) << c.left << " > " << c.right;
    }
}

} // namespace

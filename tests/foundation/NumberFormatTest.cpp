// Number texts grouped with the German [intl] separators ("." thousands, "," decimal).
#include <gtest/gtest.h>

#include "foundation/util/wtools.h"

TEST(NumberFormat, GermanSeparatorsAreConfigured)
{
    char thousand[8], decimal[8];
    ::GetProfileStringA("intl", "sThousand", "", thousand, sizeof(thousand));
    ::GetProfileStringA("intl", "sDecimal", "", decimal, sizeof(decimal));
    // All following tests rely on "." for thousands and "," for decimals from the [intl] section.
    ASSERT_STREQ(thousand, ".") << "the tests run with LANG=de_DE.UTF-8";
    ASSERT_STREQ(decimal, ",");
}

TEST(NumberFormat, LongGrouping)
{
    struct { long value; int group; const char* expected; } cases[] = {
        { 0, 1, "0" }, { 999, 1, "999" }, { 1000, 1, "1.000" }, { -123, 1, "-123" }, { -1234, 1, "-1.234" },
        { 123456, 1, "123.456" }, { -123456, 1, "-123.456" }, { 1234567, 1, "1.234.567" },
        { 2147483647L, 1, "2.147.483.647" }, { -2147483647L - 1, 1, "-2.147.483.648" }, { 1234567, 0, "1234567" },
    };
    for (auto& c : cases) {
        char out[64];
        ASSERT_EQ(WinLongFormat(out, c.value, c.group), 1);
        EXPECT_STREQ(out, c.expected) << c.value;
    }
    // A null output buffer returns 0.
    EXPECT_EQ(WinLongFormat(NULL, 5, 1), 0);
}

TEST(NumberFormat, DoubleGrouping)
{
    // The printf format sets the decimals, then the integer part is grouped and the point becomes
    // a comma: "%.3f" of -1234567.891 gives "-1.234.567,891".
    struct { const char* format; double value; const char* expected; } cases[] = {
        { "%.3f", -1234567.891, "-1.234.567,891" },
        { "%.2f", 1234.5, "1.234,50" },
        { "%.2f", -123.0, "-123,00" },
        { "%.2f", -123456.78, "-123.456,78" },
        { "%.0f", 1000000.0, "1.000.000" },
        { "%.2f", 0.5, "0,50" },
    };
    for (auto& c : cases) {
        char out[128];
        CString format(c.format);
        ASSERT_EQ(WinDoubleFormat(out, &format, c.value), 1) << c.format;
        EXPECT_STREQ(out, c.expected) << c.format << " " << c.value;
    }
}

TEST(NumberFormat, LongestDoubleTextFitsItsBuffer)
{
    // "%.2f" of 1e300 is cut to 99 digits, which grouping makes 131 characters.
    CString format("%.2f");
    CString text = WinDoubleText(format, 1e300);
    // Length WIN_DOUBLE_TEXT_MAX - 1 means the constant counts the terminator as well.
    EXPECT_EQ(WIN_DOUBLE_TEXT_MAX - 1, text.GetLength());
    EXPECT_STREQ("100.000.", text.Left(8));
    char out[WIN_DOUBLE_TEXT_MAX + 8];
    // The '#' fill shows that nothing is written past WIN_DOUBLE_TEXT_MAX bytes.
    memset(out, '#', sizeof out);
    ASSERT_EQ(WinDoubleFormat(out, &format, 1e300), 1);
    EXPECT_STREQ(out, text);
    for (size_t i = WIN_DOUBLE_TEXT_MAX; i < sizeof out; ++i)
        EXPECT_EQ('#', out[i]) << i;
    EXPECT_STREQ("1.234,50", WinDoubleText(format, 1234.5));
    // An empty format gives empty text rather than a grouped number.
    EXPECT_TRUE(WinDoubleText(CString(""), 1.0).IsEmpty());
}

TEST(NumberFormat, DoubleRefusesMissingPointersAndEmptyText)
{
    char out[32] = "unchanged";
    CString format("%.2f"), empty("");
    EXPECT_EQ(WinDoubleFormat(NULL, &format, 1.0), 0);
    EXPECT_EQ(WinDoubleFormat(out, NULL, 1.0), 0);
    EXPECT_EQ(WinDoubleFormat(out, &empty, 1.0), 0);
    // Every refused call leaves the output buffer as it was.
    EXPECT_STREQ(out, "unchanged");
}

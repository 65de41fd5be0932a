// Hexadecimal conversion and byte comparison.
#include <gtest/gtest.h>

#include "foundation/util/wtools.h"

TEST(Hex, BinToAscii)
{
    BYTE bytes[] = { 0x0F, 0xA0, 0x00, 0xFF };
    char out[16];
    // Each byte becomes two uppercase hex digits plus a terminator, and the function returns 1.
    ASSERT_EQ(BinToAscii(bytes, 2, out), 1);
    EXPECT_STREQ(out, "0FA0");
    ASSERT_EQ(BinToAscii(bytes, 4, out), 1);
    EXPECT_STREQ(out, "0FA000FF");
    strcpy(out, "xyz");
    // A zero length still writes the terminator, replacing "xyz" with an empty string.
    ASSERT_EQ(BinToAscii(bytes, 0, out), 1);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(BinToAscii(NULL, 2, out), 0);
    EXPECT_EQ(BinToAscii(bytes, 2, NULL), 0);
}

TEST(Hex, AsciiToBinStopsAtIncompletePair)
{
    BYTE out[4] = { 0x55, 0x55, 0x55, 0x55 };
    char text[] = "0FA";
    // Only whole digit pairs convert: the lone trailing "A" is ignored and out[1] keeps 0x55.
    ASSERT_EQ(AsciiToBin(text, out), 1);
    EXPECT_EQ(out[0], 0x0F);
    EXPECT_EQ(out[1], 0x55);
    char full[] = "A0FF01";
    ASSERT_EQ(AsciiToBin(full, out), 1);
    EXPECT_EQ(out[0], 0xA0);
    EXPECT_EQ(out[1], 0xFF);
    EXPECT_EQ(out[2], 0x01);
    EXPECT_EQ(AsciiToBin(NULL, out), 0);
    EXPECT_EQ(AsciiToBin(full, NULL), 0);
}

TEST(Hex, RoundTrip)
{
    BYTE bytes[256], back[256];
    for (int i = 0; i < 256; i++)
        bytes[i] = (BYTE)i;
    // 513 = two digits for each of the 256 bytes plus the terminator.
    char text[513];
    ASSERT_EQ(BinToAscii(bytes, 256, text), 1);
    ASSERT_EQ(AsciiToBin(text, back), 1);
    EXPECT_EQ(memcmp(bytes, back, 256), 0);
}

TEST(Data, IsEqualData)
{
    char a[] = "abcdef", b[] = "abcxyz";
    EXPECT_EQ(IsEqualData(a, b, 3), 1);
    EXPECT_EQ(IsEqualData(a, b, 4), 0);
    EXPECT_EQ(IsEqualData(a, b, 0), 1);
    EXPECT_EQ(IsEqualData(NULL, b, 3), 0);
    // A null pointer gives 0 even when the length is 0, although two valid pointers with length 0
    // compare equal.
    EXPECT_EQ(IsEqualData(a, NULL, 0), 0);
}

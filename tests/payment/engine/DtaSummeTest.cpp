// Control sums of DTAUS files: two-part arithmetic, limits and formatting.
#include "engine/DtaSumme.h"
#include <gtest/gtest.h>
#include <string>

namespace {

std::string Text(const CDtaSumme& summe, int breite)
{
    char buffer[32];
    EXPECT_EQ(1, summe.Format(buffer, breite));
    return buffer;
}

TEST(DtaSumme, CarriesIntoTheHighPart)
{
    CDtaSumme summe;
    EXPECT_EQ(1, summe.Add(999999999, 0));
    EXPECT_EQ(1, summe.Add(2, 0));
    EXPECT_EQ(1, summe.m_lHigh);
    EXPECT_EQ(1, summe.m_lLow);
    EXPECT_EQ("0000001000000001", Text(summe, 16));
    EXPECT_EQ(1, summe.Add(12345678901234LL, 0));
    EXPECT_EQ("12346678901235", Text(summe, 14));
}

TEST(DtaSumme, AccountNumbersSplitTheirLeadingDigits)
{
    CDtaSumme summe;
    EXPECT_EQ(1, summe.AddKontoNr("9999999999", 0));
    EXPECT_EQ(1, summe.AddKontoNr("9999999999", 0));
    EXPECT_EQ("00000019999999998", Text(summe, 17));
    CDtaSumme at;
    EXPECT_EQ(1, at.AddKontoNr("98765432101", 151));
    EXPECT_EQ(1, at.AddKontoNr("123", 151));
    EXPECT_EQ("00098765432224", Text(at, 14));
}

TEST(DtaSumme, RefusesTooLongAccountNumbers)
{
    CDtaSumme summe;
    EXPECT_EQ(0, summe.AddKontoNr("12345678901", 0));
    EXPECT_TRUE(summe.IsOverflow());
    CDtaSumme at;
    EXPECT_EQ(1, at.AddKontoNr("12345678901", 151));
    EXPECT_EQ(0, at.AddKontoNr("123456789012", 151));
    EXPECT_TRUE(at.IsOverflow());
}

TEST(DtaSumme, HighPartLimitPerLand)
{
    CDtaSumme de;
    EXPECT_EQ(1, de.Add(99999999LL * 1000000000LL + 999999999LL, 0));
    EXPECT_FALSE(de.IsOverflow());
    EXPECT_EQ(0, de.Add(1, 0));
    EXPECT_TRUE(de.IsOverflow());

    CDtaSumme at;
    EXPECT_EQ(1, at.Add(99999LL * 1000000000LL, 151));
    EXPECT_EQ(0, at.Add(1000000000LL, 151));
    EXPECT_TRUE(at.IsOverflow());
}

TEST(DtaSumme, NegativeValuesOverflow)
{
    CDtaSumme summe;
    EXPECT_EQ(0, summe.Add(-1, 0));
    EXPECT_TRUE(summe.IsOverflow());
}

TEST(DtaSumme, AddingSums)
{
    CDtaSumme a;
    CDtaSumme b;
    a.Add(600000000, 0);
    b.Add(1400000000, 0);
    EXPECT_EQ(1, a.Add(b, 0));
    EXPECT_EQ("0000002000000000", Text(a, 16));
}

TEST(DtaSumme, FormatFailsWhenTheDigitsDoNotFit)
{
    CDtaSumme summe;
    summe.Add(10000LL * 1000000000LL, 0);
    char buffer[32];
    EXPECT_EQ(0, summe.Format(buffer, 13));
    EXPECT_EQ(1, summe.Format(buffer, 14));
    EXPECT_STREQ("10000000000000", buffer);
    EXPECT_EQ(0, summe.Format(buffer, 9));
    CDtaSumme null;
    EXPECT_EQ("0000000000", Text(null, 10));
}

}

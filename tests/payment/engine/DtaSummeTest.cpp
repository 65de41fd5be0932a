// Control sums of DTAUS files: two-part arithmetic, limits and formatting.
#include "engine/DtaSumme.h"
#include <gtest/gtest.h>
#include <cstring>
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

// With its length given, an account number adds what it adds without: high digits of every count.
TEST(DtaSumme, AccountNumbersWithTheirLengthAddTheSame)
{
    const struct {
        const char* ziffern;
        short land;
    } faelle[] = {{"0000000123", 0}, {"9999999999", 0}, {"1000000000", 0}, {"12345678901", 151},
                  {"98765432101", 151}, {"00000000001", 151}, {"123456789012", 151}, {"12345678901", 0}};
    for (const auto& fall : faelle) {
        CDtaSumme ohne;
        CDtaSumme mit;
        for (int i = 0; i < 3; ++i) {
            int laenge = static_cast<int>(strlen(fall.ziffern));
            EXPECT_EQ(ohne.AddKontoNr(fall.ziffern, fall.land), mit.AddKontoNr(fall.ziffern, laenge, fall.land))
                << fall.ziffern;
        }
        EXPECT_EQ(ohne.m_lHigh, mit.m_lHigh) << fall.ziffern;
        EXPECT_EQ(ohne.m_lLow, mit.m_lLow) << fall.ziffern;
        EXPECT_EQ(ohne.IsOverflow(), mit.IsOverflow()) << fall.ziffern;
    }
    CDtaSumme at;
    EXPECT_EQ(1, at.AddKontoNr("98765432101", 11, 151));
    EXPECT_EQ(98, at.m_lHigh);
    EXPECT_EQ(765432101, at.m_lLow);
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

// Checks of account numbers, bank codes, IBANs and BICs, with their skip flags.
#include "engine/ZvkCheck.h"
#include "engine/ZvkCodes.h"
#include <gtest/gtest.h>

namespace {

TEST(CheckKontoNummer, DigitsBlanksAndLengthPerLand)
{
    const struct {
        const char* konto;
        int flags;
        short land;
        short erwartet;
    } faelle[] = {
        {"12 345", 0, 0, 0},
        {"0012 3456", 0, 0, 0},
        {"1234567890", 0, 0, 0},
        {"12345678901", 0, 0, -72},
        {"12345678901", 0, 151, 0},
        {"123456789012", 0, 151, -72},
        {"1 2 3 4 5 6 7 8 9 0", 0, 0, 0},
        {"", 0, 0, -71},
        {"12-34", 0, 0, -70},
        {"12A4", 0, 0, -70},
        {"   ", 0, 0, -71},   // blanks alone are no account number
        {" 1  ", 0, 0, 0},
        {"  x ", 0, 0, -70},
        {"", CF_KONTONR, 0, 0},
        {"12A4", CF_KONTONR, 0, 0},
        {"12345678901", 0, 7, -72},   // any land but 151 counts as Germany
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(fall.erwartet, CheckKontoNummer(fall.konto, fall.flags, fall.land)) << "[" << fall.konto << "]";
}

TEST(CheckBLZ, RangePerLand)
{
    const struct {
        long blz;
        int flags;
        short land;
        short erwartet;
    } faelle[] = {
        {10000000, 0, 0, 0},      {99999999, 0, 0, 0},     {9999999, 0, 0, -73}, {100000000, 0, 0, -73},
        {1, 0, 151, 0},           {99999, 0, 151, 0},      {0, 0, 151, -73},     {100000, 0, 151, -73},
        {37050198, 0, 151, -73},  {-5, 0, 0, -73},         {0, CF_BLZ, 0, 0},    {100000, CF_BLZ, 151, 0},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(fall.erwartet, CheckBLZ(fall.blz, fall.flags, fall.land)) << fall.blz << " land " << fall.land;
}

TEST(CheckIBAN, EmptyLengthCountryAndCheckDigits)
{
    const struct {
        const char* iban;
        int flags;
        short erwartet;
    } faelle[] = {
        {"DE89370400440532013000", 0, 0},
        {"AT611904300234573201", 0, 0},
        {"", 0, -80},
        {"DE8937040044", 0, -81},
        {"DE89370400440532013000123456789012345", 0, -81},
        {"XX89370400440532013000", 0, -82},
        {"DE88370400440532013000", 0, -83},
        {"", CF_IBAN, 0},
        {"XX", CF_IBAN, 0},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(fall.erwartet, CheckIBAN(fall.iban, fall.flags, 0)) << "[" << fall.iban << "]";
}

TEST(CheckBIC, EmptyLengthAndCountry)
{
    const struct {
        const char* bic;
        int flags;
        short erwartet;
    } faelle[] = {
        {"BKAUATWW", 0, 0},
        {"COBADEFFXXX", 0, 0},
        {"", 0, -84},
        {"BKAUAT", 0, -85},
        {"COBADEFFXX", 0, -85},
        {"BKAUXXWW", 0, -86},
        {"", CF_BIC, 0},
        {"X", CF_BIC, 0},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(fall.erwartet, CheckBIC(fall.bic, fall.flags, 0)) << "[" << fall.bic << "]";
}

}

namespace {

TEST(OnlineVerboteneZeichen, TheTwentyThreeCharacters)
{
    EXPECT_STREQ("!\"#'();<=>?@[\\]^_{|}~`\xA7", gOnlineVerboteneZeichen);
    EXPECT_EQ(23u, strlen(gOnlineVerboteneZeichen));
}

}

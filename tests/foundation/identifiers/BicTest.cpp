#include <gtest/gtest.h>
#include "foundation/identifiers/InputBIC.h"

namespace {

struct BicCase {
    const char* value;
    int result;
};

TEST(BicValidate, ChecksLengthAndCountryCode)
{
    const BicCase cases[] = {
        // Eight and eleven characters with a country of the list.
        {"ABCDDEFF", CInputBIC::eValid}, {"COBADEFFXXX", CInputBIC::eValid},
        {"DEUTDEFF500", CInputBIC::eValid}, {"GENODEF1S04", CInputBIC::eValid},
        {"BNPAFRPP", CInputBIC::eValid}, {"UBSWCHZH80A", CInputBIC::eValid},
        {"NWBKGB2L", CInputBIC::eValid}, {"RZBAATWW", CInputBIC::eValid},
        {"ABNANL2A", CInputBIC::eValid},
        // Only the country code is examined.
        {"abcdDEff", CInputBIC::eValid}, {"1234DE-/", CInputBIC::eValid},
        // Other lengths.
        {"", CInputBIC::eInvalidLength}, {"ABCDDEF", CInputBIC::eInvalidLength},
        {"ABCDDEFF1", CInputBIC::eInvalidLength}, {"ABCDDEFF12", CInputBIC::eInvalidLength},
        {"ABCDDEFF1234", CInputBIC::eInvalidLength}, {"XXXXXX", CInputBIC::eInvalidLength},
        // Countries outside the list, and country codes not in upper case.
        {"ABCDXXFF", CInputBIC::eInvalidCountry}, {"CHASUS33", CInputBIC::eInvalidCountry},
        {"ABCDXXFF123", CInputBIC::eInvalidCountry}, {"abcddeff", CInputBIC::eInvalidCountry},
        {"ABCDdeFF", CInputBIC::eInvalidCountry}, {"ABCDDeFF", CInputBIC::eInvalidCountry},
        {"ABCD\"]FF", CInputBIC::eInvalidCountry},
    };
    for (const BicCase& c : cases) {
        CInputBIC bic(c.value);
        EXPECT_EQ(c.result, bic.Validate()) << c.value;
    }
}

TEST(BicValidate, KeepsTheValueAsEntered)
{
    CInputBIC bic("abcddeff");
    bic.Validate();
    EXPECT_STREQ("abcddeff", bic);
}

TEST(BicValue, NullEmptyAndSetValue)
{
    CInputBIC empty;
    EXPECT_STREQ("", empty);
    EXPECT_EQ(CInputBIC::eInvalidLength, empty.Validate());
    CInputBIC null(nullptr);
    EXPECT_STREQ("", null);

    null.SetValue("COBADEFFXXX");
    EXPECT_STREQ("COBADEFFXXX", null);
    EXPECT_EQ(CInputBIC::eValid, null.Validate());
    null.SetValue(nullptr);
    EXPECT_STREQ("", null);
}

TEST(BicValue, CopiesCarryValueAndCheckOnTheirOwn)
{
    CInputBIC original("BNPAFRPP");
    CInputBIC copy(original);
    EXPECT_STREQ("BNPAFRPP", copy);
    EXPECT_EQ(CInputBIC::eValid, copy.Validate());

    CInputBIC assigned("ABCDXXFF");
    assigned = original;
    EXPECT_STREQ("BNPAFRPP", assigned);
    EXPECT_EQ(CInputBIC::eValid, assigned.Validate());

    CInputBIC& self = assigned;
    assigned = self;
    EXPECT_STREQ("BNPAFRPP", assigned);
}

TEST(BicQorFormat, ReturnsTheValueUnchanged)
{
    for (const char* value : {"COBADEFFXXX", "abcd deff", "", " X "}) {
        CInputBIC bic(value);
        EXPECT_STREQ(value, bic.QorFormat());
    }
}

} // namespace

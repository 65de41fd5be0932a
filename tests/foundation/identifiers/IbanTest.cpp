#include <gtest/gtest.h>
#include "foundation/identifiers/InputIBAN.h"
#include <string>

namespace {

// Published example IBANs (ISO 13616 registry and national examples) of countries in the
// built-in list, from the shortest allowed length (15, Norway) up to 31 characters (Malta).
const char* const kValidIbans[] = {
    "DE89370400440532013000", "GB82WEST12345698765432", "AT611904300234573201",
    "CH9300762011623852957", "FR1420041010050500013M02606", "NL91ABNA0417164300",
    "BE68539007547034", "ES9121000418450200051332", "IT60X0542811101000000123456",
    "DK5000400440116243", "FI2112345600000785", "NO9386011117947",
    "MT84MALT011000012345MTLCAST001S", "PL61109010140000071219812874",
    "PT50000201231234567890154", "SE4550000000058398257466", "LU280019400644750000",
    "IE29AIBK93115212345678", "GR1601101250000000012300695", "HU42117730161111101800000000",
    "CY17002001280000001200527600", "SI56263300012039086", "SK3112000000198742637541",
    "CZ6508000000192000145399", "LI21088100002324013AA", "IS140159260076545510730339",
    "HR1210010051863000160", "RO49AAAA1B31007593840000", "TR330006100519786457841326",
    "EE382200221020145685", "LT121000011101001000", "LV80BANK0000435195001",
    "BG80BNBG96611020345678", "SM86U0322509800000000270100", "MC5811222000010123456789030",
    "GI75NWBK000000007099453", "FO6264600001631634", "GL8964710001000206",
    "AD1200012030200359100100", "TN5910006035183598478831", "MK07250120000058984",
};

int Validate(const std::string& value)
{
    CInputIBAN iban(value.c_str());
    return iban.Validate();
}

// Checks a further value with an existing object, as a caller checking many values does.
int Revalidate(CInputIBAN& iban, const std::string& value)
{
    iban.SetValue(value.c_str());
    return iban.Validate();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

TEST(IbanValidate, AcceptsPublishedExamples)
{
    for (const char* iban : kValidIbans)
        EXPECT_EQ(CInputIBAN::eValid, Validate(iban)) << iban;
}

TEST(IbanValidate, AcceptsTheLongestAllowedLength)
{
    // 34 characters; check digits 60 make the MOD 97-10 remainder 1.
    EXPECT_EQ(CInputIBAN::eValid, Validate("GB60WEST11111111111111111111111111"));
}

// MOD 97-10 detects every change of one digit into another digit and of one letter into
// another letter, in the check digits as in the account part.
TEST(IbanValidate, RejectsEverySingleCharacterChange)
{
    CInputIBAN input;
    for (const std::string iban : kValidIbans) {
        for (size_t pos = 2; pos < iban.size(); ++pos) {
            const char first = IsDigit(iban[pos]) ? '0' : 'A';
            const char last = IsDigit(iban[pos]) ? '9' : 'Z';
            for (char c = first; c <= last; ++c) {
                if (c == iban[pos])
                    continue;
                std::string changed = iban;
                changed[pos] = c;
                EXPECT_EQ(CInputIBAN::eInvalidChecksum, Revalidate(input, changed)) << changed;
            }
        }
    }
}

TEST(IbanValidate, RejectsSwappedNeighbouringDigits)
{
    CInputIBAN input;
    for (const std::string iban : kValidIbans) {
        for (size_t pos = 2; pos + 1 < iban.size(); ++pos) {
            if (!IsDigit(iban[pos]) || !IsDigit(iban[pos + 1]) || iban[pos] == iban[pos + 1])
                continue;
            std::string swapped = iban;
            std::swap(swapped[pos], swapped[pos + 1]);
            EXPECT_EQ(CInputIBAN::eInvalidChecksum, Revalidate(input, swapped)) << swapped;
        }
    }
}

TEST(IbanValidate, ReportsCountriesOutsideTheList)
{
    // The last three carry correct check digits of countries not in the list.
    const char* const ibans[] = {
        "XX89370400440532013000", "US89370400440532013000", "D189370400440532013000",
        "SA0380000000608010167519", "BR1800360305000010009795493C1",
        "KW81CBKU0000000000001234560101",
    };
    for (const char* iban : ibans)
        EXPECT_EQ(CInputIBAN::eInvalidCountry, Validate(iban)) << iban;
}

TEST(IbanValidate, ReportsLengthsOutside15To34)
{
    const char* const ibans[] = {
        "", "DE89", "NO938601111794", "GB60WEST111111111111111111111111111",
        "DE893704004405320130000000000000000000",
    };
    for (const char* iban : ibans)
        EXPECT_EQ(CInputIBAN::eInvalidLength, Validate(iban)) << iban;
}

TEST(IbanValidate, LengthIsCheckedBeforeCountry)
{
    EXPECT_EQ(CInputIBAN::eInvalidLength, Validate("XX123"));
}

TEST(IbanValidate, AcceptsLowerCaseAndKeepsTheUpperCaseValue)
{
    const char* const ibans[] = {
        "de89370400440532013000", "gb82west12345698765432", "fr1420041010050500013m02606",
        "Mt84MaLt011000012345mTlCaSt001s",
    };
    for (const std::string iban : ibans) {
        CInputIBAN input(iban.c_str());
        EXPECT_EQ(CInputIBAN::eValid, input.Validate()) << iban;
        std::string upper = iban;
        for (char& c : upper)
            c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
        EXPECT_STREQ(upper.c_str(), input) << iban;
    }
}

TEST(IbanValidate, UpperCasesEvenAnInvalidValue)
{
    CInputIBAN input("xx89370400440532013000");
    EXPECT_EQ(CInputIBAN::eInvalidCountry, input.Validate());
    EXPECT_STREQ("XX89370400440532013000", input);
}

// A character outside A-Z and 0-9 fails the check wherever it stands, also at the end of
// a nine-digit chunk of the remainder computation ("...2013-000").
TEST(IbanValidate, RejectsSeparatorsAndOtherCharacters)
{
    EXPECT_EQ(CInputIBAN::eInvalidChecksum, Validate("DE89 3704 0044 0532 0130 00"));
    EXPECT_EQ(CInputIBAN::eInvalidChecksum, Validate("DE89370400440532013-000"));
    const std::string iban = "DE89370400440532013000";
    CInputIBAN input;
    for (const char* separator : {" ", "-", ".", "/", ",", "\t", "\xC4", "\xE4", "+"}) {
        for (size_t pos = 2; pos <= iban.size(); ++pos) {
            std::string changed = iban;
            changed.insert(pos, separator);
            EXPECT_EQ(CInputIBAN::eInvalidChecksum, Revalidate(input, changed)) << changed;
        }
    }
}

TEST(IbanValidate, RejectsLettersAsCheckDigits)
{
    EXPECT_EQ(CInputIBAN::eInvalidChecksum, Validate("DEAB370400440532013000"));
    EXPECT_EQ(CInputIBAN::eInvalidChecksum, Validate("DE8A370400440532013000"));
}

TEST(IbanValidate, EmptyAndNullValuesHaveNoLength)
{
    CInputIBAN empty;
    EXPECT_STREQ("", empty);
    EXPECT_EQ(CInputIBAN::eInvalidLength, empty.Validate());
    CInputIBAN null(nullptr);
    EXPECT_STREQ("", null);
    EXPECT_EQ(CInputIBAN::eInvalidLength, null.Validate());
}

TEST(IbanValue, SetValueReplacesTheValue)
{
    CInputIBAN iban("XX");
    iban.SetValue("GB82WEST12345698765432");
    EXPECT_STREQ("GB82WEST12345698765432", iban);
    EXPECT_EQ(CInputIBAN::eValid, iban.Validate());
    iban.SetValue(nullptr);
    EXPECT_STREQ("", iban);
}

TEST(IbanValue, CopiesCarryValueAndCheckOnTheirOwn)
{
    CInputIBAN original("de89370400440532013000");
    CInputIBAN copy(original);
    EXPECT_STREQ("de89370400440532013000", copy);
    EXPECT_EQ(CInputIBAN::eValid, copy.Validate());
    EXPECT_STREQ("de89370400440532013000", original);

    CInputIBAN assigned("NL91ABNA0417164300");
    assigned = original;
    EXPECT_STREQ("de89370400440532013000", assigned);
    EXPECT_EQ(CInputIBAN::eValid, assigned.Validate());

    CInputIBAN& self = assigned;
    assigned = self;
    EXPECT_STREQ("DE89370400440532013000", assigned);
    EXPECT_EQ(CInputIBAN::eValid, assigned.Validate());
}

TEST(IbanQorFormat, GroupsInFours)
{
    struct Case {
        const char* value;
        const char* formatted;
    };
    const Case cases[] = {
        {"DE89370400440532013000", "DE89 3704 0044 0532 0130 00"},
        {"BE68539007547034", "BE68 5390 0754 7034"},
        {"NL91ABNA0417164300", "NL91 ABNA 0417 1643 00"},
        {"de89370400440532013000", "de89 3704 0044 0532 0130 00"},
        {"DE8", "DE8"},
        {"", ""},
        {" DE8", "DE8"},
        {"ABCD ", "ABCD"},
        {"ABCDEFGH  ", "ABCD EFGH"},
    };
    for (const Case& c : cases) {
        CInputIBAN iban(c.value);
        EXPECT_STREQ(c.formatted, iban.QorFormat()) << c.value;
        EXPECT_STREQ(c.value, iban) << "QorFormat must not change the value";
    }
}

} // namespace

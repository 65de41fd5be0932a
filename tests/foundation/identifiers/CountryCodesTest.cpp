#include <gtest/gtest.h>
#include "foundation/identifiers/CountryCodes.h"
#include "foundation/identifiers/InputBIC.h"
#include "foundation/identifiers/InputIBAN.h"
#include "TempDir.h"
#include <string>
#include <thread>
#include <vector>

namespace {

const char* const kBuiltInCodes[] = {
    "AD", "AT", "BE", "BG", "CH", "CS", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FO",
    "FR", "GB", "GI", "GL", "GR", "HR", "HU", "IE", "IS", "IT", "LI", "LT", "LU", "LV",
    "MC", "MK", "MT", "NL", "NO", "PL", "PT", "RO", "SE", "SI", "SK", "SM", "TN", "TR",
};

const short kBuiltInNumbers[] = {
    20, 40, 56, 100, 756, 891, 196, 203, 280, 208, 233, 724, 246, 234,
    250, 826, 292, 304, 300, 191, 348, 372, 352, 380, 438, 440, 442, 428,
    492, 807, 470, 528, 578, 616, 620, 642, 752, 705, 703, 674, 788, 792,
};

const char* const kBuiltInNames[] = {
    "Andorra", "\xD6sterreich", "Belgien", "Bulgarien", "Schweiz", "Serbien u. Montenegro",
    "Zypern", "Tschechei", "Deutschland", "D\xE4nemark", "Estland", "Spanien", "Finnland",
    "F\xE4r\xF6" "er-Inseln", "Frankreich", "Grossbritannien (UK)", "Gibraltar",
    "Gr\xF6nland", "Griechenland", "Kroatien", "Ungarn", "Irland", "Island", "Italien",
    "Liechtenstein", "Litauen", "Luxemburg", "Lettland", "Monaco", "Mazedonien", "Malta",
    "Niederlande", "Norwegen", "Polen", "Portugal", "Rum\xE4nien", "Schweden", "Slowenien",
    "Slowakei", "San Marino", "Tunesien", "T\xFCrkei",
};

std::vector<std::string> Texts(CStringList& list)
{
    std::vector<std::string> texts;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        texts.push_back(std::string(list.GetNext(pos)));
    return texts;
}

std::vector<short> Numbers(CWordArray& array)
{
    std::vector<short> numbers;
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        numbers.push_back(static_cast<short>(array[i]));
    return numbers;
}

TEST(CountryCodesBuiltIn, HoldsTheFortyTwoCountriesInOrder)
{
    CCountryCodes codes(QvBuiltInCountryCodes);
    EXPECT_EQ(0, codes.IsEmpty());

    CStringList list;
    list.AddTail("stale");
    codes.GetAlpha2Codes(list);
    EXPECT_EQ(std::vector<std::string>(std::begin(kBuiltInCodes), std::end(kBuiltInCodes)), Texts(list));
    codes.GetNames(list);
    EXPECT_EQ(std::vector<std::string>(std::begin(kBuiltInNames), std::end(kBuiltInNames)), Texts(list));

    CWordArray numbers;
    numbers.Add(1);
    codes.GetNumericCodes(numbers);
    EXPECT_EQ(std::vector<short>(std::begin(kBuiltInNumbers), std::end(kBuiltInNumbers)), Numbers(numbers));
}

TEST(CountryCodesBuiltIn, IsOneLineWithoutBlanksBetweenElements)
{
    const std::string xml = QvBuiltInCountryCodes;
    EXPECT_EQ(0u, xml.find("<Country_Codes><Country_Entry><Alpha2_Code>AD</Alpha2_Code>"
                           "<Numeric_Code>020</Numeric_Code><Name>Andorra</Name></Country_Entry>"));
    EXPECT_EQ(std::string::npos, xml.find_first_of("\r\n\t"));
    EXPECT_EQ(std::string::npos, xml.find("> "));
    EXPECT_EQ(std::string::npos, xml.find(" <"));
}

TEST(CountryCodesLookup, ByAlpha2Code)
{
    CCountryCodes codes(QvBuiltInCountryCodes);
    for (const char* code : kBuiltInCodes)
        EXPECT_EQ(1, codes.FindAlpha2Code(code)) << code;
    for (const char* code : {"de", "De", "US", "XX", "D", "DEU", "", " DE"})
        EXPECT_EQ(0, codes.FindAlpha2Code(code)) << code;
    EXPECT_EQ(0, codes.FindAlpha2Code(nullptr));
}

TEST(CountryCodesLookup, ByNumericCodeComparedAsNumbers)
{
    CCountryCodes codes(QvBuiltInCountryCodes);
    for (short number : kBuiltInNumbers)
        EXPECT_EQ(1, codes.FindNumericCode(number)) << number;
    for (short number : {0, 1, 276, 840, -40, 4000})
        EXPECT_EQ(0, codes.FindNumericCode(number)) << number;
}

TEST(CountryCodesLookup, ByName)
{
    CCountryCodes codes(QvBuiltInCountryCodes);
    for (const char* name : kBuiltInNames)
        EXPECT_EQ(1, codes.FindName(name)) << name;
    for (const char* name : {"deutschland", "Germany", "Oesterreich", "Grossbritannien", ""})
        EXPECT_EQ(0, codes.FindName(name)) << name;
    EXPECT_EQ(0, codes.FindName(nullptr));
}

TEST(CountryCodesLookup, NameAndNumberByAlpha2Code)
{
    CCountryCodes codes(QvBuiltInCountryCodes);
    for (size_t i = 0; i < std::size(kBuiltInCodes); ++i) {
        EXPECT_STREQ(kBuiltInNames[i], codes.GetNameByAlpha2Code(kBuiltInCodes[i]));
        EXPECT_EQ(kBuiltInNumbers[i], codes.GetNumericCodeByAlpha2Code(kBuiltInCodes[i]));
    }
    EXPECT_STREQ("Deutschland", codes.GetNameByAlpha2Code("DE"));
    EXPECT_EQ(40, codes.GetNumericCodeByAlpha2Code("AT"));
    EXPECT_EQ(280, codes.GetNumericCodeByAlpha2Code("DE"));
    for (const char* code : {"US", "de", ""}) {
        EXPECT_STREQ("", codes.GetNameByAlpha2Code(code)) << code;
        EXPECT_EQ(-1, codes.GetNumericCodeByAlpha2Code(code)) << code;
    }
    EXPECT_STREQ("", codes.GetNameByAlpha2Code(nullptr));
    EXPECT_EQ(-1, codes.GetNumericCodeByAlpha2Code(nullptr));
}

// Quotes and query syntax in an argument are compared as text, never run as a query.
TEST(CountryCodesLookup, ArgumentsCannotAlterTheQuery)
{
    CCountryCodes codes(QvBuiltInCountryCodes);
    const char* const attacks[] = {
        "DE\" or \"1\"=\"1", "\"] | //Country_Entry[\"", "XX\" or Alpha2_Code=\"DE",
        "' or '1'='1", "\"]/../Country_Entry[1]/Alpha2_Code[\"", "DE\"]",
    };
    for (const char* attack : attacks) {
        EXPECT_EQ(0, codes.FindAlpha2Code(attack)) << attack;
        EXPECT_EQ(0, codes.FindName(attack)) << attack;
        EXPECT_STREQ("", codes.GetNameByAlpha2Code(attack)) << attack;
        EXPECT_EQ(-1, codes.GetNumericCodeByAlpha2Code(attack)) << attack;
    }
}

TEST(CountryCodesLookup, FindsTextsWithQuotes)
{
    CCountryCodes codes;
    ASSERT_EQ(1, codes.LoadXML(
        "<Country_Codes>"
        "<Country_Entry><Alpha2_Code>CI</Alpha2_Code><Numeric_Code>384</Numeric_Code>"
        "<Name>C\xF4te d'Ivoire</Name></Country_Entry>"
        "<Country_Entry><Alpha2_Code>Q\"</Alpha2_Code><Numeric_Code>999</Numeric_Code>"
        "<Name>Say \"'hi'\"</Name></Country_Entry>"
        "</Country_Codes>"));
    EXPECT_EQ(1, codes.FindName("C\xF4te d'Ivoire"));
    EXPECT_EQ(1, codes.FindName("Say \"'hi'\""));
    EXPECT_EQ(1, codes.FindAlpha2Code("Q\""));
    EXPECT_STREQ("Say \"'hi'\"", codes.GetNameByAlpha2Code("Q\""));
    EXPECT_EQ(999, codes.GetNumericCodeByAlpha2Code("Q\""));
}

// Texts are compared in full, not in their code page 1252 form where other letters are "?".
TEST(CountryCodesLookup, ComparesTextsBeyondTheCodePage)
{
    CCountryCodes codes("<Country_Codes><Country_Entry><Alpha2_Code>GR</Alpha2_Code>"
                        "<Name>&#x395;&#x3BB;&#x3BB;&#x3AC;&#x3B4;&#x3B1;</Name></Country_Entry>"
                        "</Country_Codes>");
    ASSERT_EQ(0, codes.IsEmpty());
    EXPECT_EQ(0, codes.FindName("??????"));
    EXPECT_EQ(0, codes.FindName(codes.GetNameByAlpha2Code("GR")));
}

TEST(CountryCodesDocument, EmptyUntilLoaded)
{
    CCountryCodes codes;
    EXPECT_EQ(1, codes.IsEmpty());
    EXPECT_EQ(0, codes.FindAlpha2Code("DE"));
    CStringList list;
    codes.GetNames(list);
    EXPECT_EQ(0, list.GetCount());

    EXPECT_EQ(0, codes.LoadXML(nullptr));
    EXPECT_EQ(0, codes.LoadXML("<Country_Codes><Country_Entry>"));
    EXPECT_EQ(1, codes.IsEmpty());
    EXPECT_EQ(1, codes.LoadXML("<Country_Codes/>"));
    EXPECT_EQ(1, codes.IsEmpty());
    EXPECT_EQ(1, codes.LoadXML(QvBuiltInCountryCodes));
    EXPECT_EQ(0, codes.IsEmpty());
}

TEST(CountryCodesDocument, SkipsEmptyTextsAndEntriesWithoutTheField)
{
    CCountryCodes codes(
        "<Country_Codes>"
        "<Country_Entry><Alpha2_Code>AA</Alpha2_Code><Numeric_Code>007</Numeric_Code><Name></Name></Country_Entry>"
        "<Country_Entry><Numeric_Code></Numeric_Code><Name>Nur Name</Name></Country_Entry>"
        "<Country_Entry><Alpha2_Code>BB</Alpha2_Code></Country_Entry>"
        "</Country_Codes>");
    CStringList list;
    codes.GetNames(list);
    EXPECT_EQ(std::vector<std::string>{"Nur Name"}, Texts(list));
    codes.GetAlpha2Codes(list);
    EXPECT_EQ((std::vector<std::string>{"AA", "BB"}), Texts(list));
    CWordArray numbers;
    codes.GetNumericCodes(numbers);
    EXPECT_EQ(std::vector<short>{7}, Numbers(numbers));
    EXPECT_EQ(1, codes.FindNumericCode(7));
    EXPECT_EQ(1, codes.FindName(""));
    EXPECT_STREQ("", codes.GetNameByAlpha2Code("BB"));
    EXPECT_EQ(-1, codes.GetNumericCodeByAlpha2Code("BB"));
}

TEST(CountryCodesDocument, LoadsAFile)
{
    TempDir dir;
    dir.Write("laender.xml",
              "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Country_Codes>\r\n"
              "  <Country_Entry>\r\n    <Alpha2_Code>AT</Alpha2_Code>\r\n"
              "    <Numeric_Code>040</Numeric_Code>\r\n    <Name>\xD6sterreich</Name>\r\n"
              "  </Country_Entry>\r\n</Country_Codes>\r\n");
    const std::string path = dir.File("laender.xml");
    CCountryCodes codes;
    ASSERT_EQ(1, codes.Load(path.c_str()));
    EXPECT_STREQ("\xD6sterreich", codes.GetNameByAlpha2Code("AT"));
    EXPECT_EQ(1, codes.FindNumericCode(40));
    EXPECT_EQ(0, codes.FindAlpha2Code("DE"));

    EXPECT_EQ(0, codes.Load(dir.File("fehlt.xml").c_str()));
    EXPECT_EQ(0, codes.Load(nullptr));
}

// A path is a path: "%" with two hexadecimal digits in a name is part of it, not an escape.
TEST(CountryCodesDocument, LoadsTheFileOfTheExactNameWhateverPercentSignsItHolds)
{
    TempDir dir;
    auto list = [](const char* code) {
        return std::string("<Country_Codes><Country_Entry><Alpha2_Code>") + code +
               "</Alpha2_Code></Country_Entry></Country_Codes>";
    };
    ASSERT_TRUE(CreateDirectoryA(dir.File("Daten%20neu").c_str(), NULL));
    dir.Write("Daten%20neu\\laender.xml", list("QA"));
    dir.Write("l%41nder.xml", list("QB"));
    dir.Write("lAnder.xml", list("QC"));
    dir.Write("fehltA.xml", list("QD"));
    const struct {
        const char* name;
        const char* code; // nullptr: the load fails
    } cases[] = {{"Daten%20neu\\laender.xml", "QA"}, {"l%41nder.xml", "QB"}, {"fehlt%41.xml", nullptr}};
    for (const auto& c : cases) {
        CCountryCodes codes;
        EXPECT_EQ(c.code != nullptr ? 1 : 0, codes.Load(dir.File(c.name).c_str())) << c.name;
        if (c.code != nullptr) {
            EXPECT_EQ(1, codes.FindAlpha2Code(c.code)) << c.name;
            EXPECT_EQ(0, codes.FindAlpha2Code("QC")) << c.name;
        }
        EXPECT_EQ(0, codes.FindAlpha2Code("QD")) << c.name;
    }
}

TEST(CountryCodesDocument, CopiesOwnTheirDocument)
{
    CCountryCodes original(QvBuiltInCountryCodes);
    CCountryCodes copy(original);
    CCountryCodes assigned;
    assigned = original;
    ASSERT_EQ(1, original.LoadXML("<Country_Codes><Country_Entry><Alpha2_Code>QQ</Alpha2_Code>"
                                  "</Country_Entry></Country_Codes>"));

    EXPECT_EQ(0, original.FindAlpha2Code("DE"));
    for (CCountryCodes* codes : {&copy, &assigned}) {
        EXPECT_EQ(1, codes->FindAlpha2Code("DE"));
        EXPECT_EQ(0, codes->FindAlpha2Code("QQ"));
        EXPECT_STREQ("Deutschland", codes->GetNameByAlpha2Code("DE"));
        CStringList list;
        codes->GetAlpha2Codes(list);
        EXPECT_EQ(42, list.GetCount());
    }

    copy.LoadXML("<Country_Codes/>");
    EXPECT_EQ(1, copy.IsEmpty());
    EXPECT_EQ(0, assigned.IsEmpty());

    CCountryCodes& self = assigned;
    assigned = self;
    EXPECT_EQ(1, assigned.FindAlpha2Code("DE"));
}

// On a thread without COM the document cannot be created: the constructors raise
// _com_error(E_POINTER).
TEST(CountryCodesDocument, CreationFailureRaisesComError)
{
    auto failureOf = [](auto construct) -> HRESULT {
        try {
            construct();
            return S_OK;
        } catch (const _com_error& e) {
            return e.Error();
        }
    };
    HRESULT codes = S_OK, iban = S_OK, bic = S_OK;
    std::thread([&] {
        codes = failureOf([] { CCountryCodes list(QvBuiltInCountryCodes); });
        iban = failureOf([] { CInputIBAN value("DE89370400440532013000"); });
        bic = failureOf([] { CInputBIC value("ABCDDEFF"); });
    }).join();
    EXPECT_EQ(E_POINTER, codes);
    EXPECT_EQ(E_POINTER, iban);
    EXPECT_EQ(E_POINTER, bic);
}

} // namespace

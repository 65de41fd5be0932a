#include <gtest/gtest.h>
#include "foundation/identifiers/eTINcalc.h"
#include <mbctype.h>
#include <string>

namespace {

// Gives the tests the name normalisation.
class ETINcalc : public CeTINcalc {
public:
    using CeTINcalc::ConvertSpecChars;

    std::string Normalised(const char* name)
    {
        CString text(name);
        EXPECT_EQ(1, ConvertSpecChars(text));
        return std::string(text);
    }

    std::string Calc(const char* name1, const char* name2, const char* date)
    {
        return std::string(CalcETIN(name1, name2, date));
    }
};

const char kCheckLetterWrong[] = "Die Pr\xFC" "fziffer ist nicht korrekt.";

// Worked examples of the published construction.
// Mustermann, Erika, 12.08.1964: MUSTERMANN gives its first four consonants MSTR; ERIKA has
// the consonants RK and is filled with its vowels from the end, A and I: RKAI; then 64, August
// H, day 12. Check letter: odd positions M T R A 6 H 2 count 18+14+8+1+15+17+5 = 78, even
// positions S R K I 4 1 count 18+17+10+8+4+1 = 58; 136 mod 26 = 6 gives G.
// M\xFCller, J\xFCrgen, 31.12.1999: MUELLER gives MLLR, JUERGEN gives JRGN; 99, December L,
// day 31. Odd M L J G 9 L 1 count 18+4+21+15+21+4+0 = 83, even L R R N 9 3 count
// 11+17+17+13+9+3 = 70; 153 mod 26 = 23 gives X.
TEST(EtinCalc, WorkedExamples)
{
    ETINcalc calc;
    EXPECT_EQ("MSTRRKAI64H12G", calc.Calc("Mustermann", "Erika", "19640812"));
    EXPECT_EQ("MLLRJRGN99L31X", calc.Calc("M\xFCller", "J\xFCrgen", "19991231"));
}

TEST(EtinCalc, NameLetters)
{
    struct Case {
        const char* name1;
        const char* name2;
        const char* letters;
    };
    const Case cases[] = {
        {"Schmidt", "Anna", "YMDTNNAA"},          // SCH becomes Y
        {"Schuster", "Sascha", "YSTRSYAA"},       // SASCHA: S Y, then vowels A A
        {"Aue", "Ei", "EUAXIEXX"},                // no consonants: vowels from the end, X
        {"B", "O", "BXXXOXXX"},                   // one letter padded with X
        {"", "", "XXXXXXXX"},
        {"Dr. Hans von M\xFCller", "Mueller", "HNSMMLLR"},
        {"Stra\xDF" "enbahn", "\xC6sop", "STRSSPOE"}, // SS from \xDF; AE from \xC6, vowels from the end
        {"O'Neill-Smith", "Jean Luc", "NLLSJNLC"}, // punctuation and blanks dropped
    };
    ETINcalc calc;
    for (const Case& c : cases)
        EXPECT_EQ(c.letters, calc.Calc(c.name1, c.name2, "19640812").substr(0, 8))
            << c.name1 << " / " << c.name2;
}

TEST(EtinCalc, DateParts)
{
    struct Case {
        const char* date;
        const char* part; // year digits, month letter, day
    };
    const Case cases[] = {
        {"19640812", "64H12"}, {"20010101", "01A01"}, {"19991231", "99L31"},
        {"19641312", "64A12"}, {"19640012", "64A12"},
        {"19640800", "64H01"}, {"19640832", "64H01"}, {"196408x1", "64H01"},
    };
    ETINcalc calc;
    for (const Case& c : cases) {
        const std::string etin = calc.Calc("Mustermann", "Erika", c.date);
        EXPECT_EQ(c.part, etin.empty() ? std::string() : etin.substr(8, 5)) << c.date;
    }
}

TEST(EtinCalc, DateMustHaveEightCharacters)
{
    ETINcalc calc;
    for (const char* date : {"", "1964081", "196408120", "12.08.1964"})
        EXPECT_EQ("", calc.Calc("Mustermann", "Erika", date)) << date;
}

// Positions 9 and 10 take the year's last two digits; a date without them gives no eTIN.
TEST(EtinCalc, YearWithinTheCenturyMustBeDigits)
{
    ETINcalc calc;
    for (const char* date : {"19x40812", "196x0812", "19  0812", "19-40812", "19 40812"})
        EXPECT_EQ("", calc.Calc("Mustermann", "Erika", date)) << date;
    EXPECT_EQ("MSTRRKAI64H12G", calc.Calc("Mustermann", "Erika", "xx640812")) << "only the last two year digits count";
}

// Digits and other characters outside the letter rules take no place among the name
// letters, so every computed eTIN passes its own check.
TEST(EtinCalc, NameCharactersOutsideTheLetterRulesAreDropped)
{
    struct Case {
        const char* name1;
        const char* name2;
        const char* letters;
    };
    const Case cases[] = {
        {"Meier2", "Lee", "MREILEEX"},
        {"4711", "K\xF6lsch", "XXXXKLYE"},
        {"Meier", "L33", "MREILXXX"},
        {"M\xFCller 3.", "Ludwig XIV.", "MLLRLDWG"},
        {"R2D2", "C3PO", "RDXXCPOX"},
        {"0815", "M\xFC" "ller2", "XXXXMLLR"},
        {"Graf 1a", "\xA9" "Hof\xAE", "GRFAHFOX"},
    };
    ETINcalc calc;
    for (const Case& c : cases) {
        const std::string etin = calc.Calc(c.name1, c.name2, "19800101");
        EXPECT_EQ(c.letters, etin.substr(0, 8)) << c.name1 << " / " << c.name2;
        CString message;
        EXPECT_EQ(1, calc.CheckETIN(etin.c_str(), message)) << etin << ": " << message;
    }
}

// Every computed eTIN passes the check, and every other last letter fails it.
TEST(EtinCheck, AcceptsComputedAndRejectsOtherCheckLetters)
{
    const char* const names[][2] = {
        {"Mustermann", "Erika"}, {"M\xFCller", "J\xFCrgen"}, {"Schuster", "Sascha"},
        {"Aue", "Ei"}, {"B", "O"}, {"\xD6zdemir", "\xC7" "a\xF0la"},
    };
    const char* const dates[] = {"19640812", "20001231", "19850229", "20100110"};
    ETINcalc calc;
    for (const auto& name : names) {
        for (const char* date : dates) {
            const std::string etin = calc.Calc(name[0], name[1], date);
            ASSERT_EQ(14u, etin.size());
            CString message("unchanged");
            EXPECT_EQ(1, calc.CheckETIN(etin.c_str(), message)) << etin << ": " << message;
            EXPECT_STREQ("unchanged", message);
            for (char c = 'A'; c <= 'Z'; ++c) {
                if (c == etin[13])
                    continue;
                std::string changed = etin;
                changed[13] = c;
                EXPECT_EQ(0, calc.CheckETIN(changed.c_str(), message)) << changed;
                EXPECT_STREQ(kCheckLetterWrong, message) << changed;
            }
        }
    }
}

// The published values of digits and letters at the odd positions 1, 3, ... 13; at the even
// positions a digit counts its value and a letter its place in the alphabet from 0.
int PublishedValue(char c, size_t position)
{
    static const int digits[] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
    static const int letters[] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18, 20,
                                  11, 3, 6, 8, 12, 14, 16, 10, 22, 23, 24, 25};
    const bool odd = position % 2 == 0;
    if (c >= '0' && c <= '9')
        return odd ? digits[c - '0'] : c - '0';
    return odd ? letters[c - 'A'] : c - 'A';
}

char PublishedCheckLetter(const std::string& first13)
{
    int sum = 0;
    for (size_t i = 0; i < 13; ++i)
        sum += PublishedValue(first13[i], i);
    return static_cast<char>('A' + sum % 26);
}

// Every character allowed at every position counts as the published table says.
TEST(EtinCheck, CheckLetterFollowsThePublishedTable)
{
    const std::string base = "MSTRRKAI64H11"; // days 01, 11, 21, 31 and 10 to 19 stay valid
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const std::string digits = "0123456789";
    ETINcalc calc;
    for (size_t pos = 0; pos < 13; ++pos) {
        std::string allowed = pos < 8 ? letters : digits;
        if (pos == 10)
            allowed = "ABCDEFGHIJKL";
        if (pos == 11)
            allowed = "0123";
        for (char c : allowed) {
            std::string etin = base;
            etin[pos] = c;
            const char expected = PublishedCheckLetter(etin);
            CString message;
            EXPECT_EQ(1, calc.CheckETIN((etin + expected).c_str(), message)) << etin << expected;
            const char other = static_cast<char>('A' + (expected - 'A' + 1) % 26);
            EXPECT_EQ(0, calc.CheckETIN((etin + other).c_str(), message)) << etin << other;
        }
    }
}

TEST(EtinCheck, ReportsTheFirstBrokenRule)
{
    struct Case {
        const char* etin;
        const char* message;
    };
    const char* const length = "Die eTIN muss 14-stellig sein.";
    const char* const special = "Die eTIN darf keine Sonderzeichen enthalten.";
    const char* const names = "Die ersten acht Stellen d\xFCrfen nur Buchstaben enthalten.";
    const char* const year = "Die Stellen neun und zehn m\xFCssen Ziffern sein.";
    const char* const month = "Die Stelle elf muss ein Buchstabe zwischen 'A' und 'L' sein.";
    const char* const day =
        "Die Stellen zw\xF6lf und dreizehn m\xFCssen eine Zahl zwischen '01' und '31' sein.";
    const Case cases[] = {
        {"", length}, {"MSTRRKAI64H12", length}, {"MSTRRKAI64H12GG", length},
        {"mstrrkai64h12", length},
        {"mstrrkai64h12g", special}, {"MSTRRKAI64H1-G", special}, {"MSTR RKAI64H12", special},
        {"MSTRRK\xC4I64H12G", special}, {"MSTRRKAI64h12G", special},
        {"MSTRRKA164H12G", names}, {"1STRRKAI64H12G", names}, {"MSTRRKAIX4H12G", year},
        {"MSTRRKAI6XH12G", year}, {"MSTRRKAI64M12G", month}, {"MSTRRKAI64Z12G", month},
        {"MSTRRKAI64112G", month}, {"MSTRRKAI64H00G", day}, {"MSTRRKAI64H32G", day},
        {"MSTRRKAI64H99G", day}, {"MSTRRKAI64HA2G", day}, {"MSTRRKAI64H1AG", day},
        {"MSTRRKAI64H12H", kCheckLetterWrong}, {"MSTRRKAI64H121", kCheckLetterWrong},
    };
    ETINcalc calc;
    for (const Case& c : cases) {
        CString message;
        EXPECT_EQ(0, calc.CheckETIN(c.etin, message)) << c.etin;
        EXPECT_STREQ(c.message, message) << c.etin;
    }
}

// Under a multi-byte code page nothing is computed and every check fails.
TEST(EtinCheck, RefusesMultiByteCodePages)
{
    const int previous = _getmbcp();
    ASSERT_EQ(0, _setmbcp(932));
    ETINcalc calc;
    const std::string etin = calc.Calc("Mustermann", "Erika", "19640812");
    CString message;
    const int checked = calc.CheckETIN("MSTRRKAI64H12G", message);
    _setmbcp(previous);

    EXPECT_EQ("", etin);
    EXPECT_EQ(0, checked);
    EXPECT_STREQ("Diese Programm kann nicht mit einer Multibyte-Character-Codepage arbeiten.",
                 message);
    EXPECT_EQ(1, calc.CheckETIN("MSTRRKAI64H12G", message));
}

TEST(EtinNames, NormaliseTitlesParticlesAndUmlauts)
{
    struct Case {
        const char* name;
        const char* normalised;
    };
    const Case cases[] = {
        {"Dr. Hans von M\xFCller", "HANSMUELLER"},
        {"HANS MUELLER", "HANSMUELLER"},
        {"  Prof. Dr. Anna Meier  ", "ANNAMEIER"},
        {"DDR. Klaus", "KLAUS"},
        {"Maria und Josef zu Berg", "MARIAJOSEFBERG"},
        {"Vincent van Gogh", "VINCENTGOGH"},
        {"J\xF6rg-\xD6sterle", "JOERGOESTERLE"},
        {"Gro\xDF", "GROSS"},
        {"\xC4rger \xE4\xC6\xE6", "AERGERAEAEAE"},
        {"\xDC" "ber \xFC", "UEBERUE"},
        {"\xC0\xC1\xC2\xC3\xC5\xE0\xE1\xE2\xE3\xE5", "AAAAAAAAAA"},
        {"\xC7\xE7\xD0\xF0\xD1\xF1", "CCDDNN"},
        {"\xC8\xC9\xCA\xCB\xE8\xE9\xEA\xEB", "EEEEEEEE"},
        {"\xCC\xCD\xCE\xCF\xEC\xED\xEE\xEF", "IIIIIIII"},
        {"\xD2\xD3\xD4\xD5\xD8\xF2\xF3\xF4\xF5\xF8", "OOOOOOOOOO"},
        {"\xD9\xDA\xDB\xF9\xFA\xFB", "UUUUUU"},
        {"\xDD\xFD\xFF", "YYY"},
        {"Anna-Lena 2.", "ANNALENA2"},
        {"", ""},
    };
    ETINcalc calc;
    for (const Case& c : cases)
        EXPECT_EQ(c.normalised, calc.Normalised(c.name)) << c.name;
}

// The Windows-1252 letters \x8A \x9A (S caron), \x8E \x9E (Z caron), \x8C \x9C (OE) and
// \x9F (Y diaeresis) are transliterated; the punctuation \xA6 \xA8 \xB4 \xB8 \xBC \xBD \xBE
// is dropped like any other punctuation.
TEST(EtinNames, TransliteratesWindows1252LettersAndDropsPunctuation)
{
    struct Case {
        const char* name;
        const char* normalised;
    };
    const Case cases[] = {
        {"\x8Akoda", "SKODA"}, {"\x9Akoda", "SKODA"}, {"\x8Eupan", "ZUPAN"},
        {"\x9Eupan", "ZUPAN"}, {"\x8C" "dipe", "OEDIPE"}, {"c\x9Cur", "COEUR"},
        {"Ta\xFFgete", "TAYGETE"}, {"TA\x9FGETE", "TAYGETE"},
        {"O\xB4Neill", "ONEILL"}, {"A\xA6" "B\xA8" "C\xB8" "D", "ABCD"},
        {"1\xBC 2\xBD 3\xBE", "123"},
    };
    ETINcalc calc;
    for (const Case& c : cases)
        EXPECT_EQ(c.normalised, calc.Normalised(c.name)) << c.name;
}

TEST(EtinCalc, NamesWithWindows1252LettersGiveTheSameEtin)
{
    ETINcalc calc;
    EXPECT_EQ(calc.Calc("Skoda", "Zofie", "19700101"), calc.Calc("\x8Akoda", "\x8Eofie", "19700101"));
    EXPECT_EQ(calc.Calc("Oeuvre", "Yvonne", "19700101"), calc.Calc("\x9Cuvre", "\x9Fvonne", "19700101"));
}

TEST(EtinCalc, AssignmentAndCopyKeepWorking)
{
    ETINcalc first;
    ETINcalc second;
    second = first;
    ETINcalc third(second);
    EXPECT_EQ("MSTRRKAI64H12G", third.Calc("Mustermann", "Erika", "19640812"));
}

} // namespace

#include "foundation/identifiers/eTINcalc.h"
#include <mbctype.h>
#include "foundation/util/AsciiChars.h"

namespace {

const int kEtinLength = 14;
const int kNameLetters = 4;

// Value of a digit or letter at the odd positions 1, 3, ... 13; indexed by the digit's
// value or the letter's place in the alphabet (the digit 0 and "A" share index 0).
const int kOddPositionValues[26] = {
    1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18, 20,
    11, 3, 6, 8, 12, 14, 16, 10, 22, 23, 24, 25,
};

bool IsVowel(char c) { return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U'; }

// Index of a digit or upper-case letter for the check letter; -1 for any other character.
int CheckIndex(char c)
{
    if (IsAsciiDigit(c))
        return c - '0';
    if (IsAsciiUpper(c))
        return c - 'A';
    return -1;
}

// The check letter of the first 13 characters.
char CheckLetter(const CString& text)
{
    int sum = 0;
    for (int i = 0; i < 13 && i < text.GetLength(); ++i) {
        int index = CheckIndex(text[i]);
        if (index >= 0)
            sum += (i % 2 == 0) ? kOddPositionValues[index] : index;
    }
    return static_cast<char>('A' + sum % 26);
}

// Value of two decimal digits at pos; -1 when either is not a digit.
int TwoDigitValue(const CString& text, int pos)
{
    if (pos + 1 >= text.GetLength() || !IsAsciiDigit(text[pos]) || !IsAsciiDigit(text[pos + 1]))
        return -1;
    return (text[pos] - '0') * 10 + (text[pos + 1] - '0');
}

// True when the C runtime's multi-byte code page is a double-byte one (e.g. 932); the name
// rules work on single bytes of code page 1252.
bool RunsWithMultiByteCodePage()
{
    int codePage = _getmbcp();
    CPINFO info;
    return codePage != 0 && GetCPInfo(codePage, &info) && info.MaxCharSize > 1;
}

// Appends count letters of a normalised name: its consonants in order, then its vowels
// from the last one backwards, then "X". Digits of the name have no place among the letters.
void AppendNameLetters(CString& etin, const CString& name, int count)
{
    CString consonants, vowels;
    for (int i = 0; i < name.GetLength(); ++i) {
        if (!IsAsciiUpper(name[i]))
            continue;
        if (IsVowel(name[i]))
            vowels += name[i];
        else
            consonants += name[i];
    }
    CString part = consonants.Left(count);
    for (int i = vowels.GetLength() - 1; i >= 0 && part.GetLength() < count; --i)
        part += vowels[i];
    while (part.GetLength() < count)
        part += 'X';
    etin += part;
}

// Windows-1252 letters with their transliteration into A to Z.
struct Transliteration {
    unsigned char first, last;
    const char* text;
};

const Transliteration kTransliterations[] = {
    {192, 195, "A"}, {197, 197, "A"}, {224, 227, "A"}, {229, 229, "A"},
    {196, 196, "AE"}, {198, 198, "AE"}, {228, 228, "AE"}, {230, 230, "AE"},
    {199, 199, "C"}, {231, 231, "C"},
    {208, 208, "D"}, {240, 240, "D"},
    {200, 203, "E"}, {232, 235, "E"},
    {204, 207, "I"}, {236, 239, "I"},
    {209, 209, "N"}, {241, 241, "N"},
    {210, 213, "O"}, {216, 216, "O"}, {242, 245, "O"}, {248, 248, "O"},
    {214, 214, "OE"}, {246, 246, "OE"}, {140, 140, "OE"}, {156, 156, "OE"},
    {138, 138, "S"}, {154, 154, "S"},
    {223, 223, "SS"},
    {217, 219, "U"}, {249, 251, "U"},
    {220, 220, "UE"}, {252, 252, "UE"},
    {159, 159, "Y"}, {221, 221, "Y"}, {253, 253, "Y"}, {255, 255, "Y"},
    {142, 142, "Z"}, {158, 158, "Z"},
};

const char* TransliterationOf(unsigned char c)
{
    for (const Transliteration& t : kTransliterations) {
        if (c >= t.first && c <= t.last)
            return t.text;
    }
    return nullptr;
}

// Rules of a well-formed eTIN, tested in order.
bool HasEtinLength(const CString& etin) { return etin.GetLength() == kEtinLength; }

bool HasOnlyDigitsAndLetters(const CString& etin)
{
    for (int i = 0; i < etin.GetLength(); ++i) {
        if (CheckIndex(etin[i]) < 0)
            return false;
    }
    return true;
}

bool HasNameLetters(const CString& etin)
{
    for (int i = 0; i < 2 * kNameLetters; ++i) {
        if (!IsAsciiUpper(etin[i]))
            return false;
    }
    return true;
}

bool HasYearDigits(const CString& etin) { return TwoDigitValue(etin, 8) >= 0; }
bool HasMonthLetter(const CString& etin) { return etin[10] >= 'A' && etin[10] <= 'L'; }

bool HasDay(const CString& etin)
{
    int day = TwoDigitValue(etin, 11);
    return day >= 1 && day <= 31;
}

bool HasCheckLetter(const CString& etin) { return etin[13] == CheckLetter(etin); }

struct EtinRule {
    bool (*holds)(const CString& etin);
    const char* message;
};

const EtinRule kEtinRules[] = {
    {HasEtinLength, "Die eTIN muss 14-stellig sein."},
    {HasOnlyDigitsAndLetters, "Die eTIN darf keine Sonderzeichen enthalten."},
    {HasNameLetters, "Die ersten acht Stellen d\xFCrfen nur Buchstaben enthalten."},
    {HasYearDigits, "Die Stellen neun und zehn m\xFCssen Ziffern sein."},
    {HasMonthLetter, "Die Stelle elf muss ein Buchstabe zwischen 'A' und 'L' sein."},
    {HasDay, "Die Stellen zw\xF6lf und dreizehn m\xFCssen eine Zahl zwischen '01' und '31' sein."},
    {HasCheckLetter, "Die Pr\xFC" "fziffer ist nicht korrekt."},
};

// Titles and name particles that do not belong to the name letters.
const char* const kTitles[] = {"DDR.", "DR.", "PROF."};
const char* const kParticles[] = {"VON", "UND", "ZU", "VAN"};

const char kMultiByteMessage[] =
    "Diese Programm kann nicht mit einer Multibyte-Character-Codepage arbeiten.";

} // namespace

CeTINcalc::CeTINcalc() {}

CeTINcalc::~CeTINcalc() {}

CeTINcalc& CeTINcalc::operator=(const CeTINcalc&)
{
    return *this;
}

CString CeTINcalc::CalcETIN(CString name1, CString name2, CString date)
{
    if (RunsWithMultiByteCodePage() || date.GetLength() != 8 || TwoDigitValue(date, 2) < 0)
        return CString();
    ConvertSpecChars(name1);
    ConvertSpecChars(name2);
    name1.Replace("SCH", "Y");
    name2.Replace("SCH", "Y");

    CString etin;
    AppendNameLetters(etin, name1, kNameLetters);
    AppendNameLetters(etin, name2, kNameLetters);
    etin += date.Mid(2, 2);
    int month = TwoDigitValue(date, 4);
    etin += static_cast<char>(month >= 1 && month <= 12 ? 'A' + month - 1 : 'A');
    int day = TwoDigitValue(date, 6);
    etin += (day >= 1 && day <= 31) ? date.Mid(6, 2) : CString("01");
    etin += CheckLetter(etin);
    return etin;
}

int CeTINcalc::CheckETIN(CString etin, CString& message)
{
    if (RunsWithMultiByteCodePage()) {
        message = kMultiByteMessage;
        return 0;
    }
    for (const EtinRule& rule : kEtinRules) {
        if (!rule.holds(etin)) {
            message = rule.message;
            return 0;
        }
    }
    return 1;
}

int CeTINcalc::ConvertSpecChars(CString& name)
{
    name.MakeUpper();
    name.Trim();
    for (const char* title : kTitles)
        name.Replace(title, "");
    name.Trim();
    for (const char* particle : kParticles) {
        name.Replace(CString(particle) + " ", "");
        name.Replace(CString(" ") + particle, "");
        name.Trim();
    }

    CString converted;
    for (int i = 0; i < name.GetLength(); ++i) {
        const char c = name[i];
        if (const char* text = TransliterationOf(static_cast<unsigned char>(c)))
            converted += text;
        else if (CheckIndex(c) >= 0)
            converted += c;
    }
    name = converted;
    return 1;
}

#include "foundation/identifiers/InputIBAN.h"
#include "foundation/identifiers/InputQuestion.h"
#include "foundation/util/AsciiChars.h"

namespace {

// Remainder modulo 97 of the IBAN's numeric form (ISO 7064 MOD 97-10 as ISO 13616 uses
// it): the characters from the fifth on, then the first four, each letter as its number
// A = 10 to Z = 35. -1 when a character is outside A-Z and 0-9 or a check digit is not a
// digit, so that no separator or other character is silently passed over.
int CheckRemainder(const CString& iban)
{
    if (!IsAsciiDigit(iban[2]) || !IsAsciiDigit(iban[3]))
        return -1;
    const CString rearranged = iban.Mid(4) + iban.Left(4);
    int remainder = 0;
    for (int i = 0; i < rearranged.GetLength(); ++i) {
        const char c = rearranged[i];
        if (IsAsciiDigit(c))
            remainder = (remainder * 10 + (c - '0')) % 97;
        else if (IsAsciiUpper(c))
            remainder = (remainder * 100 + (c - 'A' + 10)) % 97;
        else
            return -1;
    }
    return remainder;
}

const char* const kIbanErrorTexts[] = {
    nullptr,
    "Die L\xE4nge der eingegebenen IBAN ist ung\xFCltig!",
    "Der L\xE4ndercode der eingegebenen IBAN ist ung\xFCltig!",
    "Die Pr\xFC" "fsumme der eingegebenen IBAN ist ung\xFCltig!",
};

} // namespace

CInputIBAN::CInputIBAN() : m_countries(QvBuiltInCountryCodes) {}

CInputIBAN::CInputIBAN(const char* value)
    : m_value(value ? value : ""), m_countries(QvBuiltInCountryCodes) {}

CInputIBAN::CInputIBAN(const CInputIBAN& other)
    : m_value(other.m_value), m_countries(QvBuiltInCountryCodes) {}

CInputIBAN& CInputIBAN::operator=(const CInputIBAN& other)
{
    if (this != &other) {
        m_value = other.m_value;
        m_countries = other.m_countries;
    }
    return *this;
}

CInputIBAN::~CInputIBAN() {}

void CInputIBAN::SetValue(const char* value)
{
    m_value = value ? value : "";
}

CString CInputIBAN::QorFormat()
{
    CString grouped;
    for (int i = 0; i < m_value.GetLength(); ++i) {
        if (i > 0 && i % 4 == 0)
            grouped += ' ';
        grouped += m_value[i];
    }
    grouped.Trim();
    return grouped;
}

CInputIBAN::ValidationErr CInputIBAN::Validate()
{
    m_value.MakeUpper();
    const int length = m_value.GetLength();
    if (length < 15 || length > 34)
        return eInvalidLength;
    if (!m_countries.FindAlpha2Code(m_value.Left(2)))
        return eInvalidCountry;
    return CheckRemainder(m_value) == 1 ? eValid : eInvalidChecksum;
}

int IsValidIBAN(CString value)
{
    if (value.IsEmpty())
        return 1;
    const CInputIBAN::ValidationErr result = CInputIBAN(value).Validate();
    return result == CInputIBAN::eValid ? 1 : AskToKeepInvalidInput(kIbanErrorTexts[result]);
}

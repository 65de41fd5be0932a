/*
 * Checks a BIC's length and its country code against a country list, and IsValidBIC turns a failed
 * check into a question whether to keep the input. Each CInputBIC parses its own CCountryCodes
 * document from QvBuiltInCountryCodes.
 */
#include "foundation/identifiers/InputBIC.h"
#include "foundation/identifiers/InputQuestion.h"

namespace {

// Indexed by ValidationErr, so the empty entry 0 (eValid) is never shown.
const char* const kBicErrorTexts[] = {
    nullptr,
    "Die L\xE4nge der eingegebenen BIC ist ung\xFCltig!",
    "Der L\xE4ndercode der eingegebenen BIC ist ung\xFCltig!",
};

} // namespace

CInputBIC::CInputBIC() : m_countries(QvBuiltInCountryCodes) {}

CInputBIC::CInputBIC(const char* value)
    : m_value(value ? value : ""), m_countries(QvBuiltInCountryCodes) {}

CInputBIC::CInputBIC(const CInputBIC& other)
    : m_value(other.m_value), m_countries(QvBuiltInCountryCodes) {}

CInputBIC& CInputBIC::operator=(const CInputBIC& other)
{
    if (this != &other) {
        m_value = other.m_value;
        m_countries = other.m_countries;
    }
    return *this;
}

CInputBIC::~CInputBIC() {}

void CInputBIC::SetValue(const char* value)
{
    m_value = value ? value : "";
}

CString CInputBIC::QorFormat()
{
    return m_value;
}

CInputBIC::ValidationErr CInputBIC::Validate()
{
    const int length = m_value.GetLength();
    if (length != 8 && length != 11)
        return eInvalidLength;
    // Mid(4, 2) gives the fifth and sixth characters, e.g. "DE" from "DEUTDEFF"; lower case is not
    // found.
    if (!m_countries.FindAlpha2Code(m_value.Mid(4, 2)))
        return eInvalidCountry;
    return eValid;
}

int IsValidBIC(CString value)
{
    if (value.IsEmpty())
        return 1;
    const CInputBIC::ValidationErr result = CInputBIC(value).Validate();
    // Only results 1 or 2 reach the text table.
    return result == CInputBIC::eValid ? 1 : AskToKeepInvalidInput(kBicErrorTexts[result]);
}

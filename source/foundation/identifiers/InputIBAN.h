#pragma once
// The international bank account number (ISO 13616), checked against the built-in country
// list and the MOD 97-10 check digits.
#include "foundation/identifiers/CountryCodes.h"

class QVTOOL_API CInputIBAN {
public:
    enum ValidationErr {
        eValid = 0,
        eInvalidLength = 1,   // not 15 to 34 characters
        eInvalidCountry = 2,  // first two characters are no known country code
        eInvalidChecksum = 3, // check digits wrong, or a character outside A-Z and 0-9
    };

    CInputIBAN();
    CInputIBAN(const char* value);
    CInputIBAN(const CInputIBAN& other);
    CInputIBAN& operator=(const CInputIBAN& other);
    virtual ~CInputIBAN();

    virtual void SetValue(const char* value);
    // The value in groups of four characters separated by a blank.
    virtual CString QorFormat();

    // Upper-cases the stored value, then checks it.
    ValidationErr Validate();

    operator const char*() const { return m_value; }

private:
    CString m_value;
    CCountryCodes m_countries;
};

// 1 for an empty or valid IBAN; otherwise asks whether to keep the input (1 for Yes, 0 for No).
QVTOOL_API int IsValidIBAN(CString value);

#pragma once
// The bank identifier code: eight or eleven characters, the fifth and sixth a country code
// of the built-in list.
#include "foundation/identifiers/CountryCodes.h"

class QVTOOL_API CInputBIC {
public:
    enum ValidationErr {
        eValid = 0,
        eInvalidLength = 1,  // neither 8 nor 11 characters
        eInvalidCountry = 2, // characters five and six are no known country code
    };

    CInputBIC();
    CInputBIC(const char* value);
    CInputBIC(const CInputBIC& other);
    CInputBIC& operator=(const CInputBIC& other);
    virtual ~CInputBIC();

    virtual void SetValue(const char* value);
    // The value unchanged.
    virtual CString QorFormat();

    // Checks the value as it stands (no upper-casing).
    ValidationErr Validate();

    operator const char*() const { return m_value; }

private:
    CString m_value;
    CCountryCodes m_countries;
};

// 1 for an empty or valid BIC; otherwise asks whether to keep the input (1 for Yes, 0 for No).
QVTOOL_API int IsValidBIC(CString value);

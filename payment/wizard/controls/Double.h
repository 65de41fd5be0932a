#pragma once
// CDouble: a number as text with a chosen number of decimals, decimal separator and,
// optionally, a point between the thousands: CDouble(-1234.5, 2, ',', 1).GetText() is
// "-1.234,50". The text is shared by all objects and valid until the next GetText.
#include "framework.h"
#include "remitto_export.h"

class REMITTO_API CDouble {
public:
    CDouble(double value, int decimals, char separator, int thousands);
    virtual ~CDouble() {}

    virtual const char* GetText();

private:
    double m_dValue;
    int m_nDecimals;
    char m_cSeparator;
    int m_bThousands;
};

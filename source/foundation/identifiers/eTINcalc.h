#pragma once
// The German electronic taxpayer identification number (eTIN): 14 characters, four letters
// of each of two names, the year's last two digits, the month as a letter "A" to "L", the day
// in two digits and a check letter.
#include "core/core.h"
#include "qvtool_export.h"

class QVTOOL_API CeTINcalc {
public:
    CeTINcalc();
    ~CeTINcalc();
    CeTINcalc& operator=(const CeTINcalc& other);

    // name1 fills positions 1 to 4, name2 positions 5 to 8; date is "YYYYMMDD".
    // Empty under a multi-byte code page, for a date that is not eight characters long and for
    // a date whose third and fourth characters (the year within its century) are not digits.
    CString CalcETIN(CString name1, CString name2, CString date);

    // 1 for a well-formed eTIN with the right check letter; otherwise 0 and the message of
    // the first rule broken.
    int CheckETIN(CString etin, CString& message);

protected:
    // Upper-cases the name, drops titles and name particles and transliterates it to the
    // letters A to Z and digits; always 1.
    int ConvertSpecChars(CString& name);
};

#pragma once
// Numbers and dates as the payment module writes them into its texts and documents.
#include "framework.h"
#include "foundation/dates/cdate.h"

// A whole number in decimal digits.
inline CString ZvkZahl(long zahl)
{
    CString text;
    text.Format("%ld", zahl);
    return text;
}

// The date as CDate::String writes it with the flags.
inline CString ZvkDatumText(const CDate& datum, short flags)
{
    char text[QV_DATE_STRLEN + 1] = "";
    datum.String(text, flags);
    return text;
}

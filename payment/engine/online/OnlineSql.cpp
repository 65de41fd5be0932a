/*
 * Doubles single quotes ("O'Neil" gives "O''Neil") and accepts only strictly written whole numbers
 * within range.
 */
#include "OnlineSql.h"
#include <cerrno>
#include <cstdlib>

CString QuoteSqlString(CString text)
{
    text.Replace("'", "''");
    return text;
}

bool OnlineStrikteZahl(const CString& text, long& zahl)
{
    const char* anfang = text;
    // "-" alone, "" and "+5" fail.
    const char* ziffern = *anfang == '-' ? anfang + 1 : anfang;
    if (*ziffern == 0)
        return false;
    for (const char* p = ziffern; *p; ++p)
        if (*p < '0' || *p > '9')
            return false;
    errno = 0;
    char* ende = NULL;
    long wert = strtol(anfang, &ende, 10);
    if (errno != 0 || *ende != 0)
        return false;
    zahl = wert;
    return true;
}

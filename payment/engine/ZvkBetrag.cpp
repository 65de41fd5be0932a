#include "ZvkBetrag.h"
#include "ZvkCodes.h"
#include "ZvkResource.h"
#include "ZvkCent.h"
#include "../../resources/Remitto/resource.h"
#include <float.h>
#include <math.h>
#include <stdlib.h>
#include <stdio.h>
#include <string.h>

// A decimal amount with a half cent (1,005) is held as a binary value a little below or above
// it, and the multiplication by 100 adds an error of its own. The fraction of a cent is taken
// as a half when it lies within a few units of the last place of it, so the decimal amount is
// rounded, whatever side of it the binary value lies and whatever the processor's rounding mode.
double GanzeCent(double betrag)
{
    const double kStellenFehler = 8.0 * DBL_EPSILON;
    double cents = fabs(betrag) * 100.0;
    double whole;
    if (cents <= 2147483647.0)
        whole = static_cast<double>(GanzerTeil(cents));
    else
        modf(cents, &whole);
    if (cents - whole + cents * kStellenFehler >= 0.5)
        whole += 1.0;
    return whole;
}

double RundeBetrag(double betrag)
{
    double result = GanzeCent(betrag) / 100.0;
    return betrag < 0 ? -result : result;
}

CString FormatBetrag(double betrag, int nachkommastellen)
{
    CString raw;
    raw.Format("%0.*lf", nachkommastellen, betrag);
    const char* p = raw;
    CString result;
    if (*p == '-') {
        result += '-';
        ++p;
    }
    const char* point = strchr(p, '.');
    int intDigits = point ? static_cast<int>(point - p) : static_cast<int>(strlen(p));
    for (int i = 0; i < intDigits; ++i) {
        if (i > 0 && (intDigits - i) % 3 == 0)
            result += '.';
        result += p[i];
    }
    if (point) {
        result += ',';
        result += point + 1;
    }
    return result;
}

// The names are made once; every order of a currency then shares its name's text.
CString GetCurrencyString(short waehrung)
{
    static const CString s_dem("DEM"), s_ats("S"), s_eur("EUR"), s_gemischt("DM/EUR"), s_unbekannt("XX");
    switch (waehrung) {
    case 0:
    case BK_DEM:
        return s_dem;
    case BK_ATS:
        return s_ats;
    case BK_EUR:
        return s_eur;
    case BK_GEMISCHT:
        return s_gemischt;
    default:
        return s_unbekannt;
    }
}

int NextSchecknummer(CString& nummer)
{
    CString text = nummer;
    while (text.GetLength() < 13)
        text = "0" + text;
    long high = atol(text.Left(4));
    long low = atol(text.Mid(4));
    if (low == 999999999) {
        low = 0;
        high = high == 9999 ? 0 : high + 1;
    } else {
        ++low;
    }
    CString next;
    next.Format("%04ld%09ld", high, low);
    next.TrimLeft('0');
    nummer = next.IsEmpty() ? CString("0") : next;
    return 1;
}

int BetragInWorten(char* out, int groesse, double betrag)
{
    if (out == NULL || !(betrag >= 0 && betrag <= 100000000.0))
        return 0;
    char digits[16];
    snprintf(digits, sizeof digits, "%ld", static_cast<long>(betrag));
    CString text = ZvkString(IDS_WORT_ANFANG);
    for (const char* d = digits; *d; ++d) {
        if (d != digits)
            text += ZvkString(IDS_WORT_TRENNER);
        text += ZvkString(IDS_WORT_NULL + (*d - '0'));
    }
    text += ZvkString(IDS_WORT_ENDE);
    if (text.GetLength() >= groesse)
        return 0;
    memcpy(out, (LPCTSTR)text, text.GetLength() + 1);
    return 1;
}

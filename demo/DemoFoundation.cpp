// Step 2: dates, amounts and a setting written and read back through the application base.
#include "DemoApp.h"
#include "foundation/util/wtools.h"

#include <cstdio>

namespace {
// Formats the date with a four-digit year and the month's name into a buffer sized by
// QV_DATE_STRLEN.
CString DateText(const CDate& date)
{
    char text[QV_DATE_STRLEN + 1];
    date.String(text, QV_DATE_FULLYEAR | QV_DATE_MONTHNAME);
    return text;
}
}

bool DemoFoundation(CDemoApp& app)
{
    printf("\nGrundlagen:\n");
    CDate today = CDate::AktDatum();
    printf("  Heute:                 %s (Kalenderwoche %d)\n", (const char*)DateText(today), today.Kalenderwoche());

    // 31.01.2024 plus one month lands on 29.02.2024 in this leap year, which the return value
    // checks.
    CDate endOfMonth(31, 1, 2024);
    endOfMonth.AddMonat(1);
    printf("  31.01.2024 + 1 Monat:  %s\n", (const char*)DateText(endOfMonth));

    char amount[64];
    CString format("%.2f");
    WinDoubleFormat(amount, &format, 1234567.891);
    printf("  Betrag:                %s EUR\n", amount);

    char stamp[QV_DATE_STRLEN + 1];
    today.String(stamp, QV_DATE_FULLYEAR);
    // The stamp is written to the user store and read back; the step succeeds only if the same
    // text returns.
    bool written = app.WriteProfileStringA("Beispiel", "LetzterLauf", stamp, QV_STORE_USER) != 0;
    CString back = app.GetProfileStringA("Beispiel", "LetzterLauf", "", QV_STORE_USER);
    printf("  Einstellung:           HKCU\\Software\\Quorvel\\Beispiel-Host\\Beispiel\\LetzterLauf = \"%s\"\n",
           (const char*)back);
    return written && back == stamp && endOfMonth == CDate(29, 2, 2024);
}

#pragma once
// Money helpers of the payment module.
#include "framework.h"
#include "remitto_export.h"

// Rounds to whole cents, halves away from zero.
REMITTO_API double RundeBetrag(double betrag);
// "1.234.567,89": digits grouped by ".", "," as decimal separator.
REMITTO_API CString FormatBetrag(double betrag, int nachkommastellen);
// Name of a currency code ("DEM", "S", "EUR", "DM/EUR", "XX").
REMITTO_API CString GetCurrencyString(short waehrung);
// Advances a cheque number by one in place; returns 1.
REMITTO_API int NextSchecknummer(CString& nummer);
// Room for the longest amount in words (eight times "Sieben") and the terminating zero.
enum { ZVK_BETRAG_WORTE_LAENGE = 64 };
// Writes the whole part of the amount digit by digit in words (">>> Eins-Zwei <<<") into `out`,
// which holds `groesse` characters; 0 (and `out` unchanged) for an amount below 0, above
// 100000000 or not a number, or when the text does not fit.
REMITTO_API int BetragInWorten(char* out, int groesse, double betrag);

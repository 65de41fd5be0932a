#pragma once
// Amounts of the online documents: a VALUE text (decimal point or comma) with its sign in the
// PREFIX attribute.
#include "framework.h"
#include "remitto_export.h"

// The amount as the dialogs show it: the prefix without "+", the value, ".00" or a "0" added to
// complete the decimals, a blank, then the euro sign (code 0x80) for "EUR" and "EURO" (any
// case) or the currency text as it stands.
REMITTO_API CString ZvkBetragSpalte(const CString& prefix, const CString& wert, const CString& waehrung);
// Reads a value text as an amount: an optional sign, digits, and one or two decimals after the
// last point or comma; the other of the two characters may group the thousands before it
// ("1.234,56", "1,234.56"). "-" as prefix (or leading the text) makes it negative. false for
// anything else ("abc", "0.001", "1.234", "1,2,3"): such a text is no amount.
REMITTO_API bool ZvkBetragLesen(const CString& wert, const CString& prefix, double& zahl);
// The number of a value text as ZvkBetragLesen reads it; 0 for a text that is no amount.
REMITTO_API double ZvkBetragWert(const CString& wert, const CString& prefix);
// The amount as the saved reports write it: read, in German notation with two decimals
// ("-1.234,50"), else the prefix without "+" and the text as sent; then a blank and the currency
// ("EUR" for an empty one and for "EURO", any case).
REMITTO_API CString ZvkBetragBericht(const CString& prefix, const CString& wert, const CString& waehrung);
// The currency as the saved reports write it: "EUR" for an empty one and for "EURO" (any case),
// any other as it stands.
REMITTO_API CString ZvkWaehrungBericht(const CString& waehrung);
// A number in the reports' notation with its currency: "1.234,50 EUR".
REMITTO_API CString ZvkBetragBericht(double zahl, const CString& waehrung);

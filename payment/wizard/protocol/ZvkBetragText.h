#pragma once
// Amounts of the online documents: a VALUE text (decimal point or comma) with its sign in the
// PREFIX attribute.
#include "framework.h"
#include "remitto_export.h"

// The amount as the dialogs show it: the prefix without "+", the value, ".00" or a "0" added to
// complete the decimals, a blank, then the euro sign (code 0x80) for "EUR" and "EURO" (any
// case) or the currency text as it stands.
REMITTO_API CString ZvkBetragSpalte(const CString& prefix, const CString& wert, const CString& waehrung);
// The number of a value text: a comma is the decimal separator (points before it group
// thousands), otherwise a point is; "-" as prefix (or leading the text) makes it negative; a
// text that is no number gives 0.
REMITTO_API double ZvkBetragWert(const CString& wert, const CString& prefix);

/*
 * Turns the VALUE text and PREFIX sign of an online amount into a number and into display text.
 * ZvkBetragLesen separates the sign and the decimals, lets GruppierteZiffern check the thousands
 * grouping, and builds the number. ZvkBetragBericht formats through that reading, and when the
 * text is no amount it falls back to the text as sent; ZvkBetragSpalte only pads the text and
 * never parses it.
 */
#include "ZvkBetragText.h"
#include "wizard/controls/Double.h"
#include <cstdlib>

namespace {

// Digits only, at least one.
bool BetragNurZiffern(const CString& text)
{
    // SpanIncluding returns the leading run of digits, so equal lengths mean every character is a
    // digit: "12a" gives 2 against 3.
    return !text.IsEmpty() && text.SpanIncluding("0123456789").GetLength() == text.GetLength();
}

// The digits of an integer part whose thousands may be grouped by the character given:
// "1.234.567" gives "1234567"; empty when the groups are not 1 to 3 digits, then threes.
CString GruppierteZiffern(const CString& text, char gruppe)
{
    // Without any group character the text must be plain digits.
    if (text.Find(gruppe) < 0)
        return BetragNurZiffern(text) ? text : CString();
    CString ziffern;
    int anfang = 0;
    // The first group may have 1 to 3 digits and each later group exactly 3: "12.345" gives
    // "12345", while "1234.567" and "1..234" give empty.
    for (int teil = 0; anfang <= text.GetLength(); ++teil) {
        int ende = text.Find(gruppe, anfang);
        CString stueck = text.Mid(anfang, (ende < 0 ? text.GetLength() : ende) - anfang);
        int laenge = stueck.GetLength();
        if (!BetragNurZiffern(stueck) || (teil == 0 ? laenge > 3 : laenge != 3))
            return CString();
        ziffern += stueck;
        if (ende < 0)
            break;
        anfang = ende + 1;
    }
    return ziffern;
}

} // namespace

CString ZvkWaehrungBericht(const CString& waehrung)
{
    CString einheit = waehrung;
    einheit.MakeUpper();
    return einheit.IsEmpty() || einheit == "EURO" ? CString("EUR") : waehrung;
}

CString ZvkBetragSpalte(const CString& prefix, const CString& wert, const CString& waehrung)
{
    CString text = prefix;
    // Only "+" is dropped, so a "-" prefix stays in front. Decimals are completed only for a
    // point: "12" becomes "12.00" and "12.5" becomes "12.50", while a text with a comma is left as
    // it is.
    text.Remove('+');
    text += wert;
    int punkt = text.Find('.');
    if (punkt < 0 && text.Find(',') < 0)
        text += ".00";
    else if (punkt >= 0 && punkt == text.GetLength() - 2)
        text += "0";
    // Adds the blank before the currency unless the text already ends with one.
    if (text.IsEmpty() || text[text.GetLength() - 1] != ' ')
        text += " ";
    CString einheit = waehrung;
    einheit.MakeUpper();
    return text + (einheit == "EUR" || einheit == "EURO" ? CString("\x80") : waehrung);
}

bool ZvkBetragLesen(const CString& wert, const CString& prefix, double& zahl)
{
    zahl = 0;
    CString text = wert;
    text.Trim();
    bool negativ = !text.IsEmpty() && text[0] == '-';
    if (!text.IsEmpty() && (text[0] == '-' || text[0] == '+'))
        text = text.Mid(1);
    // The later of point and comma is taken as the decimal separator: in "1.234,56" the point is
    // at 1 and the comma at 5, so the separator is 5.
    int punkt = text.ReverseFind('.'), komma = text.ReverseFind(',');
    int trenner = punkt > komma ? punkt : komma;
    CString ganz = trenner < 0 ? text : text.Left(trenner);
    CString nachkomma = trenner < 0 ? CString() : text.Mid(trenner + 1);
    // One or two digits must follow the separator, which is why "1.234" and "0.001" fail here.
    if (trenner >= 0 && (nachkomma.GetLength() < 1 || nachkomma.GetLength() > 2 || !BetragNurZiffern(nachkomma)))
        return false;
    // Before a decimal point only commas group, before a decimal comma only points.
    char gruppe = trenner >= 0 && text[trenner] == '.' ? ',' : '.';
    // The decimal character appearing again in the integer part, as in "1.2.34", is no amount.
    if (trenner >= 0 && ganz.Find(text[trenner]) >= 0)
        return false;
    CString ziffern = GruppierteZiffern(ganz, gruppe);
    if (ziffern.IsEmpty())
        return false;
    // "1.234,56" gives digits "1234" and decimals "56", read as atof("1234.56").
    zahl = atof(ziffern + (nachkomma.IsEmpty() ? CString() : "." + nachkomma));
    CString vorzeichen = prefix;
    vorzeichen.Trim();
    // The text's sign and a "-" prefix cancel each other: "-5" with prefix "-" reads as 5.
    if (negativ != (vorzeichen == "-"))
        zahl = -zahl;
    return true;
}

double ZvkBetragWert(const CString& wert, const CString& prefix)
{
    double zahl = 0;
    return ZvkBetragLesen(wert, prefix, zahl) ? zahl : 0;
}

CString ZvkBetragBericht(const CString& prefix, const CString& wert, const CString& waehrung)
{
    double zahl = 0;
    if (ZvkBetragLesen(wert, prefix, zahl))
        return ZvkBetragBericht(zahl, waehrung);
    CString text = prefix;
    text.Remove('+');
    text.Trim();
    CString gesendet = wert;
    gesendet.Trim();
    // Unreadable text is kept as sent: prefix "+", value "abc" and no currency give "abc EUR".
    return text + gesendet + " " + ZvkWaehrungBericht(waehrung);
}

CString ZvkBetragBericht(double zahl, const CString& waehrung)
{
    return CString(CDouble(zahl, 2, ',', 1).GetText()) + " " + ZvkWaehrungBericht(waehrung);
}

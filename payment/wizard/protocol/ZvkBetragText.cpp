#include "ZvkBetragText.h"
#include <cstdlib>

CString ZvkBetragSpalte(const CString& prefix, const CString& wert, const CString& waehrung)
{
    CString text = prefix;
    text.Remove('+');
    text += wert;
    int punkt = text.Find('.');
    if (punkt < 0 && text.Find(',') < 0)
        text += ".00";
    else if (punkt >= 0 && punkt == text.GetLength() - 2)
        text += "0";
    if (text.IsEmpty() || text[text.GetLength() - 1] != ' ')
        text += " ";
    CString einheit = waehrung;
    einheit.MakeUpper();
    return text + (einheit == "EUR" || einheit == "EURO" ? CString("\x80") : waehrung);
}

double ZvkBetragWert(const CString& wert, const CString& prefix)
{
    CString text = wert;
    text.TrimLeft();
    text.TrimRight();
    if (text.Find(',') >= 0) {
        text.Remove('.');
        text.Replace(',', '.');
    }
    char* ende = NULL;
    double zahl = strtod(text, &ende);
    if (ende == (const char*)text)
        return 0;
    CString vorzeichen = prefix;
    vorzeichen.TrimLeft();
    vorzeichen.TrimRight();
    return vorzeichen == "-" ? -zahl : zahl;
}

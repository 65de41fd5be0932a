#include "Double.h"

namespace {

// Printing more decimals than a double carries adds nothing but digits.
const int kMaxDecimals = 20;

CString& SharedText()
{
    static CString text;
    return text;
}

// Inserts a point after every digit that is followed by a multiple of three digits before the
// end of the integer part (the decimal separator at `ende`); never right after a leading minus.
void SetzeTausender(CString& text, int ende)
{
    int anfang = text.GetLength() > 0 && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    for (int i = anfang; i < ende; ++i)
        if (text[i] < '0' || text[i] > '9')
            return; // "inf", "nan": nothing to group
    CString ergebnis = text.Left(anfang);
    for (int i = anfang; i < ende; ++i) {
        ergebnis += text[i];
        int rest = ende - i - 1;
        if (rest > 0 && rest % 3 == 0)
            ergebnis += '.';
    }
    text = ergebnis + text.Mid(ende);
}

} // namespace

CDouble::CDouble(double value, int decimals, char separator, int thousands)
    : m_dValue(value), m_nDecimals(decimals), m_cSeparator(separator), m_bThousands(thousands)
{
}

const char* CDouble::GetText()
{
    int stellen = m_nDecimals < 0 ? 0 : (m_nDecimals > kMaxDecimals ? kMaxDecimals : m_nDecimals);
    CString format;
    format.Format("%s%d%s", "%.", stellen, "f");
    CString& text = SharedText();
    text.Format(format, m_dValue);
    char trenner = m_cSeparator != '\0' ? m_cSeparator : '.';
    int punkt = text.Find('.');
    if (trenner != '.' && punkt >= 0)
        text.SetAt(punkt, trenner);
    if (m_bThousands)
        SetzeTausender(text, punkt >= 0 ? punkt : text.GetLength());
    return text;
}

#include "ZvkDruckAusgabe.h"
#include <cctype>

BOOL IstAusgabeDatei(const CString& ausgabe)
{
    auto trenner = [](char c) { return c == '\\' || c == '/'; };
    if (ausgabe.GetLength() >= 3 && isalpha((unsigned char)ausgabe[0]) && ausgabe[1] == ':' && trenner(ausgabe[2]))
        return TRUE;
    return ausgabe.GetLength() >= 3 && trenner(ausgabe[0]) && trenner(ausgabe[1]);
}

void BrichDokumentAb(HDC dc)
{
    if (::AbortDoc(dc) <= 0)
        ::EndDoc(dc);
}

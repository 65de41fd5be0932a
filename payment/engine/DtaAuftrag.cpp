#include "DtaDatei.h"
#include "ZahlungsSatz.h"

namespace {

// The text up to its first zero byte, cut to the field, terminated.
template <size_t N>
void Kopiere(char (&feld)[N], const CString& text)
{
    const char* quelle = text;
    size_t laenge = 0;
    for (; laenge < N - 1 && quelle[laenge] != '\0'; ++laenge)
        feld[laenge] = quelle[laenge];
    feld[laenge] = '\0';
}

// Blanks carry nothing in an account number; without them every account the order check
// passes fits the field.
template <size_t N>
void KopiereOhneLeerzeichen(char (&feld)[N], const CString& text)
{
    size_t laenge = 0;
    for (const char* p = text; *p != '\0' && laenge < N - 1; ++p)
        if (*p != ' ')
            feld[laenge++] = *p;
    feld[laenge] = '\0';
}

}

DtaAuftrag DtaAuftragAus(const CZahlungsSatz& satz)
{
    DtaAuftrag auftrag;
    memset(&auftrag, 0, sizeof auftrag);
    Kopiere(auftrag.szName1, satz.m_strName1);
    Kopiere(auftrag.szName2, satz.m_strName2);
    KopiereOhneLeerzeichen(auftrag.szKonto, satz.m_strKonto);
    auftrag.lBLZ = satz.m_lBLZ;
    auftrag.dBetrag = satz.GetBetrag();
    auftrag.nWaehrung = satz.GetBetragKennung();
    Kopiere(auftrag.szVerwendung[0], satz.m_strVerwendung1);
    Kopiere(auftrag.szVerwendung[1], satz.m_strVerwendung2);
    return auftrag;
}

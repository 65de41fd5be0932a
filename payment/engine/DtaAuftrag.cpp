#include "DtaDatei.h"
#include "ZahlungsSatz.h"

DtaAuftrag DtaAuftragAus(const CZahlungsSatz& satz)
{
    DtaAuftrag auftrag;
    memset(&auftrag, 0, sizeof auftrag);
    lstrcpynA(auftrag.szName1, satz.m_strName1, sizeof auftrag.szName1);
    lstrcpynA(auftrag.szName2, satz.m_strName2, sizeof auftrag.szName2);
    // Blanks carry nothing in an account number; without them every account the order check
    // passes fits the field.
    CString konto = satz.m_strKonto;
    konto.Remove(' ');
    lstrcpynA(auftrag.szKonto, konto, sizeof auftrag.szKonto);
    auftrag.lBLZ = satz.m_lBLZ;
    auftrag.dBetrag = satz.GetBetrag();
    auftrag.nWaehrung = satz.GetBetragKennung();
    lstrcpynA(auftrag.szVerwendung[0], satz.m_strVerwendung1, sizeof auftrag.szVerwendung[0]);
    lstrcpynA(auftrag.szVerwendung[1], satz.m_strVerwendung2, sizeof auftrag.szVerwendung[1]);
    return auftrag;
}

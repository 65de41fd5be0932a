// What the overview's list was built for.
#include "ZvkListeGrundlage.h"
#include "engine/ZahlungsVerkehr.h"
#include "wizard/sheet/ZvkSheet.h"

CZvkListeGrundlage CZvkListeGrundlage::Von(CZvkSheet& sheet)
{
    CZvkListeGrundlage grundlage;
    grundlage.m_cArt = sheet.m_cZahlungsArt;
    grundlage.m_datVon = sheet.m_datVon;
    grundlage.m_datBis = sheet.m_datBis;
    grundlage.m_nSammel = sheet.m_nSammel;
    grundlage.m_nAuswahl = sheet.m_nAuswahl;
    grundlage.m_nLand = sheet.m_nLand;
    grundlage.m_strFormular = sheet.GetDruckFormular();
    if (const CZahlungsVerkehr* zv = sheet.m_pZahlungsVerkehr) {
        grundlage.m_strAbsName = zv->m_strAbsName;
        grundlage.m_strAbsKonto = zv->m_strAbsKonto;
        grundlage.m_strAbsIBAN = zv->m_strAbsIBAN;
        grundlage.m_lAbsBLZ = zv->m_lAbsBLZ;
    }
    return grundlage;
}

bool CZvkListeGrundlage::operator==(const CZvkListeGrundlage& andere) const
{
    return m_cArt == andere.m_cArt && m_datVon == andere.m_datVon && m_datBis == andere.m_datBis &&
           m_nSammel == andere.m_nSammel && m_nAuswahl == andere.m_nAuswahl && m_nLand == andere.m_nLand &&
           m_strFormular == andere.m_strFormular && m_strAbsName == andere.m_strAbsName &&
           m_strAbsKonto == andere.m_strAbsKonto && m_strAbsIBAN == andere.m_strAbsIBAN &&
           m_lAbsBLZ == andere.m_lAbsBLZ;
}

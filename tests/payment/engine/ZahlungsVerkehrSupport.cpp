#include "ZahlungsVerkehrSupport.h"

void SetzeAbsender(CZahlungsVerkehr& zv, const char* name2)
{
    zv.SetAbsenderBankVerb("Firma Muster GmbH", "1234567", 37050198, "Sparkasse", name2, "DE89370400440532013000");
}

namespace {

CZahlungsSatz Satz(const CZahlungsVerkehr& zv, const Auftrag& auftrag, short land)
{
    CZahlungsSatz satz(ZA_KEINE, land);
    satz.SetSatz(auftrag.name, "", auftrag.konto, "Volksbank", 50010517, auftrag.betrag, auftrag.waehrung,
                 "Rechnung 4711", "", auftrag.textKey);
    satz.MarkAsLastschrift(zv.IsZvkLastschrift());
    return satz;
}

}

int FuegeEin(CZahlungsVerkehr& zv, const std::vector<Auftrag>& auftraege)
{
    int genommen = 0;
    for (const Auftrag& auftrag : auftraege) {
        CZahlungsSatz satz = Satz(zv, auftrag, zv.GetLand());
        genommen += zv.InsertZahlung(&satz);
    }
    return genommen;
}

int FuegeEinMitFlags(CZahlungsVerkehr& zv, const Auftrag& auftrag, int checkFlags)
{
    CZahlungsSatz satz = Satz(zv, auftrag, zv.GetLand());
    satz.SetCheckFlag(checkFlags);
    return zv.InsertZahlung(&satz);
}

void FuegeUngeprueftEin(CZahlungsVerkehr& zv, const Auftrag& auftrag, short land)
{
    CZahlungsSatz satz = Satz(zv, auftrag, land);
    satz.m_cArt = zv.GetZahlungsArt();
    satz.m_bEinfuegemodus = ZVK_EINFUEGEN_UNGEPRUEFT;
    zv.InsertZahlung(&satz);
}

std::vector<CZahlungsSatz*> Zahlungen(const CZahlungsVerkehr& zv)
{
    std::vector<CZahlungsSatz*> zahlungen;
    for (POSITION pos = zv.GetHeadPosition(); pos != NULL;)
        zahlungen.push_back(zv.GetNextZahlung(pos));
    return zahlungen;
}

std::string Zustaende(const CZahlungsVerkehr& zv)
{
    std::string text;
    for (const CZahlungsSatz* satz : Zahlungen(zv))
        text += (text.empty() ? "" : " ") + std::to_string(satz->m_nStatus) + "/" + std::to_string(satz->m_nFehler);
    return text;
}

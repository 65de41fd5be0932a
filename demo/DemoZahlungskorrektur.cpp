// Pictures of the payment wizard's correction dialogs: the bank connection of a faulty order
// (the bank-code lookup filling the bank's name), the purpose with characters online
// transactions do not allow, and the open parts of a collective order with their total beside
// the part paid already.
#include "DemoApp.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZahlungsVerkehr.h"
#include "wizard/bank/BankDlg.h"
#include "wizard/overview/VZweckDlg.h"
#include "wizard/overview/ZvkSammelDlg.h"

namespace {

const long kSammelKey = 7;

struct DemoTeil {
    const char* name;
    double betrag;
    const char* zweck;
    bool bezahlt;
};

const DemoTeil kTeile[] = {
    {"Anna Adler", 1850.00, "Gehalt Mai", false},
    {"Bernd Bauer", 2120.50, "Gehalt Mai", false},
    {"Carla Clausen", 960.75, "Gehalt Mai", false},
    {"Dora Dietz", 300.00, "Vorschuss Mai", true},
};

CZahlungsSatz Auftrag(const char* name, double betrag, const char* zweck1, const char* zweck2)
{
    CZahlungsSatz satz(ZA_UEBERWEISUNG, LAND_DEUTSCHLAND);
    satz.SetSatz(name, "", "4711008150", "Volksbank", 50010517, betrag, BK_EUR, zweck1, zweck2, "51000");
    return satz;
}

} // namespace

void DemoBankKorrekturPicture()
{
    DemoRegisterStandin("BankCodeStandin.dll");
    CBankDlg dialog;
    dialog.m_nLand = LAND_DEUTSCHLAND;
    dialog.m_nArt = ZA_UEBERWEISUNG;
    dialog.m_lBLZ = 37040044;
    dialog.m_strBank = "Commerzbank";
    dialog.m_strKonto = "532013000";
    dialog.m_strName = dialog.m_strEmpfaenger = "Stadtwerke K\xF6ln";
    dialog.m_strTextKey = "51000";
    dialog.m_strTitel = "Korrektur der Bankverbindung";
    dialog.m_bKorrektur = 1;
    dialog.m_bOnlineAnzeigen = 0;
    dialog.DoModal();
}

void DemoVerwendungszweckPicture()
{
    CZahlungsSatz satz = Auftrag("Hausverwaltung Weber", 845.00, "Miete (Mai) & Nebenkosten", "Whg. 3/links");
    CVZweckDlg dialog(satz);
    dialog.DoModal();
}

void DemoSammelzahlungPicture()
{
    CZahlungsVerkehr zv(ZA_UEBERWEISUNG, &theApp);
    CZahlungsSatz sammel = Auftrag("Lohn Mai", 0, "Sammelauftrag", "");
    zv.CreateSammelZahlung(&sammel, kSammelKey);
    for (const DemoTeil& teil : kTeile) {
        CZahlungsSatz satz = Auftrag(teil.name, teil.betrag, teil.zweck, "Personalnr. 2026");
        satz.MarkAsSammelTeil(kSammelKey);
        zv.InsertZahlung(&satz);
    }
    POSITION pos = zv.GetHeadPosition();
    CZahlungsSatz* kopf = pos != NULL ? zv.GetNextZahlung(pos) : NULL;
    for (const DemoTeil* teil = kTeile; pos != NULL; ++teil)
        zv.GetNextZahlung(pos)->m_nStatus = teil->bezahlt ? ZVK_STATUS_BEZAHLT : ZVK_STATUS_OFFEN;
    CZvkSammelDlg dialog(&zv, kopf);
    dialog.DoModal();
}

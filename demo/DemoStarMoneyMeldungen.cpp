// Pictures of the boxes of an export to StarMoney that stops or fails: each is shown by the
// payment engine itself, exporting to the bridge stand-in steered into the case the box tells of.
#include "DemoApp.h"
#include "DemoStarMoney.h"
#include "engine/StmBruecke.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZahlungsVerkehr.h"

#include <initializer_list>

namespace {

struct DemoEmpfaenger {
    const char* name;
    const char* konto;
    double betrag;
    const char* zweck;
};

const DemoEmpfaenger kAnna = {"Anna Adler", "532013000", 10.5, "Rechnung 2026-117"};
const DemoEmpfaenger kBernd = {"Bernd Bauer", "1234567890", 89.9, "Kundennummer 4711"};
const DemoEmpfaenger kClara = {"Clara Czerny", "3456789", 7, "Beitrag 2026"};

CString StarMoneyOrdner()
{
    char temp[MAX_PATH] = {};
    ::GetTempPathA(sizeof temp, temp);
    return CString(temp) + "QvBildStarMoney";
}

// Exports the orders from the sender whose account the stand-in holds; the user is not asked to
// go over to StarMoney afterwards.
void Exportiere(std::initializer_list<DemoEmpfaenger> empfaenger)
{
    CZahlungsVerkehr zv(ZA_STARMONEY, &theApp);
    zv.SetAbsenderBankVerb("Muster GmbH", "1234567", 37050198, "Beispielbank", "", "");
    zv.SetAbsenderAdresse("Hauptstra\xDF" "e 1", "50667", "K\xF6ln");
    zv.m_login.Set("C:\\StarMoney", "K01", "Muster", "Firma", "geheim");
    zv.m_login.m_lOption[STM_OPTION_15] = 0;
    for (const DemoEmpfaenger& e : empfaenger) {
        CZahlungsSatz satz(ZA_KEINE, LAND_DEUTSCHLAND);
        satz.SetSatz(e.name, "", e.konto, "Sparkasse K\xF6ln", 37050198, e.betrag, BK_EUR, e.zweck, "", "51000");
        zv.InsertZahlung(&satz);
    }
    zv.Bezahle();
}

// The number of the bridge's last call before it is handed the first payment, from an export of
// one order without a box.
int AufrufeVorZahlung(CDemoStarMoney& starMoney)
{
    starMoney.Aufrufe();
    Exportiere({kAnna});
    const CString aufrufe = starMoney.Aufrufe();
    int anzahl = 0;
    for (int beginn = 0; beginn < aufrufe.GetLength() && aufrufe.Mid(beginn, 3) != "17(";) {
        const int ende = aufrufe.Find('\n', beginn);
        if (aufrufe.Mid(beginn, 7) != "Erzeugt")
            ++anzahl;
        beginn = ende < 0 ? aufrufe.GetLength() : ende + 1;
    }
    return anzahl;
}

// Exports Anna's, Bernd's and Clara's transfers with the bridge's call `nach` calls after the
// last one before the payments failing (0: that one, before any payment).
void BrueckenfehlerBild(int nach)
{
    CDemoStarMoney starMoney(StarMoneyOrdner());
    if (!starMoney.Bereit())
        return;
    CString zeile;
    zeile.Format("aufruffehler=%d\r\n", AufrufeVorZahlung(starMoney) + nach);
    starMoney.Verhalten(zeile);
    Exportiere({kAnna, kBernd, kClara});
}

} // namespace

// StarMoney refuses Bernd's transfer: Anna's was handed over, Clara's is not.
void DemoStarMoneyAbgelehntPicture()
{
    CDemoStarMoney starMoney(StarMoneyOrdner());
    if (!starMoney.Bereit())
        return;
    starMoney.Verhalten(CString("ablehnen=") + kBernd.konto + "\r\n");
    Exportiere({kAnna, kBernd, kClara});
}

// The bridge fails when it is handed Bernd's transfer.
void DemoStarMoneyBrueckenfehlerPicture()
{
    BrueckenfehlerBild(2);
}

// The bridge fails before the first transfer is handed over.
void DemoStarMoneyNichtsUebergebenPicture()
{
    BrueckenfehlerBild(0);
}

// The bridge fails after all three transfers were handed over.
void DemoStarMoneyNachUebergabePicture()
{
    BrueckenfehlerBild(4);
}

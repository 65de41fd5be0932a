// CZahlungsVerkehr: the form road (cheques, transfers, direct debits and EU transfers on
// print forms) and the choice of printers.
#include "ZahlungsVerkehr.h"
#include "ZahlungsSatz.h"
#include "ZvkBetrag.h"
#include "ZvkFormularDruck.h"
#include "ZvkResource.h"
#include "../../resources/Remitto/resource.h"
#include <vector>

namespace {

// Printer slots of the form groups.
enum { SLOT_SCHECK = 0, SLOT_UEBERWEISUNG = 1, SLOT_LASTSCHRIFT = 2, SLOT_EU = 3 };

const char kFormularBeschaedigt[] = "Das Formular %s ist besch\xE4" "digt und kann nicht gelesen werden!";
const char kFormularOhneBetrag[] = "Das Formular %s hat kein Feld f\xFCr den Betrag und kann nicht gedruckt werden!";

void MeldeFormular(const char* format, const CString& pfad)
{
    CString text;
    text.Format(format, (const char*)pfad);
    ZvkMessageBox(text, ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONSTOP);
}

// A zero order is paid without a page.
bool IstNullAuftrag(const CZahlungsSatz& satz)
{
    return satz.GetBetrag() == 0 && satz.m_nCheckFlag == CF_NULLBETRAG;
}

bool HatZuDrucken(const CObList& zahlungen)
{
    for (POSITION pos = zahlungen.GetHeadPosition(); pos != NULL;)
        if (!IstNullAuftrag(*static_cast<const CZahlungsSatz*>(zahlungen.GetNext(pos))))
            return true;
    return false;
}

// A cheque is printed only with an amount that its words can say: not negative and within the
// words' range, whatever check flags lifted the amount limit.
bool ScheckDruckbar(const CZahlungsSatz& satz)
{
    char worte[ZVK_BETRAG_WORTE_LAENGE];
    if (BetragInWorten(worte, sizeof worte, satz.GetBetrag()))
        return true;
    CString text;
    text.Format("Der Scheck an %s \xFC" "ber %s kann nicht gedruckt werden: ein Scheck braucht einen Betrag, "
                "der nicht negativ ist und in Worten geschrieben werden kann.\nDer Auftrag wird nicht bezahlt.",
                (const char*)satz.m_strName1, (const char*)FormatBetrag(satz.GetBetrag(), 2));
    ZvkMessageBox(text, ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONSTOP);
    return false;
}

// The sentence that declares printed cheques void.
CString UngueltigeSchecks(const CString& nummern)
{
    return "Die Schecks mit den Nummern " + nummern + " sind ung\xFCltig: vernichten Sie sie, falls sie gedruckt "
           "wurden. Beim n\xE4" "chsten Bezahlen erhalten die Auftr\xE4ge neue Nummern.";
}

// The orders as the user is told of them, each on a line of its own: receiver, amount and currency.
CString AuftragsZeilen(const std::vector<CZahlungsSatz*>& auftraege)
{
    CString text;
    for (const CZahlungsSatz* satz : auftraege)
        text += "\n" + satz->m_strName1 + ", " + FormatBetrag(satz->GetBetrag(), 2) + " " +
                GetCurrencyString(satz->GetBetragKennung());
    return text;
}

// The pages the printer spoiled and those of a job it did not complete (`unfertig`) are not
// paid, and what came out of them must not be used: a cheque or form among them would otherwise
// pay its order twice, the order being paid again later. Each order is named.
void MeldeUnbezahlteSeiten(const CString& gruppe, const std::vector<CZahlungsSatz*>& unfertig,
                           const std::vector<CZahlungsSatz*>& verdorben, const CString& schecknummern)
{
    CString text;
    if (!unfertig.empty())
        text.Format("Der Druckauftrag wurde vom Drucker nicht abgeschlossen. Die %d darin gedruckten Auftr\xE4ge "
                    "werden nicht bezahlt:%s",
                    (int)unfertig.size(), (const char*)AuftragsZeilen(unfertig));
    if (!verdorben.empty())
        text += (text.IsEmpty() ? "" : "\n\n") + CString("Der Drucker hat die Formulare folgender ") + gruppe +
                " nicht vollst\xE4ndig gedruckt; sie werden nicht bezahlt:" + AuftragsZeilen(verdorben);
    if (text.IsEmpty())
        return;
    text += "\n\n" + (schecknummern.IsEmpty() ? CString("Vernichten Sie diese Formulare, falls sie gedruckt wurden.")
                                               : UngueltigeSchecks(schecknummern));
    ZvkMessageBox(text, ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONSTOP);
}

// Orders not printed in this run (those of the groups after the first failed group, those after
// a page for which the printer took no document) stay open, each named.
void MeldeUngedruckt(const CString& gruppe, const std::vector<CZahlungsSatz*>& auftraege)
{
    if (auftraege.empty())
        return;
    ZvkMessageBox("Die folgenden " + gruppe + " werden in diesem Lauf nicht gedruckt; sie werden nicht bezahlt und "
                  "bleiben offen:" + AuftragsZeilen(auftraege),
                  ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONSTOP);
}

std::vector<CZahlungsSatz*> Auftraege(const CObList& zahlungen, POSITION ab)
{
    std::vector<CZahlungsSatz*> auftraege;
    for (POSITION pos = ab; pos != NULL;)
        auftraege.push_back(static_cast<CZahlungsSatz*>(zahlungen.GetNext(pos)));
    return auftraege;
}

// The numbers of the cheques among the void pages, in page order: their orders give them up and
// take new ones when they are paid again.
CString GibScheckNummernAuf(const std::vector<CZahlungsSatz*>& seiten)
{
    CString nummern;
    for (CZahlungsSatz* satz : seiten) {
        if (satz->m_cArt != ZA_SCHECK)
            continue;
        nummern += (nummern.IsEmpty() ? "" : ", ") + satz->m_strLfdNummer;
        satz->SetLfdNummer("");
    }
    return nummern;
}

}

int CZahlungsVerkehr::BezahlePerScheckOderUeberweisung()
{
    return InTeilen([this] { return DruckeGruppen(); });
}

int CZahlungsVerkehr::DruckeGruppen()
{
    CObList schecks(10), lastschriften(10), ueberweisungen(10), eu(10);
    int bereit = 0;
    for (POSITION pos = GetHeadPosition(); pos != NULL;) {
        CZahlungsSatz* satz = GetNextZahlung(pos);
        if (!satz->ReadyToPay())
            continue;
        ++bereit;
        if (m_cArt == ZA_SCHECK)
            schecks.AddTail(satz);
        else if (m_cArt == ZA_LASTSCHRIFT)
            lastschriften.AddTail(satz);
        else if (satz->IsUeberweisungEU())
            eu.AddTail(satz);
        else
            ueberweisungen.AddTail(satz);
    }
    if (bereit == 0) {
        MeldeLauf(IDS_ZVK_KEINE_ZAHLUNGEN, MB_OK);
        SetzeFehler(ZVK_FEHLER_LAUF);
        return 0;
    }
    struct Gruppe {
        const char* name;
        CObList* zahlungen;
        const CString* formular;
        int slot;
    } const gruppen[] = {{"Schecks", &schecks, &m_strFormScheck, SLOT_SCHECK},
                         {"Lastschriften", &lastschriften, &m_strFormLastschrift, SLOT_LASTSCHRIFT},
                         {"\xDC" "berweisungen", &ueberweisungen, &m_strFormUeberweisung, SLOT_UEBERWEISUNG},
                         {"EU-\xDC" "berweisungen", &eu, &m_strFormEU, SLOT_EU}};
    int ergebnis = 1;
    for (const Gruppe& gruppe : gruppen) {
        if (gruppe.zahlungen->IsEmpty())
            continue;
        if (!ergebnis) {
            MeldeUngedruckt(gruppe.name, Auftraege(*gruppe.zahlungen, gruppe.zahlungen->GetHeadPosition()));
            continue;
        }
        ergebnis = DruckeGruppe(gruppe.name, *gruppe.formular, m_hDevNames[gruppe.slot], m_hDevMode[gruppe.slot],
                                gruppe.zahlungen);
    }
    if (!ergebnis && GetFehler() == ZVK_FEHLER_KEINER)
        SetzeFehler(ZVK_FEHLER_LAUF);
    return ergebnis;
}

int CZahlungsVerkehr::InternalBezahlePerFormular(CString gruppe, CString formular, HGLOBAL devNames,
                                                 HGLOBAL devMode, CObList* zahlungen)
{
    return InTeilen([&] { return DruckeGruppe(gruppe, formular, devNames, devMode, zahlungen); });
}

// Prints one group as one print job; its orders of amount 0 alone are paid without a page, and
// the group is told as such.
int CZahlungsVerkehr::DruckeGruppe(const CString& gruppe, const CString& formular, HGLOBAL devNames,
                                   HGLOBAL devMode, CObList* zahlungen)
{
    CString frage;
    LPCTSTR name = gruppe;
    AfxFormatStrings(frage, ZvkString(IDS_ZVK_DRUCKER_BEREIT), &name, 1);
    if (ZvkMessageBox(frage, ZvkString(IDS_ZVK_CAPTION), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return 0;
    CString pfad = SelectFormular(formular);
    if (pfad.IsEmpty())
        return 0;
    switch (m_pFormularDruck->Lade(*this, pfad)) {
    case ZVK_FORMULAR_GELADEN:
        break;
    case ZVK_FORMULAR_KEIN_DRUCKER:
        MeldeLauf(IDS_ZVK_KEIN_DRUCKER, MB_OK);
        return 0;
    case ZVK_FORMULAR_BESCHAEDIGT:
        MeldeFormular(kFormularBeschaedigt, pfad);
        return 0;
    case ZVK_FORMULAR_OHNE_BETRAG:
        MeldeFormular(kFormularOhneBetrag, pfad);
        return 0;
    default:
        MeldeLauf(IDS_ZVK_FORMULAR_NICHT_GEF, MB_OK);
        return 0;
    }
    // The group is one print job; a cancelled or failed start pays nothing. A begun job is
    // ended however its pages came out, so that it does not hold the printer.
    const bool begonnen = HatZuDrucken(*zahlungen);
    if (begonnen && !m_pFormularDruck->Beginne(devNames, devMode))
        return 0;
    CWaitCursor warten;

    // The pages sent to the printer, in page order: printed, or spoiled.
    std::vector<CZahlungsSatz*> gesendet, gedruckt, verdorben, ungedruckt;
    int fehler = 0, nullAuftraege = 0, anzahl = 0;
    for (POSITION pos = zahlungen->GetHeadPosition(); pos != NULL; ++anzahl) {
        const POSITION diese = pos;
        CZahlungsSatz* satz = static_cast<CZahlungsSatz*>(zahlungen->GetNext(pos));
        if (IstNullAuftrag(*satz)) {
            ++nullAuftraege;
            Markiere(satz, ZVK_STATUS_BEZAHLT, 0);
            continue;
        }
        const int seite = DruckeFormular(*satz);
        if (seite == ZVF_SEITE_GEDRUCKT || seite == ZVF_SEITE_VERDORBEN)
            gesendet.push_back(satz);
        if (seite == ZVF_SEITE_GEDRUCKT) {
            gedruckt.push_back(satz);
            continue;
        }
        ++fehler;
        // A printer that takes no document prints nothing more of the group: this order and
        // those after it stay open.
        if (seite == ZVF_SEITE_KEIN_DRUCK) {
            ungedruckt = Auftraege(*zahlungen, diese);
            break;
        }
        if (seite == ZVF_SEITE_VERDORBEN)
            verdorben.push_back(satz);
        Markiere(satz, ZVK_STATUS_FEHLER, 1);
    }
    // The printed orders are paid once their job is complete; a job the printer did not
    // complete spoils their pages.
    const bool fertig = !begonnen || m_pFormularDruck->Beende() || gedruckt.empty();
    for (CZahlungsSatz* satz : gedruckt) {
        if (fertig) {
            Markiere(satz, ZVK_STATUS_BEZAHLT, 0);
            continue;
        }
        Markiere(satz, ZVK_STATUS_FEHLER, 1);
        ++fehler;
    }
    MeldeUnbezahlteSeiten(gruppe, fertig ? std::vector<CZahlungsSatz*>() : gedruckt, verdorben,
                          GibScheckNummernAuf(fertig ? verdorben : gesendet));
    MeldeUngedruckt(gruppe, ungedruckt);
    if (fehler > 0)
        return 0;
    if (anzahl == 0) {
        MeldeLauf(IDS_ZVK_KEINE_ZAHLUNGEN, MB_OK);
        return 0;
    }
    if (nullAuftraege == anzahl)
        MerkeNullTeil(gruppe);
    else
        m_nullTeile.bezahlt = true;
    return 1;
}

// Prints one order with its running number: the order's own, else the current cheque number.
// A cheque sent to the printer uses its number up, printed or spoiled, so no number is given
// twice (the order of a void page gives it up afterwards). A cheque that never reached the
// printer (its words cannot say its amount, the form refused its page, the printer took no
// document) uses up no number: the next cheque takes it.
int CZahlungsVerkehr::DruckeFormular(CZahlungsSatz& satz)
{
    if (satz.m_cArt == ZA_SCHECK && !ScheckDruckbar(satz))
        return ZVF_SEITE_ABGELEHNT;
    const bool eigeneNummer = !satz.m_strLfdNummer.IsEmpty();
    if (!eigeneNummer)
        satz.SetLfdNummer(m_strSchecknummer);
    const int seite = m_pFormularDruck->Drucke(satz);
    if (satz.m_cArt != ZA_SCHECK)
        return seite;
    const bool gesendet = seite == ZVF_SEITE_GEDRUCKT || seite == ZVF_SEITE_VERDORBEN;
    if (gesendet)
        NextSchecknummer(m_strSchecknummer);
    if (!gesendet && !eigeneNummer)
        satz.SetLfdNummer("");
    return seite;
}

void CZahlungsVerkehr::SetFormularDruck(CZvkFormularDruck* druck)
{
    m_pFormularDruck = druck ? druck : m_standardDruck.get();
}

CString CZahlungsVerkehr::SelectFormular(CString name)
{
    return m_pFormularDruck->Waehle(*this, name);
}

int CZahlungsVerkehr::SelectPrinter()
{
    PRINTDLGA dialog;
    memset(&dialog, 0, sizeof dialog);
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = ::GetForegroundWindow();
    dialog.Flags = PD_PRINTSETUP | PD_RETURNDC;
    if (!::PrintDlgA(&dialog))
        return 0;
    if (dialog.hDC)
        ::DeleteDC(dialog.hDC);
    CString device, driver;
    LeseDruckerNamen(dialog.hDevNames, device, driver);
    HDC dc = ::CreateDCA(driver, device, NULL, NULL);
    bool verfuegbar = dc != NULL;
    if (verfuegbar) {
        ::DeleteDC(dc);
        int slot = DruckerSlot();
        FreigebenDrucker(slot);
        m_hDevMode[slot] = CopyDevMode(dialog.hDevMode);
        m_hDevNames[slot] = CopyDevNames(dialog.hDevNames);
    }
    ::GlobalFree(dialog.hDevMode);
    ::GlobalFree(dialog.hDevNames);
    if (!verfuegbar) {
        CString caption;
        caption.Format("%s (%s)", (LPCTSTR)device, (LPCTSTR)driver);
        ZvkMessageBox(ZvkString(IDS_ZVK_DRUCKER_NICHT_VERF), caption, MB_OK);
        return 0;
    }
    return 1;
}

// The overview page's correction of faulty orders: the bank connection through CBankDlg, the
// purpose through CVZweckDlg, and the bank data a correction gives to the receiver's other orders.
#include "ZvkListePage.h"
#include "VZweckDlg.h"
#include "ZvkSammelDlg.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZahlungsVerkehr.h"
#include "engine/ZvkResource.h"
#include "wizard/bank/BankDlg.h"
#include "wizard/sheet/ZvkSheet.h"
#include "../../../resources/Remitto/wizard_overview_ids.h"

namespace {

const char kFehlerCaption[] = "Fehlerhafter Zahlungssatz";
const short kFehlerVerwendung = -76;

bool IstBankFehler(short fehler)
{
    return (fehler >= -97 && fehler <= -90) || fehler == -67 || (fehler >= -63 && fehler <= -60);
}

} // namespace

int CZvkListePage::IstKorrigierbar(CZahlungsSatz* satz, CString& titel)
{
    CZvkSheet* sheet = Sheet();
    if (satz == NULL || sheet == NULL)
        return 0;
    if (!IstBankFehler(satz->m_nFehler) && satz->m_nFehler != kFehlerVerwendung)
        return 0;
    return sheet->GetBank(satz, titel) != 0;
}

// The correction itself; true when the user saved it. The counters are left to the fill and to
// the user's ticks.
int CZvkListePage::KorrigiereSatz(CZahlungsSatz* satz, CString titel, long row)
{
    if (satz == NULL)
        return 0;
    if (satz->m_nFehler == kFehlerVerwendung) {
        CVZweckDlg dialog(*satz, this);
        if (dialog.DoModal() != IDOK)
            return 0;
        satz->SetVerwendung(dialog.m_strVerwendung1, dialog.m_strVerwendung2);
        if (m_grid.m_hWnd != NULL && row >= 1 && row <= m_grid.lGetMaxRow()) {
            m_grid.vSetStringData(ZVK_SPALTE_ZWECK1, row, satz->m_strVerwendung1);
            m_grid.vSetStringData(ZVK_SPALTE_ZWECK2, row, satz->m_strVerwendung2);
        }
        return 1;
    }
    CBankDlg dialog(this);
    dialog.m_nLand = satz->m_nLand;
    dialog.m_nArt = satz->m_cArt;
    dialog.m_lBLZ = satz->m_lBLZ;
    dialog.m_strBank = satz->m_strBank;
    dialog.m_strKonto = satz->m_strKonto;
    dialog.m_strIBAN = satz->m_strIBAN;
    dialog.m_strBIC = satz->m_strBIC;
    dialog.m_strName = satz->m_strName1;
    dialog.m_strEmpfaenger = satz->m_strName1;
    // The dialog takes only "13000" for an EU connection, the order's check every key that
    // begins with "13": the dialog is told what the check found.
    dialog.m_strTextKey = satz->IsUeberweisungEU() ? CString(ZVK_TEXTKEY_EU) : satz->m_strTextKey;
    dialog.m_strTitel = titel;
    dialog.m_bKorrektur = 1;
    dialog.m_bOnlineAnzeigen = 0;
    if (dialog.DoModal() != IDOK)
        return 0;
    satz->SetBank(dialog.m_strKonto, dialog.m_strBank, dialog.m_lBLZ, dialog.m_strIBAN, dialog.m_strBIC);
    if (CZvkSheet* sheet = Sheet())
        sheet->SetBank(satz);
    return 1;
}

// A faulty order met while the grid is filled with questions. An order whose receiver (the
// third host long) had a bank connection of the same kind (domestic or EU) corrected before takes
// over that connection without a question; otherwise the user is asked. Only a saved bank
// correction that checks clean serves other orders, and only under a receiver key other than 0,
// which hosts leave unset.
void CZvkListePage::PruefeFehlerhaft(CZahlungsSatz* satz, long row, ZvkKorrekturVorlagen& korrigiert, bool& fragen)
{
    CString titel;
    if (!IstKorrigierbar(satz, titel)) {
        satz->CheckSatz();
        return;
    }
    const long schluessel = satz->m_lHost3;
    const ZvkKorrekturSchluessel vorlageSchluessel(schluessel, satz->IsUeberweisungEU());
    auto vorlage = schluessel != 0 && IstBankFehler(satz->m_nFehler) ? korrigiert.find(vorlageSchluessel)
                                                                      : korrigiert.end();
    if (vorlage != korrigiert.end()) {
        UebernehmeBank(satz, *vorlage->second);
        return;
    }
    const bool bankFehler = IstBankFehler(satz->m_nFehler);
    int antwort = satz->ErrorMsg2(kFehlerCaption, ZvkString(IDS_ZVK_KORREKTUR_FRAGE));
    bool gespeichert = antwort == IDYES && KorrigiereSatz(satz, titel, row);
    if (antwort == IDCANCEL)
        fragen = false;
    satz->CheckSatz();
    if (gespeichert && bankFehler && satz->m_nFehler == 0 && schluessel != 0)
        korrigiert[vorlageSchluessel] = satz;
}

// The corrected connection of the receiver's order of the same kind: account, bank and bank code
// of a domestic one, IBAN and BIC of an EU one; the order keeps the fields of the other kind.
void CZvkListePage::UebernehmeBank(CZahlungsSatz* satz, const CZahlungsSatz& vorlage)
{
    if (satz->IsUeberweisungEU())
        satz->SetBankEU(vorlage.m_strIBAN, vorlage.m_strBIC);
    else
        satz->SetBank(vorlage.m_strKonto, vorlage.m_strBank, vorlage.m_lBLZ, satz->m_strIBAN, satz->m_strBIC);
    if (satz->CheckSatz() == 0)
        if (CZvkSheet* sheet = Sheet())
            sheet->SetBank(satz);
}

void CZvkListePage::ShowError(long row)
{
    CZahlungsSatz* satz = Satz(row);
    CZvkSheet* sheet = Sheet();
    if (satz == NULL || sheet == NULL || satz->m_nFehler == 0)
        return;
    // The boxes and the correction are the sheet's, which takes no input under them.
    CZvkSheetSperre sperre(sheet);
    CString titel = "Korrektur der Bankverbindung";
    if (!IstKorrigierbar(satz, titel)) {
        CString caption = !satz->m_strName1.IsEmpty() ? satz->m_strName1
                          : !satz->m_strVerwendung1.IsEmpty() ? satz->m_strVerwendung1
                                                               : CString(AfxGetAppName());
        satz->ErrorMsg(caption, 0);
        return;
    }
    if (satz->ErrorMsg2(kFehlerCaption, ZvkString(IDS_ZVK_KORREKTUR_FRAGE)) == IDYES)
        KorrigiereSatz(satz, titel, row);
    // The check can pass and still leave an error code (a domestic IBAN in an EU order): the
    // order stays faulty, as the fill counted it.
    satz->CheckSatz();
    GleicheAuswahlAb(row, *satz);
    if (satz->m_nFehler != 0)
        return;
    m_grid.vSetPushButton(ZVK_SPALTE_FEHLER, row, 1, 0, NULL, 2, 2, 0);
    --sheet->m_nAnzahlFehler;
    ZeigeZaehler();
}

// After a check the run pays the order only when its row is ticked: the order of an unticked row
// is not ready, and a ticked row whose order can no longer be paid loses its tick.
void CZvkListePage::GleicheAuswahlAb(long row, CZahlungsSatz& satz)
{
    if (!IstAngehakt(row))
        satz.m_lReady = 0;
    else if (satz.m_nStatus != ZVK_STATUS_OFFEN)
        SetCheck(row, 1);
}

void CZvkListePage::ShowSammelListe(long row)
{
    CZahlungsSatz* satz = Satz(row);
    if (satz == NULL || !satz->IsSammel())
        return;
    CZvkSammelDlg dialog(ZahlungsVerkehr(), satz, this);
    dialog.DoModal();
}

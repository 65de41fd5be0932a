// The entry page's records: page fields to record and back, checks, new records, the bank
// look-up, and the single transactions of the sender account reloaded from the transaction
// database.
#include "ZvkEinzelPage.h"
#include "ZvkEinzelZahlung.h"
#include "core/msxml.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZahlungsVerkehr.h"
#include "engine/ZvkFehler.h"
#include "engine/ZvkResource.h"
#include "engine/online/OnlineAdapter.h"
#include "engine/online/OnlineKonten.h"
#include "wizard/protocol/ZvkBetragText.h"
#include "wizard/protocol/ZvkErgebnisHilfen.h"
#include "../../../resources/Remitto/einzel_ids.h"

namespace {

// The field that gets the focus for an error code of the check.
UINT FeldFuerFehler(short fehler)
{
    if (fehler >= -97 && fehler <= -95)
        return IDC_ZVK_EIN_BIC;
    if (fehler >= -94 && fehler <= -90)
        return IDC_ZVK_EIN_IBAN;
    switch (fehler) {
    case -75:
    case -69:
    case -68:
        return IDC_ZVK_EIN_BETRAG;
    case -67:
        return IDC_ZVK_EIN_BANK;
    case -62:
    case -61:
        return IDC_ZVK_EIN_KONTO;
    case -60:
        return IDC_ZVK_EIN_BLZ;
    case -59:
        return IDC_ZVK_EIN_NAME;
    default:
        return 0;
    }
}

// The transaction keys the page shows: direct debits alone, or transfers and EU transfers.
bool SchluesselAngenommen(long schluessel, bool lastschrift)
{
    return lastschrift ? schluessel == 5 : (schluessel == 51 || schluessel == 13);
}

// The text of a node of an answer document; empty when the answer does not parse.
CString AntwortText(const CString& antwort, const char* pfad)
{
    IXMLDOMDocument2Ptr doc = ZvkLadeDokument(_bstr_t((const char*)antwort));
    return doc ? ZvkKnotenText(doc, pfad) : CString();
}

} // namespace

bool CZvkEinzelPage::SpeichereZahlung(bool pruefen)
{
    CZahlungsSatz* satz = GetAktuelle();
    if (satz == NULL)
        return true;
    satz->m_strName1 = m_strName;
    satz->m_strName2 = m_strInhaber;
    satz->m_strKonto = m_strKonto;
    satz->m_strBank = m_strBank;
    satz->m_lBLZ = atol(m_strBLZ);
    satz->m_strIBAN = m_strIBAN;
    satz->m_strBIC = m_strBIC;
    satz->SetBetrag(m_dBetrag, BK_EUR);
    satz->m_strVerwendung1 = m_strZweck1;
    satz->m_strVerwendung2 = m_strZweck2;
    satz->m_cArt = ZahlungsArt();
    satz->m_cArtBezahlt = 0;
    satz->MarkAsLastschrift(IstLastschrift());
    satz->m_strTextKey = IstLastschrift() ? "05000" : m_bEU ? "13000" : "51000";
    return pruefen ? PruefeZahlung() : satz->m_nFehler == 0;
}

bool CZvkEinzelPage::PruefeZahlung()
{
    CZahlungsSatz* satz = GetAktuelle();
    if (satz == NULL)
        return true;
    satz->CheckSatz();
    if (satz->m_nFehler == 0)
        return true;
    // The satz's error text, in a box that keeps the sheet from taking clicks meanwhile.
    ZvkMessageBox(this, ZvkFehlerText(satz->m_nFehler, satz->m_nLand), "Zahlungssatz ung\xFCltig !",
                  MB_OK | MB_ICONWARNING | MB_SETFOREGROUND);
    UINT feld = FeldFuerFehler(satz->m_nFehler);
    if (feld != 0)
        Fokus(feld, true);
    return false;
}

void CZvkEinzelPage::LadeZahlung()
{
    CZahlungsSatz* satz = GetAktuelle();
    if (satz == NULL)
        return;
    m_strName = satz->m_strName1;
    m_strInhaber = satz->m_strName2;
    m_strKonto = satz->m_strKonto;
    m_strBank = m_suche.IstGebunden() && satz->m_lBLZ != 0 ? m_suche.BankName(satz->m_lBLZ) : CString();
    if (m_strBank.IsEmpty())
        m_strBank = satz->m_strBank;
    m_strBLZ.Empty();
    if (satz->m_lBLZ != 0)
        m_strBLZ.Format("%ld", satz->m_lBLZ);
    m_strIBAN = satz->m_strIBAN;
    m_strBIC = satz->m_strBIC;
    m_dBetrag = satz->GetBetrag();
    m_strZweck1 = satz->m_strVerwendung1;
    m_strZweck2 = satz->m_strVerwendung2;
    m_bEU = satz->IsUeberweisungEU();
    ZeigeFelder();
    AktualisiereTitel();
}

void CZvkEinzelPage::NeueZahlung()
{
    CZahlungsSatz* satz = new CZahlungsSatz(ZA_KEINE, Land());
    m_aktuell = m_zahlungen.AddTail(satz);
    m_strName.Empty();
    m_strKonto.Empty();
    m_strBank.Empty();
    m_strBLZ.Empty();
    m_strIBAN.Empty();
    m_strBIC.Empty();
    m_dBetrag = 0;
    m_strZweck1.Empty();
    m_strZweck2.Empty();
    m_bEU = 0;
    if (Verkehr() != NULL)
        m_strInhaber = InhaberVorgabe();
    ZeigeFelder();
    if (m_tab.m_hWnd != NULL && m_tab.GetItemCount() < m_zahlungen.GetCount()) {
        TCITEM tab = {};
        tab.mask = TCIF_TEXT | TCIF_PARAM;
        tab.pszText = const_cast<char*>("Neu");
        tab.lParam = (LPARAM)satz;
        m_tab.SetCurSel(m_tab.InsertItem(m_tab.GetItemCount(), &tab));
    }
    AktualisiereTitel();
}

void CZvkEinzelPage::OnBLZChange()
{
    m_bGeaendert = 1;
    UpdateData(TRUE);
    if (m_strBLZ.IsEmpty() || !m_suche.IstGebunden())
        return;
    CString bank = m_suche.BankName(atol(m_strBLZ));
    if (bank.IsEmpty())
        return;
    m_strBank = bank;
    UebernehmeNachschlag();
}

void CZvkEinzelPage::OnBankChange()
{
    if (m_strBank.IsEmpty() || !m_suche.IstGebunden())
        return;
    long blz = m_suche.Blz(m_strBank);
    if (blz == 0)
        return;
    m_strBLZ.Format("%ld", blz);
    UebernehmeNachschlag();
}

void CZvkEinzelPage::UebernehmeNachschlag()
{
    m_bGeaendert = 1;
    ZeigeFelder();
    SpeichereZahlung(false);
    AktualisiereSchalter();
}

// The KONTEN answer for the sender account; a number stored with leading zeros is found by
// adding them one at a time, up to 21 characters.
CString CZvkEinzelPage::GetKontoXml()
{
    CZahlungsVerkehr* zv = Verkehr();
    if (zv == NULL)
        return CString();
    COnlineAdapter adapter(ZvkProgrammId());
    adapter.SetZahlungsVerkehr(zv);
    CString antwort;
    for (const CString& nummer : OnlineKontoSchreibweisen(zv->m_strAbsKonto)) {
        antwort = adapter.SelectAccount(OnlineKontoDokument(nummer, zv->m_lAbsBLZ, "EUR"), false);
        if (!antwort.IsEmpty() && antwort != "<KONTEN/>")
            break;
    }
    return antwort;
}

void CZvkEinzelPage::PruefeKontaktTyp()
{
    CString konto = GetKontoXml();
    CString typ = konto.IsEmpty() ? CString() : AntwortText(konto, "//KONTO/CONTACTTYPE");
    if (CWnd* eu = GetDlgItem(IDC_ZVK_EIN_EU))
        eu->EnableWindow(!typ.IsEmpty() && typ.CompareNoCase("BTX") != 0);
}

int CZvkEinzelPage::LadeEinzelTransaktionen()
{
    LoescheAlle();
    if (m_tab.m_hWnd != NULL)
        m_tab.DeleteAllItems();
    CWaitCursor warten;
    CZahlungsVerkehr* zv = Verkehr();
    if (zv == NULL)
        return -1;
    // The sender's as the run claims them: whatever name they were stored under.
    COnlineAdapter adapter(ZvkProgrammId());
    adapter.SetZahlungsVerkehr(zv);
    const CString absender = adapter.AbsenderTransaktionen();
    CString antwort = absender.IsEmpty() ? CString() : adapter.SelectTransactions(absender + " AND StateOfExecution = 99");
    IXMLDOMDocument2Ptr doc;
    if (!antwort.IsEmpty() && antwort != "<TRANSACTIONS/>")
        doc = ZvkLadeDokument(_bstr_t((const char*)antwort));
    IXMLDOMNodeListPtr knoten;
    long anzahl = 0;
    if (doc && SUCCEEDED(doc->selectNodes(_bstr_t("TRANSACTIONS/TRANSACTION"), &knoten)) && knoten)
        knoten->get_length(&anzahl);
    int geladen = 0;
    for (long i = 0; i < anzahl; ++i) {
        IXMLDOMNodePtr transaktion;
        knoten->get_item(i, &transaktion);
        long schluessel = atol(ZvkKnotenText(transaktion, "TRANSACTION_KEY"));
        if (!SchluesselAngenommen(schluessel, IstLastschrift()))
            continue;
        NeueZahlung();
        FuelleAusTransaktion(*GetAktuelle(), transaktion, schluessel);
        if (m_tab.m_hWnd != NULL)
            SetzeTabText(m_tab.GetItemCount() - 1, GetAktuelle()->m_strName1);
        ++geladen;
    }
    if (geladen > 0) {
        m_aktuell = m_zahlungen.GetHeadPosition();
        if (m_tab.m_hWnd != NULL)
            m_tab.SetCurSel(0);
        LadeZahlung();
        AktualisiereSchalter();
    }
    return geladen;
}

void CZvkEinzelPage::FuelleAusTransaktion(CZahlungsSatz& satz, IXMLDOMNode* knoten, long schluessel)
{
    // Without its id every later store would insert the payment again.
    CString id = ZvkKnotenText(knoten, "TRANSACTION_ID");
    if (!id.IsEmpty())
        satz.m_lOnlineTxnId = atol(id);
    satz.m_strName1 = ZvkKnotenText(knoten, "RECEIVER/ADDRESS/NAME");
    satz.m_strName2 = ZvkKnotenText(knoten, "SENDER/ADDRESS/NAME[0]");
    satz.m_strKonto = ZvkKnotenText(knoten, "RECEIVER/ACCOUNT/ACCOUNTID");
    satz.m_lBLZ = atol(ZvkKnotenText(knoten, "RECEIVER/ACCOUNT/FI"));
    satz.m_strBank = ZvkKnotenAttribut(knoten, "RECEIVER/ACCOUNT/FI", "NAME");
    satz.m_strIBAN = ZvkKnotenText(knoten, "RECEIVER/ACCOUNT/IBAN");
    satz.m_strBIC = ZvkKnotenText(knoten, "RECEIVER/ACCOUNT/BIC");
    // The value carries the size only; the sign is in PREFIX.
    satz.SetBetrag(
        ZvkBetragWert(ZvkKnotenText(knoten, "AMOUNT/VALUE"), ZvkKnotenAttribut(knoten, "AMOUNT/VALUE", "PREFIX")),
        BK_EUR);
    satz.m_strVerwendung1 = ZvkKnotenText(knoten, "PURPOSE/TEXT[0]");
    satz.m_strVerwendung2 = ZvkKnotenText(knoten, "PURPOSE/TEXT[1]");
    satz.m_cArt = ZahlungsArt();
    satz.m_cArtBezahlt = 0;
    satz.MarkAsLastschrift(schluessel == 5);
    satz.m_strTextKey.Format("%02ld000", schluessel);
}

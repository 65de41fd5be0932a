// The payment wizard's check whether the sender account is set up for online banking, with the
// offer to set it up in the account manager.
#include "ZvkSheet.h"
#include "engine/ZahlungsVerkehr.h"
#include "engine/ZvkResource.h"
#include "engine/online/OnlineAdapter.h"
#include "engine/online/OnlineComponents.h"
#include "engine/online/OnlineEinstellungen.h"
#include "engine/online/OnlineKonten.h"
#include "engine/online/OnlineXml.h"
#include "../../../resources/Remitto/resource.h"
#include "../../../resources/Remitto/wizard_ids.h"

namespace {

const char kKontenUnlesbar[] = "Die Liste der Online-Konten konnte nicht gelesen werden.\n"
                               "Das Finanzkonto %s kann daher nicht f\xFC" "r das Onlinemodul verwendet werden.";

// The check's questions and messages are owned by the sheet (none while it has no window).
int Frage(CWnd* sheet, UINT textId, const CString& bank, UINT knoepfe)
{
    CString text;
    text.Format(ZvkString(textId), (const char*)bank);
    return ZvkMessageBox(sheet, text, ZvkString(IDS_ZVK_CAPTION), knoepfe | MB_ICONQUESTION);
}

void Meldung(CWnd* sheet, const CString& text)
{
    ZvkMessageBox(sheet, text, ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONSTOP);
}

// The nodes "KONTEN/KONTO/ONLINE" of the database's answer: their number and the first one's text.
int OnlineStaende(const CString& konten, CString& text)
{
    try {
        IXMLDOMDocument2Ptr doc = OnlineDokument(_bstr_t((const char*)konten));
        IXMLDOMNodeListPtr liste;
        OnlineCheck(doc->selectNodes(_bstr_t("KONTEN/KONTO/ONLINE"), &liste));
        long anzahl = 0;
        OnlineCheck(liste->get_length(&anzahl));
        if (anzahl > 0)
            text = OnlineText(doc, "KONTEN/KONTO/ONLINE");
        return (int)anzahl;
    } catch (const _com_error&) {
        return 0;
    }
}

} // namespace

bool CZvkSheet::CheckIfAccountIsOnline(bool ask)
{
    if (m_pZahlungsVerkehr == NULL)
        return false;
    // The account manager has no owner: a click on "Abbrechen" under it (or under a question)
    // would end the sheet while the kind page is still being left.
    CZvkSheetSperre sperre(this);
    CWaitCursor warten;
    COnlineAdapter adapter;
    adapter.UebernehmeProgrammId();
    if (m_pTxnProcessing == NULL) {
        CLSID clsid;
        HRESULT hr = CLSIDFromProgID(L"" QOR_TXNPROCESSING_PROGID, &clsid);
        if (SUCCEEDED(hr))
            hr = CoCreateInstance(clsid, NULL, CLSCTX_ALL, IID_IQorTxnProcessing2, (void**)&m_pTxnProcessing);
        if (FAILED(hr)) {
            m_pTxnProcessing = NULL;
            if (OnlineTraceLevel() != 0)
                Meldung(this, "QorTxnProcessing Objekt konnte nicht erzeugt werden !");
            Meldung(this, ZvkString(IDS_ZVK_ONLINEMODUL_UNBRAUCHBAR));
            return false;
        }
    }
    bool lesbar = true;
    if (KontoInOnlineListe(lesbar))
        return true;
    // An unreadable list was reported once: a contact set up now could not be found in it either.
    return lesbar && ask && FrageNachKontakt();
}

// Whether the transaction processing lists the sender account; a list that cannot be read
// lists nothing, is reported and clears `lesbar`.
bool CZvkSheet::KontoInOnlineListe(bool& lesbar)
{
    BSTR konten = NULL;
    HRESULT hr = m_pTxnProcessing->GetOnlineAccounts(&konten);
    CString dokument = SUCCEEDED(hr) ? CString((const char*)_bstr_t(konten, false)) : CString();
    if (FAILED(hr))
        SysFreeString(konten);
    const CZahlungsVerkehr& zv = *m_pZahlungsVerkehr;
    if (OnlineKontoGelistet(dokument, zv.m_strAbsKonto, zv.m_lAbsBLZ, &lesbar))
        return true;
    if (!lesbar) {
        CString text;
        text.Format(kKontenUnlesbar, (const char*)zv.m_strAbsBank);
        Meldung(this, text);
    }
    return false;
}

// Offers to set up the sender account's online contact; after the account manager set one up,
// the check's result.
bool CZvkSheet::FrageNachKontakt()
{
    const CZahlungsVerkehr& zv = *m_pZahlungsVerkehr;
    COnlineAdapter adapter;
    adapter.UebernehmeProgrammId();
    CString konten = adapter.SelectAccount(OnlineKontoDokument(zv.m_strAbsKonto, zv.m_lAbsBLZ, "EUR"), true);
    int antwort;
    bool mitKonto = true;
    CString online;
    int anzahl = konten.IsEmpty() || konten == "<KONTEN/>" ? 1 : OnlineStaende(konten, online);
    if (anzahl == 1 && online == "-1") {
        antwort = Frage(this, IDS_ZVK_KONTAKT_NICHT_SYNCHRON, zv.m_strAbsBank, MB_YESNO);
    } else if (anzahl != 1) {
        antwort = Frage(this, IDS_ZVK_KONTAKT_FALSCH, zv.m_strAbsBank, MB_YESNO);
    } else {
        antwort = Frage(this, IDS_ZVK_ONLINEMODUL_FEHLT, zv.m_strAbsBank, MB_YESNOCANCEL);
        mitKonto = antwort != IDNO;
        if (antwort == IDNO)
            antwort = IDYES;
    }
    return antwort == IDYES && StarteKontomanager(mitKonto) && CheckIfAccountIsOnline(true);
}

// Runs the account manager for the sender account (or, without, for a contact the user picks);
// true when it set up a contact.
bool CZvkSheet::StarteKontomanager(bool mitKonto)
{
    IMorvane* manager = NULL;
    if (FAILED(CoCreateInstance(CLSID_Morvane, NULL, CLSCTX_ALL, IID_IMorvane, (void**)&manager))) {
        Meldung(this, ZvkString(IDS_ZVK_KONTOMANAGER_FEHLT));
        return false;
    }
    CString blz;
    if (mitKonto)
        blz.Format("%ld", m_pZahlungsVerkehr->m_lAbsBLZ);
    // The manager stores the account as it is given: in the form the online path looks for.
    CString konto = mitKonto ? OnlineKontoNummer(m_pZahlungsVerkehr->m_strAbsKonto) : CString();
    long erfolg = 0;
    manager->put_BankCode(_bstr_t((const char*)blz));
    manager->put_AccountNumber(_bstr_t((const char*)konto));
    manager->put_Currency(_bstr_t("EUR"));
    HRESULT hr = manager->Run(&erfolg);
    manager->Release();
    return SUCCEEDED(hr) && erfolg != 0;
}

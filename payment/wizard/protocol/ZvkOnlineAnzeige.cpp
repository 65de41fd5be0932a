/*
 * Shows the online results for the adapter: a hint box, the protocol dialog and the statement
 * dialog, each modal under m_pOwner, with the XML text handed over before DoModal.
 * CZvkAnzeigeAktiv installs a display in COnlineAdapter::m_pAnzeige for its lifetime and puts back
 * the previous one on destruction, so nested guards must unwind in reverse order.
 */
#include "ZvkOnlineAnzeige.h"
#include "ZvkProtocolDlg.h"
#include "ZvkStmtDlg.h"
#include "engine/online/OnlineAdapter.h"
#include "wizard/dialogs/AskMessageBox.h"

// The module's own ask box: switched off, Ctrl held down at the next run brings it back.
void CZvkOnlineAnzeige::ZeigeHinweis(const CString& text)
{
    CAskMessageBox box("ZVK_DontShowHintDialog");
    box.DoMessageBox(text, MB_OK | MB_ICONINFORMATION, 0);
}

int CZvkOnlineAnzeige::ZeigeProtokoll(const CString& transaktionen)
{
    CZvkProtocolDlg dialog(m_pOwner);
    // The transaction text is set before DoModal, and the dialog's result is passed back as an
    // int.
    dialog.m_bstrErgebnis = (const char*)transaktionen;
    return (int)dialog.DoModal();
}

int CZvkOnlineAnzeige::ZeigeKontoauszug(CZahlungsVerkehr* zv, const CString& transaktionen)
{
    CZvkStmtDlg dialog(m_pOwner);
    dialog.m_pZahlungsVerkehr = zv;
    dialog.m_bstrAuszug = (const char*)transaktionen;
    return (int)dialog.DoModal();
}

// The previous display is saved in the initializer, before the constructor body overwrites it.
CZvkAnzeigeAktiv::CZvkAnzeigeAktiv(COnlineAnzeige* anzeige) : m_pVorher(COnlineAdapter::m_pAnzeige)
{
    COnlineAdapter::m_pAnzeige = anzeige;
}

CZvkAnzeigeAktiv::~CZvkAnzeigeAktiv()
{
    COnlineAdapter::m_pAnzeige = m_pVorher;
}

#include "ZvkOnlineAnzeige.h"
#include "ZvkProtocolDlg.h"
#include "ZvkStmtDlg.h"
#include "engine/online/OnlineAdapter.h"
#include "frames/dialogs/QvExtMessageBox.h"

void CZvkOnlineAnzeige::ZeigeHinweis(const CString& text)
{
    CQvExtMessageBox::ExtMessageBox(text, "Zahlungsverkehr", MB_OK | MB_ICONINFORMATION, IDOK, "SOFTWARE\\QUORVEL",
                                    "ZVK_DontShowHintDialog", NULL);
}

int CZvkOnlineAnzeige::ZeigeProtokoll(const CString& transaktionen)
{
    CZvkProtocolDlg dialog(m_pOwner);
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

CZvkAnzeigeAktiv::CZvkAnzeigeAktiv(COnlineAnzeige* anzeige) : m_pVorher(COnlineAdapter::m_pAnzeige)
{
    COnlineAdapter::m_pAnzeige = anzeige;
}

CZvkAnzeigeAktiv::~CZvkAnzeigeAktiv()
{
    COnlineAdapter::m_pAnzeige = m_pVorher;
}

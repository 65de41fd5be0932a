#include "ZvkEinzelZahlung.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZvkResource.h"
#include "engine/online/OnlineAdapter.h"
#include "../../../resources/Remitto/resource.h"

bool ZvkIstLeereZahlung(const CZahlungsSatz& satz)
{
    if (satz.IsUeberweisungEU())
        return satz.m_strName1.IsEmpty() && satz.m_strIBAN.IsEmpty() && satz.m_strBIC.IsEmpty();
    return satz.m_strName1.IsEmpty() && satz.m_lBLZ == 0 && satz.m_strKonto.IsEmpty();
}

long ZvkProgrammId()
{
    CWinApp* app = AfxGetApp();
    return app != NULL ? static_cast<long>(app->GetProfileInt("ONLINEMODUL", "ProgramID", -1)) : -1;
}

int ZvkFrage(CWnd* fenster, const CString& text, UINT typ)
{
    return ZvkMessageBox(fenster, text, ZvkString(IDS_ZVK_CAPTION), typ);
}

bool ZvkLoescheGespeicherte(const CZahlungsSatz& satz, const char* verbleib, CWnd* fenster)
{
    if (satz.m_lOnlineTxnId == -1)
        return true;
    COnlineAdapter adapter(ZvkProgrammId());
    if (adapter.DeleteTransaction((int)satz.m_lOnlineTxnId) == 0)
        return true;
    // A payment the user emptied has no name left to tell it by.
    CString zahlung = "Die Zahlung";
    if (!satz.m_strName1.IsEmpty())
        zahlung += " an \"" + satz.m_strName1 + "\"";
    CString text;
    text.Format("%s konnte nicht aus der Datenbank gel\xF6scht werden.\nSie bleibt %s.", (const char*)zahlung,
                verbleib);
    ZvkFrage(fenster, text, MB_OK | MB_ICONSTOP);
    return false;
}

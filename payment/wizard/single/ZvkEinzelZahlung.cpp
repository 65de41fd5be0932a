#include "ZvkEinzelZahlung.h"
#include "engine/ZahlungsSatz.h"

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

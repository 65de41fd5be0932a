#include "OnlineAdapter.h"
#include "ZvkResource.h"
#include "../../resources/Remitto/resource.h"

COnlineAdapter::COnlineAdapter(CZahlungsVerkehr* zv)
    : m_strProgramName("Quorvel Zahlungsverkehr"), m_lProgramId(-1), m_pZahlungsVerkehr(zv), m_bLoeschen(true)
{
}

COnlineAdapter::~COnlineAdapter()
{
}

long COnlineAdapter::SetProgramID(long id, const char* name)
{
    m_lProgramId = id;
    m_strProgramName = name ? name : "Quorvel Zahlungsverkehr";
    return GetProgramID();
}

long COnlineAdapter::Bezahle()
{
    ZvkMessageBox(ZvkString(IDS_ONL_UEBERTRAGUNG), ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONSTOP);
    return E_FAIL;
}

long COnlineAdapter::GetStatements()
{
    ZvkMessageBox(ZvkString(IDS_ONL_KONTOAUSZUG), ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONSTOP);
    return E_FAIL;
}

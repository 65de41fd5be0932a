#include "ZvkHostRegistriert.h"
#include "framework.h"
#include "engine/online/OnlineAdapter.h"

void ZvkHostGiltAlsRegistriert()
{
    AfxGetApp()->WriteProfileInt("ONLINEMODUL", "ProgramID", 1);
    COnlineAdapter::m_bProgramTableUpdated = true;
}

// The thread's list of handle maps, walked at idle time to free temporary wrappers.
#include "gdi/handlemap.h"

namespace {
thread_local CHandleMapBase* t_firstMap = NULL;
}

CHandleMapBase::CHandleMapBase() : m_pNextMap(t_firstMap) { t_firstMap = this; }

CHandleMapBase::~CHandleMapBase()
{
    for (CHandleMapBase** link = &t_firstMap; *link != NULL; link = &(*link)->m_pNextMap) {
        if (*link == this) {
            *link = m_pNextMap;
            break;
        }
    }
}

void AfxDeleteTempMaps()
{
    for (CHandleMapBase* map = t_firstMap; map != NULL; map = map->m_pNextMap)
        map->DeleteTemp();
}

// Objects deleted at idle time: the thread keeps them in a list that the idle processing and
// the thread's end free together with the temporary wrappers of its handle maps.
#include "wndstate.h"

#include <algorithm>
#include <vector>

namespace {

class CIdleDeletions : public CHandleMapBase {
public:
    void Add(CObject* pObject)
    {
        if (std::find(m_objects.begin(), m_objects.end(), pObject) == m_objects.end())
            m_objects.push_back(pObject);
    }
    void Remove(CObject* pObject) { m_objects.erase(std::remove(m_objects.begin(), m_objects.end(), pObject), m_objects.end()); }
    void DeleteTemp() override
    {
        std::vector<CObject*> doomed;
        doomed.swap(m_objects);
        for (CObject* pObject : doomed)
            delete pObject;
    }

private:
    std::vector<CObject*> m_objects;
};

// Made on first use and never destroyed, like the handle maps (see AfxThreadHandleMap).
CIdleDeletions& ThreadDeletions()
{
    static thread_local CIdleDeletions* t_deletions = NULL;
    if (t_deletions == NULL)
        t_deletions = new CIdleDeletions;
    return *t_deletions;
}

} // namespace

void AFXAPI AfxDeleteAtIdle(CObject* pObject)
{
    if (pObject != NULL)
        ThreadDeletions().Add(pObject);
}

void AFXAPI AfxCancelDeleteAtIdle(CObject* pObject)
{
    ThreadDeletions().Remove(pObject);
}

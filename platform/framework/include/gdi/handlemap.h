#pragma once
// Per-thread maps from Windows handles to the framework objects that wrap them.
//
// The permanent map holds objects that own or were attached to a handle (Attach,
// Create...). FromHandle answers from it, and otherwise makes a temporary wrapper
// kept in the temporary map until AfxDeleteTempMaps runs at idle time; the
// temporary wrapper never destroys the handle it wraps.
//
// Each kind of map is reached through AfxThreadHandleMap inside the framework DLL, e.g.
//     static CHandleMap<CFoo, HFOO>& FooMap()
//     {
//         return AfxThreadHandleMap<CFoo, HFOO>(&CreateTempFoo, &ReleaseTempFoo);
//     }
#include "../fw_export.h"
#include <windows.h>
#include <map>
#include <vector>

// The part every handle map shares: the thread's list of maps for AfxDeleteTempMaps.
class FW_API CHandleMapBase {
public:
    CHandleMapBase();
    virtual ~CHandleMapBase();
    virtual void DeleteTemp() = 0;

    CHandleMapBase(const CHandleMapBase&) = delete;
    CHandleMapBase& operator=(const CHandleMapBase&) = delete;

private:
    friend FW_API void AfxDeleteTempMaps();
    CHandleMapBase* m_pNextMap;
};

// Frees the temporary wrappers of every handle map of the calling thread.
FW_API void AfxDeleteTempMaps();

template <class TObject, class THandle> class CHandleMap : public CHandleMapBase {
public:
    // create makes a wrapper object holding the handle; release clears the
    // handle(s) of a wrapper so that deleting it leaves the handle alone.
    typedef TObject* (*CreateFn)(THandle handle);
    typedef void (*ReleaseFn)(TObject* object);

    CHandleMap(CreateFn create, ReleaseFn release) : m_create(create), m_release(release) {}
    ~CHandleMap() override { DeleteTemp(); }

    TObject* FromHandle(THandle handle)
    {
        if (handle == NULL) return NULL;
        if (TObject* object = LookupPermanent(handle)) return object;
        if (TObject* object = LookupTemporary(handle)) return object;
        TObject* object = m_create(handle);
        if (object != NULL) m_temporary[handle] = object;
        return object;
    }

    TObject* LookupPermanent(THandle handle) const { return Find(m_permanent, handle); }
    TObject* LookupTemporary(THandle handle) const { return Find(m_temporary, handle); }

    void SetPermanent(THandle handle, TObject* object)
    {
        if (handle != NULL) m_permanent[handle] = object;
    }

    // Forgets a handle that is detached or destroyed. With an owner, the permanent
    // entry goes only when it is that object (two wrappers may share a stock handle).
    // A temporary wrapper stays alive (its caller may still use it) until DeleteTemp.
    void RemoveHandle(THandle handle, TObject* owner = NULL)
    {
        typename Map::iterator perm = m_permanent.find(handle);
        if (perm != m_permanent.end() && (owner == NULL || perm->second == owner)) m_permanent.erase(perm);
        typename Map::iterator it = m_temporary.find(handle);
        if (it == m_temporary.end()) return;
        m_orphans.push_back(it->second);
        m_temporary.erase(it);
    }

    void DeleteTemp() override
    {
        std::vector<TObject*> doomed;
        doomed.swap(m_orphans);
        for (typename Map::iterator it = m_temporary.begin(); it != m_temporary.end(); ++it)
            doomed.push_back(it->second);
        m_temporary.clear();
        for (size_t i = 0; i < doomed.size(); ++i) {
            m_release(doomed[i]);
            delete doomed[i];
        }
    }

private:
    typedef std::map<THandle, TObject*> Map;

    static TObject* Find(const Map& map, THandle handle)
    {
        typename Map::const_iterator it = map.find(handle);
        return it == map.end() ? NULL : it->second;
    }

    CreateFn m_create;
    ReleaseFn m_release;
    Map m_permanent;
    Map m_temporary;
    std::vector<TObject*> m_orphans;
};

// The calling thread's map for TObject/THandle (one per module that instantiates it),
// made on first use and never destroyed: objects destroyed late, such as globals of a
// library being unloaded, can still detach from it. Temporary wrappers go at idle time
// and when a framework thread ends (AfxDeleteTempMaps). No thread_local object with a
// destructor is involved: with this toolchain such destructors run after the thread's
// thread-local storage was released.
template <class TObject, class THandle>
CHandleMap<TObject, THandle>& AfxThreadHandleMap(typename CHandleMap<TObject, THandle>::CreateFn create,
                                                  typename CHandleMap<TObject, THandle>::ReleaseFn release)
{
    static thread_local CHandleMap<TObject, THandle>* t_map = NULL;
    if (t_map == NULL) t_map = new CHandleMap<TObject, THandle>(create, release);
    return *t_map;
}

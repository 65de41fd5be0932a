// CObject, CRuntimeClass and the process-wide class registry.
#include "core/core.h"
#include "fw_internal.h"

namespace {

CRuntimeClass* g_pFirstClass = NULL;

// The class of that name nearest to the module state: its own module's, then one of its
// chain's libraries', then any other module's.
CRuntimeClass* FindClass(LPCSTR lpszClassName, const AFX_MODULE_STATE* pState)
{
    CFrameworkLock lock;
    CRuntimeClass* pBest = NULL;
    int nBestRank = -1;
    for (CRuntimeClass* p = g_pFirstClass; p != NULL; p = p->m_pNextClass) {
        if (lstrcmpA(p->m_lpszClassName, lpszClassName) != 0)
            continue;
        int nRank = p->m_hModule == pState->m_hCurrentInstanceHandle ? 2 : (pState->OwnsClass(p) ? 1 : 0);
        if (nRank > nBestRank) {
            pBest = p;
            nBestRank = nRank;
        }
    }
    return pBest;
}

} // namespace

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* pNewClass) : m_pClass(pNewClass)
{
    CFrameworkLock lock;
    pNewClass->m_hModule = AfxModuleOfAddress(pNewClass);
    pNewClass->m_pNextClass = g_pFirstClass;
    g_pFirstClass = pNewClass;
}

// Runs when the class's module unloads.
AFX_CLASSINIT::~AFX_CLASSINIT()
{
    CFrameworkLock lock;
    for (CRuntimeClass** pp = &g_pFirstClass; *pp != NULL; pp = &(*pp)->m_pNextClass) {
        if (*pp == m_pClass) {
            *pp = m_pClass->m_pNextClass;
            break;
        }
    }
}

CObject* CRuntimeClass::CreateObject()
{
    if (m_pfnCreateObject == NULL) {
        TRACE("CreateObject: %s is not dynamically creatable\n", m_lpszClassName);
        return NULL;
    }
    return m_pfnCreateObject();
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    for (const CRuntimeClass* p = this; p != NULL; p = p->GetBaseClass())
        if (p == pBaseClass)
            return TRUE;
    return FALSE;
}

CRuntimeClass* PASCAL CRuntimeClass::FromName(LPCSTR lpszClassName)
{
    if (lpszClassName == NULL)
        return NULL;
    return FindClass(lpszClassName, AfxGetModuleState());
}

CObject* PASCAL CRuntimeClass::CreateObject(LPCSTR lpszClassName)
{
    CRuntimeClass* pClass = FromName(lpszClassName);
    return pClass ? pClass->CreateObject() : NULL;
}

static CRuntimeClass* PASCAL _AfxNoBaseClass() { return NULL; }
CRuntimeClass CObject::classCObject = { "CObject", sizeof(CObject), 0xFFFF, NULL, &_AfxNoBaseClass, NULL, NULL };
static const AFX_CLASSINIT _afx_init_CObject(&CObject::classCObject);

CRuntimeClass* PASCAL CObject::GetThisClass() { return &classCObject; }
CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }
CObject::~CObject() {}
void CObject::Serialize(CArchive&) {}
void CObject::AssertValid() const {}

BOOL CObject::IsSerializable() const
{
    return GetRuntimeClass()->m_wSchema != 0xFFFF;
}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

void AFXAPI AfxAssertValidObject(const CObject* pOb, LPCSTR lpszFileName, int nLine)
{
    if (pOb == NULL) {
        AfxAssertFailedLine(lpszFileName, nLine);
        return;
    }
    pOb->AssertValid();
}

CObject* AFXAPI AfxDynamicDownCast(CRuntimeClass* pClass, CObject* pObject)
{
    return pObject != NULL && pObject->IsKindOf(pClass) ? pObject : NULL;
}

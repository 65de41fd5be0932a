// CException and its simple subclasses, the throw helpers and the CATCH guard.
#include "core/core.h"
#include "fw_strings.h"
#include "fw_internal.h"
#include "framework_text.h"
#include <set>

namespace {

// Exceptions alive, so that a CATCH guard never deletes one twice. Never destroyed: other
// modules may end exceptions while the process shuts down.
std::set<const CException*>& LiveExceptions()
{
    static std::set<const CException*>* s_pLive = new std::set<const CException*>;
    return *s_pLive;
}

} // namespace

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CSimpleException, CException)

CException::CException() : CException(TRUE) {}

CException::CException(BOOL bAutoDelete) : m_bAutoDelete(bAutoDelete)
{
    CFrameworkLock lock;
    LiveExceptions().insert(this);
}

CException::~CException()
{
    CFrameworkLock lock;
    LiveExceptions().erase(this);
}

void CException::Delete()
{
    if (m_bAutoDelete > 0)
        delete this;
}

BOOL CException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    UNUSED(pnHelpContext);
    if (lpszError != NULL && nMaxError > 0)
        *lpszError = '\0';
    return FALSE;
}

int CException::ReportError(UINT nType, UINT nMessageID)
{
    char szMessage[512];
    if (GetErrorMessage(szMessage, sizeof(szMessage)))
        return AfxMessageBox(szMessage, nType);
    if (nMessageID != 0)
        return AfxMessageBox(nMessageID, nType);
    return AfxMessageBox(AfxFrameworkText(IDS_FW_GENERIC), nType);
}

CAfxCatchGuard::~CAfxCatchGuard()
{
    if (std::uncaught_exceptions() > m_nUncaught)
        return; // thrown on: the next handler owns it
    bool bAlive;
    {
        CFrameworkLock lock;
        bAlive = LiveExceptions().count(m_e) != 0;
    }
    if (bAlive)
        m_e->Delete();
}

CSimpleException::CSimpleException() : CSimpleException(TRUE) {}
CSimpleException::CSimpleException(BOOL bAutoDelete) : CException(bAutoDelete), m_nResourceID(0) {}

BOOL CSimpleException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    if (pnHelpContext != NULL)
        *pnHelpContext = 0;
    if (m_nResourceID == 0)
        return CException::GetErrorMessage(lpszError, nMaxError, pnHelpContext);
    return AfxCopyErrorText(AfxFrameworkText(m_nResourceID), lpszError, nMaxError);
}

#define FW_IMPLEMENT_SIMPLE_EXCEPTION(name, nID) \
    IMPLEMENT_DYNAMIC(name, CSimpleException) \
    name::name() { m_nResourceID = nID; }

FW_IMPLEMENT_SIMPLE_EXCEPTION(CMemoryException, IDS_FW_MEMORY)
FW_IMPLEMENT_SIMPLE_EXCEPTION(CNotSupportedException, IDS_FW_NOT_SUPPORTED)
FW_IMPLEMENT_SIMPLE_EXCEPTION(CInvalidArgException, IDS_FW_INVALID_ARG)
FW_IMPLEMENT_SIMPLE_EXCEPTION(CResourceException, IDS_FW_RESOURCE)
FW_IMPLEMENT_SIMPLE_EXCEPTION(CUserException, 0)

void AFXAPI AfxThrowMemoryException() { throw new CMemoryException; }
void AFXAPI AfxThrowNotSupportedException() { throw new CNotSupportedException; }
void AFXAPI AfxThrowInvalidArgException() { throw new CInvalidArgException; }
void AFXAPI AfxThrowResourceException() { throw new CResourceException; }
void AFXAPI AfxThrowUserException() { throw new CUserException; }

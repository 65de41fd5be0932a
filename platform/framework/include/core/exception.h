#pragma once
// Exception classes of the framework. They are thrown as pointers (throw new CXxxException)
// and the catcher ends them with Delete().
#include "object.h"
#include "fwstring.h"
#include <exception>

class FW_API CException : public CObject
{
    DECLARE_DYNAMIC(CException)
public:
    CException();
    explicit CException(BOOL bAutoDelete);
    virtual ~CException();

    void Delete();
    virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const;
    virtual int ReportError(UINT nType = MB_OK, UINT nMessageID = 0);

    BOOL m_bAutoDelete;
};

class FW_API CSimpleException : public CException
{
    DECLARE_DYNAMIC(CSimpleException)
public:
    CSimpleException();
    explicit CSimpleException(BOOL bAutoDelete);
    virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const;

protected:
    UINT m_nResourceID; // framework string with the message text
};

#define FW_SIMPLE_EXCEPTION(name) \
    class FW_API name : public CSimpleException \
    { \
        DECLARE_DYNAMIC(name) \
    public: \
        name(); \
    };

FW_SIMPLE_EXCEPTION(CMemoryException)
FW_SIMPLE_EXCEPTION(CNotSupportedException)
FW_SIMPLE_EXCEPTION(CInvalidArgException)
FW_SIMPLE_EXCEPTION(CResourceException)
FW_SIMPLE_EXCEPTION(CUserException)
#undef FW_SIMPLE_EXCEPTION

class FW_API CFileException : public CException
{
    DECLARE_DYNAMIC(CFileException)
public:
    enum {
        none, genericException, fileNotFound, badPath, tooManyOpenFiles, accessDenied,
        invalidFile, removeCurrentDir, directoryFull, badSeek, hardIO, sharingViolation,
        lockViolation, diskFull, endOfFile
    };

    explicit CFileException(int cause = CFileException::none, LONG lOsError = -1,
                            LPCTSTR lpszArchiveName = NULL);
    virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const;

    static int PASCAL OsErrorToException(LONG lOsError);
    static int PASCAL ErrnoToException(int nErrno);
    static void PASCAL ThrowOsError(LONG lOsError, LPCTSTR lpszFileName = NULL);
    static void PASCAL ThrowErrno(int nErrno, LPCTSTR lpszFileName = NULL);

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};

class FW_API CArchiveException : public CException
{
    DECLARE_DYNAMIC(CArchiveException)
public:
    enum {
        none, genericException, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema,
        bufferFull
    };

    explicit CArchiveException(int cause = CArchiveException::none, LPCTSTR lpszArchiveName = NULL);
    virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const;

    int m_cause;
    CString m_strFileName;
};

class FW_API COleException : public CException
{
    DECLARE_DYNAMIC(COleException)
public:
    explicit COleException(SCODE sc = S_OK);
    virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const;

    // The status code an exception stands for (E_OUTOFMEMORY, E_UNEXPECTED, ...).
    static SCODE PASCAL Process(const CException* pAnyException);

    SCODE m_sc;
};

class FW_API COleDispatchException : public CException
{
    DECLARE_DYNAMIC(COleDispatchException)
public:
    COleDispatchException(LPCTSTR lpszDescription, UINT nHelpID, WORD wCode);
    virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const;

    WORD m_wCode;
    SCODE m_scError;
    CString m_strSource;
    CString m_strDescription;
    CString m_strHelpFile;
    DWORD m_dwHelpContext;
};

#define AFX_NORETURN __attribute__((noreturn))
FW_API AFX_NORETURN void AFXAPI AfxThrowMemoryException();
FW_API AFX_NORETURN void AFXAPI AfxThrowNotSupportedException();
FW_API AFX_NORETURN void AFXAPI AfxThrowInvalidArgException();
FW_API AFX_NORETURN void AFXAPI AfxThrowResourceException();
FW_API AFX_NORETURN void AFXAPI AfxThrowUserException();
FW_API AFX_NORETURN void AFXAPI AfxThrowFileException(int cause, LONG lOsError = -1,
                                                      LPCTSTR lpszFileName = NULL);
FW_API AFX_NORETURN void AFXAPI AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName = NULL);
FW_API AFX_NORETURN void AFXAPI AfxThrowOleException(SCODE sc);
FW_API AFX_NORETURN void AFXAPI AfxThrowOleDispatchException(WORD wCode, LPCTSTR lpszDescription,
                                                             UINT nHelpID = 0);
FW_API AFX_NORETURN void AFXAPI AfxThrowOleDispatchException(WORD wCode, UINT nDescriptionID,
                                                             UINT nHelpID = (UINT)-1);

// Deletes a caught exception when its CATCH block ends, unless the block threw it on.
class FW_API CAfxCatchGuard
{
public:
    explicit CAfxCatchGuard(CException* e) : m_e(e), m_nUncaught(std::uncaught_exceptions()) {}
    ~CAfxCatchGuard();

private:
    CException* m_e;
    int m_nUncaught;
};

#define TRY try
#define CATCH(class_name, e) catch (class_name * e) { CAfxCatchGuard _afxGuard##e(e);
#define AND_CATCH(class_name, e) } catch (class_name * e) { CAfxCatchGuard _afxGuard##e(e);
#define END_CATCH }
#define CATCH_ALL(e) catch (CException * e) { CAfxCatchGuard _afxGuard##e(e);
#define AND_CATCH_ALL(e) } catch (CException * e) { CAfxCatchGuard _afxGuard##e(e);
#define END_CATCH_ALL }
#define END_TRY
#define THROW(e) throw e
#define THROW_LAST() throw

#pragma once
// Quorvel::Common::Exception::CQVSeException: a processor exception (access violation,
// division by zero...) turned into a framework exception, with its code, a copy of its
// exception record and processor context, and up to 32 return addresses.
#include "framework.h"
#include "qvtool_export.h"

namespace Quorvel {
namespace Common {
namespace Exception {

class QVTOOL_API CQVSeException : public CException {
    DECLARE_DYNAMIC(CQVSeException)
public:
    enum { TRACE_DEPTH = 32 };

    CQVSeException(UINT code, EXCEPTION_POINTERS* pointers);
    CQVSeException(CQVSeException& other);
    virtual ~CQVSeException();

    UINT GetSeCode() const { return m_nSeCode; }
    // The exception's record and context (copies owned by the object); NULL when built without.
    EXCEPTION_POINTERS* GetSePointers() { return m_pSePointers; }
    void* GetExceptionAddress() const { return m_record.ExceptionAddress; }

    // 1 for a known code, 0 ("Unbekannter Fehler") otherwise.
    int GetErrorMessage(CString& text, UINT* helpContext = NULL) const;
    virtual BOOL GetErrorMessage(LPTSTR buffer, UINT maxLength, PUINT helpContext = NULL) const;
    virtual int ReportError(UINT type = MB_OK, UINT messageId = 0);

    void FormatDump(CString& text) const;
    void FormatRegs(CString& text) const;
    void FormatStack(CString& text) const;

    // Fills the return-address trace by walking the frame-pointer chain of the context.
    void FillTrace();

protected:
    UINT m_nSeCode;
    EXCEPTION_POINTERS* m_pSePointers;
    DWORD m_dwTrace[TRACE_DEPTH];

private:
    void CopyPointers(const EXCEPTION_POINTERS* pointers);

    EXCEPTION_RECORD m_record;
    CONTEXT m_context;
    EXCEPTION_POINTERS m_pointers;
};

// The translator of the calling thread's processor exceptions: throws a new CQVSeException*.
QVTOOL_API void QVSeTranslator(UINT code, EXCEPTION_POINTERS* pointers);
// The process's unhandled-exception filter: reports the exception through the application
// base when the application object is one, then lets the process end.
QVTOOL_API LONG WINAPI QVUnhandledSeTranslator(EXCEPTION_POINTERS* pointers);

} // namespace Exception
} // namespace Common
} // namespace Quorvel

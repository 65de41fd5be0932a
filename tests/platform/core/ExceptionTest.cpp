// Exceptions: the CATCH macros delete what they catch exactly once, Delete honours
// m_bAutoDelete, and the messages come from the framework's German string table.
#include <gtest/gtest.h>
#include "core/core.h"
#include "MessageBoxCatcher.h"

namespace {

int g_nDestroyed = 0;

class CCountedException : public CException
{
public:
    explicit CCountedException(BOOL bAutoDelete = TRUE) : CException(bAutoDelete) {}
    ~CCountedException() override { ++g_nDestroyed; }
};

std::string MessageOf(const CException& e)
{
    char szMessage[512] = "unverändert";
    return e.GetErrorMessage(szMessage, sizeof(szMessage)) ? szMessage : "<none>";
}

} // namespace

TEST(ExceptionTest, CatchMacrosDeleteTheExceptionOnce)
{
    g_nDestroyed = 0;
    TRY {
        THROW(new CCountedException);
    }
    CATCH(CCountedException, e) {
        EXPECT_EQ(0, g_nDestroyed);
    }
    END_CATCH
    EXPECT_EQ(1, g_nDestroyed);

    TRY {
        THROW(new CCountedException);
    }
    CATCH_ALL(e) {
        e->Delete(); // deleting in the block is allowed as well
    }
    END_CATCH_ALL
    EXPECT_EQ(2, g_nDestroyed);

    TRY {
        TRY {
            THROW(new CCountedException);
        }
        CATCH(CFileException, e) {
            ADD_FAILURE() << "wrong handler";
        }
        AND_CATCH(CCountedException, e) {
            THROW_LAST(); // handed on: the outer block owns it now
        }
        END_CATCH
    }
    CATCH(CException, e) {
        EXPECT_EQ(2, g_nDestroyed);
    }
    END_CATCH
    EXPECT_EQ(3, g_nDestroyed);
}

TEST(ExceptionTest, DeleteHonoursAutoDelete)
{
    g_nDestroyed = 0;
    {
        CCountedException onStack(FALSE);
        onStack.Delete();
        EXPECT_EQ(0, g_nDestroyed);
    }
    EXPECT_EQ(1, g_nDestroyed);
    (new CCountedException)->Delete();
    EXPECT_EQ(2, g_nDestroyed);
}

TEST(ExceptionTest, ThrowHelpersThrowPointersOfTheirClass)
{
    const struct { void (*pfnThrow)(); CRuntimeClass* pClass; } cases[] = {
        {[] { AfxThrowMemoryException(); }, RUNTIME_CLASS(CMemoryException)},
        {[] { AfxThrowNotSupportedException(); }, RUNTIME_CLASS(CNotSupportedException)},
        {[] { AfxThrowInvalidArgException(); }, RUNTIME_CLASS(CInvalidArgException)},
        {[] { AfxThrowResourceException(); }, RUNTIME_CLASS(CResourceException)},
        {[] { AfxThrowUserException(); }, RUNTIME_CLASS(CUserException)},
        {[] { AfxThrowFileException(CFileException::diskFull, ERROR_DISK_FULL, "a.txt"); }, RUNTIME_CLASS(CFileException)},
        {[] { AfxThrowArchiveException(CArchiveException::badSchema, "b.frm"); }, RUNTIME_CLASS(CArchiveException)},
        {[] { AfxThrowOleException(E_NOINTERFACE); }, RUNTIME_CLASS(COleException)},
        {[] { AfxThrowOleDispatchException(7, "Beschreibung"); }, RUNTIME_CLASS(COleDispatchException)},
    };
    for (const auto& c : cases) {
        try {
            c.pfnThrow();
            ADD_FAILURE() << c.pClass->m_lpszClassName;
        } catch (CException* e) {
            EXPECT_EQ(c.pClass, e->GetRuntimeClass());
            EXPECT_TRUE(e->m_bAutoDelete);
            e->Delete();
        }
    }
}

TEST(ExceptionTest, MessagesAreGermanAndNameTheFile)
{
    EXPECT_EQ("Nicht gen\xFCgend Arbeitsspeicher.", MessageOf(CMemoryException()));
    EXPECT_EQ("Der Vorgang wird nicht unterst\xFCtzt.", MessageOf(CNotSupportedException()));
    EXPECT_EQ("Ung\xFCltiges Argument.", MessageOf(CInvalidArgException()));
    EXPECT_EQ("<none>", MessageOf(CUserException()));
    EXPECT_EQ("Der Zugriff auf C:\\x.txt wurde verweigert.",
              MessageOf(CFileException(CFileException::accessDenied, ERROR_ACCESS_DENIED, "C:\\x.txt")));
    EXPECT_EQ("Beim Zugriff auf C:\\x.txt ist eine Freigabeverletzung aufgetreten.",
              MessageOf(CFileException(CFileException::sharingViolation, ERROR_SHARING_VIOLATION, "C:\\x.txt")));
    EXPECT_EQ("(unbenannte Datei) wurde nicht gefunden.", MessageOf(CFileException(CFileException::fileNotFound)));
    EXPECT_EQ("D.frm enth\xE4lt ein Objekt mit ung\xFCltiger Schemanummer.",
              MessageOf(CArchiveException(CArchiveException::badSchema, "D.frm")));
    EXPECT_EQ("Fehlertext", MessageOf(COleDispatchException("Fehlertext", 0, 1)));
    EXPECT_EQ("Unbekannter COM-Fehler 0x8004ABCD.", MessageOf(COleException((SCODE)0x8004ABCD)));

    char szSmall[6];
    EXPECT_TRUE(CMemoryException().GetErrorMessage(szSmall, sizeof(szSmall)));
    EXPECT_STREQ("Nicht", szSmall);
}

TEST(ExceptionTest, ReportErrorShowsTheMessage)
{
    MessageBoxCatcher catcher(IDOK);
    CFileException e(CFileException::diskFull, ERROR_DISK_FULL, "C:\\voll.dat");
    EXPECT_EQ(IDOK, e.ReportError(MB_OK | MB_ICONSTOP));
    ASSERT_EQ(1u, catcher.Count());
    EXPECT_EQ("Beim Zugriff auf C:\\voll.dat ist der Datentr\xE4ger voll.", catcher.Last().text);
}

TEST(ExceptionTest, OleProcessMapsExceptionsToStatusCodes)
{
    COleException ole(E_NOINTERFACE);
    CMemoryException memory;
    CInvalidArgException invalidArg;
    COleDispatchException dispatch("x", 0, 0);
    CFileException file;
    EXPECT_EQ(E_NOINTERFACE, COleException::Process(&ole));
    EXPECT_EQ(E_OUTOFMEMORY, COleException::Process(&memory));
    EXPECT_EQ(E_INVALIDARG, COleException::Process(&invalidArg));
    EXPECT_EQ(DISP_E_EXCEPTION, COleException::Process(&dispatch));
    EXPECT_EQ(E_UNEXPECTED, COleException::Process(&file));
}

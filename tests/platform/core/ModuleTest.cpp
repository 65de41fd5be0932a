// Module state and resource chain: a host executable finds the strings and run-time classes
// of an extension library through the chain while the library is loaded, and no longer
// after it unloads; a library's own module state is current only inside its calls.
#include <gtest/gtest.h>
#include "core/core.h"
#include "CoreTestResources.h"

namespace {

class ModuleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_hExt = LoadLibraryA("TestCoreExt.dll");
        ASSERT_NE(nullptr, m_hExt);
    }
    void TearDown() override
    {
        if (m_hExt)
            FreeLibrary(m_hExt);
    }
    HMODULE m_hExt = NULL;
};

HINSTANCE StringBlockOwner(UINT nID)
{
    return AfxFindResourceHandle(MAKEINTRESOURCE((nID >> 4) + 1), RT_STRING);
}

} // namespace

TEST_F(ModuleTest, ApplicationStateDescribesTheExecutable)
{
    AFX_MODULE_STATE* pState = AfxGetModuleState();
    EXPECT_EQ(AfxGetAppModuleState(), pState);
    EXPECT_EQ(GetModuleHandleA(NULL), AfxGetInstanceHandle());
    EXPECT_EQ(GetModuleHandleA(NULL), AfxGetResourceHandle());
    EXPECT_FALSE(pState->m_bDLL);
    EXPECT_EQ(GetModuleHandleA("Framework.dll"), AfxGetFrameworkHandle());
}

TEST_F(ModuleTest, ExtensionStringsAreFoundThroughTheChain)
{
    CString s;
    ASSERT_TRUE(s.LoadString(IDS_CORE_EXT_ONLY));
    EXPECT_STREQ("Nur in der Erweiterung: Gr\xF6\xDF" "e", s);
    EXPECT_EQ(m_hExt, StringBlockOwner(IDS_CORE_EXT_ONLY));
    // the executable's own resources come first
    ASSERT_TRUE(s.LoadString(IDS_CORE_TEST_PLAIN));
    EXPECT_STREQ("Zahlungsverkehr", s);
    EXPECT_EQ(GetModuleHandleA(NULL), StringBlockOwner(IDS_CORE_TEST_PLAIN));

    // a block the executable has too does not hide the library's string
    ASSERT_TRUE(s.LoadString(IDS_CORE_EXT_SHARED_BLOCK));
    EXPECT_STREQ("Im Block der Anwendung", s);
    EXPECT_EQ(m_hExt, AfxFindStringResourceHandle(IDS_CORE_EXT_SHARED_BLOCK));
    EXPECT_EQ(nullptr, AfxFindStringResourceHandle(3999));

    AfxSetResourceHandle(m_hExt);
    ASSERT_TRUE(s.LoadString(IDS_CORE_TEST_PLAIN));
    EXPECT_STREQ("Aus der Erweiterung", s);
    AfxSetResourceHandle(NULL);
}

TEST_F(ModuleTest, UnloadingLeavesTheChainAndTheClassList)
{
    CRuntimeClass* pClass = CRuntimeClass::FromName("CExtItem");
    ASSERT_NE(nullptr, pClass);
    EXPECT_EQ(m_hExt, pClass->m_hModule);
    CObject* pOb = pClass->CreateObject();
    ASSERT_NE(nullptr, pOb);
    EXPECT_EQ(pClass, pOb->GetRuntimeClass());
    delete pOb;

    ASSERT_TRUE(FreeLibrary(m_hExt));
    m_hExt = NULL;
    EXPECT_EQ(nullptr, AfxGetModuleState()->m_pFirstLibrary);
    EXPECT_EQ(nullptr, CRuntimeClass::FromName("CExtItem"));
    CString s;
    EXPECT_FALSE(s.LoadString(IDS_CORE_EXT_ONLY));
}

TEST_F(ModuleTest, OwnStateIsCurrentOnlyInsideTheLibrarysCalls)
{
    auto instanceInOwnState = (HINSTANCE(*)())GetProcAddress(m_hExt, "TestExtInstanceInOwnState");
    auto stateInOwnState = (AFX_MODULE_STATE * (*)()) GetProcAddress(m_hExt, "TestExtCurrentStateInOwnState");
    ASSERT_TRUE(instanceInOwnState && stateInOwnState);
    EXPECT_EQ(m_hExt, instanceInOwnState());
    AFX_MODULE_STATE* pLibraryState = stateInOwnState();
    EXPECT_NE(AfxGetAppModuleState(), pLibraryState);
    EXPECT_TRUE(pLibraryState->m_bDLL);
    EXPECT_EQ(AfxGetAppModuleState(), AfxGetModuleState());
    EXPECT_EQ(GetModuleHandleA(NULL), AfxGetInstanceHandle());
}

TEST_F(ModuleTest, StatesKeepTheirOwnChains)
{
    AFX_MODULE_STATE state(TRUE, AfxGetFrameworkHandle());
    {
        AFX_MANAGE_STATE(&state);
        EXPECT_EQ(&state, AfxGetModuleState());
        EXPECT_EQ(AfxGetFrameworkHandle(), AfxGetInstanceHandle());
        EXPECT_EQ(nullptr, AfxGetApp());
        // a library state without an application object of its own answers with the host's
        CWinApp* pHostApp = reinterpret_cast<CWinApp*>(&state);
        AfxGetAppModuleState()->m_pCurrentWinApp = pHostApp;
        EXPECT_EQ(pHostApp, AfxGetApp());
        AfxGetAppModuleState()->m_pCurrentWinApp = NULL;
        // not in this state's chain, so the application's chain answers
        EXPECT_EQ(m_hExt, StringBlockOwner(IDS_CORE_EXT_ONLY));

        CDynLinkLibrary* pLibrary = new CDynLinkLibrary(GetModuleHandleA(NULL), GetModuleHandleA(NULL));
        EXPECT_EQ(pLibrary, state.m_pFirstLibrary);
        EXPECT_EQ(GetModuleHandleA(NULL), StringBlockOwner(IDS_CORE_TEST_PLAIN));
        {
            AFX_MANAGE_STATE(NULL);
            EXPECT_EQ(AfxGetAppModuleState(), AfxGetModuleState());
        }
        EXPECT_EQ(&state, AfxGetModuleState());
        delete pLibrary;
        EXPECT_EQ(nullptr, state.m_pFirstLibrary);
    }
    EXPECT_EQ(AfxGetAppModuleState(), AfxGetModuleState());
}

TEST_F(ModuleTest, ClassLookupPrefersTheCurrentModule)
{
    // the executable's CExtItem and the library's share a name; the library is in the
    // application's chain, but the executable's own class comes first
    class CExtItem : public CObject
    {
    };
    static CRuntimeClass exeClass = {"CExtItem", sizeof(CExtItem), 1, NULL, NULL, NULL, NULL};
    AFX_CLASSINIT registration(&exeClass); // registered for this scope
    EXPECT_EQ(&exeClass, CRuntimeClass::FromName("CExtItem"));
    CRuntimeClass* pLibraryClass = NULL;
    {
        AFX_MODULE_STATE libraryState(TRUE, m_hExt);
        AFX_MANAGE_STATE(&libraryState);
        pLibraryClass = CRuntimeClass::FromName("CExtItem");
    }
    ASSERT_NE(nullptr, pLibraryClass);
    EXPECT_EQ(m_hExt, pLibraryClass->m_hModule);
}

// The account manager and transaction-processing stand-ins, created through COM by class id and
// ProgID as the payment wizard creates them; they share the installation's online accounts.
#include <gtest/gtest.h>
#include "framework.h"
#include "core/msxml.h"
#include "OnlineComponents.h"
#include "StandinRegistration.h"
#include "TempDir.h"
#include "TextLines.h"

#include <comdef.h>
#include <memory>

namespace {

const char kTessel[] = "SOFTWARE\\QUORVEL\\Tessel";
const char* const kSwitches[] = {"ACCOUNTS_STANDIN_LOG", "MORVANE_STANDIN_RUN", "MORVANE_STANDIN_PICK",
                                 "MORVANE_STANDIN_REFUSE", "TXNPROCESSING_STANDIN_REFUSE"};

_COM_SMARTPTR_TYPEDEF(IMorvane, IID_IMorvane);
_COM_SMARTPTR_TYPEDEF(IQorTxnProcessing2, IID_IQorTxnProcessing2);

std::string Text(BSTR text)
{
    return text != NULL ? std::string((const char*)_bstr_t(text)) : std::string();
}

class AccountsStandinTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SUCCEEDED(CoInitialize(NULL)));
        // The installation's folder is machine-wide and shared with the online-banking tests.
        m_lock.reset(new StandinLock("QvOnlineStandinRegistry"));
        ASSERT_TRUE(m_lock->Held());
        ASSERT_EQ(S_OK, CallStandinEntry("AccountsStandin.dll", "DllRegisterServer"));
        for (const char* name : kSwitches)
            SetEnvironmentVariableA(name, NULL);
        SetEnvironmentVariableA("ACCOUNTS_STANDIN_LOG", m_dir.File("calls.log").c_str());
        ASSERT_EQ(ERROR_SUCCESS, RegSetKeyValueA(HKEY_LOCAL_MACHINE, kTessel, "TSL32DIR", REG_SZ, m_dir.Path().c_str(),
                                                 (DWORD)m_dir.Path().size() + 1));
    }
    void TearDown() override
    {
        for (const char* name : kSwitches)
            SetEnvironmentVariableA(name, NULL);
        // Without the lock the machine-wide folder belongs to the process holding it.
        if (m_lock && m_lock->Held())
            RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kTessel, "TSL32DIR");
        m_lock.reset();
        CoUninitialize();
    }

    static IQorTxnProcessing2Ptr CreateProcessing()
    {
        CLSID clsid;
        IQorTxnProcessing2Ptr processing;
        if (SUCCEEDED(CLSIDFromProgID(L"Quorvel.QorTxnProcessing2", &clsid)))
            processing.CreateInstance(clsid, NULL, CLSCTX_ALL);
        return processing;
    }
    static IMorvanePtr CreateManager()
    {
        IMorvanePtr manager;
        manager.CreateInstance(CLSID_Morvane, NULL, CLSCTX_ALL);
        return manager;
    }
    // The accounts document, loaded as the wizard loads it.
    static IXMLDOMDocumentPtr Document(IQorTxnProcessing2* processing)
    {
        BSTR text = NULL;
        EXPECT_EQ(S_OK, processing->GetOnlineAccounts(&text));
        IXMLDOMDocumentPtr doc;
        EXPECT_EQ(S_OK, doc.CreateInstance(CLSID_DOMDocument30));
        VARIANT_BOOL loaded = VARIANT_FALSE;
        EXPECT_EQ(S_OK, doc->loadXML(text, &loaded));
        SysFreeString(text);
        EXPECT_EQ(VARIANT_TRUE, loaded);
        return doc;
    }
    static std::string ChildText(IXMLDOMNode* node, const wchar_t* name)
    {
        IXMLDOMNodePtr child;
        BSTR text = NULL;
        if (node->selectSingleNode(_bstr_t(name), &child) != S_OK || FAILED(child->get_text(&text)))
            return "<fehlt>";
        std::string value = Text(text);
        SysFreeString(text);
        return value;
    }
    static bool Found(IXMLDOMDocument* doc, const wchar_t* query)
    {
        IXMLDOMNodePtr node;
        return doc->selectSingleNode(_bstr_t(query), &node) == S_OK && node.GetInterfacePtr() != NULL;
    }
    // The (account, bank code) pairs of the accounts document.
    static std::vector<std::pair<std::string, std::string>> Listed(IQorTxnProcessing2* processing)
    {
        std::vector<std::pair<std::string, std::string>> accounts;
        IXMLDOMDocumentPtr doc = Document(processing);
        IXMLDOMNodeListPtr nodes;
        long count = 0;
        if (doc->selectNodes(_bstr_t(L".//ACCOUNT"), &nodes) != S_OK || FAILED(nodes->get_length(&count)))
            return accounts;
        for (long i = 0; i < count; ++i) {
            IXMLDOMNodePtr node;
            nodes->get_item(i, &node);
            accounts.emplace_back(ChildText(node, L"ACCOUNTID"), ChildText(node, L"FI"));
        }
        return accounts;
    }
    static long Run(IMorvane* manager, const char* bankCode, const char* account)
    {
        EXPECT_EQ(S_OK, manager->put_BankCode(_bstr_t(bankCode)));
        EXPECT_EQ(S_OK, manager->put_AccountNumber(_bstr_t(account)));
        EXPECT_EQ(S_OK, manager->put_Currency(_bstr_t("EUR")));
        long success = -1;
        EXPECT_EQ(S_OK, manager->Run(&success));
        return success;
    }
    static std::pair<std::string, std::string> Contact(IMorvane* manager)
    {
        BSTR bankCode = NULL, account = NULL;
        EXPECT_EQ(S_OK, manager->get_BankCode(&bankCode));
        EXPECT_EQ(S_OK, manager->get_AccountNumber(&account));
        std::pair<std::string, std::string> contact(Text(account), Text(bankCode));
        SysFreeString(bankCode);
        SysFreeString(account);
        return contact;
    }
    std::vector<std::string> Calls() const
    {
        return TextLines(m_dir.Read("calls.log"));
    }

    TempDir m_dir;

private:
    std::unique_ptr<StandinLock> m_lock;
};

typedef std::vector<std::pair<std::string, std::string>> Accounts;

} // namespace

TEST_F(AccountsStandinTest, TheProgIdCreatesTheProcessingWithNoOnlineAccountsYet)
{
    CLSID clsid;
    ASSERT_EQ(S_OK, CLSIDFromProgID(L"Quorvel.QorTxnProcessing2", &clsid));
    EXPECT_TRUE(IsEqualCLSID(CLSID_QorTxnProcessing2, clsid));
    IQorTxnProcessing2Ptr processing = CreateProcessing();
    ASSERT_TRUE(processing.GetInterfacePtr() != NULL);
    EXPECT_EQ(Accounts(), Listed(processing));
    processing.Release();
    EXPECT_EQ((std::vector<std::string>{"QorTxnProcessing2 Create", "QorTxnProcessing2 GetOnlineAccounts = 0",
                                        "QorTxnProcessing2 Release"}),
              Calls());
}

TEST_F(AccountsStandinTest, TheProcessingListsTheInstallationsAccountsAsTheyAre)
{
    m_dir.Write("OnlineKonten.txt", "37040044\t0001234567\r\n10010010\t12'3<&>\"x\r\n");
    IQorTxnProcessing2Ptr processing = CreateProcessing();
    ASSERT_TRUE(processing.GetInterfacePtr() != NULL);
    EXPECT_EQ((Accounts{{"0001234567", "37040044"}, {"12'3<&>\"x", "10010010"}}), Listed(processing));
    // The wizard's own query on the document.
    IXMLDOMDocumentPtr doc = Document(processing);
    EXPECT_TRUE(Found(doc, L".//ACCOUNT[ACCOUNTID='0001234567' and FI='37040044']"));
    EXPECT_FALSE(Found(doc, L".//ACCOUNT[ACCOUNTID='1234567' and FI='37040044']"));
}

TEST_F(AccountsStandinTest, WithoutTheInstallationsFolderTheListFailsWithAGermanError)
{
    RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kTessel, "TSL32DIR");
    IQorTxnProcessing2Ptr processing = CreateProcessing();
    ASSERT_TRUE(processing.GetInterfacePtr() != NULL);
    BSTR text = NULL;
    EXPECT_TRUE(FAILED(processing->GetOnlineAccounts(&text)));
    EXPECT_TRUE(text == NULL);
    IErrorInfo* info = NULL;
    ASSERT_EQ(S_OK, GetErrorInfo(0, &info));
    BSTR description = NULL;
    info->GetDescription(&description);
    EXPECT_EQ("Das Onlinemodul ist nicht eingerichtet (TSL32DIR fehlt).", Text(description));
    SysFreeString(description);
    info->Release();
}

TEST_F(AccountsStandinTest, TheManagerSetsUpTheContactAndTheProcessingThenListsIt)
{
    IMorvanePtr manager = CreateManager();
    ASSERT_TRUE(manager.GetInterfacePtr() != NULL);
    EXPECT_EQ(1, Run(manager, "37040044", "1234567"));
    EXPECT_EQ(std::make_pair(std::string("1234567"), std::string("37040044")), Contact(manager));
    // A second run for the same account lists it once.
    EXPECT_EQ(1, Run(manager, "37040044", "1234567"));
    manager.Release();
    IQorTxnProcessing2Ptr processing = CreateProcessing();
    ASSERT_TRUE(processing.GetInterfacePtr() != NULL);
    EXPECT_EQ((Accounts{{"1234567", "37040044"}}), Listed(processing));
    std::vector<std::string> calls = Calls();
    std::vector<std::string> first(calls.begin(), calls.begin() + 8);
    EXPECT_EQ((std::vector<std::string>{"Morvane Create", "Morvane put_BankCode(37040044)",
                                        "Morvane put_AccountNumber(1234567)", "Morvane put_Currency(EUR)",
                                        "Morvane Run = 1 (37040044/1234567)", "Morvane get_BankCode = 37040044",
                                        "Morvane get_AccountNumber = 1234567", "Morvane put_BankCode(37040044)"}),
              first);
}

TEST_F(AccountsStandinTest, ARunTheUserGivesUpChangesNothing)
{
    SetEnvironmentVariableA("MORVANE_STANDIN_RUN", "abbrechen");
    IMorvanePtr manager = CreateManager();
    ASSERT_TRUE(manager.GetInterfacePtr() != NULL);
    EXPECT_EQ(0, Run(manager, "37040044", "1234567"));
    IQorTxnProcessing2Ptr processing = CreateProcessing();
    ASSERT_TRUE(processing.GetInterfacePtr() != NULL);
    EXPECT_EQ(Accounts(), Listed(processing));
}

TEST_F(AccountsStandinTest, WithoutAnAccountTheUserPicksAContact)
{
    struct Case {
        const char* listed;
        const char* pick;
        long success;
        std::pair<std::string, std::string> contact;
    };
    const Case cases[] = {
        {"", "50010517/998877", 1, {"998877", "50010517"}},
        {"37040044\t1234567\r\n10010010\t555\r\n", NULL, 1, {"1234567", "37040044"}},
        {"", NULL, 0, {"", ""}},
    };
    for (const Case& c : cases) {
        m_dir.Write("OnlineKonten.txt", c.listed);
        SetEnvironmentVariableA("MORVANE_STANDIN_PICK", c.pick);
        IMorvanePtr manager = CreateManager();
        ASSERT_TRUE(manager.GetInterfacePtr() != NULL);
        EXPECT_EQ(c.success, Run(manager, "", "")) << c.listed;
        EXPECT_EQ(c.contact, Contact(manager)) << c.listed;
    }
    // The picked contact is an online account afterwards.
    m_dir.Write("OnlineKonten.txt", "");
    SetEnvironmentVariableA("MORVANE_STANDIN_PICK", "50010517/998877");
    IMorvanePtr manager = CreateManager();
    ASSERT_EQ(1, Run(manager, "", ""));
    IQorTxnProcessing2Ptr processing = CreateProcessing();
    ASSERT_TRUE(processing.GetInterfacePtr() != NULL);
    EXPECT_EQ((Accounts{{"998877", "50010517"}}), Listed(processing));
}

TEST_F(AccountsStandinTest, HalfAnAccountSetsUpNothing)
{
    IMorvanePtr manager = CreateManager();
    ASSERT_TRUE(manager.GetInterfacePtr() != NULL);
    EXPECT_EQ(0, Run(manager, "37040044", ""));
    EXPECT_EQ(0, Run(manager, "", "1234567"));
    IQorTxnProcessing2Ptr processing = CreateProcessing();
    EXPECT_EQ(Accounts(), Listed(processing));
}

TEST_F(AccountsStandinTest, TheManagerAnswersThroughItsDispatchInterfaceToo)
{
    IMorvanePtr manager = CreateManager();
    ASSERT_TRUE(manager.GetInterfacePtr() != NULL);
    IDispatch* dispatch = manager;
    LPOLESTR names[] = {(LPOLESTR)L"BankCode", (LPOLESTR)L"AccountNumber", (LPOLESTR)L"Run"};
    DISPID ids[3];
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(S_OK, dispatch->GetIDsOfNames(IID_NULL, &names[i], 1, LOCALE_USER_DEFAULT, &ids[i]));
    DISPID named = DISPID_PROPERTYPUT;
    _variant_t bankCode(L"37040044"), account(L"1234567");
    DISPPARAMS putBankCode = {&bankCode, &named, 1, 1}, putAccount = {&account, &named, 1, 1}, none = {NULL, NULL, 0, 0};
    EXPECT_EQ(S_OK, dispatch->Invoke(ids[0], IID_NULL, 0, DISPATCH_PROPERTYPUT, &putBankCode, NULL, NULL, NULL));
    EXPECT_EQ(S_OK, dispatch->Invoke(ids[1], IID_NULL, 0, DISPATCH_PROPERTYPUT, &putAccount, NULL, NULL, NULL));
    _variant_t success, back;
    EXPECT_EQ(S_OK, dispatch->Invoke(ids[2], IID_NULL, 0, DISPATCH_METHOD, &none, &success, NULL, NULL));
    EXPECT_EQ(VT_I4, success.vt);
    EXPECT_EQ(1, success.lVal);
    EXPECT_EQ(S_OK, dispatch->Invoke(ids[0], IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &back, NULL, NULL));
    EXPECT_EQ("37040044", Text(back.bstrVal));
}

TEST_F(AccountsStandinTest, ABrokenInstallationCreatesNeitherObject)
{
    SetEnvironmentVariableA("MORVANE_STANDIN_REFUSE", "1");
    SetEnvironmentVariableA("TXNPROCESSING_STANDIN_REFUSE", "1");
    EXPECT_TRUE(CreateManager().GetInterfacePtr() == NULL);
    EXPECT_TRUE(CreateProcessing().GetInterfacePtr() == NULL);
}

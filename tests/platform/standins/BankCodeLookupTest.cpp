// The bank-code lookup stand-in, created through COM by its class id and reached through its
// dispatch interface as the payment dialogs reach it; its answers are checked against the
// installed bank-code file.
#include "BankCodeFile.h"
#include "BankCodeLookup.h"

#include <map>
#include <set>

namespace {

// The name of the main records that occur most often, and its first record.
const BankCodeRecord* MostSharedName(const std::vector<BankCodeRecord>& main)
{
    std::map<std::wstring, int> counts;
    for (const BankCodeRecord& record : main)
        ++counts[record.name];
    const BankCodeRecord* shared = NULL;
    for (const BankCodeRecord& record : main)
        if (shared == NULL || counts[record.name] > counts[shared->name])
            shared = &record;
    return shared;
}

// A main record whose name no other main record has, preferring one with a character beyond ASCII.
const BankCodeRecord* UniqueName(const std::vector<BankCodeRecord>& main)
{
    std::map<std::wstring, int> counts;
    for (const BankCodeRecord& record : main)
        ++counts[record.name];
    const BankCodeRecord* unique = NULL;
    for (const BankCodeRecord& record : main) {
        if (counts[record.name] != 1)
            continue;
        if (unique == NULL)
            unique = &record;
        if (record.name.find_first_of(L"\xE4\xF6\xFC\xC4\xD6\xDC\xDF") != std::wstring::npos)
            return &record;
    }
    return unique;
}

std::wstring Upper(std::wstring text)
{
    CharUpperBuffW(&text[0], (DWORD)text.size());
    return text;
}

} // namespace

TEST_F(BankCodeLookupTest, TheInstalledFileIsRead)
{
    // The checks below are only as good as the file the test reads itself.
    EXPECT_GT(InstalledBankCodes().size(), 10000u);
    EXPECT_GT(MainRecords().size(), 1000u);
}

TEST_F(BankCodeLookupTest, BankNameOfACodeIsTheNameOfItsOwnRecord)
{
    std::vector<BankCodeRecord> main = MainRecords();
    ASSERT_FALSE(main.empty());
    std::vector<const BankCodeRecord*> samples = {&main.front(), &main[main.size() / 3], &main[main.size() * 2 / 3],
                                                  &main.back(), UniqueName(main)};
    IDispatchPtr lookup = CreateLookup();
    ASSERT_TRUE(lookup.GetInterfacePtr() != NULL);
    for (const BankCodeRecord* record : samples)
        EXPECT_EQ(record->name, BankName(lookup, record->code)) << record->code;
    lookup.Release();
    std::vector<std::string> calls = Calls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ("Create", calls.front());
    EXPECT_EQ("Method 10(" + std::to_string(main.front().code) + ") = " + Ansi(main.front().name), calls[1]);
    EXPECT_EQ("Release", calls.back());
}

TEST_F(BankCodeLookupTest, UnknownCodesGiveAnEmptyName)
{
    std::set<long> codes;
    for (const BankCodeRecord& record : InstalledBankCodes())
        codes.insert(record.code);
    long missing = 10000000;
    while (codes.count(missing))
        ++missing;
    IDispatchPtr lookup = CreateLookup();
    ASSERT_TRUE(lookup.GetInterfacePtr() != NULL);
    for (long code : {missing, 0L, 1234567L, -1L})
        EXPECT_EQ(L"", BankName(lookup, code)) << code;
}

TEST_F(BankCodeLookupTest, BankCodeOfANameIgnoresCaseAndBlanks)
{
    std::vector<BankCodeRecord> main = MainRecords();
    const BankCodeRecord* unique = UniqueName(main);
    ASSERT_TRUE(unique != NULL);
    IDispatchPtr lookup = CreateLookup();
    ASSERT_TRUE(lookup.GetInterfacePtr() != NULL);
    EXPECT_EQ(unique->code, BankCode(lookup, unique->name));
    EXPECT_EQ(unique->code, BankCode(lookup, L"  " + Upper(unique->name) + L" "));
    std::vector<std::string> calls = Calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ("Method 5(" + Ansi(unique->name) + ") = " + std::to_string(unique->code), calls[1]);
}

TEST_F(BankCodeLookupTest, ASharedNameGivesTheFirstBankOfThatName)
{
    std::vector<BankCodeRecord> main = MainRecords();
    const BankCodeRecord* shared = MostSharedName(main);
    ASSERT_TRUE(shared != NULL);
    IDispatchPtr lookup = CreateLookup();
    ASSERT_TRUE(lookup.GetInterfacePtr() != NULL);
    EXPECT_EQ(shared->code, BankCode(lookup, shared->name));
}

TEST_F(BankCodeLookupTest, UnknownOrEmptyNamesGiveZero)
{
    const std::wstring unknown = L"Keine Bank dieses Namens";
    for (const BankCodeRecord& record : InstalledBankCodes())
        ASSERT_NE(unknown, record.name);
    IDispatchPtr lookup = CreateLookup();
    ASSERT_TRUE(lookup.GetInterfacePtr() != NULL);
    EXPECT_EQ(0, BankCode(lookup, unknown));
    EXPECT_EQ(0, BankCode(lookup, std::wstring()));
    EXPECT_EQ(0, BankCode(lookup, L"'; DROP TABLE Banken; --"));
}

TEST_F(BankCodeLookupTest, TheEditIdsAreKeptAsProperties)
{
    IDispatchPtr lookup = CreateLookup();
    ASSERT_TRUE(lookup.GetInterfacePtr() != NULL);
    EXPECT_EQ(S_OK, PutLong(lookup, QORBLZ_DISPID_BLZ_EDIT, 2070));
    EXPECT_EQ(S_OK, PutLong(lookup, QORBLZ_DISPID_BANK_EDIT, 2071));
    EXPECT_EQ(2070, GetLong(lookup, QORBLZ_DISPID_BLZ_EDIT));
    EXPECT_EQ(2071, GetLong(lookup, QORBLZ_DISPID_BANK_EDIT));
    std::vector<std::string> calls = Calls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ("Put 1 = 2070", calls[1]);
    EXPECT_EQ("Put 2 = 2071", calls[2]);
}

TEST_F(BankCodeLookupTest, MisusedCallsAreRefusedWithDispatchErrors)
{
    IDispatchPtr lookup = CreateLookup();
    ASSERT_TRUE(lookup.GetInterfacePtr() != NULL);
    VARIANT result;
    VariantInit(&result);
    DISPPARAMS none = {NULL, NULL, 0, 0};
    EXPECT_EQ(DISP_E_BADPARAMCOUNT, lookup->Invoke(QORBLZ_DISPID_BANK_NAME, IID_NULL, LOCALE_USER_DEFAULT,
                                                   DISPATCH_METHOD, &none, &result, NULL, NULL));
    EXPECT_EQ(DISP_E_MEMBERNOTFOUND,
              lookup->Invoke(99, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &none, &result, NULL, NULL));
    _variant_t letters(L"abc");
    DISPPARAMS text = {&letters, NULL, 1, 0};
    EXPECT_EQ(DISP_E_TYPEMISMATCH, lookup->Invoke(QORBLZ_DISPID_BANK_NAME, IID_NULL, LOCALE_USER_DEFAULT,
                                                  DISPATCH_METHOD, &text, &result, NULL, NULL));
}

TEST_F(BankCodeLookupTest, ARefusingInstallationCreatesNoControl)
{
    SetEnvironmentVariableA("BANKCODE_STANDIN_REFUSE", "1");
    IUnknown* unknown = NULL;
    EXPECT_TRUE(FAILED(CoCreateInstance(CLSID_QorBlzLookup, NULL, CLSCTX_INPROC_SERVER, IID_IUnknown, (void**)&unknown)));
    EXPECT_TRUE(unknown == NULL);
}

TEST_F(BankCodeLookupTest, RegisteredAsAControlOfThisServer)
{
    char server[MAX_PATH] = "";
    LONG size = sizeof(server);
    ASSERT_EQ(ERROR_SUCCESS, RegQueryValueA(HKEY_CLASSES_ROOT,
                                            "CLSID\\{5480521D-4EEB-11D3-B28C-00A024A8131E}\\InprocServer32", server,
                                            &size));
    EXPECT_NE(std::string::npos, std::string(server).find("BankCodeStandin.dll"));
    HKEY control = NULL;
    EXPECT_EQ(ERROR_SUCCESS,
              RegOpenKeyExA(HKEY_CLASSES_ROOT, "CLSID\\{5480521D-4EEB-11D3-B28C-00A024A8131E}\\Control", 0, KEY_READ,
                            &control));
    RegCloseKey(control);
}

// The application base's profile calls, read back with the registry and INI functions:
// the framework's INI file before SetProfileName, HKLM/HKCU "Software\Quorvel\<profile>"
// after it.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "FoundationHost.h"
#include "TempDir.h"
#include "foundation/profile/QvProfileItem.h"

namespace {

// Fixture that gives each test the application profile pointed at a fresh INI file in its own
// temporary directory, plus a profile name unique to the run, so registry keys from earlier or
// parallel runs never meet. Tests that call UseRegistry switch to the registry, and TearDown
// clears every tree those tests can touch.
class AppProfileTest : public ::testing::Test {
protected:
    // UseIniProfile runs before each test body, so calls made before SetProfileName land in this
    // test's INI file and not in one left by another test; m_base is the key the application calls
    // use once SetProfileName has run, under HKCU or HKLM.
    void SetUp() override
    {
        m_ini = m_dir.File("host.ini");
        theApp.UseIniProfile(m_ini);
        m_name = UniqueProfileName();
        m_base = "Software\\Quorvel\\" + m_name;
    }
    // Three trees are removed: the application key under both hives, since store 1 writes
    // machine-wide, and the key the framework's own calls build from the registry key UseRegistry
    // passes, which AfterSetProfileName and FrameworkProfileFunctions tests write to.
    void TearDown() override
    {
        Reg::DeleteTree(HKEY_CURRENT_USER, m_base);
        Reg::DeleteTree(HKEY_LOCAL_MACHINE, m_base);
        Reg::DeleteTree(HKEY_CURRENT_USER, "Software\\QuorvelTest\\" + m_name);
    }
    // Switches theApp to registry storage. defaultLocation picks the hive that store -1 or 0
    // resolves to: 0 sends them to HKCU and 1 to HKLM, as AfterSetProfileNameStoresChooseTheTree
    // checks.
    void UseRegistry(int defaultLocation = 0)
    {
        theApp.SetProfileName("QuorvelTest", m_name.c_str(), defaultLocation);
    }
    // Reads the text value straight from the registry to check what the application wrote; a value
    // that is absent comes back as "<missing>", which several tests compare against.
    std::string User(const std::string& section, const std::string& entry)
    {
        return Reg::Text(HKEY_CURRENT_USER, m_base + "\\" + section, entry);
    }
    std::string Machine(const std::string& section, const std::string& entry)
    {
        return Reg::Text(HKEY_LOCAL_MACHINE, m_base + "\\" + section, entry);
    }

    // Member destructors run after TearDown, so the directory and its INI file exist for the whole
    // test and its teardown.
    TempDir m_dir;
    std::string m_ini;
    std::string m_name;
    std::string m_base;
};

// Creates an ownerless popup list box, or a combo box with an edit field (CBS_DROPDOWN) whose
// window text is the edit text WriteProfileList stores first. Callers must Detach any CWnd and
// DestroyWindow the handle.
HWND MakeBox(bool combo)
{
    return combo ? ::CreateWindowA("COMBOBOX", "", WS_POPUP | CBS_DROPDOWN, 0, 0, 200, 200, NULL, NULL, NULL, NULL)
                 : ::CreateWindowA("LISTBOX", "", WS_POPUP, 0, 0, 200, 200, NULL, NULL, NULL, NULL);
}

// Collects the item texts in display order. The 256-byte buffer is enough for the short texts
// these tests insert.
std::vector<std::string> BoxItems(HWND box, bool combo)
{
    std::vector<std::string> items;
    int count = (int)::SendMessageA(box, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; i++) {
        char text[256] = "";
        ::SendMessageA(box, combo ? CB_GETLBTEXT : LB_GETTEXT, i, (LPARAM)text);
        items.push_back(text);
    }
    return items;
}

} // namespace

// Before SetProfileName the store argument makes no difference: a value written with the machine
// store reads back with the user store, and both go to the INI file, never to HKCU.
TEST_F(AppProfileTest, BeforeSetProfileNameCallsReachTheFrameworkIniFile)
{
    EXPECT_NE(theApp.WriteProfileInt("Optionen", "Zoom", 120, QV_STORE_MACHINE), 0);
    EXPECT_EQ(IniText(m_ini, "Optionen", "Zoom"), "120");
    EXPECT_EQ(theApp.GetProfileIntA("Optionen", "Zoom", 5, QV_STORE_USER), 120u);
    EXPECT_NE(theApp.WriteProfileStringA("Optionen", "Name", "Fibu", -1), 0);
    EXPECT_EQ(IniText(m_ini, "Optionen", "Name"), "Fibu");
    EXPECT_STREQ(theApp.GetProfileStringA("Optionen", "Name", "x", 1), "Fibu");
    // A NULL value deletes the entry from the INI file instead of writing an empty text, and the
    // call still reports success.
    EXPECT_NE(theApp.WriteProfileStringA("Optionen", "Name", NULL, 0), 0);
    EXPECT_EQ(IniText(m_ini, "Optionen", "Name"), "<missing>") << "a null value removes the entry";
    EXPECT_FALSE(Reg::Exists(HKEY_CURRENT_USER, m_base + "\\Optionen", "Zoom"));
}

// Profile items carry their own location in the path: an INI prefix goes to the framework's INI
// file, and an HKCU prefix goes under the application title, even while no profile name is set.
TEST_F(AppProfileTest, ItemsWithoutProfileBeforeSetProfileName)
{
    CQvProfileString ini("INI\\Sektion\\Wert", NULL, 1);
    ini = "ini-text";
    EXPECT_EQ(IniText(m_ini, "Sektion", "Wert"), "ini-text") << "INI items use the framework's INI file";
    CQvProfileString registry(("HKCU\\" + m_name + "\\Wert").c_str(), NULL, 1);
    registry = "reg-text";
    EXPECT_EQ(Reg::Text(HKEY_CURRENT_USER, "Software\\Quorvel\\Testbuchhaltung\\" + m_name, "Wert"), "reg-text")
        << "registry items use the application name";
    // TearDown does not cover the key under the application title, so it is removed here.
    Reg::DeleteTree(HKEY_CURRENT_USER, "Software\\Quorvel\\Testbuchhaltung\\" + m_name);
}

// With default location 0, stores -1 and 0 both write HKCU and store 1 writes HKLM: 120 then 140
// land in the same user value and 130 in the machine value. Reading store 1 gives 130 and store -1
// gives 140.
TEST_F(AppProfileTest, AfterSetProfileNameStoresChooseTheTree)
{
    UseRegistry(0);
    EXPECT_STREQ(theApp.m_pszProfileName, m_name.c_str());
    EXPECT_STREQ(theApp.m_pszRegistryKey, "QuorvelTest");
    EXPECT_EQ(theApp.WriteProfileInt("Optionen", "Zoom", 120, -1), 1);
    EXPECT_EQ(User("Optionen", "Zoom"), "120");
    EXPECT_EQ(theApp.WriteProfileInt("Optionen", "Zoom", 130, 1), 1);
    EXPECT_EQ(Machine("Optionen", "Zoom"), "130");
    EXPECT_EQ(theApp.WriteProfileInt("Optionen", "Zoom", 140, 0), 1);
    EXPECT_EQ(User("Optionen", "Zoom"), "140");
    EXPECT_EQ(theApp.GetProfileIntA("Optionen", "Zoom", 0, 1), 130u);
    EXPECT_EQ(theApp.GetProfileIntA("Optionen", "Zoom", 0, -1), 140u);
    EXPECT_EQ(IniText(m_ini, "Optionen", "Zoom"), "<missing>");
    // Switching the default location to 1 makes store -1 resolve to HKLM, so the same read now
    // returns 130.
    UseRegistry(1);
    EXPECT_EQ(theApp.GetProfileIntA("Optionen", "Zoom", 0, -1), 130u) << "default location 1 is machine-wide";
}

// Calling the base-class WriteProfileInt directly bypasses theApp's override. The value lands
// under the framework key built from the registry key UseRegistry passes, not under m_base.
TEST_F(AppProfileTest, FrameworkProfileFunctionsUseTheFrameworkKey)
{
    UseRegistry(0);
    EXPECT_TRUE(theApp.CWinApp::WriteProfileInt("Fenster", "Breite", 640));
    EXPECT_TRUE(Reg::Exists(HKEY_CURRENT_USER, "Software\\QuorvelTest\\" + m_name + "\\Fenster", "Breite"));
    EXPECT_FALSE(Reg::Exists(HKEY_CURRENT_USER, m_base + "\\Fenster", "Breite"));
}

// With the registry key Quorvel, as the sample host sets it, both call families use one key: a
// number saved by either reads back through both, and each value keeps the type it was saved
// with (text from the calls with a store, REG_DWORD from the framework's).
TEST_F(AppProfileTest, NumbersSavedByEitherFamilyReadBackThroughBoth)
{
    // Using the same registry key as m_base makes the framework key and the application key one
    // and the same.
    theApp.SetProfileName("Quorvel", m_name.c_str(), QV_STORE_USER);
    CWinApp* framework = AfxGetApp();
    ASSERT_EQ(framework, &theApp);
    const std::string key = m_base + "\\Optionen";
    // Zero, a negative number and both int extremes check that the text form and the REG_DWORD
    // form both keep the sign and the full range.
    for (int value : {120, 0, -7, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(theApp.WriteProfileInt("Optionen", "Zoom", value, QV_STORE_USER), 1);
        std::string bytes;
        DWORD type = 0;
        ASSERT_TRUE(Reg::Read(HKEY_CURRENT_USER, key, "Zoom", &bytes, &type));
        EXPECT_EQ(type, (DWORD)REG_SZ);
        // The application calls store REG_SZ with the terminating null counted in the data, so 120
        // is the four bytes "120\0".
        EXPECT_EQ(bytes, std::to_string(value) + std::string(1, '\0'));
        EXPECT_EQ(theApp.GetProfileInt("Optionen", "Zoom", 5), (UINT)value);
        EXPECT_EQ(framework->GetProfileInt("Optionen", "Zoom", 5), (UINT)value);
        EXPECT_STREQ(framework->GetProfileString("Optionen", "Zoom", "x"), std::to_string(value).c_str());
        EXPECT_EQ(theApp.GetProfileIntA("Optionen", "Zoom", 5, QV_STORE_DEFAULT), (UINT)value);

        // The framework's WriteProfileInt stores REG_DWORD, which is the int's own four bytes; -7
        // is therefore read back as (UINT)-7, and as the text "-7" through GetProfileStringA.
        EXPECT_TRUE(framework->WriteProfileInt("Fenster", "Breite", value));
        ASSERT_TRUE(Reg::Read(HKEY_CURRENT_USER, m_base + "\\Fenster", "Breite", &bytes, &type));
        EXPECT_EQ(type, (DWORD)REG_DWORD);
        EXPECT_EQ(bytes, std::string((const char*)&value, sizeof(value)));
        EXPECT_EQ(framework->GetProfileInt("Fenster", "Breite", 5), (UINT)value);
        EXPECT_EQ(theApp.GetProfileIntA("Fenster", "Breite", 5, QV_STORE_USER), (UINT)value);
        EXPECT_EQ(theApp.GetProfileLong("Fenster", "Breite", 5, QV_STORE_USER), (long)value);
        EXPECT_STREQ(theApp.GetProfileStringA("Fenster", "Breite", "x", QV_STORE_USER), std::to_string(value).c_str());
        EXPECT_STREQ(framework->GetProfileString("Fenster", "Breite", "x"), std::to_string(value).c_str());
    }
    // A null buffer only tests that the value exists. The check after it shows that the reads in
    // the loop left INT_MIN as text and did not turn it into REG_DWORD.
    ASSERT_TRUE(Reg::Read(HKEY_CURRENT_USER, key, "Zoom", nullptr));
    EXPECT_EQ(User("Optionen", "Zoom"), std::to_string(INT_MIN)) << "reading rewrites nothing";

    // Back on the INI file, the two call families share that file too: a number written by either
    // is read by the other.
    theApp.UseIniProfile(m_ini);
    EXPECT_EQ(theApp.WriteProfileInt("Optionen", "Zoom", 120, QV_STORE_USER), 1);
    EXPECT_EQ(framework->GetProfileInt("Optionen", "Zoom", 5), 120u);
    EXPECT_TRUE(framework->WriteProfileInt("Fenster", "Breite", 640));
    EXPECT_EQ(theApp.GetProfileIntA("Fenster", "Breite", 5, QV_STORE_USER), 640u);
    EXPECT_EQ(IniText(m_ini, "Optionen", "Zoom"), "120");
    EXPECT_EQ(IniText(m_ini, "Fenster", "Breite"), "640");
}

// A NULL profile name falls back to the application title, and a later call replaces whatever name
// is set.
TEST_F(AppProfileTest, ProfileNameDefaultsToTheApplicationTitle)
{
    theApp.SetProfileName("QuorvelTest", NULL, 0);
    EXPECT_STREQ(theApp.m_pszProfileName, "Testbuchhaltung");
    UseRegistry(0);
    EXPECT_STREQ(theApp.m_pszProfileName, m_name.c_str()) << "a second call replaces the name";
}

// The registry refuses to create a non-volatile key under a volatile one, so every write to a
// subkey of Gesperrt must fail and return 0.
TEST_F(AppProfileTest, WriteReportsRefusedStore)
{
    UseRegistry(0);
    HKEY blocker;
    // Writing Anker first creates m_base as an ordinary key, so the volatile create below makes
    // only Gesperrt volatile and the write to Frei can still create its key.
    Reg::WriteText(HKEY_CURRENT_USER, m_base, "Anker", "");
    std::string key = m_base + "\\Gesperrt";
    ASSERT_EQ(::RegCreateKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, NULL, REG_OPTION_VOLATILE, KEY_WRITE, NULL,
                                &blocker, NULL),
              ERROR_SUCCESS);
    ::RegCloseKey(blocker);
    EXPECT_EQ(theApp.WriteProfileStringA("Gesperrt\\Unter", "Wert", "x", 0), 0)
        << "a non-volatile key cannot be created below a volatile one";
    EXPECT_EQ(theApp.WriteProfileInt("Gesperrt\\Unter", "Zahl", 5, 0), 0);
    EXPECT_EQ(theApp.WriteProfileLong("Gesperrt\\Unter", "Lang", 5, 0), 0);
    // The control case: a sibling of the blocked key still takes a write, so the zeros above come
    // from the volatile parent.
    EXPECT_EQ(theApp.WriteProfileStringA("Frei", "Wert", "x", 0), 1);
}

TEST_F(AppProfileTest, TextFormsOfNumbers)
{
    UseRegistry(0);
    theApp.WriteProfileLong("Zahlen", "Lang", -1234567L, 0);
    EXPECT_EQ(User("Zahlen", "Lang"), "-1234567");
    EXPECT_EQ(theApp.GetProfileLong("Zahlen", "Lang", 0, 0), -1234567L);
    theApp.WriteProfileFloat("Zahlen", "Faktor", 0.125, 0);
    EXPECT_EQ(User("Zahlen", "Faktor"), "0.125000");
    EXPECT_DOUBLE_EQ(theApp.GetProfileFloat("Zahlen", "Faktor", 0, 0), 0.125);
    theApp.WriteProfileColorref("Zahlen", "Farbe", 0xFFFFFFFF, 0);
    EXPECT_EQ(User("Zahlen", "Farbe"), "-1");
    EXPECT_EQ(theApp.GetProfileColorref("Zahlen", "Farbe", 0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(theApp.GetProfileColorref("Zahlen", "Fehlt", RGB(1, 2, 3), 0), RGB(1, 2, 3));
    // An empty text is handled differently by the readers: GetProfileIntA gives 0, while
    // GetProfileLong and GetProfileFloat give the caller's default. A missing entry gives the
    // default to all of them.
    Reg::WriteText(HKEY_CURRENT_USER, m_base + "\\Zahlen", "Leer", "");
    EXPECT_EQ(theApp.GetProfileIntA("Zahlen", "Leer", 9, 0), 0u) << "an empty text is 0 for GetProfileIntA";
    EXPECT_EQ(theApp.GetProfileLong("Zahlen", "Leer", 9, 0), 9) << "and the default for GetProfileLong";
    EXPECT_DOUBLE_EQ(theApp.GetProfileFloat("Zahlen", "Leer", 2.5, 0), 2.5);
    EXPECT_EQ(theApp.GetProfileIntA("Zahlen", "Fehlt", 77, 0), 77u);
    // A NULL default for a missing string reads as an empty string, not as a null pointer.
    EXPECT_STREQ(theApp.GetProfileStringA("Zahlen", "Fehlt", NULL, 0), "");
}

TEST_F(AppProfileTest, LongTextReadsBackThroughTheCalls)
{
    UseRegistry(0);
    // Seven hundred characters checks that a text of several hundred characters comes back whole
    // through GetProfileStringA.
    std::string text(700, 'T');
    EXPECT_EQ(theApp.WriteProfileStringA("Texte", "Lang", text.c_str(), 0), 1);
    EXPECT_EQ(std::string((const char*)theApp.GetProfileStringA("Texte", "Lang", "kurz", 0)), text);
}

TEST_F(AppProfileTest, SectionAndEntryWithBackslashes)
{
    UseRegistry(0);
    // Backslashes in the section and the entry both split into subkeys; only the last part of the
    // entry is the value name, so this writes Wert under Dialoge\Tief\Unter.
    theApp.WriteProfileStringA("Dialoge\\Tief", "Unter\\Wert", "x", 0);
    EXPECT_EQ(User("Dialoge\\Tief\\Unter", "Wert"), "x");
}

TEST_F(AppProfileTest, Dates)
{
    UseRegistry(0);
    // Dates are stored as day.month.year with two-digit day and month and a four-digit year.
    EXPECT_EQ(theApp.WriteProfileDate("Datum", "Stichtag", CDate(5, 3, 2024), 0), 1);
    EXPECT_EQ(User("Datum", "Stichtag"), "05.03.2024");
    CDate read = theApp.GetProfileDate("Datum", "Stichtag", CDate(), 0);
    EXPECT_TRUE(read == CDate(5, 3, 2024));
    // The year rule is that one or two stored digits fall in the 1900s (05 gives 1905). A text
    // with only two parts reads as the empty date 0, not as the default 7. An impossible day such
    // as 31 February passes through unchanged.
    struct { const char* stored; QV_DATE expected; } cases[] = {
        { "1.2.05", CDate(1, 2, 1905) },
        { "12.2024", 0 },
        { "31.02.2024", CDate(31, 2, 2024) },
        { "24.12.2010", CDate(24, 12, 2010) },
    };
    for (auto& c : cases) {
        Reg::WriteText(HKEY_CURRENT_USER, m_base + "\\Datum", "Text", c.stored);
        EXPECT_EQ(theApp.GetProfileDate("Datum", "Text", (QV_DATE)7, 0), c.expected) << c.stored;
    }
    EXPECT_EQ(theApp.GetProfileDate("Datum", "Fehlt", (QV_DATE)CDate(1, 1, 2000), 0), (QV_DATE)CDate(1, 1, 2000));
    // WriteProfileDate also takes a packed QV_DATE; store 1 puts it under HKLM.
    EXPECT_EQ(theApp.WriteProfileDate("Datum", "Packed", (QV_DATE)CDate(9, 10, 1999), 1), 1);
    EXPECT_EQ(Machine("Datum", "Packed"), "09.10.1999");
}

// A date a host stores reads back as it was written, in the registry and in the INI file: the
// empty date ("no date yet", stored as 00.00.0000), partly known dates and a year below 100
// written with four digits included; only a year stored with two digits lies in the 1900s.
TEST_F(AppProfileTest, DatesReadBackAsWritten)
{
    const CDate dates[] = {CDate(), CDate(5, 3, 2024), CDate(1, 1, 1800), CDate(29, 2, 2000), CDate(31, 12, 3000),
                           CDate(0, 5, 1960), CDate(0, 0, 1960), CDate(7, 8, 99), CDate(1, 1, 0)};
    // The INI pass has to come first, because once UseRegistry runs every later write in this test
    // goes to the registry.
    for (bool registry : {false, true}) {
        if (registry)
            UseRegistry(0);
        for (const CDate& date : dates) {
            ASSERT_EQ(theApp.WriteProfileDate("Datum", "Wert", date, 0), 1);
            std::string stored = registry ? User("Datum", "Wert") : IniText(m_ini, "Datum", "Wert");
            EXPECT_EQ((QV_DATE)theApp.GetProfileDate("Datum", "Wert", CDate(1, 1, 2000), 0), (QV_DATE)date)
                << stored << (registry ? " in der Registry" : " in der INI-Datei");
        }
    }
    // Four stored digits keep a year below 100 as it is ("0099" stays 99), while "99" and "5" move
    // into the 1900s. An all-zero text is the empty date 0 and not the default 7.
    struct { const char* stored; QV_DATE expected; } texts[] = {
        { "00.00.0000", 0 }, { "07.08.0099", CDate(7, 8, 99) }, { "07.08.99", CDate(7, 8, 1999) }, { "7.8.5", CDate(7, 8, 1905) },
    };
    for (auto& t : texts) {
        Reg::WriteText(HKEY_CURRENT_USER, m_base + "\\Datum", "Text", t.stored);
        EXPECT_EQ(theApp.GetProfileDate("Datum", "Text", (QV_DATE)7, 0), t.expected) << t.stored;
    }
}

TEST_F(AppProfileTest, WordArrays)
{
    UseRegistry(0);
    CWordArray list;
    list.Add(3);
    list.Add(65535);
    EXPECT_EQ(theApp.WriteProfileWordArray("Listen", "Worte", list, 0), 1);
    // A list is stored as its count followed by the values, separated by comma and space.
    EXPECT_EQ(User("Listen", "Worte"), "2, 3, 65535");
    CWordArray read;
    // A maximum of 1 reads only the first value; 0 means no limit.
    EXPECT_EQ(theApp.GetProfileWordArray("Listen", "Worte", read, 1, 0), 1);
    ASSERT_EQ(read.GetSize(), 1);
    EXPECT_EQ(read[0], 3);
    EXPECT_EQ(theApp.GetProfileWordArray("Listen", "Worte", read, 0, 0), 1);
    ASSERT_EQ(read.GetSize(), 2);
    EXPECT_EQ(read[1], 65535);

    // The stored count 3 exceeds the two values present, so the read returns 0 and empties the
    // list, which held two values from the read before.
    Reg::WriteText(HKEY_CURRENT_USER, m_base + "\\Listen", "Kurz", "3, 1, 2");
    EXPECT_EQ(theApp.GetProfileWordArray("Listen", "Kurz", read, 0, 0), 0);
    EXPECT_EQ(read.GetSize(), 0) << "fewer values than the count leave the list empty";

    // A missing entry, unlike a bad one, returns 0 and leaves the caller's list as it was.
    read.Add(9);
    EXPECT_EQ(theApp.GetProfileWordArray("Listen", "Fehlt", read, 0, 0), 0);
    ASSERT_EQ(read.GetSize(), 1) << "a missing entry leaves the list unchanged";
    EXPECT_EQ(read[0], 9);
}

// The stored count is checked against the values really there and the caller's maximum
// before the list is sized; a list that fails the check stays empty.
TEST_F(AppProfileTest, ListCountsAreCheckedAgainstTheValues)
{
    UseRegistry(0);
    struct Case {
        const char* stored;
        int maxCount;
        int result;
        std::vector<long> values;
    };
    // Limits 0 and -1 mean no limit, so a count of 100000000 has too few values and fails. A limit
    // of 5 also fails, because only two values exist, while a limit of 2 clips the count to the
    // two values present. A trailing comma adds no value, surplus values are ignored, and a
    // non-numeric value reads as 0. A count that is negative, zero with values after it,
    // non-numeric or overflowing is refused; a lone "0" is an empty list.
    const Case cases[] = {
        { "100000000, 1, 2", 0, 0, {} },
        { "100000000, 1, 2", -1, 0, {} },
        { "100000000, 1, 2", 5, 0, {} },
        { "2147483647, 7", 0, 0, {} },
        { "99999999999999999999, 7", 0, 0, {} },
        { "100000000, 1, 2", 2, 1, { 1, 2 } },
        { "3, 1, 2", 0, 0, {} },
        { "3, 1, 2,", 0, 0, {} },
        { "3, 1, 2, 3", 2, 1, { 1, 2 } },
        { "2, 7, 8, 9", 0, 1, { 7, 8 } },
        { "2, x, 5", 0, 1, { 0, 5 } },
        { "2,4,5", -1, 1, { 4, 5 } },
        { "-4, 1", 0, 0, {} },
        { "0, 1", 0, 0, {} },
        { "abc, 1", 0, 0, {} },
        { "0", 0, 1, {} },
    };
    // Each list starts holding 9, so a passing case also shows that a refused count clears the
    // caller's list rather than leaving it unchanged.
    for (const Case& c : cases) {
        Reg::WriteText(HKEY_CURRENT_USER, m_base + "\\Listen", "Zahlen", c.stored);
        CWordArray words;
        words.Add(9);
        CDWordArray dwords;
        dwords.Add(9);
        EXPECT_EQ(theApp.GetProfileWordArray("Listen", "Zahlen", words, c.maxCount, 0), c.result) << c.stored;
        EXPECT_EQ(theApp.GetProfileDWordArray("Listen", "Zahlen", dwords, c.maxCount, 0), c.result) << c.stored;
        ASSERT_EQ(words.GetSize(), (INT_PTR)c.values.size()) << c.stored << ", max " << c.maxCount;
        ASSERT_EQ(dwords.GetSize(), (INT_PTR)c.values.size()) << c.stored << ", max " << c.maxCount;
        for (size_t i = 0; i < c.values.size(); i++) {
            EXPECT_EQ(words[i], (WORD)c.values[i]) << c.stored;
            EXPECT_EQ(dwords[i], (DWORD)c.values[i]) << c.stored;
        }
    }
}

TEST_F(AppProfileTest, LongListsReadBackWhole)
{
    UseRegistry(0);
    // A hundred thousand elements check that a very long stored text is read in full. The word
    // values wrap modulo 65536 and the dword products modulo 2^32, so high bits are covered as
    // well.
    const int kCount = 100000;
    CWordArray words;
    CDWordArray dwords;
    for (int i = 0; i < kCount; i++) {
        words.Add((WORD)(i * 7));
        dwords.Add((DWORD)i * 40503u);
    }
    ASSERT_EQ(theApp.WriteProfileWordArray("Listen", "Worte", words, 0), 1);
    ASSERT_EQ(theApp.WriteProfileDWordArray("Listen", "Lang", dwords, 0), 1);
    CWordArray readWords;
    CDWordArray readDwords;
    EXPECT_EQ(theApp.GetProfileWordArray("Listen", "Worte", readWords, 0, 0), 1);
    EXPECT_EQ(theApp.GetProfileDWordArray("Listen", "Lang", readDwords, -1, 0), 1);
    ASSERT_EQ(readWords.GetSize(), kCount);
    ASSERT_EQ(readDwords.GetSize(), kCount);
    // Mismatches are counted instead of asserted one by one, so a failure reports one number
    // rather than up to 100000 messages.
    int wrong = 0;
    for (int i = 0; i < kCount; i++)
        wrong += readWords[i] != words[i] || readDwords[i] != dwords[i];
    EXPECT_EQ(wrong, 0);
}

TEST_F(AppProfileTest, EmptyWordArrayOverwritesTheOldList)
{
    UseRegistry(0);
    CWordArray list;
    list.Add(1);
    list.Add(2);
    theApp.WriteProfileWordArray("Listen", "Worte", list, 0);
    CWordArray empty;
    // An empty list is stored as "0" and overwrites the old list; reading it returns 1 and clears
    // the 5 the caller's array held.
    EXPECT_EQ(theApp.WriteProfileWordArray("Listen", "Worte", empty, 0), 1);
    EXPECT_EQ(User("Listen", "Worte"), "0");
    CWordArray read;
    read.Add(5);
    EXPECT_EQ(theApp.GetProfileWordArray("Listen", "Worte", read, 0, 0), 1);
    EXPECT_EQ(read.GetSize(), 0);
}

TEST_F(AppProfileTest, DWordArrays)
{
    UseRegistry(0);
    CDWordArray list;
    list.Add(0xFFFFFFFF);
    list.Add(70000);
    EXPECT_EQ(theApp.WriteProfileDWordArray("Listen", "Lang", list, 0), 1);
    // As with COLORREF, a DWORD of 0xFFFFFFFF is stored as the signed text "-1" and read back
    // unsigned.
    EXPECT_EQ(User("Listen", "Lang"), "2, -1, 70000");
    CDWordArray read;
    EXPECT_EQ(theApp.GetProfileDWordArray("Listen", "Lang", read, -1, 0), 1);
    ASSERT_EQ(read.GetSize(), 2);
    EXPECT_EQ(read[0], 0xFFFFFFFFu);
    EXPECT_EQ(read[1], 70000u);
}

TEST_F(AppProfileTest, ComboListWritesEditTextFirstAndReadsBackInOrder)
{
    UseRegistry(0);
    HWND combo = MakeBox(true);
    for (const char* text : { "A", "B", "C" })
        ::SendMessageA(combo, CB_ADDSTRING, 0, (LPARAM)text);
    ::SetWindowTextA(combo, "B");
    CWnd wnd;
    wnd.Attach(combo);
    // The flag after the window marks a combo box. Its edit text B is stored first as Dir1, and
    // the remaining items follow in list order without repeating B, so three entries are numbered
    // from 1.
    EXPECT_EQ(theApp.WriteProfileList("Verzeichnisse", "Dir", &wnd, 1, -1, -1), 3);
    EXPECT_EQ(User("Verzeichnisse", "Dir1"), "B");
    EXPECT_EQ(User("Verzeichnisse", "Dir2"), "A");
    EXPECT_EQ(User("Verzeichnisse", "Dir3"), "C");

    HWND target = MakeBox(true);
    CWnd targetWnd;
    targetWnd.Attach(target);
    // Reading fills the combo in stored order, and the argument 1 after the limit -1 selects the
    // first text read, index 0.
    EXPECT_EQ(theApp.GetProfileList("Verzeichnisse", "Dir", &targetWnd, 1, -1, 1, 0), 3);
    EXPECT_EQ(BoxItems(target, true), (std::vector<std::string>{ "B", "A", "C" }));
    EXPECT_EQ(::SendMessageA(target, CB_GETCURSEL, 0, 0), 0);
    targetWnd.Detach();
    wnd.Detach();
    ::DestroyWindow(target);
    ::DestroyWindow(combo);
}

TEST_F(AppProfileTest, ShrunkListReadsBackWithoutOldEntries)
{
    UseRegistry(0);
    HWND list = MakeBox(false);
    CWnd wnd;
    wnd.Attach(list);
    for (const char* text : { "eins", "zwei", "drei", "vier" })
        ::SendMessageA(list, LB_ADDSTRING, 0, (LPARAM)text);
    EXPECT_EQ(theApp.WriteProfileList("Listen", "Eintrag", &wnd, 0, -1, 0), 4);
    ::SendMessageA(list, LB_RESETCONTENT, 0, 0);
    ::SendMessageA(list, LB_ADDSTRING, 0, (LPARAM) "fuenf");
    // Writing a shorter list deletes the numbered entries beyond it, so a later read stops after
    // Eintrag1 instead of picking up stale entries 2 to 4.
    EXPECT_EQ(theApp.WriteProfileList("Listen", "Eintrag", &wnd, 0, -1, 0), 1);
    EXPECT_EQ(User("Listen", "Eintrag1"), "fuenf");
    EXPECT_EQ(User("Listen", "Eintrag2"), "<missing>");
    EXPECT_EQ(User("Listen", "Eintrag4"), "<missing>");
    ::SendMessageA(list, LB_RESETCONTENT, 0, 0);
    EXPECT_EQ(theApp.GetProfileList("Listen", "Eintrag", &wnd, 0, -1, 0, 0), 1);
    EXPECT_EQ(BoxItems(list, false), (std::vector<std::string>{ "fuenf" }));
    wnd.Detach();
    ::DestroyWindow(list);
}

TEST_F(AppProfileTest, ListLimits)
{
    UseRegistry(0);
    HWND list = MakeBox(false);
    CWnd wnd;
    wnd.Attach(list);
    for (const char* text : { "a", "b", "c" })
        ::SendMessageA(list, LB_ADDSTRING, 0, (LPARAM)text);
    // A limit of 2 stores only the first two items and leaves no E3.
    EXPECT_EQ(theApp.WriteProfileList("L", "E", &wnd, 0, 2, 0), 2);
    EXPECT_EQ(User("L", "E3"), "<missing>");
    ::SendMessageA(list, LB_RESETCONTENT, 0, 0);
    EXPECT_EQ(theApp.GetProfileList("L", "E", &wnd, 0, 1, 1, 0), 1);
    EXPECT_EQ(::SendMessageA(list, LB_GETCURSEL, 0, 0), 0) << "the first text read is selected";
    // A NULL window makes both calls return 0.
    EXPECT_EQ(theApp.GetProfileList("L", "E", NULL, 0, -1, 0, 0), 0);
    EXPECT_EQ(theApp.WriteProfileList("L", "E", NULL, 0, -1, 0), 0);
    wnd.Detach();
    ::DestroyWindow(list);
}

TEST_F(AppProfileTest, ListsBeforeSetProfileNameUseTheIniFile)
{
    HWND list = MakeBox(false);
    CWnd wnd;
    wnd.Attach(list);
    for (const char* text : { "x", "y", "z" })
        ::SendMessageA(list, LB_ADDSTRING, 0, (LPARAM)text);
    theApp.WriteProfileList("Liste", "E", &wnd, 0, -1, 0);
    ::SendMessageA(list, LB_DELETESTRING, 2, 0);
    // The INI file gets the same cleanup: after the list shrinks from three items to two, E3 is
    // removed from the file.
    theApp.WriteProfileList("Liste", "E", &wnd, 0, -1, 0);
    EXPECT_EQ(IniText(m_ini, "Liste", "E2"), "y");
    EXPECT_EQ(IniText(m_ini, "Liste", "E3"), "<missing>");
    wnd.Detach();
    ::DestroyWindow(list);
}

// An entry the INI file cannot hold (a line break) takes no number: the entries after it move
// up, no old entry reads back in its place, and the caller learns of the refusal.
TEST_F(AppProfileTest, RefusedListEntryIsNeitherCountedNorReplacedByAnOldOne)
{
    struct Case {
        const char* what;
        bool combo;
        const char* editText;
    };
    // For the combo box the edit text equals the first item, so it is written once, as E1, and is
    // not counted twice.
    const Case cases[] = {{"list box", false, ""}, {"combo box", true, "Neu eins"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HWND box = MakeBox(c.combo);
        CWnd wnd;
        wnd.Attach(box);
        auto fill = [&](std::vector<const char*> texts) {
            ::SendMessageA(box, c.combo ? CB_RESETCONTENT : LB_RESETCONTENT, 0, 0);
            for (const char* text : texts)
                ::SendMessageA(box, c.combo ? CB_INSERTSTRING : LB_INSERTSTRING, (WPARAM)-1, (LPARAM)text);
        };
        fill({"Alt eins", "Alt zwei", "Alt drei"});
        ::SetWindowTextA(box, "");
        // GetLastError is read right after the call, before any other API call can change it. A
        // full success must leave ERROR_SUCCESS, so the call clears any earlier error code.
        int stored = theApp.WriteProfileList("Liste", "E", &wnd, c.combo, -1, 0);
        DWORD error = ::GetLastError();
        ASSERT_EQ(stored, 3);
        EXPECT_EQ(error, (DWORD)ERROR_SUCCESS) << "the whole list was stored";

        fill({"Neu eins", "Neu\r\nzwei", "Neu drei"});
        ::SetWindowTextA(box, c.editText);
        // The item with a line break is skipped: the two good items are stored as E1 and E2, the
        // count returned is 2, and the error code tells the caller that an entry was refused.
        stored = theApp.WriteProfileList("Liste", "E", &wnd, c.combo, -1, 0);
        error = ::GetLastError();
        EXPECT_EQ(stored, 2);
        EXPECT_EQ(error, (DWORD)ERROR_INVALID_DATA);
        EXPECT_EQ(IniText(m_ini, "Liste", "E1"), "Neu eins");
        EXPECT_EQ(IniText(m_ini, "Liste", "E2"), "Neu drei");
        EXPECT_EQ(IniText(m_ini, "Liste", "E3"), "<missing>");

        HWND target = MakeBox(false);
        CWnd targetWnd;
        targetWnd.Attach(target);
        EXPECT_EQ(theApp.GetProfileList("Liste", "E", &targetWnd, 0, -1, 0, 0), 2);
        EXPECT_EQ(BoxItems(target, false), (std::vector<std::string>{"Neu eins", "Neu drei"}));
        targetWnd.Detach();
        ::DestroyWindow(target);
        wnd.Detach();
        ::DestroyWindow(box);
    }
    // No backup or temporary file may remain beside the profile after the refused writes.
    EXPECT_EQ(m_dir.Names(), std::vector<std::string>{"host.ini"}) << "nothing beside the profile";
}

// One setting per account under the account's name: a name the INI file cannot give back under
// itself is refused with its reason, through the calls with a store and through the framework's,
// and the file stays byte for byte; the other settings keep their values.
TEST_F(AppProfileTest, AccountNamesTheIniFileCannotHoldAreRefused)
{
    const std::string profile = "[Konten]\r\nName=Buchhaltung\r\n";
    m_dir.Write("host.ini", profile);
    CWinApp* framework = AfxGetApp();
    // Each name either starts with a bracket, carries leading or trailing blanks or tabs, or holds
    // a control character. Names like these would be read back under another name or not at all.
    const char* accounts[] = {"[Privat] Girokonto", " Name", "Name ", "\tName", "Name\x1a", "[Privat"};
    for (const char* account : accounts) {
        const std::function<int(const char*)> writes[] = {
            [&](const char* value) { return theApp.WriteProfileStringA("Konten", account, value, QV_STORE_USER); },
            [&](const char* value) { return (int)framework->WriteProfileString("Konten", account, value); },
            [&](const char*) { return theApp.WriteProfileInt("Konten", account, 7, QV_STORE_USER); },
        };
        for (const auto& write : writes) {
            for (const char* value : {"DE02120300000000202051", (const char*)NULL}) {
                ::SetLastError(0);
                EXPECT_EQ(write(value), 0) << "'" << account << "'";
                EXPECT_EQ(::GetLastError(), (DWORD)ERROR_INVALID_NAME) << "'" << account << "'";
                EXPECT_EQ(m_dir.Read("host.ini"), profile) << "'" << account << "'";
            }
        }
    }
    EXPECT_STREQ(theApp.GetProfileStringA("Konten", "Name", "", QV_STORE_USER), "Buchhaltung");
    EXPECT_STREQ(framework->GetProfileString("Konten", "Name", ""), "Buchhaltung");

    // These names are held: a bracket that is not at the start, a leading ; or #, bytes above 127,
    // and a name of 32766 characters.
    const std::string held[] = {"Privat] Girokonto", "Privat [Giro]", ";Privat", "#Privat", "Sch\xFCssel \x80",
                                "a]b", std::string(32766, 'k')};
    for (const std::string& account : held) {
        EXPECT_EQ(theApp.WriteProfileStringA("Konten", account.c_str(), "DE02120300000000202051", QV_STORE_USER), 1)
            << account.substr(0, 20);
        ::WritePrivateProfileStringA(NULL, NULL, NULL, m_ini.c_str());
        EXPECT_EQ(IniText(m_ini, "Konten", account), "DE02120300000000202051") << account.substr(0, 20);
    }
    EXPECT_EQ(IniText(m_ini, "Konten", "Name"), "Buchhaltung");
}

TEST_F(AppProfileTest, GlobalIniValues)
{
    // Global INI files are looked up by file name inside m_strGlobalIniDir, apart from the
    // profile's INI file.
    theApp.m_strGlobalIniDir = m_dir.Path().c_str();
    std::string file = m_dir.File("global.ini");
    EXPECT_NE(theApp.WriteGlobalLong("global.ini", "Werte", "Zahl", -42), 0);
    EXPECT_EQ(IniText(file, "Werte", "Zahl"), "-42");
    EXPECT_EQ(theApp.GetGlobalLong("global.ini", "Werte", "Zahl", 5), -42);
    EXPECT_EQ(theApp.GetGlobalLong("global.ini", "Werte", "Fehlt", 5), 5);
    ::WritePrivateProfileStringA("Werte", "Leer", "", file.c_str());
    EXPECT_EQ(theApp.GetGlobalLong("global.ini", "Werte", "Leer", 5), 5);
    EXPECT_NE(theApp.WriteGlobalString("global.ini", "Werte", "Text", "hallo"), 0);
    EXPECT_STREQ(theApp.GetGlobalString("global.ini", "Werte", "Text", "d"), "hallo");
    EXPECT_STREQ(theApp.GetGlobalString("global.ini", "Werte", "Fehlt", "d"), "d");
    EXPECT_NE(theApp.WriteGlobalString("global.ini", "Werte", "Text", NULL), 0);
    EXPECT_EQ(IniText(file, "Werte", "Text"), "<missing>");
    // A directory that already ends in a backslash is joined to the file name without doubling the
    // separator.
    theApp.m_strGlobalIniDir = (m_dir.Path() + "\\").c_str();
    EXPECT_EQ(theApp.GetGlobalLong("global.ini", "Werte", "Zahl", 5), -42) << "a trailing backslash is kept single";
    // theApp lives beyond this test, so the directory is cleared to keep later tests from reading
    // global values from this temporary path.
    theApp.m_strGlobalIniDir.Empty();
}

// CWinApp: registration in the module state, names, the framework message box and the
// profile in the registry and in an INI file, read back through the Win32 API.
#include <gtest/gtest.h>
#include "WndTestUtil.h"
#include "DialogTestResources.h"
#include "MessageBoxCatcher.h"
#include "TempDir.h"
#include <string>
#include <vector>

namespace {

// The recorded boxes, for failure messages.
std::string Describe(const MessageBoxCatcher& catcher)
{
    std::string strBoxes;
    // Each box becomes "[caption | text] " so a failed count shows what appeared.
    for (const CaughtBox& box : catcher.Boxes()) strBoxes += "[" + box.caption + " | " + box.text + "] ";
    return strBoxes;
}

// Expected to equal the string resource IDS_APP_KEY, which SetRegistryKey and the message box test
// load.
const char kCompany[] = "QvWndTestFirma";

std::string ReadRegString(const std::string& path, const char* value, DWORD* pType)
{
    HKEY hKey = NULL;
    // The two marker strings let a test tell a missing key from a missing value.
    if (::RegOpenKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &hKey) != ERROR_SUCCESS) return "<no key>";
    char buffer[512] = "";
    DWORD cb = sizeof(buffer);
    LONG lResult = ::RegQueryValueEx(hKey, value, NULL, pType, (BYTE*)buffer, &cb);
    ::RegCloseKey(hKey);
    // Keeps the raw cb bytes, including a REG_SZ's terminating NUL and any zero bytes in binary
    // data.
    return lResult == ERROR_SUCCESS ? std::string(buffer, cb) : "<no value>";
}

// The registry tests run in processes side by side: each clears only its own application's key.
void DeleteAppKey(const char* app)
{
    ::SHDeleteKey(HKEY_CURRENT_USER, (std::string("Software\\") + kCompany + "\\" + app).c_str());
}

// Construction registers the application and destruction unregisters it, so AfxGetApp is NULL
// outside the block. The exe name comes from the test binary, and the default profile name is that
// name plus ".INI".
TEST(WinAppTest, ConstructionRegistersTheApplication)
{
    EXPECT_EQ(NULL, AfxGetApp());
    {
        CTestApp app("Zahlungsverkehr");
        EXPECT_EQ(&app, AfxGetApp());
        EXPECT_STREQ("Zahlungsverkehr", app.m_pszAppName);
        EXPECT_STREQ("Zahlungsverkehr", AfxGetAppName());
        EXPECT_STREQ("test_framework_wnd", app.m_pszExeName);
        EXPECT_STREQ("test_framework_wnd.INI", app.m_pszProfileName);
        EXPECT_EQ(NULL, app.m_pszRegistryKey);
        EXPECT_EQ(&app, (CWinApp*)AfxGetThread());
    }
    EXPECT_EQ(NULL, AfxGetApp());
}

TEST(WinAppTest, MessageBoxUsesTheApplicationNameAsCaption)
{
    CTestApp app("Meine Anwendung");
    MessageBoxCatcher catcher(IDNO);
    // The catcher answers IDNO, and AfxMessageBox must return that answer.
    EXPECT_EQ(IDNO, AfxMessageBox("Wirklich l\xF6schen?", MB_YESNO));
    ASSERT_EQ(1u, catcher.Count()) << Describe(catcher);
    EXPECT_EQ("Meine Anwendung", catcher.Last().caption);
    EXPECT_EQ("Wirklich l\xF6schen?", catcher.Last().text);

    catcher.Clear();
    catcher.QueueAnswers({IDOK});
    // A numeric argument loads its text from the string table; the caption is still the
    // application name.
    EXPECT_EQ(IDOK, AfxMessageBox(IDS_APP_KEY)); // text from the string table
    ASSERT_GE(catcher.Count(), 1u);
    EXPECT_EQ(kCompany, catcher.Boxes()[0].text);
    EXPECT_EQ("Meine Anwendung", catcher.Boxes()[0].caption);
}

// Records how the framework's message box disables and enables the modeless windows.
class CModelessApp : public CTestApp {
public:
    std::string m_strCalls;
    // "-" marks disabling and "+" marks enabling. "-+" means the modeless windows were disabled
    // before the box and enabled again after it.
    void DoEnableModeless(BOOL bEnable) override { m_strCalls += bEnable ? "+" : "-"; }
};

TEST(WinAppTest, MessageBoxDisablesModelessWindowsWhileItRuns)
{
    CModelessApp app;
    MessageBoxCatcher catcher(IDOK);
    AfxMessageBox("Hinweis");
    EXPECT_EQ("-+", app.m_strCalls);
}

TEST(WinAppTest, RegistryProfileRoundTrip)
{
    DeleteAppKey("ProfilTest");
    CTestApp app("ProfilTest");
    // Loading the key from the string resource switches the profile to the registry, and the
    // profile name becomes the application name.
    app.SetRegistryKey(IDS_APP_KEY);
    EXPECT_STREQ(kCompany, app.m_pszRegistryKey);
    EXPECT_STREQ("ProfilTest", app.m_pszProfileName);

    EXPECT_TRUE(app.WriteProfileInt("Einstellungen", "Anzahl", -3));
    EXPECT_TRUE(app.WriteProfileString("Einstellungen", "Pfad", "C:\\Daten\\\xC4nderung"));
    BYTE bytes[] = {0x00, 0x7F, 0x80, 0xFF, 0x10};
    EXPECT_TRUE(app.WriteProfileBinary("Einstellungen", "Blob", bytes, sizeof(bytes)));

    const std::string section = std::string("Software\\") + kCompany + "\\ProfilTest\\Einstellungen";
    DWORD dwType = 0;
    std::string raw = ReadRegString(section, "Anzahl", &dwType);
    EXPECT_EQ((DWORD)REG_DWORD, dwType);
    // Ints are stored as a 4-byte REG_DWORD, so -3 is read back from the raw bytes.
    ASSERT_EQ(4u, raw.size());
    EXPECT_EQ(-3, *reinterpret_cast<const int*>(raw.data()));
    EXPECT_EQ(std::string("C:\\Daten\\\xC4nderung") + '\0', ReadRegString(section, "Pfad", &dwType));
    EXPECT_EQ((DWORD)REG_SZ, dwType);
    EXPECT_EQ(std::string((const char*)bytes, sizeof(bytes)), ReadRegString(section, "Blob", &dwType));
    EXPECT_EQ((DWORD)REG_BINARY, dwType);

    // GetProfileInt returns UINT, so the stored -3 comes back as (UINT)-3. A missing entry gives
    // the default 9.
    EXPECT_EQ((UINT)-3, app.GetProfileInt("Einstellungen", "Anzahl", 9));
    EXPECT_EQ(9u, app.GetProfileInt("Einstellungen", "Fehlt", 9));
    EXPECT_STREQ("C:\\Daten\\\xC4nderung", (LPCTSTR)app.GetProfileString("Einstellungen", "Pfad"));
    EXPECT_STREQ("vorgabe", (LPCTSTR)app.GetProfileString("Einstellungen", "Fehlt", "vorgabe"));
    LPBYTE pData = NULL;
    UINT nBytes = 0;
    // The buffer is allocated with new[] for the caller, who must free it with delete[].
    ASSERT_TRUE(app.GetProfileBinary("Einstellungen", "Blob", &pData, &nBytes));
    EXPECT_EQ(std::string((const char*)bytes, sizeof(bytes)), std::string((const char*)pData, nBytes));
    delete[] pData;

    // A NULL value deletes only that value, while a NULL entry deletes the whole section key.
    EXPECT_TRUE(app.WriteProfileString("Einstellungen", "Pfad", NULL)); // deletes the value
    EXPECT_EQ("<no value>", ReadRegString(section, "Pfad", &dwType));
    EXPECT_TRUE(app.WriteProfileString("Einstellungen", NULL, NULL)); // deletes the section
    EXPECT_EQ("<no key>", ReadRegString(section, "Anzahl", &dwType));
    DeleteAppKey("ProfilTest");
}

// Numbers kept as their decimal text (as an INI profile and the application's other profile
// calls keep them) read as numbers, and a REG_DWORD reads as its text; neither is rewritten.
TEST(WinAppTest, RegistryNumbersReadAsTextAndTextsAsNumbers)
{
    DeleteAppKey("ZahlTest");
    CTestApp app("ZahlTest");
    app.SetRegistryKey(IDS_APP_KEY);
    const std::string section = std::string("Software\\") + kCompany + "\\ZahlTest\\Zahlen";
    HKEY hKey = NULL;
    ASSERT_EQ(ERROR_SUCCESS, ::RegCreateKeyEx(HKEY_CURRENT_USER, section.c_str(), 0, NULL, 0, KEY_WRITE, NULL, &hKey,
                                             NULL));
    struct Case {
        const char* name;
        DWORD type;
        std::string bytes;
        UINT number;
        const char* text;
    };
    // The raw 4 bytes of a DWORD, as RegSetValueEx stores them for REG_DWORD.
    auto dword = [](DWORD value) { return std::string((const char*)&value, sizeof(value)); };
    // Each REG_SZ length includes the NUL. Worked examples: 99999999999 wraps modulo 2^32 to
    // 1215752191, and text without leading digits reads 0 while an empty text gives the default 9.
    // REG_BINARY gives the defaults for both the number and the text.
    const Case cases[] = {
        {"Zoom", REG_SZ, std::string("120", 4), 120u, "120"},
        {"Minus", REG_SZ, std::string("-3", 3), (UINT)-3, "-3"},
        {"Groesste", REG_SZ, std::string("2147483647", 11), 2147483647u, "2147483647"},
        {"Kleinste", REG_SZ, std::string("-2147483648", 12), 0x80000000u, "-2147483648"},
        // Above INT_MAX, as the INI reader takes such a text: an unsigned number reads as itself.
        {"Vorzeichenlos", REG_SZ, std::string("3000000000", 11), 3000000000u, "3000000000"},
        {"AlleBits", REG_SZ, std::string("4294967295", 11), 0xFFFFFFFFu, "4294967295"},
        {"Ueberlauf", REG_SZ, std::string("99999999999", 12), 1215752191u, "99999999999"},
        {"Blanks", REG_SZ, std::string("  42", 5), 42u, "  42"},
        {"Rest", REG_SZ, std::string("12 Punkte", 10), 12u, "12 Punkte"},
        {"Wort", REG_SZ, std::string("Zoom", 5), 0u, "Zoom"},
        {"Leer", REG_SZ, std::string("", 1), 9u, ""},
        {"Breite", REG_DWORD, dword(640), 640u, "640"},
        {"Negativ", REG_DWORD, dword((DWORD)-3), (UINT)-3, "-3"},
        {"Block", REG_BINARY, std::string("77", 2), 9u, "vorgabe"},
    };
    for (const Case& c : cases)
        ASSERT_EQ(ERROR_SUCCESS, ::RegSetValueEx(hKey, c.name, 0, c.type, (const BYTE*)c.bytes.data(),
                                                 (DWORD)c.bytes.size()));
    ::RegCloseKey(hKey);
    // Each value is read as a number and as text, then read raw again to show that neither read
    // rewrote it.
    for (const Case& c : cases) {
        EXPECT_EQ(c.number, app.GetProfileInt("Zahlen", c.name, 9)) << c.name;
        EXPECT_STREQ(c.text, (LPCTSTR)app.GetProfileString("Zahlen", c.name, "vorgabe")) << c.name;
        DWORD dwType = 0;
        EXPECT_EQ(c.bytes, ReadRegString(section, c.name, &dwType)) << c.name << ": reading leaves the value";
        EXPECT_EQ(c.type, dwType) << c.name;
    }
    DeleteAppKey("ZahlTest");
}

TEST(WinAppTest, IniProfileRoundTrip)
{
    TempDir dir;
    CTestApp app("IniTest");
    std::string file = dir.File("app.ini");
    // The profile name is replaced with a path in a temporary directory; the new string comes from
    // _tcsdup to match the free used on the old one.
    free((void*)app.m_pszProfileName);
    app.m_pszProfileName = _tcsdup(file.c_str());

    EXPECT_TRUE(app.WriteProfileInt("Fenster", "Breite", 640));
    EXPECT_TRUE(app.WriteProfileString("Fenster", "Titel", "\xDC" "bersicht"));
    // With the coding described at the Daten check, 0x1F becomes "PB" and 0xA5 becomes "FK".
    BYTE bytes[] = {0x00, 0x1F, 0xA5, 0xFF};
    EXPECT_TRUE(app.WriteProfileBinary("Fenster", "Daten", bytes, sizeof(bytes)));

    char buffer[256] = "";
    ::GetPrivateProfileString("Fenster", "Breite", "", buffer, sizeof(buffer), file.c_str());
    EXPECT_STREQ("640", buffer);
    ::GetPrivateProfileString("Fenster", "Titel", "", buffer, sizeof(buffer), file.c_str());
    EXPECT_STREQ("\xDC" "bersicht", buffer);
    ::GetPrivateProfileString("Fenster", "Daten", "", buffer, sizeof(buffer), file.c_str());
    EXPECT_STREQ("AAPBFKPP", buffer); // low nibble, then high nibble, each as 'A' + value

    EXPECT_EQ(640u, app.GetProfileInt("Fenster", "Breite", 0));
    EXPECT_STREQ("\xDC" "bersicht", (LPCTSTR)app.GetProfileString("Fenster", "Titel"));
    LPBYTE pData = NULL;
    UINT nBytes = 0;
    ASSERT_TRUE(app.GetProfileBinary("Fenster", "Daten", &pData, &nBytes));
    EXPECT_EQ(std::string((const char*)bytes, sizeof(bytes)), std::string((const char*)pData, nBytes));
    delete[] pData;
    // A missing entry makes GetProfileBinary return FALSE.
    EXPECT_FALSE(app.GetProfileBinary("Fenster", "Fehlt", &pData, &nBytes));

    // 3000 characters, longer than the buffers used in the other checks here, must still come back
    // whole.
    std::string longText(3000, 'x');
    EXPECT_TRUE(app.WriteProfileString("Fenster", "Lang", longText.c_str()));
    EXPECT_EQ(longText, std::string((LPCTSTR)app.GetProfileString("Fenster", "Lang")));
}

// A quoted value comes back whole at every length around the reader's buffer sizes; the
// system reader drops the last character of a quoted text that just fills its buffer.
TEST(WinAppTest, IniQuotedValuesOfEveryLengthComeBackWhole)
{
    TempDir dir;
    CTestApp app("IniQuoted");
    std::string file = dir.File("quoted.ini");
    free((void*)app.m_pszProfileName);
    app.m_pszProfileName = _tcsdup(file.c_str());

    // Lengths sit on either side of 255/256, 511/512 and 1023.
    for (int length : {1, 252, 253, 254, 255, 256, 508, 509, 510, 511, 1022}) {
        std::string value(length, 'q');
        // The last character is 'Z', so a value that loses its final character fails the
        // comparison.
        value.back() = 'Z';
        std::string content = "[Fenster]\r\nWert=\"" + value + "\"\r\n";
        // The file is rewritten for each length, so every read sees only that length's value.
        FILE* out = fopen(file.c_str(), "wb");
        ASSERT_NE(nullptr, out);
        fwrite(content.data(), 1, content.size(), out);
        fclose(out);
        EXPECT_EQ(value, std::string((LPCTSTR)app.GetProfileString("Fenster", "Wert"))) << "length " << length;
    }
}

TEST(WinAppTest, DefaultIniFileLivesInTheWindowsDirectory)
{
    CTestApp app("IniDefault");
    // With no registry key and the default profile name, the value goes to an INI file named after
    // the exe in the Windows directory; the test deletes that file afterwards.
    EXPECT_TRUE(app.WriteProfileString("Abschnitt", "Wert", "123"));
    char szWinDir[MAX_PATH] = "";
    ::GetWindowsDirectory(szWinDir, MAX_PATH);
    std::string path = std::string(szWinDir) + "\\test_framework_wnd.INI";
    char buffer[64] = "";
    ::GetPrivateProfileString("Abschnitt", "Wert", "", buffer, sizeof(buffer), path.c_str());
    EXPECT_STREQ("123", buffer);
    ::DeleteFile(path.c_str());
}

// The application entry: init, InitInstance, the message loop until the main window goes.
class CEntryApp : public CTestApp {
public:
    CEntryApp() : CTestApp("Einstieg") {}
    int m_nInit = 0;
    BOOL InitInstance() override
    {
        ++m_nInit;
        // Allocated on the heap so the window outlives InitInstance.
        CWnd* pMain = new CWnd;
        pMain->m_bAutoDelete = TRUE;
        if (!CreateTopWindow(*pMain)) return FALSE;
        m_pMainWnd = pMain;
        // The window is closed through the queue, so the message loop runs once before the window
        // goes.
        pMain->PostMessage(WM_CLOSE); // the default WM_CLOSE destroys it, which ends the loop
        return TRUE;
    }
    // Adds 100, so the test's expected 100 shows that AfxWinMain returns ExitInstance's value and
    // that the base returned 0.
    int ExitInstance() override { return CTestApp::ExitInstance() + 100; }
};

TEST(WinAppTest, AfxWinMainRunsTheApplication)
{
    CEntryApp app;
    char szCmdLine[] = "/x";
    HINSTANCE hInst = ::GetModuleHandle(NULL);
    // AfxWinMain stores the instance, command line and show flag, then calls InitInstance once and
    // runs the loop. Once the main window is destroyed, m_pMainWnd is NULL.
    EXPECT_EQ(100, AfxWinMain(hInst, NULL, szCmdLine, SW_HIDE));
    EXPECT_EQ(1, app.m_nInit);
    EXPECT_EQ(hInst, app.m_hInstance);
    EXPECT_EQ(hInst, AfxGetInstanceHandle());
    EXPECT_STREQ("/x", app.m_lpCmdLine);
    EXPECT_EQ(SW_HIDE, app.m_nCmdShow);
    EXPECT_EQ(NULL, app.m_pMainWnd);
}

} // namespace

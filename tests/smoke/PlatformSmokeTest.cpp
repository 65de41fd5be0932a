// The build and the Wine environment: modules load, windows answer messages,
// settings reach the registry and INI files, the German locale is in effect.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "KeyTyper.h"
#include "MessageBoxCatcher.h"
#include "TempDir.h"
#include "smoke_ids.h"

namespace {
std::string IntlValue(const char* key)
{
    char buf[32] = {};
    GetProfileStringA("intl", key, "", buf, sizeof buf);
    return buf;
}

INT_PTR CALLBACK SmokeDlgProc(HWND, UINT msg, WPARAM, LPARAM)
{
    return msg == WM_INITDIALOG;
}
}

TEST(Modules, DeliverablesLoadWithTheirDependencies)
{
    for (const char* name : {"Remitto.dll", "QvTool.dll", "QvUISettings.dll", "Framework.dll"}) {
        HMODULE module = LoadLibraryA(name);
        ASSERT_NE(module, nullptr) << name << " error " << GetLastError();
    }
    // Each library pulls in what it links against.
    EXPECT_NE(GetModuleHandleA("Framework.dll"), nullptr);
    EXPECT_NE(GetModuleHandleA("libstdc++-6.dll"), nullptr);
}

TEST(Locale, GermanSeparatorsInIntl)
{
    EXPECT_EQ(IntlValue("sDecimal"), ",");
    EXPECT_EQ(IntlValue("sThousand"), ".");
    EXPECT_EQ(IntlValue("sDate"), ".");
    EXPECT_EQ(IntlValue("sTime"), ":");
}

TEST(Windows, DialogFromTemplateTakesTypedText)
{
    HWND dlg = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_SMOKE), nullptr,
                                  SmokeDlgProc, 0);
    ASSERT_NE(dlg, nullptr);
    HWND edit = GetDlgItem(dlg, IDC_SMOKE_EDIT);
    KeyTyper::TypeText(edit, "Betrag 12,50 \xE4");
    char text[64] = {};
    GetWindowTextA(edit, text, sizeof text);
    EXPECT_STREQ(text, "Betrag 12,50 \xE4");

    char caption[64] = {};
    GetWindowTextA(dlg, caption, sizeof caption);
    EXPECT_STREQ(caption, "Pr\xFC" "fdialog");
    DestroyWindow(dlg);
}

TEST(Resources, Utf8ScriptGivesCodePage1252Strings)
{
    char text[64] = {};
    ASSERT_GT(LoadStringA(GetModuleHandleA(nullptr), IDS_SMOKE_UMLAUT, text, sizeof text), 0);
    EXPECT_STREQ(text, "Gr\xF6\xDF" "en\xE4nderung \xFC" "bernehmen");
}

TEST(Windows, MessageBoxIsCaughtAndAnswered)
{
    MessageBoxCatcher catcher(IDNO);
    int result = MessageBoxA(nullptr, "Datei \xFC" "berschreiben?", "Zahlungsverkehr", MB_YESNO);
    EXPECT_EQ(result, IDNO);
    ASSERT_EQ(catcher.Count(), 1u);
    EXPECT_EQ(catcher.Last().caption, "Zahlungsverkehr");
    EXPECT_EQ(catcher.Last().text, "Datei \xFC" "berschreiben?");
}

TEST(Windows, ClipboardRoundTrip)
{
    HWND owner = CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    const char text[] = "1.234,56";
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, sizeof text);
    memcpy(GlobalLock(mem), text, sizeof text);
    GlobalUnlock(mem);
    ASSERT_NE(SetClipboardData(CF_TEXT, mem), nullptr);
    CloseClipboard();

    ASSERT_TRUE(OpenClipboard(owner));
    HANDLE data = GetClipboardData(CF_TEXT);
    ASSERT_NE(data, nullptr);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(data)), text);
    GlobalUnlock(data);
    CloseClipboard();
    DestroyWindow(owner);
}

TEST(Settings, RegistryValueRoundTrip)
{
    HKEY key;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Quorvel\\SmokeTest", 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &key, nullptr), ERROR_SUCCESS);
    const char value[] = "Gr\xFC\xDF" "e";
    ASSERT_EQ(RegSetValueExA(key, "Text", 0, REG_SZ, reinterpret_cast<const BYTE*>(value), sizeof value),
              ERROR_SUCCESS);
    char back[32] = {};
    DWORD size = sizeof back, type = 0;
    ASSERT_EQ(RegQueryValueExA(key, "Text", nullptr, &type, reinterpret_cast<BYTE*>(back), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_STREQ(back, value);
    RegCloseKey(key);
    RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Quorvel\\SmokeTest");
}

TEST(Settings, IniValueRoundTrip)
{
    TempDir dir;
    std::string ini = dir.File("smoke.ini");
    ASSERT_TRUE(WritePrivateProfileStringA("Zahlung", "Pfad", "C:\\DTAUS", ini.c_str()));
    char back[64] = {};
    GetPrivateProfileStringA("Zahlung", "Pfad", "", back, sizeof back, ini.c_str());
    EXPECT_STREQ(back, "C:\\DTAUS");
    EXPECT_NE(dir.Read("smoke.ini").find("[Zahlung]"), std::string::npos);
}

namespace {
struct FontCase {
    const char* requested;
    BYTE charset;
    const char* face;
};

struct ResolvedFont {
    std::string face;
    BYTE charset;
};

// The face and character set Wine gives for a request, as a dialog or caption would ask.
ResolvedFont Resolve(const FontCase& request)
{
    LOGFONTA lf = {};
    lf.lfHeight = -11;
    lf.lfCharSet = request.charset;
    lstrcpynA(lf.lfFaceName, request.requested, LF_FACESIZE);
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT font = CreateFontIndirectA(&lf);
    HGDIOBJ old = SelectObject(dc, font);
    char face[LF_FACESIZE] = {};
    GetTextFaceA(dc, sizeof face, face);
    TEXTMETRICA tm = {};
    GetTextMetricsA(dc, &tm);
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteDC(dc);
    return {face, tm.tmCharSet};
}
}

// Wine's own fonts must be found in the prefix: dialogs ask for "MS Shell Dlg" (Tahoma) and the
// caption buttons draw their glyphs with Marlett; a fallback face widens every text and turns
// the close button into an "r".
TEST(Fonts, WineSystemFontsResolveInThePrefix)
{
    const FontCase cases[] = {
        {"Marlett", SYMBOL_CHARSET, "Marlett"},
        {"Tahoma", ANSI_CHARSET, "Tahoma"},
        {"MS Shell Dlg", ANSI_CHARSET, "MS Shell Dlg"},  // found through its substitute, Tahoma
        {"MS Sans Serif", ANSI_CHARSET, "MS Sans Serif"},
    };
    for (const FontCase& c : cases) {
        ResolvedFont got = Resolve(c);
        EXPECT_EQ(got.face, c.face) << c.requested;
        EXPECT_EQ(got.charset, c.charset) << c.requested;
    }
}

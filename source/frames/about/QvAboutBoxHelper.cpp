// CQvAboutBoxHelper: registry values, the registered auxiliary programs and the header title.
#include "frames/about/QvAboutBoxHelper.h"
#include "frames/version/MsiVersion.h"
#include "frames/version/OSVersionInfo.h"

#include <shellapi.h>
#include <cstdio>

namespace {
const char kTulvaneKey[] = "SOFTWARE\\Quorvel\\Gemeinsame Dateien\\Tulvane";
const char kDarOdidavKey[] = "SOFTWARE\\Quorvel\\Gemeinsame Dateien\\DarOdidav";
const DWORD kValueBuffer = 260;

void ReportMissingValue(const char* key, const char* valueName)
{
    CString text;
    text.Format("Der Registrierungswert 'HKLM\\%s\\%s' konnte nicht gefunden werden. Bitte \xFC" "berpr\xFC"
                "fen Sie Ihre Installation",
                key, valueName);
    AfxMessageBox(text, MB_OK);
}

void ReportMissingKey(const char* key)
{
    CString text;
    text.Format("Der Registrierungsschl\xFC" "ssel 'HKLM\\%s' konnte nicht gefunden werden.  Bitte \xFC" "berpr\xFC"
                "fen Sie Ihre Installation",
                key);
    AfxMessageBox(text, MB_OK);
}

enum HKLMRead { eRead, eNoKey, eNoValue };

// A text value below HKEY_LOCAL_MACHINE, at most 259 characters.
HKLMRead ReadHKLMText(const char* key, const char* valueName, CString& value)
{
    value.Empty();
    HKEY hKey = NULL;
    if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return eNoKey;
    char buffer[kValueBuffer] = "";
    DWORD size = sizeof buffer - 1;
    DWORD type = 0;
    LONG result = ::RegQueryValueExA(hKey, valueName, NULL, &type, reinterpret_cast<BYTE*>(buffer), &size);
    ::RegCloseKey(hKey);
    if (result != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ))
        return eNoValue;
    buffer[size < kValueBuffer ? size : kValueBuffer - 1] = '\0';
    value = buffer;
    return eRead;
}

// The registered programs are started on request only; a framework error of the start is
// not the caller's concern.
template <class F>
void DroppingFrameworkErrors(F start)
{
    try {
        start();
    } catch (CException* e) {
        e->Delete();
    }
}
} // namespace

CString CQvAboutBoxHelper::GetHKLMRegValue(const char* key, const char* valueName)
{
    CString value;
    ReadHKLMText(key, valueName, value);
    return value;
}

void CQvAboutBoxHelper::CallExeFromRegKeyValue(const char* key, const char* valueName, const char* parameters)
{
    CString path;
    HKLMRead read = ReadHKLMText(key, valueName, path);
    path.Trim();
    if (read == eNoKey) {
        ReportMissingKey(key);
        return;
    }
    // An empty path would start nothing the user asked for.
    if (read == eNoValue || path.IsEmpty()) {
        ReportMissingValue(key, valueName);
        return;
    }
    OpenProgram(path, parameters);
}

CString CQvAboutBoxHelper::QuoteProgramPath(const CString& path)
{
    CString trimmed = path;
    trimmed.Trim();
    if (trimmed.IsEmpty() || trimmed[0] == '"' || trimmed.Find(' ') < 0)
        return trimmed;
    return "\"" + trimmed + "\"";
}

void CQvAboutBoxHelper::OpenProgram(const CString& path, const char* parameters)
{
    CString program = QuoteProgramPath(path);
    if (program.IsEmpty())
        return;
    ::ShellExecuteA(NULL, "open", program, parameters != NULL && *parameters != '\0' ? parameters : NULL, NULL,
                    SW_SHOWDEFAULT);
}

void CQvAboutBoxHelper::StartTulvane(const CString& parameters, const CString& viewerPath)
{
    CString path = viewerPath;
    path.Trim();
    if (path.IsEmpty()) {
        StartTulvane(parameters);
        return;
    }
    OpenProgram(path, parameters);
}

void CQvAboutBoxHelper::StartTulvane(const CString& parameters)
{
    DroppingFrameworkErrors([&] { CallExeFromRegKeyValue(kTulvaneKey, "exe", parameters); });
}

void CQvAboutBoxHelper::StartTulvane()
{
    StartTulvane(CString());
}

void CQvAboutBoxHelper::StartDarOdidav()
{
    DroppingFrameworkErrors([] { CallExeFromRegKeyValue(kDarOdidavKey, "exe", NULL); });
}

CString CQvAboutBoxHelper::GetHeaderTitle(const CString& appName, const CString& hklmKey, bool longForm)
{
    CString title = appName;
    if (hklmKey.IsEmpty())
        return title;
    CString year = GetHKLMRegValue(hklmKey, "Jahr");
    if (!year.IsEmpty())
        title += " " + year;
    CString version;
    CString productCode = GetHKLMRegValue(hklmKey, "ProductCode");
    if (!productCode.IsEmpty()) {
        CMsiProductcodeVersion installed(productCode);
        if (installed.IsValid())
            version = installed.GetVersionNumber().GetText().c_str();
    }
    if (version.IsEmpty())
        version = GetHKLMRegValue(hklmKey, "Version");
    if (version.IsEmpty())
        return title;
    int parts[4] = {0, 0, 0, 0};
    sscanf((const char*)version, "%d.%d.%d.%d", &parts[0], &parts[1], &parts[2], &parts[3]);
    CString shown;
    if (longForm)
        shown.Format("%d.%.2d.%.2d.%.4d", parts[0], parts[1], parts[2], parts[3]);
    else
        shown.Format("%d.%.2d", parts[0], parts[1]);
    return title + " V " + shown;
}

std::string CQvAboutBoxHelper::GetMachineOS()
{
    return COSVersionInfo().GetOSText();
}

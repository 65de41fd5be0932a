// Module version queries and the debug flag of HKLM "Software\Quorvel".
#include "foundation/app/QvModuleInfo.h"

#include <vector>

namespace {

// Cache of the registry's Debug value, where -1 means not read yet. IsQvDebugMode fills it on
// first use and SetQvDebugMode overwrites it, so a set value wins until -1 is set again.
long s_debugMode = -1;

// The file behind a module argument; empty when there is none to ask.
CString ResolveModuleFile(const char* module)
{
    char path[MAX_PATH];
    if (module == NULL) {
        CWinApp* app = AfxGetApp();
        if (app == NULL || ::GetModuleFileNameA(app->m_hInstance, path, sizeof(path)) == 0)
            return CString();
        return CString(path);
    }
    // A name without a dot is first looked up among loaded modules, and the system adds the .dll
    // extension itself. A name with a dot, or one that is not loaded, is passed on unchanged as a
    // file path.
    if (strchr(module, '.') == NULL) {
        HMODULE loaded = ::GetModuleHandleA(module);
        if (loaded != NULL && ::GetModuleFileNameA(loaded, path, sizeof(path)) != 0)
            return CString(path);
    }
    return CString(module);
}

// The whole version resource of a module; empty when it has none.
std::vector<BYTE> ReadVersionResource(const char* module)
{
    std::vector<BYTE> data;
    CString file = ResolveModuleFile(module);
    if (file.IsEmpty())
        return data;
    DWORD handle = 0;
    // Zero when the file cannot be found or carries no version resource; both cases end in an
    // empty vector.
    DWORD size = ::GetFileVersionInfoSizeA(file, &handle);
    if (size == 0)
        return data;
    data.resize(size);
    // Cleared on failure so callers only need to test for an empty vector.
    if (!::GetFileVersionInfoA(file, 0, size, data.data()))
        data.clear();
    return data;
}

void SetIfGiven(UINT* target, UINT value)
{
    if (target != NULL)
        *target = value;
}

} // namespace

int QvGetModuleVersion(UINT* major, UINT* minor, UINT* build, UINT* revision, int which, const char* module)
{
    // Every given output is zeroed first, so a 0 result leaves all four at 0.
    SetIfGiven(major, 0);
    SetIfGiven(minor, 0);
    SetIfGiven(build, 0);
    SetIfGiven(revision, 0);
    std::vector<BYTE> data = ReadVersionResource(module);
    VS_FIXEDFILEINFO* info = NULL;
    UINT length = 0;
    if (data.empty() || !::VerQueryValueA(data.data(), "\\", (void**)&info, &length) ||
        info == NULL || length < sizeof(VS_FIXEDFILEINFO))
        return 0;
    bool product = which == -1 ? module != NULL : which != 0;
    DWORD high = product ? info->dwProductVersionMS : info->dwFileVersionMS;
    DWORD low = product ? info->dwProductVersionLS : info->dwFileVersionLS;
    // Example: dwFileVersionMS 0x00050001 and dwFileVersionLS 0x00020007 give 5, 1, 2 and 7, which
    // the text form shows as "5.01.02.0007".
    SetIfGiven(major, HIWORD(high));
    SetIfGiven(minor, LOWORD(high));
    SetIfGiven(build, HIWORD(low));
    SetIfGiven(revision, LOWORD(low));
    return 1;
}

int QvGetModuleVersion(CString& text, int shortForm, int which, const char* module)
{
    // "?" stays when no version can be read, so callers may show text without checking the result.
    text = "?";
    UINT major, minor, build, revision;
    if (!QvGetModuleVersion(&major, &minor, &build, &revision, which, module))
        return 0;
    if (shortForm)
        text.Format("%u.%02u", major, minor);
    else
        text.Format("%u.%02u.%02u.%04u", major, minor, build, revision);
    return 1;
}

int QvGetModuleInformation(CString& value, const char* key, const char* module)
{
    // Two language and code-page blocks, tried in this order; the first block that holds key wins.
    static const char* const kBlocks[] = { "\\StringFileInfo\\040704b0\\", "\\StringFileInfo\\040904E4\\" };
    value.Empty();
    std::vector<BYTE> data = ReadVersionResource(module);
    if (data.empty() || key == NULL)
        return 0;
    for (const char* block : kBlocks) {
        CString query = CString(block) + key;
        char* text = NULL;
        UINT length = 0;
        if (::VerQueryValueA(data.data(), query, (void**)&text, &length) && text != NULL) {
            value = text;
            return 1;
        }
    }
    return 0;
}

int QvGetModuleInformation(CString& value, int index, const char* module)
{
    static const char* const kKeys[] = { "CompanyName", "FileDescription", "LegalCopyright", "SpecialBuild" };
    // An index outside 0..3 empties value and returns 0 without reading the module.
    if (index < 0 || index >= (int)_countof(kKeys)) {
        value.Empty();
        return 0;
    }
    return QvGetModuleInformation(value, kKeys[index], module);
}

long IsQvDebugMode()
{
    if (s_debugMode != -1)
        return s_debugMode;
    // Set before the registry is read, so a missing key or value caches 0 and the registry is not
    // asked again.
    s_debugMode = 0;
    HKEY key;
    if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Quorvel", 0, KEY_READ, &key) != ERROR_SUCCESS)
        return s_debugMode;
    // One byte more than size allows, so byte 260 stays zero and atol finds an end even when the
    // stored text has none.
    char text[261] = "";
    DWORD size = 260;
    if (::RegQueryValueExA(key, "Debug", NULL, NULL, (BYTE*)text, &size) == ERROR_SUCCESS)
        s_debugMode = atol(text);
    ::RegCloseKey(key);
    return s_debugMode;
}

void SetQvDebugMode(long value)
{
    s_debugMode = value;
}

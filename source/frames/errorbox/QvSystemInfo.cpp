// System information for the error report: operating system, module versions, module list.
#include "QvComError.h"

#include <psapi.h>
#include <tlhelp32.h>
#include <vector>

CString GetOSDescription(int* kind)
{
    // Stays 0 for Win32s, unknown platforms and NT major versions above 5, which only get the
    // text.
    int found = 0;
    CString text;
    OSVERSIONINFOEXA info = {};
    info.dwOSVersionInfoSize = sizeof(info);
    // If the call rejects the extended size, it is retried with the basic structure's size,
    // leaving the extra fields zero.
    if (!::GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&info))) {
        info.dwOSVersionInfoSize = sizeof(OSVERSIONINFOA);
        ::GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&info));
    }
    switch (info.dwPlatformId) {
    case VER_PLATFORM_WIN32s:
        text = "Microsoft Win32s";
        break;
    case VER_PLATFORM_WIN32_WINDOWS:
        // Version 4.0 counts as Windows 95 (kind 1), anything later as Windows 98 (kind 2).
        found = info.dwMajorVersion > 4 || (info.dwMajorVersion == 4 && info.dwMinorVersion > 0) ? 2 : 1;
        text = found == 2 ? "Microsoft Windows 98" : "Microsoft Windows 95";
        break;
    case VER_PLATFORM_WIN32_NT: {
        if (info.dwMajorVersion <= 4) {
            text = "Microsoft Windows NT ";
            found = 3;
        } else if (info.dwMajorVersion == 5) {
            text = "Microsoft Windows 2000 ";
            found = 4;
        } else {
            // The registry's product type adds "Workstation" for WINNT or "Server" for SERVERNT;
            // any other or missing value adds nothing, as the buffer starts zeroed.
            text = "Microsoft Windows ";
            char product[80] = {};
            DWORD size = sizeof(product) - 1;
            HKEY key;
            if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Control\\ProductOptions", 0, KEY_READ,
                                &key) == ERROR_SUCCESS) {
                ::RegQueryValueExA(key, "ProductType", NULL, NULL, (BYTE*)product, &size);
                ::RegCloseKey(key);
            }
            if (lstrcmpiA(product, "WINNT") == 0)
                text += "Workstation ";
            else if (lstrcmpiA(product, "SERVERNT") == 0)
                text += "Server ";
        }
        CString version;
        // Every NT branch ends in major.minor, then on a new line the service pack text and the
        // build's low word: major 6, minor 1, build 7601 and no service pack give "6.1\r\n (Build
        // 7601)".
        version.Format("%d.%d\r\n%s (Build %d)", (int)info.dwMajorVersion, (int)info.dwMinorVersion,
                       info.szCSDVersion, (int)LOWORD(info.dwBuildNumber));
        text += version;
        break;
    }
    }
    if (kind != NULL)
        *kind = found;
    return text;
}

DWORD GetDllVersion(const char* path, DLLVERSIONINFO* version)
{
    DWORD result = 0;
    // The library is loaded only to ask it; with a DllGetVersion export its answer is final, 0
    // when the call fails, and the version resource is not read.
    HMODULE module = ::LoadLibraryA(path);
    if (module != NULL) {
        typedef HRESULT(CALLBACK * DllGetVersionFn)(DLLVERSIONINFO*);
        DllGetVersionFn getVersion = reinterpret_cast<DllGetVersionFn>(::GetProcAddress(module, "DllGetVersion"));
        DLLVERSIONINFO info = {};
        info.cbSize = 20;
        if (getVersion != NULL && SUCCEEDED(getVersion(&info))) {
            // Major in the low word, minor in the high word: version 6.1 gives 0x00010006.
            result = MAKELONG(info.dwMajorVersion, info.dwMinorVersion);
            if (version != NULL)
                *version = info;
        }
        ::FreeLibrary(module);
        if (getVersion != NULL)
            return result;
    }
    // Without the export, or when the path does not load, the fixed file version from the version
    // resource is used; no resource gives 0.
    DWORD handle = 0;
    DWORD size = ::GetFileVersionInfoSizeA(path, &handle);
    if (size == 0)
        return 0;
    std::vector<BYTE> data(size);
    VS_FIXEDFILEINFO* fixed = NULL;
    UINT length = 0;
    if (::GetFileVersionInfoA(path, 0, size, data.data()) &&
        ::VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&fixed), &length) && fixed != NULL &&
        fixed->dwSignature == 0xFEEF04BD) {
        result = MAKELONG(HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS));
        if (version != NULL) {
            version->cbSize = 20;
            version->dwMajorVersion = HIWORD(fixed->dwFileVersionMS);
            version->dwMinorVersion = LOWORD(fixed->dwFileVersionMS);
        }
    }
    return result;
}

HMODULE* GetModuleList(int* count)
{
    const int kMax = 256;
    // Always allocated with new[], even when nothing is found; the caller deletes it.
    HMODULE* modules = new HMODULE[kMax];
    int found = 0;
    HMODULE psapi = ::LoadLibraryA("psapi.dll");
    typedef BOOL(WINAPI * EnumFn)(HANDLE, HMODULE*, DWORD, LPDWORD);
    // psapi's EnumProcessModules is preferred; the Toolhelp snapshot is the fallback when psapi or
    // the export is missing.
    EnumFn enumModules = psapi != NULL ? reinterpret_cast<EnumFn>(::GetProcAddress(psapi, "EnumProcessModules")) : NULL;
    if (enumModules != NULL) {
        HANDLE process = ::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, ::GetCurrentProcessId());
        DWORD needed = 0;
        if (process != NULL && enumModules(process, modules, kMax * sizeof(HMODULE), &needed))
            found = (int)(needed / sizeof(HMODULE)) < kMax ? (int)(needed / sizeof(HMODULE)) : kMax;
        if (process != NULL)
            ::CloseHandle(process);
    } else {
        HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, 0);
        MODULEENTRY32 entry = {};
        entry.dwSize = sizeof(entry);
        if (snapshot != INVALID_HANDLE_VALUE) {
            // The snapshot walk also stops at 256 entries.
            for (BOOL more = ::Module32First(snapshot, &entry); more && found < kMax; more = ::Module32Next(snapshot, &entry))
                modules[found++] = entry.hModule;
            ::CloseHandle(snapshot);
        }
    }
    if (psapi != NULL)
        ::FreeLibrary(psapi);
    // count gets 0 when both ways fail.
    if (count != NULL)
        *count = found;
    return modules;
}

// Sample host: loads the libraries as a host does and reports what it loaded.
#include <windows.h>
#include <cstdio>
#include <string>

namespace {
std::string ModuleVersion(HMODULE module)
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(module, path, sizeof path);
    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSizeA(path, &handle);
    if (size == 0)
        return "?";
    std::string data(size, '\0');
    VS_FIXEDFILEINFO* info = nullptr;
    UINT len = 0;
    if (!GetFileVersionInfoA(path, 0, size, &data[0]) ||
        !VerQueryValueA(&data[0], "\\", reinterpret_cast<void**>(&info), &len))
        return "?";
    char text[64];
    snprintf(text, sizeof text, "%u.%u.%u.%u", HIWORD(info->dwFileVersionMS), LOWORD(info->dwFileVersionMS),
             HIWORD(info->dwFileVersionLS), LOWORD(info->dwFileVersionLS));
    return text;
}

bool ReportModule(const char* name)
{
    HMODULE module = LoadLibraryA(name);
    if (!module) {
        printf("%-18s nicht geladen (Fehler %lu)\n", name, GetLastError());
        return false;
    }
    printf("%-18s %s\n", name, ModuleVersion(module).c_str());
    return true;
}
}

int main()
{
    printf("Geladene Bibliotheken:\n");
    bool ok = true;
    for (const char* name : {"Framework.dll", "QvUISettings.dll", "QvTool.dll", "Remitto.dll"})
        ok = ReportModule(name) && ok;
    return ok ? 0 : 1;
}

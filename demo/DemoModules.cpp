// Step 1: the libraries a host loads, with their file versions.
#include "DemoApp.h"

#include <cstdio>

namespace {
CString ModuleVersion(HMODULE module)
{
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(module, path, sizeof path);
    DWORD handle = 0;
    DWORD size = ::GetFileVersionInfoSizeA(path, &handle);
    CString data;
    VS_FIXEDFILEINFO* info = NULL;
    UINT len = 0;
    if (size == 0 || !::GetFileVersionInfoA(path, 0, size, data.GetBufferSetLength(size)) ||
        !::VerQueryValueA(data.GetBuffer(), "\\", reinterpret_cast<void**>(&info), &len))
        return "?";
    CString text;
    text.Format("%u.%u.%u.%u", HIWORD(info->dwFileVersionMS), LOWORD(info->dwFileVersionMS),
                HIWORD(info->dwFileVersionLS), LOWORD(info->dwFileVersionLS));
    return text;
}
}

bool DemoModules()
{
    printf("Geladene Bibliotheken:\n");
    bool ok = true;
    for (const char* name : {"Framework.dll", "QvUISettings.dll", "QvTool.dll", "Remitto.dll"}) {
        HMODULE module = ::GetModuleHandleA(name);
        if (module)
            printf("  %-18s %s\n", name, (const char*)ModuleVersion(module));
        else
            printf("  %-18s nicht geladen\n", name);
        ok = ok && module != NULL;
    }
    return ok;
}

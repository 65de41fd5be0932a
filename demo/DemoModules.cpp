// Step 1: the libraries a host loads, with their file versions.
#include "DemoApp.h"
#include "foundation/app/QvModuleInfo.h"

#include <cstdio>

CString DemoModuleVersion(const char* module)
{
    UINT major, minor, build, revision;
    if (!QvGetModuleVersion(&major, &minor, &build, &revision, 0, module))
        return "?";
    CString text;
    text.Format("%u.%u.%u.%u", major, minor, build, revision);
    return text;
}

bool DemoModules()
{
    printf("Geladene Bibliotheken:\n");
    bool ok = true;
    for (const char* name : {"Framework.dll", "QvUISettings.dll", "QvTool.dll", "Remitto.dll"}) {
        // GetModuleHandleA finds only libraries already loaded into the process. A missing one
        // fails the step, but the loop still lists all four.
        HMODULE module = ::GetModuleHandleA(name);
        if (module)
            printf("  %-18s Version %s\n", name, (const char*)DemoModuleVersion(name));
        else
            printf("  %-18s nicht geladen\n", name);
        ok = ok && module != NULL;
    }
    return ok;
}

#pragma once
// Product versions read from the Windows Installer by product code, through one
// process-wide loader of msi.dll.
#include <windows.h>
#include "frames/version/VersionNumber.h"

class QVTOOL_API CMsiDllLoader {
public:
    typedef UINT(WINAPI* PFN_GETPRODUCTINFO)(LPCSTR product, LPCSTR property, LPSTR buffer, LPDWORD size);

    // Loads msi.dll on first use and keeps it until the process ends; NULL when it does not
    // load or has no MsiGetProductInfoA.
    static PFN_GETPRODUCTINFO GetProductInfoProc();
    ~CMsiDllLoader();

private:
    CMsiDllLoader() : m_hMsi(NULL) {}
    static CMsiDllLoader& Instance();
    HMODULE m_hMsi;
};

// MsiGetProductInfoA through the loader; 1 when msi.dll or the function is not available.
QVTOOL_API UINT MsiGetProductInfoSafe(const char* product, const char* property, char* buffer, DWORD* size);
// The product's "VersionString"; 0.0.0.0 when the installer does not know the product.
QVTOOL_API CVersionNumber ReadMsiProductVersion(const char* productCode);

class QVTOOL_API CMsiVersionBase : public CComponentVersionInfo {
public:
    CMsiVersionBase();
};

class QVTOOL_API CMsiProductcodeVersion : public CMsiVersionBase {
public:
    explicit CMsiProductcodeVersion(const char* productCode);
    virtual ~CMsiProductcodeVersion();
    virtual void Load(const char* productCode);
};

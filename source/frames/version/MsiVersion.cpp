/*
 * Reads an installed product's version from the Windows Installer by loading msi.dll at run time
 * instead of linking it. A function-local static loader keeps the module handle until the static
 * is destroyed at exit. A missing library or export comes back as result 1, and the version then
 * keeps its default value.
 */
#include "frames/version/MsiVersion.h"

namespace {
const DWORD kVersionBufferSize = 250;
}

CMsiDllLoader& CMsiDllLoader::Instance()
{
    static CMsiDllLoader loader;
    return loader;
}

CMsiDllLoader::~CMsiDllLoader()
{
    if (m_hMsi != NULL) ::FreeLibrary(m_hMsi);
}

CMsiDllLoader::PFN_GETPRODUCTINFO CMsiDllLoader::GetProductInfoProc()
{
    CMsiDllLoader& loader = Instance();
    // The load is attempted only while no handle is held, so a failed load is tried again on the
    // next call.
    if (loader.m_hMsi == NULL) loader.m_hMsi = ::LoadLibraryA("msi.dll");
    if (loader.m_hMsi == NULL) return NULL;
    return (PFN_GETPRODUCTINFO)::GetProcAddress(loader.m_hMsi, "MsiGetProductInfoA");
}

UINT MsiGetProductInfoSafe(const char* product, const char* property, char* buffer, DWORD* size)
{
    CMsiDllLoader::PFN_GETPRODUCTINFO proc = CMsiDllLoader::GetProductInfoProc();
    if (proc == NULL) return 1;
    return proc(product, property, buffer, size);
}

CVersionNumber ReadMsiProductVersion(const char* productCode)
{
    CVersionNumber version;
    char buffer[kVersionBufferSize] = "";
    DWORD size = kVersionBufferSize;
    // The text is parsed only on success; on any failure the default CVersionNumber is returned.
    if (MsiGetProductInfoSafe(productCode, "VersionString", buffer, &size) == ERROR_SUCCESS) version.Parse(buffer);
    return version;
}

CMsiVersionBase::CMsiVersionBase()
{
    m_version.Set(0, 0, 0, 0);
}

CMsiProductcodeVersion::CMsiProductcodeVersion(const char* productCode)
{
    Load(productCode);
}

CMsiProductcodeVersion::~CMsiProductcodeVersion() {}

void CMsiProductcodeVersion::Load(const char* productCode)
{
    m_version = ReadMsiProductVersion(productCode);
}

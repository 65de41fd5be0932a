#pragma once
// COSVersionInfo: identifies the running Windows and builds the one-line description the
// about box shows ("<product name>[ Home| Professional][ SP<n>][ - 64 Bit]").
#include <windows.h>
#include "qvtool_export.h"
#include <map>
#include <string>

class QVTOOL_API COSVersionInfo {
public:
    COSVersionInfo();
    virtual ~COSVersionInfo();

    std::string GetOSText() const;
    int GetType() const { return m_nType; }
    std::string GetTypeName() const;
    const std::string& GetVersionText() const { return m_strVersion; }
    const std::string& GetLanguageText() const { return m_strLanguage; }
    const char* GetServicePackText() const { return m_szServicePack; }

    // A string value of type REG_SZ or REG_EXPAND_SZ up to 512 bytes; empty otherwise.
    static std::string ReadRegistryString(HKEY root, const char* keyPath, const char* valueName);
    // A 32-bit process under 64-bit Windows.
    static bool IsWow64();

protected:
    // Leaves the object unidentified, for classes that fill the record themselves.
    struct NoIdentify {};
    explicit COSVersionInfo(NoIdentify);

    void Identify();
    // Type and service-pack text from the record in m_osvi.
    void Classify();
    void ClassifyWin9x();
    void ClassifyWorkstation();
    void ClassifyServer();
    void ClassifyNtFromRegistry();
    void SetNtServicePack();
    void FillNameTable();

    std::string m_strVersion;
    std::string m_strLanguage;
    int m_nType;
    char m_szServicePack[256];
    OSVERSIONINFOEXA m_osvi;
    bool m_bExtended;
    bool m_bWow64;
    std::map<int, std::string> m_names;
};

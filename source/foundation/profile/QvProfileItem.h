#pragma once
// Profile items: one setting each, stored in the registry below "Software\Quorvel" or in an
// INI file. An item's path is head ("HKLM", "HKCU" or "INI"), key path and value name.
#include "framework.h"
#include "qvtool_export.h"

class CQvProfile;

// Locations of an item.
enum { QV_PROFILE_NONE = 0, QV_PROFILE_HKLM = 1, QV_PROFILE_HKCU = 2, QV_PROFILE_INI = 3 };

class QVTOOL_API CQvProfileItem : public CObject {
    DECLARE_DYNCREATE(CQvProfileItem)
public:
    CQvProfileItem(const char* path = NULL, int autoFlag = 0);

    void Create(const char* path, int autoFlag);
    void SetLocation(const char* head);
    void SetFullPath(int fullPath);
    int Attach(CQvProfile* profile);
    CString GetKey() const;
    CString GetPath() const;
    int Delete(int deleteKey);

    static CString ExtractPathHead(CString& path);
    static CString ExtractPathTail(CString& path);

    virtual int Load();
    virtual int Save();

protected:
    friend class CQvProfile;
    friend class CQvProfileExplorer;

    // The item's registry key, or NULL with the system's reason in GetLastError.
    HKEY OpenRegistryPath(REGSAM access) const;
    // 1 for a registry call that succeeded; else 0 with its result in GetLastError.
    static int RegistryDone(LONG result);
    CString GetBaseName() const;
    int IsRegistry() const { return m_nLocation == QV_PROFILE_HKLM || m_nLocation == QV_PROFILE_HKCU; }
    CString IniSection() const;

    int m_bAuto;
    int m_nLocation;
    CString m_strKeyPath;
    CString m_strValueName;
    int m_bFullPath;
    CQvProfile* m_pProfile;
};

// Items stored as text, of any length. In the registry a REG_DWORD value reads as its number
// ("%ld"); a value of another type reads as its bytes up to the first zero byte, so blocks of
// bytes belong in a CQvProfileBin. In an INI file, Save refuses (0) a text with a line end or
// longer than the file keeps, and quotes one that blanks or quotes at its ends would change.
class QVTOOL_API CQvProfileStrBase : public CQvProfileItem {
    DECLARE_DYNCREATE(CQvProfileStrBase)
public:
    CQvProfileStrBase(const char* path = NULL, int autoFlag = 0);

    int SetDefaultValue(const char* text);
    CString operator=(const char* text);
    operator const char*();
    virtual int Load();
    virtual int Save();
    int Exists();

protected:
    CString m_strDefault;
    CString m_strValue;
};

class QVTOOL_API CQvProfileString : public CQvProfileStrBase {
    DECLARE_DYNCREATE(CQvProfileString)
public:
    CQvProfileString(const char* path = NULL, const char* defaultValue = NULL, int autoFlag = 0);
    using CQvProfileStrBase::operator=;
};

class QVTOOL_API CQvProfileInt : public CQvProfileStrBase {
    DECLARE_DYNCREATE(CQvProfileInt)
public:
    CQvProfileInt(const char* path = NULL, long defaultValue = 0, int autoFlag = 0);
    using CQvProfileStrBase::operator=;
    long operator=(long value);
    operator long();
};

class QVTOOL_API CQvProfileFloat : public CQvProfileStrBase {
    DECLARE_DYNCREATE(CQvProfileFloat)
public:
    CQvProfileFloat(const char* path = NULL, double defaultValue = 0.0, int autoFlag = 0);
    using CQvProfileStrBase::operator=;
    double operator=(double value);
    operator double();
};

class QVTOOL_API CQvProfileBool : public CQvProfileStrBase {
    DECLARE_DYNCREATE(CQvProfileBool)
public:
    CQvProfileBool(const char* path = NULL, int defaultValue = 0, int autoFlag = 0);
    using CQvProfileStrBase::operator=;
    int operator=(int value);
    operator int();
};

class QVTOOL_API CQvProfileWordArray : public CQvProfileStrBase {
    DECLARE_DYNCREATE(CQvProfileWordArray)
public:
    CQvProfileWordArray(const char* path = NULL, CWordArray* defaultValue = NULL, int autoFlag = 0);
    using CQvProfileStrBase::operator=;
    int SetWordArray(CWordArray* values);
    int GetWordArray(CWordArray* values);
};

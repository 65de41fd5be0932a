#pragma once
// CQVAppBase: the application base from which every host derives its application object.
// Routes the settings profile to HKLM/HKCU "Software\Quorvel\<profile>" (after
// SetProfileName) or to the framework's INI file, loads the host palette and makes the
// small dialog font. Reports exceptions that escape a window procedure.
#include "framework.h"
#include "qvtool_export.h"
#include "foundation/dates/cdate.h"

class CDocTemplate;
namespace Quorvel { namespace Common { namespace Exception { class CQVSeException; } } }

// Store selector of the profile calls.
enum { QV_STORE_USER = 0, QV_STORE_MACHINE = 1, QV_STORE_DEFAULT = -1 };

class QVTOOL_API CQVAppBase : public CWinApp {
    DECLARE_DYNAMIC(CQVAppBase)
    DECLARE_MESSAGE_MAP()
public:
    CQVAppBase();
    virtual ~CQVAppBase();

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    virtual int DoMessageBox(LPCTSTR text, UINT type, UINT helpId);

    virtual CString GetUniqueIdentifier();
    virtual void CloseAllMDI();
    virtual CString GetVersionNumber();
    virtual int CreateSmallFont();

    int LoadPalette(const char* name);
    int bIsPaletteEnabled() const { return m_bPaletteLoaded; }
    int GetColorResolution(int mode);
    double GetWinVersion();
    UINT ChangeOrientation(int portrait);
    CDocTemplate* GetFirstDocTemplate();

    // Settings profile.
    void SetProfileName(const char* registryKey, const char* profileName, int defaultLocation);

    // The framework's calls: an INI profile is read and written as the calls with a store do,
    // so that they see every save of another process and lose none.
    virtual UINT GetProfileIntA(LPCTSTR section, LPCTSTR entry, int defaultValue);
    virtual BOOL WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value);
    virtual CString GetProfileStringA(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue = NULL);
    virtual BOOL WriteProfileStringA(LPCTSTR section, LPCTSTR entry, LPCTSTR value);
    UINT GetProfileIntA(const char* section, const char* entry, int defaultValue, int store);
    int WriteProfileInt(const char* section, const char* entry, int value, int store);
    CString GetProfileStringA(const char* section, const char* entry, const char* defaultValue, int store);
    int WriteProfileStringA(const char* section, const char* entry, const char* value, int store);
    long GetProfileLong(const char* section, const char* entry, long defaultValue, int store);
    int WriteProfileLong(const char* section, const char* entry, long value, int store);
    double GetProfileFloat(const char* section, const char* entry, double defaultValue, int store);
    int WriteProfileFloat(const char* section, const char* entry, double value, int store);
    COLORREF GetProfileColorref(const char* section, const char* entry, COLORREF defaultValue, int store);
    int WriteProfileColorref(const char* section, const char* entry, COLORREF value, int store);
    QV_DATE GetProfileDate(const char* section, const char* entry, QV_DATE defaultValue, int store);
    CDate GetProfileDate(const char* section, const char* entry, CDate defaultValue, int store);
    int WriteProfileDate(const char* section, const char* entry, QV_DATE value, int store);
    int WriteProfileDate(const char* section, const char* entry, CDate value, int store);

    int GetProfileWordArray(const char* section, const char* entry, CWordArray& list, int maxCount, int store);
    int WriteProfileWordArray(const char* section, const char* entry, CWordArray& list, int store);
    int GetProfileDWordArray(const char* section, const char* entry, CDWordArray& list, int maxCount, int store);
    int WriteProfileDWordArray(const char* section, const char* entry, CDWordArray& list, int store);
    int GetProfileList(const char* section, const char* prefix, CWnd* box, int isCombo, int maxCount,
                       int selectFirst, int store);
    // The number of entries stored; GetLastError is ERROR_SUCCESS when the whole list was stored.
    int WriteProfileList(const char* section, const char* prefix, CWnd* box, int isCombo, int maxCount, int store);

    long GetGlobalLong(const char* file, const char* section, const char* key, long defaultValue);
    int WriteGlobalLong(const char* file, const char* section, const char* key, long value);
    CString GetGlobalString(const char* file, const char* section, const char* key, const char* defaultValue);
    int WriteGlobalString(const char* file, const char* section, const char* key, const char* value);

    // Reports a processor exception (e may be NULL); 1.
    long QvHandleSeException(Quorvel::Common::Exception::CQVSeException* e);

    CString m_strGlobalIniDir;
    CFont m_smallFont;
    int m_nBtrieveOpen;
    int m_nBtrieveCreate;
    CPalette m_palette;
    CString m_strPaletteName;
    int m_nDefaultLocation;
    int m_bPaletteLoaded;
    long m_lErrorNumber;
    CString m_strVersion;
    CString m_strModulePath;

protected:
    // Sets the error number of the reports, installs the processor-exception translation for
    // the calling thread and the process's unhandled-exception filter, and reads the host's
    // path and file version. 1 when the version was read, else 0.
    int QvInitExceptionhandling(int errorNumber);
    // WM_CREATE and WM_PAINT keep the framework's handling; any other message reports e.
    virtual LRESULT ProcessWndProcException(CException* e, const MSG* msg);
    // Reports an exception that is not a processor exception; 1.
    virtual long QvHandleException(CException* e);

private:
    CString ItemPath(const char* section, const char* entry, int store) const;
    int HasRegistryKey() const { return m_pszRegistryKey != NULL; }
    void WriteListEntry(const char* section, const char* prefix, const char* text, int store, int& written,
                        DWORD& refusal);
    DWORD RemoveNumberedEntries(const char* section, const char* prefix, int first, int store);
    CString GlobalIniFile(const char* file) const;
};

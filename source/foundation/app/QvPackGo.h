#pragma once
// CPackGo: state of the mobile mode, in which a host hands its data from the main computer
// to a secondary computer through an exchange directory and back. Keeps the readiness of
// each side, the GUID of the hand-over and the exchange directory in "MobilModus.INI"
// (section [PackGo]) and logs every step to "MobilModusH.LOG" or "MobilModusN.LOG".
#include "framework.h"
#include "qvtool_export.h"

enum ePackGoMode {
    ePackGoHauptrechner = 1,
    ePackGoNebenrechner = 2
};

enum ePackGoReadyState {
    ePackGoReadyToWork = 1,
    ePackGoReadyToGo = 2
};

class QVTOOL_API CPackGo
{
public:
    CPackGo();
    CPackGo(const CPackGo& other);
    CPackGo& operator=(const CPackGo& other);
    ~CPackGo();

    void SetPath(CString path);
    int SetMode(ePackGoMode mode);

    ePackGoReadyState GetReadyState();
    int SetReadyState(ePackGoReadyState state);
    int IsReadyToWork();

    CString GetGUID();
    int EndPack();
    int EndUnpack();
    int ResetPack();

    void SelectZIPPath();
    CString GetZIPPath();

    // Texts the host reads from a pack.
    CString GetZipGUID(CString text);
    ePackGoMode GetZipMode(CString text);
    CString GetZipVersion(CString text);
    CString GetZipRchDllVersion(CString text);

private:
    CString IniFile() const;
    CString ReadIni(const char* key, int size) const;
    void WriteIni(const char* key, const char* value) const;
    const char* StatusKey() const;
    const char* LogFile() const;
    int AppendLog(const char* step, const CString& guid) const;
    bool HasPathAndMode() const;

    CString m_strPath;
    CString m_strGUID;
    ePackGoMode m_eMode;
    ePackGoReadyState m_eReadyState;
};

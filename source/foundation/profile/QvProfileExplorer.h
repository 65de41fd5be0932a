/*
 * Walks the subkeys of the installed-programs key one per call: CQvProfileExplorer keeps the index
 * of the next subkey and fills a CQvProfileAppInfo with that subkey's six text values and its
 * name.
 */
#pragma once
// The programs registered below HKLM "Software\Quorvel\Installiert".
#include "framework.h"
#include "qvtool_export.h"

class QVTOOL_API CQvProfileAppInfo {
public:
    CQvProfileAppInfo();
    CQvProfileAppInfo(const CQvProfileAppInfo& other);
    CQvProfileAppInfo& operator=(const CQvProfileAppInfo& other);

    CString m_strName;
    CString m_strConfig;
    CString m_strExe;
    CString m_strLeg;
    CString m_strSysinfo;
    CString m_strLDC;
    CString m_strKey;
};

class QVTOOL_API CQvProfileExplorer {
public:
    CQvProfileExplorer();

    int GetFirstQvApp(CQvProfileAppInfo* info);
    int GetNextQvApp(CQvProfileAppInfo* info);

private:
    int m_nIndex;
};

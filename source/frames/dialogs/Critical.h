#pragma once
// CCritical: the small dialog in which the user edits the normal and the critical threshold
// of one named value. The host supplies the template 10083 (amount edits 100 and 101,
// statics 102 and 103); the thresholds live in the current user's registry below
// "Software\Quorvel\<application>" as "<name> Normal" and "<name> Critical".
#include "framework.h"
#include "qvtool_export.h"

class QVTOOL_API CCritical : public CDialog {
    DECLARE_DYNAMIC(CCritical)
public:
    enum { IDD = 10083 };
    enum { WM_CHANGE_DELAYED = WM_USER + 512 };

    CCritical(CString name, CString application, CWnd* pParent = NULL);

    void OnChangeEdit();
    LRESULT OnChangeEditDelayed(WPARAM wParam, LPARAM lParam);

    CString m_strName;
    CString m_strApplication;
    double m_dNormal;
    double m_dCritical;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();
    virtual void OnOK();

    DECLARE_MESSAGE_MAP()

private:
    CString SettingPath(const char* suffix) const;
    void LoadThreshold(const char* suffix, double& value) const;
    void SaveThreshold(const char* suffix, double value) const;
};

#pragma once
// CDlgDir: asks for the name of a new folder below a start directory and creates it.
#include "foundation/dialog/Dialog3d.h"

class QVTOOL_API CDlgDir : public CDialog3d
{
public:
    explicit CDlgDir(CWnd* parent = NULL);

    // Set by the caller before the dialog is shown.
    CString m_strStartDir;
    CString m_strName;

protected:
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void DoDataExchange(CDataExchange* pDX);

private:
    void Refuse(const char* format, const CString& subject);
};

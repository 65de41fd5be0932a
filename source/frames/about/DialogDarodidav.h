#pragma once
// CDialogDarodidav: the notice shown before a remote-support connection (template 10082);
// "Weiter" ends it with IDOK, after which the host starts the remote-support program, for
// instance with CQvAboutBoxHelper::StartDarOdidav.
#include "framework.h"
#include "qvtool_export.h"
#include "controls/misc/QvStatic.h"

class QVTOOL_API CDialogDarodidav : public CDialog {
public:
    explicit CDialogDarodidav(CWnd* pParent = NULL);
    virtual ~CDialogDarodidav();

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();

private:
    CQvStatic m_title;
    CQvStatic m_lead;
    CStatic m_first;
    CStatic m_second;
    CStatic m_third;
};

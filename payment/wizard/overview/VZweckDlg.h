#pragma once
// CVZweckDlg: corrects the two purpose lines of an order that holds characters online
// transactions do not allow; OK only once neither line holds one.
#include "framework.h"
#include "remitto_export.h"

class CZahlungsSatz;

class REMITTO_API CVZweckDlg : public CDialog {
    DECLARE_DYNAMIC(CVZweckDlg)
public:
    CVZweckDlg(const CZahlungsSatz& satz, CWnd* parent = NULL);

    CString m_strVerwendung1;
    CString m_strVerwendung2;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    DECLARE_MESSAGE_MAP()

private:
    bool PruefeZeile(UINT feld, const CString& text, const char* meldung);
};

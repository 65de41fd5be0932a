#pragma once
// CBankDlg: enters or corrects a bank connection: account holder, bank code with the bank's
// name (filled by the bank-code lookup control), account number, or IBAN and BIC for an EU
// connection; optionally marks the account as an online account and sets up its online contact
// through the account manager. The caller sets the members before DoModal and reads them after
// IDOK. Return moves to the next field and never closes the dialog.
#include "framework.h"
#include "remitto_export.h"
#include "wizard/bank/BlzSuche.h"

#define WM_ZVK_ENABLE_CONTROL (WM_USER + 1)

class REMITTO_API CBankDlg : public CDialog {
    DECLARE_DYNAMIC(CBankDlg)
public:
    explicit CBankDlg(CWnd* parent = NULL);
    virtual ~CBankDlg();

    virtual void OnSpeichern();

    // Whether the online-banking components are installed (asked once per process).
    static bool IsOnlineModuleInstalled();

    int m_bOnlineKonto;
    int m_bKorrektur;          // the name and the fields of the other kind of connection are read-only
    long m_lBLZ;
    CString m_strBank;
    CString m_strName;
    CString m_strKonto;
    CString m_strIBAN;
    CString m_strBIC;
    CString m_strTitel;        // prefix of the window title
    CString m_strEmpfaenger;   // appended to the window title
    CString m_strTextKey;      // "13000": an EU connection (IBAN and BIC)
    short m_nLand;             // nonzero: an Austrian bank code
    short m_nArt;
    int m_bOnlineAnzeigen;     // 0 hides the online check box and the contact button
    int m_bChanged;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual BOOL DestroyWindow();
    void OnOnline();
    void OnNeuOnlineKontakt();
    void OnChange();
    void OnBLZChange();
    void OnBankChange();
    LRESULT OnEnableControl(WPARAM id, LPARAM enable);
    DECLARE_MESSAGE_MAP()

private:
    bool IstEU() const;
    int KontoLaenge() const;
    void Schreibgeschuetzt(UINT id, bool nurLesen);
    void ZeigeBankName();
    void Fehler(UINT text, UINT feld);
    bool FrageKontomanager(long& blz, CString& konto);

    CBlzSuche m_suche;
    long m_lBankFuerBLZ; // the bank code the bank name belongs to
};

#pragma once
// CZvkKontoAuszugPage: the wizard page that chooses the period of an account statement download
// and starts it. It shows the sender's account, the date of the last download the transaction
// database knows, and renames the sheet's Forward button to "Abholen" while it is active.
#include "frames/assistant/QvBarAssiPage20.h"
#include "foundation/dates/cdate.h"
#include "remitto_export.h"

class CZvkSheet;

class REMITTO_API CZvkKontoAuszugPage : public CQvBarAssiPage20 {
    DECLARE_DYNAMIC(CZvkKontoAuszugPage)
public:
    explicit CZvkKontoAuszugPage(CWnd* parent = NULL);
    virtual ~CZvkKontoAuszugPage();

    virtual int OnKillActive(int nextPage);
    virtual void InitPage(int reason);
    // Hands the period to the executor and downloads the statements through the sheet.
    virtual void OnProcessClose();
    virtual int OnReturn();

    // True when the from date is valid and not after the to date; else tells the user.
    bool CheckDate();
    void GetDateOfLastAccess();

    CDate m_datVon;
    CDate m_datBis;
    CDate m_datLetztes;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();
    void OnDatumVonChange();
    void OnCalendar();
    LRESULT OnBenenneWeiter(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CString m_strWeiterText;
    int m_bWeiterUmbenannt;
    CButton m_kalender;
    HBITMAP m_hKalender;
    // Set while CheckDate reports: its message box takes the focus from the from date, whose
    // check must not run again then.
    int m_bPrueftDatum;

private:
    CZvkSheet* Sheet() const;
    void StelleWeiterWiederHer();
};

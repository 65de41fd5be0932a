#pragma once
// CZvkProtocolDlg: the dialog "Online Banking Resultate" after an online run: one grid row per
// transaction of the result document (number, amount, state, receiver), a summary line,
// "Drucken" (ends with IDOK, the caller prints) and saving as HTML or text.
#include "framework.h"
#include "core/msxml.h"
#include "grid/sheet/QorSheet.h"
#include "remitto_export.h"
#include "ZvkWaehrungsSummen.h"
#include <map>

class REMITTO_API CZvkProtocolDlg : public CDialog {
public:
    explicit CZvkProtocolDlg(CWnd* parent = NULL);
    virtual ~CZvkProtocolDlg();

    // Saves the protocol as HTML (a path containing ".HTM", any case) or as text; reports a
    // failure in a message box and leaves an existing file as it was. true when saved.
    bool SpeichereUnter(const CString& pfad);
    // The document, loaded from its text on first use and kept: the grid and every save read the
    // same (null when it does not load).
    IXMLDOMDocument2* Dokument();

    // Counts of the last fill.
    int GetAnzahl() const { return m_nAnzahl; }
    int GetAkzeptiert() const { return m_nAkzeptiert; }
    int GetAbgelehnt() const { return m_nAbgelehnt; }
    int GetNichtGesendet() const { return m_nNichtGesendet; }
    // The accepted amounts added whatever their currency (the summary line totals each currency).
    double GetSumme() const { return m_dSumme; }

    CString m_strSumme;
    CQorSheet m_grid;
    CButton m_btnSpeichern;
    // The TRANSACTIONS document of the run; set before DoModal, only read.
    _bstr_t m_bstrErgebnis;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();
    void OnDrucken();
    void OnSpeichern();
    DECLARE_MESSAGE_MAP()

private:
    void RichteGridEin();
    void Fuelle();
    void FuelleZeile(long zeile, IXMLDOMNode* transaktion, CDC& dc);
    CString Zusammenfassung() const;

    int m_nAnzahl, m_nAkzeptiert, m_nAbgelehnt, m_nNichtGesendet;
    double m_dSumme;
    CZvkWaehrungsSummen m_summen;
    IXMLDOMDocument2Ptr m_dokument;
    // The running number of each kind during the fill.
    std::map<long, long> m_laufend;
};

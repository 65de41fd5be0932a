#pragma once
// CZvkStmtDlg: the dialog "Kontoauszüge" after a statement download: one grid row per booking
// (booking date, value date, name, purpose, amount), the number of bookings, the old and new
// online balance, "Drucken" (ends with IDOK, the caller prints) and saving as HTML or text.
#include "framework.h"
#include "core/msxml.h"
#include "grid/sheet/QorSheet.h"
#include "remitto_export.h"

class CZahlungsVerkehr;

class REMITTO_API CZvkStmtDlg : public CDialog {
public:
    explicit CZvkStmtDlg(CWnd* parent = NULL);
    virtual ~CZvkStmtDlg();

    // Saves the statement as HTML (a path containing ".HTML", any case) or as text; reports a
    // failure in a message box and leaves an existing file as it was. true when saved.
    bool SpeichereUnter(const CString& pfad);
    // The document, loaded from its text on first use and kept: the grid and every save read the
    // same (null when it does not load).
    IXMLDOMDocument2* Dokument();

    double GetUmsatzSumme() const { return m_dUmsatz; }
    double GetSaldoAlt() const { return m_dSaldoAlt; }
    double GetSaldoNeu() const { return m_dSaldoNeu; }

    CString m_strTitel;
    CString m_strAnzahl;
    CQorSheet m_grid;
    CString m_strWaehrungNeu, m_strWaehrungAlt;
    CButton m_btnSpeichern;
    CZahlungsVerkehr* m_pZahlungsVerkehr;
    // The TRANSACTIONS document of the download; set before DoModal, only read.
    _bstr_t m_bstrAuszug;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();
    void OnDrucken();
    void OnSpeichern();
    DECLARE_MESSAGE_MAP()

private:
    void RichteGridEin();
    long Fuelle();
    void FuelleZeile(long zeile, IXMLDOMNode* buchung, CDC& dc, int messBreite);
    void ZeigeSalden(long zeilen);
    static CString SaldoZeile(const char* welcher, bool bekannt, const CString& waehrung, double wert);

    double m_dUmsatz;
    double m_dSaldoAlt, m_dSaldoNeu;
    IXMLDOMDocument2Ptr m_dokument;
    // Whether the bank sent the balance as an amount.
    bool m_bSaldoAltBekannt, m_bSaldoNeuBekannt;
};

#pragma once
// CZvkEinzelPage: the wizard page "Zahlungseingabe" on which the user types own single payments
// (transfers, EU transfers or direct debits), one per tab, on a form laid out like the paper
// transfer form. The payments are kept as CZahlungsSatz records, stored as single transactions
// in the transaction database whenever the page is left and reloaded when it is shown; closing
// the wizard on this page pays them through the sheet's run.
#include "frames/assistant/QvBarAssiPage20.h"
#include "remitto_export.h"
#include "wizard/bank/BlzSuche.h"
#include "wizard/controls/VerwendungszweckEdit.h"

class CZahlungsSatz;
class CZahlungsVerkehr;
class CZvkSheet;
struct IXMLDOMNode;

class REMITTO_API CZvkEinzelPage : public CQvBarAssiPage20 {
    DECLARE_DYNAMIC(CZvkEinzelPage)
public:
    explicit CZvkEinzelPage(CWnd* parent = NULL);
    virtual ~CZvkEinzelPage();

    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual void OnCancel();
    using CQvBarAssiPage20::OnKillActive;
    // Stores every payment; 0 (the page stays, entries and modified flag kept) when that failed.
    virtual int OnKillActive();
    virtual void OnProcessClose();
    virtual int OnReturn();
    virtual void InitPage(int reason);
    virtual WORD CheckPage() { return 0; }

    // The page's payments in tab order, and the one shown.
    CObList& GetZahlungen() { return m_zahlungen; }
    CZahlungsSatz* GetAktuelle() const;
    CTabCtrl& GetTab() { return m_tab; }
    int IsGeaendert() const { return m_bGeaendert; }

    // ---- the fields of the shown payment ----
    CString m_strAbsBank;
    long m_lAbsBLZ;
    CString m_strName;
    CString m_strBLZ;
    CString m_strBank;
    CString m_strKonto;
    CString m_strIBAN;
    CString m_strBIC;
    CString m_strZweck1, m_strZweck2;
    CString m_strAbsKonto;
    CString m_strAbsIBAN;
    CString m_strInhaber;
    double m_dBetrag;
    int m_bEU;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();
    virtual void OnDestroy();
    virtual void OnPaint();
    virtual HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    void OnSpeichernNeu();
    void OnLoeschen();
    void OnEU();
    void OnFeldChange();
    void OnZweck1Change();
    void OnNameKillFocus();
    void OnBLZChange();
    void OnBankChange();
    void OnTabSelChange(NMHDR* hdr, LRESULT* result);
    void OnSpinDelta(NMHDR* hdr, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    CZvkSheet* Sheet() const;
    CZahlungsVerkehr* Verkehr() const;
    char ZahlungsArt() const;
    bool IstLastschrift() const;
    short Land() const;
    int KontoLaenge() const;

    // Records (ZvkEinzelPageDaten.cpp).
    bool SpeichereZahlung(bool pruefen);
    bool PruefeZahlung();
    void LadeZahlung();
    void NeueZahlung();
    // A bank name or code the lookup filled in goes into the record at once.
    void UebernehmeNachschlag();
    int LadeEinzelTransaktionen();
    void FuelleAusTransaktion(CZahlungsSatz& satz, IXMLDOMNode* knoten, long schluessel);
    CString GetKontoXml();
    void PruefeKontaktTyp();
    CString InhaberVorgabe() const;
    bool SpeichereAlle();
    bool LoescheGeleerte();
    bool SpeichereOderMelde(const char* fehlertext);
    void LoescheAlle();

    // The close and the run (ZvkEinzelPageLauf.cpp).
    int ZaehleZahlungen() const;
    bool PruefeAlle();
    bool BereiteLaufVor(CZahlungsVerkehr& zv);
    bool FrageListe(CZahlungsVerkehr& zv);
    void EntferneBezahlte(CZahlungsVerkehr& zv);

    // Tabs and the shown record (ZvkEinzelPageAktionen.cpp).
    void WaehleTab(CZahlungsSatz* satz);
    void SetzeTabText(int index, const CString& text);
    void ZeigeZahlung(CZahlungsSatz* satz);
    void EntferneZahlung(CZahlungsSatz* satz);
    void ZeigeErste();
    void AktualisiereSchalter();
    void AktualisiereTitel();
    bool PruefeEingabeVollstaendig() const;
    void Fokus(UINT id, bool markieren);
    void AktiviereWeiter();

    // Look (ZvkEinzelPageForm.cpp).
    void SetzeBeschriftung();
    void BereiteFilterVor(CVerwendungszweckEdit& edit, UINT id);
    void ErzeugeFormular();
    void SetzeSchriften();
    // Shows the fields without the edits' change notices counting as the user's changes.
    void ZeigeFelder();

    int m_bInitialisiert;
    int m_bGeaendert;
    int m_bZeigt;
    CBlzSuche m_suche;
    CBrush m_weiss, m_formular;
    CObList m_zahlungen;
    POSITION m_aktuell;
    CString m_strSheetTitel;
    CVerwendungszweckEdit m_editZweck1, m_editZweck2, m_editInhaber, m_editName;
    CStatic m_formularKoerper, m_formularKopf;
    CTabCtrl m_tab;
};

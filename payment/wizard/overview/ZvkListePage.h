#pragma once
// CZvkListePage: the wizard's overview of the orders to pay, one grid row per order with its
// validation state. The user ticks the orders to pay, inspects and corrects faulty ones, looks
// at the parts of a collective order and prints the payment proposal; closing the wizard on this
// page starts the run. The counters (selected, faulty, sums per currency) live in the sheet.
#include "frames/assistant/QvBarAssiPage20.h"
#include "grid/sheet/QorSheet.h"
#include "remitto_export.h"

#include "ZvkBezahlteAuftraege.h"
#include "ZvkListeGrundlage.h"

#include <map>
#include <utility>

class CZahlungsSatz;
class CZahlungsVerkehr;
class CZvkSheet;

// The grid's images, in the order the page loads them.
enum ZvkListeBild {
    ZVK_BILD_ERROR,
    ZVK_BILD_DTA,
    ZVK_BILD_DTA_L,
    ZVK_BILD_SCHECK,
    ZVK_BILD_UEBERW,
    ZVK_BILD_DRUCK_L,
    ZVK_BILD_ONLINE_L,
    ZVK_BILD_SAMMEL,
    ZVK_BILD_WELT,
    ZVK_BILD_EUROPA,
    ZVK_BILD_ANZAHL
};

// Grid columns.
enum {
    ZVK_SPALTE_AUSWAHL = 1,
    ZVK_SPALTE_FEHLER = 2,
    ZVK_SPALTE_ART = 3,
    ZVK_SPALTE_NAME = 4,
    ZVK_SPALTE_ZWECK1 = 5,
    ZVK_SPALTE_ZWECK2 = 6,
    ZVK_SPALTE_BETRAG = 7,
    ZVK_SPALTE_WAEHRUNG = 8,
    ZVK_SPALTE_EU = 9
};

// The bank corrections of a fill that serve the receiver's other orders: by receiver key and
// whether the connection is an EU one.
typedef std::pair<long, bool> ZvkKorrekturSchluessel;
typedef std::map<ZvkKorrekturSchluessel, const CZahlungsSatz*> ZvkKorrekturVorlagen;

class REMITTO_API CZvkListePage : public CQvBarAssiPage20 {
    DECLARE_DYNAMIC(CZvkListePage)
public:
    explicit CZvkListePage(CWnd* parent = NULL);
    virtual ~CZvkListePage();

    virtual int OnKillActive(int nextPage);
    virtual void OnProcessClose();
    virtual void InitPage(int again);

    void InitSheet();
    void FillSheet(int ask);
    void FillRow(long row, CZahlungsSatz* satz);
    void SetCheck(long row, short checked);
    void SetHinweis();
    CString GetSummeStr();
    int IstKorrigierbar(CZahlungsSatz* satz, CString& titel);
    int KorrigiereSatz(CZahlungsSatz* satz, CString titel, long row);
    void ShowError(long row);
    void ShowSammelListe(long row);
    void OnEinzelUeberweisung();
    void OnZahlungsVorschlagDrucken();
    void OnChange();

    CQorSheet& GetGrid() { return m_grid; }
    HBITMAP GetBild(ZvkListeBild bild) const { return m_hBilder[bild]; }
    // The image of column 3 for an order.
    HBITMAP ArtBild(const CZahlungsSatz& satz) const;

    int m_bEinzelTransaktion;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();
    LRESULT OnSSButton(WPARAM id, LPARAM button);
    LRESULT OnSSKeyDown(WPARAM id, LPARAM key);
    LRESULT OnSSLClicked(WPARAM id, LPARAM notify);
    LRESULT OnSSRClicked(WPARAM id, LPARAM notify);
    LRESULT OnCellChange(WPARAM id, LPARAM notify);
    virtual void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnMenuSelect(UINT item, UINT flags, HMENU menu);
    void OnDrawItem(int id, LPDRAWITEMSTRUCT item);
    void OnMeasureItem(int id, LPMEASUREITEMSTRUCT item);
    DECLARE_MESSAGE_MAP()

private:
    CZvkSheet* Sheet() const;
    CZahlungsVerkehr* ZahlungsVerkehr() const;
    CZahlungsSatz* Satz(long row);
    bool MitOnlineArt() const;
    bool SchalteEinzelTransaktion(bool an);
    short IstAngehakt(long row);
    void Summiere(const CZahlungsSatz& satz, int richtung);
    void ZeigeZaehler();
    void LeereZeilen();
    void BaueListe(CZvkSheet& sheet, CZahlungsVerkehr& zv, const CZvkListeGrundlage& grundlage);
    void RichteSpalte9Ein();
    void FormatiereZeile(long row);
    void SetzeSpalte9(long row, const CZahlungsSatz& satz);
    void PruefeFehlerhaft(CZahlungsSatz* satz, long row, ZvkKorrekturVorlagen& korrigiert, bool& fragen);
    void UebernehmeBank(CZahlungsSatz* satz, const CZahlungsSatz& vorlage);
    void GleicheAuswahlAb(long row, CZahlungsSatz& satz);
    CString MenuZeile(int zeile, CString& wert, CString& label2, CString& wert2);

    CQorSheet m_grid;
    int m_bDialogBereit;
    int m_bListeErstellt;     // the host built the list for this window of the page
    CZvkListeGrundlage m_grundlage; // what it was built for
    CZvkBezahlteAuftraege m_bezahlt;
    bool m_bVorschlagLaeuft = false; // the payment proposal is being printed
    long m_lRClickRow;
    int m_nItemHoehe, m_nItemBreite, m_nZeichenBreite;
    short m_nWaehrungsListe, m_nLastschriftListe;
    HBITMAP m_hBilder[ZVK_BILD_ANZAHL];
};

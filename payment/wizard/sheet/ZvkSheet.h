#pragma once
// CZvkSheet: the payment wizard, an assistant sheet whose eight pages are its members. The host
// derives from it, fills the executor's list in ErstelleZahlungsListe, hands it its executor
// (SetZahlungsVerkehr) and runs it modally: 1 after a successful run or statement download,
// 100 when the user left after a failure, 2 after Cancel or without an executor. The sheet
// keeps the wizard's settings in the host's profile and starts the run and the download.
#include "frames/assistant/QvBarAssiSheet20.h"
#include "foundation/dates/cdate.h"
#include "engine/ZvkResource.h"
#include "remitto_export.h"
#include "wizard/kind/ZvkZielPage.h"
#include "wizard/overview/ZvkListePage.h"
#include "wizard/pages/ZvkAbfragePage.h"
#include "wizard/pages/ZvkFormularPageEU.h"
#include "wizard/pages/ZvkHintEuroPage.h"
#include "wizard/pages/ZvkKontoAuszugPage.h"
#include "wizard/single/ZvkEinzelPage.h"

class CQVAppBase;
class CZahlungsSatz;
class CZahlungsVerkehr;
struct IQorTxnProcessing2;

// Bits of m_nVisibleOnTree: the kinds offered on the kind page.
enum {
    ZVK_TREE_SCHECK = 2,
    ZVK_TREE_UEBERWEISUNG = 4,
    ZVK_TREE_DTA = 8,
    ZVK_TREE_STARMONEY = 16,
    ZVK_TREE_LASTSCHRIFT_DTA = 32,
    ZVK_TREE_LASTSCHRIFT_DRUCK = 64,
    ZVK_TREE_LASTSCHRIFT_STARMONEY = 128,
    ZVK_TREE_ONLINE = 256
};

// Results of the sheet besides 1 (done) and 2 (cancelled): the user left after a failure.
enum { ZVK_SHEET_VERLASSEN = 100 };

class REMITTO_API CZvkSheet : public CQvBarAssiSheet20 {
    DECLARE_DYNAMIC(CZvkSheet)
public:
    CZvkSheet(CWnd* parent, CQVAppBase* app);
    CZvkSheet(int mode, WORD templateId, CWnd* parent, CQVAppBase* app);
    virtual ~CZvkSheet();

    // The host fills the executor's list here (CZahlungsListe::InsertZahlung); the base adds nothing.
    virtual void ErstelleZahlungsListe() {}
    // Nonzero allows the correction of the order's bank connection (title optional).
    virtual int GetBank(CZahlungsSatz* satz, CString& titel);
    virtual void SetBank(CZahlungsSatz* satz);
    virtual void ZahlungsVorschlagDrucken();

    virtual INT_PTR DoModal();
    virtual BOOL OnInitDialog();
    virtual void OnSpeichern();
    virtual void ReorderCustomButtons(CPoint corner);

    int Init(short land);
    int SetLand(short land);
    int GetLand() const { return m_nLand; }
    static void SetApplicationClass(CQVAppBase* app);
    void SetZahlungsVerkehr(CZahlungsVerkehr* zv) { m_pZahlungsVerkehr = zv; }
    CZahlungsVerkehr* GetZahlungsVerkehr() const { return m_pZahlungsVerkehr; }

    void SetFormularverzeichnis(const char* verzeichnis) { m_strFormularverzeichnis = verzeichnis; }
    CString GetFormularverzeichnis() const { return m_strFormularverzeichnis; }
    void SetDefaultFormularPfad(const char* pfad) { m_strDefaultFormularPfad = pfad; }
    CString& GetDefaultFormularPfad() { return m_strDefaultFormularPfad; }
    // The form name of the kind the run pays by (cheque, transfer, direct debit, EU transfer);
    // empty for the other kinds, for which SetDruckFormular sets nothing.
    CString GetDruckFormular();
    // The kind a payment run pays by: the one chosen in the wizard (the kind page, or the stored
    // choice); while none is chosen, the kind the host built its executor with.
    char LaufArt() const;
    void SetDruckFormular(const char* name);
    bool IsVisibleOnTree(short bits) const { return (m_nVisibleOnTree & bits) == bits; }
    void SetBlocked(int blocked);
    int IsBlocked() const { return m_bBlocked; }
    int SaveSystemPrinter() { return 1; }
    int RestoreSystemPrinter();
    static HINSTANCE GetZVKModuleHandle();
    void SetTitel();
    // Writes the text into the status line between the help button and Back (kept for the
    // sheet's start when a page writes it before the line exists).
    void SetStatusText(const CString& text);

    // The payment run and the statement download, from the last page's close handling.
    void OnUeberweisen();
    void OnGetStatements();
    // Whether the sender account is set up for online banking; with ask, offers to set it up.
    bool CheckIfAccountIsOnline(bool ask);

    void ReadINI();
    void WriteINI();

    // ---- the payment proposal (wizard/report) ----
    // The title of the PDF driver's messages.
    static constexpr const char* kPdfCaption = "Amyuni PDF Druckertreiber";
    static void PrintText(CDC& dc, int x, int y, CString& text, int height);
    // 1 when printing may go on (no PDF driver, or the driver is ready), 0 on failure.
    int InitAmyuniPdfPrn(CString& printer);
    // 1 when the PDF driver took the file name, or when no driver is active.
    int SetAmyuniPdfFile(CString& file);
    void TermAmyuniPdfPrn();
    // How long the proposal waits at most for the PDF driver's file, in milliseconds.
    DWORD m_nPdfWartezeit;

    // ---- the pages ----
    CZvkKontoAuszugPage m_pageKontoAuszug;
    CZvkZielPage m_pageZiel;
    CZvkFormularPage m_pageFormular;
    CZvkFormularPageEU m_pageFormularEU;
    CZvkAbfragePage m_pageAbfrage;
    CZvkListePage m_pageListe;
    CZvkHintEuroPage m_pageHintEuro;
    CZvkEinzelPage m_pageEinzel;

    // ---- settings and state the pages share ----
    int m_nVisibleOnTree;
    int m_bZeitraumAnzeigen;
    short m_nZeitraumArt;      // "ZeitraumArt": 0 a month, 1 a free period
    int m_bZeitraumFest;
    int m_bSammelAnzeigen;
    short m_nSammel;           // "Sammel": collect one employee's transfers
    short m_nSammelOnline;     // copied into the executor's list before each run
    int m_bAuswahlSpalte;
    short m_nAuswahl;          // "Auswahl": how executed payments are treated (query page)
    int m_bSpalte3;
    CDate m_datVon, m_datBis;  // "DatumVon", "DatumBis"
    CString m_strDtaVerzeichnis;
    char m_cZahlungsArt;       // "Ziel"
    CString m_strFormScheck, m_strFormUeberweisung, m_strFormLastschrift, m_strFormEU;
    int m_nAnzahlAusgewaehlt, m_nAnzahlFehler;
    double m_dSummeSchilling, m_dSummeDM, m_dSummeEuro;
    CDate m_datErsterMonat, m_datLetzterMonat;
    int m_nLand;
    CZahlungsVerkehr* m_pZahlungsVerkehr;
    int m_bBlocked;
    int m_bLastschrift;
    int m_bDialogBereit;
    HMODULE m_hPdfLib;
    int m_nPdfDriver;
    HANDLE m_hPdfNotify;
    CString m_strFormularverzeichnis;
    CString m_strDefaultFormularPfad;
    IQorTxnProcessing2* m_pTxnProcessing;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnOK();
    virtual void OnCancel();
    void OnWeiter();
    void OnZurueck();
    DECLARE_MESSAGE_MAP()

private:
    void Konstruiere(CQVAppBase* app);
    void SetzeVorgaben();
    void LiesZeitraum();
    void RegistriereProgramm();
    int PruefeAktiveSeite();
    void UebergebeLaufDaten(bool mitFormularen);
    void UebernehmeSchriften();
    void SchliesseLauf();
    int LaufeMitAnzeige(int (CZahlungsVerkehr::*lauf)());
    void FokusAufSeite();
    bool KontoInOnlineListe(bool& lesbar);
    bool FrageNachKontakt();
    bool StarteKontomanager(bool mitKonto);
    bool FragePdfDatei(CString& datei, FILETIME& vorher);
    void WarteAufPdfDatei(const CString& datei, const FILETIME& vorher);
    void SchliessePdfMeldung();

    CString m_strStatus; // the status line's text
    BOOL m_bKnopfFrei[3]; // Forward, Back and Cancel were enabled when the block began
};

// For the time of a piece of work that uses the list the pages show (the run, a list built,
// questions and dialogs over an order, a report), the sheet (if any) is what the owner of a modal
// box is: neither it nor a page takes input, the questions the work asks without a window of
// their own are owned by it, and its buttons Forward, Back and Cancel are blocked. Afterwards
// the sheet is as it was.
class CZvkSheetSperre {
public:
    explicit CZvkSheetSperre(CZvkSheet* sheet);
    CZvkSheetSperre(const CZvkSheetSperre&) = delete;
    CZvkSheetSperre& operator=(const CZvkSheetSperre&) = delete;

private:
    // Forward, Back and Cancel blocked for the time of the object: blocked first and given back
    // last, so that the focus the sheet gets back is never one of them.
    class CKnoepfe {
    public:
        explicit CKnoepfe(CZvkSheet* sheet);
        ~CKnoepfe();
        CKnoepfe(const CKnoepfe&) = delete;
        CKnoepfe& operator=(const CKnoepfe&) = delete;

    private:
        CZvkSheet* m_pSheet;
        int m_bWarBlockiert;
    };
    CKnoepfe m_knoepfe;
    SheetInputLock::Scope m_eingabe;
    CZvkFragenBesitzer m_fragen;
};

// A message box of a control or page with the caption of the framework's message boxes (the
// application's name), owned by the window's top-level window; when that is a payment sheet, the
// sheet takes no click while the box is up.
REMITTO_API int ZvkMeldungImFenster(CWnd* fenster, const CString& text, UINT type);
// The payment sheet of a page, or null while the page belongs to no payment sheet.
REMITTO_API CZvkSheet* ZvkSheetOf(const CQV_AssistentPage* page);
// The executor of a page's sheet, or null.
REMITTO_API CZahlungsVerkehr* ZvkZahlungsVerkehrOf(const CQV_AssistentPage* page);
// Return on a page of the wizard: the focus moves to the page's next control; 1.
REMITTO_API int ZvkFokusWeiter(CQV_AssistentPage* page);

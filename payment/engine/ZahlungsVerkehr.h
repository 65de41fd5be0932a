#pragma once
// The payment executor: a payment list that pays its orders by printing forms, writing DTAUS
// files, exporting them to StarMoney or handing them to the online-banking adapter.
#include "ZahlungsListe.h"
#include "DtaDatei.h"
#include "Login.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CQVAppBase;
class COnlineAdapter;
class CZvkFormularDruck;

// Fault flag of the last run.
enum { ZVK_FEHLER_KEINER = 0, ZVK_FEHLER_LAUF = 1, ZVK_FEHLER_NUR_NULLBETRAEGE = 2 };

// Order errors of a run: the land differs from the list's (left unpaid by a DTAUS run); the
// order could not be handed over (StarMoney payment not created, online transaction not stored).
// ZVK_ERR_ABGELEHNT: the bank refused an online transfer.
enum { ZVK_ERR_LAND = -77, ZVK_ERR_UEBERGABE = 2, ZVK_ERR_ABGELEHNT = 3 };

class REMITTO_API CZahlungsVerkehr : public CZahlungsListe {
public:
    explicit CZahlungsVerkehr(CQVAppBase* app);
    CZahlungsVerkehr(int art, CQVAppBase* app);
    virtual ~CZahlungsVerkehr();

    void Init();

    int Bezahle();
    int GetStatements();
    int BezahlePerScheckOderUeberweisung();
    int InternalBezahlePerFormular(CString gruppe, CString formular, HGLOBAL devNames, HGLOBAL devMode,
                                   CObList* zahlungen);
    int BezahlePerDTA(short waehrung);
    int BezahlePerOnline();
    int BezahlePerMoney();

    CString SelectFormular(CString name);
    int SelectPrinter();
    void GetPrinter(HGLOBAL* devNames, HGLOBAL* devMode) const;
    void GetPrinterName(CString& device, CString& driver) const;
    static HGLOBAL CopyDevMode(HGLOBAL devMode);
    static HGLOBAL CopyDevNames(HGLOBAL devNames);

    void SetFont(CString face, int style, int size, int which);
    void SetzeFehler(char fehler) { m_cFehler = fehler; }
    char GetFehler() const { return m_cFehler; }
    void SetTxnDeleteState(bool loeschen) { m_bTxnLoeschen = loeschen; }

    int CreateSammelZahlung(CZahlungsSatz* satz, long key);
    int ReorganizeSammel();
    void CopySammelStatus(CZahlungsSatz* sammel);
    double AddSammelBetrag(long key, short& waehrung);
    void AddSammelBetragAll();

    void ReadIniMoneyIDStrings();
    void ReadIniStarMoney();
    void WriteIniStarMoney();

    // Ends an order of a run with a state (and error); it was executed with its kind, and a
    // collective order passes the state to its parts.
    void Markiere(CZahlungsSatz* satz, short status, short fehler);

    // The print forms the form road uses (not owned); the module's own ones by default and
    // for null.
    void SetFormularDruck(CZvkFormularDruck* druck);
    // Whether the print utility server was found at the last Init.
    bool IsDruckServerVorhanden() const { return m_bDruckServer; }
    // The full path of DTAUS file i (0 or 1) of the last run; empty when it was not written.
    CString GetDtaPfad(int i) const { return i >= 0 && i < 2 ? m_strDtaPfad[i] : CString(); }

    CLogin m_login;
    DtaBegleitzettel m_begleitzettel[2];
    short m_nDtaDateien;
    short m_nDtaLastschrift;
    CString m_strFormScheck;
    CString m_strFormUeberweisung;
    CString m_strFormLastschrift;
    CString m_strFormEU;
    CString m_strDtaVerzeichnis;
    CString m_strSchecknummer;
    CString m_strReserve;
    HGLOBAL m_hDevMode[4];
    HGLOBAL m_hDevNames[4];
    char m_cFehler;
    CString m_strFontNormal;
    int m_nFontNormalStil;
    int m_nFontNormalGroesse;
    CString m_strFontOCR;
    int m_nFontOCRStil;
    int m_nFontOCRGroesse;
    CString m_strMoneyAll;
    CString m_strMoneyDruck;
    CString m_strMoneyDta;
    CString m_strMoneyOnline;
    bool m_bTxnLoeschen;

    // The stored online transactions paying the order would settle: its own, and a collective
    // order's those of its open parts.
    std::vector<long> OnlineTransaktionenVon(const CZahlungsSatz& satz) const;
    // Open orders (and parts) bound to a stored transaction that leaves, or that another order
    // (`behaelt`) took over with its own amount, lose it.
    void LoeseOnlineTransaktion(long id, const CZahlungsSatz* behaelt = NULL);
    // Every order (and part) bound to a stored transaction the bank executed is paid by it, by
    // the online kind, whether it is paid in this run or not (invoices sharing it); gives the
    // amount they carry together.
    double BezahleDurchOnlineTransaktion(long id);
    // Marks the order paid by the online kind of this list (transfer or direct debit), as the bank
    // executed its stored transaction; a collective order's open parts take its state and kind.
    void MarkiereOnlineBezahlt(CZahlungsSatz* satz);
    // Marks the order paid so, as its stored transaction was found executed when it was stored
    // again before the run: a run given only such orders has nothing left to pay and succeeds.
    void MarkiereVorDemLaufAusgefuehrt(CZahlungsSatz* satz);

private:
    CZahlungsVerkehr(const CZahlungsVerkehr&) = delete;
    CZahlungsVerkehr& operator=(const CZahlungsVerkehr&) = delete;

    void Konstruiere(CQVAppBase* app);
    void FreigebenDrucker(int slot);
    static void LeseDruckerNamen(HGLOBAL devNames, CString& device, CString& driver);
    int DruckerSlot() const;
    void PruefeDruckServer();
    short PruefeAbsender(bool mitIban, short& warnung) const;
    bool MeldeAbsenderFehler(bool mitIban);
    CString LaufAbsenderName() const;
    int BezahlePerDTALauf();
    int BezahleOnlineAdapter();
    int BezahleNachArt();
    bool HatBereiteMitOnlineTransaktion() const;
    bool AlleGewaehltenVorDemLaufAusgefuehrt() const;
    void VergissVorDemLaufAusgefuehrte();
    std::vector<std::pair<const CZahlungsSatz*, long>> HalteOnlineUngeklaerteZurueck(COnlineAdapter& gespeicherte);
    int GespeicherterStand(COnlineAdapter& gespeicherte, const CZahlungsSatz& satz) const;
    // Whether the collective order has an open part with (or without) a stored online
    // transaction of its own.
    bool HatOffenenTeil(const CZahlungsSatz& sammel, bool mitOnlineTransaktion) const;
    void NimmBezahltenTeilAus(const CZahlungsSatz& teil);
    bool DtaVerzeichnisGueltig();
    bool DtaFrage(short waehrung, int anzahl, const CString& dateiName);
    CString FreierDtaDateiName();
    bool HatDtaBezahlte() const;
    int DruckeFormular(CZahlungsSatz& satz);
    int SchreibeDtaDatei(short waehrung);
    int DruckeGruppe(const CString& gruppe, const CString& formular, HGLOBAL devNames, HGLOBAL devMode,
                     CObList* zahlungen);
    int DtaDateien();
    int DruckeGruppen();
    // Runs a part of a run, or the run (they nest): the outermost clears the fault flag, so that
    // it tells of this call (the host's own call for one group or file among them), and once it
    // is over, the parts whose
    // orders all had the amount 0 are told, and the run counts as paying only zero amounts
    // (fault flag 2) when no part paid anything else and nothing failed.
    int InTeilen(const std::function<int()>& lauf);
    void MerkeNullTeil(const CString& name);
    void MeldeNullTeile();
    void MeldeOffeneDerDatei(short waehrung, const CString& dateiName);
    int MeldeLauf(UINT textId, UINT typ);
    bool SammelWaehrungenEinheitlich();
    int HaengeSammelUndTeileAn(CZahlungsSatz* sammel);
    void EntferneEinfuegemodus(BYTE modus);

    // The print forms of the form road: the executor's own standard forms, or the host's.
    std::unique_ptr<CZvkFormularDruck> m_standardDruck;
    CZvkFormularDruck* m_pFormularDruck;
    bool m_bDruckServer;
    CString m_strDtaPfad[2];
    int m_nDtaDateiImLauf;
    // The files of this executor's DTAUS runs, whose orders were marked paid.
    CStringList m_bezahlteDtaDateien;
    // The parts of the run under way (InTeilen): how deep they nest, whether one paid an order
    // with an amount, and the names of those that held only zero amounts, as the user is told.
    struct NullTeile {
        int tiefe = 0;
        bool bezahlt = false;
        CStringList namen;
    } m_nullTeile;
};

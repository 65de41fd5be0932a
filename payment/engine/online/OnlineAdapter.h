#pragma once
// The adapter to the online-banking components: log-in of the online object and the transaction
// database, registration of the program, the transfer documents, storing and reading
// transactions, the online payment run and the statement download.
#include "framework.h"
#include "core/msxml.h"
#include "remitto_export.h"
#include "OnlineComponents.h"
#include <map>
#include <utility>
#include <vector>

class CZahlungsVerkehr;
class CZahlungsSatz;
class COnlineAnzeige;

typedef _com_ptr_t<_com_IIID<ROZURIDEVIRIVERARaz::IQorOnline3, &IID_IQorOnline3>> IQorOnline3Ptr;
typedef _com_ptr_t<_com_IIID<ZOZORAZIZar::IQorTxnDB, &IID_IQorTxnDB>> IQorTxnDBPtr;

// Result of a payment run whose online session the user cancelled (the cancel flag stays set).
const long ONLINE_SITZUNG_ABGEBROCHEN = HRESULT_FROM_WIN32(ERROR_CANCELLED);

// Result of a statement download that found no bookings in the period: it succeeded, with
// nothing to show.
const long ONLINE_KEINE_UMSAETZE = 1;

// Keep the dial-up connection after the run (set by the payment kind page).
REMITTO_API extern bool g_bVerbindungHalten;

class REMITTO_API COnlineAdapter : public CCmdTarget {
public:
    COnlineAdapter();
    explicit COnlineAdapter(long programId);
    explicit COnlineAdapter(CZahlungsVerkehr* zv);
    virtual ~COnlineAdapter();

    void SetZahlungsVerkehr(CZahlungsVerkehr* zv) { m_pZahlungsVerkehr = zv; }
    void SetTxnDeleteState(bool loeschen) { m_bLoeschen = loeschen; }

    long SetProgramID(long id, const char* name);
    long GetProgramID();
    // Registers the program with the id of the host's profile (section "ONLINEMODUL", value
    // "ProgramID", default -1) and writes back an id the database assigned.
    void UebernehmeProgrammId();
    BOOL SetSingleTransactionMode(bool on);

    // The TRANSACTIONS document of a WHERE text; empty without database.
    CString SelectTransactions(const CString& selection);
    // The WHERE text of the sender's stored transactions: this program's, stored from the sender's
    // account. The run's selections and claims and the single-payment page's list share it, so
    // that a transaction is the sender's whatever name it was stored under (the company renamed
    // since, a name the database keeps without its trailing blanks). Empty when the database
    // cannot tell the account.
    CString AbsenderTransaktionen();
    // The KONTEN document of a KONTO document's account; empty when unknown.
    CString SelectAccount(const CString& kontoDocument, bool anlegen);
    long DeleteTransaction(int id);
    // Stores the user's single transactions (0 when every order was stored); a refused one is
    // told in a box owned by the top-level window of `besitzer` (none: no owner).
    long UpdateZahlungsListe(CObList* zahlungen, CWnd* besitzer = NULL);

    // What became of a stored transaction whose state a run could not read: ZVK_STATUS_BEZAHLT
    // when the bank executed it, ZVK_STATUS_OFFEN when it did not (its record is removed, so that
    // its orders may be paid anew), ZVK_STATUS_FEHLER while that is not known (the database does
    // not read, another run holds the transaction, or it has left the database). `betrag` is
    // what the orders bound to it that the caller knows carry together: an executed one keeps
    // its record unless they carry its whole amount, for an order bound to it elsewhere has yet
    // to learn that it was paid.
    int KlaereGespeicherte(long id, double betrag);
    // What another road may do with the orders of a stored transaction: ZVK_STATUS_OFFEN when the
    // database says the bank did not execute it (stored for later, refused or not executed), so
    // that they may be paid; it is then claimed by this adapter until GibAnspruchFrei, so that no
    // online run sends it meanwhile. ZVK_STATUS_BEZAHLT when the bank executed it: they are paid.
    // ZVK_STATUS_FEHLER when it may have been paid (its state cannot be read, another run holds it
    // or it has left the database).
    int BeanspruchtFuerAnderenWeg(long id);
    // Removes a transaction this adapter claims (one whose orders another road paid), trying
    // again when the database refuses; one it does not claim stays. One the database still does
    // not remove stays claimed when the others are given back: given back as open, an online run
    // could send it and pay its orders twice.
    void LoescheBeanspruchte(long id);
    // Gives back every transaction this adapter claimed, trying again when the database refuses.
    // Where it still refuses they stay claimed, which keeps them from being sent elsewhere, and
    // the user is told (in a box owned by the top-level window of `besitzer`) which they are and
    // whether the bank executed them, did not, or is not known to have; in the same box, which of
    // those another road paid the database did not remove (but of the user's own single
    // transfers, which the single-payment page removes and tells of itself).
    void GibAnspruchFrei(CWnd* besitzer = NULL);

    // 0 for a completed run in which every order was stored and executed with results;
    // ONLINE_SITZUNG_ABGEBROCHEN after a cancelled session; else E_FAIL or a component's code.
    long Bezahle();
    // 0 after the statement was shown, ONLINE_KEINE_UMSAETZE when the period has no bookings,
    // else an error.
    long GetStatements();

    static CString GetDatabaseName();
    // The database log-in: what the host set, else the settings "DBBenutzer" and "DBPasswort" of
    // section "ONLINEMODUL" (defaults "admin" and "qzw").
    static CString GetUserName();
    static CString GetPassword();

    static CString m_strUserName;
    static CString m_strPassword;
    static HWND m_hWndSheet;
    static char m_buffer[32];
    static bool m_bEigeneOnlineUeberweisungen;
    static bool m_bOnlineSessionCanceled;
    static bool m_bProgramTableUpdated;
    // Shows the result protocol, the statement and the hint of a run (the wizard's dialogs); null:
    // nothing is shown.
    static COnlineAnzeige* m_pAnzeige;

protected:
    IQorOnline3Ptr GetIQorOnlinePtr();
    long InitIQorOnline();
    IQorTxnDBPtr GetIQorTxnDB();
    long ConnectDB();
    long DisconnectDB();
    CString GetCompanyName() const;
    BSTR CreateTransactionTemplate();
    BSTR CreateTransaction(CZahlungsSatz* satz, BSTR vorlage, long status);
    void OnlineInfoMessageBox(const char* format, int nummer, CObList* gruppe);
    long HandleComException(const char* format, const _com_error& e);
    long HandleXXXException(const char* text);

    long InternalBezahle(CObList* gruppe, BSTR vorlage, IXMLDOMDocument2* ergebnis);
    long GoTransactionOnline(CObList* gruppe);

private:
    COnlineAdapter(const COnlineAdapter&) = delete;
    COnlineAdapter& operator=(const COnlineAdapter&) = delete;

    void Konstruiere(long programId, CZahlungsVerkehr* zv);
    long Speichere(CZahlungsSatz* satz, BSTR vorlage, long status, bool einfuegen);
    bool KenneAbsenderKonto();
    CString SenderBedingung() const;
    CString GespeicherteIds() const;
    void SetzeSessionMode(int gruppe, int gesendet, int anzahl);
    void LoescheNichtAusgefuehrte(CObList* gruppe);
    void MeldeAbbruch(CObList* gruppe, int gesendet, int nichtAusgefuehrt, bool abgebrochen);
    bool SitzungAbgebrochen();
    void LeseZustaende(CObList* gruppe, bool abgebrochen);
    bool PruefeGespeicherte(CZahlungsSatz* satz);
    bool UebernimmGespeicherte(CZahlungsSatz* satz);
    static CString Zweck(const CString& erste, const CString& zweite);
    // What the database says of a stored transaction (TXN_ZURUECKGESTELLT: the user's own transfer
    // stored for later, 99; TXN_ANDERER_ABSENDER: stored by this program from another sender account).
    enum {
        TXN_UNBEKANNT,
        TXN_FEHLT,
        TXN_OFFEN,
        TXN_AUSGEFUEHRT,
        TXN_ABGELEHNT,
        TXN_VERGEBEN,
        TXN_ZURUECKGESTELLT,
        TXN_ANDERER_ABSENDER
    };
    // A stored transaction this adapter claimed, as the database holds it: receiver, amount,
    // purpose (Zweck), and the state last read (TXN_...).
    struct Anspruch {
        CString empfaenger;
        double betrag = 0;
        CString zweck;
        int stand = TXN_UNBEKANNT;
        // Whether the bank is known not to have executed it.
        bool NichtAusgefuehrt() const
        {
            return stand == TXN_OFFEN || stand == TXN_ABGELEHNT || stand == TXN_ZURUECKGESTELLT;
        }
        // Receiver and amount as the database holds them; the transaction's number when it could
        // not be read.
        CString Bezeichnung(long id) const;
    };
    int StandVon(const CString& auswahl, Anspruch* gelesen = NULL);
    CString EinAuftrag(long id) const;
    static CString IdText(const CList<long, long>& ids);
    void LoescheAusgefuehrte();
    long BezahleGruppe(CObList* gruppe, BSTR vorlage, IXMLDOMDocument2* ergebnis);
    int Beanspruche(long id);
    void MerkeAusgefuehrte(long id, double bezahlt);
    bool TraegtGanz(long id, double betrag) const;
    bool IstGespeichertFuer(long id, const CZahlungsSatz& satz) const;
    bool EntferneBeanspruchte(long id);
    bool GibAnspruchFreiAnDatenbank();
    bool FuehreBeharrlichAus(const CString& sql);
    void MeldeGehaltene(CWnd* besitzer, bool freigegeben) const;
    bool KlaereTeile(CZahlungsSatz* sammel);
    bool EntferneGeteilte(long id, const CZahlungsSatz& satz);
    void HalteZurueck(long id, CStringList* namen, const CZahlungsSatz& satz);
    void MeldeZurueckgehaltene();
    void UebernehmeErgebnis(IXMLDOMDocument2* ergebnis, CObList* auftraege);
    void MeldeNichtAufgeraeumte();
    long SendeGruppen(IXMLDOMDocument2* protokoll);
    void BeendeSitzung();
    long BrichAb(long code);
    long LaufErgebnis(long code) const;
    void SchreibeErgebnisDatei(IXMLDOMDocument2* ergebnis);
    void ZeigeErgebnis(IXMLDOMDocument2* ergebnis);
    void MeldeProtokollFehlt() const;
    CString ZustaendeDerGesendeten(const CObList* gruppe) const;
    void AktualisiereKontoName();
    CString FuelleKontoauszug();

    CString m_strProgramName;
    IQorOnline3Ptr m_pOnline;
    IQorTxnDBPtr m_pTxnDB;
    long m_lProgramId;
    CZahlungsVerkehr* m_pZahlungsVerkehr;
    CList<long, long> m_gespeichert;
    // The stored transactions of the group the bank did not execute (read back after a run).
    CList<long, long> m_nichtAusgefuehrt;
    // Those the bank executed, as read into their orders (their records may go), and those
    // whose state could not be read (their records stay).
    CList<long, long> m_ausgefuehrt;
    CList<long, long> m_unbekannt;
    // Paid on another road, but still in the database: they keep this adapter's claim.
    CList<long, long> m_nichtGeloescht;
    // The stored transactions of the group whose check found their state not known or another
    // run holding them, or whose record, shared with orders not paid now, could not be removed:
    // an order sharing one (an invoice of a collective order) is not sent either. Each with the
    // list that names such an order to the user (none where the user was told of all of them).
    std::map<long, CStringList*> m_ungeklaert;
    // The receivers of the group's orders that another run holds or paid, of those whose stored
    // transaction's state could not be read, of those whose stored transaction is another sender
    // account's, and of those the database did not store: they are not sent.
    CStringList m_anderweitig;
    CStringList m_ungelesen;
    CStringList m_andererAbsender;
    CStringList m_nichtGespeichert;
    // What the clean-up after the executions left in the database, for the user: the executed
    // transfers whose records stay, and the user's own transfers the bank refused that could not
    // be stored for later again (the single-payment page does not offer them any more).
    CStringList m_bleibenAusgefuehrt;
    CStringList m_bleibenAbgelehnt;
    // The orders the run sent, each with the state of its transaction as read back (TXN_...).
    std::vector<std::pair<const CZahlungsSatz*, int>> m_gesendet;
    // The stored transactions this adapter claims, until its claims are given back.
    std::map<long, Anspruch> m_ansprueche;
    // This adapter's mark on the stored transactions it claimed (DBState), one of the run marks
    // (ONLINE_ANSPRUCH_KLEINSTER to ONLINE_ANSPRUCH_GROESSTER); any other value means that no
    // run holds a transaction.
    long m_lAnspruch;
    // The sender account's id in the database (fk_A_Account), -1 while not known.
    long m_lAbsenderKonto;
    CString m_strIds;
    bool m_bInArbeit;
    bool m_bNichtGespeichert;
    // A transaction of the run whose state could not be read: the run has not succeeded.
    bool m_bZustandUnbekannt;
    bool m_bLoeschen;
    bool m_bReset;
};

// Marks the payments of a scope as the user's own single transfers (COnlineAdapter::
// m_bEigeneOnlineUeberweisungen) and gives the flag back as it was however the scope is left,
// an exception included.
class COnlineEigeneUeberweisungen {
public:
    COnlineEigeneUeberweisungen() : m_bVorher(COnlineAdapter::m_bEigeneOnlineUeberweisungen)
    {
        COnlineAdapter::m_bEigeneOnlineUeberweisungen = true;
    }
    ~COnlineEigeneUeberweisungen() { COnlineAdapter::m_bEigeneOnlineUeberweisungen = m_bVorher; }

private:
    COnlineEigeneUeberweisungen(const COnlineEigeneUeberweisungen&) = delete;
    COnlineEigeneUeberweisungen& operator=(const COnlineEigeneUeberweisungen&) = delete;

    const bool m_bVorher;
};

#pragma once
// One payment order.
#include "framework.h"
#include "foundation/dates/cdate.h"
#include "remitto_export.h"
#include "ZvkCodes.h"
#include <new>

// Insert modes of an order (Einfuegemodus).
enum {
    ZVK_EINFUEGEN_NORMAL = 0,
    ZVK_EINFUEGEN_MARKIERT = 1,     // picked while sorting or regrouping, removed afterwards
    ZVK_EINFUEGEN_KOPIE = 2,        // appended while sorting or regrouping
    ZVK_EINFUEGEN_UNGEPRUEFT = 3    // inserted without comparing land and kind, without validation
};

// State of an order.
enum { ZVK_STATUS_OFFEN = 0, ZVK_STATUS_BEZAHLT = 1, ZVK_STATUS_FEHLER = 2 };

// The data of one payment order, as a new order has it (the order date is set by the order).
struct ZahlungsSatzDaten {
    char m_cArt = ZA_KEINE;             // ZahlungsArt
    char m_cArtBezahlt = 0;             // kind the order was executed with
    short m_nFehler = 0;
    short m_nStatus = ZVK_STATUS_OFFEN;
    long m_lSammelKey = 0;
    long m_lSammelFlag = 0;
    long m_lBLZ = 0;
    CString m_strKonto;
    CString m_strPLZ;
    CString m_strOrt;
    CString m_strStrasse;
    CString m_strBank;
    CString m_strTextKey;
    long m_lHost1 = 0;                  // written twice at the end of GetOnlineString
    long m_lHost2 = 0;
    long m_lHost3 = 0;                  // "PK-Nr" of the payment proposal
    long m_lHost4 = 0;
    CString m_strHost1;
    CString m_strHost2;                 // second to last field of GetMoneyString
    CString m_strHost3;                 // last field of GetMoneyString
    long m_lHost5 = 0;
    CString m_strName1;
    CString m_strName2;
    CString m_strVerwendung1;
    CString m_strVerwendung2;
    CDate m_datAuftrag;
    CDate m_datHost;
    long m_lHostNr = -1;
    CString m_strHostText;
    CDate m_datFaellig;
    double m_dAbzug = 0;                // amount before deduction minus the payment
    double m_dHostBetrag = 0;
    long m_lOnlineTxnId = -1;
    BYTE m_bEinfuegemodus = ZVK_EINFUEGEN_NORMAL;
    BYTE m_bHostFlag = 1;
    CString m_strIBAN;
    CString m_strBIC;
    double m_dBetrag = 0;
    short m_nWaehrung = BK_UNGUELTIG;   // BetragKennung
    CString m_strLfdNummer;
    short m_nLand = LAND_DEUTSCHLAND;   // LandCode
    int m_nCheckFlag = 0;               // CheckFlag
    CString m_strWaehrung;
    long m_lReady = 1;
    char m_cLastschrift = 0;
    BYTE m_bActive = 1;
    CString m_strHashId;
    CString m_strKundenLiefNr;
};

class REMITTO_API CZahlungsSatz : public CObject, public ZahlungsSatzDaten {
    DECLARE_DYNAMIC(CZahlungsSatz)
public:
    CZahlungsSatz();
    CZahlungsSatz(char art, short land);
    CZahlungsSatz(const CZahlungsSatz& other);
    virtual ~CZahlungsSatz();

    void Init(short land);

    // Found executed by the bank when it was stored again before the run (the single-payment
    // page's storing), as opposed to paid by an earlier run; the run's copy carries it, the run
    // forgets it.
    bool m_bVorDemLaufAusgefuehrt = false;
    CZahlungsSatz& operator=(const CZahlungsSatz& other);

    // Orders are made and freed in great numbers (every insertion copies one): they take their
    // memory from a fixed-size allocator of their own; objects of derived classes from the heap.
    static void* operator new(size_t groesse);
    static void* operator new(size_t groesse, const std::nothrow_t&) noexcept;
    static void operator delete(void* p) noexcept;
    static void operator delete(void* p, const std::nothrow_t&) noexcept;

    int SetSatz(CString name1, CString name2, CString konto, CString bank, long blz, double betrag,
                short waehrung, CString verwendung1, CString verwendung2, CString textKey);
    int SetSatzEU(CString name1, CString name2, CString iban, CString bic, double betrag, short waehrung,
                  CString verwendung1, CString verwendung2, CString textKey);
    int SetName(CString name1, CString name2);
    int SetVerwendung(CString verwendung1, CString verwendung2);
    int SetBank(CString konto, CString bank, long blz, CString iban, CString bic);
    int SetBankEU(CString iban, CString bic);

    void SetBetrag(double betrag, short waehrung);
    double GetBetrag() const { return m_dBetrag; }
    short GetBetragKennung() const { return m_nWaehrung; }

    int SetLand(short land);
    void SetCheckFlag(int flags) { m_nCheckFlag = flags; }
    int SetLfdNummer(CString nummer);
    void SetHashId(const CString& id) { m_strHashId = id; }
    void SetKundenLiefNr(CString& nummer) { m_strKundenLiefNr = nummer; }
    CString GetKundenLiefNr() const { return m_strKundenLiefNr; }

    void MarkAsSammelTeil(long key) { m_lSammelKey = key; }
    bool IsSammel() const { return m_lSammelFlag == 1; }
    bool IsSammelTeil() const { return !IsSammel() && m_lSammelKey != 0; }
    void MarkAsLastschrift(int lastschrift) { m_cLastschrift = lastschrift ? 1 : 0; }
    bool IsLastschrift() const { return m_cLastschrift != 0; }
    void ActivateZSatz(bool active) { m_bActive = active ? 1 : 0; }
    bool IsZSatzActive() const { return m_bActive != 0; }

    bool ReadyToPay() const;
    bool IsUeberweisungGehalt() const;
    bool IsUeberweisungVWL() const;
    bool IsUeberweisungEU() const;

    short CheckBankVerbindung();
    short CheckSatz();

    int ErrorMsg(CString caption, int fragen) const;
    int ErrorMsg2(CString caption, CString zusatz) const;

    CString GetInfoString() const;
    CString GetMoneyString() const;
    CString GetOnlineString() const;

private:
    void Datiere(short land);
    short Fehler(short code);
    short CheckEUBankVerbindung();
    short CheckBetragsGrenze() const;
    bool IstTextKey(const char* key) const;
};

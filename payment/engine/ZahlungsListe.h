#pragma once
// A list of payment orders with the sender's bank connection.
#include "framework.h"
#include "foundation/dates/cdate.h"
#include "remitto_export.h"
#include "ZvkCodes.h"
#include <vector>

class CZahlungsSatz;
class CSuchMask;

// Sort orders of a list.
enum {
    ZVK_SORT_KEINE = 0,
    ZVK_SORT_BETRAG = 1,
    ZVK_SORT_VERWENDUNG = 2,
    ZVK_SORT_NAME = 3,
    ZVK_SORT_WAEHRUNG = 4
};

class REMITTO_API CZahlungsListe {
public:
    CZahlungsListe();
    explicit CZahlungsListe(int art);
    ~CZahlungsListe();

    void Init();

    int SetLand(short land);
    short GetLand() const { return m_nLand; }
    int SetZahlungsArt(char art);
    char GetZahlungsArt() const { return m_cArt; }
    void SetSortFlag(short sortierung) { m_nSortierung = sortierung; }
    void SetCheckFlag(int flags) { m_nCheckFlag = flags; }
    bool IsZvkLastschrift() const;

    void SetAbsenderBankVerb(CString name, CString konto, long blz, CString bank, CString name2, CString iban);
    void SetAbsenderAdresse(CString strasse, CString plz, CString ort);

    int InsertZahlung(CZahlungsSatz* satz);
    // Appends a copy of an order that is already paid, whatever the list's land, kind or
    // direct-debit flag: it is not paid again, but whoever reads the list learns of the payment.
    int BehalteBezahlte(const CZahlungsSatz& satz);
    POSITION GetHeadPosition() const { return m_zahlungen.GetHeadPosition(); }
    CZahlungsSatz* GetNextZahlung(POSITION& pos) const;
    int GetCount() const { return static_cast<int>(m_zahlungen.GetCount()); }
    int LoescheZahlung(POSITION pos);
    void LoescheZahlungen();

    void SortList();
    CZahlungsSatz* FindMax(CSuchMask* maske);

    bool ContainsZahlungOfKenn(CString textKey) const;
    // Whether at least one order is ready to pay (ReadyToPay).
    bool HatBereiteZahlung() const;
    int GetCurrencyCnt(short& dem, short& eur, short& ats) const;

    void SetKontoAuszugMode(bool an) { m_bKontoAuszug = an; }
    bool IsKontoAuszugMode() const { return m_bKontoAuszug; }
    void SetVonBisDatum(const CDate& von, CDate bis);
    CDate GetVonDatum() const { return m_datVon; }
    CDate GetBisDatum() const { return m_datBis; }
    void SetEinzelTransaktionsModus(bool an) { m_bEinzelTransaktion = an; }
    bool IsEinzelTransaktionsModus() const { return m_bEinzelTransaktion; }

    CString m_strAbsName;
    CString m_strAbsName2;
    CString m_strAbsKonto;
    long m_lAbsBLZ;
    CString m_strAbsKontoTitel;     // the account's name in StarMoney
    CString m_strAbsBank;
    CString m_strAbsIBAN;
    CString m_strAbsStrasse;
    CString m_strAbsPLZ;
    CString m_strAbsOrt;
    int m_nCheckFlag;
    short m_nSammelOnline;
    bool m_bEinzelTransaktion;
    CObList m_zahlungen;
    short m_nLand;
    char m_cArt;
    CDate m_datVon;
    CDate m_datBis;
    short m_nSortierung;
    bool m_bKontoAuszug;

protected:
    // Appends an order the list takes over; on failure it is deleted and 0 returned.
    int HaengeAn(CZahlungsSatz* kopie);

private:
    CZahlungsListe(const CZahlungsListe&) = delete;
    CZahlungsListe& operator=(const CZahlungsListe&) = delete;

    enum { VORAUS_TEXTE = 4, VORAUS_SATZ = 8, VORAUS_EINTRAG = 12 };

    bool Nimmt(CZahlungsSatz* satz) const;
    void LiesVoraus(POSITION pos) const;
    void ErsetzeReihenfolge(const std::vector<CZahlungsSatz*>& reihenfolge);
};

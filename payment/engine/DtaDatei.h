#pragma once
// Writer of one DTAUS exchange file: German 128-byte records or Austrian 120-byte records.
#include "framework.h"
#include "remitto_export.h"
#include "DtaSumme.h"
#include "foundation/files/QvReplaceFile.h"
#include <memory>
#include <vector>

// Summary of a written file, handed back by CDtaDatei::Close.
struct DtaBegleitzettel {
    long lAnzahl;
    char szSummeDM[14];
    char szSummeEUR[14];
    char szSummeKonto[18];
    char szSummeBLZ[18];
    short nWaehrung;
};

enum {
    DTA_TEXT_LAENGE = 27,
    DTA_KONTO_LAENGE = 21,
    DTA_MAX_VERWENDUNG = 14,      // purpose line 1 and 13 extension lines: all that a C record holds
    DTA_VERWENDUNG_ZEILEN = 16    // rows of an order record: a longer purpose is refused, not cut
};

// One payment as the writer takes it; the purpose lines end with an empty line. The writer
// reads each text field at most up to its size, terminated or not.
struct DtaAuftrag {
    char szName1[DTA_TEXT_LAENGE + 1];
    char szName2[DTA_TEXT_LAENGE + 1];
    char szKonto[DTA_KONTO_LAENGE + 1];
    long lBLZ;
    double dBetrag;
    short nWaehrung;
    char szVerwendung[DTA_VERWENDUNG_ZEILEN][DTA_TEXT_LAENGE + 1];
};

class CZahlungsSatz;

// The order record of an order as the executor hands it over: names and the first two purpose
// lines cut to 27 characters, the account without blanks cut to 21.
REMITTO_API DtaAuftrag DtaAuftragAus(const CZahlungsSatz& satz);

// Error codes of the writer besides the order codes of GetFehlerTextId.
enum {
    DTA_ERR_DATEI = -1,
    DTA_ERR_NICHT_INITIALISIERT = -2,
    DTA_ERR_KEIN_VORSATZ = -3,
    DTA_ERR_NUR_EIN_VORSATZ = -4,
    DTA_ERR_KEINE_ZAHLUNGEN = -5,
    DTA_ERR_KEIN_NACHSATZ = -6,
    DTA_ERR_NACHSATZ_GESCHRIEBEN = -7,
    DTA_ERR_UEBERLAUF_ANZAHL = -8,
    DTA_ERR_UEBERLAUF_BETRAG = -9,
    DTA_ERR_UEBERLAUF_KONTO = -10,
    DTA_ERR_UEBERLAUF_BLZ = -11,
    DTA_ERR_PUFFER_UEBERLAUF = -12,
    DTA_ERR_UNGUELTIGER_WERT = -13,
    DTA_ERR_ZU_VIELE_ZEILEN = -14,
    DTA_ERR_NICHT_UEBERSCHREIBEN = -100
};

// The records go into a temporary file beside "DTAUS1", which Close moves over "DTAUS1" once
// the trailer is written; after any error the temporary file is removed and an existing
// "DTAUS1" stays as it was.
class REMITTO_API CDtaDatei {
public:
    CDtaDatei();
    ~CDtaDatei();

    void SetLand(short land);
    void SetWaehrung(short waehrung);
    void SetUmlautErweitern(int erweitern) { m_nUmlautErweitern = erweitern; }

    // The file is "DTAUS1" unless another name is given.
    int Open(CString verzeichnis, short lastschrift, const char* dateiName = "DTAUS1");
    int WriteASatz(CString name, CString konto, long blz);
    int WriteCSatz(const DtaAuftrag& auftrag, const char* textKey);
    int WriteESatz();
    int Close(DtaBegleitzettel* zettel);
    void ShowError();
    // The message text of an error code (file errors by their cause).
    static CString FehlerText(short fehler, short land, short dateiFehler);

    short GetError() const { return m_nFehler; }
    short GetFileCause() const { return m_nDateiFehler; }
    const CString& GetPath() const { return m_strPfad; }
    long GetCount() const { return m_lAnzahl; }

    // A text in the DTAUS character set: upper-case letters, digits and " .,&-+*%/$".
    CString ConvertText(const char* text) const;

private:
    enum { PUFFER_GROESSE = 64 * 1024 };

    CDtaDatei(const CDtaDatei&) = delete;
    CDtaDatei& operator=(const CDtaDatei&) = delete;

    bool IstOesterreich() const;
    bool UmlauteErweitern() const { return m_nUmlautErweitern == 1 || IstOesterreich(); }
    int SatzLaenge() const;
    void BeginneVorgang();
    CString Caption() const;
    short ReihenfolgeFehler() const;
    short PruefeAuftrag(const DtaAuftrag& auftrag) const;
    int Fehler(short code);
    bool Dateifehler(LONG osFehler);
    bool OeffneTemporaer();
    bool Ersetze();
    void SchliesseDatei();

    bool BuildASatz();
    bool BuildASatzAT();
    bool BuildCSatz(const DtaAuftrag& auftrag, const char* textKey);
    void AbsenderFelder(char* satz);
    bool BuildCSatzAT(const DtaAuftrag& auftrag);
    bool BuildESatz();
    bool BuildESatzAT();
    bool FormatSumme(const CDtaSumme& summe, int breite, short fehler, CString& text);

    int Konvertiere(const char* text, char* ziel, int laenge) const;
    bool Pruefe(int position, int laenge);
    bool PutKonstante(int position, const char* text);
    bool PutText(int position, const char* text, int laenge);
    bool PutAbsName(int position);
    bool PutKontoNr(int position, const char* text, bool summieren);
    bool PutBLZ(int position, long blz, int breite, bool summieren);
    bool PutBetrag(int position, double betrag, short waehrung, bool summieren);
    bool PutDatum(int position);
    bool PutZahl(int position, long wert, int breite);
    bool PutZiffern(int position, ULONGLONG wert, int breite);
    // The fields written at a place in memory, the German C record straight into the buffer.
    void FeldText(char* feld, const char* text, int laenge) const;
    void FeldAbsName(char* feld);
    int KontoBreite() const;
    bool FeldKontoNr(char* feld, const char* text, bool summieren);
    bool FeldBLZ(char* feld, long blz, int breite, bool summieren);
    bool FeldBetrag(char* feld, double betrag, short waehrung, bool summieren);
    bool FeldZiffern(char* feld, ULONGLONG wert, int breite);
    char* Platz(UINT laenge);
    bool Schreibe(const char* daten, UINT laenge);
    bool LeerePuffer();
    bool WriteRecord();
    bool WriteEndOfFile();

    short m_nFehler;
    short m_nDateiFehler;
    short m_nLand;
    short m_nWaehrung;
    int m_nUmlautErweitern;
    char m_satz[129];
    CString m_strAbsName;
    char m_absNameFeld[DTA_TEXT_LAENGE];    // the sender's name converted for the C records
    int m_nAbsNameErweitert;                // umlauts expanded in it (1) or not (0); -1 not yet converted
    char m_absenderFelder[8 + 18];          // the sender's bank code, bank code and account as a C record has them
    bool m_bAbsenderFelder;                 // m_absenderFelder formatted
    CString m_strAbsKonto;
    long m_lAbsBLZ;
    short m_nLastschrift;
    CString m_strCaption;
    char m_szAuftragName[DTA_TEXT_LAENGE + 1];    // the order being written, for the caption when m_strCaption is empty
    long m_lAnzahl;
    CDtaSumme m_summeDM;
    CDtaSumme m_summeEUR;
    CDtaSumme m_summeKonto;
    CDtaSumme m_summeBLZ;
    CString m_strSummeDM;
    CString m_strSummeEUR;
    CString m_strSummeKonto;
    CString m_strSummeBLZ;
    CString m_strPfad;
    std::unique_ptr<CQvReplaceFile> m_pErsatz;    // the new file until it replaces "DTAUS1"
    std::vector<char> m_puffer;    // records not yet in the file: the first m_nGepuffert bytes
    size_t m_nGepuffert;
    bool m_bASatz;
    bool m_bESatz;
    bool m_bOffen;
};

// CDtaDatei: the German and Austrian records.
#include "DtaDatei.h"
#include "DtaFeld.h"
#include "ZvkCodes.h"

namespace {

// One extension part of a German C record: type "01" (second name line) or "02" (purpose line).
struct Erweiterung {
    const char* typ;
    const char* text;
};

const int ERWEITERUNG_BREITE = 2 + DTA_TEXT_LAENGE;

int SammleErweiterungen(const DtaAuftrag& auftrag, Erweiterung* erweiterungen)
{
    int anzahl = 0;
    if (auftrag.szName2[0] != '\0')
        erweiterungen[anzahl++] = {"01", auftrag.szName2};
    for (int i = 1; i < DTA_MAX_VERWENDUNG && auftrag.szVerwendung[i][0] != '\0'; ++i)
        erweiterungen[anzahl++] = {"02", auftrag.szVerwendung[i]};
    return anzahl;
}

}

bool CDtaDatei::BuildASatz()
{
    const char* waehrung = m_nWaehrung == BK_EUR ? "1" : m_nWaehrung == BK_GEMISCHT ? "2" : " ";
    return PutKonstante(0, m_nLastschrift ? "0128ALK" : "0128AGK") && PutBLZ(7, m_lAbsBLZ, 8, false)
           && PutKonstante(15, "00000000") && PutText(23, m_strAbsName, DTA_TEXT_LAENGE) && PutDatum(50)
           && PutKontoNr(60, m_strAbsKonto, false) && PutKonstante(70, "0000000000")
           && PutKonstante(127, waehrung) && WriteRecord();
}

// The record and its extension blocks are formatted straight into the output buffer; they
// count as written only when all of it succeeded. The buffer is first filled with blanks, so
// texts are converted into it without padding.
bool CDtaDatei::BuildCSatz(const DtaAuftrag& auftrag, const char* textKey)
{
    Erweiterung erweiterungen[DTA_MAX_VERWENDUNG];
    int anzahl = SammleErweiterungen(auftrag, erweiterungen);
    // Two extensions fit into the second block, four into each further one.
    int bloecke = anzahl <= 2 ? 2 : 2 + (anzahl - 2 + 3) / 4;
    UINT laenge = 128 * bloecke;
    char* satz = Platz(laenge);
    if (satz == NULL)
        return false;
    memset(satz, ' ', laenge);
    bool eur = auftrag.nWaehrung == BK_EUR;
    bool absender = m_bAbsenderFelder;
    bool erweitern = UmlauteErweitern();
    // A debit file carries debit keys alone, a transfer file no empty one.
    const CString schluessel = ZvkBankTextKey(textKey, m_nLastschrift != 0);
    const char nullBetrag[] = "00000000000";
    if (!(FeldZiffern(satz, 187 + ERWEITERUNG_BREITE * anzahl, 4)
          && (absender || FeldBLZ(satz + 5, m_lAbsBLZ, 8, false)) && FeldBLZ(satz + 13, auftrag.lBLZ, 8, true)
          && FeldKontoNr(satz + 21, auftrag.szKonto, true)))
        return false;
    satz[4] = 'C';
    memcpy(satz + 31, "0000000000000", 13);
    DtaFeld::Konvertiere(schluessel, satz + 44, 5, erweitern);
    if (eur)
        memcpy(satz + 50, nullBetrag, 11);
    else if (!FeldBetrag(satz + 50, auftrag.dBetrag, auftrag.nWaehrung, true))
        return false;
    if (!(absender || (FeldBLZ(satz + 61, m_lAbsBLZ, 8, false) && FeldKontoNr(satz + 69, m_strAbsKonto, false))))
        return false;
    if (!eur)
        memcpy(satz + 79, nullBetrag, 11);
    else if (!FeldBetrag(satz + 79, auftrag.dBetrag, auftrag.nWaehrung, true))
        return false;
    DtaFeld::Konvertiere(auftrag.szName1, satz + 93, DTA_TEXT_LAENGE, erweitern);
    AbsenderFelder(satz);

    char* folge = satz + 128;
    FeldAbsName(folge);
    DtaFeld::Konvertiere(auftrag.szVerwendung[0], folge + 27, DTA_TEXT_LAENGE, erweitern);
    if (eur)
        folge[54] = '1';
    FeldZiffern(folge + 57, anzahl, 2);
    for (int i = 0; i < anzahl; ++i) {
        char* teil = i < 2 ? folge + 59 + ERWEITERUNG_BREITE * i
                           : folge + 128 * (1 + (i - 2) / 4) + ERWEITERUNG_BREITE * ((i - 2) % 4);
        memcpy(teil, erweiterungen[i].typ, 2);
        DtaFeld::Konvertiere(erweiterungen[i].text, teil + 2, DTA_TEXT_LAENGE, erweitern);
    }
    m_nGepuffert += laenge;
    return true;
}

// The sender's bank code (twice) and account in a C record are the same in every record of
// the file: formatted with the first one, copied into the others.
void CDtaDatei::AbsenderFelder(char* satz)
{
    if (m_bAbsenderFelder) {
        memcpy(satz + 5, m_absenderFelder, 8);
        memcpy(satz + 61, m_absenderFelder + 8, 18);
    } else {
        memcpy(m_absenderFelder, satz + 5, 8);
        memcpy(m_absenderFelder + 8, satz + 61, 18);
        m_bAbsenderFelder = true;
    }
}

bool CDtaDatei::FormatSumme(const CDtaSumme& summe, int breite, short fehler, CString& text)
{
    char buffer[24];
    if (!summe.Format(buffer, breite)) {
        m_nFehler = fehler;
        return false;
    }
    text = buffer;
    return true;
}

bool CDtaDatei::BuildESatz()
{
    bool ok = FormatSumme(m_summeDM, 13, DTA_ERR_UEBERLAUF_BETRAG, m_strSummeDM)
              && FormatSumme(m_summeEUR, 13, DTA_ERR_UEBERLAUF_BETRAG, m_strSummeEUR)
              && FormatSumme(m_summeKonto, 17, DTA_ERR_UEBERLAUF_KONTO, m_strSummeKonto)
              && FormatSumme(m_summeBLZ, 17, DTA_ERR_UEBERLAUF_BLZ, m_strSummeBLZ);
    // Both money sums are written as accumulated, so a mixed file's trailer matches its C records.
    return ok && PutKonstante(0, "0128E") && PutZahl(10, m_lAnzahl, 7) && PutKonstante(17, m_strSummeDM)
           && PutKonstante(30, m_strSummeKonto) && PutKonstante(47, m_strSummeBLZ)
           && PutKonstante(64, m_strSummeEUR) && WriteRecord();
}

bool CDtaDatei::BuildASatzAT()
{
    return PutKonstante(0, m_nLastschrift ? "89" : "49") && PutKonstante(2, "00000000000000")
           && PutKonstante(16, "00000000") && PutBLZ(24, m_lAbsBLZ, 7, false) && PutKonstante(31, "00000000000")
           && PutDatum(42) && PutKonstante(48, "000000") && PutKonstante(54, "0000000")
           && PutKontoNr(61, m_strAbsKonto, false) && PutText(72, m_strAbsName, DTA_TEXT_LAENGE)
           && PutKonstante(110, "00000000") && PutKonstante(118, "00") && WriteRecord();
}

bool CDtaDatei::BuildCSatzAT(const DtaAuftrag& auftrag)
{
    const char* art = m_nLastschrift ? "83" : "43";
    return PutKonstante(0, art) && PutKonstante(2, "000") && PutBetrag(5, auftrag.dBetrag, auftrag.nWaehrung, true)
           && PutKonstante(16, "0000000") && PutBLZ(23, auftrag.lBLZ, 5, true)
           && PutKontoNr(28, auftrag.szKonto, true) && PutBLZ(39, m_lAbsBLZ, 5, false)
           && PutKontoNr(44, m_strAbsKonto, false) && PutText(62, auftrag.szVerwendung[0], DTA_TEXT_LAENGE)
           && PutKonstante(102, "000000") && PutKonstante(108, "11") && PutKonstante(110, "000000")
           && PutKonstante(116, "0101") && WriteRecord()
           && PutKonstante(0, art) && PutText(2, auftrag.szName1, DTA_TEXT_LAENGE)
           && PutText(40, auftrag.szName2, DTA_TEXT_LAENGE) && PutKonstante(78, "00")
           && PutAbsName(80) && PutKonstante(118, "02") && WriteRecord()
           && PutKonstante(0, "06") && PutText(2, auftrag.szVerwendung[1], DTA_TEXT_LAENGE)
           && PutKonstante(59, "00") && PutKonstante(118, "03") && WriteRecord();
}

bool CDtaDatei::BuildESatzAT()
{
    // The trailer's one money sum covers every amount written, schilling and EUR alike.
    CDtaSumme gesamt = m_summeDM;
    if (!gesamt.Add(m_summeEUR, m_nLand)) {
        m_nFehler = DTA_ERR_UEBERLAUF_BETRAG;
        return false;
    }
    CString gesamtText;
    bool ok = FormatSumme(gesamt, 14, DTA_ERR_UEBERLAUF_BETRAG, gesamtText)
              && FormatSumme(m_summeDM, 14, DTA_ERR_UEBERLAUF_BETRAG, m_strSummeDM)
              && FormatSumme(m_summeEUR, 14, DTA_ERR_UEBERLAUF_BETRAG, m_strSummeEUR)
              && FormatSumme(m_summeKonto, 14, DTA_ERR_UEBERLAUF_KONTO, m_strSummeKonto)
              && FormatSumme(m_summeBLZ, 14, DTA_ERR_UEBERLAUF_BLZ, m_strSummeBLZ);
    return ok && PutKonstante(0, m_nLastschrift ? "89" : "49") && PutKonstante(2, gesamtText)
           && PutKonstante(16, "00000000") && PutBLZ(24, m_lAbsBLZ, 7, false) && PutKonstante(31, "00000000000")
           && PutDatum(42) && PutZahl(48, m_lAnzahl, 6) && PutKonstante(54, "0000000")
           && PutKontoNr(61, m_strAbsKonto, false) && PutKonstante(72, m_strSummeBLZ)
           && PutKonstante(86, m_strSummeKonto) && PutKonstante(100, "0000000000") && PutZahl(110, m_lAnzahl, 8)
           && PutKonstante(118, "99") && WriteRecord() && WriteEndOfFile();
}

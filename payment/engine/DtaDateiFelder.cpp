// CDtaDatei: the field writers, the character set and the record output.
#include "DtaDatei.h"
#include "DtaFeld.h"
#include "ZvkCent.h"
#include "ZvkCodes.h"
#include "foundation/dates/cdate.h"
#include <cmath>

namespace {

const char DTA_SONDERZEICHEN[] = " .,&-+*%/$";

// The DTAUS byte of an umlaut or sharp s and its two-letter expansion; 0 for other characters.
char Umlaut(unsigned char c, const char** erweitert)
{
    switch (c) {
    case 0xC4:
    case 0xE4:
        *erweitert = "AE";
        return '\x8E';
    case 0xD6:
    case 0xF6:
        *erweitert = "OE";
        return '\x99';
    case 0xDC:
    case 0xFC:
        *erweitert = "UE";
        return '\x9A';
    case 0xDF:
        *erweitert = "SS";
        return '\xE1';
    default:
        return 0;
    }
}

char DtaZeichen(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<char>(c - 'a' + 'A');
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return static_cast<char>(c);
    if (c != '\0' && strchr(DTA_SONDERZEICHEN, c))
        return static_cast<char>(c);
    return ' ';
}

}

DtaFeld::Zeichentabelle::Zeichentabelle()
{
    for (int c = 0; c < 256; ++c) {
        const char* erweitert = NULL;
        char umlaut = Umlaut(static_cast<unsigned char>(c), &erweitert);
        unsigned char byte = static_cast<unsigned char>(umlaut ? umlaut : DtaZeichen(static_cast<unsigned char>(c)));
        einfach[0][c] = byte;
        einfach[1][c] = erweitert ? 0 : byte;
        doppelt[c][0] = erweitert ? erweitert[0] : ' ';
        doppelt[c][1] = erweitert ? erweitert[1] : ' ';
    }
    for (int paar = 0; paar < 100; ++paar) {
        ziffernpaare[paar][0] = static_cast<char>('0' + paar / 10);
        ziffernpaare[paar][1] = static_cast<char>('0' + paar % 10);
    }
}

const DtaFeld::Zeichentabelle DtaFeld::g_zeichen;

// A function of its own, not inlined: within a record's formatting the loop ran short of
// registers. Most characters are written as one byte; that path comes first.
int DtaFeld::Konvertiere(const char* text, char* ziel, int laenge, bool erweitern)
{
    const unsigned char* einfach = g_zeichen.einfach[erweitern ? 1 : 0];
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    char* z = ziel;
    char* ende = ziel + laenge;
    while (z < ende && *p != 0) {
        unsigned char c = *p++;
        unsigned char byte = einfach[c];
        if (__builtin_expect(byte != 0, 1)) {
            *z++ = static_cast<char>(byte);
            continue;
        }
        *z++ = g_zeichen.doppelt[c][0];
        if (z < ende)
            *z++ = g_zeichen.doppelt[c][1];
    }
    return static_cast<int>(z - ziel);
}

// The text converted into `ziel`, at most `laenge` bytes; returns the number written.
int CDtaDatei::Konvertiere(const char* text, char* ziel, int laenge) const
{
    return DtaFeld::Konvertiere(text, ziel, laenge, UmlauteErweitern());
}

CString CDtaDatei::ConvertText(const char* text) const
{
    int laenge = 2 * static_cast<int>(strlen(text));
    CString result;
    int n = Konvertiere(text, result.GetBuffer(laenge), laenge);
    result.ReleaseBuffer(n);
    return result;
}

bool CDtaDatei::Pruefe(int position, int laenge)
{
    if (position < 0 || laenge < 0 || position + laenge > SatzLaenge()) {
        m_nFehler = DTA_ERR_PUFFER_UEBERLAUF;
        return false;
    }
    return true;
}

bool CDtaDatei::PutKonstante(int position, const char* text)
{
    int laenge = static_cast<int>(strlen(text));
    if (!Pruefe(position, laenge))
        return false;
    memcpy(m_satz + position, text, laenge);
    return true;
}

bool CDtaDatei::PutText(int position, const char* text, int laenge)
{
    if (laenge > DTA_TEXT_LAENGE)
        laenge = DTA_TEXT_LAENGE;
    if (!Pruefe(position, laenge))
        return false;
    FeldText(m_satz + position, text, laenge);
    return true;
}

// The text converted and padded with blanks to `laenge` bytes.
void CDtaDatei::FeldText(char* feld, const char* text, int laenge) const
{
    int n = Konvertiere(text, feld, laenge);
    memset(feld + n, ' ', laenge - n);
}

bool CDtaDatei::PutAbsName(int position)
{
    if (!Pruefe(position, DTA_TEXT_LAENGE))
        return false;
    FeldAbsName(m_satz + position);
    return true;
}

// The sender's name, as FeldText would write it, converted once for all C records (again
// only when the umlaut setting changed meanwhile).
void CDtaDatei::FeldAbsName(char* feld)
{
    int erweitert = UmlauteErweitern() ? 1 : 0;
    if (m_nAbsNameErweitert != erweitert) {
        FeldText(m_absNameFeld, m_strAbsName, DTA_TEXT_LAENGE);
        m_nAbsNameErweitert = erweitert;
    }
    memcpy(feld, m_absNameFeld, DTA_TEXT_LAENGE);
}

int CDtaDatei::KontoBreite() const
{
    return IstOesterreich() ? 11 : 10;
}

bool CDtaDatei::PutKontoNr(int position, const char* text, bool summieren)
{
    return Pruefe(position, KontoBreite()) && FeldKontoNr(m_satz + position, text, summieren);
}

bool CDtaDatei::FeldKontoNr(char* ziel, const char* text, bool summieren)
{
    int breite = KontoBreite();
    char feld[12];
    int anzahl = DtaFeld::KontoNr(feld, text, breite);
    if (anzahl <= 0) {
        m_nFehler = anzahl < 0 ? -62 : -61;
        return false;
    }
    feld[breite] = '\0';
    if (summieren && !m_summeKonto.AddKontoNr(feld, breite, m_nLand)) {
        m_nFehler = DTA_ERR_UEBERLAUF_KONTO;
        return false;
    }
    memcpy(ziel, feld, breite);
    return true;
}

bool CDtaDatei::PutBLZ(int position, long blz, int breite, bool summieren)
{
    if (!IstOesterreich())
        breite = 8;
    return Pruefe(position, breite) && FeldBLZ(m_satz + position, blz, breite, summieren);
}

bool CDtaDatei::FeldBLZ(char* feld, long blz, int breite, bool summieren)
{
    if (!FeldZiffern(feld, static_cast<ULONGLONG>(blz < 0 ? 0 : blz), breite))
        return false;
    if (summieren && !m_summeBLZ.Add(blz, m_nLand)) {
        m_nFehler = DTA_ERR_UEBERLAUF_BLZ;
        return false;
    }
    return true;
}

bool CDtaDatei::PutBetrag(int position, double betrag, short waehrung, bool summieren)
{
    return Pruefe(position, 11) && FeldBetrag(m_satz + position, betrag, waehrung, summieren);
}

// The amount is rounded to cents once, as the list rounds it; what is written and summed is
// exactly the rounded amount, in 11 digits.
bool CDtaDatei::FeldBetrag(char* feld, double betrag, short waehrung, bool summieren)
{
    double grenze = IstOesterreich() ? 100000000.0 : 10000000.0;
    double cent = GanzeCent(betrag);
    if (!(betrag > 0 && cent > 0 && cent < grenze * 100.0)) {
        m_nFehler = -68;
        return false;
    }
    ULONGLONG ganz = cent < 2147483648.0 ? static_cast<ULONGLONG>(GanzerTeil(cent)) : static_cast<ULONGLONG>(cent);
    if (!FeldZiffern(feld, ganz, 11))
        return false;
    CDtaSumme& summe = waehrung == BK_EUR ? m_summeEUR : m_summeDM;
    if (summieren && !summe.Add(static_cast<LONGLONG>(ganz), m_nLand)) {
        m_nFehler = DTA_ERR_UEBERLAUF_BETRAG;
        return false;
    }
    return true;
}

bool CDtaDatei::PutDatum(int position)
{
    CDate heute = CDate::AktDatum();
    char text[8];
    if (IstOesterreich())
        snprintf(text, sizeof text, "%02d%02d%02d", heute.m_uiJahr % 100, heute.m_bMonat, heute.m_bTag);
    else
        snprintf(text, sizeof text, "%02d%02d%02d", heute.m_bTag, heute.m_bMonat, heute.m_uiJahr % 100);
    return PutKonstante(position, text);
}

bool CDtaDatei::PutZahl(int position, long wert, int breite)
{
    if (wert < 0) {
        m_nFehler = DTA_ERR_UNGUELTIGER_WERT;
        return false;
    }
    return PutZiffern(position, static_cast<ULONGLONG>(wert), breite);
}

bool CDtaDatei::PutZiffern(int position, ULONGLONG wert, int breite)
{
    return Pruefe(position, breite) && FeldZiffern(m_satz + position, wert, breite);
}

bool CDtaDatei::FeldZiffern(char* feld, ULONGLONG wert, int breite)
{
    if (!DtaFeld::Zahl(feld, wert, breite)) {
        m_nFehler = DTA_ERR_UNGUELTIGER_WERT;
        return false;
    }
    return true;
}

// Records are collected and written in large blocks. Room for `laenge` more bytes at the end
// of the buffer, which is first written out when they do not fit; NULL when writing failed.
char* CDtaDatei::Platz(UINT laenge)
{
    if (m_nGepuffert + laenge > m_puffer.size() && !LeerePuffer())
        return NULL;
    if (laenge > m_puffer.size())
        m_puffer.resize(laenge);
    return m_puffer.data() + m_nGepuffert;
}

bool CDtaDatei::Schreibe(const char* daten, UINT laenge)
{
    char* ziel = Platz(laenge);
    if (ziel == NULL)
        return false;
    memcpy(ziel, daten, laenge);
    m_nGepuffert += laenge;
    return true;
}

bool CDtaDatei::LeerePuffer()
{
    try {
        m_pErsatz->File().Write(m_puffer.data(), static_cast<UINT>(m_nGepuffert));
    } catch (CFileException* e) {
        m_nDateiFehler = static_cast<short>(e->m_cause);
        e->Delete();
        m_nFehler = DTA_ERR_DATEI;
        return false;
    }
    m_nGepuffert = 0;
    return true;
}

bool CDtaDatei::WriteRecord()
{
    if (!Schreibe(m_satz, SatzLaenge()) || (IstOesterreich() && !Schreibe("\n", 1)))
        return false;
    memset(m_satz, ' ', sizeof m_satz - 1);
    return true;
}

bool CDtaDatei::WriteEndOfFile()
{
    return !IstOesterreich() || Schreibe("\x1A", 1);
}

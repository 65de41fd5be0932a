// CDtaDatei: the field writers, the character set and the record output.
#include "DtaDatei.h"
#include "ZvkBetrag.h"
#include "ZvkCodes.h"
#include "foundation/cdate.h"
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

// Every character's DTAUS byte and, for umlauts and sharp s, its two-letter expansion;
// worked out once, so a text is converted by looking up each character.
struct Zeichentabelle {
    char zeichen[256];
    const char* erweitert[256];

    Zeichentabelle()
    {
        for (int c = 0; c < 256; ++c) {
            erweitert[c] = NULL;
            char umlaut = Umlaut(static_cast<unsigned char>(c), &erweitert[c]);
            zeichen[c] = umlaut ? umlaut : DtaZeichen(static_cast<unsigned char>(c));
        }
    }
};

const Zeichentabelle g_zeichen;

// The decimal digits of the value, written backwards before `ende`; returns where they start.
template <typename Zahl>
char* Ziffern(Zahl wert, char* ende)
{
    do {
        *--ende = static_cast<char>('0' + wert % 10);
        wert /= 10;
    } while (wert != 0);
    return ende;
}

}

// Converts the text into `ziel` until the text ends or `laenge` bytes are written; returns
// the number written. Each source character gives at least one byte, so at most `laenge`
// characters of the text are read.
int CDtaDatei::Konvertiere(const char* text, char* ziel, int laenge) const
{
    bool erweitern = m_nUmlautErweitern == 1 || IstOesterreich();
    int n = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p && n < laenge; ++p) {
        const char* zweiBuchstaben = g_zeichen.erweitert[*p];
        if (zweiBuchstaben != NULL && erweitern) {
            ziel[n++] = zweiBuchstaben[0];
            if (n < laenge)
                ziel[n++] = zweiBuchstaben[1];
        } else {
            ziel[n++] = g_zeichen.zeichen[*p];
        }
    }
    return n;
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
    int n = Konvertiere(text, m_satz + position, laenge);
    memset(m_satz + position + n, ' ', laenge - n);
    return true;
}

// The sender's name, as PutText would write it, converted once for all C records (again
// only when the umlaut setting changed meanwhile).
bool CDtaDatei::PutAbsName(int position)
{
    if (!Pruefe(position, DTA_TEXT_LAENGE))
        return false;
    int erweitert = m_nUmlautErweitern == 1 || IstOesterreich() ? 1 : 0;
    if (m_nAbsNameErweitert != erweitert) {
        int n = Konvertiere(m_strAbsName, m_absNameFeld, DTA_TEXT_LAENGE);
        memset(m_absNameFeld + n, ' ', DTA_TEXT_LAENGE - n);
        m_nAbsNameErweitert = erweitert;
    }
    memcpy(m_satz + position, m_absNameFeld, DTA_TEXT_LAENGE);
    return true;
}

bool CDtaDatei::PutKontoNr(int position, const char* text, bool summieren)
{
    int breite = IstOesterreich() ? 11 : 10;
    if (!Pruefe(position, breite))
        return false;
    char ziffern[12] = "";
    int anzahl = 0;
    for (const char* p = text; *p; ++p) {
        if (*p == ' ')
            continue;
        if (*p < '0' || *p > '9') {
            m_nFehler = -62;
            return false;
        }
        if (anzahl < breite)
            ziffern[anzahl++] = *p;
    }
    if (anzahl == 0) {
        m_nFehler = -61;
        return false;
    }
    char feld[12];
    memset(feld, '0', breite);
    memcpy(feld + breite - anzahl, ziffern, anzahl);
    feld[breite] = '\0';
    if (summieren && !m_summeKonto.AddKontoNr(feld, m_nLand)) {
        m_nFehler = DTA_ERR_UEBERLAUF_KONTO;
        return false;
    }
    memcpy(m_satz + position, feld, breite);
    return true;
}

bool CDtaDatei::PutBLZ(int position, long blz, int breite, bool summieren)
{
    if (!PutZiffern(position, static_cast<ULONGLONG>(blz < 0 ? 0 : blz), IstOesterreich() ? breite : 8))
        return false;
    if (summieren && !m_summeBLZ.Add(blz, m_nLand)) {
        m_nFehler = DTA_ERR_UEBERLAUF_BLZ;
        return false;
    }
    return true;
}

// The amount is rounded to cents once, as the list rounds it; what is written and summed is
// exactly the rounded amount.
bool CDtaDatei::PutBetrag(int position, double betrag, short waehrung, bool summieren)
{
    double grenze = IstOesterreich() ? 100000000.0 : 10000000.0;
    double gerundet = RundeBetrag(betrag);
    if (!(gerundet > 0 && gerundet < grenze)) {
        m_nFehler = -68;
        return false;
    }
    // The rounded amount times 100 lies within a thousandth of a whole number of cents, so
    // adding a half and cutting gives that number, as rounding to the nearest would.
    ULONGLONG ganz = static_cast<ULONGLONG>(gerundet * 100.0 + 0.5);
    if (!PutZiffern(position, ganz, 11))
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
    if (!Pruefe(position, breite))
        return false;
    char text[24];
    char* ende = text + sizeof text;
    // Most values fit 32 bits, whose division is far cheaper than that of 64.
    char* anfang = wert <= 0xFFFFFFFFULL ? Ziffern(static_cast<unsigned long>(wert), ende) : Ziffern(wert, ende);
    int laenge = static_cast<int>(ende - anfang);
    if (laenge > breite) {
        m_nFehler = DTA_ERR_UNGUELTIGER_WERT;
        return false;
    }
    memset(m_satz + position, '0', breite - laenge);
    memcpy(m_satz + position + breite - laenge, anfang, laenge);
    return true;
}

// Records are collected and written in large blocks.
bool CDtaDatei::Schreibe(const char* daten, UINT laenge)
{
    m_puffer.append(daten, laenge);
    return m_puffer.size() < static_cast<size_t>(PUFFER_GROESSE) || LeerePuffer();
}

bool CDtaDatei::LeerePuffer()
{
    try {
        m_datei.Write(m_puffer.data(), static_cast<UINT>(m_puffer.size()));
    } catch (CFileException* e) {
        m_nDateiFehler = static_cast<short>(e->m_cause);
        e->Delete();
        m_nFehler = DTA_ERR_DATEI;
        return false;
    }
    m_puffer.clear();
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

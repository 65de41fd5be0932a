#pragma once
// The field formats of DTAUS records, writing into a record in memory (internal to the writer).
#include "framework.h"
#include <cstring>

namespace DtaFeld {

// Every character's DTAUS byte and, for umlauts and sharp s, its two-letter expansion.
struct Zeichentabelle {
    char zeichen[256];
    const char* erweitert[256];

    Zeichentabelle();
};

extern const Zeichentabelle g_zeichen;

// The decimal digits of the value, written backwards before `ende`; returns where they start.
template <typename Zahl>
inline char* Ziffern(Zahl wert, char* ende)
{
    do {
        *--ende = static_cast<char>('0' + wert % 10);
        wert /= 10;
    } while (wert != 0);
    return ende;
}

// The value right-aligned in `breite` digits, padded with zeros; false when it has more digits.
inline bool Zahl(char* feld, ULONGLONG wert, int breite)
{
    char text[24];
    char* ende = text + sizeof text;
    // Most values fit 32 bits, whose division is far cheaper than that of 64.
    char* anfang = wert <= 0xFFFFFFFFULL ? Ziffern(static_cast<unsigned long>(wert), ende) : Ziffern(wert, ende);
    int laenge = static_cast<int>(ende - anfang);
    if (laenge > breite)
        return false;
    memset(feld, '0', breite - laenge);
    memcpy(feld + breite - laenge, anfang, laenge);
    return true;
}

// Converts the text into `ziel` until the text ends or `laenge` bytes are written; returns
// the number written. Each source character gives at least one byte, so at most `laenge`
// characters of the text are read.
inline int Konvertiere(const char* text, char* ziel, int laenge, bool erweitern)
{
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

// The digits of an account number without its blanks, right-aligned in `breite` digits and
// padded with zeros (only the first `breite` digits are taken); the number of digits found,
// -1 when the text holds another character.
inline int KontoNr(char* feld, const char* text, int breite)
{
    char ziffern[16];
    int anzahl = 0;
    for (const char* p = text; *p; ++p) {
        if (*p == ' ')
            continue;
        if (*p < '0' || *p > '9')
            return -1;
        if (anzahl < breite)
            ziffern[anzahl++] = *p;
    }
    memset(feld, '0', breite - anzahl);
    memcpy(feld + breite - anzahl, ziffern, anzahl);
    return anzahl;
}

}

#pragma once
// The field formats of DTAUS records, writing into a record in memory (internal to the writer).
#include "framework.h"
#include <cstring>

namespace DtaFeld {

// A character's bytes in a DTAUS text: one, or two for an expanded umlaut or sharp s. The
// second byte of a one-byte character is a blank.
struct Zeichen {
    char bytes[2];
    unsigned char laenge;
};

// Every character as DTAUS writes it: [0] with umlauts as one byte, [1] with umlauts and sharp
// s expanded to two letters.
struct Zeichentabelle {
    Zeichen zeichen[2][256];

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

// The `anzahl` digits right-aligned in `breite` bytes of the field, padded with zeros in front.
// (A loop of its own: these fields are a few bytes long, far shorter than a call of memset and
// memcpy costs.)
inline void RechtsBuendig(char* feld, int breite, const char* ziffern, int anzahl)
{
    for (int i = breite; i-- > 0;)
        feld[i] = anzahl > 0 ? ziffern[--anzahl] : '0';
}

// The value right-aligned in `breite` digits, padded with zeros; false when it has more digits
// (the field is then left as it was).
inline bool Zahl(char* feld, ULONGLONG wert, int breite)
{
    char text[24];
    char* ende = text + sizeof text;
    // Most values fit 32 bits, whose division is far cheaper than that of 64.
    char* anfang = wert <= 0xFFFFFFFFULL ? Ziffern(static_cast<unsigned long>(wert), ende) : Ziffern(wert, ende);
    int laenge = static_cast<int>(ende - anfang);
    if (laenge > breite)
        return false;
    RechtsBuendig(feld, breite, anfang, laenge);
    return true;
}

// Converts the text into `ziel` until the text ends or `laenge` bytes are written; returns
// the number written. Each source character gives at least one byte, so at most `laenge`
// characters of the text are read. The byte after the last one written may be set to a
// blank if it lies within `laenge`.
inline int Konvertiere(const char* text, char* ziel, int laenge, bool erweitern)
{
    const Zeichen* tabelle = g_zeichen.zeichen[erweitern ? 1 : 0];
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    int n = 0;
    // While two bytes fit, both bytes of a character are stored without asking for its length.
    for (; n + 1 < laenge && *p; ++p) {
        const Zeichen& z = tabelle[*p];
        ziel[n] = z.bytes[0];
        ziel[n + 1] = z.bytes[1];
        n += z.laenge;
    }
    // The field's last byte takes the first byte of one more character.
    if (n < laenge && *p)
        ziel[n++] = tabelle[*p].bytes[0];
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
    RechtsBuendig(feld, breite, ziffern, anzahl);
    return anzahl;
}

}

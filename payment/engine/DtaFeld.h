#pragma once
// The field formats of DTAUS records, writing into a record in memory (internal to the writer).
#include "framework.h"
#include <cstring>

namespace DtaFeld {

// Every character as DTAUS writes it, [0] with umlauts as one byte, [1] with umlauts and sharp
// s expanded to two letters: `einfach` holds the byte of a character written as one byte and 0
// for a character written as two letters, which `doppelt` holds.
struct Zeichentabelle {
    unsigned char einfach[2][256];
    char doppelt[256][2];
    // "00" to "99"
    char ziffernpaare[100][2];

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
// (the field is then left as it was). Values of 32 bits, which all amounts and bank codes are,
// are written straight into the field two digits at a time.
inline bool Zahl(char* feld, ULONGLONG wert, int breite)
{
    if (wert > 0xFFFFFFFFULL) {
        char text[24];
        char* ende = text + sizeof text;
        char* anfang = Ziffern(wert, ende);
        int laenge = static_cast<int>(ende - anfang);
        if (laenge > breite)
            return false;
        RechtsBuendig(feld, breite, anfang, laenge);
        return true;
    }
    unsigned long rest = static_cast<unsigned long>(wert);
    if (breite < 10) {
        // (no digit fits a field of none)
        static const unsigned long GRENZE[10] = {0, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000,
                                                 1000000000};
        if (breite < 0 || rest >= GRENZE[breite])
            return false;
    }
    int i = breite;
    for (; rest >= 10; i -= 2) {
        unsigned long paar = rest % 100;
        rest /= 100;
        feld[i - 2] = g_zeichen.ziffernpaare[paar][0];
        feld[i - 1] = g_zeichen.ziffernpaare[paar][1];
    }
    if (i > 0)
        feld[--i] = static_cast<char>('0' + rest);
    while (i > 0)
        feld[--i] = '0';
    return true;
}

// Converts the text into `ziel` until the text ends or `laenge` bytes are written; returns
// the number written. Each source character gives at least one byte, so at most `laenge`
// characters of the text are read; a two-byte character in the field's last byte leaves its
// first byte there.
int Konvertiere(const char* text, char* ziel, int laenge, bool erweitern);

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

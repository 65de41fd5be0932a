#pragma once
// A control sum of a DTAUS file: a non-negative number kept in two parts of nine digits' span.
#include "framework.h"
#include "remitto_export.h"

class REMITTO_API CDtaSumme {
public:
    CDtaSumme();

    // Adds a value; returns 0 (and sets the overflow flag) when the sum leaves its range.
    int Add(LONGLONG wert, short land);
    // Adds another sum.
    int Add(const CDtaSumme& summe, short land);
    // Adds an account number given as digits (at most 10, land 151: 11).
    int AddKontoNr(const char* ziffern, short land);
    // The same for a text of `laenge` characters.
    int AddKontoNr(const char* ziffern, int laenge, short land);
    // Writes the sum zero-padded in width characters (at least 10) plus a terminating zero;
    // 0 when the digits do not fit.
    int Format(char* buffer, int breite) const;
    bool IsOverflow() const { return m_bOverflow; }

    long m_lHigh;   // multiples of 1000000000
    long m_lLow;    // 0..999999999
    bool m_bOverflow;

private:
    int AddTeile(long high, long low, short land);
};

#include "DtaSumme.h"
#include "ZvkCodes.h"

namespace {

const long TEIL = 1000000000L;

// The number of a text of digits; any other text as atol reads it.
long Zahl(const char* text)
{
    long wert = 0;
    const char* p = text;
    for (; *p >= '0' && *p <= '9'; ++p)
        wert = wert * 10 + (*p - '0');
    return *p == '\0' && p != text ? wert : atol(text);
}

long HighLimit(short land)
{
    return ZvkNormLand(land) == LAND_OESTERREICH ? 99999L : 99999999L;
}

}

CDtaSumme::CDtaSumme() : m_lHigh(0), m_lLow(0), m_bOverflow(false)
{
}

int CDtaSumme::AddTeile(long high, long low, short land)
{
    if (high < 0 || low < 0) {
        m_bOverflow = true;
        return 0;
    }
    m_lHigh += high;
    m_lLow += low;
    if (m_lLow >= TEIL) {
        m_lLow -= TEIL;
        ++m_lHigh;
    }
    if (m_lHigh > HighLimit(land) || m_lHigh < 0)
        m_bOverflow = true;
    return m_bOverflow ? 0 : 1;
}

int CDtaSumme::Add(LONGLONG wert, short land)
{
    // Amounts and bank codes stay below a thousand million: no division of 64 bits for them.
    if (wert >= 0 && wert < TEIL)
        return AddTeile(0, static_cast<long>(wert), land);
    if (wert < 0 || wert / TEIL > HighLimit(land)) {
        m_bOverflow = true;
        return 0;
    }
    return AddTeile(static_cast<long>(wert / TEIL), static_cast<long>(wert % TEIL), land);
}

int CDtaSumme::Add(const CDtaSumme& summe, short land)
{
    if (summe.m_bOverflow)
        m_bOverflow = true;
    return AddTeile(summe.m_lHigh, summe.m_lLow, land);
}

int CDtaSumme::AddKontoNr(const char* ziffern, short land)
{
    return AddKontoNr(ziffern, static_cast<int>(strlen(ziffern)), land);
}

int CDtaSumme::AddKontoNr(const char* ziffern, int laenge, short land)
{
    int maxLaenge = ZvkNormLand(land) == LAND_OESTERREICH ? 11 : 10;
    if (laenge > maxLaenge) {
        m_bOverflow = true;
        return 0;
    }
    // The digits above the nine of the low part: at most two.
    int highLaenge = laenge > 9 ? laenge - 9 : 0;
    char high[3] = {highLaenge > 0 ? ziffern[0] : '\0', highLaenge > 1 ? ziffern[1] : '\0', '\0'};
    return AddTeile(Zahl(high), Zahl(ziffern + highLaenge), land);
}

int CDtaSumme::Format(char* buffer, int breite) const
{
    if (breite < 10)
        return 0;
    memset(buffer, '0', breite);
    buffer[breite] = '\0';
    char low[16];
    char high[16];
    snprintf(low, sizeof low, "%ld", m_lLow);
    snprintf(high, sizeof high, "%ld", m_lHigh);
    int lowLaenge = static_cast<int>(strlen(low));
    int highLaenge = static_cast<int>(strlen(high));
    if (lowLaenge > 9 || highLaenge > breite - 9)
        return 0;
    memcpy(buffer + breite - lowLaenge, low, lowLaenge);
    if (m_lHigh != 0)
        memcpy(buffer + breite - 9 - highLaenge, high, highLaenge);
    return 1;
}

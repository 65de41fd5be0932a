#pragma once
// Search and sort mask of CZahlungsListe::FindMax.
#include "framework.h"
#include "remitto_export.h"

class CZahlungsSatz;

// Keys of a mask.
enum {
    ZVK_SUCH_DATUM = 2,
    ZVK_SUCH_VERWENDUNG = 3,
    ZVK_SUCH_BETRAG = 4,
    ZVK_SUCH_NAME = 5,
    ZVK_SUCH_WAEHRUNG = 7
};

// Comparison codes of a mask.
enum {
    ZVK_VGL_GROESSER_GLEICH = 2,
    ZVK_VGL_KLEINER_GLEICH = 4,
    ZVK_VGL_GLEICH = 5,
    ZVK_VGL_ENTHAELT = 6,
    ZVK_VGL_NICHT_VOR = 10,
    ZVK_VGL_NICHT_NACH = 11
};

class REMITTO_API CSuchMask {
public:
    CSuchMask(short vergleich = ZVK_VGL_NICHT_NACH, short schluessel = ZVK_SUCH_NAME, CString text = CString());

    // True when the candidate replaces the current best. Text keys turn both orders'
    // compared lines to upper case.
    bool Ersetzt(CZahlungsSatz& kandidat, CZahlungsSatz& bester) const;

    CString m_strText;
    short m_nVergleich;
    short m_nSchluessel;

private:
    bool VergleicheZahl(double kandidat, double bester) const;
    bool VergleicheText(CString& kandidat, CString& bester) const;
};

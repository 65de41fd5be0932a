#pragma once
// CZahlungsVorschlagListe: the payment proposal drawn page by page: the sender and title head,
// one block per order (receiver, kind, bank connection, due date, original and paid amount),
// and the totals, one per currency, with the line for the approval signature. Measures are
// taken from the first page's device context.
#include "ZvkDruckSeiten.h"
#include "framework.h"
#include "remitto_export.h"

#include <map>

class CZahlungsSatz;
class CZahlungsVerkehr;

// Draws text left-aligned into the rectangle (x, y + 2) to (x + its width, y + h).
REMITTO_API void ZvkPrintText(HDC dc, int x, int y, const CString& text, int h);
// The text of a payment kind in the proposal.
REMITTO_API CString ZvkVorschlagArtText(int art);

class REMITTO_API CZahlungsVorschlagListe {
public:
    // appName: the application's name, which tells the payroll and the travel-expense host.
    CZahlungsVorschlagListe(const CZahlungsVerkehr& zv, const CString& appName);
    ~CZahlungsVorschlagListe();

    // Draws all pages; false when a page could not be started or ended.
    bool Drucke(CZvkDruckSeiten& seiten);

private:
    CZahlungsVorschlagListe(const CZahlungsVorschlagListe&) = delete;
    CZahlungsVorschlagListe& operator=(const CZahlungsVorschlagListe&) = delete;

    void Vermesse(HDC dc);
    bool NeueSeite(CZvkDruckSeiten& seiten, bool mitSpalten);
    void DruckeKopf(bool mitSpalten);
    void DruckeSpaltenKoepfe();
    int DruckeSatz(const CZahlungsSatz& satz, int oben);
    void DruckeArt(int art, int oben);
    void DruckeSumme(int oben);
    int Gesamthoehe() const;
    void Linie(int x1, int y1, int x2, int y2);
    void Text(int x, int y, const CString& text);
    // Splits a text into at most two lines that fit the width (with room for "xx").
    int Zeilen(const CString& text, int breite, CString zeilen[2]);

    const CZahlungsVerkehr& m_zv;
    bool m_bKurz;         // payroll or travel-expense host: no number, due date and original amount
    bool m_bReise;        // travel-expense host
    HDC m_dc;
    HFONT m_hSchrift, m_hFett;
    int m_nX, m_nGrenze, m_nH;
    int m_nL, m_nN, m_nA, m_nV, m_nF, m_nO, m_nZ, m_nE;
    std::map<short, double> m_summen;
};

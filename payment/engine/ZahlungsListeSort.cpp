// CZahlungsListe::SortList. The result is that of picking, again and again, the order that
// FindMax gives with comparison code 11 and appending it at the end: the smallest key first,
// among equal keys the one furthest back in the list. The picking order is built with one
// sort of keys computed once per order.
#include "ZahlungsListe.h"
#include "ZahlungsSatz.h"
#include "SuchMask.h"
#include <algorithm>
#include <cmath>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

short SuchSchluessel(short sortierung)
{
    switch (sortierung) {
    case ZVK_SORT_BETRAG:
        return ZVK_SUCH_BETRAG;
    case ZVK_SORT_VERWENDUNG:
        return ZVK_SUCH_VERWENDUNG;
    case ZVK_SORT_NAME:
        return ZVK_SUCH_NAME;
    case ZVK_SORT_WAEHRUNG:
        return ZVK_SUCH_WAEHRUNG;
    default:
        return 0;
    }
}

// The line a text key compares; null for the other keys.
CString* SortZeile(CZahlungsSatz& satz, short schluessel)
{
    if (schluessel == ZVK_SUCH_NAME)
        return &satz.m_strName1;
    if (schluessel == ZVK_SUCH_VERWENDUNG)
        return &satz.m_strVerwendung1;
    return NULL;
}

// The keys of the orders taking part, in list order. Text keys compare as CString::CompareNoCase
// does (the thread's locale, ignoring case, on the text in the system code page), on texts
// converted once; for speed they are first sorted by the locale's sort keys, and the sorted
// order is confirmed pair by pair with the comparison itself. A key that FindMax's comparison
// never satisfies (an amount that is not a number, an unknown key) makes its order incomparable.
class SortSchluessel {
public:
    SortSchluessel(const std::vector<CZahlungsSatz*>& saetze, short schluessel)
        : m_schluessel(schluessel), m_locale(::GetThreadLocale())
    {
        m_zahl.reserve(saetze.size());
        m_start.reserve(saetze.size() + 1);
        m_start.push_back(0);
        m_keyStart.reserve(saetze.size());
        for (CZahlungsSatz* satz : saetze) {
            m_zahl.push_back(Zahl(*satz));
            CString* zeile = SortZeile(*satz, schluessel);
            m_keyStart.push_back(zeile != NULL ? FuegeTextHinzu(*zeile) : 0);
            m_start.push_back(static_cast<int>(m_text.size()));
        }
    }

    bool IstText() const { return m_schluessel == ZVK_SUCH_NAME || m_schluessel == ZVK_SUCH_VERWENDUNG; }

    bool Vergleichbar(int i) const { return IstText() || !std::isnan(m_zahl[i]); }

    // Negative, zero or positive as the key of a is below, equal to or above that of b.
    int Vergleiche(int a, int b) const
    {
        if (IstText())
            return ::CompareStringW(m_locale, NORM_IGNORECASE, Text(a), Laenge(a), Text(b), Laenge(b)) - CSTR_EQUAL;
        return m_zahl[a] < m_zahl[b] ? -1 : m_zahl[a] > m_zahl[b] ? 1 : 0;
    }

    // Whether both orders carry the very same text (they then share one sort key), which
    // compares equal either way.
    bool GleicherText(int a, int b) const { return IstText() && m_keyStart[a] == m_keyStart[b]; }

    // The same for text keys by their sort keys; for other keys as Vergleiche.
    int VergleicheSchnell(int a, int b) const
    {
        if (!IstText())
            return Vergleiche(a, b);
        return strcmp(&m_key[m_keyStart[a]], &m_key[m_keyStart[b]]);
    }

private:
    double Zahl(const CZahlungsSatz& satz) const
    {
        switch (m_schluessel) {
        case ZVK_SUCH_BETRAG:
            return satz.m_dBetrag;
        case ZVK_SUCH_WAEHRUNG:
            return satz.m_nWaehrung;
        case ZVK_SUCH_NAME:
        case ZVK_SUCH_VERWENDUNG:
            return 0;
        default:
            return NAN;
        }
    }

    // Adds the text; returns where its sort key starts. Equal texts share one key, so the
    // locale is asked once per distinct text (a run pays the same recipients again and again).
    int FuegeTextHinzu(const CString& zeile)
    {
        int laenge = zeile.GetLength();
        size_t start = m_text.size();
        m_text.resize(start + laenge);
        int n = laenge > 0 ? ::MultiByteToWideChar(CP_ACP, 0, zeile, laenge, &m_text[start], laenge) : 0;
        m_text.resize(start + n);
        auto eintrag = m_keyOf.emplace(std::wstring(m_text.data() + start, n), 0);
        if (eintrag.second)
            eintrag.first->second = FuegeSortKeyHinzu(m_text.data() + start, n);
        return eintrag.first->second;
    }

    // The locale's sort key, ending with a zero byte (just that byte for an empty text); returns
    // where it starts.
    int FuegeSortKeyHinzu(const wchar_t* text, int laenge)
    {
        int anfang = static_cast<int>(m_key.size());
        const DWORD flags = LCMAP_SORTKEY | NORM_IGNORECASE;
        char puffer[512];
        int groesse = laenge > 0 ? ::LCMapStringW(m_locale, flags, text, laenge, reinterpret_cast<LPWSTR>(puffer),
                                                  sizeof puffer)
                                 : 0;
        if (groesse > 0) {
            m_key.insert(m_key.end(), puffer, puffer + groesse);
            return anfang;
        }
        groesse = laenge > 0 ? ::LCMapStringW(m_locale, flags, text, laenge, NULL, 0) : 0;
        m_key.resize(anfang + (groesse > 0 ? groesse : 1));
        if (groesse <= 0 || !::LCMapStringW(m_locale, flags, text, laenge, reinterpret_cast<LPWSTR>(&m_key[anfang]), groesse))
            m_key[anfang] = '\0';
        return anfang;
    }

    const wchar_t* Text(int i) const { return m_text.data() + m_start[i]; }
    int Laenge(int i) const { return m_start[i + 1] - m_start[i]; }

    short m_schluessel;
    LCID m_locale;
    std::vector<double> m_zahl;
    std::vector<wchar_t> m_text;
    std::vector<int> m_start;
    std::vector<char> m_key;
    std::vector<int> m_keyStart;                     // where each order's sort key starts
    std::unordered_map<std::wstring, int> m_keyOf;   // the sort key of each distinct text
};

// The comparable orders from the last in list order to the first, sorted stably by key, so
// that among equal keys the one furthest back comes first.
std::vector<int> SortiereVergleichbare(const SortSchluessel& schluessel, int anzahl)
{
    std::vector<int> rueckwaerts;
    rueckwaerts.reserve(anzahl);
    for (int i = anzahl - 1; i >= 0; --i)
        if (schluessel.Vergleichbar(i))
            rueckwaerts.push_back(i);
    std::vector<int> sortiert = rueckwaerts;
    std::stable_sort(sortiert.begin(), sortiert.end(),
                     [&schluessel](int a, int b) { return schluessel.VergleicheSchnell(a, b) < 0; });
    bool bestaetigt = true;
    for (size_t i = 1; bestaetigt && i < sortiert.size(); ++i) {
        if (schluessel.GleicherText(sortiert[i - 1], sortiert[i]))
            continue;
        int genau = schluessel.Vergleiche(sortiert[i - 1], sortiert[i]);
        int schnell = schluessel.VergleicheSchnell(sortiert[i - 1], sortiert[i]);
        bestaetigt = (genau < 0 && schnell < 0) || (genau == 0 && schnell == 0);
    }
    if (!bestaetigt) {
        sortiert = rueckwaerts;
        std::stable_sort(sortiert.begin(), sortiert.end(),
                         [&schluessel](int a, int b) { return schluessel.Vergleiche(a, b) < 0; });
    }
    return sortiert;
}

// The picking order as indexes into the orders taking part. FindMax starts from the last order
// not yet picked: when that one is incomparable it is picked itself, otherwise the smallest
// comparable order is, the one furthest back among equal keys.
std::vector<int> Auswahlfolge(const SortSchluessel& schluessel, int anzahl)
{
    std::vector<int> vergleichbar = SortiereVergleichbare(schluessel, anzahl);
    std::vector<int> folge;
    folge.reserve(anzahl);
    std::vector<bool> gewaehlt(anzahl, false);
    int letzter = anzahl - 1;
    auto waehleUnvergleichbareAmEnde = [&]() {
        for (;;) {
            while (letzter >= 0 && gewaehlt[letzter])
                --letzter;
            if (letzter < 0 || schluessel.Vergleichbar(letzter))
                return;
            folge.push_back(letzter);
            gewaehlt[letzter] = true;
        }
    };
    waehleUnvergleichbareAmEnde();
    for (int i : vergleichbar) {
        folge.push_back(i);
        gewaehlt[i] = true;
        waehleUnvergleichbareAmEnde();
    }
    return folge;
}

// An order whose state a payment run has set (it carries the kind it was paid with, or is
// paid): sorting keeps its state and error.
bool VonLaufEntschieden(const CZahlungsSatz& satz)
{
    return satz.m_nStatus == ZVK_STATUS_BEZAHLT || satz.m_cArtBezahlt != 0;
}

}

// Orders with insert mode 0 are sorted to the end of the list. Orders of other modes, and
// orders the list no longer takes (land, direct debit, kind), keep their places in front;
// orders of mode 1 are removed; so did the picking through FindMax and InsertZahlung. Sorted
// orders are validated again unless a payment run decided them. The orders stay the same
// objects. When memory for the sort runs out, the orders keep their places.
void CZahlungsListe::SortList()
{
    if (m_nSortierung == ZVK_SORT_KEINE)
        return;
    short schluessel = SuchSchluessel(m_nSortierung);
    std::vector<CZahlungsSatz*> alle;
    std::vector<CZahlungsSatz*> offen;
    std::vector<int> folge;
    std::vector<char> genommen;
    std::vector<CZahlungsSatz*> reihenfolge;
    try {
        alle.reserve(GetCount());
        offen.reserve(GetCount());
        reihenfolge.reserve(GetCount());
        for (POSITION pos = GetHeadPosition(); pos != NULL;) {
            CZahlungsSatz* satz = GetNextZahlung(pos);
            alle.push_back(satz);
            if (satz->m_bEinfuegemodus == ZVK_EINFUEGEN_NORMAL)
                offen.push_back(satz);
        }
        genommen.resize(offen.size());
        for (CZahlungsSatz* satz : offen)
            if (CString* zeile = SortZeile(*satz, schluessel))
                zeile->MakeUpper();
        folge = Auswahlfolge(SortSchluessel(offen, schluessel), static_cast<int>(offen.size()));
    } catch (const std::bad_alloc&) {
        return;
    }

    for (size_t i = 0; i < offen.size(); ++i)
        genommen[i] = Nimmt(offen[i]);
    size_t naechstesOffenes = 0;
    for (CZahlungsSatz* satz : alle) {
        if (satz->m_bEinfuegemodus == ZVK_EINFUEGEN_NORMAL) {
            if (!genommen[naechstesOffenes++])
                reihenfolge.push_back(satz);
        } else if (satz->m_bEinfuegemodus != ZVK_EINFUEGEN_MARKIERT) {
            reihenfolge.push_back(satz);
        }
    }
    for (int i : folge) {
        if (!genommen[i])
            continue;
        if (!VonLaufEntschieden(*offen[i]))
            offen[i]->CheckSatz();
        reihenfolge.push_back(offen[i]);
    }
    ErsetzeReihenfolge(reihenfolge);
}

// Puts the orders into the list in the given order, reusing its entries; orders of mode 1
// that are no longer among them are deleted. Every order gets mode 0.
void CZahlungsListe::ErsetzeReihenfolge(const std::vector<CZahlungsSatz*>& reihenfolge)
{
    for (POSITION pos = GetHeadPosition(); pos != NULL;) {
        CZahlungsSatz* satz = GetNextZahlung(pos);
        if (satz->m_bEinfuegemodus == ZVK_EINFUEGEN_MARKIERT)
            delete satz;
    }
    POSITION pos = GetHeadPosition();
    for (CZahlungsSatz* satz : reihenfolge) {
        satz->m_bEinfuegemodus = ZVK_EINFUEGEN_NORMAL;
        m_zahlungen.SetAt(pos, satz);
        m_zahlungen.GetNext(pos);
    }
    while (GetCount() > static_cast<int>(reihenfolge.size()))
        m_zahlungen.RemoveTail();
}

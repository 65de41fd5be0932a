#include "ZahlungsListe.h"
#include "ZahlungsSatz.h"
#include "SuchMask.h"

namespace {

bool IstLastschriftArt(char art)
{
    return art == ZA_LASTSCHRIFT || art == ZA_LASTSCHRIFT_DTA || art == ZA_LASTSCHRIFT_STARMONEY
           || art == ZA_ONLINE_LASTSCHRIFT;
}

}

CZahlungsListe::CZahlungsListe() : m_zahlungen(10), m_cArt(ZA_KEINE)
{
    Init();
}

CZahlungsListe::CZahlungsListe(int art) : m_zahlungen(10), m_cArt(static_cast<char>(art))
{
    Init();
}

CZahlungsListe::~CZahlungsListe()
{
    LoescheZahlungen();
}

void CZahlungsListe::Init()
{
    m_nSortierung = ZVK_SORT_NAME;
    m_nCheckFlag = 0;
    m_nLand = LAND_DEUTSCHLAND;
    m_nSammelOnline = 0;
    m_lAbsBLZ = 0;
    m_strAbsName.Empty();
    m_strAbsName2.Empty();
    m_strAbsKonto.Empty();
    m_strAbsBank.Empty();
    m_strAbsIBAN.Empty();
    m_bEinzelTransaktion = false;
    m_bKontoAuszug = false;
}

int CZahlungsListe::SetLand(short land)
{
    m_nLand = ZvkNormLand(land);
    return 1;
}

int CZahlungsListe::SetZahlungsArt(char art)
{
    m_cArt = art;
    return 1;
}

bool CZahlungsListe::IsZvkLastschrift() const
{
    return IstLastschriftArt(m_cArt);
}

void CZahlungsListe::SetAbsenderBankVerb(CString name, CString konto, long blz, CString bank, CString name2,
                                         CString iban)
{
    m_strAbsName = name;
    m_strAbsKonto = konto;
    m_lAbsBLZ = blz;
    m_strAbsBank = bank;
    m_strAbsName2 = name2;
    m_strAbsIBAN = iban;
}

void CZahlungsListe::SetAbsenderAdresse(CString strasse, CString plz, CString ort)
{
    m_strAbsStrasse = strasse;
    m_strAbsPLZ = plz;
    m_strAbsOrt = ort;
}

// Land, direct-debit flag and kind of an order that the list takes (insertion steps 1 to 3);
// an order of kind 0 takes the list's kind.
bool CZahlungsListe::Nimmt(CZahlungsSatz* satz) const
{
    bool ungeprueft = satz->m_bEinfuegemodus == ZVK_EINFUEGEN_UNGEPRUEFT;
    if (!ungeprueft && satz->m_nLand != m_nLand)
        return false;
    if (satz->IsLastschrift() != IsZvkLastschrift())
        return false;
    if (!ungeprueft) {
        if (satz->m_cArt == ZA_KEINE)
            satz->m_cArt = m_cArt;
        if (satz->m_cArt != m_cArt)
            return false;
    }
    return true;
}

int CZahlungsListe::InsertZahlung(CZahlungsSatz* satz)
{
    if (!Nimmt(satz))
        return 0;
    BYTE modus = satz->m_bEinfuegemodus;
    if (modus != ZVK_EINFUEGEN_UNGEPRUEFT && modus != ZVK_EINFUEGEN_MARKIERT)
        satz->CheckSatz();
    CZahlungsSatz* kopie = new (std::nothrow) CZahlungsSatz(*satz);
    if (!kopie)
        return 0;
    if (kopie->m_bEinfuegemodus == ZVK_EINFUEGEN_MARKIERT)
        kopie->m_bEinfuegemodus = ZVK_EINFUEGEN_KOPIE;
    return HaengeAn(kopie);
}

int CZahlungsListe::BehalteBezahlte(const CZahlungsSatz& satz)
{
    if (satz.m_nStatus != ZVK_STATUS_BEZAHLT)
        return 0;
    CZahlungsSatz* kopie = new (std::nothrow) CZahlungsSatz(satz);
    return kopie ? HaengeAn(kopie) : 0;
}

int CZahlungsListe::HaengeAn(CZahlungsSatz* kopie)
{
    try {
        m_zahlungen.AddTail(kopie);
    } catch (CMemoryException* e) {
        e->Delete();
        delete kopie;
        return 0;
    } catch (const std::bad_alloc&) {
        delete kopie;
        return 0;
    }
    return 1;
}

CZahlungsSatz* CZahlungsListe::GetNextZahlung(POSITION& pos) const
{
    LiesVoraus(pos);
    return static_cast<CZahlungsSatz*>(m_zahlungen.GetNext(pos));
}

// A walk through the list reads orders and texts spread over the heap, after a sort in no
// order of their addresses. So that they are in the cache when their turn comes, each step
// asks the processor to fetch the entry VORAUS_EINTRAG places ahead, the order VORAUS_SATZ
// places ahead and the texts of the order VORAUS_TEXTE places ahead, each of which was fetched
// in an earlier step. Only what the list holds at this moment is read, so the walk stays safe
// while the list changes. (The prefetch instructions came with SSE, which every processor the
// module runs on has.)
__attribute__((target("sse"))) void CZahlungsListe::LiesVoraus(POSITION pos) const
{
    POSITION p = pos;
    for (int schritt = 0; p != NULL && schritt < VORAUS_EINTRAG; ++schritt) {
        const CZahlungsSatz* satz = static_cast<const CZahlungsSatz*>(m_zahlungen.GetNext(p));
        if (satz == NULL)
            continue;
        if (schritt == VORAUS_TEXTE) {
            for (const CString* text : {&satz->m_strName1, &satz->m_strName2, &satz->m_strVerwendung1,
                                        &satz->m_strVerwendung2, &satz->m_strKonto, &satz->m_strTextKey})
                __builtin_prefetch(text->GetString() - sizeof(int) * 3);
        } else if (schritt == VORAUS_SATZ) {
            for (size_t versatz = 0; versatz < sizeof(CZahlungsSatz); versatz += 64)
                __builtin_prefetch(reinterpret_cast<const char*>(satz) + versatz);
        }
    }
    if (p != NULL)
        __builtin_prefetch(p);
}

int CZahlungsListe::LoescheZahlung(POSITION pos)
{
    if (pos == NULL)
        AfxThrowInvalidArgException();
    delete static_cast<CZahlungsSatz*>(m_zahlungen.GetAt(pos));
    m_zahlungen.RemoveAt(pos);
    return 1;
}

void CZahlungsListe::LoescheZahlungen()
{
    for (POSITION pos = GetHeadPosition(); pos != NULL;)
        delete GetNextZahlung(pos);
    m_zahlungen.RemoveAll();
}

CZahlungsSatz* CZahlungsListe::FindMax(CSuchMask* maske)
{
    CZahlungsSatz* bester = NULL;
    for (POSITION pos = m_zahlungen.GetTailPosition(); pos != NULL && bester == NULL;) {
        CZahlungsSatz* satz = static_cast<CZahlungsSatz*>(m_zahlungen.GetPrev(pos));
        if (satz->m_bEinfuegemodus == ZVK_EINFUEGEN_NORMAL)
            bester = satz;
    }
    if (bester == NULL)
        return NULL;
    for (POSITION pos = GetHeadPosition(); pos != NULL;) {
        CZahlungsSatz* kandidat = GetNextZahlung(pos);
        if (kandidat->m_bEinfuegemodus == ZVK_EINFUEGEN_NORMAL && maske->Ersetzt(*kandidat, *bester))
            bester = kandidat;
    }
    return bester;
}

bool CZahlungsListe::ContainsZahlungOfKenn(CString textKey) const
{
    for (POSITION pos = GetHeadPosition(); pos != NULL;) {
        const CZahlungsSatz* satz = GetNextZahlung(pos);
        if (satz->ReadyToPay() && satz->m_strTextKey == textKey)
            return true;
    }
    return false;
}

bool CZahlungsListe::HatBereiteZahlung() const
{
    for (POSITION pos = GetHeadPosition(); pos != NULL;)
        if (GetNextZahlung(pos)->ReadyToPay())
            return true;
    return false;
}

int CZahlungsListe::GetCurrencyCnt(short& dem, short& eur, short& ats) const
{
    dem = eur = ats = 0;
    short alle = 0;
    for (POSITION pos = GetHeadPosition(); pos != NULL;) {
        const CZahlungsSatz* satz = GetNextZahlung(pos);
        if (!satz->ReadyToPay())
            continue;
        ++alle;
        if (satz->m_nWaehrung == BK_DEM || satz->m_nWaehrung == 0)
            ++dem;
        else if (satz->m_nWaehrung == BK_EUR)
            ++eur;
        else if (satz->m_nWaehrung == BK_ATS)
            ++ats;
    }
    short passend = m_nLand == LAND_OESTERREICH ? ats + eur : dem + eur;
    return passend == alle ? 1 : 0;
}

void CZahlungsListe::SetVonBisDatum(const CDate& von, CDate bis)
{
    m_datVon = von;
    m_datBis = bis;
}

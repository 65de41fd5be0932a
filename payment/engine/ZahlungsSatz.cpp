#include "ZahlungsSatz.h"
#include "ZvkBetrag.h"
#include "ZvkCheck.h"
#include "ZvkFehler.h"
#include "ZvkResource.h"
#include "ZvkText.h"
#include "foundation/util/wtools.h"
#include "core/fixedalloc.h"
#include <cmath>
#include <utility>

IMPLEMENT_DYNAMIC(CZahlungsSatz, CObject)

namespace {

// "%1.2lf" with the separators of the system settings.
CString BetragText(double betrag)
{
    return WinDoubleText("%1.2lf", betrag);
}

CString Verwendung(const CString& zeile1, const CString& zeile2)
{
    return zeile1 + " " + zeile2;
}

// Today, for new orders, the EU limit and the money line. The clock's date is asked once and
// kept until the next local midnight, at most a minute; a date pinned with CDate::SetAktDatum
// applies at once. The date and the tick count until which it holds, in units of 1024 ms, share
// one word, so that readers need no lock (a race only asks the clock twice).
CDate Heute()
{
    if (CDate::s_bAktTag != 0 && CDate::s_bAktMonat != 0 && CDate::s_uiAktJahr != 0)
        return CDate::AktDatum();
    static ULONGLONG s_heute = 0;    // low half the date, high half the unit it holds until
    ULONGLONG jetzt = ::GetTickCount64();
    ULONGLONG heute = __atomic_load_n(&s_heute, __ATOMIC_ACQUIRE);
    if ((jetzt >> 10) < (heute >> 32))
        return CDate(static_cast<QV_DATE>(heute));
    CDate datum = CDate::AktDatum();
    SYSTEMTIME zeit;
    ::GetLocalTime(&zeit);
    ULONGLONG bisMitternacht =
        ((23 - zeit.wHour) * 3600ULL + (59 - zeit.wMinute) * 60ULL + (59 - zeit.wSecond)) * 1000ULL
        + (1000 - zeit.wMilliseconds);
    ULONGLONG bis = (jetzt + (bisMitternacht < 60000 ? bisMitternacht : 60000)) >> 10;
    __atomic_store_n(&s_heute, (bis << 32) | static_cast<QV_DATE>(datum), __ATOMIC_RELEASE);
    return datum;
}

// The EU amount limit rises on 1 January 2006.
double EuBetragsGrenze()
{
    return Heute() < CDate(1, 1, 2006) ? 12500.0 : 50000.0;
}

// Maps an internal check code to the order's error code (0 stays 0).
template <size_t N>
short MapCheck(short check, const short (&codes)[N][2])
{
    for (const auto& pair : codes)
        if (check != 0 && pair[0] == check)
            return pair[1];
    return check;
}

}

const char gOnlineVerboteneZeichen[] = "!\"#'();<=>?@[\\]^_{|}~`\xA7";

namespace {

// Each block starts with a word that tells where it came from, so that it goes back there
// whichever way it is freed; the object follows, aligned for doubles.
const size_t KOPF = 8;
const size_t AUS_DEM_SPEICHER = 1;
const size_t VOM_HEAP = 2;

CFixedAlloc g_auftragsSpeicher(KOPF + sizeof(CZahlungsSatz));

}

void* CZahlungsSatz::operator new(size_t groesse)
{
    void* p = operator new(groesse, std::nothrow);
    if (p == NULL)
        throw std::bad_alloc();
    return p;
}

void* CZahlungsSatz::operator new(size_t groesse, const std::nothrow_t&) noexcept
{
    bool eigen = groesse == sizeof(CZahlungsSatz);
    size_t* block = static_cast<size_t*>(eigen ? g_auftragsSpeicher.Alloc() : ::operator new(KOPF + groesse, std::nothrow));
    if (block == NULL)
        return NULL;
    *block = eigen ? AUS_DEM_SPEICHER : VOM_HEAP;
    return reinterpret_cast<char*>(block) + KOPF;
}

void CZahlungsSatz::operator delete(void* p) noexcept
{
    if (p == NULL)
        return;
    size_t* block = reinterpret_cast<size_t*>(static_cast<char*>(p) - KOPF);
    if (*block == AUS_DEM_SPEICHER)
        g_auftragsSpeicher.Free(block);
    else
        ::operator delete(block);
}

void CZahlungsSatz::operator delete(void* p, const std::nothrow_t&) noexcept
{
    operator delete(p);
}

CZahlungsSatz::CZahlungsSatz()
{
    Datiere(LAND_DEUTSCHLAND);
}

CZahlungsSatz::CZahlungsSatz(char art, short land)
{
    m_cArt = art;
    Datiere(land);
}

CZahlungsSatz::CZahlungsSatz(const CZahlungsSatz& other)
    : CObject(), ZahlungsSatzDaten(other), m_bVorDemLaufAusgefuehrt(other.m_bVorDemLaufAusgefuehrt)
{
}

CZahlungsSatz::~CZahlungsSatz()
{
}

// Everything but the kind as a new order has it.
void CZahlungsSatz::Init(short land)
{
    char art = m_cArt;
    ZahlungsSatzDaten::operator=(ZahlungsSatzDaten());
    m_cArt = art;
    Datiere(land);
}

// The land, and today as the order's date.
void CZahlungsSatz::Datiere(short land)
{
    m_nLand = ZvkNormLand(land);
    m_datAuftrag = Heute();
    m_datHost = m_datAuftrag;
}

CZahlungsSatz& CZahlungsSatz::operator=(const CZahlungsSatz& other)
{
    ZahlungsSatzDaten::operator=(other);
    m_bVorDemLaufAusgefuehrt = other.m_bVorDemLaufAusgefuehrt;
    return *this;
}

int CZahlungsSatz::SetSatz(CString name1, CString name2, CString konto, CString bank, long blz, double betrag,
                           short waehrung, CString verwendung1, CString verwendung2, CString textKey)
{
    SetName(std::move(name1), std::move(name2));
    m_strKonto = std::move(konto);
    m_strBank = std::move(bank);
    m_lBLZ = blz;
    SetVerwendung(std::move(verwendung1), std::move(verwendung2));
    m_strTextKey = std::move(textKey);
    SetBetrag(betrag, waehrung);
    return 0;
}

int CZahlungsSatz::SetSatzEU(CString name1, CString name2, CString iban, CString bic, double betrag,
                             short waehrung, CString verwendung1, CString verwendung2, CString textKey)
{
    SetName(std::move(name1), std::move(name2));
    SetBankEU(std::move(iban), std::move(bic));
    SetVerwendung(std::move(verwendung1), std::move(verwendung2));
    m_strTextKey = std::move(textKey);
    SetBetrag(betrag, waehrung);
    return 0;
}

int CZahlungsSatz::SetName(CString name1, CString name2)
{
    m_strName1 = std::move(name1);
    m_strName2 = std::move(name2);
    return 0;
}

int CZahlungsSatz::SetVerwendung(CString verwendung1, CString verwendung2)
{
    m_strVerwendung1 = std::move(verwendung1);
    m_strVerwendung2 = std::move(verwendung2);
    return 0;
}

int CZahlungsSatz::SetBank(CString konto, CString bank, long blz, CString iban, CString bic)
{
    m_strKonto = std::move(konto);
    m_strBank = std::move(bank);
    m_lBLZ = blz;
    return SetBankEU(std::move(iban), std::move(bic));
}

int CZahlungsSatz::SetBankEU(CString iban, CString bic)
{
    m_strIBAN = std::move(iban);
    m_strBIC = std::move(bic);
    return 0;
}

void CZahlungsSatz::SetBetrag(double betrag, short waehrung)
{
    m_dBetrag = RundeBetrag(betrag);
    if (waehrung == 0 || waehrung == BK_DEM)
        m_nWaehrung = BK_DEM;
    else if (waehrung == BK_ATS || waehrung == BK_EUR)
        m_nWaehrung = waehrung;
    else
        m_nWaehrung = BK_UNGUELTIG;
    m_strWaehrung = GetCurrencyString(m_nWaehrung);
}

int CZahlungsSatz::SetLand(short land)
{
    m_nLand = ZvkNormLand(land);
    return 1;
}

int CZahlungsSatz::SetLfdNummer(CString nummer)
{
    m_strLfdNummer = nummer;
    return 1;
}

bool CZahlungsSatz::ReadyToPay() const
{
    return IsZSatzActive() && m_nStatus == ZVK_STATUS_OFFEN && m_lReady != 0 && !IsSammelTeil();
}

// The first two characters of both keys are equal (a shorter key compares as it is).
bool CZahlungsSatz::IstTextKey(const char* key) const
{
    return !IsLastschrift() && strncmp(m_strTextKey, key, 2) == 0;
}

bool CZahlungsSatz::IsUeberweisungGehalt() const
{
    return IstTextKey(ZVK_TEXTKEY_GEHALT);
}

bool CZahlungsSatz::IsUeberweisungVWL() const
{
    return IstTextKey(ZVK_TEXTKEY_VWL);
}

bool CZahlungsSatz::IsUeberweisungEU() const
{
    return IstTextKey(ZVK_TEXTKEY_EU);
}

// A paid order stays paid: a later check records the error but never makes it payable again.
short CZahlungsSatz::Fehler(short code)
{
    m_nFehler = code;
    if (m_nStatus != ZVK_STATUS_BEZAHLT)
        m_nStatus = ZVK_STATUS_FEHLER;
    return code;
}

short CZahlungsSatz::CheckEUBankVerbindung()
{
    static const short bicCodes[3][2] = {{ZVK_CHK_BIC_LEER, -95}, {ZVK_CHK_BIC_LAENGE, -96}, {ZVK_CHK_BIC_LAND, -97}};
    static const short ibanCodes[4][2] = {{ZVK_CHK_IBAN_LEER, -90}, {ZVK_CHK_IBAN_LAENGE, -91},
                                          {ZVK_CHK_IBAN_LAND, -92}, {ZVK_CHK_IBAN_PRUEFZIFFER, -93}};
    short code = MapCheck(CheckBIC(m_strBIC, m_nCheckFlag, m_nLand), bicCodes);
    if (code == 0)
        code = MapCheck(CheckIBAN(m_strIBAN, m_nCheckFlag, m_nLand), ibanCodes);
    if (code != 0)
        return Fehler(code);
    CString inland = m_nLand == LAND_OESTERREICH ? "AT" : "DE";
    if (m_strIBAN.Left(2).CompareNoCase(inland) == 0)
        m_nFehler = -94;
    return 0;
}

short CZahlungsSatz::CheckBankVerbindung()
{
    if (IsUeberweisungEU())
        return CheckEUBankVerbindung();
    if (m_strBank.IsEmpty() && !(m_nCheckFlag & CF_BANKNAME))
        return Fehler(-67);
    if (CheckBLZ(m_lBLZ, m_nCheckFlag, m_nLand) != 0)
        return Fehler(-60);
    short konto = ZvkPruefeKonto(m_strKonto, m_nCheckFlag, m_nLand);
    if (konto != 0)
        return Fehler(ZvkKontoFehler(konto, -63, -61, -62));
    return 0;
}

// The amount as it is paid: in whole cents, as the DTAUS writer and the forms take it.
// The land's limit is itself too high (the DTAUS amount fields end below it); the EU limit
// is the highest amount allowed.
short CZahlungsSatz::CheckBetragsGrenze() const
{
    if (!std::isfinite(m_dBetrag))
        return -68;
    if (IsSammelTeil() || (m_nCheckFlag & CF_EMPFAENGER))
        return 0;
    double betrag = RundeBetrag(m_dBetrag);
    if (IsUeberweisungEU())
        return betrag < 0 || betrag > EuBetragsGrenze() ? -68 : 0;
    double grenze = m_nLand == LAND_OESTERREICH ? 100000000.0 : 10000000.0;
    return betrag < 0 || betrag >= grenze ? -68 : 0;
}

short CZahlungsSatz::CheckSatz()
{
    m_nFehler = 0;
    if (m_nStatus != ZVK_STATUS_BEZAHLT)
        m_nStatus = ZVK_STATUS_OFFEN;
    if (m_cArt != ZA_SCHECK) {
        short code = CheckBankVerbindung();
        if (code != 0)
            return code;
    }
    if (m_strName1.IsEmpty() && !(m_nCheckFlag & CF_EMPFAENGER))
        return Fehler(-59);
    if (CheckBetragsGrenze() != 0)
        return Fehler(-68);
    if (RundeBetrag(m_dBetrag) == 0 && !(m_nCheckFlag & CF_NULLBETRAG))
        return Fehler(-69);
    if (!(m_nCheckFlag & CF_WAEHRUNG)) {
        bool erlaubt = m_nWaehrung == BK_EUR || (m_nWaehrung == BK_ATS && m_nLand == LAND_OESTERREICH)
                       || (m_nWaehrung == BK_DEM && m_nLand == LAND_DEUTSCHLAND);
        if (!erlaubt)
            return Fehler(-75);
    }
    if ((m_cArt == ZA_ONLINE_UEBERWEISUNG || m_cArt == ZA_ONLINE_LASTSCHRIFT)
        && (m_strVerwendung1.FindOneOf(gOnlineVerboteneZeichen) >= 0
            || m_strVerwendung2.FindOneOf(gOnlineVerboteneZeichen) >= 0))
        return Fehler(-76);
    if (IsUeberweisungEU() && m_cArt == ZA_STARMONEY)
        return Fehler(ZVK_ERR_DTA_STARMONEY);
    if (IsUeberweisungEU() && m_cArt == ZA_DTA)
        return Fehler(ZVK_ERR_DTA_EU);
    return 0;
}

int CZahlungsSatz::ErrorMsg(CString caption, int fragen) const
{
    if (m_nFehler == 0)
        return IDNO;
    UINT type = MB_ICONWARNING | MB_TOPMOST | MB_SETFOREGROUND | (fragen ? MB_YESNOCANCEL : MB_OK);
    int result = ZvkMessageBox(ZvkFehlerText(m_nFehler, m_nLand), caption, type);
    return fragen ? result : IDNO;
}

int CZahlungsSatz::ErrorMsg2(CString caption, CString zusatz) const
{
    if (m_nFehler == 0)
        return IDNO;
    CString text = ZvkFehlerText(m_nFehler, m_nLand);
    text.Trim("\n");
    text += "\n\n" + zusatz;
    return ZvkMessageBox(text, caption, MB_ICONWARNING | MB_TOPMOST | MB_SETFOREGROUND | MB_YESNOCANCEL);
}

CString CZahlungsSatz::GetInfoString() const
{
    return m_strName1 + "\t" + Verwendung(m_strVerwendung1, m_strVerwendung2) + "\t" + BetragText(m_dBetrag);
}

CString CZahlungsSatz::GetMoneyString() const
{
    return ZvkDatumText(Heute(), 0) + "|" + m_strName1 + "|" + m_strKonto + "|" + ZvkZahl(m_lBLZ) + "|"
           + m_strBank + "|" + BetragText(m_dBetrag) + "|" + Verwendung(m_strVerwendung1, m_strVerwendung2)
           + "|" + m_strHost2 + "|" + m_strHost3;
}

CString CZahlungsSatz::GetOnlineString() const
{
    CString bankteil;
    if (IsUeberweisungEU())
        bankteil = m_strIBAN + "|" + m_strBIC + "|" + (m_strBank.IsEmpty() ? CString(" ") : m_strBank);
    else
        bankteil = m_strKonto + "|" + ZvkZahl(m_lBLZ) + "|" + m_strBank;
    return ZvkDatumText(m_datAuftrag, 0) + "|" + m_strName1 + "|" + bankteil + "|" + BetragText(m_dBetrag) + "|"
           + ZvkZahl(m_nWaehrung) + "|" + Verwendung(m_strVerwendung1, m_strVerwendung2) + "|"
           + ZvkZahl(m_lHost1) + "|" + ZvkZahl(m_lHost1);
}

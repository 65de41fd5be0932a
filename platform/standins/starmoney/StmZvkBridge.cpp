/*
 * Answers a payment module's automation calls by dispatch id alone, with results scripted by the
 * store's behaviour file and with accounts and payments kept in the store's files. Invoke logs
 * each call with passwords masked, counts it, may fail it on purpose through Scheitert, and
 * otherwise hands it to Fuehre, which dispatches to the account and payment helpers. Settings that
 * the caller writes and reads live per object in two maps keyed by setting number, one for texts
 * and one for numbers. FuelleKontoEinstellungen and Uebernimm fill these maps too, and m_nachricht
 * keeps the last failure text for operation 7.
 */
#include "StmZvkBridge.h"
#include "StandinRecord.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::string ToAnsi(BSTR text)
{
    if (text == NULL)
        return std::string();
    // The BSTR's stored length is used, so the whole string is converted. The first call measures
    // the size and the second converts into a buffer of that size.
    int laenge = static_cast<int>(SysStringLen(text));
    int groesse = WideCharToMultiByte(CP_ACP, 0, text, laenge, NULL, 0, NULL, NULL);
    std::string ergebnis(groesse, '\0');
    WideCharToMultiByte(CP_ACP, 0, text, laenge, &ergebnis[0], groesse, NULL, NULL);
    return ergebnis;
}

void ReturnText(VARIANT* result, const std::string& text)
{
    if (result == NULL)
        return;
    int groesse = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), NULL, 0);
    result->vt = VT_BSTR;
    // The BSTR is allocated here and owned by the caller; empty text gives a zero-length BSTR.
    result->bstrVal = SysAllocStringLen(NULL, groesse);
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), result->bstrVal, groesse);
}

// The automation error of a failed call, as a bridge reports it: E_FAIL with a description.
void FuelleFehler(EXCEPINFO* info, const std::string& text)
{
    if (info == NULL)
        return;
    // The structure is zeroed first so that the fields not set here read as null or 0. The
    // description goes through ReturnText to reuse its conversion.
    memset(info, 0, sizeof *info);
    info->scode = E_FAIL;
    VARIANT beschreibung;
    ReturnText(&beschreibung, text);
    info->bstrDescription = beschreibung.bstrVal;
    info->bstrSource = SysAllocString(L"Quorvel.StmZvk");
}

void ReturnZahl(VARIANT* result, long wert)
{
    if (result == NULL)
        return;
    result->vt = VT_I4;
    result->lVal = wert;
}

}

StmZvkBridge::StmZvkBridge() : m_aufrufe(0)
{
    m_store.Protokolliere("Erzeugt");
}

StmZvkBridge::~StmZvkBridge()
{
    m_store.Protokolliere("Freigegeben");
}

HRESULT STDMETHODCALLTYPE StmZvkBridge::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*)
{
    return DISP_E_UNKNOWNNAME;
}

long StmZvkBridge::Argumente::Zahl(UINT i) const
{
    VARIANT wert;
    VariantInit(&wert);
    // Any type that VariantChangeType can turn into an int is accepted, such as a numeric string.
    // A missing or unconvertible argument reads as 0.
    if (i >= Anzahl() || FAILED(VariantChangeType(&wert, const_cast<VARIANT*>(&Arg(i)), 0, VT_I4)))
        return 0;
    return wert.lVal;
}

double StmZvkBridge::Argumente::Kommazahl(UINT i) const
{
    VARIANT wert;
    VariantInit(&wert);
    if (i >= Anzahl() || FAILED(VariantChangeType(&wert, const_cast<VARIANT*>(&Arg(i)), 0, VT_R8)))
        return 0;
    return wert.dblVal;
}

std::string StmZvkBridge::Argumente::Text(UINT i) const
{
    // Only plain BSTR arguments are read; other types read as empty.
    return i < Anzahl() && Arg(i).vt == VT_BSTR ? ToAnsi(Arg(i).bstrVal) : std::string();
}

void StmZvkBridge::Argumente::SetzeRef(UINT i, long wert) const
{
    // Writes only into a by-reference int with a non-null pointer; otherwise the call does
    // nothing.
    if (i < Anzahl() && Arg(i).vt == (VT_BYREF | VT_I4) && Arg(i).plVal)
        *Arg(i).plVal = wert;
}

// The log-in's password: the fourth text of the log-in (operation 2) and string setting 4.
bool StmZvkBridge::Argumente::IstPasswort(DISPID id, UINT i) const
{
    // Example: operation 9 called with (4, "x") masks index 1, while (5, "x") logs the text.
    return (id == 2 && i == 3) || (id == 9 && i == 1 && Zahl(0) == 4);
}

// A password is never written down: the log records only whether one was given.
std::string StmZvkBridge::Argumente::Beschreibung(DISPID id) const
{
    // Example: operation 2 with ("a", "b", "c", "s") logs 2("a", "b", "c", <Passwort>).
    // By-reference arguments appear as &, and doubles appear with two decimals.
    std::string text = std::to_string(id) + "(";
    for (UINT i = 0; i < Anzahl(); ++i) {
        if (i > 0)
            text += ", ";
        VARTYPE typ = Arg(i).vt;
        if (typ == VT_BSTR && IstPasswort(id, i))
            text += Text(i).empty() ? "\"\"" : "<Passwort>";
        else if (typ == VT_BSTR)
            text += "\"" + Text(i) + "\"";
        else if (typ & VT_BYREF)
            text += "&";
        else if (typ == VT_R8) {
            char zahl[32];
            snprintf(zahl, sizeof zahl, "%.2f", Kommazahl(i));
            text += zahl;
        } else
            text += std::to_string(Zahl(i));
    }
    return text + ")";
}

HRESULT STDMETHODCALLTYPE StmZvkBridge::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                                VARIANT* result, EXCEPINFO* excepInfo, UINT*)
{
    // Only method calls that carry parameters are served; property gets and puts are refused.
    if (params == NULL || !(flags & DISPATCH_METHOD))
        return DISP_E_MEMBERNOTFOUND;
    // The result is initialised before the failure path below, so a failed call hands back
    // VT_EMPTY.
    if (result)
        VariantInit(result);
    Argumente argumente(*params);
    // The call is logged and counted before the failure check, so a failed call still appears in
    // the log and counts toward the next call's number.
    m_store.Protokolliere(argumente.Beschreibung(id));
    ++m_aufrufe;
    if (const long aufruf = Scheitert()) {
        FuelleFehler(excepInfo, "Aufruf " + std::to_string(aufruf) + " der Br\xFC" "cke fehlgeschlagen");
        m_store.Protokolliere("  -> Fehler: Aufruf " + std::to_string(aufruf) + " fehlgeschlagen");
        return DISP_E_EXCEPTION;
    }
    // No C++ exception may cross the COM boundary, so any exception becomes E_FAIL.
    try {
        return Fuehre(id, argumente, result);
    } catch (...) {
        return E_FAIL;
    }
}

// The number of this call when it fails (behaviour "aufruffehler=n": the n-th call of this object,
// counted from 1, fails before it does anything; "n-": every call from the n-th on; with "@mark"
// after it the calls of every bridge object of the process are counted, see StandinFailingCall);
// 0 when it does not.
long StmZvkBridge::Scheitert() const
{
    return StandinFailingCall(m_store.Wert("aufruffehler", ""), m_aufrufe);
}

HRESULT StmZvkBridge::Fuehre(DISPID id, const Argumente& a, VARIANT* result)
{
    std::string text;
    switch (id) {
    case 1:
        // Operations 1 and 2 step through a comma list, so tests can script a sequence: with
        // verbinden=3,0 the first call returns 3 and every later call returns 0.
        ReturnZahl(result, m_store.NaechsteZahl("verbinden", 0));
        return S_OK;
    case 2:
        ReturnZahl(result, m_store.NaechsteZahl("anmelden", 0));
        return S_OK;
    case 3:
    case 5:
    case 16:
        ReturnZahl(result, 0);
        return S_OK;
    case 7:
        // A nachricht value in the behaviour file takes precedence over the text the last helper
        // left.
        ReturnText(result, m_store.Wert("nachricht", m_nachricht));
        return S_OK;
    case 8:
        // Reading an unset setting inserts it through operator[] and gives empty text or 0.
        ReturnText(result, m_texte[a.Zahl(0)]);
        return S_OK;
    case 9:
        m_texte[a.Zahl(0)] = a.Text(1);
        ReturnZahl(result, 0);
        return S_OK;
    case 10:
        ReturnZahl(result, m_zahlen[a.Zahl(0)]);
        return S_OK;
    case 11:
        m_zahlen[a.Zahl(0)] = a.Zahl(1);
        ReturnZahl(result, 0);
        return S_OK;
    case 12:
        ReturnZahl(result, m_store.Zahl("nochmal", 0));
        return S_OK;
    case 13: {
        long ergebnis = m_store.Zahl("einstellungen", 0);
        if (ergebnis == 0)
            Uebernimm("dialog.");
        ReturnZahl(result, ergebnis);
        return S_OK;
    }
    case 14:
        ReturnZahl(result, m_store.Zahl("benutzerwahl", 1));
        return S_OK;
    case 15:
        // The result is 1 only for argument 20 with installiert=0; any other argument, or a
        // missing setting, gives 0.
        ReturnZahl(result, a.Zahl(0) == 20 && m_store.Zahl("installiert", 1) == 0 ? 1 : 0);
        return S_OK;
    case 17:
    case 23:
        if (id == 23 && m_store.Zahl("ohne23", 0) == 1)
            return DISP_E_MEMBERNOTFOUND;
        // The helper's status goes into by-reference argument 12, and its text (a payment
        // reference or an error code) is the result. Operation 23 writes the line with the kind
        // Lastschrift, operation 17 with Ueberweisung.
        a.SetzeRef(12, Zahlung(id == 23, a, text));
        ReturnText(result, text);
        return S_OK;
    case 18:
        ReturnText(result, SucheKonto(a));
        return S_OK;
    case 19:
        ReturnText(result, LegeKontoAn(a));
        return S_OK;
    case 20:
        ReturnText(result, RichteOnlineEin(a));
        return S_OK;
    case 22:
        ReturnZahl(result, WaehleKonto());
        return S_OK;
    default:
        return DISP_E_MEMBERNOTFOUND;
    }
}

// Settings that the behaviour file gives for a dialog the user confirmed.
void StmZvkBridge::Uebernimm(const std::string& praefix)
{
    // Keys are a letter followed by a setting number: dialog.s4=x sets text 4 to x and
    // dialog.i25=7 sets number 25 to 7. Keys with any other first letter are ignored.
    for (const auto& eintrag : m_store.MitPraefix(praefix)) {
        int nummer = std::atoi(eintrag.first.c_str() + 1);
        if (eintrag.first[0] == 's')
            m_texte[nummer] = eintrag.second;
        else if (eintrag.first[0] == 'i')
            m_zahlen[nummer] = std::atol(eintrag.second.c_str());
    }
}

long StmZvkBridge::Zahlung(bool lastschrift, const Argumente& a, std::string& text)
{
    std::string empfaenger = a.Text(2);
    // Commas are put around both the list and argument 2 so that only whole entries match: with
    // ablehnen=123,456, an argument of 12 is not refused.
    std::string abgelehnt = "," + m_store.Wert("ablehnen", "") + ",";
    if (!empfaenger.empty() && abgelehnt.find("," + empfaenger + ",") != std::string::npos) {
        m_nachricht = "Die Bank lehnt Zahlungen an das Konto " + empfaenger + " ab.";
        text = "ERR_PAYMENT_CREATE";
        return 1;
    }
    char betrag[32];
    snprintf(betrag, sizeof betrag, "%.2f", a.Kommazahl(6));
    std::string zeile = lastschrift ? "Lastschrift" : "Ueberweisung";
    // The line holds the kind and then arguments 0 to 10 separated by |, with argument 1 read as
    // an int and argument 6 written with two decimals.
    for (UINT i = 0; i < 11; ++i)
        zeile += "|" + (i == 1 ? std::to_string(a.Zahl(1)) : i == 6 ? std::string(betrag) : a.Text(i));
    // The reference is Z followed by the outbox line number, for example Z3 for the third line.
    text = "Z" + std::to_string(m_store.InAusgang(zeile));
    m_nachricht.clear();
    return 0;
}

void StmZvkBridge::FuelleKontoEinstellungen(const StmKonto& konto)
{
    // The account is copied onto fixed setting numbers, which the caller reads back through
    // operations 8 and 10. Number 24 is always reset to 0.
    m_texte[20] = konto.nummer;
    m_texte[21] = konto.titel;
    m_texte[26] = konto.id;
    m_zahlen[23] = konto.blz;
    m_zahlen[24] = 0;
    m_zahlen[25] = konto.eigenschaften;
}

std::string StmZvkBridge::SucheKonto(const Argumente& a)
{
    for (const StmKonto& konto : m_store.Konten()) {
        // An account matches on blz and number, and the first match wins.
        if (konto.blz == a.Zahl(0) && konto.nummer == a.Text(1)) {
            FuelleKontoEinstellungen(konto);
            a.SetzeRef(2, konto.eigenschaften);
            a.SetzeRef(3, 0);
            return konto.id;
        }
    }
    // When no account matches, by-reference argument 3 gets 106 and the result is the error code
    // text.
    m_nachricht = "Das Konto " + a.Text(1) + " ist nicht angelegt.";
    a.SetzeRef(2, 0);
    a.SetzeRef(3, 106);
    return "ERR_ACCOUNT_EXIST";
}

std::string StmZvkBridge::LegeKontoAn(const Argumente& a)
{
    // A nonzero anlegen setting becomes the status, and konten.txt is left unchanged.
    long status = m_store.Zahl("anlegen", 0);
    a.SetzeRef(4, status);
    if (status != 0) {
        m_nachricht = "Das Konto " + a.Text(1) + " konnte nicht angelegt werden.";
        return std::string();
    }
    std::vector<StmKonto> konten = m_store.Konten();
    StmKonto konto;
    konto.blz = a.Zahl(0);
    konto.nummer = a.Text(1);
    konto.titel = a.Text(2);
    // The id is K followed by the new count, for example K3 when two accounts already exist.
    konto.id = "K" + std::to_string(konten.size() + 1);
    konten.push_back(konto);
    m_store.SchreibeKonten(konten);
    FuelleKontoEinstellungen(konto);
    return konto.id;
}

std::string StmZvkBridge::RichteOnlineEin(const Argumente& a)
{
    std::vector<StmKonto> konten = m_store.Konten();
    long status = 106;
    // Every matching account is updated, not only the first. Without a match the status stays 106
    // and nothing is written.
    for (StmKonto& konto : konten) {
        if (konto.blz == a.Zahl(0) && konto.nummer == a.Text(1)) {
            status = m_store.Zahl("onlinedienst", 0);
            if (status == 0)
                konto.eigenschaften |= 4;
        }
    }
    if (status == 0)
        m_store.SchreibeKonten(konten);
    a.SetzeRef(3, status);
    return std::string();
}

long StmZvkBridge::WaehleKonto()
{
    // An empty or missing kontowahl never matches, so the result is then 1.
    std::string nummer = m_store.Wert("kontowahl", "");
    for (const StmKonto& konto : m_store.Konten()) {
        if (!nummer.empty() && konto.nummer == nummer) {
            FuelleKontoEinstellungen(konto);
            return 0;
        }
    }
    return 1;
}

// gStarMnyBezahle: hands the ready orders of an executor to StarMoney's outbox.
#include "StarMoney.h"
#include "Konto.h"
#include "Login.h"
#include "StmVerbindung.h"
#include "ZahlungsSatz.h"
#include "ZahlungsVerkehr.h"
#include "ZvkBetrag.h"
#include "ZvkResource.h"
#include "../../resources/Remitto/resource.h"

namespace {

CString BrueckenDatum(const CDate& datum)
{
    CString text;
    text.Format("%04d%02d%02d", datum.m_uiJahr, datum.m_bMonat, datum.m_bTag);
    return text;
}

StmZahlung ZahlungAus(const CZahlungsSatz& satz, const CString& kontoId)
{
    StmZahlung zahlung;
    zahlung.kontoId = kontoId;
    zahlung.blz = satz.m_lBLZ;
    zahlung.konto = satz.m_strKonto;
    zahlung.name = satz.m_strName1;
    zahlung.strasse = satz.m_strStrasse;
    zahlung.waehrung = GetCurrencyString(satz.GetBetragKennung());
    zahlung.betrag = satz.GetBetrag();
    zahlung.verwendung1 = satz.m_strVerwendung1;
    zahlung.verwendung2 = satz.m_strVerwendung2;
    zahlung.datum1 = BrueckenDatum(satz.m_datAuftrag);
    zahlung.datum2 = BrueckenDatum(satz.m_datHost);
    return zahlung;
}

// Operation 23 may be missing in an older bridge: its automation error is shown and counts as
// a refused payment.
CString LegeZahlungAn(CStmBruecke& bruecke, bool lastschrift, const StmZahlung& zahlung, long& status)
{
    if (!lastschrift)
        return bruecke.Zahlung(false, zahlung, status);
    try {
        return bruecke.Zahlung(true, zahlung, status);
    } catch (CException* e) {
        COleException* ole = dynamic_cast<COleException*>(e);
        bool fehlt = ole && ole->m_sc == DISP_E_MEMBERNOTFOUND;
        e->Delete();
        ZvkMessageBox(ZvkString(IDS_STM_TREIBER), fehlt ? ZvkString(IDS_STM_NICHT_UNTERSTUETZT) : CString(),
                      MB_OK | MB_ICONSTOP);
        return STM_ERR_PAYMENT;
    }
}

// How an export ended: whether the user was sent to StarMoney, after which the session stays.
struct StmErgebnis {
    int ergebnis;
    bool abmelden;
};

class CStmExport {
public:
    explicit CStmExport(CZahlungsVerkehr& zv) : m_zv(zv), m_login(zv.m_login) {}
    StmErgebnis Lauf();
    CStmBruecke& Bruecke() { return m_bruecke; }
    int NachFehler(const CString& fehler);

private:
    bool Absenderkonto(CString& kontoId, long& eigenschaften);
    StmErgebnis UebergebeZahlungen(const CString& kontoId);
    bool Uebergib(CZahlungsSatz* satz, const CString& kontoId);
    CString NichtUebergebene(const CZahlungsSatz* ausser) const;

    CZahlungsVerkehr& m_zv;
    CLogin m_login;
    CStmBruecke m_bruecke;
    // How far the export came: the payments begun, how many were handed over, all of them.
    bool m_zahlungenBegonnen = false;
    int m_uebergeben = 0;
    bool m_alleUebergeben = false;
};

StmErgebnis CStmExport::Lauf()
{
    CString caption = ZvkString(IDS_STM_FEHLER_CAPTION);
    if (!gStarMnyConnect(m_bruecke, m_login)) {
        ZvkMessageBox(ZvkString(IDS_STM_INIT_FEHLGESCHLAGEN), caption, MB_OK | MB_ICONSTOP);
        return {0, false};
    }
    m_bruecke.Phase(2);
    if (!gStarMnyLogin(m_bruecke, m_login)) {
        ZvkMessageBox(ZvkString(IDS_STM_LOGIN_FEHLGESCHLAGEN), caption, MB_OK | MB_ICONSTOP);
        return {0, false};
    }
    m_zv.m_login = m_login;
    m_bruecke.Phase(3);

    CString kontoId;
    long eigenschaften = 0;
    if (!Absenderkonto(kontoId, eigenschaften))
        return {0, true};
    if (!(eigenschaften & ZVK_KONTO_ONLINE)) {
        if (StmMeldung(m_bruecke, ZvkString(IDS_STM_KEIN_ONLINEDIENST), MB_YESNO | MB_ICONQUESTION) != IDYES)
            return {0, true};
        long status = 0;
        m_bruecke.RichteOnlineEin(m_zv.m_lAbsBLZ, m_zv.m_strAbsKonto, kontoId, status);
        return {STM_KONTO_EINRICHTEN, false};
    }
    if (m_zv.GetZahlungsArt() == ZA_LASTSCHRIFT_STARMONEY && m_zv.m_nSammelOnline) {
        ZvkMessageBox(ZvkString(IDS_STM_LASTSCHRIFT_EINZELN), ZvkString(IDS_ZVK_CAPTION), MB_OK);
        return {0, true};
    }
    return UebergebeZahlungen(kontoId);
}

// Looks the sender account up and, when the user wants it, creates it.
bool CStmExport::Absenderkonto(CString& kontoId, long& eigenschaften)
{
    CString titel = m_zv.m_strAbsKontoTitel.IsEmpty() ? CString("Konto") : m_zv.m_strAbsKontoTitel;
    long status = 0;
    kontoId = m_bruecke.SucheKonto(m_zv.m_lAbsBLZ, m_zv.m_strAbsKonto, eigenschaften, status);
    if (status == 0 && kontoId != STM_ERR_ACCOUNT)
        return true;
    if (StmMeldung(m_bruecke, ZvkString(IDS_STM_KONTO_FEHLT), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    kontoId = m_bruecke.LegeKontoAn(m_zv.m_lAbsBLZ, m_zv.m_strAbsKonto, titel, status);
    if (status != 0)
        return false;
    m_zv.m_strAbsKontoTitel = m_bruecke.Text(21);
    return true;
}

StmErgebnis CStmExport::UebergebeZahlungen(const CString& kontoId)
{
    m_zahlungenBegonnen = true;
    for (POSITION pos = m_zv.GetHeadPosition(); pos != NULL;) {
        CZahlungsSatz* satz = m_zv.GetNextZahlung(pos);
        if (!satz->ReadyToPay())
            continue;
        if (!Uebergib(satz, kontoId))
            return {0, true};
        ++m_uebergeben;
    }
    if (m_uebergeben == 0) {
        ZvkMessageBox(ZvkString(IDS_ZVK_KEINE_ZAHLUNGEN), ZvkString(IDS_ZVK_CAPTION), MB_OK);
        return {0, true};
    }
    m_alleUebergeben = true;
    m_bruecke.Phase(4);
    if ((m_zv.m_login.m_lOption[STM_OPTION_15] & 1)
        && ZvkMessageBox(ZvkString(IDS_STM_WECHSELN), ZvkString(IDS_ZVK_CAPTION), MB_YESNO | MB_ICONQUESTION)
               == IDYES) {
        m_bruecke.Befehl(1);
        return {1, false};
    }
    return {1, true};
}

bool CStmExport::Uebergib(CZahlungsSatz* satz, const CString& kontoId)
{
    bool lastschrift = satz->m_cArt == ZA_LASTSCHRIFT_STARMONEY;
    StmZahlung zahlung = ZahlungAus(*satz, kontoId);
    long status = 0;
    CString id = LegeZahlungAn(m_bruecke, lastschrift, zahlung, status);
    if (status == 0 && id != STM_ERR_PAYMENT) {
        satz->m_strHostText = id;
        m_zv.Markiere(satz, ZVK_STATUS_BEZAHLT, 0);
        return true;
    }
    CString text;
    text.Format(ZvkString(lastschrift ? IDS_STM_LASTSCHRIFT_FEHLER : IDS_STM_ZAHLUNG_FEHLER),
                (LPCTSTR)satz->m_strName1, (LPCTSTR)satz->m_strVerwendung1, satz->GetBetrag(),
                (LPCTSTR)zahlung.waehrung, (LPCTSTR)satz->m_strKonto, satz->m_lBLZ);
    StmMeldung(m_bruecke, text, MB_OK | MB_ICONSTOP, NichtUebergebene(satz));
    m_zv.Markiere(satz, ZVK_STATUS_FEHLER, ZVK_ERR_UEBERGABE);
    return false;
}

// What the user learns of the orders an export that stopped did not hand over: the ready orders
// but `ausser` (the one it stopped at, told of already), each with its amount. They stay open;
// those handed over before are in StarMoney's outbox and paid. Empty when none is left.
CString CStmExport::NichtUebergebene(const CZahlungsSatz* ausser) const
{
    CString zeilen;
    for (POSITION pos = m_zv.GetHeadPosition(); pos != NULL;) {
        const CZahlungsSatz* satz = m_zv.GetNextZahlung(pos);
        if (satz != ausser && satz->ReadyToPay())
            zeilen += "\n" + satz->m_strName1 + ", " + FormatBetrag(satz->GetBetrag(), 2) + " " +
                      GetCurrencyString(satz->GetBetragKennung());
    }
    if (zeilen.IsEmpty())
        return zeilen;
    return CString(m_uebergeben == 0 ? "\n\nEs wurde keine Zahlung an StarMoney \xFC" "bergeben. "
                                     : "\n\nDie Auftr\xE4ge davor wurden an StarMoney \xFC" "bergeben und liegen in "
                                       "seinem Ausgangskorb. ") +
           "Die folgenden Auftr\xE4ge wurden nicht \xFC" "bergeben und bleiben offen:" + zeilen;
}

// A call of the bridge failed with an automation error, which ends the export. Once every
// payment was handed over the export has done its work: the payments are in StarMoney's outbox,
// and the user is told of the error after them. Before, the user learns which orders were not
// handed over (those handed over stay paid). The export's result.
int CStmExport::NachFehler(const CString& fehler)
{
    CString caption = ZvkString(IDS_STM_FEHLER_CAPTION);
    if (m_alleUebergeben) {
        ZvkMessageBox("Die Zahlungen wurden an StarMoney \xFC" "bergeben und liegen in seinem Ausgangskorb. Danach "
                      "ist ein Fehler aufgetreten:\n\n" + fehler,
                      caption, MB_OK | MB_ICONWARNING);
        return 1;
    }
    CString folge = m_zahlungenBegonnen ? NichtUebergebene(NULL)
                                        : CString("\n\nEs wurde keine Zahlung an StarMoney \xFC" "bergeben.");
    ZvkMessageBox(fehler + folge, caption, MB_OK | MB_ICONSTOP);
    return 0;
}

}

int gStarMnyBezahle(CZahlungsVerkehr* zv)
{
    CStmBelegung belegung;
    if (!belegung.Belegt())
        return 0;
    CWaitCursor warten;
    CStmExport lauf(*zv);
    StmErgebnis ende = {0, false};
    try {
        ende = lauf.Lauf();
        if (ende.abmelden && zv->m_login.m_lOption[STM_OPTION_14] != 0) {
            CStmBruecke& bruecke = lauf.Bruecke();
            bruecke.Abmelden();
            zv->m_login.m_lOption[STM_OPTION_14] = bruecke.Zahl(14);
        }
    } catch (CException* e) {
        TCHAR text[512] = "";
        e->GetErrorMessage(text, 512);
        e->Delete();
        return lauf.NachFehler(text);
    }
    return ende.ergebnis;
}

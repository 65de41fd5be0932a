// The StarMoney functions for hosts and the payment wizard. Each call drives a bridge object
// of its own; bridge errors end the call as a failure.
#include "StarMoney.h"
#include "Konto.h"
#include "Login.h"
#include "StmVerbindung.h"
#include "ZvkResource.h"
#include "../../resources/Remitto/resource.h"

namespace {

// Title and the two numbers of an account as the bridge holds them after a look-up.
void LeseKontoDaten(CStmBruecke& bruecke, CKonto& konto)
{
    konto.m_strTitel = bruecke.Text(21);
    konto.m_lWert2 = bruecke.Zahl(24);
    konto.m_nProperty = static_cast<int>(bruecke.Zahl(25));
}

void MeldeKontoFehler(UINT textId, const CKonto& konto)
{
    CString blz, text;
    blz.Format("%ld", konto.m_lBLZ);
    LPCTSTR werte[] = {konto.m_strNummer, blz};
    AfxFormatStrings(text, ZvkString(textId), werte, 2);
    ZvkMessageBox(text, ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONSTOP);
}

// Runs a bridge step; an automation error counts as the given failure result.
template <typename Schritt>
int Sicher(int fehler, Schritt schritt)
{
    try {
        return schritt();
    } catch (CException* e) {
        e->Delete();
        return fehler;
    }
}

}

BOOL gIsStarMoneyInstalled()
{
    return Sicher(FALSE, [] {
        CStmBruecke bruecke;
        return bruecke.Erzeuge() && bruecke.Befehl(20) == 0 ? TRUE : FALSE;
    });
}

int gStarMnyCommand(CLogin* login, long befehl, const CString&)
{
    CStmBelegung belegung;
    if (!belegung.Belegt())
        return 1;
    return Sicher(1, [login, befehl]() -> int {
        CStmBruecke bruecke;
        CLogin kopie(*login);
        if (befehl == 1 || befehl == 13) {
            if (!bruecke.Erzeuge())
                return 1;
            return befehl == 1 ? bruecke.Starte() : bruecke.Abmelden();
        }
        if (!gStarMnyConnect(bruecke, kopie))
            return 1;
        switch (befehl) {
        case 2:
            return bruecke.Verbinde(kopie.m_strInstallation);
        case 3:
            if (!gStarMnyLogin(bruecke, kopie))
                return 1;
            *login = kopie;
            return 0;
        case 10:
            return bruecke.Befehl(11);
        case 11:
            return bruecke.Befehl(13);
        case 12:
            return bruecke.Befehl(10);
        default:
            return 1;
        }
    });
}

int gDlgStarMnySettings(CLogin* login)
{
    CStmBelegung belegung;
    if (!belegung.Belegt())
        return 0;
    return Sicher(0, [login]() -> int {
        CStmBruecke bruecke;
        CLogin kopie(*login);
        if (!gStarMnyConnect(bruecke, kopie))
            return 0;
        bruecke.SchreibeLogin(kopie);
        if (bruecke.Einstellungen() != 0)
            return 0;
        bruecke.LeseLogin(kopie, true);
        *login = kopie;
        return 1;
    });
}

int gStarMnyCreateAcccount(CLogin* login, CKonto* konto, int& vorhanden)
{
    vorhanden = 0;
    CStmBelegung belegung;
    if (!belegung.Belegt())
        return 0;
    return Sicher(0, [login, konto, &vorhanden]() -> int {
        CStmBruecke bruecke;
        if (!StmVerbindeUndMelde(bruecke, login))
            return 0;
        long eigenschaften = 0, status = 0;
        CString id = bruecke.SucheKonto(konto->m_lBLZ, konto->m_strNummer, eigenschaften, status);
        konto->m_nProperty = static_cast<int>(eigenschaften);
        if (status == 0 && id != STM_ERR_ACCOUNT) {
            vorhanden = 1;
            LeseKontoDaten(bruecke, *konto);
            return 1;
        }
        if (status == STM_KONTO_FEHLT || id == STM_ERR_ACCOUNT) {
            bruecke.LegeKontoAn(konto->m_lBLZ, konto->m_strNummer, konto->m_strTitel, status);
            if (status == 0) {
                LeseKontoDaten(bruecke, *konto);
                return 1;
            }
        }
        MeldeKontoFehler(IDS_STM_KONTO_ANLEGEN, *konto);
        return 0;
    });
}

int gStarMnyAcccountAddOnline(CLogin* login, CKonto* konto)
{
    CStmBelegung belegung;
    if (!belegung.Belegt())
        return 0;
    return Sicher(0, [login, konto]() -> int {
        CStmBruecke bruecke;
        if (!StmVerbindeUndMelde(bruecke, login))
            return 0;
        long status = 0;
        bruecke.RichteOnlineEin(konto->m_lBLZ, konto->m_strNummer, konto->m_strText8, status);
        if (status == 0)
            return 1;
        MeldeKontoFehler(IDS_STM_ONLINEDIENST_FEHLER, *konto);
        return 0;
    });
}

int gDlgSelectAccount(CLogin* login, CKonto* konto)
{
    CStmBelegung belegung;
    if (!belegung.Belegt())
        return 0;
    return Sicher(0, [login, konto]() -> int {
        CStmBruecke bruecke;
        if (!StmVerbindeUndMelde(bruecke, login) || bruecke.KontoWahl() != 0)
            return 0;
        CKonto gewaehlt(*konto);
        gewaehlt.m_strNummer = bruecke.Text(20);
        gewaehlt.m_strTitel = bruecke.Text(21);
        gewaehlt.m_strText1 = bruecke.Text(27);
        gewaehlt.m_strText3 = bruecke.Text(29);
        gewaehlt.m_strText4 = bruecke.Text(22);
        gewaehlt.m_strText5 = bruecke.Text(28);
        gewaehlt.m_strText7 = bruecke.Text(30);
        gewaehlt.m_strText8 = bruecke.Text(26);
        gewaehlt.m_lBLZ = bruecke.Zahl(23);
        gewaehlt.m_lWert2 = bruecke.Zahl(24);
        gewaehlt.m_nProperty = static_cast<int>(bruecke.Zahl(25));
        *konto = gewaehlt;
        return 1;
    });
}

#include "StmVerbindung.h"
#include "Login.h"
#include "ZvkResource.h"
#include "../../resources/Remitto/resource.h"

namespace {

bool s_belegt = false;

UINT VerbindungsText(long ergebnis)
{
    switch (ergebnis) {
    case STM_BESCHAEFTIGT:
        return IDS_STM_AKTIV;
    case STM_GESTOERT:
        return IDS_STM_KOMMUNIKATION;
    case STM_KEINE_BENUTZER:
        return IDS_STM_KEINE_BENUTZER;
    default:
        return IDS_STM_INITIALISIERUNG;
    }
}

}

CStmBelegung::CStmBelegung() : m_belegt(!s_belegt)
{
    if (m_belegt)
        s_belegt = true;
}

CStmBelegung::~CStmBelegung()
{
    if (m_belegt)
        s_belegt = false;
}

int StmMeldung(CStmBruecke& bruecke, const CString& text, UINT typ, const CString& nachsatz)
{
    CString nachricht = bruecke.Nachricht();
    CString inhalt = nachricht.IsEmpty() ? text : text + "\n\n" + nachricht;
    return ZvkMessageBox(inhalt + nachsatz, ZvkString(IDS_ZVK_CAPTION), typ);
}

int gStarMnyConnect(CStmBruecke& bruecke, CLogin& login)
{
    if (!bruecke.Erzeuge()) {
        ZvkMessageBox(ZvkString(IDS_STM_KEINE_VERBINDUNG), ZvkString(IDS_STM_TREIBER), MB_OK | MB_ICONSTOP);
        return 0;
    }
    bruecke.Phase(1);
    bruecke.SetzeText(5, login.m_strInstallation);
    bruecke.SetzeZahl(11, login.m_lOption[STM_OPTION_11]);
    for (;;) {
        long ergebnis = bruecke.Verbinde(login.m_strInstallation);
        if (ergebnis == 0)
            break;
        if (StmMeldung(bruecke, ZvkString(VerbindungsText(ergebnis)), MB_RETRYCANCEL | MB_ICONSTOP) != IDRETRY)
            return 0;
    }
    login.m_strInstallation = bruecke.Text(5);
    login.m_lOption[STM_OPTION_11] = bruecke.Zahl(11);
    login.m_lOption[STM_OPTION_13] = bruecke.Zahl(13);
    return 1;
}

int gStarMnyLogin(CStmBruecke& bruecke, CLogin& login)
{
    bruecke.SchreibeLogin(login);
    for (;;) {
        if (!login.m_strDatenbank.IsEmpty()) {
            long ergebnis = bruecke.Anmelden(login);
            if (ergebnis == 0) {
                login.m_lOption[STM_OPTION_14] = bruecke.Zahl(14);
                return 1;
            }
            if (ergebnis == STM_KEINE_BENUTZER) {
                if (StmMeldung(bruecke, ZvkString(IDS_STM_KEINE_BENUTZER), MB_RETRYCANCEL | MB_ICONSTOP) != IDRETRY)
                    return 0;
            } else {
                CString text;
                LPCTSTR namen[] = {login.m_strBenutzerName, login.m_strBenutzerKennung};
                AfxFormatStrings(text, ZvkString(IDS_STM_ANMELDEN), namen, 2);
                StmMeldung(bruecke, text, MB_OK | MB_ICONSTOP);
            }
        }
        if (bruecke.BenutzerWahl() != 0)
            return 0;
        bruecke.LeseLogin(login, false);
        if (bruecke.NochmalAnmelden() == 0) {
            login.m_strPasswort = bruecke.Text(4);
            login.m_lOption[STM_OPTION_10] = bruecke.Zahl(10);
        }
    }
}

bool StmVerbindeUndMelde(CStmBruecke& bruecke, CLogin* login)
{
    CLogin kopie(*login);
    bool verbunden = gStarMnyConnect(bruecke, kopie) != 0;
    *login = kopie;
    if (!verbunden)
        return false;
    bool angemeldet = gStarMnyLogin(bruecke, kopie) != 0;
    *login = kopie;
    return angemeldet;
}

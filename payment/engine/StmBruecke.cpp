#include "StmBruecke.h"
#include "Login.h"

bool CStmBruecke::Erzeuge()
{
    return IstErzeugt() || m_treiber.CreateDispatch("Quorvel.StmZvk");
}

long CStmBruecke::Zahl0(DISPID id, const BYTE* parameter, short wert)
{
    long ergebnis = 0;
    m_treiber.InvokeHelper(id, DISPATCH_METHOD, VT_I4, &ergebnis, parameter, wert);
    return ergebnis;
}

long CStmBruecke::Verbinde(const CString& installation)
{
    long ergebnis = 0;
    m_treiber.InvokeHelper(1, DISPATCH_METHOD, VT_I4, &ergebnis, (const BYTE*)VTS_BSTR, (LPCTSTR)installation);
    return ergebnis;
}

long CStmBruecke::Anmelden(const CLogin& login)
{
    long ergebnis = 0;
    m_treiber.InvokeHelper(2, DISPATCH_METHOD, VT_I4, &ergebnis, (const BYTE*)(VTS_BSTR VTS_BSTR VTS_BSTR VTS_BSTR),
                           (LPCTSTR)login.m_strBenutzerKennung, (LPCTSTR)login.m_strBenutzerName,
                           (LPCTSTR)login.m_strDatenbank, (LPCTSTR)login.m_strPasswort);
    return ergebnis;
}

long CStmBruecke::Abmelden()
{
    long ergebnis = 0;
    m_treiber.InvokeHelper(3, DISPATCH_METHOD, VT_I4, &ergebnis, (const BYTE*)VTS_I4, 0L);
    return ergebnis;
}

long CStmBruecke::Starte()
{
    return Zahl0(5, (const BYTE*)VTS_I2, 0);
}

CString CStmBruecke::Nachricht()
{
    CString text;
    m_treiber.InvokeHelper(7, DISPATCH_METHOD, VT_BSTR, &text, NULL);
    return text;
}

CString CStmBruecke::Text(short nummer)
{
    CString text;
    m_treiber.InvokeHelper(8, DISPATCH_METHOD, VT_BSTR, &text, (const BYTE*)VTS_I2, nummer);
    return text;
}

void CStmBruecke::SetzeText(short nummer, const CString& text)
{
    long ergebnis = 0;
    m_treiber.InvokeHelper(9, DISPATCH_METHOD, VT_I4, &ergebnis, (const BYTE*)(VTS_I2 VTS_BSTR), nummer,
                           (LPCTSTR)text);
}

long CStmBruecke::Zahl(short nummer)
{
    return Zahl0(10, (const BYTE*)VTS_I2, nummer);
}

void CStmBruecke::SetzeZahl(short nummer, long wert)
{
    long ergebnis = 0;
    m_treiber.InvokeHelper(11, DISPATCH_METHOD, VT_I4, &ergebnis, (const BYTE*)(VTS_I2 VTS_I4), nummer, wert);
}

long CStmBruecke::NochmalAnmelden()
{
    long ergebnis = 0;
    m_treiber.InvokeHelper(12, DISPATCH_METHOD, VT_I4, &ergebnis, (const BYTE*)(VTS_I2 VTS_I2), 2, 0);
    return ergebnis;
}

long CStmBruecke::Einstellungen()
{
    return Zahl0(13, (const BYTE*)VTS_I2, 0);
}

long CStmBruecke::BenutzerWahl()
{
    return Zahl0(14, (const BYTE*)VTS_I2, 0);
}

long CStmBruecke::Befehl(short nummer)
{
    return Zahl0(15, (const BYTE*)VTS_I2, nummer);
}

void CStmBruecke::Phase(short phase)
{
    Zahl0(16, (const BYTE*)VTS_I2, phase);
}

CString CStmBruecke::SucheKonto(long blz, const CString& konto, long& eigenschaften, long& status)
{
    CString id;
    status = -1;
    m_treiber.InvokeHelper(18, DISPATCH_METHOD, VT_BSTR, &id, (const BYTE*)(VTS_I4 VTS_BSTR VTS_PI4 VTS_PI4), blz,
                           (LPCTSTR)konto, &eigenschaften, &status);
    return id;
}

CString CStmBruecke::LegeKontoAn(long blz, const CString& konto, const CString& titel, long& status)
{
    CString id;
    status = -1;
    m_treiber.InvokeHelper(19, DISPATCH_METHOD, VT_BSTR, &id, (const BYTE*)(VTS_I4 VTS_BSTR VTS_BSTR VTS_I4 VTS_PI4),
                           blz, (LPCTSTR)konto, (LPCTSTR)titel, 1L, &status);
    return id;
}

CString CStmBruecke::RichteOnlineEin(long blz, const CString& konto, const CString& text, long& status)
{
    CString ergebnis;
    status = -1;
    m_treiber.InvokeHelper(20, DISPATCH_METHOD, VT_BSTR, &ergebnis, (const BYTE*)(VTS_I4 VTS_BSTR VTS_BSTR VTS_PI4),
                           blz, (LPCTSTR)konto, (LPCTSTR)text, &status);
    return ergebnis;
}

long CStmBruecke::KontoWahl()
{
    long ergebnis = 0;
    m_treiber.InvokeHelper(22, DISPATCH_METHOD, VT_I4, &ergebnis, (const BYTE*)VTS_I4, 0L);
    return ergebnis;
}

CString CStmBruecke::Zahlung(bool lastschrift, const StmZahlung& z, long& status)
{
    CString id;
    status = -1;
    m_treiber.InvokeHelper(lastschrift ? 23 : 17, DISPATCH_METHOD, VT_BSTR, &id,
                           (const BYTE*)(VTS_BSTR VTS_I4 VTS_BSTR VTS_BSTR VTS_BSTR VTS_BSTR VTS_R8 VTS_BSTR VTS_BSTR
                                             VTS_BSTR VTS_BSTR VTS_BSTR VTS_PI4),
                           (LPCTSTR)z.kontoId, z.blz, (LPCTSTR)z.konto, (LPCTSTR)z.name, (LPCTSTR)z.strasse,
                           (LPCTSTR)z.waehrung, z.betrag, (LPCTSTR)z.verwendung1, (LPCTSTR)z.verwendung2,
                           (LPCTSTR)z.datum1, (LPCTSTR)z.datum2, "", &status);
    return id;
}

void CStmBruecke::SchreibeLogin(const CLogin& login)
{
    SetzeText(2, login.m_strBenutzerKennung);
    SetzeText(1, login.m_strBenutzerName);
    SetzeText(3, login.m_strDatenbank);
    SetzeZahl(12, login.m_lOption[STM_OPTION_12]);
    SetzeText(4, login.m_strPasswort);
    SetzeZahl(10, login.m_lOption[STM_OPTION_10]);
    SetzeText(5, login.m_strInstallation);
    SetzeZahl(11, login.m_lOption[STM_OPTION_11]);
    SetzeZahl(15, login.m_lOption[STM_OPTION_15]);
}

void CStmBruecke::LeseLogin(CLogin& login, bool mitOption15)
{
    login.m_strBenutzerKennung = Text(2);
    login.m_strBenutzerName = Text(1);
    login.m_strDatenbank = Text(3);
    login.m_strPasswort = Text(4);
    login.m_strInstallation = Text(5);
    login.m_lOption[STM_OPTION_12] = Zahl(12);
    login.m_lOption[STM_OPTION_10] = Zahl(10);
    login.m_lOption[STM_OPTION_11] = Zahl(11);
    login.m_lOption[STM_OPTION_14] = Zahl(14);
    login.m_lOption[STM_OPTION_13] = Zahl(13);
    if (mitOption15)
        login.m_lOption[STM_OPTION_15] = Zahl(15);
}

#include "Login.h"

CLogin::CLogin()
{
    Reset();
}

CLogin::CLogin(CString installation, CString benutzerKennung, CString benutzerName, CString datenbank,
               CString passwort)
{
    Reset();
    Set(installation, benutzerKennung, benutzerName, datenbank, passwort);
}

CLogin::CLogin(const CLogin& other)
{
    Reset();
    *this = other;
}

CLogin& CLogin::operator=(const CLogin& o)
{
    if (this == &o)
        return *this;
    Set(o.m_strInstallation, o.m_strBenutzerKennung, o.m_strBenutzerName, o.m_strDatenbank, o.m_strPasswort);
    for (int i = 0; i < 8; ++i)
        m_lOption[i] = o.m_lOption[i];
    return *this;
}

void CLogin::Reset()
{
    Set(CString(), CString(), CString(), CString(), CString());
    for (long& option : m_lOption)
        option = 0;
    m_strReserve.Empty();
    m_lReserve = 0;
}

void CLogin::Set(CString installation, CString benutzerKennung, CString benutzerName, CString datenbank,
                 CString passwort)
{
    m_strInstallation = installation;
    m_strBenutzerKennung = benutzerKennung;
    m_strBenutzerName = benutzerName;
    m_strDatenbank = datenbank;
    m_strPasswort = passwort;
}

bool CLogin::IsValid() const
{
    return !m_strBenutzerKennung.IsEmpty() && !m_strBenutzerName.IsEmpty() && !m_strDatenbank.IsEmpty();
}

CString CLogin::GetUserString() const
{
    CString text;
    text.Format("Benutzer: %s   %s\t Datenbank: %s", (LPCTSTR)m_strBenutzerKennung, (LPCTSTR)m_strBenutzerName,
                (LPCTSTR)m_strDatenbank);
    return text;
}

CString CLogin::GetString() const
{
    return m_strBenutzerKennung + " " + m_strBenutzerName;
}

CString CLogin::GetDebugString() const
{
    return CString();
}

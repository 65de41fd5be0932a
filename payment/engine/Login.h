#pragma once
// The StarMoney log-in.
#include "framework.h"
#include "remitto_export.h"

class REMITTO_API CLogin {
public:
    CLogin();
    CLogin(CString installation, CString benutzerKennung, CString benutzerName, CString datenbank,
           CString passwort);
    CLogin(const CLogin& other);
    CLogin& operator=(const CLogin& other);

    void Reset();
    void Set(CString installation, CString benutzerKennung, CString benutzerName, CString datenbank,
             CString passwort);
    bool IsValid() const;
    CString GetUserString() const;
    CString GetString() const;
    CString GetDebugString() const;

    CString m_strInstallation;
    CString m_strBenutzerKennung;
    CString m_strBenutzerName;
    CString m_strDatenbank;
    CString m_strPasswort;
    long m_lOption[8];      // bridge settings 11, 10, 12, -, 13, 14, 15, -
    CString m_strReserve;
    long m_lReserve;
};

#pragma once
// Shared steps of the StarMoney functions: the busy flag, connecting, logging in and the
// message boxes that show the bridge's own text.
#include "StmBruecke.h"

class CLogin;

// Holds the module's StarMoney busy flag while it lives; Belegt() is false when another
// StarMoney function was already running.
class CStmBelegung {
public:
    CStmBelegung();
    ~CStmBelegung();
    bool Belegt() const { return m_belegt; }

private:
    CStmBelegung(const CStmBelegung&) = delete;
    CStmBelegung& operator=(const CStmBelegung&) = delete;
    bool m_belegt;
};

// A box of the module's message with the bridge's text for the last event below it, and below
// that `nachsatz`.
int StmMeldung(CStmBruecke& bruecke, const CString& text, UINT typ, const CString& nachsatz = CString());
// Creates the bridge and connects with the login's installation; 1 connected, 0 not.
int gStarMnyConnect(CStmBruecke& bruecke, CLogin& login);
// Logs the user of the login in; 1 logged in, 0 cancelled.
int gStarMnyLogin(CStmBruecke& bruecke, CLogin& login);
// Connects and logs in with a copy of the login, which the caller's login takes after each step.
bool StmVerbindeUndMelde(CStmBruecke& bruecke, CLogin* login);

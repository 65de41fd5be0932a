#pragma once
// The bridge object "Quorvel.StmZvk", called by dispatch ids. Calls throw the framework's
// automation exceptions.
#include "framework.h"

class CLogin;

// Texts the bridge answers for a missing account and a refused payment.
#define STM_ERR_ACCOUNT "ERR_ACCOUNT_EXIST"
#define STM_ERR_PAYMENT "ERR_PAYMENT_CREATE"

// Results of the bridge.
enum { STM_BESCHAEFTIGT = 36, STM_GESTOERT = 38, STM_KEINE_BENUTZER = 104, STM_KONTO_FEHLT = 106 };

// One payment as operations 17 and 23 take it.
struct StmZahlung {
    CString kontoId;
    long blz;
    CString konto;
    CString name;
    CString strasse;
    CString waehrung;
    double betrag;
    CString verwendung1;
    CString verwendung2;
    CString datum1;
    CString datum2;
};

class CStmBruecke {
public:
    // Creates the bridge object; false when it cannot be created.
    bool Erzeuge();
    bool IstErzeugt() const { return m_treiber.m_lpDispatch != NULL; }

    long Verbinde(const CString& installation);                   // 1
    long Anmelden(const CLogin& login);                           // 2
    long Abmelden();                                              // 3
    long Starte();                                                // 5
    CString Nachricht();                                          // 7
    CString Text(short nummer);                                   // 8
    void SetzeText(short nummer, const CString& text);            // 9
    long Zahl(short nummer);                                      // 10
    void SetzeZahl(short nummer, long wert);                      // 11
    long NochmalAnmelden();                                       // 12
    long Einstellungen();                                         // 13
    long BenutzerWahl();                                          // 14
    long Befehl(short nummer);                                    // 15
    void Phase(short phase);                                      // 16
    CString SucheKonto(long blz, const CString& konto, long& eigenschaften, long& status);     // 18
    CString LegeKontoAn(long blz, const CString& konto, const CString& titel, long& status);   // 19
    CString RichteOnlineEin(long blz, const CString& konto, const CString& text, long& status); // 20
    long KontoWahl();                                             // 22
    CString Zahlung(bool lastschrift, const StmZahlung& zahlung, long& status);                 // 17, 23

    // The login's texts and options into the bridge's settings and back.
    void SchreibeLogin(const CLogin& login);
    void LeseLogin(CLogin& login, bool mitOption15);

private:
    long Zahl0(DISPID id, const BYTE* parameter, short wert);

    COleDispatchDriver m_treiber;
};

// The login's options by the bridge setting they are exchanged as.
enum {
    STM_OPTION_11 = 0,
    STM_OPTION_10 = 1,
    STM_OPTION_12 = 2,
    STM_OPTION_13 = 4,
    STM_OPTION_14 = 5,
    STM_OPTION_15 = 6
};

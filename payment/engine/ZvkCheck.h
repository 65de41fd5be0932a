#pragma once
// Checks of account numbers, bank codes, IBANs and BICs. Each returns 0 when the value
// passes or its check flag is set, else an internal code (-70..-73, -80..-86).
#include "framework.h"
#include "remitto_export.h"

enum {
    ZVK_CHK_KONTO_ZEICHEN = -70,
    ZVK_CHK_KONTO_LEER = -71,
    ZVK_CHK_KONTO_LAENGE = -72,
    ZVK_CHK_BLZ = -73,
    ZVK_CHK_IBAN_LEER = -80,
    ZVK_CHK_IBAN_LAENGE = -81,
    ZVK_CHK_IBAN_LAND = -82,
    ZVK_CHK_IBAN_PRUEFZIFFER = -83,
    ZVK_CHK_BIC_LEER = -84,
    ZVK_CHK_BIC_LAENGE = -85,
    ZVK_CHK_BIC_LAND = -86
};

REMITTO_API short CheckKontoNummer(CString konto, int checkFlag, short land);
REMITTO_API short CheckBLZ(long blz, int checkFlag, short land);
REMITTO_API short CheckIBAN(CString iban, int checkFlag, short land);
REMITTO_API short CheckBIC(CString bic, int checkFlag, short land);

// CheckKontoNummer on a plain text.
short ZvkPruefeKonto(const char* konto, int checkFlag, short land);
// Maps an account check result to the caller's codes for too many digits, empty and bad character.
short ZvkKontoFehler(short check, short zuLang, short leer, short zeichen);

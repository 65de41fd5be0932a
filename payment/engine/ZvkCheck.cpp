#include "ZvkCheck.h"
#include "ZvkCodes.h"
#include "foundation/identifiers/InputIBAN.h"
#include "foundation/identifiers/InputBIC.h"

short CheckKontoNummer(CString konto, int checkFlag, short land)
{
    return ZvkPruefeKonto(konto, checkFlag, land);
}

short ZvkPruefeKonto(const char* konto, int checkFlag, short land)
{
    if (checkFlag & CF_KONTONR)
        return 0;
    int digits = 0;
    for (const char* p = konto; *p; ++p) {
        if (*p >= '0' && *p <= '9')
            ++digits;
        else if (*p != ' ')
            return ZVK_CHK_KONTO_ZEICHEN;
    }
    // Blanks alone are no account number.
    if (digits == 0)
        return ZVK_CHK_KONTO_LEER;
    int maxDigits = ZvkNormLand(land) == LAND_OESTERREICH ? 11 : 10;
    return digits > maxDigits ? ZVK_CHK_KONTO_LAENGE : 0;
}

short CheckBLZ(long blz, int checkFlag, short land)
{
    if (checkFlag & CF_BLZ)
        return 0;
    if (ZvkNormLand(land) == LAND_OESTERREICH)
        return blz >= 1 && blz <= 99999 ? 0 : ZVK_CHK_BLZ;
    return blz >= 10000000 && blz <= 99999999 ? 0 : ZVK_CHK_BLZ;
}

short CheckIBAN(CString iban, int checkFlag, short /*land*/)
{
    if (checkFlag & CF_IBAN)
        return 0;
    if (iban.IsEmpty())
        return ZVK_CHK_IBAN_LEER;
    CInputIBAN input(iban);
    switch (input.Validate()) {
    case 0:
        return 0;
    case 1:
        return ZVK_CHK_IBAN_LAENGE;
    case 2:
        return ZVK_CHK_IBAN_LAND;
    default:
        return ZVK_CHK_IBAN_PRUEFZIFFER;
    }
}

short CheckBIC(CString bic, int checkFlag, short /*land*/)
{
    if (checkFlag & CF_BIC)
        return 0;
    if (bic.IsEmpty())
        return ZVK_CHK_BIC_LEER;
    CInputBIC input(bic);
    switch (input.Validate()) {
    case 0:
        return 0;
    case 1:
        return ZVK_CHK_BIC_LAENGE;
    default:
        return ZVK_CHK_BIC_LAND;
    }
}

short ZvkKontoFehler(short check, short zuLang, short leer, short zeichen)
{
    switch (check) {
    case ZVK_CHK_KONTO_LAENGE:
        return zuLang;
    case ZVK_CHK_KONTO_LEER:
        return leer;
    case ZVK_CHK_KONTO_ZEICHEN:
        return zeichen;
    default:
        return check;
    }
}

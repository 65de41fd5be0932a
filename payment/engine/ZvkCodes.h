#pragma once
// Codes carried by payment lists and payment orders.
#include "framework.h"
#include "remitto_export.h"

// Payment kind of a list and of each order (stored as a signed byte).
enum ZahlungsArt {
    ZA_KEINE = 0,
    ZA_SCHECK = 1,
    ZA_UEBERWEISUNG = 2,
    ZA_DTA = 3,
    ZA_STARMONEY = 4,
    ZA_MONEY = 10,
    ZA_LASTSCHRIFT = 22,
    ZA_LASTSCHRIFT_DTA = 23,
    ZA_LASTSCHRIFT_STARMONEY = 24,
    ZA_ONLINE_UEBERWEISUNG = 50,
    ZA_ONLINE_LASTSCHRIFT = 51,
    ZA_EU_UEBERWEISUNG = 61
};

// Country of a list or order.
enum LandCode {
    LAND_DEUTSCHLAND = 0,
    LAND_OESTERREICH = 151
};

// Currency of an amount.
enum BetragKennung {
    BK_GEMISCHT = -2,    // DEM and EUR in one DTAUS file
    BK_UNGUELTIG = -1,
    BK_ATS = 40,
    BK_DEM = 280,
    BK_EUR = 978
};

// Checks to skip when an order is validated.
enum CheckFlag {
    CF_BANKNAME = 0x01,
    CF_BLZ = 0x02,
    CF_KONTONR = 0x04,
    CF_NULLBETRAG = 0x08,
    CF_EMPFAENGER = 0x10,    // receiver name and amount limit
    CF_WAEHRUNG = 0x20,
    CF_IBAN = 0x40,
    CF_BIC = 0x80
};

// Text keys of salary, capital-forming and EU standard transfers (compared by their first two characters).
#define ZVK_TEXTKEY_GEHALT "53000"
#define ZVK_TEXTKEY_VWL "54000"
#define ZVK_TEXTKEY_EU "13000"
// The standard transfer's key, and the direct debit's by its method: Abbuchung and Einzug.
#define ZVK_TEXTKEY_UEBERWEISUNG "51000"
#define ZVK_TEXTKEY_ABBUCHUNG "04000"
#define ZVK_TEXTKEY_EINZUG "05000"

// The direct debit's method the overview shows and the bank gets: Einzug for the key "05000" as it
// stands, Abbuchung for any other.
REMITTO_API bool ZvkIstEinzug(const char* textKey);

// The text key an order carries to the bank, in a DTAUS record or an online transaction, always
// five digits. A direct debit carries the key of its method (ZvkIstEinzug). A transfer carries its
// key when it is a credit key as it stands (five digits beginning "51", "53", "54" or "56", or the
// EU standard transfer's "13000"), the standard transfer's for any other: an empty key, a debit
// key, one with blanks or too short.
REMITTO_API CString ZvkBankTextKey(const char* textKey, bool lastschrift);

// Characters the purpose lines of an online order may not contain.
extern REMITTO_API const char gOnlineVerboteneZeichen[];

// The land code every setter stores: 151 stays, anything else is Germany.
inline short ZvkNormLand(short land)
{
    return land == LAND_OESTERREICH ? LAND_OESTERREICH : LAND_DEUTSCHLAND;
}

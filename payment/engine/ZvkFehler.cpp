#include "ZvkFehler.h"
#include "ZvkCodes.h"
#include "ZvkResource.h"
#include "../../resources/Remitto/resource.h"

namespace {

struct FehlerText {
    short code;
    int id;
    int idAT;   // text for land 151, 0: the same as id
};

const FehlerText s_fehlerTexte[] = {
    {-50, IDS_ERR_ABS_NAME, 0},
    {-51, IDS_ERR_ABS_BLZ, IDS_ERR_ABS_BLZ_AT},
    {-52, IDS_ERR_ABS_KONTO_FEHLT, 0},
    {-53, IDS_ERR_ABS_KONTO_ZEICHEN, 0},
    {-54, IDS_ERR_ABS_KONTO_LAENGE, IDS_ERR_ABS_KONTO_LAENGE_AT},
    {-55, IDS_ERR_ABS_STRASSE, 0},
    {-56, IDS_ERR_ABS_ORT, 0},
    {-57, IDS_ERR_ABS_PLZ, 0},
    {-58, IDS_ERR_ABS_BANK, 0},
    {-59, IDS_ERR_EMPF_NAME, 0},
    {-60, IDS_ERR_EMPF_BLZ, IDS_ERR_EMPF_BLZ_AT},
    {-61, IDS_ERR_EMPF_KONTO_FEHLT, 0},
    {-62, IDS_ERR_EMPF_KONTO_ZEICHEN, 0},
    {-63, IDS_ERR_EMPF_KONTO_LAENGE, IDS_ERR_EMPF_KONTO_LAENGE_AT},
    {-64, IDS_ERR_EMPF_STRASSE, 0},
    {-65, IDS_ERR_EMPF_ORT, 0},
    {-66, IDS_ERR_EMPF_PLZ, 0},
    {-67, IDS_ERR_EMPF_BANK, 0},
    {-68, IDS_ERR_BETRAG_UNGUELTIG, 0},
    {-69, IDS_ERR_BETRAG_FEHLT, 0},
    {-75, IDS_ERR_WAEHRUNG, 0},
    {-76, IDS_ERR_VERWENDUNG_ZEICHEN, 0},
    {-77, IDS_ERR_LAND, 0},
    {-90, IDS_ERR_IBAN_FEHLT, 0},
    {-91, IDS_ERR_IBAN_LAENGE, 0},
    {-92, IDS_ERR_IBAN_LAND, 0},
    {-93, IDS_ERR_IBAN_UNGUELTIG, 0},
    {-94, IDS_ERR_IBAN_INLAND, 0},
    {-95, IDS_ERR_BIC_FEHLT, 0},
    {-96, IDS_ERR_BIC_LAENGE, 0},
    {-97, IDS_ERR_BIC_LAND, 0},
    {-98, IDS_ERR_ABS_IBAN_FEHLT, 0},
    {-99, IDS_ERR_ABS_IBAN_LAENGE, 0},
    {-100, IDS_ERR_ABS_IBAN_LAND, 0},
    {-101, IDS_ERR_ABS_IBAN_UNGUELTIG, 0},
    {-110, IDS_ERR_EU_STARMONEY, 0},
};

// Text of -120, which has no string of its own.
const char s_textEuDta[] = "\nEU-Standard\xFC" "berweisungen k\xF6nnen nicht an DTA \xFC" "bergeben werden!\n";

}

int GetFehlerTextId(short fehler, short land)
{
    if (fehler == ZVK_ERR_DTA_EU)
        return ZVK_ERR_DTA_EU;
    for (const FehlerText& entry : s_fehlerTexte) {
        if (entry.code != fehler)
            continue;
        if (ZvkNormLand(land) == LAND_OESTERREICH && entry.idAT != 0)
            return entry.idAT;
        return entry.id;
    }
    return 0;
}

CString ZvkFehlerText(short fehler, short land)
{
    int id = GetFehlerTextId(fehler, land);
    if (id == ZVK_ERR_DTA_EU)
        return s_textEuDta;
    return ZvkString(id != 0 ? id : IDS_UNBEKANNTER_FEHLER);
}

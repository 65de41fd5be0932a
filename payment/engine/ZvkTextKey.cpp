// The text key an order carries to the bank.
#include "ZvkCodes.h"
#include <cstring>

namespace {

// A transfer key the bank takes as it stands: five digits, the first two those of a standard, salary,
// capital-forming or public-funds transfer, or the EU standard transfer's key itself.
bool IstGutschriftSchluessel(const CString& schluessel)
{
    if (schluessel == ZVK_TEXTKEY_EU)
        return true;
    if (schluessel.GetLength() != 5 || strspn(schluessel, "0123456789") != 5)
        return false;
    const CString art = schluessel.Left(2);
    return art == "51" || art == "53" || art == "54" || art == "56";
}

} // namespace

bool ZvkIstEinzug(const char* textKey)
{
    return textKey != NULL && strcmp(textKey, ZVK_TEXTKEY_EINZUG) == 0;
}

CString ZvkBankTextKey(const char* textKey, bool lastschrift)
{
    if (lastschrift)
        return ZvkIstEinzug(textKey) ? ZVK_TEXTKEY_EINZUG : ZVK_TEXTKEY_ABBUCHUNG;
    const CString schluessel = textKey != NULL ? textKey : "";
    return IstGutschriftSchluessel(schluessel) ? schluessel : CString(ZVK_TEXTKEY_UEBERWEISUNG);
}

// The text key an order carries to the bank.
#include "ZvkCodes.h"

CString ZvkBankTextKey(const char* textKey, bool lastschrift)
{
    CString schluessel = textKey != NULL ? textKey : "";
    schluessel.Trim();
    if (lastschrift)
        return schluessel.Left(2) == "04" || schluessel.Left(2) == "05" ? schluessel : CString(ZVK_TEXTKEY_ABBUCHUNG);
    return schluessel.IsEmpty() ? CString(ZVK_TEXTKEY_UEBERWEISUNG) : schluessel;
}

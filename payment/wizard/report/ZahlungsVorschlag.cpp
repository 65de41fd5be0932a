// The payment proposal report of the payment wizard.
#include "wizard/sheet/ZvkSheet.h"

void CZvkSheet::ZahlungsVorschlagDrucken()
{
}

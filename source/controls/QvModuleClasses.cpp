// Registration of the library's window classes for a module's own instance.
#include "controls/QvModuleClasses.h"
#include "controls/buttons/BmpTextButton.h"
#include "controls/buttons/CurrencyButton.h"
#include "controls/buttons/SelectButton.h"
#include "controls/edit/QorEdit.h"
#include "grid/sheet/QorSheet.h"

namespace {
const char* const kClassNames[] = {
    "QorFloat", "QorFloat32", "QorInt", "QorInt32", "QorDatum", "QorDatum32", "QorTime", "QorTime32",
    "QorPic", "QorPic32", "QorBmpBttn", "QorSelBtn", "QorSelBtn32", "QorCurBtn", "QorCurBtn32",
    "QorSheet", "QvRoundCorner", NULL};
}

const char* const* QvModuleClassNames()
{
    return kClassNames;
}

int QvRegisterModuleClasses(HINSTANCE hModule)
{
    if (hModule == NULL)
        return 0;
    CQorEdit::RegisterControlClasses(hModule);
    CBmpTextButton::RegisterBmpBttnClass(hModule);
    CSelectButton::RegisterClassFor(hModule);
    CCurrencyButton::RegisterClassA(hModule);
    CQorSheet::bRegisterControlClass(hModule);
    WNDCLASSA wc;
    for (const char* const* pName = kClassNames; *pName != NULL; ++pName)
        if (!::GetClassInfoA(hModule, *pName, &wc))
            return 0;
    return 1;
}

void QvUnregisterModuleClasses(HINSTANCE hModule)
{
    if (hModule == NULL)
        return;
    for (const char* const* pName = kClassNames; *pName != NULL; ++pName)
        ::UnregisterClassA(*pName, hModule);
}

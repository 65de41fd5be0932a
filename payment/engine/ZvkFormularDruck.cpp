#include "ZvkFormularDruck.h"

// The module's print forms are connected here once they are part of the module.
CZvkFormularDruck* ZvkStandardFormularDruck()
{
    return NULL;
}

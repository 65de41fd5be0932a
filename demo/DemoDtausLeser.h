#pragma once
// A DTAUS file read back record by record.
#include "framework.h"

#include <vector>

struct DemoDtausSatz {
    CString name;
    long blz = 0;
    long long konto = 0;
    long long cent = 0;
    CString zweck;
};

// Prints each record and fills `saetze`; true when the trailer's count and sums match them.
bool DemoLiesDtaus(const CString& pfad, std::vector<DemoDtausSatz>& saetze);

#pragma once
// Helpers of the payment engine tests.
#include "framework.h"
#include "foundation/dates/cdate.h"
#include "engine/DtaDatei.h"
#include <string>
#include <vector>

// Pins "today" for its lifetime; the clock applies again afterwards.
class AktDatumFixiert {
public:
    AktDatumFixiert(short tag, short monat, short jahr) { CDate::SetAktDatum(CDate(tag, monat, jahr)); }
    ~AktDatumFixiert() { CDate::SetAktDatum(CDate()); }
};

// One payment for the DTAUS writer; purpose lines beyond the first go to `weitere`.
DtaAuftrag MakeAuftrag(const char* name1, const char* name2, const char* konto, long blz, double betrag,
                       short waehrung, const char* verwendung1, const std::vector<std::string>& weitere = {});

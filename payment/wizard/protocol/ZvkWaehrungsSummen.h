#pragma once
// The accepted amounts of a result protocol, one total per currency as the payment proposal
// totals them: marks are never added to euros.
#include "framework.h"
#include "remitto_export.h"
#include <map>
#include <string>

class REMITTO_API CZvkWaehrungsSummen {
public:
    // Adds an amount of the currency (as a transaction names it: "EUR", "EURO", "DEM"...; an empty
    // one is EUR).
    void Addiere(const CString& waehrung, double betrag);
    // The totals in the saved reports' notation, by currency name: "100,00 DEM und 200,00 EUR";
    // "0,00 EUR" without any.
    CString Bericht() const;
    // The totals as the dialog's summary line writes them: "100.00 DEM und 200.00 \x80" (the euro
    // sign for euros); totals of 0 are left out, and without another the text is empty.
    CString Dialog() const;

private:
    std::map<std::string, double> m_summen;
};

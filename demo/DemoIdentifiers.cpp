// Step 4: IBAN and BIC checks.
#include "DemoApp.h"
#include "foundation/identifiers/InputBIC.h"
#include "foundation/identifiers/InputIBAN.h"

#include <cstdio>

namespace {
// Maps each ValidationErr to its German verdict. Any value other than the three named ones,
// eInvalidChecksum included, falls to the check-digit text, so a new error kind would also print
// as a wrong check digit.
const char* IbanVerdict(CInputIBAN::ValidationErr result)
{
    switch (result) {
    case CInputIBAN::eValid: return "g\xFCltig";
    case CInputIBAN::eInvalidLength: return "falsche L\xE4nge";
    case CInputIBAN::eInvalidCountry: return "unbekanntes Land";
    default: return "Pr\xFC" "fziffer falsch";
    }
}
}

bool DemoIdentifiers()
{
    printf("\nBankverbindungen:\n");
    // Each case pairs an input with the result Validate must give and a note printed after the
    // verdict. The spaced, lower-case IBAN is expected to fail on its checksum.
    struct { const char* iban; CInputIBAN::ValidationErr expected; const char* why; } cases[] = {
        { "DE89370400440532013000", CInputIBAN::eValid, "" },
        { "de89 3704 0044 0532 0130 00", CInputIBAN::eInvalidChecksum,
          " (Leerzeichen sind nicht erlaubt; die Kleinbuchstaben allein w\xE4ren kein Fehler)" },
        { "DE88370400440532013000", CInputIBAN::eInvalidChecksum, " (Pr\xFC" "fziffer 88 statt 89)" },
        { "AT611904300234573201", CInputIBAN::eValid, "" },
    };
    bool ok = true;
    for (auto& c : cases) {
        CInputIBAN iban(c.iban);
        CInputIBAN::ValidationErr result = iban.Validate();
        printf("  IBAN %-30s %s%s\n", c.iban, IbanVerdict(result), c.why);
        // ok stays true only while every result matches. A mismatch does not end the loop, so all
        // four lines still print.
        ok = ok && result == c.expected;
    }
    CInputBIC bic("COBADEFFXXX");
    int bicResult = bic.Validate();
    printf("  BIC  %-30s %s\n", "COBADEFFXXX", bicResult == 0 ? "g\xFCltig" : "ung\xFCltig");
    // The BIC counts as valid only on a Validate result of 0. The step passes only if every IBAN
    // case met its expectation and that BIC is valid.
    return ok && bicResult == 0;
}

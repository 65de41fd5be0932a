#pragma once
// What the single payment entry page and its list dialog share about the user's own payments.
#include "framework.h"

class CZahlungsSatz;

// A payment without content: for an EU transfer receiver name, IBAN and BIC empty, otherwise
// receiver name empty, no bank code and no account.
bool ZvkIstLeereZahlung(const CZahlungsSatz& satz);
// The program id of the transaction database from the host's profile (section "ONLINEMODUL",
// value "ProgramID"); -1 when it is not set or there is no application object.
long ZvkProgrammId();

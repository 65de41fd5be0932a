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
// A message box of the module's caption owned by the top-level window of the page or dialog
// given (the sheet, the list): while it is up, that window takes no click.
int ZvkFrage(CWnd* fenster, const CString& text, UINT typ);
// Deletes the payment's stored transaction (none stored: nothing to do). When the database
// refuses, the user is told (in a box owned as ZvkFrage's), with where the payment stays ("in der
// Liste"), and the result is false: a payment whose transaction stays would come back with the
// next visit of the page.
bool ZvkLoescheGespeicherte(const CZahlungsSatz& satz, const char* verbleib, CWnd* fenster);

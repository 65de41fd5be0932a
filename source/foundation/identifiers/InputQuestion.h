#pragma once
// The question that IsValidIBAN and IsValidBIC ask about an invalid entry.

// Shows the error text with "Wollen Sie die Eingabe speichern?" (Yes/No, No the default);
// 1 when the user answers Yes, 0 for No.
int AskToKeepInvalidInput(const char* error);

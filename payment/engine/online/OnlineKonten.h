#pragma once
// The sender-account check of the online-banking road: whether the accounts document of the
// transaction processing ("Quorvel.QorTxnProcessing2", GetOnlineAccounts) lists an account.
#include "framework.h"
#include "remitto_export.h"
#include <vector>

// An account number as the transaction database keeps it: without blanks. Every document that
// stores or looks up an account goes through it, so "123 4567" finds what was stored for it.
REMITTO_API CString OnlineKontoNummer(const CString& konto);

// The ways the database may hold an account number, in the order they are tried: without
// blanks (OnlineKontoNummer), then with one more leading "0" each time while it has at most 21
// characters.
REMITTO_API std::vector<CString> OnlineKontoSchreibweisen(const CString& konto);

// The KONTO document of an account (NUMMER as OnlineKontoNummer gives it, BLZ in decimal, CURRENCY), built through the DOM,
// as the transaction database's SelectAccount takes it.
REMITTO_API CString OnlineKontoDokument(const CString& konto, long blz, const char* waehrung);

// True when an ACCOUNT element anywhere in the document has an ACCOUNTID equal to the account
// number (without blanks), or to the number with leading "0"s added while it has at most 21 characters, and an FI
// equal to the bank code in decimal. A document that does not parse lists nothing; lesbar, when
// given, tells whether it parsed. The number is compared in code and never becomes part of a query.
REMITTO_API bool OnlineKontoGelistet(const CString& konten, const CString& konto, long blz, bool* lesbar = NULL);

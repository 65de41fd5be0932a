#pragma once
// The SQL and WHERE texts that the online adapter hands to the transaction database: every
// text value quoted, every number written by the adapter itself.
#include "framework.h"
#include "remitto_export.h"

// The text with every "'" doubled, for a value between single quotes.
REMITTO_API CString QuoteSqlString(CString text);

// A whole number in its strict form (optional "-", digits only, within long); false otherwise.
REMITTO_API bool OnlineStrikteZahl(const CString& text, long& zahl);

// The marks a run puts into DBState on the stored transactions it claims, whole numbers. Every
// other value (the database's own 0 and 1, NULL, a negative number, a fraction, a text another
// program left) means that no run holds the transaction.
const long ONLINE_ANSPRUCH_KLEINSTER = 2;
const long ONLINE_ANSPRUCH_GROESSTER = 0x7FFFFFF1;

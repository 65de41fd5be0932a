#pragma once
// The SQL and WHERE texts that the online adapter hands to the transaction database: every
// text value quoted, every number written by the adapter itself.
#include "framework.h"
#include "remitto_export.h"

// The text with every "'" doubled, for a value between single quotes.
REMITTO_API CString QuoteSqlString(CString text);

// A whole number in its strict form (optional "-", digits only, within long); false otherwise.
REMITTO_API bool OnlineStrikteZahl(const CString& text, long& zahl);

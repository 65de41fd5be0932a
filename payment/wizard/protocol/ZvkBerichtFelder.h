#pragma once
// What the saved reports of the result protocol and the account statement print, worked out in one
// pass over the document as the dialogs read it and written into the report's source document as
// attributes that the stylesheets print as they stand:
//   every TRANSACTION: "Betrag" (ZvkBetragBericht of AMOUNT/VALUE); in the protocol "Nummer" (the
//   kind's prefix and the running number within the kind), "Zustand" and "Art" (the state word and
//   the kind's name), "Farbe" (the row's background: accepted, rejected or none) and "Datum"
//   (DATE_EXECUTED), in the statement "Buchung" (DATE_CREATION) and "Wertstellung"
//   (DATE_EXECUTED), each day.month.year and empty for a date that does not exist, as the grid
//   shows it;
//   the root: in the protocol "Anzahl", "Akzeptiert", "Abgelehnt" and "Summe" (the accepted
//   amounts), in the statement "SaldoAlt", "SaldoNeu" and "Differenz" ("unbekannt" for a balance
//   the bank did not send as an amount).
// The children are found by walking the document, not by queries: a report of 10,000
// transactions is ready in a fraction of a second.
#include "framework.h"
#include "core/msxml.h"

// A kind of transaction by its TRANSACTION_KEY: name and prefix of its running numbers.
struct ZvkTransaktionsArt {
    long schluessel;
    const char* name;
    const char* praefix;
};
// The kind of a key (5, 13, 51, 53, 54, 56; key 4 as direct debit too when the reports ask);
// null for any other key.
const ZvkTransaktionsArt* ZvkArtVon(long schluessel, bool vierIstLastschrift);

// A balance of the statement (OLD_BALANCE or NEW_BALANCE below TRANSACTIONS) with its currency;
// false, value 0, when the bank sent none or no amount.
bool ZvkLeseSaldo(IXMLDOMNode* doc, const char* name, double& wert, CString& waehrung);
// The text that stands for a balance the bank did not send.
extern const char kZvkSaldoUnbekannt[];

// False when the document cannot take the attributes.
bool ZvkBereiteProtokollVor(IXMLDOMDocument* doc);
bool ZvkBereiteAuszugVor(IXMLDOMDocument* doc);

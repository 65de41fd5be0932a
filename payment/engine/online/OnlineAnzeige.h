#pragma once
// What the online payment run and the statement download show the user: the wizard puts its
// dialogs here (COnlineAdapter::m_pAnzeige).
#include "framework.h"
#include "remitto_export.h"

class CZahlungsVerkehr;

class REMITTO_API COnlineAnzeige {
public:
    virtual ~COnlineAnzeige() {}
    // The hint before a run of several kinds of transfer (once, with the suppression value
    // "ZVK_DontShowHintDialog").
    virtual void ZeigeHinweis(const CString& text) = 0;
    // The result protocol of a run (a TRANSACTIONS document); IDOK has it printed.
    virtual int ZeigeProtokoll(const CString& transaktionen) = 0;
    // The bookings of the sender account (a TRANSACTIONS document); IDOK has them printed.
    virtual int ZeigeKontoauszug(CZahlungsVerkehr* zv, const CString& transaktionen) = 0;
};

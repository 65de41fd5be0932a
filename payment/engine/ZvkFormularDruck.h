#pragma once
// The print-form side of the form road: finds the form file for a name, loads it, takes the
// sender and the fonts and prints one order per page, a group of orders as one print job. The executor keeps the road itself
// (questions, states, cheque numbers, zero orders).
#include "framework.h"
#include "remitto_export.h"
#include "forms/ZvFeldList.h"
#include <memory>

class CZahlungsVerkehr;
class CZahlungsSatz;

// Results of CZvkFormularDruck::Lade.
// ZVK_FORMULAR_BESCHAEDIGT: the file is there but cannot be read as a form;
// ZVK_FORMULAR_OHNE_BETRAG: the form has no amount field, it would not print what is paid.
enum {
    ZVK_FORMULAR_GELADEN = 0,
    ZVK_FORMULAR_FEHLT = 1,
    ZVK_FORMULAR_KEIN_DRUCKER = 2,
    ZVK_FORMULAR_BESCHAEDIGT = 3,
    ZVK_FORMULAR_OHNE_BETRAG = 4
};

class REMITTO_API CZvkFormularDruck {
public:
    virtual ~CZvkFormularDruck() {}
    // The form file for a form name of the executor's kind and land (an empty name lets the
    // user choose); empty when there is none, after the message has been shown.
    virtual CString Waehle(const CZahlungsVerkehr& zv, const CString& name) = 0;
    // Loads the form file and gives it the executor's sender and fonts.
    virtual int Lade(const CZahlungsVerkehr& zv, const CString& pfad) = 0;
    // One print job per group of orders on the printer of the two blocks: begins it (false
    // when it could not begin, the reason shown, or the user cancelled), fills the loaded form
    // from an order and prints it as the job's next page (ZVF_SEITE_...: printed, refused
    // before the page began, spoiled, or no document taken), ends it (false when the job was
    // not completed). A begun job is ended whatever its pages came to; a job without a page
    // leaves no document behind.
    virtual bool Beginne(HGLOBAL devNames, HGLOBAL devMode) = 0;
    virtual int Drucke(CZahlungsSatz& satz) = 0;
    virtual bool Beende() = 0;
};

// The module's own print forms (form files of the current form directory, CZvFeldList): a new
// print object holding its own loaded form and print job, one for each executor, so that runs
// of several executors at once never take each other's form or job.
std::unique_ptr<CZvkFormularDruck> ZvkNeuerStandardFormularDruck();

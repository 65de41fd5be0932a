#pragma once
// The form road's print forms with a printer the ledger steers: every page of a job the printer
// completes is noted as a payment made, and the printer fails at a chosen call (its calls to begin
// a job, print a page and end a job, counted together over the run): a job that cannot begin, a
// page spoiled or a job's first page that finds the printer taking no document, a job the printer
// does not complete; the user is told what the module's own print forms tell then.
#include "LedgerAussen.h"
#include "engine/ZvkFormularDruck.h"

class LedgerDrucker : public CZvkFormularDruck {
public:
    // The printer's `aufruf`-th call from now fails, or (immer) every call from it on; with
    // keinDokument a failing first page of a job finds the printer taking no document rather than
    // spoiling the page. 0: no call fails.
    void Stoere(long aufruf, bool immer, bool keinDokument);
    // The calls since Stoere, and how many of them failed.
    long Aufrufe() const { return m_aufrufe; }
    long Fehlschlaege() const { return m_fehlschlaege; }
    // The pages of the jobs the printer completed since the last call, as payments.
    std::vector<Bewegung> NimmSeiten();

    CString Waehle(const CZahlungsVerkehr&, const CString& name) override { return name + ".frm"; }
    int Lade(const CZahlungsVerkehr&, const CString&) override { return ZVK_FORMULAR_GELADEN; }
    bool Beginne(HGLOBAL, HGLOBAL) override;
    int Drucke(CZahlungsSatz& satz) override;
    bool Beende() override;

private:
    bool Scheitert();

    long m_stoerung = 0;
    bool m_immer = false;
    bool m_keinDokument = false;
    long m_aufrufe = 0;
    long m_fehlschlaege = 0;
    int m_seite = 0;
    bool m_ersteSeiteDesJobs = false;
    int m_jobs = 0;
    std::vector<Bewegung> m_job;
    std::vector<Bewegung> m_fertig;
};

#pragma once
// The form road's print forms with a printer the ledger steers: every page of a job the printer
// completes is noted as a payment made, and the printer fails as told (a page spoiled, the
// printer failing from a page on so that its job is not completed, a job whose printer takes no
// document, a job that cannot begin), telling the user what the module's own print forms tell
// then.
#include "LedgerAussen.h"
#include "engine/ZvkFormularDruck.h"

class LedgerDrucker : public CZvkFormularDruck {
public:
    enum Stoerung { KEINE, SEITE_VERDORBEN, AUSFALL_AB, KEIN_DOKUMENT, START_SCHEITERT };

    // The failure for the next run; `seite` counts the run's pages from 1.
    void Stoere(Stoerung stoerung, int seite);
    // The pages of the jobs the printer completed since the last call, as payments.
    std::vector<Bewegung> NimmSeiten();

    CString Waehle(const CZahlungsVerkehr&, const CString& name) override { return name + ".frm"; }
    int Lade(const CZahlungsVerkehr&, const CString&) override { return ZVK_FORMULAR_GELADEN; }
    bool Beginne(HGLOBAL, HGLOBAL) override;
    int Drucke(CZahlungsSatz& satz) override;
    bool Beende() override;

private:
    Stoerung m_stoerung = KEINE;
    int m_seite = 0;
    int m_gedruckt = 0;
    bool m_ausgefallen = false;
    bool m_ersteSeiteDesJobs = false;
    int m_jobs = 0;
    std::vector<Bewegung> m_job;
    std::vector<Bewegung> m_fertig;
};

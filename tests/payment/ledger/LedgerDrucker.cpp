/*
 * Stands in for the form road's printer. Beginne, Drucke and Beende each count one call through
 * Scheitert, so the failing call set by Stoere is counted across all three over the run. Drucke
 * notes each good page in the current job. Beende moves that job into the completed pages only
 * when it does not fail itself. NimmSeiten hands those pages over once and empties them, so
 * Stoere, the run and then NimmSeiten is the expected order.
 */
#include "LedgerDrucker.h"
#include "engine/ZahlungsSatz.h"
#include "engine/forms/ZvFeldList.h"
#include <cmath>

namespace {

// What the module's own print forms show when the printer takes no document.
void MeldeDruckerFehler()
{
    MessageBoxA(NULL, "Es kann kein Drucker initialisiert werden!", "Zahlungsverkehr", MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

void LedgerDrucker::Stoere(long aufruf, bool immer, bool keinDokument)
{
    m_stoerung = aufruf;
    m_immer = immer;
    m_keinDokument = keinDokument;
    m_aufrufe = 0;
    m_fehlschlaege = 0;
    m_seite = 0;
}

std::vector<Bewegung> LedgerDrucker::NimmSeiten()
{
    std::vector<Bewegung> seiten;
    // The swap leaves m_fertig empty, so a page is handed out by one call only and the next call
    // starts from nothing.
    seiten.swap(m_fertig);
    return seiten;
}

bool LedgerDrucker::Scheitert()
{
    ++m_aufrufe;
    // With Stoere(3, false, false) only the third call fails. With immer set, the third and every
    // later call fail. With m_stoerung 0, no call fails.
    const bool scheitert = m_stoerung != 0 && (m_aufrufe == m_stoerung || (m_immer && m_aufrufe > m_stoerung));
    m_fehlschlaege += scheitert ? 1 : 0;
    return scheitert;
}

bool LedgerDrucker::Beginne(HGLOBAL, HGLOBAL)
{
    if (Scheitert()) {
        MeldeDruckerFehler();
        return false;
    }
    ++m_jobs;
    m_job.clear();
    // Drucke reads this flag to tell a job's first page apart; it is cleared by that page whether
    // the page fails or not.
    m_ersteSeiteDesJobs = true;
    return true;
}

// A page counts once its job is complete; a spoiled page and the pages of a job the printer did
// not complete are void.
int LedgerDrucker::Drucke(CZahlungsSatz& satz)
{
    const bool erste = m_ersteSeiteDesJobs;
    m_ersteSeiteDesJobs = false;
    ++m_seite;
    if (Scheitert()) {
        // Only a failing first page of a job under keinDokument shows the printer message and
        // reports no print. Every other failing page is spoiled without a message.
        if (!(m_keinDokument && erste))
            return ZVF_SEITE_VERDORBEN;
        MeldeDruckerFehler();
        return ZVF_SEITE_KEIN_DRUCK;
    }
    Bewegung zahlung;
    zahlung.weg = WEG_FORMULAR;
    zahlung.empfaenger = (const char*)satz.m_strName1;
    zahlung.zweck = GrossGeschrieben(OhneRandLeer((const char*)satz.m_strVerwendung1));
    zahlung.cents = std::llround(satz.GetBetrag() * 100);
    zahlung.wo = "Druckauftrag " + std::to_string(m_jobs) + ", Seite " + std::to_string(m_seite);
    m_job.push_back(zahlung);
    return ZVF_SEITE_GEDRUCKT;
}

bool LedgerDrucker::Beende()
{
    if (Scheitert())
        return false;
    // Pages reach m_fertig only when ending the job succeeds. After a failed Beende, the job's
    // pages stay in m_job until the next Beginne clears them, so they never count.
    m_fertig.insert(m_fertig.end(), m_job.begin(), m_job.end());
    m_job.clear();
    return true;
}

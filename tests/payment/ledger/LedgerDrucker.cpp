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

void LedgerDrucker::Stoere(Stoerung stoerung, int seite)
{
    m_stoerung = stoerung;
    m_seite = seite;
    m_gedruckt = 0;
    m_ausgefallen = false;
}

std::vector<Bewegung> LedgerDrucker::NimmSeiten()
{
    std::vector<Bewegung> seiten;
    seiten.swap(m_fertig);
    return seiten;
}

bool LedgerDrucker::Beginne(HGLOBAL, HGLOBAL)
{
    if (m_stoerung == START_SCHEITERT) {
        MeldeDruckerFehler();
        return false;
    }
    ++m_jobs;
    m_job.clear();
    m_ersteSeiteDesJobs = true;
    return true;
}

// A page counts once its job is complete; a spoiled page and the pages of a job the printer did
// not complete are void.
int LedgerDrucker::Drucke(CZahlungsSatz& satz)
{
    const bool erste = m_ersteSeiteDesJobs;
    m_ersteSeiteDesJobs = false;
    const int seite = ++m_gedruckt;
    if (m_stoerung == KEIN_DOKUMENT && erste && m_seite <= seite) {
        MeldeDruckerFehler();
        return ZVF_SEITE_KEIN_DRUCK;
    }
    if (m_stoerung == AUSFALL_AB && seite >= m_seite)
        m_ausgefallen = true;
    if (m_ausgefallen || (m_stoerung == SEITE_VERDORBEN && seite == m_seite))
        return ZVF_SEITE_VERDORBEN;
    Bewegung zahlung;
    zahlung.weg = WEG_FORMULAR;
    zahlung.empfaenger = (const char*)satz.m_strName1;
    zahlung.zweck = GrossGeschrieben(OhneRandLeer((const char*)satz.m_strVerwendung1));
    zahlung.cents = std::llround(satz.GetBetrag() * 100);
    zahlung.wo = "Druckauftrag " + std::to_string(m_jobs) + ", Seite " + std::to_string(seite);
    m_job.push_back(zahlung);
    return ZVF_SEITE_GEDRUCKT;
}

bool LedgerDrucker::Beende()
{
    if (m_ausgefallen)
        return false;
    m_fertig.insert(m_fertig.end(), m_job.begin(), m_job.end());
    m_job.clear();
    return true;
}

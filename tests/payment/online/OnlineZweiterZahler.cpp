// A second process paying through the same transaction database: the test program started
// again, which pays its orders before any test runs and ends.
#include "OnlineFixture.h"
#include "ZahlungsVerkehrSupport.h"
#include "SecondProcess.h"
#include <fstream>
#include <memory>
#include <sstream>

namespace {

const char kRoutine[] = "zweiterzahler";

std::string EreignisName(DWORD prozess, const char* was)
{
    return "QvZweiterZahler" + std::to_string(prozess) + was;
}

// The arguments of the second process, in this order.
enum Argument { PROFIL, ZUSTAENDE, LOG, ABSENDER, AUFTRAEGE, BEREIT, LOS, TRANSAKTIONEN, ERSTES_KONTO, ARGUMENTE };

// Makes its list, says it is ready, pays when the starter says so and writes the order states;
// 0 when it paid.
int ZahleAlsZweiterProzess(const std::vector<std::string>& argumente)
{
    if (argumente.size() != ARGUMENTE)
        return -1;
    SetEnvironmentVariableA("ONLINE_STANDIN_LOG", argumente[LOG].c_str());
    CoInitialize(NULL);
    theApp.UseIniProfile(argumente[PROFIL]);
    COnlineAdapter::m_pAnzeige = NULL;
    int ende = 1;
    {
        CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
        OnlineTest::Absender(zv, argumente[ABSENDER].c_str());
        const int auftraege = atoi(argumente[AUFTRAEGE].c_str());
        // Optionally the orders are the user's own transfers stored for later as these
        // transactions.
        std::istringstream transaktionen(argumente[TRANSAKTIONEN]);
        const int erstesKonto = atoi(argumente[ERSTES_KONTO].c_str());
        for (int i = 0; i < auftraege; ++i) {
            CZahlungsSatz* satz =
                OnlineTest::Auftrag(zv, "Lieferant", std::to_string(erstesKonto + 2 * i).c_str(), 1 + i);
            std::string id;
            if (std::getline(transaktionen, id, ','))
                satz->m_lOnlineTxnId = atol(id.c_str());
        }
        std::unique_ptr<COnlineEigeneUeberweisungen> eigene(
            argumente[TRANSAKTIONEN].empty() ? NULL : new COnlineEigeneUeberweisungen);
        HANDLE bereit = OpenEventA(EVENT_MODIFY_STATE, FALSE, argumente[BEREIT].c_str());
        HANDLE los = OpenEventA(SYNCHRONIZE, FALSE, argumente[LOS].c_str());
        if (bereit != NULL && los != NULL) {
            SetEvent(bereit);
            WaitForSingleObject(los, 60000);
            MessageBoxCatcher boxen(IDOK);
            TestAdapter adapter(&zv);
            adapter.Bezahle();
            std::ofstream(argumente[ZUSTAENDE]) << Zustaende(zv);
            ende = 0;
        }
        for (HANDLE ereignis : {bereit, los})
            if (ereignis != NULL)
                CloseHandle(ereignis);
    }
    CoUninitialize();
    return ende;
}

const bool s_angemeldet = RegisterSecondProcess(kRoutine, ZahleAlsZweiterProzess);

} // namespace

HANDLE StarteZweitenZahler(const std::string& profil, const std::string& zustaende, const std::string& log,
                           const char* absender, int auftraege, const std::string& transaktionen,
                           int erstesKonto)
{
    std::vector<std::string> argumente(ARGUMENTE);
    argumente[PROFIL] = profil;
    argumente[ZUSTAENDE] = zustaende;
    argumente[LOG] = log;
    argumente[ABSENDER] = absender;
    argumente[AUFTRAEGE] = std::to_string(auftraege);
    argumente[BEREIT] = EreignisName(GetCurrentProcessId(), "Bereit");
    argumente[LOS] = EreignisName(GetCurrentProcessId(), "Los");
    argumente[TRANSAKTIONEN] = transaktionen;
    argumente[ERSTES_KONTO] = std::to_string(erstesKonto);
    return StartSecondProcess(kRoutine, argumente);
}

// The events a test sets up before it starts the second process.
ZweiterZahlerEreignisse::ZweiterZahlerEreignisse()
    : bereit(CreateEventA(NULL, TRUE, FALSE, EreignisName(GetCurrentProcessId(), "Bereit").c_str())),
      los(CreateEventA(NULL, TRUE, FALSE, EreignisName(GetCurrentProcessId(), "Los").c_str()))
{
}

ZweiterZahlerEreignisse::~ZweiterZahlerEreignisse()
{
    CloseHandle(bereit);
    CloseHandle(los);
}

bool ZweiterZahlerBereit(HANDLE prozess, const ZweiterZahlerEreignisse& ereignisse)
{
    if (WaitForSingleObject(ereignisse.bereit, 60000) == WAIT_OBJECT_0)
        return true;
    TerminateProcess(prozess, 0xDEAD);
    EndSecondProcess(prozess, 60000);
    return false;
}

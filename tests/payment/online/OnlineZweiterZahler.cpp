// A second process paying through the same transaction database: the test program started
// again, which pays its orders before any test runs and ends.
#include "OnlineFixture.h"
#include "ZahlungsVerkehrSupport.h"
#include "TestSharding.h"
#include <fstream>
#include <memory>
#include <sstream>

namespace {

const char kProfil[] = "QV_ZWEITER_ZAHLER_PROFIL";
const char kZustaende[] = "QV_ZWEITER_ZAHLER_ZUSTAENDE";
const char kAbsender[] = "QV_ZWEITER_ZAHLER_ABSENDER";
const char kAuftraege[] = "QV_ZWEITER_ZAHLER_AUFTRAEGE";
const char kBereit[] = "QV_ZWEITER_ZAHLER_BEREIT";
const char kLos[] = "QV_ZWEITER_ZAHLER_LOS";
const char kZweiterZahlerTransaktionen[] = "QV_ZWEITER_ZAHLER_TRANSAKTIONEN";
const char kZweiterZahlerKonten[] = "QV_ZWEITER_ZAHLER_KONTEN";

std::string Variable(const char* name)
{
    char wert[MAX_PATH] = "";
    GetEnvironmentVariableA(name, wert, sizeof wert);
    return wert;
}

std::string EreignisName(DWORD prozess, const char* was)
{
    return "QvZweiterZahler" + std::to_string(prozess) + was;
}

} // namespace

HANDLE StarteZweitenZahler(const std::string& profil, const std::string& zustaende, const std::string& log,
                           const char* absender, int auftraege)
{
    const std::string vorherLog = Variable("ONLINE_STANDIN_LOG");
    const std::pair<const char*, std::string> werte[] = {
        {kProfil, profil},
        {kZustaende, zustaende},
        {kAbsender, absender},
        {kAuftraege, std::to_string(auftraege)},
        {kBereit, EreignisName(GetCurrentProcessId(), "Bereit")},
        {kLos, EreignisName(GetCurrentProcessId(), "Los")},
        {"ONLINE_STANDIN_LOG", log}};
    for (const auto& wert : werte)
        SetEnvironmentVariableA(wert.first, wert.second.c_str());
    ForgetTestSharding();
    char exe[MAX_PATH];
    GetModuleFileNameA(NULL, exe, MAX_PATH);
    // Any existing test: the process pays and ends before the tests start.
    std::string zeile = std::string("\"") + exe + "\" --gtest_filter=OnlineRun.GroupWithNothingStoredFailsTheRun";
    STARTUPINFOA start = {sizeof start};
    PROCESS_INFORMATION prozess = {};
    BOOL gestartet = CreateProcessA(exe, &zeile[0], NULL, NULL, FALSE, 0, NULL, NULL, &start, &prozess);
    for (const auto& wert : werte)
        SetEnvironmentVariableA(wert.first, NULL);
    SetEnvironmentVariableA("ONLINE_STANDIN_LOG", vorherLog.c_str());
    if (!gestartet)
        return NULL;
    CloseHandle(prozess.hThread);
    return prozess.hProcess;
}

namespace {

// In a process started by StarteZweitenZahler: makes its list, says it is ready, pays when the
// starter says so, writes the order states and ends; nothing in any other process.
void ZahleAlsZweiterProzess()
{
    const std::string profil = Variable(kProfil);
    if (profil.empty())
        return;
    CoInitialize(NULL);
    theApp.UseIniProfile(profil);
    COnlineAdapter::m_pAnzeige = NULL;
    UINT ende = 1;
    {
        CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
        OnlineTest::Absender(zv, Variable(kAbsender).c_str());
        const int auftraege = atoi(Variable(kAuftraege).c_str());
        // Optionally the orders are the user's own transfers stored for later as these
        // transactions, to accounts from the given first one on.
        std::istringstream transaktionen(Variable(kZweiterZahlerTransaktionen));
        const std::string konten = Variable(kZweiterZahlerKonten);
        const int erstesKonto = konten.empty() ? 7000 : atoi(konten.c_str());
        for (int i = 0; i < auftraege; ++i) {
            CZahlungsSatz* satz =
                OnlineTest::Auftrag(zv, "Lieferant", std::to_string(erstesKonto + 2 * i).c_str(), 1 + i);
            std::string id;
            if (std::getline(transaktionen, id, ','))
                satz->m_lOnlineTxnId = atol(id.c_str());
        }
        std::unique_ptr<COnlineEigeneUeberweisungen> eigene(
            Variable(kZweiterZahlerTransaktionen).empty() ? NULL : new COnlineEigeneUeberweisungen);
        HANDLE bereit = OpenEventA(EVENT_MODIFY_STATE, FALSE, Variable(kBereit).c_str());
        HANDLE los = OpenEventA(SYNCHRONIZE, FALSE, Variable(kLos).c_str());
        if (bereit != NULL && los != NULL) {
            SetEvent(bereit);
            WaitForSingleObject(los, 60000);
            MessageBoxCatcher boxen(IDOK);
            TestAdapter adapter(&zv);
            adapter.Bezahle();
            std::ofstream(Variable(kZustaende)) << Zustaende(zv);
            ende = 0;
        }
        for (HANDLE ereignis : {bereit, los})
            if (ereignis != NULL)
                CloseHandle(ereignis);
    }
    CoUninitialize();
    ExitProcess(ende);
}

const bool s_angemeldet = (g_vorDenTests = ZahleAlsZweiterProzess, true);

} // namespace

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
    CloseHandle(prozess);
    return false;
}

DWORD EndeDesZweitenZahlers(HANDLE prozess)
{
    DWORD ende = WAIT_TIMEOUT;
    if (WaitForSingleObject(prozess, 120000) == WAIT_OBJECT_0)
        GetExitCodeProcess(prozess, &ende);
    else
        TerminateProcess(prozess, 0xDEAD);
    CloseHandle(prozess);
    return ende;
}

#include "OnlineStandins.h"
#include "framework.h"
#include "engine/online/OnlineAdapter.h"
#include <fstream>

namespace {

const char kTessel[] = "SOFTWARE\\QUORVEL\\Tessel";
const char* const kSteuerung[] = {
    "TXNPROCESSING_STANDIN_ANSWER", "TXNPROCESSING_STANDIN_REFUSE", "MORVANE_STANDIN_REFUSE",
    "MORVANE_STANDIN_RUN",          "MORVANE_STANDIN_PICK",         "ONLINE_STANDIN_LOG",
    "ONLINE_STANDIN_LOGIN",         "ACCOUNTS_STANDIN_LOG",         "ONLINE_STANDIN_REFUSE",
    "ONLINE_STANDIN_EXECUTE",       "ONLINE_STANDIN_EXECUTE_FOR",   "ONLINE_STANDIN_CANCEL",
    "ONLINE_STANDIN_CANCEL_FOR",    "ONLINE_STANDIN_STATEMENTS",    "ONLINE_STANDIN_STORE_FAILS",
    "ONLINE_STANDIN_EXECUTE_BEFORE_FAILING", "ONLINE_STANDIN_SELECT_FAILS_FROM", "ONLINE_STANDIN_CALL_FAILS_AT",
    "ONLINE_STANDIN_DELETE_FAILS",  "ONLINE_STANDIN_SQL_FAILS",     "ONLINE_STANDIN_SQL_FAILS_TIMES",
    "ONLINE_STANDIN_REFUSE_STATE"};

void LoescheSteuerung()
{
    for (const char* name : kSteuerung)
        SetEnvironmentVariableA(name, NULL);
}

} // namespace

OnlineStandins::OnlineStandins(const std::string& ordner) : m_ordner(ordner)
{
    if (FAILED(CoInitialize(NULL)))
        return;
    m_lock.reset(new StandinLock("QvOnlineStandinRegistry"));
    if (!m_lock->Held() || CallStandinEntry("AccountsStandin.dll", "DllRegisterServer") != S_OK
        || CallStandinEntry("OnlineStandin.dll", "DllRegisterServer") != S_OK)
        return;
    LoescheSteuerung();
    HKEY key = NULL;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, kTessel, 0, NULL, 0, KEY_WRITE, NULL, &key, NULL) != ERROR_SUCCESS)
        return;
    RegSetValueExA(key, "TSL32DIR", 0, REG_SZ, (const BYTE*)ordner.c_str(), (DWORD)ordner.size() + 1);
    RegCloseKey(key);
    RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kTessel, "TraceLevel");
    COnlineAdapter::m_strUserName.Empty();
    COnlineAdapter::m_strPassword.Empty();
    COnlineAdapter::m_bProgramTableUpdated = false;
    COnlineAdapter::m_bOnlineSessionCanceled = false;
    m_bereit = true;
}

OnlineStandins::~OnlineStandins()
{
    LoescheSteuerung();
    // Without the lock the machine-wide folder belongs to the process holding it.
    if (m_lock && m_lock->Held())
        RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kTessel, "TSL32DIR");
    COnlineAdapter::m_bOnlineSessionCanceled = false;
    m_lock.reset();
    CoUninitialize();
}

void OnlineStandins::Liste(const std::vector<std::pair<long, std::string>>& konten) const
{
    std::ofstream datei(m_ordner + "\\OnlineKonten.txt");
    for (const auto& konto : konten)
        datei << konto.first << "\t" << konto.second << "\n";
}

bool OnlineStandins::Gelistet(long blz, const std::string& konto) const
{
    std::ifstream datei(m_ordner + "\\OnlineKonten.txt");
    std::string zeile, gesucht = std::to_string(blz) + "\t" + konto;
    while (std::getline(datei, zeile))
        if (zeile == gesucht)
            return true;
    return false;
}

// The online-banking installation's folder of a step of the host.
#include "DemoOnlineVerzeichnis.h"

namespace {

const char kTessel[] = "SOFTWARE\\QUORVEL\\Tessel";

} // namespace

CDemoOnlineVerzeichnis::CDemoOnlineVerzeichnis() : m_sperre(::CreateMutexA(NULL, FALSE, "QvOnlineStandinRegistry"))
{
    if (m_sperre != NULL)
        ::WaitForSingleObject(m_sperre, 120000);
    char temp[MAX_PATH];
    ::GetTempPathA(MAX_PATH, temp);
    char ordner[MAX_PATH];
    ::GetTempFileNameA(temp, "onl", 0, ordner);
    ::DeleteFileA(ordner);
    ::CreateDirectoryA(ordner, NULL);
    m_pfad = ordner;
    HKEY key = NULL;
    if (::RegCreateKeyExA(HKEY_LOCAL_MACHINE, kTessel, 0, NULL, 0, KEY_WRITE, NULL, &key, NULL) == ERROR_SUCCESS) {
        ::RegSetValueExA(key, "TSL32DIR", 0, REG_SZ, (const BYTE*)m_pfad.c_str(), (DWORD)m_pfad.size() + 1);
        ::RegCloseKey(key);
    }
}

CDemoOnlineVerzeichnis::~CDemoOnlineVerzeichnis()
{
    ::DeleteFileA(Datenbank().c_str());
    ::DeleteFileA((m_pfad + "\\OnlineKonten.txt").c_str());
    ::RemoveDirectoryA(m_pfad.c_str());
    if (m_sperre != NULL) {
        ::ReleaseMutex(m_sperre);
        ::CloseHandle(m_sperre);
    }
}

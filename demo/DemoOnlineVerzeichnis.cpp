// The online-banking installation's folder of a step of the host.
#include "DemoOnlineVerzeichnis.h"
#include "FilePrinter.h"

namespace {

const char kTessel[] = "SOFTWARE\\QUORVEL\\Tessel";
// A loaded machine runs the payment road of another host for minutes.
const DWORD kWartezeit = 10 * 60 * 1000;

// The installation's lock. The printers are reserved first: a test process that has printed
// holds them for the rest of its life and may then wait for this lock, so a host that took the
// lock first and printed then would wait for that process while it waits for the host.
HANDLE NimmInstallationsSperre()
{
    FilePrinter::Reserve();
    return ::CreateMutexA(NULL, FALSE, "QvOnlineStandinRegistry");
}

} // namespace

CDemoOnlineVerzeichnis::CDemoOnlineVerzeichnis() : m_sperre(NimmInstallationsSperre())
{
    const DWORD warten = m_sperre != NULL ? ::WaitForSingleObject(m_sperre, kWartezeit) : WAIT_FAILED;
    if (warten != WAIT_OBJECT_0 && warten != WAIT_ABANDONED) {
        if (m_sperre != NULL)
            ::CloseHandle(m_sperre);
        m_sperre = NULL;
        return;
    }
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
    if (!Bereit())
        return;
    ::DeleteFileA(Datenbank().c_str());
    ::DeleteFileA((m_pfad + "\\OnlineKonten.txt").c_str());
    ::RemoveDirectoryA(m_pfad.c_str());
    if (m_sperre != NULL) {
        ::ReleaseMutex(m_sperre);
        ::CloseHandle(m_sperre);
    }
}

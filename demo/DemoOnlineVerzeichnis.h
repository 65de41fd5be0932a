#pragma once
// The online-banking installation's folder for a step of the host: a fresh temporary folder
// named in HKLM "SOFTWARE\QUORVEL\Tessel", value "TSL32DIR", where the stand-ins keep the
// transaction database and the online accounts. The folder is machine-wide, shared with the
// tests that use the stand-ins: it is held under their lock while the object lives, and its
// files are removed at the end.
#include <windows.h>
#include <string>

class CDemoOnlineVerzeichnis {
public:
    CDemoOnlineVerzeichnis();
    ~CDemoOnlineVerzeichnis();
    CDemoOnlineVerzeichnis(const CDemoOnlineVerzeichnis&) = delete;
    CDemoOnlineVerzeichnis& operator=(const CDemoOnlineVerzeichnis&) = delete;

    const std::string& Pfad() const { return m_pfad; }
    std::string Datenbank() const { return m_pfad + "\\QorTxnDB"; }

private:
    HANDLE m_sperre;
    std::string m_pfad;
};

#pragma once
// The online-banking installation's folder for a step of the host: a fresh temporary folder
// named in HKLM "SOFTWARE\QUORVEL\Tessel", value "TSL32DIR", where the stand-ins keep the
// transaction database and the online accounts. The value is machine-wide, shared with the
// tests and other hosts that use the stand-ins: it is set only under their lock, which is held
// while the object lives, and the folder's files are removed at the end. A step that does not
// get the lock within minutes gets no folder: taking the value without the lock would let the
// other process's folder vanish under it.
#include <windows.h>
#include <string>

class CDemoOnlineVerzeichnis {
public:
    CDemoOnlineVerzeichnis();
    ~CDemoOnlineVerzeichnis();
    CDemoOnlineVerzeichnis(const CDemoOnlineVerzeichnis&) = delete;
    CDemoOnlineVerzeichnis& operator=(const CDemoOnlineVerzeichnis&) = delete;

    // False when the lock was not to be had: there is no folder then.
    bool Bereit() const { return !m_pfad.empty(); }
    const std::string& Pfad() const { return m_pfad; }
    std::string Datenbank() const { return m_pfad + "\\QorTxnDB"; }

private:
    HANDLE m_sperre;
    std::string m_pfad;
};

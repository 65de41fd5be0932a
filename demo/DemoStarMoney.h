#pragma once
// StarMoney for a step of the host: the bridge stand-in, registered by the host, with its
// state in a folder of the step's (the sender's account is set up there, in "konten.txt", and
// the payments handed over land in the outbox "ausgang.txt"). The registration is machine-wide:
// the StarMoney tests that run beside the host change it only while they hold the lock that this
// object holds while it lives.
#include "framework.h"

class CDemoStarMoney {
public:
    explicit CDemoStarMoney(const CString& ordner);
    ~CDemoStarMoney();
    CDemoStarMoney(const CDemoStarMoney&) = delete;
    CDemoStarMoney& operator=(const CDemoStarMoney&) = delete;

    // False when the stand-in could not be registered.
    bool Bereit() const { return m_bRegistriert; }
    CString Ausgang() const { return m_strOrdner + "\\ausgang.txt"; }
    // Steers the stand-in's answers ("key=value" lines of its "verhalten.txt"); empty: none.
    void Verhalten(const CString& zeilen) const;
    // The calls of the bridge objects since the last call of this, one a line.
    CString Aufrufe();

private:
    CString m_strOrdner;
    HANDLE m_sperre;
    HMODULE m_standin;
    bool m_bRegistriert;
};

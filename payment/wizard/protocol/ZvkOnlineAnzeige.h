#pragma once
// What the wizard shows during an online run or statement download: the hint before a run of
// several kinds as a box the user can switch off, the result protocol and the statement
// dialog. The sheet installs it for its own runs (CZvkAnzeigeAktiv), so runs outside the wizard
// keep what they installed.
#include "engine/online/OnlineAnzeige.h"
#include "remitto_export.h"

class REMITTO_API CZvkOnlineAnzeige : public COnlineAnzeige {
public:
    explicit CZvkOnlineAnzeige(CWnd* owner) : m_pOwner(owner) {}

    void ZeigeHinweis(const CString& text) override;
    int ZeigeProtokoll(const CString& transaktionen) override;
    int ZeigeKontoauszug(CZahlungsVerkehr* zv, const CString& transaktionen) override;

private:
    CWnd* m_pOwner;
};

// Makes a display the online adapter's for its lifetime and restores the previous one after.
class REMITTO_API CZvkAnzeigeAktiv {
public:
    explicit CZvkAnzeigeAktiv(COnlineAnzeige* anzeige);
    ~CZvkAnzeigeAktiv();

private:
    CZvkAnzeigeAktiv(const CZvkAnzeigeAktiv&) = delete;
    CZvkAnzeigeAktiv& operator=(const CZvkAnzeigeAktiv&) = delete;

    COnlineAnzeige* m_pVorher;
};

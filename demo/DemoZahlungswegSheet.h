#pragma once
// The sample host's payment sheet for the payment road: its list is five orders of the host,
// one with a wrong bank code; it allows the correction of bank connections and stores them.
// Without a user it goes on by itself: it prints the overview, prints the payment proposal and
// closes the wizard with the payment run.
#include "wizard/sheet/ZvkSheet.h"

class CDemoZahlungswegSheet : public CZvkSheet {
public:
    explicit CDemoZahlungswegSheet(bool automatisch);

    // Hands the sheet its executor, the DTAUS kind with the road's folder, and the overview page.
    void Vorbereiten(CZahlungsVerkehr& zv, const CString& dtaOrdner);
    int GetAnzahlGespeichert() const { return m_nGespeichert; }

    void ErstelleZahlungsListe() override;
    int GetBank(CZahlungsSatz* satz, CString& titel) override;
    void SetBank(CZahlungsSatz* satz) override;

protected:
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Schritt();
    void ZeigeUebersicht();

    bool m_bAutomatisch;
    bool m_bBeschaeftigt;
    int m_nSchritt;
    int m_nGespeichert;
};

// The sender of the sample host's payments.
void DemoZahlungswegAbsender(CZahlungsVerkehr& zv);

#pragma once
// The sample host's payment sheet for the payment road: its list is five orders of the host,
// one with a wrong bank code until the bank dialog corrected it; it allows the correction of
// bank connections and keeps them in the host's receiver data, so that every later list carries
// them. Without a user it goes on by itself, page by page: on the kind page it chooses the
// road's kind, on the form page the host's form folder, form and the file printer, on the
// overview it prints the list (for the DTAUS road also the payment proposal) and pays, on the
// statement page it sets the period and fetches the statement.
#include "wizard/sheet/ZvkSheet.h"
#include "foundation/dates/cdate.h"

// The roads of the payment road: one payment kind each, and the account statement.
enum DemoWeg { DEMO_WEG_DTAUS, DEMO_WEG_FORMULAR, DEMO_WEG_STARMONEY, DEMO_WEG_ONLINE, DEMO_WEG_AUSZUG };

class CDemoZahlungswegSheet : public CZvkSheet {
public:
    CDemoZahlungswegSheet(bool automatisch, DemoWeg weg);

    // Hands the sheet its executor and the road's folder (the DTAUS folder) and adds the road's
    // pages: the overview alone for DTAUS, the kind page before it for the other kinds (and the
    // form page for forms), the statement page alone for the statement.
    void Vorbereiten(CZahlungsVerkehr& zv, const CString& ordner);
    // The host's form folder, which the form page is given.
    void SetFormularOrdner(const CString& ordner) { m_strFormularOrdner = ordner; }
    // The period the statement page fetches.
    void SetAuszugZeitraum(const CDate& von, const CDate& bis);
    int GetAnzahlGespeichert() const { return m_nGespeichert; }

    void ErstelleZahlungsListe() override;
    int GetBank(CZahlungsSatz* satz, CString& titel) override;
    void SetBank(CZahlungsSatz* satz) override;

protected:
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Schritt();
    bool SchrittZiel(int schritt);
    bool SchrittFormular(int schritt);
    bool SchrittListe(int schritt);
    bool SchrittAuszug(int schritt);
    void Weiter();
    void ZeigeUebersicht();

    bool m_bAutomatisch;
    DemoWeg m_weg;
    bool m_bBeschaeftigt;
    int m_nSchritte;
    CQV_AssistentPage* m_pSeite;
    int m_nSeitenSchritt;
    int m_nGespeichert;
    CString m_strFormularOrdner;
    CDate m_datAuszugVon, m_datAuszugBis;
};

// The sender of the sample host's payments.
void DemoZahlungswegAbsender(CZahlungsVerkehr& zv);

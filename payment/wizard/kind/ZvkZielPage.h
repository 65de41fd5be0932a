#pragma once
// CZvkZielPage: the wizard page on which the user chooses the payment kind in the kind tree,
// and with it the DTAUS directory, the StarMoney settings, the payment period (a month or a
// free period) and whether one employee's transfers are collected. Leaving it forward stores
// kind and period in the sheet and the kind in the executor's list.
#include "frames/assistant/QvBarAssiPage20.h"
#include "foundation/dates/cdate.h"
#include "remitto_export.h"
#include "ZvkTree.h"

class CZvkSheet;

class REMITTO_API CZvkZielPage : public CQvBarAssiPage20 {
    DECLARE_DYNAMIC(CZvkZielPage)
public:
    explicit CZvkZielPage(CWnd* parent = NULL);
    virtual ~CZvkZielPage();

    virtual int OnKillActive(int nextPage);
    virtual void InitPage(int reason);
    virtual WORD CheckPage();
    virtual int OnReturn();

    int GetZahlungsArt() const { return m_nArt; }
    CZvkTree& GetTree() { return m_tree; }

    long m_lMonat;
    long m_lJahr;
    CDate m_datVon, m_datBis;
    short m_nZeitraumArt;
    int m_nArt;
    int m_nHoechstesJahr, m_nNiedrigstesJahr;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();
    void OnTreeSelChange(NMHDR* nmhdr, LRESULT* result);
    void OnZeitraumChange();
    void OnDatumVonChange();
    void OnDatumBisChange();
    void OnDrive();
    void OnKillFocusComboDrive();
    void OnSysCommand(UINT id, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    HBITMAP m_hBitmaps[7];
    CZvkTree m_tree;
    int m_bDialogBereit;
    int m_bSchreibt;

private:
    CZvkSheet* Sheet() const;
    void FuelleMonate();
    void ZeigeArt(bool mitSeiten);
    void SchalteSeite(CQvBarAssiPage20* seite, bool aktiv);
    void ZeigeZeitraum();
    void VerbreitereMonate();
    void LeseZeitraum();
    void FuelleVerzeichnisse();
    void UebernehmeVerzeichnis(const CString& text);
    void SchreibeVerzeichnisse();
    bool DtaVerzeichnisGueltig();
    void BerechneMonat();
    bool ZeitraumGueltig();
    void Schreibe();
    void Zeige(int id, bool sichtbar);
    void Aktiviere(int id, bool aktiv);
};

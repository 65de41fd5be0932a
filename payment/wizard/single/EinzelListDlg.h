#pragma once
// CEinzelListDlg: "Übersicht der Einzelüberweisungen", shown by the single payment entry page
// before a run of two or more payments: one checked row per payment (the check decides whether
// it is paid), "Neu", "Bearbeiten" and "Löschen" on a toolbar and the single-transaction mode
// of the online component. Results: 1 pay the active payments, 2 cancelled, 11 edit the chosen
// payment, 12 enter a new one.
#include "framework.h"
#include "remitto_export.h"
#include <utility>
#include <vector>

class CZahlungsSatz;
class CZahlungsVerkehr;
class CZvkSheet;

enum { ZVK_ELISTE_BEARBEITEN = 11, ZVK_ELISTE_NEU = 12 };

class REMITTO_API CEinzelListDlg : public CDialog {
public:
    explicit CEinzelListDlg(CWnd* parent = NULL);
    CEinzelListDlg(CZahlungsVerkehr* zv, CWnd* parent);
    virtual ~CEinzelListDlg();

    CListCtrl m_list;
    CString m_strAnzahl;
    CToolBarCtrl m_toolbar;
    CZahlungsVerkehr* m_pZahlungsVerkehr;
    // The page's payments (owned by the page); deleted payments leave it.
    CObList* m_pZahlungen;
    // The payment of the selected row, read by the page after result 11.
    CZahlungsSatz* m_pGewaehlt;
    int m_bEinzeltransaktionen;
    CZvkSheet* m_pSheet;
    CTabCtrl* m_pTab;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual void OnCancel();
    void OnNeu();
    void OnBearbeiten();
    void OnLoeschen();
    void OnEinzeltransaktionen();
    void OnDblClk(NMHDR* hdr, LRESULT* result);
    void OnItemChanged(NMHDR* hdr, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void Konstruiere(CZahlungsVerkehr* zv);
    void ErzeugeToolbar();
    void FuegeSpaltenEin();
    void FuegeZeileEin(CZahlungsSatz* satz);
    int AusgewaehlteZeile() const;
    void ZeigeAuswahl();
    void EntferneTabs(CZahlungsSatz* satz);
    // Ends the dialog without a run: the payments get back the active flags they had before
    // the dialog checked its rows, so no tick of a dialog left without paying decides a later run.
    void BeendeOhneLauf(int ergebnis);

    // The payments shown with their active flags as the dialog found them.
    std::vector<std::pair<CZahlungsSatz*, bool>> m_vorher;

    CImageList* m_pBilder;
};

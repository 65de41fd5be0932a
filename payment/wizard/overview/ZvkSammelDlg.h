#pragma once
// CZvkSammelDlg: lists the open parts of a collective order (receiver, both purposes, amount)
// with their number and total, and the number and sum of the parts paid already; parts in
// different currencies have no total.
#include "foundation/dialog/Dialog3d.h"
#include "grid/sheet/QorSheet.h"
#include "remitto_export.h"

class CZahlungsSatz;
class CZahlungsVerkehr;

class REMITTO_API CZvkSammelDlg : public CDialog3d {
    DECLARE_DYNAMIC(CZvkSammelDlg)
public:
    CZvkSammelDlg(CZahlungsVerkehr* zv, CZahlungsSatz* sammel, CWnd* parent = NULL);

    CString m_strInfo;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();
    DECLARE_MESSAGE_MAP()

private:
    struct Teile {
        long offen = 0;
        long bezahlt = 0;
        double bezahltSumme = 0;
    };

    void RichteGridEin();
    Teile FuelleTeile(short& waehrung);

    CZahlungsVerkehr* m_pZahlungsVerkehr;
    CZahlungsSatz* m_pSammel;
    CQorSheet m_grid;
};

#pragma once
// CVSS_SuchenDlg: the simple search of the configurable sheet: two conditions (column,
// operator and a value of the column's kind), their link and the direction. The host sets the
// visible list, the sheet's search record and the definition table (with its number of
// definitions) before DoModal; a search button writes the record and ends the dialog with IDOK.
#include "foundation/dialog/Dialog3d.h"
#include "grid/varsheet/VarSheetTypes.h"

class QVTOOL_API CVSS_SuchenDlg : public CDialog3d {
    DECLARE_DYNAMIC(CVSS_SuchenDlg)
public:
    explicit CVSS_SuchenDlg(CWnd* parent = NULL);

    CWordArray* m_pCols;
    CVSSSuchen* m_pSuchen;
    VARSHEET_COLDEF* m_pColDef;
    // Definitions in the table; entries of the visible list beyond it are not offered. -1
    // (the default): the host did not give it, and every entry is taken as it stands.
    int m_nMaxCol;

    void FillSpalten(CComboBox* combo);
    void FillBedingung(CComboBox* combo);
    void Anzeigen(short which);
    void Speichern();

protected:
    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnCancel();
    void OnVorwaerts();
    void OnRueckwaerts();
    void OnSuchen1();
    void OnSuchen2();
    DECLARE_MESSAGE_MAP()

    SuchDef m_such[2];
    int m_nLink;      // 0 "UND", 1 "ODER"
    int m_nDirection; // 0 forward, 1 backward

private:
    void ExchangeCondition(CDataExchange* pDX, int which);
    long KindOfColumn(int column) const;
    void Search(int direction);

    int m_nColumn[2];
    int m_nOp[2];
    int m_nNoMark[2];   // radio index: 0 "X" expected, 1 not expected
    CDate m_date[2];
};

#pragma once
// CVarSheetFindPageDef: the page of the criteria search. The user picks a field (typed or from
// the field menu), an operator and a value of the field's type and adds the criterion to a grid
// of criteria linked by "UND"/"ODER"; FillSearchCritArray turns the grid into the sheet's
// array of CCritDef.
#include "frames/wizard/QV_AssistentPage.h"
#include "grid/sheet/QorSheet.h"
#include "grid/varsheet/VarSheetTypes.h"

// Commands of the field menu: the first id plus the definition number; the page reacts to 64.
#define ID_VSS_FIELD_FIRST 8192
#define ID_VSS_FIELD_LAST 8255

class QVTOOL_API CVarSheetFindPageDef : public CQV_AssistentPage {
    DECLARE_DYNAMIC(CVarSheetFindPageDef)
public:
    explicit CVarSheetFindPageDef(CWnd* parent = NULL);
    virtual ~CVarSheetFindPageDef();

    void SetCols(CWordArray* cols) { m_pCols = cols; }
    void SetColDef(VARSHEET_COLDEF* table) { m_pColDef = table; }
    // Definitions in the table; entries of the visible list beyond it are not offered. Until
    // the host gives it, every entry is taken as it stands (a field chosen from the menu is
    // then not taken).
    void SetMaxCol(int count) { m_nMaxCol = count; }
    void SetSearchCrit(CPtrArray* criteria) { m_pSearchCrit = criteria; }

    void FillSearchCritArray();
    virtual int OnReturn();

    CQorSheet& GetCritSheet() { return m_sheet; }
    CMenu& GetFieldMenu() { return m_menu; }

protected:
    virtual BOOL OnInitDialog();
    virtual HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    virtual void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    void OnCritAdd();
    void OnCritDel();
    void OnField();
    void OnPopup(UINT id);
    void OnChangeField();
    void OnChangeOp();
    void OnChangeValue();
    LRESULT OnSheetKeyDown(WPARAM id, LPARAM key);
    DECLARE_MESSAGE_MAP()

    void Enable();
    int ValidFieldEntry();
    void ResetCritValues();
    void InitSheet();
    void FillSheet();
    void CreateFieldPopupMenu();

    CQorSheet m_sheet;
    CMenu m_menu;
    UINT m_nLastMenuItem;
    CString m_strField;
    CString m_strOp;
    CString m_strText;
    CDate m_date;
    long m_lValue;
    double m_dValue;
    long m_lType;          // type of the chosen field's definition, 0 without a valid field
    short m_nLinkList;     // label list of "UND"/"ODER"
    CBrush m_brWindow;
    CBrush m_brFace;

private:
    int AppendRow(const CString& field, const CString& op);
    void SetValueCell(long row, long kind);
    void SetLinkCell(long row, long link);
    int CanAdd();
    void ReadValues();
    void PutValueBack(long row, long kind);
    int FindVisible(const CString& name) const;
    CWnd* Item(int id) { return GetDlgItem(id); }

    CWordArray* m_pCols;
    VARSHEET_COLDEF* m_pColDef;
    int m_nMaxCol;
    CPtrArray* m_pSearchCrit;
};

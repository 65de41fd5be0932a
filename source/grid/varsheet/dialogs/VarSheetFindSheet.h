#pragma once
// CVarSheetFindSheet: the criteria search of the configurable sheet, a wizard sheet in tab
// mode with the criteria page. Its two search buttons take the criteria over into the sheet's
// array and end the sheet with 1; the direction tells which button it was.
#include "frames/wizard/QV_AssistentSheet.h"
#include "grid/varsheet/dialogs/VarSheetFindPageDef.h"

class QVTOOL_API CVarSheetFindSheet : public CQV_AssistentSheet {
    DECLARE_DYNAMIC(CVarSheetFindSheet)
public:
    explicit CVarSheetFindSheet(CWnd* parent = NULL);
    virtual ~CVarSheetFindSheet();

    int GetSearchDirection() const { return m_nDirection; }
    void SetCols(CWordArray* cols) { m_page.SetCols(cols); }
    void SetColDef(VARSHEET_COLDEF* table) { m_page.SetColDef(table); }
    void SetMaxCol(int count) { m_page.SetMaxCol(count); }
    void SetSearchCrit(CPtrArray* criteria) { m_page.SetSearchCrit(criteria); }
    CVarSheetFindPageDef& GetPageDef() { return m_page; }

    virtual BOOL OnInitDialog();

protected:
    virtual void OnCancel();
    void OnForeward();
    void OnBackward();
    DECLARE_MESSAGE_MAP()

    CVarSheetFindPageDef m_page;
    int m_nDirection;   // 1 forward, 2 backward

private:
    void Search(int direction);
};

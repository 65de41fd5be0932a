#pragma once
// CVarSheetToolSheet: the settings sheet of the configurable sheet, an assistant sheet in
// wizard mode with the column chooser and, when the host asks for it, the print options.
// Closing with 1 has rewritten the sheet's visible list (and the print profile values).
#include "frames/assistant/QvBarAssiSheet20.h"
#include "grid/varsheet/dialogs/VSSDruckOptionenPage.h"
#include "grid/varsheet/dialogs/VarSheetToolPageOne.h"

class QVTOOL_API CVarSheetToolSheet : public CQvBarAssiSheet20 {
    DECLARE_DYNAMIC(CVarSheetToolSheet)
public:
    explicit CVarSheetToolSheet(CWnd* parent = NULL);
    virtual ~CVarSheetToolSheet();

    void ShowDruckOptionen(CString section);
    void SetCols(CWordArray* cols) { m_pageOne.SetCols(cols); }
    void SetColDef(VARSHEET_COLDEF* table) { m_pageOne.SetColDef(table); }
    void SetMaxCol(int count) { m_pageOne.SetMaxCol(count); }
    void SetVarSheet(CVarSheet* sheet) { m_pageOne.SetVarSheet(sheet); }
    CVarSheetToolPageOne& GetPageOne() { return m_pageOne; }
    CVSSDruckOptionenPage& GetDruckPage() { return m_pageDruck; }

    virtual int GetChangeFlags() { return m_pageOne.GetChangeFlags(); }
    virtual void OnOK_();
    // The close text of the last page's Forward button saves as the close button does.
    virtual void OnSpeichern() { OnOK_(); }
    virtual BOOL OnInitDialog();

protected:
    virtual void OnCancel();
    DECLARE_MESSAGE_MAP()

    CVarSheetToolPageOne m_pageOne;
    CVSSDruckOptionenPage m_pageDruck;
};

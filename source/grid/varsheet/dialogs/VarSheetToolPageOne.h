#pragma once
// CVarSheetToolPageOne: the column chooser of the configurable sheet's settings sheet: the
// definitions shown as columns (in order) and those available; Save rewrites the sheet's
// visible list.
#include "frames/assistant/QvBarAssiPage20.h"
#include "grid/varsheet/VarSheetTypes.h"
#include "grid/varsheet/dialogs/SetFieldListBox.h"

class CVarSheet;

class QVTOOL_API CVarSheetToolPageOne : public CQvBarAssiPage20 {
    DECLARE_DYNAMIC(CVarSheetToolPageOne)
public:
    explicit CVarSheetToolPageOne(CWnd* parent = NULL);
    virtual ~CVarSheetToolPageOne();

    void SetCols(CWordArray* cols) { m_pCols = cols; }
    void SetColDef(VARSHEET_COLDEF* table) { m_pColDef = table; }
    void SetMaxCol(int count) { m_nMaxCol = count; }
    void SetVarSheet(CVarSheet* sheet) { m_pVarSheet = sheet; }
    int GetChangeFlags() const { return m_nChangeFlags; }

    void Save();
    void OnUp();
    void OnDown();
    void OnAdd();
    void OnSub();
    void OnChange(CListBox* from, CListBox* to, int mode);
    void FillListBoxes();
    void UpdateButtons();

    virtual int OnReturn();
    virtual int OnKillActive();

protected:
    virtual BOOL OnInitDialog();
    DECLARE_MESSAGE_MAP()

    CSetFieldListBox m_lbShown;
    CListBox m_lbAvailable;
    CWordArray m_aside;      // definitions with flag 0x80, kept at the end of the list
    int m_nChangeFlags;      // bit 1: the list changed
    CWordArray* m_pCols;
    VARSHEET_COLDEF* m_pColDef;
    int m_nMaxCol;
    CVarSheet* m_pVarSheet;

private:
    long FlagsOf(CListBox& list, int index) const;
    // Whether the selected shown column may swap with its neighbour (-1 above, 1 below).
    int CanMove(int direction);
    void AddItem(CListBox& list, int n);
    bool InVisibleList(int n) const;
};

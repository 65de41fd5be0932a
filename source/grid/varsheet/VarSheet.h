#pragma once
// CVarSheet: a list grid whose columns the user chooses from a fixed table of column
// definitions the host supplies. The host derives from it, hands it the table and fills one row
// per record of its own; the derived GetVar delivers the value of one column for one record.
// The sheet keeps the column choice, widths and sort column in the settings profile, sorts by
// a header click, finds a row by typing (quick find), searches by conditions and criteria,
// keeps column totals in a sum bar and fills the same records into a workbook or an XML
// document.
//
// The class spans several files, one per concern:
//   VarSheet.cpp          construction, messages, focus and timer
//   VarSheetColumns.cpp   definitions, visible columns, widths, fonts
//   VarSheetLayout.cpp    the layout in the settings profile
//   VarSheetRows.cpp      filling, inserting, updating and deleting rows
//   VarSheetSums.cpp      the sum bar and its fields
//   VarSheetSort.cpp      sorting and header clicks
//   VarSheetQuickFind.cpp finding a row by typing
//   VarSheetSearch.cpp    the simple search and the criteria search
//   VarSheetExport.cpp    rows of the workbook and of the XML document
#include "grid/sheet/QorSheet.h"
#include "grid/varsheet/VarSheetTypes.h"
#include <map>

class CSummenBar;
class CTipWnd;

// Where ExtFillRow puts a record.
enum eEXT_VAR_SHEET_TARGET { eVarSheetGrid = 0, eVarSheetExcel = 1, eVarSheetXML = 2 };

class QVTOOL_API CVarSheet : public CQorSheet {
    DECLARE_DYNAMIC(CVarSheet)
public:
    CVarSheet();
    virtual ~CVarSheet();

    // Set by the derived class before it calls SetColDef.
    CString m_strIniSection;       // profile section of the layout; empty: no layout
    CString m_strIniName;          // prefix of the layout's entry names; empty: no layout
    long* m_pDefaultCols;          // definitions shown without a stored layout (low words)
    int m_nDefaultCols;
    CTipWnd* m_pQuickFindTip;      // shows the typed text; null: no tip
    int m_bNoSort;                 // nonzero: no sorting, no quick find

    // ---- definitions and columns (VarSheetColumns.cpp) ------------------------------------
    // Installs the table (kept by the host) and builds the grid; readLayout: read the stored
    // layout first.
    void SetColDef(VARSHEET_COLDEF* pColDef, short count, short rowHeaderWidth, int readLayout);
    // Replaces the visible list (null keeps it) and rebuilds the grid columns.
    void SetCols(CWordArray* pVisible);
    // Grid font (or, without it, the other) for all cells, both stored; rows 16 tenths high.
    void SetFonts(HFONT hGridFont, HFONT hOther);
    // The current pixel widths of grid columns 1 to the last become the width list; lays out
    // the sum bar.
    void ShowScrollbar();

    // ---- layout in the settings profile (VarSheetLayout.cpp) ------------------------------
    // 1 when done, 0 when section or name is empty or a list cannot be read.
    virtual int ReadINI();
    virtual int WriteINI();

    // ---- the settings and search dialogs (VarSheetDialogRun.cpp) -------------------------
    // Runs the settings sheet; after a confirmation the columns and the sum bar are rebuilt.
    // 1 when the user confirmed, 2 otherwise.
    virtual int Einstellung();
    // Runs the criteria search sheet; after a search button, searches in its direction.
    virtual void Suchen();

    // 1: the column chooser offers the definition.
    virtual int IsColAvailable(short definition);
    // The visible list from m_pDefaultCols; nothing without default columns.
    virtual void SetDefaultCols();
    // Writes the value of the definition for the record (data, size) into out (1000 bytes)
    // and returns 0, or returns nonzero to leave the cell untouched. With data null and size
    // 0 it delivers the column title of a definition whose title id is -1. The base returns 0
    // and writes nothing.
    virtual short GetVar(void* data, long size, void* out, long definition);
    // Sorts the rows by the grid column; the base sorts ascending.
    virtual void SortSheet(long column);

    // ---- rows (VarSheetRows.cpp) ----------------------------------------------------------
    // 0, or -1 when the row is above 32767 outside paging mode.
    short FillRow(long row, long rowValue, int select, void* data, long size, HBITMAP hBitmap);
    short ExtFillRow(eEXT_VAR_SHEET_TARGET target, long row, long rowValue, int select, void* data, long size,
                     HBITMAP hBitmap);
    short InsertRow(long rowValue, int select, void* data, long size);
    short UpdateRow(long rowValue, int select, void* data, long size);
    short DeleteRow(long rowValue, int select);
    // The first row carrying the row value, selected; 0 when none.
    long SelectItemData(long rowValue, short flag);

    // ---- rows of the workbook and the XML document (VarSheetExport.cpp) ------------------
    // After InitExcel / InitXML: one record into the workbook row header row + n, or one Row
    // appended to the document. 1 without a worksheet (document) or on an OLE error, else 0.
    short FillExcelRow(long n, void* data, long size);
    short FillXMLRow(long n, void* data, long size);

    // ---- sorting (VarSheetSort.cpp) -------------------------------------------------------
    // column -1: the last sort.
    void Sortieren(long column);
    void SortierenIndex(short definition);
    short GetSortIndex() const { return m_nSortIndex; }
    long GetLastSortCol() const { return m_lLastSortCol; }
    void SetAddSortCol1Index(int definition) { m_lAddSortIndex1 = definition; }
    void SetAddSortCol2Index(int definition) { m_lAddSortIndex2 = definition; }

    // ---- quick find (VarSheetQuickFind.cpp) -----------------------------------------------
    // text null: search with the text typed so far.
    void QuickFind(const char* text);
    void CalcQuickFind();
    void ResetQuickFind();
    const CString& GetQuickFindText() const { return m_strQuickFind; }

    // ---- sums (VarSheetSums.cpp) ----------------------------------------------------------
    void SetSumBar(CSummenBar* pSumBar) { m_pSumBar = pSumBar; }
    CSummenBar* GetSumBar() const { return m_pSumBar; }
    // Totals go to the grid's own sums footer instead of a sum bar.
    void UseInternalSumBar() { m_bInternalSumBar = 1; }
    // Lays the sum fields out under their columns.
    void SetSumBar();
    // Takes the row's values out of the sum fields.
    void SubtractRow(long row);
    // After the user changed the visible list: rebuilds the columns and the sum bar's fields
    // and clears the selection.
    void ApplyColumnChoice();

    // ---- searching (VarSheetSearch.cpp) ---------------------------------------------------
    // fromSearchSheet: called after the criteria search sheet (paging mode, backward).
    void Search(int fromSearchSheet);
    void WeiterSuchen();
    int CheckSuchDef(long row, SuchDef* pDef);
    int MatchSearchCriteria(long row, CCritDef* pCrit);
    int MatchSearchCriterias(long row);
    void ResetSuchen();
    int GetSearchCritSize() const { return (int)m_SearchCrit.GetSize(); }

    // ---- what the settings and search dialogs work on -------------------------------------
    VARSHEET_COLDEF* GetColDef() const { return m_pColDef; }
    short GetColDefCount() const { return m_nColDef; }
    // The visible list: definition numbers of grid columns 1 to n.
    CWordArray* GetColList() { return &m_ColList; }
    // The width list: pixel widths of grid columns 1 to n.
    CWordArray* GetColWidths() { return &m_ColWidths; }
    // The criteria (CCritDef*, owned by the sheet).
    CPtrArray* GetSearchCrit() { return &m_SearchCrit; }
    CVSSSuchen* GetSuchen() { return &m_Suchen; }
    // 2 backward, else forward.
    void SetSearchDirection(long direction) { m_lSearchDirection = direction; }
    long GetSearchDirection() const { return m_lSearchDirection; }
    int GetSearchFound() const { return m_bSearchFound; }
    HFONT GetGridFont() const { return m_hGridFont; }
    HFONT GetOtherFont() const { return m_hOtherFont; }
    // Grid column of a definition in the visible list; 0 when it is not shown.
    long GetColOfDef(long definition) const;
    // Definition of a grid column; -1 outside the visible list or the table.
    long GetDefOfCol(long column) const;

    // ---- messages (VarSheet.cpp) ----------------------------------------------------------
    virtual void OnKillFocus(CWnd* pNewWnd);
    virtual void OnTimer(UINT_PTR nIDEvent);

protected:
    virtual void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnDestroy();
    LRESULT OnLClick(WPARAM wParam, LPARAM lParam);
    LRESULT OnColWidthChange(WPARAM wParam, LPARAM lParam);
    LRESULT OnHorizontalScroll(WPARAM wParam, LPARAM lParam);

    // The buffer GetVar writes into.
    static const int kVarBufferSize = 1000;
    // The timer that forgets the quick-find text.
    static const UINT_PTR kQuickFindTimer = 1;

    // Helpers of the concerns.
    const VARSHEET_COLDEF* pDef(long definition) const;
    // Pixel width of "8" in the grid's font.
    int iCharWidth();
    // The width list from the visible definitions' default widths.
    void vDefaultWidths();
    // A stored layout may come from another version or be edited by hand: definitions the
    // table does not know and repeated ones leave the visible list (with their widths when
    // the lists pair up), and a width the grid cannot hold becomes the definition's default;
    // the last sort column moves with its definition.
    void vRepairLayout();
    short nDefaultWidth(long definition, int w8) const;
    void vSetColumnFormat(long column, const VARSHEET_COLDEF& def);
    CString strColumnTitle(long definition);
    // Outside paging mode a row above 32767 is refused with a message; false then.
    bool bRowAllowed(long row);
    // A row carrying the row value, the window's first; 0 when none.
    long lFindRow(long rowValue);
    // The first row carrying the row value among the rows the window holds.
    long lWindowRowOf(long rowValue);
    // The first row of the list carrying the row value.
    long lFirstRowOf(long rowValue);
    long lScanList(long rowValue, long last);
    long lSelectRow(long row, short flag);
    short nAppendListRow(long rowValue, int select, void* data, long size);
    // After a row changed: sorts again by the last sort column and selects the row.
    void vResortAndSelect(long rowValue, int select);
    short nFillRow(long row, long rowValue, int select, void* data, long size, HBITMAP hBitmap, bool replacing);
    void vSetCell(long column, long row, const VARSHEET_COLDEF& def, const char* buffer, HBITMAP hRowBitmap);
    // The grid column's value added to (sign 1) or taken out of (-1) its sum field. While the host
    // fills rows the values are gathered and go into the fields once the fill is done.
    void vSumCell(long column, long row, int sign);
    static void vAddFilledSums(CQorSheet* sheet);
    // Deletes the fields of all definitions (deleteAll) and creates and places those of the
    // summed visible definitions.
    void vBuildSumFields(bool deleteAll);
    // Selects the row, gives the grid the focus and repaints it (searches).
    void vShowFound(long row);
    // The cell against a value of a value kind (2 and 7 long, 3 and 4 double, 5 date) with
    // the operator: 1 or 0, 0 for an unreadable cell; -1 for any other kind.
    int iCompareValue(long col, long row, long kind, long op, long value, double dValue, QV_DATE date);
    long lLastSearchRow() const;
    long lBeginSearch(long last);
    bool bRowMatchesSuchen(long row);
    // Quick find: the row to select for the typed text; 0 for none.
    long lQuickFindRow(long column, int type);
    bool bQuickFindHit(long column, long row, int type, long wantedLong, double wantedDouble, QV_DATE wantedDate);
    void vDeleteCriteria();
    // The value of a record for the workbook (excel) or the XML document, with its XML type.
    _variant_t ExportValue(const VARSHEET_COLDEF& def, const char* buffer, bool excel, const wchar_t*& xmlType);
    // The same for grid column col of a record; false where the record has no value there.
    bool bExportValue(long col, void* data, long size, bool excel, _variant_t& value, const wchar_t*& xmlType);

    VARSHEET_COLDEF* m_pColDef;
    short m_nColDef;
    short m_nRowHeaderWidth;
    CWordArray m_ColList;
    CWordArray m_ColWidths;
    long m_lVarColumn;             // grid column that stretches
    short m_nTotalWidth;           // sum of the widths except the stretch column
    long m_lLastSortCol;
    short m_nSortIndex;
    long m_lAddSortIndex1, m_lAddSortIndex2;
    long m_lAddSortCol1, m_lAddSortCol2;
    CString m_strQuickFind;
    CSummenBar* m_pSumBar;         // not owned
    std::map<short, double> m_fillSums;   // by definition: the values rows being filled add
    int m_bInternalSumBar;
    HFONT m_hGridFont;
    HFONT m_hOtherFont;
    CVSSSuchen m_Suchen;
    CPtrArray m_SearchCrit;        // CCritDef*, owned
    long m_lSearchDirection;
    int m_bSearchFound;

    DECLARE_MESSAGE_MAP()
};

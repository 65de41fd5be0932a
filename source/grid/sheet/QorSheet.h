#pragma once
// CQorSheet: the spreadsheet control. An owner-drawn child window over a store of typed cells
// addressed by (column, row): column 0 is the row-header column and row 0 the header row, data
// columns and rows count from 1. A column or row argument of a block operation is a single
// index or a wildcard: -1 all including the header, -2 all data columns or rows (up to the
// allocated maximum, which never falls below 1).
//
// The class spans several files, one per concern:
//   grid/sheet      creation, binding, window class, messages (this header)
//   grid/store      cell store, string pool, label lists, record types
//   grid/text       value <-> text with the system's separators, a cell's text
//   grid/store/Sheet*.cpp  block ranges, formats, values and getters, labels, user values
//   grid/structure  sizes, insert/delete/clear/reset, missing values
//   grid/paint      background painting, invalidation, layout hooks
//   grid/input      cursor, selection, mouse and keys
//   grid/edit       the in-place editors over a cell
//   grid/paging     window position of absolute rows (paging), sums hooks
// Each section below lists the members of one concern; add new ones to their section.
#include <utility>
#include <vector>
#include "framework.h"
#include "qvtool_export.h"
#include "foundation/dates/cdate.h"
#include "controls/edit/QorTimeEdit.h"
#include "grid/store/CellStore.h"
#include "grid/store/LabelLists.h"
#include "grid/store/QorSheetTypes.h"
#include "grid/store/StringPool.h"
#include "grid/text/SheetText.h"
#include "grid/export/ExcelDriver.h"
#include "grid/paging/ExactSum.h"
#include "grid/rows/BoundRows.h"
#include "controls/XThemeHelper.h"

class CQvRoundCorner;
class CFilterTable;
struct FilterValue;
struct FilterKeptCell;
class CFilterEditBox;
class CFilterEditComboBox;
class CFilterButton;
struct CFilterState;
namespace QvFilter {
struct FilterCellInput;
}
struct FilterSearchResult;
struct IXMLDOMDocument2;
class CQorEdit;
class CLabelListBox;

class QVTOOL_API CQorSheet : public CWnd {
    DECLARE_DYNAMIC(CQorSheet)
public:
    CQorSheet();
    virtual ~CQorSheet();

    // ---- creation and binding (grid/sheet/QorSheet.cpp) ----------------------------------
    int Create(DWORD style, const RECT& rect, CWnd* pParent, UINT nId);
    int SubclassDlgItem(UINT nId, CWnd* pParent);
    // Registers the window class "QorSheet" for dialog templates (null: this library's
    // module); 1 when the class is (or already was) registered, 0 when registration failed.
    static int bRegisterControlClass(HINSTANCE hInstance);
    static int UnregisterWindowClass();
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void SetModified(int bModified);
    int IsModified() const { return m_bModified; }
    virtual int OnCreate(LPCREATESTRUCT lpCreateStruct);

    // ---- sizes and structure (grid/structure) --------------------------------------------
    void vSetMaxColRow(long cols, long rows);
    void vSetMaxCol(long cols);
    void vSetMaxRow(long rows);
    long lGetMaxCol() const { return m_lMaxCol; }
    long lGetMaxRow() const { return m_lMaxRow; }
    void vInsertRows(long at, long count);
    void vInsertCols(long at, long count);
    void vDeleteRows(long at, long count);
    void vDeleteCols(long at, long count);
    void vClear();
    void vResetAll();
    void vResize(long cols, long rows);
    // Copies the record and the cells of one column (row) onto another.
    void vCopyColData(long fromCol, long toCol);
    void vCopyRowData(long fromRow, long toRow);
    // Cell number of (col, row) by the allocated column maximum before the last resize.
    long lCalcOldIndex(long col, long row) const;
    // The first and last index a column (row) argument stands for (wildcards resolved; rows
    // as window positions).
    void vCalcFirstLastCol(long col, long& first, long& last) const;
    void vCalcFirstLastRow(long row, long& first, long& last);
    // A new slot of the string pool (offset) and the pool's growth after slots were handed out.
    long lGetNewStringIndex(short capacity);
    void vSetNewStringArraySize();
    void vReleaseAllMemory();
    void vReleaseLabelLists();
    void vSetMissing(long col, long row);

    // ---- formats (grid/store/SheetFormats.cpp) ----------------------------------------
    void vSetFormat(long col, long row, QGS_CELLFORMAT* pFormat);
    void vGetFormat(long col, long row, QGS_CELLFORMAT* pFormat);
    void vSetStringFormat(long col, long row, short capacity, short align);
    void vSetLongFormat(long col, long row, short align);
    void vSetDoubleFormat(long col, long row, short decimals, short align);
    void vSetCDateFormat(long col, long row, short formatCode, short align);
    void vSetTimeFormat(long col, long row, short param, short align);
    void vSetListFormat(long col, long row, short listId, short align);
    void vSetCheckFormat(long col, long row, short align);
    void vSetFont(long col, long row, HFONT hFont);
    void vSetColor(long col, long row, COLORREF back, COLORREF text);
    void vGetColor(long col, long row, COLORREF* pBack, COLORREF* pText);
    void vAllowEdit(long col, long row, short allow);
    short bGetAllowEdit(long col, long row);
    void vAllowNegative(long col, long row, short allow);
    void vSetOwnerDraw(long col, long row, short ownerDraw);
    void vBoxIn(long col, long row, short insetX, short insetY);

    // ---- values (grid/store/SheetValues.cpp) ------------------------------------------
    void vSetStringData(long col, long row, CString text);
    void vSetResStringData(long col, long row, WORD nId);
    void vSetLongData(long col, long row, long value);
    void vSetDoubleData(long col, long row, double value);
    void vSetCDateData(long col, long row, CDate date);
    void vSetKtoNrData(long col, long row, long value);
    void vSetKtoText(CString text);
    void vSetListData(long col, long row, long value);
    void vSetListDataString(long col, long row, CString text);
    void vSetListDataIndex(long col, long row, int index);
    void vSetCheckData(long col, long row, short value);
    void vSetTimeData(long col, long row, QV_TIME time);
    void vSetDateTimeData(long col, long row, CTime time);
    short bGetStringData(long col, long row, CString& text);
    short bGetStringData(long col, long row, char* pBuffer);
    short bGetLongData(long col, long row, long& value);
    short bGetLongData(long col, long row, short& value);
    short bGetLongData(long col, long row, unsigned short& value);
    short bGetListData(long col, long row, long& value) { return bGetLongData(col, row, value); }
    short bGetKtoNrData(long col, long row, long& value) { return bGetLongData(col, row, value); }
    short bGetDoubleData(long col, long row, double& value);
    short bGetCDateData(long col, long row, CDate& date);
    short bGetCDateData(long col, long row, QV_DATE* pDate);
    short bGetCheckData(long col, long row, short& value);
    short bGetTimeData(long col, long row, QV_TIME* pTime);
    short bGetDateTimeData(long col, long row, CTime& time);
    short bGetListDataIndex(long col, long row, int& index);
    short bGetCellText(long col, long row, CString& text);
    short bGetListDataString(long col, long row, CString& text) { return bGetCellText(col, row, text); }
    short bGetCellBitmap(long col, long row, HBITMAP& hBitmap);
    long lGetCycleData(long col, long row);
    void vSetCycleData(long col, long row, long value);

    // ---- label lists, cycle and push-button cells (grid/store/SheetLabels.cpp) ------
    short iNewLabelList(short sorted);
    void vAddLabelToList(short list, CString text, long value);
    void vAddCycleItemToList(short list, CString text, long value, HBITMAP hEdit, HBITMAP hView);
    void vActivateLabel(short list, long value, short active);
    void vResetLabelList(short list);
    void vSetCycle(long col, long row, short list, short horzPlace, HFONT hFont, short widthTenths,
                   short hideBitmapIfMissing);
    void vCycleCell(long col, long row);
    void vSetPushButton(long col, long row, WORD nId, short style, HBITMAP hBitmap, short horzPlace,
                        short vertPlace, short hideBitmapIfMissing);
    void vEnablePushButton(long col, long row, short enable);

    // ---- user values, maps and options (grid/store/SheetUserData.cpp) ------------------
    void vSetColUserData(long col, LONG_PTR value);
    LONG_PTR lGetColUserData(long col);
    void vSetRowUserData(long row, LONG_PTR value);
    LONG_PTR lGetRowUserData(long row);
    void vSetColMap(QORSHEET_COLMAP* pMap) { m_pColMap = pMap; }
    void vSetColIndex(CWordArray* pIndex);
    void vUseSendMessageOnEditClose(short on) { m_bUseSendMessageOnEditClose = on; }
    void vTabAfterReturn(short on) { m_bTabAfterReturn = on; }
    void vTabToEditCell(short on) { m_bTabToEditCell = on; }
    void vTabVertical(bool on) { m_bTabVertical = on; }
    void vGetEditSel(int& start, int& end) const { start = m_nEditSelStart; end = m_nEditSelEnd; }

    // ---- text conversion (grid/text/SheetCellText.cpp) -----------------------------------
    // cellIndex: col + row x (allocated max col + 1), the row as window position.
    void vDataToString(long cellIndex, CString& text);
    short bStringToData(CString text, long col, long row);

    // ---- geometry and painting (grid/geometry, grid/paint) --------------------------------
    // Layout: widths and heights in pixels, table and screen offsets. Recomputed lazily by
    // every query below; 1 when it had to resize the window, change scroll bars or repaint.
    short bCalcColRowPixels();
    void vAdjustColBeginPixels();
    void vAdjustRowBeginPixels();
    // Screen indices: 0 is the header column (row), 1 the base column (the first frozen row,
    // then the base row), and so on.
    long lGetScreenCol(long x);
    long lGetScreenRow(long y);
    long lScreenToTableCol(long screenCol) const;
    long lScreenToTableRow(long screenRow) const;
    long lTableToScreenCol(long col) const;
    long lTableToScreenRow(long row) const;
    long lFindVisibleCol(long col);
    long lFindVisibleRow(long row);
    // Client rectangle of a screen cell, and of a table cell (row absolute); a cell that is
    // scrolled away or hidden gets an empty rectangle.
    void vCalcScreenRect(CRect& rect, long screenCol, long screenRow);
    void vGetCellRect(long col, long row, CRect& rect);
    // Table column (row, absolute) under a client offset; -1 beyond the last one.
    long lGetColFromPixel(long x);
    long lGetRowFromPixel(long y);
    // Like lGetRowFromPixel, -1 below the last row shown.
    long lGetRowFromPixelExt(long y);
    short iGetColWidthInPixels(long col);
    // The width of a list cell's drop-down button.
    long lListButtonWidth();
    short iGetRowHeightInPixels(long row);
    void vSetColWidthInTenthChars(long col, short tenths);
    void vSetColWidthInPixels(long col, short pixels);
    void vSetRowHeightInTenthLines(long row, short tenths);
    void vSetRowHeightInPixels(long row, short pixels);
    void vSetAutoHeight(long row, int on);
    // Rows with an automatic height fall back to it, so that painting can grow them again.
    void vRecalcAutoHeight(long row);
    void vShowCol(long col, short show);
    void vShowRow(long row, short show);
    short bIsColShown(long col);
    short bIsRowShown(long row);
    void vSetVarCol(long col);
    void vFitColsToFrame(short fit, short alsoRows);
    void vFitRowsToFrame(short fit, short alsoCols);
    void vFitFrameToCols(short fit);
    void vFitFrameToRows(short fit);
    void vScaleFont(short flags);
    void vFreezeRows(long rows);
    void vGroupRows(long row, long count);
    void vDeactivateRow(long row, int deactivate);
    void vSetNoClippingInGroupHeaders(short on) { m_bNoClipGroupHeaders = on; }
    long lGetBaseCol() const { return m_lBaseCol; }
    long lGetBaseRow() const { return m_lBaseRow + (m_bPaging ? m_lWindowOffset : 0); }
    long lGetLastVisibleCol();
    long lGetLastVisibleRow();

    // Scrolling (grid/geometry/SheetScroll.cpp).
    void vScrollToCol(long col);
    void vScrollToRow(long row);
    void vScrollToCell(long col, long row);
    // The bar's range is 1 .. the column (row) count, its page what the scroll maximum leaves.
    void SetScrollRange(int bar, int minPos, int maxPos, BOOL redraw = TRUE);
    virtual void OnHScroll(UINT code, UINT pos, CScrollBar* pBar);
    virtual void OnVScroll(UINT code, UINT pos, CScrollBar* pBar);
    virtual BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    LRESULT OnRegisteredMouseWheel(WPARAM wParam, LPARAM lParam);
    short bHorzScrollBarVisible() const { return m_bHBarVisible; }
    short bVertScrollBarVisible() const { return m_bVBarVisible; }
    void vAllowHorzScrollBar(short allow);
    void vAllowVertScrollBar(short allow);
    void vAllowResize(short allow);
    void vHasCaption(short caption);
    void vAdjustStyle();
    virtual void OnSize(UINT type, int cx, int cy);

    // Partner controls (grid/geometry/SheetFrame.cpp): side 0 left, 1 above, 2 right, 3 below;
    // the grid takes them over and shrinks by their extent.
    void vAddPartnerControl(CWnd* pWnd, short side);
    CQvRoundCorner* pAddRoundCorner(CString caption);
    void vAddTitleButton(UINT id, HBITMAP hBitmap, HBITMAP hBitmap2);
    void vAddTitleButton(UINT id, HBITMAP hBitmap);
    void vAddEinstellungButton(UINT id);
    LRESULT OnTitleButton(WPARAM wParam, LPARAM lParam);
    // The caption's text (nothing without a caption).
    void SetWindowTextA(const char* text);
    // Grid and partners together.
    BOOL ShowWindow(int nCmdShow);
    void GetWindowRect(LPRECT lpRect) const;
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT lpRect, BOOL repaint = TRUE);
    virtual BOOL SetWindowPos(const CWnd* pAfter, int x, int y, int width, int height, UINT flags);

    // Painting (grid/paint/SheetDraw.cpp, SheetCellPaint.cpp): the client area behind the
    // cells in the background colour, the cells in the update rectangle, the highlights.
    virtual BOOL OnEraseBkgnd(CDC* pDC);
    virtual void OnPaint();
    virtual void OnDraw(CDC* pDC, CRect rect);
    // Paints owner-drawn cells (row absolute); the grid's own does nothing.
    virtual void OwnerDraw(long row, long col, CDC* pDC, CRect rect);
    void Invalidate(int bErase = TRUE);
    // Rows first..last (absolute) changed: what of them is on the screen waits for the next
    // WM_PAINT (all of it when a frozen row changed).
    void vInvalidateRows(long first, long last);
    // Repaints the block's cells at once.
    void vInvalidateCell(long col, long row);
    // Draws the bitmap selected into the source; pixels of the key colour stay the target's.
    void DrawBitmapTransparent(CDC* pTarget, int x, int y, CDC* pSource, COLORREF key);

    // Highlights by inversion (grid/paint/SheetHighlights.cpp); screen indices for regions,
    // mode bit 1 fills, bit 2 frames.
    void vXORCursorFrame();
    void vXORCursorFrameInDCRect(CDC* pDC, CRect rect);
    void vXORSelection();
    void vXORSelectionInDCRect(CDC* pDC, CRect rect);
    void vXORRegionInDCRect(CDC* pDC, CRect rect, long screenCol1, long screenRow1, long screenCol2, long screenRow2,
                            short mode);
    void vToggleCol(long col);
    void vToggleRow(long row);
    // The library's cursor resource id, or the system arrow.
    void vSetCursor(UINT id);
    void vSetDefaultCursor();
    virtual void OnMouseLeave();
    void vRedrawZebra(long row, long count);
    void vLoadResources();

    // Looks and colours (grid/paint/SheetLooks.cpp): bit 1 visual-style parts and border,
    // bit 2 the fixed modern look, bit 4 the theme service's colours, measures and fonts.
    void vSetLook(UINT flags);
    void vSetColorBkGnd(COLORREF colour);
    void vSetColorNonEditBkGnd(COLORREF colour);
    void vSetGridColor(COLORREF colour);
    // A one-pixel border of this colour around the window; CLR_NONE (-1) for none.
    void vSetFrameColor(COLORREF colour);
    // Bit 2 vertical, bit 4 horizontal lines; 1 means both.
    void vShowGrid(short lines);
    void vSetZebraColors(COLORREF aBack, COLORREF aText, COLORREF bBack, COLORREF bText);
    void vSetZebraColorsEx(COLORREF aBack, COLORREF aText, COLORREF bBack, COLORREF bText, COLORREF aBackInactive,
                           COLORREF aTextInactive, COLORREF bBackInactive, COLORREF bTextInactive);
    void vAutoLineNumbers(short on);
    void vDepressColHeader(long col);
    long lGetDepressedCol() const { return m_lDepressedCol; }

    // Visual styles and border (grid/paint/SheetBorder.cpp).
    void OpenThemes();
    int IsThemed();
    void VerifyThemedBorderState();
    virtual void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    virtual void OnNcPaint();

    // ---- input, cursor, selection, editors (grid/input) ---------------------------------
    long lGetCursorCol() const { return m_lCursorCol; }
    long lGetCursorRow() const { return m_bound.lCursor; }
    // Closes the in-place editor when one is open: takes its value over, reports the change
    // and moves the cursor by the key that left the editor (grid/edit).
    void vCloseEdit();
    // Whether Return continues like Tab (read by the editors, which leave by it).
    short bGetTabAfterReturn() const { return m_bTabAfterReturn; }
    // Moves the cursor to (col, row) with the selection extent; quiet: no notices, no veto.
    void vMoveCursor(long col, long row, long extCols, long extRows, short quiet);
    void vSetCurSel(long index, short quiet);
    long lGetCurSel();
    void vSetSel(long index, short mark);
    short bGetSel(long index);
    long lGetSelCount();
    void vGetSelItems(long* pItems);
    void vGetSelectRegion(long& cols, long& rows) const;
    void vSetClickSelect(short mode);
    void vSetMultiSelect(short flags) { m_iMultiSelect = flags; }
    void vSetListBoxMode(short mode);
    void vAllowColResize(short allow) { m_bAllowColResize = allow; }
    void vAllowRowResize(short allow) { m_bAllowRowResize = allow; }
    void vGreyOnLostFocus(short grey) { m_bGreyOnLostFocus = grey; }
    // The next focus change sends no focus notices.
    void vSuppressFocusNotices(short suppress) { m_bSuppressFocusNotices = suppress; }
    short iGetClickSelect() const { return m_iClickSelect; }
    short iGetListBoxMode() const { return m_iListBoxMode; }
    short bHasFocus() const { return m_bHasFocus; }
    virtual UINT OnGetDlgCode();
    virtual int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    virtual void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    virtual void OnSetFocus(CWnd* pOldWnd);
    virtual void OnKillFocus(CWnd* pNewWnd);
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnLButtonDown(UINT nFlags, CPoint point);
    virtual void OnLButtonUp(UINT nFlags, CPoint point);
    virtual void OnLButtonDblClk(UINT nFlags, CPoint point);
    virtual void OnRButtonDown(UINT nFlags, CPoint point);
    virtual void OnRButtonUp(UINT nFlags, CPoint point);
    virtual void OnMouseMove(UINT nFlags, CPoint point);
    virtual void OnTimer(UINT_PTR nIDEvent);
    // Diagnostic commands of WM_SS_TEST: command in wParam, argument in lParam.
    LRESULT OnTest(WPARAM wParam, LPARAM lParam);
    // The widest text of the column in its cells' fonts plus a margin, in pixels (0 for a
    // column outside 0 to the last one); double clicks on a header border fit the column to it.
    long GetOptColWidth(long col);

    // ---- paging, sorting, sums (grid/paging) ---------------------------------------------
    // Cell number of an absolute (col, row); in paging mode pages the row in first.
    long lCalcIndex(long col, long row);
    // Paging: the host fills rows on demand (null callback: paging off; total -1: unknown).
    void vSetCallbackMode(SS_FILLPROC pfnFill, long total);
    int bIsPaging() const { return m_bPaging; }
    long lGetWindowOffset() const { return m_lWindowOffset; }
    long lGetTotalRows() const { return m_bound.lTotal; }
    int bIsTotalKnown() const { return m_bound.bTotalKnown; }
    // Sorting rows by one, up to three or any number of key columns; row groups stay together.
    void vSortRows(long col, short ascending);
    void vSortRowsN(long col1, long col2, long col3, short ascending);
    void vSortRowsX(CDWordArray& cols, short ascending);
    int iCellCompare(long col, QGS_CELLDATA* pA, QGS_CELLDATA* pB, int ascending);
    void vSetCallbackSort(long col, SS_SORTPROC pfnSort);
    void vSetRightJustifySort(long col, short on);
    void vAllowAutoSort(short onHeaderClick, short includeLast, short missingPlacement);
    short bGetLastSortAscending() const { return m_bLastSortAscending; }
    // The sums footer: a second grid below this one with a sum, count or average per column.
    // The sum type belongs to its column (it moves with it); what the footer shows is taken from
    // the column's cells: a count of its values of every type (a text only when it has one), the
    // sum and the average of its long and double values; group members and the header row do
    // not count.
    CQorSheet* vAddSumsFooter();
    CQorSheet* pGetSumsFooter() const { return m_pSumsFooter; }
    void vSetSumType(long col, SumType type);
    void vUpdateSumDisplay(long col);
    void vAdjustSumsFooterCols();
    // Each counts the column's figures again from its cells and shows them (the row and the
    // value are not needed: every change of cells keeps the figures itself).
    void vAdjustSumForValue(long col, long row, double newValue);
    void vAdjustSumForMissing(long col, long row);
    void vAdjustSumForEndedChildRelation(long col, long row);

    // ---- structure and clipboard (grid/structure) ----------------------------------------
    void vSwapRows(long a, long b);
    void vSwapCols(long a, long b);
    void vTranspose();
    // Arranges and shows the rows (columns) whose user values the text names (";" or ",").
    void vConfigureRowsPerString(CString text);
    void vConfigureColsPerString(CString text);
    void vCopyRowsTo(CQorSheet* pDest, long row, long last);
    // Fills the block in reading order with the parts of the text (TAB or CR ends a part).
    void vClipIn(long col1, long row1, long col2, long row2, CString text);
    // The block's texts as CF_TEXT on the clipboard; 0 on a clipboard or memory failure.
    short bCopyToClipboard(long col1, long row1, long col2, long row2, char separator);
    // The selection the user sees (what Ctrl+C copies): the shown cells of the cursor's block, or
    // of the marked rows or columns, with TAB between cells; 0 on a clipboard or memory failure.
    short bCopySelection();
    // Rebuilds the rows from..from + order.size() - 1 (window positions) so that row from + i
    // holds the cells and the record row order[i] held.
    void vReorderRows(long from, const std::vector<long>& order);

    // ---- search and filter (grid/filter) --------------------------------------------------
    // Copies the grid into the search mirror (an XML document) and the typed table beside it;
    // the host calls it after every fill. title: the root's Title attribute (null: none).
    void CreateFilterXml(const char* title);
    // The mirror and its typed table (null before the first CreateFilterXml).
    IXMLDOMDocument2* pGetFilterXmlDoc() const;
    const CFilterTable* pGetFilterTable() const;
    // Writes the bookings found into the grid from row 1 on, each as a row group in
    // alternating zebra colours, deletes the rows below and reports the number of rows.
    void ShowFilterResult(const FilterSearchResult& result);
    // The search history (off until switched on): the texts searched for in the search box.
    void ShowStdHistory(int on) { m_iStdHistory = on; }
    int IsStdHistory() const { return m_iStdHistory; }
    // Appends the text unless an equal one (ignoring case) is remembered; creates the folder.
    void SaveStdSearch(CString text);
    // Deletes the history file.
    void ClearHistory();
    // The remembered texts, oldest first.
    void vReadHistory(CStringArray& texts);
    // The filter bar: shown (built on first use) or hidden; its mode (FilterMode).
    void ShowFilter(bool show);
    void SetFilterMode(FilterMode mode);
    int GetFilterMode();
    // Switches between the search box and the filter panel.
    void Animate();
    // One filter cell with its column title per mirror column (after CreateFilterXml).
    void CreateAdvFilter();
    // Enables or disables the filter cells of the columns with these titles (ignoring case).
    void EnableCells(CStringArray& titles, int enable);
    // Empties the filter cells and the search box; posts VK_F5 to the parent to reload.
    void ClearAdvFilter();
    void SetStdBoxFocus();
    void vToggleSearchBtn();
    // The next (forward) or previous enabled filter cell after column col gets the focus.
    void SetCellFocus(int col, int forward);
    void ShowListBox(int show);
    void SetListBoxCurSel(int down);
    void SetStdSearchText();
    void PopulateListBox();
    // Runs a search from the filter bar (in paging mode asks the host with WM_SS_SEARCHREQUEST).
    void OnSearchBttnClk();
    LRESULT OnSearch(WPARAM wParam, LPARAM lParam);
    // Conditions over the host's field names for the filter bar's input, one per usable
    // column; FALSE (the user told why, the array empty) when the input cannot be used.
    BOOL GetFilterConditions(CStringArray& conditions);
    // Used by the filter bar's controls.
    void vSearchBoxTyped();
    void OnFilterButton(UINT id);
    void vRelayFilterTip(MSG* pMsg);
    bool bIsHistoryList(CWnd* pWnd) const;
    int iSearchButtonState() const;
    bool bFollowsTheme() const { return (m_uLook & 4) != 0; }
    HFONT hGetDefaultFont() const { return m_hDefaultFont; }
    HFONT hGetBoldFont() const { return m_hBoldFont; }
    // The bar's controls (null before ShowFilter), for hosts and tests.
    CFilterEditBox* pGetSearchBox() const;
    // The search-history drop-down; null while the filter bar was never built.
    CListBox* GetListBox() const;
    CFilterEditComboBox* pGetFilterCell(int col) const;
    CFilterButton* pGetFilterButton(UINT id) const;
    CQvRoundCorner* pGetFilterPanel() const;

    // ---- export to Excel and XML (grid/export) -------------------------------------------
    // Results: 0 done, 1 failed. Exported are the columns shown with a width and the rows
    // below the frozen ones that are shown with a height (and selected, when asked).
    short ExportToExcel(const char* title);
    short InitExcel(const char* title);
    short SetExcelCols();
    short SetExcelRows();
    // Sorts the written rows by an Excel column (from 1); always 1.
    short SortExcelRows(long col);
    // Makes Excel visible with the workbook and lets it go; always 1.
    short ExitExcel();
    void SetExcelTitle(const char* title);
    void SetExcelHeader(const char* text) { m_strExcelHeader = text ? text : ""; }
    // Bits: 1 one page wide, 2 date and user footer, 4 page-number footer.
    void SetExcelOptions(short options) { m_iExcelOptions = options; }
    void SetExcelOrientation(short orientation) { m_iExcelOrientation = orientation; }
    void SetExcelAutoFit(int autoFit) { m_bExcelAutoFit = autoFit; }
    void SetHeaderRow(long row) { m_lHeaderRow = row; }
    long GetHeaderRow() const { return m_lHeaderRow; }
    void SetOnlySelected(int only) { m_bOnlySelected = only; }
    // Letters of a zero-based column number: 0 A, 25 Z, 26 AA, 701 ZZ.
    static CString ExcelCol(long n);
    // The column's laid-out width in characters ("0") of the default font.
    double ColWidthInChars(long col);
    short ExportToXML(const char* title);
    short InitXML(const char* title);
    short SetXMLCols();
    short SetXMLRows();
    short ExitXML() { return 0; }
    void SetXMLStyleSheet(CString styleSheet) { m_strXMLStyleSheet = styleSheet; }
    void SetXMLFont(const char* name, long size);
    // A new reference to the document of the last XML export (null before the first).
    IXMLDOMDocument* GetXMLDoc();
    // The MSXML data type of a cell type.
    static void QorSheetToXMLType(short type, wchar_t*& out);

    // ---- internals shared by the concerns ------------------------------------------------
    // The cell store (cells by column and window position), for the grid's own code and tests.
    const CCellStore& Cells() const { return m_cells; }
    const CStringPool& Pool() const { return m_pool; }
    long lAllocCols() const { return m_lAllocCols; }
    long lAllocRows() const { return m_lAllocRows; }
    // The record of a row by window position (group state, marks), for the grid's own code and tests.
    QGS_COLROWDATA& RowRecord(long pos) { return m_rowData[pos]; }

protected:
    struct Range {
        long first;
        long last;
    };
    struct Partner {
        CWnd* pWnd;
        short side;   // 0 left, 1 above, 2 right, 3 below
    };

    // Store section: helpers for every concern.
    Range ColRange(long col) const;
    // Whether a column, or a row's window position, has a record in the store.
    bool bColInStore(long col) const { return col >= 0 && col <= m_lAllocCols; }
    bool bRowPosInStore(long pos) const { return pos >= 0 && pos <= m_lAllocRows; }
    // Rows as window positions; a single absolute row is paged in (lRowPos).
    Range RowRange(long row);
    // The same without paging: a single row outside the window gives an empty range.
    Range WindowRowRange(long row);
    Range RowRangeOf(long row, bool pageIn);
    // Window position of an absolute row (itself outside paging mode); pages the row in.
    long lRowPos(long row);
    // Window position of an absolute row as the window stands; -1 outside the window.
    long lWindowPos(long row) const;
    // Absolute row of a window position (frozen rows and rows outside paging mode: itself).
    long lListRow(long pos) const { return pos + (m_bPaging && pos > m_lFrozenRows ? m_lWindowOffset : 0); }
    // Pages rows lo <= hi in together; false when they are too far apart to share the window.
    bool bPageInRows(long lo, long hi);
    long lCellIndex(long col, long pos) const { return col + pos * (m_lAllocCols + 1); }
    QGS_CELLDATA Cell(long col, long pos) const { return m_cells.Get(col, pos); }
    void PutCell(long col, long pos, const QGS_CELLDATA& cell) { m_cells.Put(col, pos, cell); }
    // The cells of a block, column by column and row by row, through fn(cell) -> changed; the
    // footer's figures follow.
    template <class Fn> void vForBlock(long col, long row, Fn fn);
    // One cell onto another (window positions); a string cell gets a slot of its own.
    void vCopyCell(long fromCol, long fromRow, long toCol, long toRow);
    // Stores the value in every cell of the block and marks it present.
    void vStoreValue(long col, long row, const QGS_VALUE& value);
    // Text of a cell given by window position.
    CString CellText(long col, long pos);
    void vApplyDefaults(long col, long row);
    void vAllocateBlocks(long cols, long rows);
    void vDestroyPartners();
    // Repainting off while many cells change; returns whether it was on. What was waiting to
    // be painted (WM_SETREDRAW validates the window) waits again once repainting is back on.
    BOOL bRedrawOff();
    void vRedrawOn(BOOL wasOn);
    void vCreateDefaultFont(const LOGFONT* pBase);
    void vTemplateRow(long at, long count);
    void vTemplateCol(long at, long count);
    // Pool growth, layout and repaint after rows (rows true) or columns were inserted: one row
    // appended at the end repaints only itself.
    void vRefreshAfterInsert(bool rows, long at, long count);
    // Rows (rows true) or columns: inserting with the template's formats, deleting with the
    // cursor following, and dropping them from the store and the records.
    void vInsertLines(bool rows, long at, long count);
    // The store's part of an insert: the lines with the template's formats, and the new size.
    void vInsertIntoStore(bool rows, long at, long count);
    // Closes the editor before lines from at on move (insert: only one on them); at again for
    // the same row of the list after the editor's value paged the window.
    long lCloseEditBeforeLines(bool rows, long at, long count, bool insert);
    // The store's and the screen's part of an insert (delete), without the rows' followers.
    void vAddLines(bool rows, long at, long count);
    void vDropLines(bool rows, long at, long count);
    void vDeleteLines(bool rows, long at, long count);
    void vEraseLines(bool rows, long at, long count);
    // Whether count rows (columns) can be inserted in front of at (1 .. last + 1) or deleted
    // from at on (all within 1 .. last); at is a window position in paging mode.
    bool bLinesInTable(bool rows, long at, long count, bool insert) const;
    // The value of a present cell (absolute row); false and a zeroed value when it is missing.
    bool bPresentValue(long col, long row, QGS_VALUE& value);

    // Store state.
    CCellStore m_cells;
    std::vector<QGS_COLROWDATA> m_colData;   // allocated max col + 3 records
    std::vector<QGS_COLROWDATA> m_rowData;   // allocated max row + 3 records
    CBoundRows m_bound;                      // what is bound to rows of the list (grid/rows)
    CStringPool m_pool;
    CLabelLists m_labels;
    long m_lMaxCol;
    long m_lMaxRow;
    long m_lAllocCols;
    long m_lAllocRows;
    long m_lOldAllocCols;
    CString m_strKtoText;
    QORSHEET_COLMAP* m_pColMap;
    CWordArray m_colIndex;
    int m_bModified;
    SheetSeparators m_sep;
    HFONT m_hDefaultFont;
    HFONT m_hBoldFont;
    CWnd* m_pParent;
    UINT m_nId;
    DWORD m_dwStyle;                 // window style requested by the caller
    std::vector<Partner> m_partners; // owned
    short m_bUseSendMessageOnEditClose;
    short m_bTabAfterReturn;
    short m_bTabToEditCell;
    bool m_bTabVertical;
    int m_nEditSelStart;
    int m_nEditSelEnd;

    // Geometry and painting state.
    // Layout helpers (grid/geometry/SheetLayout.cpp): pixel size of a column (row) record.
    void vInitLayoutState();
    long lColPixels(long col) const;
    long lRowPixels(long pos) const;
    // Number of rows the layout covers (window positions), and of screen columns (rows).
    long lLayoutRows() const { return m_lMaxRow; }
    void vLayoutLines(bool rows);
    // Scales the offsets; false when the factor is 1.
    bool bApplyScale(std::vector<QGS_COLROWDATA>& records, long count, long num, long den);
    void vScaleLines(bool rows);
    void vScreenBegins(std::vector<QGS_COLROWDATA>& records, long count, bool rows);
    void vAddVarColWidth();
    long lScrollMax(const std::vector<QGS_COLROWDATA>& records, long count, long first, long avail) const;
    bool bFitFrame(bool cols);
    long lLastVisible(bool rows);
    void vSetLineSize(bool rows, long index, long tenths, long pixels);
    void vLayoutOption(short& option, short value);
    bool bUpdateBars();
    // The scroll position that a bar request asks for, from the base; -1 for none.
    long lScrollTarget(bool rows, UINT code, UINT pos);
    long lPageBack(bool rows) const;
    long lPageInView(long row);
    // vScrollToRow; paintNow false: the window is not scrolled and painted at once but waits,
    // with the scroll bar, for the next WM_PAINT (for changes that repaint the rows anyway).
    void vScrollRowsTo(long row, bool paintNow);
    long lVScrollMaxAbs() const;
    void vPostToParentAndSelf(UINT message, LPARAM lParam);
    void vLayoutPartners();
    // The sums footer's and the filter panel's columns follow the grid's columns.
    void vColumnsLaidOut();
    CRect InnerRect(const CRect& outer) const;

    short m_bLayoutValid;
    short m_bLayoutResizing;         // the layout is resizing the window
    long m_lBaseCol;
    long m_lBaseRow;                 // window position in paging mode
    long m_lFrozenRows;
    long m_lVarCol;
    short m_bFitColsToFrame, m_bFitColsAlsoRows;
    short m_bFitRowsToFrame, m_bFitRowsAlsoCols;
    short m_iScaleFont;
    short m_bFitFrameToCols, m_bFitFrameToRows;
    long m_lCharWidth, m_lLineHeight;
    long m_lClientWidth, m_lClientHeight;
    long m_lLastCx, m_lLastCy;       // client size of the last WM_SIZE
    long m_lScaleXNum, m_lScaleXDen, m_lScaleYNum, m_lScaleYDen;
    long m_lFontScaleNum, m_lFontScaleDen;
    long m_lScreenCols, m_lScreenRows;   // last screen position in use (0: the header)
    long m_lHScrollMax, m_lVScrollMax;
    short m_bAllowHBar, m_bAllowVBar;
    short m_bHBarVisible, m_bVBarVisible;
    short m_bBarsStale;              // a bar changed without being painted; the next paint does it
    static const UINT s_nPaintBarsMessage;   // posted to itself: paints stale bars without a paint
    void vBarsChanged();
    void vBarsSet(BOOL drawn);
    void vPaintStaleBars();
    LRESULT OnPaintBars(WPARAM wParam, LPARAM lParam);
    short m_bNoClipGroupHeaders;
    CQvRoundCorner* m_pCaption;      // one of the partners
    // The library's bitmaps (vLoadResources).
    HBITMAP m_hbmListArrow;
    HBITMAP m_hbmCheck[3];           // value 1, value 0 or missing, any other value
    HBITMAP m_hbmSettings, m_hbmSettingsHot;
    HBITMAP m_hbmSortUp, m_hbmSortDown;
    void vLoadSortArrows(bool flat);
    void vFreeResources();

    // Look state (grid/paint).
    UINT m_uLook;
    COLORREF m_crNonEditBkGnd;
    COLORREF m_crGrid;
    COLORREF m_crFrame;              // CLR_NONE: no frame
    short m_iShowGrid;               // bit 2 vertical, bit 4 horizontal lines
    short m_bZebra;
    COLORREF m_crZebra[8];           // A back, A text, B back, B text, then the inactive four
    short m_bLineNumbers;
    long m_lDepressedCol;
    long m_lHotHeaderCol, m_lHotCellCol, m_lHotCellRow;
    short m_bSuppressSelection;
    short m_bCursorFrameDrawn;
    short m_bLastSortAscending;      // direction of the sort arrow in the depressed header
    int m_bThemedBorder;
    CRect m_rcThemedBorder;          // border widths of the themed edit border
    HTHEME m_hThemeHeader, m_hThemeEdit, m_hThemeCombo;
    // Cell painting helpers.
    struct DeferredBitmap {
        HBITMAP hBitmap;
        CRect rect;
        short horz, vert;
    };
    void vDrawCell(HDC dc, long col, long row, long pos, CRect rect, std::vector<DeferredBitmap>& deferred);
    COLORREF crCellBack(const QGS_CELLDATA& cell, long col, long pos) const;
    COLORREF crCellText(const QGS_CELLDATA& cell, long col, long pos) const;
    bool bListBoxRowSelected(long pos) const;
    bool bSelectionColoursActive() const;
    void vDrawGridLines(HDC dc, const CRect& rect, bool raised, bool dataCell, long pos);
    void vDrawRaised(HDC dc, const CRect& face, long col, long pos, bool pressed);
    CRect rcDrawListButton(HDC dc, const CRect& face, long col, long pos);
    void vDrawCheck(HDC dc, const CRect& face, const QGS_CELLDATA& cell);
    void vDrawCycleLabel(HDC dc, const CRect& face, const QGS_CELLDATA& cell, long col, long pos, const CString& text);
    void vDrawInnerBox(HDC dc, CRect& area, const QGS_CELLDATA& cell);
    void vDrawCellText(HDC dc, const CRect& area, const QGS_CELLDATA& cell, long col, long row, long pos,
                       const CString& text);
    void vDrawPlacedBitmap(HDC dc, HBITMAP bitmap, const CRect& area, short horz, short vert);
    HBITMAP hCellBitmap(const QGS_CELLDATA& cell, bool& cycle, CString& cycleText) const;
    void vRedrawCellBitmaps(HDC dc, long screenCol1, long screenRow1, long screenCol2, long screenRow2);
    short m_bPainting;               // OnDraw is painting: highlights leave the bitmaps to it
    HFONT hScaledFont(HFONT font) const;
    bool bScreenBlock(long col1, long row1, long col2, long row2, CRect& block);
    void vInvertCursorCell(HDC dc);
    bool bCursorFrameBlock(CRect& block);
    void vInvalidateCursorFrame();
    void vInitLookState();
    void vApplyLookFonts(HFONT hDefault, HFONT hBold);
    void vCloseThemes();
    CXThemeHelper m_theme;
    short m_bAllowResize;
    short m_bHasCaption;
    int m_nFrameCx;                  // frame sizes taken over from a template's window object
    int m_nFrameCy;
    BOOL m_bRedraw;
    // The whole client area was invalidated (Invalidate): further invalidations of parts of it
    // are left out until the paint, until repainting is switched off or until the window is
    // shown or hidden (m_bAllInvalidShown: it was visible then).
    bool m_bAllInvalid;
    bool m_bAllInvalidShown = false;
    bool bAllWaitingForPaint();
    CRect m_rcPendingPaint;          // kept across repainting switched off by the grid itself
    COLORREF m_crBkGnd;

    // Input state.
    long m_lCursorCol;
    CWnd* m_pEdit;                   // the open in-place editor, NULL when none
    CWnd* m_pRetiredEdit;            // the last closed editor, whose window is closing
    CFont m_editFont;                // the open editor's font
    long m_lEditCol;                 // column of the edited cell (its row is bound: m_bound)
    short m_bEditCorrected;          // the masked editor replaced the typed value on leaving
    short m_bPacketCharDue;          // a packet key came down: its character decides what it does
    CString m_strEditTyped;          // the masked editor's data as the user left it
    short m_bEditLoaded;             // F2 opened the editor with the cell's value ...
    CString m_strEditOpened;         // ... and the masked editor's data was this then
    short m_bEditMessageGuard;       // the format message is shown
    short m_bListClosedUp;           // the list editor's drop-down closed once
    // Set by input, read by painting (defaults in vInitLookState).
    short m_iClickSelect;            // 0 none, 1 cell, 2 column, 3 row
    short m_iMultiSelect;            // multi-selection flags
    short m_iListBoxMode;            // 0 off; 2: with cell selection
    long m_lSelExtentCol, m_lSelExtentRow;   // signed selection extent from the cursor
    short m_bHasFocus;
    short m_bGreyOnLostFocus;
    short m_bButtonPressed;          // the held push button (m_lButtonCol, m_lButtonRow) is down
    long m_lButtonCol, m_lButtonRow;
    short m_bLeaveTracked;           // WM_MOUSELEAVE was asked for
    short m_iHeaderClick;            // 0x10 header row selects columns, 0x20 header column rows
    short m_bAllowColResize, m_bAllowRowResize;
    short m_bShiftDown, m_bCtrlDown;
    short m_bReturnAtFocus;          // Return was down when the focus came: ignore its key-up
    short m_bReturnHandled;
    short m_bMousePress;             // vMoveCursor runs for a mouse press or drag
    short m_iDefaultButton;          // the dialog's default button while the grid has the focus
    short m_bSuppressFocusNotices;
    enum { kDragNone, kDragSelect, kDragColSize, kDragRowSize, kDragButton };
    short m_iDragMode;
    short m_bCellClickHandled;       // the last press was taken by a cycle cell or a cell bitmap
    short m_bOnColBorder, m_bOnRowBorder, m_bOnButton;
    long m_lResizeIndex;             // column or row being resized
    long m_lResizeStart;             // client offset of its start
    long m_lResizeLine;              // offset of the dotted line drawn; -1 none
    UINT_PTR m_nAutoScrollTimer;
    CPoint m_ptLastMouse;

    // Input helpers (grid/input).
    enum { kSelCell = 1, kSelCol = 2, kSelRow = 3 };
    enum { kMultiKeepMarks = 0x01, kMultiCtrlAdds = 0x02, kMultiShift = 0x04, kMultiDrag = 0x08,
           kMultiFirstOnly = 0x10, kMultiReturnToggles = 0x20 };
    // Row mode: list-box mode counts as row mode.
    short iSelMode() const { return m_iListBoxMode ? (short)kSelRow : m_iClickSelect; }
    bool bAddRule() const;
    HWND hHost() const;
    bool bInDialog() const;
    // A notice sent to the host and then to the grid itself.
    LRESULT lSendNotice(UINT message, LPARAM lParam);
    // SS_CELLNOTIFY notices: to the host, and to the grid as well unless hostOnly.
    LRESULT lSendCellNotice(UINT message, long col, long row, long a, long b, long c, bool hostOnly = false);
    void vLimitTarget(long& col, long& row);
    // The view follows the cursor's moving end (a scroll painted at once unless paintNow is
    // false: vScrollRowsTo); the lines of one page; the cell under a client point (false: none).
    void vFollowCursor(bool paintNow = true);
    long lBaseShowing(bool rows, long index) const;
    bool bCellAtPoint(CPoint point, long& col, long& row);
    // Marks of columns (rows false) or rows: one, all cleared, and the count.
    short& Mark(bool rows, long index);
    void vClearMarks(bool rows);
    void vToggleMark(bool rows, long index);
    void vMarkRange(long from, long to, bool rows, short mark);
    void vMoveInMode(long col, long row, long extCols, long extRows);
    // The cursor goes onto the row, with the record the row shows.
    void vCursorOnto(long row);
    void vShiftRows(long target);
    // Keys.
    bool bKeySwallowed(UINT vk);
    // The moving end of the selection: the cursor, with Shift the cursor plus the extent.
    void vMovingEnd(long& col, long& row) const;
    void vKeyReturn();
    void vKeyTab(bool backwards);
    void vKeySpace();
    void vKeyPage(bool forward);
    void vKeyHomeEnd(bool end);
    void vKeyArrow(UINT vk);
    void vKeyDelete();
    long lLastRow() const;
    long lPageLines(bool rows);
    void vMoveKeyboard(long col, long row);
    bool bCellEditable(long col, long row);
    // Cycle or check cell: advances or toggles it; false for other cells.
    bool bStepCell(long col, long row);
    void vFocusNeighbour(bool previous);
    // WM_SS_KILLFOCUS and EN_KILLFOCUS to the host.
    void vNotifyFocusLost();
    // Mouse.
    bool bCellRect(long col, long row, CRect& rect);
    void vSetMouseKeys(UINT nFlags);
    void vSelectPress(long col, long row);
    bool bCursorToEditCell(long col, long row);
    // A press examined on a data cell: true when a cycle, check or bitmap part took it.
    bool bCellPress(long col, long row, CPoint point, UINT nFlags);
    bool bButtonCell(long col, long row);
    void vShowButtonPressed(CPoint point);
    void vPostButton(long col, long row);
    void vDragSelect(CPoint point);
    void vAutoScroll(CPoint& point);
    void vStopAutoScroll();
    // A mouse move after default processing (also the timer's and the release's).
    void vMouseMove(UINT nFlags, CPoint point);
    // Parts of a cell that take a press, placed as painted.
    enum { kPartNone, kPartBitmap, kPartCycleLabel, kPartDropDown, kPartCheck };
    int iCellPartAt(long col, long row, CPoint point);
    // The bitmap a cell shows (its own, a cycle label's), null when none is shown.
    HBITMAP hShownBitmap(const QGS_CELLDATA& cell) const;
    void vCellPress(long col, long row, CPoint point, UINT nFlags);
    // Hovering: header borders (resize cursors), push buttons, hot header and drop-down cell.
    void vHover(CPoint point);
    bool bHoverBorder(CPoint point);
    long lBorderAt(bool rows, long offset);
    // The column (row) at a screen position is hidden by the host (vShowCol, vShowRow).
    bool bHiddenAt(bool rows, long screen);
    // The column whose border in the header row is under the point; -1 none.
    long lColBorderAt(CPoint point);
    void vSetHotHeader(long col);
    void vSetHotDropDown(long col, long row);
    // Resizing by dragging a header border.
    void vXorResizeLine();
    void vDragResizeLine(CPoint point);
    void vFinishResize(CPoint point);
    void vFitColumn(long col);
    // Header-click sorting: the column under a header point (-1 none or sorting off), the
    // click itself, and a sort that depresses the header and tells the host.
    long lHeaderSortCol(CPoint point);
    void vHeaderClickSort(long col);
    void vSortByHeader(long col, short ascending);
    void vPasteIntoCursorCell(const CString& text);

    // Paging and sums state.
    int m_bPaging;
    long m_lWindowOffset;
    // The rows at the window's end the host filled after deletes in the window (and the rows
    // paged in while the grid carried out a delete), since the window last paged otherwise: they
    // may show records further down the host's list than the grid's numbering.
    long m_lTailFilled = 0;
    // The same at the window's start: the rows that came in there while the grid carried out a
    // delete (the window that ends with the list grows up, or pages up).
    long m_lHeadFilled = 0;
    // The host's list was seen out of step with the window's rows: a row the window kept beside the
    // rows it paged in showed another record when the host filled it too. The host changed its
    // list before it told the grid, and the rows paged in since follow the host's numbering, not
    // the grid's, until the grid is told.
    bool m_bListOutOfStep = false;
    int m_nListDeletes = 0;         // the host's deletes the grid is carrying out
    int m_nHostFills = 0;           // the host's fill callbacks running (a fill may page in rows)
    // Called when the host's outermost fill has returned: what the rows filled set off is done
    // once for all of them.
    void (*m_pfnRowsFilled)(CQorSheet* sheet) = NULL;
    CQorSheet* m_pSumsFooter;
    SS_FILLPROC m_pfnFill = NULL;
    // A column's figures, always those of its cells as they are (grid/paging/SheetSums.cpp).
    struct SumRecord {
        long values = 0;    // values present
        long numbers = 0;   // of them long and double values
        CExactSum sum;      // of those numbers
        bool operator==(const SumRecord& other) const
        {
            return values == other.values && numbers == other.numbers && sum == other.sum;
        }
    };
    std::vector<SumRecord> m_sums;   // one per column 0..allocated maximum while a footer exists
    // The figures follow a change of the cells (and row records) of a block, which is made while
    // this lives: the block's part leaves them before and enters them again, as the block is
    // then, after it; the footer shows anew the block's summed columns whose figures or number
    // format changed. Changes that move cells between columns count every column again
    // (vRecountSums).
    class CSumsFollow {
    public:
        CSumsFollow(CQorSheet& sheet, Range cols, Range rows);
        ~CSumsFollow();
        CSumsFollow(const CSumsFollow&) = delete;
        CSumsFollow& operator=(const CSumsFollow&) = delete;

    private:
        CQorSheet& m_sheet;
        Range m_cols;
        Range m_rows;
        std::vector<SumRecord> m_before;   // of the block's columns
    };
    // Sorting state.
    short m_bAutoSortOnHeaderClick = 0;
    short m_bSortIncludeLast = 1;
    short m_iMissingPlacement = 0;
    struct SortKey;
    SortKey MakeSortKey(long col, const QGS_CELLDATA& cell);
    // exact: texts by the locale comparison even where both keys carry collation keys.
    int iCompareKeys(long col, const SortKey& a, const SortKey& b, int ascending, bool exact = false);
    // The texts of key columns compared by the locale get their collation keys, kept in store.
    void vCollateTexts(const CDWordArray& cols, std::vector<SortKey>& keys, std::vector<char>& store);
    bool bTextsCollated(long col) const;
    // Group heads from the first movable one, and the row after the last movable group.
    void vMovableGroups(std::vector<long>& heads, long& end);
    // How a sort compares rows, and the groups it left in order: rows added behind them are
    // then placed among them instead of sorting every row again.
    struct SortedRows {
        std::vector<long> cols;
        short ascending = 1;
        short placement = 0;
        long frozen = 0;
        std::vector<std::pair<SS_SORTPROC, short>> modes;   // callback and right-justified flag per key
        unsigned long labels = 0;
        std::vector<long> heads;   // the group heads in order; empty while no order is known
        long last = 0;             // the last row in order
        bool bComparesAs(const SortedRows& other) const;
    };
    SortedRows m_sorted;
    SortedRows SortedRowsFor(const CDWordArray& cols, short ascending) const;
    long lKeptGroups(const SortedRows& now, const std::vector<long>& heads) const;
    std::vector<long> SortGroups(const CDWordArray& cols, short ascending, const std::vector<long>& heads);
    std::vector<long> MovedRows(const std::vector<long>& heads, long end, const std::vector<long>& order, long& from);
    std::vector<long> PlaceAddedGroups(const CDWordArray& cols, short ascending, const std::vector<long>& heads,
                                       size_t kept);
    void vKeepSortedRows(SortedRows now);
    // The cursor across a sort (grid/paging/SheetSort.cpp).
    long lSortRememberedRow();
    void vCursorFollowsSortedRow(long remembered, long from, const std::vector<long>& order);
    long lFrozenRows() const { return m_lFrozenRows; }
    // Paging the rows of the window by a shift (positive: down the list).
    void vShiftWindow(long shift);
    void vMoveWindowRows(long shift);
    void vCloseEditLeaving(long shift);
    // The host fills the rows paged in, first..last, and the row kept beside them (0: none), whose
    // record tells whether the host's list is still in step (m_bListOutOfStep).
    long lFillPagedRows(long first, long last, long kept);
    // The host fills the row (absolute) again: false when its list no longer shows the row's
    // record there.
    bool bRowInStep(long row);
    bool bWindowInStepAfter(long row);
    // Rows of the list moved (absolute rows): everything bound to rows follows them.
    void vRowsMoved(const CRowMove& move);
    // The window's size over an unchanged list (rows come in or leave at its end).
    void vSetWindowRows(long rows);
    // Pages the window to the offset it had before a walk through the list.
    void vPageWindowTo(long offset);
    void vTakeShortTotal(long total);
    // Counts a host's delete while the grid carries it out (m_nListDeletes).
    class CListDelete {
    public:
        explicit CListDelete(CQorSheet& sheet) : m_sheet(sheet) { ++m_sheet.m_nListDeletes; }
        ~CListDelete() { --m_sheet.m_nListDeletes; }
        CListDelete(const CListDelete&) = delete;
        CListDelete& operator=(const CListDelete&) = delete;

    private:
        CQorSheet& m_sheet;
    };
    void vDeleteListRow(long row);
    void vInsertListRow(long row);
    void vListRowGoneAbove();
    // The list's row above the window is gone: the window moves up by one with its rows.
    void vRowGoneAbove(long row);
    // The host took records out of its list before it told the grid, where the grid cannot
    // place them (outside the window, or several at once): the grid walks the host's list, and
    // what is bound to the records it knows goes to their rows there; the view stays on its
    // records. Returns the row carrying value in the host's list, 0 when none does
    // (grid/paging/SheetListRebind.cpp).
    long lRebindToList(long value);
    static long lKnownRecord(const std::vector<std::pair<long, long>>& known, long row);
    bool bRowMarked(long row) const;
    void vMarksOntoRecords(const std::vector<std::pair<long, long>>& marked, const CRowMap& map,
                           std::map<long, long>& listRows);
    // The rows whose records the grid knows, with their row values, in ascending order.
    std::vector<std::pair<long, long>> KnownRecords() const;
    // Pages through the host's whole list: sets the row of each record asked for in rows (-1 for
    // one the list carries at several rows) and returns the first row carrying value (0: none).
    long lWalkList(long value, std::map<long, long>& rows);
    void vWindowOnRecords(long offset, long base);
    void vFillWindowEnd();
    // The rows at the window's end the host left empty read again, and the rows from a record
    // shown twice on, as long as one of them doubles an earlier row of those the host filled
    // after deletes (m_lTailFilled).
    void vRereadStaleTail();
    long lLastFilledPos() const;
    void vRereadHeadAhead();
    long lHeadAhead(long count) const;
    void vGrowWindowUp();
    void vStripeWindow();
    void vPageInCursorView(long row);
    void vKeepBaseRow(long baseRow);
    // The row flags alone, without recolouring, repainting or moving the cursor: for loops
    // that recolour once when all rows are set.
    void vMarkRowsShown(long row, short show);
    void vMarkGroup(long row, long count);
    void vMarkDeactivated(long row, int deactivate);
    void vWindowMoved();
    long lFillRows(long first, long last);
    // The part of the cells of a block (window positions) enters (sign 1) or leaves (-1) their
    // columns' figures.
    void vTallyCells(Range cols, Range rows, int sign);
    void vTallyCell(long col, long pos, int sign);
    // Every column's (one column's) figures counted afresh from its cells, and shown; every
    // column's figures shown.
    void vRecountSums();
    void vRecountSum(long col);
    void vShowSums();
    // The footer's value cell of a column: a double of 2 decimals for an average and for the sum
    // of a column whose first row holds doubles, a long otherwise; whether it has that format.
    bool bSumAsAmount(long col, SumType type) const;
    void vFollowSumFormat(long col, SumType type);
    bool bSumFormatShown(long col, SumType type) const;
    void vShowWholeSum(long col, double number, CString& text);
    // Each summed column's footer cell takes the format its first row asks for.
    void vFollowSumFormats();
    void vSetupFooter(int rowHeight);
    // A block's columns and rows: wildcards resolved, single rows kept absolute.
    Range BlockCols(long col1, long col2) const;
    Range BlockRows(long row1, long row2) const;
    CString BlockText(const std::vector<long>& cols, const std::vector<long>& rows, char separator);
    short bTextToClipboard(const CString& text);
    // Window position of the row whose user value is value, searched from last up to first; 0 none.
    std::vector<long> PlacedRows(const CString& text, long last) const;

    // Search state (grid/filter).
    CFilterState* m_pFilter = NULL;
    int m_iStdHistory = 0;
    CString strHistoryPath(bool create);
    bool bSetAsideDamagedHistory(const CString& path);
    void vBuildFilterBar();
    void vSetPanelHeight(int height);
    void vFilterBarFollowSize();
    bool bHistoryListShown() const;
    void ResizeFilterColumns();
    // The grid column of filter cell 1, 2, ... (the column its filter column came from).
    long lFilterCellCol(int cell) const;
    bool bAdvancedFilter() const;
    CString strSearchText() const;
    std::vector<QvFilter::FilterCellInput> FilterCellInputs() const;
    CFilterState& FilterState();
    void vDestroyFilter();
    short InitFilterXML(const char* title);
    short SetFilterXMLCols();
    short SetFilterXMLRows();
    void vLoadFilterXml();
    int iMirrorType(long col);
    void vMirrorField(const CString& name, const CString& title, const CString& type);
    void vMirrorCell(long tableRow, size_t field, long row);
    const char* pszMirrorValue(long col, long row, int type, CString& text, double& number);
    void vKeepCells(long tableRow, long row);
    void vFillFromMirror(long row, long tableRow);
    void vFillMirrorCell(long col, long row, int type, const FilterValue& value);
    void vRestoreKeptCell(long col, long row, const FilterKeptCell& kept);
    // Export state (grid/export).
    Excel::Application m_excelApp;
    Excel::Worksheet m_excelSheet;
    int m_bExcelAutoFit = 0;
    long m_lHeaderRow = 1;
    int m_bOnlySelected = 0;
    CString m_strExcelHeader;
    short m_iExcelOptions = 7;
    short m_iExcelOrientation = 1;
    IXMLDOMDocument2Ptr m_xmlDoc;
    IXMLDOMElementPtr m_xmlRoot;
    IXMLDOMElementPtr m_xmlDescription;
    CString m_strXMLFont = "Arial";
    long m_lXMLFontSize = 8;
    CString m_strXMLStyleSheet;
    // Export helpers: the exported columns and rows, the first data row (0: none) and the
    // format a column's first data row has.
    std::vector<long> ExportCols();
    std::vector<long> ExportRows();
    long lFirstExportRow();
    bool bColumnFormat(long col, QGS_CELLFORMAT& format);
    _variant_t ExcelValue(long col, long row);
    CString strLastExportLetters();
    _variant_t XmlValue(long col, long row, short type, const wchar_t*& elementType);
    void vReleaseExcel();

    LRESULT OnSetRedraw(WPARAM wParam, LPARAM lParam);

    // In-place editors (grid/edit). vOpenEdit opens the editor of the cursor cell; the key
    // that opened it is its first input, except F2, which loads the cell's value.
    void vOpenEdit(UINT key);
    virtual void OnEditKillFocus();
    virtual void OnCbnSelChange();
    virtual void OnCbnCloseUp();
    // The editor window for the cell type (NULL for cells without an editor).
    CRect rcEditor(const QGS_CELLDATA& cell, CRect rect);
    CWnd* pCreateEditor(const QGS_CELLDATA& cell, CRect rect);
    CQorEdit* pCreateMaskedEdit(const QGS_CELLDATA& cell, const CRect& rect);
    CLabelListBox* pCreateListEditor(const QGS_CELLDATA& cell, CRect rect);
    void vCreateEditFont(const QGS_CELLDATA& cell);
    void vLoadEditValue(const QGS_CELLDATA& cell);
    // Takes the editor's value into the edited cell; false on a format error. exitKey: the
    // key that left the editor.
    bool bTakeEditValue(UINT& exitKey);
    bool bTakeMaskedValue(CQorEdit* pEdit, UINT& exitKey);
    void vTakeListValue(CLabelListBox* pList, UINT& exitKey);
    void vEditFormatError();
    void vNotifyEditClosed(UINT exitKey);
    // After a scroll: the open editor follows its cell, or closes when the cell left the view.
    void vFollowEdit();
    // Rows (columns) from at on are about to move: an editor open on one of them is closed
    // first, so that its value goes into the record it was opened on.
    void vCloseEditBefore(bool rows, long at);
    // A change the open editor announced (EN_CHANGE): one made while it has the focus is what
    // the user typed, one made while it was losing the focus replaced that.
    void vNoteEditorChange(HWND editor);
    // The key opens the cursor cell's editor (typing, F2, F4 on a list cell).
    bool bOpensEditor(UINT vk);
    bool bTakePacketChar(UINT nChar);
    // The value an editor closed with waits for its posted notice (paging mode); the host's fill
    // of rows first..last gives it back to its record's row (grid/edit/SheetEditWaiting.cpp).
    void vKeepWaitingValue();
    void vRestoreWaitingValue(long first, long last);
    // The window's rows first..last (positions) read again; what the user gave the records the
    // window showed goes to the rows that show them now (grid/paging/SheetRecordPlaces.cpp).
    void vRereadRows(long first, long last);
    void vPinMark(long pos, short before);
    long lCountedRow(long record, long row) const;
    bool bRecordsOutside() const;
    std::vector<std::pair<long, long>> RecordsBoundOutside(long from) const;
    bool bBoundRecordsInStep(long from);
    void vPlaceOnRecords(const std::vector<long>& before, const std::vector<long>& owners);
    std::vector<long> PlacesNow(const std::vector<long>& before) const;
    void vMarkLeftWindow(long index, const std::vector<long>& places, long record);
    void vAimNotice();
    void vNoticeArrived();
    void vTellValueLost();
    long lWaitingRow() const;
    long lShownRowNear(long record, long row) const;

    DECLARE_MESSAGE_MAP()
};

template <class Fn> void CQorSheet::vForBlock(long col, long row, Fn fn)
{
    Range cols = ColRange(col);
    Range rows = RowRange(row);
    CSumsFollow follow(*this, cols, rows);
    for (long c = cols.first; c <= cols.last; ++c)
        for (long r = rows.first; r <= rows.last; ++r) {
            QGS_CELLDATA cell = m_cells.Get(c, r);
            if (fn(cell, c, r))
                m_cells.Put(c, r, cell);
        }
}

// The object the window class "QorSheet" makes for a window of a dialog template; the host's
// own CQorSheet takes the window over with SubclassDlgItem.
class QVTOOL_API CQorSheetExport : public CQorSheet {
    DECLARE_DYNAMIC(CQorSheetExport)
public:
    virtual BOOL OnNcCreate(LPCREATESTRUCT lpCreateStruct);

protected:
    DECLARE_MESSAGE_MAP()
};

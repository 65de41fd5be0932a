#pragma once
// CMonthCalendar: an owner-painted month calendar that answers the common month calendar's
// MCM_SETCURSEL, MCM_GETMINREQRECT, MCM_SETTODAY, MCM_SETRANGE and MCM_GETMAXTODAYWIDTH and
// reports the selection with MCN_SELCHANGE and MCN_SELECT in NMSELCHANGE records. One month:
// title band with scroll buttons, weekday row from Monday, optional ISO week numbers, six
// weeks including days of the neighbouring months and a today line.
#include "framework.h"
#include <commctrl.h>
#include "qvtool_export.h"
#include "foundation/dates/cdate.h"
#include "controls/XThemeHelper.h"

// Posted to the calendar itself when its frame style changed: place the month again.
#define UWM_MONTHCAL_RESIZE (WM_USER + 256)

class QVTOOL_API CMonthCalendar : public CWnd {
public:
    CMonthCalendar(CWnd* parent = NULL);
    virtual ~CMonthCalendar();

    int Create(DWORD style, CRect& rect, CWnd* parent, UINT id);
    int CreateEx(DWORD exStyle, DWORD style, CRect& rect, CWnd* parent, UINT id);

    // The range a new window starts with and that MCM_SETRANGE falls back to.
    static CDate m_dateMin;
    static CDate m_dateMax;

    enum { eRows = 6, eDays = 7, eCells = 42, eTimerScroll = 1, eTimerToday = 2,
           eScrollMs = 350, eTodayMs = 120000, eYearEditId = 100, eYearSpinId = 101 };

protected:
    void RecalcDimensions();
    void RecomputeSizing(const CRect& client);
    void DoOnSize(const CRect& client);
    void UpdateStartEndDates(SYSTEMTIME date);
    int IncreaseStartMonth(int months, int keepSelection);
    void ScrollIntoView();
    int SetDate(const SYSTEMTIME& date);
    void SetToday(const SYSTEMTIME* today);
    void UpdateToday();
    void GotoToday();
    void NotifySelChange(int code);
    int GetDateForPoint(CPoint point, SYSTEMTIME& date) const;
    int GetRowColForPoint(CPoint point, int& row, int& col) const;
    int UpdateCurrentDayRect(CPoint point);
    CRect GetDayRect(int day) const;
    CRect GetCellRect(int row, int col) const;
    CRect GetTodayButtonRect() const;
    void GetTitleRectsForMonthYear(CRect& month, CRect& year) const;
    void UpdateMonthNamePos();
    CString GetMonthFormat(const SYSTEMTIME& date, int positions[4]) const;
    int IsSelectedDate(const SYSTEMTIME& date) const;
    void UpdateEditYear();
    void DrawMonth(HDC dc);
    void DrawMonthButton(HDC dc, int next);
    void InitColors();
    void InitTheme();
    void FinalizeTheme();
    void UpdateLocaleInfo();
    void OnInitialUpdate();
    // Week number (ISO 8601) of the first day shown in a grid row.
    int WeekNumberOfRow(int row) const;
    CString TodayText() const;
    void ClampToRange(SYSTEMTIME& date) const;
    void ChooseMonthFromMenu(CPoint point);
    void RunYearField();
    void StepYear(int delta);
    void StartScroll(int backwards);
    void StopScroll();
    void DrawFocusRect();

    static void GetTextExtent(CDC* dc, const char* text, long length, long* width, long* height);
    static void GetTextExtent(HDC dc, const char* text, long length, long* width, long* height);

    LRESULT OnCreateMsg(WPARAM, LPARAM);
    LRESULT OnSetFontMsg(WPARAM, LPARAM);
    LRESULT OnSizeMsg(WPARAM, LPARAM);
    LRESULT OnResizeMsg(WPARAM, LPARAM);
    LRESULT OnStyleChangedMsg(WPARAM, LPARAM);
    LRESULT OnEnableMsg(WPARAM, LPARAM);
    LRESULT OnEraseBkgndMsg(WPARAM, LPARAM);
    LRESULT OnPaintMsg(WPARAM, LPARAM);
    LRESULT OnThemeChangedMsg(WPARAM, LPARAM);
    LRESULT OnShowWindowMsg(WPARAM, LPARAM);
    LRESULT OnActivateMsg(WPARAM, LPARAM);
    LRESULT OnTimerMsg(WPARAM, LPARAM);
    LRESULT OnKeyDownMsg(WPARAM, LPARAM);
    LRESULT OnKeyUpMsg(WPARAM, LPARAM);
    LRESULT OnLButtonDownMsg(WPARAM, LPARAM);
    LRESULT OnMouseMoveMsg(WPARAM, LPARAM);
    LRESULT OnLButtonUpMsg(WPARAM, LPARAM);
    LRESULT OnContextMenuMsg(WPARAM, LPARAM);
    LRESULT OnNotifyMsg(WPARAM, LPARAM);
    LRESULT OnSetCurSel(WPARAM, LPARAM);
    LRESULT OnGetMinReqRect(WPARAM, LPARAM);
    LRESULT OnSetToday(WPARAM, LPARAM);
    LRESULT OnSetRange(WPARAM, LPARAM);
    LRESULT OnGetMaxTodayWidth(WPARAM, LPARAM);

    UINT m_nId;
    HWND m_hParent;
    int m_nTitleLeft;
    int m_nMonthStart, m_nMonthEnd, m_nYearStart, m_nYearEnd;
    char m_szMonthNames[12][20];
    char m_szDayNames[7][11];
    int m_nPrevMonthDays, m_nMonthDays, m_nNextMonthDays;
    int m_nLeading;
    SYSTEMTIME m_stMin, m_stMax, m_stToday, m_stSel, m_stShown;
    int m_nTodayRow, m_nTodayCol;
    HTHEME m_hTheme;
    HBRUSH m_hRedBrush;
    HFONT m_hFont, m_hBoldFont;
    COLORREF m_clrErase, m_clrBack, m_clrText, m_clrTitle, m_clrTitleText, m_clrGray, m_clrWeek;
    int m_nYearWidth, m_nButtonInset, m_nTodayWidth, m_nTodayHeight;
    int m_nMonthWidth, m_nMonthHeight, m_nCellWidth, m_nCellHeight, m_nButtonWidth, m_nButtonHeight;
    CRect m_rcPrev, m_rcNext, m_rcTitle, m_rcWeekdays, m_rcWeekNumbers, m_rcDays;
    CRect m_rcCurrentDay, m_rcPrevCurrentDay, m_rcClient, m_rcMonth;
    bool m_bCtrl, m_bShift, m_bEnabled, m_bButtonDown, m_bNoNotify, m_bBackwards, m_bFocusRect,
        m_bTodayShown, m_bTodayFixed, m_bMinSet, m_bMaxSet, m_bScrolling;
    CXThemeHelper m_theme;
    HWND m_hYearEdit;

    DECLARE_MESSAGE_MAP()

private:
    void InvalidateCell(const CRect& cell);
};

#pragma once
// A visible top-level window that records the WM_NOTIFY records its children send, byte for
// byte, and a month calendar that shows its state to the tests.
#include <vector>
#include "controls/calendar/MonthCalendar.h"

struct RecordedNotify {
    UINT code;
    WPARAM id;
    NMSELCHANGE record;
};

class CalendarHost {
public:
    CalendarHost();
    ~CalendarHost();
    HWND hwnd() const { return m_hwnd; }
    CWnd* wnd() const { return CWnd::FromHandle(m_hwnd); }
    std::vector<RecordedNotify>& notes();
    // Messages other than WM_NOTIFY that reached the host (message, wParam, lParam).
    std::vector<MSG>& others();

private:
    HWND m_hwnd;
};

class TestCalendar : public CMonthCalendar {
public:
    SYSTEMTIME Selection() const { return m_stSel; }
    SYSTEMTIME Shown() const { return m_stShown; }
    int Leading() const { return m_nLeading; }
    int Week(int row) const { return WeekNumberOfRow(row); }
    CPoint CellCentre(int row, int col) const { return GetCellRect(row, col).CenterPoint(); }
    CPoint PrevButton() const { return m_rcPrev.CenterPoint(); }
    CPoint NextButton() const { return m_rcNext.CenterPoint(); }
    int CellWidth() const { return m_nCellWidth; }
    int TodayHeight() const { return m_nTodayHeight; }
    void GoToday() { GotoToday(); }
};

SYSTEMTIME Day(int year, int month, int day);
// Makes a calendar child of host at its minimum size, with the range and selection given.
void MakeCalendar(TestCalendar& cal, CalendarHost& host, DWORD style, UINT id = 77);
bool SetRange(TestCalendar& cal, const SYSTEMTIME& min, const SYSTEMTIME& max);
void Click(TestCalendar& cal, CPoint point);

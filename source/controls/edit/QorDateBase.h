#pragma once
// CQorDateBase: what the date edit and the partial-date edit share: the range, the error
// date and the two-digit-year rule, the key filter for day, month and year with their
// separators, Up and Down on the part under the caret, F3 (today), F4 and Alt+Down (the
// drop-down calendar), the paste check and the correction when the focus leaves.
#include "controls/edit/QorEdit.h"
#include "foundation/dates/cdate.h"
#include "controls/XThemeHelper.h"
#include <cstdlib>

class QVTOOL_API CQorDateBase : public CQorEdit {
    DECLARE_DYNAMIC(CQorDateBase)
public:
    enum { eBehaviorDropButton = 4 };
    enum { eCalendarId = 256 };

    CQorDateBase();
    virtual ~CQorDateBase();

    int SetRange(CDate dMin, CDate dMax);
    int SetRange(QV_DATE dMin, QV_DATE dMax);
    void SetErrorDate(CDate dError) { m_dError = dError; }
    void SetFlagReplaceWrongDate(int bReplace) { m_bReplace = bReplace; }
    void Set2000Limit(unsigned short nLimit) { m_nLimit2000 = nLimit; }
    void ShowYear(int bShow, int nYear);
    int Validate(CDate* pDate);
    int Validate(QV_DATE* pDate);
    CDate Kalender(CDate dDate);
    CDate Kalender(CDate dDate, CDate dMin, CDate dMax);

    virtual void IncDate(int nStep);
    virtual void Inc(int nStep) { IncDate(nStep); }
    virtual int IsDataValid(char* pszText);
    virtual void ParseAddInfo(CString& strOptions);
    virtual int SkipDataPos(int nPos);
    virtual int IsPartSeparator(char ch);
    virtual int PartTakesMore(int nSepPos, char ch);
    virtual int TakesChar(char ch);

    void OnSelectDate();
    void OnAktDatum();

protected:
    // The mask of a full date (dd.mm.yyyy).
    static constexpr const char* kFullMask = "XXXXXXXXXX";

    // The typed date without validation, with validation, whether the text makes a valid
    // date, and showing a date in full.
    virtual void ReadDate(CDate* pDate, int bValidate) = 0;
    virtual int TextIsValid() = 0;
    virtual void ShowDate(CDate date) = 0;

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnUpdateDateCmd(CCmdUI* pCmdUI);

    // The separator in use and the positions of its first two occurrences (-1: none).
    struct Separators {
        char ch;
        int nCount;
        int nFirst;
        int nSecond;
    };
    Separators FindSeparators(int bDefault) const;
    int FilledLength() const;
    int ExpandYear(int nYear, int nDay, int nMonth) const;
    // The date of day, month and year as typed; a part larger than a date holds makes it invalid.
    static CDate PartsDate(int nDay, int nMonth, int nYear);
    // The number a part's digits make, the largest int for more digits than an int holds.
    static int PartOf(const char* pszDigits) { return (int)strtol(pszDigits, NULL, 10); }
    // F3 (today), digits and separators as the date allows them; every other key is
    // consumed, so that it types nothing.
    void FilterDateKey(UINT nChar);
    int SeparatorAllowed(char chTyped);
    int DigitAllowed(char ch);
    void InsertSeparator(char ch);
    // A digit typed at the end of a full part: the separator put in front of it, where it fits.
    int SeparateDigit(char chSep);
    int CanDropCalendar() const;
    void OnCalendarNotify(NMHDR* pHeader);
    // Whether the focus went into the open drop-down calendar (its year field): the user is
    // still choosing, so the field is not being left, and its return is no new entry.
    int FocusGoesToCalendar(CWnd* pNewWnd);
    // Whether warnings may be shown when the focus went to pNewWnd: not for the Cancel button.
    int MayWarnOnLeave(CWnd* pNewWnd) const;
    // The corrections when the focus leaves: an invalid date becomes the error date, a date
    // outside the range the limit, each shown and reported. Returns whether d is to be
    // shown (not an invalid date kept as typed).
    int CorrectOnLeave(CDate& d, int bWarn);
    // The date read from day, month and year; with validation a day without year or month
    // takes today's year or month.
    CDate DateRead(int nDay, int nMonth, int nYear, int bValidate) const;
    // Stores a date read into *pDate: 1 for an empty field, else the validation's result
    // when asked; without pDate 0 with validation, else 1.
    int StoreRead(CDate* pDate, const CDate& dValue, int bEmpty, int bValidate);
    // The text of a date: two-digit day and month and the year (without it when hidden).
    CString DateText(int nDay, int nMonth, int nYear) const;

    CDate m_dMin;
    CDate m_dMax;
    CDate m_dError;
    unsigned short m_nLimit2000;
    int m_bReplace;
    int m_bShowYear;
    int m_nFixedYear;
    HWND m_hCalendar; // the drop-down calendar while its loop runs

    // ---- the drop-down button (behaviour bit 4), right of the client area ----------------
    int HasDropButton() const { return (m_dwBehaviorMode & eBehaviorDropButton) != 0; }
    // Recomputes the button and its hit area from the client area (after a frame change
    // when asked) and redraws it.
    void RecalcArrowButtonRectangles(int bFrameChanged);
    void InitTheme();
    void FinalizeTheme();
    void DrawDropButton();
    void SetButtonHot(int bHot);
    // Whether a point in screen coordinates lies on the button or its border.
    int OnDropButton(CPoint ptScreen) const;

    virtual int OnCreate(LPCREATESTRUCT lpCreateStruct);
    virtual void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    virtual LRESULT OnNcHitTest(CPoint point);
    virtual void OnNcPaint();
    virtual void OnNcLButtonDown(UINT nHitTest, CPoint point);
    virtual void OnNcMouseMove(UINT nHitTest, CPoint point);
    virtual void OnNcMouseLeave();
    virtual void OnMouseMove(UINT nFlags, CPoint point);
    virtual void OnLButtonUp(UINT nFlags, CPoint point);
    virtual void OnSize(UINT nType, int cx, int cy);
    virtual void OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct);
    virtual void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    virtual LRESULT OnThemeChanged();

    BYTE m_bButtonHot;
    BYTE m_bButtonPressed;
    BYTE m_bLeaveTracking;
    RECT m_rcButton;    // client coordinates
    RECT m_rcButtonHit; // client coordinates: the window from the button's left edge on
    HTHEME m_hTheme;
    CXThemeHelper m_theme;

    DECLARE_MESSAGE_MAP()
};

#pragma once
// CQorDateCombo: a date edit drawn like a drop-down combo box. A sunken frame and an arrow
// button in the non-client area; the button drops the caption-less calendar under the
// field, F4 and the context menu's "Kalender" open the modal calendar dialog, F3 gives
// today, and leaving the field with an invalid date replaces it, empties the field or
// keeps the text, as chosen per field or for all fields.
//
// It keeps the date edit's values, range and stepping, but none of its message handlers:
// its message map is chained to the masked edit core's.
#include "controls/edit/QorDateEdit.h"
#include "controls/calendar/KalenderDlg.h"

class QVTOOL_API CQorDateCombo : public CQorDateEdit, public CKalenderDropDownOwner {
    DECLARE_DYNAMIC(CQorDateCombo)
public:
    enum eInvalidDateBehaviour { eInvalidDefault = -1, eInvalidReplace = 0, eInvalidEmpty = 1, eInvalidKeep = 2 };
    // The hit-test code of the arrow button.
    enum { eHitButton = 50 };

    CQorDateCombo();
    virtual ~CQorDateCombo();

    // WS_VSCROLL in the style asks for the arrow button (and is taken out of the style).
    int Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void SetInvalidDateBehaviour(eInvalidDateBehaviour eBehaviour) { m_eInvalidBehaviour = eBehaviour; }
    eInvalidDateBehaviour GetInvalidDateBehaviour() const { return m_eInvalidBehaviour; }
    static void SetDefInvalidDateBehaviour(eInvalidDateBehaviour eBehaviour) { s_eDefInvalidBehaviour = eBehaviour; }
    static eInvalidDateBehaviour GetDefInvalidDateBehaviour() { return s_eDefInvalidBehaviour; }
    static void SetDefaultDate(CDate date) { s_cdatDefaultDate = date; }
    static CDate GetDefaultDate() { return s_cdatDefaultDate; }
    // Returns the previous default year.
    static int SetDefaultYear(int nYear);
    static int GetDefaultYear() { return s_iDefaultYear; }
    // The fixed year when set, else the class-wide default year when set, else this year.
    int GetAktYear() const;

    // Registers "QorDatum" and "QorDatum32" for windows that become date combos; whichever
    // registration of these names runs first wins.
    static int TaxRegisterDatumClass(HINSTANCE hInstance);

    void DropDownKalender();
    // The drop-down calendar's outcome: 1 a date was taken, 2 cancelled or refused, -1 it
    // lost activation.
    virtual void OnKalenderClose(int how);
    virtual void SetKalenderDate(const CDate& date);
    void OnSelectDate();
    int IsPointInsideDownButton(CPoint ptClient) const;
    void DrawCombo(CDC* pDC);

    // The error date of every new combo and the date an empty calendar opens at.
    static CDate s_cdatDefaultDate;
    static int s_iDefaultYear;
    static eInvalidDateBehaviour s_eDefInvalidBehaviour;

protected:
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual int OnCreate(LPCREATESTRUCT lpCreateStruct);
    virtual void OnKillFocus(CWnd* pNewWnd);
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnMouseMove(UINT nFlags, CPoint point);
    virtual void OnLButtonUp(UINT nFlags, CPoint point);
    virtual void OnCaptureChanged(CWnd* pWnd);
    virtual void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    virtual LRESULT OnNcHitTest(CPoint point);
    virtual void OnNcPaint();
    virtual void OnNcLButtonDown(UINT nHitTest, CPoint point);

    // Whether warnings may be shown when the focus went to pNewWnd: a window of this thread
    // in the same dialog.
    int MayWarnLeaving(CWnd* pNewWnd) const;
    // The corrections of an invalid or out-of-range date on leaving; whether one was made.
    int CorrectLeaving(CDate& d, int bWarn);
    // CorrectLeaving on the date the field shows, which it then shows; whether one was made.
    int CorrectShownDate(int bWarn);
    int CapsLockBlocks(UINT nChar) const;
    // A date chosen in a calendar: shown, caret home, EN_CHANGE; one outside the range becomes
    // the limit it passed, with the warning, while out-of-range dates are replaced.
    void TakeCalendarDate(CDate date);
    void RedrawCombo();
    // Destroys an open drop-down's window through its handle (the object dies with it).
    void DestroyDropDown();

    int m_nButtonWidth;
    bool m_bDropDownOpen;
    bool m_bCalendarOpen; // the modal calendar runs: the focus it takes is no leaving
    bool m_bComboPressed;
    CKalenderDropDownDlg* m_pDropDown;
    HWND m_hDropDown; // its window: the object deletes itself with it
    bool m_bOverButton;
    RECT m_rcComboButton; // window coordinates
    eInvalidDateBehaviour m_eInvalidBehaviour;
    bool m_bShowButton;
    bool m_bReleasedByControl;
    CDate m_dChosen; // the date the drop-down took, until it reports how it closed

    DECLARE_MESSAGE_MAP()
};

// The object the window classes of TaxRegisterDatumClass make for their windows.
class QVTOOL_API CQorDateComboExport : public CQorDateCombo {
};

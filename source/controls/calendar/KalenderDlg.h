#pragma once
// CKalenderDlg: the calendar dialog on template 16101. One month as 42 owner-drawn day
// buttons with six week buttons, a month combo, a year field and month arrows; it chooses a
// date (SelectDate) or a calendar week (SelectWeek) within a range shared by every calendar
// dialog of the process.
//
// CKalenderDropDownDlg shows the same dialog without caption under a date field and reports
// the outcome to its owner (CKalenderDropDownOwner) once, then deletes itself.
#include "framework.h"
#include "qvtool_export.h"
#include "foundation/dialog/Dialog3d.h"
#include "foundation/dates/cdate.h"

// Day and week buttons: the dialog paints them; arrows and page keys become commands.
class QVTOOL_API CKalenderButton : public CButton {
public:
    CKalenderButton();
    virtual ~CKalenderButton();
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

    // Commands the keys post to the dialog.
    enum { eJahrVor = 50, eJahrZur = 51, eMonatVor = 52, eMonatZur = 53, eUp = 54, eDown = 55, eLeft = 56,
           eRight = 57 };

protected:
    LRESULT OnGetDlgCode(WPARAM, LPARAM);
    LRESULT OnKeyDownMsg(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()
};

class QVTOOL_API CKalenderDlg : public CDialog3d {
public:
    CKalenderDlg(CWnd* parent = NULL);
    virtual ~CKalenderDlg();

    // Chooses a date; on IDOK date is the chosen one. Returns the modal result.
    short SelectDate(CDate& date);
    // Chooses a week, opening at m_cdatDate; on IDOK date is the week's Monday and *week its
    // ISO number. Returns the modal result.
    short SelectWeek(CDate& date, short* week);

    static void SetMinMaxDate(CDate min, CDate max);
    static void SetMinMaxJahr(short minYear, short maxYear);
    static void GetMinMaxDate(CDate& min, CDate& max);

    CDate m_cdatDate;

    enum { eModusWoche = 1, eModusDatum = 2 };
    // Colour codes that lead the text of a day or week button.
    enum { eCodeTag = 1, eCodeWoche = 2, eCodeAusserhalb = 3, eCodeSonntag = 4 };

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnSpeichern();
    virtual int IstFeiertag(CDate date);

    void InitMembers();
    void SetMonatJahr();
    void SetTitel();
    void CheckMinMax();
    // The month shown taken back to the last month of the range where it lies past it or on it:
    // whether it is that month.
    bool ClampToMax();
    void SaveDate();

    void OnChangeMonat();
    void OnMonatVor();
    void OnMonatZur();
    void OnChangeJahr();
    void OnJahrVor();
    void OnJahrZur();
    void OnUp();
    void OnDown();
    void OnLeft();
    void OnRight();
    void OnClickedTag(UINT id);
    void OnDoubleclickedTag(UINT id);
    void OnClickedKw(UINT id);
    void OnDoubleclickedKw(UINT id);
    virtual HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    LRESULT OnDrawItemMsg(WPARAM, LPARAM);
    virtual BOOL OnEraseBkgnd(CDC* pDC);

    static CDate m_dateMin;
    static CDate m_dateMax;

    int m_nMonatIndex;
    short m_nKwRow;
    HBRUSH m_hBrush;
    DWORD m_dwReserved;
    short m_nErsterTag;
    short m_nLetzterTag;
    short m_nWochentag;
    short m_nTage;
    short m_nErsteKw;
    short m_nModus;
    short m_nMonat;
    long m_lJahr;
    short m_nTag;
    CKalenderButton m_tage[42];
    CKalenderButton m_wochen[6];

    DECLARE_MESSAGE_MAP()

private:
    void OnMonthStep(int months);
    void AfterMonthChange();
    void MoveDay(int step, bool towardsStart);
    void MoveWeek(bool towardsStart);
    void SelectDay(short day);
    void SelectRow(short row);
    void FocusSelected();
    HWND SelectedFocusTarget() const;
    void InvalidateButton(UINT id);
    int UsedRows() const;
    bool RowInRange(int row) const;
    CDate RowMonday(int row) const;
    UINT SelectedButton() const;
};

// Told the outcome of a drop-down calendar: the date chosen (before OnKalenderClose(1)) and
// how it closed: 1 a date was taken, 2 cancelled or refused, -1 it lost activation.
class QVTOOL_API CKalenderDropDownOwner {
public:
    virtual ~CKalenderDropDownOwner() {}
    virtual void SetKalenderDate(const CDate& date) = 0;
    virtual void OnKalenderClose(int how) = 0;
};

class QVTOOL_API CKalenderDropDownDlg : public CKalenderDlg {
public:
    // combo: the field the calendar drops down from; told the outcome when it implements
    // CKalenderDropDownOwner.
    CKalenderDropDownDlg(CWnd* combo);
    virtual ~CKalenderDropDownDlg();

    // Creates the dialog from template 16101 without caption and system menu, modeless,
    // under the field. False when the template is missing, holds an ActiveX control, no
    // memory is left or the window cannot be made; the object has then deleted itself, as
    // after any window's end.
    bool CreateWithoutCaption(CWnd* parent);

    // Drops a calendar down under field, starting at date within [min, max], and waits until
    // it closes. Returns 1 with the chosen date in date, 2 when it was cancelled or refused,
    // -1 when it lost activation, 0 when it could not be shown. A WM_QUIT that ends the wait
    // is posted again for the caller's loop. The calendar dialogs' range is restored after.
    static int DropDown(CWnd* field, CDate& date, CDate min, CDate max);

protected:
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnSpeichern();
    virtual void PostNcDestroy();
    LRESULT OnActivateMsg(WPARAM, LPARAM);

    HGLOBAL m_hTemplate;
    bool m_bClosing;
    CWnd* m_pCombo;
    CKalenderDropDownOwner* m_pOwner;

    DECLARE_MESSAGE_MAP()

private:
    void Close(int how);
    // Loads template 16101 into m_hTemplate without caption; the resource's module or null.
    HINSTANCE PrepareTemplate();
};

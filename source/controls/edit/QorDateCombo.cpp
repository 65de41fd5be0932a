// CQorDateCombo: creation, keys, the modal calendar and the check when the focus leaves.
#include "controls/edit/QorDateCombo.h"
#include "controls/edit/QorEditKeys.h"
#include "../../../resources/QvTool/resource.h"

IMPLEMENT_DYNAMIC(CQorDateCombo, CQorDateEdit)

CDate CQorDateCombo::s_cdatDefaultDate = CDate::AktDatum();
int CQorDateCombo::s_iDefaultYear = 0;
CQorDateCombo::eInvalidDateBehaviour CQorDateCombo::s_eDefInvalidBehaviour = CQorDateCombo::eInvalidReplace;

// Chained to the core's map: none of the date edit's own handlers take part.
BEGIN_MESSAGE_MAP(CQorDateCombo, CQorEdit)
    ON_WM_KILLFOCUS()
    ON_WM_KEYDOWN()
    ON_WM_CREATE()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_SYSKEYDOWN()
    ON_WM_CAPTURECHANGED()
    ON_WM_NCCALCSIZE()
    ON_WM_NCHITTEST()
    ON_WM_NCPAINT()
    ON_WM_NCLBUTTONDOWN()
    ON_COMMAND(ID_QV_EDIT_CALENDAR, OnSelectDate)
    ON_COMMAND(ID_QV_EDIT_TODAY, OnAktDatum)
    ON_UPDATE_COMMAND_UI(ID_QV_EDIT_CALENDAR, OnUpdateDateCmd)
    ON_UPDATE_COMMAND_UI(ID_QV_EDIT_TODAY, OnUpdateDateCmd)
END_MESSAGE_MAP()

namespace {
// Default processing of the combo class windows: the system's default window procedure.
WNDPROC g_pfnComboDefault = NULL;

bool IsFormViewOrDialog(HWND hWnd)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CDialog)))
        return true;
    char szClass[16] = "";
    ::GetClassName(hWnd, szClass, sizeof szClass);
    return strcmp(szClass, "#32770") == 0;
}
}

CQorDateCombo::CQorDateCombo()
    : m_nButtonWidth(::GetSystemMetrics(SM_CXHSCROLL)), m_bDropDownOpen(false), m_bCalendarOpen(false), m_bComboPressed(false),
      m_pDropDown(NULL), m_hDropDown(NULL), m_bOverButton(false), m_eInvalidBehaviour(eInvalidDefault), m_bShowButton(true),
      m_bReleasedByControl(false)
{
    ::SetRectEmpty(&m_rcComboButton);
    m_dError = s_cdatDefaultDate;
    m_nFixedYear = 0;
}

CQorDateCombo::~CQorDateCombo()
{
    DestroyDropDown();
}

int CQorDateCombo::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    m_nEditKind = eKindDate;
    m_bShowButton = (dwStyle & WS_VSCROLL) != 0;
    return CQorEdit::Create(dwStyle & ~(WS_VSCROLL | WS_BORDER), rect, pParentWnd, nID);
}

BOOL CQorDateCombo::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.dwExStyle |= WS_EX_CLIENTEDGE | WS_EX_NOPARENTNOTIFY;
    return CQorDateEdit::PreCreateWindow(cs);
}

int CQorDateCombo::SetDefaultYear(int nYear)
{
    int nPrevious = s_iDefaultYear;
    s_iDefaultYear = nYear;
    return nPrevious;
}

int CQorDateCombo::GetAktYear() const
{
    if (m_nFixedYear > 0)
        return m_nFixedYear;
    if (s_iDefaultYear > 0)
        return s_iDefaultYear;
    return CDate::AktDatum().m_uiJahr;
}

int CQorDateCombo::TaxRegisterDatumClass(HINSTANCE hInstance)
{
    RegisterEditClassPair(hInstance, "QorDatum", CS_PARENTDC,
                          &AfxSelfAttachWndProc<CQorDateComboExport, &g_pfnComboDefault>);
    return 1;
}

// A template's combo shows its button; WS_VSCROLL asks for it as well and is taken away.
int CQorDateCombo::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (::GetWindowLong(m_hWnd, GWL_STYLE) & WS_VSCROLL) {
        m_bShowButton = true;
        ::SetWindowLong(m_hWnd, GWL_STYLE, ::GetWindowLong(m_hWnd, GWL_STYLE) & ~WS_VSCROLL);
        ::ShowScrollBar(m_hWnd, SB_VERT, FALSE);
    }
    int nResult = CQorEdit::OnCreate(lpCreateStruct);
    ::SetWindowPos(m_hWnd, NULL, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
    return nResult;
}

// ---- keys ----------------------------------------------------------------------------------------------

// Caps Lock counts as Shift: the digits and the full stop of the main block type nothing; they
// sound the warning beep as any refused key does (they were swallowed without a sound).
int CQorDateCombo::CapsLockBlocks(UINT nChar) const
{
    if (!(::GetKeyState(VK_CAPITAL) & 1))
        return 0;
    return (nChar >= '0' && nChar <= '9') || nChar == VK_OEM_PERIOD || nChar == VK_OEM_COMMA || nChar == VK_OEM_MINUS;
}

void CQorDateCombo::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CQorEdit::OnKeyDown(nChar, nRepCnt, nFlags);
    if (m_bKeyConsumed)
        return;
    if (nChar == VK_F4) {
        if (IsFormViewOrDialog(::GetParent(m_hWnd)))
            OnSelectDate();
        m_bKeyConsumed = 1;
        return;
    }
    if (CapsLockBlocks(nChar)) {
        HoldBackKey();
        return;
    }
    FilterDateKey(nChar);
}

// Alt+Down drops the calendar, after the core's handling of system keys.
void CQorDateCombo::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CQorEdit::OnSysKeyDown(nChar, nRepCnt, nFlags);
    if (nChar == VK_DOWN && !m_bDropDownOpen)
        DropDownKalender();
}

// ---- the modal calendar (F4, "Kalender") ------------------------------------------------------------------

void CQorDateCombo::OnSelectDate()
{
    if (!IsFormViewOrDialog(::GetParent(m_hWnd)))
        m_bNoFocusNotify = 1;
    CDate dSavedMin, dSavedMax;
    CKalenderDlg::GetMinMaxDate(dSavedMin, dSavedMax);
    CKalenderDlg::SetMinMaxDate(m_dMin, m_dMax);
    // The field's date is corrected, with its warning, before the calendar opens: a warning box
    // shown as the calendar took the focus ran its own loop behind the calendar, and the keys the
    // calendar got went by its dialog keys (Escape, Return and Tab did nothing).
    CorrectShownDate(1);
    CDate dDate = m_dError;
    if (IsValid())
        GetValue(&dDate, 0);
    CKalenderDlg dlg(this);
    m_bCalendarOpen = true;
    int nResult = dlg.SelectDate(dDate);
    m_bCalendarOpen = false;
    CKalenderDlg::SetMinMaxDate(dSavedMin, dSavedMax);
    if (nResult == IDOK)
        TakeCalendarDate(dDate);
}

// A date the field refuses was dropped without a word: the calendar offered dates beyond a
// maximum before 1970, and the field kept its old date.
void CQorDateCombo::TakeCalendarDate(CDate date)
{
    UINT nWarning = 0;
    if (m_bReplace && date < m_dMin) {
        date = m_dMin;
        nWarning = IDS_QV_EDIT_DATE_TOO_SMALL;
    } else if (m_bReplace && date > m_dMax) {
        date = m_dMax;
        nWarning = IDS_QV_EDIT_DATE_TOO_BIG;
    }
    SetValue(date);
    MoveCursor(3, 0, 0);
    NotifyParent(EN_CHANGE);
    if (nWarning != 0 && !m_bNoWarning)
        ShowWarning(nWarning);
}

// ---- leaving the field --------------------------------------------------------------------------------

int CQorDateCombo::MayWarnLeaving(CWnd* pNewWnd) const
{
    HWND hNew = pNewWnd ? pNewWnd->GetSafeHwnd() : NULL;
    if (m_bNoWarning || hNew == NULL || ::GetWindowThreadProcessId(hNew, NULL) != ::GetCurrentThreadId())
        return 0;
    HWND hParent = ::GetParent(m_hWnd);
    HWND hNewParent = ::GetParent(hNew);
    return hParent == hNewParent || (hParent != NULL && ::GetParent(hParent) == hNewParent);
}

int CQorDateCombo::CorrectLeaving(CDate& d, int bWarn)
{
    int bCorrected = 0;
    int bReplace = m_bReplace;
    if (!d.IstGueltig()) {
        int nBehaviour = m_eInvalidBehaviour == eInvalidDefault ? s_eDefInvalidBehaviour : m_eInvalidBehaviour;
        UINT nMessage = IDS_QV_EDIT_DATE_INVALID;
        if (nBehaviour == eInvalidReplace) {
            d = m_dError;
            SetValue(d);
        } else if (nBehaviour == eInvalidEmpty) {
            d = CDate();
            SetValue(d);
            nMessage = IDS_QV_EDIT_DATE_INVALID_EMPTIED;
        } else if (nBehaviour == eInvalidKeep) {
            nMessage = IDS_QV_EDIT_DATE_INVALID_KEPT;
        }
        if (nBehaviour >= eInvalidReplace && nBehaviour <= eInvalidKeep)
            bReplace = 0;
        ReportWarning(bWarn, nMessage);
        bCorrected = 1;
    }
    if (bReplace && d < m_dMin) {
        d = m_dMin;
        SetValue(d);
        ReportWarning(bWarn, IDS_QV_EDIT_DATE_TOO_SMALL);
        bCorrected = 1;
    }
    if (bReplace && d > m_dMax) {
        d = m_dMax;
        SetValue(d);
        ReportWarning(bWarn, IDS_QV_EDIT_DATE_TOO_BIG);
        bCorrected = 1;
    }
    return bCorrected;
}

int CQorDateCombo::CorrectShownDate(int bWarn)
{
    CString strText;
    GetData(strText, 1);
    if (strText.IsEmpty())
        return 0;
    CDate dValue;
    GetValue(&dValue, 0);
    int bCorrected = CorrectLeaving(dValue, bWarn);
    // An invalid date kept as typed stays as it is.
    if (dValue.IstGueltig() || (QV_DATE)dValue == 0)
        SetValue(dValue);
    return bCorrected;
}

void CQorDateCombo::OnKillFocus(CWnd* pNewWnd)
{
    CQorEdit::OnKillFocus(pNewWnd);
    if (m_bDropDownOpen)
        return;
    // The focus the modal calendar takes stays there: a date corrected as it moved into the
    // calendar took it back, and the calendar had no keyboard focus (Escape, Return and the arrow
    // keys did nothing in it). The date was corrected and warned about before the calendar opened.
    int bCorrected = CorrectShownDate(m_bCalendarOpen ? 0 : MayWarnLeaving(pNewWnd));
    if (bCorrected && !m_bCalendarOpen)
        ::SetFocus(m_hWnd);
    else if (!m_bNoFocusNotify)
        NotifyParent(EN_KILLFOCUS);
}

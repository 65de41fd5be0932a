/*
 * Runs a modal calendar for picking a day or, in week mode, a calendar week, inside a date range
 * shared by every dialog of the class. A grid of 42 day buttons in six rows of seven, plus six
 * week buttons, is filled by SetMonatJahr. It writes into each button's text a colour code
 * character followed by the number, and OnDrawItemMsg reads that text back to paint the button and
 * frame the selected one. Keys reach the dialog as command ids posted by CKalenderButton. Each
 * accepted month or year change runs CheckMinMax before SetMonatJahr, and accepting goes through
 * SaveDate into m_cdatDate.
 */
#include "controls/calendar/KalenderDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include "../resources/QvTool/calendar_ids.h"
#include "controls/edit/QorDateCombo.h"
#include "controls/edit/QorIntEdit.h"
#include "foundation/util/wtools.h"

// These are static, so SetMinMaxDate and SetMinMaxJahr change the range for every later dialog.
CDate CKalenderDlg::m_dateMin(1, 1, 1900);
CDate CKalenderDlg::m_dateMax(31, 12, 2999);

namespace {
const COLORREF kDarkRed = 0x0000C0;

// Maps the code character at the start of a button's text to its text colour; unlisted codes are
// drawn black.
COLORREF CodeColour(int code)
{
    switch (code) {
    case CKalenderDlg::eCodeWoche: return 0xFFFFFF;
    case CKalenderDlg::eCodeAusserhalb: return 0x404040;
    case CKalenderDlg::eCodeSonntag: return kDarkRed;
    case 5: return 0x808000;
    case 6: return 0x008000;
    }
    return 0x000000;
}

bool IsCalendarButton(UINT id)
{
    return (id >= IDC_QV_KAL_TAG_ERSTER && id <= IDC_QV_KAL_TAG_LETZTER) ||
           (id >= IDC_QV_KAL_WOCHE_ERSTE && id <= IDC_QV_KAL_WOCHE_LETZTE);
}

// Keeps day and month in their fields and the year within [1900, 2999].
void Correct(CDate& date)
{
    // E.g. day 0 becomes 1, month 13 becomes 12 and year 1850 becomes 1900.
    date.m_bTag = date.m_bTag == 0 ? 1 : date.m_bTag > 31 ? 31 : date.m_bTag;
    date.m_bMonat = date.m_bMonat == 0 ? 1 : date.m_bMonat > 12 ? 12 : date.m_bMonat;
    date.m_uiJahr = date.m_uiJahr < 1900 ? 1900 : date.m_uiJahr > 2999 ? 2999 : date.m_uiJahr;
}

CDate MondayOf(CDate date)
{
    // Goes back Wochentag() - 1 days, e.g. 2 days for Wochentag 3. Like RowMonday, it treats
    // Wochentag 1 as the start of the week.
    date -= (short)(date.Wochentag() - 1);
    return date;
}
}

// ---- day and week buttons ------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CKalenderButton, CButton)
    ON_MESSAGE(WM_GETDLGCODE, OnGetDlgCode)
    ON_MESSAGE(WM_KEYDOWN, OnKeyDownMsg)
END_MESSAGE_MAP()

CKalenderButton::CKalenderButton() {}

CKalenderButton::~CKalenderButton() {}

// Painting is done by the dialog's WM_DRAWITEM handler, OnDrawItemMsg.
void CKalenderButton::DrawItem(LPDRAWITEMSTRUCT) {}

LRESULT CKalenderButton::OnGetDlgCode(WPARAM, LPARAM)
{
    // Asking for arrows keeps the dialog manager from using arrow keys to move the focus, so
    // OnKeyDownMsg receives them.
    return Default() | DLGC_WANTARROWS | DLGC_WANTCHARS;
}

LRESULT CKalenderButton::OnKeyDownMsg(WPARAM wParam, LPARAM)
{
    // Page Up and Page Down step a month, or a year with Ctrl, and arrows move the selection. The
    // command is posted to the dialog as WM_COMMAND with that id.
    const bool ctrl = ::GetKeyState(VK_CONTROL) < 0;
    UINT command = 0;
    switch (wParam) {
    case VK_PRIOR: command = ctrl ? eJahrZur : eMonatZur; break;
    case VK_NEXT: command = ctrl ? eJahrVor : eMonatVor; break;
    case VK_LEFT: command = eLeft; break;
    case VK_UP: command = eUp; break;
    case VK_RIGHT: command = eRight; break;
    case VK_DOWN: command = eDown; break;
    default: return Default();
    }
    ::PostMessageA(::GetParent(m_hWnd), WM_COMMAND, command, 0);
    return 0;
}

// ---- the dialog ----------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CKalenderDlg, CDialog3d)
    ON_CBN_SELCHANGE(IDC_QV_KAL_MONAT, OnChangeMonat)
    ON_COMMAND(IDC_QV_KAL_MONAT_VOR, OnMonatVor)
    ON_COMMAND(CKalenderButton::eMonatVor, OnMonatVor)
    ON_COMMAND(IDC_QV_KAL_MONAT_ZUR, OnMonatZur)
    ON_COMMAND(CKalenderButton::eMonatZur, OnMonatZur)
    ON_EN_CHANGE(IDC_QV_KAL_JAHR, OnChangeJahr)
    ON_COMMAND(IDC_QV_KAL_JAHR_VOR, OnJahrVor)
    ON_COMMAND(CKalenderButton::eJahrVor, OnJahrVor)
    ON_COMMAND(IDC_QV_KAL_JAHR_ZUR, OnJahrZur)
    ON_COMMAND(CKalenderButton::eJahrZur, OnJahrZur)
    ON_COMMAND(CKalenderButton::eUp, OnUp)
    ON_COMMAND(CKalenderButton::eDown, OnDown)
    ON_COMMAND(CKalenderButton::eLeft, OnLeft)
    ON_COMMAND(CKalenderButton::eRight, OnRight)
    ON_COMMAND(IDC_QV_KAL_UEBERNEHMEN, OnOK)
    ON_COMMAND(IDC_QV_KAL_ABBRECHEN, OnCancel)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_QV_KAL_TAG_ERSTER, IDC_QV_KAL_TAG_LETZTER, OnClickedTag)
    ON_CONTROL_RANGE(BN_DOUBLECLICKED, IDC_QV_KAL_TAG_ERSTER, IDC_QV_KAL_TAG_LETZTER, OnDoubleclickedTag)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_QV_KAL_WOCHE_ERSTE, IDC_QV_KAL_WOCHE_LETZTE, OnClickedKw)
    ON_CONTROL_RANGE(BN_DOUBLECLICKED, IDC_QV_KAL_WOCHE_ERSTE, IDC_QV_KAL_WOCHE_LETZTE, OnDoubleclickedKw)
    ON_MESSAGE(WM_DRAWITEM, OnDrawItemMsg)
END_MESSAGE_MAP()

CKalenderDlg::CKalenderDlg(CWnd* parent) : CDialog3d(IDD_QV_KALENDER, parent), m_cdatDate(0L)
{
    // A zero m_cdatDate means no date was given; OnInitDialog then takes the date combos' default.
    InitMembers();
}

CKalenderDlg::~CKalenderDlg() {}

void CKalenderDlg::InitMembers()
{
    m_nMonatIndex = -1;
    m_nKwRow = -1;
    // m_hBrush stays NULL until OnInitDialog, which lets OnChangeJahr ignore changes before the
    // dialog opens.
    m_hBrush = NULL;
    m_dwReserved = 0;
    m_nErsterTag = m_nLetzterTag = m_nWochentag = m_nTage = m_nErsteKw = 0;
    m_nModus = eModusDatum;
    m_nMonat = 0;
    m_lJahr = 0;
    m_nTag = 0;
}

short CKalenderDlg::SelectDate(CDate& date)
{
    m_nModus = eModusDatum;
    m_cdatDate = date;
    const short result = (short)DoModal();
    // The caller's date changes only when the dialog is accepted.
    if (result == IDOK)
        date = m_cdatDate;
    return result;
}

short CKalenderDlg::SelectWeek(CDate& date, short* week)
{
    // The date passed in is not read. On acceptance it becomes the chosen row's Monday, and *week
    // that Monday's calendar week.
    m_nModus = eModusWoche;
    const short result = (short)DoModal();
    if (result == IDOK) {
        date = m_cdatDate;
        if (week)
            *week = date.Kalenderwoche();
    }
    return result;
}

// The maximum's year is kept within the same years as the minimum's: raised to at least 1970, a
// maximum in 1959 let a date field's calendar offer days the field refuses.
void CKalenderDlg::SetMinMaxDate(CDate min, CDate max)
{
    m_dateMin = min;
    Correct(m_dateMin);
    m_dateMax = max;
    Correct(m_dateMax);
    // A maximum still below the minimum after correction is raised to it, leaving a range of one
    // day.
    if (m_dateMax < m_dateMin)
        m_dateMax = m_dateMin;
}

void CKalenderDlg::SetMinMaxJahr(short minYear, short maxYear)
{
    // The range becomes whole years. A minimum below 1900, or a maximum of 3000 or more, keeps
    // that end's old year; (1800, 2500) keeps the old minimum year and ends on the last day of
    // year 2500.
    if (maxYear < minYear)
        maxYear = minYear;
    m_dateMin.m_bTag = 1;
    m_dateMin.m_bMonat = 1;
    m_dateMax.m_bTag = 31;
    m_dateMax.m_bMonat = 12;
    if (minYear >= 1900)
        m_dateMin.m_uiJahr = (WORD)minYear;
    if (maxYear < 3000)
        m_dateMax.m_uiJahr = (WORD)maxYear;
}

void CKalenderDlg::GetMinMaxDate(CDate& min, CDate& max)
{
    min = m_dateMin;
    max = m_dateMax;
}

int CKalenderDlg::IstFeiertag(CDate)
{
    return 0;
}

void CKalenderDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog3d::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_QV_KAL_MONAT, m_nMonatIndex);
    // The year field is an integer edit; its window text is its mask, so the value goes
    // through the edit object. Writing only a changed year keeps its EN_CHANGE from looping.
    CQorIntEdit* year = dynamic_cast<CQorIntEdit*>(CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, IDC_QV_KAL_JAHR)));
    if (!year)
        return;
    long shown = 0;
    const int valid = year->GetValue(&shown, 0);
    // An invalid entry is read as year 0.
    if (pDX->m_bSaveAndValidate)
        m_lJahr = valid ? shown : 0;
    else if (!valid || shown != m_lJahr)
        year->SetValue(m_lJahr);
}

BOOL CKalenderDlg::OnInitDialog()
{
    // A system colour brush, used by the painting handlers; failing to get it aborts with a
    // resource exception.
    m_hBrush = ::GetSysColorBrush(COLOR_BTNFACE);
    if (!m_hBrush)
        AfxThrowResourceException();
    CDialog3d::OnInitDialog();
    if (m_cdatDate == 0L)
        m_cdatDate = CQorDateCombo::s_cdatDefaultDate;
    if (m_cdatDate < m_dateMin)
        m_cdatDate = m_dateMin;
    if (m_cdatDate > m_dateMax)
        m_cdatDate = m_dateMax;
    m_lJahr = m_cdatDate.m_uiJahr;
    m_nMonat = m_cdatDate.m_bMonat;
    m_nTag = m_cdatDate.m_bTag;
    for (int i = 0; i < 42; ++i)
        m_tage[i].SubclassDlgItem(IDC_QV_KAL_TAG_ERSTER + i, this);
    for (int i = 0; i < 6; ++i)
        m_wochen[i].SubclassDlgItem(IDC_QV_KAL_WOCHE_ERSTE + i, this);
    // Clamping comes first so the layout uses a month inside the range.
    CheckMinMax();
    SetMonatJahr();
    CComboBox box;
    // The temporary wrapper is detached before it goes out of scope, so the combo box window
    // stays.
    box.Attach(::GetDlgItem(m_hWnd, IDC_QV_KAL_MONAT));
    ComboMonat(&box, 0);
    box.Detach();
    m_nMonatIndex = m_nMonat - 1;
    UpdateData(FALSE);
    // The dialog is not shown yet: the dialog manager moves the focus once it is.
    if (HWND button = SelectedFocusTarget())
        PostMessage(WM_NEXTDLGCTL, (WPARAM)button, TRUE);
    return FALSE;
}

// ---- range ---------------------------------------------------------------------------------

bool CKalenderDlg::ClampToMax()
{
    // Returns true when the month shown is the maximum's month or later, after pulling it back
    // there. E.g. maximum at the end of year 2999: year 2999 month 5 gives false, month 12 gives
    // true.
    if (m_lJahr < m_dateMax.m_uiJahr)
        return false;
    m_lJahr = m_dateMax.m_uiJahr;
    if (m_nMonat < m_dateMax.m_bMonat)
        return false;
    m_nMonat = m_dateMax.m_bMonat;
    return true;
}

void CKalenderDlg::CheckMinMax()
{
    HWND next = ::GetDlgItem(m_hWnd, IDC_QV_KAL_MONAT_VOR);
    HWND prev = ::GetDlgItem(m_hWnd, IDC_QV_KAL_MONAT_ZUR);
    // Next is disabled at the range's last month and previous at its first.
    bool nextOn = !ClampToMax(), prevOn = true;
    if (m_lJahr <= m_dateMin.m_uiJahr) {
        m_lJahr = m_dateMin.m_uiJahr;
        if (m_nMonat <= m_dateMin.m_bMonat) {
            m_nMonat = m_dateMin.m_bMonat;
            prevOn = false;
        }
    }
    // Taken up to the first year of the range, the month may lie past its last month: the month
    // before January 2024 in a range of that January was December 2024, where no day is offered.
    if (ClampToMax())
        nextOn = false;
    if (next)
        ::EnableWindow(next, nextOn);
    if (prev)
        ::EnableWindow(prev, prevOn);
}

CDate CKalenderDlg::RowMonday(int row) const
{
    // Row 0 starts on the Monday on or before the 1st. E.g. for a month whose 1st has Wochentag 3,
    // row 0 starts two days before the 1st and row 1 on the 6th.
    CDate first(1, m_nMonat, (short)m_lJahr);
    first += (short)(row * 7 - (m_nWochentag - 1));
    return first;
}

int CKalenderDlg::UsedRows() const
{
    // Rounds (leading days + days) / 7 up. A 31-day month starting on Wochentag 7 gives (6 + 31 +
    // 6) / 7 = 6 rows; 28 days from Wochentag 1 gives 4.
    return (m_nWochentag - 1 + m_nTage + 6) / 7;
}

bool CKalenderDlg::RowInRange(int row) const
{
    const CDate monday = RowMonday(row);
    // Comparing Mondays makes the weeks holding the first and last allowed days count as inside.
    return !(monday < MondayOf(m_dateMin)) && !(monday > MondayOf(m_dateMax));
}

// ---- month layout --------------------------------------------------------------------------

void CKalenderDlg::SetMonatJahr()
{
    const CDate first(1, m_nMonat, (short)m_lJahr);
    CDate nextFirst = first;
    nextFirst.AddMonat(1);
    m_nTage = (short)(nextFirst - first);
    m_nWochentag = first.Wochentag();
    // The minimum's day applies whenever the 1st lies before the minimum, which fits only the
    // minimum's own month. This relies on CheckMinMax having run first.
    m_nErsterTag = first < m_dateMin ? m_dateMin.m_bTag : 1;
    m_nLetzterTag = nextFirst > m_dateMax ? m_dateMax.m_bTag : m_nTage;
    if (m_nTag < m_nErsterTag)
        m_nTag = m_nErsterTag;
    for (UINT id = IDC_QV_KAL_TAG_ERSTER; id <= IDC_QV_KAL_TAG_LETZTER; ++id) {
        // A button's day is its id minus 149 minus the 1st's Wochentag; SelectedButton and
        // OnClickedTag use the same offset.
        const int day = (int)id - 149 - m_nWochentag;
        HWND button = ::GetDlgItem(m_hWnd, id);
        if (day < 1 || day > m_nTage) {
            ::ShowWindow(button, SW_HIDE);
            continue;
        }
        const CDate date((short)day, m_nMonat, (short)m_lJahr);
        // The last column of each row, or a holiday, gets the Sunday code.
        int code = ((id - IDC_QV_KAL_TAG_ERSTER) % 7 == 6 || IstFeiertag(date)) ? eCodeSonntag : eCodeTag;
        // Days outside the range are disabled and coded as outside. Days inside are clickable only
        // in date mode.
        if (date < m_dateMin || date > m_dateMax) {
            ::EnableWindow(button, FALSE);
            code = eCodeAusserhalb;
        } else {
            ::EnableWindow(button, m_nModus == eModusDatum);
        }
        char text[8];
        // The code character comes first, then the day number; OnDrawItemMsg splits them again.
        sprintf(text, "%c%d", code, day);
        ::ShowWindow(button, SW_SHOW);
        ::SetWindowTextA(button, text);
    }
    const int rows = UsedRows();
    for (int r = 0; r < 6; ++r) {
        HWND button = ::GetDlgItem(m_hWnd, IDC_QV_KAL_WOCHE_ERSTE + r);
        if (r >= rows) {
            ::ShowWindow(button, SW_HIDE);
            continue;
        }
        // Each row shows the calendar week of its Monday; row 0's week is kept in m_nErsteKw.
        const short week = RowMonday(r).Kalenderwoche();
        if (r == 0)
            m_nErsteKw = week;
        const bool inside = RowInRange(r);
        ::EnableWindow(button, inside && m_nModus == eModusWoche);
        char text[8];
        sprintf(text, "%c%d", inside ? eCodeWoche : eCodeAusserhalb, week);
        ::ShowWindow(button, SW_SHOW);
        ::SetWindowTextA(button, text);
    }
    if (m_nModus == eModusWoche) {
        // Keeps the chosen row, capped to the rows used, or takes the row holding m_nTag:
        // Wochentag 3 and day 10 give (10 + 1) / 7 = row 1. A row outside the range gives way to
        // the nearest inside, trying later rows first at each distance.
        short row = m_nKwRow < 0 ? (short)((m_nTag + m_nWochentag - 2) / 7) : std::min<short>(m_nKwRow, rows - 1);
        for (int d = 0; d < rows && !RowInRange(row); ++d) {
            if (row + d < rows && RowInRange(row + d))
                row = (short)(row + d);
            else if (row - d >= 0 && RowInRange(row - d))
                row = (short)(row - d);
        }
        m_nKwRow = row;
        InvalidateButton(IDC_QV_KAL_WOCHE_ERSTE + row);
    } else {
        m_nKwRow = -1;
    }
    // A day past the last selectable one is pulled back, repainting the old and the new selection.
    if (m_nTag > m_nLetzterTag) {
        InvalidateButton(SelectedButton());
        m_nTag = m_nLetzterTag;
        InvalidateButton(SelectedButton());
    }
    m_nMonatIndex = m_nMonat - 1;
    HWND box = ::GetDlgItem(m_hWnd, IDC_QV_KAL_MONAT);
    if (box)
        ::SendMessageA(box, CB_SETCURSEL, m_nMonatIndex, 0);
    SetTitel();
}

void CKalenderDlg::SetTitel()
{
    CString title;
    if (m_nModus == eModusWoche && m_nKwRow >= 0) {
        const CDate monday = RowMonday(m_nKwRow);
        const short week = monday.Kalenderwoche();
        CDate later = monday;
        later += 7;
        // Weeks 52 and 53 take their Monday's year; others take the year a week later. So week 1
        // starting in late December shows the new year.
        const int year = week >= 52 ? monday.m_uiJahr : later.m_uiJahr;
        title.Format("Kalenderwoche %d, %4d", week, year);
    } else {
        const CDate date(m_nTag, m_nMonat, (short)m_lJahr);
        char text[QV_DATE_STRLEN + 1];
        date.String(text, QV_DATE_MONTHNAME | QV_DATE_FULLYEAR);
        title = GetNameOfDay(date.Wochentag(), 0) + ", " + text;
    }
    SetWindowText(title);
}

// ---- painting ------------------------------------------------------------------------------

UINT CKalenderDlg::SelectedButton() const
{
    // In week mode with no row chosen there is no selected button (0).
    if (m_nModus == eModusWoche)
        return m_nKwRow < 0 ? 0 : IDC_QV_KAL_WOCHE_ERSTE + m_nKwRow;
    return 149 + m_nWochentag + m_nTag;
}

void CKalenderDlg::InvalidateButton(UINT id)
{
    HWND button = id ? ::GetDlgItem(m_hWnd, id) : NULL;
    if (button)
        ::InvalidateRect(button, NULL, TRUE);
}

LRESULT CKalenderDlg::OnDrawItemMsg(WPARAM wParam, LPARAM lParam)
{
    const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    // Only calendar buttons on whole redraws are painted here; everything else gets the default
    // handling.
    if (!IsCalendarButton((UINT)wParam) || !(item->itemAction & ODA_DRAWENTIRE))
        return Default();
    RECT rc = item->rcItem;
    ::FillRect(item->hDC, &rc, m_hBrush);
    // Nine bytes hold the code character, the number and the terminating zero.
    char text[9] = "";
    ::GetWindowTextA(item->hwndItem, text, sizeof(text));
    if (text[0]) {
        HGDIOBJ oldFont = ::SelectObject(item->hDC, GetSmallFont()->m_hObject ? (HFONT)GetSmallFont()->m_hObject
                                                                              : (HFONT)::GetStockObject(DEFAULT_GUI_FONT));
        ::SetBkMode(item->hDC, TRANSPARENT);
        ::SetTextColor(item->hDC, CodeColour(text[0]));
        // The text sits one pixel below centre.
        RECT textRect = rc;
        ::OffsetRect(&textRect, 0, 1);
        ::DrawTextA(item->hDC, text + 1, -1, &textRect, DT_CENTER | DT_VCENTER);
        ::SelectObject(item->hDC, oldFont);
    }
    // The selected button gets a dark red frame, made and deleted on each paint.
    if ((UINT)wParam == SelectedButton()) {
        HBRUSH frame = ::CreateSolidBrush(kDarkRed);
        ::FrameRect(item->hDC, &rc, frame);
        ::DeleteObject(frame);
    }
    return TRUE;
}

HBRUSH CKalenderDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    const int id = pWnd ? ::GetDlgCtrlID(pWnd->m_hWnd) : 0;
    // Six day labels from Monday on, the Sunday label and the week column's label and frame get
    // the face brush with transparent text. The Sunday label is drawn dark red and the week label
    // white.
    const bool head = (id >= IDC_QV_KAL_MONTAG && id < IDC_QV_KAL_MONTAG + 6) || id == IDC_QV_KAL_SONNTAG ||
                      id == IDC_QV_KAL_KW || id == IDC_QV_KAL_KW_RAHMEN;
    if (!head || !m_hBrush)
        return CDialog3d::OnCtlColor(pDC, pWnd, nCtlColor);
    ::SetBkMode(pDC->m_hDC, TRANSPARENT);
    if (id == IDC_QV_KAL_SONNTAG)
        ::SetTextColor(pDC->m_hDC, kDarkRed);
    else if (id == IDC_QV_KAL_KW)
        ::SetTextColor(pDC->m_hDC, 0xFFFFFF);
    return m_hBrush;
}

BOOL CKalenderDlg::OnEraseBkgnd(CDC* pDC)
{
    if (!m_hBrush)
        return CDialog3d::OnEraseBkgnd(pDC);
    RECT rc;
    ::GetClientRect(m_hWnd, &rc);
    ::FillRect(pDC->m_hDC, &rc, m_hBrush);
    return TRUE;
}

// ---- choosing ------------------------------------------------------------------------------

HWND CKalenderDlg::SelectedFocusTarget() const
{
    HWND button = ::GetDlgItem(m_hWnd, SelectedButton());
    // Focus goes only to a selected button that is visible and enabled.
    const bool shown = button && (::GetWindowLongA(button, GWL_STYLE) & WS_VISIBLE);
    return shown && ::IsWindowEnabled(button) ? button : NULL;
}

void CKalenderDlg::FocusSelected()
{
    if (HWND button = SelectedFocusTarget())
        ::SetFocus(button);
}

void CKalenderDlg::SelectDay(short day)
{
    // Invalidating before and after repaints both the old and the new selected frame.
    InvalidateButton(SelectedButton());
    m_nTag = day;
    InvalidateButton(SelectedButton());
    SetTitel();
}

void CKalenderDlg::SelectRow(short row)
{
    InvalidateButton(SelectedButton());
    m_nKwRow = row;
    InvalidateButton(SelectedButton());
    SetTitel();
}

void CKalenderDlg::OnClickedTag(UINT id)
{
    if (m_nModus == eModusWoche) {
        // In week mode a day click selects its row; e.g. the ninth day button (index 8) is row 1.
        OnClickedKw(IDC_QV_KAL_WOCHE_ERSTE + (id - IDC_QV_KAL_TAG_ERSTER) / 7);
        return;
    }
    SelectDay((short)(id - 149 - m_nWochentag));
}

void CKalenderDlg::OnClickedKw(UINT id)
{
    SelectRow((short)(id - IDC_QV_KAL_WOCHE_ERSTE));
}

void CKalenderDlg::OnDoubleclickedTag(UINT id)
{
    // A double click selects and accepts at once.
    OnClickedTag(id);
    OnSpeichern();
}

void CKalenderDlg::OnDoubleclickedKw(UINT id)
{
    OnClickedKw(id);
    OnSpeichern();
}

void CKalenderDlg::MoveDay(int step, bool towardsStart)
{
    const short limit = towardsStart ? m_nErsterTag : m_nLetzterTag;
    // At the first or last selectable day the key moves the focus to the previous or next control
    // instead.
    if (m_nTag == limit) {
        SendMessage(WM_NEXTDLGCTL, towardsStart ? 1 : 0, 0);
        return;
    }
    // A step past the limit stops at it: day 3, first day 1 and Up (-7) give -4, clamped to 1.
    short day = (short)(m_nTag + step);
    if (towardsStart ? day < limit : day > limit)
        day = limit;
    SelectDay(day);
    FocusSelected();
}

void CKalenderDlg::MoveWeek(bool towardsStart)
{
    const int rows = UsedRows();
    const short row = (short)(m_nKwRow + (towardsStart ? -1 : 1));
    // A row outside the used rows or the range also hands the focus on.
    if (row < 0 || row >= rows || !RowInRange(row)) {
        SendMessage(WM_NEXTDLGCTL, towardsStart ? 1 : 0, 0);
        return;
    }
    SelectRow(row);
    FocusSelected();
}

void CKalenderDlg::OnLeft()
{
    m_nModus == eModusWoche ? MoveWeek(true) : MoveDay(-1, true);
}

void CKalenderDlg::OnRight()
{
    m_nModus == eModusWoche ? MoveWeek(false) : MoveDay(1, false);
}

void CKalenderDlg::OnUp()
{
    m_nModus == eModusWoche ? MoveWeek(true) : MoveDay(-7, true);
}

void CKalenderDlg::OnDown()
{
    m_nModus == eModusWoche ? MoveWeek(false) : MoveDay(7, false);
}

void CKalenderDlg::AfterMonthChange()
{
    // Clamps, shows the month and year, lays out the grid, then focuses the selected button.
    CheckMinMax();
    m_nMonatIndex = m_nMonat - 1;
    UpdateData(FALSE);
    SetMonatJahr();
    FocusSelected();
}

void CKalenderDlg::OnMonthStep(int months)
{
    // Counts in whole months: January of year 2000 minus one gives 2000*12 + 0 - 1 = 23999, which
    // is year 1999 and month 23999 % 12 + 1 = 12.
    int index = (int)m_lJahr * 12 + (m_nMonat - 1) + months;
    m_lJahr = index / 12;
    m_nMonat = (short)(index % 12 + 1);
    AfterMonthChange();
}

void CKalenderDlg::OnMonatVor()
{
    OnMonthStep(1);
}

void CKalenderDlg::OnMonatZur()
{
    OnMonthStep(-1);
}

void CKalenderDlg::OnJahrVor()
{
    OnMonthStep(12);
}

void CKalenderDlg::OnJahrZur()
{
    OnMonthStep(-12);
}

void CKalenderDlg::OnChangeMonat()
{
    // Reads the combo index, writes back the possibly clamped month and lays out again.
    UpdateData(TRUE);
    m_nMonat = (short)(m_nMonatIndex + 1);
    CheckMinMax();
    UpdateData(FALSE);
    SetMonatJahr();
}

void CKalenderDlg::OnChangeJahr()
{
    if (!m_hBrush)
        return;  // the dialog has not opened yet
    // A year being typed ("2", "20") lies outside the range: the month shown stays, and
    // with it the date that accepting takes.
    const long shownYear = m_lJahr;
    const short shownMonth = m_nMonat;
    UpdateData(TRUE);
    if (m_lJahr < m_dateMin.m_uiJahr || m_lJahr > m_dateMax.m_uiJahr) {
        m_lJahr = shownYear;
        m_nMonat = shownMonth;
        return;
    }
    CheckMinMax();
    UpdateData(FALSE);
    SetMonatJahr();
}

void CKalenderDlg::SaveDate()
{
    // In week mode the result is the chosen row's Monday, which may lie in the previous month.
    // With no row chosen, the shown day is used.
    if (m_nModus == eModusWoche && m_nKwRow >= 0) {
        const CDate monday = RowMonday(m_nKwRow);
        m_nTag = monday.m_bTag;
        m_nMonat = monday.m_bMonat;
        m_lJahr = monday.m_uiJahr;
    }
    m_cdatDate = CDate(m_nTag, m_nMonat, (short)m_lJahr);
}

void CKalenderDlg::OnOK()
{
    OnSpeichern();
}

void CKalenderDlg::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CKalenderDlg::OnSpeichern()
{
    // SaveDate runs before EndDialog so SelectDate and SelectWeek read the chosen date.
    SaveDate();
    EndDialog(IDOK);
}

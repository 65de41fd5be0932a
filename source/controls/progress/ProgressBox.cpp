// The caller-driven progress box.
#include "controls/progress/ProgressBox.h"
#include "foundation/dialog/ddx.h"

#include <windowsx.h>
#include "../../../resources/QvTool/progress_ids.h"

namespace {

const UINT kOptionBits = 0x0F;
const UINT kAlignmentBits = 0xC00;
const UINT kAlignTemplate = 0x400;
const UINT kBarRange = 100;

} // namespace

BEGIN_MESSAGE_MAP(CProgressBox, CDialog3d)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CProgressBox::CProgressBox(CWnd* parent)
    : CDialog3d(IDD_QV_PROGRESSBOX, parent), m_pParent(parent), m_nOptions(0), m_nAlignment(0), m_nMin(0), m_nMax(0),
      m_nStep(1), m_nCurrent(0), m_dShownMin(0), m_dShownMax(0), m_dShownCurrent(0), m_bExchangeLimits(true),
      m_nState(Running), m_crBar(::GetSysColor(COLOR_HIGHLIGHT)), m_crPercentage(::GetSysColor(COLOR_HIGHLIGHTTEXT))
{
}

CProgressBox::~CProgressBox()
{
    if (m_hWnd != NULL)
        DestroyWindow();
}

void CProgressBox::Initialize(const char* text, const char* caption, UINT flags, short min, short max, short step)
{
    m_strText = text != NULL ? text : "";
    m_strCaption = caption != NULL ? caption : "";
    if (m_strCaption.IsEmpty())
        m_strCaption = AfxGetAppName() != NULL ? AfxGetAppName() : "";
    m_nOptions = flags & kOptionBits;
    m_nAlignment = flags & kAlignmentBits;
    m_nMin = min;
    m_nMax = max;
    m_nStep = step;
    m_nCurrent = min;
    m_nState = Running;
    m_bExchangeLimits = true;
    if (!Create(IDD_QV_PROGRESSBOX, m_pParent))
        return;
    SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    UpdateWindow();
    ShowWindow(SW_SHOW);
    SetCapture();
    MessageLoop();
}

void CProgressBox::Initialize(UINT textId, UINT captionId, UINT flags, short min, short max, short step)
{
    CString text, caption;
    if (textId != 0)
        text.LoadString(textId);
    if (captionId != 0)
        caption.LoadString(captionId);
    Initialize((const char*)text, (const char*)caption, flags, min, max, step);
}

short CProgressBox::ProgressPos()
{
    if (m_hWnd == NULL || !::IsWindow(m_hWnd))
        return Cancelled;
    MessageLoop();
    if (m_hWnd == NULL)
        return Cancelled;
    if (!(m_nOptions & NoBar))
        AdvanceBar();
    return (m_nOptions & NoCancel) ? Running : m_nState;
}

short CProgressBox::ProgressPos(double value)
{
    if ((m_nOptions & ShowValues) && m_hWnd != NULL) {
        m_dShownCurrent = value;
        UpdateData(FALSE);
    }
    return ProgressPos();
}

void CProgressBox::AdvanceBar()
{
    m_nCurrent = (short)(m_nCurrent + m_nStep);
    if (m_nMax <= m_nMin) {
        // An empty range has nothing to divide: empty until a step reaches its end, then full.
        m_bar.SetPosition(m_nCurrent >= m_nMax ? 1 : 0);
        return;
    }
    if (m_nCurrent >= m_nMin && m_nCurrent <= m_nMax)
        m_bar.SetPosition((UINT)(m_nCurrent - m_nMin));
}

void CProgressBox::ShowMinMax(double min, double max)
{
    m_dShownMin = min;
    m_dShownMax = max;
    m_dShownCurrent = min;
    m_bExchangeLimits = true;
    if (m_hWnd != NULL)
        UpdateData(FALSE);
}

void CProgressBox::SetColors(COLORREF bar, COLORREF percentage)
{
    m_crBar = bar;
    m_crPercentage = percentage;
}

void CProgressBox::SetBtnText(char* text)
{
    m_strButton = text != NULL ? text : "";
    if (m_hWnd != NULL)
        SetDlgItemText(IDCANCEL, m_strButton);
}

void CProgressBox::OnCancel()
{
    m_nState = Cancelled;
}

BOOL CProgressBox::OnInitDialog()
{
    CDialog3d::OnInitDialog();
    GetDlgItem(IDC_QV_PROGRESS_ICON)->ShowWindow(SW_HIDE);
    SetUpBar();
    SetUpFields();
    if (m_nOptions & NoCancel)
        CutOffCancel();
    UpdateData(FALSE);
    return TRUE;
}

void CProgressBox::SetUpBar()
{
    m_bar.Init(IDC_QV_PROGRESS_BAR, this, kBarRange, m_crBar, m_crPercentage, 0, 0);
    if (m_nOptions & NoBar) {
        m_nOptions &= ~ShowValues;
        m_bar.ShowWindow(SW_HIDE);
        CRect text, values;
        GetDlgItem(IDC_QV_PROGRESS_TEXT)->GetWindowRect(&text);
        GetDlgItem(IDC_QV_PROGRESS_MIN)->GetWindowRect(&values);
        ScreenToClient(&text);
        ScreenToClient(&values);
        GetDlgItem(IDC_QV_PROGRESS_TEXT)->MoveWindow(text.left, text.top, text.Width(), values.top - text.top);
        return;
    }
    bool empty = m_nMax <= m_nMin;
    // The bar counts from the minimum: it shows (count - min) / (max - min).
    m_bar.SetRange(0, empty ? 1 : (UINT)(m_nMax - m_nMin));
    m_bar.SetPosition(0);
    m_bar.DisplayPercentage((m_nOptions & Percentage) != 0);
}

void CProgressBox::SetUpFields()
{
    if (!(m_nOptions & ShowValues)) {
        GetDlgItem(IDC_QV_PROGRESS_MIN)->ShowWindow(SW_HIDE);
        GetDlgItem(IDC_QV_PROGRESS_CURRENT)->ShowWindow(SW_HIDE);
        GetDlgItem(IDC_QV_PROGRESS_MAX)->ShowWindow(SW_HIDE);
    }
    GetDlgItem(IDC_QV_PROGRESS_EXTRA)->ShowWindow(SW_HIDE);
    CWnd* text = GetDlgItem(IDC_QV_PROGRESS_TEXT);
    text->SetWindowText(m_strText);
    if (!m_strButton.IsEmpty())
        SetDlgItemText(IDCANCEL, m_strButton);
    if (m_nAlignment != kAlignTemplate)
        text->ModifyStyle(SS_TYPEMASK, m_nAlignment == 0 ? SS_CENTER : SS_RIGHT);
    SetWindowText(m_strCaption);
}

void CProgressBox::CutOffCancel()
{
    CRect box, button;
    GetWindowRect(&box);
    GetDlgItem(IDCANCEL)->GetWindowRect(&button);
    GetDlgItem(IDCANCEL)->ShowWindow(SW_HIDE);
    SetWindowPos(NULL, 0, 0, box.Width(), button.top - box.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CenterWindow();
}

void CProgressBox::DoDataExchange(CDataExchange* pDX)
{
    CDialog3d::DoDataExchange(pDX);
    if (!(m_nOptions & ShowValues))
        return;
    DDX_StaticDouble(pDX, IDC_QV_PROGRESS_CURRENT, m_dShownCurrent);
    if (m_bExchangeLimits) {
        DDX_StaticDouble(pDX, IDC_QV_PROGRESS_MIN, m_dShownMin);
        DDX_StaticDouble(pDX, IDC_QV_PROGRESS_MAX, m_dShownMax);
        m_bExchangeLimits = false;
    }
}

bool CProgressBox::IsCancelInput(const MSG& msg) const
{
    if (msg.message == WM_KEYDOWN)
        return msg.wParam == VK_ESCAPE || msg.wParam == VK_SPACE;
    if (msg.message != WM_LBUTTONDOWN || msg.hwnd == NULL)
        return false;
    POINT point = {GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    ::MapWindowPoints(msg.hwnd, m_hWnd, &point, 1);
    HWND button = ::GetDlgItem(m_hWnd, IDCANCEL);
    if (button == NULL || !::IsWindowVisible(button))
        return false;
    RECT rect;
    ::GetWindowRect(button, &rect);
    ::MapWindowPoints(NULL, m_hWnd, (POINT*)&rect, 2);
    return ::PtInRect(&rect, point) != FALSE;
}

void CProgressBox::MessageLoop()
{
    MSG msg;
    while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // The application ends: the caller's loop is to stop as on Cancel (a box without
            // Cancel runs to its end), and the host's own loop must still see the request.
            m_nState = Cancelled;
            ::PostQuitMessage((int)msg.wParam);
            return;
        }
        if (IsCancelInput(msg)) {
            m_nState = Cancelled;
            continue;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

void CProgressBox::OnDestroy()
{
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    CDialog3d::OnDestroy();
}

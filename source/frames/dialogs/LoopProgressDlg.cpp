#include "frames/dialogs/LoopProgressDlg.h"

IMPLEMENT_DYNAMIC(CLoopProgressDlg, CBaseProgressDlg)

namespace {
const int kIdLeft = 101;
const int kIdRight = 102;
const int kIdPicture = 105;
const int kRightMargin = 4;
const DWORD kAnimateStyle = 0x50000002; // child, visible, transparent
const int kStripColumns = 7;             // columns of an animated bitmap strip
const int kEndlessSteps = 0x7FFF;

CRect ChildRect(CWnd* parent, int id)
{
    CRect rc(0, 0, 0, 0);
    HWND child = ::GetDlgItem(parent->m_hWnd, id);
    if (child == NULL) return rc;
    ::GetWindowRect(child, &rc);
    ::MapWindowPoints(NULL, parent->m_hWnd, (POINT*)&rc, 2);
    return rc;
}

void Place(CWnd* parent, int id, const CRect& rc, bool show)
{
    HWND child = ::GetDlgItem(parent->m_hWnd, id);
    if (child == NULL) return;
    ::SetWindowPos(child, NULL, rc.left, rc.top, rc.Width(), rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    ::ShowWindow(child, show ? SW_SHOWNA : SW_HIDE);
}
} // namespace

CLoopProgressDlg::CLoopProgressDlg(CWnd* pParent)
    : CBaseProgressDlg(pParent), m_pAnimate(NULL), m_nLines(1)
{
    m_dwStyle = StyleRightColumn | StyleBlankLine | StyleCancel | StylePicture;
    m_left.SetSize(1);
    m_right.SetSize(1);
}

CLoopProgressDlg::~CLoopProgressDlg()
{
    DeleteAnimation();
}

BOOL CLoopProgressDlg::Create(CWnd* pParent)
{
    return CBaseProgressDlg::Create(IDD, pParent);
}

void CLoopProgressDlg::DeleteAnimation()
{
    if (m_pAnimate == NULL) return;
    if (m_pAnimate->GetSafeHwnd() != NULL) m_pAnimate->DestroyWindow();
    delete m_pAnimate;
    m_pAnimate = NULL;
}

BOOL CLoopProgressDlg::OnInitDialog()
{
    CBaseProgressDlg::OnInitDialog();
    if (::GetDlgItem(m_hWnd, kIdPicture) != NULL) m_picture.SubclassDlgItem(kIdPicture, this);
    m_left.RemoveAll();
    m_right.RemoveAll();
    m_left.SetSize(1);
    m_right.SetSize(1);
    m_nLines = 1;
    m_bCancelled = 0;
    m_rcText = ChildRect(this, kIdLeft);
    if (CWnd* right = GetDlgItem(kIdRight)) right->SetFont(GetFont(), FALSE);
    m_rcCancel = ChildRect(this, IDCANCEL);
    GetClientRect(&m_rcClient);
    if (CWnd* cancel = GetDlgItem(IDCANCEL)) cancel->SetFocus();
    DWORD style = m_dwStyle;
    m_dwStyle = ~style;
    SetDlgStyle(style);
    return FALSE;
}

void CLoopProgressDlg::OnDestroy()
{
    DeleteAnimation();
    CBaseProgressDlg::OnDestroy();
}

void CLoopProgressDlg::SetDlgStyle(DWORD style)
{
    if (style == m_dwStyle) return;
    if (!(style & StyleAnimated)) m_picture.Animate(-1, 0, 0, 0);
    m_dwStyle = style;
    m_picture.SetBitmapColumns((style & StyleAnimated) ? kStripColumns : 1);
    if (m_hWnd == NULL) return;
    FitPicture();
    Layout();
}

// The picture button takes the size of one cell of its bitmap (nothing without a bitmap).
void CLoopProgressDlg::FitPicture()
{
    if (m_picture.GetSafeHwnd() != NULL) m_picture.SizeToContent();
}

int CLoopProgressDlg::SetText(const char* text, int leftColumn, int line)
{
    int id = leftColumn ? kIdLeft : kIdRight;
    if (m_hWnd == NULL || ::GetDlgItem(m_hWnd, id) == NULL || line < 0) return 0;
    CStringArray& lines = leftColumn ? m_left : m_right;
    CString value(text != NULL ? text : "");
    if (line < m_nLines && lines[line] == value) return 1;
    bool grew = line >= m_nLines;
    if (grew) {
        m_nLines = line + 1;
        m_left.SetSize(m_nLines);
        m_right.SetSize(m_nLines);
    }
    lines[line] = value;
    ShowColumn(leftColumn);
    if (grew) Layout();
    return 1;
}

void CLoopProgressDlg::ShowColumn(int leftColumn)
{
    const CStringArray& lines = leftColumn ? m_left : m_right;
    CString all;
    for (int i = 0; i < m_nLines; i++) {
        if (i > 0 && (m_dwStyle & StyleBlankLine)) all += "\n";
        all += lines[i];
        all += "\n";
    }
    SetDlgItemText(leftColumn ? kIdLeft : kIdRight, all);
}

void CLoopProgressDlg::SetTextCount(int count)
{
    if (count == 0) {
        m_nLines = 1;
        m_left.RemoveAll();
        m_right.RemoveAll();
        m_left.SetSize(1);
        m_right.SetSize(1);
    } else if (count != m_nLines && count > 0) {
        m_nLines = count;
        m_left.SetSize(count);
        m_right.SetSize(count);
    } else {
        return;
    }
    if (m_hWnd == NULL) return;
    ShowColumn(1);
    ShowColumn(0);
    Layout();
}

void CLoopProgressDlg::ResetProgress()
{
    CBaseProgressDlg::ResetProgress();
    StopAnimation();
}

void CLoopProgressDlg::IncrementProgress(int step)
{
    CBaseProgressDlg::IncrementProgress(step);
    if (m_nProgress == 1) StartAnimation();
    IsCancelled();
}

// The AVI plays from its first to its last frame for ever; without one, an animated strip
// runs over its seven columns.
void CLoopProgressDlg::StartAnimation()
{
    if (m_pAnimate != NULL && m_pAnimate->GetSafeHwnd() != NULL)
        m_pAnimate->Play(0, (UINT)-1, (UINT)-1);
    else if (m_pAnimate == NULL && (m_dwStyle & StyleAnimated) && m_picture.GetSafeHwnd() != NULL)
        m_picture.Animate(m_nAnimationInterval, kEndlessSteps, 0, kStripColumns - 1);
}

void CLoopProgressDlg::StopAnimation()
{
    if (m_pAnimate != NULL && m_pAnimate->GetSafeHwnd() != NULL)
        m_pAnimate->Stop();
    else
        m_picture.Animate(-1, 0, 0, 0);
}

int CLoopProgressDlg::SetPicture(const char* name, int avi, CSize* size)
{
    if (avi && (m_pAnimate != NULL || ::FindResourceA(AfxFindResourceHandle(name, "AVI"), name, "AVI") != NULL))
        return CreateAnimation(name, size);
    if (m_picture.GetSafeHwnd() == NULL) return 0;
    CRect before = ChildRect(this, kIdPicture);
    CString text("|(-E+S)");
    text += name;
    m_picture.SetWindowText(text);
    FitPicture();
    if (ChildRect(this, kIdPicture) != before) Layout();
    return 0;
}

int CLoopProgressDlg::CreateAnimation(const char* name, CSize* size)
{
    if (m_pAnimate == NULL) {
        HWND placeholder = ::GetDlgItem(m_hWnd, kIdPicture);
        if (placeholder == NULL) return 0;
        CRect rc = ChildRect(this, kIdPicture);
        if (size != NULL) rc = CRect(rc.TopLeft(), *size);
        if (m_picture.GetSafeHwnd() != NULL)
            m_picture.DestroyWindow();
        else
            ::DestroyWindow(placeholder);
        m_pAnimate = new CAnimateCtrl;
        if (!m_pAnimate->Create(kAnimateStyle, rc, this, kIdPicture)) {
            DeleteAnimation();
            return 0;
        }
    }
    BOOL opened = m_pAnimate->Open(name);
    Layout();
    return opened ? 1 : 0;
}

void CLoopProgressDlg::Layout()
{
    bool twoColumns = (m_dwStyle & StyleRightColumn) != 0;
    bool withCancel = (m_dwStyle & StyleCancel) != 0;
    bool withPicture = (m_dwStyle & StylePicture) != 0;
    CRect client;
    GetClientRect(&client);

    int rows = (m_dwStyle & StyleBlankLine) ? 2 * m_nLines - 1 : m_nLines;
    int textHeight = rows * m_rcText.Height();
    CRect picture = ChildRect(this, kIdPicture);
    CRect left = m_rcText;
    left.left = withPicture ? picture.left + picture.right : picture.left;
    if (!twoColumns) left.right = client.right - kRightMargin;
    left.bottom = left.top + textHeight;
    CRect right = ChildRect(this, kIdRight);
    right.top = left.top;
    right.bottom = left.bottom;
    right.right = client.right - kRightMargin;
    Place(this, kIdLeft, left, true);
    Place(this, kIdRight, right, twoColumns);

    int contentBottom = left.bottom;
    if (withPicture) {
        int top = left.top + (textHeight - picture.Height()) / 2;
        if (top < m_rcText.top) top = m_rcText.top;
        picture.OffsetRect(0, top - picture.top);
        if (picture.bottom > contentBottom) contentBottom = picture.bottom;
    }
    Place(this, kIdPicture, picture, withPicture);

    int gapAboveCancel = m_rcCancel.top - m_rcText.bottom;
    CRect cancel(0, 0, m_rcCancel.Width(), m_rcCancel.Height());
    cancel.OffsetRect((client.Width() - cancel.Width()) / 2, contentBottom + gapAboveCancel);
    Place(this, IDCANCEL, cancel, withCancel);

    int below = m_rcClient.bottom - m_rcCancel.bottom;
    int clientHeight = (withCancel ? cancel.bottom : contentBottom) + below;
    CRect window;
    GetWindowRect(&window);
    int frame = window.Height() - client.Height();
    SetWindowPos(NULL, 0, 0, window.Width(), clientHeight + frame, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (m_dwStyle & StyleCenter) CenterWindow(AfxGetMainWnd());
    UpdateWindow();
}

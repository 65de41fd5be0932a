#include "frames/bars/SummenBar.h"
#include "controls/buttons/BmpTextButton.h"
#include "controls/edit/QorFloatEdit.h"
#include "foundation/util/wtools.h"

IMPLEMENT_DYNAMIC(CSummenBar, CQvStatusBar)

BEGIN_MESSAGE_MAP(CSummenBar, CQvStatusBar)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

const DWORD kFieldStyle = 0x40800802;   // child, border, read-only, right-aligned
const DWORD kSumButtonStyle = 0x5000000B; // visible owner-drawn child button
const char kSumButtonText[] = "|(+rD-E--F+S)BMP_SUM";
const int kTotalWidth = 80;
const int kLinesMinHeight = 32;

} // namespace

CSummenBar::CSummenBar() : m_pSumButton(NULL), m_pCaption(NULL), m_pTotal(NULL), m_nBarHeight(0), m_bTakeHeight(1)
{
    m_fields.InitHashTable(10);
}

CSummenBar::~CSummenBar()
{
    POSITION pos = m_fields.GetStartPosition();
    while (pos != NULL) {
        WORD nID;
        CQorFloatEdit* pField;
        m_fields.GetNextAssoc(pos, nID, pField);
        delete pField;
    }
    m_fields.RemoveAll();
    delete m_pSumButton;
    delete m_pCaption;
    delete m_pTotal;
}

int CSummenBar::Create(CWnd* pParent)
{
    return CStatusBar::Create(pParent, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM, AFX_IDW_STATUS_BAR);
}

int CSummenBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CQvStatusBar::OnCreate(lpCreateStruct) == -1) return -1;
    CRect rcEmpty(0, 0, 0, 0);
    m_pSumButton = new CBmpTextButton;
    m_pCaption = new CStatic;
    m_pTotal = new CStatic;
    if (!m_pSumButton->Create(kSumButtonText, kSumButtonStyle, rcEmpty, this, 0xFFFF) ||
        !m_pCaption->Create("", WS_CHILD, rcEmpty, this) || !m_pTotal->Create("", WS_CHILD | SS_RIGHT, rcEmpty, this)) {
        delete m_pSumButton;
        delete m_pCaption;
        delete m_pTotal;
        m_pSumButton = NULL;
        m_pCaption = m_pTotal = NULL;
        return -1;
    }
    // The button reads its look from the text it is given, not from its creation text.
    m_pSumButton->SetWindowText(kSumButtonText);
    return 0;
}

CFont* CSummenBar::BarFont() const
{
    CFont* pFont = GetFont();
    return pFont != NULL ? pFont : CFont::FromHandle((HFONT)::GetStockObject(DEFAULT_GUI_FONT));
}

int CSummenBar::bNewField(short nID)
{
    vDeleteField(nID);
    CQorFloatEdit* pField = new CQorFloatEdit;
    if (!pField->Create(kFieldStyle, CRect(0, 0, 0, 0), this, (UINT)(WORD)(nID + 1))) {
        delete pField;
        return 0;
    }
    pField->SetFont(BarFont(), FALSE);
    m_fields.SetAt((WORD)nID, pField);
    return 1;
}

CQorFloatEdit* CSummenBar::GetField(short nID) const
{
    CQorFloatEdit* pField = NULL;
    return m_fields.Lookup((WORD)nID, pField) ? pField : NULL;
}

void CSummenBar::vDeleteField(short nID)
{
    CQorFloatEdit* pField = GetField(nID);
    if (pField == NULL) return;
    m_fields.RemoveKey((WORD)nID);
    delete pField;
}

void CSummenBar::vSetPos(short nID, short left, short right)
{
    CQorFloatEdit* pField = GetField(nID);
    if (pField == NULL) return;
    if (m_bTakeHeight) {
        m_nBarHeight = CalcFixedLayout(TRUE, TRUE).cy;
        m_bTakeHeight = 0;
    }
    if (left == 0 && right == 0) {
        pField->ShowWindow(SW_HIDE);
        return;
    }
    pField->MoveWindow(left, 3, right - left, m_nBarHeight + 4 - 3);
    pField->ShowWindow(SW_SHOW);
}

void CSummenBar::vSetValue(short nID, double dValue)
{
    CQorFloatEdit* pField = GetField(nID);
    if (pField != NULL) pField->SetValue(dValue);
}

void CSummenBar::vAdd(short nID, double dValue)
{
    CQorFloatEdit* pField = GetField(nID);
    if (pField == NULL) return;
    double dCurrent = 0.0;
    pField->GetValue(&dCurrent, 0);
    pField->SetValue(dCurrent + dValue);
}

void CSummenBar::vSubtract(short nID, double dValue)
{
    vAdd(nID, -dValue);
}

void CSummenBar::vSetFont(CFont* pFont)
{
    if (pFont == NULL) return;
    POSITION pos = m_fields.GetStartPosition();
    while (pos != NULL) {
        WORD nID;
        CQorFloatEdit* pField;
        m_fields.GetNextAssoc(pos, nID, pField);
        pField->SetFont(pFont, FALSE);
    }
}

void CSummenBar::ShowStatic(CStatic* pStatic, const char* pszText)
{
    pStatic->SetWindowText(pszText);
    pStatic->SetFont(BarFont());
    pStatic->ShowWindow(SW_SHOW);
}

void CSummenBar::vSetStaticText(CString strText)
{
    ShowStatic(m_pCaption, strText);
}

void CSummenBar::vSetDoubleValue(double dValue)
{
    CString strFormat("%1.2lf");
    char szText[WIN_DOUBLE_TEXT_MAX] = "";
    WinDoubleFormat(szText, &strFormat, dValue);
    ShowStatic(m_pTotal, szText);
}

void CSummenBar::OnSize(UINT nType, int cx, int cy)
{
    CQvStatusBar::OnSize(nType, cx, cy);
    if (m_pSumButton == NULL) return;
    m_pSumButton->SetWindowPos(NULL, 7, 4, 0, 0, SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE);
    m_pSumButton->SizeToContent();
    CRect rc;
    GetClientRect(&rc);
    int h = m_nBarHeight;
    int totalRight = rc.right - h - 2;
    int totalLeft = totalRight - kTotalWidth;
    int top = rc.top + h + 6;
    m_pTotal->MoveWindow(totalLeft, top, totalRight - totalLeft, rc.bottom - top);
    m_pCaption->MoveWindow(2, top, totalLeft - 2, rc.bottom - top);
}

void CSummenBar::DrawSeparators(CDC* pDC, const CRect& rcClient)
{
    if (rcClient.Height() <= kLinesMinHeight) return;
    int y = rcClient.bottom - m_nBarHeight - 5;
    pDC->FillSolidRect(rcClient.left, y, rcClient.Width(), 1, ::GetSysColor(COLOR_BTNSHADOW));
    pDC->FillSolidRect(rcClient.left, y + 1, rcClient.Width(), 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
}

void CSummenBar::OnPaint()
{
    Default();
    CRect rc;
    GetClientRect(&rc);
    CClientDC dc(this);
    DrawSeparators(&dc, rc);
    // The parent's line right along the bar's top edge, in the face colour.
    CWnd* pParent = GetParent();
    if (pParent == NULL) return;
    CRect rcBar;
    GetWindowRect(&rcBar);
    pParent->ScreenToClient(&rcBar);
    CClientDC parentDC(pParent);
    parentDC.FillSolidRect(rcBar.left, rcBar.top, rcBar.Width(), 1, ::GetSysColor(COLOR_BTNFACE));
}

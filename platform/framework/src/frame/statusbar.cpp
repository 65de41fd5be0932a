// CStatusBar: panes with ids, widths and styles over the common status bar control.
#include "framesupport.h"

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

const int kPaneMargin = 8; // sunken edges and the space around the text of a pane

// The bar's device context with the bar's font selected.
class CBarFontDC {
public:
    // Falls back to DEFAULT_GUI_FONT when the bar reports no font. The destructor puts back the
    // previous object before releasing the DC.
    explicit CBarFontDC(HWND hWnd) : m_hWnd(hWnd), m_hDC(::GetDC(hWnd))
    {
        HFONT hFont = (HFONT)::SendMessage(hWnd, WM_GETFONT, 0, 0);
        m_hOld = ::SelectObject(m_hDC, hFont != NULL ? hFont : (HFONT)::GetStockObject(DEFAULT_GUI_FONT));
    }
    ~CBarFontDC()
    {
        ::SelectObject(m_hDC, m_hOld);
        ::ReleaseDC(m_hWnd, m_hDC);
    }
    // Lets the object be passed straight to GDI calls that take an HDC.
    operator HDC() const { return m_hDC; }

private:
    HWND m_hWnd;
    HDC m_hDC;
    HGDIOBJ m_hOld;
};

} // namespace

CStatusBar::CStatusBar() : m_pPanes(NULL), m_nCount(0) {}

CStatusBar::~CStatusBar()
{
    // Pairs with the new[] in SetIndicators.
    delete[] m_pPanes;
}

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    // The common bar classes are registered before the status control is created.
    EnsureCommonControls(ICC_BAR_CLASSES);
    return CreateBar(STATUSCLASSNAME, 0, dwStyle, pParentWnd, nID);
}

// Measured with the bar's own font, so the widths match the drawn text.
int CStatusBar::TextWidth(LPCTSTR lpszText) const
{
    CBarFontDC dc(m_hWnd);
    SIZE size = {0, 0};
    ::GetTextExtentPoint32(dc, lpszText, lstrlen(lpszText), &size);
    return size.cx;
}

// Replaces every pane. A NULL id array makes all panes separators. Each other pane loads its text
// from the string resource with its id and takes its width from that text. A failed load makes the
// result FALSE but setup goes on. A separator at index 0 stretches and has no borders; separators
// elsewhere have width 0.
BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    delete[] m_pPanes;
    m_pPanes = nIDCount > 0 ? new Pane[nIDCount] : NULL;
    m_nCount = nIDCount;
    BOOL bResult = TRUE;
    for (int i = 0; i < nIDCount; ++i) {
        Pane& pane = m_pPanes[i];
        pane.nID = lpIDArray != NULL ? lpIDArray[i] : ID_SEPARATOR;
        pane.nStyle = SBPS_NORMAL;
        pane.cxText = 0;
        if (pane.nID != ID_SEPARATOR) {
            if (!pane.strText.LoadString(pane.nID)) bResult = FALSE;
            pane.cxText = TextWidth(pane.strText);
        } else if (i == 0) {
            pane.nStyle = SBPS_STRETCH | SBPS_NOBORDERS;
        }
    }
    UpdateParts();
    return bResult;
}

UINT CStatusBar::GetItemID(int nIndex) const
{
    // An index out of range gives ID_SEPARATOR.
    return nIndex >= 0 && nIndex < m_nCount ? m_pPanes[nIndex].nID : ID_SEPARATOR;
}

int CStatusBar::CommandToIndex(UINT nIDFind) const
{
    for (int i = 0; i < m_nCount; ++i)
        if (m_pPanes[i].nID == nIDFind) return i;
    // Returns the first pane with that id, or -1.
    return -1;
}

void CStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    ::SetRectEmpty(lpRect);
    SendMessage(SB_GETRECT, nIndex, (LPARAM)lpRect);
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const
{
    const Pane& pane = m_pPanes[nIndex];
    nID = pane.nID;
    nStyle = pane.nStyle;
    // cxWidth is the stored text width, without kPaneMargin.
    cxWidth = pane.cxText;
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth)
{
    Pane& pane = m_pPanes[nIndex];
    pane.nID = nID;
    pane.nStyle = nStyle;
    pane.cxText = cxWidth;
    // The new width is applied at once through UpdateParts.
    UpdateParts();
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    // The low word is the text length; the buffer gets one more character for the terminator.
    int nLength = LOWORD(SendMessage(SB_GETTEXTLENGTH, nIndex));
    CString strText;
    if (nLength > 0) {
        SendMessage(SB_GETTEXT, nIndex, (LPARAM)strText.GetBuffer(nLength + 1));
        strText.ReleaseBuffer(nLength);
    }
    return strText;
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate)
{
    // The text is kept in the pane as well, so UpdateParts can send it again after the parts
    // change.
    if (nIndex < 0 || nIndex >= m_nCount) return FALSE;
    Pane& pane = m_pPanes[nIndex];
    pane.strText = lpszNewText != NULL ? lpszNewText : "";
    // The draw style is combined with the part index in wParam.
    UINT nDrawStyle = pane.nStyle & (SBT_NOBORDERS | SBT_POPOUT);
    if (!SendMessage(SB_SETTEXT, (WPARAM)(nIndex | nDrawStyle), (LPARAM)(LPCTSTR)pane.strText)) return FALSE;
    if (bUpdate) UpdateWindow();
    return TRUE;
}

// Fixed panes take cxText + kPaneMargin and every stretch pane takes the whole leftover. Example:
// width 600 with panes (stretch, 50, 40): fixed = 58 + 48 = 106, and the right edges are 494, 552,
// 600.
void CStatusBar::UpdateParts()
{
    if (m_hWnd == NULL || m_nCount == 0) return;
    CRect rc;
    GetClientRect(&rc);
    int nFixed = 0;
    for (int i = 0; i < m_nCount; ++i)
        if (!(m_pPanes[i].nStyle & SBPS_STRETCH)) nFixed += m_pPanes[i].cxText + kPaneMargin;
    // When the fixed panes are wider than the bar, stretch panes get 0.
    int nStretch = rc.Width() > nFixed ? rc.Width() - nFixed : 0;
    std::vector<int> rights(m_nCount);
    int x = 0;
    for (int i = 0; i < m_nCount; ++i) {
        const Pane& pane = m_pPanes[i];
        x += (pane.nStyle & SBPS_STRETCH) ? nStretch : pane.cxText + kPaneMargin;
        rights[i] = x;
    }
    SendMessage(SB_SETPARTS, m_nCount, (LPARAM)&rights[0]);
    // Every part gets its stored text and draw style again once the parts are set.
    for (int i = 0; i < m_nCount; ++i) {
        UINT nDrawStyle = m_pPanes[i].nStyle & (SBT_NOBORDERS | SBT_POPOUT);
        SendMessage(SB_SETTEXT, (WPARAM)(i | nDrawStyle), (LPARAM)(LPCTSTR)m_pPanes[i].strText);
    }
}

// The height is the font height plus twice the vertical border from SB_GETBORDERS plus two system
// edges; the length comes from the base. Example: 16 + 2·2 + 2·2 = 24.
CSize CStatusBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    CSize size = CControlBar::CalcFixedLayout(bStretch, bHorz);
    TEXTMETRIC tm;
    ::GetTextMetrics(CBarFontDC(m_hWnd), &tm);
    int borders[3] = {0, 0, 0};
    SendMessage(SB_GETBORDERS, 0, (LPARAM)borders);
    size.cy = tm.tmHeight + 2 * borders[1] + 2 * ::GetSystemMetrics(SM_CYEDGE);
    return size;
}

void CStatusBar::OnSize(UINT, int, int)
{
    // The stretch width depends on the client width, so the parts are rebuilt on every resize.
    UpdateParts();
}

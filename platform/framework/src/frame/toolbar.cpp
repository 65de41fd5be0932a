// CToolBar: buttons with command ids and images over the common tool bar control.
#include "framesupport.h"

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

#ifndef RT_TOOLBAR
#define RT_TOOLBAR MAKEINTRESOURCE(241)
#endif

namespace {

// Width in pixels of a separator, passed to the control in iBitmap.
const int kSeparatorWidth = 8;
const int kBarMargin = 2; // above and below the buttons of a horizontal bar

// The layout of an RT_TOOLBAR resource.
struct ToolBarResource {
    WORD wVersion;
    WORD wWidth;
    WORD wHeight;
    WORD wItemCount;
    WORD items[1];
};

// Updates one button through the frame's command routing.
class CToolCmdUI : public CCmdUI {
public:
    // Enable records the change in m_bEnableChanged and switches the button by command id;
    // SetRadio maps onto the check state and SetText does nothing.
    explicit CToolCmdUI(CToolBar* pBar) : m_pBar(pBar) { m_pOther = pBar; }
    void Enable(BOOL bOn) override
    {
        m_bEnableChanged = TRUE;
        m_pBar->SendMessage(TB_ENABLEBUTTON, m_nID, MAKELPARAM(bOn != FALSE, 0));
    }
    void SetCheck(int nCheck) override { m_pBar->SendMessage(TB_CHECKBUTTON, m_nID, MAKELPARAM(nCheck != 0, 0)); }
    void SetRadio(BOOL bOn) override { SetCheck(bOn ? 1 : 0); }
    void SetText(LPCTSTR) override {}

private:
    CToolBar* m_pBar;
};

} // namespace

// LoadBitmap uses the image size to count images; this default applies until SetSizes changes it.
CToolBar::CToolBar() : m_sizeImage(16, 15) {}

CToolBar::~CToolBar() {}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, 0, dwStyle, nID);
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, UINT nID)
{
    EnsureCommonControls(ICC_BAR_CLASSES);
    // CBRS_TOOLTIPS turns on the control's tooltip style.
    if (dwStyle & CBRS_TOOLTIPS) dwCtrlStyle |= TBSTYLE_TOOLTIPS;
    if (!CreateBar(TOOLBARCLASSNAME, dwCtrlStyle, dwStyle, pParentWnd, nID)) return FALSE;
    // The control must know the TBBUTTON size before any buttons are added.
    SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    return TRUE;
}

void CToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage)
{
    // The image size is stored so LoadBitmap can count images.
    m_sizeImage = sizeImage;
    SendMessage(TB_SETBITMAPSIZE, 0, MAKELPARAM(sizeImage.cx, sizeImage.cy));
    SendMessage(TB_SETBUTTONSIZE, 0, MAKELPARAM(sizeButton.cx, sizeButton.cy));
}

// The bitmap is loaded only to read its width and then deleted; the control gets the instance and
// id and loads the images itself. Example: 160 pixels wide with 16-pixel images gives 10 images.
BOOL CToolBar::LoadBitmap(UINT nIDResource)
{
    HINSTANCE hInst = AfxFindResourceHandle(MAKEINTRESOURCE(nIDResource), RT_BITMAP);
    HBITMAP hBitmap = ::LoadBitmap(hInst, MAKEINTRESOURCE(nIDResource));
    if (hBitmap == NULL) return FALSE;
    BITMAP bm;
    ::GetObject(hBitmap, sizeof(bm), &bm);
    ::DeleteObject(hBitmap);
    TBADDBITMAP bitmap = {hInst, nIDResource};
    // An image width of zero gives 0 images instead of a division by zero.
    int nImages = m_sizeImage.cx > 0 ? bm.bmWidth / m_sizeImage.cx : 0;
    return SendMessage(TB_ADDBITMAP, nImages, (LPARAM)&bitmap) != -1;
}

// Only version 1 resources are accepted. Buttons are the image size plus 7 each way, so 16x15
// images give 23x22 buttons. The buttons are set before the bitmap with the same id is loaded.
BOOL CToolBar::LoadToolBar(UINT nIDResource)
{
    HINSTANCE hInst = AfxFindResourceHandle(MAKEINTRESOURCE(nIDResource), RT_TOOLBAR);
    HRSRC hRsrc = ::FindResource(hInst, MAKEINTRESOURCE(nIDResource), RT_TOOLBAR);
    if (hRsrc == NULL) return FALSE;
    const ToolBarResource* pData = (const ToolBarResource*)::LockResource(::LoadResource(hInst, hRsrc));
    if (pData == NULL || pData->wVersion != 1) return FALSE;
    std::vector<UINT> ids(pData->items, pData->items + pData->wItemCount);
    SetSizes(CSize(pData->wWidth + 7, pData->wHeight + 7), CSize(pData->wWidth, pData->wHeight));
    if (!SetButtons(ids.empty() ? NULL : &ids[0], (int)ids.size())) return FALSE;
    return LoadBitmap(nIDResource);
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount)
{
    // Deletes the button at index 0 until the control reports failure, which empties it.
    while (SendMessage(TB_DELETEBUTTON, 0)) {
    }
    // Only real buttons use up images, so with ids (A, separator, B), A gets image 0 and B image
    // 1.
    int nImage = 0;
    for (int i = 0; i < nIDCount; ++i) {
        TBBUTTON button = {};
        button.idCommand = lpIDArray != NULL ? (int)lpIDArray[i] : ID_SEPARATOR;
        if (button.idCommand == ID_SEPARATOR) {
            button.fsStyle = TBSTYLE_SEP;
            button.iBitmap = kSeparatorWidth;
        } else {
            button.fsStyle = TBSTYLE_BUTTON;
            button.fsState = TBSTATE_ENABLED;
            button.iBitmap = nImage++;
        }
        // Buttons are added one at a time; the first failure stops, and the buttons added before
        // it stay.
        if (!SendMessage(TB_ADDBUTTONS, 1, (LPARAM)&button)) return FALSE;
    }
    return TRUE;
}

int CToolBar::GetCount() const
{
    return (int)SendMessage(TB_BUTTONCOUNT);
}

BOOL CToolBar::GetButton(int nIndex, TBBUTTON& button) const
{
    return (BOOL)SendMessage(TB_GETBUTTON, nIndex, (LPARAM)&button);
}

UINT CToolBar::GetItemID(int nIndex) const
{
    TBBUTTON button = {};
    return GetButton(nIndex, button) ? (UINT)button.idCommand : ID_SEPARATOR;
}

int CToolBar::CommandToIndex(UINT nIDFind) const
{
    // The control returns -1 for an unknown command id.
    return (int)SendMessage(TB_COMMANDTOINDEX, nIDFind);
}

void CToolBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    ::SetRectEmpty(lpRect);
    SendMessage(TB_GETITEMRECT, nIndex, (LPARAM)lpRect);
}

UINT CToolBar::GetButtonStyle(int nIndex) const
{
    TBBUTTON button = {};
    if (!GetButton(nIndex, button)) return 0;
    // fsStyle goes in the low word and fsState in the high word; SetButtonStyle unpacks them the
    // same way.
    return MAKELONG(button.fsStyle, button.fsState);
}

void CToolBar::SetButtonStyle(int nIndex, UINT nStyle)
{
    TBBUTTONINFO info = {};
    info.cbSize = sizeof(info);
    info.dwMask = TBIF_STYLE | TBIF_STATE | TBIF_BYINDEX;
    info.fsStyle = (BYTE)LOWORD(nStyle);
    info.fsState = (BYTE)HIWORD(nStyle);
    SendMessage(TB_SETBUTTONINFO, nIndex, (LPARAM)&info);
}

// Horizontal: height is button height plus margins, and the unstretched length is the last
// button's right edge plus margins. Vertical: width is button width plus margins, and the length
// is count times button height, separators included. Example: 22-pixel buttons give a horizontal
// height of 26.
CSize CToolBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    CSize size = CControlBar::CalcFixedLayout(bStretch, bHorz);
    DWORD dwButton = (DWORD)SendMessage(TB_GETBUTTONSIZE);
    int nCount = GetCount();
    CRect rcLast(0, 0, 0, 0);
    // With no buttons rcLast stays empty, so the length is only the margins.
    if (nCount > 0) GetItemRect(nCount - 1, &rcLast);
    if (bHorz) {
        size.cy = HIWORD(dwButton) + 2 * kBarMargin;
        if (!bStretch) size.cx = rcLast.right + 2 * kBarMargin;
    } else {
        size.cx = LOWORD(dwButton) + 2 * kBarMargin;
        if (!bStretch) size.cy = nCount * HIWORD(dwButton) + 2 * kBarMargin;
    }
    return size;
}

// Buttons are updated in index order through the command routing of pTarget. Separators and
// buttons that cannot be read are skipped; m_nIndexMax is the full button count.
void CToolBar::OnUpdateCmdUI(CWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CToolCmdUI state(this);
    int nCount = GetCount();
    state.m_nIndexMax = (UINT)nCount;
    for (state.m_nIndex = 0; state.m_nIndex < (UINT)nCount; ++state.m_nIndex) {
        TBBUTTON button = {};
        if (!GetButton((int)state.m_nIndex, button) || (button.fsStyle & TBSTYLE_SEP)) continue;
        state.m_nID = (UINT)button.idCommand;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}

#include "grid/filter/TransparentStatic.h"
#include "grid/sheet/QorSheet.h"
#include "QvUISettingsApi.h"

BEGIN_MESSAGE_MAP(CTransparentStatic, CButton)
END_MESSAGE_MAP()

CTransparentStatic::CTransparentStatic(const char* text, CWnd* pParent, UINT x, UINT width, CQorSheet* pSheet)
    : m_pSheet(pSheet), m_hOwnFont(NULL)
{
    Create(text, WS_CHILD | WS_VISIBLE | BS_CENTER | BS_OWNERDRAW, CRect(x, 1, x + width, 24), pParent, 0);
    HFONT font = pSheet->bFollowsTheme() ? pSheet->hGetBoldFont() : NULL;
    if (font == NULL) {
        m_hOwnFont = ::CreateFontA(14, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0x10, "Arial");
        font = m_hOwnFont;
    }
    SetFont(CFont::FromHandle(font));
}

CTransparentStatic::~CTransparentStatic()
{
    if (m_hWnd)
        DestroyWindow();
    if (m_hOwnFont)
        ::DeleteObject(m_hOwnFont);
}

void CTransparentStatic::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    HDC dc = lpDrawItemStruct->hDC;
    CRect rect(lpDrawItemStruct->rcItem);
    bool selected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    bool themed = m_pSheet->bFollowsTheme();
    if (themed) {
        HBRUSH frame = ::CreateSolidBrush(Quorvel_UI_GetColor(8003));
        ::FrameRect(dc, &rect, frame);
        ::DeleteObject(frame);
        rect.DeflateRect(1, 1);
        HBRUSH face = ::CreateSolidBrush(Quorvel_UI_GetColor(8009));
        ::FillRect(dc, &rect, face);
        ::DeleteObject(face);
    } else {
        ::DrawFrameControl(dc, &rect, DFC_BUTTON, DFCS_BUTTONPUSH | (selected ? DFCS_PUSHED : 0));
        rect.DeflateRect(::GetSystemMetrics(SM_CXEDGE), ::GetSystemMetrics(SM_CYEDGE));
    }
    CString text;
    GetWindowText(text);
    if (text.IsEmpty())
        return;
    HGDIOBJ oldFont = ::SelectObject(dc, (HFONT)SendMessage(WM_GETFONT));
    SIZE size;
    ::GetTextExtentPoint32A(dc, text, text.GetLength(), &size);
    int shift = selected ? 1 : 0;
    int x = rect.CenterPoint().x - size.cx / 2 + shift, y = rect.CenterPoint().y - size.cy / 2 + shift;
    ::SetBkMode(dc, TRANSPARENT);
    if (!IsWindowEnabled()) {
        ::DrawStateA(dc, NULL, NULL, (LPARAM)(LPCTSTR)text, text.GetLength(), x, y, size.cx, size.cy,
                     DST_PREFIXTEXT | DSS_DISABLED);
    } else {
        ::SetTextColor(dc, themed ? Quorvel_UI_GetColor(8013) : ::GetSysColor(COLOR_BTNTEXT));
        ::TextOutA(dc, x, y, text, text.GetLength());
    }
    ::SelectObject(dc, oldFont);
}

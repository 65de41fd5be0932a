/*
 * An owner-drawn filter-bar button. It passes every pre-translated message through the sheet's
 * filter tip, and on a left-button press it gives the sheet its id at once.
 */
#include "grid/filter/FilterButton.h"
#include "controls/roundcorner/QvRoundCorner.h"
#include "grid/sheet/QorSheet.h"

BEGIN_MESSAGE_MAP(CFilterButton, CBmpTextButton)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace {
const unsigned long kFrameColour = 0xE6E6E6;
}

CFilterButton::CFilterButton(UINT id, CQvRoundCorner* pFrame, int x, int y, int width, int height, CString caption,
                             CQorSheet* pSheet)
    : m_pSheet(pSheet), m_nId(id)
{
    Create(caption, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(x, y, x + width, y + height), pFrame, id);
    unsigned long colours[eColourCount] = {kFrameColour, (unsigned long)-1, (unsigned long)-1,
                                           (unsigned long)-1, (unsigned long)-1, kFrameColour};
    SetColors(colours, eColourCount);
    SetFont(CFont::FromHandle(pSheet->hGetDefaultFont()));
    MoveWindow(x, y, width, height);
    ShowWindow(SW_SHOW);
}

CFilterButton::~CFilterButton()
{
    if (m_hWnd)
        DestroyWindow();
}

BOOL CFilterButton::PreTranslateMessage(MSG* pMsg)
{
    m_pSheet->vRelayFilterTip(pMsg);
    return CBmpTextButton::PreTranslateMessage(pMsg);
}

void CFilterButton::OnLButtonDown(UINT nFlags, CPoint point)
{
    (void)nFlags;
    (void)point;
    // The base handler is not called, so no ordinary button click follows.
    OnClick();
}

void CFilterButton::OnClick()
{
    // Focus moves first, so a filter cell's edit stores its text as it loses focus, before the
    // sheet reads it.
    SetFocus();
    m_pSheet->OnFilterButton(m_nId);
}

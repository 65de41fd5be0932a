/*
 * A filter cell: an owner-drawn button that holds an operator combo, a static label showing the
 * chosen operator, and a value edit, all made by CreateCell. The combo stays hidden behind the
 * label until the operator area is clicked or Shift+Tab comes from the edit. When the combo loses
 * focus or the edit gains it, TakeComboChoice moves the selection to the label and m_strOperator.
 * m_strOperator and m_strValue keep the filter between edits, and Value reads the edit itself only
 * while it has focus.
 */
#include "grid/filter/FilterEditComboBox.h"
#include "grid/filter/FilterComboBox.h"
#include "grid/filter/FilterEditBox.h"
#include "grid/sheet/QorSheet.h"
#include <algorithm>
#include "foundation/app/QvToolLib.h"

BEGIN_MESSAGE_MAP(CFilterEditComboBox, CBitmapButton)
    ON_WM_LBUTTONDOWN()
    ON_EN_KILLFOCUS(eEditId, OnEditLostFocus)
    ON_EN_SETFOCUS(eEditId, OnEditSetFocus)
    ON_CBN_KILLFOCUS(eComboId, OnComboKillFocus)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

namespace {
const char* const kOperators[] = {"=", "!=", "<", "<=", ">", ">="};
const UINT kFaceClassic = 16014, kFaceThemed = 16017;
}

CFilterEditComboBox::CFilterEditComboBox(CWnd* pParent, int x, int y, int width, int height, CQorSheet* pSheet,
                                         int col)
    : m_x(x), m_y(y), m_nWidth(width), m_nHeight(height), m_nOperatorWidth(eOperatorWidth),
      m_nValueWidth(width - eOperatorWidth), m_hFont(pSheet->hGetDefaultFont()), m_pCombo(NULL), m_pEdit(NULL),
      m_pLabel(NULL), m_pSheet(pSheet), m_nCol(col), m_strOperator("=")
{
    Create("", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_TABSTOP | BS_LEFT | BS_OWNERDRAW, CRect(x, y, x + width, y + height),
           pParent, 1);
    // The face follows the sheet's theme setting; if loading fails, m_bitmap stays empty and
    // DrawItem paints only white.
    m_bitmap.Attach(::LoadBitmapA(GetQvToolDll(), MAKEINTRESOURCEA(pSheet->bFollowsTheme() ? kFaceThemed : kFaceClassic)));
}

CFilterEditComboBox::~CFilterEditComboBox()
{
    // The children go before the cell's own window; deleting a null pointer does nothing.
    delete m_pEdit;
    delete m_pCombo;
    delete m_pLabel;
    if (m_hWnd)
        DestroyWindow();
}

void CFilterEditComboBox::CreateCell()
{
    // CreateCell may run again, so the earlier edit and combo are deleted first.
    delete m_pEdit;
    delete m_pCombo;
    CFont* pFont = CFont::FromHandle(m_hFont);
    m_pEdit = new CFilterEditBox(eEditId, this, WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOHSCROLL, m_pSheet, m_nCol);
    m_pEdit->SetLimitText(40);
    m_pEdit->MoveWindow(m_nOperatorWidth + 1, 1, m_nWidth - m_nOperatorWidth, m_nHeight - 1);
    m_pEdit->SetFont(pFont);
    m_pEdit->ShowWindow(SW_SHOW);
    m_pCombo = new CFilterComboBox(eComboId, this, WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, m_pSheet, m_nCol);
    // The height of 150 sets the dropped list's height, not the height of the closed combo.
    m_pCombo->MoveWindow(0, 0, m_nOperatorWidth, 150);
    m_pCombo->SetFont(pFont);
    for (const char* op : kOperators)
        m_pCombo->AddString(op);
    m_pCombo->SetCurSel(0);
    m_pCombo->ShowWindow(SW_HIDE);
    // The label starts at "=", which is the combo's index 0, and it also resets m_strOperator.
    CreateComboLabel("=");
}

void CFilterEditComboBox::CreateComboLabel(const char* op)
{
    delete m_pLabel;
    m_pLabel = new CStatic;
    m_pLabel->Create(op, WS_CHILD | WS_VISIBLE | SS_CENTER | SS_NOTIFY, CRect(1, 1, 19, m_nHeight - 1), this);
    m_pLabel->SetFont(CFont::FromHandle(m_hFont));
    m_strOperator = op;
}

void CFilterEditComboBox::ResizeCell(int x, int width)
{
    (void)x;
    CRect client;
    GetClientRect(&client);
    if (m_pEdit) {
        // x is not used; the edit is fitted to the current client area, and m_nValueWidth follows
        // the new width.
        m_pEdit->MoveWindow(m_nOperatorWidth, 1, client.Width() - m_nOperatorWidth, client.Height() - 1);
        m_pEdit->Invalidate();
    }
    m_nValueWidth = width - m_nOperatorWidth;
}

CString CFilterEditComboBox::Value() const
{
    // m_strValue is only updated when the edit loses focus, so while the user is typing the live
    // text is read.
    if (m_pEdit && m_pEdit->GetSafeHwnd() && ::GetFocus() == m_pEdit->GetSafeHwnd()) {
        CString text;
        m_pEdit->GetWindowText(text);
        return text;
    }
    return m_strValue;
}

void CFilterEditComboBox::SetFilter(const char* op, const char* value)
{
    // An operator that is not in kOperators leaves the combo's selection as it was, but it still
    // reaches the label and m_strOperator.
    for (int i = 0; i < (int)(sizeof kOperators / sizeof kOperators[0]); ++i)
        if (CString(op) == kOperators[i] && m_pCombo)
            m_pCombo->SetCurSel(i);
    if (m_pLabel)
        m_pLabel->SetWindowText(op);
    m_strOperator = op;
    if (m_pEdit)
        m_pEdit->SetWindowText(value);
    m_strValue = value;
}

void CFilterEditComboBox::ShowCombo()
{
    if (!m_pCombo || !m_pLabel)
        return;
    m_pLabel->ShowWindow(SW_HIDE);
    // SelectString matches by prefix from the first entry, and each operator comes before the
    // longer ones it begins: "<" is found at 2, before "<=" at 3.
    m_pCombo->SelectString(-1, m_strOperator);
    m_pCombo->ShowWindow(SW_SHOW);
    m_pCombo->SetFocus();
}

void CFilterEditComboBox::SetComboFocus()
{
    ShowCombo();
}

void CFilterEditComboBox::EditSetFocus()
{
    if (m_pEdit) {
        m_pEdit->SetFocus();
        m_pEdit->SetSel(0, -1);
    }
}

void CFilterEditComboBox::Clear()
{
    SetFilter("=", "");
}

void CFilterEditComboBox::OnLButtonDown(UINT nFlags, CPoint point)
{
    // A click inside the operator area, away from its edge pixels, shows the combo with its list
    // open; other clicks get the button's handling.
    if (point.x >= 1 && point.x <= m_nOperatorWidth - 1 && m_pCombo) {
        ShowCombo();
        m_pCombo->ShowDropDown(TRUE);
        return;
    }
    CBitmapButton::OnLButtonDown(nFlags, point);
}

// The operator chosen goes to the label and is kept; the combo hides behind it.
void CFilterEditComboBox::TakeComboChoice()
{
    if (!m_pCombo || !m_pLabel)
        return;
    CString op;
    int sel = m_pCombo->GetCurSel();
    // With no selection, the operator already kept stays.
    if (sel >= 0)
        m_pCombo->GetLBText(sel, op);
    else
        op = m_strOperator;
    m_pCombo->ShowWindow(SW_HIDE);
    m_pLabel->SetWindowText(op);
    m_pLabel->ShowWindow(SW_SHOW);
    m_strOperator = op;
}

void CFilterEditComboBox::OnComboKillFocus()
{
    TakeComboChoice();
}

void CFilterEditComboBox::OnEditSetFocus()
{
    TakeComboChoice();
}

void CFilterEditComboBox::OnEditLostFocus()
{
    // The typed value is stored here, and Value returns it while the edit has no focus.
    if (m_pEdit)
        m_pEdit->GetWindowText(m_strValue);
}

HBRUSH CFilterEditComboBox::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    (void)pWnd;
    // The label's text draws transparently on the white brush. Every child gets a stock brush,
    // which nothing has to free.
    if (nCtlColor == CTLCOLOR_STATIC)
        pDC->SetBkMode(TRANSPARENT);
    return (HBRUSH)::GetStockObject(WHITE_BRUSH);
}

// White, with the operator face (divider and list arrow) in the operator area.
void CFilterEditComboBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    HDC dc = lpDrawItemStruct->hDC;
    CRect rect(lpDrawItemStruct->rcItem);
    ::FillRect(dc, &rect, (HBRUSH)::GetStockObject(WHITE_BRUSH));
    BITMAP face;
    if (m_bitmap.GetSafeHandle() == NULL || !m_bitmap.GetBitmap(&face))
        return;
    // The face is copied from its top-left corner to the item's top-left at its own width, clipped
    // to the item's height. The old bitmap is put back before the memory DC is deleted.
    HDC memory = ::CreateCompatibleDC(dc);
    HGDIOBJ old = ::SelectObject(memory, m_bitmap.GetSafeHandle());
    ::BitBlt(dc, rect.left, rect.top, face.bmWidth, std::min<int>(face.bmHeight, rect.Height()), memory, 0, 0, SRCCOPY);
    ::SelectObject(memory, old);
    ::DeleteDC(memory);
}

// CQorSheet: closing the in-place editor: its value into the cell, WM_SS_CELLCHANGE to the
// host, the cursor moved by the key that left the editor; the list editor's choice and
// close-up; the editor following a scroll.
#include "grid/sheet/QorSheet.h"
#include "grid/sheet/SheetMessages.h"
#include "grid/edit/DataEdit.h"
#include "grid/edit/LabelListBox.h"
#include "controls/edit/QorDateEdit.h"
#include "controls/edit/QorFloatEdit.h"
#include "controls/edit/QorIntEdit.h"
#include "controls/edit/QorTimeEdit.h"
#include <cstdlib>

namespace {
const char kFormatMessage[] = "Eingabe stimmt nicht mit dem erwarteten Format \xFC"
                              "berein.";

// The keys that leave an editor; anything else a masked edit recorded (a typed character)
// counts as a focus loss.
UINT LeavingKey(UINT key)
{
    switch (key) {
    case VK_RETURN:
    case VK_TAB:
    case VK_ESCAPE:
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT:
        return key;
    default:
        return 0;
    }
}
}

void CQorSheet::OnEditKillFocus()
{
    vCloseEdit();
}

void CQorSheet::vCloseEdit()
{
    if (m_pEdit == NULL)
        return;
    // Closed by the program while the editor has the focus: the grid takes it, and the
    // editor's focus loss closes it.
    if (m_pEdit->GetSafeHwnd() && ::GetFocus() == m_pEdit->m_hWnd && m_hWnd) {
        SetFocus();
        return;
    }
    delete m_pRetiredEdit;
    m_pRetiredEdit = NULL;
    if (m_bEditMessageGuard)
        return;   // the format message took the focus
    bool focusBack = ::GetFocus() == m_hWnd;
    if (focusBack)
        m_bSuppressFocusNotices = 1;
    m_bound.notice = {m_lEditCol, m_bound.lEdit, 1, 1, 0};
    m_nEditSelStart = m_nEditSelEnd = -1;
    UINT exitKey = 0;
    // A refused value keeps the editor open with the format message; a grid that is going
    // away (hidden) just drops it.
    if (!bTakeEditValue(exitKey) && ::IsWindowVisible(m_hWnd)) {
        vEditFormatError();
        return;
    }
    CWnd* pClosing = m_pEdit;
    m_pEdit = NULL;
    m_bound.lEdit = 0;
    if (pClosing->GetSafeHwnd())
        pClosing->PostMessage(WM_CLOSE);
    m_pRetiredEdit = pClosing;
    m_editFont.DeleteObject();
    if (!focusBack)
        vNotifyFocusLost();   // the focus went from the editor to another window
    vNotifyEditClosed(exitKey);
}

// An editor whose record the host deleted meanwhile writes nothing and reports nothing.
bool CQorSheet::bTakeEditValue(UINT& exitKey)
{
    if (m_bound.lEdit < 1) {
        exitKey = VK_ESCAPE;
        return true;
    }
    if (CDataEdit* pText = dynamic_cast<CDataEdit*>(m_pEdit)) {
        exitKey = pText->nGetExitChar();
        pText->GetSel(m_nEditSelStart, m_nEditSelEnd);
        if (exitKey == VK_ESCAPE)
            return true;
        CString text;
        pText->GetWindowText(text);
        return bStringToData(text, m_lEditCol, m_bound.lEdit) != 0;
    }
    if (CLabelListBox* pList = dynamic_cast<CLabelListBox*>(m_pEdit)) {
        vTakeListValue(pList, exitKey);
        return true;
    }
    return bTakeMaskedValue(static_cast<CQorEdit*>(m_pEdit), exitKey);
}

bool CQorSheet::bTakeMaskedValue(CQorEdit* pEdit, UINT& exitKey)
{
    exitKey = LeavingKey(pEdit->GetLastKey());
    pEdit->GetSel(m_nEditSelStart, m_nEditSelEnd);
    if (exitKey == VK_ESCAPE)
        return true;
    long col = m_lEditCol, row = m_bound.lEdit;
    CString data;
    pEdit->GetData(data, 1);
    // An editor left as F2 opened it, and not put back there by its own correction, changes
    // nothing: it shows the cell's value as the cell's format does, which is not always the
    // value (an amount finer than the cell's decimals came back rounded).
    if (m_bEditLoaded && !m_bEditCorrected && data == m_strEditOpened)
        return true;
    data.Trim();
    if (data.IsEmpty()) {
        vSetMissing(col, row);
        vInvalidateCell(col, row);
        return true;
    }
    if (m_bEditCorrected)
        return false;   // the edit put its own value in place of the typed one
    if (CQorIntEdit* pInt = dynamic_cast<CQorIntEdit*>(pEdit)) {
        long value = 0;
        // The edit reads a number beyond a long's range as the nearest limit.
        if (!pInt->GetValue(&value, 1) || strtoll(m_strEditTyped, NULL, 10) != value)
            return false;
        vSetLongData(col, row, value);
    } else if (CQorFloatEdit* pFloat = dynamic_cast<CQorFloatEdit*>(pEdit)) {
        double value = 0;
        if (!pFloat->GetValue(&value, 1))
            return false;
        vSetDoubleData(col, row, value);
    } else if (CQorDateEdit* pDate = dynamic_cast<CQorDateEdit*>(pEdit)) {
        CDate value;
        if (!pDate->GetValue(&value, 1))
            return false;
        vSetCDateData(col, row, value);
    } else {
        QV_TIME value = {};
        if (!static_cast<CQorTimeEdit*>(pEdit)->GetValue(&value, 1))
            return false;
        vSetTimeData(col, row, value);
    }
    vInvalidateCell(col, row);
    return true;
}

// In list-box mode the choice is always kept and no key is passed on.
void CQorSheet::vTakeListValue(CLabelListBox* pList, UINT& exitKey)
{
    exitKey = m_iListBoxMode ? VK_LEFT : pList->nGetExitChar();
    if (exitKey == VK_ESCAPE) {
        vPostToParentAndSelf(WM_SS_LISTSELCHANGE, -1);
        return;
    }
    long col = m_lEditCol, row = m_bound.lEdit;
    int index = pList->GetCurSel();
    if (index < 0) {
        vSetMissing(col, row);
    } else {
        vSetListData(col, row, (long)pList->GetItemData(index));
        if (m_iListBoxMode)
            vInvalidateCell(-1, row);
    }
    vInvalidateCell(col, row);
}

// The editor stays open with what was typed; the posted F2 gives it the focus again.
void CQorSheet::vEditFormatError()
{
    m_bEditMessageGuard = 1;
    ::MessageBoxA(m_hWnd, kFormatMessage, "", MB_OK | MB_ICONEXCLAMATION);
    m_bEditMessageGuard = 0;
    // The editor shows again what was typed, not the limit its own check put in its place
    // without a word (25.00 in a time cell stood as 23:59, which the next Return took).
    CQorEdit* pMasked = dynamic_cast<CQorEdit*>(m_pEdit);
    if (pMasked != NULL && m_bEditCorrected)
        pMasked->ShowAsLeft();
    m_bEditCorrected = 0;
    if (pMasked != NULL)
        pMasked->GetData(m_strEditTyped, 1);
    if (CDataEdit* pText = dynamic_cast<CDataEdit*>(m_pEdit))
        pText->vAllowLeftRight();
    PostMessage(WM_KEYDOWN, VK_F2, 0);
}

// The date edit shows its own warning when it corrects a date; the other masked edits replace
// the typed value silently here.
void CQorSheet::vNoteEditorChange(HWND editor)
{
    CQorEdit* pEdit = dynamic_cast<CQorEdit*>(m_pEdit);
    if (pEdit == NULL || editor != pEdit->GetSafeHwnd())
        return;
    if (::GetFocus() == editor)
        pEdit->GetData(m_strEditTyped, 1);
    else if (dynamic_cast<CQorDateEdit*>(pEdit) == NULL)
        m_bEditCorrected = 1;
}

void CQorSheet::vCloseEditBefore(bool rows, long at)
{
    if (m_pEdit && at <= (rows ? lWindowPos(m_bound.lEdit) : m_lEditCol))
        vCloseEdit();
}

void CQorSheet::vNotifyEditClosed(UINT exitKey)
{
    if (exitKey != VK_ESCAPE) {
        if (!m_bUseSendMessageOnEditClose)
            vKeepWaitingValue();
        LPARAM record = (LPARAM)&m_bound.notice;
        HWND targets[2] = {m_pParent ? m_pParent->GetSafeHwnd() : NULL, m_hWnd};
        for (HWND target : targets) {
            if (target == NULL)
                continue;
            if (m_bUseSendMessageOnEditClose)
                ::SendMessageA(target, WM_SS_CELLCHANGE, m_nId, record);
            else
                ::PostMessageA(target, WM_SS_CELLCHANGE, m_nId, record);
        }
    }
    if (exitKey == VK_RETURN && m_bTabAfterReturn)
        exitKey = VK_TAB;
    if (exitKey == VK_TAB || exitKey == VK_UP || exitKey == VK_DOWN || exitKey == VK_RETURN)
        PostMessage(WM_KEYDOWN, exitKey, 0);
}

void CQorSheet::OnCbnSelChange()
{
    CLabelListBox* pList = dynamic_cast<CLabelListBox*>(m_pEdit);
    if (pList == NULL)
        return;
    int index = pList->GetCurSel();
    vPostToParentAndSelf(WM_SS_LISTSELCHANGE, index < 0 ? -1 : (LPARAM)pList->GetItemData(index));
}

// The first close-up after opening takes the choice over like Tab. A close-up caused by the
// list losing the focus is left alone: the focus loss closes the editor itself.
void CQorSheet::OnCbnCloseUp()
{
    if (m_pEdit == NULL || m_bListClosedUp || ::GetFocus() != m_pEdit->GetSafeHwnd())
        return;
    m_bListClosedUp = 1;
    m_pEdit->PostMessage(WM_KEYDOWN, VK_RETURN, 0);
}

void CQorSheet::vFollowEdit()
{
    if (m_pEdit == NULL || m_pEdit->GetSafeHwnd() == NULL)
        return;
    CRect cell;
    vGetCellRect(m_lEditCol, m_bound.lEdit, cell);
    if (cell.IsRectEmpty()) {
        SetFocus();   // the cell left the view: the editor closes as on a focus loss
        return;
    }
    // The editor keeps its size (a list may be wider than its cell) and its right edge.
    CRect editor, placed = rcEditor(Cell(m_lEditCol, lRowPos(m_bound.lEdit)), cell);
    m_pEdit->GetWindowRect(&editor);
    m_pEdit->SetWindowPos(NULL, placed.right - editor.Width(), placed.top, 0, 0,
                          SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

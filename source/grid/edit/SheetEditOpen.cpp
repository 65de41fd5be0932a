// CQorSheet: opening the in-place editor of the cursor cell: the editor by cell type, placed
// over the cell with the cell's font, and its first input (the opening key, or with F2 the
// cell's value).
#include "grid/sheet/QorSheet.h"
#include "grid/edit/DataEdit.h"
#include "grid/edit/LabelListBox.h"
#include "controls/edit/QorDateEdit.h"
#include "controls/edit/QorFloatEdit.h"
#include "controls/edit/QorIntEdit.h"
#include "controls/edit/QorTimeEdit.h"
#include <algorithm>

namespace {
const DWORD kMaskedStyle = WS_CHILD | WS_VISIBLE | WS_BORDER;
const int kEditorId = 1;
}

bool CQorSheet::bOpensEditor(UINT vk)
{
    if (!bCellEditable(m_lCursorCol, m_bound.lCursor))
        return false;
    if (m_bCtrlDown && (vk == 'C' || vk == VK_NUMPAD7))
        return false;
    if (vk == VK_F4)
        return Cell(m_lCursorCol, lRowPos(m_bound.lCursor)).format.iType == SS_TYPE_LIST;
    return (vk >= 0x30 && vk <= 0x6F) || vk == VK_F2 || vk >= 0xBA;
}

void CQorSheet::vOpenEdit(UINT key)
{
    if (m_pEdit) {
        m_pEdit->SetFocus();
        return;
    }
    long pos = lRowPos(m_bound.lCursor);
    QGS_CELLDATA cell = Cell(m_lCursorCol, pos);
    m_lEditCol = m_lCursorCol;
    m_bound.lEdit = m_bound.lCursor;
    m_bound.lEditRecord = m_rowData[pos].lUserData;
    m_bEditCorrected = 0;
    CRect rect;
    vGetCellRect(m_lCursorCol, m_bound.lCursor, rect);
    vCreateEditFont(cell);
    m_pEdit = pCreateEditor(cell, rcEditor(cell, rect));
    if (m_pEdit == NULL || m_pEdit->GetSafeHwnd() == NULL) {
        delete m_pEdit;
        m_pEdit = NULL;
        m_bound.lEdit = 0;
        m_editFont.DeleteObject();
        return;
    }
    if (::GetFocus() == m_hWnd)
        m_bSuppressFocusNotices = 1;   // the grid hands its focus to the editor silently
    m_pEdit->SendMessage(WM_SETFONT, (WPARAM)m_editFont.GetSafeHandle(), TRUE);
    if (cell.format.iType == SS_TYPE_LIST) {
        m_bListClosedUp = 0;
        m_pEdit->SendMessage(CB_SHOWDROPDOWN, 1);
    }
    m_pEdit->SetFocus();
    m_strEditTyped.Empty();
    m_bEditLoaded = key == VK_F2;
    // An on-screen keyboard's packet opens the editor with its character, which the grid hands on
    // (bTakePacketChar): posted to the editor, the packet brought no character.
    if (key == VK_F2)
        vLoadEditValue(cell);
    else if (key != VK_PACKET)
        m_pEdit->PostMessage(WM_KEYDOWN, key, 0);
}

void CQorSheet::vCreateEditFont(const QGS_CELLDATA& cell)
{
    LOGFONT lf = {};
    ::GetObjectA(cell.format.hFont ? cell.format.hFont : m_hDefaultFont, sizeof lf, &lf);
    if (m_lFontScaleNum > 1) {
        lf.lfHeight = lf.lfHeight * m_lFontScaleNum / m_lFontScaleDen;
        lf.lfWidth = 0;
    }
    m_editFont.DeleteObject();
    m_editFont.CreateFontIndirect(&lf);
}

// The list editor covers its cell and the lines around it. A text or number editor is a box
// of one text line inside the cell, placed so that its text stands where the cell shows it
// and its frame stays off the next row.
CRect CQorSheet::rcEditor(const QGS_CELLDATA& cell, CRect rect)
{
    if (cell.format.iType == SS_TYPE_LIST) {
        rect.InflateRect(2, 2);
        return rect;
    }
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(&m_editFont);
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    dc.SelectObject(pOld);
    // The cell's text: centred in the cell less 2 pixels above and below. The editor's text:
    // below its frame and one pixel of margin.
    long textTop = rect.top + 2 + (rect.Height() - 4 - tm.tmHeight) / 2;
    long top = std::max<long>(rect.top - 1, textTop - 2);
    long bottom = std::min<long>(rect.bottom, top + tm.tmHeight + 4);
    return CRect(rect.left, top, rect.right - 1, bottom);
}

CWnd* CQorSheet::pCreateEditor(const QGS_CELLDATA& cell, CRect rect)
{
    switch (cell.format.iType) {
    case SS_TYPE_STRING:
        return new CDataEdit(this, rect, cell.format.iType, cell.format.iFormat, cell.format.iAlign);
    case SS_TYPE_LONG:
    case SS_TYPE_DOUBLE:
    case SS_TYPE_CDATE:
    case SS_TYPE_TIME:
        return pCreateMaskedEdit(cell, rect);
    case SS_TYPE_LIST:
        return pCreateListEditor(cell, rect);
    default:
        return NULL;   // check, date-time and account-number cells have no editor
    }
}

namespace {
CQorEdit* NewMaskedEdit(const QGS_CELLDATA& cell)
{
    switch (cell.format.iType) {
    case SS_TYPE_LONG: return new CQorIntEdit;
    case SS_TYPE_DOUBLE: return new CQorFloatEdit;
    case SS_TYPE_CDATE: return new CQorDateEdit;
    default: return new CQorTimeEdit;
    }
}

// The editor's range and an amount's decimals, once its window is made: making it gives it the
// places and decimals of its default mask, and those given before were lost. An amount editor
// showed two decimals whatever the cell's format, and kept ten integer places: an amount of
// eleven digits opened an empty editor, which made the cell empty. The range gives it the
// integer places of any amount, either way.
void ShapeMaskedEdit(CQorEdit* pEdit, const QGS_CELLDATA& cell)
{
    bool negative = cell.bAllowNegative != 0;
    if (CQorIntEdit* pInt = dynamic_cast<CQorIntEdit*>(pEdit)) {
        if (!negative)
            pInt->SetRange(0, 2147483647L);
    } else if (CQorFloatEdit* pFloat = dynamic_cast<CQorFloatEdit*>(pEdit)) {
        pFloat->SetNK(cell.format.iFormat);
        pFloat->SetRange(negative ? -9.9e90 : 0.0, 9.9e90, 0.1);
    } else if (CQorTimeEdit* pTime = dynamic_cast<CQorTimeEdit*>(pEdit)) {
        if (cell.format.iFormat & 1) {
            pTime->SetMode(1);
            pTime->SetRange(-23, 59, 23, 59);
        }
    }
}
}

CQorEdit* CQorSheet::pCreateMaskedEdit(const QGS_CELLDATA& cell, const CRect& rect)
{
    CQorEdit* pEdit = NewMaskedEdit(cell);
    pEdit->Set3D(0);
    DWORD style = kMaskedStyle | (cell.format.iType == SS_TYPE_DOUBLE ? ES_RIGHT : 0);
    if (!pEdit->Create(style, rect, this, kEditorId)) {
        delete pEdit;
        return NULL;
    }
    ShapeMaskedEdit(pEdit, cell);
    pEdit->SetAutoSelect(0);
    return pEdit;
}

// The active labels and the one the cell holds; the list is as wide as the widest text needs
// and keeps the cell's right edge.
CLabelListBox* CQorSheet::pCreateListEditor(const QGS_CELLDATA& cell, CRect rect)
{
    short list = cell.format.iFormat;
    if (!m_labels.Exists(list))
        return NULL;
    std::vector<const QGS_LABEL*> shown;
    for (int i = 0; i < m_labels.Count(list); ++i) {
        const QGS_LABEL& label = m_labels.Item(list, i);
        if (label.bActive || (!cell.bMissing && label.lValue == cell.value.lValue))
            shown.push_back(&label);
    }
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(&m_editFont);
    long width = rect.Width();
    for (const QGS_LABEL* pLabel : shown)
        width = std::max<long>(width, dc.GetTextExtent(pLabel->strText).cx + 5);
    dc.SelectObject(pOld);
    rect.left = rect.right - width;
    CLabelListBox* pList = new CLabelListBox(this, rect, m_labels.IsSorted(list));
    for (const QGS_LABEL* pLabel : shown) {
        int index = pList->AddString(pLabel->strText);
        pList->SetItemData(index, (DWORD_PTR)pLabel->lValue);
    }
    return pList;
}

// F2: the editor starts with the cell's value.
void CQorSheet::vLoadEditValue(const QGS_CELLDATA& cell)
{
    long col = m_lCursorCol, row = m_bound.lCursor;
    switch (cell.format.iType) {
    case SS_TYPE_STRING: {
        CDataEdit* pEdit = static_cast<CDataEdit*>(m_pEdit);
        CString text;
        vDataToString(lCellIndex(col, lRowPos(row)), text);
        pEdit->SetWindowText(text);
        int length = text.GetLength();
        pEdit->SetSel(length, length);
        pEdit->SendMessage(EM_SCROLLCARET);
        pEdit->vAllowLeftRight();
        break;
    }
    case SS_TYPE_LONG: {
        long value = 0;
        if (bGetLongData(col, row, value))
            static_cast<CQorIntEdit*>(m_pEdit)->SetValue(value);
        break;
    }
    case SS_TYPE_DOUBLE: {
        double value = 0;
        if (bGetDoubleData(col, row, value))
            static_cast<CQorFloatEdit*>(m_pEdit)->SetValue(value);
        break;
    }
    case SS_TYPE_CDATE: {
        CDate date;
        if (bGetCDateData(col, row, date))
            static_cast<CQorDateEdit*>(m_pEdit)->SetValue(date);
        break;
    }
    case SS_TYPE_TIME: {
        // The hour and minute as the cell shows them (SheetText::FromTime): signed, in a time of
        // day too, whose editor reads its packed time unsigned.
        QV_TIME time = {};
        if (bGetTimeData(col, row, &time))
            static_cast<CQorTimeEdit*>(m_pEdit)->SetValue((short)(signed char)time.part.byHour,
                                                          (short)(signed char)time.part.byMinute);
        break;
    }
    case SS_TYPE_LIST: {
        CLabelListBox* pList = static_cast<CLabelListBox*>(m_pEdit);
        if (cell.bMissing)
            break;
        for (int i = pList->GetCount() - 1; i >= 0; --i)
            if ((long)pList->GetItemData(i) == cell.value.lValue) {
                pList->SetCurSel(i);
                break;
            }
        break;
    }
    default:
        break;
    }
    if (CQorEdit* pMasked = dynamic_cast<CQorEdit*>(m_pEdit)) {
        pMasked->GetData(m_strEditTyped, 1);
        m_strEditOpened = m_strEditTyped;
    }
}

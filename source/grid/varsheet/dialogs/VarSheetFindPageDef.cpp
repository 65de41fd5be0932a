// The page of the configurable sheet's criteria search.
#include "grid/varsheet/dialogs/VarSheetFindPageDef.h"
#include "grid/varsheet/dialogs/VarSheetDialogHelpers.h"
#include "grid/varsheet/dialogs/VarSheetDialogIds.h"
#include "grid/sheet/SheetMessages.h"

#include <new>

using namespace VarSheetDialogs;

namespace {
enum { COL_MARK = 1, COL_FIELD, COL_OP, COL_VALUE, COL_GAP, COL_LINK, COLS = COL_LINK };
const int kWeights[COLS] = {10, 75, 50, 85, 10, 40};
const short kRowTenths = 16;
const short kLeft = 1, kCentre = 2;
const long kLinkUnd = 1, kLinkOder = 2;

const long kNumberOps[] = {VS_OP_EQUAL, VS_OP_LESS, VS_OP_LESS_EQUAL, VS_OP_GREATER, VS_OP_GREATER_EQUAL,
                           VS_OP_NOT_EQUAL};
const long kTextOps[] = {VS_OP_CONTAINS, VS_OP_EQUAL, VS_OP_NOT_EQUAL};

bool IsValueId(int id)
{
    return id >= IDC_VSS_OPERATOR && id <= IDC_VSS_AMOUNTVALUE;
}

// The value edit that shows a value of the type.
int ValueEditOf(long type)
{
    if (type == VS_TYPE_DATE)
        return IDC_VSS_DATEVALUE;
    if (IsLongKind(type))
        return IDC_VSS_LONGVALUE;
    if (IsDoubleKind(type))
        return IDC_VSS_AMOUNTVALUE;
    return IDC_VSS_TEXTVALUE;
}

bool OffersOperators(long type)
{
    return IsLongKind(type) || IsDoubleKind(type) || type == VS_TYPE_DATE;
}
} // namespace

IMPLEMENT_DYNAMIC(CVarSheetFindPageDef, CQV_AssistentPage)

BEGIN_MESSAGE_MAP(CVarSheetFindPageDef, CQV_AssistentPage)
    ON_WM_CTLCOLOR()
    ON_WM_MENUSELECT()
    ON_BN_CLICKED(IDC_VSS_CRITADD, OnCritAdd)
    ON_BN_CLICKED(IDC_VSS_CRITDEL, OnCritDel)
    ON_BN_CLICKED(IDC_VSS_FIELDMENU, OnField)
    ON_COMMAND_RANGE(ID_VSS_FIELD_FIRST, ID_VSS_FIELD_LAST, OnPopup)
    ON_EN_CHANGE(IDC_VSS_FIELD, OnChangeField)
    ON_CBN_SELCHANGE(IDC_VSS_OPERATOR, OnChangeOp)
    ON_EN_CHANGE(IDC_VSS_TEXTVALUE, OnChangeValue)
    ON_EN_CHANGE(IDC_VSS_DATEVALUE, OnChangeValue)
    ON_EN_CHANGE(IDC_VSS_LONGVALUE, OnChangeValue)
    ON_EN_CHANGE(IDC_VSS_AMOUNTVALUE, OnChangeValue)
    ON_MESSAGE(WM_SS_KEYDOWN, OnSheetKeyDown)
END_MESSAGE_MAP()

CVarSheetFindPageDef::CVarSheetFindPageDef(CWnd* parent)
    : CQV_AssistentPage(IDD_VSS_FINDPAGE, parent), m_nLastMenuItem(0), m_date(CDate::AktDatum()), m_lValue(0),
      m_dValue(0.0), m_lType(0), m_nLinkList(0), m_pCols(NULL), m_pColDef(NULL), m_nMaxCol(-1), m_pSearchCrit(NULL)
{
}

CVarSheetFindPageDef::~CVarSheetFindPageDef()
{
}

BOOL CVarSheetFindPageDef::OnInitDialog()
{
    CQV_AssistentPage::OnInitDialog();
    m_brWindow.DeleteObject();
    m_brFace.DeleteObject();
    m_brWindow.CreateSolidBrush(::GetSysColor(COLOR_WINDOW));
    m_brFace.CreateSolidBrush(::GetSysColor(COLOR_BTNFACE));
    if (m_sheet.SubclassDlgItem(IDC_VSS_CRITGRID, this)) {
        m_nLinkList = m_sheet.iNewLabelList(1);
        m_sheet.vAddLabelToList(m_nLinkList, "UND", kLinkUnd);
        m_sheet.vAddLabelToList(m_nLinkList, "ODER", kLinkOder);
        InitSheet();
        FillSheet();
    }
    CreateFieldPopupMenu();
    Enable();
    return TRUE;
}

void CVarSheetFindPageDef::InitSheet()
{
    COLORREF window = ::GetSysColor(COLOR_WINDOW);
    m_sheet.vAllowColResize(0);
    m_sheet.vAllowRowResize(0);
    m_sheet.vSetColorBkGnd(window);
    m_sheet.vSetColor(-1, -1, window, ::GetSysColor(COLOR_WINDOWTEXT));
    m_sheet.vSetRowHeightInPixels(0, 0);
    m_sheet.vShowCol(0, 0);
    m_sheet.vShowGrid(0);
    m_sheet.vSetRowHeightInTenthLines(-2, kRowTenths);
    m_sheet.vSetListBoxMode(1);
    m_sheet.vSetClickSelect(3);
    m_sheet.vSetMultiSelect(0);
    m_sheet.vSetMaxColRow(COLS, 0);
    CRect client;
    m_sheet.GetClientRect(&client);
    int total = 0;
    for (int weight : kWeights)
        total += weight;
    for (int col = COL_MARK; col <= COLS; ++col)
        m_sheet.vSetColWidthInPixels(col, (short)(client.Width() * kWeights[col - 1] / total));
    m_sheet.vSetVarCol(COL_LINK);
}

int CVarSheetFindPageDef::AppendRow(const CString& field, const CString& op)
{
    long row = m_sheet.lGetMaxRow() + 1;
    m_sheet.vSetMaxRow(row);
    m_sheet.vSetRowHeightInTenthLines(row, kRowTenths);
    m_sheet.vSetColor(-1, row, ::GetSysColor(COLOR_WINDOW), ::GetSysColor(COLOR_WINDOWTEXT));
    m_sheet.vSetStringFormat(COL_MARK, row, 2, kCentre);
    m_sheet.vSetStringData(COL_MARK, row, "");
    m_sheet.vSetStringFormat(COL_FIELD, row, 32, kLeft);
    m_sheet.vSetStringData(COL_FIELD, row, field);
    m_sheet.vSetStringFormat(COL_OP, row, 16, kLeft);
    m_sheet.vSetStringData(COL_OP, row, op);
    m_sheet.vSetStringFormat(COL_GAP, row, 2, kCentre);
    m_sheet.vSetStringData(COL_GAP, row, "");
    SetLinkCell(row, 0);
    return (int)row;
}

void CVarSheetFindPageDef::SetValueCell(long row, long kind)
{
    if (IsLongKind(kind)) {
        m_sheet.vSetLongFormat(COL_VALUE, row, kLeft);
        m_sheet.vSetLongData(COL_VALUE, row, m_lValue);
    } else if (IsDoubleKind(kind)) {
        m_sheet.vSetDoubleFormat(COL_VALUE, row, 2, kLeft);
        m_sheet.vSetDoubleData(COL_VALUE, row, m_dValue);
    } else if (kind == VS_TYPE_DATE) {
        m_sheet.vSetCDateFormat(COL_VALUE, row, 0, kLeft);
        m_sheet.vSetCDateData(COL_VALUE, row, m_date);
    } else {
        m_sheet.vSetStringFormat(COL_VALUE, row, 64, kLeft);
        m_sheet.vSetStringData(COL_VALUE, row, m_strText);
    }
}

void CVarSheetFindPageDef::SetLinkCell(long row, long link)
{
    if (link == kLinkUnd || link == kLinkOder) {
        m_sheet.vSetListFormat(COL_LINK, row, m_nLinkList, kLeft);
        m_sheet.vSetListData(COL_LINK, row, link);
        m_sheet.vAllowEdit(COL_LINK, row, 1);
    } else {
        m_sheet.vSetStringFormat(COL_LINK, row, 4, kCentre);
        m_sheet.vSetStringData(COL_LINK, row, "");
        m_sheet.vAllowEdit(COL_LINK, row, 0);
    }
    m_sheet.vInvalidateCell(COL_LINK, row);
}

void CVarSheetFindPageDef::FillSheet()
{
    if (m_pSearchCrit == NULL)
        return;
    for (int i = 0; i < m_pSearchCrit->GetSize(); ++i) {
        const CCritDef* crit = static_cast<const CCritDef*>(m_pSearchCrit->GetAt(i));
        long pos = crit->lCol - 1;
        CString name;
        if (m_pCols != NULL && pos >= 0 && pos < m_pCols->GetSize())
            name = DefinitionName(m_pColDef, m_nMaxCol, m_pCols->GetAt(pos));
        m_lValue = crit->lValue;
        m_dValue = crit->dValue;
        m_date = crit->date;
        m_strText = crit->strText;
        long row = AppendRow(name, OperatorText(crit->lOp));
        SetValueCell(row, crit->lKind);
        SetLinkCell(row, crit->lLink);
        m_sheet.vSetCurSel(row, 0);
    }
}

void CVarSheetFindPageDef::CreateFieldPopupMenu()
{
    m_menu.DestroyMenu();
    m_menu.CreatePopupMenu();
    for (int i = 0; m_pCols != NULL && i < m_pCols->GetSize(); ++i) {
        WORD n = m_pCols->GetAt(i);
        const VARSHEET_COLDEF* def = Definition(m_pColDef, m_nMaxCol, n);
        if (def != NULL && !(def->lFlags & VS_FLAG_NOFIND))
            m_menu.AppendMenu(MF_STRING, ID_VSS_FIELD_FIRST + n, DefinitionName(m_pColDef, m_nMaxCol, n));
    }
}

void CVarSheetFindPageDef::OnField()
{
    CWnd* button = Item(IDC_VSS_FIELDMENU);
    if (button == NULL)
        return;
    CRect rect;
    button->GetWindowRect(&rect);
    m_menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, rect.left, rect.top, this);
}

void CVarSheetFindPageDef::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu)
{
    CQV_AssistentPage::OnMenuSelect(nItemID, nFlags, hSysMenu);
    bool closing = nFlags == 0xFFFF && hSysMenu == NULL;
    if (!closing && !(nFlags & MF_POPUP))
        m_nLastMenuItem = nItemID;
}

void CVarSheetFindPageDef::OnPopup(UINT id)
{
    UNUSED(id);
    long n = (long)m_nLastMenuItem - ID_VSS_FIELD_FIRST;
    if (n < 0 || n >= m_nMaxCol)
        return;
    SetDlgItemText(IDC_VSS_FIELD, DefinitionName(m_pColDef, m_nMaxCol, n));
    if (CWnd* op = Item(IDC_VSS_OPERATOR))
        op->SetFocus();
    ResetCritValues();
    OnChangeValue();
}

int CVarSheetFindPageDef::FindVisible(const CString& name) const
{
    for (int i = 0; m_pCols != NULL && i < m_pCols->GetSize(); ++i)
        if (Definition(m_pColDef, m_nMaxCol, m_pCols->GetAt(i)) != NULL &&
            DefinitionName(m_pColDef, m_nMaxCol, m_pCols->GetAt(i)) == name)
            return i;
    return -1;
}

int CVarSheetFindPageDef::ValidFieldEntry()
{
    GetDlgItemText(IDC_VSS_FIELD, m_strField);
    int pos = FindVisible(m_strField);
    return pos >= 0 ? m_pCols->GetAt(pos) : 0;
}

void CVarSheetFindPageDef::OnChangeField()
{
    int n = ValidFieldEntry();
    const VARSHEET_COLDEF* def = n != 0 ? Definition(m_pColDef, m_nMaxCol, n) : NULL;
    m_lType = def != NULL ? def->lType : 0;
    OnChangeValue();
    Enable();
}

void CVarSheetFindPageDef::Enable()
{
    bool valid = ValidFieldEntry() != 0;
    if (valid) {
        int shown = ValueEditOf(m_lType);
        for (int id = IDC_VSS_TEXTVALUE; id <= IDC_VSS_AMOUNTVALUE; ++id)
            if (CWnd* edit = Item(id))
                edit->ShowWindow(id == shown ? SW_SHOW : SW_HIDE);
    }
    for (int id : {IDC_VSS_FIELDDEP1, IDC_VSS_FIELDDEP2, IDC_VSS_OPERATOR, IDC_VSS_TEXTVALUE, IDC_VSS_DATEVALUE,
                   IDC_VSS_LONGVALUE, IDC_VSS_AMOUNTVALUE})
        if (CWnd* control = Item(id))
            control->EnableWindow(valid);
    CComboBox* ops = static_cast<CComboBox*>(Item(IDC_VSS_OPERATOR));
    if (ops != NULL) {
        ops->ResetContent();
        if (valid) {
            bool numbers = OffersOperators(m_lType);
            const long* list = numbers ? kNumberOps : kTextOps;
            int count = numbers ? (int)(sizeof kNumberOps / sizeof kNumberOps[0]) : (int)(sizeof kTextOps / sizeof kTextOps[0]);
            for (int i = 0; i < count; ++i)
                ops->SetItemData(ops->AddString(OperatorText(list[i])), list[i]);
            ops->SetCurSel(0);
            m_strOp = OperatorText(list[0]);
        }
    }
    if (!valid)
        ResetCritValues();
    if (CWnd* del = Item(IDC_VSS_CRITDEL))
        del->EnableWindow(m_sheet.m_hWnd != NULL && m_sheet.lGetMaxRow() > 0);
    if (CWnd* add = Item(IDC_VSS_CRITADD))
        add->EnableWindow(CanAdd());
    for (int id = IDC_VSS_OPERATOR; id <= IDC_VSS_AMOUNTVALUE; ++id)
        if (CWnd* control = Item(id))
            control->Invalidate();
}

int CVarSheetFindPageDef::CanAdd()
{
    if (ValidFieldEntry() == 0)
        return 0;
    if (IsLongKind(m_lType) || IsDoubleKind(m_lType))
        return 1;
    if (m_lType == VS_TYPE_DATE) {
        CDate date;
        return GetDateValue(Item(IDC_VSS_DATEVALUE), date) ? 1 : 0;
    }
    CString text;
    GetDlgItemText(IDC_VSS_TEXTVALUE, text);
    return text.IsEmpty() ? 0 : 1;
}

void CVarSheetFindPageDef::OnChangeValue()
{
    if (CWnd* add = Item(IDC_VSS_CRITADD))
        add->EnableWindow(CanAdd());
}

void CVarSheetFindPageDef::OnChangeOp()
{
    CComboBox* ops = static_cast<CComboBox*>(Item(IDC_VSS_OPERATOR));
    int selected = ops != NULL ? ops->GetCurSel() : CB_ERR;
    if (selected != CB_ERR)
        ops->GetLBText(selected, m_strOp);
}

void CVarSheetFindPageDef::ReadValues()
{
    GetDlgItemText(IDC_VSS_TEXTVALUE, m_strText);
    m_lValue = GetLongValue(Item(IDC_VSS_LONGVALUE));
    m_dValue = GetAmountValue(Item(IDC_VSS_AMOUNTVALUE));
    if (!GetDateValue(Item(IDC_VSS_DATEVALUE), m_date))
        m_date = CDate::AktDatum();
}

void CVarSheetFindPageDef::OnCritAdd()
{
    CWnd* add = Item(IDC_VSS_CRITADD);
    if (add == NULL || !add->IsWindowEnabled() || m_sheet.m_hWnd == NULL)
        return;
    ReadValues();
    OnChangeOp();
    long last = m_sheet.lGetMaxRow();
    long row = AppendRow(m_strField, m_strOp);
    SetValueCell(row, m_lType);
    if (last >= 1)
        SetLinkCell(last, kLinkUnd);
    m_sheet.vSetCurSel(row, 0);
    m_sheet.Invalidate();
    SetDlgItemText(IDC_VSS_FIELD, "");
    if (CWnd* field = Item(IDC_VSS_FIELD))
        field->SetFocus();
    ResetCritValues();
}

void CVarSheetFindPageDef::PutValueBack(long row, long kind)
{
    if (IsLongKind(kind)) {
        long value = 0;
        if (m_sheet.bGetLongData(COL_VALUE, row, value))
            SetLongValue(Item(IDC_VSS_LONGVALUE), value);
    } else if (IsDoubleKind(kind)) {
        double value = 0.0;
        if (m_sheet.bGetDoubleData(COL_VALUE, row, value))
            SetAmountValue(Item(IDC_VSS_AMOUNTVALUE), value);
    } else if (kind == VS_TYPE_DATE) {
        CDate date;
        if (m_sheet.bGetCDateData(COL_VALUE, row, date))
            SetDateValue(Item(IDC_VSS_DATEVALUE), date);
    } else {
        CString text;
        m_sheet.bGetCellText(COL_VALUE, row, text);
        SetDlgItemText(IDC_VSS_TEXTVALUE, text);
    }
}

void CVarSheetFindPageDef::OnCritDel()
{
    if (m_sheet.m_hWnd == NULL)
        return;
    long row = m_sheet.lGetCurSel();
    long last = m_sheet.lGetMaxRow();
    if (row < 1 || row > last)
        return;
    ResetCritValues();
    CString field, op;
    m_sheet.bGetCellText(COL_FIELD, row, field);
    m_sheet.bGetCellText(COL_OP, row, op);
    SetDlgItemText(IDC_VSS_FIELD, field);
    if (CWnd* edit = Item(IDC_VSS_FIELD))
        edit->SetFocus();
    OnChangeField();
    CComboBox* ops = static_cast<CComboBox*>(Item(IDC_VSS_OPERATOR));
    if (ops != NULL) {
        int index = ops->FindStringExact(-1, op);
        if (index != CB_ERR) {
            ops->SetCurSel(index);
            m_strOp = op;
        }
    }
    PutValueBack(row, m_lType);
    OnChangeValue();
    if (row == last && row > 1)
        SetLinkCell(row - 1, 0);
    m_sheet.vDeleteRows(row, 1);
    m_sheet.Invalidate();
    if (CWnd* del = Item(IDC_VSS_CRITDEL))
        del->EnableWindow(m_sheet.lGetMaxRow() > 0);
}

void CVarSheetFindPageDef::ResetCritValues()
{
    m_strText.Empty();
    m_date = CDate::AktDatum();
    m_lValue = 0;
    m_dValue = 0.0;
    SetDlgItemText(IDC_VSS_TEXTVALUE, "");
    SetDateValue(Item(IDC_VSS_DATEVALUE), m_date);
    ClearEdit(Item(IDC_VSS_LONGVALUE));
    SetAmountValue(Item(IDC_VSS_AMOUNTVALUE), 0.0);
}

LRESULT CVarSheetFindPageDef::OnSheetKeyDown(WPARAM id, LPARAM key)
{
    if (id != IDC_VSS_CRITGRID)
        return 0;
    long row = m_sheet.lGetCurSel();
    if (row < 1 || row >= m_sheet.lGetMaxRow())
        return 0;
    if (key == 'U')
        SetLinkCell(row, kLinkUnd);
    else if (key == 'O')
        SetLinkCell(row, kLinkOder);
    return 0;
}

HBRUSH CVarSheetFindPageDef::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (pWnd == NULL || !IsValueId(pWnd->GetDlgCtrlID()) || m_brWindow.m_hObject == NULL)
        return CQV_AssistentPage::OnCtlColor(pDC, pWnd, nCtlColor);
    bool valid = ValidFieldEntry() != 0;
    pDC->SetBkColor(::GetSysColor(valid ? COLOR_WINDOW : COLOR_BTNFACE));
    return (HBRUSH)(valid ? m_brWindow.m_hObject : m_brFace.m_hObject);
}

int CVarSheetFindPageDef::OnReturn()
{
    return ReturnToNextControl(this);
}

void CVarSheetFindPageDef::FillSearchCritArray()
{
    if (m_pSearchCrit == NULL)
        return;
    auto clear = [this]() {
        for (int i = 0; i < m_pSearchCrit->GetSize(); ++i)
            delete static_cast<CCritDef*>(m_pSearchCrit->GetAt(i));
        m_pSearchCrit->RemoveAll();
    };
    clear();
    if (m_sheet.m_hWnd == NULL)
        return;
    try {
        for (long row = 1; row <= m_sheet.lGetMaxRow(); ++row) {
            CString name, op;
            m_sheet.bGetCellText(COL_FIELD, row, name);
            int pos = FindVisible(name);
            if (pos < 0)
                continue;
            CCritDef* crit = new CCritDef;
            m_pSearchCrit->Add(crit);
            crit->lCol = pos + 1;
            crit->lKind = Definition(m_pColDef, m_nMaxCol, m_pCols->GetAt(pos))->lType;
            m_sheet.bGetCellText(COL_OP, row, op);
            crit->lOp = OperatorFromText(op);
            if (IsLongKind(crit->lKind))
                m_sheet.bGetLongData(COL_VALUE, row, crit->lValue);
            else if (IsDoubleKind(crit->lKind))
                m_sheet.bGetDoubleData(COL_VALUE, row, crit->dValue);
            else if (crit->lKind == VS_TYPE_DATE)
                m_sheet.bGetCDateData(COL_VALUE, row, crit->date);
            else
                m_sheet.bGetCellText(COL_VALUE, row, crit->strText);
            QGS_CELLFORMAT format;
            m_sheet.vGetFormat(COL_LINK, row, &format);
            long link = 0;
            crit->lLink = format.iType == SS_TYPE_LIST && m_sheet.bGetListData(COL_LINK, row, link) ? link : 0;
        }
    } catch (std::bad_alloc&) {
        clear();
    } catch (CMemoryException* e) {
        e->Delete();
        clear();
    }
}

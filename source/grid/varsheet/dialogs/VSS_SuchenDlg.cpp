// The simple search dialog of the configurable sheet.
#include "grid/varsheet/dialogs/VSS_SuchenDlg.h"
#include "grid/varsheet/dialogs/VarSheetDialogHelpers.h"
#include "grid/varsheet/dialogs/VarSheetDialogIds.h"
#include "controls/edit/QorEditDdx.h"

namespace {
const long kMaxValue = 2147483647L;

// The controls of one condition.
struct ConditionIds {
    int column, op, amount, number, text, date, mark, noMark;
};
const ConditionIds kIds[2] = {
    {IDC_VSS_COLUMN1, IDC_VSS_OP1, IDC_VSS_AMOUNT1, IDC_VSS_LONG1, IDC_VSS_TEXT1, IDC_VSS_DATE1, IDC_VSS_MARK1,
     IDC_VSS_NOMARK1},
    {IDC_VSS_COLUMN2, IDC_VSS_OP2, IDC_VSS_AMOUNT2, IDC_VSS_LONG2, IDC_VSS_TEXT2, IDC_VSS_DATE2, IDC_VSS_MARK2,
     IDC_VSS_NOMARK2},
};

const char* const kBedingungen[] = {"gleich", "kleiner als", "kleiner gleich", "gr\xF6\xDF" "er als",
                                    "gr\xF6\xDF" "er gleich", "ungleich"};
} // namespace

IMPLEMENT_DYNAMIC(CVSS_SuchenDlg, CDialog3d)

BEGIN_MESSAGE_MAP(CVSS_SuchenDlg, CDialog3d)
    ON_BN_CLICKED(IDC_VSS_SEARCHFWD, OnVorwaerts)
    ON_BN_CLICKED(IDC_VSS_SEARCHBACK, OnRueckwaerts)
    ON_CBN_SELCHANGE(IDC_VSS_COLUMN1, OnSuchen1)
    ON_CBN_SELCHANGE(IDC_VSS_COLUMN2, OnSuchen2)
END_MESSAGE_MAP()

CVSS_SuchenDlg::CVSS_SuchenDlg(CWnd* parent)
    : CDialog3d(IDD_VSS_SEARCH, parent), m_pCols(NULL), m_pSuchen(NULL), m_pColDef(NULL), m_nMaxCol(-1), m_nLink(0), m_nDirection(0)
{
    for (int i = 0; i < 2; ++i) {
        m_nColumn[i] = 0;
        m_nOp[i] = 0;
        m_nNoMark[i] = 0;
    }
}

BOOL CVSS_SuchenDlg::OnInitDialog()
{
    CDialog3d::OnInitDialog();
    if (m_pSuchen == NULL)
        return TRUE;
    m_nLink = m_pSuchen->lLink != 0 ? 1 : 0;
    for (int i = 0; i < 2; ++i) {
        m_such[i] = m_pSuchen->such[i];
        m_nColumn[i] = (int)m_such[i].lCol;
        m_nOp[i] = (int)m_such[i].lOp;
        m_nNoMark[i] = m_such[i].lMark ? 0 : 1;
        m_date[i] = m_such[i].date != 0 ? CDate(m_such[i].date) : CDate::AktDatum();
        FillSpalten(static_cast<CComboBox*>(GetDlgItem(kIds[i].column)));
        FillBedingung(static_cast<CComboBox*>(GetDlgItem(kIds[i].op)));
    }
    UpdateData(FALSE);
    Anzeigen(0);
    Anzeigen(1);
    return TRUE;
}

void CVSS_SuchenDlg::FillSpalten(CComboBox* combo)
{
    if (combo == NULL)
        return;
    combo->ResetContent();
    combo->SetItemData(combo->AddString(" "), 0);
    for (int i = 0; m_pCols != NULL && i < m_pCols->GetSize(); ++i) {
        WORD n = m_pCols->GetAt(i);
        combo->SetItemData(combo->AddString(VarSheetDialogs::DefinitionName(m_pColDef, m_nMaxCol, n)), n);
    }
}

void CVSS_SuchenDlg::FillBedingung(CComboBox* combo)
{
    if (combo == NULL)
        return;
    combo->ResetContent();
    for (int op = 0; op < (int)(sizeof kBedingungen / sizeof kBedingungen[0]); ++op)
        combo->SetItemData(combo->AddString(kBedingungen[op]), op);
}

void CVSS_SuchenDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog3d::DoDataExchange(pDX);
    ExchangeCondition(pDX, 0);
    ExchangeCondition(pDX, 1);
    DDX_Radio(pDX, IDC_VSS_AND, m_nLink);
}

void CVSS_SuchenDlg::ExchangeCondition(CDataExchange* pDX, int which)
{
    const ConditionIds& ids = kIds[which];
    SuchDef& such = m_such[which];
    DDX_CBIndex(pDX, ids.column, m_nColumn[which]);
    DDX_CBIndex(pDX, ids.op, m_nOp[which]);
    DDX_QorFloat(pDX, ids.amount, such.dValue, 0.0, (double)kMaxValue, 0);
    DDX_QorInt(pDX, ids.number, such.lValue, 0, kMaxValue);
    DDX_Text(pDX, ids.text, such.strText);
    DDX_QorDatum(pDX, ids.date, m_date[which]);
    DDX_Radio(pDX, ids.mark, m_nNoMark[which]);
}

long CVSS_SuchenDlg::KindOfColumn(int column) const
{
    if (column <= 0 || m_pCols == NULL || column > m_pCols->GetSize())
        return 0;
    const VARSHEET_COLDEF* def = VarSheetDialogs::Definition(m_pColDef, m_nMaxCol, m_pCols->GetAt(column - 1));
    return def != NULL ? def->lType : 0;
}

void CVSS_SuchenDlg::Anzeigen(short which)
{
    if (which < 0 || which > 1)
        return;
    const ConditionIds& ids = kIds[which];
    for (int id : {ids.amount, ids.number, ids.text, ids.date, ids.mark, ids.noMark})
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(SW_HIDE);
    CWnd* op = GetDlgItem(ids.op);
    CWnd* text = GetDlgItem(ids.text);
    if (op != NULL)
        op->ShowWindow(SW_SHOW);
    CComboBox* column = static_cast<CComboBox*>(GetDlgItem(ids.column));
    long kind = KindOfColumn(column != NULL ? column->GetCurSel() : 0);
    m_such[which].lKind = kind;
    auto show = [this](int id) {
        if (CWnd* control = GetDlgItem(id)) {
            control->EnableWindow(TRUE);
            control->ShowWindow(SW_SHOW);
        }
    };
    switch (kind) {
    case 0:
        show(ids.text);
        if (text != NULL) {
            text->SetWindowText("");
            text->EnableWindow(FALSE);
        }
        if (op != NULL)
            op->ShowWindow(SW_HIDE);
        break;
    case VS_TYPE_TEXT:
        show(ids.text);
        if (op != NULL)
            op->ShowWindow(SW_HIDE);
        break;
    case VS_TYPE_LONG:
    case VS_TYPE_KTONR:
        show(ids.number);
        break;
    case VS_TYPE_NUMBER:
    case VS_TYPE_AMOUNT:
        show(ids.amount);
        break;
    case VS_TYPE_DATE:
        show(ids.date);
        break;
    case VS_TYPE_TEXT2:
        if (op != NULL)
            op->ShowWindow(SW_HIDE);
        show(ids.mark);
        show(ids.noMark);
        break;
    default:
        break;
    }
}

void CVSS_SuchenDlg::Speichern()
{
    UpdateData(TRUE);
    if (m_pSuchen == NULL)
        return;
    m_pSuchen->lLink = m_nLink;
    m_pSuchen->lDirection = m_nDirection;
    for (int i = 0; i < 2; ++i) {
        SuchDef& target = m_pSuchen->such[i];
        target.Clear();
        target.lMark = 1;
        target.lCol = m_nColumn[i] < 0 ? 0 : m_nColumn[i];
        target.lKind = KindOfColumn(m_nColumn[i]);
        target.lOp = m_nOp[i] < 0 ? 0 : m_nOp[i];
        switch (target.lKind) {
        case VS_TYPE_TEXT:
            target.strText = m_such[i].strText;
            target.lOp = 0;
            break;
        case VS_TYPE_LONG:
        case VS_TYPE_KTONR:
            target.lValue = m_such[i].lValue;
            break;
        case VS_TYPE_NUMBER:
        case VS_TYPE_AMOUNT:
            target.dValue = m_such[i].dValue;
            break;
        case VS_TYPE_DATE:
            target.date = (QV_DATE)m_date[i];
            break;
        case VS_TYPE_TEXT2:
            target.lMark = m_nNoMark[i] == 0 ? 1 : 0;
            target.lOp = 0;
            break;
        default:
            break;
        }
    }
}

void CVSS_SuchenDlg::Search(int direction)
{
    m_nDirection = direction;
    Speichern();
    EndDialog(IDOK);
}

void CVSS_SuchenDlg::OnVorwaerts()
{
    Search(0);
}

void CVSS_SuchenDlg::OnRueckwaerts()
{
    Search(1);
}

void CVSS_SuchenDlg::OnSuchen1()
{
    Anzeigen(0);
}

void CVSS_SuchenDlg::OnSuchen2()
{
    Anzeigen(1);
}

void CVSS_SuchenDlg::OnCancel()
{
    EndDialog(IDCANCEL);
}

// The column chooser of the configurable sheet's settings sheet.
#include "grid/varsheet/dialogs/VarSheetToolPageOne.h"
#include "grid/varsheet/VarSheet.h"
#include "grid/varsheet/dialogs/VarSheetDialogHelpers.h"
#include "grid/varsheet/dialogs/VarSheetDialogIds.h"

IMPLEMENT_DYNAMIC(CVarSheetToolPageOne, CQvBarAssiPage20)

BEGIN_MESSAGE_MAP(CVarSheetToolPageOne, CQvBarAssiPage20)
    ON_BN_CLICKED(IDC_VSS_ADD, OnAdd)
    ON_BN_CLICKED(IDC_VSS_REMOVE, OnSub)
    ON_BN_CLICKED(IDC_VSS_UP, OnUp)
    ON_BN_CLICKED(IDC_VSS_DOWN, OnDown)
    ON_LBN_DBLCLK(IDC_VSS_AVAILABLE, OnAdd)
    ON_LBN_DBLCLK(IDC_VSS_SHOWN, OnSub)
    ON_LBN_SELCHANGE(IDC_VSS_AVAILABLE, UpdateButtons)
    ON_LBN_SELCHANGE(IDC_VSS_SHOWN, UpdateButtons)
END_MESSAGE_MAP()

CVarSheetToolPageOne::CVarSheetToolPageOne(CWnd* parent)
    : CQvBarAssiPage20(IDD_VSS_FIELDS, parent), m_nChangeFlags(0), m_pCols(NULL), m_pColDef(NULL), m_nMaxCol(0),
      m_pVarSheet(NULL)
{
    SetAgendaText("Felder");
    SetHeaderTitle("Felder");
    SetHeaderSubTitle("Hier k\xF6nnen Sie Ihre Listenansicht konfigurieren.");
}

CVarSheetToolPageOne::~CVarSheetToolPageOne()
{
}

BOOL CVarSheetToolPageOne::OnInitDialog()
{
    CQvBarAssiPage20::OnInitDialog();
    m_lbShown.SubclassDlgItem(IDC_VSS_SHOWN, this);
    m_lbAvailable.SubclassDlgItem(IDC_VSS_AVAILABLE, this);
    FillListBoxes();
    m_lbShown.SetCurSel(0);
    m_lbAvailable.SetCurSel(0);
    UpdateButtons();
    return TRUE;
}

long CVarSheetToolPageOne::FlagsOf(CListBox& list, int index) const
{
    if (index < 0 || index >= list.GetCount() || m_pColDef == NULL)
        return 0;
    return m_pColDef[list.GetItemData(index)].lFlags;
}

void CVarSheetToolPageOne::AddItem(CListBox& list, int n)
{
    int index = list.AddString(VarSheetDialogs::DefinitionName(m_pColDef, m_nMaxCol, n));
    list.SetItemData(index, (DWORD_PTR)n);
}

bool CVarSheetToolPageOne::InVisibleList(int n) const
{
    for (int i = 0; i < m_pCols->GetSize(); ++i)
        if (m_pCols->GetAt(i) == n)
            return true;
    return false;
}

void CVarSheetToolPageOne::FillListBoxes()
{
    m_lbShown.ResetContent();
    m_lbAvailable.ResetContent();
    m_aside.RemoveAll();
    if (m_pCols == NULL || m_pColDef == NULL)
        return;
    for (int i = 0; i < m_pCols->GetSize(); ++i) {
        WORD n = m_pCols->GetAt(i);
        if (n >= m_nMaxCol)
            continue;
        if (m_pColDef[n].lFlags & VS_FLAG_TECHNICAL)
            m_aside.Add(n);
        else
            AddItem(m_lbShown, n);
    }
    for (int n = 1; n < m_nMaxCol; ++n) {
        if (InVisibleList(n) || (m_pVarSheet != NULL && !m_pVarSheet->IsColAvailable((short)n)))
            continue;
        long flags = m_pColDef[n].lFlags;
        if (flags & VS_FLAG_TECHNICAL)
            m_aside.Add((WORD)n);
        else if (flags & VS_FLAG_ALWAYS)
            AddItem(m_lbShown, n);
        else
            AddItem(m_lbAvailable, n);
    }
}

void CVarSheetToolPageOne::OnAdd()
{
    OnChange(&m_lbAvailable, &m_lbShown, 1);
}

void CVarSheetToolPageOne::OnSub()
{
    int selected = m_lbShown.GetCurSel();
    if (selected != LB_ERR && !(FlagsOf(m_lbShown, selected) & VS_FLAG_ALWAYS))
        OnChange(&m_lbShown, &m_lbAvailable, 1);
}

int CVarSheetToolPageOne::CanMove(int direction)
{
    int selected = m_lbShown.GetCurSel();
    int other = selected + direction;
    if (selected == LB_ERR || other < 0 || other >= m_lbShown.GetCount())
        return 0;
    return !(FlagsOf(m_lbShown, selected) & VS_FLAG_FIXED) && !(FlagsOf(m_lbShown, other) & VS_FLAG_FIXED);
}

void CVarSheetToolPageOne::OnUp()
{
    if (CanMove(-1))
        OnChange(&m_lbShown, &m_lbShown, 2);
    m_lbShown.SetFocus();
}

void CVarSheetToolPageOne::OnDown()
{
    if (CanMove(1))
        OnChange(&m_lbShown, &m_lbShown, 3);
    m_lbShown.SetFocus();
}

void CVarSheetToolPageOne::OnChange(CListBox* from, CListBox* to, int mode)
{
    int index = from->GetCurSel();
    if (index == LB_ERR)
        return;
    CString text;
    from->GetText(index, text);
    DWORD_PTR n = from->GetItemData(index);
    from->DeleteString(index);
    int at = index + (mode == 2 ? -1 : 1);
    if (mode == 1) {
        if (from->SetCurSel(index) == LB_ERR)
            from->SetCurSel(0);
        int selected = to->GetCurSel();
        at = selected == LB_ERR ? 0 : selected + 1;
        while (at < to->GetCount() && (FlagsOf(*to, at) & VS_FLAG_FIXED))
            ++at;
    }
    at = to->InsertString(at, text);
    to->SetItemData(at, n);
    if (to->SetCurSel(at) == LB_ERR)
        to->SetCurSel(0);
    UpdateButtons();
    m_nChangeFlags |= 1;
}

void CVarSheetToolPageOne::UpdateButtons()
{
    bool available = m_lbAvailable.GetCount() > 0;
    HWND focus = ::GetFocus();
    CWnd* add = GetDlgItem(IDC_VSS_ADD);
    if (!available && (focus == m_lbAvailable.m_hWnd || (add != NULL && focus == add->m_hWnd)))
        m_lbShown.SetFocus();
    if (add != NULL)
        add->EnableWindow(available);
    if (CWnd* remove = GetDlgItem(IDC_VSS_REMOVE))
        remove->EnableWindow(m_lbShown.GetCount() > 0);
    if (CWnd* up = GetDlgItem(IDC_VSS_UP))
        up->EnableWindow(CanMove(-1));
    if (CWnd* down = GetDlgItem(IDC_VSS_DOWN))
        down->EnableWindow(CanMove(1));
}

void CVarSheetToolPageOne::Save()
{
    if (m_pCols == NULL || m_lbShown.m_hWnd == NULL)
        return;
    m_pCols->RemoveAll();
    for (int i = 0; i < m_lbShown.GetCount(); ++i)
        m_pCols->Add((WORD)m_lbShown.GetItemData(i));
    m_pCols->Append(m_aside);
}

int CVarSheetToolPageOne::OnReturn()
{
    return VarSheetDialogs::ReturnToNextControl(this);
}

int CVarSheetToolPageOne::OnKillActive()
{
    return 1;
}

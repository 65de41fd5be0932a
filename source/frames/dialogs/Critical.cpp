// CCritical: two thresholds of one value, edited in the host's template and kept in the
// current user's settings.
#include "frames/dialogs/Critical.h"
#include "foundation/profile/QvProfileItem.h"
#include "controls/edit/QorEditDdx.h"

IMPLEMENT_DYNAMIC(CCritical, CDialog)

BEGIN_MESSAGE_MAP(CCritical, CDialog)
    ON_EN_CHANGE(100, OnChangeEdit)
    ON_EN_CHANGE(101, OnChangeEdit)
    ON_EN_KILLFOCUS(100, OnChangeEdit)
    ON_EN_KILLFOCUS(101, OnChangeEdit)
    ON_MESSAGE(CCritical::WM_CHANGE_DELAYED, OnChangeEditDelayed)
END_MESSAGE_MAP()

namespace {
const int kIdNormal = 100;
const int kIdCritical = 101;
const int kIdLower = 102;
const int kIdHigher = 103;
const char kNormal[] = " Normal";
const char kCritical[] = " Critical";
} // namespace

CCritical::CCritical(CString name, CString application, CWnd* pParent)
    : CDialog(IDD, pParent), m_strName(name), m_strApplication(application), m_dNormal(0), m_dCritical(0)
{
}

CString CCritical::SettingPath(const char* suffix) const
{
    return "HKCU\\Software\\Quorvel\\" + m_strApplication + "\\" + m_strName + suffix;
}

// A threshold that was never stored keeps its value.
void CCritical::LoadThreshold(const char* suffix, double& value) const
{
    CQvProfileFloat item(SettingPath(suffix), 0.0, 1);
    item.SetFullPath(1);
    if (item.Load() == 1)
        value = item;
}

// Stored or not, the threshold is written, so that both values exist after OK.
void CCritical::SaveThreshold(const char* suffix, double value) const
{
    CQvProfileFloat item(SettingPath(suffix), 0.0, 1);
    item.SetFullPath(1);
    item = value;
}

void CCritical::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_QorFloat(pDX, kIdNormal, m_dNormal);
    DDX_QorFloat(pDX, kIdCritical, m_dCritical);
}

BOOL CCritical::OnInitDialog()
{
    CString title;
    GetWindowText(title);
    SetWindowText(title + " - " + m_strName);
    LoadThreshold(kNormal, m_dNormal);
    LoadThreshold(kCritical, m_dCritical);
    BOOL result = CDialog::OnInitDialog();
    OnChangeEdit();
    return result;
}

void CCritical::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    SaveThreshold(kNormal, m_dNormal);
    SaveThreshold(kCritical, m_dCritical);
    EndDialog(IDOK);
}

void CCritical::OnChangeEdit()
{
    PostMessage(WM_CHANGE_DELAYED);
}

// 102 shows the lower and 103 the higher threshold, each as typed.
LRESULT CCritical::OnChangeEditDelayed(WPARAM, LPARAM)
{
    UpdateData(TRUE);
    CString normal, critical;
    GetDlgItemText(kIdNormal, normal);
    GetDlgItemText(kIdCritical, critical);
    bool criticalHigher = m_dCritical > m_dNormal;
    SetDlgItemText(kIdLower, criticalHigher ? normal : critical);
    SetDlgItemText(kIdHigher, criticalHigher ? critical : normal);
    return 0;
}

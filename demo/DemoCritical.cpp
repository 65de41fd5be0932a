// The two thresholds of the stock level "Lager" in the tools library's dialog on the
// host's template 10083. Unless the host runs interactively, the dialog raises the critical
// threshold by itself and confirms; the step then reads both values back from the registry.
#include "DemoApp.h"
#include "controls/edit/QorFloatEdit.h"
#include "frames/dialogs/Critical.h"
#include "foundation/profile/QvProfileItem.h"
#include "foundation/util/wtools.h"

#include <cstdio>
#include <cstdlib>

namespace {
const char kApplication[] = "Beispiel-Host";
const char kName[] = "Lager";

class CDemoCritical : public CCritical {
public:
    explicit CDemoCritical(bool automatic) : CCritical(kName, kApplication), m_bAutomatic(automatic) {}

protected:
    virtual BOOL OnInitDialog()
    {
        BOOL result = CCritical::OnInitDialog();
        if (m_bAutomatic)
            SetTimer(kAutoTimer, 200, NULL);
        return result;
    }
    virtual void OnTimer(UINT_PTR id)
    {
        if (id != kAutoTimer)
            return;
        KillTimer(kAutoTimer);
        static_cast<CQorFloatEdit*>(CWnd::FromHandlePermanent(GetDlgItem(101)->m_hWnd))->SetValue(m_dNormal + 250.0);
        PostMessage(WM_COMMAND, IDOK);
    }
    DECLARE_MESSAGE_MAP()

private:
    bool m_bAutomatic;
};

BEGIN_MESSAGE_MAP(CDemoCritical, CCritical)
    ON_WM_TIMER()
END_MESSAGE_MAP()

CString ThresholdPath(const char* suffix)
{
    return CString("HKCU\\Software\\Quorvel\\") + kApplication + "\\" + kName + suffix;
}

// The stored text of a threshold; false when there is none.
bool StoredThreshold(const char* suffix, CString& text)
{
    CQvProfileString item(ThresholdPath(suffix));
    item.SetFullPath(1);
    if (item.Load() != 1)
        return false;
    text = (const char*)item;
    return true;
}

void StoreThreshold(const char* suffix, double value)
{
    CQvProfileFloat item(ThresholdPath(suffix), 0.0, 1);
    item.SetFullPath(1);
    item = value;
}
}

bool DemoCritical(bool interactive)
{
    printf("\nSchwellenwerte:\n");
    CDemoCritical dialog(!interactive);
    INT_PTR result = dialog.DoModal();
    CString normal, critical;
    bool stored = StoredThreshold(" Normal", normal) && StoredThreshold(" Critical", critical);
    printf("  Dialog: %s; gespeichert: Normal %s, Kritisch %s\n", result == IDOK ? "OK" : "abgebrochen",
           stored ? (const char*)WinDoubleText("%.2f", atof(normal)) : "-",
           stored ? (const char*)WinDoubleText("%.2f", atof(critical)) : "-");
    return result == IDCANCEL || stored;
}

// A stock level: below 500 pieces it is low, below 120 critical; the statics list 120 first.
void DemoCriticalPicture()
{
    StoreThreshold(" Normal", 500.0);
    StoreThreshold(" Critical", 120.0);
    CCritical(kName, kApplication).DoModal();
}

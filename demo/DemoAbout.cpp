// The library's about box for the sample host: name, year and version from the host's key
// below HKEY_LOCAL_MACHINE, the data and program directories as links, the host and the
// libraries with the versions their version resources carry; and the notice shown before a
// remote-support connection. Unless the host runs interactively, the about box closes by
// itself after a moment.
#include "DemoApp.h"
#include "frames/about/DialogDarodidav.h"
#include "frames/about/QorAboutDlg.h"
#include "frames/about/QvAboutBoxHelper.h"
#include "foundation/app/QvModuleInfo.h"

#include <cstdio>

namespace {
const char kHostKey[] = "SOFTWARE\\Quorvel\\Beispiel-Host";
const UINT_PTR kCloseTimer = 1;

void RegisterHost()
{
    HKEY key = NULL;
    if (::RegCreateKeyExA(HKEY_LOCAL_MACHINE, kHostKey, 0, NULL, 0, KEY_WRITE, NULL, &key, NULL) != ERROR_SUCCESS)
        return;
    // An installation writes the host's own version.
    const char year[] = "2026";
    CString version = DemoModuleVersion(NULL);
    ::RegSetValueExA(key, "Jahr", 0, REG_SZ, reinterpret_cast<const BYTE*>(year), sizeof year);
    ::RegSetValueExA(key, "Version", 0, REG_SZ, reinterpret_cast<const BYTE*>((const char*)version),
                     version.GetLength() + 1);
    ::RegCloseKey(key);
}

class CDemoAboutDlg : public CQorAboutDlg {
public:
    explicit CDemoAboutDlg(bool closeByItself) : m_bCloseByItself(closeByItself)
    {
        char module[MAX_PATH] = "";
        ::GetModuleFileNameA(NULL, module, sizeof module);
        CString folder = module;
        folder = folder.Left(folder.ReverseFind('\\'));
        RegisterHost();
        SetAppName("Quorvel Beispiel-Host");
        SetHKLMBase(kHostKey);
        SetProgPath(folder);
        SetDataPath("C:\\Quorvel\\Daten\\Mandanten\\Musterfirma GmbH\\Finanzbuchhaltung\\2026");
        SetLogPath("/protokoll beispiel.log");
        AddProgram("Quorvel Beispiel-Host", DemoModuleVersion(NULL));
        AddProgram("Werkzeugbibliothek QvTool", DemoModuleVersion("QvTool.dll"));
        AddProgram("Zahlungsverkehr Remitto", DemoModuleVersion("Remitto.dll"));
        AddProgram("Oberfl\xE4" "chen-Einstellungen QvUISettings", DemoModuleVersion("QvUISettings.dll"));
    }

    CString m_strShownTitle;

protected:
    virtual BOOL OnInitDialog()
    {
        BOOL result = CQorAboutDlg::OnInitDialog();
        if (m_bCloseByItself)
            SetTimer(kCloseTimer, 300, NULL);
        return result;
    }
    virtual void OnTimer(UINT_PTR id)
    {
        if (id != kCloseTimer)
            return;
        KillTimer(kCloseTimer);
        GetDlgItemText(12011, m_strShownTitle);
        EndDialog(IDOK);
    }
    DECLARE_MESSAGE_MAP()

private:
    bool m_bCloseByItself;
};

BEGIN_MESSAGE_MAP(CDemoAboutDlg, CQorAboutDlg)
    ON_WM_TIMER()
END_MESSAGE_MAP()
} // namespace

void DemoAboutPicture()
{
    CDemoAboutDlg dialog(false);
    dialog.DoModal();
}

void DemoRemoteSupportPicture()
{
    CDialogDarodidav notice;
    notice.DoModal();
}

bool DemoAbout(bool interactive)
{
    printf("\nInfo-Dialog:\n");
    CDemoAboutDlg dialog(!interactive);
    dialog.DoModal();
    printf("  Titel: %s\n", (const char*)dialog.m_strShownTitle);
    // The title shows the host's version in its short form.
    CString shortVersion;
    QvGetModuleVersion(shortVersion, 1, 0, NULL);
    return interactive || dialog.m_strShownTitle == "Quorvel Beispiel-Host 2026 V " + shortVersion;
}

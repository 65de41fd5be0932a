// CDlgDir: the dialog "Erstellen eines neuen Ordners".
#include "foundation/shell/DlgDir.h"
#include "foundation/files/QvDirSpec.h"
#include "../../../resources/QvTool/choosers_ids.h"

namespace {

// The path with "..", "." and "/" resolved, ending in a backslash.
CString ResolvedFolderPath(const CString& path)
{
    DWORD length = ::GetFullPathNameA(path, 0, NULL, NULL);
    CString resolved;
    if (length > 0) {
        DWORD written = ::GetFullPathNameA(path, length, resolved.GetBuffer((int)length), NULL);
        resolved.ReleaseBuffer(written < length ? (int)written : 0);
    }
    if (!resolved.IsEmpty() && resolved[resolved.GetLength() - 1] != '\\')
        resolved += '\\';
    return resolved;
}

// True unless path, once resolved, is folder itself or lies below it.
bool LeadsOutside(const CString& path, const CString& folder)
{
    CString resolvedPath = ResolvedFolderPath(path);
    CString resolvedFolder = ResolvedFolderPath(folder);
    return resolvedFolder.IsEmpty() || resolvedPath.GetLength() < resolvedFolder.GetLength() ||
           resolvedPath.Left(resolvedFolder.GetLength()).CompareNoCase(resolvedFolder) != 0;
}

} // namespace

CDlgDir::CDlgDir(CWnd* parent) : CDialog3d(IDD_QV_NEWFOLDER, parent) {}

void CDlgDir::DoDataExchange(CDataExchange* pDX)
{
    CDialog3d::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_QV_NEWFOLDER_NAME, m_strName);
}

BOOL CDlgDir::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_strStartDir.IsEmpty() || m_strStartDir[m_strStartDir.GetLength() - 1] != '\\')
        m_strStartDir += '\\';
    UpdateData(FALSE);
    CString prompt;
    prompt.Format("Bitte geben Sie den Namen des Ordners ein,den Sie im aktuellen Verzeichnis erstellen wollen"
                  "\n\n%s...\n\n",
        (LPCSTR)m_strStartDir);
    SetDlgItemText(IDC_QV_NEWFOLDER_TEXT, prompt);
    return TRUE;
}

void CDlgDir::Refuse(const char* format, const CString& subject)
{
    CString message;
    message.Format(format, (LPCSTR)subject);
    AfxMessageBox(message, MB_OK);
    EndDialog(IDCANCEL);
}

void CDlgDir::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (!m_strName.IsEmpty() && m_strName[0] == '\\') {
        Refuse("Der Ordner <%s> kann nur relativ zum Ausgangsordner angelegt werden!", m_strName);
        return;
    }
    CString fullPath = m_strStartDir + m_strName;
    if (LeadsOutside(fullPath, m_strStartDir)) {
        Refuse("Der Ordner <%s> l\xE4ge au\xDF" "erhalb des Ausgangsordners und wird nicht angelegt. Neue Ordner "
               "k\xF6nnen nur innerhalb des Ausgangsordners erstellt werden!",
               m_strName);
        return;
    }
    CQVDirSpec directory;
    if (!directory.SetDirectory(fullPath)) {
        Refuse("Kein regul\xE4rer Ausdruck <%s> f\xFCr einen Ordner!", fullPath);
        return;
    }
    if (directory.Exists()) {
        Refuse("Der Ordner <%s> existiert bereits!", fullPath);
        return;
    }
    // The folders are made along the resolved path: a name that leaves the start folder on its
    // way and comes back ("..\Draussen\..\Start\Neu") makes no folder outside meanwhile.
    CString target = ResolvedFolderPath(fullPath);
    target = target.Left(target.GetLength() - 1);
    CQVDirSpec resolved;
    if (!resolved.SetDirectory(target)) {
        Refuse("Kein regul\xE4rer Ausdruck <%s> f\xFCr einen Ordner!", fullPath);
        return;
    }
    if (!resolved.DoMakeNew()) {
        Refuse("Der Ordner <%s> konnte nicht erstellt werden!", fullPath);
        return;
    }
    EndDialog(IDOK);
}

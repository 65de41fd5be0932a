// SelectDirectory, SelectOrCreateDirectory and CQvFileDialog.
#include "foundation/files/QvFileDialogDir.h"
#include "foundation/shell/DlgDir.h"
#include "foundation/app/QvToolLib.h"

namespace {

const char kTemplate[] = "DIRSEL";
const char kNoFileName[] = "_YPW3_9Q.6T3";
const char kFilter[] = "T\0*.*\0";
const int kNewButtonId = 101;
const int kNewButtonLabelId = 102;
const int kCurrentDirId = 1088;

// The module whose resources hold "DIRSEL": the current module, else the tools library.
HINSTANCE TemplateModule()
{
    HINSTANCE current = AfxGetInstanceHandle();
    if (current != NULL && ::FindResourceA(current, kTemplate, RT_DIALOG) != NULL)
        return current;
    HINSTANCE library = GetQvToolDll();
    return library != NULL && ::FindResourceA(library, kTemplate, RT_DIALOG) != NULL ? library : NULL;
}

// The texts the dialog points to, cut to the sizes the dialog takes.
struct DirDialogTexts {
    char initialDir[129];
    char title[100];

    DirDialogTexts(const CString& directory, const CString& caption)
    {
        lstrcpynA(initialDir, directory, sizeof(initialDir));
        lstrcpynA(title, caption, sizeof(title));
    }
};

// Shows the dialog in `directory`; on IDOK the directory becomes the one the user was in.
short ShowDirDialog(CFileDialog& dialog, CString& directory, const CString& title)
{
    HINSTANCE module = TemplateModule();
    if (module == NULL)
        return IDCANCEL;
    DirDialogTexts texts(directory, title);
    dialog.m_ofn.hInstance = module;
    dialog.m_ofn.lpTemplateName = kTemplate;
    dialog.m_ofn.Flags |= OFN_ENABLETEMPLATE | OFN_NOCHANGEDIR;
    dialog.m_ofn.Flags &= ~OFN_EXPLORER;
    dialog.m_ofn.lpstrInitialDir = texts.initialDir;
    lstrcpynA(dialog.m_ofn.lpstrFile, kNoFileName, dialog.m_ofn.nMaxFile);
    dialog.m_ofn.lpstrFilter = kFilter;
    dialog.m_ofn.nFilterIndex = 1;
    dialog.m_ofn.lpstrTitle = texts.title;
    if (dialog.DoModal() != IDOK)
        return IDCANCEL;
    CString path = dialog.GetPathName();
    directory = path.Left(path.ReverseFind('\\') + 1);
    return IDOK;
}

} // namespace

short SelectDirectory(CString& directory, CString title, int withNewFolder, CWnd* owner)
{
    if (withNewFolder)
        return SelectOrCreateDirectory(directory, title, owner);
    CFileDialog dialog(TRUE, NULL, NULL, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, NULL, owner);
    return ShowDirDialog(dialog, directory, title);
}

short SelectOrCreateDirectory(CString& directory, CString title, CWnd* owner)
{
    CString start = directory;
    for (;;) {
        CQvFileDialog dialog(owner);
        CString shown = start;
        short result = ShowDirDialog(dialog, shown, title);
        if (!dialog.m_bNewFolder) {
            if (result == IDOK)
                directory = shown;
            return result;
        }
        start = dialog.m_strNewPath;
    }
}

BEGIN_MESSAGE_MAP(CQvFileDialog, CFileDialog)
ON_BN_CLICKED(kNewButtonId, OnNewButton)
END_MESSAGE_MAP()

CQvFileDialog::CQvFileDialog(CWnd* parent)
    : CFileDialog(TRUE, NULL, "*.*", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, NULL, parent), m_bNewFolder(0)
{
    m_ofn.lpstrTitle = "Auswahl";
}

BOOL CQvFileDialog::OnInitDialog()
{
    RECT area = {114, 34, 126, 44};
    ::MapDialogRect(m_hWnd, &area);
    m_btnNew.Create(">", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, CRect(area), this, kNewButtonId);
    m_btnNew.SetFont(GetFont());
    SetDlgItemText(kNewButtonLabelId, "Ordner neu");
    SetDlgItemText(IDOK, "Ausw\xE4hlen");
    return CFileDialog::OnInitDialog();
}

void CQvFileDialog::OnNewButton()
{
    CDlgDir newFolder(this);
    GetDlgItemText(kCurrentDirId, newFolder.m_strStartDir);
    if (newFolder.DoModal() != IDOK)
        return;
    CString path = newFolder.m_strStartDir;
    if (path.IsEmpty() || path[path.GetLength() - 1] != '\\')
        path += '\\';
    m_strNewPath = path + newFolder.m_strName;
    m_bNewFolder = 1;
    EndDialog(IDOK);
}

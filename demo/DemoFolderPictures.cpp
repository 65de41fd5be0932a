// The folder choosers of the library: the folder dialog with its button for a new folder, and
// the dialog that asks for the new folder's name.
#include "DemoApp.h"
#include "foundation/files/QvFileDialogDir.h"
#include "foundation/shell/DlgDir.h"

namespace {
CString DemoFolder()
{
    char temp[MAX_PATH] = "";
    ::GetTempPathA(sizeof temp, temp);
    CString folder = CString(temp) + "QvBeispielOrdner\\";
    ::CreateDirectoryA(folder, NULL);
    ::CreateDirectoryA(folder + "Formulare", NULL);
    ::CreateDirectoryA(folder + "DTAUS", NULL);
    return folder;
}
}

void DemoOrdnerwahlPicture()
{
    CString folder = DemoFolder();
    SelectOrCreateDirectory(folder, "DTAUS-Verzeichnis w\xE4hlen");
}

void DemoNeuerOrdnerPicture()
{
    CDlgDir dialog;
    dialog.m_strStartDir = DemoFolder();
    dialog.m_strName = "Lastschriften 2026";
    dialog.DoModal();
}

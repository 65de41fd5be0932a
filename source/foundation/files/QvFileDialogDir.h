#pragma once
// Directory choice through the old-style open-file dialog with the library's template
// "DIRSEL" (drive and directory lists only). SelectDirectory returns IDOK with the chosen
// directory and a trailing backslash in `directory`, or IDCANCEL leaving it unchanged;
// SelectOrCreateDirectory adds a button that creates a new folder below the current one. The
// dialog belongs to the owner's top-level window, which takes no input while it is up; without
// one it belongs to the application's active window.
#include "framework.h"
#include "qvtool_export.h"

QVTOOL_API short SelectDirectory(CString& directory, CString title, int withNewFolder, CWnd* owner = NULL);
QVTOOL_API short SelectOrCreateDirectory(CString& directory, CString title, CWnd* owner = NULL);

// The "DIRSEL" dialog with the new-folder button ">" (id 101).
class QVTOOL_API CQvFileDialog : public CFileDialog
{
public:
    explicit CQvFileDialog(CWnd* parent = NULL);

    CButton m_btnNew;
    CStatic m_stNew;
    CString m_strNewPath;
    int m_bNewFolder;

protected:
    virtual BOOL OnInitDialog();
    void OnNewButton();

    DECLARE_MESSAGE_MAP()
};

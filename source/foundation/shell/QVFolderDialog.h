#pragma once
// CQVFolderDialog: the Explorer-style open dialog reduced to a folder choice; confirming
// writes the folder the user has opened (the process's current directory) to the result.
#include "framework.h"
#include "qvtool_export.h"

class QVTOOL_API CQVFolderDialog : public CFileDialog
{
    DECLARE_DYNAMIC(CQVFolderDialog)
public:
    explicit CQVFolderDialog(CString* result);

protected:
    virtual void OnInitDone();

    DECLARE_MESSAGE_MAP()

private:
    static LRESULT CALLBACK FrameProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam);
    static WNDPROC ms_pfnOldFrameProc;

    CString* m_pResult;
};

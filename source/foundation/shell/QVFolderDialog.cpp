// CQVFolderDialog.
#include "foundation/shell/QVFolderDialog.h"

IMPLEMENT_DYNAMIC(CQVFolderDialog, CFileDialog)

BEGIN_MESSAGE_MAP(CQVFolderDialog, CFileDialog)
END_MESSAGE_MAP()

WNDPROC CQVFolderDialog::ms_pfnOldFrameProc = NULL;

namespace {

const int kFileNameEdit = 1152;
const int kFileNameLabel = 1090;
const int kFileTypeCombo = 1136;
const int kFileTypeLabel = 1089;
const int kFileList = 1120;
const int kGap = 4;

// A child's rectangle in its parent's client coordinates.
CRect ChildRect(HWND parent, HWND child)
{
    CRect rect;
    ::GetWindowRect(child, &rect);
    ::MapWindowPoints(NULL, parent, (LPPOINT)&rect, 2);
    return rect;
}

} // namespace

CQVFolderDialog::CQVFolderDialog(CString* result)
    : CFileDialog(TRUE, NULL, "*..*", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT), m_pResult(result)
{
    m_ofn.lpstrInitialDir = "C:";
}

void CQVFolderDialog::OnInitDone()
{
    HideControl(kFileNameEdit);
    HideControl(kFileNameLabel);
    HideControl(kFileTypeCombo);
    HideControl(kFileTypeLabel);

    HWND frame = ::GetParent(m_hWnd);
    HWND ok = ::GetDlgItem(frame, IDOK);
    CRect cancel = ChildRect(frame, ::GetDlgItem(frame, IDCANCEL));
    CRect okRect = ChildRect(frame, ok);
    ::SetWindowPos(ok, NULL, cancel.left - kGap - okRect.Width(), cancel.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    HWND list = ::GetDlgItem(frame, kFileList);
    if (list != NULL) {
        CRect listRect = ChildRect(frame, list);
        ::SetWindowPos(list, NULL, 0, 0, listRect.Width(), cancel.top - kGap - listRect.top, SWP_NOMOVE | SWP_NOZORDER);
    }
    ::SetWindowTextA(ok, "&Ausw\xE4hlen");
    ::SetWindowTextA(frame, "Pfad w\xE4hlen");
    ms_pfnOldFrameProc = (WNDPROC)::SetWindowLongPtrA(frame, GWLP_WNDPROC, (LONG_PTR)&CQVFolderDialog::FrameProc);
}

LRESULT CALLBACK CQVFolderDialog::FrameProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && wParam == MAKEWPARAM(IDOK, 0)) {
        char directory[MAX_PATH] = "";
        ::GetCurrentDirectoryA(MAX_PATH - 1, directory);
        CQVFolderDialog* dialog =
            DYNAMIC_DOWNCAST(CQVFolderDialog, CWnd::FromHandlePermanent(::GetDlgItem(frame, 0)));
        if (dialog != NULL && dialog->m_pResult != NULL) {
            try {
                *dialog->m_pResult = directory;
            } catch (CException* e) {
                e->Delete();
            } catch (...) {
            }
        }
        ::EndDialog(frame, IDOK);
        return 0;
    }
    return ::CallWindowProcA(ms_pfnOldFrameProc, frame, message, wParam, lParam);
}

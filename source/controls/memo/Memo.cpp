// The memo's file names, the editing call and the renaming or deleting of a new record's memo.
#include "controls/memo/Memo.h"
#include "controls/memo/MemoDlg.h"
#include "controls/memo/MemoIds.h"

namespace {

void ShowFileError(UINT nStringId, const CString& oldName)
{
    CString text;
    text.LoadString(nStringId);
    ::MessageBoxA(NULL, text, oldName, MB_OK);
}

} // namespace

CString MemoFileName(long number)
{
    CString name;
    name.Format("%08X.MMO", (unsigned long)number);
    return name;
}

// A friend of the dialog: an imported class cannot name the imported EditMemo as its friend
// without dropping the import attribute.
struct MemoDlgStart {
    static short Run(const CString& file, const CString& title)
    {
        CMemoDlg dialog(NULL);
        dialog.m_strTitle = title;
        dialog.m_strFile = file;
        return (short)dialog.DoModal();
    }
};

short EditMemo(long number, CString path, CString title)
{
    return MemoDlgStart::Run(number == -1 ? path : path + MemoFileName(number), title);
}

short ChangeMemoFile(long number, CString directory)
{
    CString oldName = directory + MemoFileName(0);
    if (number != 0) {
        // MoveFile never replaces: an existing note of the number stays as it is.
        if (!::MoveFileA(oldName, directory + MemoFileName(number))) {
            ShowFileError(IDS_QV_MEMO_RENAME_FAILED, oldName);
            return 1;
        }
    } else if (!::DeleteFileA(oldName)) {
        ShowFileError(IDS_QV_MEMO_DELETE_FAILED, oldName);
        return 1;
    }
    return 0;
}

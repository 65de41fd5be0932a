// The memo dialog: reading and writing the note, the commands, the closing question, the
// status line and the layout.
#include "controls/memo/MemoDlg.h"
#include "controls/memo/MemoIds.h"
#include "foundation/files/QvReplaceFile.h"

#include <algorithm>
#include <memory>
#include <new>

namespace {

struct CommandButton {
    UINT id;
    UINT help;
};

// The buttons in the order of their help texts.
const CommandButton kButtons[] = {
    {IDC_QV_MEMO_SAVE, IDS_QV_MEMO_HELP_SAVE},       {IDC_QV_MEMO_UNDO, IDS_QV_MEMO_HELP_SAVE + 1},
    {IDC_QV_MEMO_CUT, IDS_QV_MEMO_HELP_SAVE + 2},    {IDC_QV_MEMO_COPY, IDS_QV_MEMO_HELP_SAVE + 3},
    {IDC_QV_MEMO_PASTE, IDS_QV_MEMO_HELP_SAVE + 4},  {IDC_QV_MEMO_DELETE, IDS_QV_MEMO_HELP_SAVE + 5},
    {IDC_QV_MEMO_CLOSE, IDS_QV_MEMO_HELP_CLOSE},
};

// An edit control cannot hold more.
const ULONGLONG kLargestNote = 0x7FFFFFFE;

} // namespace

IMPLEMENT_DYNAMIC(CMemoDlg, CDialog)

BEGIN_MESSAGE_MAP(CMemoDlg, CDialog)
    ON_COMMAND(IDC_QV_MEMO_SAVE, OnSave)
    ON_EN_SETFOCUS(IDC_QV_MEMO_EDIT, OnEditSetFocus)
    ON_COMMAND(IDC_QV_MEMO_COPY, OnCopy)
    ON_COMMAND(IDC_QV_MEMO_CUT, OnCut)
    ON_COMMAND(IDC_QV_MEMO_DELETE, OnDelete)
    ON_COMMAND(IDC_QV_MEMO_PASTE, OnPaste)
    ON_COMMAND(IDC_QV_MEMO_UNDO, OnUndo)
    ON_EN_CHANGE(IDC_QV_MEMO_EDIT, OnEditChange)
    ON_EN_KILLFOCUS(IDC_QV_MEMO_EDIT, OnEditKillFocus)
    ON_WM_SIZE()
    ON_WM_MENUSELECT()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CMemoDlg::CMemoDlg() : CMemoDlg(NULL)
{
}

CMemoDlg::CMemoDlg(CWnd* pParent)
    : CDialog(IDD_QV_MEMO, pParent), m_bModified(FALSE), m_nSelStart(0), m_nSelEnd(0), m_bInitialised(FALSE),
      m_bSaved(FALSE), m_bUnread(FALSE)
{
}

CMemoDlg::~CMemoDlg()
{
}

void CMemoDlg::DoDataExchange(CDataExchange*)
{
}

// ---- opening ----------------------------------------------------------------------------------------

BOOL CMemoDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    SetWindowText(m_strTitle);
    m_edit.SubclassDlgItem(IDC_QV_MEMO_EDIT, this);
    m_edit.ModifyStyle(0, ES_WANTRETURN);
    // The edit takes a note of any length, so that nothing read is cut off.
    m_edit.SetLimitText(0);
    m_status.SubclassDlgItem(IDC_QV_MEMO_STATUS, this);
    m_status.SetFont(CFont::FromHandle((HFONT)::GetStockObject(ANSI_VAR_FONT)));
    m_strDefaultStatus.LoadString(IDS_QV_MEMO_STATUS);
    SetUpButtons();
    ReadMemoFile();
    m_edit.SetFocus();
    m_bInitialised = TRUE;
    CRect client;
    GetClientRect(&client);
    Size(client.Width(), client.Height());
    return FALSE;
}

void CMemoDlg::SetUpButtons()
{
    for (int i = 0; i < eButtonCount; ++i) {
        CString help;
        help.LoadString(kButtons[i].help);
        m_buttons[i].SetHelpText(help);
        // A button the host's template made through the bitmap button's window class keeps
        // the object the class attached; it gets the memo button's behaviour added.
        HWND button = ::GetDlgItem(m_hWnd, kButtons[i].id);
        if (button != NULL && CWnd::FromHandlePermanent(button) != NULL)
            m_buttons[i].AddBehaviourTo(button);
        else
            m_buttons[i].SubclassDlgItem(kButtons[i].id, this);
    }
}

// ---- the file ------------------------------------------------------------------------------------------

bool CMemoDlg::MemoFileExists() const
{
    DWORD attributes = ::GetFileAttributesA(m_strFile);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void CMemoDlg::RefuseEditing()
{
    m_bUnread = TRUE;
    m_edit.SetWindowText("");
    m_edit.SetReadOnly(TRUE);
    if (CWnd* pSave = GetDlgItem(IDC_QV_MEMO_SAVE))
        pSave->EnableWindow(FALSE);
    m_bModified = FALSE;
    AfxMessageBox(IDS_QV_MEMO_READ_FAILED);
}

void CMemoDlg::ReadMemoFile()
{
    CFile file;
    if (!file.Open(m_strFile, CFile::modeRead | CFile::shareDenyWrite)) {
        // No note yet is an empty note; one that is there but cannot be opened is kept as it is.
        if (MemoFileExists())
            RefuseEditing();
        return;
    }
    ULONGLONG length = file.GetLength();
    if (length > kLargestNote) {
        RefuseEditing();
        return;
    }
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[(size_t)length + 1]);
    if (!buffer) {
        RefuseEditing();
        AfxThrowMemoryException();
    }
    UINT nRead = file.Read(buffer.get(), (UINT)length);
    if (nRead < length) {
        RefuseEditing();
        AfxThrowArchiveException(CArchiveException::endOfFile, m_strFile);
    }
    buffer[(size_t)length] = '\0';
    m_edit.SetWindowText(buffer.get());
    m_bModified = FALSE;
    // A zero byte ends the text early, and a failing edit takes less: either way the edit does
    // not hold the whole note, which must then not be written back.
    if ((ULONGLONG)m_edit.GetWindowTextLength() != length)
        RefuseEditing();
}

// The note replaces the file in one step: a save that fails (a full disk, a file another
// program holds or made read-only) leaves the note saved before as it was.
bool CMemoDlg::WriteMemoFile()
{
    if (m_bUnread)
        return false;
    CString text;
    m_edit.GetWindowText(text);
    if (!CQvReplaceFile::WriteWhole(m_strFile, (const char*)text, (size_t)text.GetLength())) {
        AfxMessageBox(IDS_QV_MEMO_WRITE_FAILED);
        return false;
    }
    return true;
}

// ---- commands ---------------------------------------------------------------------------------------

void CMemoDlg::OnSave()
{
    if (!WriteMemoFile())
        return;
    m_bModified = FALSE;
    m_bSaved = TRUE;
}

void CMemoDlg::SendToMemo(UINT message)
{
    m_edit.SendMessage(message);
    RememberSelection();
}

void CMemoDlg::OnUndo()
{
    SendToMemo(EM_UNDO);
}

void CMemoDlg::OnCut()
{
    SendToMemo(WM_CUT);
}

void CMemoDlg::OnCopy()
{
    SendToMemo(WM_COPY);
}

void CMemoDlg::OnPaste()
{
    SendToMemo(WM_PASTE);
}

void CMemoDlg::OnDelete()
{
    SendToMemo(WM_CLEAR);
}

void CMemoDlg::RememberSelection()
{
    if (m_edit.m_hWnd != NULL)
        m_edit.GetSel(m_nSelStart, m_nSelEnd);
}

void CMemoDlg::OnEditChange()
{
    m_bModified = TRUE;
}

void CMemoDlg::OnEditKillFocus()
{
    RememberSelection();
}

void CMemoDlg::OnEditSetFocus()
{
    m_edit.SetSel(m_nSelStart, m_nSelEnd);
    m_edit.SendMessage(EM_SCROLLCARET);
    m_status.SetWindowText(m_strDefaultStatus);
}

// ---- closing ---------------------------------------------------------------------------------------

void CMemoDlg::OnOK()
{
    NextDlgCtrl();
}

void CMemoDlg::OnCancel()
{
    if (m_bModified) {
        int answer = AfxMessageBox(IDS_QV_MEMO_SAVE_QUESTION, MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON3);
        if (answer == IDCANCEL)
            return;
        if (answer == IDYES) {
            // A note that could not be written keeps the dialog open, so that nothing is lost.
            if (WriteMemoFile())
                EndDialog(IDOK);
            return;
        }
    }
    EndDialog(m_bSaved ? IDOK : IDCANCEL);
}

// ---- status line and layout ------------------------------------------------------------------------

void CMemoDlg::ShowStatus(UINT nStringId)
{
    CString text;
    text.LoadString(nStringId);
    m_status.SetWindowText(text);
}

void CMemoDlg::OnMenuSelect(UINT nItemID, UINT, HMENU)
{
    UINT nString = IDS_QV_MEMO_STATUS;
    for (const CommandButton& button : kButtons) {
        if (button.id == nItemID)
            nString = button.help;
    }
    ShowStatus(nString);
}

void CMemoDlg::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    if (m_bInitialised)
        Size(cx, cy);
}

void CMemoDlg::Size(int cx, int cy)
{
    int status = ::GetSystemMetrics(SM_CYCAPTION);
    m_status.MoveWindow(0, cy - status, cx, status);
    CRect memo;
    m_edit.GetWindowRect(&memo);
    ScreenToClient(&memo);
    // The status text starts where the memo's frame does, and never on the dialog's edge.
    m_status.SetIndent(std::max<int>(memo.left, 2 * ::GetSystemMetrics(SM_CXEDGE)));
    m_edit.MoveWindow(memo.left, memo.top, std::max<int>(0, cx - memo.left), std::max<int>(0, cy - status - memo.top));
}

void CMemoDlg::OnDestroy()
{
    m_bInitialised = FALSE;
    CDialog::OnDestroy();
}

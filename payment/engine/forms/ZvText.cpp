#include "ZvText.h"
#include "foundation/files/QvPathSpec.h"
#include "foundation/files/QvReplaceFile.h"
#include "../ZvkResource.h"
#include "../../../resources/Remitto/resource.h"

CZvText::CZvText(CWnd* parent) : CDialog(IDD_ZVK_FREITEXT, parent) {}

CZvText::~CZvText() {}

void CZvText::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ZVK_FREITEXT, m_strText);
}

// The text opens for continued writing: the caret after its last character, nothing selected,
// so that the first keystroke does not replace the whole text.
BOOL CZvText::OnInitDialog()
{
    CDialog::OnInitDialog();
    CWnd* edit = GetDlgItem(IDC_ZVK_FREITEXT);
    if (edit == NULL)
        return TRUE;
    edit->SetFocus();
    const int ende = edit->GetWindowTextLength();
    edit->SendMessage(EM_SETSEL, ende, ende);
    edit->SendMessage(EM_SCROLLCARET, 0, 0);
    return FALSE;
}

void CZvText::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // A text without a file of its own yet (its form was never saved) stays with the caller,
    // which writes it beside the form when the form is saved.
    if (!m_strPath.IsEmpty())
        SaveToFile(m_strPath);
    EndDialog(IDOK);
}

CString CZvText::GetTextPath(CString path)
{
    CQVPathSpec textFile;
    if (path.IsEmpty() || !textFile.SetPath(path) || !textFile.SetExtender("frt"))
        return CString();
    return textFile.GetPath();
}

BOOL CZvText::LoadFromFile(CString path)
{
    if (path.IsEmpty())
        return FALSE;
    m_strPath = GetTextPath(path);
    CFile file;
    if (m_strPath.IsEmpty() || !file.Open(m_strPath, CFile::modeRead | CFile::shareDenyWrite))
        return FALSE;
    try {
        CArchive ar(&file, CArchive::load, 4096);
        CString text;
        ar >> text;
        ar.Close();
        m_strText = text;
    } catch (CException* e) {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

namespace {

BOOL Reported(BOOL ok)
{
    if (!ok)
        AfxMessageBox("Fehler beim Speichern der Datei", MB_OK);
    return ok;
}

} // namespace

// The text replaces the file in one step: a save that fails leaves the text saved before.
BOOL CZvText::SaveToFile(CString path)
{
    if (path.IsEmpty())
        path = m_strPath;
    const CString textPath = GetTextPath(path);
    return Reported(!textPath.IsEmpty() && CQvReplaceFile::WriteArchive(textPath, [this](CArchive& ar) {
        ar << m_strText;
        return true;
    }));
}

// A missing folder is the form file's to report: it is written first.
BOOL CZvText::CanSaveTo(CString path)
{
    const CString textPath = GetTextPath(path);
    if (textPath.IsEmpty())
        return Reported(FALSE);
    const DWORD refused = CQvReplaceFile::CheckTarget(textPath);
    return Reported(refused == 0 || refused == ERROR_PATH_NOT_FOUND);
}

CString CZvText::GetLine(CString text, int n)
{
    int start = 0;
    for (int line = 1; line < n; ++line) {
        const int cr = text.Find('\r', start);
        if (cr < 0)
            return CString();
        start = cr + 1;
        if (start < text.GetLength() && text[start] == '\n')
            ++start;
    }
    if (n < 1)
        return CString();
    const int cr = text.Find('\r', start);
    return cr < 0 ? text.Mid(start) : text.Mid(start, cr - start);
}

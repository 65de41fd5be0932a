// CQorSheet: the search history, one XML file per Windows user below the application-data
// folder, shared by every grid: the texts searched for, oldest first, each once (ignoring case).
#include "grid/sheet/QorSheet.h"
#include <shlobj.h>
#include <string>
#include "core/msxml.h"
#include "foundation/files/QvReplaceFile.h"
#include "grid/filter/FilterHistoryText.h"

namespace {

const char kHistoryFolder[] = "Quorvel\\FilterHistory";
const char kHistoryFile[] = "\\FilterHistory.xml";
const char kHistoryFailed[] = "Der Suchverlauf konnte nicht gespeichert werden (Fehler 0x%08lX).";
const char kHistoryDamaged[] =
    "Die Datei des Suchverlaufs \"%s\" ist besch\xE4" "digt und kann nicht gelesen werden.\n"
    "Sie wurde unter dem Namen \"%s\" aufbewahrt; der Suchverlauf beginnt neu.";
const char kDamagedSuffix[] = ".beschaedigt";

// The folder of the history; created with every missing folder above it when create is set.
CString HistoryFolder(bool create)
{
    char appData[MAX_PATH] = "";
    if (FAILED(::SHGetFolderPathA(NULL, CSIDL_APPDATA | CSIDL_FLAG_CREATE, NULL, SHGFP_TYPE_CURRENT, appData)))
        return CString();
    CString folder = CString(appData) + "\\" + kHistoryFolder;
    if (create && ::GetFileAttributesA(folder) == INVALID_FILE_ATTRIBUTES)
        ::SHCreateDirectoryExA(NULL, folder, NULL);
    return folder;
}

bool FileExists(const CString& path)
{
    DWORD attributes = ::GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

IXMLDOMDocument2Ptr NewDocument()
{
    IXMLDOMDocument2Ptr doc;
    ComCheck(doc.CreateInstance(CLSID_DOMDocument30, NULL, CLSCTX_INPROC_SERVER));
    ComCheck(doc->put_async(VARIANT_FALSE));
    return doc;
}

bool Loaded(IXMLDOMDocument2* doc, const CString& path)
{
    VARIANT_BOOL ok = VARIANT_FALSE;
    return FileExists(path) && SUCCEEDED(LoadXmlFile(doc, path, &ok)) && ok == VARIANT_TRUE;
}

// A damaged file is kept under a name of its own (an earlier one is not overwritten); the
// name it got, empty when it could not be moved.
CString SetAside(const CString& path)
{
    for (int n = 1; n <= 100; ++n) {
        CString aside = path + kDamagedSuffix;
        if (n > 1)
            aside.Format("%s%s-%d", (LPCTSTR)path, kDamagedSuffix, n);
        if (::MoveFileExA(path, aside, 0))
            return aside;
        if (::GetLastError() != ERROR_ALREADY_EXISTS && ::GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    return CString();
}

// The history document: the file's, or a new one with the declaration and the root.
IXMLDOMDocument2Ptr LoadHistory(const CString& path)
{
    IXMLDOMDocument2Ptr doc = NewDocument();
    if (Loaded(doc, path))
        return doc;
    IXMLDOMProcessingInstructionPtr pi;
    ComCheck(doc->createProcessingInstruction(_bstr_t(L"xml"), _bstr_t(L"version='1.0' encoding=\"iso-8859-1\""), &pi));
    IXMLDOMNodePtr appended;
    ComCheck(doc->appendChild(pi, &appended));
    IXMLDOMElementPtr root;
    ComCheck(doc->createElement(_bstr_t(L"Data"), &root));
    ComCheck(doc->putref_documentElement(root));
    return doc;
}

// The document in the encoding the file declares (the DOM's own save would write UTF-8 under
// any declaration), replacing the file in one step: a save that fails keeps the history saved
// before.
void vWriteHistory(IXMLDOMDocument2* doc, const CString& path)
{
    UINT codePage = FilterHistoryText::FileCodePage(path);
    IXMLDOMElementPtr root;
    ComCheck(doc->get_documentElement(&root));
    BSTR xml = NULL;
    ComCheck(root->get_xml(&xml));
    _bstr_t text(xml, false);
    std::string bytes = FilterHistoryText::FileBytes(text.length() ? (const wchar_t*)text : L"", codePage);
    DWORD error = 0;
    if (!CQvReplaceFile::WriteWhole(path, bytes.data(), bytes.size(), &error))
        _com_issue_error(HRESULT_FROM_WIN32(error));
}

}

CString CQorSheet::strHistoryPath(bool create)
{
    CString folder = HistoryFolder(create);
    return folder.IsEmpty() ? folder : folder + kHistoryFile;
}

void CQorSheet::vReadHistory(CStringArray& texts)
{
    texts.RemoveAll();
    CString path = strHistoryPath(false);
    if (!FileExists(path))
        return;
    try {
        IXMLDOMDocument2Ptr doc = LoadHistory(path);
        IXMLDOMNodeListPtr entries;
        ComCheck(doc->selectNodes(_bstr_t(L"/Data/SearchText"), &entries));
        long count = 0;
        ComCheck(entries->get_length(&count));
        for (long i = 0; i < count; ++i) {
            IXMLDOMNodePtr entry;
            ComCheck(entries->get_item(i, &entry));
            BSTR text = NULL;
            ComCheck(entry->get_text(&text));
            texts.Add(CString((const char*)_bstr_t(text, false)));
        }
    } catch (const _com_error&) {
        texts.RemoveAll();
    }
}

void CQorSheet::SaveStdSearch(CString text)
{
    if (!m_iStdHistory)
        return;
    CStringArray known;
    vReadHistory(known);
    for (int i = 0; i < known.GetSize(); ++i)
        if (FilterHistoryText::SameEntry(known[i], text))
            return;
    CString path = strHistoryPath(true);
    try {
        if (FileExists(path) && !Loaded(NewDocument(), path) && !bSetAsideDamagedHistory(path))
            return;
        IXMLDOMDocument2Ptr doc = LoadHistory(path);
        IXMLDOMElementPtr root, entry;
        ComCheck(doc->get_documentElement(&root));
        ComCheck(doc->createElement(_bstr_t(L"SearchText"), &entry));
        ComCheck(entry->put_text(_bstr_t((const char*)text)));
        IXMLDOMNodePtr appended;
        ComCheck(root->appendChild(entry, &appended));
        vWriteHistory(doc, path);
    } catch (const _com_error& e) {
        CString message;
        message.Format(kHistoryFailed, (unsigned long)e.Error());
        AfxMessageBox(message, MB_OK | MB_ICONSTOP);
    }
}

// Saving must not replace a history that cannot be read: the file is moved aside and the
// user told where it is. False when it could not be moved (the file is then left alone).
bool CQorSheet::bSetAsideDamagedHistory(const CString& path)
{
    CString aside = SetAside(path);
    CString message;
    if (aside.IsEmpty())
        message.Format(kHistoryFailed, (unsigned long)HRESULT_FROM_WIN32(::GetLastError()));
    else
        message.Format(kHistoryDamaged, (LPCTSTR)path, (LPCTSTR)aside);
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    return !aside.IsEmpty();
}

void CQorSheet::ClearHistory()
{
    if (!m_iStdHistory)
        return;
    CString path = strHistoryPath(false);
    if (FileExists(path))
        ::DeleteFileA(path);
}

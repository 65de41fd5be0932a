/*
 * Fills a business letter through word-processor automation. The setters only store texts in
 * members. PrintAndSaveAs starts the application, and FillLetter creates a document from the
 * pattern file, writes each bookmark that BookmarkTexts lists into that bookmark's range through
 * WriteBookmark, moves the cursor to InputMark and shows the application. Any exception during
 * filling quits the application without saving and shows a message box. IsWordAvail only checks
 * the registry, once per object, and PrintAndSaveAs does not consult it.
 */
#include "foundation/word/BriefAn.h"
#include "foundation/word/WordDispatch.h"

namespace {

const char kCannotCreate[] = "Das Dokument konnte nicht erzeugt werden.\nDetails:";
const char kUnknownError[] = " unbekannter Fehler in CBriefAn::Print";

// Any one of these keys under HKEY_CLASSES_ROOT counts as an installed word processor.
const char* const kWordVersionKeys[] = {"Word.Application.12", "Word.Application.11", "Word.Application.10",
                                        "Word.Application.9"};

bool WordRegistered()
{
    // Only existence matters: the first key that opens is closed at once and ends the search.
    for (const char* key : kWordVersionKeys) {
        HKEY hKey = NULL;
        if (RegOpenKeyExA(HKEY_CLASSES_ROOT, key, 0, KEY_READ, &hKey) == ERROR_SUCCESS) {
            RegCloseKey(hKey);
            return true;
        }
    }
    return false;
}

CString TodayText()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    CString text;
    // Two-digit day and month and four-digit year, separated by dots, taken from the local clock.
    text.Format("%02d.%02d.%04d", now.wDay, now.wMonth, now.wYear);
    return text;
}

void WriteBookmark(CWordBookmarks& bookmarks, const char* name, const CString& text)
{
    // Any exception thrown while writing propagates to the handlers in PrintAndSaveAs.
    CWordBookmark bookmark(bookmarks.Item(name));
    CWordRange range(bookmark.GetRange());
    range.SetText(text);
}

} // namespace

// m_bTestAvail starts true so that the first IsWordAvail call probes the registry; copies carry
// the cached answer.
CBriefAn::CBriefAn() : m_bTestAvail(true), m_bWordAvail(false)
{
}

bool CBriefAn::IsWordAvail()
{
    if (m_bTestAvail) {
        m_bTestAvail = false;
        m_bWordAvail = WordRegistered();
    }
    return m_bWordAvail;
}

bool CBriefAn::SetPatternFile(const CString& path)
{
    m_strPatternFile = path;
    // Always accepts the path; it is first used when the document is created.
    return true;
}

void CBriefAn::SetSender(const CString& name, const CString& street, const CString& houseNo,
                         const CString& postcode, const CString& town)
{
    m_strSenderName = name;
    m_strSenderStr = street;
    m_strSenderStrNo = houseNo;
    m_strSenderPlz = postcode;
    m_strSenderOrt = town;
}

void CBriefAn::SetRecipientCompany(const CString& anrede, const CString& company, const CString& zusatz,
                                   const CString& ansprechpartner, const CString& street, const CString& houseNo,
                                   const CString& postcode, const CString& town)
{
    m_strRecipientAnrede = anrede;
    m_strRecipientCompanyName = company;
    m_strRecipientZusatz = zusatz;
    m_strRecipientAnsprechpartner = ansprechpartner;
    m_strRecipientStr = street;
    m_strRecipientStrNo = houseNo;
    m_strRecipientPlz = postcode;
    m_strRecipientOrt = town;
}

void CBriefAn::SetRecipientPerson(const CString& anrede, const CString& firstName, const CString& lastName,
                                  const CString& zusatz, const CString& street, const CString& houseNo,
                                  const CString& postcode, const CString& town)
{
    // Leaves the company name as it is; BookmarkTexts writes first and last name only while that
    // name is empty.
    m_strRecipientAnrede = anrede;
    m_strRecipientFirstName = firstName;
    m_strRecipientLastName = lastName;
    m_strRecipientZusatz = zusatz;
    m_strRecipientStr = street;
    m_strRecipientStrNo = houseNo;
    m_strRecipientPlz = postcode;
    m_strRecipientOrt = town;
}

void CBriefAn::SetKuLiNummerZusatz(const CString& text, const CString& number)
{
    m_strKuLiNrText = text;
    m_strKuLiNr = number;
}

void CBriefAn::SetRecipientAnredeText(const CString& text)
{
    m_strAnredeText = text;
}

void CBriefAn::SetOpenSaveDir(const char* dir)
{
    m_strOpenSaveDir = dir;
}

void CBriefAn::SetSubjectText(const char* subject)
{
    m_strSubjectText = subject;
}

CString CBriefAn::NoEmptyStr(const CString& text)
{
    // Empty texts become a single space; the company name, salutation text and subject are written
    // without this.
    return text.IsEmpty() ? CString(" ") : text;
}

long CBriefAn::Print()
{
    // Fills and shows the letter without saving it.
    return PrintAndSaveAs(NULL);
}

long CBriefAn::PrintAndSaveAs(const char* fileName)
{
    // Without a pattern file the call returns E_FAIL before the application is started.
    if (m_strPatternFile.IsEmpty())
        return E_FAIL;
    CWordApplication word;
    if (!word.CreateDispatch("Word.Application"))
        return E_FAIL;
    try {
        return FillLetter(word, fileName);
    } catch (COleDispatchException* e) {
        CString details = e->m_strDescription;
        e->Delete();
        QuitAndReport(word, CString(kCannotCreate) + "\n" + details);
    } catch (COleException* e) {
        char details[512] = "";
        e->GetErrorMessage(details, sizeof(details));
        e->Delete();
        QuitAndReport(word, CString(kCannotCreate) + "\n" + details);
    } catch (CException* e) {
        e->Delete();
        QuitAndReport(word, CString(kCannotCreate) + kUnknownError);
    } catch (...) {
        QuitAndReport(word, CString(kCannotCreate) + kUnknownError);
    }
    // Reached only after a handler has quit the application and shown its message.
    return E_FAIL;
}

long CBriefAn::FillLetter(CWordApplication& word, const char* fileName)
{
    CWordDocuments documents(word.GetDocuments());
    CWordDocument document(documents.Add(m_strPatternFile));
    if (!m_strOpenSaveDir.IsEmpty())
        word.ChangeFileOpenDirectory(m_strOpenSaveDir);
    // Checked after ChangeFileOpenDirectory, so that directory is set even when no document was
    // created.
    if (document.m_lpDispatch == NULL)
        return E_FAIL;
    WriteBookmarks(document);
    CWordSelection selection(word.GetSelection());
    selection.GoToBookmark("InputMark");
    // The success path never calls QuitWithoutSaving, which leaves the letter shown to the user.
    word.SetVisible(TRUE);
    word.Activate();
    if (fileName != NULL)
        document.SaveAs(fileName);
    return 0;
}

void CBriefAn::WriteBookmarks(CWordDocument& document)
{
    CWordBookmarks bookmarks(document.GetBookmarks());
    for (const auto& entry : BookmarkTexts())
        WriteBookmark(bookmarks, entry.first, entry.second);
}

std::vector<std::pair<const char*, CString>> CBriefAn::BookmarkTexts()
{
    std::vector<std::pair<const char*, CString>> texts = {
        {"SenderName", NoEmptyStr(m_strSenderName)},
        {"SenderAddressStr", NoEmptyStr(m_strSenderStr)},
        {"SenderAddressStrNo", NoEmptyStr(m_strSenderStrNo)},
        {"SenderAddressPlz", NoEmptyStr(m_strSenderPlz)},
        {"SenderAddressOrt", NoEmptyStr(m_strSenderOrt)},
        {"RecipientAnrede", NoEmptyStr(m_strRecipientAnrede)}};
    // A non-empty company name selects the company bookmark; otherwise first and last name are
    // written.
    if (m_strRecipientCompanyName.IsEmpty()) {
        texts.push_back({"RecipientFirstName", NoEmptyStr(m_strRecipientFirstName)});
        texts.push_back({"RecipientLastName", NoEmptyStr(m_strRecipientLastName)});
    } else {
        texts.push_back({"RecipientCompanyName", m_strRecipientCompanyName});
    }
    texts.insert(texts.end(), {{"RecipientZusatz", NoEmptyStr(m_strRecipientZusatz)},
                               {"RecipientAnsprechpartner", NoEmptyStr(m_strRecipientAnsprechpartner)},
                               {"RecipientAddressStr", NoEmptyStr(m_strRecipientStr)},
                               {"RecipientAddressStrNo", NoEmptyStr(m_strRecipientStrNo)},
                               {"RecipientAddressPlz", NoEmptyStr(m_strRecipientPlz)},
                               {"RecipientAddressOrt", NoEmptyStr(m_strRecipientOrt)},
                               {"RecipientKuLiNrText", NoEmptyStr(m_strKuLiNrText)},
                               {"RecipientKuLiNr", NoEmptyStr(m_strKuLiNr)}});
    // Salutation text and subject are written only when they are set, so their bookmarks may stay
    // untouched.
    if (!m_strAnredeText.IsEmpty())
        texts.push_back({"RecipientAnredeText", m_strAnredeText});
    if (!m_strSubjectText.IsEmpty())
        texts.push_back({"SubjectText", m_strSubjectText});
    // Date is always the last bookmark written.
    texts.push_back({"Date", TodayText()});
    return texts;
}

void CBriefAn::QuitAndReport(CWordApplication& word, const CString& message)
{
    // Errors while quitting are swallowed so that the message is still shown.
    try {
        word.QuitWithoutSaving();
    } catch (CException* e) {
        e->Delete();
    }
    AfxMessageBox(message, MB_OK);
}

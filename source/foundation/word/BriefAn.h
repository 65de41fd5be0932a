#pragma once
// Business letters through word-processor automation: a new document from a pattern with
// bookmarks, filled with sender, recipient, customer or supplier number, salutation,
// subject and today's date, then shown to the user and optionally saved.
#include "framework.h"
#include "qvtool_export.h"
#include <utility>
#include <vector>

class CWordApplication;
class CWordDocument;

class QVTOOL_API CBriefAn
{
public:
    CBriefAn();
    CBriefAn(const CBriefAn& other) = default;
    CBriefAn& operator=(const CBriefAn& other) = default;
    ~CBriefAn() = default;

    // Whether the word processor is installed; looked up once per object.
    bool IsWordAvail();
    bool SetPatternFile(const CString& path);
    void SetSender(const CString& name, const CString& street, const CString& houseNo, const CString& postcode,
                   const CString& town);
    void SetRecipientCompany(const CString& anrede, const CString& company, const CString& zusatz,
                             const CString& ansprechpartner, const CString& street, const CString& houseNo,
                             const CString& postcode, const CString& town);
    void SetRecipientPerson(const CString& anrede, const CString& firstName, const CString& lastName,
                            const CString& zusatz, const CString& street, const CString& houseNo,
                            const CString& postcode, const CString& town);
    void SetKuLiNummerZusatz(const CString& text, const CString& number);
    void SetRecipientAnredeText(const CString& text);
    void SetOpenSaveDir(const char* dir);
    void SetSubjectText(const char* subject);

    // Prepares the letter in the word processor and saves it under fileName unless it is NULL.
    // 0 on success, E_FAIL otherwise. COM must be initialised on the calling thread.
    long PrintAndSaveAs(const char* fileName);
    long Print();

private:
    CString NoEmptyStr(const CString& text);
    long FillLetter(CWordApplication& word, const char* fileName);
    void WriteBookmarks(CWordDocument& document);
    // The bookmarks to write, in order, with their texts.
    std::vector<std::pair<const char*, CString>> BookmarkTexts();
    static void QuitAndReport(CWordApplication& word, const CString& message);

    bool m_bTestAvail;
    bool m_bWordAvail;
    CString m_strPatternFile;
    CString m_strSenderName;
    CString m_strSenderStr;
    CString m_strSenderStrNo;
    CString m_strSenderPlz;
    CString m_strSenderOrt;
    CString m_strRecipientAnrede;
    CString m_strRecipientFirstName;
    CString m_strRecipientLastName;
    CString m_strRecipientCompanyName;
    CString m_strRecipientZusatz;
    CString m_strRecipientAnsprechpartner;
    CString m_strRecipientStr;
    CString m_strRecipientStrNo;
    CString m_strRecipientPlz;
    CString m_strRecipientOrt;
    CString m_strKuLiNrText;
    CString m_strKuLiNr;
    CString m_strAnredeText;
    CString m_strOpenSaveDir;
    CString m_strSubjectText;
};

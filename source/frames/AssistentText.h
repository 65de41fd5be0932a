#pragma once
// StdTools::CAssistentText: wizard texts (captions, navigation texts, titles, subtitles) kept
// in an INI file, one section per application, keys "<app>.<page>.<kind>".
#include "framework.h"
#include "qvtool_export.h"

namespace StdTools {

enum eGetAssistentText_t {
    eCaption = 0,
    eNavigation = 1,
    eTitle = 2,
    eSubtitle = 3
};

class QVTOOL_API CAssistentText {
public:
    // path NULL: "Assistententexte.ini" in the Windows directory.
    explicit CAssistentText(const char* path = NULL);
    CAssistentText(const CAssistentText& other);
    CAssistentText& operator=(const CAssistentText& other);
    virtual ~CAssistentText();

    // The text of app.page.kind from section app. A key that is missing from the file is
    // added with the text "FELD NICHT VORHANDEN!", which is returned; a key present with an
    // empty text stays as it is. NULL app or kind throws the framework's
    // invalid-argument exception.
    CString GetAssistentText(const char* app, const char* page, const char* kind) const;
    CString GetAssistentText(const char* app, const char* page, eGetAssistentText_t kind) const;

    const CString& GetPath() const { return m_strPath; }

    static const char* const kMissingField;

private:
    bool KeyExists(const char* section, const CString& key) const;

    CString m_strPath;
};

} // namespace StdTools

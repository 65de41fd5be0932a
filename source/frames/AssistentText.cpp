// Wizard texts from the texts file.
#include "AssistentText.h"

#include <vector>

namespace StdTools {

const char* const CAssistentText::kMissingField = "FELD NICHT VORHANDEN!";

namespace {

CString DefaultTextsFile()
{
    char directory[MAX_PATH] = {};
    ::GetWindowsDirectoryA(directory, MAX_PATH);
    CString path = directory;
    if (path.IsEmpty() || path[path.GetLength() - 1] != '\\')
        path += '\\';
    return path + "Assistententexte.ini";
}

const char* KindName(eGetAssistentText_t kind)
{
    switch (kind) {
    case eCaption: return "Caption";
    case eNavigation: return "Navigation";
    case eTitle: return "Title";
    case eSubtitle: return "Subtitle";
    }
    return "INVALID";
}

} // namespace

CAssistentText::CAssistentText(const char* path) : m_strPath(path != NULL ? CString(path) : DefaultTextsFile())
{
}

CAssistentText::CAssistentText(const CAssistentText& other) : m_strPath(other.m_strPath)
{
}

CAssistentText& CAssistentText::operator=(const CAssistentText& other)
{
    m_strPath = other.m_strPath;
    return *this;
}

CAssistentText::~CAssistentText()
{
}

bool CAssistentText::KeyExists(const char* section, const CString& key) const
{
    // The section's key names, each ended by a zero, the list by a second zero.
    std::vector<char> names(32768);
    DWORD length = ::GetPrivateProfileStringA(section, NULL, "", names.data(), (DWORD)names.size(), m_strPath);
    for (DWORD pos = 0; pos < length && names[pos] != '\0';) {
        const char* name = &names[pos];
        if (key.CompareNoCase(name) == 0)
            return true;
        pos += (DWORD)strlen(name) + 1;
    }
    return false;
}

CString CAssistentText::GetAssistentText(const char* app, const char* page, const char* kind) const
{
    if (app == NULL || kind == NULL)
        AfxThrowInvalidArgException();
    CString key;
    key.Format("%s.%s.%s", app, page != NULL ? page : "", kind);
    char text[260] = {};
    ::GetPrivateProfileStringA(app, key, "", text, sizeof(text), m_strPath);
    if (text[0] != '\0' || KeyExists(app, key))
        return text;
    ::WritePrivateProfileStringA(app, key, kMissingField, m_strPath);
    return kMissingField;
}

CString CAssistentText::GetAssistentText(const char* app, const char* page, eGetAssistentText_t kind) const
{
    return GetAssistentText(app, page, KindName(kind));
}

} // namespace StdTools

#include "WordDocumentModel.h"
#include "StandinRecorder.h"
#include <windows.h>

bool WordDocumentModel::Load(const std::wstring& path)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    std::string bytes;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof(buffer), &read, NULL) && read > 0)
        bytes.append(buffer, read);
    CloseHandle(file);
    Parse(FromAnsi(bytes));
    return true;
}

void WordDocumentModel::Parse(const std::wstring& pattern)
{
    m_pieces.clear();
    size_t pos = 0;
    while (pos < pattern.size()) {
        size_t open = pattern.find(L"[[", pos);
        size_t close = open == std::wstring::npos ? open : pattern.find(L"]]", open);
        if (close == std::wstring::npos) {
            m_pieces.push_back({false, L"", pattern.substr(pos)});
            break;
        }
        if (open > pos)
            m_pieces.push_back({false, L"", pattern.substr(pos, open - pos)});
        std::wstring mark = pattern.substr(open + 2, close - open - 2);
        size_t bar = mark.find(L'|');
        if (bar == std::wstring::npos)
            m_pieces.push_back({true, mark, L""});
        else
            m_pieces.push_back({true, mark.substr(0, bar), mark.substr(bar + 1)});
        pos = close + 2;
    }
}

WordDocumentModel::Piece* WordDocumentModel::Find(const std::wstring& name)
{
    return const_cast<Piece*>(static_cast<const WordDocumentModel*>(this)->Find(name));
}

const WordDocumentModel::Piece* WordDocumentModel::Find(const std::wstring& name) const
{
    for (const Piece& piece : m_pieces) {
        if (piece.isBookmark && _wcsicmp(piece.name.c_str(), name.c_str()) == 0)
            return &piece;
    }
    return NULL;
}

bool WordDocumentModel::HasBookmark(const std::wstring& name) const
{
    return Find(name) != NULL;
}

std::wstring WordDocumentModel::BookmarkText(const std::wstring& name) const
{
    const Piece* piece = Find(name);
    return piece ? piece->text : std::wstring();
}

void WordDocumentModel::SetBookmarkText(const std::wstring& name, const std::wstring& text)
{
    if (Piece* piece = Find(name))
        piece->text = text;
}

std::wstring WordDocumentModel::Text() const
{
    std::wstring text;
    for (const Piece& piece : m_pieces)
        text += piece.text;
    return text;
}

bool WordDocumentModel::SaveAs(const std::wstring& path) const
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    std::string bytes = ToAnsi(Text());
    DWORD written = 0;
    BOOL ok = WriteFile(file, bytes.data(), (DWORD)bytes.size(), &written, NULL);
    CloseHandle(file);
    return ok && written == bytes.size();
}

// Directory links: telling them from directories and removing them.
#include "foundation/files/QvDirLink.h"

namespace QvDirLink {

bool IsLink(const WIN32_FIND_DATAA& entry)
{
    if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return false;
    DWORD tag = entry.dwReserved0;
    return tag == 0 || IsReparseTagNameSurrogate(tag);
}

bool IsLink(const char* path)
{
    WIN32_FIND_DATAA entry;
    ZeroMemory(&entry, sizeof(entry));
    HANDLE search = ::FindFirstFileA(path, &entry);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    ::FindClose(search);
    return IsLink(entry);
}

// Opened with FILE_FLAG_OPEN_REPARSE_POINT, the handle names the link itself; a system that
// opens the linked directory instead reports no reparse point for it, and nothing is deleted.
BOOL Remove(const char* path)
{
    HANDLE link = ::CreateFileA(path, DELETE | FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                NULL, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, NULL);
    if (link == INVALID_HANDLE_VALUE)
        return FALSE;
    FILE_ATTRIBUTE_TAG_INFO info;
    ZeroMemory(&info, sizeof(info));
    BOOL removed = FALSE;
    if (::GetFileInformationByHandleEx(link, FileAttributeTagInfo, &info, sizeof(info))) {
        if (info.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
            FILE_DISPOSITION_INFO dispose = {TRUE};
            removed = ::SetFileInformationByHandle(link, FileDispositionInfo, &dispose, sizeof(dispose));
        } else {
            ::SetLastError(ERROR_NOT_SUPPORTED);
        }
    }
    DWORD error = ::GetLastError();
    ::CloseHandle(link);
    ::SetLastError(error);
    return removed;
}

} // namespace QvDirLink

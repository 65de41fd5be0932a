// CQVPathSpec: finding a file along the standard places and the environment's PATH, and
// enumerating the files or subdirectories that match a pattern.
#include "foundation/files/QvPathSpec.h"
#include "foundation/files/QvSpecText.h"

#include <string.h>

namespace {

const char kAllFiles[] = "*.*";
const UINT kSystemDirLength = 256;

int IsListedFile(WIN32_FIND_DATAA* entry)
{
    // Lists entries that are not directories and whose names do not start with a dot, so a file
    // named like ".profile" is left out as well.
    return !(entry->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && entry->cFileName[0] != '.';
}

// Directory of a system folder query; empty when it fails or would not fit.
CQVDirSpec SystemDirectory(UINT (WINAPI* query)(LPSTR, UINT))
{
    char buffer[kSystemDirLength];
    UINT length = query(buffer, kSystemDirLength);
    // A return at or above the buffer size is the size the system would need. Such a directory is
    // left out rather than cut short.
    return length == 0 || length >= kSystemDirLength ? CQVDirSpec() : CQVDirSpec(buffer);
}

CQVDirSpec ExecutableDirectory()
{
    char buffer[MAX_PATH];
    DWORD length = ::GetModuleFileNameA(NULL, buffer, MAX_PATH);
    CQVPathSpec executable;
    if (length == 0 || length >= MAX_PATH || !executable.SetPath(buffer))
        return CQVDirSpec();
    // Returned through its directory part only, so the executable's own name is dropped.
    return executable;
}

CString EnvironmentValue(const char* variable)
{
    return QvSpecText::ReadSystemText(
        [variable](char* buffer, DWORD size) { return ::GetEnvironmentVariableA(variable, buffer, size); });
}

} // namespace

HMODULE CQVPathSpec::GetThisModule()
{
    return ::GetModuleHandleA(NULL);
}

DWORD CQVPathSpec::GetEnvironmentVar(const char* name, char* buffer, DWORD size)
{
    return ::GetEnvironmentVariableA(name, buffer, size);
}

// Candidates longer than MAX_PATH - 1 characters are passed over.
int CQVPathSpec::SearchEnvironment(const char* file, const char* variable, char* result)
{
    if (result == NULL)
        return 0;
    result[0] = '\0';
    if (file == NULL || file[0] == '\0')
        return 0;
    CString value = EnvironmentValue(variable);
    int start = 0;
    // Tokenize skips empty entries between semicolons, so each candidate has at least one
    // character. start turns negative after the last token, which ends the loop.
    for (CString candidate = value.Tokenize(";", start); start >= 0; candidate = value.Tokenize(";", start)) {
        char last = candidate[candidate.GetLength() - 1];
        // A separator is added unless the entry ends in one or in a drive colon. "C:\bin" gives
        // "C:\bin\file", while "D:" gives "D:file".
        if (last != '\\' && last != ':')
            candidate += '\\';
        candidate += file;
        // Any existing entry counts as a hit, including a directory of that name.
        if (candidate.GetLength() < MAX_PATH && ::GetFileAttributesA(candidate) != INVALID_FILE_ATTRIBUTES) {
            strcpy(result, candidate);
            return 1;
        }
    }
    return 0;
}

int CQVPathSpec::DoSearch(CQVFileSpec file, CQVDirSpec dir, int)
{
    CQVDirSpec current;
    // Places are searched in this order: the given directory, the executable's, the current one,
    // the Windows directory, the system directory, then each PATH entry. A place whose query
    // failed is empty and is skipped.
    CQVDirSpec places[] = {dir, ExecutableDirectory(), current.DoGetCurrentDir() ? current : CQVDirSpec(),
                           SystemDirectory(::GetWindowsDirectoryA), SystemDirectory(::GetSystemDirectoryA)};
    for (const CQVDirSpec& place : places) {
        CQVPathSpec candidate;
        candidate.SetPath(place, file);
        if (!place.IsEmpty() && candidate.Exists()) {
            *this = candidate;
            return 1;
        }
    }
    char found[MAX_PATH];
    if (!SearchEnvironment(file.GetFileName(), "PATH", found))
        return 0;
    // The PATH hit is parsed anew. The result is 0 when SetPath rejects one of its parts.
    return SetPath(found);
}

CString CQVPathSpec::SearchPattern() const
{
    // A spec without a file name searches its whole directory with "*.*". A spec with a file name
    // uses it as the pattern, wildcards included.
    if (!CQVFileSpec::IsEmpty())
        return GetPath();
    CQVPathSpec pattern(*this);
    pattern.SetFileName(kAllFiles);
    return pattern.GetPath();
}

int CQVPathSpec::GetFirstFile(CQVPathIterator& it) const
{
    return it.Start(SearchPattern(), IsListedFile);
}

// One named result on every path, so that it is returned in place with its status fields
// (a copy would carry the name only).
CQVFileSpec CQVPathSpec::GetNextFile(CQVPathIterator& it) const
{
    // The entry found by the previous Start or Advance is returned before the iterator moves on,
    // so the first call returns what GetFirstFile found. An invalid iterator yields an empty spec.
    CQVFileSpec entry = it.IsItValid() ? CQVFileSpec(it.m_entry) : CQVFileSpec();
    if (it.IsItValid())
        it.Advance(IsListedFile);
    return entry;
}

int CQVPathSpec::GetFirstDir(CQVPathIterator& it) const
{
    return it.Start(SearchPattern(), CQVDirSpec::IsChildDir);
}

CQVDirSpec CQVPathSpec::GetNextDir(CQVPathIterator& it) const
{
    CQVDirSpec directory(static_cast<const CQVDirSpec&>(*this));
    // With no valid entry, the spec's own directory comes back unchanged, so callers test
    // IsItValid before each call.
    if (!it.IsItValid())
        return directory;
    // The child's name is appended after this spec's directory part.
    directory.AppendDirectory(CQVDirSpec(it.m_entry.cFileName));
    it.Advance(CQVDirSpec::IsChildDir);
    return directory;
}

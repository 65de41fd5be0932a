// CQVPathSpec: parsing and building path texts, comparison, absolute and unique paths,
// the short display text and temporary files.
#include "foundation/files/QvPathSpec.h"

#include <algorithm>

// The runtime class names CQVDirSpec as its base, so IsKindOf follows the directory side only.
IMPLEMENT_DYNAMIC(CQVPathSpec, CQVDirSpec)

namespace {

const int kUniquePadding = 8;

// The parts of a path text as the system's path splitting gives them: drive ("C:"),
// directory up to and including its last separator, base name, extension with its dot.
struct PathParts {
    CString drive;
    CString directory;
    CString base;
    CString extension;
};

PathParts SplitPath(const char* path)
{
    PathParts parts;
    // Example: "C:\dir\sub\name.ext.bak" splits into "C:", "\dir\sub\", "name.ext" and ".bak".
    // Only a colon as the second character makes a drive, and the later of either separator ends
    // the directory.
    CString rest(path ? path : "");
    if (rest.GetLength() >= 2 && rest[1] == ':') {
        parts.drive = rest.Left(2);
        rest = rest.Mid(2);
    }
    int separator = std::max(rest.ReverseFind('\\'), rest.ReverseFind('/'));
    parts.directory = rest.Left(separator + 1);
    CString name = rest.Mid(separator + 1);
    // Only the last dot splits the name, and a name without a dot has no extension.
    int dot = name.ReverseFind('.');
    parts.base = dot < 0 ? name : name.Left(dot);
    parts.extension = dot < 0 ? CString() : name.Mid(dot);
    return parts;
}

// Directory without its trailing separator (a lone separator stays), extension without its dot.
void TrimParts(PathParts& parts)
{
    int length = parts.directory.GetLength();
    // A directory of length 1 is a lone separator, the root, which keeps it.
    if (length > 1)
        parts.directory = parts.directory.Left(length - 1);
    if (!parts.extension.IsEmpty())
        parts.extension = parts.extension.Mid(1);
}

CString JoinName(const PathParts& parts)
{
    return parts.extension.IsEmpty() ? parts.base : parts.base + "." + parts.extension;
}

} // namespace

CQVPathSpec::CQVPathSpec() {}

// CQVFileSpec copies only the name, so a copied path does not carry time, length or attributes.
// DoGetInfo must fill them again.
CQVPathSpec::CQVPathSpec(const CQVPathSpec& other) : CQVDirSpec(other), CQVFileSpec(other) {}

CQVPathSpec::CQVPathSpec(const char* path)
{
    // A path that any part rejects leaves an empty spec rather than a half-set one.
    if (!SetPath(path))
        SetPath("");
}

CQVPathSpec::~CQVPathSpec() {}

CQVPathSpec& CQVPathSpec::operator=(const CQVPathSpec& other)
{
    CQVDirSpec::operator=(other);
    CQVFileSpec::operator=(other);
    return *this;
}

void* CQVPathSpec::operator new(size_t size)
{
    return ::operator new(size);
}

void CQVPathSpec::operator delete(void* p)
{
    ::operator delete(p);
}

int CQVPathSpec::SetPath(CQVDirSpec dir, CQVFileSpec file)
{
    CQVDirSpec::operator=(dir);
    CQVFileSpec::operator=(file);
    // Always returns 1: the parts are taken as given, without the checks the text form goes
    // through.
    return 1;
}

int CQVPathSpec::SetPath(const char* path)
{
    PathParts parts = SplitPath(path);
    TrimParts(parts);
    // Parts are set in order, and the first rejected one ends the call. A drive set before a
    // rejected subdirectory or name stays set.
    if (!SetDrive(parts.drive) || !SetSubdirectory(parts.directory))
        return 0;
    return SetFileName(JoinName(parts));
}

void CQVPathSpec::ForceSetPath(const char* path)
{
    PathParts parts = SplitPath(path);
    TrimParts(parts);
    ForceSetDrive(parts.drive);
    ForceSetSubdirectory(parts.directory);
    ForceSetFileName(JoinName(parts));
}

CString CQVPathSpec::GetPath() const
{
    CString directory = GetDirectory();
    CString name = GetFileName();
    if (name.IsEmpty())
        return directory;
    if (directory.IsEmpty())
        return name;
    // A separator goes between the parts unless the directory already ends in one, as "C:\" does.
    if (directory[directory.GetLength() - 1] != '\\')
        directory += '\\';
    return directory + name;
}

int CQVPathSpec::IsEmpty() const
{
    return CQVDirSpec::IsEmpty() && CQVFileSpec::IsEmpty();
}

void CQVPathSpec::Empty()
{
    CQVDirSpec::Empty();
    CQVFileSpec::Empty();
}

int CQVPathSpec::operator==(const CQVPathSpec& other) const
{
    return CQVDirSpec::operator==(other) && CQVFileSpec::operator==(other);
}

int CQVPathSpec::operator!=(const CQVPathSpec& other) const
{
    return !(*this == other);
}

int CQVPathSpec::operator<(const CQVPathSpec& other) const
{
    // Holds only when both the directory part and the file part compare this way. The other
    // orderings below follow the same rule.
    return CQVDirSpec::operator<(other) && CQVFileSpec::operator<(other);
}

int CQVPathSpec::operator<=(const CQVPathSpec& other) const
{
    return CQVDirSpec::operator<=(other) && CQVFileSpec::operator<=(other);
}

int CQVPathSpec::operator>(const CQVPathSpec& other) const
{
    return CQVDirSpec::operator>(other) && CQVFileSpec::operator>(other);
}

int CQVPathSpec::operator>=(const CQVPathSpec& other) const
{
    return CQVDirSpec::operator>=(other) && CQVFileSpec::operator>=(other);
}

int CQVPathSpec::MakeAbsolute()
{
    // A spec with no file name is left as it is and reported as done, so a bare directory stays
    // relative.
    if (CQVFileSpec::IsEmpty())
        return 1;
    char full[MAX_PATH];
    DWORD length = ::GetFullPathNameA(GetPath(), MAX_PATH, full, NULL);
    // A length at or above MAX_PATH is the size the system would need, so such a path is refused.
    if (length == 0 || length >= MAX_PATH)
        return 0;
    return SetPath(full);
}

int CQVPathSpec::Exists() const
{
    return ::GetFileAttributesA(GetPath()) != INVALID_FILE_ATTRIBUTES ? 1 : 0;
}

// Pads the base name with "_" to at least 8 characters and lets a growing number replace
// its end until no file or directory of that name exists.
int CQVPathSpec::MakeUnique()
{
    if (GetBaseName().IsEmpty())
        SetBaseName("unique");
    if (!Exists())
        return 1;
    CString padded = GetBaseName() + "_";
    // Example: base "log" is padded to "log_____2". Number 2 leaves that name as it is, and number
    // 10 makes "log____10". The name keeps its length until the digits outgrow the padding. Exists
    // counts directories too.
    while (padded.GetLength() < kUniquePadding)
        padded += "_";
    padded += "2";
    for (unsigned long number = 2;; number++) {
        CString digits;
        digits.Format("%lu", number);
        SetBaseName(padded.Left(std::max(0, padded.GetLength() - digits.GetLength())) + digits);
        if (!Exists())
            return 1;
    }
}

CString CQVPathSpec::GetShortDescription() const
{
    if (GetPath().IsEmpty())
        return CString();
    CQVPathSpec absolute(*this);
    if (!absolute.MakeAbsolute())
        return GetPath();
    CString subdirectory = absolute.GetSubdirectory();
    // Examples: subdirectory "\a\b\c" gives "C:\..\c\f.txt", "\c" gives "C:\c\f.txt", and the root
    // "\" gives "C:\f.txt".
    CString last = subdirectory.Mid(subdirectory.ReverseFind('\\') + 1);
    CString middle = "\\..\\";
    if (last.IsEmpty())
        middle.Empty();
    else if (subdirectory == "\\" + last)
        middle = "\\";
    return absolute.GetDrive() + middle + last + "\\" + absolute.GetFileName();
}

int CQVPathSpec::MakeTemp(int keep, const char* prefix)
{
    char directory[MAX_PATH];
    DWORD length = ::GetTempPathA(MAX_PATH, directory);
    char name[MAX_PATH];
    // With 0 as its number, GetTempFileNameA makes an empty file under a new name. When keep is 0,
    // that file is removed and only the name is kept.
    if (length == 0 || length >= MAX_PATH || !::GetTempFileNameA(directory, prefix ? prefix : "", 0, name))
        return 0;
    int result = SetPath(name);
    if (!keep)
        ::DeleteFileA(name);
    return result;
}

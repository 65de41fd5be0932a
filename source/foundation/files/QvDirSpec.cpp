// CQVDirSpec: drive and subdirectory parts, existence, creation, current directory and
// volume queries.
#include "foundation/files/QvDirSpec.h"
#include "foundation/files/QvSpecText.h"

#include <direct.h>

IMPLEMENT_DYNAMIC(CQVDirSpec, CObject)

namespace {

const int kStatusReadTries = 5;
const int kStatusWriteTries = 3;
const DWORD kStatusRetryDelay = 1000;

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

CString DriveOf(const char* text)
{
    CString drive(text[0]);
    drive.MakeUpper();
    return drive + ":";
}

// Tries again only while another process holds the file.
bool ReadStatus(const char* path, CFileStatus& status)
{
    for (int attempt = 1; attempt <= kStatusReadTries; attempt++) {
        if (CFile::GetStatus(path, status))
            return true;
        DWORD error = ::GetLastError();
        if ((error != ERROR_SHARING_VIOLATION && error != ERROR_LOCK_VIOLATION) || attempt == kStatusReadTries)
            return false;
        ::Sleep(kStatusRetryDelay);
    }
    return false;
}

bool WriteStatusRetrying(const char* path, const CFileStatus& status)
{
    for (int attempt = 1; attempt <= kStatusWriteTries; attempt++) {
        try {
            CFile::SetStatus(path, status);
            return true;
        } catch (CFileException* e) {
            e->Delete();
        }
        if (attempt < kStatusWriteTries)
            ::Sleep(kStatusRetryDelay);
    }
    return false;
}

} // namespace

CQVDirSpec::CQVDirSpec() {}

CQVDirSpec::CQVDirSpec(const char* directory)
{
    if (!SetDirectory(directory))
        Empty();
}

CQVDirSpec::CQVDirSpec(const CQVDirSpec& other)
    : CObject(), m_drive(other.m_drive), m_subdirectory(other.m_subdirectory)
{
}

CQVDirSpec::~CQVDirSpec() {}

CQVDirSpec& CQVDirSpec::operator=(const CQVDirSpec& other)
{
    m_drive = other.m_drive;
    m_subdirectory = other.m_subdirectory;
    return *this;
}

int CQVDirSpec::SetDrive(const char* drive)
{
    if (drive == NULL || drive[0] == '\0') {
        m_drive.Empty();
        return 1;
    }
    if (!IsAsciiLetter(drive[0]))
        return 0;
    m_drive = DriveOf(drive);
    return 1;
}

void CQVDirSpec::ForceSetDrive(const char* drive)
{
    if (!SetDrive(drive))
        m_drive.Empty();
}

int CQVDirSpec::SetSubdirectory(const char* subdirectory)
{
    CString text(subdirectory ? subdirectory : "");
    if (text.GetLength() > 1 && text[text.GetLength() - 1] == '\\')
        return 0;
    if (QvSpecText::HasForbidden(text, QvSpecText::kDirForbidden))
        return 0;
    m_subdirectory = text;
    m_subdirectory.MakeUpper();
    return 1;
}

int CQVDirSpec::ForceSetSubdirectory(const char* subdirectory)
{
    CString text = QvSpecText::StripForbidden(subdirectory, QvSpecText::kDirForbidden);
    if (text.GetLength() > 1 && text[text.GetLength() - 1] == '\\')
        text = text.Left(text.GetLength() - 1);
    return SetSubdirectory(text);
}

int CQVDirSpec::SetDirectory(const char* directory)
{
    CString text(directory ? directory : "");
    if (text.GetLength() >= 2 && text[1] == ':') {
        if (!SetDrive(text.Left(2)))
            return 0;
        return SetSubdirectory(text.Mid(2));
    }
    m_drive.Empty();
    return SetSubdirectory(text);
}

int CQVDirSpec::ForceSetDirectory(const char* directory)
{
    CString text(directory ? directory : "");
    if (text.GetLength() >= 2 && text[1] == ':') {
        ForceSetDrive(text.Left(2));
        return ForceSetSubdirectory(text.Mid(2));
    }
    m_drive.Empty();
    return ForceSetSubdirectory(text);
}

void CQVDirSpec::Empty()
{
    m_drive.Empty();
    m_subdirectory.Empty();
}

int CQVDirSpec::AppendDirectory(CQVDirSpec other)
{
    if (!other.m_drive.IsEmpty() && other.m_drive != m_drive)
        return 0;
    if (other.m_subdirectory.IsEmpty())
        return 1;
    if (other.m_subdirectory[0] == '\\')
        return 0;
    CString joined = m_subdirectory;
    if (!joined.IsEmpty() && joined[joined.GetLength() - 1] != '\\')
        joined += '\\';
    return SetSubdirectory(joined + other.m_subdirectory);
}

CQVDirSpec CQVDirSpec::GetLastSubdirectory() const
{
    CQVDirSpec last;
    last.m_drive = m_drive;
    last.m_subdirectory = m_subdirectory.Mid(m_subdirectory.ReverseFind('\\') + 1);
    return last;
}

void CQVDirSpec::RemoveLastSubdirectory()
{
    int slash = m_subdirectory.ReverseFind('\\');
    if (slash >= 0)
        m_subdirectory = m_subdirectory.Left(slash == 0 ? 1 : slash);
}

int CQVDirSpec::IsChildDir(WIN32_FIND_DATAA* data)
{
    return data != NULL && (data->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && data->cFileName[0] != '.';
}

int CQVDirSpec::Exists() const
{
    if (m_subdirectory.IsEmpty() || m_subdirectory == "\\")
        return 1;
    DWORD attributes = ::GetFileAttributesA(GetDirectory());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) ? 1 : 0;
}

int CQVDirSpec::DoMakeNew() const
{
    if (m_subdirectory.IsEmpty() || m_subdirectory == "\\")
        return 1;
    CString directory = GetDirectory();
    for (int slash = directory.Find('\\'); slash >= 0; slash = directory.Find('\\', slash + 1))
        ::CreateDirectoryA(directory.Left(slash), NULL);
    return ::CreateDirectoryA(directory, NULL) ? 1 : 0;
}

int CQVDirSpec::DoSetCurrentDir() const
{
    if (!m_drive.IsEmpty() && _chdrive(m_drive[0] - 'A' + 1) != 0)
        return 0;
    if (!m_subdirectory.IsEmpty() && !::SetCurrentDirectoryA(m_subdirectory))
        return 0;
    return 1;
}

int CQVDirSpec::DoGetCurrentDir()
{
    CString current = QvSpecText::CurrentDirectory();
    if (current.IsEmpty())
        return 0;
    return SetDirectory(current);
}

UINT CQVDirSpec::DoGetDriveType() const
{
    return m_drive.IsEmpty() ? DRIVE_UNKNOWN : ::GetDriveTypeA(m_drive + "\\");
}

CString CQVDirSpec::DoGetVolumeInformation() const
{
    char label[MAX_PATH] = {};
    if (m_drive.IsEmpty() || !::GetVolumeInformationA(m_drive + "\\", label, MAX_PATH, NULL, NULL, NULL, NULL, 0))
        return CString();
    return label;
}

CString CQVDirSpec::GetFileSystemType() const
{
    if (m_drive.IsEmpty())
        return CString();
    char name[50] = {};
    UINT previous = ::SetErrorMode(SEM_FAILCRITICALERRORS);
    BOOL ok = ::GetVolumeInformationA(m_drive + "\\", NULL, 0, NULL, NULL, NULL, name, sizeof name);
    ::SetErrorMode(previous);
    return ok ? CString(name) : CString();
}

// Free space beyond the 32-bit range is reported as 0xFFFFFFFF.
DWORD CQVDirSpec::DoGetDiskFreeSpace() const
{
    DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, totalClusters = 0;
    if (m_drive.IsEmpty() ||
        !::GetDiskFreeSpaceA(m_drive + "\\", &sectorsPerCluster, &bytesPerSector, &freeClusters, &totalClusters))
        return 0;
    ULONGLONG bytes = (ULONGLONG)sectorsPerCluster * bytesPerSector * freeClusters;
    return bytes > 0xFFFFFFFFull ? 0xFFFFFFFFu : (DWORD)bytes;
}

int CQVDirSpec::MakeTemp()
{
    CString temp = QvSpecText::ReadSystemText([](char* buffer, DWORD size) { return ::GetTempPathA(size, buffer); });
    if (temp.IsEmpty())
        return 0;
    return ForceSetDirectory(temp);
}

// 1 when the read-only attribute is cleared, 0 when the status cannot be read or written.
int CQVDirSpec::RemoveReadOnlyFlag(const char* path) const
{
    CFileStatus status;
    if (path == NULL || !ReadStatus(path, status))
        return 0;
    status.m_attribute &= ~CFile::readOnly;
    return WriteStatusRetrying(path, status) ? 1 : 0;
}

int CQVDirSpec::operator==(const CQVDirSpec& other) const
{
    return m_drive.Compare(other.m_drive) == 0 && m_subdirectory.Compare(other.m_subdirectory) == 0;
}

int CQVDirSpec::operator!=(const CQVDirSpec& other) const { return !(*this == other); }
int CQVDirSpec::operator<(const CQVDirSpec& other) const { return GetDirectory().Compare(other.GetDirectory()) < 0; }
int CQVDirSpec::operator<=(const CQVDirSpec& other) const { return GetDirectory().Compare(other.GetDirectory()) <= 0; }
int CQVDirSpec::operator>(const CQVDirSpec& other) const { return GetDirectory().Compare(other.GetDirectory()) > 0; }
int CQVDirSpec::operator>=(const CQVDirSpec& other) const { return GetDirectory().Compare(other.GetDirectory()) >= 0; }

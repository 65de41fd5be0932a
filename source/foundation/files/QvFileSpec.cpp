// CQVFileSpec: checked, lower-case file names and their base name and extension parts.
#include "foundation/files/QvFileSpec.h"
#include "foundation/files/QvSpecText.h"

#include <limits.h>

IMPLEMENT_DYNAMIC(CQVFileSpec, CObject)

namespace {

// The length field is never negative: sizes beyond its range are held as its largest value.
long LengthOf(ULONGLONG size)
{
    return size > (ULONGLONG)LONG_MAX ? LONG_MAX : (long)size;
}

CString Lower(const char* text)
{
    CString result(text ? text : "");
    result.MakeLower();
    return result;
}

} // namespace

CQVFileSpec::CQVFileSpec()
    : m_length(0), m_attributes(0), m_lNumber(0), m_kSize(0), m_bool1(0)
{
}

CQVFileSpec::CQVFileSpec(const char* name) : CQVFileSpec()
{
    SetFileName(name);
}

CQVFileSpec::CQVFileSpec(const CQVFileSpec& other) : CQVFileSpec()
{
    m_name = other.m_name;
}

CQVFileSpec::CQVFileSpec(const WIN32_FIND_DATAA& entry) : CQVFileSpec()
{
    ForceSetFileName(entry.cFileName);
    m_time = CTime(entry.ftLastWriteTime);
    m_length = LengthOf(((ULONGLONG)entry.nFileSizeHigh << 32) | entry.nFileSizeLow);
    m_attributes = (BYTE)entry.dwFileAttributes;
}

CQVFileSpec::~CQVFileSpec() {}

CQVFileSpec& CQVFileSpec::operator=(const CQVFileSpec& other)
{
    m_name = other.m_name;
    return *this;
}

void CQVFileSpec::TakeStatus(const CFileStatus& status)
{
    m_time = status.m_mtime;
    m_length = LengthOf(status.m_size);
    m_attributes = status.m_attribute;
}

int CQVFileSpec::SetFileName(const char* name)
{
    CString text(name ? name : "");
    if (text.GetLength() > MaxNameLength || QvSpecText::HasForbidden(text, QvSpecText::kFileForbidden))
        return 0;
    m_name = Lower(text);
    return 1;
}

void CQVFileSpec::ForceSetFileName(const char* name)
{
    m_name = Lower(QvSpecText::StripForbidden(name, QvSpecText::kFileForbidden).Left(MaxNameLength));
}

CString CQVFileSpec::GetBaseName() const
{
    int dot = m_name.ReverseFind('.');
    return dot < 0 ? m_name : m_name.Left(dot);
}

CString CQVFileSpec::GetExtender() const
{
    int dot = m_name.ReverseFind('.');
    return dot < 0 ? CString() : m_name.Mid(dot + 1);
}

int CQVFileSpec::SetBaseName(const char* base)
{
    CString text = Lower(base);
    if (QvSpecText::HasForbidden(text, QvSpecText::kFileForbidden))
        return 0;
    CString extension = GetExtender();
    m_name = extension.IsEmpty() ? text : text + "." + extension;
    return 1;
}

int CQVFileSpec::SetExtender(const char* extension)
{
    CString text = Lower(extension);
    if (QvSpecText::HasForbidden(text, QvSpecText::kFileForbidden))
        return 0;
    CString name = text.IsEmpty() ? GetBaseName() : GetBaseName() + "." + text;
    if (name.GetLength() > MaxNameLength)
        return 0;
    m_name = name;
    return 1;
}

void CQVFileSpec::ForceSetBaseName(const char* base)
{
    CString extension = GetExtender();
    CString text(base ? base : "");
    ForceSetFileName(extension.IsEmpty() ? text : text + "." + extension);
}

void CQVFileSpec::ForceSetExtender(const char* extension)
{
    CString text(extension ? extension : "");
    ForceSetFileName(text.IsEmpty() ? GetBaseName() : GetBaseName() + "." + text);
}

int CQVFileSpec::SetTime(CTime time)
{
    m_time = time;
    return 1;
}

int CQVFileSpec::SetLength(long length)
{
    if (length < 0)
        return 0;
    m_length = length;
    return 1;
}

int CQVFileSpec::SetAttributes(CFile::Attribute attributes)
{
    m_attributes = (BYTE)attributes;
    return 1;
}

int CQVFileSpec::operator==(const CQVFileSpec& other) const { return m_name.Compare(other.m_name) == 0; }
int CQVFileSpec::operator!=(const CQVFileSpec& other) const { return m_name.Compare(other.m_name) != 0; }
int CQVFileSpec::operator<(const CQVFileSpec& other) const { return m_name.Compare(other.m_name) < 0; }
int CQVFileSpec::operator<=(const CQVFileSpec& other) const { return m_name.Compare(other.m_name) <= 0; }
int CQVFileSpec::operator>(const CQVFileSpec& other) const { return m_name.Compare(other.m_name) > 0; }
int CQVFileSpec::operator>=(const CQVFileSpec& other) const { return m_name.Compare(other.m_name) >= 0; }

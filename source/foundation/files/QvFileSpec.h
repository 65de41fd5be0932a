#pragma once
// CQVFileSpec: a file name (lower case, at most 255 characters, wildcards allowed) with the
// time, length and attributes a search or the path class fills in.
#include "framework.h"
#include "qvtool_export.h"

class QVTOOL_API CQVFileSpec : public CObject
{
    DECLARE_DYNAMIC(CQVFileSpec)
public:
    enum { MaxNameLength = 255 };

    CQVFileSpec();
    CQVFileSpec(const char* name);
    // Copies the name only; time, length, attributes and caller values start at zero.
    CQVFileSpec(const CQVFileSpec& other);
    virtual ~CQVFileSpec();
    // Copies the name only; the other fields stay as they were.
    CQVFileSpec& operator=(const CQVFileSpec& other);

    CString GetFileName() const { return m_name; }
    int SetFileName(const char* name);
    void ForceSetFileName(const char* name);

    CString GetBaseName() const;
    CString GetExtender() const;
    int SetBaseName(const char* base);
    int SetExtender(const char* extension);
    void ForceSetBaseName(const char* base);
    void ForceSetExtender(const char* extension);

    int IsEmpty() const { return m_name.IsEmpty(); }
    void Empty() { m_name.Empty(); }

    CTime GetTime() const { return m_time; }
    int SetTime(CTime time);
    long GetLength() const { return m_length; }
    int SetLength(long length);
    BYTE GetAttributes() const { return m_attributes; }
    int SetAttributes(CFile::Attribute attributes);

    // Values kept for the caller.
    long GetLNumber() const { return m_lNumber; }
    void SetLNumber(long number) { m_lNumber = number; }
    long GetKSize() const { return m_kSize; }
    void SetKSize(long size) { m_kSize = size; }
    int GetBool1() const { return m_bool1; }
    void SetBool1(int flag) { m_bool1 = flag; }

    int operator==(const CQVFileSpec& other) const;
    int operator!=(const CQVFileSpec& other) const;
    int operator<(const CQVFileSpec& other) const;
    int operator<=(const CQVFileSpec& other) const;
    int operator>(const CQVFileSpec& other) const;
    int operator>=(const CQVFileSpec& other) const;

protected:
    // Name, local modification time, size and attributes of a search entry.
    explicit CQVFileSpec(const WIN32_FIND_DATAA& entry);
    // Fills time, length and attributes from a file status.
    void TakeStatus(const CFileStatus& status);

    friend class CQVPathSpec;
    friend class CQVFileList;

private:
    CString m_name;
    CTime m_time;
    long m_length;
    BYTE m_attributes;
    long m_lNumber;
    long m_kSize;
    int m_bool1;
};

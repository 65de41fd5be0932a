#pragma once
// CQVPathSpec: a full path, made of a directory part (CQVDirSpec) and a file part (CQVFileSpec),
// with parsing, searching, single-file operations and enumeration.
#include "foundation/files/QvDirSpec.h"
#include "foundation/files/QvFileSpec.h"
#include "foundation/files/QvPathIterator.h"

class QVTOOL_API CQVPathSpec : public CQVDirSpec, public CQVFileSpec
{
    DECLARE_DYNAMIC(CQVPathSpec)
public:
    CQVPathSpec();
    CQVPathSpec(const CQVPathSpec& other);
    CQVPathSpec(const char* path);
    virtual ~CQVPathSpec();
    CQVPathSpec& operator=(const CQVPathSpec& other);

    static void* operator new(size_t size);
    static void operator delete(void* p);

    int SetPath(CQVDirSpec dir, CQVFileSpec file);
    int SetPath(const char* path);
    void ForceSetPath(const char* path);
    CString GetPath() const;

    int IsEmpty() const;
    void Empty();

    int operator==(const CQVPathSpec& other) const;
    int operator!=(const CQVPathSpec& other) const;
    int operator<(const CQVPathSpec& other) const;
    int operator<=(const CQVPathSpec& other) const;
    int operator>(const CQVPathSpec& other) const;
    int operator>=(const CQVPathSpec& other) const;

    int MakeAbsolute();
    int Exists() const;
    int MakeUnique();
    CString GetShortDescription() const;
    int MakeTemp(int keep, const char* prefix);

    // Single files.
    int DoGetInfo();
    int DoSetTime() const;
    int DoSetLength() const;
    int DoSetAttributes() const;
    int DoRemove(int clearAttributes) const;
    int DoMove(CQVPathSpec target) const;
    int DoCopy(CQVPathSpec target) const;

    int DoSearch(CQVFileSpec file, CQVDirSpec dir, int unused);

    // Enumeration: when GetFirstFile returns 1, call GetNextFile while it.IsItValid().
    int GetFirstFile(CQVPathIterator& it) const;
    CQVFileSpec GetNextFile(CQVPathIterator& it) const;
    int GetFirstDir(CQVPathIterator& it) const;
    CQVDirSpec GetNextDir(CQVPathIterator& it) const;

    static HMODULE GetThisModule();
    static DWORD GetEnvironmentVar(const char* name, char* buffer, DWORD size);

protected:
    // result receives at most MAX_PATH characters including the terminating zero.
    static int SearchEnvironment(const char* file, const char* variable, char* result);

private:
    CString SearchPattern() const;
};

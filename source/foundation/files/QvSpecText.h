#pragma once
// Character sets of file and directory names and the text helpers the file, directory and path
// classes share (internal to the library).
#include "framework.h"

namespace QvSpecText {

// Characters a file name may not hold (besides codes 1 to 31).
extern const char kFileForbidden[];
// Characters a directory may not hold (besides codes 1 to 31).
extern const char kDirForbidden[];

bool HasForbidden(const char* text, const char* forbidden);
// Deletes every forbidden character, one at a time from the start, until none is left.
CString StripForbidden(const char* text, const char* forbidden);

// Reads a system text whose length (with its terminating zero) a first call with a null
// buffer reports; empty when it cannot be read in full.
template <typename Reader>
CString ReadSystemText(Reader read)
{
    DWORD size = read(NULL, 0);
    if (size == 0)
        return CString();
    CString text;
    DWORD got = read(text.GetBuffer((int)size), size);
    text.ReleaseBuffer(got < size ? (int)got : 0);
    return text;
}

// The process's current directory as the system gives it; empty when it cannot be read.
CString CurrentDirectory();

} // namespace QvSpecText

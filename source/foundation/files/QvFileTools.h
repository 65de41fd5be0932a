#pragma once
// Existence and rights tests for files and directories, file-error messages and the
// shortening of long paths for display.
#include "framework.h"
#include "qvtool_export.h"

// Result bits of CheckRights.
enum {
    QV_RIGHTS_PATHLENGTH = 0x01,
    QV_RIGHTS_CREATE = 0x02,
    QV_RIGHTS_READ = 0x04,
    QV_RIGHTS_WRITE = 0x08,
    QV_RIGHTS_CHANGE = 0x10,
    QV_RIGHTS_DELETE = 0x20,
    QV_RIGHTS_FAILED = 0x40
};

QVTOOL_API int QVDirExists(const char* path);
QVTOOL_API int QVFileExists(const char* path);
QVTOOL_API int QVFileCopy(char* unused, short unused2, const char* source, const char* target);
QVTOOL_API short CheckRights(const char* directory, short* cause);
QVTOOL_API void RightsErrorMsg(short flags, const char* directory, short cause);
QVTOOL_API void QvFileErrorMsg(const char* text, short cause);
QVTOOL_API void CheckFilenameLength(CString& path, short maxLength);

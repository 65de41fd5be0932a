#pragma once
// Libraries and system programs taken by their full path from known folders, never from the
// current folder or wherever a bare name would lead the system's search.
#include "framework.h"
#include "qvtool_export.h"

// Loads the library fileName from the folder of module (when given), of the program or the system
// folder, the first that holds it; NULL with ERROR_MOD_NOT_FOUND when none does. A library of that
// name elsewhere, the current folder and the PATH included, is never loaded.
QVTOOL_API HMODULE QvLoadLibraryBeside(const char* fileName, HMODULE module);

// Starts the program fileName from the system folder, or else from the Windows folder, with the
// show state given; 0 when neither folder holds it or it cannot be started.
QVTOOL_API int QvStartSystemProgram(const char* fileName, int show);

// The full path of the program fileName found on the system's search path without the current
// folder: the program's folder, the system folder, the Windows folder, then each folder of the
// PATH given by a full path (an entry relative to the current folder is skipped); empty when
// none holds it.
QVTOOL_API CString QvSearchProgramPath(const char* fileName);

// Takes the current folder out of the process's search for libraries loaded by name; the
// program's folder, the system folders and the PATH stay. A DLL folder the host set stays too
// (it already replaces the current folder in the search).
QVTOOL_API void QvMakeDllSearchSafe();

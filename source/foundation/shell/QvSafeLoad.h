#pragma once
// Libraries and system programs taken by their full path from known folders, never from the
// current folder or wherever a bare name would lead the system's search.
#include "framework.h"
#include "qvtool_export.h"

// Loads the library fileName from the folder of module (when given) or of the program; NULL
// with ERROR_MOD_NOT_FOUND when neither folder holds it. A library of that name elsewhere, the
// current folder included, is never loaded.
QVTOOL_API HMODULE QvLoadLibraryBeside(const char* fileName, HMODULE module);

// Starts the program fileName from the system folder, or else from the Windows folder, with the
// show state given; 0 when neither folder holds it or it cannot be started.
QVTOOL_API int QvStartSystemProgram(const char* fileName, int show);

// Limits the process's search for libraries loaded by name to the program's folder, the system
// folder and folders added on purpose, where the system offers that; elsewhere it takes at least
// the current folder out of the search.
QVTOOL_API void QvMakeDllSearchSafe();

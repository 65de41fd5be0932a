#pragma once
// The memo: a free text note per record of the host, kept in "<directory><number>.MMO" with the
// record number as 8 hexadecimal digits. EditMemo edits it in the memo dialog; ChangeMemoFile
// gives the note of a new record (number 0) its number's name or deletes it.
#include "framework.h"
#include "qvtool_export.h"

// Edits path + the memo name of number (path alone for -1) in the modal memo dialog titled
// title; IDOK when the memo was saved during the dialog, IDCANCEL otherwise, -1 when the host
// has no memo template.
QVTOOL_API short EditMemo(long number, CString path, CString title);
// Renames directory's memo 0 to that of number, or deletes it for number 0; 0 on success,
// 1 after a file error, which is shown in a message box captioned with the old name.
QVTOOL_API short ChangeMemoFile(long number, CString directory);
// "%08X.MMO" of the number.
QVTOOL_API CString MemoFileName(long number);

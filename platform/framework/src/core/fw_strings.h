#pragma once
// Texts of the framework DLL's own string table (resources/Framework/FrameworkStrings.rc).
#define IDS_FW_UNNAMED_FILE 0xF100
#define IDS_FW_GENERIC 0xF101
#define IDS_FW_MEMORY 0xF102
#define IDS_FW_NOT_SUPPORTED 0xF103
#define IDS_FW_INVALID_ARG 0xF104
#define IDS_FW_RESOURCE 0xF105
#define IDS_FW_OLE_UNKNOWN 0xF106
#define IDS_FW_FILE_FIRST 0xF110   // + CFileException cause (0..14)
#define IDS_FW_ARCHIVE_FIRST 0xF130 // + CArchiveException cause (0..8)

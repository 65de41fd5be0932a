#pragma once
// Templates of the assistant tests.
#define IDD_ASSI_SHEET 200
#define IDD_ASSI_SHEET_981 201
#define IDD_ASSI_SHEET_BMPHELP 202
#define IDD_ASSI_PAGE1 210
#define IDD_ASSI_PAGE2 211
#define IDD_ASSI_PAGE3 212
#define IDC_ASSI_VALUE 2001
#define IDC_ASSI_OTHER 2002

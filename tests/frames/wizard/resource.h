#pragma once
// Templates of the wizard tests: a wizard sheet, a tab sheet and three pages.
#define IDD_WIZARD_SHEET 100
#define IDD_TAB_SHEET 101
#define IDD_PAGE_NAME 110
#define IDD_PAGE_OPTIONS 111
#define IDD_PAGE_NOTES 112
#define IDD_PAGE_BROKEN 113

#define IDC_SHEET_CHECK 1010
#define IDC_SHEET_BUTTON 1011 // a host's push button on the sheet, created by a test
#define IDC_NAME 1001
#define IDC_FIRSTNAME 1002
#define IDC_MULTICHECK 1003
#define IDC_AMOUNT 1004
#define IDC_NOTES 1005
#define IDC_REMARK 1006
#define IDC_PAGE_BUTTON 1007

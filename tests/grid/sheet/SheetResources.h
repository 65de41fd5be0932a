/*
 * Resource ids for the sheet window tests: one dialog template and its two controls.
 */
#pragma once
#define IDD_SHEET_DIALOG 100
#define IDC_SHEET 1001
#define IDC_OTHER 1002

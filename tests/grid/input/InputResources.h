#pragma once
#define IDD_INPUT_DIALOG 100
#define IDC_BEFORE 1001
#define IDC_GRID 1002
#define IDC_AFTER 1003

#pragma once
#define IDD_EDIT_DIALOG 2100
#define IDC_PLZ 2101
#define IDC_LOCKED 2102
#define IDC_NAME 2103

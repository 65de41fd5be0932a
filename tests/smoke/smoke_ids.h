#pragma once
#define IDD_SMOKE 100
#define IDC_SMOKE_EDIT 1001
#define IDS_SMOKE_UMLAUT 200

#pragma once
// Resource ids of the sheet tests' own template (clear of the payment module's ids).
#define IDD_TEST_NACHBARSEITE 30100
#define IDC_TEST_NACHBARTEXT 30101

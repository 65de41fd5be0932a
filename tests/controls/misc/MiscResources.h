#pragma once
// Resource ids of the small controls' tests.
#define IDD_SEPARATOR_DIALOG 500
#define IDC_SEPARATOR_BORDER 501
#define IDC_SEPARATOR_PLAIN 502

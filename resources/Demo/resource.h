#pragma once
// Resource ids of the sample host.
#define IDD_DEMO_ZAHLUNG   100
#define IDC_DEMO_NAME      1001
#define IDC_DEMO_ZWECK     1002
#define IDC_DEMO_ANZAHL    1003
#define IDC_DEMO_ART       1004
#define IDC_DEMO_LASTSCHR  1005

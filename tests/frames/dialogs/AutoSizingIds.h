#pragma once
#define IDD_AUTOSIZE 3100
#define IDC_AS_LIST 3101
#define IDC_AS_OK 3102
#define IDC_AS_NOTE 3103

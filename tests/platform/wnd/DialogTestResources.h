#pragma once
// Resource ids of the dialog tests.
#define IDD_DDX 200
#define IDC_NAME 201
#define IDC_COUNT 202
#define IDC_AMOUNT 203
#define IDC_SMALL 204
#define IDC_UNSIGNED 205
#define IDC_ACTIVE 206
#define IDC_RADIO1 207
#define IDC_RADIO2 208
#define IDC_RADIO3 209
#define IDC_COMBO 210
#define IDC_LIST 211
#define IDC_GROUP_END 212
#define IDC_CITY 213
#define IDS_APP_KEY 220
#define IDD_SORTED 230
#define IDC_SORTED_LIST 231
#define IDC_SORTED_COMBO 232
#define IDD_DLGINIT 240
#define IDC_INIT_COMBO 241
#define IDC_INIT_LIST 242

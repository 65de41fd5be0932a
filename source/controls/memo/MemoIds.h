#pragma once
// Resource ids of the memo that the host supplies: its dialog template, the controls on it and
// the texts of its string table.
#define IDD_QV_MEMO 10008
#define IDC_QV_MEMO_SAVE 100
#define IDC_QV_MEMO_STATUS 101
#define IDC_QV_MEMO_EDIT 102
#define IDC_QV_MEMO_UNDO 103
#define IDC_QV_MEMO_CUT 104
#define IDC_QV_MEMO_COPY 105
#define IDC_QV_MEMO_PASTE 106
#define IDC_QV_MEMO_DELETE 107
#define IDC_QV_MEMO_CLOSE 2

#define IDS_QV_MEMO_RENAME_FAILED 11191
#define IDS_QV_MEMO_DELETE_FAILED 11192
#define IDS_QV_MEMO_READ_FAILED 11193
#define IDS_QV_MEMO_WRITE_FAILED 11194
#define IDS_QV_MEMO_SAVE_QUESTION 11195
#define IDS_QV_MEMO_STATUS 11199
// Help texts of save, undo, cut, copy, paste, delete and close, in this order.
#define IDS_QV_MEMO_HELP_SAVE 11200
#define IDS_QV_MEMO_HELP_CLOSE 11206

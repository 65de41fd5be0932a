#pragma once
// Templates of the memo tests besides the host's memo template.
#define IDD_MEMO_CLASS_BUTTONS 12008

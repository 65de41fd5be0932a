#pragma once
// The grid's private messages to its host. wParam carries the grid's control id, except for
// the search messages 0x63E to 0x641.
#include <windows.h>

#define WM_SS_LCLICKED 0x627          // sent, lParam SS_CELLNOTIFY*
#define WM_SS_RCLICKED 0x628          // sent, SS_CELLNOTIFY*
#define WM_SS_DBLCLICKED 0x629        // sent, SS_CELLNOTIFY*
// An editor's change notice in paging mode names the record's row while the window shows the
// record (lKeys 0). A record the window does not show is named by its row value in lKeys, lRow
// being the row the grid counts it at: a host whose list has another record there (it changed
// its list and has not told the grid yet, or loaded it again) finds the record by its row value.
// One whose record went from the list names neither (lRow and lKeys 0), and the user is told
// that the value was not saved.
#define WM_SS_CELLCHANGE 0x62A        // sent, SS_CELLNOTIFY*
#define WM_SS_HSCROLL 0x62B           // posted, new base column
#define WM_SS_VSCROLL 0x62C           // posted, new base row (absolute)
#define WM_SS_COLWIDTHCHANGE 0x62D    // posted, column
#define WM_SS_ROWHEIGHTCHANGE 0x62E   // posted, row
#define WM_SS_BUTTON 0x62F            // posted, button id
#define WM_SS_SIZE 0x630              // posted, 0
#define WM_SS_CURSORMOVED 0x631       // posted, 0
#define WM_SS_LISTSELCHANGE 0x632     // posted, label value or -1
#define WM_SS_RETURN 0x633            // sent to the parent, SS_CELLNOTIFY*
#define WM_SS_KEYDOWN 0x634           // sent, virtual key
#define WM_SS_MOUSEMOVE 0x635         // sent to the parent, SS_CELLNOTIFY*
#define WM_SS_LBUTTONUP 0x636         // sent, SS_CELLNOTIFY*
#define WM_SS_RBUTTONUP 0x637         // sent, SS_CELLNOTIFY*
#define WM_SS_SETFOCUS 0x638          // sent to the parent, 0
#define WM_SS_KILLFOCUS 0x639         // posted to the parent, 0
#define WM_SS_SORTED 0x63A            // sent, column
#define WM_SS_TABOUT 0x63B            // sent to the parent, virtual key
#ifndef WM_SS_TITLEBUTTON
#define WM_SS_TITLEBUTTON (WM_USER + 572)   // 0x63C, sent to the parent, title button id
#endif
#define WM_SS_TEST 0x63D
#define WM_SS_SEARCH 0x63E
#define WM_SS_SEARCHRESULT 0x63F
#define WM_SS_SEARCHREQUEST 0x640
#define WM_SS_FILTERMODE 0x641
#define WM_SS_CURSORCHANGING 0x642    // sent to the parent, int* veto
#define WM_SS_CURSORCHANGED 0x643     // sent, 0

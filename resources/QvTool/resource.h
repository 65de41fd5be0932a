#pragma once
// Resource ids of the tools library.
// Weekday names, Monday first: long, then short.
#define IDS_QV_DAY_MONDAY                  11045
#define IDS_QV_DAY_TUESDAY                 11046
#define IDS_QV_DAY_WEDNESDAY               11047
#define IDS_QV_DAY_THURSDAY                11048
#define IDS_QV_DAY_FRIDAY                  11049
#define IDS_QV_DAY_SATURDAY                11050
#define IDS_QV_DAY_SUNDAY                  11051
#define IDS_QV_DAY_SHORT_MONDAY            11052
#define IDS_QV_DAY_SHORT_TUESDAY           11053
#define IDS_QV_DAY_SHORT_WEDNESDAY         11054
#define IDS_QV_DAY_SHORT_THURSDAY          11055
#define IDS_QV_DAY_SHORT_FRIDAY            11056
#define IDS_QV_DAY_SHORT_SATURDAY          11057
#define IDS_QV_DAY_SHORT_SUNDAY            11058

// Month names: long, then short.
#define IDS_QV_MONTH_JANUARY               11059
#define IDS_QV_MONTH_FEBRUARY              11060
#define IDS_QV_MONTH_MARCH                 11061
#define IDS_QV_MONTH_APRIL                 11062
#define IDS_QV_MONTH_MAY                   11063
#define IDS_QV_MONTH_JUNE                  11064
#define IDS_QV_MONTH_JULY                  11065
#define IDS_QV_MONTH_AUGUST                11066
#define IDS_QV_MONTH_SEPTEMBER             11067
#define IDS_QV_MONTH_OCTOBER               11068
#define IDS_QV_MONTH_NOVEMBER              11069
#define IDS_QV_MONTH_DECEMBER              11070
#define IDS_QV_MONTH_SHORT_JANUARY         11071
#define IDS_QV_MONTH_SHORT_FEBRUARY        11072
#define IDS_QV_MONTH_SHORT_MARCH           11073
#define IDS_QV_MONTH_SHORT_APRIL           11074
#define IDS_QV_MONTH_SHORT_MAY             11075
#define IDS_QV_MONTH_SHORT_JUNE            11076
#define IDS_QV_MONTH_SHORT_JULY            11077
#define IDS_QV_MONTH_SHORT_AUGUST          11078
#define IDS_QV_MONTH_SHORT_SEPTEMBER       11079
#define IDS_QV_MONTH_SHORT_OCTOBER         11080
#define IDS_QV_MONTH_SHORT_NOVEMBER        11081
#define IDS_QV_MONTH_SHORT_DECEMBER        11082

// File-error texts by cause of the framework's file exception (0 to 14).
#define IDS_QV_FILEERROR_NONE              11250
#define IDS_QV_FILEERROR_GENERIC           11251
#define IDS_QV_FILEERROR_NOTFOUND          11252
#define IDS_QV_FILEERROR_BADPATH           11253
#define IDS_QV_FILEERROR_TOOMANYOPEN       11254
#define IDS_QV_FILEERROR_ACCESSDENIED      11255
#define IDS_QV_FILEERROR_INVALIDFILE       11256
#define IDS_QV_FILEERROR_REMOVECURDIR      11257
#define IDS_QV_FILEERROR_DIRFULL           11258
#define IDS_QV_FILEERROR_BADSEEK           11259
#define IDS_QV_FILEERROR_HARDIO            11260
#define IDS_QV_FILEERROR_SHARING           11261
#define IDS_QV_FILEERROR_LOCK              11262
#define IDS_QV_FILEERROR_DISKFULL          11263
#define IDS_QV_FILEERROR_ENDOFFILE         11264

// January in Austria: long and short.
#define IDS_QV_MONTH_JANUARY_AT            11278
#define IDS_QV_MONTH_SHORT_JANUARY_AT      11279

// The masked edits' context menu and its commands.
#define IDR_QV_EDIT_MENU                   16120
#define ID_QV_EDIT_CALENDAR                16121
#define ID_QV_EDIT_UNDO                    16122
#define ID_QV_EDIT_COPY                    16123
#define ID_QV_EDIT_CUT                     16124
#define ID_QV_EDIT_PASTE                   16125
#define ID_QV_EDIT_CLEAR                   16126
#define ID_QV_EDIT_SELECTALL               16127
#define ID_QV_EDIT_DELETEALL               16128
#define ID_QV_EDIT_TODAY                   16129
#define ID_QV_EDIT_CALCULATOR              16130
#define ID_QV_EDIT_OVERWRITE               16131

// The masked edits' warnings when the focus leaves a field.
#define IDS_QV_EDIT_VALUE_TOO_SMALL        16200
#define IDS_QV_EDIT_VALUE_TOO_BIG          16201
#define IDS_QV_EDIT_AMOUNT_TOO_SMALL       16202
#define IDS_QV_EDIT_AMOUNT_TOO_BIG         16203
#define IDS_QV_EDIT_TIME_INVALID           16206
#define IDS_QV_EDIT_DATE_TOO_SMALL         16207
#define IDS_QV_EDIT_DATE_TOO_BIG           16208
#define IDS_QV_EDIT_DATE_INVALID           16209
#define IDS_QV_EDIT_INPUT_INVALID          16210
#define IDS_QV_EDIT_DATE_INVALID_EMPTIED   16211
#define IDS_QV_EDIT_DATE_INVALID_KEPT      16212
// Data exchange: a member the edit cannot show, a time its member cannot hold, a time typed that
// is none.
#define IDS_QV_EDIT_VALUE_NOT_SHOWN        16213
#define IDS_QV_EDIT_TIME_NOT_STORED        16214
#define IDS_QV_EDIT_TIME_INVALID_KEPT      16215

// Texts of the wizard sheet's Forward button: elsewhere and on the last enabled page.
#define IDS_QV_WIZARD_FORWARD              11242
#define IDS_QV_WIZARD_CLOSE                11246

// The waiting dialog of the progress boxes: texts (left, right column), picture and Cancel.
#define IDD_QV_PROGRESS                    13006
#define IDC_QV_PROGRESS_TEXT_LEFT          101
#define IDC_QV_PROGRESS_TEXT_RIGHT         102
#define IDC_QV_PROGRESS_PICTURE            105

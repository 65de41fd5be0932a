#pragma once
// Template and control ids of the configurable sheet's dialogs. The host supplies the templates
// in its own resources with these ids; the header holds plain defines so that resource scripts
// can include it.

// Templates.
#define IDD_VSS_TOOLSHEET 10060     // settings sheet (assistant sheet in wizard mode)
#define IDD_VSS_FIELDS 10061        // column chooser page
#define IDD_VSS_PRINT 10062         // print options page
#define IDD_VSS_SEARCH 10070        // simple search dialog
#define IDD_VSS_FINDSHEET 10080     // criteria search sheet (tab mode)
#define IDD_VSS_FINDPAGE 10081      // criteria page

// Settings sheet.
#define IDC_VSS_CLOSE 981

// Column chooser.
#define IDC_VSS_AVAILABLE 102
#define IDC_VSS_SHOWN 103
#define IDC_VSS_ADD 104
#define IDC_VSS_REMOVE 105
#define IDC_VSS_UP 106
#define IDC_VSS_DOWN 107

// Print options.
#define IDC_VSS_ORIENTATION 101
#define IDC_VSS_FONTNAME 102
#define IDC_VSS_FONTSIZE 103
#define IDC_VSS_FONTSAMPLE 104

// Criteria sheet.
#define IDC_VSS_FORWARD 101
#define IDC_VSS_BACKWARD 102
#define IDC_VSS_HIDDEN 11445

// Criteria page.
#define IDC_VSS_CRITGRID 103
#define IDC_VSS_CRITDEL 104
#define IDC_VSS_FIELDDEP1 105
#define IDC_VSS_FIELDDEP2 106
#define IDC_VSS_FIELD 107
#define IDC_VSS_OPERATOR 108
#define IDC_VSS_TEXTVALUE 109
#define IDC_VSS_DATEVALUE 110
#define IDC_VSS_LONGVALUE 111
#define IDC_VSS_AMOUNTVALUE 112
#define IDC_VSS_CRITADD 113
#define IDC_VSS_FIELDMENU 114

// Simple search: condition 1 and condition 2 (second id of each pair).
#define IDC_VSS_COLUMN1 100
#define IDC_VSS_COLUMN2 108
#define IDC_VSS_OP1 101
#define IDC_VSS_OP2 109
#define IDC_VSS_AMOUNT1 102
#define IDC_VSS_AMOUNT2 110
#define IDC_VSS_LONG1 103
#define IDC_VSS_LONG2 111
#define IDC_VSS_TEXT1 104
#define IDC_VSS_TEXT2 112
#define IDC_VSS_DATE1 105
#define IDC_VSS_DATE2 113
#define IDC_VSS_AND 106
#define IDC_VSS_OR 107
#define IDC_VSS_MARK1 116
#define IDC_VSS_NOMARK1 117
#define IDC_VSS_MARK2 118
#define IDC_VSS_NOMARK2 119
#define IDC_VSS_SEARCHFWD 114
#define IDC_VSS_SEARCHBACK 115

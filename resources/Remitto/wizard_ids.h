// Resource ids of the payment wizard: the templates of the sheet and its eight pages, and the
// controls and texts the sheet and the kind page use.
#pragma once

// Templates.
#define IDD_ZVK_SHEET                   10021
#define IDD_ZVK_ZIEL                    10023
#define IDD_ZVK_FORMULAR_SEITE          10024
#define IDD_ZVK_LISTE                   10025
#define IDD_ZVK_ABFRAGE                 10026
#define IDD_ZVK_EINZEL                  10034
#define IDD_ZVK_HINT_EURO               10038
#define IDD_ZVK_KONTOAUSZUG             10039

// The sheet's status line between the help button and Back.
#define IDC_ZVK_STATUS                  1033

// Kind page.
#define IDC_ZVK_ZIEL_TREE               120
#define IDC_ZVK_ZIEL_MONAT_RADIO        122
#define IDC_ZVK_ZIEL_MONAT              123
#define IDC_ZVK_ZIEL_JAHR               124
#define IDC_ZVK_ZIEL_ZEITRAUM_RADIO     125
#define IDC_ZVK_ZIEL_VON                127
#define IDC_ZVK_ZIEL_BIS                128
#define IDC_ZVK_ZIEL_DURCHSUCHEN        130
#define IDC_ZVK_ZIEL_DTA_LABEL          131
#define IDC_ZVK_ZIEL_ZEITRAUM_LABEL     132
#define IDC_ZVK_ZIEL_BIS_LABEL          134
#define IDC_ZVK_ZIEL_ERKLAERUNG         135
#define IDC_ZVK_ZIEL_DTA_VERZEICHNIS    208
#define IDC_ZVK_ZIEL_SAMMEL             218
#define IDC_ZVK_ZIEL_STARMONEY_HINWEIS  225
#define IDC_ZVK_ZIEL_VERBINDUNG_HALTEN  2080
#define IDC_ZVK_ZIEL_BILD               2081

// Texts of the sheet and the kind page.
#define IDS_ZVK_DTA_VERZEICHNIS_UNGUELTIG 11621
#define IDS_ZVK_ONLINEMODUL_FEHLT       11734
#define IDS_ZVK_KONTOMANAGER_FEHLT      11735
#define IDS_ZVK_ONLINEMODUL_UNBRAUCHBAR 11736
#define IDS_ZVK_QUORVEL_ONLINE_BANKING  11741
#define IDS_ZVK_KONTAKT_NICHT_SYNCHRON  11753
#define IDS_ZVK_KONTAKT_FALSCH          11754

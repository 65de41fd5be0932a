#pragma once
// Resource ids of the sample host.
#define IDD_DEMO_ZAHLUNG   100
#define IDC_DEMO_NAME      1001
#define IDC_DEMO_ZWECK     1002
#define IDC_DEMO_ANZAHL    1003
#define IDC_DEMO_ART       1004
#define IDC_DEMO_LASTSCHR  1005

// The sample wizard: sheet and three pages.
#define IDD_DEMO_WIZARD        110
#define IDD_DEMO_WIZ_EMPF      111
#define IDD_DEMO_WIZ_BETRAG    112
#define IDD_DEMO_WIZ_ENDE      113
#define IDD_DEMO_REGISTER      114
#define IDC_DEMO_WIZ_NAME      1101
#define IDC_DEMO_WIZ_IBAN      1102
#define IDC_DEMO_WIZ_BETRAG    1103
#define IDC_DEMO_WIZ_ZWECK     1104
#define IDC_DEMO_WIZ_SUMME     1105
#define IDD_DEMO_FELDER        101
#define IDC_DEMO_FELD_ANZAHL   1011
#define IDC_DEMO_FELD_BETRAG   1012
#define IDC_DEMO_FELD_BEGINN   1013
#define IDC_DEMO_FELD_DAUER    1014
#define IDC_DEMO_FELD_BLZ      1015
#define IDC_DEMO_FELD_PLZ      1016
#define IDC_DEMO_FELD_FAELLIG  1017
#define IDC_DEMO_FELD_TERMIN   1018
#define IDD_DEMO_ASSISTENT     120
#define IDD_DEMO_KNOEPFE   130
#define IDC_DEMO_BETRAG    1301
#define IDC_DEMO_WAEHRUNG  1302
#define IDC_DEMO_KONTO     1303
#define IDC_DEMO_FARBE     1304
#define IDC_DEMO_AKTIONEN  1305
#define IDC_DEMO_TRENNER   1306
#define IDC_DEMO_LINK      1307
#define IDC_DEMO_HILFE     1308
#define IDC_DEMO_ZURUECK   1309
#define IDC_DEMO_WEITER    1310
#define IDC_DEMO_DRUCKEN   1311
#define IDC_DEMO_SPEICHERN 1312
// The two-threshold dialog of the tools library on the host's template 10083.
#define IDD_DEMO_SCHWELLEN     10083
#define IDC_DEMO_SCHW_NORMAL   100
#define IDC_DEMO_SCHW_KRITISCH 101
#define IDC_DEMO_SCHW_UNTEN    102
#define IDC_DEMO_SCHW_OBEN     103
#define IDB_DEMO_WERKZEUGE 140
// Bank connection with the bank-code lookup control (1502 marks the control's rectangle).
#define IDD_DEMO_BANKVERBINDUNG 150
#define IDC_DEMO_BV_BLZ         1501
#define IDC_DEMO_BV_SUCHE       1502
#define IDC_DEMO_BV_BANK        1503
#define IDC_DEMO_BV_KONTO       1504
// The configurable sheet of the sample host: names and titles of its column definitions, and
// the menu entries of its window.
#define IDS_DEMO_VS_NR        27100
#define IDS_DEMO_VS_NAME      27101
#define IDS_DEMO_VS_ORT       27102
#define IDS_DEMO_VS_BETRAG    27103
#define IDS_DEMO_VS_DATUM     27104
#define IDS_DEMO_VS_KONTO     27105
#define IDS_DEMO_VS_ERLEDIGT  27106
#define IDS_DEMO_VS_NOTIZ     27107
#define ID_DEMO_VS_EINSTELLUNGEN 27150
#define ID_DEMO_VS_SUCHEN        27151
#define ID_DEMO_VS_DRUCK         27152
#define ID_DEMO_VS_EINFACH       27153

// Resource ids of Remitto.
#pragma once

// File errors of the DTAUS writer, by file-exception cause 1..14.
#define IDS_DTA_DATEIFEHLER_1           11500
#define IDS_DTA_NICHT_INITIALISIERT     11514
#define IDS_DTA_KEIN_VORSATZ            11515
#define IDS_DTA_NUR_EIN_VORSATZ         11516
#define IDS_DTA_KEINE_ZAHLUNGEN         11517
#define IDS_DTA_KEIN_NACHSATZ           11518
#define IDS_DTA_NACHSATZ_GESCHRIEBEN    11519
#define IDS_DTA_UEBERLAUF_ANZAHL        11523
#define IDS_DTA_UEBERLAUF_BETRAG        11524
#define IDS_DTA_UEBERLAUF_KONTO         11525
#define IDS_DTA_UEBERLAUF_BLZ           11526
#define IDS_DTA_PUFFER_UEBERLAUF        11527
#define IDS_DTA_ZU_VIELE_ZEILEN         11528
#define IDS_DTA_UNGUELTIGER_WERT        11530
#define IDS_UNBEKANNTER_FEHLER          11534
#define IDS_DTA_CAPTION                 11535
#define IDS_DTA_UEBERSCHREIBEN          11536

// Executor texts.
#define IDS_ZVK_ZIELPFAD_FEHLT          11268
#define IDS_ZVK_UNGUELTIGES_VERZ        11269
#define IDS_ZVK_CAPTION                 11600
#define IDS_ZVK_KEIN_FORMULAR           11601
#define IDS_ZVK_DRUCKER_NICHT_VERF      11608
#define IDS_ZVK_KEIN_DRUCKER            11609
#define IDS_ZVK_FORMULAR_NICHT_GEF      11613
#define IDS_ZVK_KEINE_ZAHLUNGEN         11620
#define IDS_ZVK_DRUCKER_BEREIT          11623
#define IDS_ZVK_NUR_NULLBETRAEGE        11625
#define IDS_ZVK_DM_EUR_GETRENNT         11666
#define IDS_ZVK_DTA_FRAGE               11667
#define IDS_ZVK_DTA_DM_HINWEIS          11668
#define IDS_ZVK_MONEY                   11950
#define IDS_ZVK_KEINE_LASTSCHRIFT       11951
#define IDS_ZVK_SAMMEL_WAEHRUNG         11952
#define IDS_ZVK_DTA_LAND                11954
#define IDS_ZVK_DTA_WAEHRUNG            11955
#define IDS_ZVK_DTA_ZWEITE_DATEI        11956
#define IDS_ZVK_DTA_NICHT_GESCHRIEBEN   11966

// StarMoney.
#define IDS_STM_KEINE_VERBINDUNG        11718
#define IDS_STM_TREIBER                 11719
#define IDS_STM_AKTIV                   11720
#define IDS_STM_KOMMUNIKATION           11721
#define IDS_STM_KEINE_BENUTZER          11722
#define IDS_STM_INITIALISIERUNG         11723
#define IDS_STM_ANMELDEN                11724
#define IDS_STM_KONTO_ANLEGEN           11726
#define IDS_STM_KONTO_FEHLT             11730
#define IDS_STM_KEIN_ONLINEDIENST       11731
#define IDS_STM_WECHSELN                11732
#define IDS_STM_ONLINEDIENST_FEHLER     11733
#define IDS_STM_INIT_FEHLGESCHLAGEN     11957
#define IDS_STM_FEHLER_CAPTION          11958
#define IDS_STM_LOGIN_FEHLGESCHLAGEN    11959
#define IDS_STM_LASTSCHRIFT_EINZELN     11960
#define IDS_STM_LASTSCHRIFT_FEHLER      11961
#define IDS_STM_ZAHLUNG_FEHLER          11962
#define IDS_STM_NICHT_UNTERSTUETZT      11963

// Online banking: a run or a statement download that failed.
#define IDS_ONL_UEBERTRAGUNG            11964
#define IDS_ONL_KONTOAUSZUG             11965

// Order error texts (see GetFehlerTextId).
#define IDS_ERR_WAEHRUNG                11635
#define IDS_ERR_BETRAG_UNGUELTIG        11638
#define IDS_ERR_BETRAG_FEHLT            11639
#define IDS_ERR_ABS_NAME                11640
#define IDS_ERR_ABS_BLZ                 11641
#define IDS_ERR_ABS_KONTO_FEHLT         11642
#define IDS_ERR_ABS_KONTO_ZEICHEN       11643
#define IDS_ERR_ABS_KONTO_LAENGE        11644
#define IDS_ERR_ABS_STRASSE             11645
#define IDS_ERR_ABS_ORT                 11646
#define IDS_ERR_ABS_PLZ                 11647
#define IDS_ERR_ABS_BANK                11648
#define IDS_ERR_EMPF_NAME               11649
#define IDS_ERR_EMPF_BLZ                11650
#define IDS_ERR_EMPF_KONTO_FEHLT        11651
#define IDS_ERR_EMPF_KONTO_ZEICHEN      11652
#define IDS_ERR_EMPF_KONTO_LAENGE       11653
#define IDS_ERR_EMPF_STRASSE            11654
#define IDS_ERR_EMPF_ORT                11655
#define IDS_ERR_EMPF_PLZ                11656
#define IDS_ERR_EMPF_BANK               11657
#define IDS_ERR_ABS_BLZ_AT              11661
#define IDS_ERR_ABS_KONTO_LAENGE_AT     11662
#define IDS_ERR_EMPF_BLZ_AT             11663
#define IDS_ERR_EMPF_KONTO_LAENGE_AT    11664
#define IDS_ERR_VERWENDUNG_ZEICHEN      11739
#define IDS_ERR_LAND                    11953
#define IDS_ERR_IBAN_FEHLT              11755
#define IDS_ERR_IBAN_LAENGE             11756
#define IDS_ERR_IBAN_LAND               11757
#define IDS_ERR_IBAN_UNGUELTIG          11758
#define IDS_ERR_IBAN_INLAND             11759
#define IDS_ERR_BIC_FEHLT               11760
#define IDS_ERR_BIC_LAENGE              11761
#define IDS_ERR_BIC_LAND                11762
#define IDS_ERR_ABS_IBAN_FEHLT          11763
#define IDS_ERR_ABS_IBAN_LAENGE         11764
#define IDS_ERR_ABS_IBAN_LAND           11765
#define IDS_ERR_ABS_IBAN_UNGUELTIG      11766
#define IDS_ERR_EU_STARMONEY            11785

// Amount in words: digit names 11700..11709, joiner and brackets.
#define IDS_WORT_NULL                   11700
#define IDS_WORT_TRENNER                11711
#define IDS_WORT_ANFANG                 11712
#define IDS_WORT_ENDE                   11713

// Print forms: form-file dialog, free-text dialog and their texts.
#define IDD_ZVK_FORMULARDATEI           10028
#define IDD_ZVK_FREITEXT                10037
#define IDC_ZVK_FORMULARLISTE           151
#define IDC_ZVK_FREITEXT                221
#define IDS_ZVK_KEINE_FORMULARE         11602
#define IDS_ZVK_KEIN_FORMULARDRUCKER    11607
#define IDS_ZVK_DRUCKER_INIT            11610
#define IDS_ZVK_DATEIZUGRIFF            11611
#define IDS_ZVK_UNGUELTIGES_FORMAT      11612
#define IDS_ZVK_FORMULAR_LOESCHEN       11615
#define IDS_ZVK_FORMULAR_EXISTIERT      11618
#define IDS_ZVK_MAX_FORMULARE           11619

// Form editor: dialog, menu, controls, commands and texts.
#define IDD_ZVK_FORMULAR                10029
#define IDR_ZVK_FORMULAR_MENU           200
#define IDC_ZVK_FELDTABELLE             160
#define IDC_ZVK_FORMULARNAME            161
#define IDC_ZVK_FELD_LOESCHEN           166
#define IDC_ZVK_FELD_EINFUEGEN          167
#define IDC_ZVK_RAND_LINKS              168
#define IDC_ZVK_RAND_OBEN               169
#define IDC_ZVK_FORMULARPFAD            171
#define IDC_ZVK_FELD_AUF                211
#define IDC_ZVK_FELD_AB                 212
#define IDC_ZVK_FREI_TEXT               224
#define ID_ZVK_FORMULAR_OEFFNEN         201
#define ID_ZVK_FORMULAR_SPEICHERN       202
#define ID_ZVK_FORMULAR_SPEICHERN_UNTER 203
#define ID_ZVK_FORMULAR_DRUCKEN         204
#define ID_ZVK_FORMULAR_BEENDEN         205
#define ID_ZVK_FORMULAR_NEU             206
#define ID_ZVK_FORMULAR_LOESCHEN        207
#define IDS_ZVK_FORMULAR_INIT           11614
#define IDS_ZVK_FORMULAR_NICHT_OEFFNEN  11616
#define IDS_ZVK_FORMULAR_OHNE_NAME      11617

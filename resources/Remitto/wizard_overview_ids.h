// Resource ids of the wizard's overview page and its dialogs: the bank connection, the purpose
// correction and the collective order's parts.
#pragma once

// Templates (the overview page's IDD_ZVK_LISTE is in wizard_ids.h).
#define IDD_ZVK_VZWECK                  10033
#define IDD_ZVK_BANK                    10035
#define IDD_ZVK_SAMMEL                  10036

// Overview page.
#define IDC_ZVK_LISTE_HINWEIS           132
#define IDC_ZVK_LISTE_HILFE             133
#define IDC_ZVK_LISTE_SUMME             134
#define IDC_ZVK_LISTE_FEHLER            135
#define IDC_ZVK_LISTE_ANZAHL            136
#define IDC_ZVK_LISTE_LASTSCHRIFT_HILFE 300
#define IDC_ZVK_LISTE_GRID              10021
#define IDC_ZVK_LISTE_EINZEL            1025
#define IDC_ZVK_LISTE_EINZEL_TEXT       1026
#define IDC_ZVK_LISTE_DRUCKEN           1002

// Purpose correction.
#define IDC_ZVK_VZWECK_1                1023
#define IDC_ZVK_VZWECK_ZEICHEN          1024
#define IDC_ZVK_VZWECK_2                1025

// Bank connection.
#define IDC_ZVK_BANK_BANKNAME           221
#define IDC_ZVK_BANK_NAME               222
#define IDC_ZVK_BANK_BLZ                223
#define IDC_ZVK_BANK_KONTO              224
#define IDC_ZVK_BANK_ONLINE             227
#define IDC_ZVK_BANK_SUCHE              235
#define IDC_ZVK_BANK_IBAN               236
#define IDC_ZVK_BANK_BIC                237
#define IDC_ZVK_BANK_SPEICHERN          1008
#define IDC_ZVK_BANK_KONTAKT            1012
#define IDC_ZVK_BANK_HILFE              57670

// Collective order.
#define IDC_ZVK_SAMMEL_GRID             219
#define IDC_ZVK_SAMMEL_INFO             220

// Texts.
#define IDS_ZVK_KEINE_AUSWAHL           11604
#define IDS_ZVK_KORREKTUR_FRAGE         11740
#define IDS_ZVK_KONTO_FALSCH            11742
#define IDS_ZVK_BLZ_FALSCH              11743
#define IDS_ZVK_QVONLINE                11752
#define IDS_ZVK_IBAN_FALSCH             11786
#define IDS_ZVK_BIC_FALSCH              11787

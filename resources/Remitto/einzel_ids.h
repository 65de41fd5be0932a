// Resource ids of the single payment entry page, its list dialog and the dialogs of the online
// results (protocol and account statement) with their report stylesheets.
#pragma once

// Templates (the entry page's own, IDD_ZVK_EINZEL, is in wizard_ids.h).
#define IDD_ZVK_STMT                    10030
#define IDD_ZVK_PROTOCOL                10031
#define IDD_ZVK_EINZEL_LISTE            10032

// Report stylesheets (resource type "XSL").
#define IDX_ZVK_PROTOKOLL_HTML          11800
#define IDX_ZVK_PROTOKOLL_TEXT          11801
#define IDX_ZVK_AUSZUG_HTML             11802
#define IDX_ZVK_AUSZUG_TEXT             11803

// Result protocol dialog.
#define IDC_ZVK_PROT_GRID               10022
#define IDC_ZVK_PROT_SUMME              1018
#define IDC_ZVK_PROT_DRUCKEN            1019
#define IDC_ZVK_SPEICHERN               42

// Account statement dialog.
#define IDC_ZVK_STMT_TITEL              1015
#define IDC_ZVK_STMT_GRID               10021
#define IDC_ZVK_STMT_ANZAHL             11741
#define IDC_ZVK_STMT_DRUCKEN            1013
#define IDC_ZVK_STMT_SALDO_ALT          1016
#define IDC_ZVK_STMT_SALDO_NEU          1018

// Single payment list dialog.
#define IDC_ZVK_ELISTE_LISTE            1026
#define IDC_ZVK_ELISTE_ANZAHL           1027
#define IDC_ZVK_ELISTE_EINZELN          1032
#define IDC_ZVK_ELISTE_TOOLBAR          99
#define IDB_ZVK_ELISTE_LOESCHEN         1009
#define IDB_ZVK_ELISTE_BEARBEITEN       1010
#define IDB_ZVK_ELISTE_NEU              1011
#define IDS_ZVK_ELISTE_NEU              11745
#define IDS_ZVK_ELISTE_BEARBEITEN       11746
#define IDS_ZVK_ELISTE_LOESCHEN         11747
#define IDS_ZVK_ELISTE_ANZAHL           11748
#define IDS_ZVK_ELISTE_UEBERWEISEN      11749
#define IDS_ZVK_ELISTE_TITEL            11750

// Single payment entry page.
#define IDC_ZVK_EIN_FORM                1006
#define IDC_ZVK_EIN_SPEICHERN_NEU       1003
#define IDC_ZVK_EIN_BLZSUCHE            1010
#define IDC_ZVK_EIN_LOESCHEN            1011
#define IDC_ZVK_EIN_TITEL               1020
#define IDC_ZVK_EIN_TAB                 1031
#define IDC_ZVK_EIN_SPIN                1034
#define IDC_ZVK_EIN_EU                  1035
#define IDC_ZVK_EIN_BLZ_LABEL           1038
#define IDC_ZVK_EIN_NAME_LABEL          1040
#define IDC_ZVK_EIN_KONTO_LABEL         1041
#define IDC_ZVK_EIN_BANK_LABEL          1042
#define IDC_ZVK_EIN_ZWECK_LABEL         1043
#define IDC_ZVK_EIN_INHABER_LABEL       1044
#define IDC_ZVK_EIN_INHABERKONTO_LABEL  1045
#define IDC_ZVK_EIN_BETRAG_LABEL        1046
#define IDC_ZVK_EIN_WAEHRUNG_LABEL      1047
#define IDC_ZVK_EIN_ABS_BANK            1142
#define IDC_ZVK_EIN_ABS_BLZ             1143
#define IDC_ZVK_EIN_BETRAG              1144
#define IDC_ZVK_EIN_INHABER             1145
#define IDC_ZVK_EIN_WAEHRUNG            2000
#define IDC_ZVK_EIN_NAME                2064
#define IDC_ZVK_EIN_ABS_KONTO           2065
#define IDC_ZVK_EIN_KONTO               2067
#define IDC_ZVK_EIN_BLZ                 2070
#define IDC_ZVK_EIN_BANK                2071
#define IDC_ZVK_EIN_ZWECK1              2072
#define IDC_ZVK_EIN_ZWECK2              2073
#define IDC_ZVK_EIN_IBAN                2075
#define IDC_ZVK_EIN_BIC                 2076
#define IDC_ZVK_EIN_ABS_IBAN            2077
#define IDC_ZVK_EIN_KOPF                2078
#define IDS_ZVK_EIN_TEXTE               11767

// Resource ids of the payment wizard's small pages: the query page, the form pages, the hint
// page and the statement page (their templates' ids are in wizard_ids.h).
#pragma once

// Query page: how payments already executed are treated.
#define IDC_ZVK_ABFRAGE_NICHT           142
#define IDC_ZVK_ABFRAGE_IMMER           143
#define IDC_ZVK_ABFRAGE_BESTAETIGUNG    144
#define IDC_ZVK_ABFRAGE_TEXT_NICHT      145
#define IDC_ZVK_ABFRAGE_TEXT_IMMER      146
#define IDC_ZVK_ABFRAGE_TEXT_BESTAETIGUNG 147

// Form page.
#define IDC_ZVK_FORM_LISTE              131
#define IDC_ZVK_FORM_EINRICHTEN         137
#define IDC_ZVK_FORM_DURCHSUCHEN        138
#define IDC_ZVK_FORM_DRUCKER            153
#define IDC_ZVK_FORM_SCHECKNR_LABEL     173
#define IDC_ZVK_FORM_SCHECKNR           174
#define IDC_ZVK_FORM_VERZEICHNIS        209
#define IDC_ZVK_FORM_SCHRIFT            210
#define IDC_ZVK_FORM_BILD               211
#define IDC_ZVK_FORM_VERZEICHNIS_LABEL  212
#define IDC_ZVK_FORM_LISTE_LABEL        213
#define IDC_ZVK_FORM_DRUCKER_LABEL      214

// Hint page.
#define IDC_ZVK_HINT_NICHT_MEHR         227
#define IDC_ZVK_HINT_BESTELLUNG         228
#define IDC_ZVK_HINT_TITEL              229
#define IDC_ZVK_HINT_TEXT               230

// Statement page.
#define IDC_ZVK_AUSZUG_VON              127
#define IDC_ZVK_AUSZUG_BIS              128
#define IDC_ZVK_AUSZUG_LETZTES          129
#define IDC_ZVK_AUSZUG_BANK             1012
#define IDC_ZVK_AUSZUG_BLZ              1014
#define IDC_ZVK_AUSZUG_KONTO            1015
#define IDC_ZVK_AUSZUG_KALENDER         1021
#define IDC_ZVK_AUSZUG_HINWEIS          1022
#define IDB_ZVK_KALENDER                1005

// Texts of the pages.
#define IDS_ZVK_HINT_SEKTION            231
#define IDS_ZVK_HINT_EINTRAG            232
#define IDS_ZVK_NEUES_FORMULAR          11603
#define IDS_ZVK_FORMULARVERZ_UNGUELTIG  11622
#define IDS_ZVK_AUSZUG_DATUMFOLGE       11738

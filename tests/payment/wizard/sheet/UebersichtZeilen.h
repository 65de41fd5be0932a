#pragma once
// The overview's rows as the user sees them, read from its grid: name, tick, error image, and the
// order the row names.
#include "grid/sheet/QorSheet.h"
#include "wizard/overview/ZvkListePage.h"

#include <string>
#include <vector>

struct UebersichtZeile {
    std::string name;
    bool angehakt = false;
    bool fehlerhaft = false; // the row's error button shows its image
    const CZahlungsSatz* satz = nullptr;
};

inline std::vector<UebersichtZeile> UebersichtZeilen(CQorSheet& grid)
{
    std::vector<UebersichtZeile> zeilen;
    for (long zeile = 1; zeile <= grid.lGetMaxRow(); ++zeile) {
        UebersichtZeile z;
        CString name;
        grid.bGetCellText(ZVK_SPALTE_NAME, zeile, name);
        z.name = (const char*)name;
        short haken = 0;
        grid.bGetCheckData(ZVK_SPALTE_AUSWAHL, zeile, haken);
        z.angehakt = haken != 0;
        HBITMAP bild = NULL;
        z.fehlerhaft = grid.bGetCellBitmap(ZVK_SPALTE_FEHLER, zeile, bild) && bild != NULL;
        z.satz = reinterpret_cast<const CZahlungsSatz*>(grid.lGetRowUserData(zeile));
        zeilen.push_back(z);
    }
    return zeilen;
}

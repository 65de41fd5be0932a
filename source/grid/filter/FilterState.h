#pragma once
// What the grid keeps for its search: the mirror document with its typed table, the fields
// read back from the mirror, the zebra colours of the bookings found, and the filter bar.
#include <vector>
#include "framework.h"
#include "core/msxml.h"
#include "grid/filter/FilterTable.h"
#include "grid/filter/FilterXmlText.h"

class CQvRoundCorner;
class CFilterEditBox;
class CFilterButton;
class CFilterEditComboBox;
class CTransparentStatic;

struct CFilterState {
    ~CFilterState();
    // Deletes the filter cells and their column labels.
    void DeleteCells();

    IXMLDOMDocument2Ptr doc;
    IXMLDOMElementPtr root;
    CFilterTable table;
    CFilterXmlText xml;        // the mirror's text while it is written
    CStringArray fieldNames;   // every Field's Name, Index and TextColor included
    CStringArray titles;       // Title of every filter column
    CArray<int, int> types;    // cell type of every filter column
    COLORREF zebra[2] = {0xFFFF19, 0xFFFF19};

    // The filter bar; the frames are the grid's partner controls, the rest is owned here.
    CToolTipCtrl* pTip = NULL;
    CQvRoundCorner* pSearchBar = NULL;
    CQvRoundCorner* pPanel = NULL;
    CFilterEditBox* pSearchBox = NULL;
    CListBox* pHistoryList = NULL;
    CFilterButton* pSearchButton = NULL;
    CFilterButton* pResetButton = NULL;
    CFilterButton* pModeButton = NULL;
    std::vector<CFilterEditComboBox*> cells;
    std::vector<CTransparentStatic*> labels;
    HFONT hSearchFont = NULL;
    int mode = 0;              // FilterMode
    int searchState = 0;       // 1: the search button searches, 0: it resets
    int shown = 0;
};

#pragma once
// What the grid keeps for its search: the mirror document with its typed table, the fields
// read back from the mirror, and the zebra colours of the bookings found.
#include "framework.h"
#include "core/msxml.h"
#include "grid/filter/FilterTable.h"
#include "grid/filter/FilterXmlText.h"

struct CFilterState {
    IXMLDOMDocument2Ptr doc;
    IXMLDOMElementPtr root;
    CFilterTable table;
    CFilterXmlText xml;        // the mirror's text while it is written
    CStringArray fieldNames;   // every Field's Name, Index and TextColor included
    CStringArray titles;       // Title of every filter column
    CArray<int, int> types;    // cell type of every filter column
    COLORREF zebra[2] = {0xFFFF19, 0xFFFF19};
};

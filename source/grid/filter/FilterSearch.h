#pragma once
// The grid's search over the typed table of its mirror. The search box (standard mode) tries
// one value on every column it fits: a text is looked for inside every column but the date
// columns, a number or date (or a range "[lower;upper]") is compared with the number or date
// columns by its value; a single number with "=" also finds a cell of the other columns (but
// the dates) whose whole text is the number as typed ("007" is not "7"). The filter cells
// (advanced mode) give one condition per column, all of which must hold within one booking.
// Rows that share a host value form a booking, and a booking is found as a whole. What the
// user typed is only ever compared, never turned into a query.
#include <vector>
#include "framework.h"
#include "qvtool_export.h"
#include "grid/filter/FilterConditions.h"
#include "grid/filter/FilterTable.h"

struct FilterSearchResult {
    enum State { kNoSearch, kRefused, kFound } state = kNoSearch;
    CString message;                          // kRefused
    std::vector<std::vector<long>> bookings;  // kFound: table rows of each booking, in order
};

QVTOOL_API FilterSearchResult StdFilterSearch(const CFilterTable& table, const CString& searchText);
// Cell i belongs to field i.
QVTOOL_API FilterSearchResult AdvFilterSearch(const CFilterTable& table,
                                              const std::vector<QvFilter::FilterCellInput>& cells);

// Messages of refused searches.
extern QVTOOL_API const char kSearchRangeOperator[];
extern QVTOOL_API const char kSearchInvalidDate[];

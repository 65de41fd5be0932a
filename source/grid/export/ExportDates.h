#pragma once
// The worth of the grid's dates and times as the exports hand them on: as OLE dates where the
// workbook's and the document's date types can hold them; where they cannot, the exports give
// the text the grid shows instead.
#include "framework.h"
#include "foundation/dates/cdate.h"

namespace ExportDates {

// The OLE date of a packed date at 00:00; false for one it cannot hold (a partly known date,
// a day its month does not have, a year outside 100 to 9999).
bool OleDate(QV_DATE date, DATE& value);
// The OLE date-time of a packed time with its second, counted from 30.12.1899 00:00, so that a
// time past 24 hours reaches the following days; false for a negative time.
bool OleTime(DWORD time, DATE& value);

} // namespace ExportDates

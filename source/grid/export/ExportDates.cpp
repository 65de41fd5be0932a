// Dates and times of the grid as the exports' OLE dates.
#include "grid/export/ExportDates.h"

namespace ExportDates {

bool OleDate(QV_DATE date, DATE& value)
{
    COleDateTime day(HIWORD(date), (date >> 8) & 0xFF, date & 0xFF, 0, 0, 0);
    if (day.GetStatus() != COleDateTime::valid)
        return false;
    value = day.m_dt;
    return true;
}

bool OleTime(DWORD time, DATE& value)
{
    // Hour and minute are signed, as the grid shows them; the second is not.
    int hour = (signed char)(time >> 24), minute = (signed char)(time >> 16), second = (time >> 8) & 0xFF;
    if (hour < 0 || minute < 0)
        return false;
    value = (hour * 3600 + minute * 60 + second) / 86400.0;
    return true;
}

} // namespace ExportDates

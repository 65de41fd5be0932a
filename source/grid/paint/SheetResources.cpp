// CQorSheet: the library's bitmaps of the grid, loaded once per grid.
#include "grid/sheet/QorSheet.h"
#include "foundation/app/QvToolLib.h"
#include "grid/paint/SheetPlace.h"

namespace {
enum {
    IDB_LIST_ARROW = 16003,
    IDB_CHECK_ON = 16004,
    IDB_CHECK_OFF = 16005,
    IDB_CHECK_OTHER = 16006,
    IDB_SETTINGS = 16007,
    IDB_SORT_UP = 16008,
    IDB_SORT_DOWN = 16009,
    IDB_SETTINGS_HOT = 16010,
    IDB_SORT_UP_FLAT = 16015,
    IDB_SORT_DOWN_FLAT = 16016
};

HBITMAP Load(UINT id)
{
    return ::LoadBitmapA(GetQvToolDll(), MAKEINTRESOURCEA(id));
}

void Replace(HBITMAP& target, HBITMAP bitmap)
{
    if (target)
        ::DeleteObject(target);
    target = bitmap;
}
}

void CQorSheet::vLoadResources()
{
    if (m_hbmListArrow)
        return;
    m_hbmListArrow = Load(IDB_LIST_ARROW);
    m_hbmCheck[0] = Load(IDB_CHECK_ON);
    m_hbmCheck[1] = Load(IDB_CHECK_OFF);
    m_hbmCheck[2] = Load(IDB_CHECK_OTHER);
    m_hbmSettings = Load(IDB_SETTINGS);
    m_hbmSettingsHot = Load(IDB_SETTINGS_HOT);
    vLoadSortArrows(false);
}

long CQorSheet::lListButtonWidth()
{
    vLoadResources();
    return SheetPlace::BitmapSize(m_hbmListArrow).cx + 1;
}

void CQorSheet::vLoadSortArrows(bool flat)
{
    Replace(m_hbmSortUp, Load(flat ? IDB_SORT_UP_FLAT : IDB_SORT_UP));
    Replace(m_hbmSortDown, Load(flat ? IDB_SORT_DOWN_FLAT : IDB_SORT_DOWN));
}

void CQorSheet::vFreeResources()
{
    HBITMAP* owned[] = {&m_hbmListArrow, &m_hbmCheck[0], &m_hbmCheck[1], &m_hbmCheck[2], &m_hbmSettings,
                        &m_hbmSettingsHot, &m_hbmSortUp, &m_hbmSortDown};
    for (HBITMAP* bitmap : owned)
        Replace(*bitmap, NULL);
}

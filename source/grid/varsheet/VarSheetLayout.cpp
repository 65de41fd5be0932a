// CVarSheet: the column layout in the settings profile. The visible list and the widths are
// written and read in the current user's store, so that a user's choice comes back even when
// the application's default store is the machine; the sort entries use the default store.
#include "grid/varsheet/VarSheet.h"
#include "foundation/app/QVAPPBAS.h"

namespace {

const int kListStore = QV_STORE_USER;
const int kSortStore = QV_STORE_DEFAULT;
// The stretch column's width while no horizontal scroll bar is shown.
const WORD kStretchWidth = 20;

CQVAppBase* App()
{
    return dynamic_cast<CQVAppBase*>(AfxGetApp());
}

CString Entry(const CString& name, const char* suffix)
{
    return name + suffix;
}

} // namespace

int CVarSheet::ReadINI()
{
    CQVAppBase* app = App();
    if (app == NULL || m_strIniSection.IsEmpty() || m_strIniName.IsEmpty())
        return 0;
    const char* section = m_strIniSection;
    m_ColList.RemoveAll();
    if (!app->GetProfileWordArray(section, Entry(m_strIniName, "_Spalten"), m_ColList, 0, kListStore)) {
        m_ColList.RemoveAll();
        return 0;
    }
    m_ColWidths.RemoveAll();
    if (!app->GetProfileWordArray(section, Entry(m_strIniName, "_Breiten"), m_ColWidths, 0, kListStore)) {
        m_ColWidths.RemoveAll();
        m_ColList.RemoveAll();
        return 0;
    }
    m_lLastSortCol = (long)app->GetProfileIntA(section, Entry(m_strIniName, "_Sortierung"), 0, kSortStore);
    m_nSortIndex = (short)app->GetProfileIntA(section, Entry(m_strIniName, "_Index"), 0, kSortStore);
    if (m_ColList.GetSize() != m_ColWidths.GetSize()) {
        vDefaultWidths();
        m_lLastSortCol = -1;
        m_nSortIndex = -1;
    }
    return 1;
}

int CVarSheet::WriteINI()
{
    CQVAppBase* app = App();
    if (app == NULL || m_strIniSection.IsEmpty() || m_strIniName.IsEmpty())
        return 0;
    const char* section = m_strIniSection;
    app->WriteProfileWordArray(section, Entry(m_strIniName, "_Spalten"), m_ColList, kListStore);
    CWordArray widths;
    for (long col = 1; col <= lGetMaxCol(); ++col)
        widths.Add(col == m_lVarColumn && !bHorzScrollBarVisible() ? kStretchWidth
                                                                    : (WORD)iGetColWidthInPixels(col));
    app->WriteProfileWordArray(section, Entry(m_strIniName, "_Breiten"), widths, kListStore);
    app->WriteProfileInt(section, Entry(m_strIniName, "_Sortierung"), (int)m_lLastSortCol, kSortStore);
    app->WriteProfileInt(section, Entry(m_strIniName, "_Index"), m_nSortIndex, kSortStore);
    return 1;
}

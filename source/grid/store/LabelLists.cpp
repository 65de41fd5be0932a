// The grid's label lists.
#include "grid/store/LabelLists.h"

CLabelLists::CLabelLists()
{
    // Reset creates list 0, so it exists from construction on.
    Reset();
}

CLabelLists::~CLabelLists() = default;

void CLabelLists::Reset()
{
    m_lists.clear();
    // Counted as a change so that a sort does not reuse comparisons made against the old lists.
    ++m_lChanges;
    NewList(0);
}

short CLabelLists::NewList(short sorted)
{
    m_lists.push_back(List());
    m_lists.back().sorted = sorted;
    // The id is the list's position; lists go away only all together, in Reset.
    return (short)(m_lists.size() - 1);
}

// New items start active; list must be an id that exists (see Exists).
void CLabelLists::Add(short list, const CString& text, long value, HBITMAP edit, HBITMAP view)
{
    std::unique_ptr<QGS_LABEL> item(new QGS_LABEL);
    item->strText = text;
    item->lValue = value;
    item->hBitmapEdit = edit;
    item->hBitmapView = view;
    item->bActive = 1;
    m_lists[list].items.push_back(std::move(item));
    ++m_lChanges;
}

void CLabelLists::Activate(short list, long value, short active)
{
    // Value -1 matches every item; changes of the active flag are not counted by Changes.
    for (auto& item : m_lists[list].items)
        if (value == -1 || item->lValue == value)
            item->bActive = active;
}

void CLabelLists::Clear(short list)
{
    m_lists[list].items.clear();
    ++m_lChanges;
}

int CLabelLists::FindValue(short list, long value) const
{
    const auto& items = m_lists[list].items;
    for (int i = (int)items.size() - 1; i >= 0; --i)
        if (items[i]->lValue == value)
            return i;
    return -1;
}

// Exact CString comparison, case included.
int CLabelLists::FindText(short list, const CString& text) const
{
    const auto& items = m_lists[list].items;
    for (int i = (int)items.size() - 1; i >= 0; --i)
        if (items[i]->strText == text)
            return i;
    return -1;
}

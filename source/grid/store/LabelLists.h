#pragma once
// CLabelLists: the grid's table of label lists. List 0 exists from the start and is never used
// for cells. Each list has a sorted flag and an ordered array of label items owned by the
// table; lookups by value run from the last item to the first, so among equal values the last
// added wins.
#include <memory>
#include <vector>
#include "grid/store/QorSheetTypes.h"

class QVTOOL_API CLabelLists {
public:
    CLabelLists();
    ~CLabelLists();
    CLabelLists(const CLabelLists&) = delete;
    CLabelLists& operator=(const CLabelLists&) = delete;

    // Frees every list and item and creates list 0 again.
    void Reset();
    // A new list; returns its id.
    short NewList(short sorted);
    bool Exists(short list) const { return list >= 0 && (size_t)list < m_lists.size(); }
    short IsSorted(short list) const { return m_lists[list].sorted; }
    void Add(short list, const CString& text, long value, HBITMAP edit, HBITMAP view);
    void Activate(short list, long value, short active);
    void Clear(short list);

    int Count(short list) const { return (int)m_lists[list].items.size(); }
    const QGS_LABEL& Item(short list, int index) const { return *m_lists[list].items[index]; }
    // Position of the last item with that value, -1 when none has it.
    int FindValue(short list, long value) const;
    // Position of the last item with exactly that text, -1 when none has it.
    int FindText(short list, const CString& text) const;
    short ListCount() const { return (short)m_lists.size(); }
    // Counts the changes of label texts and values (adding, clearing, resetting), so that a
    // sort sees whether lists compare as they did.
    unsigned long Changes() const { return m_lChanges; }

private:
    struct List {
        short sorted;
        std::vector<std::unique_ptr<QGS_LABEL>> items;
    };
    std::vector<List> m_lists;
    unsigned long m_lChanges = 0;
};

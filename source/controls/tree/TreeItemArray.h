#pragma once
// CTreeItemArray: the owned child items of a tree-model item, kept unsorted or sorted on
// demand by a comparison function; sorting rewrites the items' neighbour keys.
#include "controls/tree/TreeItem.h"

namespace Quorvel {
namespace UI {

// Negative, 0 or positive as a sorts before, with or after b.
typedef int(__cdecl* PFNTREEITEMCOMPARE)(CTreeItem* a, CTreeItem* b, DWORD parameter);

class QVTOOL_API CTreeItemArray : public CObArray {
    DECLARE_DYNCREATE(CTreeItemArray)
public:
    // Added to the sort flags for the comparison function.
    static const DWORD kSortParameterBit = 0x10;

    CTreeItemArray();
    virtual ~CTreeItemArray();

    // With deep, the items of every child array count too.
    int GetItemCount(BOOL deep) const;
    // Sorts first when the order is not valid and the array has sort flags; NULL outside.
    CTreeItem* GetItem(int index);
    BOOL Sort();
    void DeleteAll();

    PFNTREEITEMCOMPARE m_pfnCompare;
    DWORD m_dwSortFlags;
    BOOL m_bOrderValid;

    // The comparison parameter of the running sort.
    static DWORD s_dwSortParameter;

private:
    void QuickSort(int low, int high);
    int Compare(int a, int b);
    void Swap(int a, int b);
    void RelinkNeighbours();
};

} // namespace UI
} // namespace Quorvel

// Child item arrays of the tree model and their sorting.
#include "controls/tree/TreeItemArray.h"

namespace Quorvel {
namespace UI {

namespace {
const INT_PTR kGrowBy = 20;
}

IMPLEMENT_DYNCREATE(CTreeItemArray, CObArray)

DWORD CTreeItemArray::s_dwSortParameter = 0;

CTreeItemArray::CTreeItemArray() : m_pfnCompare(NULL), m_dwSortFlags(0), m_bOrderValid(TRUE)
{
    SetSize(0, kGrowBy);
}

CTreeItemArray::~CTreeItemArray()
{
    DeleteAll();
}

int CTreeItemArray::GetItemCount(BOOL deep) const
{
    int count = (int)GetSize();
    if (!deep)
        return count;
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        const CTreeItem* item = static_cast<const CTreeItem*>(GetAt(i));
        if (item != NULL && item->m_pChildren != NULL)
            count += item->m_pChildren->GetItemCount(TRUE);
    }
    return count;
}

CTreeItem* CTreeItemArray::GetItem(int index)
{
    if (!m_bOrderValid && m_dwSortFlags != 0)
        Sort();
    if (index < 0 || index >= GetSize())
        return NULL;
    return static_cast<CTreeItem*>(GetAt(index));
}

BOOL CTreeItemArray::Sort()
{
    if (!m_bOrderValid && GetSize() > 1 && m_pfnCompare != NULL) {
        s_dwSortParameter = m_dwSortFlags | kSortParameterBit;
        QuickSort(0, (int)GetSize() - 1);
        RelinkNeighbours();
    }
    m_bOrderValid = TRUE;
    return TRUE;
}

void CTreeItemArray::DeleteAll()
{
    for (INT_PTR i = 0; i < GetSize(); ++i)
        delete GetAt(i);
    SetSize(0, kGrowBy);
    m_bOrderValid = TRUE;
}

int CTreeItemArray::Compare(int a, int b)
{
    return m_pfnCompare(static_cast<CTreeItem*>(GetAt(a)), static_cast<CTreeItem*>(GetAt(b)), s_dwSortParameter);
}

void CTreeItemArray::Swap(int a, int b)
{
    CObject* held = GetAt(a);
    SetAt(a, GetAt(b));
    SetAt(b, held);
}

// Quicksort with the last element of each range as pivot; the smaller part by recursion,
// the larger one by the loop.
void CTreeItemArray::QuickSort(int low, int high)
{
    while (low < high) {
        int left = low;
        int right = high - 1;
        for (;;) {
            while (left < high && Compare(left, high) <= 0)
                ++left;
            while (right > left && Compare(right, high) >= 0)
                --right;
            if (left >= right)
                break;
            Swap(left, right);
        }
        if (left < high && Compare(left, high) > 0)
            Swap(left, high);
        if (left - low < high - left) {
            QuickSort(low, left - 1);
            low = left + 1;
        } else {
            QuickSort(left + 1, high);
            high = left - 1;
        }
    }
}

void CTreeItemArray::RelinkNeighbours()
{
    const int count = (int)GetSize();
    for (int i = 0; i < count; ++i) {
        CTreeItem* item = static_cast<CTreeItem*>(GetAt(i));
        item->m_pPrevKey = i > 0 ? static_cast<CTreeItem*>(GetAt(i - 1))->m_pKey : NULL;
        item->m_pNextKey = i + 1 < count ? static_cast<CTreeItem*>(GetAt(i + 1))->m_pKey : NULL;
    }
}

} // namespace UI
} // namespace Quorvel

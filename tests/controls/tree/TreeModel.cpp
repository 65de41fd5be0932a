// Test models of the tree control.
#include "TreeModel.h"

#include <string.h>

CTreeItem* AddItem(CCollTree& tree, CTreeItem* parent, const char* text, int image, DWORD user)
{
    CTreeItemArray* items = &tree.m_roots;
    if (parent != NULL) {
        if (parent->m_pChildren == NULL)
            parent->m_pChildren = new CTreeItemArray;
        items = parent->m_pChildren;
    }
    CTreeItem* item = new CTreeItem;
    item->SetText(text);
    item->m_nImage = image;
    item->m_dwUserValue = user;
    item->m_pKey = item;
    item->m_pParentKey = parent != NULL ? parent->m_pKey : NULL;
    if (items->GetSize() > 0) {
        CTreeItem* last = static_cast<CTreeItem*>(items->GetAt(items->GetSize() - 1));
        last->m_pNextKey = item->m_pKey;
        item->m_pPrevKey = last->m_pKey;
    }
    items->Add(item);
    tree.m_pItems->SetAt(item->m_pKey, item);
    return item;
}

namespace {
int __cdecl CompareText(CTreeItem* a, CTreeItem* b, DWORD)
{
    return strcmp(a->m_pszText, b->m_pszText);
}
} // namespace

void SortByText(CTreeItemArray& items, DWORD flags)
{
    items.m_pfnCompare = CompareText;
    items.m_dwSortFlags = flags;
    items.m_bOrderValid = FALSE;
}

std::string Texts(CTreeItemArray& items)
{
    std::string texts;
    for (int i = 0; i < items.GetItemCount(FALSE); ++i) {
        if (i > 0)
            texts += ",";
        texts += items.GetItem(i)->m_pszText;
    }
    return texts;
}

// Reading the host's tree model.
#include "controls/tree/CollTree.h"

namespace Quorvel {
namespace UI {

CCollTree::CCollTree() : m_dwReserved(0), m_pItems(new CMapPtrToPtr)
{
}

CCollTree::~CCollTree()
{
    m_roots.DeleteAll();
    delete m_pItems;
}

CTreeItem* CCollTree::FindItem(void* key) const
{
    void* item = NULL;
    if (key == NULL || m_pItems == NULL || !m_pItems->Lookup(key, item))
        return NULL;
    return static_cast<CTreeItem*>(item);
}

void* CCollTree::GetFirstRootKey()
{
    CTreeItem* first = m_roots.GetItem(0);
    return first != NULL ? first->m_pKey : NULL;
}

BOOL CCollTree::GetItemInfo(void* key, TREEMODELITEMINFO* info)
{
    CTreeItem* item = FindItem(key);
    if (item == NULL || info == NULL)
        return FALSE;
    *info = TREEMODELITEMINFO();
    info->mask = TREEMODELITEMINFO::Key | TREEMODELITEMINFO::ChildCount;
    info->key = item->m_pKey;
    info->childCount = item->m_pChildren != NULL ? item->m_pChildren->GetItemCount(FALSE) : 0;
    info->image = -1;
    info->selectedImage = -1;
    if (item->m_dwValue != 0) {
        info->mask |= TREEMODELITEMINFO::Value;
        info->value = item->m_dwValue;
    }
    if (item->m_pszText != NULL) {
        info->mask |= TREEMODELITEMINFO::Text;
        info->text = item->m_pszText;
    }
    if (item->m_nImage != -1) {
        info->mask |= TREEMODELITEMINFO::Image;
        info->image = item->m_nImage;
    }
    if (item->m_nSelectedImage != -1) {
        info->mask |= TREEMODELITEMINFO::SelectedImage;
        info->selectedImage = item->m_nSelectedImage;
    }
    if (item->m_dwUserValue != 0) {
        info->mask |= TREEMODELITEMINFO::UserValue;
        info->userValue = item->m_dwUserValue;
    }
    return TRUE;
}

void* CCollTree::GetRelatedKey(void* key, int relation)
{
    CTreeItem* item = FindItem(key);
    if (item == NULL)
        return NULL;
    switch (relation) {
    case FirstChild:
        return FirstChildKey(item);
    case NextDepthFirst:
        return NextDepthFirstKey(item);
    case NextSibling:
        return item->m_pNextKey;
    case Parent:
        return item->m_pParentKey;
    case PreviousDepthFirst:
        return PreviousDepthFirstKey(item);
    case PreviousSibling:
        return item->m_pPrevKey;
    default:
        return NULL;
    }
}

void* CCollTree::FirstChildKey(CTreeItem* item)
{
    CTreeItem* child = item->m_pChildren != NULL ? item->m_pChildren->GetItem(0) : NULL;
    return child != NULL ? child->m_pKey : NULL;
}

void* CCollTree::NextDepthFirstKey(CTreeItem* item)
{
    void* child = FirstChildKey(item);
    if (child != NULL)
        return child;
    for (CTreeItem* at = item; at != NULL; at = FindItem(at->m_pParentKey)) {
        if (at->m_pNextKey != NULL)
            return at->m_pNextKey;
    }
    return NULL;
}

void* CCollTree::LastDescendantKey(void* key)
{
    for (CTreeItem* item = FindItem(key); item != NULL; item = FindItem(key)) {
        int count = item->m_pChildren != NULL ? item->m_pChildren->GetItemCount(FALSE) : 0;
        CTreeItem* last = count > 0 ? item->m_pChildren->GetItem(count - 1) : NULL;
        if (last == NULL)
            break;
        key = last->m_pKey;
    }
    return key;
}

void* CCollTree::PreviousDepthFirstKey(CTreeItem* item)
{
    if (item->m_pPrevKey != NULL)
        return LastDescendantKey(item->m_pPrevKey);
    return item->m_pParentKey;
}

} // namespace UI
} // namespace Quorvel

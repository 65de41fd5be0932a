#pragma once
// CCollTree: the host's tree model, a map from item keys to items and the array of root
// items, read by key in depth-first order.
#include "controls/tree/TreeItemArray.h"

namespace Quorvel {
namespace UI {

// What GetItemInfo reports; mask tells which fields are set.
struct TREEMODELITEMINFO {
    enum Mask {
        Key = 0x01,
        Value = 0x02,
        Text = 0x04,
        ChildCount = 0x08,
        Image = 0x10,
        SelectedImage = 0x20,
        UserValue = 0x40,
    };
    UINT mask;
    void* key;
    DWORD value;
    const char* text;
    int childCount;
    int image;
    int selectedImage;
    DWORD userValue;
};

class QVTOOL_API CCollTree {
public:
    enum Relation {
        FirstChild = 1,
        NextDepthFirst = 2,
        NextSibling = 3,
        Parent = 4,
        PreviousDepthFirst = 5,
        PreviousSibling = 6,
    };

    CCollTree();
    virtual ~CCollTree();

    // NULL when the model has no roots.
    void* GetFirstRootKey();
    // FALSE when no item has the key.
    BOOL GetItemInfo(void* key, TREEMODELITEMINFO* info);
    // NULL for an unknown key or relation, or when there is no such item.
    void* GetRelatedKey(void* key, int relation);
    CTreeItem* FindItem(void* key) const;

    DWORD m_dwReserved;
    CMapPtrToPtr* m_pItems;
    CTreeItemArray m_roots;

private:
    void* FirstChildKey(CTreeItem* item);
    void* LastDescendantKey(void* key);
    void* NextDepthFirstKey(CTreeItem* item);
    void* PreviousDepthFirstKey(CTreeItem* item);

    CCollTree(const CCollTree&) = delete;
    CCollTree& operator=(const CCollTree&) = delete;
};

} // namespace UI
} // namespace Quorvel

#pragma once
// The host-side tree model read by the node tree control: items with text, image, user value
// and child array, and the keys of their parent and neighbours.
#include "framework.h"
#include "qvtool_export.h"

namespace Quorvel {
namespace UI {

class CTreeItemArray;

class QVTOOL_API CTreeItem : public CObject {
    DECLARE_DYNCREATE(CTreeItem)
public:
    CTreeItem();
    virtual ~CTreeItem();
    virtual void Serialize(CArchive& ar);

    // Replaces the text by a copy of text (NULL: none).
    void SetText(const char* text);

    DWORD m_dwValue;
    char* m_pszText;
    int m_nImage;
    int m_nSelectedImage;
    DWORD m_dwUserValue;
    CTreeItemArray* m_pChildren;
    DWORD m_dwReserved;
    void* m_pKey;
    void* m_pParentKey;
    void* m_pPrevKey;
    void* m_pNextKey;
};

} // namespace UI
} // namespace Quorvel

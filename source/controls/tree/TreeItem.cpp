// An item of the tree model.
#include "controls/tree/TreeItem.h"
#include "controls/tree/TreeItemArray.h"

#include <string.h>

namespace Quorvel {
namespace UI {

IMPLEMENT_DYNCREATE(CTreeItem, CObject)

CTreeItem::CTreeItem()
    : m_dwValue(0), m_pszText(NULL), m_nImage(-1), m_nSelectedImage(-1), m_dwUserValue(0), m_pChildren(NULL),
      m_dwReserved(0), m_pKey(NULL), m_pParentKey(NULL), m_pPrevKey(NULL), m_pNextKey(NULL)
{
}

CTreeItem::~CTreeItem()
{
    delete[] m_pszText;
    delete m_pChildren;
}

void CTreeItem::Serialize(CArchive&)
{
}

void CTreeItem::SetText(const char* text)
{
    delete[] m_pszText;
    m_pszText = NULL;
    if (text == NULL)
        return;
    size_t length = strlen(text) + 1;
    m_pszText = new char[length];
    memcpy(m_pszText, text, length);
}

} // namespace UI
} // namespace Quorvel

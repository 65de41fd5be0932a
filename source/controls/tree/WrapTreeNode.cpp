// Node objects of the node tree control.
#include "controls/tree/WrapTree.h"

namespace Quorvel {
namespace UI {

namespace {
const int kNormalOffset = 2;
}

TVINSERTSTRUCT CWrapTreeNode::s_tvstruct;
CString CWrapTreeNode::s_pendingText;

CWrapTreeNode::CWrapTreeNode() : m_hItem(NULL), m_pTree(NULL)
{
    s_tvstruct.hParent = NULL;
    s_tvstruct.hInsertAfter = NULL;
    s_tvstruct.item.mask = 0;
}

bool CWrapTreeNode::HasWindow() const
{
    return !IsFree() && ::IsWindow(m_pTree->m_hWnd);
}

CString CWrapTreeNode::GetText()
{
    if (IsFree())
        return (s_tvstruct.item.mask & TVIF_TEXT) ? s_pendingText : CString();
    return HasWindow() ? m_pTree->GetItemText(m_hItem) : CString();
}

void CWrapTreeNode::SetText(CString text)
{
    if (!IsFree()) {
        if (HasWindow())
            m_pTree->SetItemText(m_hItem, text);
        return;
    }
    s_pendingText = text;
    s_tvstruct.item.pszText = const_cast<char*>((const char*)s_pendingText);
    s_tvstruct.item.mask |= TVIF_TEXT;
}

void CWrapTreeNode::SetUserData(long data)
{
    if (!IsFree()) {
        if (HasWindow())
            m_pTree->SetItemData(m_hItem, (DWORD_PTR)data);
        return;
    }
    s_tvstruct.item.lParam = data;
    s_tvstruct.item.mask |= TVIF_PARAM;
}

long CWrapTreeNode::GetUserData()
{
    if (IsFree())
        return (s_tvstruct.item.mask & TVIF_PARAM) ? (long)s_tvstruct.item.lParam : 0;
    return HasWindow() ? (long)m_pTree->GetItemData(m_hItem) : 0;
}

void CWrapTreeNode::SetImagesOfSet(int set, bool gray)
{
    int first = kImagesPerSet * set + (gray ? 1 : 0);
    m_pTree->SetItemImage(m_hItem, first + kNormalOffset, first);
}

void CWrapTreeNode::SetOpenCloseBitmapIndex(int set)
{
    if (IsFree()) {
        s_tvstruct.item.iImage = kImagesPerSet * (set - 1) + kNormalOffset;
        s_tvstruct.item.iSelectedImage = kImagesPerSet * (set - 1);
        s_tvstruct.item.mask |= TVIF_IMAGE | TVIF_SELECTEDIMAGE;
        return;
    }
    if (!HasWindow())
        return;
    int image = 0, selected = 0;
    m_pTree->GetItemImage(m_hItem, image, selected);
    SetImagesOfSet(set - 1, (image % 2) == 1);
}

void CWrapTreeNode::GrayNode(BOOL gray)
{
    if (IsFree()) {
        if (gray) {
            s_tvstruct.item.iImage += 1;
            s_tvstruct.item.iSelectedImage += 1;
        }
        return;
    }
    if (!HasWindow())
        return;
    int image = 0, selected = 0;
    m_pTree->GetItemImage(m_hItem, image, selected);
    SetImagesOfSet(image / kImagesPerSet, gray != FALSE);
}

void CWrapTreeNode::GetImage(int& image, int& selected)
{
    image = 0;
    selected = 0;
    if (HasWindow())
        m_pTree->GetItemImage(m_hItem, image, selected);
}

void CWrapTreeNode::SetImage(int image, int selected)
{
    if (HasWindow())
        m_pTree->SetItemImage(m_hItem, image, selected);
}

void CWrapTreeNode::SetCheckStatus(int status)
{
    if (!HasWindow())
        return;
    TVITEM item = {};
    item.mask = TVIF_STATE | TVIF_HANDLE;
    item.hItem = m_hItem;
    item.state = INDEXTOSTATEIMAGEMASK(status + 1);
    item.stateMask = TVIS_STATEIMAGEMASK;
    m_pTree->SetItem(&item);
}

int CWrapTreeNode::GetCheckStatus()
{
    if (!HasWindow())
        return 0;
    return (int)(m_pTree->GetItemState(m_hItem, TVIS_STATEIMAGEMASK) >> 12) - 1;
}

void CWrapTreeNode::SetJunctionOpen(BOOL open)
{
    if (HasWindow())
        m_pTree->Expand(m_hItem, open ? TVE_EXPAND : TVE_COLLAPSE);
}

BOOL CWrapTreeNode::IsJunctionOpen()
{
    return HasWindow() ? (BOOL)(m_pTree->GetItemState(m_hItem, TVIS_EXPANDED) & TVIS_EXPANDED) : 0;
}

void CWrapTreeNode::SetFocus()
{
    if (HasWindow())
        m_pTree->SelectItem(m_hItem);
}

BOOL CWrapTreeNode::HasChildren()
{
    return HasWindow() ? m_pTree->ItemHasChildren(m_hItem) : 0;
}

void CWrapTreeNode::RemoveAllChildren()
{
    if (!HasWindow())
        return;
    for (HTREEITEM child = m_pTree->GetChildItem(m_hItem); child != NULL; child = m_pTree->GetChildItem(m_hItem))
        m_pTree->DeleteItem(child);
}

BOOL CWrapTreeNode::IsNodeVisible()
{
    RECT rect;
    return HasWindow() ? m_pTree->GetItemRect(m_hItem, &rect, FALSE) : 0;
}

CWrapTreeNode* CWrapTreeNode::FindUserData(long data)
{
    if (!HasWindow())
        return NULL;
    HTREEITEM end = m_pTree->GetNextSiblingItem(m_hItem);
    for (HTREEITEM item = m_hItem; item != NULL && item != end; item = m_pTree->GetNextItem(item)) {
        if ((long)m_pTree->GetItemData(item) == data)
            return m_pTree->CreateWrapNode(item);
    }
    return NULL;
}

} // namespace UI
} // namespace Quorvel

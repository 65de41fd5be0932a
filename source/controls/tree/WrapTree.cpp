// The node tree control: node cache, insertion, navigation, removal and filling from a model.
#include "controls/tree/WrapTree.h"

#include <new>

namespace Quorvel {
namespace UI {

namespace {
const UINT kCollapsedBitmap = 10150;
const UINT kExpandedBitmap = 10151;
const UINT kCheckTicked = 16004;
const UINT kCheckEmpty = 16005;
const UINT kCheckTickedGray = 16006;
const COLORREF kHighlightFocused = RGB(255, 102, 0);
const COLORREF kHighlightUnfocused = RGB(175, 175, 175);
const COLORREF kWhite = RGB(255, 255, 255);
const int kFaceSize = LF_FACESIZE;
const long kInsufficientBuffer = (long)0x8007007A;  // STRSAFE_E_INSUFFICIENT_BUFFER
}

IMPLEMENT_DYNAMIC(CWrapTree, CTreeCtrl)

BEGIN_MESSAGE_MAP(CWrapTree, CTreeCtrl)
    ON_WM_DESTROY()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_PAINT()
    ON_NOTIFY_REFLECT_EX(TVN_KEYDOWN, OnTvnKeyDown)
    ON_NOTIFY_REFLECT_EX(TVN_SELCHANGED, OnTvnSelChanged)
    ON_NOTIFY_REFLECT_EX(TVN_ITEMEXPANDED, OnTvnItemExpanded)
    ON_NOTIFY_REFLECT_EX(TVN_ITEMEXPANDING, OnTvnItemExpanding)
    ON_MESSAGE(TVM_EXPAND, OnExpandMessage)
END_MESSAGE_MAP()

CWrapTree::CColorFont::CColorFont() : m_color((COLORREF)-1), m_logFont()
{
    m_logFont.lfWeight = FW_NORMAL;
}

CWrapTree::CWrapTree()
    : m_nSetCounter(0), m_bImageListOwned(false), m_hiFocusFrom(kHighlightFocused), m_hiFocusTo(kHighlightFocused),
      m_hiNoFocusFrom(kHighlightUnfocused), m_hiNoFocusTo(kHighlightUnfocused), m_bkFrom(kWhite), m_bkTo(kWhite),
      m_bGradientHorz(true), m_bkMode(BkSolid), m_bBitmapTiled(false), m_bkLeft(0), m_bkWidth(0), m_bkTop(0),
      m_bkHeight(0), m_hItemIcon(NULL)
{
    HINSTANCE library = AfxFindResourceHandle(MAKEINTRESOURCE(kCollapsedBitmap), RT_BITMAP);
    m_collapsed.Attach(::LoadBitmapA(library, MAKEINTRESOURCE(kCollapsedBitmap)));
    m_expanded.Attach(::LoadBitmapA(library, MAKEINTRESOURCE(kExpandedBitmap)));
    m_checkEmpty.Attach(::LoadBitmapA(library, MAKEINTRESOURCE(kCheckEmpty)));
    m_checkTicked.Attach(::LoadBitmapA(library, MAKEINTRESOURCE(kCheckTicked)));
    m_checkTickedGray.Attach(::LoadBitmapA(library, MAKEINTRESOURCE(kCheckTickedGray)));
}

CWrapTree::~CWrapTree()
{
    m_attributes.RemoveAll();
    DeleteNodes();
    DeleteOwnedBitmaps();
}

BOOL CWrapTree::SubclassDlgItem(UINT id, CWnd* parent, int)
{
    return CWnd::SubclassDlgItem(id, parent);
}

// --- Node cache -------------------------------------------------------------------------

CWrapTreeNode* CWrapTree::CreateFreeNode()
{
    return new (std::nothrow) CWrapTreeNode;
}

CWrapTreeNode* CWrapTree::FromHandle(HTREEITEM item)
{
    void* node = NULL;
    return item != NULL && m_nodes.Lookup(item, node) ? static_cast<CWrapTreeNode*>(node) : NULL;
}

CWrapTreeNode* CWrapTree::CreateWrapNode(HTREEITEM item)
{
    CWrapTreeNode* node = FromHandle(item);
    if (node != NULL)
        return node;
    node = new (std::nothrow) CWrapTreeNode;
    if (node == NULL || item == NULL)
        return node;
    node->m_hItem = item;
    node->m_pTree = this;
    m_nodes.SetAt(item, node);
    return node;
}

HTREEITEM CWrapTree::ItemOf(CWrapTreeNode* node) const
{
    return node != NULL && node->m_pTree == this ? node->m_hItem : NULL;
}

void CWrapTree::DeleteNodes()
{
    POSITION pos = m_nodes.GetStartPosition();
    while (pos != NULL) {
        void* item = NULL;
        void* node = NULL;
        m_nodes.GetNextAssoc(pos, item, node);
        delete static_cast<CWrapTreeNode*>(node);
    }
    m_nodes.RemoveAll();
}

// Deletes the node objects of item and of all its descendants.
void CWrapTree::ForgetNodes(HTREEITEM item)
{
    for (HTREEITEM child = GetChildItem(item); child != NULL; child = GetNextSiblingItem(child))
        ForgetNodes(child);
    CWrapTreeNode* node = FromHandle(item);
    if (node != NULL) {
        m_nodes.RemoveKey(item);
        delete node;
    }
}

// --- Insertion and removal ----------------------------------------------------------------

void CWrapTree::Insert(CWrapTreeNode*& child, HTREEITEM parent, HTREEITEM after)
{
    CWrapTreeNode::s_tvstruct.hParent = parent != NULL ? parent : TVI_ROOT;
    CWrapTreeNode::s_tvstruct.hInsertAfter = after;
    HTREEITEM item = InsertItem(&CWrapTreeNode::s_tvstruct);
    CWrapTreeNode::s_tvstruct.item.mask = 0;
    if (item == NULL)
        return;
    if (child != NULL && child->IsFree()) {
        child->m_hItem = item;
        child->m_pTree = this;
        m_nodes.SetAt(item, child);
    } else {
        child = CreateWrapNode(item);
    }
}

void CWrapTree::AddChild(CWrapTreeNode* parent, CWrapTreeNode*& child)
{
    Insert(child, ItemOf(parent), TVI_LAST);
}

void CWrapTree::AddChildSorted(CWrapTreeNode* parent, CWrapTreeNode*& child)
{
    Insert(child, ItemOf(parent), TVI_SORT);
}

void CWrapTree::InsertSiblingBefore(CWrapTreeNode* ref, CWrapTreeNode*& child)
{
    HTREEITEM item = ItemOf(ref);
    if (item == NULL)
        return;
    HTREEITEM previous = GetPrevSiblingItem(item);
    Insert(child, GetParentItem(item), previous != NULL ? previous : TVI_FIRST);
}

void CWrapTree::InsertSiblingAfter(CWrapTreeNode* ref, CWrapTreeNode*& child)
{
    HTREEITEM item = ItemOf(ref);
    if (item == NULL)
        return;
    Insert(child, GetParentItem(item), item);
}

void CWrapTree::RemoveNode(CWrapTreeNode* node)
{
    HTREEITEM item = ItemOf(node);
    if (item == NULL)
        return;
    if (GetSelectedItem() == item)
        SelectItem(GetNextSiblingItem(item));
    ForgetNodes(item);
    DeleteItem(item);
}

void CWrapTree::RemoveAll()
{
    EnableWindow(FALSE);
    SetRedraw(FALSE);
    if (DeleteAllItems())
        DeleteNodes();
    m_attributes.RemoveAll();
    EnableWindow(TRUE);
    SetRedraw(TRUE);
}

// --- Navigation ---------------------------------------------------------------------------

HTREEITEM CWrapTree::GetNextItem(HTREEITEM item) const
{
    if (item == NULL)
        return GetRootItem();
    HTREEITEM child = GetChildItem(item);
    if (child != NULL)
        return child;
    for (HTREEITEM at = item; at != NULL; at = GetParentItem(at)) {
        HTREEITEM next = GetNextSiblingItem(at);
        if (next != NULL)
            return next;
    }
    return NULL;
}

CWrapTreeNode* CWrapTree::GetRoot()
{
    return NodeOf(GetRootItem());
}

CWrapTreeNode* CWrapTree::GetFirstVisible()
{
    return NodeOf(GetFirstVisibleItem());
}

CWrapTreeNode* CWrapTree::GetFirstSelectedNode()
{
    return NodeOf(GetSelectedItem());
}

CWrapTreeNode* CWrapTree::RelatedNode(CWrapTreeNode* node, UINT code)
{
    HTREEITEM item = ItemOf(node);
    return item != NULL ? NodeOf(GetNextItem(item, code)) : NULL;
}

CWrapTreeNode* CWrapTree::GetParent(CWrapTreeNode* node)
{
    return RelatedNode(node, TVGN_PARENT);
}

CWrapTreeNode* CWrapTree::GetNextSibling(CWrapTreeNode* node)
{
    return RelatedNode(node, TVGN_NEXT);
}

CWrapTreeNode* CWrapTree::GetPrevSibling(CWrapTreeNode* node)
{
    return RelatedNode(node, TVGN_PREVIOUS);
}

CWrapTreeNode* CWrapTree::GetNextVisible(CWrapTreeNode* node)
{
    return RelatedNode(node, TVGN_NEXTVISIBLE);
}

CWrapTreeNode* CWrapTree::GetFirstChild(CWrapTreeNode* node)
{
    if (node == NULL)
        return NodeOf(GetRootItem());
    return RelatedNode(node, TVGN_CHILD);
}

int CWrapTree::GetLevel(CWrapTreeNode* node)
{
    int level = 0;
    HTREEITEM item = ItemOf(node);
    for (HTREEITEM at = item != NULL ? GetParentItem(item) : NULL; at != NULL; at = GetParentItem(at))
        ++level;
    return level;
}

BOOL CWrapTree::HasChildren(CWrapTreeNode* node)
{
    HTREEITEM item = ItemOf(node);
    return item != NULL ? ItemHasChildren(item) : FALSE;
}

CWrapTreeNode* CWrapTree::FindUserData(long value)
{
    if (!::IsWindow(m_hWnd))
        return NULL;
    for (HTREEITEM item = GetRootItem(); item != NULL; item = GetNextItem(item)) {
        if ((long)GetItemData(item) == value)
            return CreateWrapNode(item);
    }
    return NULL;
}

HTREEITEM CWrapTree::HitTest2(CPoint point, UINT* flags)
{
    return HitTest(point, flags);
}

CWrapTreeNode* CWrapTree::HitTestNode(CPoint point, UINT* flags)
{
    return NodeOf(HitTest(point, flags));
}

BOOL CWrapTree::Select(CWrapTreeNode* node, UINT code)
{
    HTREEITEM item = ItemOf(node);
    if (item == NULL)
        return FALSE;
    BOOL result = CTreeCtrl::Select(item, code);
    if (code != TVGN_FIRSTVISIBLE)
        EnsureVisible(item);
    return result;
}

void CWrapTree::SetFocus(CWrapTreeNode* node)
{
    SelectItem(ItemOf(node));
}

void CWrapTree::EnsureNodeVisible(CWrapTreeNode* node)
{
    EnsureVisible(ItemOf(node));
}

bool CWrapTree::ItemIsVisible(HTREEITEM item)
{
    for (HTREEITEM at = GetFirstVisibleItem(); at != NULL; at = GetNextVisibleItem(at)) {
        if (at == item)
            return true;
    }
    return false;
}

// --- Item attributes ----------------------------------------------------------------------

CWrapTree::CColorFont& CWrapTree::Attributes(HTREEITEM item)
{
    return m_attributes[item];
}

void CWrapTree::SetTextColor(CWrapTreeNode* node, COLORREF color)
{
    HTREEITEM item = ItemOf(node);
    if (item != NULL)
        Attributes(item).m_color = color;
}

void CWrapTree::SetBoldFont(CWrapTreeNode* node, BOOL bold)
{
    HTREEITEM item = ItemOf(node);
    if (item != NULL)
        Attributes(item).m_logFont.lfWeight = bold ? FW_BOLD : FW_NORMAL;
}

long CWrapTree::SetFontName(CWrapTreeNode* node, CString face)
{
    HTREEITEM item = ItemOf(node);
    if (item == NULL)
        return E_FAIL;
    if (face.GetLength() > kFaceSize)
        face = face.Left(kFaceSize - 1);
    char* field = Attributes(item).m_logFont.lfFaceName;
    lstrcpynA(field, face, kFaceSize);
    return face.GetLength() >= kFaceSize ? kInsufficientBuffer : S_OK;
}

BOOL CWrapTree::HasBoldFont(CWrapTreeNode* node)
{
    HTREEITEM item = ItemOf(node);
    CColorFont attributes;
    return item != NULL && m_attributes.Lookup(item, attributes) && attributes.m_logFont.lfWeight == FW_BOLD;
}

// --- Filling from the model ---------------------------------------------------------------

BOOL CWrapTree::Fill(CCollTree* model)
{
    if (model == NULL)
        return FALSE;
    SetRedraw(FALSE);
    RemoveAll();
    SetRedraw(FALSE);
    CPtrList parents;
    for (void* key = model->GetFirstRootKey(); key != NULL; key = model->GetRelatedKey(key, CCollTree::NextDepthFirst)) {
        TREEMODELITEMINFO info;
        if (!model->GetItemInfo(key, &info))
            break;
        CWrapTreeNode* node = CreateFreeNode();
        if (node == NULL)
            return FALSE;
        CWrapTreeNode* parent = parents.IsEmpty() ? NULL : static_cast<CWrapTreeNode*>(parents.RemoveTail());
        if (info.mask & TREEMODELITEMINFO::Text)
            node->SetText(info.text);
        int set = (info.mask & TREEMODELITEMINFO::Image) ? info.image / 4 : -1;
        if (set >= 0 && set < m_imageSets.GetSize()) {
            node->SetOpenCloseBitmapIndex(m_imageSets[set]);
            node->GrayNode(info.image % 4 == 1 || info.image % 4 == 3);
        }
        if (info.mask & TREEMODELITEMINFO::UserValue)
            node->SetUserData((long)info.userValue);
        CWrapTreeNode* inserted = node;
        AddChildSorted(parent, inserted);
        if (inserted->IsFree()) {
            delete node;
            return FALSE;
        }
        for (int i = 0; i < info.childCount; ++i)
            parents.AddTail(inserted);
    }
    SetRedraw(TRUE);
    Invalidate();
    return TRUE;
}

// --- Notifications ------------------------------------------------------------------------

BOOL CWrapTree::OnTvnKeyDown(NMHDR* header, LRESULT* result)
{
    const NMTVKEYDOWN* key = reinterpret_cast<const NMTVKEYDOWN*>(header);
    CWnd* parent = CWnd::GetParent();
    if (parent != NULL && parent->SendMessage(UWM_WRAPTREE_KEYDOWN, 0, key->wVKey) != 0) {
        *result = 1;
        return FALSE;
    }
    *result = 0;
    if (key->wVKey == VK_RETURN) {
        HTREEITEM caret = GetSelectedItem();
        if (caret != NULL)
            Expand(caret, TVE_TOGGLE);
        *result = 1;
    }
    return FALSE;
}

BOOL CWrapTree::OnTvnSelChanged(NMHDR* header, LRESULT*)
{
    const NMTREEVIEW* change = reinterpret_cast<const NMTREEVIEW*>(header);
    CWnd* parent = CWnd::GetParent();
    if (!IsWindowEnabled() || parent == NULL || !::IsWindow(parent->m_hWnd))
        return FALSE;
    WPARAM byMouseBeside = 0;
    if (change->action == TVC_BYMOUSE) {
        UINT flags = 0;
        HTREEITEM hit = HitTest(CPoint(change->ptDrag), &flags);
        const UINT onItem = TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON;
        byMouseBeside = hit != NULL && (flags & onItem) == 0 ? 1 : 0;
    }
    parent->SendMessage(UWM_WRAPTREE_SELCHANGED, byMouseBeside, (LPARAM)NodeOf(change->itemNew.hItem));
    return FALSE;
}

BOOL CWrapTree::OnTvnItemExpanded(NMHDR*, LRESULT*)
{
    return FALSE;
}

BOOL CWrapTree::OnTvnItemExpanding(NMHDR* header, LRESULT* result)
{
    const NMTREEVIEW* change = reinterpret_cast<const NMTREEVIEW*>(header);
    // The bitmap and the gradient span the whole scroll range, which the change alters: the
    // rows the control repaints alone would show a seam.
    if ((m_bkMode == BkBitmap || m_bkMode == BkGradient) && ItemIsVisible(change->itemNew.hItem))
        Invalidate(TRUE);
    *result = 0;
    return FALSE;
}

// An expansion by code (Return on an item, a node, the host) goes without TVN_ITEMEXPANDING:
// the picture that spans the scroll range is painted anew all the same.
LRESULT CWrapTree::OnExpandMessage(WPARAM code, LPARAM item)
{
    UNUSED(code);
    const bool wholePicture = (m_bkMode == BkBitmap || m_bkMode == BkGradient) && ItemIsVisible((HTREEITEM)item);
    LRESULT changed = Default();
    if (changed && wholePicture)
        Invalidate(TRUE);
    return changed;
}

void CWrapTree::OnLButtonDblClk(UINT flags, CPoint point)
{
    UINT hitFlags = 0;
    HTREEITEM item = HitTest(point, &hitFlags);
    CWnd* parent = CWnd::GetParent();
    if (item != NULL && parent != NULL) {
        WPARAM onIndentOrButton = (hitFlags & (TVHT_ONITEMINDENT | TVHT_ONITEMBUTTON)) != 0 ? 1 : 0;
        parent->SendMessage(UWM_WRAPTREE_DBLCLK, onIndentOrButton, (LPARAM)NodeOf(item));
    }
    CTreeCtrl::OnLButtonDblClk(flags, point);
}

void CWrapTree::OnDestroy()
{
    if (m_bImageListOwned) {
        SetImageList(NULL, TVSIL_NORMAL);
        m_imageList.DeleteImageList();
        m_bImageListOwned = false;
    }
    DeleteOwnedBitmaps();
    CTreeCtrl::OnDestroy();
}

} // namespace UI
} // namespace Quorvel

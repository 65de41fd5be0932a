#pragma once
// CWrapTree: the common tree view reached through cached node objects, painted completely by
// itself (background, highlight gradient, images, expand triangles, text), reporting
// selection, keys and double clicks to its parent with private messages.
#include "controls/tree/CollTree.h"
#include "controls/tree/WrapTreeNode.h"

#define UWM_WRAPTREE_SELCHANGED (WM_USER + 4977)
#define UWM_WRAPTREE_KEYDOWN (WM_USER + 4978)
#define UWM_WRAPTREE_DBLCLK (WM_USER + 4979)

namespace Quorvel {
namespace UI {

// Each image set of the tree: open, open grey, closed, closed grey.
const int kImagesPerSet = 4;

class QVTOOL_API CWrapTree : public CTreeCtrl {
    DECLARE_DYNAMIC(CWrapTree)
    friend class CWrapTreeNode;

public:
    enum BkMode { BkBitmap = 0, BkGradient = 1, BkSolid = 2 };

    class QVTOOL_API CColorFont {
    public:
        CColorFont();
        virtual ~CColorFont() {}
        COLORREF m_color;
        LOGFONT m_logFont;
    };

    CWrapTree();
    virtual ~CWrapTree();

    BOOL SubclassDlgItem(UINT id, CWnd* parent, int unused = 0);
    BOOL Fill(CCollTree* model);

    CWrapTreeNode* CreateFreeNode();
    CWrapTreeNode* CreateWrapNode(HTREEITEM item);
    CWrapTreeNode* FromHandle(HTREEITEM item);
    void AddChild(CWrapTreeNode* parent, CWrapTreeNode*& child);
    void AddChildSorted(CWrapTreeNode* parent, CWrapTreeNode*& child);
    void InsertSiblingBefore(CWrapTreeNode* ref, CWrapTreeNode*& child);
    void InsertSiblingAfter(CWrapTreeNode* ref, CWrapTreeNode*& child);
    void RemoveNode(CWrapTreeNode* node);
    void RemoveAll();

    CWrapTreeNode* GetRoot();
    CWrapTreeNode* GetFirstVisible();
    CWrapTreeNode* GetFirstSelectedNode();
    CWrapTreeNode* GetParent(CWrapTreeNode* node);
    CWrapTreeNode* GetNextSibling(CWrapTreeNode* node);
    CWrapTreeNode* GetPrevSibling(CWrapTreeNode* node);
    CWrapTreeNode* GetNextVisible(CWrapTreeNode* node);
    CWrapTreeNode* GetFirstChild(CWrapTreeNode* node);
    CWnd* GetParent() const { return CWnd::GetParent(); }
    int GetLevel(CWrapTreeNode* node);
    BOOL HasChildren(CWrapTreeNode* node);
    CWrapTreeNode* FindUserData(long value);
    HTREEITEM HitTest2(CPoint point, UINT* flags);
    CWrapTreeNode* HitTestNode(CPoint point, UINT* flags);
    BOOL Select(CWrapTreeNode* node, UINT code);
    using CTreeCtrl::Select;
    void SetFocus(CWrapTreeNode* node);
    CWnd* SetFocus() { return CWnd::SetFocus(); }
    void EnsureNodeVisible(CWrapTreeNode* node);

    // One image set in this order: the selected (open) image, its grey variant, the normal
    // (closed) image, its grey variant; a missing one is replaced by the first given.
    int SetOpenCloseBitmaps(HBITMAP open, HBITMAP openGray, HBITMAP closed, HBITMAP closedGray);
    int AddImage(CBitmap* strip, int count);
    CBitmap* DuplicateBitmap(HBITMAP bitmap);

    void SetTextColor(CWrapTreeNode* node, COLORREF color);
    void SetBoldFont(CWrapTreeNode* node, BOOL bold);
    long SetFontName(CWrapTreeNode* node, CString face);
    BOOL HasBoldFont(CWrapTreeNode* node);
    void SetJunctionBitmaps(HBITMAP, HBITMAP, HBITMAP, HBITMAP) {}
    void SetCheckUncheckBitmaps(HBITMAP, HBITMAP, HBITMAP, HBITMAP) {}
    void SetBitmapsTransparent(int) {}

    // Paints background and items into dc, which covers the client area.
    void PaintTree(CDC* dc);

protected:
    void SetBkMode(BkMode mode) { m_bkMode = mode; }
    BkMode GetBkMode() const { return m_bkMode; }
    void SetBkGradients(COLORREF from, COLORREF to);
    COLORREF GetBkGradientFrom() const { return m_bkFrom; }
    COLORREF GetBkGradientTo() const { return m_bkTo; }
    void SetGradientHorz(bool horizontal) { m_bGradientHorz = horizontal; }
    bool GetGradientHorz() const { return m_bGradientHorz; }
    void SetBitmapTiledMode(bool tiled) { m_bBitmapTiled = tiled; }
    bool GetBitmapTiledMode() const { return m_bBitmapTiled; }
    void SetBitmapID(UINT id);
    bool ItemIsVisible(HTREEITEM item);
    virtual void SetItemIcon(HICON icon) { m_hItemIcon = icon; }
    virtual HICON GetItemIcon(HTREEITEM) { return m_hItemIcon; }
    BOOL OnEraseBkgnd(CDC* pDC);

    virtual void OnDestroy();
    virtual void OnLButtonDblClk(UINT flags, CPoint point);
    virtual void OnPaint();
    BOOL OnTvnKeyDown(NMHDR* header, LRESULT* result);
    BOOL OnTvnSelChanged(NMHDR* header, LRESULT* result);
    BOOL OnTvnItemExpanded(NMHDR* header, LRESULT* result);
    BOOL OnTvnItemExpanding(NMHDR* header, LRESULT* result);
    LRESULT OnExpandMessage(WPARAM code, LPARAM item);
    DECLARE_MESSAGE_MAP()

private:
    using CTreeCtrl::GetNextItem;
    // Depth-first successor; the first root item for NULL.
    HTREEITEM GetNextItem(HTREEITEM item) const;
    // Inserts the pending item; binds a free child to it, else returns the item's node in child.
    void Insert(CWrapTreeNode*& child, HTREEITEM parent, HTREEITEM after);
    // The node of the item related to node's item by a TVGN_ code; NULL for a null node.
    CWrapTreeNode* RelatedNode(CWrapTreeNode* node, UINT code);
    CWrapTreeNode* NodeOf(HTREEITEM item) { return item != NULL ? CreateWrapNode(item) : NULL; }
    HTREEITEM ItemOf(CWrapTreeNode* node) const;
    void DeleteNodes();
    void ForgetNodes(HTREEITEM item);
    CColorFont& Attributes(HTREEITEM item);
    CImageList* NormalImageList();
    void DeleteOwnedBitmaps();
    void TakeBackgroundRect(CDC* dc);
    void DrawBackGround(CDC* dc);
    void DrawGradient(CDC* dc, const CRect& rect, COLORREF from, COLORREF to, bool horizontal);
    void DrawBitmapBackground(CDC* dc);
    void DrawItems(CDC* dc);
    void DrawItem(CDC* dc, HTREEITEM item, DWORD style, bool focused);

    CWordArray m_imageSets;
    CMapPtrToPtr m_nodes;
    CPtrArray m_ownedBitmaps;
    int m_nSetCounter;
    bool m_bImageListOwned;
    CMap<HTREEITEM, HTREEITEM, CColorFont, const CColorFont&> m_attributes;
    COLORREF m_hiFocusFrom;
    COLORREF m_hiFocusTo;
    COLORREF m_hiNoFocusFrom;
    COLORREF m_hiNoFocusTo;
    COLORREF m_bkFrom;
    COLORREF m_bkTo;
    bool m_bGradientHorz;
    BkMode m_bkMode;
    CBitmap m_bkBitmap;
    CBitmap m_collapsed;
    CBitmap m_expanded;
    CBitmap m_checkEmpty;
    CBitmap m_checkTicked;
    CBitmap m_checkTickedGray;
    bool m_bBitmapTiled;
    CRect m_clientRect;
    int m_bkLeft;
    int m_bkWidth;
    int m_bkTop;
    int m_bkHeight;
    HICON m_hItemIcon;
    CImageList m_imageList;
};

} // namespace UI
} // namespace Quorvel

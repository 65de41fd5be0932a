// CWrapTree in a real parent window: nodes created on demand and cached per item, free nodes
// inserted with images, filling from a model, removal, keys, selection and double clicks
// reported to the parent, item attributes, and painting checked at chosen pixels.
#include "TreeHost.h"
#include "TreeModel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kOrange = RGB(255, 102, 0);
const COLORREF kGrey = RGB(175, 175, 175);

class WrapTreeTest : public ::testing::Test {
protected:
    void SetUp() override { m_parent.CreateParent(); }
    void TearDown() override
    {
        if (::IsWindow(m_tree.m_hWnd))
            m_tree.DestroyWindow();
        m_parent.DestroyWindow();
    }
    void CreateTree(DWORD style = TVS_HASBUTTONS | TVS_LINESATROOT)
    {
        ASSERT_TRUE(m_tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | style, CRect(0, 0, 300, 260), &m_parent, 42));
    }
    // A root with a text and optional user data, through a free node.
    CWrapTreeNode* AddRoot(const char* text, long data = 0, CWrapTreeNode* parent = NULL)
    {
        CWrapTreeNode* node = m_tree.CreateFreeNode();
        node->SetText(text);
        if (data != 0)
            node->SetUserData(data);
        m_tree.AddChild(parent, node);
        return node;
    }
    // The item of a bound node, found by walking every item.
    HTREEITEM Handle(CWrapTreeNode* node, HTREEITEM from = TVI_ROOT)
    {
        for (HTREEITEM item = m_tree.GetChildItem(from); item != NULL; item = m_tree.GetNextSiblingItem(item)) {
            if (m_tree.FromHandle(item) == node)
                return item;
            HTREEITEM below = Handle(node, item);
            if (below != NULL)
                return below;
        }
        return NULL;
    }
    // A tree in the background mode with a top-to-bottom gradient and more roots (of twelve
    // leaves each) than it shows; the fifth root is selected. Returns that root.
    CWrapTreeNode* GradientTreeWithManyRoots(CWrapTree::BkMode mode)
    {
        CreateTree();
        m_tree.SetBkGradients(RGB(255, 0, 0), RGB(0, 0, 255));
        m_tree.SetGradientHorz(false);
        m_tree.SetBkMode(mode);
        CWrapTreeNode* middle = NULL;
        for (int i = 0; i < 24; ++i) {
            CWrapTreeNode* root = AddRoot(("Wurzel " + std::to_string(i)).c_str());
            for (int k = 0; k < 12; ++k)
                AddRoot(("Blatt " + std::to_string(k)).c_str(), 0, root);
            if (i == 4)
                middle = root;
        }
        m_tree.UpdateWindow();
        m_tree.SelectItem(Handle(middle));
        m_tree.UpdateWindow();
        return middle;
    }
    // The colours shown above the given height, before and after a full repaint.
    void ShownAndFreshAbove(int bottom, std::vector<COLORREF>& shown, std::vector<COLORREF>& fresh);
    std::string ChildTexts(HTREEITEM parent)
    {
        std::string texts;
        HTREEITEM item = parent == NULL ? m_tree.GetRootItem() : m_tree.GetChildItem(parent);
        for (; item != NULL; item = m_tree.GetNextSiblingItem(item))
            texts += std::string(texts.empty() ? "" : ",") + (const char*)m_tree.GetItemText(item);
        return texts;
    }

    CTreeParent m_parent;
    CTestTree m_tree;
};

TEST_F(WrapTreeTest, FreeNodeWithSetTwoGreyedShowsImagesSevenAndFive)
{
    CreateTree();
    CWrapTreeNode* node = m_tree.CreateFreeNode();
    EXPECT_TRUE(node->IsFree());
    node->SetText("Konto");
    EXPECT_EQ(std::string(node->GetText()), "Konto");
    node->SetOpenCloseBitmapIndex(2);
    node->GrayNode(1);
    node->SetUserData(4711);
    CWrapTreeNode* inserted = node;
    m_tree.AddChild(NULL, inserted);
    ASSERT_EQ(inserted, node);
    ASSERT_FALSE(node->IsFree());
    int image = 0, selected = 0;
    node->GetImage(image, selected);
    EXPECT_EQ(image, 7);
    EXPECT_EQ(selected, 5);
    EXPECT_EQ(node->GetUserData(), 4711);
    EXPECT_EQ(std::string(node->GetText()), "Konto");
    EXPECT_EQ(m_tree.FromHandle(m_tree.GetRootItem()), node);

    node->GrayNode(0);
    node->GetImage(image, selected);
    EXPECT_EQ(image, 6);
    EXPECT_EQ(selected, 4);
    node->SetOpenCloseBitmapIndex(1);
    node->GetImage(image, selected);
    EXPECT_EQ(image, 2);
    EXPECT_EQ(selected, 0);
}

TEST_F(WrapTreeTest, NodesAreCreatedOnDemandAndCachedPerItem)
{
    CreateTree();
    HTREEITEM item = m_tree.InsertItem("direkt");
    EXPECT_EQ(m_tree.FromHandle(item), nullptr);
    CWrapTreeNode* node = m_tree.CreateWrapNode(item);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(m_tree.CreateWrapNode(item), node);
    EXPECT_EQ(m_tree.FromHandle(item), node);
    EXPECT_EQ(m_tree.GetRoot(), node);
    CWrapTreeNode* free = m_tree.CreateWrapNode(NULL);
    ASSERT_NE(free, nullptr);
    EXPECT_TRUE(free->IsFree());
    delete free;
}

TEST_F(WrapTreeTest, SiblingsAndSortedChildrenGoWhereAsked)
{
    CreateTree();
    CWrapTreeNode* b = AddRoot("b");
    CWrapTreeNode* d = AddRoot("d");
    CWrapTreeNode* a = m_tree.CreateFreeNode();
    a->SetText("a");
    m_tree.InsertSiblingBefore(b, a);
    CWrapTreeNode* c = m_tree.CreateFreeNode();
    c->SetText("c");
    m_tree.InsertSiblingAfter(b, c);
    EXPECT_EQ(ChildTexts(NULL), "a,b,c,d");

    for (const char* text : {"y", "x", "z"}) {
        CWrapTreeNode* child = m_tree.CreateFreeNode();
        child->SetText(text);
        m_tree.AddChildSorted(d, child);
    }
    EXPECT_EQ(ChildTexts(Handle(d)), "x,y,z");
    EXPECT_EQ(m_tree.GetLevel(m_tree.GetFirstChild(d)), 1);
    EXPECT_EQ(m_tree.GetLevel(d), 0);
    EXPECT_EQ(m_tree.GetParent(m_tree.GetFirstChild(d)), d);
    EXPECT_EQ(m_tree.GetNextSibling(b), c);
    EXPECT_EQ(m_tree.GetPrevSibling(b), a);
    EXPECT_EQ(m_tree.GetFirstChild(NULL), a);
    EXPECT_TRUE(m_tree.HasChildren(d));
    EXPECT_FALSE(m_tree.HasChildren(a));
    EXPECT_EQ(m_tree.GetParent((CWrapTreeNode*)NULL), nullptr);

    CWrapTreeNode* nothing = m_tree.CreateFreeNode();
    nothing->SetText("nie");
    m_tree.InsertSiblingAfter(NULL, nothing);
    EXPECT_TRUE(nothing->IsFree());
    delete nothing;
}

TEST_F(WrapTreeTest, FillBuildsTheModelWithSiblingsInAlphabeticalOrder)
{
    CreateTree();
    CBitmap strip;
    HDC screen = ::GetDC(NULL);
    strip.Attach(::CreateCompatibleBitmap(screen, 16 * 4, 16));
    ::ReleaseDC(NULL, screen);
    EXPECT_EQ(m_tree.SetOpenCloseBitmaps((HBITMAP)strip.m_hObject, NULL, NULL, NULL), 1);
    EXPECT_EQ(m_tree.SetOpenCloseBitmaps((HBITMAP)strip.m_hObject, NULL, NULL, NULL), 2);

    CCollTree model;
    CTreeItem* b = AddItem(model, NULL, "b", 4 + 3, 200);
    AddItem(model, NULL, "a", 0, 100);
    AddItem(model, b, "b2");
    CTreeItem* b1 = AddItem(model, b, "b1", -1, 210);
    AddItem(model, b1, "b1x");
    SortByText(*b->m_pChildren);

    ASSERT_TRUE(m_tree.Fill(&model));
    EXPECT_EQ(ChildTexts(NULL), "a,b");
    CWrapTreeNode* nodeB = m_tree.FindUserData(200);
    ASSERT_NE(nodeB, nullptr);
    EXPECT_EQ(std::string(nodeB->GetText()), "b");
    EXPECT_EQ(ChildTexts(Handle(nodeB)), "b1,b2");
    int image = 0, selected = 0;
    nodeB->GetImage(image, selected);
    EXPECT_EQ(image, 7);
    EXPECT_EQ(selected, 5);
    CWrapTreeNode* nodeA = m_tree.FindUserData(100);
    ASSERT_NE(nodeA, nullptr);
    nodeA->GetImage(image, selected);
    EXPECT_EQ(image, 2);
    EXPECT_EQ(selected, 0);
    CWrapTreeNode* nodeB1 = m_tree.FindUserData(210);
    ASSERT_NE(nodeB1, nullptr);
    EXPECT_EQ(m_tree.GetLevel(nodeB1), 1);
    EXPECT_EQ(m_tree.GetCount(), 5u);
    EXPECT_EQ(nodeB->FindUserData(210), nodeB1);
    EXPECT_EQ(nodeB1->FindUserData(100), nullptr);

    // Filling again replaces everything; a null model is refused.
    ASSERT_TRUE(m_tree.Fill(&model));
    EXPECT_EQ(m_tree.GetCount(), 5u);
    EXPECT_FALSE(m_tree.Fill(NULL));
}

TEST_F(WrapTreeTest, RemoveNodeDeletesOnlyThatSubtreeAndItsNodes)
{
    CreateTree();
    CWrapTreeNode* root = AddRoot("wurzel");
    CWrapTreeNode* first = AddRoot("erstes", 1, root);
    CWrapTreeNode* last = AddRoot("letztes", 2, root);
    AddRoot("enkel", 3, last);
    HTREEITEM firstItem = m_tree.GetChildItem(m_tree.GetRootItem());
    m_tree.SetFocus(last);
    m_tree.RemoveNode(last);
    EXPECT_EQ(m_tree.GetCount(), 2u);
    EXPECT_EQ(m_tree.FindUserData(3), nullptr);
    EXPECT_EQ(m_tree.FromHandle(firstItem), first);
    EXPECT_EQ(std::string(first->GetText()), "erstes");
    EXPECT_EQ(m_tree.GetFirstSelectedNode(), nullptr);

    m_tree.RemoveAll();
    EXPECT_EQ(m_tree.GetCount(), 0u);
    EXPECT_EQ(m_tree.GetRoot(), nullptr);
    EXPECT_TRUE(m_tree.IsWindowEnabled());
}

TEST_F(WrapTreeTest, EnterTogglesTheCaretItemUnlessTheParentTakesTheKey)
{
    CreateTree();
    CWrapTreeNode* root = AddRoot("wurzel");
    AddRoot("kind", 0, root);
    m_tree.SetFocus(root);
    m_tree.SendMessage(WM_KEYDOWN, VK_RETURN, 0x001C0001);
    EXPECT_TRUE(root->IsJunctionOpen());
    ASSERT_FALSE(m_parent.m_reports.empty());
    EXPECT_EQ(m_parent.m_reports.back().message, (UINT)UWM_WRAPTREE_KEYDOWN);
    EXPECT_EQ(m_parent.m_reports.back().lParam, VK_RETURN);

    m_parent.m_keyAnswer = 1;
    m_tree.SendMessage(WM_KEYDOWN, VK_RETURN, 0x001C0001);
    EXPECT_TRUE(root->IsJunctionOpen());
    m_parent.m_keyAnswer = 0;
    m_tree.SendMessage(WM_KEYDOWN, VK_RETURN, 0x001C0001);
    EXPECT_FALSE(root->IsJunctionOpen());
}

TEST_F(WrapTreeTest, SelectionAndDoubleClickAreReportedWithTheNode)
{
    CreateTree();
    CWrapTreeNode* a = AddRoot("alpha");
    CWrapTreeNode* b = AddRoot("beta");
    m_parent.m_reports.clear();
    EXPECT_TRUE(m_tree.Select(b, TVGN_CARET));
    ASSERT_EQ(m_parent.m_reports.size(), 1u);
    EXPECT_EQ(m_parent.m_reports[0].message, (UINT)UWM_WRAPTREE_SELCHANGED);
    EXPECT_EQ(m_parent.m_reports[0].wParam, 0u);
    EXPECT_EQ(m_parent.m_reports[0].lParam, (LPARAM)b);

    RECT rect;
    ASSERT_TRUE(m_tree.GetItemRect(m_tree.GetRootItem(), &rect, TRUE));
    m_parent.m_reports.clear();
    m_tree.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(rect.left + 2, rect.top + 2));
    bool reported = false;
    for (const CTreeParent::Report& r : m_parent.m_reports) {
        if (r.message == UWM_WRAPTREE_DBLCLK) {
            reported = true;
            EXPECT_EQ(r.wParam, 0u);
            EXPECT_EQ(r.lParam, (LPARAM)a);
        }
    }
    EXPECT_TRUE(reported);

    m_tree.EnableWindow(FALSE);
    m_parent.m_reports.clear();
    m_tree.Select(a, TVGN_CARET);
    EXPECT_TRUE(m_parent.m_reports.empty());
    EXPECT_FALSE(m_tree.Select((CWrapTreeNode*)NULL, TVGN_CARET));
}

TEST_F(WrapTreeTest, SelectEnsuresVisibilityExceptForFirstVisible)
{
    CreateTree();
    CWrapTreeNode* parent = AddRoot("oben");
    CWrapTreeNode* child = AddRoot("unten", 0, parent);
    EXPECT_FALSE(parent->IsJunctionOpen());
    m_tree.Select(child, TVGN_DROPHILITE);
    EXPECT_TRUE(parent->IsJunctionOpen());

    for (int i = 0; i < 40; ++i)
        AddRoot(("zeile " + std::to_string(i)).c_str());
    CWrapTreeNode* distant = m_tree.CreateWrapNode(m_tree.GetNextSiblingItem(Handle(parent)));
    for (int i = 0; i < 20; ++i)
        distant = m_tree.GetNextSibling(distant);
    ASSERT_NE(distant, nullptr);
    m_tree.Select(distant, TVGN_FIRSTVISIBLE);
    EXPECT_EQ(m_tree.GetFirstVisible(), distant);
}

TEST_F(WrapTreeTest, FontNamesAreCutAndReported)
{
    CreateTree();
    CWrapTreeNode* node = AddRoot("schrift");
    EXPECT_EQ(m_tree.SetFontName(node, CString(std::string(40, 'F').c_str())), S_OK);
    EXPECT_EQ(m_tree.SetFontName(node, CString(std::string(32, 'F').c_str())), (long)0x8007007A);
    EXPECT_EQ(m_tree.SetFontName(node, "Tahoma"), S_OK);
    CWrapTreeNode* free = m_tree.CreateFreeNode();
    EXPECT_EQ(m_tree.SetFontName(free, "Tahoma"), (long)E_FAIL);
    EXPECT_EQ(m_tree.SetFontName(NULL, "Tahoma"), (long)E_FAIL);
    delete free;

    EXPECT_FALSE(m_tree.HasBoldFont(node));
    m_tree.SetBoldFont(node, TRUE);
    EXPECT_TRUE(m_tree.HasBoldFont(node));
    m_tree.SetBoldFont(node, FALSE);
    EXPECT_FALSE(m_tree.HasBoldFont(node));
}

TEST_F(WrapTreeTest, CheckStatusIsTheStateImageLessOne)
{
    CreateTree();
    CWrapTreeNode* node = AddRoot("haken");
    EXPECT_EQ(node->GetCheckStatus(), -1);
    node->SetCheckStatus(1);
    EXPECT_EQ(node->GetCheckStatus(), 1);
    node->SetCheckStatus(0);
    EXPECT_EQ(node->GetCheckStatus(), 0);
}

TEST_F(WrapTreeTest, ImageSetsAndStripsCountInTheImageList)
{
    CreateTree();
    CBitmap strip;
    HDC screen = ::GetDC(NULL);
    strip.Attach(::CreateCompatibleBitmap(screen, 16 * 3, 16));
    ::ReleaseDC(NULL, screen);
    EXPECT_EQ(m_tree.AddImage(&strip, 0), -1);
    EXPECT_EQ(m_tree.AddImage(NULL, 3), -1);
    EXPECT_EQ(m_tree.AddImage(&strip, 3), 3);
    CImageList* list = m_tree.GetImageList(TVSIL_NORMAL);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetImageCount(), 3);
    CBitmap single;
    screen = ::GetDC(NULL);
    single.Attach(::CreateCompatibleBitmap(screen, 16, 16));
    ::ReleaseDC(NULL, screen);
    EXPECT_EQ(m_tree.SetOpenCloseBitmaps(NULL, (HBITMAP)single.m_hObject, NULL, NULL), 4);
    EXPECT_EQ(list->GetImageCount(), 7);
    EXPECT_EQ(m_tree.SetOpenCloseBitmaps(NULL, NULL, NULL, NULL), 5);
    EXPECT_EQ(list->GetImageCount(), 7);
    CBitmap* empty = m_tree.DuplicateBitmap(NULL);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->m_hObject, (HGDIOBJ)NULL);
    delete empty;
}

TEST_F(WrapTreeTest, BackgroundIsWhiteWhenSolidAndAGradientInModeZeroWithoutBitmap)
{
    CreateTree();
    AddRoot("x");
    auto solid = PictureOf(m_tree);
    EXPECT_EQ(solid->at(200, 200), kWhite);

    m_tree.SetBkGradients(RGB(255, 0, 0), RGB(0, 0, 255));
    m_tree.SetBkMode(CWrapTree::BkBitmap);
    auto gradient = PictureOf(m_tree);
    COLORREF left = gradient->at(1, 200);
    COLORREF right = gradient->at(gradient->width() - 2, 200);
    EXPECT_GT(GetRValue(left), 200);
    EXPECT_LT(GetBValue(left), 50);
    EXPECT_GT(GetBValue(right), 200);
    EXPECT_LT(GetRValue(right), 50);

    m_tree.SetGradientHorz(false);
    auto vertical = PictureOf(m_tree);
    EXPECT_EQ(vertical->at(1, 200), vertical->at(vertical->width() - 2, 200));
    EXPECT_GT(GetRValue(vertical->at(5, 1)), 200);

    m_tree.SetBkMode((CWrapTree::BkMode)7);
    auto none = PictureOf(m_tree);
    EXPECT_EQ(none->at(200, 200), RGB(0, 0, 0));
}

namespace {
// The colour the tree shows on the screen at a client point.
COLORREF Shown(CWnd& wnd, int x, int y)
{
    PixelCanvas pixel(1, 1, RGB(1, 2, 3));
    HDC dc = ::GetDC(wnd.m_hWnd);
    ::BitBlt(pixel.dc(), 0, 0, 1, 1, dc, x, y, SRCCOPY);
    ::ReleaseDC(wnd.m_hWnd, dc);
    return pixel.at(0, 0);
}
} // namespace

void WrapTreeTest::ShownAndFreshAbove(int bottom, std::vector<COLORREF>& shown, std::vector<COLORREF>& fresh)
{
    m_tree.UpdateWindow();
    for (int y = 2; y < bottom; y += 4)
        shown.push_back(Shown(m_tree, 280, y));
    m_tree.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
    for (int y = 2; y < bottom; y += 4)
        fresh.push_back(Shown(m_tree, 280, y));
}

// The gradient spans the whole scroll height: expanding and collapsing a root in the middle
// changes that height, and the rows above the root show the same colours as after a full
// repaint (no seam), in both gradient modes.
TEST_F(WrapTreeTest, ExpandAndCollapseLeaveNoSeamInTheVerticalGradient)
{
    for (CWrapTree::BkMode mode : {CWrapTree::BkGradient, CWrapTree::BkBitmap}) {
        HTREEITEM item = Handle(GradientTreeWithManyRoots(mode));
        ASSERT_NE(item, (HTREEITEM)NULL);
        CRect row;
        ASSERT_TRUE(m_tree.GetItemRect(item, &row, FALSE));
        // The user opens and closes the root with the keys of the number pad.
        for (UINT key : {VK_ADD, VK_SUBTRACT}) {
            m_tree.SendMessage(WM_KEYDOWN, key, 0);
            m_tree.SendMessage(WM_KEYUP, key, 0xC0000001);
            ASSERT_EQ(key == VK_ADD, (m_tree.GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED) != 0);
            std::vector<COLORREF> shown, fresh;
            ShownAndFreshAbove(row.top, shown, fresh);
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown, fresh) << "mode " << mode << (key == VK_ADD ? ", expanded" : ", collapsed");
        }
        m_tree.DestroyWindow();
    }
}

// Return on a root toggles it through the tree itself, and a host opens and closes a root
// through its node: no seam either, though the control announces neither change.
TEST_F(WrapTreeTest, ExpandByReturnOrByTheNodeLeavesNoSeamInTheVerticalGradient)
{
    for (int road = 0; road < 2; ++road) {
        CWrapTreeNode* middle = GradientTreeWithManyRoots(CWrapTree::BkGradient);
        HTREEITEM item = Handle(middle);
        ASSERT_NE(item, (HTREEITEM)NULL);
        CRect row;
        ASSERT_TRUE(m_tree.GetItemRect(item, &row, FALSE));
        for (bool open : {true, false}) {
            if (road == 0) {
                m_tree.SendMessage(WM_KEYDOWN, VK_RETURN, 0);
                m_tree.SendMessage(WM_KEYUP, VK_RETURN, 0xC0000001);
            } else {
                middle->SetJunctionOpen(open);
            }
            ASSERT_EQ(open, (m_tree.GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED) != 0) << road;
            std::vector<COLORREF> shown, fresh;
            ShownAndFreshAbove(row.top, shown, fresh);
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown, fresh) << (road == 0 ? "Return" : "node") << (open ? ", expanded" : ", collapsed");
        }
        m_tree.DestroyWindow();
    }
}

struct HighlightCase {
    DWORD style;
    bool focused;
    COLORREF row;
};

class WrapTreeHighlight : public WrapTreeTest, public ::testing::WithParamInterface<HighlightCase> {
};

TEST_P(WrapTreeHighlight, SelectedRowIsOrangeWithFocusGreyWithShowSelAlwaysElseNotHighlighted)
{
    const HighlightCase& c = GetParam();
    CreateTree(c.style);
    CWrapTreeNode* node = AddRoot("markiert");
    m_tree.Select(node, TVGN_CARET);
    if (c.focused)
        m_tree.SetFocus();
    else
        m_parent.SetFocus();
    ASSERT_EQ(::GetFocus() == m_tree.m_hWnd, c.focused);
    RECT text;
    ASSERT_TRUE(m_tree.GetItemRect(m_tree.GetRootItem(), &text, TRUE));
    auto picture = PictureOf(m_tree);
    int y = (text.top + text.bottom) / 2;
    EXPECT_EQ(picture->at(picture->width() - 3, y), c.row);
    EXPECT_EQ(picture->at(picture->width() - 3, text.bottom + 3), kWhite);
}

INSTANTIATE_TEST_SUITE_P(Focus, WrapTreeHighlight,
                         ::testing::Values(HighlightCase{0, true, kOrange}, HighlightCase{TVS_SHOWSELALWAYS, false, kGrey},
                                           HighlightCase{0, false, kWhite}));

TEST_F(WrapTreeTest, ExpandTriangleIsDrawnLeftOfItemsWithChildren)
{
    CreateTree();
    CWrapTreeNode* parent = AddRoot("eltern");
    AddRoot("kind", 0, parent);
    AddRoot("allein");
    RECT withChild, alone;
    ASSERT_TRUE(m_tree.GetItemRect(m_tree.GetRootItem(), &withChild, TRUE));
    ASSERT_TRUE(m_tree.GetItemRect(m_tree.GetNextSiblingItem(m_tree.GetRootItem()), &alone, TRUE));
    auto picture = PictureOf(m_tree);
    const COLORREF black = RGB(0, 0, 0);
    // The triangle's 16 pixels end 3 pixels left of the text.
    RECT button = {withChild.left - 19, withChild.top, withChild.left - 3, withChild.bottom};
    RECT none = {alone.left - 19, alone.top, alone.left - 3, alone.bottom};
    EXPECT_GT(picture->Count(black, &button), 10);
    EXPECT_EQ(picture->Count(black, &none), 0);
}

} // namespace

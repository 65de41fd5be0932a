// The tree model: counting, lazy sorting with rewritten neighbour keys, item information and
// the walk by relations in depth-first order.
#include "TreeModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using Quorvel::UI::TREEMODELITEMINFO;

namespace {

DWORD g_seenParameter = 0;

int __cdecl CompareValue(CTreeItem* a, CTreeItem* b, DWORD parameter)
{
    g_seenParameter = parameter;
    return (int)a->m_dwValue - (int)b->m_dwValue;
}

TEST(TreeItemArray, SortingByTextRewritesTheNeighbourKeys)
{
    CCollTree tree;
    CTreeItem* b = AddItem(tree, NULL, "b");
    CTreeItem* c = AddItem(tree, NULL, "c");
    CTreeItem* a = AddItem(tree, NULL, "a");
    SortByText(tree.m_roots);
    EXPECT_EQ(Texts(tree.m_roots), "a,b,c");
    EXPECT_TRUE(tree.m_roots.m_bOrderValid);
    EXPECT_EQ(a->m_pPrevKey, nullptr);
    EXPECT_EQ(a->m_pNextKey, b->m_pKey);
    EXPECT_EQ(b->m_pPrevKey, a->m_pKey);
    EXPECT_EQ(b->m_pNextKey, c->m_pKey);
    EXPECT_EQ(c->m_pPrevKey, b->m_pKey);
    EXPECT_EQ(c->m_pNextKey, nullptr);
}

TEST(TreeItemArray, WithoutSortFlagsAnInvalidOrderIsReadUnsorted)
{
    CCollTree tree;
    AddItem(tree, NULL, "b");
    AddItem(tree, NULL, "a");
    SortByText(tree.m_roots, 0);
    EXPECT_EQ(Texts(tree.m_roots), "b,a");
    EXPECT_FALSE(tree.m_roots.m_bOrderValid);
}

TEST(TreeItemArray, OneElementIsLeftAloneAndMarkedValid)
{
    CCollTree tree;
    CTreeItem* only = AddItem(tree, NULL, "x");
    only->m_pPrevKey = (void*)0x1234;  // a key the sort must not touch
    SortByText(tree.m_roots);
    EXPECT_TRUE(tree.m_roots.Sort());
    EXPECT_TRUE(tree.m_roots.m_bOrderValid);
    EXPECT_EQ(only->m_pPrevKey, (void*)0x1234);
}

TEST(TreeItemArray, QuicksortOrdersManyValuesWithDuplicatesAndPassesTheFlags)
{
    std::mt19937 random(17);
    for (int size : {2, 3, 7, 50, 333}) {
        SCOPED_TRACE(size);
        CCollTree tree;
        std::vector<DWORD> values;
        for (int i = 0; i < size; ++i) {
            CTreeItem* item = AddItem(tree, NULL, "v");
            item->m_dwValue = random() % 40;
            values.push_back(item->m_dwValue);
        }
        tree.m_roots.m_pfnCompare = CompareValue;
        tree.m_roots.m_dwSortFlags = 0x3;
        tree.m_roots.m_bOrderValid = FALSE;
        std::sort(values.begin(), values.end());
        for (int i = 0; i < size; ++i)
            ASSERT_EQ(tree.m_roots.GetItem(i)->m_dwValue, values[i]);
        EXPECT_EQ(g_seenParameter, 0x13u);
        // Neighbour keys follow the array order.
        for (int i = 1; i < size; ++i)
            ASSERT_EQ(tree.m_roots.GetItem(i)->m_pPrevKey, tree.m_roots.GetItem(i - 1)->m_pKey);
    }
}

TEST(TreeItemArray, DeepCountAddsEveryChildArray)
{
    CCollTree tree;
    CTreeItem* r1 = AddItem(tree, NULL, "r1");
    CTreeItem* r2 = AddItem(tree, NULL, "r2");
    CTreeItem* c1 = AddItem(tree, r1, "c1");
    AddItem(tree, r1, "c2");
    AddItem(tree, c1, "g1");
    AddItem(tree, r2, "c3");
    EXPECT_EQ(tree.m_roots.GetItemCount(FALSE), 2);
    EXPECT_EQ(tree.m_roots.GetItemCount(TRUE), 6);
    EXPECT_EQ(r1->m_pChildren->GetItemCount(TRUE), 3);
    EXPECT_EQ(tree.m_roots.GetItem(2), nullptr);
    EXPECT_EQ(tree.m_roots.GetItem(-1), nullptr);
}

TEST(TreeItemArray, RunTimeClassesAreKnownByName)
{
    CObject* item = CRuntimeClass::CreateObject("CTreeItem");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->IsKindOf(RUNTIME_CLASS(CTreeItem)));
    delete item;
    CObject* array = CRuntimeClass::CreateObject("CTreeItemArray");
    ASSERT_NE(array, nullptr);
    EXPECT_TRUE(array->IsKindOf(RUNTIME_CLASS(CObArray)));
    delete array;
}

TEST(CollTree, ItemInformationReportsOnlyWhatIsSet)
{
    CCollTree tree;
    CTreeItem* plain = AddItem(tree, NULL, NULL);
    CTreeItem* full = AddItem(tree, NULL, "voll", 5, 77);
    full->m_dwValue = 9;
    full->m_nSelectedImage = 6;
    AddItem(tree, full, "kind");

    TREEMODELITEMINFO info;
    ASSERT_TRUE(tree.GetItemInfo(plain->m_pKey, &info));
    EXPECT_EQ(info.mask, (UINT)(TREEMODELITEMINFO::Key | TREEMODELITEMINFO::ChildCount));
    EXPECT_EQ(info.childCount, 0);

    ASSERT_TRUE(tree.GetItemInfo(full->m_pKey, &info));
    EXPECT_EQ(info.mask, 0x7Fu);
    EXPECT_EQ(info.value, 9u);
    EXPECT_STREQ(info.text, "voll");
    EXPECT_EQ(info.image, 5);
    EXPECT_EQ(info.selectedImage, 6);
    EXPECT_EQ(info.userValue, 77u);
    EXPECT_EQ(info.childCount, 1);

    EXPECT_FALSE(tree.GetItemInfo((void*)0x42, &info));
}

// Walks the whole model with one relation from a start key and lists the texts.
std::string Walk(CCollTree& tree, void* key, int relation)
{
    std::string texts;
    for (; key != NULL; key = tree.GetRelatedKey(key, relation))
        texts += std::string(texts.empty() ? "" : ",") + tree.FindItem(key)->m_pszText;
    return texts;
}

TEST(CollTree, DepthFirstWalksSortArraysLazilyAndEndAtTheLastItem)
{
    CCollTree tree;
    CTreeItem* r2 = AddItem(tree, NULL, "r2");
    CTreeItem* r1 = AddItem(tree, NULL, "r1");
    AddItem(tree, r1, "c2");
    CTreeItem* c1 = AddItem(tree, r1, "c1");
    AddItem(tree, c1, "g1");
    CTreeItem* last = AddItem(tree, r2, "c3");
    SortByText(tree.m_roots);
    SortByText(*r1->m_pChildren);

    EXPECT_EQ(Walk(tree, tree.GetFirstRootKey(), CCollTree::NextDepthFirst), "r1,c1,g1,c2,r2,c3");
    EXPECT_EQ(tree.GetRelatedKey(last->m_pKey, CCollTree::NextDepthFirst), nullptr);
    EXPECT_EQ(Walk(tree, last->m_pKey, CCollTree::PreviousDepthFirst), "c3,r2,c2,g1,c1,r1");
}

struct RelationCase {
    const char* from;
    int relation;
    const char* to;  // NULL: none
};

TEST(CollTree, RelatedItemsByCode)
{
    CCollTree tree;
    CTreeItem* r1 = AddItem(tree, NULL, "r1");
    CTreeItem* r2 = AddItem(tree, NULL, "r2");
    CTreeItem* c1 = AddItem(tree, r1, "c1");
    CTreeItem* c2 = AddItem(tree, r1, "c2");
    CTreeItem* items[] = {r1, r2, c1, c2};
    auto byText = [&](const char* text) -> void* {
        for (CTreeItem* item : items)
            if (std::string(item->m_pszText) == text)
                return item->m_pKey;
        return nullptr;
    };
    const RelationCase cases[] = {
        {"r1", 1, "c1"}, {"r2", 1, NULL}, {"c1", 3, "c2"}, {"c2", 3, NULL}, {"c2", 4, "r1"}, {"r1", 4, NULL},
        {"c2", 6, "c1"}, {"c1", 6, NULL}, {"r2", 5, "c2"}, {"c1", 5, "r1"}, {"c2", 2, "r2"}, {"r1", 7, NULL},
        {"r1", 0, NULL},
    };
    for (const RelationCase& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + std::to_string(c.relation));
        void* expected = c.to != NULL ? byText(c.to) : nullptr;
        EXPECT_EQ(tree.GetRelatedKey(byText(c.from), c.relation), expected);
    }
    EXPECT_EQ(tree.GetRelatedKey((void*)0x42, 1), nullptr);
}

TEST(CollTree, EmptyModelHasNoFirstRoot)
{
    CCollTree tree;
    EXPECT_EQ(tree.GetFirstRootKey(), nullptr);
}

} // namespace

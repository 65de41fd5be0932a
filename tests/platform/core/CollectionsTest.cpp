// Collections: array growth and editing, list POSITION walks, map lookups and iteration,
// and the archive form of their Serialize.
#include <gtest/gtest.h>
#include "ArchiveTestUtil.h"
#include <map>
#include <set>

namespace {

// Exposes the allocated capacity to check the grow-by rule.
class CCapacityArray : public CArray<int, int>
{
public:
    INT_PTR Capacity() const { return m_nMaxSize; }
};

std::vector<std::string> Walk(const CStringList& list)
{
    std::vector<std::string> out;
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;)
        out.push_back((LPCTSTR)list.GetNext(pos));
    return out;
}

std::vector<std::string> WalkBack(const CStringList& list)
{
    std::vector<std::string> out;
    for (POSITION pos = list.GetTailPosition(); pos != NULL;)
        out.push_back((LPCTSTR)list.GetPrev(pos));
    return out;
}

// An element that counts the live copies of itself, to see that a list constructs and
// destroys each element exactly once although its nodes live in blocks.
struct Counted
{
    static int s_live;
    int value;
    Counted(int v = 0) : value(v) { ++s_live; }
    Counted(const Counted& other) : value(other.value) { ++s_live; }
    Counted& operator=(const Counted& other) = default;
    ~Counted() { --s_live; }
};

int Counted::s_live = 0;

std::vector<int> Values(const CList<Counted, const Counted&>& list)
{
    std::vector<int> out;
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;)
        out.push_back(list.GetNext(pos).value);
    return out;
}

} // namespace

TEST(CollectionsTest, ListNodesFromBlocksHoldEachElementOnce)
{
    {
        // blocks of three nodes: ten elements take four blocks, freed nodes are taken again
        CList<Counted, const Counted&> list(3);
        std::vector<POSITION> positions;
        for (int i = 0; i < 10; ++i)
            positions.push_back(list.AddTail(Counted(i)));
        EXPECT_EQ(10, Counted::s_live);
        EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), Values(list));
        list.RemoveAt(positions[4]);
        list.RemoveAt(positions[0]);
        EXPECT_EQ(9, list.RemoveTail().value);
        EXPECT_EQ(7, Counted::s_live);
        list.AddHead(Counted(20));
        list.InsertAfter(positions[5], Counted(21));
        list.AddTail(Counted(22));
        EXPECT_EQ(10, Counted::s_live);
        EXPECT_EQ((std::vector<int>{20, 1, 2, 3, 5, 21, 6, 7, 8, 22}), Values(list));
        // emptied one by one, the list starts again from nothing
        while (!list.IsEmpty())
            list.RemoveHead();
        EXPECT_EQ(0, Counted::s_live);
        for (int i = 0; i < 5; ++i)
            list.AddHead(Counted(i));
        EXPECT_EQ((std::vector<int>{4, 3, 2, 1, 0}), Values(list));
        list.RemoveAll();
        EXPECT_EQ(0, Counted::s_live);
        EXPECT_EQ(NULL, list.GetHeadPosition());
        list.AddTail(Counted(30));
        list.AddTail(Counted(31));
        EXPECT_EQ((std::vector<int>{30, 31}), Values(list));
    }
    EXPECT_EQ(0, Counted::s_live);

    // a large list of texts: every text arrives and leaves intact
    CStringList texts(10);
    for (int i = 0; i < 1000; ++i) {
        CString text;
        text.Format("Text %d", i);
        texts.AddTail(text);
    }
    int i = 0;
    for (POSITION pos = texts.GetHeadPosition(); pos != NULL; ++i) {
        CString expected;
        expected.Format("Text %d", i);
        ASSERT_STREQ(expected, texts.GetNext(pos));
    }
    EXPECT_EQ(1000, i);
}

TEST(CollectionsTest, ArraySetSizeHonoursGrowBy)
{
    CCapacityArray a;
    a.SetSize(3, 10);
    EXPECT_EQ(3, a.GetSize());
    EXPECT_EQ(10, a.Capacity()); // the first block takes the grow-by size
    EXPECT_EQ(0, a[2]);          // new elements are value-initialised
    a.Add(7);
    EXPECT_EQ(10, a.Capacity());
    EXPECT_EQ(3, a.GetUpperBound());
    a.SetSize(11);
    EXPECT_EQ(20, a.Capacity());
    a.SetAtGrow(20, 5);
    EXPECT_EQ(30, a.Capacity());
    EXPECT_EQ(21, a.GetSize());
    EXPECT_EQ(5, a[20]);
    EXPECT_EQ(0, a[10]);
    a.SetSize(2);
    EXPECT_EQ(2, a.GetSize());
    a.FreeExtra();
    EXPECT_EQ(2, a.Capacity());
    a.RemoveAll();
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(0, a.Capacity());
}

TEST(CollectionsTest, ArrayDefaultGrowthIsGeometricAndBounded)
{
    CCapacityArray a;
    for (int i = 0; i < 1000; ++i)
        a.Add(i);
    EXPECT_EQ(1000, a.GetSize());
    EXPECT_GE(a.Capacity(), 1000);
    EXPECT_LE(a.Capacity(), 1000 + 1000 / 8 + 4);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(i, a[i]);
}

TEST(CollectionsTest, StringArrayInsertsRemovesAndCopies)
{
    CStringArray a;
    a.Add("b");
    a.Add(CString("d"));
    a.InsertAt(0, "a");
    a.InsertAt(2, "c", 2);
    a.InsertAt(10, "z");
    ASSERT_EQ(11, a.GetSize());
    EXPECT_STREQ("a", a[0]);
    EXPECT_STREQ("b", a[1]);
    EXPECT_STREQ("c", a[2]);
    EXPECT_STREQ("c", a[3]);
    EXPECT_STREQ("d", a[4]);
    EXPECT_STREQ("", a[5]);
    EXPECT_STREQ("z", a[10]);
    a.RemoveAt(3, 7);
    ASSERT_EQ(4, a.GetSize());
    EXPECT_STREQ("z", a.GetAt(3));
    a.Add(a[0]); // an element of the array itself, while it grows
    EXPECT_STREQ("a", a[4]);

    CStringArray b;
    b.Copy(a);
    b.Append(a);
    EXPECT_EQ(10, b.GetSize());
    EXPECT_STREQ("z", b[8]);
    CStringArray c;
    c.Add("x");
    b.InsertAt(1, &c);
    EXPECT_STREQ("x", b[1]);
    EXPECT_STREQ("b", b[2]);
    try {
        b.RemoveAt(10, 5);
        ADD_FAILURE() << "removal beyond the end";
    } catch (CInvalidArgException* e) {
        e->Delete();
    }
}

TEST(CollectionsTest, ListPositionsWalkBothWays)
{
    CStringList list;
    POSITION posB = list.AddTail("b");
    list.AddHead("a");
    list.AddTail("d");
    POSITION posC = list.InsertAfter(posB, "c");
    list.InsertBefore(list.GetHeadPosition(), "0");
    EXPECT_EQ((std::vector<std::string>{"0", "a", "b", "c", "d"}), Walk(list));
    EXPECT_EQ((std::vector<std::string>{"d", "c", "b", "a", "0"}), WalkBack(list));
    EXPECT_EQ(posC, list.Find("c"));
    EXPECT_EQ(NULL, list.Find("c", posC));
    EXPECT_EQ(posB, list.FindIndex(2));
    EXPECT_EQ(NULL, list.FindIndex(5));
    list.SetAt(posC, "C");
    list.RemoveAt(posB);
    EXPECT_STREQ("0", list.RemoveHead());
    EXPECT_STREQ("d", list.RemoveTail());
    EXPECT_EQ((std::vector<std::string>{"a", "C"}), Walk(list));
    EXPECT_STREQ("a", list.GetHead());
    EXPECT_STREQ("C", list.GetTail());

    CStringList other;
    other.AddTail("x");
    other.AddTail("y");
    list.AddHead(&other);
    list.AddTail(&other);
    EXPECT_EQ((std::vector<std::string>{"x", "y", "a", "C", "x", "y"}), Walk(list));
    list.RemoveAll();
    EXPECT_EQ(0, list.GetCount());
    EXPECT_EQ(NULL, list.GetHeadPosition());
}

TEST(CollectionsTest, PointerListRemovesDuringAWalk)
{
    int values[5] = {0, 1, 2, 3, 4};
    CPtrList list;
    for (int& v : values)
        list.AddTail(&v);
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;) {
        POSITION current = pos;
        int* p = (int*)list.GetNext(pos);
        if (*p % 2)
            list.RemoveAt(current);
    }
    ASSERT_EQ(3, list.GetCount());
    EXPECT_EQ(&values[4], list.GetTail());
}

TEST(CollectionsTest, MapsLookUpReplaceAndRemove)
{
    CMapStringToString map;
    map.SetAt("DE", "Deutschland");
    map["AT"] = "\xD6sterreich";
    map.SetAt("DE", "BRD");
    CString value;
    EXPECT_EQ(2, map.GetCount());
    ASSERT_TRUE(map.Lookup("DE", value));
    EXPECT_STREQ("BRD", value);
    EXPECT_FALSE(map.Lookup("de", value));
    EXPECT_TRUE(map.RemoveKey("DE"));
    EXPECT_FALSE(map.RemoveKey("DE"));
    EXPECT_EQ(1, map.GetCount());

    CMap<int, int, CString, const CString&> numbers;
    numbers.InitHashTable(7);
    for (int i = 0; i < 100; ++i)
        numbers[i * 16] = CString('x', i % 5);
    std::set<int> seen;
    POSITION pos = numbers.GetStartPosition();
    while (pos != NULL) {
        int key;
        CString text;
        numbers.GetNextAssoc(pos, key, text);
        EXPECT_EQ((key / 16) % 5, text.GetLength());
        seen.insert(key);
    }
    EXPECT_EQ(100u, seen.size());
    numbers.RemoveAll();
    EXPECT_TRUE(numbers.IsEmpty());
    EXPECT_EQ(NULL, numbers.GetStartPosition());
}

TEST(CollectionsTest, PointerMapsKeyByAddress)
{
    int a = 1, b = 2;
    CMapPtrToPtr map;
    map.SetAt(&a, &b);
    map.SetAt(&b, NULL);
    void* value = (void*)1;
    ASSERT_TRUE(map.Lookup(&a, value));
    EXPECT_EQ(&b, value);
    ASSERT_TRUE(map.Lookup(&b, value));
    EXPECT_EQ(NULL, value);
    EXPECT_FALSE(map.Lookup(&value, value));
    CMapWordToPtr words;
    words[7] = &a;
    EXPECT_TRUE(words.Lookup(7, value));
    EXPECT_EQ(&a, value);
}

TEST(CollectionsTest, SerializeWritesCountAndElements)
{
    CStringArray strings;
    strings.Add("a");
    strings.Add("");
    strings.Add(CString('q', 300));
    std::string bytes = StoreBytes([&](CArchive& ar) { strings.Serialize(ar); });
    EXPECT_EQ(Bytes({3, 0, 1, 'a', 0, 0xFF, 0x2C, 0x01}) + std::string(300, 'q'), bytes);
    CStringArray readStrings;
    readStrings.Add("alt");
    LoadBytes(bytes, [&](CArchive& ar) { readStrings.Serialize(ar); });
    ASSERT_EQ(3, readStrings.GetSize());
    EXPECT_STREQ("a", readStrings[0]);
    EXPECT_EQ(300, readStrings[2].GetLength());

    CWordArray words;
    words.Add(1);
    words.Add(0x0203);
    CDWordArray dwords;
    dwords.Add(0x04050607);
    CByteArray bytesArray;
    bytesArray.Add(9);
    bytes = StoreBytes([&](CArchive& ar) {
        words.Serialize(ar);
        dwords.Serialize(ar);
        bytesArray.Serialize(ar);
    });
    EXPECT_EQ(Bytes({2, 0, 1, 0, 3, 2, 1, 0, 7, 6, 5, 4, 1, 0, 9}), bytes);
    CWordArray readWords;
    CDWordArray readDwords;
    CByteArray readBytes;
    LoadBytes(bytes, [&](CArchive& ar) {
        readWords.Serialize(ar);
        readDwords.Serialize(ar);
        readBytes.Serialize(ar);
    });
    EXPECT_EQ(0x0203, readWords[1]);
    EXPECT_EQ(0x04050607u, readDwords[0]);
    EXPECT_EQ(9, readBytes[0]);

    CStringList list;
    list.AddTail("eins");
    list.AddTail("zwei");
    CMapStringToString map;
    map["k"] = "v";
    bytes = StoreBytes([&](CArchive& ar) {
        list.Serialize(ar);
        map.Serialize(ar);
    });
    EXPECT_EQ(Bytes({2, 0, 4}) + "eins" + Bytes({4}) + "zwei" + Bytes({1, 0, 1, 'k', 1, 'v'}), bytes);
    CStringList readList;
    CMapStringToString readMap;
    LoadBytes(bytes, [&](CArchive& ar) {
        readList.Serialize(ar);
        readMap.Serialize(ar);
    });
    EXPECT_EQ((std::vector<std::string>{"eins", "zwei"}), Walk(readList));
    CString v;
    EXPECT_TRUE(readMap.Lookup("k", v));
    EXPECT_STREQ("v", v);
}

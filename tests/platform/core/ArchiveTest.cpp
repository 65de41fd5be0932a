// CArchive: byte layout of values, counts, strings and object graphs, read back and
// checked against hand-made byte vectors; bad data raises the right CArchiveException.
#include <gtest/gtest.h>
#include "ArchiveTestUtil.h"

namespace {

class CArchPoint : public CObject
{
    DECLARE_SERIAL(CArchPoint)
public:
    CArchPoint(LONG x = 0, LONG y = 0) : m_x(x), m_y(y) {}
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_x << m_y;
        else
            ar >> m_x >> m_y;
    }
    LONG m_x, m_y;
};
IMPLEMENT_SERIAL(CArchPoint, CObject, 1)

// A class whose newer schema 3 still reads the schema 2 layout.
class CArchVersioned : public CObject
{
    DECLARE_SERIAL(CArchVersioned)
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << m_a << m_b;
        } else {
            m_nSchemaRead = ar.GetObjectSchema();
            ar >> m_a;
            if (m_nSchemaRead >= 3)
                ar >> m_b;
        }
    }
    WORD m_a = 0, m_b = 0;
    UINT m_nSchemaRead = 0;
};
IMPLEMENT_SERIAL(CArchVersioned, CObject, VERSIONABLE_SCHEMA | 3)

std::string Letters(size_t n)
{
    std::string s;
    for (size_t i = 0; i < n; ++i)
        s += (char)('a' + i % 26);
    return s;
}

struct StringCase
{
    size_t length;
    std::string prefix;
};

const StringCase kStringCases[] = {
    {0, Bytes({0x00})},
    {1, Bytes({0x01})},
    {254, Bytes({0xFE})},
    {255, Bytes({0xFF, 0xFF, 0x00})},
    {65533, Bytes({0xFF, 0xFD, 0xFF})},
    {65534, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
    {65535, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00})},
    {65536, Bytes({0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00})},
};

} // namespace

TEST(ArchiveTest, StringLengthPrefixesMatchTheFormat)
{
    for (const StringCase& c : kStringCases) {
        SCOPED_TRACE(c.length);
        std::string text = Letters(c.length);
        std::string bytes = StoreBytes([&](CArchive& ar) { ar << CString(text.c_str(), (int)text.size()); });
        EXPECT_EQ(c.prefix + text, bytes);

        CString read("vorher");
        LoadBytes(bytes, [&](CArchive& ar) { ar >> read; });
        ASSERT_EQ((int)c.length, read.GetLength());
        EXPECT_EQ(text, std::string(read, read.GetLength()));
    }
}

TEST(ArchiveTest, StringsKeepCodePage1252Bytes)
{
    std::string bytes = StoreBytes([](CArchive& ar) { ar << "Gr\xFC\xDF" "e \x80"; });
    EXPECT_EQ(Bytes({7}) + "Gr\xFC\xDF" "e \x80", bytes);
}

TEST(ArchiveTest, WideStringsAreReadAndConverted)
{
    // 0xFF 0xFFFE marks UTF-16 text; "Grüße €" has 7 characters
    std::string shortForm = Bytes({0xFF, 0xFE, 0xFF, 0x07, 'G', 0, 'r', 0, 0xFC, 0, 0xDF, 0, 'e', 0, ' ', 0, 0xAC, 0x20});
    CString read;
    LoadBytes(shortForm, [&](CArchive& ar) { ar >> read; });
    EXPECT_STREQ("Gr\xFC\xDF" "e \x80", read);

    std::string longText(300 * 2, '\0');
    for (int i = 0; i < 300; ++i)
        longText[2 * i] = 'x';
    std::string longForm = Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01}) + longText;
    LoadBytes(longForm, [&](CArchive& ar) { ar >> read; });
    EXPECT_EQ(CString('x', 300), read);
}

TEST(ArchiveTest, ValuesAreLittleEndianWithTheirOwnSizes)
{
    std::string bytes = StoreBytes([](CArchive& ar) {
        ar << (BYTE)0x01 << (WORD)0x0302 << (LONG)-2 << (DWORD)0x0A0B0C0D << 1.5f << 2.25 << (int)7 << (short)-1
           << 'Z' << true;
    });
    std::string expected = Bytes({0x01, 0x02, 0x03, 0xFE, 0xFF, 0xFF, 0xFF, 0x0D, 0x0C, 0x0B, 0x0A,
                                  0x00, 0x00, 0xC0, 0x3F,                          // 1.5f
                                  0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x40,  // 2.25
                                  0x07, 0x00, 0x00, 0x00, 0xFF, 0xFF, 'Z', 0x01});
    EXPECT_EQ(expected, bytes);

    BYTE by; WORD w; LONG l; DWORD dw; float f; double d; int i; short s; char ch; bool b;
    LoadBytes(bytes, [&](CArchive& ar) { ar >> by >> w >> l >> dw >> f >> d >> i >> s >> ch >> b; });
    EXPECT_EQ(1, by);
    EXPECT_EQ(0x0302, w);
    EXPECT_EQ(-2, l);
    EXPECT_EQ(0x0A0B0C0Du, dw);
    EXPECT_EQ(1.5f, f);
    EXPECT_EQ(2.25, d);
    EXPECT_EQ(7, i);
    EXPECT_EQ(-1, s);
    EXPECT_EQ('Z', ch);
    EXPECT_TRUE(b);
}

TEST(ArchiveTest, CountsUseAWordOrTheEscapeAndADword)
{
    const struct { DWORD count; std::string bytes; } cases[] = {
        {0, Bytes({0, 0})},
        {0xFFFE, Bytes({0xFE, 0xFF})},
        {0xFFFF, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0, 0})},
        {0x12345, Bytes({0xFF, 0xFF, 0x45, 0x23, 0x01, 0})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(c.bytes, StoreBytes([&](CArchive& ar) { ar.WriteCount(c.count); }));
        DWORD_PTR read = 0;
        LoadBytes(c.bytes, [&](CArchive& ar) { read = ar.ReadCount(); });
        EXPECT_EQ(c.count, read);
    }
}

TEST(ArchiveTest, ObjectListWritesClassTagsAndReferences)
{
    CArchPoint a(1, 2), b(3, 4);
    CObList list;
    list.AddTail(&a);
    list.AddTail(&b);
    list.AddTail(&a);
    list.AddTail((CObject*)NULL);
    std::string bytes = StoreBytes([&](CArchive& ar) { list.Serialize(ar); });

    std::string expected = Bytes({0x04, 0x00,                    // count
                                  0xFF, 0xFF, 0x01, 0x00, 0x0A, 0x00}) + "CArchPoint" +
                           Bytes({1, 0, 0, 0, 2, 0, 0, 0,        // a: index 2
                                  0x01, 0x80, 3, 0, 0, 0, 4, 0, 0, 0, // class index 1, b: index 3
                                  0x02, 0x00,                    // a again
                                  0x00, 0x00});                  // no object
    EXPECT_EQ(expected, bytes);

    CObList read;
    LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    ASSERT_EQ(4, read.GetCount());
    POSITION pos = read.GetHeadPosition();
    CArchPoint* p1 = DYNAMIC_DOWNCAST(CArchPoint, read.GetNext(pos));
    CArchPoint* p2 = DYNAMIC_DOWNCAST(CArchPoint, read.GetNext(pos));
    CObject* p3 = read.GetNext(pos);
    CObject* p4 = read.GetNext(pos);
    ASSERT_TRUE(p1 && p2);
    EXPECT_EQ(1, p1->m_x);
    EXPECT_EQ(2, p1->m_y);
    EXPECT_EQ(3, p2->m_x);
    EXPECT_EQ(4, p2->m_y);
    EXPECT_EQ(p1, p3);
    EXPECT_EQ(NULL, p4);
    delete p1;
    delete p2;
}

TEST(ArchiveTest, ManyObjectsSwitchToBigTags)
{
    const int kCount = 0x7FFF + 10;
    std::vector<CArchPoint> points(kCount);
    CObArray array;
    for (int i = 0; i < kCount; ++i) {
        points[i].m_x = i;
        array.Add(&points[i]);
    }
    array.Add(&points[kCount - 1]); // a reference beyond 0x7FFE
    std::string bytes = StoreBytes([&](CArchive& ar) { array.Serialize(ar); });
    // the last reference: big object tag, then the index (class 1, objects from 2)
    EXPECT_EQ(Bytes({0xFF, 0x7F}) + Bytes({(kCount + 1) & 0xFF, ((kCount + 1) >> 8) & 0xFF, 0, 0}),
              bytes.substr(bytes.size() - 6));

    CObArray read;
    LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    ASSERT_EQ(kCount + 1, read.GetSize());
    EXPECT_EQ(read[kCount - 1], read[kCount]);
    EXPECT_EQ(kCount - 1, ((CArchPoint*)read[kCount])->m_x);
    EXPECT_EQ(0x7FFE, ((CArchPoint*)read[0x7FFE])->m_x);
    for (INT_PTR i = 0; i < kCount; ++i)
        delete read[i];
}

TEST(ArchiveTest, VersionableSchemaReportsTheStoredSchema)
{
    std::string oldForm = Bytes({0xFF, 0xFF, 0x02, 0x00, 0x0E, 0x00}) + "CArchVersioned" + Bytes({0x34, 0x12});
    CArchVersioned* p = NULL;
    LoadBytes(oldForm, [&](CArchive& ar) { ar >> p; });
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(2u, p->m_nSchemaRead);
    EXPECT_EQ(0x1234, p->m_a);
    EXPECT_EQ(0, p->m_b);
    delete p;
}

TEST(ArchiveTest, BadDataRaisesTheMatchingCause)
{
    std::string header = Bytes({0xFF, 0xFF, 0x01, 0x00, 0x0A, 0x00});
    auto readPoint = [](CArchive& ar) {
        CArchPoint* p = NULL;
        ar >> p;
        delete p;
    };
    auto readString = [](CArchive& ar) {
        CString s;
        ar >> s;
    };
    const struct { const char* what; std::string bytes; std::function<void(CArchive&)> read; int cause; } cases[] = {
        {"unknown class", header + "CNoSuchCls", readPoint, CArchiveException::badClass},
        {"wrong schema", Bytes({0xFF, 0xFF, 0x02, 0x00, 0x0A, 0x00}) + "CArchPoint" + std::string(8, '\0'), readPoint,
         CArchiveException::badSchema},
        {"other class", Bytes({0xFF, 0xFF, 0x00, 0x00, 0x0B, 0x00}) + "CStringList" + Bytes({0, 0}), readPoint,
         CArchiveException::badClass},
        {"unknown class index", Bytes({0x05, 0x80}), readPoint, CArchiveException::badIndex},
        {"unknown object index", Bytes({0x03, 0x00}), readPoint, CArchiveException::badIndex},
        {"object cut short", header + "CArchPoint" + Bytes({1, 0, 0}), readPoint, CArchiveException::endOfFile},
        {"string cut short", Bytes({0x05, 'a', 'b'}), readString, CArchiveException::endOfFile},
        {"huge string cut short", Bytes({0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0x7F, 'a'}), readString,
         CArchiveException::endOfFile},
        {"empty file", std::string(), readString, CArchiveException::endOfFile},
        {"array count beyond the data", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 2, 0}),
         [](CArchive& ar) { CDWordArray a; a.Serialize(ar); }, CArchiveException::endOfFile},
        {"object array count beyond the data", Bytes({0xFF, 0xFF, 0x00, 0x00, 0x00, 0x40, 0, 0}),
         [](CArchive& ar) { CObArray a; a.Serialize(ar); }, CArchiveException::endOfFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.cause, LoadFailure(c.bytes, c.read));
    }
}

TEST(ArchiveTest, DirectionIsEnforced)
{
    TempDir dir;
    CFile file(dir.File("mode.bin").c_str(), CFile::modeCreate | CFile::modeReadWrite);
    CArchive store(&file, CArchive::store);
    WORD w;
    try {
        store >> w;
        FAIL() << "reading a storing archive";
    } catch (CArchiveException* e) {
        EXPECT_EQ(CArchiveException::writeOnly, e->m_cause);
        EXPECT_STREQ(file.GetFilePath(), e->m_strFileName);
        e->Delete();
    }
    store.Abort();
}

TEST(ArchiveTest, LargeDataPassesThroughTheBufferAndLoadingLeavesTheFileAtTheLogicalEnd)
{
    TempDir dir;
    {
        CFile file(dir.File("big.bin").c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        for (DWORD i = 0; i < 5000; ++i)
            ar << i;
    } // the archive flushes on destruction, before the file closes
    std::string bytes = dir.Read("big.bin");
    ASSERT_EQ(20000u, bytes.size());
    EXPECT_EQ(Bytes({0x87, 0x13, 0, 0}), bytes.substr(4999 * 4));

    CFile file(dir.File("big.bin").c_str(), CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    DWORD first, second;
    ar >> first >> second;
    ar.Close();
    EXPECT_EQ(0u, first);
    EXPECT_EQ(1u, second);
    EXPECT_EQ(8u, file.GetPosition());
}

TEST(ArchiveTest, TimesAreStoredAsSixtyFourBitSeconds)
{
    CTime t((__time64_t)0x0102030405LL);
    std::string bytes = StoreBytes([&](CArchive& ar) { ar << t << CTimeSpan(3600); });
    EXPECT_EQ(Bytes({0x05, 0x04, 0x03, 0x02, 0x01, 0, 0, 0, 0x10, 0x0E, 0, 0, 0, 0, 0, 0}), bytes);
    CTime read;
    CTimeSpan span;
    LoadBytes(bytes, [&](CArchive& ar) { ar >> read >> span; });
    EXPECT_EQ(t, read);
    EXPECT_EQ(3600, span.GetTotalSeconds());
}

TEST(ArchiveTest, TextLinesAreWrittenAsGivenAndReadWithoutTheirLineEnd)
{
    std::string bytes = StoreBytes([](CArchive& ar) {
        ar.WriteString("erste\r\n");
        ar.WriteString("zweite\nletzte");
    });
    EXPECT_EQ("erste\r\nzweite\nletzte", bytes);
    LoadBytes(bytes, [](CArchive& ar) {
        CString line;
        ASSERT_TRUE(ar.ReadString(line));
        EXPECT_STREQ("erste", line);
        char buffer[4];
        ASSERT_NE(nullptr, ar.ReadString(buffer, sizeof(buffer)));
        EXPECT_STREQ("zwe", buffer);
        ASSERT_TRUE(ar.ReadString(line));
        EXPECT_STREQ("ite", line);
        ASSERT_TRUE(ar.ReadString(line));
        EXPECT_STREQ("letzte", line);
        EXPECT_FALSE(ar.ReadString(line));
    });
}

namespace {

// The bytes of arrays nested levels deep: each array holds the next one, the innermost is
// empty (about four bytes a level).
std::string NestedArrayBytes(int levels)
{
    std::string bytes = Bytes({0xFF, 0xFF, 0x00, 0x00, 0x08, 0x00}) + "CObArray";
    for (int level = 1; level < levels; ++level)
        bytes += Bytes({0x01, 0x00, 0x01, 0x80}); // one element: an object of class index 1
    return bytes + Bytes({0x00, 0x00});
}

// Deletes an array and the arrays nested in it; returns how many levels there were.
int DeleteNested(CObject* pOb)
{
    int levels = 0;
    while (pOb != NULL) {
        CObArray* array = DYNAMIC_DOWNCAST(CObArray, pOb);
        CObject* inner = array != NULL && array->GetSize() > 0 ? array->GetAt(0) : NULL;
        delete pOb;
        pOb = inner;
        ++levels;
    }
    return levels;
}

} // namespace

// Objects nest through recursion: an archive of any depth is either read or refused with the
// archive exception, never left to exhaust the stack.
TEST(ArchiveTest, NestingBeyondTheLimitIsRefusedWhenLoading)
{
    const struct { int levels; int cause; } cases[] = {
        {1, -1}, {100, -1}, {1000, -1}, {1001, CArchiveException::genericException},
        {10000, CArchiveException::genericException}, {200000, CArchiveException::genericException},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levels);
        CObject* read = NULL;
        int cause = LoadFailure(NestedArrayBytes(c.levels), [&](CArchive& ar) { ar >> read; });
        EXPECT_EQ(c.cause, cause);
        if (cause == -1) {
            EXPECT_EQ(c.levels, DeleteNested(read));
        }
    }
}

TEST(ArchiveTest, NestingBeyondTheLimitIsRefusedWhenStoring)
{
    CObArray* outer = new CObArray;
    CObArray* innermost = outer;
    for (int level = 1; level < 1000; ++level) {
        CObArray* inner = new CObArray;
        innermost->Add(inner);
        innermost = inner;
    }
    std::string bytes = StoreBytes([&](CArchive& ar) { ar << outer; });
    EXPECT_EQ(NestedArrayBytes(1000), bytes) << "a thousand levels are written";

    innermost->Add(new CObArray);
    int cause = -1;
    try {
        StoreBytes([&](CArchive& ar) { ar << outer; });
    } catch (CArchiveException* e) {
        cause = e->m_cause;
        e->Delete();
    }
    EXPECT_EQ(CArchiveException::genericException, cause) << "what could not be read back is not written";
    EXPECT_EQ(1001, DeleteNested(outer));
}

// Classes with run-time information but without serialisation carry the schema 0xFFFF; an
// archive that names one with that schema must not make the loader create such an object.
TEST(ArchiveTest, ClassesWithoutSerialisationAreNeverCreated)
{
    for (const char* name : {"CWnd", "CDC", "CMenu", "CGdiObject", "CImageList"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(CRuntimeClass::FromName(name) != NULL);
        std::string bytes = Bytes({0xFF, 0xFF, 0xFF, 0xFF, (int)strlen(name), 0x00}) + name;
        CObject* read = NULL;
        EXPECT_EQ(CArchiveException::badClass, LoadFailure(bytes, [&](CArchive& ar) { ar >> read; }));
        EXPECT_TRUE(read == NULL);
        delete read;
        EXPECT_EQ(CArchiveException::badClass, LoadFailure(bytes, [&](CArchive& ar) { ar.ReadClass(); }));
    }
}

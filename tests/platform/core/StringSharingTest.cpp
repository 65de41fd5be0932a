// CString copies: they share one block of text until one of them is written; writes never
// reach the other copies, also through buffers, across threads and for large texts.
#include <gtest/gtest.h>
#include "core/core.h"
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace {

// True when the string alone holds its text: GetBuffer then keeps the text where it is.
bool HoldsItsTextAlone(CString& s)
{
    LPCTSTR before = s.GetString();
    LPTSTR buffer = s.GetBuffer();
    s.ReleaseBuffer();
    return buffer == before;
}

} // namespace

TEST(StringSharingTest, CopiesShareOneTextUntilWritten)
{
    CString original("Zahlung");
    CString copy(original);
    CString assigned;
    assigned = original;
    EXPECT_EQ(original.GetString(), copy.GetString());
    EXPECT_EQ(original.GetString(), assigned.GetString());
    EXPECT_EQ(original.GetString(), original.Mid(0).GetString());
    EXPECT_EQ(original.GetString(), original.Left(7).GetString());
    EXPECT_EQ(original.GetString(), original.Right(99).GetString());
    EXPECT_EQ(original.GetString(), (CString() + original).GetString());

    CString empty;
    CString emptyCopy(empty);
    EXPECT_EQ(empty.GetString(), emptyCopy.GetString());
    LPTSTR p = emptyCopy.GetBuffer(3);
    EXPECT_NE(empty.GetString(), p);
    strcpy(p, "abc");
    emptyCopy.ReleaseBuffer();
    EXPECT_STREQ("abc", emptyCopy);
    EXPECT_STREQ("", empty);
    EXPECT_EQ(0, empty.GetLength());
}

TEST(StringSharingTest, EveryWriteLeavesTheOtherCopiesAlone)
{
    const struct
    {
        const char* what;
        std::function<void(CString&)> write;
        const char* expected;
    } cases[] = {
        {"SetAt", [](CString& s) { s.SetAt(0, 'z'); }, "zahlung"},
        {"+= text", [](CString& s) { s += " 1"; }, "Zahlung 1"},
        {"+= string", [](CString& s) { s += CString("en"); }, "Zahlungen"},
        {"+= char", [](CString& s) { s += '!'; }, "Zahlung!"},
        {"Append counted", [](CString& s) { s.Append("sauftrag", 4); }, "Zahlungsauf"},
        {"AppendFormat", [](CString& s) { s.AppendFormat("%d", 7); }, "Zahlung7"},
        {"Format", [](CString& s) { s.Format("%s-%s", (LPCTSTR)s, (LPCTSTR)s); }, "Zahlung-Zahlung"},
        {"GetBuffer", [](CString& s) { s.GetBuffer()[1] = 'A'; s.ReleaseBuffer(); }, "ZAhlung"},
        {"GetBuffer larger", [](CString& s) { strcpy(s.GetBuffer(20) + 7, "sverkehr"); s.ReleaseBuffer(); },
         "Zahlungsverkehr"},
        {"GetBufferSetLength", [](CString& s) { s.GetBufferSetLength(3)[0] = 'M'; s.ReleaseBuffer(); }, "Mah"},
        {"ReleaseBuffer shorter", [](CString& s) { s.ReleaseBuffer(4); }, "Zahl"},
        {"ReleaseBuffer -1", [](CString& s) { s.ReleaseBuffer(-1); }, "Zahlung"},
        {"LockBuffer", [](CString& s) { s.LockBuffer()[0] = 'N'; s.UnlockBuffer(); }, "Nahlung"},
        {"Preallocate", [](CString& s) { s.Preallocate(100); s.GetBuffer()[6] = 'G'; s.ReleaseBuffer(); },
         "ZahlunG"},
        {"MakeUpper", [](CString& s) { s.MakeUpper(); }, "ZAHLUNG"},
        {"MakeLower", [](CString& s) { s.MakeLower(); }, "zahlung"},
        {"MakeReverse", [](CString& s) { s.MakeReverse(); }, "gnulhaZ"},
        {"Replace char", [](CString& s) { s.Replace('a', 'o'); }, "Zohlung"},
        {"Replace text", [](CString& s) { s.Replace("ung", "en"); }, "Zahlen"},
        {"Remove", [](CString& s) { s.Remove('u'); }, "Zahlng"},
        {"Insert", [](CString& s) { s.Insert(0, "Ein"); }, "EinZahlung"},
        {"Delete", [](CString& s) { s.Delete(1, 3); }, "Zung"},
        {"Truncate", [](CString& s) { s.Truncate(2); }, "Za"},
        {"TrimRight", [](CString& s) { s.TrimRight("gn"); }, "Zahlu"},
        {"TrimLeft", [](CString& s) { s.TrimLeft("Za"); }, "hlung"},
        {"Trim char", [](CString& s) { s.Trim('Z'); }, "ahlung"},
        {"assign text", [](CString& s) { s = "Lastschrift"; }, "Lastschrift"},
        {"assign own part", [](CString& s) { s = s.Mid(2, 3); }, "hlu"},
        {"assign own text", [](CString& s) { s = (LPCTSTR)s + 3; }, "lung"},
        {"SetString", [](CString& s) { s.SetString(s.GetString() + 1, 2); }, "ah"},
        {"Empty", [](CString& s) { s.Empty(); }, ""},
        {"FreeExtra", [](CString& s) { s.FreeExtra(); }, "Zahlung"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CString original("Zahlung");
        CString written(original);
        CString third;
        third = written;
        c.write(written);
        EXPECT_STREQ(c.expected, written);
        EXPECT_EQ((int)strlen(c.expected), written.GetLength());
        EXPECT_STREQ("Zahlung", original);
        EXPECT_EQ(7, original.GetLength());
        EXPECT_STREQ("Zahlung", third);
        EXPECT_EQ(original.GetString(), third.GetString());
    }
}

TEST(StringSharingTest, SelfAssignmentAndAppendingASharedText)
{
    CString s("Satz");
    CString& alias = s;
    s = alias;
    EXPECT_STREQ("Satz", s);
    s += alias;
    EXPECT_STREQ("SatzSatz", s);

    CString copy(s);
    s += copy;  // the appended text lies in the block being given up
    EXPECT_STREQ("SatzSatzSatzSatz", s);
    EXPECT_STREQ("SatzSatz", copy);

    CString shared(copy);
    copy.Append(shared.GetString() + 4, 4);
    EXPECT_STREQ("SatzSatzSatz", copy);
    EXPECT_STREQ("SatzSatz", shared);

    CString same(shared);
    shared = same;
    EXPECT_STREQ("SatzSatz", shared);
    EXPECT_EQ(same.GetString(), shared.GetString());
    shared.TrimLeft("Sa");  // moves the text of a shared block within itself
    EXPECT_STREQ("tzSatz", shared);
    EXPECT_STREQ("SatzSatz", same);
}

TEST(StringSharingTest, ReleaseBufferMeasuresTheOwnText)
{
    CString original("Konto");
    CString copy(original);
    LPTSTR p = copy.GetBuffer(10);
    EXPECT_NE(original.GetString(), p);
    strcpy(p, "Kto\0xyz");
    copy.ReleaseBuffer(-1);
    EXPECT_EQ(3, copy.GetLength());
    EXPECT_STREQ("Kto", copy);
    EXPECT_STREQ("Konto", original);

    CString full;
    memset(full.GetBufferSetLength(5), 'x', 5);
    full.ReleaseBuffer(-1);
    EXPECT_EQ(5, full.GetLength());
    EXPECT_STREQ("xxxxx", full);

    CString again(original);
    again.ReleaseBuffer();
    EXPECT_EQ(5, again.GetLength());
    again.ReleaseBuffer(2);
    EXPECT_STREQ("Ko", again);
    EXPECT_STREQ("Konto", original);
}

TEST(StringSharingTest, ALockedTextIsNeverShared)
{
    CString s("Satz");
    LPTSTR p = s.LockBuffer();
    CString copy(s);
    CString assigned;
    assigned = s;
    EXPECT_NE(p, copy.GetString());
    EXPECT_NE(p, assigned.GetString());
    p[0] = 's';
    EXPECT_STREQ("satz", s);
    EXPECT_STREQ("Satz", copy);
    EXPECT_STREQ("Satz", assigned);

    s = copy;  // a locked string keeps its own block
    EXPECT_EQ(p, s.GetString());
    EXPECT_NE(copy.GetString(), s.GetString());
    s.UnlockBuffer();
    CString later(s);
    EXPECT_EQ(s.GetString(), later.GetString());
}

TEST(StringSharingTest, CopiesMadeAndDroppedOnManyThreads)
{
    CString original("\xDC" "berweisung an M\xFCller, Rechnung 4711 vom 13.12.");
    const CString expected(original.GetString());
    std::vector<CString> handedOver(4000, original);
    std::atomic<int> started(0);
    std::atomic<int> failures(0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            std::vector<CString> mine(handedOver.begin() + t * 500, handedOver.begin() + (t + 1) * 500);
            ++started;
            for (int i = 0; i < 20000; ++i) {
                CString copy(original);
                CString second;
                second = copy;
                if (i % 3 == 0)
                    second += (char)('0' + t);
                if (copy != expected || (i % 3 == 0 ? second.GetLength() != expected.GetLength() + 1
                                                    : second.GetString() != original.GetString()))
                    ++failures;
                mine[i % mine.size()] = copy;
            }
        });
    }
    while (started < 8)
        std::this_thread::yield();
    handedOver.clear();  // dropped while the threads copy
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(0, failures.load());
    EXPECT_STREQ(expected, original);
    EXPECT_TRUE(HoldsItsTextAlone(original));
}

TEST(StringSharingTest, LargeTextsShareAndSplitOnWrite)
{
    const int kLength = 8 * 1024 * 1024;
    CString big('a', kLength);
    CString copy(big);
    EXPECT_EQ(big.GetString(), copy.GetString());
    copy.SetAt(kLength - 1, 'z');
    EXPECT_EQ(kLength, copy.GetLength());
    EXPECT_EQ('z', copy[kLength - 1]);
    EXPECT_EQ('a', big[kLength - 1]);
    EXPECT_EQ(0, memcmp(big.GetString(), copy.GetString(), kLength - 1));

    std::vector<CString> snapshots;
    CString growing;
    for (int i = 0; i < 200000; ++i) {
        growing += (char)('A' + i % 26);
        if (i % 20000 == 0)
            snapshots.push_back(growing);
    }
    ASSERT_EQ(10u, snapshots.size());
    for (size_t k = 0; k < snapshots.size(); ++k) {
        int length = (int)k * 20000 + 1;
        EXPECT_EQ(length, snapshots[k].GetLength());
        EXPECT_EQ(0, memcmp(snapshots[k].GetString(), growing.GetString(), length));
        EXPECT_EQ('\0', snapshots[k].GetString()[length]);
    }
}

TEST(StringSharingTest, TextsOfEveryLengthKeepTheirOwnBytes)
{
    // Texts from empty to beyond the small blocks, written to their full length in turn, so
    // that a block too small for its text would overwrite a neighbour.
    std::vector<CString> texts;
    for (int length = 0; length <= 300; ++length)
        texts.push_back(CString((char)('a' + length % 26), length));
    for (int round = 0; round < 3; ++round) {
        for (size_t i = round; i < texts.size(); i += 3) {
            CString copy(texts[i]);
            texts[i] += (char)('A' + round);
            texts[i].MakeReverse();
            EXPECT_EQ((int)i, copy.GetLength());
        }
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ((int)i + 1, texts[i].GetLength());
        EXPECT_EQ((char)('A' + i % 3), texts[i][0]);
        EXPECT_EQ(CString((char)('a' + i % 26), (int)i), texts[i].Mid(1));
    }
}

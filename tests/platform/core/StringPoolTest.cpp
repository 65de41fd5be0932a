// CString text blocks of every length around the pool sizes: built at once, grown character by
// character and through buffers, freed and taken again, and across threads; no text ever
// reaches another. The fixed-size allocator beneath them.
#include <gtest/gtest.h>
#include "core/core.h"
#include "core/fixedalloc.h"
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string Muster(int laenge, int saat)
{
    std::string text;
    for (int i = 0; i < laenge; ++i)
        text += static_cast<char>('A' + (i * 7 + saat) % 26);
    return text;
}

} // namespace

TEST(StringPoolTest, EveryLengthAroundThePoolSizesKeepsItsText)
{
    std::vector<CString> ganze, gewachsene;
    for (int laenge = 0; laenge <= 300; ++laenge) {
        std::string text = Muster(laenge, laenge);
        ganze.emplace_back(text.c_str());
        CString gewachsen;
        for (char c : text)
            gewachsen += c;
        gewachsene.push_back(gewachsen);
    }
    // every second text freed, the blocks taken again by texts of other lengths
    std::vector<CString> neue;
    for (int laenge = 0; laenge <= 300; laenge += 2) {
        ganze[laenge].Empty();
        gewachsene[laenge] = "x";
        neue.emplace_back(Muster(300 - laenge, 1).c_str());
    }
    for (int laenge = 1; laenge <= 300; laenge += 2) {
        ASSERT_STREQ(Muster(laenge, laenge).c_str(), ganze[laenge]) << laenge;
        ASSERT_STREQ(Muster(laenge, laenge).c_str(), gewachsene[laenge]) << laenge;
    }
    for (size_t i = 0; i < neue.size(); ++i)
        ASSERT_STREQ(Muster(300 - static_cast<int>(2 * i), 1).c_str(), neue[i]) << i;
}

TEST(StringPoolTest, BufferFilledToTheRoomAskedForEndsThere)
{
    // blocks of each pool size filled to their end with other characters are freed first,
    // so that the new buffers are taken from them
    for (int laenge = 1; laenge <= 300; ++laenge) {
        {
            std::vector<CString> vorher;
            for (int voll : {19, 51, 115, 243})
                vorher.emplace_back(CString('y', voll));
        }
        CString s;
        LPTSTR p = s.GetBuffer(laenge);
        memset(p, 'x', laenge);
        s.ReleaseBuffer();
        ASSERT_EQ(laenge, s.GetLength()) << laenge;
        ASSERT_EQ(std::string(laenge, 'x'), std::string(s)) << laenge;
    }
}

TEST(StringPoolTest, TextsMadeAndFreedOnManyThreads)
{
    std::mutex sperre;
    std::vector<CString> geteilt;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &sperre, &geteilt] {
            std::vector<CString> eigene;
            for (int i = 0; i < 20000; ++i) {
                int laenge = (i * 37 + t * 11) % 280;
                eigene.emplace_back(Muster(laenge, t).c_str());
                if (i % 50 == 0) {
                    // copies freed on another thread than the one that made the text
                    std::lock_guard<std::mutex> lock(sperre);
                    geteilt.push_back(eigene.back());
                    if (geteilt.size() > 100)
                        geteilt.erase(geteilt.begin());
                }
                if (i % 3 == 0) {
                    std::swap(eigene[(i * 13) % eigene.size()], eigene.back());
                    eigene.pop_back();
                }
            }
            for (const CString& s : eigene) {
                std::string text(s);
                ASSERT_EQ(Muster(static_cast<int>(text.size()), t), text);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (const CString& s : geteilt) {
        std::string text(s);
        bool vonEinemThread = false;
        for (int t = 0; t < 4; ++t)
            vonEinemThread = vonEinemThread || Muster(static_cast<int>(text.size()), t) == text;
        EXPECT_TRUE(vonEinemThread) << text;
    }
}

TEST(FixedAllocTest, BlocksAreAlignedApartAndTakenAgain)
{
    static CFixedAlloc speicher(13);
    EXPECT_EQ(16u, speicher.GetBlockSize());
    // more blocks than one chunk holds: each is aligned for doubles and keeps what it holds
    std::vector<unsigned char*> bloecke;
    for (int i = 0; i < 10000; ++i) {
        unsigned char* p = static_cast<unsigned char*>(speicher.Alloc());
        ASSERT_NE(nullptr, p);
        ASSERT_EQ(0u, reinterpret_cast<uintptr_t>(p) % 8);
        memset(p, i & 0xFF, 16);
        bloecke.push_back(p);
    }
    for (int i = 0; i < 10000; ++i)
        for (int k = 0; k < 16; ++k)
            ASSERT_EQ(i & 0xFF, bloecke[i][k]) << i;
    speicher.Free(bloecke[500]);
    speicher.Free(bloecke[20]);
    EXPECT_EQ(bloecke[20], speicher.Alloc());
    EXPECT_EQ(bloecke[500], speicher.Alloc());
    for (unsigned char* p : bloecke)
        speicher.Free(p);
}

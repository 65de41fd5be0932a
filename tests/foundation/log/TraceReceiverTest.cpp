// The receiver target: named shared-memory blocks announced to the viewer's window.
#include "foundation/trace/ExtTraceData.h"

#include "SecondProcess.h"
#include "TraceOutputs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const UINT RECEIVER_MESSAGE = 0x1FFF;

struct Delivery {
    WPARAM wParam;
    LPARAM lParam;
    std::string block; // the block's first 255 bytes as read while the message was handled
    bool blockFound;
};

std::vector<Delivery> s_deliveries;

std::string ReadBlock(LPARAM counter, bool* found)
{
    std::string name = std::to_string((long)counter);
    HANDLE block = ::OpenFileMappingA(FILE_MAP_READ, FALSE, name.c_str());
    *found = block != NULL;
    if (block == NULL)
        return std::string();
    const char* view = (const char*)::MapViewOfFile(block, FILE_MAP_READ, 0, 0, 0);
    MEMORY_BASIC_INFORMATION info = {};
    ::VirtualQuery(view, &info, sizeof(info));
    std::string bytes(view, info.RegionSize < 4096 ? info.RegionSize : 4096);
    ::UnmapViewOfFile(view);
    ::CloseHandle(block);
    return bytes;
}

LRESULT CALLBACK ReceiverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == RECEIVER_MESSAGE) {
        Delivery delivery = {wParam, lParam, std::string(), false};
        delivery.block = ReadBlock(lParam, &delivery.blockFound);
        s_deliveries.push_back(delivery);
        return 0;
    }
    return ::DefWindowProcA(window, message, wParam, lParam);
}

// A second process: another traced program that posts traces to a receiver of its own, which
// reads none of them, so that their blocks hold their names. Arguments: the number of traces,
// the event it sets once they are posted, the event it waits for before it ends.
int PostAndHoldBlocks(const std::vector<std::string>& arguments)
{
    if (arguments.size() != 3)
        return -1;
    std::string title = "Ausgabe - Halter " + std::to_string(::GetCurrentProcessId());
    HWND receiver = ::CreateWindowA("STATIC", title.c_str(), WS_OVERLAPPED, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    HANDLE posted = ::OpenEventA(EVENT_MODIFY_STATE, FALSE, arguments[1].c_str());
    HANDLE release = ::OpenEventA(SYNCHRONIZE, FALSE, arguments[2].c_str());
    if (receiver == NULL || posted == NULL || release == NULL)
        return -2;
    CExtTraceData::SetReciever(title.c_str());
    CExtTraceData sink(QV_TRACE_RECEIVER);
    sink.SetSendMode(1);
    for (int i = std::stoi(arguments[0]); i > 0; --i)
        sink.WriteString("wartet");
    ::SetEvent(posted);
    DWORD waited = ::WaitForSingleObject(release, 60000);
    ::CloseHandle(posted);
    ::CloseHandle(release);
    return waited == WAIT_OBJECT_0 ? 0 : -3;
}

const bool s_registered = RegisterSecondProcess("empfaengerbloecke", PostAndHoldBlocks);

class TraceReceiverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Block names are session-wide, and the blocks a test posts keep their names until its
        // process ends: one process with receiver tests at a time, until it has ended.
        HoldUntilTheProcessEnds("QvTestReceiverBlockNames");
        s_deliveries.clear();
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = ReceiverProc;
        windowClass.hInstance = ::GetModuleHandleA(NULL);
        windowClass.lpszClassName = "QvTraceReceiverTest";
        ::RegisterClassA(&windowClass);
        m_title = "Ausgabe - Test " + std::to_string(::GetCurrentProcessId());
        m_window = ::CreateWindowA("QvTraceReceiverTest", m_title.c_str(), WS_OVERLAPPED, 0, 0, 10, 10, NULL, NULL,
                                   ::GetModuleHandleA(NULL), NULL);
        ASSERT_NE(m_window, (HWND)NULL);
        m_savedReceiver = CExtTraceData::sm_strReciever;
        CExtTraceData::SetReciever(m_title.c_str());
    }
    void TearDown() override
    {
        CExtTraceData::SetReciever(m_savedReceiver);
        ::DestroyWindow(m_window);
    }

    std::string m_title;
    HWND m_window = NULL;
    CString m_savedReceiver;
};

} // namespace

TEST_F(TraceReceiverTest, SentTextsArriveInBlocksNamedByTheCounter)
{
    CExtTraceData sink(QV_TRACE_RECEIVER);
    sink.WriteString("erste Meldung");
    sink.WriteString("zweite");
    ASSERT_EQ(s_deliveries.size(), 2u);
    EXPECT_EQ(s_deliveries[0].wParam, 0u);
    EXPECT_EQ(s_deliveries[0].lParam, 2);
    EXPECT_EQ(s_deliveries[1].lParam, 3);
    ASSERT_TRUE(s_deliveries[0].blockFound);
    // The text, zero-filled to the block's 255 bytes.
    EXPECT_EQ(s_deliveries[0].block.substr(0, 255), std::string("erste Meldung") + std::string(242, '\0'));
    EXPECT_EQ(s_deliveries[1].block.substr(0, 7), std::string("zweite") + '\0');

    // Sent blocks are gone once the receiver has answered.
    bool found = true;
    ReadBlock(2, &found);
    EXPECT_FALSE(found);
}

TEST_F(TraceReceiverTest, LongTextsGetABlockOfTheirLength)
{
    std::string text(700, 'L');
    CExtTraceData sink(QV_TRACE_RECEIVER);
    sink.SetMessageID(WM_APP + 7);
    sink.WriteString("falsche Nachricht");
    EXPECT_TRUE(s_deliveries.empty());
    sink.SetMessageID(RECEIVER_MESSAGE);
    sink.WriteString(text.c_str());
    ASSERT_EQ(s_deliveries.size(), 1u);
    EXPECT_EQ(s_deliveries[0].lParam, 3);
    EXPECT_EQ(s_deliveries[0].block.substr(0, 700), text);
}

TEST_F(TraceReceiverTest, PostedBlocksStayUntilTheReceiverReadsThem)
{
    CExtTraceData sink(QV_TRACE_RECEIVER);
    sink.SetSendMode(1);
    sink.WriteString("gepostet");
    EXPECT_TRUE(s_deliveries.empty());
    MSG message;
    while (::PeekMessageA(&message, m_window, 0, 0, PM_REMOVE))
        ::DispatchMessageA(&message);
    ASSERT_EQ(s_deliveries.size(), 1u);
    EXPECT_EQ(s_deliveries[0].lParam, 2);
    ASSERT_TRUE(s_deliveries[0].blockFound);
    EXPECT_EQ(s_deliveries[0].block.substr(0, 9), std::string("gepostet") + '\0');
}

// Each posted trace holds a block open for the receiver; a long run keeps only the newest ones,
// so the blocks of a traced run do not grow without limit.
TEST_F(TraceReceiverTest, PostedBlocksAreKeptForTheNewestTracesOnly)
{
    const int traces = 3000;
    const int kept = 1024;
    CExtTraceData sink(QV_TRACE_RECEIVER);
    sink.SetSendMode(1);
    for (int i = 0; i < traces; ++i)
        sink.WriteString(("Zeile " + std::to_string(i)).c_str());
    MSG message;
    while (::PeekMessageA(&message, m_window, 0, 0, PM_REMOVE))
        ::DispatchMessageA(&message);
    ASSERT_EQ(s_deliveries.size(), (size_t)traces);
    // The blocks named in the messages (from 2 on, past names that earlier tests of this process
    // still hold): the newest are open, then and now, the older ones closed.
    for (int i = 0; i < traces; ++i) {
        bool open = false;
        ReadBlock(s_deliveries[i].lParam, &open);
        ASSERT_EQ(open, i >= traces - kept) << i;
        ASSERT_EQ(s_deliveries[i].blockFound, open) << i;
        if (open) {
            EXPECT_EQ(s_deliveries[i].block.substr(0, 12), "Zeile " + std::to_string(i) + std::string(2, '\0'));
        }
    }
}

TEST_F(TraceReceiverTest, ABlockNameStillInUseIsSkipped)
{
    // A block "2" of another sink still waits for its reader.
    HANDLE pending = ::CreateFileMappingA(INVALID_HANDLE_VALUE, NULL, PAGE_READWRITE, 0, 255, "2");
    ASSERT_NE(pending, (HANDLE)NULL);
    char* view = (char*)::MapViewOfFile(pending, FILE_MAP_WRITE, 0, 0, 0);
    strcpy(view, "wartet");
    CExtTraceData sink(QV_TRACE_RECEIVER);
    sink.WriteString("neu");
    ASSERT_EQ(s_deliveries.size(), 1u);
    EXPECT_EQ(s_deliveries[0].lParam, 3);
    EXPECT_EQ(s_deliveries[0].block.substr(0, 4), std::string("neu") + '\0');
    EXPECT_STREQ(view, "wartet");
    ::UnmapViewOfFile(view);
    ::CloseHandle(pending);
}

// Another program's blocks, still waiting for its receiver, hold many more names than a sink
// used to try: a new sink skips all of them and still reaches its receiver.
TEST_F(TraceReceiverTest, NamesHeldByAnotherProgramAreSkippedHoweverMany)
{
    const int held = 100;
    const std::string prefix = "QvTestEmpfaengerbloecke" + std::to_string(::GetCurrentProcessId());
    HANDLE posted = ::CreateEventA(NULL, TRUE, FALSE, (prefix + "Gepostet").c_str());
    HANDLE release = ::CreateEventA(NULL, TRUE, FALSE, (prefix + "Ende").c_str());
    HANDLE other = StartSecondProcess("empfaengerbloecke", {std::to_string(held), prefix + "Gepostet", prefix + "Ende"});
    bool holding = other != NULL && ::WaitForSingleObject(posted, 60000) == WAIT_OBJECT_0;
    CExtTraceData sink(QV_TRACE_RECEIVER);
    if (holding)
        sink.WriteString("neu");
    ::SetEvent(release);
    if (other != NULL) {
        EXPECT_EQ(EndSecondProcess(other, 60000), 0u);
    }
    ::CloseHandle(posted);
    ::CloseHandle(release);
    ASSERT_TRUE(holding) << "the other program did not post its traces";
    ASSERT_EQ(s_deliveries.size(), 1u);
    // Names 2 to held + 1, or later ones where this process's earlier tests still hold some.
    EXPECT_GE(s_deliveries[0].lParam, held + 2);
    ASSERT_TRUE(s_deliveries[0].blockFound);
    EXPECT_EQ(s_deliveries[0].block.substr(0, 4), std::string("neu") + '\0');
}

TEST_F(TraceReceiverTest, WithoutTheReceiverBitOrWindowNothingIsDelivered)
{
    CExtTraceData sink(QV_TRACE_CLIPBOARD | QV_TRACE_DEBUGGER);
    sink.WriteString("nicht an den Betrachter");
    EXPECT_TRUE(s_deliveries.empty());

    CExtTraceData::SetReciever("Kein solches Fenster");
    CExtTraceData receiverSink(QV_TRACE_RECEIVER);
    EXPECT_EQ(receiverSink.WriteString("ins Leere"), 0);
    EXPECT_TRUE(s_deliveries.empty());
}

TEST_F(TraceReceiverTest, ABlockThatCannotBeCreatedSwitchesTheReceiverOff)
{
    // Other kinds of objects hold the names of the sink's first blocks (names that an earlier
    // posted block still holds are skipped by the sink anyway).
    std::vector<HANDLE> blockers;
    for (int name = 2; name <= 10; ++name) {
        HANDLE blocker = ::CreateMutexA(NULL, FALSE, std::to_string(name).c_str());
        if (blocker != NULL)
            blockers.push_back(blocker);
    }
    ASSERT_FALSE(blockers.empty());
    CExtTraceData sink(QV_TRACE_RECEIVER | QV_TRACE_CLIPBOARD);
    EXPECT_EQ(sink.WriteString("geht nicht"), 0);
    for (HANDLE blocker : blockers)
        ::CloseHandle(blocker);
    sink.WriteString("bleibt aus");
    EXPECT_TRUE(s_deliveries.empty());
}

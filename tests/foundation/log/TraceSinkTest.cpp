// The trace sinks: clipboard text, debugger output, trace file, receiver window and formats.
#include "foundation/trace/ExtTraceClipboardData.h"
#include "foundation/trace/ExtTraceData.h"

#include "TempDir.h"
#include "TraceOutputs.h"

#include <gtest/gtest.h>

namespace {

// The test expects this id to load the expected text and 30599 to add nothing.
const UINT RESOURCE_STRING = 30500;

class TraceSinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The file name and receiver are process-wide, so SetUp saves them and TearDown restores
        // them after each test changes them.
        EmptyTheClipboard();
        m_savedName = CExtTraceData::GetFileName();
        m_savedReceiver = CExtTraceData::sm_strReciever;
    }
    void TearDown() override
    {
        CExtTraceData::SetFileName(m_savedName);
        CExtTraceData::SetReciever(m_savedReceiver);
    }

    // The clipboard text a fresh clipboard sink collects from write.
    template <typename Write> std::string Collected(Write write)
    {
        EmptyTheClipboard();
        {
            // The sink is destroyed at the end of this scope, which hands its text to the
            // clipboard before it is read.
            CExtTraceData sink(QV_TRACE_CLIPBOARD);
            write(sink);
        }
        return ClipboardText(CF_TEXT);
    }

    // As a member, the lock is taken before SetUp runs and is released only after TearDown, so the
    // whole test holds the shared clipboard.
    SessionLock m_clipboardLock{"QvTestClipboardLock"};
    TempDir m_dir;
    CString m_savedName;
    CString m_savedReceiver;
};

} // namespace

TEST_F(TraceSinkTest, ClipboardTextIsCollectedAndHandedOverOnClose)
{
    CExtTraceData sink; // clipboard only
    sink.WriteString("erste Zeile\n");
    sink.WriteString("");
    // Empty and NULL texts add nothing to the collected text.
    sink.WriteString((const char*)NULL);
    sink.WriteString("zweite");
    EXPECT_EQ(ClipboardText(CF_TEXT), "<none>");
    sink.Close();
    EXPECT_EQ(ClipboardText(CF_TEXT), "erste Zeile\nzweite");

    // After Close the sink starts a new text.
    sink.WriteString("neu");
    sink.Close();
    EXPECT_EQ(ClipboardText(CF_TEXT), "neu");
}

TEST_F(TraceSinkTest, ClipboardCollectionStopsAfterTheTextThatPassesOneMebibyte)
{
    std::string text(1000, 'x');
    std::string collected = Collected([&](CExtTraceData& sink) {
        for (int index = 0; index < 2000; ++index) {
            text[0] = (char)('A' + index % 26);
            sink.WriteString(text.c_str());
        }
    });
    // 1048 texts fit into 1 MiB with their zero; the 1049th doubles the block beyond it and is kept.
    ASSERT_EQ(collected.size(), 1049u * 1000u);
    // Index 1048000 is the first character of text number 1048, whose letter is 'A' + 1048 % 26,
    // which is 'I'.
    EXPECT_EQ(collected[1048 * 1000], (char)('A' + 1048 % 26));
    EXPECT_EQ(collected.substr(1000, 1000), std::string(1, 'B') + std::string(999, 'x'));
}

TEST_F(TraceSinkTest, AFirstTextLongerThanTheFirstBlockIsKeptWhole)
{
    // 5000 bytes go in as one piece right after a short first text.
    std::string text(5000, 'q');
    EXPECT_EQ(Collected([&](CExtTraceData& sink) {
                  sink.WriteString("kurz");
                  sink.WriteString(text.c_str());
              }),
              "kurz" + text);
}

TEST_F(TraceSinkTest, ReducedSinkPutsOemTextOnTheClipboardWhenDestroyed)
{
    {
        // This sink puts its text on the clipboard as CF_OEMTEXT only when it is destroyed, and a
        // NULL text adds nothing.
        CExtTraceClipboardData sink(QV_TRACE_CLIPBOARD);
        sink.SendOut("eins ");
        sink.SendOut(NULL);
        sink.SendOut("zwei");
        EXPECT_EQ(ClipboardText(CF_OEMTEXT), "<none>");
    }
    EXPECT_EQ(ClipboardText(CF_OEMTEXT), "eins zwei");
}

TEST_F(TraceSinkTest, DebuggerTargetSendsEachTextToTheDebugOutput)
{
    DebugOutputCatcher catcher;
    {
        CExtTraceData sink(QV_TRACE_DEBUGGER);
        sink.WriteString("an den Debugger");
        sink.FormatString("Wert %d", 42);
        CExtTraceClipboardData reduced(QV_TRACE_DEBUGGER);
        reduced.SendOut("reduziert");
    }
    // The catcher only sees debug strings that arrive as exceptions, so the test is skipped when
    // none do.
    if (catcher.Texts().empty())
        GTEST_SKIP() << "this system does not pass debug strings through exceptions";
    EXPECT_EQ(catcher.Texts(), (std::vector<std::string>{"an den Debugger", "Wert 42", "reduziert"}));
    EXPECT_EQ(ClipboardText(CF_TEXT), "<none>");
}

TEST_F(TraceSinkTest, OnlyTheChosenTargetsAreServed)
{
    DebugOutputCatcher catcher;
    CExtTraceData::SetFileName(m_dir.File("nicht.txt").c_str());
    {
        CExtTraceData sink(QV_TRACE_CLIPBOARD);
        sink.WriteString("nur Zwischenablage");
    }
    EXPECT_EQ(ClipboardText(CF_TEXT), "nur Zwischenablage");
    // gtest builds the failure message only when the check fails, and Texts()[0] exists exactly
    // then.
    EXPECT_TRUE(catcher.Texts().empty()) << catcher.Texts()[0];
    EXPECT_EQ(::GetFileAttributesA(m_dir.File("nicht.txt").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(TraceSinkTest, FileTargetAppendsLinesToTheTraceFile)
{
    // The file already has a line, so the expectations show that the sink appends.
    m_dir.Write("trace.txt", "vorher\r\n");
    CExtTraceData::SetFileName(m_dir.File("trace.txt").c_str());
    {
        CExtTraceData sink(QV_TRACE_FILE);
        EXPECT_EQ(sink.WriteString("eins"), 0);
        // A trailing line feed gives no empty line; each text ends with a single CR LF.
        EXPECT_EQ(sink.WriteString("zwei\n"), 0);
        sink.FormatString("%s-%d", "drei", 3);
        // Flush makes the lines visible while the sink lives; "vier" reaches the file only when
        // the sink is destroyed.
        sink.Flush();
        EXPECT_EQ(m_dir.Read("trace.txt"), "vorher\r\neins\r\nzwei\r\ndrei-3\r\n");
        sink.WriteString("vier");
    }
    EXPECT_EQ(m_dir.Read("trace.txt"), "vorher\r\neins\r\nzwei\r\ndrei-3\r\nvier\r\n");
    EXPECT_EQ(ClipboardText(CF_TEXT), "<none>");
}

TEST_F(TraceSinkTest, AFileThatCannotBeOpenedSwitchesTheFileTargetOff)
{
    CExtTraceData::SetFileName(m_dir.File("fehlt\\trace.txt").c_str());
    CExtTraceData sink(QV_TRACE_FILE | QV_TRACE_CLIPBOARD);
    EXPECT_EQ(sink.WriteString("erster"), 0);
    // The target stays off even when the name becomes usable.
    CExtTraceData::SetFileName(m_dir.File("trace.txt").c_str());
    sink.WriteString("zweiter");
    sink.Close();
    // The file is never created, yet the clipboard target still received both texts.
    EXPECT_EQ(::GetFileAttributesA(m_dir.File("trace.txt").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(ClipboardText(CF_TEXT), "ersterzweiter");
}

TEST_F(TraceSinkTest, FileNameAndPathAreProcessWide)
{
    // SetFileName(NULL) keeps the name, and each SetFilePath puts its path before the whole
    // current name: "D:\\" followed by "C:\\Protokolle\\trace.log". A NULL path changes nothing.
    CExtTraceData::SetFileName("trace.log");
    CExtTraceData::SetFileName(NULL);
    EXPECT_EQ(CString(CExtTraceData::GetFileName()), "trace.log");
    CExtTraceData::SetFilePath("C:\\Protokolle");
    EXPECT_EQ(CString(CExtTraceData::GetFileName()), "C:\\Protokolle\\trace.log");
    CExtTraceData::SetFilePath("D:\\");
    EXPECT_EQ(CString(CExtTraceData::GetFileName()), "D:\\C:\\Protokolle\\trace.log");
    CExtTraceData::SetFilePath(NULL);
    EXPECT_EQ(CString(CExtTraceData::GetFileName()), "D:\\C:\\Protokolle\\trace.log");

    // A second sink writes to the name the first set.
    CExtTraceData::SetFileName(m_dir.File("gemeinsam.txt").c_str());
    // The temporary sink is destroyed at the end of this statement, before the file is read.
    CExtTraceData(QV_TRACE_FILE).WriteString("geteilt");
    EXPECT_EQ(m_dir.Read("gemeinsam.txt"), "geteilt\r\n");
}

TEST_F(TraceSinkTest, StreamOperatorTurnsLineFeedsIntoCarriageReturnLineFeed)
{
    // A NULL text adds nothing, and every "\n" becomes "\r\n".
    EXPECT_EQ(Collected([](CExtTraceData& sink) { sink << "a\nb\n" << (const char*)NULL << "c"; }), "a\r\nb\r\nc");

    // Long texts go out in pieces of the 512-byte buffer; nothing is lost or doubled.
    std::string text;
    // 300 lines come to well over the 512-byte buffer, so the text goes out in several pieces.
    for (int index = 0; index < 300; ++index)
        text += "Zeile " + std::to_string(index) + "\n";
    std::string expected;
    for (int index = 0; index < 300; ++index)
        expected += "Zeile " + std::to_string(index) + "\r\n";
    EXPECT_EQ(Collected([&](CExtTraceData& sink) { sink << text.c_str(); }), expected);
}

TEST_F(TraceSinkTest, NumbersAreWrittenInTheirFormats)
{
    std::string text = Collected([](CExtTraceData& sink) {
        sink << (unsigned char)200 << ";" << (unsigned short)65535 << ";" << (unsigned int)0xBEEF << ";" << -7L
             << ";" << 4000000000UL << ";" << -42 << ";" << (const void*)0x12AB;
    });
    // unsigned int is written as 0x with upper-case hex, a pointer as $ with upper-case hex and no
    // padding, and the other types in decimal.
    EXPECT_EQ(text, "200;65535;0xBEEF;-7;4000000000;-42;$12AB");
}

TEST_F(TraceSinkTest, FormatStringCutsAt511Characters)
{
    std::string text(600, 'w');
    EXPECT_EQ(Collected([&](CExtTraceData& sink) {
                  sink.FormatString("%s", text.c_str());
                  // A 600-character result is cut to 511, and a NULL format adds nothing.
                  sink.FormatString(NULL);
              }),
              std::string(511, 'w'));
}

TEST_F(TraceSinkTest, StringResourcesAreLoadedThroughTheResourceChain)
{
    // The literal is split after \xFC so that "fung" is not read as further hex digits of the
    // escape.
    EXPECT_EQ(Collected([](CExtTraceData& sink) {
                  sink.WriteString(RESOURCE_STRING);
                  sink.WriteString((UINT)30599);
              }),
              "Aus der Ressource: Pr\xFC" "fung");
}

TEST_F(TraceSinkTest, HexDumpWritesHeadedLinesOfBytes)
{
    // Each line starts with the format applied to the address of its first byte, followed by " XX"
    // for each byte: 5 bytes at 2 per line give three lines, the last holding only 7F.
    BYTE bytes[] = {0x01, 0xAB, 0xFF, 0x10, 0x7F};
    char head[32];
    snprintf(head, sizeof(head), "%p:", (void*)bytes);
    EXPECT_EQ(Collected([&](CExtTraceData& sink) { sink.HexDump("%p:", bytes, 3, 4); }),
              std::string(head) + " 01 AB FF\n");

    char heads[3][32];
    for (int line = 0; line < 3; ++line)
        snprintf(heads[line], sizeof(heads[line]), "[%p]", (void*)(bytes + 2 * line));
    EXPECT_EQ(Collected([&](CExtTraceData& sink) { sink.HexDump("[%p]", bytes, 5, 2); }),
              std::string(heads[0]) + " 01 AB\n" + heads[1] + " FF 10\n" + heads[2] + " 7F\n");

    // With a NULL format, a line has no head.
    EXPECT_EQ(Collected([&](CExtTraceData& sink) { sink.HexDump(NULL, bytes, 4, 4); }), " 01 AB FF 10\n");
    EXPECT_EQ(Collected([&](CExtTraceData& sink) {
                  // A count of 0 or NULL data writes nothing, so the clipboard stays empty.
                  sink.HexDump("%p", bytes, 0, 4);
                  sink.HexDump("%p", NULL, 4, 4);
              }),
              "<none>");
}

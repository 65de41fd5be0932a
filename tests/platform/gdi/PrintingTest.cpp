// Printing through CDC onto a PostScript printer that writes to a file.
#include <gtest/gtest.h>
#include "framework.h"
#include "TempDir.h"
#include "TestPrinter.h"

namespace {

TEST(Printing, DocumentWithTwoPagesReachesTheOutputFile)
{
    ASSERT_FALSE(TestPrinter::Name().empty()) << "test printer could not be installed";
    CDC dc;
    ASSERT_TRUE(dc.CreateDC(NULL, TestPrinter::Name().c_str(), NULL, NULL));
    EXPECT_EQ(300, dc.GetDeviceCaps(LOGPIXELSY));
    EXPECT_GT(dc.GetDeviceCaps(HORZRES), 2000);

    TempDir dir;
    std::string output = dir.File("druck.ps");
    DOCINFO info = {};
    info.cbSize = sizeof(info);
    info.lpszDocName = "Zahlungsliste";
    info.lpszOutput = output.c_str();
    ASSERT_GT(dc.StartDoc(&info), 0);
    for (int page = 1; page <= 2; ++page) {
        ASSERT_GT(dc.StartPage(), 0);
        CString line;
        line.Format("Seite %d", page);
        EXPECT_TRUE(dc.TextOut(300, 300, line));
        dc.Rectangle(200, 200, 1200, 600);
        ASSERT_GT(dc.EndPage(), 0);
    }
    ASSERT_GT(dc.EndDoc(), 0);
    dc.DeleteDC();

    std::string ps = dir.Read("druck.ps");
    ASSERT_FALSE(ps.empty());
    EXPECT_EQ(0u, ps.find("%!PS"));
    EXPECT_NE(std::string::npos, ps.find("%%Pages: 2"));
    EXPECT_NE(std::string::npos, ps.find("Zahlungsliste"));
}

TEST(Printing, EscapeQueriesTheDriver)
{
    ASSERT_FALSE(TestPrinter::Name().empty());
    CDC dc;
    ASSERT_TRUE(dc.CreateDC(NULL, TestPrinter::Name().c_str(), NULL, NULL));
    int query = PASSTHROUGH;
    EXPECT_GT(dc.Escape(QUERYESCSUPPORT, sizeof(query), (LPCSTR)&query, NULL), 0);
    int unknown = 0x7FFF;
    EXPECT_EQ(0, dc.Escape(QUERYESCSUPPORT, sizeof(unknown), (LPCSTR)&unknown, 0, NULL));
}

} // namespace

// The column layout in the real registry: written by WriteINI, read back by a new sheet after
// a restart, and repaired when the stored widths do not match the stored columns. The
// application's default store is the machine (HKLM); the user's columns and widths belong to
// the current user (HKCU) both ways.
#include "VarSheetHost.h"

namespace {

std::string ListText(const std::vector<WORD>& values)
{
    std::string text = std::to_string(values.size());
    for (WORD v : values)
        text += ", " + std::to_string(v);
    return text;
}

// A stored layout as the profile holds it: the user's columns and widths, the sort in the
// default store.
::testing::AssertionResult StoreLayout(const char* columns, const char* widths, int sortCol, int sortIndex)
{
    if (theApp.WriteProfileStringA("Liste", "Kunden_Spalten", columns, QV_STORE_USER) &&
        theApp.WriteProfileStringA("Liste", "Kunden_Breiten", widths, QV_STORE_USER) &&
        theApp.WriteProfileInt("Liste", "Kunden_Sortierung", sortCol, QV_STORE_DEFAULT) &&
        theApp.WriteProfileInt("Liste", "Kunden_Index", sortIndex, QV_STORE_DEFAULT))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the layout could not be stored";
}

} // namespace

TEST_F(VarSheetTest, WriteIniStoresTheLayoutInTheUsersTreeAndTheSortInTheDefaultStore)
{
    CTestVarSheet sheet;
    CreateSheet(sheet);
    CWordArray choice;
    for (WORD k : {DEF_NAME, DEF_DATUM, DEF_BETRAG, DEF_ORT, DEF_NR, DEF_TECHNIK})
        choice.Add(k);
    sheet.SetCols(&choice);
    sheet.vSetColWidthInPixels(2, 77);
    Fill(sheet, m_records);
    sheet.Sortieren(3);
    ASSERT_EQ(1, sheet.WriteINI());

    EXPECT_EQ("6, 0, 4, 3, 1, 9, 10", RegText(HKEY_CURRENT_USER, "Kunden_Spalten"));
    std::vector<WORD> widths;
    for (long col = 1; col <= 6; ++col)
        widths.push_back(col == 4 ? 20 : (WORD)sheet.iGetColWidthInPixels(col));   // Ort stretches
    EXPECT_EQ(77, widths[1]);
    EXPECT_EQ(ListText(widths), RegText(HKEY_CURRENT_USER, "Kunden_Breiten"));
    EXPECT_EQ("3", RegText(HKEY_LOCAL_MACHINE, "Kunden_Sortierung"));
    EXPECT_EQ("3", RegText(HKEY_LOCAL_MACHINE, "Kunden_Index"));
    EXPECT_EQ("<missing>", RegText(HKEY_LOCAL_MACHINE, "Kunden_Spalten"));
}

TEST_F(VarSheetTest, AfterARestartTheUsersColumnsWidthsAndSortComeBack)
{
    std::vector<WORD> written;
    {
        CTestVarSheet sheet;
        CreateSheet(sheet);
        CWordArray choice;
        for (WORD k : {DEF_KONTO, DEF_NAME, DEF_MENGE, DEF_NR, DEF_TECHNIK})
            choice.Add(k);
        sheet.SetCols(&choice);
        sheet.vSetColWidthInPixels(1, 61);
        Fill(sheet, m_records);
        sheet.Sortieren(2);
        ASSERT_EQ(1, sheet.WriteINI());
        sheet.DestroyWindow();
    }
    CTestVarSheet again;
    CreateSheet(again);
    std::vector<WORD> expected = {DEF_KONTO, DEF_NAME, DEF_MENGE, DEF_NR, DEF_TECHNIK};
    EXPECT_EQ(expected, List(*again.GetColList()));
    EXPECT_EQ(61, again.iGetColWidthInPixels(1));
    EXPECT_EQ("Konto", Text(again, 1, 0));
    EXPECT_EQ(2, again.GetLastSortCol());
    EXPECT_EQ(DEF_NAME, again.GetSortIndex());
    Fill(again, m_records);
    again.Sortieren(-1);
    EXPECT_EQ("Adler", Text(again, 2, 1));
}

TEST_F(VarSheetTest, WidthsThatDoNotMatchTheColumnsAreRepairedAndTheSortForgotten)
{
    ASSERT_TRUE(StoreLayout("3, 0, 4, 2", "2, 100, 80", 2, DEF_DATUM));
    CTestVarSheet sheet;
    CreateSheet(sheet);
    std::vector<WORD> expected = {DEF_NAME, DEF_DATUM, DEF_MENGE, DEF_NR, DEF_TECHNIK};
    EXPECT_EQ(expected, List(*sheet.GetColList()));
    int w8 = CharWidth(sheet);
    EXPECT_EQ(14 * w8, sheet.iGetColWidthInPixels(1));
    EXPECT_EQ(10 * w8, sheet.iGetColWidthInPixels(2));
    EXPECT_EQ(-1, sheet.GetLastSortCol());
    EXPECT_EQ(-1, sheet.GetSortIndex());
}

TEST_F(VarSheetTest, WithoutSectionOrNameNoLayoutIsReadOrWritten)
{
    CTestVarSheet sheet;
    CreateSheet(sheet);
    sheet.m_strIniName.Empty();
    EXPECT_EQ(0, sheet.WriteINI());
    EXPECT_EQ(0, sheet.ReadINI());
    sheet.m_strIniName = "Kunden";
    sheet.m_strIniSection.Empty();
    EXPECT_EQ(0, sheet.WriteINI());
    EXPECT_EQ("<missing>", RegText(HKEY_CURRENT_USER, "Kunden_Spalten"));
}

TEST_F(VarSheetTest, AnUnreadableWidthListLeavesTheDefaultColumns)
{
    ASSERT_TRUE(theApp.WriteProfileStringA("Liste", "Kunden_Spalten", "2, 4, 2", QV_STORE_USER));
    ASSERT_TRUE(theApp.WriteProfileStringA("Liste", "Kunden_Breiten", "5, 1", QV_STORE_USER));
    CTestVarSheet sheet;
    CreateSheet(sheet);
    std::vector<WORD> expected = {DEF_NAME, DEF_BETRAG, DEF_ORT, DEF_NR, DEF_TECHNIK};
    EXPECT_EQ(expected, List(*sheet.GetColList()));
    EXPECT_EQ(0, sheet.ReadINI());
    EXPECT_EQ(0, sheet.GetColList()->GetSize());
}

// A layout written by another version or edited by hand: definitions the table does not have
// and repeated ones are dropped with their widths, widths the grid cannot hold fall back to
// the definition's default, and the rest of the user's layout (order, widths, sort) stays.
struct DamagedLayout {
    const char* columns;
    const char* widths;
    std::vector<WORD> list;     // the visible list read, before Nr and Technik are added
    std::vector<int> pixels;    // widths of those columns; 0: the default width
};

class DamagedLayoutTest : public VarSheetTest, public ::testing::WithParamInterface<DamagedLayout> {};

TEST_P(DamagedLayoutTest, IsRepairedAndTheRestOfTheLayoutKept)
{
    const DamagedLayout& c = GetParam();
    ASSERT_TRUE(StoreLayout(c.columns, c.widths, 2, DEF_DATUM));
    CTestVarSheet sheet;
    CreateSheet(sheet);
    std::vector<WORD> expected = c.list;
    expected.push_back(DEF_NR);
    expected.push_back(DEF_TECHNIK);
    EXPECT_EQ(expected, List(*sheet.GetColList()));
    ASSERT_EQ(expected.size(), (size_t)sheet.lGetMaxCol());
    int w8 = CharWidth(sheet);
    for (size_t i = 0; i < c.list.size(); ++i) {
        long col = (long)i + 1;
        int width = c.pixels[i] ? c.pixels[i] : (int)LOWORD(g_testDefs[c.list[i]].lWidth) * w8;
        EXPECT_EQ(width, sheet.iGetColWidthInPixels(col)) << col;
        EXPECT_NE("", Text(sheet, col, 0)) << "every column has its title: " << col;
    }
    EXPECT_EQ(2, sheet.GetLastSortCol());
    EXPECT_EQ(DEF_DATUM, sheet.GetSortIndex());
    ASSERT_EQ(1, sheet.WriteINI());
    std::string written = std::to_string(expected.size());
    for (WORD k : expected)
        written += ", " + std::to_string(k);
    EXPECT_EQ(written, RegText(HKEY_CURRENT_USER, "Kunden_Spalten"));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, DamagedLayoutTest,
    ::testing::Values(DamagedLayout{"6, 0, 99, 4, 0, -1, 3", "6, 61, 50, 77, 70, 40, 55",
                                    {DEF_NAME, DEF_DATUM, DEF_BETRAG}, {61, 77, 55}},
                      DamagedLayout{"3, 0, -1, 3", "3, 61, 50, 55", {DEF_NAME, DEF_BETRAG}, {61, 55}},
                      DamagedLayout{"3, 0, 4, 3", "3, -1, 40000, 55", {DEF_NAME, DEF_DATUM, DEF_BETRAG}, {0, 0, 55}}));

// The stored sort column is a grid position: when the repair drops columns in front of it,
// the sort still follows its definition, also when the position now lies beyond the grid.
TEST_F(VarSheetTest, TheSortFollowsItsDefinitionWhenTheRepairDropsColumnsInFront)
{
    ASSERT_TRUE(StoreLayout("6, 99, 98, 97, 0, 3, 2", "6, 40, 40, 40, 61, 55, 50", 6, DEF_MENGE));
    CTestVarSheet sheet;
    CreateSheet(sheet);
    std::vector<WORD> expected = {DEF_NAME, DEF_BETRAG, DEF_MENGE, DEF_NR, DEF_TECHNIK};
    ASSERT_EQ(expected, List(*sheet.GetColList()));
    EXPECT_EQ(3, sheet.GetLastSortCol());
    EXPECT_EQ(DEF_MENGE, sheet.GetSortIndex());
    Fill(sheet, m_records);
    sheet.Sortieren(-1);
    EXPECT_EQ(3, sheet.GetLastSortCol());
    EXPECT_EQ(DEF_MENGE, sheet.GetSortIndex());
    EXPECT_EQ("M\xdcLL AG", Text(sheet, 1, 1)) << "rows in the order of their quantities: 3";
    EXPECT_EQ("Mahler", Text(sheet, 1, 2)) << "7";
    EXPECT_EQ("M\xfcller", Text(sheet, 1, 3)) << "12";
}

// A stored layout of which no definition is left (written by another version of the
// program) gives the default columns, as a missing layout does.
TEST_F(VarSheetTest, ALayoutWithNothingKnownLeftGivesTheDefaultColumns)
{
    ASSERT_TRUE(StoreLayout("2, 99, 65535", "2, 80, 80", 1, 99));
    CTestVarSheet sheet;
    CreateSheet(sheet);
    std::vector<WORD> expected = {DEF_NAME, DEF_BETRAG, DEF_ORT, DEF_NR, DEF_TECHNIK};
    EXPECT_EQ(expected, List(*sheet.GetColList()));
    ASSERT_EQ((long)expected.size(), sheet.lGetMaxCol());
    int w8 = CharWidth(sheet);
    EXPECT_EQ(14 * w8, sheet.iGetColWidthInPixels(1));
    EXPECT_EQ("Name", Text(sheet, 1, 0));
}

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
    ASSERT_TRUE(theApp.WriteProfileStringA("Liste", "Kunden_Spalten", "3, 0, 4, 2", QV_STORE_USER));
    ASSERT_TRUE(theApp.WriteProfileStringA("Liste", "Kunden_Breiten", "2, 100, 80", QV_STORE_USER));
    ASSERT_TRUE(theApp.WriteProfileInt("Liste", "Kunden_Sortierung", 2, QV_STORE_DEFAULT));
    ASSERT_TRUE(theApp.WriteProfileInt("Liste", "Kunden_Index", DEF_DATUM, QV_STORE_DEFAULT));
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

// The sheet's columns from the definition table: the visible list, titles, cell formats,
// widths, the stretch column and the definitions that are always present.
#include "VarSheetHost.h"
#include "controls/edit/QorFloatEdit.h"
#include "grid/sheet/SheetMessages.h"
#include <algorithm>
#include <cstring>

namespace {

// One expected column: the definition's index, its cell type and format parameter, its horizontal
// alignment and its header title.
struct FormatCase {
    long definition;
    short type;
    short param;
    short align;
    const char* title;
};

} // namespace

TEST_F(VarSheetTest, WithoutLayoutTheDefaultColumnsAndTheAlwaysPresentOnesAreShown)
{
    CTestVarSheet sheet;
    CreateSheet(sheet);
    // Name, Betrag, Ort from the defaults (low words), then Nr (flag 1) and Technik (flag 128).
    std::vector<WORD> expected = {DEF_NAME, DEF_BETRAG, DEF_ORT, DEF_NR, DEF_TECHNIK};
    // The visible list holds definition indexes, and each grid column carries its index as user
    // data, checked next.
    EXPECT_EQ(expected, List(*sheet.GetColList()));
    ASSERT_EQ(5, sheet.lGetMaxCol());
    for (long col = 1; col <= 5; ++col)
        EXPECT_EQ((long)expected[col - 1], sheet.lGetColUserData(col)) << col;
    EXPECT_EQ("Name", Text(sheet, 1, 0));
    EXPECT_EQ("Betrag", Text(sheet, 2, 0));
    EXPECT_EQ("Ort", Text(sheet, 3, 0));
    EXPECT_EQ("Nr", Text(sheet, 4, 0));
    EXPECT_EQ("Technik", Text(sheet, 5, 0));
}

// Grid column k + 1 of a technical definition k (flag 128) is hidden once the grid has grown
// to its columns: with the technical definition at position 2 that is grid column 3; at
// position 10 (the test table's) it lies beyond the five columns and nothing is hidden.
TEST_F(VarSheetTest, TheTechnicalDefinitionHidesItsColumnOnceTheGridHasIt)
{
    // With the unchanged table, the technical definition lies beyond the five columns, so every
    // column stays shown.
    CTestVarSheet plain;
    CreateSheet(plain);
    ASSERT_EQ(5, plain.lGetMaxCol());
    for (long col = 1; col <= 5; ++col)
        EXPECT_EQ(1, plain.bIsColShown(col)) << col;
    plain.DestroyWindow();

    static VARSHEET_COLDEF defs[DEF_COUNT];
    std::copy(g_testDefs, g_testDefs + DEF_COUNT, defs);
    // Menge becomes the only technical definition. DEF_TECHNIK's flag is cleared so that column 3
    // is the only hidden one.
    defs[DEF_MENGE].lFlags = VS_FLAG_TECHNICAL;
    defs[DEF_TECHNIK].lFlags = 0;
    CTestVarSheet sheet;
    CreateSheet(sheet);
    sheet.SetColDef(defs, DEF_COUNT, 0, 0);
    // Column 3 must exist before the loop can expect it hidden.
    ASSERT_GE(sheet.lGetMaxCol(), 3);
    for (long col = 1; col <= sheet.lGetMaxCol(); ++col)
        EXPECT_EQ(col == 3 ? 0 : 1, sheet.bIsColShown(col)) << col;
}

TEST_F(VarSheetTest, EveryDefinitionTypeGivesItsCellFormatAndTitle)
{
    CTestVarSheet sheet;
    CreateSheet(sheet);
    CWordArray all;
    for (WORD k = 0; k < DEF_COUNT; ++k)
        all.Add(k);
    sheet.SetCols(&all);
    const FormatCase cases[] = {
        {DEF_NAME, SS_TYPE_STRING, 30, SS_ALIGN_LEFT, "Name"},
        {DEF_ORT, SS_TYPE_STRING, 256, SS_ALIGN_LEFT, "Ort"},
        {DEF_MENGE, SS_TYPE_LONG, 0, SS_ALIGN_RIGHT, "Menge"},
        {DEF_BETRAG, SS_TYPE_DOUBLE, 2, SS_ALIGN_RIGHT, "Betrag"},
        {DEF_DATUM, SS_TYPE_CDATE, 4, SS_ALIGN_CENTER, "Datum"},
        {DEF_KONTO, SS_TYPE_KTONR, 0, SS_ALIGN_RIGHT, "Konto"},
        {DEF_ERLEDIGT, SS_TYPE_CHECK, 0, SS_ALIGN_CENTER, "Erl."},
        {DEF_BILD, SS_TYPE_STRING, 1, SS_ALIGN_CENTER, "Bild"},
        {DEF_NOTIZ, SS_TYPE_STRING, 20, SS_ALIGN_LEFT, "Notiz (frei)"},
        {DEF_NR, SS_TYPE_STRING, 5, SS_ALIGN_RIGHT, "Nr"},
    };
    for (const FormatCase& c : cases) {
        long col = c.definition + 1;
        QGS_CELLFORMAT format;
        sheet.vGetFormat(col, 1, &format);
        EXPECT_EQ(c.type, format.iType) << c.title;
        EXPECT_EQ(c.param, format.iFormat) << c.title;
        // Only the low four bits of iAlign are compared with the alignment constants.
        EXPECT_EQ(c.align, format.iAlign & 0x0F) << c.title;
        EXPECT_EQ(c.title, Text(sheet, col, 0));
        QGS_CELLFORMAT header;
        // Row 0 is the header: every title is a centred string, whatever its column's type.
        sheet.vGetFormat(col, 0, &header);
        EXPECT_EQ(SS_TYPE_STRING, header.iType);
        EXPECT_EQ(SS_ALIGN_CENTER, header.iAlign & 0x0F);
    }
}

TEST_F(VarSheetTest, WidthsAreCharactersOfEightAndTheStretchColumnTakesTheRest)
{
    CTestVarSheet sheet;
    CreateSheet(sheet);
    int w8 = CharWidth(sheet);
    // A width of 3 pixels or less is refused, so the products below cannot match trivially.
    ASSERT_GT(w8, 3);
    EXPECT_EQ(14 * w8, sheet.iGetColWidthInPixels(1));
    EXPECT_EQ(10 * w8, sheet.iGetColWidthInPixels(2));
    EXPECT_EQ(5 * w8, sheet.iGetColWidthInPixels(4));
    EXPECT_EQ(4 * w8, sheet.iGetColWidthInPixels(5));
    // Ort stretches: the columns together fill the client width.
    CRect client;
    sheet.GetClientRect(&client);
    long total = 0;
    // Column 0, the row-header column, is counted too, and a shortfall of up to 2 pixels is
    // allowed.
    for (long col = 0; col <= 5; ++col)
        total += sheet.iGetColWidthInPixels(col);
    EXPECT_GT(sheet.iGetColWidthInPixels(3), 10 * w8);
    EXPECT_GE(total, client.Width() - 2);
    EXPECT_LE(total, client.Width());
    // Without a stored layout the widths shown become the width list.
    std::vector<WORD> widths;
    for (long col = 1; col <= 5; ++col)
        widths.push_back((WORD)sheet.iGetColWidthInPixels(col));
    EXPECT_EQ(widths, List(*sheet.GetColWidths()));
}

TEST_F(VarSheetTest, WithoutAStretchDefinitionTheLastColumnStretches)
{
    CTestVarSheet sheet;
    CreateSheet(sheet);
    CWordArray list;
    list.Add(DEF_NAME);
    list.Add(DEF_MENGE);
    sheet.SetCols(&list);
    int w8 = CharWidth(sheet);
    EXPECT_EQ(14 * w8, sheet.iGetColWidthInPixels(1));
    // Menge, the last column, takes the rest of the width, since this list has no stretch
    // definition.
    EXPECT_GT(sheet.iGetColWidthInPixels(2), 6 * w8);
}

TEST_F(VarSheetTest, DefaultColumnsOfTheDerivedClassAreOnlyTakenWhenThereAreSome)
{
    CTestVarSheet sheet;
    CreateSheet(sheet);
    sheet.m_pDefaultCols = NULL;
    sheet.m_nDefaultCols = 0;
    // With no defaults given, SetDefaultCols leaves the five columns already set.
    sheet.SetDefaultCols();
    EXPECT_EQ(5, sheet.GetColList()->GetSize());
}

TEST_F(VarSheetTest, FontsGoToEveryCellAndTheWidthsFollowTheGridFont)
{
    CTestVarSheet sheet;
    CreateSheet(sheet);
    LOGFONT lf = {};
    lf.lfHeight = -24;
    strcpy(lf.lfFaceName, "Tahoma");
    HFONT big = ::CreateFontIndirectA(&lf);
    // The row height is taken before the font changes, to show that rows grow with it.
    long rowHeight = sheet.iGetRowHeightInPixels(1);
    sheet.SetFonts(big, NULL);
    EXPECT_EQ(big, sheet.GetGridFont());
    QGS_CELLFORMAT format;
    sheet.vGetFormat(2, 1, &format);
    EXPECT_EQ(big, format.hFont);
    EXPECT_GT(sheet.iGetRowHeightInPixels(1), rowHeight);
    // Rebuilt columns measure "8" in the grid font.
    sheet.SetCols(NULL);
    // "8" is measured in the big font as the reference, since the rebuilt name column must be 14
    // of these.
    HDC dc = ::GetDC(sheet.m_hWnd);
    HGDIOBJ old = ::SelectObject(dc, big);
    SIZE size = {0, 0};
    ::GetTextExtentPoint32A(dc, "8", 1, &size);
    ::SelectObject(dc, old);
    ::ReleaseDC(sheet.m_hWnd, dc);
    EXPECT_EQ(14 * size.cx, sheet.iGetColWidthInPixels(1));
    sheet.vGetFormat(1, 0, &format);
    EXPECT_EQ(big, format.hFont);
    // The window goes first, so the sheet no longer uses the font when it is deleted.
    sheet.DestroyWindow();
    ::DeleteObject(big);
}

TEST_F(VarSheetTest, AChangedColumnWidthBecomesPartOfTheWidthList)
{
    CTestVarSheet sheet;
    CreateSheet(sheet);
    sheet.vSetColWidthInPixels(2, 55);
    // The notice makes the sheet take the new width into its list. Index 1 of the width list is
    // grid column 2.
    sheet.SendMessage(WM_SS_COLWIDTHCHANGE, 2, 0);
    ASSERT_EQ(5, sheet.GetColWidths()->GetSize());
    EXPECT_EQ(55, sheet.GetColWidths()->GetAt(1));
    // The amount's sum field moves with the column.
    CRect rect;
    m_frame->m_sums.GetField(DEF_BETRAG)->GetWindowRect(&rect);
    m_frame->m_sums.ScreenToClient(&rect);
    // The Betrag sum field ends where column 2 ends: column 1's width, plus 55, plus one pixel.
    EXPECT_EQ(sheet.iGetColWidthInPixels(1) + 55 + 1, rect.right);
}

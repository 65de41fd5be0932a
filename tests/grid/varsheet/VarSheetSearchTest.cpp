// The simple search (conditions, WeiterSuchen) and the criteria search (linked criteria,
// Search with its wrap and its two messages).
#include "VarSheetHost.h"
#include "MessageBoxCatcher.h"

namespace {

CCritDef* Crit(long col, long kind, long op, const char* text, double value, long link)
{
    CCritDef* crit = new CCritDef;
    crit->lCol = col;
    crit->lKind = kind;
    crit->lOp = op;
    crit->strText = text;
    crit->dValue = value;
    crit->lValue = (long)value;
    crit->lLink = link;
    return crit;
}

class VarSheetSearchTest : public VarSheetTest {
protected:
    void SetUp() override
    {
        VarSheetTest::SetUp();
        CreateSheet(sheet);
        CWordArray list;
        for (WORD k : {DEF_NAME, DEF_ORT, DEF_MENGE, DEF_BETRAG, DEF_DATUM, DEF_KONTO, DEF_NOTIZ})
            list.Add(k);
        sheet.SetCols(&list);
        Fill(sheet, m_records);
        // Rows: Müller, Adler, MÜLL AG, Zander, Mahler.
    }
    CTestVarSheet sheet;
};

} // namespace

TEST_F(VarSheetSearchTest, ConditionsCompareTheCellWithTheirOperator)
{
    struct Case {
        long col;
        long kind;
        long op;
        long number;
        double amount;
        const char* text;
        QV_DATE date;
        long mark;
        long row;
        int expected;
    } cases[] = {
        {1, 1, 0, 0, 0, "\xfcll", 0, 0, 1, 1},          // text contains, upper case
        {1, 1, 0, 0, 0, "\xdcLL", 0, 0, 3, 1},
        {1, 1, 0, 0, 0, "", 0, 0, 1, 0},                 // empty text never matches
        {2, 1, 0, 0, 0, "xyz", 0, 0, 1, 0},
        {3, 2, 3, 10, 0, "", 0, 0, 1, 1},                // 12 > 10
        {3, 2, 2, 11, 0, "", 0, 0, 1, 0},                // 12 <= 11
        {3, 2, 0, 0, 0, "", 0, 0, 2, 0},                 // empty cell cannot be read
        {4, 4, 4, 100, 100.5, "", 0, 0, 1, 1},           // 100.5 >= 100.5
        {4, 3, 1, 0, 12.0, "", 0, 0, 5, 1},              // 11.99 < 12
        {4, 4, 5, 0, 12.0, "", 0, 0, 3, 0},              // 12 != 12
        {5, 5, 3, 0, 0, "", Packed(31, 12, 2023), 0, 1, 1},
        {5, 5, 1, 0, 0, "", Packed(31, 12, 2023), 0, 3, 1},
        {6, 7, 0, 4711, 0, "", 0, 0, 1, 1},
        {7, 6, 0, 0, 0, "", 0, 1, 5, 0},                 // "zu Mahler": no X
        {7, 6, 0, 0, 0, "", 0, 0, 5, 1},
        {1, 9, 0, 0, 0, "M", 0, 0, 1, 0},                // unknown kind
    };
    for (const Case& c : cases) {
        SuchDef def;
        def.lCol = c.col;
        def.lKind = c.kind;
        def.lOp = c.op;
        def.lValue = c.number;
        def.dValue = c.amount;
        def.strText = c.text;
        def.date = c.date;
        def.lMark = c.mark;
        EXPECT_EQ(c.expected, sheet.CheckSuchDef(c.row, &def)) << c.col << "/" << c.kind << "/" << c.row;
    }
    EXPECT_EQ(0, sheet.CheckSuchDef(1, NULL));
}

TEST_F(VarSheetSearchTest, WeiterSuchenGoesDownWrapsAndTellsWhenNothingMatches)
{
    CVSSSuchen& such = *sheet.GetSuchen();
    such.such[0].lCol = 4;
    such.such[0].lKind = 4;
    such.such[0].lOp = 3;
    such.such[0].dValue = 11.0;   // Müller 100.5, MÜLL AG 12, Mahler 11.99
    sheet.vSetCurSel(3, 0);
    sheet.WeiterSuchen();
    EXPECT_EQ(5, sheet.lGetCurSel());
    sheet.WeiterSuchen();
    EXPECT_EQ(1, sheet.lGetCurSel());
    // Either condition: Adler by its place.
    such.lLink = 1;
    such.such[1].lCol = 2;
    such.such[1].lKind = 1;
    such.such[1].strText = "aach";
    sheet.WeiterSuchen();
    EXPECT_EQ(2, sheet.lGetCurSel());
    // Both conditions: none.
    such.lLink = 0;
    MessageBoxCatcher catcher(IDOK);
    sheet.WeiterSuchen();
    ASSERT_EQ(1u, catcher.Count());
    EXPECT_EQ("string not found", catcher.Last().text);
    EXPECT_EQ(2, sheet.lGetCurSel());
}

TEST_F(VarSheetSearchTest, CriteriaCombineByTheLinkOfThePreviousOne)
{
    CPtrArray& crits = *sheet.GetSearchCrit();
    // A: name contains "zand" (false on row 1), B: amount > 50 (true), C: place = "Bonn" (true).
    crits.Add(Crit(1, 1, 6, "zand", 0, 1));
    crits.Add(Crit(4, 4, 3, "", 50, 2));
    crits.Add(Crit(2, 1, 0, "Bonn", 0, 1));
    EXPECT_EQ(0, sheet.MatchSearchCriterias(1));   // A UND B ODER C with A false
    static_cast<CCritDef*>(crits[0])->strText = "m\xfcll";
    EXPECT_EQ(1, sheet.MatchSearchCriterias(1));   // A and B true
    static_cast<CCritDef*>(crits[0])->lLink = 2;
    static_cast<CCritDef*>(crits[0])->strText = "zand";
    EXPECT_EQ(1, sheet.MatchSearchCriterias(1));   // A ODER B
    static_cast<CCritDef*>(crits[1])->lLink = 0;
    EXPECT_EQ(0, sheet.MatchSearchCriterias(1));   // (A ODER B), any other link: no match
    EXPECT_EQ(3, sheet.GetSearchCritSize());
}

TEST_F(VarSheetSearchTest, CriteriaCompareTextsExactlyAndValuesByKind)
{
    struct Case {
        long col;
        long kind;
        long op;
        const char* text;
        double value;
        long row;
        int expected;
    } cases[] = {
        {2, 1, 0, "Bonn", 0, 1, 1},    {2, 1, 0, "bonn", 0, 1, 0},     {2, 1, 5, "bonn", 0, 1, 1},
        {2, 1, 6, "ON", 0, 1, 1},      {2, 1, 6, "", 0, 1, 0},         {2, 1, 3, "A", 0, 1, 0},
        {3, 2, 4, "", 12, 1, 1},       {3, 2, 1, "", 5, 3, 1},         {4, 3, 2, "", 12.0, 3, 1},
        {6, 7, 5, "", 4711, 1, 0},     {5, 5, 0, "", 0, 2, 0},
    };
    for (const Case& c : cases) {
        CCritDef crit;
        crit.lCol = c.col;
        crit.lKind = c.kind;
        crit.lOp = c.op;
        crit.strText = c.text;
        crit.dValue = c.value;
        crit.lValue = (long)c.value;
        EXPECT_EQ(c.expected, sheet.MatchSearchCriteria(c.row, &crit)) << c.col << "/" << c.op << "/" << c.text;
    }
    EXPECT_EQ(0, sheet.MatchSearchCriteria(1, NULL));
}

TEST_F(VarSheetSearchTest, SearchWrapsInBothDirectionsAndNamesTheTwoMisses)
{
    CPtrArray& crits = *sheet.GetSearchCrit();
    crits.Add(Crit(2, 1, 0, "Bonn", 0, 1));   // Müller (1), Mahler (5)
    sheet.vSetCurSel(5, 0);
    sheet.Search(0);
    EXPECT_EQ(1, sheet.lGetCurSel());
    EXPECT_EQ(1, sheet.GetSearchFound());
    sheet.SetSearchDirection(2);
    sheet.Search(1);
    EXPECT_EQ(5, sheet.lGetCurSel());

    MessageBoxCatcher catcher(IDOK);
    static_cast<CCritDef*>(crits[0])->strText = "Essen";   // Zander (4) only
    sheet.vSetCurSel(4, 0);
    sheet.Search(0);
    ASSERT_EQ(1u, catcher.Count());
    EXPECT_EQ("Der gesuchte Ausdruck kann nicht noch ein weiteres mal gefunden werden.", catcher.Last().text);
    EXPECT_EQ(4, sheet.lGetCurSel());
    EXPECT_EQ(0, sheet.GetSearchFound());

    static_cast<CCritDef*>(crits[0])->strText = "Berlin";
    sheet.vSetCurSel(2, 0);
    sheet.Search(0);
    ASSERT_EQ(2u, catcher.Count());
    EXPECT_EQ("Der gesuchte Ausdruck kann nicht gefunden werden.", catcher.Last().text);
    EXPECT_EQ(2, sheet.lGetCurSel());
}

TEST_F(VarSheetSearchTest, ResetSuchenClearsTheConditions)
{
    CVSSSuchen& such = *sheet.GetSuchen();
    such.such[0].lKind = 1;
    such.such[0].strText = "x";
    such.lLink = 1;
    sheet.ResetSuchen();
    EXPECT_EQ(0, such.such[0].lKind);
    EXPECT_TRUE(such.such[0].strText.IsEmpty());
    EXPECT_EQ(0, such.lLink);
    EXPECT_EQ(0, sheet.GetSearchFound());
}

// A condition on a column the sheet no longer has (the sheet was cut to fewer columns after
// the search was set up) reads no cell: it never holds, and the other condition still finds.
TEST_F(VarSheetSearchTest, WeiterSuchenAfterTheSheetWasCutIgnoresTheLostColumn)
{
    CVSSSuchen& such = *sheet.GetSuchen();
    such.lLink = 1;
    such.such[0].lCol = 7;   // Notiz "zu Müller" ...
    such.such[0].lKind = 1;
    such.such[0].strText = "zu";
    such.such[1].lCol = 1;
    such.such[1].lKind = 1;
    such.such[1].strText = "adler";
    CWordArray cut;
    cut.Add(DEF_NAME);
    cut.Add(DEF_ORT);
    sheet.SetCols(&cut);
    Fill(sheet, m_records);
    ASSERT_EQ(2, sheet.lGetMaxCol());
    for (long row = 1; row <= 5; ++row)
        EXPECT_EQ(0, sheet.CheckSuchDef(row, &such.such[0])) << row;
    sheet.vSetCurSel(3, 0);
    sheet.WeiterSuchen();
    EXPECT_EQ(2, sheet.lGetCurSel());
    // The lost column alone finds nothing.
    such.such[1].lKind = 0;
    MessageBoxCatcher catcher(IDOK);
    sheet.WeiterSuchen();
    ASSERT_EQ(1u, catcher.Count());
    EXPECT_EQ("string not found", catcher.Last().text);
    EXPECT_EQ(2, sheet.lGetCurSel());
}

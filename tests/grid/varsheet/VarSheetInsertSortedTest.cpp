// Records inserted one by one into a sorted sheet stand where sorting all of them at once puts
// them: a twin sheet filled with the same records and sorted once is compared row by row, for
// text, whole-number and amount columns, both directions, with many equal values.
#include "VarSheetHost.h"
#include <string>
#include <vector>

namespace {

// A host whose sort runs the other way.
class CDescendingVarSheet : public CTestVarSheet {
public:
    void SortSheet(long column) override { vSortRows(column, 0); }
};

const char* const kNames[] = {"M\xfcller", "Mueller", "m\xfcller", "Meier", "\xd6zdemir", "Stra\xdf" "er",
                              "Strasser", "Zander", "Adler", "Meier 10", "Meier 9", "\xc4rger", ""};
const int kNameCount = sizeof kNames / sizeof kNames[0];
const long kRecords = 90;

std::vector<TestRecord> Records()
{
    std::vector<TestRecord> records;
    unsigned seed = 4711;
    for (long i = 0; i < kRecords; ++i) {
        seed = seed * 1103515245u + 12345u;
        TestRecord r = {kNames[(seed >> 8) % kNameCount], "Bonn", (long)((seed >> 12) % 6),
                        ((seed >> 16) % 5) * 2.5, 0, 1000 + i, 0, NULL};
        records.push_back(r);
    }
    return records;
}

struct InsertCase {
    const char* name;
    long definition;
    bool descending;
};

class VarSheetInsertSorted : public VarSheetTest, public ::testing::WithParamInterface<InsertCase> {
protected:
    void Show(CTestVarSheet& sheet)
    {
        CWordArray cols;
        cols.Add(DEF_NAME);
        cols.Add(DEF_MENGE);
        cols.Add(DEF_BETRAG);
        sheet.SetCols(&cols);
    }
    std::vector<long> RowValues(CQorSheet& sheet)
    {
        std::vector<long> values;
        for (long r = 1; r <= sheet.lGetMaxRow(); ++r)
            values.push_back(sheet.lGetRowUserData(r));
        return values;
    }
};

TEST_P(VarSheetInsertSorted, EachRowStandsWhereTheWholeSortPutsIt)
{
    const InsertCase& c = GetParam();
    std::vector<TestRecord> records = Records();
    CDescendingVarSheet descending, descendingTwin;
    CTestVarSheet ascending, ascendingTwin;
    CTestVarSheet& sheet = c.descending ? descending : ascending;
    CTestVarSheet& twin = c.descending ? descendingTwin : ascendingTwin;
    CreateSheet(sheet);
    CreateSheet(twin, false);
    Show(sheet);
    Show(twin);
    long col = Col(sheet, c.definition);
    ASSERT_GE(col, 1);

    sheet.vSetMaxRow(0);
    sheet.Sortieren(col);
    for (long i = 0; i < kRecords; ++i) {
        int select = i % 7 == 3;
        ASSERT_EQ(0, sheet.InsertRow(500 + i, select, &records[i], sizeof(TestRecord)));
        ASSERT_EQ(i + 1, sheet.lGetMaxRow());
        if (select) {
            ASSERT_GE(sheet.lGetCurSel(), 1);
            EXPECT_EQ(500 + i, sheet.lGetRowUserData(sheet.lGetCurSel())) << "Datensatz " << i;
        }
    }

    twin.vSetMaxRow(kRecords);
    for (long i = 0; i < kRecords; ++i)
        ASSERT_EQ(0, twin.FillRow(i + 1, 500 + i, 0, &records[i], sizeof(TestRecord), NULL));
    twin.Sortieren(col);

    EXPECT_EQ(RowValues(twin), RowValues(sheet));
    for (long r = 1; r <= kRecords; ++r)
        for (long k = 1; k <= 3; ++k)
            EXPECT_EQ(Text(twin, k, r), Text(sheet, k, r)) << "Zeile " << r << ", Spalte " << k;
}

INSTANTIATE_TEST_SUITE_P(Table, VarSheetInsertSorted,
                         ::testing::Values(InsertCase{"Name", DEF_NAME, false},
                                           InsertCase{"NameAbsteigend", DEF_NAME, true},
                                           InsertCase{"Menge", DEF_MENGE, false},
                                           InsertCase{"MengeAbsteigend", DEF_MENGE, true},
                                           InsertCase{"Betrag", DEF_BETRAG, false},
                                           InsertCase{"BetragAbsteigend", DEF_BETRAG, true}),
                         [](const ::testing::TestParamInfo<InsertCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace

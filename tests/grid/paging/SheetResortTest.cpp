// Sorting again with the same keys after rows were added at the end: the rows stand where one
// sort of the whole grid puts them, equal keys included. Between the two sorts the table of
// cases also changes sorted rows, groups, label texts and the ways cells compare, after which
// the order must still be the one a whole sort gives. The twin grid receives a copy of the rows
// as they stand before the second sort and is sorted once.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "grid/sheet/QorSheet.h"
#include "../GridReadBack.h"

namespace {

const long kSortedRows = 24;
const char* const kNames[] = {"M\xfcller", "Mueller", "m\xfcller", "Meier", "", "\xd6zdemir",
                              "Stra\xdf" "er", "Strasser", "Zander", "Adler", "Meier"};
const int kNameCount = sizeof kNames / sizeof kNames[0];

// The label list of column 3; its texts do not run in the order of their values.
short Labels(CQorSheet& grid)
{
    short list = grid.iNewLabelList(0);
    grid.vAddLabelToList(list, "Offen", 0);
    grid.vAddLabelToList(list, "Bezahlt", 1);
    grid.vAddLabelToList(list, "Gemahnt", 2);
    return list;
}

// Column 1 text, 2 long, 3 list.
void Prepare(CQorSheet& grid)
{
    grid.vSetMaxColRow(3, 1);
    grid.vSetStringFormat(1, -2, 12, SS_ALIGN_LEFT);
    grid.vSetLongFormat(2, -2, SS_ALIGN_RIGHT);
    grid.vSetListFormat(3, -2, Labels(grid), SS_ALIGN_LEFT);
}

// Row contents by an id: many equal names and numbers, some cells missing.
void PutRow(CQorSheet& grid, long row, long id)
{
    const char* name = kNames[(id * 7) % kNameCount];
    if (*name)
        grid.vSetStringData(1, row, name);
    if (id % 6 != 0)
        grid.vSetLongData(2, row, (id * 5) % 4);
    grid.vSetListData(3, row, id % 3);
    grid.vSetRowUserData(row, id);
}

void Append(CQorSheet& grid, long count)
{
    long first = grid.lGetMaxRow() + 1;
    grid.vSetMaxRow(grid.lGetMaxRow() + count);
    for (long row = first; row <= grid.lGetMaxRow(); ++row)
        PutRow(grid, row, 100 + row);
}

std::vector<long> Ids(CQorSheet& grid)
{
    std::vector<long> ids;
    for (long r = 1; r <= grid.lGetMaxRow(); ++r)
        ids.push_back(grid.lGetRowUserData(r));
    return ids;
}

struct ResortCase {
    const char* name;
    std::vector<long> keys;
    short ascending;
    long added;
    // Between the two sorts, after the rows were added (on the grid only).
    void (*change)(CQorSheet&);
    // Settings the copy of the rows does not carry, given to the grid and then to the twin.
    void (*settings)(CQorSheet&);
};

void Nothing(CQorSheet&) {}

class SheetResort : public ::testing::TestWithParam<ResortCase> {};

TEST_P(SheetResort, AddedRowsStandWhereOneWholeSortPutsThem)
{
    const ResortCase& c = GetParam();
    CDWordArray keys;
    for (long key : c.keys)
        keys.Add((DWORD)key);
    CQorSheet grid;
    Prepare(grid);
    grid.vSetMaxRow(kSortedRows);
    for (long row = 1; row <= kSortedRows; ++row)
        PutRow(grid, row, row);
    grid.vSortRowsX(keys, c.ascending);
    Append(grid, c.added);
    c.change(grid);
    c.settings(grid);

    // The copy starts from a reset grid, which has no label lists.
    CQorSheet twin;
    grid.vCopyRowsTo(&twin, SS_ALL, -1);
    Labels(twin);
    c.settings(twin);
    ASSERT_EQ(Ids(grid), Ids(twin));

    grid.vSortRowsX(keys, c.ascending);
    twin.vSortRowsX(keys, c.ascending);
    EXPECT_EQ(Ids(twin), Ids(grid));
    for (long r = 1; r <= grid.lGetMaxRow(); ++r) {
        CString text, twinText;
        EXPECT_EQ(twin.bGetCellText(1, r, twinText), grid.bGetCellText(1, r, text)) << "Zeile " << r;
        EXPECT_EQ(std::string(twinText), std::string(text)) << "Zeile " << r;
        EXPECT_EQ(twin.RowRecord(r).iGroupState, grid.RowRecord(r).iGroupState) << "Zeile " << r;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SheetResort,
    ::testing::Values(
        ResortCase{"TextUndZahl", {1, 2}, 1, 9, Nothing, Nothing},
        ResortCase{"TextUndZahlAbsteigend", {1, 2}, 0, 9, Nothing, Nothing},
        ResortCase{"ZahlMitVielenGleichen", {2}, 1, 13, Nothing, Nothing},
        ResortCase{"ZahlAbsteigend", {2}, 0, 13, Nothing, Nothing},
        ResortCase{"Beschriftungen", {3, 1}, 1, 5, Nothing, Nothing},
        ResortCase{"EineZeile", {1}, 1, 1, Nothing, Nothing},
        ResortCase{"KeineZeile", {1, 2}, 1, 0, Nothing, Nothing},
        ResortCase{"SortierteZeileGeaendert", {1, 2}, 1, 4,
                   [](CQorSheet& g) {
                       g.vSetStringData(1, 2, "Zz");
                       g.vSetLongData(2, 7, -7);
                   },
                   Nothing},
        ResortCase{"SortierteZeileGeloescht", {1}, 1, 4, [](CQorSheet& g) { g.vDeleteRows(3, 1); }, Nothing},
        ResortCase{"ZeilenVertauscht", {2, 1}, 1, 4, [](CQorSheet& g) { g.vSwapRows(1, 9); }, Nothing},
        ResortCase{"GruppeUnterDenSortierten", {2}, 1, 6, [](CQorSheet& g) { g.vGroupRows(3, 3); }, Nothing},
        ResortCase{"GruppeUnterDenNeuen", {1}, 1, 6,
                   [](CQorSheet& g) { g.vGroupRows(kSortedRows + 2, 3); }, Nothing},
        ResortCase{"GruppeUeberDieGrenze", {1}, 0, 6,
                   [](CQorSheet& g) { g.vGroupRows(kSortedRows - 1, 3); }, Nothing},
        ResortCase{"FehlendeZuerst", {2}, 1, 5, Nothing, [](CQorSheet& g) { g.vAllowAutoSort(0, 1, 2); }},
        ResortCase{"LetzteBleibt", {1}, 1, 5, Nothing, [](CQorSheet& g) { g.vAllowAutoSort(0, 0, 0); }},
        ResortCase{"Rueckruf", {1, 2}, 1, 5, Nothing, [](CQorSheet& g) { g.vSetCallbackSort(1, ByTextLength); }},
        ResortCase{"Rechtsbuendig", {1}, 1, 5, Nothing, [](CQorSheet& g) { g.vSetRightJustifySort(1, 1); }},
        ResortCase{"NeueBeschriftung", {3, 2}, 1, 5, Nothing,
                   [](CQorSheet& g) { g.vAddLabelToList(1, "Abgebucht", 1); }}),
    [](const ::testing::TestParamInfo<ResortCase>& info) { return std::string(info.param.name); });

} // namespace

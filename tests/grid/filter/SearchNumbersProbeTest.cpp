// Probes of the search for numbers and dates typed as a user types them: a column of texts is
// searched for the text as typed, a number column for the value, in the grid's own search
// (standard and advanced) and in the conditions a paging host receives.
#include <gtest/gtest.h>
#include <string>
#include "../GridTestHost.h"
#include "../SearchTyped.h"
#include "KeyTyper.h"
#include "MessageBoxCatcher.h"
#include "grid/filter/FilterEditBox.h"
#include "grid/filter/FilterEditComboBox.h"

namespace {

// One booking per row: a customer text beside a whole number, an amount, a date and an
// account number.
struct ProbeRow {
    long booking;
    const char* customer;
    long number;
    double amount;
    short day;   // of January 2024
    long account;
};

const ProbeRow kProbeRows[] = {
    {10, "007", 1, 0.5, 5, 4711},       {20, "7", 2, 1.5, 6, 7},         {30, "2007", 7, 1000.0, 7, 815},
    {40, "05.01.24", 3, 7.0, 8, 1},     {50, "1.000", 4, 2.0, 9, 2},     {60, "1,5", 5, 3.0, 10, 3},
    {70, "00,50", 6, 4.0, 11, 4},       {80, "-0", 8, 9.0, 12, 5},       {90, "+7", 9, 0.0, 13, 6},
    {100, "0815", 10, 6.0, 14, 8},      {110, "Rechnung 007", 11, 8.0, 15, 9},
};
const long kProbeCount = sizeof(kProbeRows) / sizeof(kProbeRows[0]);

class SearchNumbersProbe : public GridTestHost {
protected:
    void SetUp() override
    {
        GridTestHost::SetUp();
        CoInitialize(NULL);
        CreateGrid(sheet, 700, 300, 10, 150);
        sheet.ShowFilter(true);
        Fill();
        ASSERT_NE(nullptr, sheet.pGetSearchBox());
    }
    void TearDown() override
    {
        GridTestHost::TearDown();
        CoUninitialize();
    }
    void Fill()
    {
        sheet.vSetMaxColRow(5, kProbeCount);
        sheet.vSetColWidthInPixels(0, 0);
        const char* titles[] = {"", "Kunde", "Nummer", "Betrag", "Datum", "Konto"};
        for (long col = 0; col <= 5; ++col)
            sheet.vSetStringData(col, 0, titles[col]);
        sheet.vSetStringFormat(1, -2, 30, SS_ALIGN_LEFT);
        sheet.vSetLongFormat(2, -2, SS_ALIGN_RIGHT);
        sheet.vSetDoubleFormat(3, -2, 2, SS_ALIGN_RIGHT);
        sheet.vSetCDateFormat(4, -2, 0, SS_ALIGN_LEFT);
        QGS_CELLFORMAT account = {(HFONT)-1, (COLORREF)-1, (COLORREF)-1, -1, SS_TYPE_KTONR, 0};
        sheet.vSetFormat(5, -2, &account);
        for (long row = 1; row <= kProbeCount; ++row) {
            const ProbeRow& r = kProbeRows[row - 1];
            sheet.vSetRowUserData(row, r.booking);
            sheet.vSetStringData(1, row, r.customer);
            sheet.vSetLongData(2, row, r.number);
            sheet.vSetDoubleData(3, row, r.amount);
            sheet.vSetCDateData(4, row, CDate(r.day, 1, 2024));
            sheet.vSetKtoNrData(5, row, r.account);
        }
        sheet.CreateFilterXml("Kunden");
        sheet.CreateAdvFilter();
    }
    std::string Customers()
    {
        std::string out;
        for (long row = 1; row <= sheet.lGetMaxRow(); ++row) {
            CString name;
            sheet.bGetStringData(1, row, name);
            out += (row > 1 ? "|" : "") + std::string((LPCTSTR)name);
        }
        return out;
    }
    std::string Conditions(const char* typed)
    {
        static QORSHEET_COLMAP fields[] = {{"KUNDE"}, {"NR"}, {"BETRAG"}, {"DATUM"}, {"KONTO"}};
        CWordArray index;
        for (WORD i = 0; i < 5; ++i)
            index.Add(i);
        sheet.vSetColMap(fields);
        sheet.vSetColIndex(&index);
        ::SetWindowTextA(sheet.pGetSearchBox()->GetSafeHwnd(), typed);
        CStringArray out;
        MessageBoxCatcher boxes;
        sheet.GetFilterConditions(out);
        std::string got;
        for (int i = 0; i < out.GetSize(); ++i)
            got += std::string(i ? " | " : "") + (LPCTSTR)out[i];
        return got;
    }
    CQorSheet sheet;
};

}

// Numbers typed in the search box: the customer texts are compared with the text as typed,
// the numbers, amounts and account numbers by value (our own reading of each row).
TEST_F(SearchNumbersProbe, NumbersFindTextsAsTypedAndNumbersByValue)
{
    const struct {
        const char* typed;
        const char* found;
    } searches[] = {
        {"007", "007|7|2007|05.01.24"},          // text "007"; account 7; number 7; amount 7
        {"=007", "007|7|2007|05.01.24"},
        {"  007  ", "007|7|2007|05.01.24"},
        {"= 007", "007|7|2007|05.01.24"},
        {"0815", "2007|0815"},                   // account 815; text "0815"
        {"1.000", "2007|1.000"},                 // amount 1000; text "1.000"
        {"1,5", "7|1,5"},                        // amount 1,5; text "1,5"
        {"00,50", "007|00,50"},                  // amount 0,5; text "00,50"
        {"-0", "-0|+7"},                         // text "-0"; amount 0
        {"+7", "+7"},                            // a text, found inside texts
    };
    MessageBoxCatcher boxes;
    for (const auto& s : searches) {
        TypeSearch(sheet, s.typed);
        EXPECT_EQ(s.found, Customers()) << "search \"" << s.typed << "\"";
        Fill();
    }
    EXPECT_EQ(0u, boxes.Count());
}

// A date typed in the search box: the date column by its date, a column of texts by the text
// as typed, as for a number.
TEST_F(SearchNumbersProbe, ADateFindsTheTextAsTyped)
{
    MessageBoxCatcher boxes;
    TypeSearch(sheet, "05.01.24");
    EXPECT_EQ("007|05.01.24", Customers());
}

TEST_F(SearchNumbersProbe, ADateGivesAPagingHostTheTextAsTypedForColumnsOfTexts)
{
    EXPECT_EQ("KUNDE LIKE '%05.01.24%' ESCAPE '\\' | DATUM = DATE('2024-01-05 00:00:00.000')",
              Conditions("05.01.24"));
}

// The conditions a paging host receives: nothing but the typed text between the wildcards of a
// column of texts, quotes doubled and the pattern's own characters escaped; numbers by value.
TEST_F(SearchNumbersProbe, APagingHostGetsTheTextAsTypedAndNumbersByValue)
{
    const struct {
        const char* typed;
        const char* conditions;
    } cases[] = {
        {"007", "KUNDE LIKE '%007%' ESCAPE '\\' | NR = 7 | BETRAG = 7 | KONTO = 7"},
        {" =0815 ", "KUNDE LIKE '%0815%' ESCAPE '\\' | NR = 815 | BETRAG = 815 | KONTO = 815"},
        {"1.000", "KUNDE LIKE '%1.000%' ESCAPE '\\' | NR = 1000 | BETRAG = 1000 | KONTO = 1000"},
        {"1,5", "KUNDE LIKE '%1,5%' ESCAPE '\\' | BETRAG = 1.50"},
        {"00,50", "KUNDE LIKE '%00,50%' ESCAPE '\\' | BETRAG = 0.50"},
        {"-0", "KUNDE LIKE '%-0%' ESCAPE '\\' | NR = 0 | BETRAG = 0 | KONTO = 0"},
        {"+7", "KUNDE LIKE '%+7%' ESCAPE '\\'"},
        {"50%_", "KUNDE LIKE '%50\\%\\_%' ESCAPE '\\'"},
        {"O'Neil 007", "KUNDE LIKE '%O''Neil 007%' ESCAPE '\\'"},
        {"!=007", "NR != 7 | BETRAG != 7 | KONTO != 7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.conditions, Conditions(c.typed)) << "typed \"" << c.typed << "\"";
}

// The filter cells: a column of texts contains the text as typed, a number column the value.
TEST_F(SearchNumbersProbe, FilterCellsFindTextsAsTypedAndNumbersByValue)
{
    const struct {
        long col;
        const char* value;
        const char* found;
    } cells[] = {
        {1, "007", "007|2007|Rechnung 007"},
        {1, "05.01.24", "05.01.24"},
        {2, "007", "2007"},
        {3, "00,50", "007"},
        {3, "1.000", "2007"},
        {5, "0815", "2007"},
    };
    MessageBoxCatcher boxes;
    sheet.SetFilterMode(FILTER_ADVANCED);
    for (const auto& c : cells) {
        for (long col = 1; col <= 5; ++col)
            sheet.pGetFilterCell(col)->SetFilter("=", col == c.col ? c.value : "");
        HWND value = sheet.pGetFilterCell(c.col)->ValueEdit()->GetSafeHwnd();
        ::SetFocus(value);
        KeyTyper::PressKey(value, VK_RETURN);
        KeyTyper::PumpMessages();
        EXPECT_EQ(c.found, Customers()) << "column " << c.col << " \"" << c.value << "\"";
        Fill();
    }
    EXPECT_EQ(0u, boxes.Count());
}

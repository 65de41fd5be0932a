// Column letters and the texts of typed values in the export documents.
#include <gtest/gtest.h>
#include "grid/export/ExportXml.h"
#include "grid/sheet/QorSheet.h"

// Column numbers count from 0 and run as letters without a zero digit, so after Z comes AA: 26
// gives "AA", 27 = 26 + 1 gives "AB", and 701 = 26 + 26*26 - 1 gives the last two-letter name
// "ZZ".
TEST(ExportTexts, ColumnLettersFromZeroBasedNumbers)
{
    const struct { long n; const char* letters; } cases[] = {
        {0, "A"}, {1, "B"}, {25, "Z"}, {26, "AA"}, {27, "AB"}, {51, "AZ"}, {52, "BA"}, {255, "IV"}, {700, "ZY"},
        {701, "ZZ"}};
    for (const auto& c : cases)
        EXPECT_STREQ(c.letters, (const char*)CQorSheet::ExcelCol(c.n)) << c.n;
}

// The cases cover a leap day and 30 December 1899, which is day 0 of the OLE date, so its m_dt
// holds only the time fraction.
TEST(ExportTexts, DateAndTimeInIsoForm)
{
    const struct { int y, mo, d, h, mi, s; const char* text; } cases[] = {
        {2024, 3, 5, 14, 30, 0, "2024-03-05T14:30:00"},
        {1999, 12, 31, 23, 59, 59, "1999-12-31T23:59:59"},
        {2000, 2, 29, 0, 0, 0, "2000-02-29T00:00:00"},
        {1899, 12, 30, 8, 5, 0, "1899-12-30T08:05:00"}};
    for (const auto& c : cases)
        EXPECT_STREQ(c.text, (const char*)ExportXml::DateTimeText(COleDateTime(c.y, c.mo, c.d, c.h, c.mi, c.s).m_dt));
}

// Whole numbers of both widths keep their sign, doubles carry no trailing zeros, and a date comes
// out with the time 00:00:00.
TEST(ExportTexts, TypedValuesAsMsxmlWritesThem)
{
    EXPECT_STREQ("42", (const char*)ExportXml::TypedText(_variant_t(42L)));
    EXPECT_STREQ("-7", (const char*)ExportXml::TypedText(_variant_t((short)-7)));
    EXPECT_STREQ("1234.5", (const char*)ExportXml::TypedText(_variant_t(1234.5)));
    EXPECT_STREQ("-0.25", (const char*)ExportXml::TypedText(_variant_t(-0.25)));
    EXPECT_STREQ("2024-03-05T00:00:00",
                 (const char*)ExportXml::TypedText(_variant_t(COleDateTime(2024, 3, 5, 0, 0, 0).m_dt, VT_DATE)));
}

// The share is part/whole in percent with two decimals: 1 of 3 gives 33.33, and a whole of 0 gives
// "0.00".
TEST(ExportTexts, WidthSharesWithTwoDecimalsAndAPoint)
{
    EXPECT_STREQ("25.00", (const char*)ExportXml::PercentText(50, 200));
    EXPECT_STREQ("33.33", (const char*)ExportXml::PercentText(1, 3));
    EXPECT_STREQ("100.00", (const char*)ExportXml::PercentText(80, 80));
    EXPECT_STREQ("0.00", (const char*)ExportXml::PercentText(0, 200));
    EXPECT_STREQ("0.00", (const char*)ExportXml::PercentText(30, 0));
}

// Account numbers share i4 with longs and both date types give datetime, while labels, check marks
// and times go out as strings.
TEST(ExportTexts, XmlTypesOfCellTypes)
{
    const struct { short type; const wchar_t* xml; } cases[] = {
        {SS_TYPE_STRING, L"string"}, {SS_TYPE_LONG, L"i4"}, {SS_TYPE_DOUBLE, L"r8"}, {SS_TYPE_DATETIME, L"datetime"},
        {SS_TYPE_CDATE, L"datetime"}, {SS_TYPE_KTONR, L"i4"}, {SS_TYPE_LIST, L"string"}, {SS_TYPE_CHECK, L"string"},
        {SS_TYPE_TIME, L"string"}};
    for (const auto& c : cases) {
        // Starting at NULL lets the assert below catch a type that gets no XML name.
        wchar_t* out = NULL;
        CQorSheet::QorSheetToXMLType(c.type, out);
        ASSERT_TRUE(out != NULL);
        EXPECT_STREQ(c.xml, out) << c.type;
    }
}

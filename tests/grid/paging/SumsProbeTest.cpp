// Probes of the sums footer against figures of our own: whole numbers and amounts added as exact
// decimals (integers of millionths), large and small values, and every text the footer shows,
// read back and as painted.
#include <gtest/gtest.h>
#include <cstdint>
#include <random>
#include <string>
#include <vector>
#include "FooterTexts.h"

namespace {

class SumsProbe : public ::testing::Test {
protected:
    void SetUp() override
    {
        host = ::CreateWindowExA(0, "STATIC", "Gastgeber", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 700, 400, NULL,
                                 NULL, NULL, NULL);
        ASSERT_TRUE(host != NULL);
        ASSERT_EQ(1, grid.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 685, 205), CWnd::FromHandle(host), 100));
        grid.vSetMaxColRow(3, 6);
        grid.vSetLongFormat(1, -2, SS_ALIGN_RIGHT);
        grid.vSetDoubleFormat(2, -2, 2, SS_ALIGN_RIGHT);
        grid.vSetDoubleFormat(3, -2, 6, SS_ALIGN_RIGHT);
        for (long c = 1; c <= 3; ++c)
            grid.vSetColWidthInPixels(c, 220);
        footer = grid.vAddSumsFooter();
        ASSERT_TRUE(footer != NULL);
    }
    void TearDown() override
    {
        grid.DestroyWindow();
        ::DestroyWindow(host);
    }
    HWND host = NULL;
    CQorSheet grid;
    CQorSheet* footer = NULL;
};

// Our own German text of a number of hundredths: thousands dots, decimal comma.
std::string GermanCents(long long cents)
{
    bool negative = cents < 0;
    unsigned long long a = negative ? 0ULL - (unsigned long long)cents : (unsigned long long)cents;
    std::string whole = std::to_string(a / 100), grouped;
    for (size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped += '.';
        grouped += whole[i];
    }
    char fraction[4];
    snprintf(fraction, sizeof fraction, "%02u", (unsigned)(a % 100));
    return (negative ? "-" : "") + grouped + "," + fraction;
}

// Millionths rounded half away from zero to hundredths (the commercial rounding).
long long CentsOf(long long millionths)
{
    long long sign = millionths < 0 ? -1 : 1, a = millionths * sign;
    return sign * ((a + 5000) / 10000);
}

std::string WithoutDots(std::string text)
{
    std::string out;
    for (char ch : text)
        if (ch != '.')
            out += ch;
    return out;
}

}

// Whole numbers whose sum leaves 32 bits: two values of 2.000.000.000 sum to 4.000.000.000.
TEST_F(SumsProbe, WholeNumbersSummingBeyondALongShowTheirSum)
{
    grid.vSetSumType(1, SUM_SUM);
    grid.vSetLongData(1, 1, 2000000000L);
    grid.vSetLongData(1, 2, 2000000000L);
    EXPECT_EQ("4000000000", WithoutDots(FooterText(grid, 1)));
    EXPECT_EQ("4000000000", WithoutDots(FooterPainted(grid, 1)));
    grid.vSetLongData(1, 3, -2000000000L);
    grid.vSetLongData(1, 4, -2000000000L);
    grid.vSetLongData(1, 5, -2000000000L);
    EXPECT_EQ("-2000000000", WithoutDots(FooterText(grid, 1)));
    grid.vSetLongData(1, 6, -2000000000L);
    EXPECT_EQ("-4000000000", WithoutDots(FooterText(grid, 1)));
}

// Amounts beyond 2^62 (about 4,6 * 10^18): two of 5 * 10^18 sum to 10^19, not to a negative
// number; their average is 5 * 10^18.
TEST_F(SumsProbe, HugeAmountsSumWithoutWrappingToANegativeNumber)
{
    grid.vSetSumType(2, SUM_SUM);
    grid.vSetDoubleData(2, 1, 5e18);
    grid.vSetDoubleData(2, 2, 5e18);
    double sum = 0;
    ASSERT_TRUE(footer->bGetDoubleData(2, 1, sum));
    EXPECT_DOUBLE_EQ(1e19, sum);
    EXPECT_EQ('1', FooterText(grid, 2)[0]) << FooterText(grid, 2);
    grid.vSetSumType(2, SUM_AVERAGE);
    double average = 0;
    ASSERT_TRUE(footer->bGetDoubleData(2, 1, average));
    EXPECT_DOUBLE_EQ(5e18, average);
    // Below 2^62 each, beyond 2^63 together: 3 * 4 * 10^18.
    grid.vSetSumType(2, SUM_SUM);
    for (long r = 1; r <= 3; ++r)
        grid.vSetDoubleData(2, r, 4e18);
    ASSERT_TRUE(footer->bGetDoubleData(2, 1, sum));
    EXPECT_DOUBLE_EQ(1.2e19, sum);
}

// A single large amount is its own sum: 10^20 and -10^20 (a double holds them exactly enough).
TEST_F(SumsProbe, ASingleLargeAmountIsItsOwnSum)
{
    const double values[] = {1e20, -1e20, 1e300, 9.3e18};
    grid.vSetSumType(2, SUM_SUM);
    for (double value : values) {
        grid.vSetDoubleData(2, 1, value);
        double sum = 0;
        ASSERT_TRUE(footer->bGetDoubleData(2, 1, sum));
        EXPECT_DOUBLE_EQ(value, sum) << value;
    }
}

// The footer's text shows every digit of a sum it can hold: 12.000.000.000.000.000,00 has 25
// characters, an average of 10^15 with its mark 26.
TEST_F(SumsProbe, TheFooterTextHoldsEveryDigitOfALargeSum)
{
    grid.vSetSumType(2, SUM_SUM);
    grid.vSetDoubleData(2, 1, 6e15);
    grid.vSetDoubleData(2, 2, 6e15);
    EXPECT_EQ("12.000.000.000.000.000,00", FooterText(grid, 2));
    EXPECT_EQ("12.000.000.000.000.000,00", FooterPainted(grid, 2));
    grid.vSetDoubleData(2, 1, 1e15);
    grid.vSetDoubleData(2, 2, 1e15);
    grid.vSetSumType(2, SUM_AVERAGE);
    EXPECT_EQ("\xD8 1.000.000.000.000.000,00", FooterText(grid, 2));
}

// Amounts with three decimals whose sum ends on a half cent: the footer shows its sum as a cell
// of two decimals shows the same value, so that it never differs from what the cells show. The
// double of 1,005 lies just below it: the cell and the footer both show 1,00; 1,005 + 2,675 is 3,68.
TEST_F(SumsProbe, HalfCentSumsRoundCommercially)
{
    grid.vSetSumType(3, SUM_SUM);
    grid.vSetDoubleData(3, 1, 1.005);
    std::string one = FooterText(grid, 3);
    grid.vSetDoubleData(3, 2, 2.675);
    std::string two = FooterText(grid, 3);
    grid.vSetDoubleData(2, 1, 1.005);
    EXPECT_EQ(CellText(grid, 2, 1), one);
    EXPECT_EQ("1,00", one);
    grid.vSetDoubleData(2, 1, 1.005 + 2.675);
    EXPECT_EQ(CellText(grid, 2, 1), two);
    EXPECT_EQ("3,68", two);
}

// Many amounts of 0 to 6 decimals, positive and negative, written, rewritten, emptied and their
// rows deleted in random order: after every step the footer shows the exact decimal sum rounded
// commercially (our own integers of millionths), and the count; the last one out leaves 0,00.
TEST_F(SumsProbe, ManyAmountsOfUpToSixDecimalsSumExactly)
{
    std::mt19937 random(87);
    const long rows = 60;
    grid.vSetMaxRow(rows);
    grid.vSetSumType(3, SUM_SUM);
    grid.vSetSumType(2, SUM_COUNT);
    std::vector<long long> cells((size_t)rows, 0);
    std::vector<bool> present((size_t)rows, false);
    auto draw = [&]() {
        int decimals = (int)(random() % 7);
        long long scale = 1;
        for (int i = 0; i < 6 - decimals; ++i)
            scale *= 10;
        long long units = (long long)(random() % 2000000001) - 1000000000;
        return units / scale * scale;
    };
    int mismatches = 0;
    for (int step = 0; step < 600 && mismatches < 5; ++step) {
        long r = (long)(random() % (unsigned)cells.size());
        int what = (int)(random() % 10);
        std::string done;
        if (what < 7) {
            long long m = draw();
            cells[(size_t)r] = m;
            present[(size_t)r] = true;
            grid.vSetDoubleData(3, r + 1, (double)m / 1e6);
            grid.vSetDoubleData(2, r + 1, 1.0);
            done = "write " + std::to_string(m) + " at " + std::to_string(r + 1);
        } else if (what < 9) {
            present[(size_t)r] = false;
            grid.vSetMissing(3, r + 1);
            grid.vSetMissing(2, r + 1);
            done = "empty " + std::to_string(r + 1);
        } else if (cells.size() > 1) {
            cells.erase(cells.begin() + r);
            present.erase(present.begin() + r);
            grid.vDeleteRows(r + 1, 1);
            done = "delete " + std::to_string(r + 1);
        }
        long long total = 0;
        long count = 0;
        for (size_t i = 0; i < cells.size(); ++i)
            if (present[i]) {
                total += cells[i];
                ++count;
            }
        std::string expected = GermanCents(CentsOf(total));
        if (expected == "-0,00")
            expected = "0,00";
        std::string shown = FooterText(grid, 3);
        if (shown != expected || FooterText(grid, 2) != "N=" + std::to_string(count)) {
            ++mismatches;
            ADD_FAILURE() << "step " << step << " (" << done << "): footer " << shown << ", exact " << expected
                          << " (millionths " << total << "), count " << FooterText(grid, 2) << " of " << count;
        }
    }
    grid.vSetMissing(3, -2);
    EXPECT_EQ("0,00", FooterText(grid, 3));
    EXPECT_EQ("0,00", FooterPainted(grid, 3));
}

// Tiny amounts: a column of 10^-20 values averages and sums to 0,00, never "-0,00", and a sum
// of -0,004 shows 0,00.
TEST_F(SumsProbe, TinyAndNearlyZeroValuesShowAnUnsignedZero)
{
    grid.vSetSumType(2, SUM_SUM);
    grid.vSetDoubleData(2, 1, -1e-20);
    EXPECT_EQ("0,00", FooterText(grid, 2));
    grid.vSetDoubleData(2, 1, -0.004);
    EXPECT_EQ("0,00", FooterText(grid, 2));
    EXPECT_EQ("0,00", FooterPainted(grid, 2));
    grid.vSetDoubleData(2, 1, -0.005);
    EXPECT_EQ("-0,01", FooterText(grid, 2));
    grid.vSetSumType(2, SUM_AVERAGE);
    grid.vSetDoubleData(2, 1, -1e-300);
    grid.vSetDoubleData(2, 2, -4.9e-324);
    EXPECT_EQ("\xD8 0,00", FooterText(grid, 2));
}

// A column the grid no longer has, grown again by the column maximum, is a new column: it is
// not summed (as a column inserted is not), however far the grid shrank.
TEST_F(SumsProbe, AColumnCutOffAndGrownAgainIsNotSummed)
{
    const long shrinkTo[] = {2, 1};
    for (long cols : shrinkTo) {
        grid.vSetMaxCol(3);
        grid.vSetDoubleFormat(3, -2, 2, SS_ALIGN_RIGHT);
        grid.vSetSumType(3, SUM_SUM);
        grid.vSetDoubleData(3, 1, 1.5);
        ASSERT_EQ("1,50", FooterText(grid, 3));
        grid.vSetMaxCol(cols);
        grid.vSetMaxCol(3);
        grid.vSetDoubleFormat(3, -2, 2, SS_ALIGN_RIGHT);
        grid.vSetDoubleData(3, 1, 2.0);
        EXPECT_EQ("", FooterText(grid, 3)) << "shrunk to " << cols;
        EXPECT_EQ("", FooterPainted(grid, 3)) << "shrunk to " << cols;
    }
}

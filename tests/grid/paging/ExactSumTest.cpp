// The exact sum behind the footer's figures: what is taken away again leaves exactly what was
// there, in any order, and the sum is the true sum of the doubles, rounded to a double.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>
#include "grid/paging/ExactSum.h"

TEST(ExactSum, NumbersTakenAwayInAnyOrderLeaveExactlyZero)
{
    const double amounts[] = {0.70, 0.10, 0.20, 0.05, 1.10, -0.80, 1234567.89, -0.01, 1e-9, 3.0e12};
    std::vector<double> order(std::begin(amounts), std::end(amounts));
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        CExactSum sum;
        for (double amount : order)
            sum.Add(amount, 1);
        sum.Add(4711L, 1);
        std::shuffle(order.begin(), order.end(), random);
        for (double amount : order)
            sum.Add(amount, -1);
        sum.Add(4711L, -1);
        EXPECT_EQ(CExactSum(), sum) << "Runde " << round;
        EXPECT_EQ(0.0, sum.Value());
        EXPECT_FALSE(std::signbit(sum.Value()));
    }
}

// Ten times 0,10 adds up to 1 (the doubles, added one after the other, give 0.9999999999999999);
// 0,70 + 0,10 - 0,80 is the tiny difference of the three doubles, not a rounding residue.
TEST(ExactSum, TheSumIsTheTrueSumOfTheDoubles)
{
    CExactSum tenth;
    double naive = 0.0;
    for (int i = 0; i < 10; ++i) {
        tenth.Add(0.1, 1);
        naive += 0.1;
    }
    EXPECT_NE(1.0, naive);
    EXPECT_EQ(1.0, tenth.Value());
    CExactSum cancel;
    cancel.Add(0.70, 1);
    cancel.Add(0.10, 1);
    cancel.Add(0.80, -1);
    EXPECT_EQ(-3 * std::ldexp(1.0, -55), cancel.Value());
    struct Case {
        double a, b, sum;
    };
    for (const Case& c : {Case{-0.25, 0.0, -0.25}, Case{-1.75, 0.5, -1.25}, Case{1e15, 0.5, 1e15 + 0.5},
                          Case{-3.5, -4.25, -7.75}}) {
        CExactSum sum;
        sum.Add(c.a, 1);
        sum.Add(c.b, 1);
        EXPECT_EQ(c.sum, sum.Value()) << c.a << " + " << c.b;
    }
}

// Whole numbers stay whole far beyond a long; what no double of a figure holds does not break
// the sum: a non-number counts nothing, a number beyond 2^62 is summed as a double is, never
// capped or wrapped.
TEST(ExactSum, WholeNumbersAndNumbersNoFigureHolds)
{
    CExactSum sum;
    for (int i = 0; i < 4; ++i)
        sum.Add(2147483647L, 1);
    EXPECT_EQ(4.0 * 2147483647.0, sum.Value());
    CExactSum odd;
    odd.Add(std::nan(""), 1);
    EXPECT_EQ(0.0, odd.Value());
    odd.Add(1e300, 1);
    odd.Add(1e300, -1);
    EXPECT_EQ(CExactSum(), odd);
    odd.Add(1e300, 1);
    EXPECT_EQ(1e300, odd.Value());
    odd.Add(1e300, -1);
    odd.Add(0.25, 1);
    EXPECT_EQ(0.25, odd.Value());
    CExactSum wide;
    for (int i = 0; i < 3; ++i)
        wide.Add(4e18, 1);
    EXPECT_EQ(1.2e19, wide.Value());
    wide.Add(4e18, -1);
    wide.Add(4e18, -1);
    EXPECT_EQ(4e18, wide.Value());
}

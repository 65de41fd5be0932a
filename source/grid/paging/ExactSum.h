#pragma once
// CExactSum: a sum of numbers that does not depend on the order in which they came and went.
// Each number is held as its whole part and its fraction in units of 2^-62 (finer than any
// fraction a double of a business figure has), both as integers, so that adding a number and
// taking the same number away again returns the sum to exactly what it was: a column whose
// values all left sums to exactly 0, and a sum kept value by value equals the same values
// counted afresh.
#include "qvtool_export.h"

class QVTOOL_API CExactSum {
public:
    CExactSum() : m_whole(0), m_fraction(0) {}

    // Adds (sign 1) or takes away (sign -1) a number. Numbers beyond +-2^62 (and non-numbers)
    // count as the nearest bound (0 for a non-number), the same way each time.
    void Add(double value, int sign);
    void Add(long value, int sign);
    // The sum as a double; exactly 0 when the numbers added cancel.
    double Value() const;
    bool operator==(const CExactSum& other) const
    {
        return m_whole == other.m_whole && m_fraction == other.m_fraction;
    }

private:
    // Whole part and fraction in [0, 2^62): one form for each sum.
    long long m_whole;
    long long m_fraction;
    void Carry();
};

#pragma once
// CExactSum: a sum of numbers that does not depend on the order in which they came and went.
// Each number is held as its whole part and its fraction in units of 2^-62 (finer than any
// fraction a double of a business figure has), both as integers, so that adding a number and
// taking the same number away again returns the sum to exactly what it was: a column whose
// values all left sums to exactly 0, and a sum kept value by value equals the same values
// counted afresh. Beside it runs the plain floating sum; it is the sum while a number beyond
// +-2^62 is in it or the sum itself is beyond 2^62, where the integers would wrap.
#include "qvtool_export.h"

class QVTOOL_API CExactSum {
public:
    CExactSum() : m_whole(0), m_fraction(0), m_outside(0), m_plain(0.0) {}

    // Adds (sign 1) or takes away (sign -1) a number; a non-number or an infinite one counts
    // nothing.
    void Add(double value, int sign);
    void Add(long value, int sign);
    // The sum as a double; exactly 0 when the numbers added cancel.
    double Value() const;
    bool operator==(const CExactSum& other) const
    {
        return m_whole == other.m_whole && m_fraction == other.m_fraction && m_outside == other.m_outside &&
               Value() == other.Value();
    }

private:
    // Whole part (modulo 2^64) and fraction in [0, 2^62): one form for each sum of the numbers
    // within +-2^62.
    long long m_whole;
    long long m_fraction;
    long m_outside;   // numbers beyond +-2^62 in the sum
    double m_plain;   // every number added one after the other
    bool bExact() const;
    double ExactValue() const;
    void Carry();
};

// CExactSum: whole parts and fractions of 2^-62 as integers.
#include "grid/paging/ExactSum.h"
#include <cmath>

namespace {
const double kUnit = 4611686018427387904.0;   // 2^62, the fraction's units per 1
const long long kUnitWhole = 4611686018427387904LL;

// Wraps instead of overflowing: the sum stays right as long as the true sum fits.
long long Wrapped(long long a, long long b)
{
    return (long long)((unsigned long long)a + (unsigned long long)b);
}
}

void CExactSum::Add(double value, int sign)
{
    if (std::isnan(value))
        return;
    if (value > kUnit)
        value = kUnit;
    else if (value < -kUnit)
        value = -kUnit;
    // Both parts are exact: the whole part of a double and what is left of it, and that
    // rest scaled by a power of two; the last bits below 2^-62 are cut toward 0, the same
    // way for a number and its negative.
    double whole = std::trunc(value);
    long long fraction = (long long)((value - whole) * kUnit);
    long long wholeUnits = (long long)whole;
    m_whole = Wrapped(m_whole, sign < 0 ? -wholeUnits : wholeUnits);
    m_fraction += sign < 0 ? -fraction : fraction;
    Carry();
}

void CExactSum::Add(long value, int sign)
{
    m_whole = Wrapped(m_whole, sign < 0 ? -(long long)value : (long long)value);
}

void CExactSum::Carry()
{
    if (m_fraction < 0) {
        m_fraction += kUnitWhole;
        m_whole = Wrapped(m_whole, -1);
    } else if (m_fraction >= kUnitWhole) {
        m_fraction -= kUnitWhole;
        m_whole = Wrapped(m_whole, 1);
    }
}

// A negative sum is held as the whole number below it and a fraction up from there (-0.25 as -1
// and 0.75); it is read as the whole number above it and a fraction down, so that a sum near 0
// keeps every bit of its fraction.
double CExactSum::Value() const
{
    if (m_whole < 0 && m_fraction != 0)
        return (double)(m_whole + 1) + (double)(m_fraction - kUnitWhole) / kUnit;
    return (double)m_whole + (double)m_fraction / kUnit;
}

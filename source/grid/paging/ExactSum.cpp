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
    if (!std::isfinite(value))
        return;
    m_plain += sign < 0 ? -value : value;
    if (std::fabs(value) >= kUnit) {
        m_outside += sign < 0 ? -1 : 1;
        // Numbers near the double's end may have made the plain sum infinite for good.
        if (m_outside == 0 && !std::isfinite(m_plain))
            m_plain = ExactValue();
        return;
    }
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
    m_plain += sign < 0 ? -(double)value : (double)value;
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

// The integers hold the sum while every number is within +-2^62 and the sum, read from the
// plain one (whose error is far below 2^62), is too: then the whole part has not wrapped.
bool CExactSum::bExact() const
{
    return m_outside == 0 && std::fabs(m_plain) < kUnit;
}

double CExactSum::Value() const
{
    return bExact() ? ExactValue() : m_plain;
}

// A negative sum is held as the whole number below it and a fraction up from there (-0.25 as -1
// and 0.75); it is read as the whole number above it and a fraction down, so that a sum near 0
// keeps every bit of its fraction.
double CExactSum::ExactValue() const
{
    if (m_whole < 0 && m_fraction != 0)
        return (double)(m_whole + 1) + (double)(m_fraction - kUnitWhole) / kUnit;
    return (double)m_whole + (double)m_fraction / kUnit;
}

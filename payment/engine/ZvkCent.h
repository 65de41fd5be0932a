#pragma once
// Whole cents of amounts, inside the payment module.

// The whole cents of the amount's magnitude, a half cent of the decimal amount rounded up: what
// RundeBetrag rounds to, times 100.
double GanzeCent(double betrag);

// The whole part of a value from 0 below 2^31, exactly as static_cast<long> gives it.
//
// For that cast the compiler switches the x87 unit's rounding mode to truncation and back, two
// loads of the control word that each stall the unit longer than all other arithmetic of an
// amount. Here the value is stored as an integer in the mode in force, which lands within one
// of it, and taken back by one where that mode rounded up.
inline long GanzerTeil(double wert)
{
#if defined(__i386__) && !defined(__SSE2_MATH__)
    long ganz;
    __asm__("fistl %0" : "=m"(ganz) : "t"(wert));
    return ganz > wert ? ganz - 1 : ganz;
#else
    return static_cast<long>(wert);
#endif
}

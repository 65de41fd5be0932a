#pragma once
// Character classes of identifiers, masks and typed dates: plain ASCII, whatever the locale
// counts as a digit or letter.

inline bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

inline bool IsAsciiUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

// The number two ASCII digits make.
inline int TwoDigits(char chTens, char chOnes)
{
    return (chTens - '0') * 10 + (chOnes - '0');
}

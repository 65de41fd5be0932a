// Colour helpers of the painted bands.
#include "controls/misc/ColorHelpers.h"

namespace {
struct Channels {
    int a, r, g, b;
};

Channels Split(QvARGB colour)
{
    return {(int)(colour >> 24) & 0xFF, (int)(colour >> 16) & 0xFF, (int)(colour >> 8) & 0xFF, (int)colour & 0xFF};
}

QvARGB Join(int a, int r, int g, int b)
{
    return ((QvARGB)a << 24) | ((QvARGB)r << 16) | ((QvARGB)g << 8) | (QvARGB)b;
}

int Clamp(long long value)
{
    return value < 0 ? 0 : value > 255 ? 255 : (int)value;
}

// What a channel cannot take of the amount.
long long Overflow(int channel, UINT amount)
{
    long long room = 255 - channel;
    return room < (long long)amount ? (long long)amount - room : 0;
}
}

// Light that a channel cannot take is added to the other two channels, then each is clamped. For
// example, r=250, g=100, b=100 with amount 10: r overflows by 5, so r=255, g=115, b=115, and alpha
// is kept.
QvARGB LightenColor(QvARGB colour, UINT amount)
{
    Channels c = Split(colour);
    long long oR = Overflow(c.r, amount), oG = Overflow(c.g, amount), oB = Overflow(c.b, amount);
    return Join(c.a, Clamp(c.r + (long long)amount + oG + oB), Clamp(c.g + (long long)amount + oR + oB),
                Clamp(c.b + (long long)amount + oR + oG));
}

QvARGB DesaturateColor(QvARGB colour, float factor)
{
    Channels c = Split(colour);
    // In the early return the alpha is kept; any other result is opaque.
    if (factor >= 1.0f || c.r == 255 || c.g == 255 || c.b == 255)
        return colour;
    // Integer mean. For example, (100,40,10) gives 50, and factor 0.5 gives 75, 45, 30.
    int mean = (c.r + c.g + c.b) / 3;
    auto shade = [&](int channel) { return Clamp((long long)(float)(mean + factor * (float)(channel - mean))); };
    return Join(255, shade(c.r), shade(c.g), shade(c.b));
}

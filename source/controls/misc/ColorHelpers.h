#pragma once
// Shades of a base colour for painted bands: lightening that hands light a channel cannot
// take to the other two, and desaturation towards the channels' mean. Colours are GDI+
// ARGB values (alpha in the highest byte, then red, green, blue).
#include "framework.h"
#include "qvtool_export.h"

typedef DWORD QvARGB;

QVTOOL_API QvARGB LightenColor(QvARGB colour, UINT amount);
// factor 1 or more, or a channel at 255: the colour unchanged. Otherwise each channel moves
// to mean + factor * (channel - mean); the result is opaque.
QVTOOL_API QvARGB DesaturateColor(QvARGB colour, float factor);

#pragma once
// Colour depth and palette capability of the screen (internal to the foundation).

// Bits per pixel times colour planes of the desktop window's device context; 0 without one.
int QvScreenDepth();

// For a depth of 8 or more: 1 when the screen can blit device-independent bitmaps
// (RC_DIBTODEV), else 0; 2 when depth is 12 or more and the screen has no palette;
// -1 when the desktop device context cannot be had.
int QvScreenPaletteKind(int depth);

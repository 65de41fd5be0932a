#pragma once
// The tests' own reader of bitmap files, written apart from CQVDIB: it says whether a file
// holds a whole bitmap the class can take, and which colour each pixel shows. Pixels are
// found right after the colour table (the class does not use bfOffBits).
#include <windows.h>
#include <string>
#include <vector>

// What GDI shows for a pixel whose index lies beyond the colour table.
const COLORREF kUnlistedColour = RGB(0, 0, 0);

// The colour of a table entry.
inline COLORREF EntryColour(const RGBQUAD& entry)
{
    return RGB(entry.rgbRed, entry.rgbGreen, entry.rgbBlue);
}

struct BitmapPicture {
    int width = 0;
    int height = 0; // rows, always positive
    // Bits of each channel that carry information (red, green, blue): 8 for full bytes,
    // fewer for narrow colour masks, whose low bits GDI may fill in as it likes.
    int precision[3] = {8, 8, 8};
    std::vector<COLORREF> pixels; // row by row from the top
    std::vector<BYTE> indices;    // images with a colour table up to 8 bits: each pixel's index

    COLORREF At(int x, int y) const { return pixels[(size_t)y * width + x]; }
    // Gives the pixels the colours of their indices.
    void Colour(const std::vector<RGBQUAD>& table);
    // Whether a painted colour shows this pixel, within the precision.
    bool Shows(int x, int y, COLORREF painted) const;
};

struct BitmapFacts {
    bool accepted = false;
    std::string why;          // the refusal's reason, for messages
    DWORD headerSize = 0;     // as stored (12 for a core header)
    int bits = 0;
    DWORD compression = BI_RGB;
    LONG storedHeight = 0;    // negative for a top-down image
    DWORD colours = 0;        // entries of the colour table
    std::vector<RGBQUAD> table;
    // Whether the picture below is what GDI must paint: run-length data that leaves pixels
    // alone or overruns a row, masks that are empty or not one run of bits and mask placements
    // GDI reads elsewhere are no sure ground.
    bool exact = false;
    // Accepted run lengths that unpack to more pixels than the tests hold: the picture is left empty.
    bool tooLarge = false;
    BitmapPicture picture;
};

// Reads a whole file's bytes.
BitmapFacts ReadBitmapBytes(const std::string& file);
// Reads a packed image as a block in memory holds it (no file header): its image size field
// counts only for run lengths.
BitmapFacts ReadPackedBitmap(const std::string& block);


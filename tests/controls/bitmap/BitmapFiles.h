#pragma once
// Bitmap files built byte by byte for the tests of CQVDIB.
#include "controls/bitmap/QVDIB.h"
#include <windows.h>
#include <memory>
#include <string>
#include <vector>

// A complete file with a 40-byte header: colour table of `colours` entries (grey levels),
// pixel bytes counting up from seed; biClrUsed and biSizeImage as real writers store them.
std::string BitmapFile(int width, int height, int bits, int colours, int seed = 1);
// A file with a 12-byte OS/2 header and an RGBTRIPLE colour table.
std::string CoreBitmapFile(int width, int height, int bits);
// A one-row file of 16 or 32 bits per pixel with the given pixel values. A 40-byte header
// with BI_BITFIELDS is followed by the three masks; a larger header (108 or 124 bytes)
// holds them inside. Masks of 0 give BI_RGB.
std::string MaskedBitmapFile(int headerSize, int bits, const DWORD masks[3], const std::vector<DWORD>& pixels);
// Appends a little-endian field of size bytes.
void AppendField(std::string& bytes, DWORD value, int size);
// The bytes of a global memory block (empty for none).
std::string BlockBytes(HGLOBAL block);
// The object stored by pointer into an archive file at path and loaded back (null when the
// archive gives back no bitmap object).
std::unique_ptr<CQVDIB> ThroughArchive(CQVDIB& dib, const std::string& path);
// Overwrites a little-endian 32-bit field at offset.
void PutDword(std::string& bytes, size_t offset, DWORD value);
DWORD GetDword(const std::string& bytes, size_t offset);

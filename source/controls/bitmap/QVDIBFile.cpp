// Bitmap files and archives of CQVDIB. A stored bitmap is checked before it is trusted: every
// size in its headers must fit the data that is really there. A file is replaced in one step
// once its new contents are complete.
#include "controls/bitmap/QVDIB.h"
#include "controls/bitmap/QVDIBFormat.h"
#include "foundation/files/QvReplaceFile.h"

#include <string.h>

using namespace QvDib;

namespace {

const UINT kArchiveBuffer = 4096;

#pragma pack(push, 2)
// This is the 14-byte file header as stored. Packing to 2 puts bfSize right after bfType, without
// the padding a DWORD would otherwise get.
struct FileHeader {
    WORD bfType;
    DWORD bfSize;
    WORD bfReserved1;
    WORD bfReserved2;
    DWORD bfOffBits;
};
#pragma pack(pop)
static_assert(sizeof(FileHeader) == kFileHeaderSize, "bitmap file header is 14 bytes");

// Bytes the archive's file holds at most; 0 when it has no file.
unsigned long long StoredLength(CArchive& ar)
{
    CFile* file = ar.GetFile();
    // With no file the length is 0, which makes ReadBitmapInfo skip its check against the file
    // length.
    return file != NULL ? file->GetLength() : 0;
}

} // namespace

int CQVDIB::RefuseRead(const char* reason)
{
    // Keeps the reason for GetReadError and returns 0, so a failing path is a single return
    // statement.
    m_strReadError = reason;
    return 0;
}

BITMAPINFOHEADER* CQVDIB::RefuseInfo(const char* reason)
{
    RefuseRead(reason);
    return NULL;
}

DWORD CQVDIB::ReadHuge(CArchive& ar, void* buffer, DWORD n)
{
    // Reads in chunks of at most kChunk bytes and stops at the first short chunk. The count read
    // is returned for the caller to compare with n. For n = 40000 the chunks are 16384, 16384 and
    // 7232.
    DWORD done = 0;
    while (done < n) {
        UINT chunk = CalcSize(n - done, buffer);
        UINT got = ar.Read((BYTE*)buffer + done, chunk);
        done += got;
        if (got < chunk)
            break;
    }
    return done;
}

void CQVDIB::WriteHuge(CArchive& ar, const void* buffer, DWORD n)
{
    for (DWORD done = 0; done < n;) {
        UINT chunk = CalcSize(n - done, buffer);
        ar.Write((const BYTE*)buffer + done, chunk);
        done += chunk;
    }
}

BITMAPINFOHEADER* CQVDIB::ReadBitmapInfo(CArchive& ar)
{
    const unsigned long long stored = StoredLength(ar);
    DWORD headerSize = 0;
    if (ar.Read(&headerSize, sizeof(headerSize)) != sizeof(headerSize))
        return RefuseInfo("Die Bitmap-Datei endet vor dem Bitmap-Kopf.");
    // The header as read; an OS/2 header becomes a 40-byte header, larger ones stay whole.
    BYTE headerBytes[kLargestHeader] = {};
    BITMAPINFOHEADER& header = *(BITMAPINFOHEADER*)headerBytes;
    // A 12-byte core header holds a 16-bit width, height, plane count and bit count. These fill a
    // zeroed 40-byte header, so compression is BI_RGB and no colour count is stated.
    bool core = headerSize == kCoreHeaderSize;
    if (core) {
        WORD fields[4] = {};
        if (ar.Read(fields, sizeof(fields)) != sizeof(fields))
            return RefuseInfo("Die Bitmap-Datei endet im Bitmap-Kopf.");
        header.biWidth = fields[0];
        header.biHeight = fields[1];
        header.biPlanes = fields[2];
        header.biBitCount = fields[3];
    } else {
        // Other header sizes must lie between an information header and a version 5 header. The
        // size DWORD itself has already been read.
        if (headerSize < kInfoHeaderSize || headerSize > kLargestHeader)
            return RefuseInfo("Der Bitmap-Kopf hat eine ung\xFCltige Gr\xF6\xDF" "e.");
        DWORD restSize = headerSize - sizeof(DWORD);
        if (ar.Read(headerBytes + sizeof(DWORD), restSize) != restSize)
            return RefuseInfo("Die Bitmap-Datei endet im Bitmap-Kopf.");
    }
    // A core header is kept in its 40-byte form, so all later code sees only information headers.
    header.biSize = core ? kInfoHeaderSize : headerSize;
    if (!IsKnownBitCount(header.biBitCount) || header.biWidth <= 0 || header.biHeight == 0 || header.biPlanes != 1)
        return RefuseInfo("Der Bitmap-Kopf nennt ung\xFCltige Ma\xDF" "e oder Farbtiefe.");
    if (!IsKnownCompression(header.biCompression, header.biBitCount))
        return RefuseInfo("Die Bitmap ist in einem Verfahren komprimiert, das zu ihrer Farbtiefe nicht passt oder "
                          "nicht unterst\xFCtzt wird.");
    if (!IsKnownRowOrder(header.biCompression, header.biHeight))
        return RefuseInfo("Die Bitmap ist komprimiert und von oben nach unten gespeichert; so kann sie nicht "
                          "gezeigt werden.");
    // With no stated count, the bit count's full table is used: for example 256 entries for 8
    // bits, and none above 8 bits. Up to 8 bits, the header then states that count.
    DWORD colours = header.biClrUsed != 0 ? header.biClrUsed : ImpliedColours(header.biBitCount);
    if (!ColourCountFits(header.biBitCount, colours))
        return RefuseInfo("Die Farbtabelle der Bitmap ist zu gro\xDF.");
    if (header.biBitCount <= 8)
        header.biClrUsed = colours;
    unsigned long long computed = ImageSize(header.biWidth, header.biHeight, header.biBitCount);
    // Run-length images must state their size. Uncompressed images may state 0, which is replaced
    // by the computed size, or at least the computed size; anything less is refused. A 10x10
    // 24-bit image has 32-byte rows and 320 bytes in all, so 0 becomes 320, 400 stays and 300
    // fails.
    if (IsRunLength(header.biCompression) ? header.biSizeImage == 0 : header.biSizeImage < computed) {
        if (header.biSizeImage != 0 || IsRunLength(header.biCompression))
            return RefuseInfo("Die Bildgr\xF6\xDF" "e im Bitmap-Kopf passt nicht zu den Ma\xDF" "en.");
        header.biSizeImage = (DWORD)computed;
    }
    const DWORD masks = MaskBytes((const char*)&header);
    const DWORD tableBytes = colours * (core ? sizeof(RGBTRIPLE) : sizeof(RGBQUAD));
    const unsigned long long needed =
        kFileHeaderSize + headerSize + masks + tableBytes + (unsigned long long)header.biSizeImage;
    // needed counts the header and table as stored, with the pixels taken to follow right after
    // the table. Images over 4 GiB are refused because biSizeImage has 32 bits; this also catches
    // the cast above.
    if (computed > 0xFFFFFFFFull || (stored != 0 && needed > stored))
        return RefuseInfo("Die Bitmap-Datei ist k\xFCrzer, als ihr Kopf angibt.");

    // In memory the table always has four-byte entries, so a core table's three-byte entries grow
    // here.
    HDIB block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT,
                               header.biSize + masks + colours * sizeof(RGBQUAD) + header.biSizeImage);
    if (block == NULL)
        return RefuseInfo("F\xFCr die Bitmap ist nicht genug Speicher frei.");
    BITMAPINFOHEADER* info = (BITMAPINFOHEADER*)::GlobalLock(block);
    memcpy(info, headerBytes, header.biSize);
    bool complete = ar.Read((BYTE*)info + header.biSize, masks) == masks;
    RGBQUAD* table = (RGBQUAD*)((BYTE*)info + ColourTableOffset((const char*)info));
    for (DWORD i = 0; i < colours && complete; ++i) {
        // Core triples become quads, and their reserved byte stays zero from GMEM_ZEROINIT.
        if (core) {
            RGBTRIPLE triple;
            complete = ar.Read(&triple, sizeof(triple)) == sizeof(triple);
            table[i].rgbBlue = triple.rgbtBlue;
            table[i].rgbGreen = triple.rgbtGreen;
            table[i].rgbRed = triple.rgbtRed;
        } else {
            complete = ar.Read(&table[i], sizeof(RGBQUAD)) == sizeof(RGBQUAD);
        }
    }
    if (!complete) {
        ::GlobalUnlock(block);
        ::GlobalFree(block);
        return RefuseInfo("Die Bitmap-Datei endet in der Farbtabelle.");
    }
    // The header is returned locked. The caller finds the handle with GlobalHandle, unlocks it,
    // and then keeps or frees the block.
    return info;
}

int CQVDIB::Read(CArchive& ar)
{
    // The error is cleared first, so GetReadError is empty after a success and names the last
    // refusal otherwise.
    m_strReadError.Empty();
    FileHeader file = {};
    if (ar.Read(&file, sizeof(file)) != sizeof(file) || file.bfType != kBitmapFileType)
        return RefuseRead("Die Datei ist keine Bitmap-Datei.");
    BITMAPINFOHEADER* info = ReadBitmapInfo(ar);
    if (info == NULL)
        return 0;
    HDIB block = ::GlobalHandle(info);
    char* bits = FindDIBBits((char*)info);
    const DWORD imageSize = info->biSizeImage;
    const LONG width = info->biWidth;
    const LONG height = info->biHeight;
    // A file that ends inside the pixels frees the new block and also empties the object, whereas
    // refusals in the header leave the previous image in place.
    if (ReadHuge(ar, bits, imageSize) != imageSize) {
        ::GlobalUnlock(block);
        ::GlobalFree(block);
        Empty();
        return RefuseRead("Die Bitmap-Datei endet in den Bildpunkten.");
    }
    ::GlobalUnlock(block);
    Take(block);
    m_nWidth = width;
    m_nHeight = height;
    return InitPalette(NULL);
}

int CQVDIB::Write(CArchive& ar)
{
    BITMAPINFOHEADER* info = (BITMAPINFOHEADER*)Lock();
    if (info == NULL)
        return 0;
    if (!IsInfoHeader((char*)info)) {
        Unlock();
        return 0;
    }
    // For uncompressed images the own block's biSizeImage is recomputed, so the stored size
    // matches the dimensions.
    if (!IsRunLength(info->biCompression))
        info->biSizeImage = (DWORD)ImageSize(info->biWidth, info->biHeight, info->biBitCount);
    const DWORD pixels = (DWORD)(FindDIBBits((char*)info) - (char*)info);
    const DWORD blockBytes = pixels + info->biSizeImage;
    // bfSize counts the file header, header, masks, table and pixels; bfOffBits points past the
    // table.
    FileHeader file = {kBitmapFileType, kFileHeaderSize + blockBytes, 0, 0, kFileHeaderSize + pixels};
    try {
        ar.Write(&file, sizeof(file));
        WriteHuge(ar, info, blockBytes);
    } catch (CFileException*) {
        Unlock();
        throw;
    }
    Unlock();
    return 1;
}

int CQVDIB::Read(CFile* file)
{
    if (file == NULL)
        return 0;
    try {
        CArchive ar(file, CArchive::load, kArchiveBuffer);
        return Read(ar);
    } catch (CFileException* e) {
        e->Delete();
        return RefuseRead("Die Bitmap-Datei konnte nicht gelesen werden.");
    }
}

int CQVDIB::Write(CFile* file)
{
    if (file == NULL)
        return 0;
    try {
        CArchive ar(file, CArchive::store, kArchiveBuffer);
        // Closing the archive flushes its buffer into the file. The file is closed whatever Write
        // returned, and any exception gives 0.
        int result = Write(ar);
        ar.Close();
        file->Close();
        return result;
    } catch (CException* e) {
        e->Delete();
        return 0;
    }
}

int CQVDIB::Read(const char* path)
{
    CFile file;
    // shareDenyWrite keeps others from writing to the file while it is read.
    if (path == NULL || !file.Open(path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary)) {
        m_strReadError = "Die Bitmap-Datei konnte nicht ge\xF6" "ffnet werden.";
        return 0;
    }
    int result = Read(&file);
    if (!result)
        file.Abort();
    return result;
}

int CQVDIB::Write(const char* path)
{
    // Nothing is touched unless there is an image that can be written.
    char* header = Lock();
    bool writable = header != NULL && IsInfoHeader(header);
    if (header != NULL)
        Unlock();
    if (path == NULL || !writable)
        return 0;
    return CQvReplaceFile::WriteArchive(path, [this](CArchive& ar) { return Write(ar) != 0; }) ? 1 : 0;
}

void CQVDIB::Serialize(CArchive& ar)
{
    // The results are dropped; after loading, GetReadError tells whether the read worked.
    if (ar.IsLoading())
        Read(ar);
    else
        Write(ar);
}

#pragma once
// CQVDIB: one device-independent bitmap in a block of movable global memory, converted to
// and from bitmap resources, bitmap files and archives, device-dependent bitmaps, palettes
// and the screen; with a halftone dither to 8 bits and the dither's tables.
#include "framework.h"
#include "qvtool_export.h"

typedef HGLOBAL HDIB;

class QVTOOL_API CQVDIB : public CObject {
    DECLARE_SERIAL(CQVDIB)
public:
    CQVDIB();
    explicit CQVDIB(HDIB dib);
    CQVDIB(const CQVDIB& other);
    virtual ~CQVDIB();

    const CQVDIB& operator=(HDIB dib);
    const CQVDIB& operator=(const CQVDIB& other);

    void Empty();
    int IsEmpty() const { return m_hDIB == NULL; }
    HDIB MakeCopy();
    HDIB GetHandle() const { return m_hDIB; }
    CPalette* GetPalette() const { return m_pPalette; }
    long GetWidth() const { return m_nWidth; }
    long GetHeight() const { return m_nHeight; }

    // Header inspection; a null header means the own block.
    WORD GetNumBitsPerPixel(char* header) const;
    WORD GetNumBitsPerPixel(HDIB dib) const;
    WORD GetNumColors(char* header) const;
    WORD GetPaletteSize(char* header) const;
    CSize GetSize(char* header) const;
    char* FindDIBBits(char* header);

    void InitBitmapInfoHeader(BITMAPINFOHEADER* header, DWORD width, DWORD height, WORD bits);
    int CreateEmptyDIB(WORD bits, DWORD width, DWORD height);
    HPALETTE CreateDIBPalette(BITMAPINFO* info, int& count);
    int CreateDIBPalette(BITMAPINFO* info, CPalette* palette);
    int SetPaletteUsage(CPalette* palette, UINT usage);
    int GetMonoColors(DWORD& colour0, DWORD& colour1, char* header);
    void SetMonoColors(DWORD colour0, DWORD colour1, char* header);

    int LoadBitmap(const char* name, HINSTANCE module);
    int LoadBitmap(UINT id, HINSTANCE module);
    int LoadPalette(const char* name, CPalette* palette, HINSTANCE module);
    int LoadPalette(UINT id, CPalette* palette, HINSTANCE module);
    int LoadPalette(UINT id, CPalette* palette);
    int Load(const char* name, HINSTANCE module);

    // A stored bitmap whose sizes do not fit the data is refused; GetReadError tells why.
    int Read(CArchive& ar);
    int Read(CFile* file);
    int Read(const char* path);
    int Write(CArchive& ar);
    int Write(CFile* file);
    // Replaces the file at path in one step (CQvReplaceFile): 0, and the file as it was, when
    // it cannot be written, is read-only or held by another program.
    int Write(const char* path);
    virtual void Serialize(CArchive& ar);
    // Why the last Read failed (German text); empty after a successful one.
    const CString& GetReadError() const { return m_strReadError; }

    CBitmap* MakeBitmapFromDIB(CDC* dc);
    CBitmap* MakeBitmap(CDC* dc, CSize& size);
    HDIB BitmapToDIB(HBITMAP bitmap, CPalette* palette);
    int Paint(CDC* dc, const CRect& dest, const CRect& src);
    int Capture(RECT* rect);
    int ResizeDIB(DWORD width, DWORD height);
    int HalfToneDitherDIB();
    HDIB GrayDIB(HDIB) { return NULL; }

    static int ClearSystemPalette();
    static int GetSystemPalette(CPalette* palette);
    static int GetHalfTonePalette(CPalette* palette);

    static const BYTE aDividedBy51[256];
    static const BYTE aModulo51[256];
    static const BYTE aDividedBy51Rounded[256];
    static const BYTE aTimes6[8];
    static const BYTE aTimes36[8];
    static const BYTE aHalftone8x8[64];
    static const BYTE aHalftone4x4_1[16];
    static const BYTE aHalftone4x4_2[16];
    static const BYTE aHalftone16x16[256];
    static const PALETTEENTRY aHalfTonePalette[256];
    static const DWORD NT_REF;
    static const BYTE aWinGHalftoneTranslation[216];

protected:
    BITMAPINFOHEADER* ReadBitmapInfo(CArchive& ar);
    int InitPalette(char* header);
    HDIB CopyHandle(HDIB source, DWORD extra);
    UINT CalcSize(DWORD n, const void*) const { return n < kChunk ? (UINT)n : kChunk; }
    DWORD ReadHuge(CArchive& ar, void* buffer, DWORD n);
    // The dither with the given halftone palette, which the object takes over (or deletes).
    int DitherWith(CPalette* halftone);
    void WriteHuge(CArchive& ar, const void* buffer, DWORD n);

private:
    static const UINT kChunk = 16384;

    HDIB Detach();
    HDIB ResizedBlock(char* header, unsigned long long blockSize, DWORD width, DWORD height);
    static BYTE DitherLevel(BYTE value, BYTE threshold);
    // Lengthens the own image's colour table to entries in a new block, the new entries of
    // the colour their indices showed before; false when there is no image, or no memory.
    bool LengthenColourTable(DWORD entries);
    // Takes block as the image: releases the previous one and its palette.
    void Take(HDIB block);
    int RefuseRead(const char* reason);
    BITMAPINFOHEADER* RefuseInfo(const char* reason);
    char* Lock() const { return m_hDIB != NULL ? (char*)::GlobalLock(m_hDIB) : NULL; }
    void Unlock() const { ::GlobalUnlock(m_hDIB); }

    HDIB m_hDIB;
    CPalette* m_pPalette;
    long m_nWidth;
    long m_nHeight;
    CString m_strReadError;
};

// CQvProfileBin: byte blocks in the registry.
#include "foundation/profile/QvProfileBin.h"

IMPLEMENT_DYNCREATE(CQvProfileBin, CQvProfileItem)

namespace {

void FreeBlock(void*& block)
{
    if (block != NULL)
        ::GlobalFree((HGLOBAL)block);
    block = NULL;
}

// Makes block a movable block of size bytes, reusing it when there is one.
bool SizeBlock(void*& block, SIZE_T size)
{
    if (block == NULL) {
        block = ::GlobalAlloc(GMEM_MOVEABLE, size);
        return block != NULL;
    }
    // When GlobalReAlloc fails it leaves the old block valid, so block keeps that block.
    HGLOBAL resized = ::GlobalReAlloc((HGLOBAL)block, size, GMEM_MOVEABLE);
    if (resized == NULL)
        return false;
    block = resized;
    return true;
}

} // namespace

// The default is copied into a block of its own, and m_hData stays null until Load or SetData.
CQvProfileBin::CQvProfileBin(const char* path, void* defaultBlock, int autoFlag)
    : CQvProfileItem(path, autoFlag), m_hDefault(NULL), m_hData(NULL)
{
    CopyMemObject(m_hDefault, defaultBlock);
}

CQvProfileBin::~CQvProfileBin()
{
    FreeBlock(m_hDefault);
    FreeBlock(m_hData);
}

int CQvProfileBin::Load()
{
    // Only registry items load; an INI item gives 0 and keeps its data.
    if (!IsRegistry())
        return 0;
    HKEY key = OpenRegistryPath(KEY_READ);
    bool ok = false;
    if (key != NULL) {
        // The first query gives the value's size, and the second reads the bytes into a block
        // sized to it.
        DWORD size = 0;
        ok = ::RegQueryValueExA(key, m_strValueName, NULL, NULL, NULL, &size) == ERROR_SUCCESS &&
             SizeBlock(m_hData, size);
        if (ok) {
            BYTE* bytes = (BYTE*)::GlobalLock((HGLOBAL)m_hData);
            ok = bytes != NULL && ::RegQueryValueExA(key, m_strValueName, NULL, NULL, bytes, &size) == ERROR_SUCCESS;
            if (bytes != NULL)
                ::GlobalUnlock((HGLOBAL)m_hData);
        }
        ::RegCloseKey(key);
    }
    if (ok)
        return 1;
    // On failure without a default, the data is freed first and ends as null with 0, because
    // copying from a null source would only drop the handle. With a default, the data becomes a
    // copy of the default.
    if (m_hDefault == NULL)
        FreeBlock(m_hData);
    return CopyMemObject(m_hData, m_hDefault);
}

int CQvProfileBin::Save()
{
    // When nothing was loaded or set, Save gives 0 without touching the registry. A failed write
    // passes its reason back through RegistryDone.
    if (m_hData == NULL || !IsRegistry())
        return 0;
    HKEY key = OpenRegistryPath(KEY_WRITE);
    if (key == NULL)
        return 0;
    const BYTE* bytes = (const BYTE*)::GlobalLock((HGLOBAL)m_hData);
    LONG result = bytes == NULL ? ERROR_INVALID_HANDLE
                                : ::RegSetValueExA(key, m_strValueName, 0, REG_BINARY, bytes, (DWORD)GetDataSize());
    if (bytes != NULL)
        ::GlobalUnlock((HGLOBAL)m_hData);
    ::RegCloseKey(key);
    return RegistryDone(result);
}

DWORD CQvProfileBin::GetDataSize() const
{
    return m_hData ? (DWORD)::GlobalSize((HGLOBAL)m_hData) : 0;
}

int CQvProfileBin::GetData(void*& target)
{
    return CopyMemObject(target, m_hData);
}

int CQvProfileBin::SetData(void* source)
{
    return CopyMemObject(m_hData, source);
}

// Returns source itself. The stored data is a copy, so the caller keeps source.
void* CQvProfileBin::operator=(void* source)
{
    SetData(source);
    return source;
}

// Each call makes a new copy, which the caller owns and frees with GlobalFree.
CQvProfileBin::operator void*()
{
    void* copy = NULL;
    CopyMemObject(copy, m_hData);
    return copy;
}

// The target's own block is resized to the source's GlobalSize and reused. A null source sets
// target to null and gives 0.
int CQvProfileBin::CopyMemObject(void*& target, void* source)
{
    if (source == NULL) {
        target = NULL;
        return 0;
    }
    SIZE_T size = ::GlobalSize((HGLOBAL)source);
    if (!SizeBlock(target, size)) {
        target = NULL;
        return 0;
    }
    void* to = ::GlobalLock((HGLOBAL)target);
    const void* from = ::GlobalLock((HGLOBAL)source);
    if (to != NULL && from != NULL)
        memcpy(to, from, size);
    ::GlobalUnlock((HGLOBAL)source);
    ::GlobalUnlock((HGLOBAL)target);
    return 1;
}

#pragma once
// CGdiObject: owner of one GDI object handle (pen, brush, font, bitmap, palette, region).
#include "../core/core.h"

class FW_API CGdiObject : public CObject {
    DECLARE_DYNCREATE(CGdiObject)
public:
    HGDIOBJ m_hObject;

    CGdiObject();
    virtual ~CGdiObject();

    // Both answer NULL when called through a null pointer (as callers expect of
    // GetSafeHandle); the test sits out of line, where the compiler cannot drop it.
    operator HGDIOBJ() const { return SafeHandleOf(this); }
    HGDIOBJ GetSafeHandle() const { return SafeHandleOf(this); }
    static HGDIOBJ PASCAL SafeHandleOf(const CGdiObject* pObject);

    // The object attached to the handle, or a temporary wrapper of the handle's
    // kind (CPen for a pen, CFont for a font...) freed at idle time.
    static CGdiObject* PASCAL FromHandle(HGDIOBJ hObject);
    static void PASCAL DeleteTempMap();

    BOOL Attach(HGDIOBJ hObject);
    HGDIOBJ Detach();
    BOOL DeleteObject();

    int GetObject(int nCount, LPVOID lpObject) const;
    UINT GetObjectType() const;
    BOOL CreateStockObject(int nIndex);
    BOOL UnrealizeObject();

    BOOL operator==(const CGdiObject& other) const { return other.m_hObject == m_hObject; }
    BOOL operator!=(const CGdiObject& other) const { return other.m_hObject != m_hObject; }

private:
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
};

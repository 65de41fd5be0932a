// CGdiObject: handle ownership and the per-thread map of GDI handles.
#include "gdi/gdi.h"

IMPLEMENT_DYNCREATE(CGdiObject, CObject)

namespace {

// A wrapper of the class that matches the kind of GDI object.
CGdiObject* CreateTempGdiObject(HGDIOBJ hObject)
{
    CGdiObject* object;
    switch (::GetObjectType(hObject)) {
    case OBJ_PEN:
    case OBJ_EXTPEN:
        object = new CPen;
        break;
    case OBJ_BRUSH:
        object = new CBrush;
        break;
    case OBJ_FONT:
        object = new CFont;
        break;
    case OBJ_BITMAP:
        object = new CBitmap;
        break;
    case OBJ_PAL:
        object = new CPalette;
        break;
    case OBJ_REGION:
        object = new CRgn;
        break;
    default:
        object = new CGdiObject;
        break;
    }
    object->m_hObject = hObject;
    return object;
}

void ReleaseTempGdiObject(CGdiObject* object) { object->m_hObject = NULL; }

CHandleMap<CGdiObject, HGDIOBJ>& GdiMap()
{
    return AfxThreadHandleMap<CGdiObject, HGDIOBJ>(&CreateTempGdiObject, &ReleaseTempGdiObject);
}

} // namespace

CGdiObject::CGdiObject() : m_hObject(NULL) {}

CGdiObject::~CGdiObject() { DeleteObject(); }

HGDIOBJ PASCAL CGdiObject::SafeHandleOf(const CGdiObject* pObject)
{
    return pObject == NULL ? NULL : pObject->m_hObject;
}

CGdiObject* PASCAL CGdiObject::FromHandle(HGDIOBJ hObject) { return GdiMap().FromHandle(hObject); }

void PASCAL CGdiObject::DeleteTempMap() { GdiMap().DeleteTemp(); }

BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    ASSERT(m_hObject == NULL);
    if (hObject == NULL) return FALSE;
    // Attached twice: the first handle leaves the map, so that it never names this object.
    if (m_hObject != NULL) Detach();
    m_hObject = hObject;
    GdiMap().SetPermanent(hObject, this);
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ hObject = m_hObject;
    if (hObject != NULL) GdiMap().RemoveHandle(hObject, this);
    m_hObject = NULL;
    return hObject;
}

BOOL CGdiObject::DeleteObject()
{
    if (m_hObject == NULL) return FALSE;
    return ::DeleteObject(Detach());
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const { return ::GetObject(m_hObject, nCount, lpObject); }

UINT CGdiObject::GetObjectType() const { return ::GetObjectType(m_hObject); }

BOOL CGdiObject::CreateStockObject(int nIndex) { return Attach(::GetStockObject(nIndex)); }

BOOL CGdiObject::UnrealizeObject() { return ::UnrealizeObject(m_hObject); }

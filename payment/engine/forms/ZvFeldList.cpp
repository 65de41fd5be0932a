#include "ZvFeldList.h"
#include "ZvText.h"
#include "../AppClassRef.h"
#include "../ZvkResource.h"
#include "foundation/app/QVAPPBAS.h"
#include "foundation/files/QvReplaceFile.h"
#include "../../../resources/Remitto/resource.h"
#include <set>

IMPLEMENT_SERIAL(CZvFeldList, CObject, 1)

namespace {

int ReadTestFlags()
{
    CQVAppBase* app = CAppClassRef::Get();
    return app != NULL ? (int)app->GetProfileIntA("ZVK", "Test", 0, QV_STORE_MACHINE) : 0;
}

void ShowFormError(UINT textId)
{
    ZvkMessageBox(ZvkString(textId), ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONEXCLAMATION);
}

}

CZvFeldList::CZvFeldList()
    : m_nTestFlags(ReadTestFlags()), m_wReserve(0), m_dUserOffsetX(0.0), m_dUserOffsetY(0.0),
      m_dPhysOffsetX(0.0), m_dPhysOffsetY(0.0), m_strFontNormal("COURIER NEW"), m_nStilNormal(0),
      m_nGroesseNormal(12), m_strFontOcr("OCR-A"), m_nStilOcr(0), m_nGroesseOcr(12)
{
}

CZvFeldList::~CZvFeldList()
{
    BrichDruckAb();
    RemoveAll();
}

// Last to first; a damaged file may have left empty slots or one field in two slots.
void CZvFeldList::RemoveAll()
{
    std::set<CObject*> deleted;
    for (INT_PTR i = m_items.GetSize() - 1; i >= 0; --i) {
        CObject* item = m_items.GetAt(i);
        if (item != NULL && deleted.insert(item).second)
            delete item;
    }
    m_items.RemoveAll();
}

CItem* CZvFeldList::AddItem(int typ, CString text, double x, double y, int breite, int links)
{
    CItem* item = new CItem(typ, text);
    item->SetOffset(x, y);
    item->m_dBreite = breite;
    item->m_bLinks = links;
    m_items.Add(item);
    return item;
}

void CZvFeldList::SetOffset(double x, double y)
{
    m_dUserOffsetX = x;
    m_dUserOffsetY = y;
}

void CZvFeldList::GetOffset(double& x, double& y) const
{
    x = m_dUserOffsetX;
    y = m_dUserOffsetY;
}

void CZvFeldList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << (LONG)ZVF_MAGIC << m_dUserOffsetX << m_dUserOffsetY << m_wReserve << m_strName;
        m_items.Serialize(ar);
        return;
    }
    LONG magic = 0;
    ar >> magic;
    if (magic != ZVF_MAGIC) {
        ShowFormError(IDS_ZVK_UNGUELTIGES_FORMAT);
        AfxThrowArchiveException(CArchiveException::badSchema, ar.m_strFileName);
    }
    ar >> m_dUserOffsetX >> m_dUserOffsetY >> m_wReserve >> m_strName;
    ReadItems(ar);
}

// The fields as the array's own serialisation reads them; anything but distinct fields
// (no field, another class, one field twice) is a format error.
void CZvFeldList::ReadItems(CArchive& ar)
{
    RemoveAll();
    try {
        m_items.Serialize(ar);
        std::set<CObject*> seen;
        for (INT_PTR i = 0; i < m_items.GetSize(); ++i) {
            CObject* item = m_items.GetAt(i);
            if (item == NULL || !item->IsKindOf(RUNTIME_CLASS(CItem)) || !seen.insert(item).second)
                AfxThrowArchiveException(CArchiveException::badClass, ar.m_strFileName);
        }
    } catch (CException*) {
        RemoveAll();
        throw;
    }
}

// A free text that may not be replaced refuses the save before the form file is replaced, so
// that a refused save leaves the earlier pair whole.
BOOL CZvFeldList::Save(CString path)
{
    if (!CZvText::CanSaveTo(path))
        return FALSE;
    if (!SchreibeFormular(path)) {
        ShowFormError(IDS_ZVK_DATEIZUGRIFF);
        return FALSE;
    }
    CZvText text;
    text.m_strText = m_strFreiText;
    return text.SaveToFile(path);
}

// The form replaces the file in one step, so that a write that fails (a full disk, a
// read-only or held file) leaves the previous form as it was.
bool CZvFeldList::SchreibeFormular(const CString& path)
{
    return CQvReplaceFile::WriteArchive(path, [this](CArchive& ar) {
        Serialize(ar);
        return true;
    });
}

int CZvFeldList::Load(CString path)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return 1;
    CZvText text;
    m_strFreiText = text.LoadFromFile(path) ? text.m_strText : CString();
    RemoveAll();
    CArchive ar(&file, CArchive::load, 4096);
    ar.m_strFileName = path;
    Serialize(ar);
    ar.Close();
    return 0;
}

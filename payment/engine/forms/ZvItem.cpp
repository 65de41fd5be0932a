#include "ZvItem.h"

IMPLEMENT_SERIAL(CItem, CObject, 1)

CItem::CItem()
{
    Clear();
}

CItem::CItem(int typ, CString text)
{
    Clear();
    m_nTyp = typ;
    m_strText = text;
}

CItem::CItem(int typ, CString text, double, double) : CItem(typ, text) {}

CItem::~CItem() {}

void CItem::Clear()
{
    m_nTyp = ZVF_LEER;
    m_strText.Empty();
    m_dX = m_dY = 0.0;
    m_dBreite = m_dHoehe = 0.0;
    m_bOcr = 0;
    m_bLinks = 1;
}

void CItem::SetOffset(double x, double y)
{
    m_dX = x;
    m_dY = y;
}

void CItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << (WORD)m_nTyp << m_strText << m_dX << m_dY << m_dBreite << m_dHoehe << (WORD)m_bOcr
           << (WORD)m_bLinks;
        return;
    }
    WORD typ, ocr, links;
    ar >> typ >> m_strText >> m_dX >> m_dY >> m_dBreite >> m_dHoehe >> ocr >> links;
    m_nTyp = typ;
    m_bOcr = ocr;
    m_bLinks = links;
}

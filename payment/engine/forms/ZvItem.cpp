#include "ZvItem.h"

IMPLEMENT_SERIAL(CItem, CObject, 1)

namespace {
// The field types' labels, by type from 1.
const char* const kFeldTypen[] = {
    "Empf\xE4nger Name", "Empf\xE4nger Konto", "Empf\xE4nger BLZ", "Empf\xE4nger Bank", "Betrag",
    "Verwendungszweck 1", "Verwendungszweck 2", "Codierzeile Scheck-Nr.", "Codierzeile Konto",
    "Codierzeile Betrag", "Absender Name", "Absender Konto", "Absender BLZ", "Absender Bank",
    "Empf\xE4nger Stra\xDF" "e", "Empf\xE4nger Ort", "Empf\xE4nger PLZ", "Codierzeile BLZ", "Codierzeile Text",
    "Datum", "Scheck-Nr.", "Betrag in Worten", "noch Betrag in Worten", "W\xE4hrung", "Absender Ort",
    "Absender Name Zusatz", "Text frei beschreibbar", "Empf\xE4nger IBAN", "Empf\xE4nger BIC",
    "Absender IBAN (Pr\xFC" "fziffer)", "Absender IBAN (BLZ)", "Absender IBAN (Kontonummer)"};
const int kFeldTypAnzahl = (int)(sizeof kFeldTypen / sizeof kFeldTypen[0]);
static_assert(kFeldTypAnzahl == ZVF_ABS_IBAN_KONTO, "one label per field type");
}

const char* ZvFeldTypName(int typ)
{
    return typ >= 1 && typ <= kFeldTypAnzahl ? kFeldTypen[typ - 1] : "";
}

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

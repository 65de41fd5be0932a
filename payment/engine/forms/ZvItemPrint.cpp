// Printing one field of a print form onto a page in the metric mapping mode (0.1 mm, y up).
#include "ZvItem.h"
#include <algorithm>
#include <cstdio>

namespace {

const UINT kFormatLinks = DT_BOTTOM | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX;   // 0x928
const UINT kFormatRechts = kFormatLinks | DT_RIGHT;                              // 0x92A

CFont* WaehleFont(BOOL ocr, CFont* normal, CFont* ocrFont)
{
    if (ocr && ocrFont != NULL && ocrFont->GetSafeHandle() != NULL)
        return ocrFont;
    return normal;
}

}

bool CItem::IstZahlenFeld() const
{
    switch (m_nTyp) {
    case ZVF_EMPF_KONTO:
    case ZVF_EMPF_BLZ:
    case ZVF_BETRAG:
    case ZVF_CODE_SCHECKNR:
    case ZVF_CODE_KONTO:
    case ZVF_CODE_BETRAG:
    case ZVF_ABS_KONTO:
    case ZVF_ABS_BLZ:
    case ZVF_CODE_BLZ:
    case ZVF_SCHECKNR:
    case ZVF_EMPF_IBAN:
    case ZVF_BETRAG_WORTE:
    case ZVF_BETRAG_WORTE2:
        return true;
    default:
        return false;
    }
}

int CItem::Pruefe(CDC* pDC, double offsetX, double offsetY, CFont* normal, CFont* ocr, const CRect& seite) const
{
    if (!IstZahlenFeld() || m_strText.IsEmpty())
        return ZVF_FELD_PASST;
    if (m_dBreite != 0 && m_strText.GetLength() > (int)m_dBreite)
        return ZVF_FELD_ZU_SCHMAL;
    CFont* font = WaehleFont(m_bOcr, normal, ocr);
    if (font != NULL && font->GetSafeHandle() != NULL)
        pDC->SelectObject(font);
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    const int px = (int)(m_dX + offsetX);
    const int py = (int)(m_dY + offsetY);
    const int breite = pDC->GetTextExtent(m_strText).cx;
    const int links = m_bLinks ? px : px - breite;
    // y grows upwards: the text stands on -py and reaches its height above it.
    const bool ganz = links >= seite.left && links + breite <= seite.right && -py >= seite.bottom
                      && -py + tm.tmHeight <= seite.top;
    return ganz ? ZVF_FELD_PASST : ZVF_FELD_AUSSERHALB;
}

int CItem::Print(CDC* pDC, double offsetX, double offsetY, CFont* normal, CFont* ocr, int testFlags)
{
    const int px = (int)(m_dX + offsetX);
    const int py = (int)(m_dY + offsetY);
    if (testFlags & ZVF_TEST_RAHMEN)
        pDC->Rectangle(px - 5, 5 - py, px + 5, -py - 5);

    CFont* font = WaehleFont(m_bOcr, normal, ocr);
    if (font != NULL && font->GetSafeHandle() != NULL)
        pDC->SelectObject(font);

    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    const int zeichenBreite = tm.tmMaxCharWidth;
    if (testFlags & ZVF_TEST_MESSUNG)
        WriteMeasurement(pDC, zeichenBreite);

    const int hoehe = (int)std::max((double)(tm.tmHeight + tm.tmExternalLeading), m_dHoehe);
    int zeichen = (int)m_dBreite;
    if (zeichen != 0) {
        zeichen = std::max(zeichen, 0);
        m_strText = m_strText.Left(zeichen);
    } else {
        zeichen = m_strText.GetLength();
    }
    const int boxBreite = zeichen * zeichenBreite;

    CRect box;
    if (m_bLinks)
        box.SetRect(px, hoehe - py, px + boxBreite, -py);
    else
        box.SetRect(std::max(px - boxBreite, 0), hoehe - py, px, -py);
    if (testFlags & ZVF_TEST_RAHMEN)
        pDC->Rectangle(&box);
    pDC->DrawText(m_strText, &box, m_bLinks ? kFormatLinks : kFormatRechts);
    return 1;
}

// One line in "zvk.txt" of the current directory, written anew for every field measured.
void CItem::WriteMeasurement(CDC* pDC, int charWidth) const
{
    const int breiteA = pDC->GetTextExtent(CString("A")).cx;
    const int breiteText = pDC->GetTextExtent(m_strText).cx;
    const int laenge = m_strText.GetLength();
    FILE* file = fopen("zvk.txt", "wt");
    if (file == NULL)
        return;
    fprintf(file, "%d\t- %5d - %5d(%5d %5d)\n", charWidth, breiteA, breiteText, laenge,
            laenge != 0 ? breiteText / laenge : 0);
    fclose(file);
}

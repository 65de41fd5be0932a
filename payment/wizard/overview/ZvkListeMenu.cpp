// The overview page's pop-up on a right click: the order's receiver, bank connection, amount
// and purposes, drawn by the page on the tooltip colour.
#include "ZvkListePage.h"
#include "engine/ZahlungsSatz.h"

namespace {

const int kZeilen = 5;

CString Format(const char* format, const CString& text)
{
    CString ergebnis;
    ergebnis.Format(format, (const char*)text);
    return ergebnis;
}

} // namespace

LRESULT CZvkListePage::OnSSRClicked(WPARAM, LPARAM notify)
{
    const SS_CELLNOTIFY* zelle = reinterpret_cast<const SS_CELLNOTIFY*>(notify);
    if (zelle == NULL || Satz(zelle->lRow) == NULL)
        return 0;
    m_lRClickRow = zelle->lRow;
    m_grid.vSetCurSel(zelle->lRow, 1);
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return 0;
    for (int zeile = 0; zeile < kZeilen; ++zeile)
        menu.AppendMenu(MF_OWNERDRAW, 0, (LPCTSTR)(INT_PTR)zeile);
    CPoint punkt(zelle->lX, zelle->lY);
    m_grid.ClientToScreen(&punkt);
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, punkt.x, punkt.y, this);
    menu.DestroyMenu();
    return 0;
}

void CZvkListePage::OnMeasureItem(int id, LPMEASUREITEMSTRUCT item)
{
    if (item == NULL || item->CtlType != ODT_MENU) {
        CQvBarAssiPage20::OnMeasureItem(id, item);
        return;
    }
    item->itemHeight = (UINT)m_nItemHoehe;
    item->itemWidth = (UINT)m_nItemBreite;
}

// The label and value of a pop-up line, and for line 1 the second label and value.
CString CZvkListePage::MenuZeile(int zeile, CString& wert, CString& label2, CString& wert2)
{
    const CZahlungsSatz* satz = Satz(m_lRClickRow);
    if (satz == NULL)
        return CString();
    switch (zeile) {
    case 0:
        wert = Format("%-27s", satz->m_strName1.Left(27));
        return satz->IsLastschrift() ? "Zahlungspflichtiger:" : "Empf\xE4nger:";
    case 1:
        if (satz->m_strTextKey == ZVK_TEXTKEY_EU) {
            wert = Format("%-34s", satz->m_strIBAN);
            label2 = "BIC:";
            wert2 = Format("%-11s", satz->m_strBIC);
            return "IBAN:";
        }
        wert = Format("%-11s", satz->m_strKonto);
        label2 = "Blz:";
        wert2.Format("%ld", satz->m_lBLZ);
        return "KontoNr:";
    case 2:
        wert.Format("%-10.2f", satz->GetBetrag());
        return "Betrag:";
    case 3:
        wert = Format("%-27s", satz->m_strVerwendung1.Left(27));
        return "Verwendung1:";
    default:
        wert = Format("%-27s", satz->m_strVerwendung2.Left(27));
        return "Verwendung2:";
    }
}

void CZvkListePage::OnDrawItem(int id, LPDRAWITEMSTRUCT item)
{
    if (item == NULL || item->CtlType != ODT_MENU) {
        CQvBarAssiPage20::OnDrawItem(id, item);
        return;
    }
    const CZahlungsSatz* satz = Satz(m_lRClickRow);
    if (satz == NULL)
        return;
    CString wert, label2, wert2;
    CString label = MenuZeile((int)item->itemData, wert, label2, wert2);
    HDC dc = item->hDC;
    ::FillRect(dc, &item->rcItem, ::GetSysColorBrush(COLOR_INFOBK));
    int altModus = ::SetBkMode(dc, TRANSPARENT);
    CFont* schrift = GetFont();
    HGDIOBJ alt = schrift != NULL ? ::SelectObject(dc, schrift->GetSafeHandle()) : NULL;
    const int x = item->rcItem.left + 2, y = item->rcItem.top + 1;
    const int wertX = x + (satz->IsLastschrift() ? 20 : 15) * m_nZeichenBreite;
    ::TextOutA(dc, x, y, label, label.GetLength());
    ::TextOutA(dc, wertX, y, wert, wert.GetLength());
    if (!label2.IsEmpty()) {
        const int label2X = wertX + (satz->m_strTextKey == ZVK_TEXTKEY_EU ? 35 : 12) * m_nZeichenBreite;
        ::TextOutA(dc, label2X, y, label2, label2.GetLength());
        ::TextOutA(dc, label2X + 5 * m_nZeichenBreite, y, wert2, wert2.GetLength());
    }
    if (alt != NULL)
        ::SelectObject(dc, alt);
    ::SetBkMode(dc, altModus);
}

// CZvFormular: the field table: its layout, one row per field, and the transfers between
// the table and the edited form; the field buttons.
#include "ZvFormular.h"
#include "ZvFeldList.h"
#include "../../../resources/Remitto/resource.h"

namespace {
// The field types' labels, by type 1 to 32.
const char* const kFeldTypen[] = {
    "Empf\xE4nger Name", "Empf\xE4nger Konto", "Empf\xE4nger BLZ", "Empf\xE4nger Bank", "Betrag",
    "Verwendungszweck 1", "Verwendungszweck 2", "Codierzeile Scheck-Nr.", "Codierzeile Konto",
    "Codierzeile Betrag", "Absender Name", "Absender Konto", "Absender BLZ", "Absender Bank",
    "Empf\xE4nger Stra\xDF" "e", "Empf\xE4nger Ort", "Empf\xE4nger PLZ", "Codierzeile BLZ", "Codierzeile Text",
    "Datum", "Scheck-Nr.", "Betrag in Worten", "noch Betrag in Worten", "W\xE4hrung", "Absender Ort",
    "Absender Name Zusatz", "Text frei beschreibbar", "Empf\xE4nger IBAN", "Empf\xE4nger BIC",
    "Absender IBAN (Pr\xFC" "fziffer)", "Absender IBAN (BLZ)", "Absender IBAN (Kontonummer)"};
enum { kFeld = 1, kX, kY, kAusr, kBreite, kSpalten = kBreite };
enum { kLinks = 1, kRechts = 2 };
const double kZehntelMmJeCm = 0.01;
}

void CZvFormular::InitGrid()
{
    // The grid takes the place of the template's placeholder 160.
    CWnd* pPlatz = GetDlgItem(IDC_ZVK_FELDTABELLE);
    CRect rect;
    pPlatz->GetWindowRect(&rect);
    ScreenToClient(&rect);
    pPlatz->DestroyWindow();
    m_grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, rect, this, IDC_ZVK_FELDTABELLE);
    m_grid.vSetFont(-1, -1, (HFONT)SendMessage(WM_GETFONT));
    m_grid.vAllowColResize(1);
    m_grid.vAllowRowResize(1);
    m_grid.vSetClickSelect(1);
    m_grid.vSetMaxColRow(kSpalten, 0);
    m_grid.vShowCol(0, 0);
    m_grid.vClipIn(kFeld, 0, kBreite, 0, "Feld\tX\tY\tAusr.\tBreite");
    const short breiten[kSpalten] = {100, 60, 60, 80, 60};
    for (long col = kFeld; col <= kSpalten; ++col)
        m_grid.vSetColWidthInTenthChars(col, breiten[col - 1]);
    m_grid.vSetVarCol(kFeld);
    m_grid.vSetRowHeightInTenthLines(-1, 16);
    m_nTypListe = m_grid.iNewLabelList(0);
    for (int typ = 1; typ <= (int)(sizeof kFeldTypen / sizeof kFeldTypen[0]); ++typ)
        m_grid.vAddLabelToList(m_nTypListe, kFeldTypen[typ - 1], typ);
    m_nAusrListe = m_grid.iNewLabelList(0);
    m_grid.vAddLabelToList(m_nAusrListe, "links", kLinks);
    m_grid.vAddLabelToList(m_nAusrListe, "rechts", kRechts);
}

// A row's formats, then its values: the field's, or for none x 0, y 0, "links", width 0
// and no type.
void CZvFormular::FillRow(long row, CItem* item)
{
    m_grid.vSetFont(-1, row, (HFONT)SendMessage(WM_GETFONT));
    m_grid.vSetListFormat(kFeld, row, m_nTypListe, SS_ALIGN_LEFT);
    m_grid.vSetDoubleFormat(kX, row, 2, SS_ALIGN_RIGHT);
    m_grid.vSetDoubleFormat(kY, row, 2, SS_ALIGN_RIGHT);
    m_grid.vSetListFormat(kAusr, row, m_nAusrListe, SS_ALIGN_LEFT);
    m_grid.vSetLongFormat(kBreite, row, SS_ALIGN_RIGHT);
    m_grid.vAllowEdit(-2, row, 1);
    m_grid.vSetRowHeightInTenthLines(row, 16);
    if (item)
        m_grid.vSetListData(kFeld, row, item->m_nTyp);
    else
        m_grid.vSetMissing(kFeld, row);
    m_grid.vSetDoubleData(kX, row, item ? item->m_dX * kZehntelMmJeCm : 0.0);
    m_grid.vSetDoubleData(kY, row, item ? item->m_dY * kZehntelMmJeCm : 0.0);
    m_grid.vSetListData(kAusr, row, item && !item->m_bLinks ? kRechts : kLinks);
    m_grid.vSetLongData(kBreite, row, item ? (long)item->m_dBreite : 0);
}

void CZvFormular::AppendRow()
{
    long row = m_grid.lGetMaxRow() + 1;
    m_grid.vSetMaxRow(row);
    FillRow(row, NULL);
}

void CZvFormular::FormularToGrid()
{
    m_grid.vClear();
    for (int i = 0; i < m_pFormular->GetCount(); ++i) {
        long row = m_grid.lGetMaxRow() + 1;
        m_grid.vSetMaxRow(row);
        FillRow(row, m_pFormular->GetItem(i));
    }
    if (m_pFormular->GetCount() == 0)
        AppendRow();
    m_grid.Invalidate();
}

// Rows without a type or without an alignment are left out.
void CZvFormular::GridToFormular()
{
    m_pFormular->RemoveAll();
    for (long row = 1; row <= m_grid.lGetMaxRow(); ++row) {
        long typ = 0, ausr = 0, breite = 0;
        if (!m_grid.bGetListData(kFeld, row, typ) || !m_grid.bGetListData(kAusr, row, ausr))
            continue;
        double x = 0, y = 0;
        m_grid.bGetDoubleData(kX, row, x);
        m_grid.bGetDoubleData(kY, row, y);
        m_grid.bGetLongData(kBreite, row, breite);
        m_pFormular->AddItem((int)typ, CString(), x / kZehntelMmJeCm, y / kZehntelMmJeCm, (int)breite, ausr == kLinks);
    }
    DialogToFormular();
}

void CZvFormular::OnFeldEinfuegen()
{
    long row = m_grid.lGetCursorRow();
    if (row >= 1 && row <= m_grid.lGetMaxRow()) {
        m_grid.vInsertRows(row, 1);
        FillRow(row, NULL);
    } else {
        AppendRow();
        row = m_grid.lGetMaxRow();
    }
    m_grid.vMoveCursor(kFeld, row, 0, 0, 0);
    m_grid.Invalidate();
    m_bGeaendert = TRUE;
}

void CZvFormular::OnFeldLoeschen()
{
    long row = m_grid.lGetCursorRow();
    if (row >= 1 && row <= m_grid.lGetMaxRow())
        m_grid.vDeleteRows(row, 1);
    m_grid.Invalidate();
    m_bGeaendert = TRUE;
}

void CZvFormular::ZeileTauschen(long row, long other)
{
    m_grid.vSwapRows(row, other);
    m_grid.vMoveCursor(kFeld, other, 0, 0, 0);
    m_grid.Invalidate();
    m_grid.SetFocus();
}

void CZvFormular::OnFeldAuf()
{
    long row = m_grid.lGetCursorRow();
    if (row >= 2 && row <= m_grid.lGetMaxRow())
        ZeileTauschen(row, row - 1);
}

void CZvFormular::OnFeldAb()
{
    long row = m_grid.lGetCursorRow();
    if (row >= 1 && row < m_grid.lGetMaxRow())
        ZeileTauschen(row, row + 1);
}

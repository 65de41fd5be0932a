// CZvFormular: the field table: its layout, one row per field, and the transfers between
// the table and the edited form; the field buttons.
#include "ZvFormular.h"
#include "ZvFeldList.h"
#include "../../../resources/Remitto/resource.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
const char* const kAusrichtungen[] = {"links", "rechts"};
const char kKoepfe[] = "Feld\tX\tY\tAusr.\tBreite";
enum { kFeld = 1, kX, kY, kAusr, kBreite, kTabellenSpalten = kBreite };
enum { kLinks = 1, kRechts = 2 };
}

// Binds the template's grid 160 and sets it up; FALSE when the template has none.
BOOL CZvFormular::InitGrid()
{
    if (!m_grid.SubclassDlgItem(IDC_ZVK_FELDTABELLE, this))
        return FALSE;
    m_grid.vSetFont(-1, -1, (HFONT)SendMessage(WM_GETFONT));
    m_grid.vAllowColResize(1);
    m_grid.vAllowRowResize(1);
    m_grid.vSetClickSelect(1);
    m_grid.vSetMaxColRow(kTabellenSpalten, 0);
    m_grid.vShowCol(0, 0);
    m_grid.vClipIn(kFeld, 0, kBreite, 0, kKoepfe);
    m_grid.vSetVarCol(kFeld);
    m_grid.vSetRowHeightInTenthLines(-1, 16);
    m_nTypListe = m_grid.iNewLabelList(0);
    for (int typ = 1; typ <= ZVF_ABS_IBAN_KONTO; ++typ)
        m_grid.vAddLabelToList(m_nTypListe, ZvFeldTypName(typ), typ);
    m_nAusrListe = m_grid.iNewLabelList(0);
    m_grid.vAddLabelToList(m_nAusrListe, kAusrichtungen[0], kLinks);
    m_grid.vAddLabelToList(m_nAusrListe, kAusrichtungen[1], kRechts);
    SpaltenBemessen();
    TabelleEinpassen();
    return TRUE;
}

// Every column as wide as its longest text in the dialog's font: its head, its labels (and
// the drop-down button of a list) or its widest value.
void CZvFormular::SpaltenBemessen()
{
    CClientDC dc(this);
    CFont* pAlt = dc.SelectObject(GetFont());
    auto text = [&dc](const char* t) { return (long)dc.GetTextExtent(t, (int)strlen(t)).cx; };
    auto breite = [&text](const char* const* texte, int anzahl) {
        long breitester = 0;
        for (int i = 0; i < anzahl; ++i)
            breitester = std::max(breitester, text(texte[i]));
        return breitester;
    };
    std::vector<const char*> typen;
    for (int typ = 1; typ <= ZVF_ABS_IBAN_KONTO; ++typ)
        typen.push_back(ZvFeldTypName(typ));
    const char* const koordinaten[] = {"X", "Y", "-99,99"};
    const char* const breiten[] = {"Breite", "99999"};
    const long rand = 8, knopf = m_grid.lListButtonWidth();
    const long pixel[kTabellenSpalten] = {
        std::max(breite(typen.data(), (int)typen.size()), text("Feld")) + knopf + rand,
        breite(koordinaten, 3) + rand,
        breite(koordinaten, 3) + rand,
        std::max(breite(kAusrichtungen, 2), text("Ausr.")) + knopf + rand,
        breite(breiten, 2) + rand,
    };
    dc.SelectObject(pAlt);
    for (long col = kFeld; col <= kTabellenSpalten; ++col)
        m_grid.vSetColWidthInPixels(col, (short)pixel[col - 1]);
}

// The table as wide as its columns and the vertical scroll bar, never narrower than its place
// in the template; the buttons beside it and the dialog move along when it grows.
void CZvFormular::TabelleEinpassen()
{
    long spalten = 0;
    for (long col = kFeld; col <= kTabellenSpalten; ++col)
        spalten += m_grid.iGetColWidthInPixels(col);
    CRect tabelle, innen;
    m_grid.GetWindowRect(&tabelle);
    ScreenToClient(&tabelle);
    m_grid.GetClientRect(&innen);
    long noetig = spalten + ::GetSystemMetrics(SM_CXVSCROLL) + (tabelle.Width() - innen.Width());
    long mehr = std::max(0L, noetig - tabelle.Width());
    if (mehr == 0)
        return;
    m_grid.SetWindowPos(NULL, 0, 0, tabelle.Width() + mehr, tabelle.Height(), SWP_NOMOVE | SWP_NOZORDER);
    const UINT rechts[] = {IDC_ZVK_FELD_EINFUEGEN, IDC_ZVK_FELD_LOESCHEN, IDC_ZVK_FELD_AUF, IDC_ZVK_FELD_AB, IDCANCEL};
    for (UINT id : rechts) {
        CWnd* pKnopf = GetDlgItem(id);
        CRect rect;
        pKnopf->GetWindowRect(&rect);
        ScreenToClient(&rect);
        pKnopf->SetWindowPos(NULL, rect.left + mehr, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
    CRect fenster;
    GetWindowRect(&fenster);
    SetWindowPos(NULL, 0, 0, fenster.Width() + mehr, fenster.Height(), SWP_NOMOVE | SWP_NOZORDER);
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

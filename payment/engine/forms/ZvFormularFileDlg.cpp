// The dialog "Auswahl der Formularvorlagedatei": the forms of the current directory in two
// columns (name, file); OK takes the selected form, in delete mode "Löschen" deletes it.
#include "ZvFormularFile.h"
#include "../ZvkResource.h"
#include "../../../resources/Remitto/resource.h"
#include <algorithm>

BEGIN_MESSAGE_MAP(CZvFormularFile, CDialog)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_ZVK_FORMULARLISTE, OnCursorMoved)
    ON_NOTIFY(NM_DBLCLK, IDC_ZVK_FORMULARLISTE, OnDoppelklick)
END_MESSAGE_MAP()

namespace {

// Least width of the name column in characters of the dialog font; it widens to the longest
// name, and the file column takes the rest.
const int kBreiteName = 15;
const int kMaxText = 100;

int Zeichenbreite(CWnd* wnd)
{
    CClientDC dc(wnd);
    CFont* alt = dc.SelectObject(wnd->GetFont());
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    dc.SelectObject(alt);
    return tm.tmAveCharWidth > 0 ? tm.tmAveCharWidth : 8;
}

}

CZvFormularFile::CZvFormularFile(int art, short land, CWnd* parent)
    : CDialog(IDD_ZVK_FORMULARDATEI, parent), m_nZeile(-1), m_nArt(art), m_nLand(land == 151 ? 151 : 0),
      m_bLoeschModus(FALSE)
{
}

CZvFormularFile::~CZvFormularFile() {}

BOOL CZvFormularFile::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_liste.SubclassDlgItem(IDC_ZVK_FORMULARLISTE, this);
    m_liste.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    m_liste.InsertColumn(0, "Formularname", LVCFMT_LEFT, 0);
    m_liste.InsertColumn(1, "Datei", LVCFMT_LEFT, 0);
    if (m_bLoeschModus)
        SetDlgItemText(IDOK, "L\xF6schen");
    EnumFormulare(NULL);
    FuelleListe();
    PasseSpaltenAn();
    if (m_zeilen.empty()) {
        ZvkMessageBox(ZvkString(IDS_ZVK_KEINE_FORMULARE), ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONINFORMATION);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    Waehle(m_nZeile >= 0 ? m_nZeile : 0);
    m_liste.SetFocus();
    return FALSE;
}

void CZvFormularFile::FuelleListe()
{
    m_liste.DeleteAllItems();
    for (size_t i = 0; i < m_zeilen.size(); ++i) {
        m_liste.InsertItem((int)i, m_zeilen[i].name.Left(kMaxText));
        m_liste.SetItemText((int)i, 1, m_zeilen[i].pfad.Left(kMaxText));
    }
}

void CZvFormularFile::PasseSpaltenAn()
{
    m_liste.SetColumnWidth(0, LVSCW_AUTOSIZE_USEHEADER);
    const int breiteName = std::max(m_liste.GetColumnWidth(0), (kBreiteName + 2) * Zeichenbreite(this));
    CRect innen;
    m_liste.GetClientRect(&innen);
    m_liste.SetColumnWidth(0, breiteName);
    m_liste.SetColumnWidth(1, std::max(innen.Width() - breiteName, breiteName));
}

// Selects a row; its notification takes the row's name, path and joined text.
void CZvFormularFile::Waehle(int zeile)
{
    m_liste.SetItemState(zeile, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_liste.EnsureVisible(zeile, FALSE);
}

void CZvFormularFile::OnCursorMoved(NMHDR* hdr, LRESULT* result)
{
    const NMLISTVIEW* lv = (const NMLISTVIEW*)hdr;
    *result = 0;
    if (!(lv->uChanged & LVIF_STATE) || !(lv->uNewState & LVIS_SELECTED))
        return;
    if (lv->iItem < 0 || lv->iItem >= (int)m_zeilen.size())
        return;
    m_nZeile = lv->iItem;
    m_strName = m_zeilen[m_nZeile].name;
    m_strPfad = m_zeilen[m_nZeile].pfad;
    m_strText = m_strName + " " + m_strPfad;
}

void CZvFormularFile::OnDoppelklick(NMHDR*, LRESULT* result)
{
    *result = 0;
    OnOK();
}

void CZvFormularFile::OnOK()
{
    if (m_nZeile < 0)
        return;
    EndDialog(IDOK);
}

BOOL CZvFormularFile::LoescheFormular(CString aktuellerPfad)
{
    m_bLoeschModus = TRUE;
    m_strPfad = aktuellerPfad;
    if (DoModal() != IDOK)
        return FALSE;
    if (ZvkMessageBox(ZvkString(IDS_ZVK_FORMULAR_LOESCHEN), m_strPfad, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return FALSE;
    return ::DeleteFileA(m_strPfad);
}

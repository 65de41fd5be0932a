// The dialog "Auswahl der Formularvorlagedatei": the forms of the current directory in a grid
// of two columns (name, file); OK or a double click takes the row under the cursor, in delete
// mode "Löschen" deletes it.
#include "ZvFormularFile.h"
#include "../ZvkListenGrid.h"
#include "../ZvkResource.h"
#include "../../../resources/Remitto/resource.h"
#include "grid/sheet/SheetMessages.h"
#include <algorithm>

BEGIN_MESSAGE_MAP(CZvFormularFile, CDialog)
    ON_MESSAGE(WM_SS_CURSORMOVED, OnCursorMoved)
    ON_MESSAGE(WM_SS_DBLCLICKED, OnDoppelklick)
END_MESSAGE_MAP()

namespace {

enum { kName = 1, kDatei, kSpalten = kDatei };
// Widths in tenths of characters; the file column takes what the name column leaves.
const short kBreiteName = 150;
const short kBreiteDatei = 50;
const short kMaxText = 100;
const short kMaxKopf = 30;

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
    if (!m_grid.SubclassDlgItem(IDC_ZVK_FORMULARLISTE, this)) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    RichteGridEin();
    if (m_bLoeschModus)
        SetDlgItemText(IDOK, "L\xF6schen");
    EnumFormulare(NULL);
    FuelleGrid();
    if (m_zeilen.empty()) {
        ZvkMessageBox(ZvkString(IDS_ZVK_KEINE_FORMULARE), ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONINFORMATION);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    Waehle(m_nZeile >= 0 ? m_nZeile : 0);
    m_grid.SetFocus();
    return FALSE;
}

void CZvFormularFile::RichteGridEin()
{
    RichteListenGridEin(m_grid, this, kSpalten);
    m_grid.vSetStringFormat(SS_ALL, SS_ALL, kMaxText, SS_ALIGN_LEFT);
    m_grid.vSetStringFormat(SS_ALL, 0, kMaxKopf, SS_ALIGN_LEFT);
    m_grid.vClipIn(kName, 0, kDatei, 0, "Formularname\tDatei");
    m_grid.vSetColWidthInTenthChars(kName, kBreiteName);
    m_grid.vSetColWidthInTenthChars(kDatei, kBreiteDatei);
    m_grid.vSetVarCol(kDatei);
    m_grid.vAllowEdit(SS_ALL, SS_ALL, 0);
}

void CZvFormularFile::FuelleGrid()
{
    m_grid.vSetMaxRow((long)m_zeilen.size());
    for (size_t i = 0; i < m_zeilen.size(); ++i) {
        m_grid.vSetStringData(kName, (long)i + 1, m_zeilen[i].name);
        m_grid.vSetStringData(kDatei, (long)i + 1, m_zeilen[i].pfad);
    }
}

// Puts the cursor on an entry's row and takes that entry.
void CZvFormularFile::Waehle(int zeile)
{
    if (zeile < 0 || zeile >= (int)m_zeilen.size())
        return;
    m_grid.vSetCurSel(zeile + 1, 1);
    m_nZeile = zeile;
    m_strName = m_zeilen[zeile].name;
    m_strPfad = m_zeilen[zeile].pfad;
    m_strText = m_strName + " " + m_strPfad;
}

LRESULT CZvFormularFile::OnCursorMoved(WPARAM, LPARAM)
{
    if (m_grid.GetSafeHwnd() != NULL) {
        const long zeile = m_grid.lGetCursorRow() - 1;
        if (zeile >= 0 && zeile < (long)m_zeilen.size() && zeile != m_nZeile)
            Waehle((int)zeile);
    }
    return 0;
}

// A double click on an entry's row takes that entry; on the head row it does nothing.
LRESULT CZvFormularFile::OnDoppelklick(WPARAM, LPARAM lParam)
{
    const SS_CELLNOTIFY* zelle = (const SS_CELLNOTIFY*)lParam;
    if (zelle == NULL || zelle->lRow < 1 || zelle->lRow > (long)m_zeilen.size())
        return 0;
    Waehle((int)zelle->lRow - 1);
    OnOK();
    return 0;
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

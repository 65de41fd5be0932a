// The payment wizard's payment run and statement download through the host's executor.
#include "ZvkSheet.h"
#include "engine/AppClassRef.h"
#include "engine/ZahlungsVerkehr.h"
#include "engine/ZvkEinstellungen.h"
#include "engine/ZvkResource.h"
#include "engine/online/OnlineAdapter.h"
#include "wizard/protocol/ZvkOnlineAnzeige.h"
#include "../../../resources/Remitto/resource.h"

namespace {

const char kNichtAlleUeberweisungen[] =
    "Es konnten nicht alle \xDC" "berweisungen durchgef\xFC" "hrt werden.\n\nWollen Sie den Assistenten verlassen?";
const char kNichtAlleAuszuege[] =
    "Es konnten nicht alle Kontoausz\xFC" "ge abgeholt werden.\n\nWollen Sie den Assistenten verlassen?";

// Yes to the question after a failed run or download, asked over the sheet.
bool VerlassenNachFehler(CWnd* sheet, const char* frage)
{
    return ZvkMessageBox(sheet, frage, "Zahlungsverkehr", MB_YESNO | MB_ICONERROR) == IDYES;
}

// The sheet's window is the parent of the online session's dialogs for one run only: afterwards
// the adapter holds again what it held before, not a window that goes with the sheet.
class CSitzungsFenster {
public:
    explicit CSitzungsFenster(HWND sheet) : m_hVorher(COnlineAdapter::m_hWndSheet)
    {
        COnlineAdapter::m_hWndSheet = sheet;
    }
    ~CSitzungsFenster() { COnlineAdapter::m_hWndSheet = m_hVorher; }

private:
    HWND m_hVorher;
};

} // namespace

// Hands the executor what the wizard chose before a run (the form names only with forms).
void CZvkSheet::UebergebeLaufDaten(bool mitFormularen)
{
    CZahlungsVerkehr& zv = *m_pZahlungsVerkehr;
    if (mitFormularen) {
        zv.m_strFormScheck = m_strFormScheck;
        zv.m_strFormUeberweisung = m_strFormUeberweisung;
        zv.m_strFormLastschrift = m_strFormLastschrift;
        zv.m_strFormEU = m_strFormEU;
    }
    zv.m_strSchecknummer = m_pageFormular.m_strSchecknummer;
    zv.m_strDtaVerzeichnis = m_strDtaVerzeichnis;
    // A run without a chosen kind (a host without the kind page, settings that store none) pays
    // by the executor's kind instead of failing; a download has no kind.
    zv.SetZahlungsArt(mitFormularen ? LaufArt() : m_cZahlungsArt);
    UebernehmeSchriften();
    zv.m_nSammelOnline = m_nSammelOnline;
}

// The print fonts of the machine-wide settings, when a face, a style and a size are set.
void CZvkSheet::UebernehmeSchriften()
{
    if (CAppClassRef::Get() == NULL)
        return;
    const char* arten[] = {"Normal", "OCR"};
    for (int i = 0; i < 2; ++i) {
        CString name = ZvkProfileString("ZVK", CString("Schriftart") + arten[i], "", 1);
        int stil = ZvkProfileInt("ZVK", CString("Schriftstil") + arten[i], -1, 1);
        int groesse = ZvkProfileInt("ZVK", CString("Schriftgroesse") + arten[i], 0, 1);
        if (!name.IsEmpty() && groesse != 0 && stil != -1)
            m_pZahlungsVerkehr->SetFont(name, stil, groesse, i);
    }
}

char CZvkSheet::LaufArt() const
{
    if (m_cZahlungsArt != ZA_KEINE || m_pZahlungsVerkehr == NULL)
        return m_cZahlungsArt;
    return m_pZahlungsVerkehr->GetZahlungsArt();
}

// After the run: the advanced cheque number back into the form page. The buttons stay blocked
// until the caller has asked its question, so that the sheet under it takes no second run or
// Cancel.
void CZvkSheet::SchliesseLauf()
{
    m_pageFormular.m_strSchecknummer = m_pZahlungsVerkehr->m_strSchecknummer;
}

// Runs the executor's run or download with the sheet's window as the online session's parent
// and the online display shown.
int CZvkSheet::LaufeMitAnzeige(int (CZahlungsVerkehr::*lauf)())
{
    CSitzungsFenster fenster(m_hWnd);
    CZvkOnlineAnzeige anzeige(this);
    CZvkAnzeigeAktiv aktiv(&anzeige);
    return (m_pZahlungsVerkehr->*lauf)();
}

void CZvkSheet::OnUeberweisen()
{
    if (m_pZahlungsVerkehr == NULL)
        return;
    int ergebnis;
    bool abgebrochen, gescheitert, verlassen;
    {
        // The sheet takes no click until the run (whose online session has dialogs of its own) and
        // the question after it are over, and no way out of here (an exception included) leaves
        // it blocked.
        CZvkSheetSperre sperre(this);
        UebergebeLaufDaten(true);
        // Only a cancel of this run's own online session keeps the sheet up quietly.
        COnlineAdapter::m_bOnlineSessionCanceled = false;
        ergebnis = LaufeMitAnzeige(&CZahlungsVerkehr::Bezahle);
        SchliesseLauf();
        abgebrochen = COnlineAdapter::m_bOnlineSessionCanceled;
        COnlineAdapter::m_bOnlineSessionCanceled = false;
        gescheitert = !abgebrochen && ergebnis == 0;
        verlassen = gescheitert && VerlassenNachFehler(this, kNichtAlleUeberweisungen);
    }
    if (abgebrochen || (gescheitert && !verlassen)) {
        FokusAufSeite();
        return;
    }
    if (ergebnis == -1)
        return;
    if (verlassen) {
        CQV_AssistentPage* seite = GetActivePage();
        if (seite != NULL && seite->m_hWnd != NULL)
            seite->OnCancel();
        EndDialog(ZVK_SHEET_VERLASSEN);
    } else {
        EndDialog(IDOK);
    }
}

void CZvkSheet::OnGetStatements()
{
    if (m_pZahlungsVerkehr == NULL)
        return;
    m_cZahlungsArt = 0;
    int ergebnis;
    bool verlassen;
    {
        CZvkSheetSperre sperre(this);
        UebergebeLaufDaten(false);
        ergebnis = LaufeMitAnzeige(&CZahlungsVerkehr::GetStatements);
        SchliesseLauf();
        verlassen = ergebnis == 0 && VerlassenNachFehler(this, kNichtAlleAuszuege);
    }
    if (ergebnis != 0)
        EndDialog(IDOK);
    else if (verlassen)
        EndDialog(ZVK_SHEET_VERLASSEN);
    MSG msg;
    while (::PeekMessage(&msg, NULL, WM_PAINT, WM_PAINT, PM_REMOVE))
        ::DispatchMessage(&msg);
}

// The statement page: the sender's account, the statement period and the last download.
#include "ZvkKontoAuszugPage.h"
#include "controls/edit/QorEditDdx.h"
#include "engine/ZahlungsVerkehr.h"
#include "engine/ZvkResource.h"
#include "engine/ZvkText.h"
#include "engine/online/OnlineAdapter.h"
#include "engine/online/OnlineKonten.h"
#include "engine/online/OnlineXml.h"
#include "wizard/sheet/ZvkSheet.h"
#include "../../../resources/Remitto/wizard_ids.h"
#include "../../../resources/Remitto/wizard_pages_ids.h"

IMPLEMENT_DYNAMIC(CZvkKontoAuszugPage, CQvBarAssiPage20)

namespace {

// Posted by InitPage: the sheet sets the Forward text after the page's activation, so the page
// renames the button once the activation is over.
const UINT UWM_BENENNE_WEITER = WM_APP + 0x112;
const char kAbholen[] = "Abholen";
const char kErstmalig[] = "(Erstmaliges Abholen von Ausz\xFCgen)";
const char kFalscheDaten[] = "Falsche Datumsangaben";
const char kKeinDatum[] = "Bitte geben Sie ein Abholdatum ein.";

// The attribute of the first node of a path as a number; 0 when either is missing.
int AttributZahl(IXMLDOMNode* wurzel, const char* pfad, const char* name)
{
    // Only a string attribute counts. atoi turns "12" into 12 and non-numeric text into 0.
    IXMLDOMNodePtr knoten = OnlineKnoten(wurzel, pfad);
    IXMLDOMElementPtr element = knoten;
    if (!element)
        return 0;
    _variant_t wert;
    if (element->getAttribute(_bstr_t(name), &wert) != S_OK || wert.vt != VT_BSTR)
        return 0;
    return atoi((const char*)_bstr_t(wert));
}

// The last download in the answer of the transaction database; the null date when it has none.
CDate LetzterAbruf(const CString& konten)
{
    const char* pfad = "KONTEN/KONTO/DATE_LASTDOWNLOAD/DATE";
    try {
        IXMLDOMDocument2Ptr doc = OnlineDokument(_bstr_t((const char*)konten));
        int jahr = AttributZahl(doc, pfad, "YEAR");
        int monat = AttributZahl(doc, pfad, "MONTH");
        int tag = AttributZahl(doc, pfad, "DAY");
        // Missing attributes give 0 and so the null date. A day of 31 in a 30-day month passes
        // this range check and is left to CDate.
        if (jahr < 1 || jahr > 9999 || monat < 1 || monat > 12 || tag < 1 || tag > 31)
            return CDate();
        return CDate((short)tag, (short)monat, (short)jahr);
    } catch (const _com_error&) {
        return CDate();
    }
}

} // namespace

BEGIN_MESSAGE_MAP(CZvkKontoAuszugPage, CQvBarAssiPage20)
    ON_EN_KILLFOCUS(IDC_ZVK_AUSZUG_VON, OnDatumVonChange)
    ON_BN_CLICKED(IDC_ZVK_AUSZUG_KALENDER, OnCalendar)
    ON_MESSAGE(UWM_BENENNE_WEITER, OnBenenneWeiter)
END_MESSAGE_MAP()

CZvkKontoAuszugPage::CZvkKontoAuszugPage(CWnd* parent)
    : CQvBarAssiPage20(IDD_ZVK_KONTOAUSZUG, parent), m_bWeiterUmbenannt(0), m_hKalender(NULL), m_bPrueftDatum(0)
{
}

CZvkKontoAuszugPage::~CZvkKontoAuszugPage()
{
    // The button never deletes a bitmap handed to it, so the page frees the one it loaded.
    if (m_hKalender != NULL)
        ::DeleteObject(m_hKalender);
}

CZvkSheet* CZvkKontoAuszugPage::Sheet() const
{
    return ZvkSheetOf(this);
}

void CZvkKontoAuszugPage::DoDataExchange(CDataExchange* pDX)
{
    CQvBarAssiPage20::DoDataExchange(pDX);
    // The same range bounds all three date fields.
    CDate erster(1, 1, 1970), letzter(31, 12, 2030);
    DDX_QorDatum(pDX, IDC_ZVK_AUSZUG_VON, m_datVon, erster, letzter, 1);
    DDX_QorDatum(pDX, IDC_ZVK_AUSZUG_BIS, m_datBis, erster, letzter, 1);
    DDX_QorDatum(pDX, IDC_ZVK_AUSZUG_LETZTES, m_datLetztes, erster, letzter, 0);
}

BOOL CZvkKontoAuszugPage::OnInitDialog()
{
    BOOL ergebnis = CQvBarAssiPage20::OnInitDialog();
    SetAgendaText("Kontoausz\xFCge");
    SetHeaderTitle("Kontoausz\xFCge");
    SetHeaderSubTitle("W\xE4hlen Sie hier den Zeitraum f\xFCr die Kontoausz\xFCge aus.");
    // Both period dates start as today and are shown by the UpdateData(FALSE) at the end.
    m_datVon = m_datBis = CDate::AktDatum();
    if (m_kalender.SubclassDlgItem(IDC_ZVK_AUSZUG_KALENDER, this)) {
        HINSTANCE modul = AfxGetStaticModuleState()->m_hCurrentResourceHandle;
        // The bitmap is loaded once and reused if OnInitDialog runs again, so no second copy is
        // created.
        if (m_hKalender == NULL)
            m_hKalender = (HBITMAP)::LoadImageA(modul, MAKEINTRESOURCE(IDB_ZVK_KALENDER), IMAGE_BITMAP, 0, 0,
                                                LR_DEFAULTCOLOR);
        BITMAP bild = {};
        if (m_hKalender != NULL && ::GetObject(m_hKalender, sizeof(bild), &bild) != 0) {
            m_kalender.SetBitmap(m_hKalender);
            // The button takes the bitmap's size plus an edge and one pixel on each side. With
            // SM_CXEDGE 2, a 16×16 bitmap gives a 22×22 button.
            int rand = 2 * (::GetSystemMetrics(SM_CXEDGE) + 1);
            m_kalender.SetWindowPos(NULL, 0, 0, bild.bmWidth + rand, bild.bmHeight + rand,
                                    SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    UpdateData(FALSE);
    return ergebnis;
}

void CZvkKontoAuszugPage::InitPage(int reason)
{
    CQvBarAssiPage20::InitPage(reason);
    CZvkSheet* sheet = Sheet();
    if (sheet == NULL)
        return;
    sheet->SetStatusText("");
    PostMessage(UWM_BENENNE_WEITER);
    CZahlungsVerkehr* zv = sheet->m_pZahlungsVerkehr;
    if (zv == NULL)
        return;
    SetDlgItemText(IDC_ZVK_AUSZUG_BANK, zv->m_strAbsBank);
    CString blz;
    // The bank code is shown as a plain decimal number.
    blz.Format("%ld", zv->m_lAbsBLZ);
    SetDlgItemText(IDC_ZVK_AUSZUG_BLZ, blz);
    SetDlgItemText(IDC_ZVK_AUSZUG_KONTO, zv->m_strAbsKonto);
    // Paints the account fields before the lookup below, which may take a while under the wait
    // cursor.
    UpdateWindow();
    SetDlgItemText(IDC_ZVK_AUSZUG_HINWEIS, "");
    GetDateOfLastAccess();
}

LRESULT CZvkKontoAuszugPage::OnBenenneWeiter(WPARAM, LPARAM)
{
    CZvkSheet* sheet = Sheet();
    // The posted message may arrive after the page was left or the sheet closed; then the button
    // is left alone.
    if (sheet == NULL || sheet->GetActivePage() != this || sheet->m_hWnd == NULL)
        return 0;
    CWnd* weiter = sheet->GetDlgItem(IDC_QV_FORWARD);
    if (weiter == NULL)
        return 0;
    // The original text is saved only on the first rename. A second message while renamed would
    // otherwise save "Abholen" as the original.
    if (!m_bWeiterUmbenannt)
        weiter->GetWindowText(m_strWeiterText);
    weiter->SetWindowText(kAbholen);
    m_bWeiterUmbenannt = 1;
    return 0;
}

void CZvkKontoAuszugPage::StelleWeiterWiederHer()
{
    CZvkSheet* sheet = Sheet();
    CWnd* weiter = sheet != NULL && sheet->m_hWnd != NULL ? sheet->GetDlgItem(IDC_QV_FORWARD) : NULL;
    if (weiter != NULL && m_bWeiterUmbenannt)
        weiter->SetWindowText(m_strWeiterText);
    // The flag is cleared even when the button is gone, so a later rename saves the text anew.
    m_bWeiterUmbenannt = 0;
}

void CZvkKontoAuszugPage::GetDateOfLastAccess()
{
    CZvkSheet* sheet = Sheet();
    CZahlungsVerkehr* zv = sheet != NULL ? sheet->m_pZahlungsVerkehr : NULL;
    if (zv == NULL)
        return;
    CWaitCursor warten;
    m_datLetztes = CDate();
    CWinApp* app = AfxGetApp();
    // Without an application object or a profile value, -1 is handed to the adapter.
    long programm = app != NULL ? (long)app->GetProfileInt("ONLINEMODUL", "ProgramID", -1) : -1;
    CString konten;
    try {
        COnlineAdapter adapter(programm);
        konten = adapter.SelectAccount(OnlineKontoDokument(zv->m_strAbsKonto, zv->m_lAbsBLZ, "EUR"), false);
    } catch (const _com_error&) {
        konten.Empty(); // no document service: nothing is known of earlier downloads
    }
    // "<KONTEN/>", the answer without accounts, is treated like no answer.
    if (!konten.IsEmpty() && konten != "<KONTEN/>") {
        m_datLetztes = LetzterAbruf(konten);
        UpdateData(FALSE);
    }
    // An invalid date, or one before the fields' lower bound, shows the first-download hint and a
    // cleared last date.
    if (!m_datLetztes.IstGueltig() || m_datLetztes < CDate(1, 1, 1970)) {
        SetDlgItemText(IDC_ZVK_AUSZUG_HINWEIS, kErstmalig);
        m_datLetztes = CDate();
        UpdateData(FALSE);
    }
}

bool CZvkKontoAuszugPage::CheckDate()
{
    // Reads only the two period fields, without range checks; m_datLetztes is left untouched.
    CDataExchange dx(this, TRUE);
    DDX_QorDatum(&dx, IDC_ZVK_AUSZUG_VON, m_datVon);
    DDX_QorDatum(&dx, IDC_ZVK_AUSZUG_BIS, m_datBis);
    CString text;
    if (m_datVon.IstGueltig()) {
        // Equal dates pass.
        if (m_datVon <= m_datBis)
            return true;
        text.Format(ZvkString(IDS_ZVK_AUSZUG_DATUMFOLGE), (const char*)ZvkDatumText(m_datVon, 6),
                    (const char*)ZvkDatumText(m_datBis, 6));
        // With day 12 as the from date and day 3 of the same month as the to date, the message
        // names both and the from date becomes day 3. The fields then show a valid pair.
        m_datVon = m_datBis;
        UpdateData(FALSE);
    } else {
        text = kKeinDatum;
    }
    // The message box takes the focus from the from field. The flag keeps OnDatumVonChange from
    // checking again meanwhile.
    m_bPrueftDatum = 1;
    MessageBox(text, kFalscheDaten, MB_OK | MB_ICONWARNING);
    if (CWnd* von = GetDlgItem(IDC_ZVK_AUSZUG_VON))
        von->SetFocus();
    m_bPrueftDatum = 0;
    return false;
}

// Leaving the from date checks it, unless the user goes for Cancel.
void CZvkKontoAuszugPage::OnDatumVonChange()
{
    CWnd* fokus = GetFocus();
    CZvkSheet* sheet = Sheet();
    // A hidden page, a check already running, or focus moving to the sheet's Cancel button skip
    // the check.
    if (m_bPrueftDatum || !IsWindowVisible() ||
        (fokus != NULL && sheet != NULL && fokus->GetParent() == sheet && fokus->GetDlgCtrlID() == IDCANCEL))
        return;
    CheckDate();
}

void CZvkKontoAuszugPage::OnCalendar()
{
    CWnd* von = GetDlgItem(IDC_ZVK_AUSZUG_VON);
    if (von == NULL)
        return;
    von->SetFocus();
    // Posted, so the key press reaches the from field after the focus change has been handled.
    von->PostMessage(WM_KEYDOWN, VK_F4, 0);
}

int CZvkKontoAuszugPage::OnKillActive(int)
{
    // Both period dates must pass before the Forward button gets its text back. A refused leave
    // keeps "Abholen".
    if (!CheckDate() || !UpdateData(TRUE))
        return 0;
    StelleWeiterWiederHer();
    return 1;
}

void CZvkKontoAuszugPage::OnProcessClose()
{
    CZvkSheet* sheet = Sheet();
    if (!CheckDate() || !UpdateData(TRUE) || sheet == NULL)
        return;
    CZahlungsVerkehr* zv = sheet->m_pZahlungsVerkehr;
    if (zv == NULL)
        return;
    // The period reaches the executor before the sheet downloads. Invalid dates stop here and
    // nothing is downloaded.
    zv->SetVonBisDatum(m_datVon, m_datBis);
    sheet->OnGetStatements();
}

int CZvkKontoAuszugPage::OnReturn()
{
    return ZvkFokusWeiter(this);
}

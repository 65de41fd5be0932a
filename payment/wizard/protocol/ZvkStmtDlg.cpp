/*
 * Shows a downloaded account statement in a grid, one row per booking, with the number of
 * bookings, the account title and the old and new balances. Fuelle reads both balances and whether
 * each is known before it fills the rows, and ZeigeSalden and SpeichereUnter depend on those
 * values, so OnInitDialog runs the fill first. Saving writes the title and the balance difference
 * into the report parameters and picks the stylesheet from the file name.
 */
#include "ZvkStmtDlg.h"
#include "ZvkBerichtFelder.h"
#include "ZvkBetragText.h"
#include "ZvkErgebnisHilfen.h"
#include "engine/ZahlungsVerkehr.h"
#include "engine/ZvkText.h"
#include "../../../resources/Remitto/einzel_ids.h"

namespace {

// Columns 1 to 5. Column 0 is hidden, and AUSZUG_SPALTEN sizes the width and title arrays.
enum { SP_BUCHUNG = 1, SP_WERTSTELLUNG, SP_NAME, SP_ZWECK, SP_UMSATZ, AUSZUG_SPALTEN = SP_UMSATZ };

} // namespace

BEGIN_MESSAGE_MAP(CZvkStmtDlg, CDialog)
    ON_BN_CLICKED(IDC_ZVK_STMT_DRUCKEN, OnDrucken)
    ON_BN_CLICKED(IDC_ZVK_SPEICHERN, OnSpeichern)
END_MESSAGE_MAP()

CZvkStmtDlg::CZvkStmtDlg(CWnd* parent)
    : CDialog(IDD_ZVK_STMT, parent), m_strWaehrungNeu("EURO"), m_strWaehrungAlt("EURO"), m_pZahlungsVerkehr(NULL),
      m_dUmsatz(0), m_dSaldoAlt(0), m_dSaldoNeu(0), m_bSaldoAltBekannt(false), m_bSaldoNeuBekannt(false)
{
}

// The members clean up through their own destructors.
CZvkStmtDlg::~CZvkStmtDlg()
{
}

void CZvkStmtDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ZVK_STMT_TITEL, m_strTitel);
    DDX_Text(pDX, IDC_ZVK_STMT_ANZAHL, m_strAnzahl);
}

BOOL CZvkStmtDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // If the grid control cannot be subclassed, the rest of the setup is skipped, including the
    // fill and the balances.
    if (!m_grid.SubclassDlgItem(IDC_ZVK_STMT_GRID, this))
        return FALSE;
    SetDlgItemText(IDCANCEL, "Schlie\xDF" "en");
    ZvkErzeugeSpeichernKnopf(this, m_btnSpeichern, IDC_ZVK_STMT_DRUCKEN);
    CWnd* anzahl = GetDlgItem(IDC_ZVK_STMT_ANZAHL);
    if (anzahl != NULL) {
        CRect rechteck;
        anzahl->GetWindowRect(&rechteck);
        ScreenToClient(&rechteck);
        // The count label is widened by 30 px to make room for the longer text set below.
        rechteck.right += 30;
        anzahl->MoveWindow(&rechteck);
    }
    RichteGridEin();
    // The returned row count drives both the count text and whether any balance is shown.
    long zeilen = Fuelle();
    m_strAnzahl.Format("Anzahl Datens\xE4tze %ld", zeilen);
    // The title needs the payment object; without one, m_strTitel stays empty.
    if (m_pZahlungsVerkehr != NULL) {
        const CZahlungsVerkehr& zv = *m_pZahlungsVerkehr;
        m_strTitel.Format("%s  KtoNr.: %s   BLZ: %ld  (%s - %s)", (const char*)zv.m_strAbsBank,
                          (const char*)zv.m_strAbsKonto, zv.m_lAbsBLZ, (const char*)ZvkDatumText(zv.GetVonDatum(), 6),
                          (const char*)ZvkDatumText(zv.GetBisDatum(), 6));
    }
    // Must come after Fuelle, which sets the balances and their known flags.
    ZeigeSalden(zeilen);
    UpdateData(FALSE);
    CFont* fett = ZvkFetteSchrift(this);
    const int fettIds[] = {IDC_ZVK_STMT_SALDO_NEU, IDC_ZVK_STMT_TITEL};
    for (int id : fettIds)
        if (fett != NULL && GetDlgItem(id) != NULL)
            GetDlgItem(id)->SetFont(fett);
    return TRUE;
}

void CZvkStmtDlg::RichteGridEin()
{
    m_grid.vAllowColResize(1);
    m_grid.vAllowRowResize(1);
    m_grid.vAllowAutoSort(1, 1, 0);
    m_grid.vSetListBoxMode(1);
    m_grid.vSetMultiSelect(0);
    m_grid.vSetMaxColRow(AUSZUG_SPALTEN, 0);
    m_grid.vShowCol(0, 0);
    m_grid.vSetRowHeightInTenthLines(0, 18);
    // Widths are in tenths of a character, so 80 means 8 characters. Together they add up to 510,
    // which Fuelle uses to estimate the purpose column's share.
    const short breiten[AUSZUG_SPALTEN] = {80, 80, 100, 180, 70};
    const char* const kopf[AUSZUG_SPALTEN] = {"Buchung", "Wertstellung", "Name", "Verwendungszweck", "Umsatz"};
    for (int spalte = SP_BUCHUNG; spalte <= AUSZUG_SPALTEN; ++spalte) {
        m_grid.vSetColWidthInTenthChars(spalte, breiten[spalte - 1]);
        m_grid.vSetStringFormat(spalte, 0, 30, SS_ALIGN_LEFT);
        m_grid.vSetStringData(spalte, 0, kopf[spalte - 1]);
    }
    m_grid.vSetVarCol(SP_NAME);
    m_grid.vAllowEdit(-1, -1, 0);
    m_grid.vSetClickSelect(0);
}

long CZvkStmtDlg::Fuelle()
{
    // The turnover is reset even when no document loads, so the getter then returns 0.
    m_dUmsatz = 0;
    IXMLDOMDocument2* doc = Dokument();
    if (!doc)
        return 0;
    CString waehrung;
    m_bSaldoAltBekannt = ZvkLeseSaldo(doc, "OLD_BALANCE", m_dSaldoAlt, waehrung);
    // The default "EURO" is kept when the bank names no currency.
    if (!waehrung.IsEmpty())
        m_strWaehrungAlt = waehrung;
    m_bSaldoNeuBekannt = ZvkLeseSaldo(doc, "NEW_BALANCE", m_dSaldoNeu, waehrung);
    if (!waehrung.IsEmpty())
        m_strWaehrungNeu = waehrung;

    CRect client;
    m_grid.GetClientRect(&client);
    // 18/51 is the purpose column's 180 of the 510 tenths set in RichteGridEin. Example: a 510 px
    // client width gives 180 px for measuring the purpose text.
    const int messBreite = client.Width() * 18 / 51;
    return ZvkFuelleZeilen(m_grid, doc, "/TRANSACTIONS/TRANSACTION",
                           [this, messBreite](long zeile, IXMLDOMNode* knoten, CDC& dc) {
                               FuelleZeile(zeile, knoten, dc, messBreite);
                           });
}

void CZvkStmtDlg::FuelleZeile(long zeile, IXMLDOMNode* buchung, CDC& dc, int messBreite)
{
    CString prefix = ZvkKnotenAttribut(buchung, "AMOUNT/VALUE", "PREFIX");
    CString wert = ZvkKnotenText(buchung, "AMOUNT");
    CString betrag = ZvkBetragSpalte(prefix, wert, ZvkKnotenAttribut(buchung, "AMOUNT/VALUE", "CURRENCY"));
    // Adds every booking's signed amount regardless of currency, so with mixed currencies the
    // total is not one amount.
    m_dUmsatz += ZvkBetragWert(wert, prefix);

    // 36 tenths is twice the title row's height. It is the starting height before the purpose text
    // may change it.
    m_grid.vSetRowHeightInTenthLines(zeile, 36);
    long zweckAnzahl = 0;
    CString zweck = ZvkZweckTexte(buchung, &zweckAnzahl);
    // Example: a text height of 16 with a purpose 400 px wide and a measuring width of 180 gives
    // 16 * (400 / 180 + 1) = 48.
    if (zweckAnzahl > 0 && messBreite > 0) {
        CSize groesse = dc.GetTextExtent(zweck);
        ZvkSetzeZeilenHoehe(m_grid, zeile, (long long)groesse.cy * (groesse.cx / messBreite + 1));
    }

    const char* const datumPfade[] = {"DATE_CREATION/DATE", "DATE_EXECUTED/DATE"};
    // The creation date goes into the booking column and the execution date into the value-date
    // column. A date that cannot be read leaves its cell marked as missing, not empty.
    for (int i = 0; i < 2; ++i) {
        long spalte = SP_BUCHUNG + i;
        m_grid.vSetCDateFormat(spalte, zeile, 30, kLinksUmbruch);
        CDate datum;
        if (ZvkLeseDatum(buchung, datumPfade[i], datum))
            m_grid.vSetCDateData(spalte, zeile, datum);
        else
            m_grid.vSetMissing(spalte, zeile);
    }
    m_grid.vSetStringFormat(SP_NAME, zeile, 30, kLinksUmbruch);
    m_grid.vSetStringFormat(SP_ZWECK, zeile, 250, kLinksUmbruch);
    m_grid.vSetStringFormat(SP_UMSATZ, zeile, 30, kLinksUmbruch);
    // Makes every cell of this row read-only.
    m_grid.vAllowEdit(-1, zeile, 0);
    m_grid.vSetStringData(SP_NAME, zeile, ZvkKnotenText(buchung, "SENDER/ADDRESS/NAME"));
    m_grid.vSetStringData(SP_ZWECK, zeile, zweck);
    m_grid.vSetStringData(SP_UMSATZ, zeile, betrag);
}

// A balance line; a balance the bank did not send is unknown, never 0.00.
CString CZvkStmtDlg::SaldoZeile(const char* welcher, bool bekannt, const CString& waehrung, double wert)
{
    CString text;
    if (bekannt)
        text.Format("Online Kontostand %s in %s: %.2f", welcher, (const char*)waehrung, wert);
    else
        text.Format("Online Kontostand %s: %s", welcher, kZvkSaldoUnbekannt);
    return text;
}

void CZvkStmtDlg::ZeigeSalden(long zeilen)
{
    CString text = "Es sind keine Ums\xE4tze vorhanden !";
    // With no bookings, the old balance control is left as it is, and the new balance control
    // shows only the message, even if both balances are known.
    if (zeilen > 0) {
        SetDlgItemText(IDC_ZVK_STMT_SALDO_ALT, SaldoZeile("alt", m_bSaldoAltBekannt, m_strWaehrungAlt, m_dSaldoAlt));
        text = SaldoZeile("neu", m_bSaldoNeuBekannt, m_strWaehrungNeu, m_dSaldoNeu);
    }
    SetDlgItemText(IDC_ZVK_STMT_SALDO_NEU, text);
}

void CZvkStmtDlg::OnDrucken()
{
    EndDialog(IDOK);
}

void CZvkStmtDlg::OnSpeichern()
{
    CString pfad;
    if (ZvkFrageDateiname(this, "html", "Htmldateien (*.html)|*.html|Textdateien (*.txt)|*.txt|", pfad))
        SpeichereUnter(pfad);
}

bool CZvkStmtDlg::SpeichereUnter(const CString& pfad)
{
    CString differenz;
    // The difference is filled in only when both balances are known. Example: 1200.00 and 1350.50
    // give "150.50"; otherwise "Diff" is empty.
    if (m_bSaldoAltBekannt && m_bSaldoNeuBekannt)
        differenz.Format("%.2f", m_dSaldoNeu - m_dSaldoAlt);
    const char* const namen[] = {"AppName", "Info", "Diff"};
    // Must match namen entry for entry; the 3 passed to ZvkBerichtQuelle is their count.
    const CString werte[] = {ZvkAnwendungsName(), m_strTitel, differenz};
    CString gross = pfad;
    gross.MakeUpper();
    // HTML is chosen only if ".HTML" appears in the path, ignoring case. Any other name gets the
    // text stylesheet.
    UINT stylesheet = gross.Find(".HTML") >= 0 ? IDX_ZVK_AUSZUG_HTML : IDX_ZVK_AUSZUG_TEXT;
    IXMLDOMDocument* quelle = Dokument();
    IXMLDOMDocument* bericht = ZvkBerichtQuelle(quelle, namen, werte, 3) && ZvkBereiteAuszugVor(quelle) ? quelle : NULL;
    return ZvkSpeichereBericht(this, bericht, stylesheet, pfad,
                               "Kontoausz\xFCge k\xF6nnen nicht gespeichert werden !");
}

IXMLDOMDocument2* CZvkStmtDlg::Dokument()
{
    // If loading fails, the pointer stays empty and the next call tries again.
    if (!m_dokument)
        m_dokument = ZvkLadeDokument(m_bstrAuszug);
    return m_dokument;
}

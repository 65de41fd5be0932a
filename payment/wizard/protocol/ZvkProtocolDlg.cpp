/*
 * Shows the result document of an online run in a grid, one row per TRANSACTION node, and turns it
 * into a summary line and counts. OnInitDialog sets up the columns first. Fuelle then walks the
 * nodes through ZvkFuelleZeilen, whose callback FuelleZeile writes each row and updates the
 * per-state counters, the running numbers and the currency totals. Zusammenfassung reads those
 * values afterwards, so it only means something after a fill. Dokument loads the document once,
 * and both the grid and the save path read it; saving picks an HTML or text stylesheet from the
 * file name.
 */
#include "ZvkProtocolDlg.h"
#include "ZvkBerichtFelder.h"
#include "ZvkBetragText.h"
#include "ZvkErgebnisHilfen.h"
#include "../../../resources/Remitto/einzel_ids.h"

namespace {

// Columns start at 1 because RichteGridEin hides column 0, and row 0 holds the titles. SPALTEN is
// the last column and also the number of visible ones, 4, which sizes the width and title arrays.
enum { SP_NUMMER = 1, SP_BETRAG, SP_STATUS, SP_EMPFAENGER, SPALTEN = SP_EMPFAENGER };
const COLORREF kWeiss = RGB(255, 255, 255);


// The order matters: ZustandText uses the first three values as indexes into its text table.
enum Zustand { AKZEPTIERT, ABGELEHNT, NICHT_GESENDET, UNBEKANNT };

// Maps the bank's state code to a state. 10 and 20 mean accepted, -10 and -20 rejected, and 0 and
// 99 not sent. Any other code is unknown.
Zustand ZustandVon(const CString& text)
{
    long wert = atol(text);
    // An empty text also reads as 0, so it is caught here as unknown. A text such as "0" still
    // counts as not sent.
    if (text.IsEmpty() && wert == 0)
        return UNBEKANNT;
    switch (wert) {
    case 10:
    case 20:
        return AKZEPTIERT;
    case -10:
    case -20:
        return ABGELEHNT;
    case 0:
    case 99:
        return NICHT_GESENDET;
    default:
        return UNBEKANNT;
    }
}

CString ZustandText(Zustand zustand, const char* art)
{
    static const char* const kText[] = {"%s wurde \nvon der Bank akzeptiert !", "%s wurde \nvon der Bank abgelehnt !",
                                        "%s wurde \nnicht versendet !"};
    // Returned before the lookup because UNBEKANNT is index 3, one past the end of kText.
    if (zustand == UNBEKANNT)
        return "Unbekannter Status\n";
    CString text;
    text.Format(kText[zustand], art);
    return text;
}

// Lines a text takes in a column: its line breaks plus 1, or its width by the column's.
int Zeilen(CDC& dc, const CString& text, int breite)
{
    // Counting the breaks gives the lines the text asks for. The width division below gives the
    // lines needed when the whole text is measured as one run and wrapped.
    int umbrueche = 0;
    for (int i = 0; i < text.GetLength(); ++i)
        umbrueche += text[i] == '\n';
    // Example: an extent of 250 px in a 100 px column gives 250 / 100 + 1 = 3. If the text has one
    // break (2 lines), 3 wins. A width of 0 counts as 1 line.
    int nachBreite = breite > 0 ? dc.GetTextExtent(text).cx / breite + 1 : 1;
    return umbrueche + 1 > nachBreite ? umbrueche + 1 : nachBreite;
}

// A description cut before its n-th line break, n its number of breaks but at most 3.
CString GekuerzteBeschreibung(const CString& text)
{
    int umbrueche = 0;
    for (int i = 0; i < text.GetLength(); ++i)
        umbrueche += text[i] == '\n';
    // Example: "a\nb\nc\nd\ne" has 4 breaks, so n is 3 and the result is "a\nb\nc". "a\nb" has 1
    // break, so the result is "a". Text after the last of at most three breaks is always dropped.
    int n = umbrueche < 3 ? umbrueche : 3;
    if (n == 0)
        return text;
    int pos = -1;
    for (int i = 0; i < n; ++i)
        pos = text.Find('\n', pos + 1);
    return text.Left(pos);
}

// Writes 1 as "eine" so the summary reads naturally; every other count, 0 included, is written as
// digits.
CString Zahlwort(int anzahl)
{
    CString text;
    if (anzahl == 1)
        text = "eine";
    else
        text.Format("%d", anzahl);
    return text;
}

} // namespace

BEGIN_MESSAGE_MAP(CZvkProtocolDlg, CDialog)
    ON_BN_CLICKED(IDC_ZVK_PROT_DRUCKEN, OnDrucken)
    ON_BN_CLICKED(IDC_ZVK_SPEICHERN, OnSpeichern)
END_MESSAGE_MAP()

CZvkProtocolDlg::CZvkProtocolDlg(CWnd* parent)
    : CDialog(IDD_ZVK_PROTOCOL, parent), m_nAnzahl(0), m_nAkzeptiert(0), m_nAbgelehnt(0), m_nNichtGesendet(0),
      m_dSumme(0)
{
}

// The grid, the button and the document pointer clean up through their own destructors.
CZvkProtocolDlg::~CZvkProtocolDlg()
{
}

void CZvkProtocolDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // Only the summary text goes through data exchange; the grid is filled directly.
    DDX_Text(pDX, IDC_ZVK_PROT_SUMME, m_strSumme);
}

BOOL CZvkProtocolDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The save button is created before the grid is subclassed. It is placed relative to the print
    // button's ID.
    ZvkErzeugeSpeichernKnopf(this, m_btnSpeichern, IDC_ZVK_PROT_DRUCKEN);
    // If the grid control cannot be subclassed, the grid setup, the fill and the summary are all
    // skipped.
    if (!m_grid.SubclassDlgItem(IDC_ZVK_PROT_GRID, this))
        return FALSE;
    // The columns must have their widths before Fuelle, because FuelleZeile measures row heights
    // against those widths.
    RichteGridEin();
    Fuelle();
    // Reads the counters that Fuelle has just set, so it must run after the fill.
    m_strSumme = Zusammenfassung();
    UpdateData(FALSE);
    CWnd* summe = GetDlgItem(IDC_ZVK_PROT_SUMME);
    CFont* fett = ZvkFetteSchrift(this);
    if (summe != NULL && fett != NULL)
        summe->SetFont(fett);
    SetDlgItemText(IDCANCEL, "Schlie\xDF" "en");
    CenterWindow();
    return TRUE;
}

// Only row 0 exists after vSetMaxColRow, and it holds the column titles. ZvkFuelleZeilen adds the
// data rows later.
void CZvkProtocolDlg::RichteGridEin()
{
    m_grid.vAllowColResize(1);
    m_grid.vAllowRowResize(1);
    m_grid.vAllowAutoSort(1, 1, 0);
    m_grid.vSetMultiSelect(0);
    m_grid.vSetMaxColRow(SPALTEN, 0);
    m_grid.vShowCol(0, 0);
    m_grid.vSetRowHeightInTenthLines(0, 18);
    CRect client;
    m_grid.GetClientRect(&client);
    // The width is rounded down to a multiple of 20 and shared 2:3:6:8 out of 20 parts. Example: a
    // client width of 507 gives 500, so the columns get 50, 75, 150 and 200 px, and 25 px stay
    // free.
    const int breite = client.Width() - client.Width() % 20;
    const int anteile[SPALTEN] = {2, 3, 6, 8};
    for (int spalte = SP_NUMMER; spalte <= SPALTEN; ++spalte)
        m_grid.vSetColWidthInPixels(spalte, (short)(breite * anteile[spalte - 1] / 20));
    m_grid.vSetVarCol(SP_EMPFAENGER);
    const char* const kopf[SPALTEN] = {"Vorgang", "Betrag", "Status", "Empf\xE4nger"};
    for (int spalte = SP_NUMMER; spalte <= SPALTEN; ++spalte) {
        m_grid.vSetStringFormat(spalte, 0, 30, SS_ALIGN_LEFT);
        m_grid.vSetStringData(spalte, 0, kopf[spalte - 1]);
    }
    // With -1 for both column and row, the whole grid is made read-only.
    m_grid.vAllowEdit(-1, -1, 0);
    m_grid.vSetClickSelect(0);
}

void CZvkProtocolDlg::Fuelle()
{
    // Everything that FuelleZeile accumulates is reset, so a second fill neither adds to old
    // counts nor goes on numbering where the last fill stopped.
    m_nAkzeptiert = m_nAbgelehnt = m_nNichtGesendet = 0;
    m_dSumme = 0;
    m_summen = CZvkWaehrungsSummen();
    m_laufend.clear();
    IXMLDOMDocument2* doc = Dokument();
    // The count is whatever ZvkFuelleZeilen returns. The lambda passes each row and node to
    // FuelleZeile, together with the device context used for measuring.
    m_nAnzahl = (int)ZvkFuelleZeilen(m_grid, doc, "//TRANSACTION", [this](long zeile, IXMLDOMNode* knoten, CDC& dc) {
        FuelleZeile(zeile, knoten, dc);
    });
}

void CZvkProtocolDlg::FuelleZeile(long zeile, IXMLDOMNode* transaktion, CDC& dc)
{
    CString prefix = ZvkKnotenAttribut(transaktion, "AMOUNT/VALUE", "PREFIX");
    CString wert = ZvkKnotenText(transaktion, "AMOUNT/VALUE");
    const CString waehrung = ZvkKnotenAttribut(transaktion, "AMOUNT/VALUE", "CURRENCY");
    CString betrag = ZvkBetragSpalte(prefix, wert, waehrung);

    // The transaction key chooses the kind, and the kind gives both the number prefix and the name
    // used in the status text.
    long schluessel = atol(ZvkKnotenText(transaktion, "TRANSACTION_KEY"));
    const ZvkTransaktionsArt* art = ZvkArtVon(schluessel, false);
    CString nummer;
    // Numbering is per kind and starts at 1 after each fill. Example: the second transaction of a
    // kind whose prefix is "X" becomes "X002". If the kind is unknown, the number stays empty and
    // no counter moves.
    if (art != NULL)
        nummer.Format("%s%03ld", art->praefix, ++m_laufend[schluessel]);
    m_grid.vSetRowUserData(zeile, schluessel);

    Zustand zustand = ZustandVon(ZvkKnotenText(transaktion, "STATE_OF_EXECUTION"));
    CString status = ZustandText(zustand, art != NULL ? art->name : "");
    // Accepted rows are green, rejected rows red, and all others black. The text is drawn on
    // white.
    COLORREF farbe = zustand == AKZEPTIERT ? RGB(0, 255, 0) : zustand == ABGELEHNT ? RGB(255, 0, 0) : RGB(0, 0, 0);
    // Only accepted amounts go into the totals, both the plain sum and the per-currency totals.
    // Rejected and unsent rows only add to their counts.
    if (zustand == AKZEPTIERT) {
        ++m_nAkzeptiert;
        const double akzeptiert = ZvkBetragWert(wert, prefix);
        m_dSumme += akzeptiert;
        m_summen.Addiere(waehrung, akzeptiert);
    } else if (zustand == ABGELEHNT) {
        ++m_nAbgelehnt;
    } else if (zustand == NICHT_GESENDET) {
        ++m_nNichtGesendet;
    }

    CString empfaenger = ZvkKnotenText(transaktion, "RECEIVER/ADDRESS/NAME");
    // Key 13 shows the receiver as IBAN and BIC on separate lines. Every other key shows account
    // number and bank code, with the bank's name on the next line.
    if (schluessel == 13)
        empfaenger += "\nIBAN: " + ZvkKnotenText(transaktion, "RECEIVER/ACCOUNT/IBAN") + "\nBIC: " +
                      ZvkKnotenText(transaktion, "RECEIVER/ACCOUNT/BIC");
    else
        empfaenger += "   KtoNr.: " + ZvkKnotenText(transaktion, "RECEIVER/ACCOUNT/ACCOUNTID") + "   BLZ: " +
                      ZvkKnotenText(transaktion, "RECEIVER/ACCOUNT/FI") + "\nbei " +
                      ZvkKnotenAttribut(transaktion, "RECEIVER/ACCOUNT/FI", "NAME");
    empfaenger += "\nZweck: " + ZvkZweckTexte(transaktion);

    IXMLDOMNodePtr beschreibung;
    transaktion->selectSingleNode(_bstr_t("STATE_OF_EXECUTION_DESC"), &beschreibung);
    // The bank's description is added only when the node exists, shortened to at most its first
    // three lines.
    if (beschreibung)
        status += "\n" + GekuerzteBeschreibung(ZvkKnotenText(transaktion, "STATE_OF_EXECUTION_DESC"));
    // Every row as high as its state and receiver need, never below the default: a row of the
    // default height showed of an accepted transfer only "Ueberweisung wurde", not its outcome.
    m_grid.vSetRowHeightInTenthLines(zeile, 18);
    int zeilen = Zeilen(dc, empfaenger, m_grid.iGetColWidthInPixels(SP_EMPFAENGER));
    int statusZeilen = Zeilen(dc, status, m_grid.iGetColWidthInPixels(SP_STATUS));
    // The line height is the height of "Ag" plus 2 px. Example: a cy of 16 and a receiver needing
    // 4 lines give 18 * 4 = 72 px. The taller of the two columns decides.
    const long long textZeile = dc.GetTextExtent(CString("Ag")).cy + 2;
    const long long hoehe = textZeile * (zeilen > statusZeilen ? zeilen : statusZeilen);
    if (hoehe > m_grid.iGetRowHeightInPixels(zeile))
        ZvkSetzeZeilenHoehe(m_grid, zeile, hoehe);

    m_grid.vSetStringFormat(SP_NUMMER, zeile, 20, kLinksUmbruch);
    m_grid.vSetStringFormat(SP_BETRAG, zeile, 20, kLinksUmbruch);
    m_grid.vSetStringFormat(SP_STATUS, zeile, 200, kLinksUmbruch);
    m_grid.vSetStringFormat(SP_EMPFAENGER, zeile, 240, kLinksUmbruch);
    // Makes every cell of this row read-only.
    m_grid.vAllowEdit(-1, zeile, 0);
    m_grid.vSetStringData(SP_NUMMER, zeile, nummer);
    m_grid.vSetStringData(SP_BETRAG, zeile, betrag);
    m_grid.vSetStringData(SP_STATUS, zeile, status);
    m_grid.vSetColor(SP_STATUS, zeile, kWeiss, farbe);
    m_grid.vSetStringData(SP_EMPFAENGER, zeile, empfaenger);
}

CString CZvkProtocolDlg::Zusammenfassung() const
{
    // None of the transactions had a known state, so no count can be trusted.
    if (m_nAkzeptiert + m_nAbgelehnt + m_nNichtGesendet == 0)
        return "Keine eindeutige Statusmeldung! Bitte R\xFC" "ckversichern Sie sich bei Ihrer Bank!";
    // Example: 3 transactions, all with code 0 or 99, get this line and no totals.
    if (m_nNichtGesendet == m_nAnzahl)
        return "Transaktionen wurden nicht versendet !";
    if (m_nAnzahl == 1)
        return CString("Transaktion wurde ") +
               (m_nAkzeptiert ? "akzeptiert !" : m_nAbgelehnt ? "abgelehnt !" : "nicht versendet !");
    // The sum in parentheses appears only if at least one currency has a total other than 0.
    // Example: 3 transactions, 2 accepted and 1 rejected, give "3 Transaktionen gesamt: 2
    // akzeptiert (Summe: ...), eine abgelehnt!". Unsent ones are not named here.
    CString summe = m_summen.Dialog(), text;
    if (!summe.IsEmpty())
        summe = " (Summe: " + summe + ")";
    text.Format("%d Transaktionen gesamt: %s akzeptiert%s, %s abgelehnt!", m_nAnzahl,
                (const char*)Zahlwort(m_nAkzeptiert), (const char*)summe, (const char*)Zahlwort(m_nAbgelehnt));
    return text;
}

void CZvkProtocolDlg::OnDrucken()
{
    EndDialog(IDOK);
}

void CZvkProtocolDlg::OnSpeichern()
{
    CString pfad;
    if (ZvkFrageDateiname(this, "htm", "HTML-Datei (*.htm;*.html)|*.htm;*.html|Textdatei (*.txt)|*.txt||", pfad))
        SpeichereUnter(pfad);
}

bool CZvkProtocolDlg::SpeichereUnter(const CString& pfad)
{
    const char* const namen[] = {"AppName"};
    const CString werte[] = {ZvkAnwendungsName()};
    CString gross = pfad;
    gross.MakeUpper();
    // The match ignores case, so ".htm" and ".html" both choose the HTML stylesheet. Any other
    // name, such as "a.txt", gets the text one.
    UINT stylesheet = gross.Find(".HTM") >= 0 ? IDX_ZVK_PROTOKOLL_HTML : IDX_ZVK_PROTOKOLL_TEXT;
    IXMLDOMDocument* quelle = Dokument();
    // ZvkBereiteProtokollVor runs only if ZvkBerichtQuelle succeeded. If either step fails, NULL
    // is passed on in place of the document.
    IXMLDOMDocument* bericht = ZvkBerichtQuelle(quelle, namen, werte, 1) && ZvkBereiteProtokollVor(quelle) ? quelle : NULL;
    return ZvkSpeichereBericht(this, bericht, stylesheet, pfad,
                               "Protokoll kann nicht gespeichert werden !");
}

IXMLDOMDocument2* CZvkProtocolDlg::Dokument()
{
    // If loading fails, the pointer stays empty and the next call tries again.
    if (!m_dokument)
        m_dokument = ZvkLadeDokument(m_bstrErgebnis);
    return m_dokument;
}

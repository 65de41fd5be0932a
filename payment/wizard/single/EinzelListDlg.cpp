#include "EinzelListDlg.h"
#include "ZvkEinzelZahlung.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZahlungsVerkehr.h"
#include "engine/ZvkText.h"
#include "engine/ZvkResource.h"
#include "engine/online/OnlineAdapter.h"
#include "wizard/sheet/ZvkSheet.h"
#include "../../../resources/Remitto/einzel_ids.h"
#include "../../../resources/Remitto/resource.h"

namespace {

enum { SP_AKTIV, SP_NAME, SP_BETRAG, SP_BANK, SP_ZWECK, SPALTEN };

} // namespace

BEGIN_MESSAGE_MAP(CEinzelListDlg, CDialog)
    ON_COMMAND(IDS_ZVK_ELISTE_NEU, OnNeu)
    ON_COMMAND(IDS_ZVK_ELISTE_BEARBEITEN, OnBearbeiten)
    ON_COMMAND(IDS_ZVK_ELISTE_LOESCHEN, OnLoeschen)
    ON_BN_CLICKED(IDC_ZVK_ELISTE_EINZELN, OnEinzeltransaktionen)
    ON_NOTIFY(NM_DBLCLK, IDC_ZVK_ELISTE_LISTE, OnDblClk)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_ZVK_ELISTE_LISTE, OnItemChanged)
END_MESSAGE_MAP()

CEinzelListDlg::CEinzelListDlg(CWnd* parent) : CDialog(IDD_ZVK_EINZEL_LISTE, parent)
{
    Konstruiere(NULL);
}

CEinzelListDlg::CEinzelListDlg(CZahlungsVerkehr* zv, CWnd* parent) : CDialog(IDD_ZVK_EINZEL_LISTE, parent)
{
    Konstruiere(zv);
}

void CEinzelListDlg::Konstruiere(CZahlungsVerkehr* zv)
{
    m_pZahlungsVerkehr = zv;
    m_pZahlungen = NULL;
    m_pGewaehlt = NULL;
    m_bEinzeltransaktionen = 0;
    m_pSheet = NULL;
    m_pTab = NULL;
    m_pBilder = NULL;
}

CEinzelListDlg::~CEinzelListDlg()
{
    delete m_pBilder;
}

void CEinzelListDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ZVK_ELISTE_ANZAHL, m_strAnzahl);
    DDX_Check(pDX, IDC_ZVK_ELISTE_EINZELN, m_bEinzeltransaktionen);
}

BOOL CEinzelListDlg::OnInitDialog()
{
    if (m_pZahlungen == NULL)
        return FALSE;
    CDialog::OnInitDialog();
    CenterWindow();
    m_list.SubclassDlgItem(IDC_ZVK_ELISTE_LISTE, this);
    ErzeugeToolbar();
    if (m_pZahlungsVerkehr != NULL) {
        const CZahlungsVerkehr& zv = *m_pZahlungsVerkehr;
        CString titel;
        titel.Format(ZvkString(IDS_ZVK_ELISTE_TITEL), (const char*)(zv.m_strAbsName + zv.m_strAbsName2),
                     (const char*)zv.m_strAbsBank, (int)zv.m_lAbsBLZ, (const char*)zv.m_strAbsKonto);
        SetWindowText(titel);
    }
    m_list.ModifyStyle(LVS_NOSCROLL, 0);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES);
    FuegeSpaltenEin();
    for (POSITION pos = m_pZahlungen->GetHeadPosition(); pos != NULL;) {
        CZahlungsSatz* satz = static_cast<CZahlungsSatz*>(m_pZahlungen->GetNext(pos));
        if (ZvkIstLeereZahlung(*satz))
            continue;
        m_vorher.push_back(std::make_pair(satz, satz->IsZSatzActive()));
        FuegeZeileEin(satz);
    }
    int zeilen = m_list.GetItemCount();
    m_strAnzahl.Format(ZvkString(IDS_ZVK_ELISTE_ANZAHL), zeilen, zeilen);
    for (int i = 0; i < zeilen; ++i)
        m_list.SetCheck(i, TRUE);
    UpdateData(FALSE);
    return TRUE;
}

void CEinzelListDlg::ErzeugeToolbar()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    m_pBilder = new CImageList;
    m_pBilder->Create(18, 15, ILC_COLOR24 | ILC_MASK, 3, 3);
    const UINT bitmaps[] = {IDB_ZVK_ELISTE_NEU, IDB_ZVK_ELISTE_BEARBEITEN, IDB_ZVK_ELISTE_LOESCHEN};
    for (UINT id : bitmaps) {
        CBitmap bild;
        if (bild.LoadBitmap(id))
            m_pBilder->Add(&bild, RGB(255, 255, 255));
    }
    CRect liste;
    m_list.GetWindowRect(&liste);
    ScreenToClient(&liste);
    CRect rechteck(liste.left + 120, 0, liste.right, liste.top);
    // Without CCS_NOPARENTALIGN and CCS_NORESIZE the toolbar spreads over the dialog's whole top
    // and hides the count left of it.
    m_toolbar.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | TBSTYLE_LIST | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS |
                         CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER,
                     rechteck, this, IDC_ZVK_ELISTE_TOOLBAR);
    m_toolbar.SetImageList(m_pBilder);
    static char neu[] = "Neu", bearbeiten[] = "Bearbeiten", loeschen[] = "L\xF6schen";
    TBBUTTON knoepfe[3] = {};
    char* texte[3] = {neu, bearbeiten, loeschen};
    const int befehle[3] = {IDS_ZVK_ELISTE_NEU, IDS_ZVK_ELISTE_BEARBEITEN, IDS_ZVK_ELISTE_LOESCHEN};
    for (int i = 0; i < 3; ++i) {
        knoepfe[i].iBitmap = i;
        knoepfe[i].idCommand = befehle[i];
        knoepfe[i].fsState = TBSTATE_ENABLED;
        knoepfe[i].fsStyle = BTNS_AUTOSIZE | BTNS_SHOWTEXT;
        knoepfe[i].iString = (INT_PTR)texte[i];
    }
    m_toolbar.AddButtons(3, knoepfe);
    m_toolbar.AutoSize();
    m_toolbar.MoveWindow(&rechteck);
}

void CEinzelListDlg::FuegeSpaltenEin()
{
    CRect client;
    m_list.GetClientRect(&client);
    const char* const kopf[SPALTEN] = {"Aktiv", "Name", "Betrag", "Bankverbindung", "Verwendungszweck"};
    const int anteile[SPALTEN] = {3, 6, 5, 12, 14};
    for (int i = 0; i < SPALTEN; ++i)
        m_list.InsertColumn(i, kopf[i], LVCFMT_LEFT, client.Width() * anteile[i] / 40);
    m_list.SetColumnWidth(SP_ZWECK, LVSCW_AUTOSIZE_USEHEADER);
}

void CEinzelListDlg::FuegeZeileEin(CZahlungsSatz* satz)
{
    int zeile = m_list.GetItemCount();
    m_list.InsertItem(zeile, ZvkZahl(zeile + 1));
    m_list.SetItemData(zeile, (DWORD_PTR)satz);
    m_list.SetItemText(zeile, SP_NAME, satz->m_strName1);
    CString text;
    text.Format("%.2f \x80", satz->GetBetrag());
    m_list.SetItemText(zeile, SP_BETRAG, text);
    if (satz->IsUeberweisungEU())
        text.Format("IBAN: %s, BIC: %s", (const char*)satz->m_strIBAN, (const char*)satz->m_strBIC);
    else
        text.Format("%s, BLZ: %ld, KtoNr.: %s", (const char*)satz->m_strBank, satz->m_lBLZ, (const char*)satz->m_strKonto);
    m_list.SetItemText(zeile, SP_BANK, text);
    m_list.SetItemText(zeile, SP_ZWECK, satz->m_strVerwendung1 + satz->m_strVerwendung2);
}

int CEinzelListDlg::AusgewaehlteZeile() const
{
    return m_list.GetNextItem(-1, LVNI_SELECTED);
}

void CEinzelListDlg::BeendeOhneLauf(int ergebnis)
{
    for (const auto& vorher : m_vorher)
        vorher.first->ActivateZSatz(vorher.second);
    EndDialog(ergebnis);
}

void CEinzelListDlg::OnCancel()
{
    BeendeOhneLauf(IDCANCEL);
}

void CEinzelListDlg::OnNeu()
{
    BeendeOhneLauf(ZVK_ELISTE_NEU);
}

void CEinzelListDlg::OnBearbeiten()
{
    int zeile = AusgewaehlteZeile();
    if (zeile < 0)
        return;
    m_pGewaehlt = reinterpret_cast<CZahlungsSatz*>(m_list.GetItemData(zeile));
    BeendeOhneLauf(ZVK_ELISTE_BEARBEITEN);
}

void CEinzelListDlg::OnDblClk(NMHDR* hdr, LRESULT* result)
{
    *result = 0;
    const NMITEMACTIVATE* klick = reinterpret_cast<const NMITEMACTIVATE*>(hdr);
    if (klick->iSubItem == SP_AKTIV)
        return;
    int zeile = AusgewaehlteZeile();
    m_pGewaehlt = zeile >= 0 ? reinterpret_cast<CZahlungsSatz*>(m_list.GetItemData(zeile)) : NULL;
    BeendeOhneLauf(ZVK_ELISTE_BEARBEITEN);
}

void CEinzelListDlg::OnItemChanged(NMHDR*, LRESULT* result)
{
    *result = 0;
    ZeigeAuswahl();
    int zeile = AusgewaehlteZeile();
    m_pGewaehlt = zeile >= 0 ? reinterpret_cast<CZahlungsSatz*>(m_list.GetItemData(zeile)) : NULL;
}

// The rows' checks into their payments, "&Überweisen" for at least one checked row, the count.
void CEinzelListDlg::ZeigeAuswahl()
{
    int zeilen = m_list.GetItemCount(), aktiv = 0;
    for (int i = 0; i < zeilen; ++i) {
        // A row being inserted carries its payment only once its data are set.
        CZahlungsSatz* satz = reinterpret_cast<CZahlungsSatz*>(m_list.GetItemData(i));
        bool an = m_list.GetCheck(i) != FALSE;
        if (satz != NULL)
            satz->ActivateZSatz(an);
        aktiv += an;
    }
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(aktiv > 0);
    m_strAnzahl.Format(ZvkString(IDS_ZVK_ELISTE_ANZAHL), zeilen, aktiv);
    UpdateData(FALSE);
}

void CEinzelListDlg::OnEinzeltransaktionen()
{
    if (m_pSheet == NULL || (m_pSheet->m_cZahlungsArt != ZA_ONLINE_UEBERWEISUNG &&
                             m_pSheet->m_cZahlungsArt != ZA_ONLINE_LASTSCHRIFT))
        return;
    UpdateData(TRUE);
    COnlineAdapter adapter(ZvkProgrammId());
    if (!adapter.SetSingleTransactionMode(m_bEinzeltransaktionen != 0)) {
        m_bEinzeltransaktionen = 0;
        CheckDlgButton(IDC_ZVK_ELISTE_EINZELN, BST_UNCHECKED);
    }
}

void CEinzelListDlg::OnLoeschen()
{
    int zeile = AusgewaehlteZeile();
    if (zeile >= 0) {
        CString frage;
        frage.Format("Wollen Sie die ausgew\xE4hlte Zahlung %d wirklich l\xF6schen ?", zeile + 1);
        CZahlungsSatz* satz = reinterpret_cast<CZahlungsSatz*>(m_list.GetItemData(zeile));
        POSITION pos = ZvkFrage(this, frage, MB_YESNO | MB_ICONQUESTION) == IDYES
                           ? m_pZahlungen->Find(satz)
                           : NULL;
        // A payment whose stored transaction stays in the database stays in the list too.
        if (pos != NULL && ZvkLoescheGespeicherte(*satz, "in der Liste", this)) {
            EntferneTabs(satz);
            m_list.DeleteItem(zeile);
            m_pZahlungen->RemoveAt(pos);
            for (auto vorher = m_vorher.begin(); vorher != m_vorher.end(); ++vorher)
                if (vorher->first == satz) {
                    m_vorher.erase(vorher);
                    break;
                }
            delete satz;
            // The rows below move up: their running numbers follow.
            for (int i = zeile; i < m_list.GetItemCount(); ++i)
                m_list.SetItemText(i, SP_AKTIV, ZvkZahl(i + 1));
        }
    }
    ZeigeAuswahl();
}

void CEinzelListDlg::EntferneTabs(CZahlungsSatz* satz)
{
    if (m_pTab == NULL || m_pTab->m_hWnd == NULL)
        return;
    for (int i = m_pTab->GetItemCount() - 1; i >= 0; --i) {
        TCITEM tab = {};
        tab.mask = TCIF_PARAM;
        if (m_pTab->GetItem(i, &tab) && tab.lParam == (LPARAM)satz)
            m_pTab->PostMessage(TCM_DELETEITEM, i);
    }
    if (CWnd* eltern = GetParent())
        eltern->Invalidate();
}

BOOL CEinzelListDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (hdr->code != TTN_NEEDTEXTA)
        return CDialog::OnNotify(wParam, lParam, pResult);
    NMTTDISPINFOA* info = reinterpret_cast<NMTTDISPINFOA*>(hdr);
    static char text[128];
    text[0] = 0;
    UINT_PTR id = hdr->idFrom;
    if (info->uFlags & TTF_IDISHWND)
        id = (UINT_PTR)::GetDlgCtrlID((HWND)hdr->idFrom);
    else if (id == IDS_ZVK_ELISTE_NEU || id == IDS_ZVK_ELISTE_BEARBEITEN || id == IDS_ZVK_ELISTE_LOESCHEN)
        lstrcpynA(text, ZvkString((UINT)id), sizeof text);
    if ((info->uFlags & TTF_IDISHWND) && id == IDOK)
        lstrcpynA(text, ZvkString(IDS_ZVK_ELISTE_UEBERWEISEN), sizeof text);
    info->lpszText = text;
    *pResult = 0;
    return TRUE;
}

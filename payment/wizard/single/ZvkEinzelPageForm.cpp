// The entry page's look: the form body and header over the tab, labels by payment kind, fonts,
// colours, the red frames and the tabs' tool tips.
#include "ZvkEinzelPage.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZvkResource.h"
#include "../../../resources/Remitto/einzel_ids.h"

namespace {

const COLORREF kRot = RGB(255, 0, 0);

// The characters an online transaction refuses (code page 1252).
const char kVerboten[] = "!\"#'();<=>?@[\\]^_`{|}~\xA7";

// Label texts (string ids) for direct debit, transfer and EU transfer.
struct Beschriftung {
    UINT id;
    UINT texte[3];
};

const Beschriftung kBeschriftungen[] = {
    {IDC_ZVK_EIN_TITEL, {11767, 11774, 11781}},          {IDC_ZVK_EIN_NAME_LABEL, {11768, 11775, 11775}},
    {IDC_ZVK_EIN_KONTO_LABEL, {11769, 11776, 11782}},    {IDC_ZVK_EIN_BANK_LABEL, {11770, 11777, 11783}},
    {IDC_ZVK_EIN_ZWECK_LABEL, {11771, 11778, 11778}},    {IDC_ZVK_EIN_INHABER_LABEL, {11772, 11779, 11779}},
    {IDC_ZVK_EIN_INHABERKONTO_LABEL, {11773, 11780, 11784}}};

const UINT kInland[] = {IDC_ZVK_EIN_KONTO, IDC_ZVK_EIN_BLZ_LABEL, IDC_ZVK_EIN_BLZ, IDC_ZVK_EIN_BLZSUCHE,
                        IDC_ZVK_EIN_BANK,  IDC_ZVK_EIN_ABS_KONTO};
const UINT kEU[] = {IDC_ZVK_EIN_IBAN, IDC_ZVK_EIN_BIC, IDC_ZVK_EIN_ABS_IBAN};

// The four fonts of the page, made once per process.
struct Schriften {
    CFont titel, klein, normal;
    bool fertig = false;
};

Schriften& PageSchriften()
{
    static Schriften schriften;
    return schriften;
}

void ErzeugeSchrift(CFont& schrift, const char* name, int hoehe, int gewicht)
{
    LOGFONT lf = {};
    lf.lfHeight = hoehe;
    lf.lfWeight = gewicht;
    lf.lfCharSet = DEFAULT_CHARSET;
    lstrcpynA(lf.lfFaceName, name, LF_FACESIZE);
    schrift.CreateFontIndirect(&lf);
}

void RoterRahmen(CDC& dc, CWnd* seite, UINT id)
{
    CWnd* feld = seite->GetDlgItem(id);
    if (feld == NULL || !feld->IsWindowVisible())
        return;
    CRect rechteck;
    feld->GetWindowRect(&rechteck);
    seite->ScreenToClient(&rechteck);
    rechteck.InflateRect(4, 4);
    dc.Rectangle(&rechteck);
}

} // namespace

void CZvkEinzelPage::BereiteFilterVor(CVerwendungszweckEdit& edit, UINT id)
{
    edit.SubclassDlgItem(id, this);
    edit.m_strVerboten = kVerboten;
    edit.m_bBeep = 1;
}

void CZvkEinzelPage::ErzeugeFormular()
{
    CRect tab;
    m_tab.GetClientRect(&tab);
    m_tab.ClientToScreen(&tab);
    ScreenToClient(&tab);
    CRect rand(4, 16, 4, 4), kopfAbstand(0, 0, 0, 174);
    MapDialogRect(&rand);
    MapDialogRect(&kopfAbstand);
    CRect koerper(tab.left + rand.left, tab.top + rand.top, tab.right - rand.right, tab.bottom - rand.bottom);
    CRect kopf = koerper;
    kopf.bottom -= kopfAbstand.bottom;
    m_formularKoerper.Create("", WS_CHILD | WS_VISIBLE | 7, koerper, this, IDC_ZVK_EIN_FORM);
    m_formularKopf.Create("", WS_CHILD | WS_VISIBLE | 7, kopf, this, IDC_ZVK_EIN_KOPF);
    // Behind the fields, in front of the tab control: header, body, tab.
    for (CWnd* fenster : {(CWnd*)&m_formularKopf, (CWnd*)&m_formularKoerper, (CWnd*)&m_tab})
        fenster->SetWindowPos(&CWnd::wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CZvkEinzelPage::SetzeSchriften()
{
    Schriften& s = PageSchriften();
    if (!s.fertig) {
        LOGFONT dialog = {};
        CFont* schrift = GetFont();
        if (schrift != NULL)
            schrift->GetLogFont(&dialog);
        ErzeugeSchrift(s.titel, "Arial", -12, FW_BOLD);
        ErzeugeSchrift(s.klein, "Arial", -10, FW_NORMAL);
        ErzeugeSchrift(s.normal, dialog.lfFaceName[0] ? dialog.lfFaceName : "MS Sans Serif", -12, FW_NORMAL);
        s.fertig = true;
    }
    for (CWnd* kind = GetWindow(GW_CHILD); kind != NULL; kind = kind->GetWindow(GW_HWNDNEXT)) {
        int id = kind->GetDlgCtrlID();
        CFont* schrift = &s.normal;
        if (id == IDC_ZVK_EIN_TITEL || id == IDC_ZVK_EIN_WAEHRUNG)
            schrift = &s.titel;
        else if (id == IDC_ZVK_EIN_BETRAG_LABEL || id == IDC_ZVK_EIN_WAEHRUNG_LABEL)
            schrift = &s.klein;
        kind->SetFont(schrift, FALSE);
    }
}

void CZvkEinzelPage::SetzeBeschriftung()
{
    SetRedraw(FALSE);
    bool lastschrift = IstLastschrift();
    if (CWnd* eu = GetDlgItem(IDC_ZVK_EIN_EU))
        eu->ShowWindow(lastschrift ? SW_HIDE : SW_SHOW);
    bool eu = m_bEU && !lastschrift;
    for (UINT id : kInland)
        if (CWnd* feld = GetDlgItem(id))
            feld->ShowWindow(eu ? SW_HIDE : SW_SHOW);
    for (UINT id : kEU)
        if (CWnd* feld = GetDlgItem(id))
            feld->ShowWindow(eu ? SW_SHOW : SW_HIDE);
    int art = lastschrift ? 0 : eu ? 2 : 1;
    for (const Beschriftung& b : kBeschriftungen)
        SetDlgItemText(b.id, ZvkString(b.texte[art]));
    SetRedraw(TRUE);
    Invalidate();
}

void CZvkEinzelPage::OnPaint()
{
    if (IsIconic()) {
        CQvBarAssiPage20::OnPaint();
        return;
    }
    CPaintDC dc(this);
    CRect rechteck;
    if (m_formularKoerper.m_hWnd != NULL) {
        m_formularKoerper.GetWindowRect(&rechteck);
        ScreenToClient(&rechteck);
        dc.FillRect(&rechteck, &m_formular);
        m_formularKopf.GetWindowRect(&rechteck);
        ScreenToClient(&rechteck);
        dc.FillRect(&rechteck, &m_weiss);
    }
    CPen rot(PS_SOLID, 2, kRot);
    CPen* alterStift = dc.SelectObject(&rot);
    CGdiObject* alterPinsel = dc.SelectStockObject(NULL_BRUSH);
    RoterRahmen(dc, this, IDC_ZVK_EIN_BETRAG);
    RoterRahmen(dc, this, IDC_ZVK_EIN_WAEHRUNG);
    if (IstLastschrift()) {
        RoterRahmen(dc, this, IDC_ZVK_EIN_KONTO);
        RoterRahmen(dc, this, IDC_ZVK_EIN_BLZ);
    } else {
        RoterRahmen(dc, this, m_bEU ? IDC_ZVK_EIN_ABS_IBAN : IDC_ZVK_EIN_ABS_KONTO);
    }
    dc.SelectObject(alterStift);
    dc.SelectObject(alterPinsel);
}

HBRUSH CZvkEinzelPage::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (nCtlColor != CTLCOLOR_STATIC && nCtlColor != CTLCOLOR_BTN)
        return CQvBarAssiPage20::OnCtlColor(pDC, pWnd, nCtlColor);
    switch (pWnd->GetDlgCtrlID()) {
    case IDC_ZVK_EIN_BETRAG_LABEL:
    case IDC_ZVK_EIN_WAEHRUNG_LABEL:
        pDC->SetTextColor(kRot);
        pDC->SetBkMode(TRANSPARENT);
        return (HBRUSH)m_weiss.GetSafeHandle();
    case IDC_ZVK_EIN_TITEL:
    case IDC_ZVK_EIN_ABS_BANK:
    case IDC_ZVK_EIN_ABS_BLZ:
        pDC->SetBkMode(TRANSPARENT);
        return (HBRUSH)m_weiss.GetSafeHandle();
    case IDC_ZVK_EIN_KOPF:
        return (HBRUSH)m_weiss.GetSafeHandle();
    case IDC_ZVK_EIN_INHABER:
    case IDC_ZVK_EIN_WAEHRUNG:
    case IDC_ZVK_EIN_ABS_KONTO:
    case IDC_ZVK_EIN_ABS_IBAN:
        pDC->SetBkColor(RGB(255, 255, 255));
        return (HBRUSH)m_weiss.GetSafeHandle();
    case IDC_ZVK_EIN_EU:
        pDC->SetBkMode(TRANSPARENT);
        return (HBRUSH)m_formular.GetSafeHandle();
    case IDC_ZVK_EIN_FORM:
        return (HBRUSH)m_formular.GetSafeHandle();
    default:
        pDC->SetTextColor(kRot);
        pDC->SetBkMode(TRANSPARENT);
        return (HBRUSH)m_formular.GetSafeHandle();
    }
}

BOOL CZvkEinzelPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (hdr->code != TTN_NEEDTEXTA || m_tab.m_hWnd == NULL ||
        hdr->hwndFrom != (HWND)m_tab.SendMessage(TCM_GETTOOLTIPS))
        return CQvBarAssiPage20::OnNotify(wParam, lParam, pResult);
    static char text[256];
    text[0] = 0;
    TCITEM tab = {};
    tab.mask = TCIF_PARAM;
    CZahlungsSatz* satz = m_tab.GetItem((int)hdr->idFrom, &tab) ? (CZahlungsSatz*)tab.lParam : NULL;
    if (satz != NULL) {
        bool eu = satz->IsUeberweisungEU();
        const CString& bank = eu ? satz->m_strIBAN : satz->m_strBank;
        if (bank.IsEmpty() && satz->m_strName1.IsEmpty())
            lstrcpynA(text, "Neue Zahlung", sizeof text);
        else
            _snprintf(text, sizeof text - 1, eu ? "IBAN: %s Betrag: %.2f EURO Zweck: %s" : "Bank: %s Betrag: %.2f EURO Zweck: %s",
                      (const char*)bank, satz->GetBetrag(), (const char*)satz->m_strVerwendung1);
    }
    reinterpret_cast<NMTTDISPINFOA*>(hdr)->lpszText = text;
    *pResult = 0;
    return TRUE;
}

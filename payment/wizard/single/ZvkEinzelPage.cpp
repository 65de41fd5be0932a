// The entry page's set-up, data exchange and page protocol.
#include "ZvkEinzelPage.h"
#include "ZvkEinzelZahlung.h"
#include "controls/edit/QorEditDdx.h"
#include "controls/edit/QorFloatEdit.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZahlungsVerkehr.h"
#include "engine/ZvkResource.h"
#include "engine/online/OnlineAdapter.h"
#include "wizard/sheet/ZvkSheet.h"
#include "../../../resources/Remitto/einzel_ids.h"
#include "../../../resources/Remitto/resource.h"
#include "../../../resources/Remitto/wizard_ids.h"

namespace {

const char kNichtGespeichert[] = "Die eingegebenen Zahlungen konnten nicht gespeichert werden.\n"
                                 "Sie bleiben auf dieser Seite erhalten.";
// Cancel closes the wizard whether the store succeeded or not.
const char kVerloren[] = "Die eingegebenen Zahlungen konnten nicht gespeichert werden.\n"
                         "Die \xC4nderungen gehen verloren.";

// The text the page appends to the sheet's title while it is shown.
const char kTitelZusatz[] = "    (";

} // namespace

IMPLEMENT_DYNAMIC(CZvkEinzelPage, CQvBarAssiPage20)

BEGIN_MESSAGE_MAP(CZvkEinzelPage, CQvBarAssiPage20)
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_CTLCOLOR()
    ON_BN_CLICKED(IDC_ZVK_EIN_SPEICHERN_NEU, OnSpeichernNeu)
    ON_BN_CLICKED(IDC_ZVK_EIN_LOESCHEN, OnLoeschen)
    ON_BN_CLICKED(IDC_ZVK_EIN_EU, OnEU)
    ON_EN_CHANGE(IDC_ZVK_EIN_NAME, OnFeldChange)
    ON_EN_CHANGE(IDC_ZVK_EIN_BLZ, OnFeldChange)
    ON_EN_CHANGE(IDC_ZVK_EIN_BANK, OnFeldChange)
    ON_EN_CHANGE(IDC_ZVK_EIN_KONTO, OnFeldChange)
    ON_EN_CHANGE(IDC_ZVK_EIN_IBAN, OnFeldChange)
    ON_EN_CHANGE(IDC_ZVK_EIN_BIC, OnFeldChange)
    ON_EN_CHANGE(IDC_ZVK_EIN_BETRAG, OnFeldChange)
    ON_EN_CHANGE(IDC_ZVK_EIN_INHABER, OnFeldChange)
    ON_EN_CHANGE(IDC_ZVK_EIN_ZWECK2, OnFeldChange)
    ON_EN_CHANGE(IDC_ZVK_EIN_ZWECK1, OnZweck1Change)
    ON_EN_KILLFOCUS(IDC_ZVK_EIN_NAME, OnNameKillFocus)
    ON_EN_KILLFOCUS(IDC_ZVK_EIN_BLZ, OnBLZChange)
    ON_EN_KILLFOCUS(IDC_ZVK_EIN_BANK, OnBankChange)
    ON_NOTIFY(TCN_SELCHANGE, IDC_ZVK_EIN_TAB, OnTabSelChange)
    ON_NOTIFY(UDN_DELTAPOS, IDC_ZVK_EIN_SPIN, OnSpinDelta)
END_MESSAGE_MAP()

CZvkEinzelPage::CZvkEinzelPage(CWnd*)
    : CQvBarAssiPage20(IDD_ZVK_EINZEL), m_lAbsBLZ(0), m_dBetrag(0), m_bEU(0), m_bInitialisiert(0), m_bGeaendert(0),
      m_bZeigt(0), m_aktuell(NULL)
{
    m_weiss.CreateSolidBrush(RGB(255, 255, 255));
    m_formular.CreateSolidBrush(RGB(250, 240, 180));
}

CZvkEinzelPage::~CZvkEinzelPage()
{
    LoescheAlle();
}

// The sender's land decides the payments' land: Austrian account numbers have up to 11 digits.
short CZvkEinzelPage::Land() const
{
    CZahlungsVerkehr* zv = Verkehr();
    return zv != NULL ? zv->GetLand() : (short)LAND_DEUTSCHLAND;
}

int CZvkEinzelPage::KontoLaenge() const
{
    return Land() == LAND_OESTERREICH ? 11 : 10;
}

CZvkSheet* CZvkEinzelPage::Sheet() const
{
    return ZvkSheetOf(this);
}

CZahlungsVerkehr* CZvkEinzelPage::Verkehr() const
{
    return ZvkZahlungsVerkehrOf(this);
}

// The kind the payments are paid by (the sheet's, else the executor's): a payment of kind 0 could
// not be deleted on the page.
char CZvkEinzelPage::ZahlungsArt() const
{
    CZvkSheet* sheet = Sheet();
    return sheet != NULL ? sheet->LaufArt() : (char)ZA_KEINE;
}

bool CZvkEinzelPage::IstLastschrift() const
{
    CZvkSheet* sheet = Sheet();
    return sheet != NULL && sheet->m_bLastschrift;
}

CZahlungsSatz* CZvkEinzelPage::GetAktuelle() const
{
    return m_aktuell != NULL ? static_cast<CZahlungsSatz*>(m_zahlungen.GetAt(m_aktuell)) : NULL;
}

void CZvkEinzelPage::DoDataExchange(CDataExchange* pDX)
{
    if (!m_bInitialisiert)
        return;
    CQvBarAssiPage20::DoDataExchange(pDX);
    const struct {
        UINT id;
        CString* feld;
        int laenge;
    } texte[] = {{IDC_ZVK_EIN_ABS_BANK, &m_strAbsBank, 0},  {IDC_ZVK_EIN_NAME, &m_strName, 27},
                 {IDC_ZVK_EIN_BLZ, &m_strBLZ, 8},           {IDC_ZVK_EIN_BANK, &m_strBank, 0},
                 {IDC_ZVK_EIN_KONTO, &m_strKonto, KontoLaenge()},      {IDC_ZVK_EIN_IBAN, &m_strIBAN, 34},
                 {IDC_ZVK_EIN_BIC, &m_strBIC, 11},          {IDC_ZVK_EIN_ZWECK1, &m_strZweck1, 27},
                 {IDC_ZVK_EIN_ZWECK2, &m_strZweck2, 27},    {IDC_ZVK_EIN_ABS_KONTO, &m_strAbsKonto, 0},
                 {IDC_ZVK_EIN_ABS_IBAN, &m_strAbsIBAN, 34}, {IDC_ZVK_EIN_INHABER, &m_strInhaber, 27}};
    DDX_Text(pDX, IDC_ZVK_EIN_ABS_BLZ, m_lAbsBLZ);
    for (const auto& text : texte) {
        DDX_Text(pDX, text.id, *text.feld);
        if (text.laenge > 0)
            DDV_MaxChars(pDX, *text.feld, text.laenge);
    }
    DDX_QorFloat(pDX, IDC_ZVK_EIN_BETRAG, m_dBetrag);
    DDX_Check(pDX, IDC_ZVK_EIN_EU, m_bEU);
    AktualisiereSchalter();
    if (pDX->m_bSaveAndValidate)
        SpeichereZahlung(false);
    else
        SetzeBeschriftung();
}

BOOL CZvkEinzelPage::OnInitDialog()
{
    CQvBarAssiPage20::OnInitDialog();
    SetAgendaText("Zahlungseingabe");
    SetHeaderTitle("Zahlungseingabe");
    m_tab.SubclassDlgItem(IDC_ZVK_EIN_TAB, this);
    BereiteFilterVor(m_editZweck1, IDC_ZVK_EIN_ZWECK1);
    BereiteFilterVor(m_editZweck2, IDC_ZVK_EIN_ZWECK2);
    BereiteFilterVor(m_editInhaber, IDC_ZVK_EIN_INHABER);
    BereiteFilterVor(m_editName, IDC_ZVK_EIN_NAME);
    m_bInitialisiert = 1;
    SendDlgItemMessage(IDC_ZVK_EIN_SPIN, UDM_SETRANGE32, (WPARAM)-32767, 32767);
    ErzeugeFormular();
    // Without the lookup control the page works without bank look-up.
    m_suche.Binde(this, IDC_ZVK_EIN_BLZSUCHE, IDC_ZVK_EIN_BLZ, IDC_ZVK_EIN_BANK);
    if (CQorFloatEdit* betrag =
            dynamic_cast<CQorFloatEdit*>(CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, IDC_ZVK_EIN_BETRAG)))) {
        betrag->SetVK(10);
        betrag->SetNK(2);
    }
    SetzeSchriften();
    return TRUE;
}

BOOL CZvkEinzelPage::PreTranslateMessage(MSG* pMsg)
{
    return CQvBarAssiPage20::PreTranslateMessage(pMsg);
}

void CZvkEinzelPage::ZeigeFelder()
{
    m_bZeigt = 1;
    UpdateData(FALSE);
    m_bZeigt = 0;
}

void CZvkEinzelPage::InitPage(int reason)
{
    CQvBarAssiPage20::InitPage(reason);
    CWnd* sheet = GetSheet();
    if (sheet != NULL && sheet->m_hWnd != NULL) {
        // The count this page appended when it was shown before is not part of the title.
        sheet->GetWindowText(m_strSheetTitel);
        int zusatz = m_strSheetTitel.Find(kTitelZusatz);
        if (zusatz >= 0)
            m_strSheetTitel = m_strSheetTitel.Left(zusatz);
    }
    SetHeaderSubTitle(IstLastschrift() ? "Geben sie hier die Daten f\xFCr Laschriften ein."
                                       : "Geben sie hier die Daten f\xFCr \xDC" "berweisungen ein.");
    MSG msg;
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
    if (m_hWnd == NULL)
        return;
    // Entries that could not be stored are never replaced by what the database holds.
    bool neuGeladen = !m_bGeaendert;
    if (neuGeladen)
        LadeEinzelTransaktionen();
    if (m_zahlungen.IsEmpty())
        NeueZahlung();
    PruefeKontaktTyp();
    if (CZahlungsVerkehr* zv = Verkehr()) {
        m_strAbsBank = zv->m_strAbsBank.Left(26);
        m_lAbsBLZ = zv->m_lAbsBLZ;
        m_strAbsKonto = zv->m_strAbsKonto;
        m_strAbsIBAN = zv->m_strAbsIBAN;
        if (m_strInhaber.IsEmpty())
            m_strInhaber = InhaberVorgabe();
    }
    ZeigeFelder();
    if (neuGeladen)
        m_bGeaendert = 0;
}

CString CZvkEinzelPage::InhaberVorgabe() const
{
    CZahlungsVerkehr* zv = Verkehr();
    return zv != NULL ? (zv->m_strAbsName + zv->m_strAbsName2).Left(27) : CString();
}

// Stores every payment (nothing to do without an executor); a failure is told with the text
// given and keeps the modified flag.
bool CZvkEinzelPage::SpeichereOderMelde(const char* fehlertext)
{
    if (Verkehr() == NULL)
        return true;
    if (!SpeichereAlle()) {
        ZvkFrage(this, fehlertext, MB_OK | MB_ICONSTOP);
        return false;
    }
    m_bGeaendert = 0;
    return true;
}

// Stores the payments with content; a stored payment the user emptied leaves the database on the
// delete path (a refused delete is told and keeps the page), so it never comes back unchanged.
bool CZvkEinzelPage::SpeichereAlle()
{
    bool geleerteGeloescht = LoescheGeleerte();
    CObList gefuellt;
    for (POSITION pos = m_zahlungen.GetHeadPosition(); pos != NULL;) {
        CObject* satz = m_zahlungen.GetNext(pos);
        if (!ZvkIstLeereZahlung(*static_cast<CZahlungsSatz*>(satz)))
            gefuellt.AddTail(satz);
    }
    long ergebnis;
    {
        COnlineEigeneUeberweisungen eigene;
        COnlineAdapter adapter(ZvkProgrammId());
        adapter.SetZahlungsVerkehr(Verkehr());
        // The refusal belongs to the sheet, which takes no click while it is up.
        CZvkSheetSperre sperre(Sheet());
        ergebnis = adapter.UpdateZahlungsListe(&gefuellt, this);
    }
    return geleerteGeloescht && ergebnis == 0;
}

bool CZvkEinzelPage::LoescheGeleerte()
{
    bool alle = true;
    for (POSITION pos = m_zahlungen.GetHeadPosition(); pos != NULL;) {
        CZahlungsSatz* satz = static_cast<CZahlungsSatz*>(m_zahlungen.GetNext(pos));
        if (satz->m_lOnlineTxnId == -1 || !ZvkIstLeereZahlung(*satz))
            continue;
        if (ZvkLoescheGespeicherte(*satz, "in der Datenbank", this))
            satz->m_lOnlineTxnId = -1;
        else
            alle = false;
    }
    return alle;
}

int CZvkEinzelPage::OnKillActive()
{
    if (!UpdateData(TRUE) || !SpeichereOderMelde(kNichtGespeichert))
        return 0;
    AktiviereWeiter();
    return 1;
}

void CZvkEinzelPage::OnCancel()
{
    if (m_bGeaendert &&
        ZvkFrage(this, "Wollen Sie die \xC4nderungen speichern ?", MB_YESNO | MB_ICONQUESTION) == IDYES)
        if (UpdateData(TRUE))
            SpeichereOderMelde(kVerloren);
}

int CZvkEinzelPage::OnReturn()
{
    return ZvkFokusWeiter(this);
}

void CZvkEinzelPage::OnDestroy()
{
    LoescheAlle();
    m_suche.Loese();
    // A new window of the page starts from what the database holds.
    m_bGeaendert = 0;
    m_bInitialisiert = 0;
    CQvBarAssiPage20::OnDestroy();
}

void CZvkEinzelPage::LoescheAlle()
{
    while (!m_zahlungen.IsEmpty())
        delete static_cast<CZahlungsSatz*>(m_zahlungen.RemoveHead());
    m_aktuell = NULL;
}

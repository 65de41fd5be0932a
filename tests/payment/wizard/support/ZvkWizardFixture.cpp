#include "ZvkWizardFixture.h"
#include "FrameworkHost.h"
#include "engine/AppClassRef.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZvkCodes.h"
#include "frames/wizard/QV_AssistentSheet.h"

namespace {

CZvkTestApp theApp;

::testing::Environment* const s_environment =
    ::testing::AddGlobalTestEnvironment(new FrameworkHostEnvironment(theApp));

} // namespace

CZvkTestApp& ZvkTestApp()
{
    return theApp;
}

CTestZvkSheet::CTestZvkSheet() : CZvkSheet((CWnd*)NULL, &ZvkTestApp())
{
}

void CTestZvkSheet::ErstelleZahlungsListe()
{
    ++m_nListenAufrufe;
    if (m_pZahlungsVerkehr == NULL)
        return;
    for (const ZvkTestAuftrag& auftrag : m_auftraege) {
        CZahlungsSatz satz(m_pZahlungsVerkehr->GetZahlungsArt(), 0);
        satz.SetSatz(auftrag.name, "", auftrag.konto, "Sparkasse K\xF6ln", auftrag.blz, auftrag.betrag, BK_EUR,
                     "Rechnung 4711", "", "51000");
        // The host's own records are checked by the wizard's pages, not on insertion.
        satz.m_bEinfuegemodus = ZVK_EINFUEGEN_UNGEPRUEFT;
        m_pZahlungsVerkehr->InsertZahlung(&satz);
    }
}

INT_PTR CTestZvkSheet::Fuehre(std::vector<Schritt> schritte)
{
    m_schritte.assign(schritte.begin(), schritte.end());
    INT_PTR ergebnis = DoModal();
    m_nSchritteUebrig = (int)m_schritte.size();
    m_schritte.clear();
    return ergebnis;
}

LRESULT CTestZvkSheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_KICKIDLE && lParam == 0) {
        if (m_schritte.empty()) {
            SetBlocked(0);
            PostMessage(WM_COMMAND, IDCANCEL);
        } else {
            Schritt schritt = m_schritte.front();
            m_schritte.pop_front();
            schritt(*this);
            if (m_hWnd != NULL)
                PostMessage(WM_NULL);
        }
        return 0;
    }
    return CZvkSheet::WindowProc(message, wParam, lParam);
}

HWND CTestZvkSheet::Seite() const
{
    CQvBarAssiPage20* seite = GetActivePage();
    return seite != NULL ? seite->m_hWnd : NULL;
}

HWND CTestZvkSheet::Control(int id) const
{
    return ::GetDlgItem(Seite(), id);
}

void CTestZvkSheet::Klicke(int id)
{
    HWND knopf = ::GetDlgItem(m_hWnd, id);
    if (knopf != NULL && ::IsWindowEnabled(knopf))
        ::SendMessageA(knopf, BM_CLICK, 0, 0);
}

void ZvkWizardTest::SetUp()
{
    m_profil.Format("ZvkWizardTest%lu", ::GetCurrentProcessId());
    ZvkTestApp().SetProfileName("Quorvel", m_profil, QV_STORE_USER);
    m_zv.reset(new CZahlungsVerkehr(&ZvkTestApp()));
    m_zv->SetAbsenderBankVerb("Muster GmbH", "1234567", 37040044, "Commerzbank K\xF6ln", "",
                              "DE89370400440532013000");
    m_zv->SetAbsenderAdresse("Hauptstra\xDF" "e 1", "50667", "K\xF6ln");
}

void ZvkWizardTest::TearDown()
{
    m_sheet.reset();
    m_zv.reset();
    CAppClassRef::Set(NULL);
    for (HKEY wurzel : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE})
        ::RegDeleteTreeA(wurzel, "Software\\Quorvel\\" + m_profil);
}

void ZvkWizardTest::BaueSheet(std::vector<CQvBarAssiPage20*> seiten, bool mitZahlungsVerkehr)
{
    m_sheet.reset(new CTestZvkSheet());
    if (mitZahlungsVerkehr)
        m_sheet->SetZahlungsVerkehr(m_zv.get());
    for (CQvBarAssiPage20* seite : seiten)
        m_sheet->AddPage(seite);
}

void ZvkWizardTest::Setze(const char* section, const char* key, const char* wert)
{
    ASSERT_TRUE(ZvkTestApp().WriteProfileStringA(section, key, wert, QV_STORE_DEFAULT));
}

void ZvkWizardTest::Setze(const char* section, const char* key, int wert)
{
    ASSERT_TRUE(ZvkTestApp().WriteProfileInt(section, key, wert, QV_STORE_DEFAULT));
}

CString ZvkWizardTest::Lies(const char* section, const char* key)
{
    return ZvkTestApp().GetProfileStringA(section, key, "<fehlt>", QV_STORE_DEFAULT);
}

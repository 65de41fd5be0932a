#include "ZvkWizardFixture.h"
#include "FrameworkHost.h"
#include "engine/AppClassRef.h"
#include "ZvkHostRegistriert.h"

namespace {

CZvkTestApp theApp;

::testing::Environment* const s_environment =
    ::testing::AddGlobalTestEnvironment(new FrameworkHostEnvironment(theApp));

} // namespace

CZvkTestApp& ZvkTestApp()
{
    return theApp;
}

void ZvkWizardTest::SetUp()
{
    m_profil.Format("ZvkWizardTest%lu", ::GetCurrentProcessId());
    ZvkTestApp().SetProfileName("Quorvel", m_profil, QV_STORE_USER);
    ZvkHostGiltAlsRegistriert();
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
    m_sheet.reset(new CTestZvkSheet(&ZvkTestApp()));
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

// The payment sheet: its settings in the host's profile before and after, and the refusal to
// run without an executor.
#include "NachbarSeite.h"
#include "ZvkWizardFixture.h"
#include "MessageBoxCatcher.h"
#include "engine/AppClassRef.h"
#include "engine/ZvkCodes.h"
#include "frames/wizard/QV_AssistentSheet.h"
#include <algorithm>

namespace {

class ZvkSheetEinstellungen : public ZvkWizardTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        ZvkWizardTest::SetUp();
        CDate::SetAktDatum(CDate(15, 5, 2024));
    }
    void TearDown() override
    {
        CDate::SetAktDatum(CDate());
        ZvkWizardTest::TearDown();
    }
    // The key of a form name for the land of the test.
    std::string Formularschluessel(const char* key) const
    {
        return GetParam() == 151 ? std::string(key) + "_Au" : std::string(key);
    }
};

} // namespace

TEST_P(ZvkSheetEinstellungen, WithoutSettingsTheDefaultsApply)
{
    BaueSheet({});
    m_sheet->SetLand((short)GetParam());
    const CZvkSheet& s = *m_sheet;
    EXPECT_EQ("A:\\", std::string((const char*)s.m_strDtaVerzeichnis));
    EXPECT_EQ("Euro Scheckformular Quorvel", std::string((const char*)s.m_strFormScheck));
    EXPECT_EQ("Euro \xDC" "berweisungsformular Quorvel", std::string((const char*)s.m_strFormUeberweisung));
    EXPECT_EQ("Euro Lastschriftformular Quorvel", std::string((const char*)s.m_strFormLastschrift));
    EXPECT_EQ("EU-Standard\xFC" "berweisung Quorvel", std::string((const char*)s.m_strFormEU));
    EXPECT_EQ("1", std::string((const char*)s.m_pageFormular.m_strSchecknummer));
    EXPECT_EQ(0, s.m_cZahlungsArt);
    EXPECT_EQ("15.05.2024", DatumText(s.m_datVon));
    EXPECT_EQ("15.05.2024", DatumText(s.m_datBis));
    EXPECT_EQ(0, s.m_nZeitraumArt);
    EXPECT_EQ(1, s.m_nAuswahl);
    EXPECT_EQ(0, s.m_nSammel);
    EXPECT_EQ(0, s.m_nSammelOnline);
    EXPECT_EQ(15, s.m_nVisibleOnTree);
    EXPECT_EQ(GetParam() == 151 ? 151 : 0, s.GetLand());
}

TEST_P(ZvkSheetEinstellungen, TheSettingsAreReadAndWrittenBack)
{
    const struct { std::string key; const char* vorher; const char* nachher; } texte[] = {
        {Formularschluessel("Scheck"), "Scheck alt", "Scheck neu"},
        {Formularschluessel("Ueberweisung"), "\xDC" "berweisung alt", "\xDC" "berweisung neu"},
        {Formularschluessel("DruckLastschrift"), "Lastschrift alt", "Lastschrift neu"},
        {Formularschluessel("EU-Ueberweisung"), "EU alt", "EU neu"},
        {"Schecknr", "17", "18"},
    };
    const struct { const char* key; int vorher, nachher; } zahlen[] = {
        {"Ziel", ZA_DTA, ZA_SCHECK}, {"ZeitraumArt", 1, 0}, {"Auswahl", 3, 2}, {"Sammel", 1, 0},
        {"SammelPerOnline", 1, 0},
    };
    for (const auto& t : texte)
        Setze("Zvk", t.key.c_str(), t.vorher);
    for (const auto& z : zahlen)
        Setze("Zvk", z.key, z.vorher);
    ASSERT_TRUE(ZvkTestApp().WriteProfileDate("Zvk", "DatumVon", CDate(1, 3, 2024), QV_STORE_DEFAULT));
    ASSERT_TRUE(ZvkTestApp().WriteProfileDate("Zvk", "DatumBis", CDate(31, 3, 2024), QV_STORE_DEFAULT));
    Setze("VERZEICHNISSE", "ZVKDTA1", m_dir.Path().c_str());

    BaueSheet({});
    m_sheet->SetLand((short)GetParam());
    CZvkSheet& s = *m_sheet;
    EXPECT_EQ("Scheck alt", std::string((const char*)s.m_strFormScheck));
    EXPECT_EQ("\xDC" "berweisung alt", std::string((const char*)s.m_strFormUeberweisung));
    EXPECT_EQ("Lastschrift alt", std::string((const char*)s.m_strFormLastschrift));
    EXPECT_EQ("EU alt", std::string((const char*)s.m_strFormEU));
    EXPECT_EQ("17", std::string((const char*)s.m_pageFormular.m_strSchecknummer));
    EXPECT_EQ(ZA_DTA, s.m_cZahlungsArt);
    EXPECT_EQ(1, s.m_nZeitraumArt);
    EXPECT_EQ(3, s.m_nAuswahl);
    EXPECT_EQ(1, s.m_nSammel);
    EXPECT_EQ(1, s.m_nSammelOnline);
    EXPECT_EQ("01.03.2024", DatumText(s.m_datVon));
    EXPECT_EQ("31.03.2024", DatumText(s.m_datBis));
    EXPECT_EQ(m_dir.Path(), std::string((const char*)s.m_strDtaVerzeichnis));

    s.m_strFormScheck = "Scheck neu";
    s.m_strFormUeberweisung = "\xDC" "berweisung neu";
    s.m_strFormLastschrift = "Lastschrift neu";
    s.m_strFormEU = "EU neu";
    s.m_pageFormular.m_strSchecknummer = "18";
    s.m_cZahlungsArt = ZA_SCHECK;
    s.m_nZeitraumArt = 0;
    s.m_nAuswahl = 2;
    s.m_nSammel = 0;
    s.m_nSammelOnline = 0;
    s.m_datVon = CDate(1, 4, 2024);
    s.m_datBis = CDate(30, 4, 2024);
    m_sheet.reset();

    for (const auto& t : texte)
        EXPECT_EQ(t.nachher, std::string((const char*)Lies("Zvk", t.key.c_str()))) << t.key;
    for (const auto& z : zahlen)
        EXPECT_EQ(z.nachher, (int)ZvkTestApp().GetProfileIntA("Zvk", z.key, -7, QV_STORE_DEFAULT)) << z.key;
    EXPECT_EQ("01.04.2024", DatumText(ZvkTestApp().GetProfileDate("Zvk", "DatumVon", CDate(), QV_STORE_DEFAULT)));
    EXPECT_EQ("30.04.2024", DatumText(ZvkTestApp().GetProfileDate("Zvk", "DatumBis", CDate(), QV_STORE_DEFAULT)));
    // The form names of the other land are left alone.
    const char* andere = GetParam() == 151 ? "Scheck" : "Scheck_Au";
    EXPECT_EQ("<fehlt>", std::string((const char*)Lies("Zvk", andere)));
}

// A stored period start the profile cannot read gives the default period: with the host's period
// hidden the kind page lets the user on, and closing stores readable dates only.
TEST_P(ZvkSheetEinstellungen, AnUnreadableStoredPeriodGivesTheDefaultPeriod)
{
    // Month mode makes the period today's month, period mode keeps today as start and end.
    const struct { const char* von; int zeitraumArt; const char* vonDanach; const char* bisDanach; } faelle[] = {
        {"2024-03-01", 0, "01.05.2024", "31.05.2024"},
        {"30.02.2024", 1, "15.05.2024", "15.05.2024"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.von);
        Setze("Zvk", "DatumVon", f.von);
        Setze("Zvk", "DatumBis", "31.03.2024");
        Setze("Zvk", "ZeitraumArt", f.zeitraumArt);
        Setze("Zvk", "Ziel", ZA_SCHECK);
        CNachbarSeite danach;
        BaueSheet({});
        m_sheet->SetLand((short)GetParam());
        m_sheet->m_bZeitraumAnzeigen = 0;
        m_sheet->AddPage(&m_sheet->m_pageZiel);
        m_sheet->AddPage(&danach);
        EXPECT_EQ("15.05.2024", DatumText(m_sheet->m_datVon));
        EXPECT_EQ("15.05.2024", DatumText(m_sheet->m_datBis));
        bool weiter = false;
        MessageBoxCatcher boxen(IDOK);
        m_sheet->Fuehre({[&](CTestZvkSheet& s) {
            s.Klicke(IDC_QV_FORWARD);
            weiter = s.GetActivePage() == &danach;
        }});
        EXPECT_TRUE(weiter) << (boxen.Count() > 0 ? boxen.Last().text : std::string());
        m_sheet.reset();
        EXPECT_EQ(f.vonDanach, std::string((const char*)Lies("Zvk", "DatumVon")));
        EXPECT_EQ(f.bisDanach, std::string((const char*)Lies("Zvk", "DatumBis")));
    }
}

// A period start that is no date (set by a host) is not written over the stored one.
TEST_P(ZvkSheetEinstellungen, AnInvalidPeriodIsNotWritten)
{
    Setze("Zvk", "DatumVon", "01.03.2024");
    BaueSheet({});
    m_sheet->SetLand((short)GetParam());
    m_sheet->m_datVon = CDate(30, 2, 2024);
    m_sheet.reset();
    EXPECT_EQ("01.03.2024", std::string((const char*)Lies("Zvk", "DatumVon")));
}

INSTANTIATE_TEST_SUITE_P(Land, ZvkSheetEinstellungen, ::testing::Values(0, 151));

TEST_F(ZvkWizardTest, TheCollectiveOnlineFlagRoundTripsAndReadsTheOldKeyAsFallback)
{
    Setze("ZVK", "SammelLastOnline", 1);
    BaueSheet({});
    EXPECT_EQ(1, m_sheet->m_nSammelOnline) << "the older key is read when the current one is missing";
    m_sheet.reset();
    EXPECT_EQ(1, (int)ZvkTestApp().GetProfileIntA("Zvk", "SammelPerOnline", -7, QV_STORE_DEFAULT));

    Setze("ZVK", "SammelPerOnline", 0);
    BaueSheet({});
    EXPECT_EQ(0, m_sheet->m_nSammelOnline) << "the current key wins over the older one";
    m_sheet->m_nSammelOnline = 1;
    m_sheet.reset();
    BaueSheet({});
    EXPECT_EQ(1, m_sheet->m_nSammelOnline) << "what the sheet wrote, it reads again";
}

TEST_F(ZvkWizardTest, WithoutAnApplicationObjectNothingIsWritten)
{
    BaueSheet({});
    CAppClassRef::Set(NULL);
    m_sheet->m_pageFormular.m_strSchecknummer = "99";
    m_sheet.reset();
    EXPECT_EQ("<fehlt>", std::string((const char*)Lies("Zvk", "Schecknr")));
}

TEST_F(ZvkWizardTest, WithoutAnExecutorTheSheetRefusesToRunAndNoPageReadsIt)
{
    CNachbarSeite vorne;
    BaueSheet({}, false);
    m_sheet->AddPage(&vorne);
    m_sheet->AddPage(&m_sheet->m_pageZiel);
    MessageBoxCatcher boxen(IDOK);
    bool lief = false;
    INT_PTR ergebnis = m_sheet->Fuehre({[&](CTestZvkSheet&) { lief = true; }});
    EXPECT_EQ(2, ergebnis);
    EXPECT_FALSE(lief);
    ASSERT_EQ(1u, boxen.Count());
    EXPECT_EQ("Zahlungsverkehr", boxen.Last().caption);
    EXPECT_NE(std::string::npos, boxen.Last().text.find("kein Zahlungsverkehr")) << boxen.Last().text;
    // The sheet's own operations that need the executor do nothing without one.
    EXPECT_FALSE(m_sheet->CheckIfAccountIsOnline(true));
    m_sheet->OnUeberweisen();
    m_sheet->OnGetStatements();
    EXPECT_EQ(1u, boxen.Count());
}

TEST_F(ZvkWizardTest, TheExecutorIsHandedOverBySetter)
{
    BaueSheet({}, false);
    EXPECT_TRUE(m_sheet->GetZahlungsVerkehr() == NULL);
    m_sheet->SetZahlungsVerkehr(m_zv.get());
    EXPECT_EQ(m_zv.get(), m_sheet->m_pZahlungsVerkehr);
    EXPECT_EQ(m_zv.get(), m_sheet->GetZahlungsVerkehr());
}

// The agenda lists each page by its caption until the page was shown, then by its own agenda
// text. Every one of these texts fits the agenda column of the sheet's template, measured in the
// agenda's font (the GUI font) and in the sheet's, with the agenda's margin of 6 pixels a side.
TEST_F(ZvkWizardTest, TheAgendaColumnHoldsEveryPagesText)
{
    BaueSheet({});
    CZvkSheet& s = *m_sheet;
    std::vector<CQvBarAssiPage20*> seiten = {&s.m_pageZiel,   &s.m_pageAbfrage,  &s.m_pageListe,
                                             &s.m_pageFormular, &s.m_pageHintEuro, &s.m_pageEinzel,
                                             &s.m_pageKontoAuszug};
    for (CQvBarAssiPage20* seite : seiten)
        m_sheet->AddPage(seite);
    s.SetFormularverzeichnis(m_dir.Path().c_str());
    // The small pages set their agenda texts when they are shown; shown from the back, so that
    // no page asks for what leaving it forward needs.
    const int gezeigt[] = {6, 4, 3, 1, 0};
    std::vector<std::pair<std::string, int>> texte;
    int spalte = 0;
    auto miss = [&](CTestZvkSheet& sheet) {
        HDC dc = ::GetDC(sheet.m_hWnd);
        for (CQvBarAssiPage20* seite : seiten) {
            CString text = sheet.GetActualAgendaText(seite);
            int breite = 0;
            for (HFONT schrift : {(HFONT)::GetStockObject(DEFAULT_GUI_FONT), (HFONT)sheet.SendMessage(WM_GETFONT)}) {
                HGDIOBJ alt = ::SelectObject(dc, schrift);
                SIZE groesse = {};
                ::GetTextExtentPoint32A(dc, text, text.GetLength(), &groesse);
                ::SelectObject(dc, alt);
                breite = std::max(breite, (int)groesse.cx);
            }
            texte.push_back({(const char*)text, breite});
        }
        ::ReleaseDC(sheet.m_hWnd, dc);
        RECT platz = {};
        ::GetWindowRect(::GetDlgItem(sheet.m_hWnd, 1030), &platz);
        spalte = platz.right - platz.left;
    };
    std::unique_ptr<MessageBoxCatcher> boxen;
    m_sheet->Fuehre({miss, [&](CTestZvkSheet& sheet) {
                         boxen.reset(new MessageBoxCatcher(IDNO));
                         for (int index : gezeigt)
                             sheet.ActivatePage(index, 0);
                         miss(sheet);
                     }});
    for (const CaughtBox& box : boxen->Boxes())
        ADD_FAILURE() << box.text;
    ASSERT_EQ(2 * seiten.size(), texte.size());
    EXPECT_EQ("Durchgef\xFChrte Zahlungen", texte[seiten.size() + 1].first);
    for (const auto& text : texte)
        EXPECT_LE(text.second + 12, spalte) << text.first;
}

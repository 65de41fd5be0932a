// The payment proposal's pages, recorded on metafiles of the file printer: head, columns, the
// blocks of the orders, kind texts, totals per currency and page breaks.
#include "OverviewHost.h"
#include "FilePrinter.h"
#include "MetafilePages.h"
#include "wizard/report/ZahlungsVorschlagListe.h"

namespace {

// The proposal's pages recorded one metafile each.
class CAufnahme : public CZvkDruckSeiten {
public:
    virtual HDC BeginneSeite() { return seiten.BeginPage(); }
    virtual bool BeendeSeite() { return seiten.EndPage(); }
    MetafilePages seiten;
};

class VorschlagTest : public OverviewTest {
protected:
    void SetUp() override
    {
        OverviewTest::SetUp();
        m_zv.reset(new CZahlungsVerkehr(NULL));
        m_zv->SetAbsenderBankVerb("Muster GmbH", "1234567", 37040044, "Sparkasse K\xF6lnBonn", "", "");
        m_zv->SetAbsenderAdresse("Hauptstr. 1", "50667", "K\xF6ln");
        m_zv->SetZahlungsArt(ZA_UEBERWEISUNG);
    }
    // Any kind: inserted unchecked, as the proposal prints what the list holds.
    void Fuege(const char* name, double betrag, short waehrung, char art = ZA_UEBERWEISUNG, long pk = 0)
    {
        CZahlungsSatz satz(art, 0);
        satz.SetSatz(name, "", "1234567", "Commerzbank", 37040044, betrag, waehrung, "Lohn", "", "51000");
        satz.m_lHost3 = pk;
        satz.m_datFaellig = CDate(15, 12, 2026);
        satz.m_bEinfuegemodus = ZVK_EINFUEGEN_UNGEPRUEFT;
        ASSERT_EQ(m_zv->InsertZahlung(&satz), 1);
    }
    void FuegeEU(const char* name)
    {
        CZahlungsSatz satz(ZA_UEBERWEISUNG, 0);
        satz.SetSatzEU(name, "", "AT611904300234573201", "BKAUATWW", 1, BK_EUR, "Lohn", "", "13000");
        satz.m_bEinfuegemodus = ZVK_EINFUEGEN_UNGEPRUEFT;
        ASSERT_EQ(m_zv->InsertZahlung(&satz), 1);
    }
    bool Drucke(const char* app = "Quorvel Test")
    {
        CZahlungsVorschlagListe liste(*m_zv, app);
        return liste.Drucke(m_aufnahme);
    }
    const RecordedPage& Seite(size_t i) const { return m_aufnahme.seiten.Page(i); }

    CAufnahme m_aufnahme;
};

} // namespace

TEST_F(VorschlagTest, HeadColumnsAndOneBlockPerOrder)
{
    Fuege("Anna Adler", 1234.5, BK_EUR, ZA_UEBERWEISUNG, 4711);
    ASSERT_TRUE(Drucke());
    ASSERT_EQ(m_aufnahme.seiten.Count(), 1u);
    const RecordedPage& seite = Seite(0);
    const int breite = m_aufnahme.seiten.Caps(HORZRES), x = breite - breite / 10;
    EXPECT_NE(seite.Find("Muster GmbH, K\xF6ln, Hauptstr. 1, 50667"), nullptr) << seite.Joined();
    EXPECT_NE(seite.Find("in EUR"), nullptr);
    EXPECT_NE(seite.Find("Zahlungsvorschlagsliste vom 14. 12. 2026"), nullptr) << seite.Joined();
    EXPECT_NE(seite.Find("Konto-Nr: 1234567"), nullptr);
    EXPECT_NE(seite.Find("BLZ: 37040044"), nullptr);
    const char* koepfe[] = {"PK-Nr", "Name", "Zahlungsart", "Bankverbindung", "F\xE4llig am", "Originalbetrag", "Zahlbetrag"};
    int links = -1;
    for (const char* kopf : koepfe) {
        const PageText* text = seite.Find(kopf);
        ASSERT_NE(text, nullptr) << kopf;
        EXPECT_EQ(text->weight, 700) << kopf;
        EXPECT_GT(text->x, links) << kopf << " right of the column before";
        links = text->x;
    }
    // The block: the columns' texts at the heads' positions.
    const std::pair<const char*, const char*> spalten[] = {
        {"4711", "PK-Nr"}, {"Anna Adler", "Name"}, {"\xDC" "berweisung", "Zahlungsart"}, {"Commerzbank", "Bankverbindung"},
        {"15.12.2026", "F\xE4llig am"}};
    for (const auto& spalte : spalten) {
        const PageText* text = seite.Find(spalte.first);
        ASSERT_NE(text, nullptr) << spalte.first << " in " << seite.Joined();
        EXPECT_EQ(text->x, seite.Find(spalte.second)->x) << spalte.first;
        EXPECT_EQ(text->weight, FW_NORMAL) << spalte.first;
    }
    // Original and paid amount (no deduction: the same).
    std::vector<int> betraege;
    for (const PageText& text : seite.texts)
        if (text.text == "1.234,50")
            betraege.push_back(text.x);
    EXPECT_EQ(betraege, (std::vector<int>{seite.Find("Originalbetrag")->x, seite.Find("Zahlbetrag")->x}));
    EXPECT_NE(seite.Find("Sparkasse K\xF6lnBonn"), nullptr);
    EXPECT_NE(seite.Find("Konto: 1234567"), nullptr);
    EXPECT_NE(seite.Find("Gesamt Zahlungsbetrag"), nullptr);
    EXPECT_NE(seite.Find("1.234,50 EUR"), nullptr) << seite.Joined();
    EXPECT_NE(seite.Find("Zur Zahlung freigegeben: "), nullptr);
    EXPECT_LT(seite.Find("Zahlbetrag")->x, x);
}

TEST_F(VorschlagTest, KindTextsNameEachKind)
{
    const std::pair<int, const char*> arten[] = {
        {ZA_KEINE, "Ohne"},      {ZA_SCHECK, "Scheck"}, {ZA_UEBERWEISUNG, "\xDC" "berweisung"},
        {ZA_DTA, "DTA"},         {ZA_STARMONEY, "Online"}, {ZA_LASTSCHRIFT, "Lastschrift"},
        {ZA_LASTSCHRIFT_DTA, "DTA"}, {ZA_LASTSCHRIFT_STARMONEY, "Online"}, {ZA_ONLINE_UEBERWEISUNG, "Qvonline"},
        {ZA_ONLINE_LASTSCHRIFT, "Qvonline"}, {ZA_EU_UEBERWEISUNG, "EU-\xDC" "berweisung"}, {99, "Ohne"}};
    for (const auto& art : arten)
        EXPECT_EQ(std::string(ZvkVorschlagArtText(art.first)), art.second) << art.first;
    Fuege("Lastschrift Lutz", 10, BK_EUR, ZA_LASTSCHRIFT);
    Fuege("EU Erna", 20, BK_EUR, ZA_EU_UEBERWEISUNG);
    ASSERT_TRUE(Drucke());
    EXPECT_NE(Seite(0).Find("Lastschrift"), nullptr) << Seite(0).Joined();
    // "EU-\xDC" "berweisung" is wider than the kind column: it goes on two lines after the hyphen.
    const PageText* eu = Seite(0).Find("EU-");
    const PageText* ueberweisung = Seite(0).Find("\xDC" "berweisung");
    ASSERT_NE(eu, nullptr) << Seite(0).Joined();
    ASSERT_NE(ueberweisung, nullptr) << Seite(0).Joined();
    EXPECT_EQ(ueberweisung->x, eu->x);
    EXPECT_GT(ueberweisung->y, eu->y);
}

TEST_F(VorschlagTest, TotalsArePrintedPerCurrency)
{
    Fuege("Anna Adler", 100, BK_EUR);
    Fuege("Bernd Bauer", 50, BK_DEM);
    Fuege("Carla Clausen", 25.5, BK_EUR);
    ASSERT_TRUE(Drucke());
    const RecordedPage& seite = Seite(0);
    const PageText* euro = seite.Find("125,50 EUR");
    const PageText* mark = seite.Find("50,00 DEM");
    ASSERT_NE(euro, nullptr) << seite.Joined();
    ASSERT_NE(mark, nullptr) << seite.Joined();
    EXPECT_EQ(seite.Find("175,50"), nullptr) << "no sum across currencies";
    EXPECT_EQ(euro->weight, 700);
    EXPECT_EQ(euro->x, mark->x);
    EXPECT_NE(euro->y, mark->y);
    EXPECT_LT(seite.Find("Gesamt Zahlungsbetrag")->y, seite.Find("Zur Zahlung freigegeben: ")->y);
    EXPECT_LT(std::max(euro->y, mark->y), seite.Find("Zur Zahlung freigegeben: ")->y);
}

TEST_F(VorschlagTest, LongListsContinueOnPagesWithTheirOwnHead)
{
    for (int i = 0; i < 60; ++i)
        Fuege(("Empf\xE4nger " + std::to_string(i)).c_str(), 10, BK_EUR);
    ASSERT_TRUE(Drucke());
    ASSERT_GE(m_aufnahme.seiten.Count(), 2u);
    const int grenze = m_aufnahme.seiten.Caps(VERTRES) - m_aufnahme.seiten.Caps(VERTRES) / 10;
    int gedruckt = 0;
    for (size_t i = 0; i < m_aufnahme.seiten.Count(); ++i) {
        const RecordedPage& seite = Seite(i);
        EXPECT_NE(seite.FindPrefix("Zahlungsvorschlagsliste vom"), nullptr) << "page " << i;
        if (seite.FindPrefix("Empf\xE4nger ") != nullptr) {
            EXPECT_NE(seite.Find("Zahlbetrag"), nullptr) << "column heads on page " << i;
        }
        for (const PageText& text : seite.texts) {
            EXPECT_LT(text.y, grenze) << text.text;
            gedruckt += text.text.compare(0, 10, "Empf\xE4nger ") == 0;
        }
    }
    EXPECT_EQ(gedruckt, 60);
    EXPECT_NE(Seite(m_aufnahme.seiten.Count() - 1).Find("600,00 EUR"), nullptr);
}

TEST_F(VorschlagTest, TotalThatNoLongerFitsGoesToAPageWithoutColumnHeads)
{
    // The line height and page limit as the proposal measures them.
    const int vert = m_aufnahme.seiten.Caps(VERTRES), grenze = vert - vert / 10;
    HDC ic = FilePrinter::InfoContext();
    HFONT schrift = ::CreateFontA(-MulDiv(8, ::GetDeviceCaps(ic, LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, 0, 0, 0,
                                  ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    HGDIOBJ alt = ::SelectObject(ic, schrift);
    TEXTMETRICA tm = {};
    ::GetTextMetricsA(ic, &tm);
    ::SelectObject(ic, alt);
    ::DeleteObject(schrift);
    ::DeleteDC(ic);
    const int h = tm.tmHeight;
    ASSERT_GT(h, 2);
    // Domestic blocks are three lines high, EU blocks two. The list must end where one more
    // block would still start on the page but the total block (10 lines) no longer fits.
    const int m = (grenze - 10 * h + h - 1) / h;
    if (m * h >= grenze - 9 * h - 2)
        GTEST_SKIP() << "no block boundary of this printer lies where only the total overflows";
    const int rest = m - 12, eu = rest % 3 == 0 ? 0 : (rest % 3 == 1 ? 2 : 1), inland = (rest - 2 * eu) / 3;
    ASSERT_GE(inland, 1);
    for (int i = 0; i < eu; ++i)
        FuegeEU(("EU " + std::to_string(i)).c_str());
    for (int i = 0; i < inland; ++i)
        Fuege(("Empf\xE4nger " + std::to_string(i)).c_str(), 1, BK_EUR);
    ASSERT_TRUE(Drucke());
    ASSERT_EQ(m_aufnahme.seiten.Count(), 2u);
    EXPECT_NE(Seite(0).Find("Empf\xE4nger " + std::to_string(inland - 1)), nullptr);
    EXPECT_EQ(Seite(0).Find("Gesamt Zahlungsbetrag"), nullptr);
    const RecordedPage& letzte = Seite(1);
    EXPECT_NE(letzte.Find("Gesamt Zahlungsbetrag"), nullptr) << letzte.Joined();
    EXPECT_NE(letzte.FindPrefix("Zahlungsvorschlagsliste vom"), nullptr);
    EXPECT_NE(letzte.Find("Finanzkonto:"), nullptr);
    EXPECT_EQ(letzte.Find("Zahlbetrag"), nullptr) << "no column heads above the total alone";
    EXPECT_EQ(letzte.FindPrefix("Empf\xE4nger "), nullptr);
    EXPECT_EQ(letzte.Find("Gesamt Zahlungsbetrag")->y, 15 * h + 2);
}

TEST_F(VorschlagTest, PayrollHostPrintsNeitherNumberNorDueDateNorOriginalAmount)
{
    Fuege("Anna Adler", 10, BK_EUR, ZA_UEBERWEISUNG, 4711);
    ASSERT_TRUE(Drucke("Quorvel Stipendo 2026"));
    const RecordedPage& seite = Seite(0);
    for (const char* fehlt : {"PK-Nr", "F\xE4llig am", "Originalbetrag", "4711", "15.12.2026"})
        EXPECT_EQ(seite.Find(fehlt), nullptr) << fehlt;
    EXPECT_NE(seite.Find("Zahlbetrag"), nullptr);
    EXPECT_NE(seite.Find("Zahlungsvorschlagsliste vom 14. 12. 2026"), nullptr);
}

TEST_F(VorschlagTest, TravelExpenseHostHasItsOwnTitle)
{
    Fuege("Anna Adler", 10, BK_EUR);
    ASSERT_TRUE(Drucke("Viatora"));
    EXPECT_NE(Seite(0).Find("Quorvel viatora pro Zahlungsvorschlagsliste vom 14. 12. 2026"), nullptr)
        << Seite(0).Joined();
}

// Printing a print form: the page recorded on a metafile of the file printer, and whole
// print jobs into the file printer's PostScript output.
#include <gtest/gtest.h>
#include "FilePrinter.h"
#include "FormsTestSupport.h"
#include "MessageBoxCatcher.h"
#include "Seite.h"
#include "engine/AppClassRef.h"
#include "engine/forms/ZvFeldList.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZvkDruckAusgabe.h"
#include <cmath>
#include <cstdlib>

namespace {

class FormularDruck : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string fehler;
        ASSERT_TRUE(FilePrinter::Install(&fehler)) << fehler;
        HDC ic = FilePrinter::InfoContext();
        m_physX = GetDeviceCaps(ic, PHYSICALOFFSETX) / (double)GetDeviceCaps(ic, LOGPIXELSX) * 254.0;
        m_physY = GetDeviceCaps(ic, PHYSICALOFFSETY) / (double)GetDeviceCaps(ic, LOGPIXELSY) * 254.0;
        DeleteDC(ic);
    }

    // The device point of a field at (x, y) of a form with the given margins.
    int Px(double x, double rand = 0) const { return (int)(x + rand - m_physX); }
    int Py(double y, double rand = 0) const { return (int)(y + rand - m_physY); }

    double m_physX = 0;
    double m_physY = 0;
};

// Runs in a fresh current directory (the measurement file goes there).
class InTempDir {
public:
    InTempDir()
    {
        GetCurrentDirectoryA(MAX_PATH, m_vorher);
        SetCurrentDirectoryA(m_dir.Path().c_str());
    }
    ~InTempDir() { SetCurrentDirectoryA(m_vorher); }
    const TempDir& Dir() const { return m_dir; }

private:
    TempDir m_dir;
    char m_vorher[MAX_PATH] = {};
};

// The main window of the host, which records the commands it receives.
class HauptFenster {
public:
    HauptFenster()
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = Proc;
        wc.hInstance = GetModuleHandleA(NULL);
        wc.lpszClassName = "FormsTestMain";
        RegisterClassA(&wc);
        m_wnd.Attach(CreateWindowA("FormsTestMain", "", WS_OVERLAPPED, 0, 0, 10, 10, NULL, NULL, wc.hInstance, NULL));
        FormsTestApp().m_pMainWnd = &m_wnd;
        s_kommandos.clear();
    }
    ~HauptFenster()
    {
        FormsTestApp().m_pMainWnd = NULL;
        ::DestroyWindow(m_wnd.Detach());
    }
    static std::vector<WPARAM> s_kommandos;

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
    {
        if (msg == WM_COMMAND)
            s_kommandos.push_back(wp);
        return DefWindowProcA(hwnd, msg, wp, lp);
    }
    CWnd m_wnd;
};
std::vector<WPARAM> HauptFenster::s_kommandos;

// The normal font's cell height as the page uses it.
int ZellHoehe(const Seite& seite)
{
    return seite.schriften.empty() ? 0 : seite.schriften[0].hoehe;
}

}

TEST_F(FormularDruck, FieldsArePlacedInTenthsOfAMillimetreLessThePhysicalOffset)
{
    CZvFeldList form;
    form.SetOffset(100.0, 50.0);
    form.AddItem(11, "Links", 300, 400, 0, 1);
    form.AddItem(12, "Rechts", 1800, 500, 0, 0);
    const Seite seite = NimmSeiteAuf(form);

    EXPECT_NEAR(form.m_dPhysOffsetX, m_physX, 1e-9);
    EXPECT_NEAR(form.m_dPhysOffsetY, m_physY, 1e-9);
    const SeitenText* links = seite.Finde("Links");
    const SeitenText* rechts = seite.Finde("Rechts");
    ASSERT_TRUE(links && rechts);
    EXPECT_EQ(links->x, Px(300, 100));
    EXPECT_EQ(rechts->x + rechts->breite, Px(1800, 100));
    // Each text lies against its field's line, one cell high; y runs downward as minus y.
    const int zelle = ZellHoehe(seite);
    ASSERT_GT(zelle, 0);
    EXPECT_NEAR(std::abs(links->y + Py(400, 50)), zelle, 1);
    EXPECT_NEAR(std::abs(rechts->y + Py(500, 50)), zelle, 1);
    EXPECT_EQ(links->y - rechts->y, Py(500, 50) - Py(400, 50));
    // Fields are printed from the last to the first.
    ASSERT_EQ(seite.texte.size(), 2u);
    EXPECT_EQ(seite.texte[0].text, "Rechts");
}

TEST_F(FormularDruck, FontsAreCreatedFromPointSizeAsCellHeightInTenthsOfAMillimetre)
{
    CZvFeldList form;
    form.SetFont("Courier New", 1, 12, 0);
    form.SetFont("OCR-A", 2, 10, 1);
    form.AddItem(11, "Normal", 300, 400, 0, 1);
    form.AddItem(10, "00000000100~", 300, 600, 0, 1)->m_bOcr = 1;
    const Seite seite = NimmSeiteAuf(form);

    HDC ic = FilePrinter::InfoContext();
    const int dpi = GetDeviceCaps(ic, LOGPIXELSY);
    DeleteDC(ic);
    ASSERT_EQ(seite.schriften.size(), 2u);
    EXPECT_EQ(seite.schriften[0].name, "Courier New");
    EXPECT_NEAR(seite.schriften[0].hoehe, MulDiv(12, dpi, 72) * 254.0 / dpi, 1.0);
    EXPECT_EQ(seite.schriften[0].gewicht, 700);
    EXPECT_FALSE(seite.schriften[0].kursiv);
    EXPECT_EQ(seite.schriften[1].name, "OCR-A");
    EXPECT_NEAR(seite.schriften[1].hoehe, MulDiv(10, dpi, 72) * 254.0 / dpi, 1.0);
    EXPECT_EQ(seite.schriften[1].gewicht, 400);
    EXPECT_TRUE(seite.schriften[1].kursiv);
    EXPECT_EQ(seite.Finde("Normal")->schrift, "Courier New");
    EXPECT_EQ(seite.Finde("00000000100~")->schrift, "OCR-A");
}

TEST_F(FormularDruck, WidthCutsTheTextForThisAndEveryLaterPrint)
{
    CZvFeldList form;
    CItem* feld = form.AddItem(1, "Empf\xE4nger", 300, 400, 5, 1);
    EXPECT_TRUE(NimmSeiteAuf(form).Finde("Empf\xE4"));
    EXPECT_STREQ(feld->m_strText, "Empf\xE4");
    EXPECT_TRUE(NimmSeiteAuf(form).Finde("Empf\xE4"));

    feld->m_strText = "abc";
    feld->m_dBreite = -3;
    const Seite leer = NimmSeiteAuf(form);
    EXPECT_TRUE(feld->m_strText.IsEmpty());
    EXPECT_FALSE(leer.Finde("abc"));
}

TEST_F(FormularDruck, RightAlignedBoxWiderThanItsPlaceStartsAtZero)
{
    CZvFeldList form;
    form.m_nTestFlags = ZVF_TEST_RAHMEN;
    form.SetOffset(m_physX, m_physY);
    form.AddItem(ZVF_EMPF_NAME, "1234567890", 30, 800, 0, 0);
    const Seite seite = NimmSeiteAuf(form);
    // The mark around the point, then the box (the metafile keeps rectangles ordered and
    // with inclusive right and lower edges).
    ASSERT_EQ(seite.rahmen.size(), 2u);
    EXPECT_EQ(seite.rahmen[0].left, 25);
    EXPECT_EQ(seite.rahmen[0].right + 1, 35);
    const RECT box = seite.rahmen[1];
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.right + 1, 30);
    EXPECT_EQ(box.top, -800);
    EXPECT_NEAR(box.bottom + 1, -800 + ZellHoehe(seite), 1);
}

TEST_F(FormularDruck, FreeTextPrintsItsFirstFiveLinesFourMillimetresApart)
{
    CZvFeldList form;
    form.m_strFreiText = "a\r\n\r\nc\r\nd\r\ne\r\nsechs";
    form.AddItem(27, "", 200, 1000, 0, 1);
    const Seite seite = NimmSeiteAuf(form);
    ASSERT_EQ(seite.texte.size(), 4u);
    const SeitenText* a = seite.Finde("a");
    const SeitenText* c = seite.Finde("c");
    ASSERT_TRUE(a && c);
    EXPECT_EQ(a->x, Px(200));
    EXPECT_EQ(a->y - c->y, 80);
    EXPECT_EQ(a->y - seite.Finde("e")->y, 160);
    EXPECT_FALSE(seite.Finde("sechs"));
}

TEST_F(FormularDruck, WithoutTestFlagsNothingButTheTextsIsDrawn)
{
    InTempDir cwd;
    MessageBoxCatcher catcher(IDOK);
    CZvFeldList form;
    ASSERT_EQ(form.m_nTestFlags, 0);
    form.AddItem(11, "Absender", 300, 400, 0, 1);
    form.AddItem(5, "1,00", 1800, 400, 0, 0);
    const Seite seite = NimmSeiteAuf(form);
    EXPECT_EQ(seite.texte.size(), 2u);
    EXPECT_EQ(seite.rechtecke, 0);
    EXPECT_EQ(seite.ellipsen, 0);
    EXPECT_EQ(seite.linien, 0);
    EXPECT_EQ(catcher.Count(), 0u);
    EXPECT_EQ(GetFileAttributesA("zvk.txt"), INVALID_FILE_ATTRIBUTES);
}

TEST_F(FormularDruck, TestFlagsAddFramesGridAndDeviceInformation)
{
    CZvFeldList form;
    form.m_strName = "Pr\xFC" "fformular";
    form.m_nTestFlags = ZVF_TEST_RAHMEN | ZVF_TEST_RASTER | ZVF_TEST_GERAET;
    form.AddItem(11, "Absender", 300, 400, 0, 1);
    const Seite seite = NimmSeiteAuf(form);
    EXPECT_EQ(seite.rechtecke, 2);
    EXPECT_EQ(seite.ellipsen, 1 + 11 * 15 + 1);
    EXPECT_EQ(seite.linien, 2);
    const SeitenText* name = seite.Finde("Formular:Pr\xFC" "fformular");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->x, 100);
    EXPECT_EQ(name->y, -1700);
    char erwartet[64];
    sprintf(erwartet, "xUseroff= 0.00 xPhysical=%5.2f du", m_physX);
    ASSERT_TRUE(seite.Finde(erwartet)) << erwartet;
    EXPECT_EQ(seite.Finde(erwartet)->y, -1600);
    bool metrik = false;
    for (const SeitenText& t : seite.texte)
        metrik = metrik || (t.text.rfind("tmHeight=", 0) == 0 && t.y == -2375);
    EXPECT_TRUE(metrik);
}

TEST_F(FormularDruck, MeasurementFlagWritesTheLastFieldsLineIntoZvkTxt)
{
    InTempDir cwd;
    CZvFeldList form;
    form.m_nTestFlags = ZVF_TEST_MESSUNG;
    form.AddItem(11, "zweites", 300, 500, 0, 1);
    form.AddItem(11, "erstes Feld", 300, 400, 0, 1);
    NimmSeiteAuf(form);
    const std::string zeile = cwd.Dir().Read("zvk.txt");
    int w = 0, a = 0, text = 0, laenge = 0, schnitt = 0;
    ASSERT_EQ(sscanf(zeile.c_str(), "%d\t- %d - %d(%d %d)", &w, &a, &text, &laenge, &schnitt), 5) << zeile;
    EXPECT_EQ(laenge, 7);  // "zweites" is printed last
    EXPECT_GT(w, 0);
    EXPECT_EQ(schnitt, text / 7);
}

TEST_F(FormularDruck, FontFlagShowsBothFontsInMessageBoxes)
{
    MessageBoxCatcher catcher(IDOK);
    CZvFeldList form;
    form.m_nTestFlags = ZVF_TEST_SCHRIFT;
    form.AddItem(11, "x", 300, 400, 0, 1);
    NimmSeiteAuf(form);
    ASSERT_EQ(catcher.Count(), 2u);
    EXPECT_EQ(catcher.Boxes()[0].text.rfind("Schriftart Normal: COURIER NEW, Stil: 0, Gr\xF6\xDF" "e: 12\n\nFonth\xF6he: ", 0),
              0u)
        << catcher.Boxes()[0].text;
    EXPECT_EQ(catcher.Boxes()[1].text.rfind("Schriftart OCR: OCR-A, Stil: 0, Gr\xF6\xDF" "e: 12", 0), 0u);
}

TEST_F(FormularDruck, TestFlagsComeFromTheMachineWideSetting)
{
    CFormsTestApp& app = FormsTestApp();
    CString profil;
    profil.Format("FormsTest%lu", GetCurrentProcessId());
    app.SetProfileName("Quorvel", profil, 1);
    ASSERT_TRUE(app.WriteProfileInt("ZVK", "Test", 9, QV_STORE_MACHINE));
    CAppClassRef::Set(&app);
    CZvFeldList mitApp;
    CAppClassRef::Set(NULL);
    CZvFeldList ohneApp;
    app.WriteProfileInt("ZVK", "Test", 0, QV_STORE_MACHINE);
    EXPECT_EQ(mitApp.m_nTestFlags, 9);
    EXPECT_EQ(ohneApp.m_nTestFlags, 0);
}

TEST_F(FormularDruck, WithoutPrinterNothingIsPrinted)
{
    MessageBoxCatcher catcher(IDOK);
    CZvFeldList form;
    HGLOBAL modus = FilePrinter::DevMode();
    EXPECT_EQ(form.Print(NULL, modus), 0);
    EXPECT_EQ(form.Print(NULL, NULL), 0);
    GlobalFree(modus);
    ASSERT_EQ(catcher.Count(), 2u);
    EXPECT_EQ(catcher.Last().text, "Es wurde kein Drucker f\xFCr die Formularausgabe ausgew\xE4hlt!");
    EXPECT_EQ(catcher.Last().caption, "Zahlungsverkehr");
}

TEST_F(FormularDruck, UnknownPrinterCannotBeInitialised)
{
    MessageBoxCatcher catcher(IDOK);
    TempDir dir;
    CZvFeldList form;
    HGLOBAL namen = FilePrinter::DevNames(dir.File("seite.ps"));
    DEVNAMES* dn = (DEVNAMES*)GlobalLock(namen);
    ((char*)dn)[dn->wDeviceOffset] = 'X';  // no such printer
    GlobalUnlock(namen);
    HGLOBAL modus = FilePrinter::DevMode();
    EXPECT_EQ(form.Print(namen, modus), 0);
    GlobalFree(namen);
    GlobalFree(modus);
    ASSERT_EQ(catcher.Count(), 1u);
    EXPECT_EQ(catcher.Last().text, "Es kann kein Drucker initialisiert werden!");
    EXPECT_EQ(GetFileAttributesA(dir.File("seite.ps").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(FormularDruck, EachOrderIsOnePrintJobOfOnePageInTheFilePrinter)
{
    HauptFenster haupt;
    TempDir dir;
    CZvFeldList form;
    form.m_strName = "Scheck";
    form.AddItem(1, "", 300, 400, 0, 1);
    form.AddItem(5, "", 1800, 400, 0, 0);
    form.AddItem(10, "", 1200, 900, 0, 1);
    form.SetAbsender("Absender", "1234567890", 12345678, "Bank", "", "");
    HGLOBAL modus = FilePrinter::DevMode();
    ASSERT_TRUE(modus);
    const double betraege[] = {1.0, 22.5, 333.33};
    for (int i = 0; i < 3; ++i) {
        CZahlungsSatz satz(1, 0);
        satz.SetSatz("Empf\xE4nger", "", "1", "Bank", 12345678, betraege[i], 978, "", "", "51000");
        form.SetZahlungsSatz(&satz);
        HGLOBAL namen = FilePrinter::DevNames(dir.File("seite" + std::to_string(i) + ".ps"));
        EXPECT_EQ(form.Print(namen, modus), 1);
        GlobalFree(namen);
    }
    GlobalFree(modus);
    EXPECT_EQ(HauptFenster::s_kommandos, std::vector<WPARAM>(3, 0xA000));
    for (int i = 0; i < 3; ++i) {
        const std::string ps = dir.Read("seite" + std::to_string(i) + ".ps");
        EXPECT_EQ(ps.rfind("%!PS", 0), 0u) << i;
        EXPECT_NE(ps.find("%%Pages: 1"), std::string::npos) << i;
        EXPECT_NE(ps.find("%%Page: 1 1"), std::string::npos) << i;
        EXPECT_EQ(ps.find("%%Page: 2"), std::string::npos) << i;
        EXPECT_NE(ps.find("Scheck"), std::string::npos) << i;
    }
}

// The editor's test page on a form whose amount field lies off the printable page: the page
// is refused with the field named, and no print job is left open, no file written.
TEST_F(FormularDruck, APageTheFormRefusesLeavesNoJobOpen)
{
    TempDir dir;
    CZvFeldList form;
    form.m_strName = "Rand";
    form.AddItem(1, "", 300, 400, 0, 1);
    form.AddItem(5, "", 2300, 400, 0, 1);
    CZahlungsSatz satz(1, 0);
    satz.SetSatz("Empf\xE4nger", "", "1", "Bank", 12345678, 12.5, 978, "", "", "51000");
    form.SetZahlungsSatz(&satz);
    HGLOBAL namen = FilePrinter::DevNames(dir.File("seite.ps"));
    HGLOBAL modus = FilePrinter::DevMode();
    const int offen = FilePrinter::OpenJobs();
    MessageBoxCatcher catcher(IDOK);
    EXPECT_EQ(form.Print(namen, modus), 0);
    GlobalFree(namen);
    GlobalFree(modus);
    ASSERT_EQ(catcher.Count(), 1u);
    EXPECT_EQ(catcher.Last().text.find("Das Feld \"Betrag\" des Formulars \"Rand\" liegt"), 0u) << catcher.Last().text;
    EXPECT_EQ(FilePrinter::OpenJobs(), offen);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{});
}

// A document aborted after its first page leaves no job of the printer open, also where the
// driver cannot abort it.
TEST_F(FormularDruck, AnAbortedDocumentLeavesNoJobOpen)
{
    TempDir dir;
    HDC dc = CreateDCA("winspool", FilePrinter::Name(), NULL, NULL);
    ASSERT_TRUE(dc);
    const int offen = FilePrinter::OpenJobs();
    const std::string datei = dir.File("abbruch.ps");
    DOCINFOA doc = {sizeof doc};
    doc.lpszDocName = "Abbruch";
    doc.lpszOutput = datei.c_str();
    ASSERT_GT(StartDocA(dc, &doc), 0);
    ASSERT_GT(StartPage(dc), 0);
    TextOutA(dc, 100, 100, "Seite", 5);
    EndPage(dc);
    ASSERT_EQ(FilePrinter::OpenJobs(), offen + 1);
    BrichDokumentAb(dc);
    DeleteDC(dc);
    EXPECT_EQ(FilePrinter::OpenJobs(), offen);
}

// Only a full path receives the page as a file; every other output is a port, also the
// names without a colon that USB, network and WSD ports have.
TEST(FormularAusgabe, OnlyAFullPathIsAFile)
{
    const struct {
        const char* ausgabe;
        BOOL datei;
    } faelle[] = {
        {"C:\\Formulare\\seite.ps", TRUE}, {"d:/druck/seite.ps", TRUE}, {"\\\\server\\freigabe\\seite.ps", TRUE},
        {"FILE:", FALSE}, {"LPT1:", FALSE}, {"USB001", FALSE}, {"IP_192.168.1.20", FALSE},
        {"WSD-8c3a1f20-0001", FALSE}, {"seite.ps", FALSE}, {"C:", FALSE}, {"", FALSE},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(IstAusgabeDatei(fall.ausgabe), fall.datei) << fall.ausgabe;
}

// A printer whose port is no file name gets the page on that port: a Unix path, or a command
// that takes the page on its input. Nothing lands in a file of the current folder, which the
// page would do if the port were taken for a file name.
TEST_F(FormularDruck, APageForAPortThatIsNoFileGoesWhereThePortSendsIt)
{
    TempDir ziele;
    const std::string pfad = FilePrinter::UnixPath(ziele.File("pfad.ps"));
    const std::string befehl = FilePrinter::UnixPath(ziele.File("befehl.ps"));
    ASSERT_FALSE(pfad.empty());
    const struct {
        std::string anschluss;
        const char* datei;
    } faelle[] = {{pfad, "pfad.ps"}, {"|cat > '" + befehl + "'", "befehl.ps"}};
    CZvFeldList form;
    form.m_strName = "Scheck";
    form.AddItem(1, "", 300, 400, 0, 1);
    form.SetAbsender("Absender", "1234567890", 12345678, "Bank", "", "");
    CZahlungsSatz satz(1, 0);
    satz.SetSatz("Empf\xE4nger", "", "1", "Bank", 12345678, 12.5, 978, "", "", "51000");
    form.SetZahlungsSatz(&satz);
    HGLOBAL modus = FilePrinter::DevMode();
    ASSERT_TRUE(modus);
    for (const auto& fall : faelle) {
        PortPrinter drucker("Quorvel Anschluss", fall.anschluss);
        std::string fehler;
        ASSERT_TRUE(drucker.Ready(&fehler)) << fehler;
        InTempDir aktuell;
        MessageBoxCatcher catcher(IDOK);
        HGLOBAL namen = drucker.DevNames();
        EXPECT_EQ(form.Print(namen, modus), 1) << fall.anschluss;
        GlobalFree(namen);
        EXPECT_EQ(catcher.Count(), 0u) << fall.anschluss;
        const std::string ps = ziele.Read(fall.datei);
        EXPECT_EQ(ps.rfind("%!PS", 0), 0u) << fall.anschluss;
        EXPECT_NE(ps.find("%%Page: 1 1"), std::string::npos) << fall.anschluss;
        EXPECT_EQ(aktuell.Dir().Names(), std::vector<std::string>{}) << fall.anschluss;
    }
    GlobalFree(modus);
}

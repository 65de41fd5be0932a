// The payment proposal printed through the print dialog: on the file printer, and on the PDF
// printer through its driver's interface library (the stand-in), with the wait for its file.
#include "OverviewHost.h"
#include "DialogDriver.h"
#include "FilePrinter.h"
#include "PostScriptText.h"
#include "TempDir.h"
#include "TextLines.h"
#include "frames/wizard/QV_AssistentSheet.h"
#include "../../../../resources/Remitto/wizard_overview_ids.h"

#include <algorithm>
#include <fstream>

namespace {

const UINT kDruckerListe = 1139;
const UINT kDateiName = 1148;       // the file dialog's name box
const UINT kDateiNameAlt = 1152;

// The print dialog: picks the printer and prints.
std::function<void(HWND)> WaehleDrucker(const char* drucker)
{
    return [drucker](HWND dialog) {
        HWND liste = ::GetDlgItem(dialog, kDruckerListe);
        ::SendMessageA(liste, CB_SELECTSTRING, (WPARAM)-1, (LPARAM)drucker);
        ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(kDruckerListe, CBN_SELCHANGE), (LPARAM)liste);
        ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    };
}

// A file dialog: takes the name and saves.
std::function<void(HWND)> SpeichereUnter(std::string pfad, std::vector<std::string>* titel = nullptr)
{
    return [pfad, titel](HWND dialog) {
        if (titel != nullptr)
            titel->push_back(WindowText(dialog));
        if (!::SetDlgItemTextA(dialog, kDateiName, pfad.c_str()))
            ::SetDlgItemTextA(dialog, kDateiNameAlt, pfad.c_str());
        ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    };
}

// The first line that holds all the texts, in this order from left to right; -1 when none does.
int ZeileMit(const std::vector<std::string>& zeilen, const std::vector<std::string>& texte, size_t ab = 0)
{
    for (size_t i = ab; i < zeilen.size(); ++i) {
        size_t stelle = 0;
        bool alle = true;
        for (const std::string& text : texte) {
            stelle = zeilen[i].find(text, stelle);
            if (stelle == std::string::npos) {
                alle = false;
                break;
            }
            stelle += text.size();
        }
        if (alle)
            return (int)i;
    }
    return -1;
}

std::string Verbunden(const std::vector<std::string>& zeilen)
{
    std::string text;
    for (const std::string& zeile : zeilen)
        text += zeile + "\n";
    return text;
}

class VorschlagDruckTest : public OverviewTest {
protected:
    void SetUp() override
    {
        OverviewTest::SetUp();
        Baue(ZA_UEBERWEISUNG, {{"Anna Adler", 37040044, "1234567", 100.0, BK_EUR}});
        Fuege(*m_zv, {"Anna Adler", 37040044, "1234567", 100.0, BK_EUR});
        m_log = m_dir.File("pdf.log");
        ::SetEnvironmentVariableA("PDF_STANDIN_LOG", m_log.c_str());
        ::SetEnvironmentVariableA("PDF_STANDIN_DELAY", "200");
    }
    void TearDown() override
    {
        for (const char* name : {"PDF_STANDIN_LOG", "PDF_STANDIN_DELAY", "PDF_STANDIN_INIT"})
            ::SetEnvironmentVariableA(name, NULL);
        OverviewTest::TearDown();
    }
    std::vector<std::string> Protokoll() const { return TextLines(m_dir.Read("pdf.log")); }
    // The driver handle that DriverInit handed out ("DriverInit(<printer>) = <handle>").
    std::string Handle() const
    {
        std::vector<std::string> zeilen = Protokoll();
        if (zeilen.empty())
            return "<kein Aufruf>";
        return zeilen[0].substr(zeilen[0].rfind(' ') + 1);
    }

    TempDir m_dir;
    std::string m_log;
};

// A file with the given content, held open without sharing, as another program would hold it.
HANDLE OffenGehalten(const std::string& pfad, const char* inhalt)
{
    std::ofstream(pfad, std::ios::binary) << inhalt;
    return ::CreateFileA(pfad.c_str(), GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, NULL);
}

} // namespace

TEST_F(VorschlagDruckTest, PdfPrinterGetsTheFileThroughItsDriverAndTheProposalWaitsForIt)
{
    const std::string pdf = m_dir.File("Vorschlag.pdf");
    std::vector<std::string> titel, boxen;
    DialogDriver driver({WaehleDrucker(FilePrinter::PdfName()), SpeichereUnter(pdf, &titel), Antworte(IDOK, &boxen)});
    const DWORD start = ::GetTickCount();
    m_sheet->ZahlungsVorschlagDrucken();
    const DWORD dauer = ::GetTickCount() - start;
    const std::string h = Handle();
    EXPECT_EQ(Protokoll(), (std::vector<std::string>{"DriverInit(Quorvel PDF-Datei) = " + h,
                                                     "SetDefaultFileName(" + h + ", " + pdf + ")",
                                                     "SetFileNameOptions(" + h + ", 3)", "DriverEnd(" + h + ")",
                                                     "Datei geschrieben: " + pdf}));
    ASSERT_FALSE(titel.empty());
    EXPECT_EQ(titel[0], "Zahlungsvorschlag speichern");
    EXPECT_EQ(m_dir.Read("Vorschlag.pdf").substr(0, 8), "%PDF-1.4");
    EXPECT_TRUE(boxen.empty()) << boxen[0];
    EXPECT_LT(dauer, 20000u);
}

TEST_F(VorschlagDruckTest, WaitForAPdfFileThatNeverComesEndsWithAMessage)
{
    ::SetEnvironmentVariableA("PDF_STANDIN_DELAY", "nie");
    m_sheet->m_nPdfWartezeit = 2000;
    const std::string pdf = m_dir.File("Nie.pdf");
    std::vector<std::string> boxen;
    DialogDriver driver({WaehleDrucker(FilePrinter::PdfName()), SpeichereUnter(pdf), Antworte(IDOK, &boxen)});
    const DWORD start = ::GetTickCount();
    m_sheet->ZahlungsVorschlagDrucken();
    const DWORD dauer = ::GetTickCount() - start;
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0], "Amyuni PDF Druckertreiber: Die PDF-Datei \"" + pdf +
                            "\" wurde nicht innerhalb von 2 Sekunden erstellt.\nBitte pr\xFC"
                            "fen Sie den PDF-Druckertreiber und drucken Sie den Zahlungsvorschlag erneut.");
    EXPECT_GE(dauer, 2000u);
    EXPECT_LT(dauer, 15000u);
    EXPECT_EQ(::GetFileAttributesA(pdf.c_str()), INVALID_FILE_ATTRIBUTES) << "the check left no file behind";
}

TEST_F(VorschlagDruckTest, AnExistingPdfFileIsNotDestroyedByTheWritabilityCheck)
{
    ::SetEnvironmentVariableA("PDF_STANDIN_DELAY", "nie");
    m_sheet->m_nPdfWartezeit = 2000;
    const std::string pdf = m_dir.File("Alt.pdf");
    std::ofstream(pdf, std::ios::binary) << "alter Inhalt";
    std::vector<std::string> boxen;
    DialogDriver driver({WaehleDrucker(FilePrinter::PdfName()), SpeichereUnter(pdf), Antworte(IDYES, &boxen),
                         Antworte(IDOK, &boxen)});
    m_sheet->ZahlungsVorschlagDrucken();
    EXPECT_EQ(m_dir.Read("Alt.pdf"), "alter Inhalt");
    // The old file does not end the wait: the driver has not written it.
    ASSERT_EQ(boxen.size(), 2u);
    EXPECT_NE(boxen[1].find("wurde nicht innerhalb von 2 Sekunden erstellt"), std::string::npos) << boxen[1];
}

TEST_F(VorschlagDruckTest, PdfFileOpenElsewhereIsRefusedAndNothingIsPrinted)
{
    const std::string pdf = m_dir.File("Offen.pdf");
    HANDLE offen = OffenGehalten(pdf, "offen");
    ASSERT_NE(offen, INVALID_HANDLE_VALUE);
    std::vector<std::string> boxen;
    DialogDriver driver({WaehleDrucker(FilePrinter::PdfName()), SpeichereUnter(pdf), Antworte(IDYES, &boxen),
                         Antworte(IDOK, &boxen)});
    m_sheet->ZahlungsVorschlagDrucken();
    ::CloseHandle(offen);
    ASSERT_EQ(boxen.size(), 2u);
    EXPECT_EQ(boxen[1], "Amyuni PDF Druckertreiber: Die PDF-Datei kann nicht \xFC"
                        "berschrieben werden!\nBitte w\xE4hlen Sie einen anderen Dateinamen.");
    const std::string h = Handle();
    EXPECT_EQ(Protokoll(), (std::vector<std::string>{"DriverInit(Quorvel PDF-Datei) = " + h, "DriverEnd(" + h + ")",
                                                     "Datei wird nicht geschrieben"}));
    EXPECT_EQ(m_dir.Read("Offen.pdf"), "offen");
}

TEST_F(VorschlagDruckTest, DriverThatFailsToStartEndsTheReportWithItsMessage)
{
    ::SetEnvironmentVariableA("PDF_STANDIN_INIT", "fehler");
    std::vector<std::string> boxen;
    DialogDriver driver({WaehleDrucker(FilePrinter::PdfName()), Antworte(IDOK, &boxen)});
    m_sheet->ZahlungsVorschlagDrucken();
    EXPECT_EQ(boxen, (std::vector<std::string>{
                         "Amyuni PDF Druckertreiber: Der Amyuni PDF Druckertreiber konnte nicht initialisiert werden!"}));
    EXPECT_EQ(Protokoll(), (std::vector<std::string>{"DriverInit(Quorvel PDF-Datei) = 0"}));
}

// A printer on the port "FILE:" prints into the file the user names, never into a file called
// "FILE:" in the current folder; cancelling the name prints nothing.
TEST_F(VorschlagDruckTest, FilePrinterPrintsIntoTheFileTheUserNames)
{
    const std::string ps = m_dir.File("Vorschlag.ps");
    ::DeleteFileA("FILE:");
    std::vector<std::string> titel;
    DialogDriver driver({WaehleDrucker(FilePrinter::Name()), SpeichereUnter(ps, &titel)});
    m_sheet->ZahlungsVorschlagDrucken();
    ASSERT_EQ(titel, (std::vector<std::string>{"Druckausgabe speichern unter"}));
    const std::string seiten = m_dir.Read("Vorschlag.ps");
    EXPECT_EQ(seiten.substr(0, 4), "%!PS");
    EXPECT_NE(seiten.find("Zahlungsvorschlagsliste"), std::string::npos);
    EXPECT_EQ(::GetFileAttributesA("FILE:"), INVALID_FILE_ATTRIBUTES);
}

// The printed pages read back as text: the head, the column heads, one block per order with its
// kind's text, and one total per currency.
TEST_F(VorschlagDruckTest, PrintedProposalReadsBackWithItsColumnsKindsAndTotalsPerCurrency)
{
    m_zv->LoescheZahlungen();
    struct Zeile {
        const char* name;
        char art;
        double betrag;
        short waehrung;
        long pk;
    };
    const Zeile zeilen[] = {{"Anna Adler", ZA_UEBERWEISUNG, 1234.5, BK_EUR, 4711},
                            {"Bernd Bauer", ZA_LASTSCHRIFT, 50, BK_DEM, 4712},
                            {"Dora Dietz", ZA_ONLINE_UEBERWEISUNG, 10, BK_EUR, 4713}};
    for (const Zeile& z : zeilen) {
        CZahlungsSatz satz(z.art, 0);
        satz.SetSatz(z.name, "", "1234567", "Commerzbank", 37040044, z.betrag, z.waehrung, "Lohn", "", "51000");
        satz.m_lHost3 = z.pk;
        satz.m_datFaellig = CDate(15, 12, 2026);
        satz.m_bEinfuegemodus = ZVK_EINFUEGEN_UNGEPRUEFT;
        ASSERT_EQ(m_zv->InsertZahlung(&satz), 1);
    }
    CZahlungsSatz eu(ZA_EU_UEBERWEISUNG, 0);
    eu.SetSatzEU("Carla Clausen", "", "AT611904300234573201", "BKAUATWW", 25.5, BK_EUR, "Lohn", "", "13000");
    eu.m_bEinfuegemodus = ZVK_EINFUEGEN_UNGEPRUEFT;
    ASSERT_EQ(m_zv->InsertZahlung(&eu), 1);

    const std::string ps = m_dir.File("Vorschlag.ps");
    DialogDriver driver({WaehleDrucker(FilePrinter::Name()), SpeichereUnter(ps)});
    m_sheet->ZahlungsVorschlagDrucken();
    std::string fehler;
    const std::vector<std::string> text = PostScriptText(ps, &fehler);
    ASSERT_FALSE(text.empty()) << fehler;
    const std::string alles = Verbunden(text);

    EXPECT_GE(ZeileMit(text, {"Muster GmbH, K\xF6ln, Hauptstr. 1, 50667", "in EUR"}), 0) << alles;
    EXPECT_GE(ZeileMit(text, {"Zahlungsvorschlagsliste vom 14. 12. 2026"}), 0) << alles;
    EXPECT_GE(ZeileMit(text, {"Konto-Nr: 1234567"}), 0) << alles;
    const int koepfe = ZeileMit(text, {"PK-Nr", "Name", "Zahlungsart", "Bankverbindung", "F\xE4llig am",
                                       "Originalbetrag", "Zahlbetrag"});
    ASSERT_GE(koepfe, 0) << alles;
    const std::vector<std::vector<std::string>> bloecke = {
        {"4711", "Anna Adler", "\xDC" "berweisung", "Commerzbank", "15.12.2026", "1.234,50", "1.234,50"},
        {"4712", "Bernd Bauer", "Lastschrift", "Commerzbank", "15.12.2026", "50,00", "50,00"},
        {"4713", "Dora Dietz", "Qvonline", "Commerzbank", "15.12.2026", "10,00", "10,00"},
        {"Carla Clausen", "EU-", "IBAN: AT", "25,50", "25,50"}};
    int vorige = koepfe;
    for (const std::vector<std::string>& block : bloecke) {
        const int zeile = ZeileMit(text, block, koepfe + 1);
        EXPECT_GT(zeile, vorige) << block[0] << " below the block before\n" << alles;
        vorige = zeile;
    }
    // The EU kind's text is wider than its column: it goes on two lines instead of running into
    // the IBAN.
    EXPECT_GE(ZeileMit(text, {"\xDC" "berweisung"}, vorige + 1), vorige + 1) << alles;
    EXPECT_EQ(alles.find("EU-\xDC" "berweisung"), std::string::npos) << alles;
    EXPECT_GE(ZeileMit(text, {"Konto: 1234567"}, koepfe), 0);
    EXPECT_GE(ZeileMit(text, {"BLZ: 37040044"}, koepfe), 0);
    EXPECT_GE(ZeileMit(text, {"BIC: BKAUATWW"}, koepfe), 0) << alles;
    // One total per currency, between the total's label and the signature.
    const int gesamt = ZeileMit(text, {"Gesamt Zahlungsbetrag"});
    const int freigabe = ZeileMit(text, {"Zur Zahlung freigegeben:"});
    ASSERT_GT(gesamt, vorige) << alles;
    for (const char* summe : {"1.270,00 EUR", "50,00 DEM"}) {
        const int zeile = ZeileMit(text, {summe}, gesamt);
        EXPECT_GE(zeile, gesamt) << summe << "\n" << alles;
        EXPECT_LT(zeile, freigabe) << summe;
    }
    EXPECT_EQ(alles.find("1.320,00"), std::string::npos) << "no total across currencies";
    EXPECT_EQ(alles.find("Online"), std::string::npos) << "no kind here is a StarMoney export";
}

TEST_F(VorschlagDruckTest, CancelledOutputFileOfTheFilePrinterPrintsNothing)
{
    ::DeleteFileA("FILE:");
    DialogDriver driver({WaehleDrucker(FilePrinter::Name())});  // the file question is cancelled
    m_sheet->ZahlungsVorschlagDrucken();
    EXPECT_EQ(driver.DialogsSeen(), 2u);
    EXPECT_EQ(::GetFileAttributesA("FILE:"), INVALID_FILE_ATTRIBUTES);
}

// A printer whose port is no file name gets the proposal on that port (here a command that
// writes it into a file of the test's folder); nothing lands in the current folder.
TEST_F(VorschlagDruckTest, APrinterOnAPortThatIsNoFileGetsTheProposalThere)
{
    const std::string ziel = FilePrinter::UnixPath(m_dir.File("anschluss.ps"));
    ASSERT_FALSE(ziel.empty());
    PortPrinter drucker("Quorvel Anschluss", "|cat > '" + ziel + "'");
    std::string fehler;
    ASSERT_TRUE(drucker.Ready(&fehler)) << fehler;
    TempDir aktuell;
    char vorher[MAX_PATH] = "";
    ::GetCurrentDirectoryA(MAX_PATH, vorher);
    ::SetCurrentDirectoryA(aktuell.Path().c_str());
    DialogDriver driver({WaehleDrucker("Quorvel Anschluss")});
    m_sheet->ZahlungsVorschlagDrucken();
    ::SetCurrentDirectoryA(vorher);
    EXPECT_EQ(driver.DialogsSeen(), 1u) << "no question for a file";
    const std::string text = m_dir.Read("anschluss.ps");
    EXPECT_EQ(text.rfind("%!PS", 0), 0u);
    EXPECT_NE(text.find("%%Title: Zahlungsvorschlagsliste"), std::string::npos);
    EXPECT_EQ(aktuell.Names(), std::vector<std::string>{});
}

// A proposal that cannot be printed (here: the file printer's output file is held open by
// another program) tells the user so instead of ending without a word.
TEST_F(VorschlagDruckTest, AProposalThatCannotBePrintedSaysSo)
{
    const std::string ps = m_dir.File("Offen.ps");
    HANDLE offen = OffenGehalten(ps, "offen");
    ASSERT_NE(offen, INVALID_HANDLE_VALUE);
    std::vector<std::string> boxen;
    DialogDriver driver({WaehleDrucker(FilePrinter::Name()), SpeichereUnter(ps), Antworte(IDYES, &boxen),
                         Antworte(IDOK, &boxen)});
    m_sheet->ZahlungsVorschlagDrucken();
    ::CloseHandle(offen);
    ASSERT_EQ(boxen.size(), 2u);
    EXPECT_EQ(boxen[1], "Zahlungsverkehr: Der Zahlungsvorschlag konnte nicht gedruckt werden.\nBitte pr\xFC"
                        "fen Sie den Drucker und drucken Sie den Zahlungsvorschlag erneut.");
    EXPECT_EQ(m_dir.Read("Offen.ps"), "offen");
}

// The overview's print button: the report's message has no owner, so the sheet takes no click
// until the report is done.
TEST_F(VorschlagDruckTest, TheSheetTakesNoClickWhileTheProposalsMessageIsOpen)
{
    const std::string ps = m_dir.File("Offen.ps");
    HANDLE offen = OffenGehalten(ps, "offen");
    ASSERT_NE(offen, INVALID_HANDLE_VALUE);
    bool weiterFrei = true, abbrechenFrei = true;
    Laufe(*m_sheet, {},
          [&] {
              CZvkListePage& seite = m_sheet->m_pageListe;
              seite.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ZVK_LISTE_DRUCKEN, BN_CLICKED),
                                (LPARAM)::GetDlgItem(seite.m_hWnd, IDC_ZVK_LISTE_DRUCKEN));
          },
          {WaehleDrucker(FilePrinter::Name()), SpeichereUnter(ps), Antworte(IDYES), [&](HWND box) {
               weiterFrei = ::IsWindowEnabled(::GetDlgItem(m_sheet->m_hWnd, IDC_QV_FORWARD)) != FALSE;
               abbrechenFrei = ::IsWindowEnabled(::GetDlgItem(m_sheet->m_hWnd, IDCANCEL)) != FALSE;
               ::PostMessageA(box, WM_COMMAND, IDOK, 0);
           }});
    ::CloseHandle(offen);
    EXPECT_FALSE(weiterFrei);
    EXPECT_FALSE(abbrechenFrei);
    EXPECT_FALSE(m_sheet->IsBlocked());
}

// A click on "Drucken" while the proposal waits for its PDF file starts no second report (a
// second print dialog inside the first, whose folder watch the inner one replaced): the first
// report ends with its file, and nothing else opens.
TEST_F(VorschlagDruckTest, NoSecondProposalStartsWhileTheFirstWaitsForItsPdfFile)
{
    ::SetEnvironmentVariableA("PDF_STANDIN_DELAY", "1500");
    const std::string pdf = m_dir.File("Vorschlag.pdf");
    std::vector<std::string> weitere;
    auto drucken = [this](UINT art) {
        CZvkListePage& seite = m_sheet->m_pageListe;
        HWND knopf = ::GetDlgItem(seite.m_hWnd, IDC_ZVK_LISTE_DRUCKEN);
        WPARAM befehl = MAKEWPARAM(IDC_ZVK_LISTE_DRUCKEN, BN_CLICKED);
        if (art == 0)
            seite.SendMessage(WM_COMMAND, befehl, (LPARAM)knopf);
        else
            ::PostMessageA(seite.m_hWnd, WM_COMMAND, befehl, (LPARAM)knopf);
    };
    auto weiterer = [&](HWND dialog) {
        weitere.push_back(WindowText(dialog));
        ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    };
    {
        DialogDriver driver({[&](HWND sheet) {
                                 drucken(0);
                                 ::PostMessageA(sheet, WM_COMMAND, IDCANCEL, 0);
                             },
                             WaehleDrucker(FilePrinter::PdfName()),
                             [&](HWND speichern) {
                                 SpeichereUnter(pdf)(speichern);
                                 // Clicked once the file is asked for: the report prints and waits.
                                 drucken(1);
                             },
                             weiterer, weiterer, weiterer});
        EXPECT_EQ(m_sheet->DoModal(), 2);
    }
    EXPECT_TRUE(weitere.empty()) << weitere[0];
    EXPECT_EQ(m_dir.Read("Vorschlag.pdf").substr(0, 8), "%PDF-1.4");
    const std::vector<std::string> protokoll = Protokoll();
    EXPECT_EQ(1, (int)std::count_if(protokoll.begin(), protokoll.end(), [](const std::string& zeile) {
                  return zeile.find("DriverInit(") == 0;
              })) << Verbunden(protokoll);
}

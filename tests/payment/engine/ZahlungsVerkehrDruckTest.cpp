// The form road with the module's own print forms: form files of the form directory, pages
// printed on Wine's PostScript file printer.
#include "FormularVerzeichnis.h"
#include "PostScriptText.h"
#include "TempDir.h"
#include "engine/forms/ZvFeldList.h"
#include "engine/forms/ZvFormularFile.h"
#include "engine/forms/ZvItem.h"
#include <gtest/gtest.h>

namespace {

// A field a form cannot show whole, and the start of the message that names it.
struct FeldFall {
    const char* name;
    Feld feld;
    const char* meldung;
};

class FormPrinting : public FormularVerzeichnis {
protected:
    void SetUp() override
    {
        FormularVerzeichnis::SetUp();
        if (HasFatalFailure())
            return;
        SpeichereFormular(ZA_UEBERWEISUNG, "Hausbank",
                          {Feld(ZVF_EMPF_NAME, 300, 400), Feld(ZVF_BETRAG, 1800, 400, 0, 0), Feld(ZVF_ABS_NAME, 300, 800)});
    }

    // The printer slot (1 transfers, 0 cheques) on the file printer, printing into `datei`.
    void DruckeIn(CZahlungsVerkehr& zv, const std::string& datei, int slot = 1)
    {
        for (HGLOBAL* handle : {&zv.m_hDevNames[slot], &zv.m_hDevMode[slot]}) {
            if (*handle)
                GlobalFree(*handle);
        }
        zv.m_hDevNames[slot] = FilePrinter::DevNames(datei);
        zv.m_hDevMode[slot] = FilePrinter::DevMode();
    }

    // Whether the printer's output file holds a page.
    bool HatSeite(const std::string& datei) const
    {
        return GetFileAttributesA(m_ausgabe.File(datei).c_str()) != INVALID_FILE_ATTRIBUTES
               && m_ausgabe.Read(datei).find("%%Page:") != std::string::npos;
    }

    // A cheque form "Scheck" with the receiver, the amount and the field, for the executor's
    // cheques printed into the file.
    void BereiteSchecksVor(CZahlungsVerkehr& zv, const Feld& feld, const std::string& datei)
    {
        SpeichereFormular(ZA_SCHECK, "Scheck", {Feld(ZVF_EMPF_NAME, 300, 300), Feld(ZVF_BETRAG, 1800, 300, 0, 0), feld});
        SetzeAbsender(zv);
        zv.m_strFormScheck = "Scheck";
        DruckeIn(zv, datei, 0);
    }

    // The text Ghostscript reads off the printed file, a line each.
    std::string Text(const std::string& datei) const
    {
        std::string fehler, text;
        for (const std::string& zeile : PostScriptText(m_ausgabe.File(datei), &fehler))
            text += zeile + "\n";
        EXPECT_TRUE(fehler.empty()) << fehler;
        return text;
    }

    // Pays the executor's one order: it is refused with the message and no page is printed.
    void ErwarteAbgelehnt(CZahlungsVerkehr& zv, const std::string& datei, const char* meldung)
    {
        MessageBoxCatcher boxes(IDYES);
        EXPECT_EQ(0, zv.Bezahle());
        EXPECT_EQ("2/1", Zustaende(zv));
        ASSERT_EQ(2u, boxes.Count());
        EXPECT_EQ(0u, boxes.Last().text.find(meldung)) << boxes.Last().text;
        EXPECT_NE(std::string::npos, boxes.Last().text.find("nicht gedruckt und nicht bezahlt")) << boxes.Last().text;
        EXPECT_FALSE(HatSeite(datei));
        DeleteFileA(m_ausgabe.File(datei).c_str());
    }

    TempDir m_ausgabe;
};

TEST_F(FormPrinting, PrintsEachOrderOnTheChosenForm)
{
    CZahlungsVerkehr zv(ZA_UEBERWEISUNG, NULL);
    SetzeAbsender(zv);
    zv.m_strFormUeberweisung = "Hausbank";
    DruckeIn(zv, m_ausgabe.File("seite.ps"));
    ASSERT_EQ(1, FuegeEin(zv, {{"Anna", 10.5}}));
    MessageBoxCatcher boxes(IDYES);
    EXPECT_EQ(1, zv.Bezahle());
    ASSERT_EQ(1u, boxes.Count()) << boxes.Last().text;
    EXPECT_EQ("1/0", Zustaende(zv));
    std::string seite = m_ausgabe.Read("seite.ps");
    EXPECT_EQ(0u, seite.find("%!PS"));
    EXPECT_NE(std::string::npos, seite.find("showpage"));
}

TEST_F(FormPrinting, UnknownFormNameIsReported)
{
    CZahlungsVerkehr zv(ZA_UEBERWEISUNG, NULL);
    SetzeAbsender(zv);
    zv.m_strFormUeberweisung = "Standard";
    ASSERT_EQ(1, FuegeEin(zv, {{"Anna", 10}}));
    MessageBoxCatcher boxes(IDYES);
    EXPECT_EQ(0, zv.Bezahle());
    ASSERT_EQ(2u, boxes.Count());
    EXPECT_EQ("Das Formular wurde nicht gefunden!", boxes.Last().text);
    EXPECT_EQ("Standard", boxes.Last().caption);
    EXPECT_EQ("0/0", Zustaende(zv));
}


// A form that cannot show the amount or the account of the order whole: the order is neither
// printed nor paid, and the message names the field.
TEST_F(FormPrinting, AnOrderWhoseNumbersTheFormCannotShowWholeIsNotPaid)
{
    const FeldFall faelle[] = {
        {"Betrag 8 Zeichen", Feld(ZVF_BETRAG, 1200, 400, 8), "Das Feld \"Betrag\" des Formulars \"Schmal\" ist zu schmal"},
        {"Konto 8 Zeichen", Feld(ZVF_EMPF_KONTO, 300, 600, 8), "Das Feld \"Empf\xE4nger Konto\" des Formulars \"Schmal\" ist zu schmal"},
        {"Betrag rechts der Seite", Feld(ZVF_BETRAG, 2300, 400), "Das Feld \"Betrag\" des Formulars \"Schmal\" liegt"},
        {"Betrag unter der Seite", Feld(ZVF_BETRAG, 300, 3200), "Das Feld \"Betrag\" des Formulars \"Schmal\" liegt"},
        {"Betrag links der Seite", Feld(ZVF_BETRAG, -400, 400), "Das Feld \"Betrag\" des Formulars \"Schmal\" liegt"},
        {"Betrag rechtsb\xFCndig bei 15 mm", Feld(ZVF_BETRAG, 150, 400, 0, 0), "Das Feld \"Betrag\" des Formulars \"Schmal\" liegt"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        std::vector<Feld> felder = {Feld(ZVF_EMPF_NAME, 300, 300), Feld(ZVF_BETRAG, 1800, 500, 0, 0), fall.feld};
        SpeichereFormular(ZA_UEBERWEISUNG, "Schmal", felder);
        CZahlungsVerkehr zv(ZA_UEBERWEISUNG, NULL);
        SetzeAbsender(zv);
        zv.m_strFormUeberweisung = "Schmal";
        DruckeIn(zv, m_ausgabe.File("schmal.ps"));
        ASSERT_EQ(1, FuegeEin(zv, {{"Anna", 1234567.89, BK_EUR, "1234567890"}}));
        ErwarteAbgelehnt(zv, "schmal.ps", fall.meldung);
    }
}

// Cheques whose amount the words cannot say (negative, or beyond the words' range) are not
// printed and not paid, also when the check flags lifted the amount limit; they take no
// number, and the cheque after them prints with the next one.
TEST_F(FormPrinting, ChequesWithoutAmountInWordsAreNeitherPrintedNorPaid)
{
    SpeichereFormular(ZA_SCHECK, "Scheck",
                      {Feld(ZVF_EMPF_NAME, 300, 300), Feld(ZVF_BETRAG, 1800, 300, 0, 0),
                       Feld(ZVF_BETRAG_WORTE, 300, 500), Feld(ZVF_SCHECKNR, 1500, 700)});
    CZahlungsVerkehr zv(ZA_SCHECK, NULL);
    SetzeAbsender(zv);
    zv.m_strFormScheck = "Scheck";
    zv.m_strSchecknummer = "99";
    DruckeIn(zv, m_ausgabe.File("scheck.ps"), 0);
    ASSERT_EQ(1, FuegeEinMitFlags(zv, {"Minus", -5}, 0x10));
    ASSERT_EQ(1, FuegeEinMitFlags(zv, {"Riesig", 123456789}, 0x10));
    ASSERT_EQ(1, FuegeEin(zv, {{"Anna", 10}}));
    MessageBoxCatcher boxes(IDYES);
    EXPECT_EQ(0, zv.Bezahle());
    EXPECT_EQ("2/1 2/1 1/0", Zustaende(zv));
    ASSERT_EQ(3u, boxes.Count());
    EXPECT_EQ(0u, boxes.Boxes()[1].text.find("Der Scheck an Minus \xFC" "ber -5,00 kann nicht gedruckt werden"))
        << boxes.Boxes()[1].text;
    EXPECT_EQ(0u, boxes.Boxes()[2].text.find("Der Scheck an Riesig \xFC" "ber 123.456.789,00 kann nicht gedruckt werden"))
        << boxes.Boxes()[2].text;
    EXPECT_EQ("", std::string(Zahlungen(zv)[0]->m_strLfdNummer));
    EXPECT_EQ("99", std::string(Zahlungen(zv)[2]->m_strLfdNummer));
    const std::string seite = m_ausgabe.Read("scheck.ps");
    EXPECT_NE(std::string::npos, seite.find("%%Pages: 1"));
}

// A form that prints nothing of what is paid, and a damaged form file, are refused with a
// message of their own; the order stays open.
TEST_F(FormPrinting, FormsWithoutAmountOrDamagedAreRefusedWithTheirReason)
{
    SpeichereFormular(ZA_UEBERWEISUNG, "Leer", {});
    SpeichereFormular(ZA_UEBERWEISUNG, "Kaputt", {Feld(ZVF_EMPF_NAME, 300, 300), Feld(ZVF_BETRAG, 1800, 300, 0, 0)});
    std::string kaputt;
    for (const std::string& name : m_formulare.Names()) {
        const std::string inhalt = m_formulare.Read(name);
        if (inhalt.find("Kaputt") != std::string::npos && inhalt.size() > 20)
            kaputt = name;
    }
    ASSERT_FALSE(kaputt.empty());
    const std::string inhalt = m_formulare.Read(kaputt);
    m_formulare.Write(kaputt, inhalt.substr(0, inhalt.size() - 20));
    const struct {
        const char* formular;
        const char* meldung;
    } faelle[] = {{"Leer", "hat kein Feld f\xFCr den Betrag und kann nicht gedruckt werden!"},
                  {"Kaputt", "ist besch\xE4" "digt und kann nicht gelesen werden!"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.formular);
        CZahlungsVerkehr zv(ZA_UEBERWEISUNG, NULL);
        SetzeAbsender(zv);
        zv.m_strFormUeberweisung = fall.formular;
        DruckeIn(zv, m_ausgabe.File("seite.ps"));
        ASSERT_EQ(1, FuegeEin(zv, {{"Anna", 10}}));
        MessageBoxCatcher boxes(IDYES);
        EXPECT_EQ(0, zv.Bezahle());
        EXPECT_EQ("0/0", Zustaende(zv));
        ASSERT_EQ(2u, boxes.Count());
        EXPECT_NE(std::string::npos, boxes.Last().text.find(fall.meldung)) << boxes.Last().text;
        EXPECT_FALSE(HatSeite("seite.ps"));
    }
}

// The orders of a group are one print job: a printer whose output is a file keeps a page for
// every paid order.
TEST_F(FormPrinting, AGroupPrintedIntoAFileKeepsEveryPage)
{
    CZahlungsVerkehr zv(ZA_UEBERWEISUNG, NULL);
    SetzeAbsender(zv);
    zv.m_strFormUeberweisung = "Hausbank";
    DruckeIn(zv, m_ausgabe.File("seiten.ps"));
    ASSERT_EQ(3, FuegeEin(zv, {{"Anna", 10}, {"Berta", 20}, {"Carl", 30}}));
    MessageBoxCatcher boxes(IDYES);
    EXPECT_EQ(1, zv.Bezahle());
    EXPECT_EQ("1/0 1/0 1/0", Zustaende(zv));
    const std::string seiten = m_ausgabe.Read("seiten.ps");
    EXPECT_NE(std::string::npos, seiten.find("%%Pages: 3")) << seiten.substr(0, 400);
    EXPECT_NE(std::string::npos, seiten.find("%%Page: 3 3"));
    EXPECT_EQ(std::string::npos, seiten.find("%%Page: 4"));
}

// A printer on the port "FILE:" asks for the file once for the group; cancelling it prints and
// pays nothing, and no file appears.
TEST_F(FormPrinting, CancellingThePrintToFileQuestionPaysNothing)
{
    TempDir aktuell;
    char vorher[MAX_PATH] = "";
    GetCurrentDirectoryA(MAX_PATH, vorher);
    SetCurrentDirectoryA(aktuell.Path().c_str());
    CZahlungsVerkehr zv(ZA_UEBERWEISUNG, NULL);
    SetzeAbsender(zv);
    zv.m_strFormUeberweisung = "Hausbank";
    DruckeIn(zv, "FILE:");
    ASSERT_EQ(3, FuegeEin(zv, {{"Anna", 10}, {"Berta", 20}, {"Carl", 30}}));
    {
        MessageBoxCatcher boxes(IDCANCEL);
        boxes.QueueAnswers({IDYES});
        EXPECT_EQ(0, zv.Bezahle());
        ASSERT_EQ(2u, boxes.Count());
        EXPECT_EQ("Ausdruck in Datei", boxes.Last().caption);
    }
    SetCurrentDirectoryA(vorher);
    EXPECT_EQ("0/0 0/0 0/0", Zustaende(zv));
    EXPECT_EQ(std::vector<std::string>{}, aktuell.Names());
}

// A cheque form whose field for the amount in words is narrower than the words, or whose
// cheque-number field is narrower than the number: the cheque is neither printed nor paid, and
// the message names the field.
TEST_F(FormPrinting, AChequeWhoseWordsOrNumberTheFormWouldCutIsNotPaid)
{
    const FeldFall faelle[] = {
        {"Worte 12 Zeichen", Feld(ZVF_BETRAG_WORTE, 300, 500, 12),
         "Das Feld \"Betrag in Worten\" des Formulars \"Scheck\" ist zu schmal"},
        {"Scheck-Nr. 2 Zeichen", Feld(ZVF_SCHECKNR, 1500, 700, 2),
         "Das Feld \"Scheck-Nr.\" des Formulars \"Scheck\" ist zu schmal"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CZahlungsVerkehr zv(ZA_SCHECK, NULL);
        BereiteSchecksVor(zv, fall.feld, m_ausgabe.File("scheck.ps"));
        zv.m_strSchecknummer = "1234";
        ASSERT_EQ(1, FuegeEin(zv, {{"Anna", 987.65}}));
        ErwarteAbgelehnt(zv, "scheck.ps", fall.meldung);
    }
}

// A cheque form with one field for the amount in words carries the words whole, also when they
// run past the first line of a form with two words fields.
TEST_F(FormPrinting, ASingleWordsFieldCarriesTheWholeWords)
{
    CZahlungsVerkehr zv(ZA_SCHECK, NULL);
    BereiteSchecksVor(zv, Feld(ZVF_BETRAG_WORTE, 300, 500), m_ausgabe.File("scheck.ps"));
    ASSERT_EQ(1, FuegeEin(zv, {{"Anna", 1234567}}));
    MessageBoxCatcher boxes(IDYES);
    EXPECT_EQ(1, zv.Bezahle());
    EXPECT_EQ("1/0", Zustaende(zv));
    const std::string text = Text("scheck.ps");
    EXPECT_NE(std::string::npos, text.find(">>> Eins-Zwei-Drei-Vier-F\xFCnf-Sechs-Sieben <<<")) << text;
}

// The printer cannot complete the job (its output folder is missing): no cheque of it is paid,
// and the user is told which cheque numbers are void.
TEST_F(FormPrinting, AJobThePrinterCannotCompletePaysNothingAndNamesTheVoidCheques)
{
    CZahlungsVerkehr zv(ZA_SCHECK, NULL);
    BereiteSchecksVor(zv, Feld(ZVF_SCHECKNR, 1500, 700), m_ausgabe.File("fehlt\\scheck.ps"));
    zv.m_strSchecknummer = "7";
    ASSERT_EQ(3, FuegeEin(zv, {{"Anna", 10}, {"Berta", 20}, {"Carl", 30}}));
    MessageBoxCatcher boxes(IDYES);
    EXPECT_EQ(0, zv.Bezahle());
    EXPECT_EQ("2/1 2/1 2/1", Zustaende(zv));
    ASSERT_EQ(2u, boxes.Count());
    EXPECT_EQ(0u, boxes.Last().text.find("Der Druckauftrag wurde vom Drucker nicht abgeschlossen.")) << boxes.Last().text;
    EXPECT_NE(std::string::npos, boxes.Last().text.find("Die Schecks mit den Nummern 7, 8, 9 sind ung\xFCltig"))
        << boxes.Last().text;
    EXPECT_EQ("10", std::string(zv.m_strSchecknummer));
}

// In a group job the first and the last order cannot be printed (their amounts are too wide for
// the field): the job goes on without their pages, the order between them is printed and paid
// alone, and the two are neither printed nor paid.
TEST_F(FormPrinting, AGroupJobGoesOnPastOrdersItCannotPrintAtItsStartAndEnd)
{
    SpeichereFormular(ZA_UEBERWEISUNG, "Schmal", {Feld(ZVF_EMPF_NAME, 300, 300), Feld(ZVF_BETRAG, 1200, 400, 8)});
    CZahlungsVerkehr zv(ZA_UEBERWEISUNG, NULL);
    SetzeAbsender(zv);
    zv.m_strFormUeberweisung = "Schmal";
    DruckeIn(zv, m_ausgabe.File("seiten.ps"));
    ASSERT_EQ(3, FuegeEin(zv, {{"Anna", 1234567.89}, {"Berta", 20}, {"Carl", 7654321.09}}));
    MessageBoxCatcher boxes(IDYES);
    EXPECT_EQ(0, zv.Bezahle());
    EXPECT_EQ("2/1 1/0 2/1", Zustaende(zv));
    EXPECT_EQ(3u, boxes.Count());
    const std::string text = Text("seiten.ps");
    EXPECT_NE(std::string::npos, text.find("Berta")) << text;
    EXPECT_NE(std::string::npos, text.find("20,00")) << text;
    EXPECT_EQ(std::string::npos, text.find("Anna")) << text;
    EXPECT_EQ(std::string::npos, text.find("Carl")) << text;
    EXPECT_NE(std::string::npos, m_ausgabe.Read("seiten.ps").find("%%Pages: 1"));
}

// Every form kind, a group whose every order the form refuses (its amount field lies off the
// printable page): no order is paid, and the run leaves no print job open and no output file.
TEST_F(FormPrinting, AGroupWhoseEveryOrderIsRefusedLeavesNoJobOpen)
{
    SpeichereFormular(ZA_UEBERWEISUNG, "Rand", {Feld(ZVF_EMPF_NAME, 300, 300), Feld(ZVF_BETRAG, 2300, 400)});
    const struct {
        const char* gruppe;
        char art;
        CString CZahlungsVerkehr::*formular;
        int slot;
        bool eu;
    } faelle[] = {{"Schecks", ZA_SCHECK, &CZahlungsVerkehr::m_strFormScheck, 0, false},
                  {"\xDC" "berweisungen", ZA_UEBERWEISUNG, &CZahlungsVerkehr::m_strFormUeberweisung, 1, false},
                  {"Lastschriften", ZA_LASTSCHRIFT, &CZahlungsVerkehr::m_strFormLastschrift, 2, false},
                  {"EU-\xDC" "berweisungen", ZA_UEBERWEISUNG, &CZahlungsVerkehr::m_strFormEU, 3, true}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.gruppe);
        CZahlungsVerkehr zv(fall.art, NULL);
        SetzeAbsender(zv);
        zv.*fall.formular = "Rand";
        DruckeIn(zv, m_ausgabe.File("leer.ps"), fall.slot);
        if (fall.eu) {
            for (const char* name : {"Soci\xE9t\xE9 SA", "Banque SA"}) {
                CZahlungsSatz eu(ZA_UEBERWEISUNG, LAND_DEUTSCHLAND);
                eu.SetSatzEU(name, "", "FR1420041010050500013M02606", "PSSTFRPPXXX", 100, BK_EUR, "Rechnung", "",
                             ZVK_TEXTKEY_EU);
                ASSERT_EQ(1, zv.InsertZahlung(&eu));
            }
        } else {
            ASSERT_EQ(2, FuegeEin(zv, {{"Anna", 10}, {"Berta", 20}}));
        }
        const int offen = FilePrinter::OpenJobs();
        MessageBoxCatcher boxes(IDYES);
        EXPECT_EQ(0, zv.Bezahle());
        EXPECT_EQ("2/1 2/1", Zustaende(zv));
        ASSERT_EQ(3u, boxes.Count());
        EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find(fall.gruppe)) << boxes.Boxes()[0].text;
        EXPECT_EQ(offen, FilePrinter::OpenJobs());
        EXPECT_EQ(std::vector<std::string>{}, m_ausgabe.Names());
    }
}

// Three cheques from 100; the form refuses the second before its page begins (its amount in
// words is longer than the field): it takes no number, the third is printed as 101, and 102 is
// the next number.
TEST_F(FormPrinting, AChequeRefusedBeforeItsPageLeavesItsNumberToTheNext)
{
    CZahlungsVerkehr zv(ZA_SCHECK, NULL);
    SpeichereFormular(ZA_SCHECK, "Scheck",
                      {Feld(ZVF_EMPF_NAME, 300, 300), Feld(ZVF_BETRAG, 1800, 300, 0, 0),
                       Feld(ZVF_BETRAG_WORTE, 300, 500, 25), Feld(ZVF_SCHECKNR, 1500, 700)});
    SetzeAbsender(zv);
    zv.m_strFormScheck = "Scheck";
    zv.m_strSchecknummer = "100";
    DruckeIn(zv, m_ausgabe.File("schecks.ps"), 0);
    ASSERT_EQ(3, FuegeEin(zv, {{"Anna", 10}, {"Berta", 1234567}, {"Carl", 20}}));
    MessageBoxCatcher boxes(IDYES);
    EXPECT_EQ(0, zv.Bezahle());
    EXPECT_EQ("1/0 2/1 1/0", Zustaende(zv));
    ASSERT_EQ(2u, boxes.Count());
    EXPECT_NE(std::string::npos, boxes.Last().text.find("\"Betrag in Worten\"")) << boxes.Last().text;
    EXPECT_EQ("100", std::string(Zahlungen(zv)[0]->m_strLfdNummer));
    EXPECT_EQ("", std::string(Zahlungen(zv)[1]->m_strLfdNummer));
    EXPECT_EQ("101", std::string(Zahlungen(zv)[2]->m_strLfdNummer));
    EXPECT_EQ("102", std::string(zv.m_strSchecknummer));
    const std::string text = Text("schecks.ps");
    EXPECT_NE(std::string::npos, text.find("100")) << text;
    EXPECT_NE(std::string::npos, text.find("101")) << text;
    EXPECT_EQ(std::string::npos, text.find("102")) << text;
    EXPECT_NE(std::string::npos, m_ausgabe.Read("schecks.ps").find("%%Pages: 2"));
}
}

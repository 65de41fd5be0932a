// Print runs on the module's own forms and Wine's file printer, with pages the printer spoils,
// jobs it does not complete, printers that fail at the start and questions the user declines:
// each order ends paid with exactly one page, or unpaid and named to the user; the run's answer
// and fault flag tell what happened.
#include "FormularVerzeichnis.h"
#include "PostScriptText.h"
#include "TempDir.h"
#include "engine/ZvkBetrag.h"
#include "engine/ZvkFormularDruck.h"
#include "engine/forms/ZvFeldList.h"
#include "engine/forms/ZvFormularFile.h"
#include "engine/forms/ZvItem.h"
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <thread>

namespace {

// The module's own print forms, with the printer spoiling the pages of the named receivers
// after they went to the printer (so that they are in the output file).
class SpoilingForms : public CZvkFormularDruck {
public:
    CString Waehle(const CZahlungsVerkehr& zv, const CString& name) override
    {
        CZvFormularFile dialog(zv.GetZahlungsArt(), zv.GetLand());
        return dialog.FindFormular(name) > 0 ? dialog.m_strPfad : CString();
    }
    int Lade(const CZahlungsVerkehr& zv, const CString& pfad) override
    {
        m_formular.reset(new CZvFeldList());
        if (m_formular->Load(pfad) != 0)
            return ZVK_FORMULAR_FEHLT;
        m_formular->SetAbsender(zv.m_strAbsName, zv.m_strAbsKonto, zv.m_lAbsBLZ, zv.m_strAbsBank, zv.m_strAbsName2,
                                zv.m_strAbsIBAN);
        m_formular->SetFont(zv.m_strFontNormal, zv.m_nFontNormalStil, zv.m_nFontNormalGroesse, 0);
        m_formular->SetFont(zv.m_strFontOCR, zv.m_nFontOCRStil, zv.m_nFontOCRGroesse, 1);
        return ZVK_FORMULAR_GELADEN;
    }
    bool Beginne(HGLOBAL n, HGLOBAL m) override { return m_formular->BeginneDruck(n, m) == 1; }
    int Drucke(CZahlungsSatz& satz) override
    {
        if (keinDokument.count(std::string(satz.m_strName1)))
            return ZVF_SEITE_KEIN_DRUCK;
        m_formular->SetZahlungsSatz(&satz);
        const int seite = m_formular->DruckeSeite();
        if (seite == ZVF_SEITE_GEDRUCKT &&
            (verdorben.count(std::string(satz.m_strName1)) || satz.GetBetragKennung() == verdorbeneWaehrung))
            return ZVF_SEITE_VERDORBEN;
        return seite;
    }
    bool Beende() override { return m_formular->BeendeDruck() == 1; }
    std::set<std::string> verdorben;
    // The printer takes no document for the pages of these receivers.
    std::set<std::string> keinDokument;
    // The pages of the orders in this currency are spoiled too.
    short verdorbeneWaehrung = 0;

private:
    std::unique_ptr<CZvFeldList> m_formular;
};

struct DruckLauf {
    int ergebnis = -1;
    std::vector<CaughtBox> boxes;
};

class PrintRunLedger : public FormularVerzeichnis {
protected:
    void SetUp() override
    {
        FormularVerzeichnis::SetUp();
        if (HasFatalFailure())
            return;
        for (char art : {ZA_SCHECK, ZA_UEBERWEISUNG, ZA_LASTSCHRIFT}) {
            std::vector<Feld> felder = {Feld(ZVF_EMPF_NAME, 300, 400), Feld(ZVF_BETRAG, 1800, 400, 0, 0)};
            if (art == ZA_SCHECK)
                felder.push_back(Feld(ZVF_SCHECKNR, 1500, 700));
            SpeichereFormular(art, "Form", felder);
        }
    }

    // Every slot prints into a file of its own for run `lauf` (or into a missing folder).
    void Drucker(CZahlungsVerkehr& zv, int lauf, bool ordnerFehlt = false, int ohneDrucker = -1)
    {
        for (int slot = 0; slot < 4; ++slot) {
            for (HGLOBAL* handle : {&zv.m_hDevNames[slot], &zv.m_hDevMode[slot]}) {
                if (*handle)
                    GlobalFree(*handle);
                *handle = NULL;
            }
            DeleteFileA(m_ausgabe.File("r" + std::to_string(lauf) + "s" + std::to_string(slot) + ".ps").c_str());
            if (slot == ohneDrucker)
                continue;
            const std::string name = "r" + std::to_string(lauf) + "s" + std::to_string(slot) + ".ps";
            DeleteFileA(m_ausgabe.File(name).c_str());
            zv.m_hDevNames[slot] = FilePrinter::DevNames(m_ausgabe.File(ordnerFehlt ? "fehlt\\" + name : name));
            zv.m_hDevMode[slot] = FilePrinter::DevMode();
        }
    }

    void Vorbereite(CZahlungsVerkehr& zv)
    {
        SetzeAbsender(zv);
        zv.SetFormularDruck(&m_druck);
        zv.m_strFormScheck = zv.m_strFormUeberweisung = zv.m_strFormLastschrift = zv.m_strFormEU = "Form";
        zv.m_strSchecknummer = "500";
    }

    static void Eu(CZahlungsVerkehr& zv, const char* name, double betrag)
    {
        if (betrag == 0) {
            FuegeUngeprueftEin(zv, {name, 0, BK_EUR, "12345", "13000"}, LAND_DEUTSCHLAND);
            Zahlungen(zv).back()->SetCheckFlag(CF_NULLBETRAG);
            return;
        }
        CZahlungsSatz eu(ZA_UEBERWEISUNG, LAND_DEUTSCHLAND);
        eu.SetSatzEU(name, "", "FR1420041010050500013M02606", "PSSTFRPPXXX", betrag, BK_EUR, "Rechnung", "",
                     ZVK_TEXTKEY_EU);
        ASSERT_EQ(1, zv.InsertZahlung(&eu));
    }

    // Runs Bezahle, answering "No" to the printer question of the groups named in `nein`.
    DruckLauf Bezahle(CZahlungsVerkehr& zv, const std::set<std::string>& nein = {})
    {
        DruckLauf lauf;
        MessageBoxCatcher boxes(IDOK);
        boxes.AnswerBy([&](const std::string& text, const std::set<int>& buttons) {
            if (!buttons.count(IDYES))
                return IDOK;
            for (const std::string& gruppe : nein)
                if (text.find("der " + gruppe + " bereit") != std::string::npos)
                    return IDNO;
            return IDYES;
        });
        lauf.ergebnis = zv.Bezahle();
        lauf.boxes = boxes.Boxes();
        return lauf;
    }

    // How many pages of the run's output files name each receiver.
    std::map<std::string, int> Seiten(int lauf)
    {
        std::map<std::string, int> seiten;
        for (int slot = 0; slot < 4; ++slot) {
            const std::string name = "r" + std::to_string(lauf) + "s" + std::to_string(slot) + ".ps";
            if (GetFileAttributesA(m_ausgabe.File(name).c_str()) == INVALID_FILE_ATTRIBUTES)
                continue;
            std::string fehler;
            for (const std::string& zeile : PostScriptText(m_ausgabe.File(name), &fehler)) {
                const size_t ende = zeile.find_first_of(" ", zeile.find_first_not_of(' '));
                const size_t anfang = zeile.find_first_not_of(' ');
                if (anfang != std::string::npos)
                    ++seiten[zeile.substr(anfang, ende == std::string::npos ? ende : ende - anfang)];
            }
            EXPECT_TRUE(fehler.empty()) << fehler;
        }
        return seiten;
    }

    // The ledger's check of one run over the orders open before it (`offen`, by receiver):
    // a paid order has exactly one page (none for amount 0) and is not called unpaid; an unpaid
    // order is named with its amount in a box (a page of it only with the word to destroy it),
    // unless the user declined its group's question; the answer and the fault flag tell the run.
    void Pruefe(const CZahlungsVerkehr& zv, const DruckLauf& lauf, int nummer, const std::set<std::string>& offen,
                const std::set<std::string>& abgelehnt = {})
    {
        std::map<std::string, int> seiten = Seiten(nummer);
        bool allePaid = true, nurNull = true, eineBezahlt = false;
        for (CZahlungsSatz* satz : Zahlungen(zv)) {
            const std::string name(satz->m_strName1);
            if (!offen.count(name))
                continue;
            SCOPED_TRACE(name);
            const std::string zeile = "\n" + name + ", " + std::string(FormatBetrag(satz->GetBetrag(), 2));
            std::string nennung;
            for (const CaughtBox& box : lauf.boxes)
                if (box.text.find(zeile) != std::string::npos)
                    nennung = box.text;
            const int n = seiten[name];
            if (satz->m_nStatus == ZVK_STATUS_BEZAHLT) {
                eineBezahlt = true;
                nurNull = nurNull && satz->GetBetrag() == 0;
                EXPECT_EQ(satz->GetBetrag() == 0 ? 0 : 1, n);
                EXPECT_EQ("", nennung);
                continue;
            }
            allePaid = false;
            if (abgelehnt.count(name)) {
                EXPECT_EQ(0, n);
                continue;
            }
            EXPECT_NE("", nennung) << "unpaid order not named";
            if (n > 0) {
                EXPECT_TRUE(nennung.find("Vernichten") != std::string::npos ||
                            nennung.find("ung\xFCltig") != std::string::npos)
                    << nennung;
            }
            EXPECT_LE(n, 1);
        }
        EXPECT_EQ(allePaid ? 1 : 0, lauf.ergebnis);
        const int flag = !allePaid ? ZVK_FEHLER_LAUF : (eineBezahlt && nurNull) ? ZVK_FEHLER_NUR_NULLBETRAEGE
                                                                               : ZVK_FEHLER_KEINER;
        EXPECT_EQ(flag, zv.GetFehler());
    }

    static std::set<std::string> Namen(const CZahlungsVerkehr& zv)
    {
        std::set<std::string> namen;
        for (CZahlungsSatz* satz : Zahlungen(zv))
            if (satz->ReadyToPay())
                namen.insert(std::string(satz->m_strName1));
        return namen;
    }

    static std::string Texte(const DruckLauf& lauf)
    {
        std::string texte;
        for (const CaughtBox& box : lauf.boxes)
            texte += "[" + box.text + "]\n";
        return texte;
    }

    // The orders the run left failed are opened again and paid, with a printer that spoils
    // nothing, in run 2; every order of the list ends paid.
    void BezahleOffeneNochmals(CZahlungsVerkehr& zv)
    {
        for (CZahlungsSatz* satz : Zahlungen(zv))
            if (satz->m_nStatus != ZVK_STATUS_BEZAHLT) {
                satz->m_nStatus = ZVK_STATUS_OFFEN;
                satz->m_nFehler = 0;
            }
        m_druck.verdorben.clear();
        Drucker(zv, 2);
        const std::set<std::string> offen = Namen(zv);
        const DruckLauf lauf = Bezahle(zv);
        SCOPED_TRACE(Texte(lauf));
        Pruefe(zv, lauf, 2, offen);
        for (CZahlungsSatz* satz : Zahlungen(zv))
            EXPECT_EQ(ZVK_STATUS_BEZAHLT, satz->m_nStatus) << satz->m_strName1;
    }

    SpoilingForms m_druck;
    TempDir m_ausgabe;
};

// Transfers, debits and cheques with the printer spoiling one, several, the last or every page,
// a zero order among them; then the orders left open are paid in a second run.
TEST_F(PrintRunLedger, SpoiledPagesInEveryKind)
{
    const std::vector<std::set<std::string>> faelle = {
        {"Berta"}, {"Anna", "Carl"}, {"Dora"}, {"Anna", "Berta", "Carl", "Dora"}};
    for (char art : {ZA_UEBERWEISUNG, ZA_LASTSCHRIFT, ZA_SCHECK}) {
        for (const auto& fall : faelle) {
            SCOPED_TRACE(std::to_string((int)art) + " " + std::to_string(fall.size()) + " " + *fall.begin());
            CZahlungsVerkehr zv(art, NULL);
            Vorbereite(zv);
            Drucker(zv, 1);
            ASSERT_EQ(2, FuegeEin(zv, {{"Anna", 10}, {"Berta", 20}}));
            ASSERT_EQ(1, FuegeEinMitFlags(zv, {"Nulla", 0}, CF_NULLBETRAG));
            ASSERT_EQ(2, FuegeEin(zv, {{"Carl", 30.5}, {"Dora", 40}}));
            m_druck.verdorben = fall;
            const std::set<std::string> offen = Namen(zv);
            const DruckLauf lauf = Bezahle(zv);
            Pruefe(zv, lauf, 1, offen);
            SCOPED_TRACE(Texte(lauf));
            BezahleOffeneNochmals(zv);
            if (art == ZA_SCHECK) {
                std::set<std::string> nummern;
                for (CZahlungsSatz* satz : Zahlungen(zv))
                    if (satz->GetBetrag() != 0) {
                        EXPECT_TRUE(nummern.insert(std::string(satz->m_strLfdNummer)).second) << satz->m_strLfdNummer;
                    }
            }
        }
    }
}

// Transfers and EU transfers (with zero orders and two currencies): the transfers' group fails
// in every way (a page spoiled, the last page spoiled, the job not completed, no printer, the
// question declined); the EU group is named and left open; a second run pays what is open.
TEST_F(PrintRunLedger, AGroupAfterAFailedGroup)
{
    enum { SEITE, LETZTE, JOB, KEIN_DRUCKER, NEIN, EU_SEITE, EU_NEIN, EU_JOB };
    for (int fall : {SEITE, LETZTE, JOB, KEIN_DRUCKER, NEIN, EU_SEITE, EU_NEIN, EU_JOB}) {
        SCOPED_TRACE(fall);
        CZahlungsVerkehr zv(ZA_UEBERWEISUNG, NULL);
        Vorbereite(zv);
        Drucker(zv, 1, fall == JOB || fall == EU_JOB, fall == KEIN_DRUCKER ? 1 : -1);
        ASSERT_EQ(2, FuegeEin(zv, {{"Anna", 10, BK_DEM}, {"Berta", 20}}));
        ASSERT_EQ(1, FuegeEinMitFlags(zv, {"Nulla", 0}, CF_NULLBETRAG));
        Eu(zv, "Socie", 100);
        Eu(zv, "Nullo", 0);
        Eu(zv, "Banque", 55.5);
        ASSERT_EQ(6u, Zahlungen(zv).size());
        m_druck.verdorben = fall == SEITE ? std::set<std::string>{"Anna"}
                            : fall == LETZTE ? std::set<std::string>{"Berta"}
                            : fall == EU_SEITE ? std::set<std::string>{"Banque"}
                                               : std::set<std::string>{};
        std::set<std::string> nein;
        if (fall == NEIN)
            nein.insert("\xDC" "berweisungen");
        if (fall == EU_NEIN)
            nein.insert("EU-\xDC" "berweisungen");
        const std::set<std::string> offen = Namen(zv);
        const std::set<std::string> abgelehnt =
            fall == NEIN ? std::set<std::string>{"Anna", "Berta", "Nulla"}
            : fall == EU_NEIN ? std::set<std::string>{"Socie", "Nullo", "Banque"}
            : fall == KEIN_DRUCKER ? std::set<std::string>{"Anna", "Berta", "Nulla"}
                                    : std::set<std::string>{};
        const DruckLauf lauf = Bezahle(zv, nein);
        SCOPED_TRACE(Texte(lauf));
        Pruefe(zv, lauf, 1, offen, abgelehnt);

        BezahleOffeneNochmals(zv);
    }
}

// The printer takes no document for a page in the middle of a group (transfers, debits,
// cheques): the pages before it are paid, that order and those after it stay open and each is
// named; they were left open without a word. A second run pays them.
TEST_F(PrintRunLedger, OrdersAfterAPageWithoutDocumentAreNamed)
{
    for (char art : {ZA_UEBERWEISUNG, ZA_LASTSCHRIFT, ZA_SCHECK}) {
        SCOPED_TRACE((int)art);
        CZahlungsVerkehr zv(art, NULL);
        Vorbereite(zv);
        Drucker(zv, 1);
        ASSERT_EQ(3, FuegeEin(zv, {{"Anna", 10}, {"Berta", 20}, {"Carl", 30}}));
        m_druck.keinDokument = {"Berta"};
        const std::set<std::string> offen = Namen(zv);
        const DruckLauf lauf = Bezahle(zv);
        SCOPED_TRACE(Texte(lauf));
        EXPECT_EQ("1/0 0/0 0/0", Zustaende(zv));
        Pruefe(zv, lauf, 1, offen);
        m_druck.keinDokument.clear();
        BezahleOffeneNochmals(zv);
    }
}

// Cheques whose job the printer does not complete, with a spoiled page among them: every number
// sent is void and named; the second run gives new numbers and no number twice.
TEST_F(PrintRunLedger, ChequesOfAnUncompletedJobWithASpoiledPage)
{
    CZahlungsVerkehr zv(ZA_SCHECK, NULL);
    Vorbereite(zv);
    Drucker(zv, 1, true);
    ASSERT_EQ(3, FuegeEin(zv, {{"Anna", 10}, {"Berta", 20}, {"Carl", 30}}));
    Zahlungen(zv)[2]->SetLfdNummer("7000");
    m_druck.verdorben = {"Berta"};
    const std::set<std::string> offen = Namen(zv);
    const DruckLauf lauf = Bezahle(zv);
    SCOPED_TRACE(Texte(lauf));
    Pruefe(zv, lauf, 1, offen);
    ASSERT_FALSE(lauf.boxes.empty());
    EXPECT_NE(std::string::npos, lauf.boxes.back().text.find("Nummern 500, 501, 7000 sind")) << lauf.boxes.back().text;
}

// The host's own call for one group sets the fault flag of that call. A group of zero orders
// only is told with flag 2; a group that then prints a paid transfer kept flag 2 (only zero
// amounts), and after a run the user broke off a group that printed a paid transfer kept flag
// 1 (the run failed): a host that trusts the flag does not send a form that paid its order.
TEST_F(PrintRunLedger, TheFaultFlagOfTheHostsGroupCallTellsOfThatCall)
{
    for (bool abgebrochen : {false, true}) {
        SCOPED_TRACE(abgebrochen);
        CZahlungsVerkehr zv(ZA_UEBERWEISUNG, NULL);
        Vorbereite(zv);
        Drucker(zv, 1);
        ASSERT_EQ(1, FuegeEin(zv, {{"Carl", 10}}));
        ASSERT_EQ(1, FuegeEinMitFlags(zv, {"Nulla", 0}, CF_NULLBETRAG));
        ASSERT_EQ(1, FuegeEin(zv, {{"Anna", 25}}));
        if (abgebrochen) {
            MessageBoxCatcher boxes(IDNO);
            EXPECT_EQ(0, zv.Bezahle());
            EXPECT_EQ(ZVK_FEHLER_LAUF, zv.GetFehler());
        }
        const struct {
            size_t index;
            const char* zustaende;
            char fehler;
        } schritte[] = {{1, "0/0 1/0 0/0", ZVK_FEHLER_NUR_NULLBETRAEGE}, {2, "0/0 1/0 1/0", ZVK_FEHLER_KEINER}};
        for (const auto& schritt : schritte) {
            if (abgebrochen && schritt.index == 1)
                continue;
            SCOPED_TRACE(schritt.index);
            CObList gruppe;
            gruppe.AddTail(Zahlungen(zv)[schritt.index]);
            MessageBoxCatcher boxes(IDYES);
            EXPECT_EQ(1, zv.InternalBezahlePerFormular("\xDC" "berweisungen", "Form", zv.m_hDevNames[1],
                                                       zv.m_hDevMode[1], &gruppe));
            EXPECT_EQ(abgebrochen ? "0/0 0/0 1/0" : schritt.zustaende, Zustaende(zv));
            EXPECT_EQ(schritt.fehler, zv.GetFehler());
        }
    }
}

// A DM transfer and a euro transfer of the same receiver and amount; the printer spoils the DM
// one's page. The box names the unpaid order with its currency, so that the user can tell it
// from the paid one; both read "Anna, 10,00".
TEST_F(PrintRunLedger, AnUnpaidOrderIsNamedWithItsCurrency)
{
    CZahlungsVerkehr zv(ZA_UEBERWEISUNG, NULL);
    Vorbereite(zv);
    Drucker(zv, 1);
    ASSERT_EQ(2, FuegeEin(zv, {{"Anna", 10, BK_EUR}, {"Anna", 10, BK_DEM}}));
    m_druck.verdorbeneWaehrung = BK_DEM;
    const DruckLauf lauf = Bezahle(zv);
    EXPECT_EQ("1/0 2/1", Zustaende(zv));
    ASSERT_EQ(2u, lauf.boxes.size());
    const std::string& text = lauf.boxes.back().text;
    const size_t zeile = text.find("\nAnna, 10,00");
    ASSERT_NE(std::string::npos, zeile) << text;
    const std::string genannt = text.substr(zeile + 1, text.find('\n', zeile + 1) - zeile - 1);
    EXPECT_NE(std::string::npos, genannt.find(std::string(GetCurrencyString(BK_DEM)))) << genannt;
}

}

namespace {

// Every page printed, the job never completed.
class UnfertigeFormulare : public CZvkFormularDruck {
public:
    CString Waehle(const CZahlungsVerkehr&, const CString& name) override { return name; }
    int Lade(const CZahlungsVerkehr&, const CString&) override { return ZVK_FORMULAR_GELADEN; }
    bool Beginne(HGLOBAL, HGLOBAL) override { return true; }
    int Drucke(CZahlungsSatz&) override { return ZVF_SEITE_GEDRUCKT; }
    bool Beende() override { return false; }
};

// A job of 80 transfers the printer did not complete: the box that names them fits the screen
// and its button can be reached.
TEST(PrintRunBox, TheBoxNamingManyUnpaidOrdersFitsTheScreen)
{
    UnfertigeFormulare druck;
    CZahlungsVerkehr zv(ZA_UEBERWEISUNG, NULL);
    SetzeAbsender(zv);
    zv.SetFormularDruck(&druck);
    zv.m_strFormUeberweisung = "Form";
    std::vector<std::string> namen;
    for (int i = 0; i < 80; ++i)
        namen.push_back("Empfaenger" + std::to_string(i));
    std::vector<Auftrag> auftraege;
    for (const std::string& name : namen)
        auftraege.push_back({name.c_str(), 10.0});
    ASSERT_EQ(80, FuegeEin(zv, auftraege));
    RECT box = {}, knopf = {};
    MessageBoxCatcher boxes(IDOK);
    boxes.AnswerBy([&](const std::string&, const std::set<int>& buttons) {
        if (buttons.count(IDYES))
            return IDYES;
        HWND fenster = GetActiveWindow();
        GetWindowRect(fenster, &box);
        HWND ok = GetDlgItem(fenster, IDOK);
        if (ok)
            GetWindowRect(ok, &knopf);
        return IDOK;
    });
    EXPECT_EQ(0, zv.Bezahle());
    ASSERT_EQ(2u, boxes.Count());
    EXPECT_NE(std::string::npos, boxes.Last().text.find("\nEmpfaenger79, 10,00")) << boxes.Last().text;
    const int hoehe = GetSystemMetrics(SM_CYSCREEN);
    EXPECT_GT(knopf.bottom, 0);
    EXPECT_LE(knopf.bottom, hoehe) << "box " << box.top << ".." << box.bottom << " screen " << hoehe;
    EXPECT_LE(box.bottom - box.top, hoehe);
}

}

namespace {

// Two executors on the module's own forms, the second paying a transfer on another thread
// while the first's cheque job is open (its user reads the box about a cheque it cannot print).
// Each run prints its own job: the cheques before and after the box are printed and paid on the
// first printer. Both runs shared one loaded form and job: the second run's took the first's
// away, so the first run's cheques failed or stayed open ("Es kann kein Drucker initialisiert
// werden!") though its printer was fine.
TEST_F(PrintRunLedger, TwoExecutorsPrintingAtOnceEachPrintTheirOwnJob)
{
    CZahlungsVerkehr schecks(ZA_SCHECK, NULL);
    SetzeAbsender(schecks);
    schecks.m_strFormScheck = "Form";
    schecks.m_strSchecknummer = "500";
    Drucker(schecks, 1);
    ASSERT_EQ(1, FuegeEin(schecks, {{"Anna", 10}}));
    ASSERT_EQ(1, FuegeEinMitFlags(schecks, {"Minus", -5}, 0x10));
    ASSERT_EQ(1, FuegeEin(schecks, {{"Carl", 30}}));
    std::string zweiteZustaende;
    int zweitesErgebnis = -1;
    auto zweiterLauf = [&] {
        CZahlungsVerkehr zv(ZA_UEBERWEISUNG, NULL);
        SetzeAbsender(zv);
        zv.m_strFormUeberweisung = "Form";
        Drucker(zv, 2);
        FuegeEin(zv, {{"Berta", 20}});
        MessageBoxCatcher boxes(IDYES);
        zweitesErgebnis = zv.Bezahle();
        zweiteZustaende = Zustaende(zv);
    };
    MessageBoxCatcher boxes(IDOK);
    boxes.AnswerBy([&](const std::string& text, const std::set<int>& buttons) {
        if (text.find("Der Scheck an Minus") == 0) {
            std::thread zweiter(zweiterLauf);
            zweiter.join();
        }
        return buttons.count(IDYES) ? IDYES : IDOK;
    });
    EXPECT_EQ(0, schecks.Bezahle());
    std::string texte;
    for (const CaughtBox& box : boxes.Boxes())
        texte += "[" + box.text + "]\n";
    EXPECT_EQ("1/0 2/1 1/0", Zustaende(schecks)) << texte;
    EXPECT_EQ(1, zweitesErgebnis);
    EXPECT_EQ("1/0", zweiteZustaende);
    std::map<std::string, int> seiten = Seiten(1);
    EXPECT_EQ(1, seiten["Anna"]);
    EXPECT_EQ(1, seiten["Carl"]);
    EXPECT_EQ(1, Seiten(2)["Berta"]);
}

}

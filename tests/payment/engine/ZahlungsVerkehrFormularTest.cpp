// The form road: groups and their questions, cheque numbers, zero orders and failed prints.
#include "ZahlungsVerkehrSupport.h"
#include "MessageBoxCatcher.h"
#include "engine/ZvkFormularDruck.h"
#include <gtest/gtest.h>
#include <algorithm>

namespace {

// Print forms that record what they are asked; a form named "fehlt" is not found, the page of
// the receiver named in scheitertFuer is spoiled, the receivers named in abgelehnt are
// refused before the page began, with ohneDokument the printer takes no document, and with
// jobScheitert the printer does not complete the job. Begun and ended jobs are counted.
class AufzeichnendeFormulare : public CZvkFormularDruck {
public:
    CString Waehle(const CZahlungsVerkehr&, const CString& name) override
    {
        aufrufe.push_back("Waehle " + std::string(name));
        return "C:\\Formulare\\" + name + ".frm";
    }
    int Lade(const CZahlungsVerkehr& zv, const CString& pfad) override
    {
        aufrufe.push_back("Lade " + std::string(pfad) + " " + std::string(zv.m_strAbsName));
        return pfad.Find("fehlt") >= 0 ? ZVK_FORMULAR_FEHLT : ZVK_FORMULAR_GELADEN;
    }
    bool Beginne(HGLOBAL, HGLOBAL) override
    {
        ++begonnen;
        return true;
    }
    int Drucke(CZahlungsSatz& satz) override
    {
        aufrufe.push_back("Drucke " + std::string(satz.m_strName1) + " " + std::string(satz.m_strLfdNummer));
        const std::string name(satz.m_strName1);
        if (ohneDokument)
            return ZVF_SEITE_KEIN_DRUCK;
        return name == scheitertFuer ? ZVF_SEITE_VERDORBEN
               : std::count(abgelehnt.begin(), abgelehnt.end(), name) ? ZVF_SEITE_ABGELEHNT
                                       : ZVF_SEITE_GEDRUCKT;
    }
    bool Beende() override
    {
        ++beendet;
        return !jobScheitert;
    }
    std::vector<std::string> aufrufe;
    std::string scheitertFuer;
    std::vector<std::string> abgelehnt;
    bool jobScheitert = false;
    bool ohneDokument = false;
    int begonnen = 0;
    int beendet = 0;
};

class FormRoad : public ::testing::Test {
protected:
    void Vorbereite(CZahlungsVerkehr& zv)
    {
        SetzeAbsender(zv);
        zv.SetFormularDruck(&m_formulare);
        zv.m_strFormScheck = "Scheck";
        zv.m_strFormUeberweisung = "Ueberweisung";
        zv.m_strFormEU = "EU";
    }

    AufzeichnendeFormulare m_formulare;
};

// Three cheques from number 99: the orders get 99, 100 and 101, the executor keeps 102; an
// order with a number of its own keeps it and still advances the counter.
TEST_F(FormRoad, ChequesTakeAndAdvanceTheChequeNumber)
{
    CZahlungsVerkehr zv(ZA_SCHECK, NULL);
    Vorbereite(zv);
    zv.m_strSchecknummer = "99";
    ASSERT_EQ(4, FuegeEin(zv, {{"Anna", 10}, {"Berta", 20}, {"Carl", 30}, {"Dora", 40}}));
    Zahlungen(zv)[2]->SetLfdNummer("5000");
    MessageBoxCatcher boxes(IDYES);
    EXPECT_EQ(1, zv.Bezahle());
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("Ist der Drucker f\xFCr den Ausdruck der Schecks bereit?", boxes.Last().text);
    EXPECT_EQ((std::vector<std::string>{"Waehle Scheck", "Lade C:\\Formulare\\Scheck.frm Firma Muster GmbH",
                                        "Drucke Anna 99", "Drucke Berta 100", "Drucke Carl 5000", "Drucke Dora 102"}),
              m_formulare.aufrufe);
    EXPECT_EQ("103", std::string(zv.m_strSchecknummer));
    EXPECT_EQ("1/0 1/0 1/0 1/0", Zustaende(zv));
}

// Transfers and EU transfers of one list are printed as two groups, each on its own form.
TEST_F(FormRoad, TransfersAndEuTransfersArePrintedAsTwoGroups)
{
    CZahlungsVerkehr zv(ZA_UEBERWEISUNG, NULL);
    Vorbereite(zv);
    CZahlungsSatz eu(ZA_UEBERWEISUNG, LAND_DEUTSCHLAND);
    eu.SetSatzEU("Soci\xE9t\xE9 SA", "", "FR1420041010050500013M02606", "PSSTFRPPXXX", 100, BK_EUR, "Rechnung", "",
                 ZVK_TEXTKEY_EU);
    ASSERT_EQ(1, zv.InsertZahlung(&eu));
    ASSERT_EQ(1, FuegeEin(zv, {{"Anna", 10}}));
    MessageBoxCatcher boxes(IDYES);
    EXPECT_EQ(1, zv.Bezahle());
    ASSERT_EQ(2u, boxes.Count());
    EXPECT_EQ("Ist der Drucker f\xFCr den Ausdruck der \xDC" "berweisungen bereit?", boxes.Boxes()[0].text);
    EXPECT_EQ("Ist der Drucker f\xFCr den Ausdruck der EU-\xDC" "berweisungen bereit?", boxes.Boxes()[1].text);
    EXPECT_EQ("Waehle Ueberweisung", m_formulare.aufrufe[0]);
    EXPECT_EQ("Waehle EU", m_formulare.aufrufe[3]);
    EXPECT_EQ("1/0 1/0", Zustaende(zv));
}

TEST_F(FormRoad, PrinterNotReadyLeavesTheOrdersOpen)
{
    CZahlungsVerkehr zv(ZA_UEBERWEISUNG, NULL);
    Vorbereite(zv);
    ASSERT_EQ(1, FuegeEin(zv, {{"Anna", 10}}));
    MessageBoxCatcher boxes(IDNO);
    EXPECT_EQ(0, zv.Bezahle());
    EXPECT_EQ("0/0", Zustaende(zv));
    EXPECT_TRUE(m_formulare.aufrufe.empty());
    EXPECT_EQ(ZVK_FEHLER_LAUF, zv.GetFehler());
}

TEST_F(FormRoad, MissingFormIsReported)
{
    CZahlungsVerkehr zv(ZA_UEBERWEISUNG, NULL);
    Vorbereite(zv);
    zv.m_strFormUeberweisung = "fehlt";
    ASSERT_EQ(1, FuegeEin(zv, {{"Anna", 10}}));
    MessageBoxCatcher boxes(IDYES);
    EXPECT_EQ(0, zv.Bezahle());
    ASSERT_EQ(2u, boxes.Count());
    EXPECT_EQ("Das Formular wurde nicht gefunden!", boxes.Last().text);
    EXPECT_EQ("0/0", Zustaende(zv));
}

// The cheque numbers printed by the recorded calls, in order.
std::vector<std::string> GedruckteNummern(const std::vector<std::string>& aufrufe, const std::string& ohne)
{
    std::vector<std::string> nummern;
    for (const std::string& aufruf : aufrufe)
        if (aufruf.compare(0, 7, "Drucke ") == 0 && aufruf.find(ohne) == std::string::npos)
            nummern.push_back(aufruf.substr(aufruf.rfind(' ') + 1));
    return nummern;
}

// Five cheques from 99, the printer fails on the third page: the spoiled number 101 is not
// printed again, neither on the next cheque nor on the failed order when it is paid again.
TEST_F(FormRoad, ASpoiledChequeNumberIsNeverPrintedAgain)
{
    CZahlungsVerkehr zv(ZA_SCHECK, NULL);
    Vorbereite(zv);
    zv.m_strSchecknummer = "99";
    ASSERT_EQ(5, FuegeEin(zv, {{"Anna", 10}, {"Berta", 20}, {"Carl", 30}, {"Dora", 40}, {"Emil", 50}}));
    m_formulare.scheitertFuer = "Carl";
    {
        MessageBoxCatcher boxes(IDYES);
        EXPECT_EQ(0, zv.Bezahle());
    }
    EXPECT_EQ("1/0 1/0 2/1 1/0 1/0", Zustaende(zv));
    CZahlungsSatz* carl = Zahlungen(zv)[2];
    EXPECT_EQ("", std::string(carl->m_strLfdNummer));

    m_formulare.scheitertFuer.clear();
    carl->m_nStatus = ZVK_STATUS_OFFEN;
    carl->m_nFehler = 0;
    MessageBoxCatcher boxes(IDYES);
    EXPECT_EQ(1, zv.Bezahle());
    EXPECT_EQ("1/0 1/0 1/0 1/0 1/0", Zustaende(zv));
    EXPECT_EQ((std::vector<std::string>{"99", "100", "102", "103", "104"}),
              GedruckteNummern(m_formulare.aufrufe, "Drucke Carl 101"));
    EXPECT_EQ("104", std::string(carl->m_strLfdNummer));
    EXPECT_EQ("105", std::string(zv.m_strSchecknummer));
}

// A zero order between two cheques is paid without a cheque: it takes no number, and the
// cheques after it do not share one.
TEST_F(FormRoad, AZeroOrderTakesNoChequeNumber)
{
    CZahlungsVerkehr zv(ZA_SCHECK, NULL);
    Vorbereite(zv);
    zv.m_strSchecknummer = "101";
    ASSERT_EQ(1, FuegeEin(zv, {{"Anna", 10}}));
    ASSERT_EQ(1, FuegeEinMitFlags(zv, {"Null", 0}, CF_NULLBETRAG));
    ASSERT_EQ(1, FuegeEin(zv, {{"Berta", 20}}));
    MessageBoxCatcher boxes(IDYES);
    EXPECT_EQ(1, zv.Bezahle());
    EXPECT_EQ("1/0 1/0 1/0", Zustaende(zv));
    EXPECT_EQ((std::vector<std::string>{"Drucke Anna 101", "Drucke Berta 102"}),
              std::vector<std::string>(m_formulare.aufrufe.begin() + 2, m_formulare.aufrufe.end()));
    EXPECT_EQ("", std::string(Zahlungen(zv)[1]->m_strLfdNummer));
    EXPECT_EQ("103", std::string(zv.m_strSchecknummer));
}

// A transfer printed beside an EU transfer of amount 0: the run paid money, so the fault flag
// says nothing failed, and the user is told that the EU transfers had the amount 0 (not that no
// payment is made).
TEST_F(FormRoad, AZeroEuGroupBesideAPrintedTransferIsToldAsSuch)
{
    CZahlungsVerkehr zv(ZA_UEBERWEISUNG, NULL);
    Vorbereite(zv);
    ASSERT_EQ(1, FuegeEin(zv, {{"Anna", 100}}));
    FuegeUngeprueftEin(zv, {"Europa", 0, BK_EUR, "12345", "13000"}, LAND_DEUTSCHLAND);
    Zahlungen(zv).back()->SetCheckFlag(CF_NULLBETRAG);
    MessageBoxCatcher boxes(IDYES);
    EXPECT_EQ(1, zv.Bezahle());
    EXPECT_EQ("1/0 1/0", Zustaende(zv));
    EXPECT_EQ(ZVK_FEHLER_KEINER, zv.GetFehler());
    std::vector<std::string> gedruckt;
    for (const std::string& aufruf : m_formulare.aufrufe)
        if (aufruf.compare(0, 7, "Drucke ") == 0)
            gedruckt.push_back(aufruf.substr(0, aufruf.find(' ', 7)));
    EXPECT_EQ(std::vector<std::string>{"Drucke Anna"}, gedruckt);
    for (const CaughtBox& box : boxes.Boxes())
        EXPECT_EQ(std::string::npos, box.text.find("keine Zahlungen angewiesen")) << box.text;
    EXPECT_EQ("Die EU-\xDC" "berweisungen haben nur den Betrag 0: f\xFCr sie wird nichts angewiesen. Sie werden aber "
              "als bezahlt registriert.",
              boxes.Last().text);
}

// The printer does not complete the job: its printed cheques are not paid, their numbers are
// spoiled, and the orders take new numbers when they are paid again.
TEST_F(FormRoad, AJobThePrinterDidNotCompletePaysNothingAndSpoilsItsNumbers)
{
    CZahlungsVerkehr zv(ZA_SCHECK, NULL);
    Vorbereite(zv);
    zv.m_strSchecknummer = "7";
    ASSERT_EQ(2, FuegeEin(zv, {{"Anna", 10}, {"Berta", 20}}));
    m_formulare.jobScheitert = true;
    {
        MessageBoxCatcher boxes(IDYES);
        EXPECT_EQ(0, zv.Bezahle());
    }
    EXPECT_EQ("2/1 2/1", Zustaende(zv));
    EXPECT_EQ("", std::string(Zahlungen(zv)[0]->m_strLfdNummer));
    EXPECT_EQ("", std::string(Zahlungen(zv)[1]->m_strLfdNummer));

    m_formulare.jobScheitert = false;
    m_formulare.aufrufe.clear();
    for (CZahlungsSatz* satz : Zahlungen(zv)) {
        satz->m_nStatus = ZVK_STATUS_OFFEN;
        satz->m_nFehler = 0;
    }
    MessageBoxCatcher boxes(IDYES);
    EXPECT_EQ(1, zv.Bezahle());
    EXPECT_EQ("1/0 1/0", Zustaende(zv));
    EXPECT_EQ((std::vector<std::string>{"Drucke Anna 9", "Drucke Berta 10"}),
              std::vector<std::string>(m_formulare.aufrufe.begin() + 2, m_formulare.aufrufe.end()));
}

// Six cheques from 99: the form refuses Berta's page before it begins and Frieda's, who
// brings her own number 5000; the printer spoils Dora's. Refused cheques use up no number (Frieda
// keeps hers, the counter does not move), the spoiled one uses up 101 and the user is told that
// 101 is void.
TEST_F(FormRoad, OnlyChequesSentToThePrinterUseUpTheirNumbers)
{
    CZahlungsVerkehr zv(ZA_SCHECK, NULL);
    Vorbereite(zv);
    zv.m_strSchecknummer = "99";
    ASSERT_EQ(6, FuegeEin(zv, {{"Anna", 10}, {"Berta", 20}, {"Carl", 30}, {"Dora", 40}, {"Emil", 50}, {"Frieda", 60}}));
    Zahlungen(zv)[5]->SetLfdNummer("5000");
    m_formulare.abgelehnt = {"Berta", "Frieda"};
    m_formulare.scheitertFuer = "Dora";
    MessageBoxCatcher boxes(IDYES);
    EXPECT_EQ(0, zv.Bezahle());
    EXPECT_EQ("1/0 2/1 1/0 2/1 1/0 2/1", Zustaende(zv));
    std::vector<std::string> nummern;
    for (CZahlungsSatz* satz : Zahlungen(zv))
        nummern.push_back(std::string(satz->m_strLfdNummer));
    EXPECT_EQ((std::vector<std::string>{"99", "", "100", "", "102", "5000"}), nummern);
    EXPECT_EQ("103", std::string(zv.m_strSchecknummer));
    ASSERT_EQ(2u, boxes.Count());
    EXPECT_NE(std::string::npos, boxes.Last().text.find("Die Schecks mit den Nummern 101 sind ung\xFCltig"))
        << boxes.Last().text;
    EXPECT_EQ(1, m_formulare.begonnen);
    EXPECT_EQ(1, m_formulare.beendet);
}

// Groups whose job prints no page: every cheque refused before its page (failed), or a printer
// that takes no document (nothing of the group printed: the orders stay open after the first
// attempt). Either way the begun job is ended and no number is used up.
TEST_F(FormRoad, AJobThatPrintsNoPageIsEndedAndUsesNoNumber)
{
    const struct {
        const char* fall;
        std::vector<std::string> abgelehnt;
        bool ohneDokument;
        const char* zustaende;
        size_t seiten;
    } faelle[] = {{"alle abgelehnt", {"Anna", "Berta", "Carl"}, false, "2/1 2/1 2/1", 3},
                  {"kein Dokument", {}, true, "0/0 0/0 0/0", 1}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        AufzeichnendeFormulare formulare;
        formulare.abgelehnt = fall.abgelehnt;
        formulare.ohneDokument = fall.ohneDokument;
        CZahlungsVerkehr zv(ZA_SCHECK, NULL);
        Vorbereite(zv);
        zv.SetFormularDruck(&formulare);
        zv.m_strSchecknummer = "7";
        ASSERT_EQ(3, FuegeEin(zv, {{"Anna", 10}, {"Berta", 20}, {"Carl", 30}}));
        MessageBoxCatcher boxes(IDYES);
        EXPECT_EQ(0, zv.Bezahle());
        EXPECT_EQ(fall.zustaende, Zustaende(zv));
        EXPECT_EQ(fall.seiten + 2, formulare.aufrufe.size());
        for (CZahlungsSatz* satz : Zahlungen(zv))
            EXPECT_EQ("", std::string(satz->m_strLfdNummer));
        EXPECT_EQ("7", std::string(zv.m_strSchecknummer));
        EXPECT_EQ(1, formulare.begonnen);
        EXPECT_EQ(1, formulare.beendet);
    }
}

// A spoiled page of a transfer, a direct debit or a cheque: its order is not paid, and the box
// names it (and a cheque's void number) so that the user destroys what came out. A spoiled
// transfer or direct debit was left failed without a word.
TEST_F(FormRoad, TheOrderOfASpoiledPageIsNamed)
{
    const struct {
        char art;
        const char* text;
    } faelle[] = {{ZA_UEBERWEISUNG, "Der Drucker hat die Formulare folgender \xDC" "berweisungen nicht vollst\xE4ndig "
                                    "gedruckt; sie werden nicht bezahlt:\nBerta, 20,00 EUR\n\nVernichten Sie diese "
                                    "Formulare, falls sie gedruckt wurden."},
                  {ZA_LASTSCHRIFT, "Der Drucker hat die Formulare folgender Lastschriften nicht vollst\xE4ndig "
                                   "gedruckt; sie werden nicht bezahlt:\nBerta, 20,00 EUR\n\nVernichten Sie diese "
                                   "Formulare, falls sie gedruckt wurden."},
                  {ZA_SCHECK, "Der Drucker hat die Formulare folgender Schecks nicht vollst\xE4ndig gedruckt; sie "
                              "werden nicht bezahlt:\nBerta, 20,00 EUR\n\nDie Schecks mit den Nummern 8 sind "
                              "ung\xFCltig: vernichten Sie sie, falls sie gedruckt wurden. Beim n\xE4" "chsten "
                              "Bezahlen erhalten die Auftr\xE4ge neue Nummern."}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE((int)fall.art);
        CZahlungsVerkehr zv(fall.art, NULL);
        Vorbereite(zv);
        zv.m_strFormLastschrift = "Lastschrift";
        zv.m_strSchecknummer = "7";
        ASSERT_EQ(3, FuegeEin(zv, {{"Anna", 10}, {"Berta", 20}, {"Carl", 30}}));
        m_formulare.scheitertFuer = "Berta";
        MessageBoxCatcher boxes(IDYES);
        EXPECT_EQ(0, zv.Bezahle());
        EXPECT_EQ("1/0 2/1 1/0", Zustaende(zv));
        ASSERT_EQ(2u, boxes.Count());
        EXPECT_EQ(fall.text, boxes.Last().text);
    }
}

// The printer spoils Berta's page and does not complete the job: no order of it is paid, and the
// box names the printed ones and the spoiled one, and of cheques every number of the job, in page
// order. Only the count of the printed ones was told, and Berta's not at all.
TEST_F(FormRoad, AJobThePrinterDidNotCompleteNamesEachOrderItLeavesUnpaid)
{
    const struct {
        char art;
        const char* gruppe;
        const char* schluss;
    } faelle[] = {{ZA_UEBERWEISUNG, "\xDC" "berweisungen", "Vernichten Sie diese Formulare, falls sie gedruckt wurden."},
                  {ZA_SCHECK, "Schecks", "Die Schecks mit den Nummern 7, 8, 9 sind ung\xFCltig: vernichten Sie sie, "
                                         "falls sie gedruckt wurden. Beim n\xE4" "chsten Bezahlen erhalten die "
                                         "Auftr\xE4ge neue Nummern."}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.gruppe);
        AufzeichnendeFormulare formulare;
        formulare.scheitertFuer = "Berta";
        formulare.jobScheitert = true;
        CZahlungsVerkehr zv(fall.art, NULL);
        Vorbereite(zv);
        zv.SetFormularDruck(&formulare);
        zv.m_strSchecknummer = "7";
        ASSERT_EQ(3, FuegeEin(zv, {{"Anna", 10}, {"Berta", 20}, {"Carl", 30.5}}));
        MessageBoxCatcher boxes(IDYES);
        EXPECT_EQ(0, zv.Bezahle());
        EXPECT_EQ("2/1 2/1 2/1", Zustaende(zv));
        EXPECT_EQ(ZVK_FEHLER_LAUF, zv.GetFehler());
        ASSERT_EQ(2u, boxes.Count());
        EXPECT_EQ("Der Druckauftrag wurde vom Drucker nicht abgeschlossen. Die 2 darin gedruckten Auftr\xE4ge werden "
                  "nicht bezahlt:\nAnna, 10,00 EUR\nCarl, 30,50 EUR\n\nDer Drucker hat die Formulare folgender " +
                      std::string(fall.gruppe) + " nicht vollst\xE4ndig gedruckt; sie werden nicht bezahlt:\nBerta, "
                      "20,00 EUR\n\n" + fall.schluss,
                  boxes.Last().text);
        for (CZahlungsSatz* satz : Zahlungen(zv))
            EXPECT_TRUE(fall.art != ZA_SCHECK || satz->m_strLfdNummer.IsEmpty()) << satz->m_strLfdNummer;
    }
}

// Transfers and an EU transfer; the transfers' group fails (the printer spoils Anna's page, or
// the user says the printer is not ready). The run ends there: the EU transfer is not printed, it
// stays open, and the user is told so by name. It was left out without a word.
TEST_F(FormRoad, TheOrdersOfAGroupAfterAFailedOneAreNamed)
{
    const struct {
        const char* fall;
        std::vector<int> antworten;
        const char* zustaende;
    } faelle[] = {{"Seite verdorben", {IDYES, IDOK, IDOK}, "0/0 2/1"}, {"Drucker nicht bereit", {IDNO, IDOK}, "0/0 0/0"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        AufzeichnendeFormulare formulare;
        formulare.scheitertFuer = "Anna";
        CZahlungsVerkehr zv(ZA_UEBERWEISUNG, NULL);
        Vorbereite(zv);
        zv.SetFormularDruck(&formulare);
        CZahlungsSatz eu(ZA_UEBERWEISUNG, LAND_DEUTSCHLAND);
        eu.SetSatzEU("Soci\xE9t\xE9 SA", "", "FR1420041010050500013M02606", "PSSTFRPPXXX", 100, BK_EUR, "Rechnung",
                     "", ZVK_TEXTKEY_EU);
        ASSERT_EQ(1, zv.InsertZahlung(&eu));
        ASSERT_EQ(1, FuegeEin(zv, {{"Anna", 10}}));
        MessageBoxCatcher boxes;
        boxes.QueueAnswers(fall.antworten);
        EXPECT_EQ(0, zv.Bezahle());
        EXPECT_EQ(fall.zustaende, Zustaende(zv));
        EXPECT_EQ(ZVK_FEHLER_LAUF, zv.GetFehler());
        ASSERT_EQ(fall.antworten.size(), boxes.Count());
        EXPECT_EQ("Die folgenden EU-\xDC" "berweisungen werden in diesem Lauf nicht gedruckt; sie werden nicht bezahlt "
                  "und bleiben offen:\nSoci\xE9t\xE9 SA, 100,00 EUR",
                  boxes.Last().text);
        for (const std::string& aufruf : formulare.aufrufe)
            EXPECT_NE("Waehle EU", aufruf);
    }
}

}

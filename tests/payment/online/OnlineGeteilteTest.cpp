// Invoices bound to one stored online transaction (a collective transfer to Anna sent online, her
// invoices built apart afterwards), and stored transfers whose DBState another program left:
// whichever road pays them and whatever state it reads, each is paid once with its own amount.
#include "OnlineFixture.h"
#include "ZahlungsVerkehrSupport.h"
#include "engine/ZvkFormularDruck.h"
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <random>
#include <regex>
#include <sstream>

namespace {

long long Cents(double betrag)
{
    return std::llround(betrag * 100);
}

// Print forms that note the purpose and the amount of every page printed.
class NotierendeFormulare : public CZvkFormularDruck {
public:
    CString Waehle(const CZahlungsVerkehr&, const CString& name) override { return name + ".frm"; }
    int Lade(const CZahlungsVerkehr&, const CString&) override { return ZVK_FORMULAR_GELADEN; }
    bool Beginne(HGLOBAL, HGLOBAL) override { return true; }
    int Drucke(CZahlungsSatz& satz) override
    {
        seiten.push_back("Formular " + std::string(satz.m_strVerwendung1) + " " + std::to_string(Cents(satz.GetBetrag())));
        return ZVF_SEITE_GEDRUCKT;
    }
    bool Beende() override { return true; }

    std::vector<std::string> seiten;
};

struct Weg {
    const char* name;
    char art;
};

const Weg kWege[] = {{"online", ZA_ONLINE_UEBERWEISUNG}, {"DTAUS", ZA_DTA}, {"Formular", ZA_UEBERWEISUNG}};

// What the box of the transfers that stay held says of Anna's collective transfer of 30,00 that
// another road paid and the database kept.
const char kAufDiesemWeg[] = "\n\nVon der Bank nicht ausgef\xFChrt, aber auf diesem Weg bezahlt; die Vormerkung bleibt, damit "
                             "sie nicht ein zweites Mal bezahlt werden. Entfernen Sie sie aus der Datenbank:\nAnna, 30,00";

class GeteilteTransaktion : public OnlineTest {
protected:
    // A collective transfer stored under the program id every run of the host registers, for the
    // receiver and amount, with the state of execution (SQL: "10", "NULL"); its id.
    long Gespeichert(const char* name, double betrag, const char* ausfuehrung)
    {
        CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
        Absender(zv);
        CObList liste;
        liste.AddTail(Auftrag(zv, name, "1000", betrag, "51000", "Sammelauftrag"));
        {
            COnlineEigeneUeberweisungen eigene;
            TestAdapter adapter(&zv);
            adapter.UebernehmeProgrammId();
            EXPECT_EQ(0, adapter.UpdateZahlungsListe(&liste));
        }
        const long id = Satz(zv, 0)->m_lOnlineTxnId;
        Aendere(std::string("UPDATE T_Transaction SET StateOfExecution = ") + ausfuehrung +
                " WHERE TxnId = " + std::to_string(id));
        return id;
    }
    // A list of the road's kind that pays into the test's folder.
    void Bereite(CZahlungsVerkehr& zv)
    {
        Absender(zv);
        zv.m_strDtaVerzeichnis = m_dir.Path().c_str();
        zv.SetFormularDruck(&m_formulare);
        zv.m_strFormUeberweisung = "Ueberweisung";
    }
    // Two pages over one transaction database, each a list paying into the test's folder, and
    // Anna's stored collective transfer of 30,00 with the state of execution; its id.
    long ZweiSeiten(CZahlungsVerkehr& erste, CZahlungsVerkehr& zweite, const char* ausfuehrung)
    {
        Raeume();
        Bereite(erste);
        Bereite(zweite);
        return Gespeichert("Anna", 30, ausfuehrung);
    }
    // The query of the columns of one stored transaction.
    static std::string Zeile(const char* spalten, long id)
    {
        return std::string("SELECT ") + spalten + " FROM T_Transaction WHERE TxnId = " + std::to_string(id);
    }
    // Anna's invoice n (1: 10,00, 2: 20,00), bound to the stored transaction.
    CZahlungsSatz* Rechnung(CZahlungsVerkehr& zv, int n, long id)
    {
        CZahlungsSatz* satz =
            Auftrag(zv, "Anna", "1000", 10.0 * n, "51000", ("Rechnung " + std::to_string(n)).c_str());
        satz->m_lOnlineTxnId = id;
        return satz;
    }
    // Pays the list on its road, going on at its question (a DTAUS file to be written, the
    // printer ready); what the boxes said goes into `gesagt`.
    void Bezahle(CZahlungsVerkehr& zv, std::vector<std::string>& gesagt)
    {
        MessageBoxCatcher boxen(zv.GetZahlungsArt() == ZA_UEBERWEISUNG ? IDYES : IDOK);
        zv.Bezahle();
        for (const CaughtBox& box : boxen.Boxes())
            gesagt.push_back(box.text);
    }
    // The DTAUS files of the test's folder (a run's file renamed so that the next run's
    // executor, made anew, does not write over it).
    std::vector<std::string> DtausDateien() const
    {
        std::vector<std::string> dateien;
        for (const std::string& name : m_dir.Names())
            if (name.find("DTAUS") != std::string::npos)
                dateien.push_back(name);
        return dateien;
    }
    void Raeume()
    {
        LeereTransaktionen();
        ::DeleteFileA(m_dir.File("calls.log").c_str());
        for (const std::string& datei : DtausDateien())
            ::DeleteFileA(m_dir.File(datei).c_str());
        m_formulare.seiten.clear();
    }

    // A payment as Bezahlungen gives it: by the kind the order was paid with, its purpose and
    // its amount in cents.
    static std::string Zahlung(char art, std::string zweck, double betrag)
    {
        const char* weg = art == ZA_DTA ? "DTAUS" : art == ZA_UEBERWEISUNG ? "Formular" : "online";
        if (art == ZA_DTA)
            std::transform(zweck.begin(), zweck.end(), zweck.begin(), ::toupper);
        return std::string(weg) + " " + zweck + " " + std::to_string(Cents(betrag));
    }
    // Every payment made on any road, sorted: the transactions the bank executed, by the purpose
    // of the order `zwecke` gives for their id ("?" for another) and the amount they carried,
    // the payment records of the DTAUS files (their purposes in upper case) and the printed
    // pages.
    std::vector<std::string> Bezahlungen(const std::map<long, std::string>& zwecke) const
    {
        std::vector<std::string> zahlungen = m_formulare.seiten;
        for (const std::string& datei : DtausDateien())
            for (const std::string& zahlung : DtausZahlungen(m_dir.Read(datei)))
                zahlungen.push_back("DTAUS " + zahlung);
        std::map<long, long long> betraege = Betraege();
        for (const auto& ausfuehrung : Ausfuehrungen(Aufrufe()))
            for (int i = 0; i < ausfuehrung.second; ++i) {
                auto zweck = zwecke.find(ausfuehrung.first);
                zahlungen.push_back("online " + (zweck != zwecke.end() ? zweck->second : std::string("?")) + " " +
                                    std::to_string(betraege[ausfuehrung.first]));
            }
        std::sort(zahlungen.begin(), zahlungen.end());
        return zahlungen;
    }
    static std::map<long, std::string> Zwecke(const std::vector<CZahlungsSatz*>& auftraege)
    {
        std::map<long, std::string> zwecke;
        for (const CZahlungsSatz* satz : auftraege)
            zwecke[satz->m_lOnlineTxnId] = satz->m_strVerwendung1;
        return zwecke;
    }

    // The payment records of a DTAUS file as "purpose cents" (the purpose in the file's
    // upper case).
    static std::vector<std::string> DtausZahlungen(const std::string& datei)
    {
        std::vector<std::string> zahlungen;
        for (size_t position = 128; position + 256 <= datei.size() && datei.compare(position + 4, 1, "C") == 0;
             position += 256) {
            std::string zweck = datei.substr(position + 128 + 27, 27);
            zweck.erase(zweck.find_last_not_of(' ') + 1);
            zahlungen.push_back(zweck + " " + std::to_string(std::stoll(datei.substr(position + 79, 11))));
        }
        return zahlungen;
    }

    // The amount in cents of every transaction the online object executed or refused, by its id.
    std::map<long, long long> Betraege() const
    {
        static const std::regex zeile("  ([0-9]+) Betrag ([0-9.]+)\n");
        const std::string aufrufe = Aufrufe();
        std::map<long, long long> betraege;
        for (std::sregex_iterator it(aufrufe.begin(), aufrufe.end(), zeile), ende; it != ende; ++it)
            betraege[std::stol((*it)[1].str())] = Cents(atof((*it)[2].str().c_str()));
        return betraege;
    }

    NotierendeFormulare m_formulare;
};

// Anna's invoices of 10,00 and 20,00 are bound to one stored transaction, a collective transfer
// of 30,00. A run pays all of them, the first or the last; it reads the transaction executed, not
// executed, or cannot read it (the bank executed it). A second run pays what is left, the
// database readable. On every road each invoice ends paid once with its own amount: by the
// bank's execution of the collective transfer (the online kind, no new execution, in no file,
// on no form), else by one payment of its own; none is sent twice, and no user is told that a
// transfer may have been paid elsewhere or deleted. An invoice left out of a run that found the
// transaction executed is paid by it at once.
TEST_F(GeteilteTransaktion, EveryInvoiceSharingATransactionIsPaidOnceWithItsOwnAmount)
{
    const struct {
        const char* name;
        bool bereit[2];
    } imLauf[] = {{"alle", {true, true}}, {"die erste", {true, false}}, {"die letzte", {false, true}}};
    const struct {
        const char* name;
        const char* ausfuehrung;
        bool lesbar;
    } staende[] = {{"ausgefuehrt", "10", true}, {"nicht ausgefuehrt", "NULL", true}, {"unbekannt", "10", false}};
    for (const Weg& weg : kWege)
        for (const auto& stand : staende)
            for (const auto& lauf : imLauf) {
                SCOPED_TRACE(std::string(weg.name) + ", " + stand.name + ", im Lauf: " + lauf.name);
                Raeume();
                const long gemeinsam = Gespeichert("Anna", 30, stand.ausfuehrung);
                CZahlungsVerkehr zv(weg.art, NULL);
                Bereite(zv);
                const std::vector<CZahlungsSatz*> rechnungen = {Rechnung(zv, 1, gemeinsam), Rechnung(zv, 2, gemeinsam)};
                for (int i = 0; i < 2; ++i)
                    rechnungen[i]->m_lReady = lauf.bereit[i] ? 1 : 0;
                std::vector<std::string> gesagt, danach;
                SetEnvironmentVariableA("ONLINE_STANDIN_SELECT_FAILS_FROM", stand.lesbar ? NULL : "1");
                Bezahle(zv, gesagt);
                SetEnvironmentVariableA("ONLINE_STANDIN_SELECT_FAILS_FROM", NULL);
                const bool bezahltDurchBank = std::string(stand.ausfuehrung) == "10";
                if (bezahltDurchBank && stand.lesbar) {
                    EXPECT_EQ("1/0 1/0", Zustaende(zv)) << "an invoice left out was not paid by the execution";
                }
                for (CZahlungsSatz* satz : rechnungen)
                    satz->m_lReady = 1;
                Bezahle(zv, danach);
                const std::string aufrufe = Aufrufe();
                EXPECT_EQ("1/0 1/0", Zustaende(zv)) << aufrufe;
                std::vector<std::string> erwartet;
                for (const CZahlungsSatz* satz : rechnungen) {
                    if (bezahltDurchBank) {
                        EXPECT_EQ(ZA_ONLINE_UEBERWEISUNG, satz->m_cArtBezahlt) << (const char*)satz->m_strVerwendung1;
                        EXPECT_EQ(gemeinsam, satz->m_lOnlineTxnId);
                        continue;
                    }
                    EXPECT_EQ(weg.art, satz->m_cArtBezahlt) << (const char*)satz->m_strVerwendung1;
                    erwartet.push_back(Zahlung(weg.art, (const char*)satz->m_strVerwendung1, satz->GetBetrag()));
                }
                std::sort(erwartet.begin(), erwartet.end());
                EXPECT_EQ(erwartet, Bezahlungen(Zwecke(rechnungen))) << aufrufe;
                for (const std::string& text : gesagt)
                    EXPECT_EQ(std::string::npos, text.find("gel\xF6scht")) << text;
                for (const std::string& text : danach) {
                    EXPECT_EQ(std::string::npos, text.find("gel\xF6scht")) << text;
                    EXPECT_EQ(std::string::npos, text.find("vielleicht")) << text;
                }
                EXPECT_TRUE(Abfrage("SELECT TxnId FROM T_Transaction WHERE DBState <> 0").empty())
                    << "a transaction stays claimed";
                if (HasFailure())
                    return;
            }
}

// Anna's invoices of 10,00 and 20,00 are bound to one stored collective transfer of 30,00 the bank
// executed, and are held by two pages (two workstations on one transaction database), one
// invoice each. The first page pays its invoice online: it is paid by the execution, and the
// record stays, for the other page's invoice has yet to learn it. That one, paid online or by a
// DTAUS file, is paid by the execution as well (it found the record gone and was called paid
// elsewhere or deleted, or held back for good). The wizard's check of the transaction before it
// builds its list anew finds it executed; the record goes once the invoices it knows of carry the
// collective transfer's whole amount.
TEST_F(GeteilteTransaktion, AnInvoiceOnAnotherPageLearnsThatTheBankExecutedTheirSharedTransaction)
{
    for (const Weg& weg : {kWege[0], kWege[1]}) {
        SCOPED_TRACE(weg.name);
        CZahlungsVerkehr erste(ZA_ONLINE_UEBERWEISUNG, NULL), zweite(weg.art, NULL);
        const long gemeinsam = ZweiSeiten(erste, zweite, "10");
        const std::string zeile = Zeile("DBState", gemeinsam);
        Rechnung(erste, 1, gemeinsam);
        CZahlungsSatz* andere = Rechnung(zweite, 2, gemeinsam);
        std::vector<std::string> gesagt;
        Bezahle(erste, gesagt);
        EXPECT_EQ("1/0", Zustaende(erste));
        Zeilen zeilen = Abfrage(zeile);
        ASSERT_EQ(1u, zeilen.size()) << "the record left while another page's invoice is bound to it";
        EXPECT_EQ("0", zeilen[0]["DBState"]);

        Bezahle(zweite, gesagt);
        EXPECT_EQ("1/0", Zustaende(zweite)) << Aufrufe();
        EXPECT_EQ(ZA_ONLINE_UEBERWEISUNG, andere->m_cArtBezahlt);
        for (const std::string& text : gesagt) {
            EXPECT_EQ(std::string::npos, text.find("gel\xF6scht")) << text;
            EXPECT_EQ(std::string::npos, text.find("vielleicht")) << text;
        }
        EXPECT_EQ(std::vector<std::string>(), Bezahlungen(Zwecke({andere}))) << Aufrufe();

        TestAdapter pruefung(&zweite);
        pruefung.UebernehmeProgrammId();
        EXPECT_EQ(ZVK_STATUS_BEZAHLT, pruefung.KlaereGespeicherte(gemeinsam, 20));
        EXPECT_EQ(1u, Abfrage(zeile).size());
        EXPECT_EQ(ZVK_STATUS_BEZAHLT, pruefung.KlaereGespeicherte(gemeinsam, 30));
        EXPECT_TRUE(Abfrage(zeile).empty()) << "the record stays though every invoice learned it";
    }
}

// Anna's invoices of 10,00 and 20,00 are bound to one stored collective transfer of 30,00 the bank
// did not execute, and are held by two pages over one transaction database: the first holds
// invoice 1, the second invoice 2 or a copy of invoice 1. The first pays online, the bank executes
// what it sends, and executed records are removed after a run or kept (the delete flag off). The
// first invoice was sent under the collective transfer's id with its 10,00: kept, that record told
// the second page's invoice 2 that the bank had paid it. Now the first is sent as a transfer of its
// own and the collective transfer's record goes: the second page's order, paid online or by a DTAUS
// file, is held back and told, never paid by that execution nor paid a second time. So also when
// the host corrected invoice 1 to 30,00 since, the collective transfer's whole amount: it is still
// not the order the record was stored for.
TEST_F(GeteilteTransaktion, AnInvoiceOnAnotherPageIsNeverPaidByTheTransferAnotherInvoiceTookOver)
{
    for (const double betrag : {10.0, 30.0})
    for (const bool loeschen : {false, true})
        for (const Weg& weg : {kWege[0], kWege[1]})
            for (const int dort : {2, 1}) {
                SCOPED_TRACE(std::string(loeschen ? "Loeschen an, " : "Loeschen aus, ") + weg.name +
                             ", zweite Seite: Rechnung " + std::to_string(dort) + ", Rechnung 1 mit " +
                             std::to_string(betrag));
                CZahlungsVerkehr erste(ZA_ONLINE_UEBERWEISUNG, NULL), zweite(weg.art, NULL);
                const long gemeinsam = ZweiSeiten(erste, zweite, "NULL");
                erste.SetTxnDeleteState(loeschen);
                zweite.SetTxnDeleteState(loeschen);
                CZahlungsSatz* bezahlt = Rechnung(erste, 1, gemeinsam);
                bezahlt->SetBetrag(betrag, BK_EUR);
                CZahlungsSatz* andere = Rechnung(zweite, dort, gemeinsam);
                std::vector<std::string> gesagt, dortGesagt;
                Bezahle(erste, gesagt);
                EXPECT_EQ("1/0", Zustaende(erste)) << Aufrufe();
                EXPECT_NE(gemeinsam, bezahlt->m_lOnlineTxnId) << "the first invoice was sent as the collective transfer";
                EXPECT_TRUE(Abfrage(Zeile("Amount", gemeinsam)).empty())
                    << "the collective transfer's record stays for another amount";

                Bezahle(zweite, dortGesagt);
                EXPECT_NE(ZVK_STATUS_BEZAHLT, andere->m_nStatus)
                    << "the other page's order was called paid by the execution of the first invoice's transfer\n"
                    << Aufrufe();
                EXPECT_EQ(std::vector<std::string>{Zahlung(ZA_ONLINE_UEBERWEISUNG, "Rechnung 1", betrag)},
                          Bezahlungen(Zwecke({bezahlt})))
                    << Aufrufe();
                std::string alle;
                for (const std::string& text : dortGesagt)
                    alle += text + "\n---\n";
                EXPECT_NE(std::string::npos, alle.find("Anna")) << "the held-back invoice was not told\n" << alle;
                EXPECT_TRUE(Abfrage("SELECT TxnId FROM T_Transaction WHERE DBState <> 0").empty())
                    << "a transaction stays claimed";
                if (HasFailure())
                    return;
            }
}

// Anna's invoice of 10,00 is bound to her stored collective transfer of 30,00, which the bank did
// not execute and which her invoice of 20,00 shares; the page pays it alone or with the other
// invoice, and the database refuses to remove the collective transfer's record. Neither invoice
// is sent (a copy of one on another page, bound to that record, could send it again): they stay
// open with their binding, the user is told, and the record stays as it was, free. A copy of the
// first invoice on another page, paid next with the database healthy, takes the record's place
// and is paid once; the invoices, paid again, find the record gone and are held back.
TEST_F(GeteilteTransaktion, InvoicesAreNotSentWhenTheSharedTransferOneTakesOverCannotBeRemoved)
{
    for (const bool beide : {false, true}) {
        SCOPED_TRACE(beide ? "beide Rechnungen" : "die erste allein");
        CZahlungsVerkehr erste(ZA_ONLINE_UEBERWEISUNG, NULL), zweite(ZA_ONLINE_UEBERWEISUNG, NULL);
        const long gemeinsam = ZweiSeiten(erste, zweite, "NULL");
        std::vector<CZahlungsSatz*> rechnungen = {Rechnung(erste, 1, gemeinsam)};
        if (beide)
            rechnungen.push_back(Rechnung(erste, 2, gemeinsam));
        CZahlungsSatz* kopie = Rechnung(zweite, 1, gemeinsam);
        std::vector<std::string> gesagt;
        SetEnvironmentVariableA("ONLINE_STANDIN_DELETE_FAILS", "1");
        Bezahle(erste, gesagt);
        SetEnvironmentVariableA("ONLINE_STANDIN_DELETE_FAILS", NULL);
        EXPECT_EQ(beide ? "0/0 0/0" : "0/0", Zustaende(erste)) << Aufrufe();
        for (const CZahlungsSatz* rechnung : rechnungen)
            EXPECT_EQ(gemeinsam, rechnung->m_lOnlineTxnId);
        EXPECT_TRUE(Ausfuehrungen(Aufrufe()).empty()) << Aufrufe();
        ASSERT_EQ(1u, gesagt.size()) << "the invoices held back were not told";
        EXPECT_NE(std::string::npos, gesagt[0].find("Anna")) << gesagt[0];
        Zeilen zeilen = Abfrage(Zeile("Amount, StateOfExecution, DBState", gemeinsam));
        ASSERT_EQ(1u, zeilen.size());
        EXPECT_EQ("30.0", zeilen[0]["Amount"]);
        EXPECT_EQ("NULL", zeilen[0]["StateOfExecution"]);
        EXPECT_EQ("0", zeilen[0]["DBState"]);

        Bezahle(zweite, gesagt);
        EXPECT_EQ("1/0", Zustaende(zweite)) << Aufrufe();
        Bezahle(erste, gesagt);
        for (const CZahlungsSatz* rechnung : rechnungen)
            EXPECT_NE(ZVK_STATUS_BEZAHLT, rechnung->m_nStatus) << (const char*)rechnung->m_strVerwendung1;
        EXPECT_EQ(std::vector<std::string>{Zahlung(ZA_ONLINE_UEBERWEISUNG, "Rechnung 1", 10)},
                  Bezahlungen(Zwecke({kopie})))
            << Aufrufe();
        if (HasFailure())
            return;
    }
}

// Anna's invoice of 20,00, bound to her stored collective transfer of 30,00 that the bank
// executed, is a part of a collective order to her in the next list (with a new invoice of 5,00,
// or alone); her invoice of 10,00, bound to it as well, is an order of its own. The run that finds
// the transfer executed pays the part by it, and the collective order then stands for its open
// part only, or is paid by the execution with its part when none is left. Its amount as built
// still carried the part: paid (online in the next run, at once on the other roads), the part
// was paid twice.
TEST_F(GeteilteTransaktion, ACollectiveOrderNoLongerOwesAPartTheirSharedTransactionPaid)
{
    for (const Weg& weg : kWege)
        for (bool mitNeuer : {true, false}) {
            SCOPED_TRACE(std::string(weg.name) + (mitNeuer ? ", mit neuer Rechnung" : ", Teil allein"));
            Raeume();
            const long gemeinsam = Gespeichert("Anna", 30, "10");
            CZahlungsVerkehr zv(weg.art, NULL);
            Bereite(zv);
            CZahlungsSatz* erste = Rechnung(zv, 1, gemeinsam);
            CZahlungsSatz* teil = Rechnung(zv, 2, gemeinsam);
            teil->MarkAsSammelTeil(7);
            if (mitNeuer)
                Auftrag(zv, "Anna", "1000", 5, "51000", "Rechnung 3")->MarkAsSammelTeil(7);
            CZahlungsSatz vorlage(weg.art, LAND_DEUTSCHLAND);
            vorlage.SetSatz("Anna", "", "1000", "Sparkasse", 37050198, 0, BK_EUR, "Sammelauftrag", "", "51000");
            ASSERT_EQ(1, zv.CreateSammelZahlung(&vorlage, 7));
            zv.AddSammelBetragAll();
            CZahlungsSatz* sammel = Satz(zv, zv.GetCount() - 1);
            std::vector<std::string> gesagt;
            // Online the collective order waits for the next run while its part's transfer is
            // not clear.
            Bezahle(zv, gesagt);
            Bezahle(zv, gesagt);
            EXPECT_EQ(mitNeuer ? "1/0 1/0 1/0 1/0" : "1/0 1/0 1/0", Zustaende(zv)) << Aufrufe();
            EXPECT_EQ(ZA_ONLINE_UEBERWEISUNG, erste->m_cArtBezahlt);
            EXPECT_EQ(ZA_ONLINE_UEBERWEISUNG, teil->m_cArtBezahlt);
            EXPECT_EQ(mitNeuer ? weg.art : ZA_ONLINE_UEBERWEISUNG, sammel->m_cArtBezahlt);
            const std::vector<std::string> erwartet =
                mitNeuer ? std::vector<std::string>{Zahlung(weg.art, "Sammelauftrag", 5)} : std::vector<std::string>();
            EXPECT_EQ(erwartet, Bezahlungen(Zwecke({erste, sammel}))) << Aufrufe();
        }
}

// The database refuses a call of a run that holds Anna's stored collective transfer of 30,00, once
// or every time from that call on: the give-back of the claim after the run paid her invoice of
// 10,00 online by the bank's execution and kept the record for her invoice of 20,00 on another
// page; the claim's reading back (the transfer's state is not known); or the removal of the
// record, not executed, after a DTAUS file or a form paid the invoice. A call refused once is
// tried again: the claim is given back, or the record is gone, and nobody is told. Refused every
// time, the transfer stays held, and every later payment of the other invoice calls it paid
// elsewhere: the user is told that it stays held and what the bank did with it as far as that is
// known, and of one paid on this road that it should be removed. Nobody was told.
TEST_F(GeteilteTransaktion, ATransferWhoseClaimTheDatabaseKeepsIsToldWithWhatTheBankDid)
{
    const struct {
        const char* fall;
        char art;                // the road
        const char* ausfuehrung; // the transfer's state of execution (SQL)
        const char* aufruf;      // the first call that fails
        const char* zeile;       // what the box says of the transfer ("%ld": its id)
    } faelle[] = {
        {"ausgefuehrt", ZA_ONLINE_UEBERWEISUNG, "10", "QorTxnDB.ExecuteSql(UPDATE T_Transaction SET DBState=0 WHERE",
         "\n\nVon der Bank ausgef\xFChrt:\nAnna, 30,00"},
        {"Zustand unbekannt", ZA_ONLINE_UEBERWEISUNG, "10", "QorTxnDB.SelectTransactions(",
         "\n\nNicht bekannt, ob die Bank sie ausgef\xFChrt hat; pr\xFC" "fen Sie sie bei Ihrer Bank:\nTransaktion %ld"},
        {"DTAUS, nicht entfernt", ZA_DTA, "NULL", "QorTxnDB.ExecuteSql(DELETE FROM T_Transaction WHERE", kAufDiesemWeg},
        {"Formular, nicht entfernt", ZA_UEBERWEISUNG, "NULL", "QorTxnDB.ExecuteSql(DELETE FROM T_Transaction WHERE",
         kAufDiesemWeg},
    };
    for (const auto& f : faelle)
        for (const bool immer : {false, true}) {
            SCOPED_TRACE(std::string(f.fall) + (immer ? ", jedes Mal abgelehnt" : ", einmal abgelehnt"));
            bool getroffen = false;
            for (int n = 1; !getroffen && n < 20; ++n) {
                Raeume();
                const long gemeinsam = Gespeichert("Anna", 30, f.ausfuehrung);
                CZahlungsVerkehr zv(f.art, NULL);
                Bereite(zv);
                Rechnung(zv, 1, gemeinsam);
                ::DeleteFileA(m_dir.File("calls.log").c_str());
                std::vector<std::string> gesagt;
                SetEnvironmentVariableA("ONLINE_STANDIN_CALL_FAILS_AT", (std::to_string(n) + (immer ? "-" : "")).c_str());
                Bezahle(zv, gesagt);
                SetEnvironmentVariableA("ONLINE_STANDIN_CALL_FAILS_AT", NULL);
                const std::string fehlschlag = ErsterFehlschlag();
                getroffen = fehlschlag.compare(0, strlen(f.aufruf), f.aufruf) == 0 &&
                            fehlschlag.find("AND DBState = ") != std::string::npos;
                if (!getroffen)
                    continue;
                std::string alle;
                for (const std::string& text : gesagt)
                    alle += text + "\n---\n";
                const Zeilen gehalten = Abfrage("SELECT TxnId FROM T_Transaction WHERE DBState NOT IN (0, 1)");
                if (!immer) {
                    EXPECT_TRUE(gehalten.empty()) << Aufrufe();
                    if (f.art != ZA_ONLINE_UEBERWEISUNG) {
                        EXPECT_EQ("1/0", Zustaende(zv));
                        EXPECT_TRUE(Abfrage(Zeile("TxnId", gemeinsam)).empty()) << "the paid transfer's record stayed";
                    }
                    EXPECT_EQ(std::string::npos, alle.find("Vormerkung")) << alle;
                    continue;
                }
                ASSERT_EQ(1u, gehalten.size()) << Aufrufe();
                CString zeile;
                zeile.Format(f.zeile, gemeinsam);
                EXPECT_NE(std::string::npos, alle.find((const char*)zeile)) << alle << Aufrufe();
            }
            EXPECT_TRUE(getroffen) << "no run failed first at that call";
        }
}

// A stored transfer whose DBState another program left with a value that is no run's mark (a
// text, a blank, a negative number, a number beyond the marks, a fraction) is free: it was read as
// held by another run and never paid. Paid online or by a DTAUS file, it is paid once and its record
// goes. One that holds a run's mark stays that run's: it is neither sent nor paid, and the mark
// stays.
TEST_F(GeteilteTransaktion, AStoredTransferWhoseDBStateIsNoRunsMarkIsPaidOnce)
{
    const struct {
        const char* dbState;
        bool frei;
    } faelle[] = {{"''", true},   {"' '", true},        {"'frei'", true}, {"-7", true},
                  {"NULL", true}, {"1", true},          {"2147483645", true}, {"4711.5", true},
                  {"'2.5'", true}, {"4711", false},     {"4711.0", false}};
    for (const Weg& weg : {kWege[0], kWege[1]})
        for (const auto& fall : faelle) {
            SCOPED_TRACE(std::string(weg.name) + ", DBState " + fall.dbState);
            Raeume();
            const long id = Gespeichert("Bernd", 12.5, "99");
            const std::string zeile = Zeile("DBState", id);
            Aendere(std::string("UPDATE T_Transaction SET DBState = ") + fall.dbState + " WHERE TxnId = " +
                    std::to_string(id));
            CZahlungsVerkehr zv(weg.art, NULL);
            Bereite(zv);
            CZahlungsSatz* satz = Auftrag(zv, "Bernd", "1000", 12.5, "51000", "Miete");
            satz->m_lOnlineTxnId = id;
            std::vector<std::string> gesagt;
            {
                COnlineEigeneUeberweisungen eigene;
                Bezahle(zv, gesagt);
            }
            const std::string zahlung = Zahlung(weg.art, "Miete", 12.5);
            EXPECT_EQ(fall.frei ? std::vector<std::string>{zahlung} : std::vector<std::string>(), Bezahlungen(Zwecke({satz})))
                << Aufrufe();
            EXPECT_EQ(fall.frei ? "1/0" : "0/0", Zustaende(zv));
            if (fall.frei) {
                EXPECT_TRUE(Abfrage(zeile).empty());
            } else {
                Zeilen zeilen = Abfrage(zeile);
                ASSERT_EQ(1u, zeilen.size());
                EXPECT_EQ("4711", zeilen[0]["DBState"]) << "another run's claim was taken";
            }
        }
}

// One of Anna's invoices as the host keeps it between its payment runs: on which page
// (workstation) it is, its stored transaction, its state and the kind it was paid by.
struct HostRechnung {
    int nr;
    int seite;
    long txn;
    short status;
    char art;
    // The other page removed its stored transaction, which the bank never executed.
    bool entfernt = false;
};

// Anna's invoices of 10,00, 20,00 (and 30,00) bound to one stored collective transfer of their
// sum, which the bank executed or not, held by two pages at random and paid by the host in random
// runs: on a random road, a random choice of the open invoices selected, the transaction database
// failing at a random call or unreadable from a random selection on. An invoice that ended failed
// is paid again by the user. A page that pays an invoice of the transfer the bank did not execute
// removes its record (another page may hold the same invoice and would send it again): an
// invoice bound to it on the other page is held back and told that its transfer was paid or
// deleted elsewhere, and the user, who learns from the bank that it was never executed, enters it
// anew. Then every page pays what is left with the database healthy, on random roads. Each
// invoice ends paid once with its own amount, or by the bank's execution of the collective
// transfer; none is told that its transfer may have been deleted unless it was so. QV_MODEL_SEED
// repeats one seed; otherwise seeds from a random one run for a few seconds.
class GeteiltesModell : public GeteilteTransaktion {
protected:
    void Runde(unsigned seed)
    {
        Raeume();
        m_zufall.seed(seed);
        m_schritte.str("");
        m_laeufe = 0;
        const bool ausgefuehrt = m_ausgefuehrt = Zufall(2) == 1;
        const int anzahl = 2 + Zufall(2);
        const long gemeinsam = m_gemeinsam =
            Gespeichert("Anna", 5.0 * anzahl * (anzahl + 1), ausgefuehrt ? "10" : "NULL");
        m_schritte << (ausgefuehrt ? "ausgefuehrt" : "nicht ausgefuehrt") << ", " << anzahl << " Rechnungen\n";
        m_rechnungen.clear();
        for (int n = 1; n <= anzahl; ++n)
            m_rechnungen.push_back({n, Zufall(2), gemeinsam, ZVK_STATUS_OFFEN, 0});
        for (int schritt = 0; schritt < 6; ++schritt) {
            std::vector<int> offen;
            for (const HostRechnung& r : m_rechnungen)
                if (r.status != ZVK_STATUS_BEZAHLT)
                    offen.push_back(r.seite);
            if (offen.empty())
                break;
            Lauf(offen[Zufall((int)offen.size())], kWege[Zufall(3)], true);
        }
        for (int runde = 0; runde < 3; ++runde)
            for (int seite = 0; seite < 2; ++seite)
                Lauf(seite, kWege[Zufall(3)], false);
        std::vector<std::string> erwartet;
        std::map<long, std::string> zwecke;
        for (const HostRechnung& r : m_rechnungen) {
            const std::string zweck = "Rechnung " + std::to_string(r.nr);
            EXPECT_EQ(ZVK_STATUS_BEZAHLT, r.status) << zweck << "\n" << m_schritte.str();
            zwecke[r.txn] = zweck;
            if (!(ausgefuehrt && r.art == ZA_ONLINE_UEBERWEISUNG && r.txn == gemeinsam))
                erwartet.push_back(Zahlung(r.art, zweck, 10.0 * r.nr));
        }
        std::sort(erwartet.begin(), erwartet.end());
        EXPECT_EQ(erwartet, Bezahlungen(zwecke)) << m_schritte.str() << Aufrufe();
    }

    // Pays the open invoices of the page on the road: all of them selected and the database
    // healthy, or (`zufaellig`) a random choice, the database failing at random.
    void Lauf(int seite, const Weg& weg, bool zufaellig)
    {
        CZahlungsVerkehr zv(weg.art, NULL);
        Bereite(zv);
        std::vector<std::pair<HostRechnung*, CZahlungsSatz*>> liste;
        for (HostRechnung& r : m_rechnungen)
            if (r.seite == seite && r.status != ZVK_STATUS_BEZAHLT)
                liste.emplace_back(&r, Rechnung(zv, r.nr, r.txn));
        if (liste.empty())
            return;
        m_schritte << "Lauf " << ++m_laeufe << ": Seite " << seite << ", " << weg.name << ", Auswahl";
        // A road sets aside an order it holds back: what the user selected is kept here.
        std::vector<bool> gewaehlt;
        for (auto& eintrag : liste) {
            gewaehlt.push_back(!zufaellig || Zufall(2) == 1 || &eintrag == &liste.back());
            eintrag.second->m_lReady = gewaehlt.back() ? 1 : 0;
            m_schritte << " " << eintrag.first->nr << (gewaehlt.back() ? "" : "(nein)");
        }
        const char* stoerung[] = {"ONLINE_STANDIN_CALL_FAILS_AT", "ONLINE_STANDIN_SELECT_FAILS_FROM", NULL};
        const char* variable = zufaellig ? stoerung[Zufall(3)] : NULL;
        const std::string ab = std::to_string(variable == stoerung[0] ? 1 + Zufall(30) : 1 + Zufall(8));
        if (variable != NULL) {
            SetEnvironmentVariableA(variable, ab.c_str());
            m_schritte << ", " << variable << "=" << ab;
        }
        std::vector<std::string> gesagt;
        Bezahle(zv, gesagt);
        if (variable != NULL)
            SetEnvironmentVariableA(variable, NULL);
        std::string alle;
        for (const std::string& text : gesagt)
            alle += text + "\n---\n";
        const bool geloescht = alle.find("gel\xF6scht") != std::string::npos;
        const bool zurueckgehalten = geloescht || alle.find("vielleicht") != std::string::npos;
        m_schritte << " ->";
        bool neuErfasst = false;
        for (size_t i = 0; i < liste.size(); ++i) {
            HostRechnung& r = *liste[i].first;
            const CZahlungsSatz* satz = liste[i].second;
            r.status = satz->m_nStatus;
            r.txn = satz->m_lOnlineTxnId;
            r.art = satz->m_cArtBezahlt;
            m_schritte << " " << r.nr << ":" << r.status << "/" << satz->m_nFehler << "/" << r.txn;
            if (r.status == ZVK_STATUS_FEHLER)
                r.status = ZVK_STATUS_OFFEN;
            // Told that it was held back, the user learns from the bank that its transfer was
            // never executed and enters it anew.
            if (gewaehlt[i] && r.entfernt && r.status != ZVK_STATUS_BEZAHLT && zurueckgehalten) {
                m_schritte << "(neu erfasst)";
                r.txn = -1;
                r.entfernt = false;
                neuErfasst = true;
            }
        }
        m_schritte << "\n";
        for (HostRechnung& r : m_rechnungen)
            r.entfernt = r.entfernt || (r.seite != seite && OhneGespeicherte(r));
        EXPECT_TRUE(neuErfasst || !geloescht) << "told that a transfer may have been deleted, though none was\n"
                                              << alle << m_schritte.str();
        for (const char* datei : {"DTAUS1", "DTAUS2"})
            ::MoveFileA(m_dir.File(datei).c_str(), m_dir.File("Lauf" + std::to_string(m_laeufe) + datei).c_str());
    }

    // Whether the open invoice is bound to a stored transaction that the bank never executed and
    // that has left the database or is held for good (a road paid its own invoice of it and could
    // not remove it): a page's run did so, and the invoice, on the other page, is held back.
    bool OhneGespeicherte(const HostRechnung& r) const
    {
        if (r.status == ZVK_STATUS_BEZAHLT || r.txn == -1 || Ausfuehrungen(Aufrufe()).count(r.txn) != 0 ||
            (m_ausgefuehrt && r.txn == m_gemeinsam))
            return false;
        return Abfrage(Zeile("TxnId", r.txn) + " AND (DBState IS NULL OR DBState IN (0, 1))").empty();
    }

    int Zufall(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_zufall); }

    std::mt19937 m_zufall;
    bool m_ausgefuehrt = false;
    long m_gemeinsam = -1;
    std::vector<HostRechnung> m_rechnungen;
    std::ostringstream m_schritte;
    int m_laeufe = 0;
};

TEST_F(GeteiltesModell, RandomRunsPayEveryInvoiceSharingATransactionOnce)
{
    const char* gegeben = std::getenv("QV_MODEL_SEED");
    const unsigned erster = gegeben != NULL ? (unsigned)std::strtoul(gegeben, NULL, 10) : std::random_device{}();
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    for (unsigned seed = erster;
         seed == erster || (gegeben == NULL && seed - erster < 8 && std::chrono::steady_clock::now() < ende); ++seed) {
        SCOPED_TRACE("QV_MODEL_SEED=" + std::to_string(seed));
        Runde(seed);
        if (HasFailure())
            return;
    }
}

} // namespace

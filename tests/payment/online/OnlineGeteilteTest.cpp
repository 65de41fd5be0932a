// Invoices bound to one stored online transaction (a collective transfer to Anna sent online, her
// invoices built apart afterwards), and stored transfers whose DBState another program left:
// whichever road pays them and whatever state it reads, each is paid once with its own amount.
#include "OnlineFixture.h"
#include "ZahlungsVerkehrSupport.h"
#include "engine/ZvkFormularDruck.h"
#include <algorithm>
#include <cmath>
#include <regex>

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

class GeteilteTransaktion : public OnlineTest {
protected:
    // A transaction stored under the program id every run of the host registers, for the
    // receiver and amount, with the state of execution (SQL: "10", "NULL"); its id.
    long Gespeichert(const char* name, double betrag, const char* ausfuehrung)
    {
        CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
        Absender(zv);
        CObList liste;
        liste.AddTail(Auftrag(zv, name, "1000", betrag));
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

// A stored transfer whose DBState another program left with a value that is no run's mark (a
// text, a blank, a negative number, a number beyond the marks) is free: it was read as held by
// another run and never paid. Paid online or by a DTAUS file, it is paid once and its record
// goes. One that holds a run's mark stays that run's: it is neither sent nor paid, and the mark
// stays.
TEST_F(GeteilteTransaktion, AStoredTransferWhoseDBStateIsNoRunsMarkIsPaidOnce)
{
    const struct {
        const char* dbState;
        bool frei;
    } faelle[] = {{"''", true},  {"' '", true},  {"'frei'", true},        {"-7", true},
                  {"NULL", true}, {"1", true},   {"2147483645", true},    {"4711", false}};
    for (const Weg& weg : {kWege[0], kWege[1]})
        for (const auto& fall : faelle) {
            SCOPED_TRACE(std::string(weg.name) + ", DBState " + fall.dbState);
            Raeume();
            const long id = Gespeichert("Bernd", 12.5, "99");
            const std::string zeile = "SELECT DBState FROM T_Transaction WHERE TxnId = " + std::to_string(id);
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

} // namespace

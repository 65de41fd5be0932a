// What an online run does and tells around the executions: the clean-up statements after them,
// which the database may refuse, and the transfers it holds back before them, each of which the
// user learns of while the others are sent.
#include "OnlineFixture.h"
#include "ZahlungsVerkehrSupport.h"
#include <algorithm>
#include <cstring>

namespace {

// The records left in the database, "receiver state DBState" by receiver.
std::string Bleibende(const Zeilen& zeilen)
{
    std::string text;
    for (auto zeile : zeilen)
        text += (text.empty() ? "" : ", ") + zeile["B_Name"] + " " + zeile["StateOfExecution"] + " " +
                zeile["DBState"];
    return text;
}

// One statement of the clean-up after the executions, refused by the database once (a retry
// finds it willing) or for good.
struct AufraeumFall {
    const char* name;
    bool eigene;           // the user's own transfers, stored for later before the run
    const char* anweisung; // a text of the refused statement
    bool immer;            // refused for good
    const char* bleiben;   // the records left afterwards (Bleibende)
    std::vector<const char*> gemeldet; // the transfers the box of what stays names; none: no box
};

void PrintTo(const AufraeumFall& fall, std::ostream* os)
{
    *os << fall.name;
}

const char kEntfernen[] = "DELETE FROM T_Transaction";
const char kFreigeben[] = "StateOfExecution=99 AND TxnId IN";
const char kVormerken[] = "SET StateOfExecution=99 WHERE";

const AufraeumFall kAufraeumFaelle[] = {
    {"Assistent, Entfernen einmal", false, kEntfernen, false, "Carla -20 0", {}},
    {"Assistent, Entfernen immer", false, kEntfernen, true, "Anna 10 0, Bernd 10 0, Carla -20 0",
     {"Anna, 10,00", "Bernd, 20,00"}},
    {"Eigene, Entfernen einmal", true, kEntfernen, false, "Carla 99 0", {}},
    {"Eigene, Entfernen immer", true, kEntfernen, true, "Anna 10 0, Bernd 10 0, Carla 99 0",
     {"Anna, 10,00", "Bernd, 20,00"}},
    {"Eigene, Freigeben einmal", true, kFreigeben, false, "Carla 99 0", {}},
    // The claims are given back after the group all the same.
    {"Eigene, Freigeben immer", true, kFreigeben, true, "Carla 99 0", {}},
    {"Eigene, Vormerken einmal", true, kVormerken, false, "Carla 99 0", {}},
    {"Eigene, Vormerken immer", true, kVormerken, true, "Carla -20 0", {"Carla, 30,00"}},
};

class OnlineAufraeumen : public OnlineTest, public ::testing::WithParamInterface<AufraeumFall> {};

// Anna's and Bernd's transfers are executed, Carla's is refused (-20); then the database refuses
// one statement of the clean-up. The run was not broken off: it succeeds, shows its protocol, and
// no box calls a transfer failed (the run was reported failed, without protocol, and a user told
// so may enter the executed transfers again). Refused once, the retry cleans up; refused for
// good, the user is told which records stay, and why that does not touch the payments.
TEST_P(OnlineAufraeumen, ARefusedCleanUpAfterTheExecutionsIsNoFailedRun)
{
    const AufraeumFall& fall = GetParam();
    SetEnvironmentVariableA("ONLINE_STANDIN_REFUSE_STATE", "-20");
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    Absender(zv);
    CObList liste;
    liste.AddTail(Auftrag(zv, "Anna", "1001", 10));
    liste.AddTail(Auftrag(zv, "Bernd", "1002", 20));
    liste.AddTail(Auftrag(zv, "Carla", "2013", 30));
    std::unique_ptr<COnlineEigeneUeberweisungen> eigene;
    if (fall.eigene) {
        eigene.reset(new COnlineEigeneUeberweisungen);
        TestAdapter adapter(&zv);
        adapter.UebernehmeProgrammId();
        ASSERT_EQ(0, adapter.UpdateZahlungsListe(&liste));
    }
    SetEnvironmentVariableA("ONLINE_STANDIN_SQL_FAILS", fall.anweisung);
    SetEnvironmentVariableA("ONLINE_STANDIN_SQL_FAILS_TIMES", fall.immer ? NULL : "1");
    MessageBoxCatcher boxen(IDOK);
    EXPECT_EQ(1, zv.Bezahle());
    SetEnvironmentVariableA("ONLINE_STANDIN_SQL_FAILS", NULL);
    EXPECT_EQ(ZVK_FEHLER_KEINER, zv.GetFehler());
    EXPECT_EQ("1/0 1/0 2/3", Zustaende(zv));
    EXPECT_NE(std::string::npos, Aufrufe().find("Anweisung abgelehnt")) << "the statement was not refused";
    const std::map<long, int> ausgefuehrt = Ausfuehrungen(Aufrufe());
    EXPECT_EQ(2u, ausgefuehrt.size()) << Aufrufe();
    for (const auto& transaktion : ausgefuehrt)
        EXPECT_EQ(1, transaktion.second) << transaktion.first;
    ASSERT_EQ(1u, m_anzeige.protokolle.size());
    EXPECT_EQ(3u, Anzahl(m_anzeige.protokolle[0], "<TRANSACTION_ID>"));
    EXPECT_EQ(fall.bleiben, Bleibende(Abfrage("SELECT B_Name, StateOfExecution, DBState FROM T_Transaction "
                                              "ORDER BY B_Name")));
    if (fall.gemeldet.empty()) {
        EXPECT_EQ(0u, boxen.Count()) << boxen.Last().text;
        return;
    }
    ASSERT_EQ(1u, boxen.Count());
    const std::string& text = boxen.Last().text;
    EXPECT_EQ(0u, text.find("Die \xDC" "berweisungen wurden \xFC" "bertragen, wie das Protokoll zeigt. Danach "
                            "konnte die Datenbank nicht aufger\xE4umt werden:"))
        << text;
    for (const char* name : {"Anna, 10,00", "Bernd, 20,00", "Carla, 30,00"}) {
        const bool genannt = std::find_if(fall.gemeldet.begin(), fall.gemeldet.end(), [name](const char* g) {
                                 return strcmp(g, name) == 0;
                             }) != fall.gemeldet.end();
        EXPECT_EQ(genannt, (text + "\n").find(std::string("\n") + name + "\n") != std::string::npos)
            << name << "\n" << text;
    }
    EXPECT_EQ(std::string::npos, text.find("nicht \xFC" "bertragen")) << text;
}

INSTANTIATE_TEST_SUITE_P(Faelle, OnlineAufraeumen, ::testing::ValuesIn(kAufraeumFaelle),
                         [](const ::testing::TestParamInfo<AufraeumFall>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!isalnum((unsigned char)c))
                                     c = '_';
                             return name;
                         });

class OnlineZurueckgehalten : public OnlineTest {
protected:
    // A transfer stored as the user's own for later (state 99), under the program id every run of
    // the host registers; its transaction's id.
    long Gespeichert(CZahlungsVerkehr& zv, CZahlungsSatz* satz)
    {
        CObList liste;
        liste.AddTail(satz);
        COnlineEigeneUeberweisungen eigene;
        TestAdapter adapter(&zv);
        adapter.UebernehmeProgrammId();
        EXPECT_EQ(0, adapter.UpdateZahlungsListe(&liste));
        return satz->m_lOnlineTxnId;
    }
    // Anna's invoices of `betraege`, bound to the stored transaction `id`: one alone, or more in a
    // collective order to her, which comes last.
    static std::vector<CZahlungsSatz*> AnnasRechnungen(CZahlungsVerkehr& zv, const std::vector<double>& betraege,
                                                       long id)
    {
        std::vector<CZahlungsSatz*> anna;
        for (double betrag : betraege)
            anna.push_back(
                Auftrag(zv, "Anna", "1000", betrag, "51000", ("Rechnung " + std::to_string(anna.size() + 1)).c_str()));
        if (anna.size() > 1) {
            CZahlungsSatz vorlage(ZA_ONLINE_UEBERWEISUNG, LAND_DEUTSCHLAND);
            vorlage.SetSatz("Anna", "", "1000", "Sparkasse", 37050198, 0, BK_EUR, "Sammelauftrag", "", "51000");
            for (CZahlungsSatz* rechnung : anna)
                rechnung->MarkAsSammelTeil(7);
            EXPECT_EQ(1, zv.CreateSammelZahlung(&vorlage, 7));
            zv.AddSammelBetragAll();
            anna.push_back(Satz(zv, zv.GetCount() - 1));
        }
        for (CZahlungsSatz* rechnung : anna)
            if (!rechnung->IsSammel())
                rechnung->m_lOnlineTxnId = id;
        return anna;
    }
    // The boxes of the run that name the transfer.
    static std::vector<std::string> Nennen(const MessageBoxCatcher& boxen, const char* name)
    {
        std::vector<std::string> texte;
        for (const CaughtBox& box : boxen.Boxes())
            if (box.text.find(std::string("\n") + name) != std::string::npos)
                texte.push_back(box.text);
        return texte;
    }
};

// Carla's salary transfer is bound to a stored transaction another page's run holds; Bernd's rent
// is a normal transfer. Carla's is held back and the user is told; her group stored nothing, and
// that is no failure of it: Bernd's group is still sent (the run ended after Carla's group, and
// Bernd's rent was never stored, sent or named). The run has not paid Carla's.
TEST_F(OnlineZurueckgehalten, ASalaryTransferHeldByAnotherRunDoesNotKeepTheOthersFromBeingSent)
{
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    Absender(zv);
    CZahlungsSatz* carla = Auftrag(zv, "Carla", "5300", 2500, "53000", "Gehalt M\xE4rz");
    const long gehalten = Gespeichert(zv, carla);
    Aendere("UPDATE T_Transaction SET DBState = 4711 WHERE TxnId = " + std::to_string(gehalten));
    CZahlungsSatz* bernd = Auftrag(zv, "Bernd", "1002", 800, "51000", "Miete");
    MessageBoxCatcher boxen(IDOK);
    EXPECT_EQ(0, zv.Bezahle());
    EXPECT_EQ(ZVK_STATUS_OFFEN, carla->m_nStatus);
    EXPECT_EQ(gehalten, carla->m_lOnlineTxnId);
    EXPECT_EQ(ZVK_STATUS_BEZAHLT, bernd->m_nStatus);
    EXPECT_EQ(ZA_ONLINE_UEBERWEISUNG, bernd->m_cArtBezahlt);
    const std::map<long, int> ausgefuehrt = Ausfuehrungen(Aufrufe());
    EXPECT_EQ((std::map<long, int>{{bernd->m_lOnlineTxnId, 1}}), ausgefuehrt) << Aufrufe();
    const std::vector<std::string> carlas = Nennen(boxen, "Carla");
    ASSERT_EQ(1u, carlas.size());
    EXPECT_EQ(0u, carlas[0].find("Die folgenden \xDC" "berweisungen werden an anderer Stelle bezahlt")) << carlas[0];
    ASSERT_EQ(1u, m_anzeige.protokolle.size());
    EXPECT_NE(std::string::npos, m_anzeige.protokolle[0].find("Bernd")) << m_anzeige.protokolle[0];
    Zeilen zeilen = Abfrage("SELECT DBState FROM T_Transaction WHERE TxnId = " + std::to_string(gehalten));
    ASSERT_EQ(1u, zeilen.size());
    EXPECT_EQ("4711", zeilen[0]["DBState"]) << "another run's claim was taken";
}

// Anna's transfer is bound to a stored transaction the bank never executed; the database refuses
// once to read back the run's claim on it. Anna's is not sent and stays open with it, and the user
// is told so with the reason, as of every other transfer held back (it went only to the trace);
// Bernd's is paid with its protocol. Paid again, Anna's is executed once.
TEST_F(OnlineZurueckgehalten, ATransferWhoseClaimCouldNotBeReadBackIsNamedToTheUser)
{
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    Absender(zv);
    CZahlungsSatz* anna = Auftrag(zv, "Anna", "1001", 10);
    const long gespeichert = Gespeichert(zv, anna);
    Aendere("UPDATE T_Transaction SET StateOfExecution = NULL WHERE TxnId = " + std::to_string(gespeichert));
    CZahlungsSatz* bernd = Auftrag(zv, "Bernd", "1002", 20);
    const std::string lesen = "TxnId = " + std::to_string(gespeichert) + " AND DBState =";
    SetEnvironmentVariableA("ONLINE_STANDIN_SQL_FAILS", lesen.c_str());
    SetEnvironmentVariableA("ONLINE_STANDIN_SQL_FAILS_TIMES", "1");
    {
        MessageBoxCatcher boxen(IDOK);
        EXPECT_EQ(0, zv.Bezahle());
        SetEnvironmentVariableA("ONLINE_STANDIN_SQL_FAILS", NULL);
        EXPECT_NE(std::string::npos, Aufrufe().find("Anweisung abgelehnt")) << "the read-back was not refused";
        EXPECT_EQ(ZVK_STATUS_OFFEN, anna->m_nStatus);
        EXPECT_EQ(gespeichert, anna->m_lOnlineTxnId);
        EXPECT_EQ(ZVK_STATUS_BEZAHLT, bernd->m_nStatus);
        EXPECT_EQ((std::map<long, int>{{bernd->m_lOnlineTxnId, 1}}), Ausfuehrungen(Aufrufe())) << Aufrufe();
        ASSERT_EQ(1u, m_anzeige.protokolle.size());
        const std::vector<std::string> annas = Nennen(boxen, "Anna");
        ASSERT_EQ(1u, annas.size()) << boxen.Count() << " boxes";
        EXPECT_EQ(0u, annas[0].find("Der Zustand der folgenden \xDC" "berweisungen konnte nicht aus der Datenbank "
                                    "gelesen werden"))
            << annas[0];
        EXPECT_NE(std::string::npos, annas[0].find("nicht gesendet und bleiben offen")) << annas[0];
    }
    MessageBoxCatcher boxen(IDOK);
    EXPECT_EQ(1, zv.Bezahle());
    EXPECT_EQ("1/0 1/0", Zustaende(zv));
    EXPECT_EQ(1, Ausfuehrungen(Aufrufe())[gespeichert]) << Aufrufe();
}

// Anna's invoices of 10,00 and 20,00 are bound to her stored collective transfer of 30,00, which
// the bank never executed: her invoice of 10,00 alone, or both in a collective order to her.
// Erik's EU transfer follows in a group of its own. The database does not remove the shared
// transfer, so Anna's are held back with it, and the user is told. That is no failed group: Erik's
// is sent and paid (the run ended after Anna's group, and Erik's was never stored, sent or named).
// Nor has the run succeeded while Anna's stay open (a collective order held back so answered 1
// with fault flag 0).
TEST_F(OnlineZurueckgehalten, AnOrderHeldWithASharedTransferTheDatabaseKeepsIsNoFailedGroup)
{
    for (const bool sammel : {false, true}) {
        SCOPED_TRACE(sammel ? "Sammelauftrag" : "Rechnung allein");
        LeereTransaktionen();
        ::DeleteFileA(m_dir.File("calls.log").c_str());
        m_anzeige.protokolle.clear();
        CZahlungsVerkehr alt(ZA_ONLINE_UEBERWEISUNG, NULL);
        Absender(alt);
        const long geteilt = Gespeichert(alt, Auftrag(alt, "Anna", "1000", 30, "51000", "Sammelauftrag"));
        Aendere("UPDATE T_Transaction SET StateOfExecution = NULL WHERE TxnId = " + std::to_string(geteilt));
        CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
        Absender(zv);
        const std::vector<CZahlungsSatz*> anna =
            AnnasRechnungen(zv, sammel ? std::vector<double>{10, 20} : std::vector<double>{10}, geteilt);
        CZahlungsSatz* erik = Auftrag(zv, "Erik", "1003", 50, "13000", "EU");
        SetEnvironmentVariableA("ONLINE_STANDIN_DELETE_FAILS", "1");
        MessageBoxCatcher boxen(IDOK);
        EXPECT_EQ(0, zv.Bezahle());
        SetEnvironmentVariableA("ONLINE_STANDIN_DELETE_FAILS", NULL);
        EXPECT_EQ(ZVK_FEHLER_LAUF, zv.GetFehler());
        for (const CZahlungsSatz* satz : anna) {
            EXPECT_EQ(ZVK_STATUS_OFFEN, satz->m_nStatus) << (const char*)satz->m_strVerwendung1;
            EXPECT_EQ(satz->IsSammel() ? -1 : geteilt, satz->m_lOnlineTxnId) << (const char*)satz->m_strVerwendung1;
        }
        EXPECT_EQ(ZVK_STATUS_BEZAHLT, erik->m_nStatus);
        EXPECT_EQ((std::map<long, int>{{erik->m_lOnlineTxnId, 1}}), Ausfuehrungen(Aufrufe())) << Aufrufe();
        EXPECT_EQ(1u, m_anzeige.protokolle.size());
        for (const std::string& protokoll : m_anzeige.protokolle)
            EXPECT_NE(std::string::npos, protokoll.find("Erik")) << protokoll;
        bool genannt = false;
        for (const CaughtBox& box : boxen.Boxes())
            genannt = genannt || (box.text.find("\"Anna\"") != std::string::npos &&
                                  box.text.find("nicht gesendet") != std::string::npos);
        EXPECT_TRUE(genannt) << "Anna's held-back orders were not told";
    }
}

// Anna's transfer of 30,00 was stored by this program from the sender's account 1234567, and the
// bank executed it or not; a list paid from the same company's other account 7654321 binds her
// invoice of 30,00 to it, or her invoices of 10,00 and 20,00 in a collective order. The transfer
// is that account's, and it is there: Anna's orders are held back, stay open with it, and the
// user is told so, not that the transfer was paid or deleted elsewhere (the invoice was marked
// failed, and an executed transfer was never read as paying it). Paid from the first account,
// Anna is paid once.
TEST_F(OnlineZurueckgehalten, AnOrderBoundToATransferOfAnotherSenderAccountIsHeldNotCalledGone)
{
    for (const bool sammel : {false, true})
        for (const char* ausfuehrung : {"NULL", "10"}) {
            SCOPED_TRACE(std::string(sammel ? "Sammelauftrag" : "Rechnung allein") + ", StateOfExecution " +
                         ausfuehrung);
            LeereTransaktionen();
            ::DeleteFileA(m_dir.File("calls.log").c_str());
            CZahlungsVerkehr erstes(ZA_ONLINE_UEBERWEISUNG, NULL);
            Absender(erstes);
            const char* zweck = sammel ? "Sammelauftrag" : "Rechnung 1";
            const long gespeichert = Gespeichert(erstes, Auftrag(erstes, "Anna", "1000", 30, "51000", zweck));
            const std::string zeile = "SELECT StateOfExecution, DBState FROM T_Transaction WHERE TxnId = " +
                                      std::to_string(gespeichert);
            Aendere(std::string("UPDATE T_Transaction SET StateOfExecution = ") + ausfuehrung +
                    " WHERE TxnId = " + std::to_string(gespeichert));
            const Zeilen vorher = Abfrage(zeile);
            // Anna's orders in a list of the sender account `konto`.
            auto annas = [&](CZahlungsVerkehr& zv, const char* konto) {
                Absender(zv);
                zv.m_strAbsKonto = konto;
                return AnnasRechnungen(zv, sammel ? std::vector<double>{10, 20} : std::vector<double>{30}, gespeichert);
            };
            {
                CZahlungsVerkehr zweites(ZA_ONLINE_UEBERWEISUNG, NULL);
                const std::vector<CZahlungsSatz*> anna = annas(zweites, "7654321");
                MessageBoxCatcher boxen(IDOK);
                EXPECT_EQ(0, zweites.Bezahle());
                for (const CZahlungsSatz* satz : anna) {
                    EXPECT_EQ(ZVK_STATUS_OFFEN, satz->m_nStatus) << (const char*)satz->m_strVerwendung1;
                    EXPECT_EQ(satz->IsSammel() ? -1 : gespeichert, satz->m_lOnlineTxnId)
                        << (const char*)satz->m_strVerwendung1;
                }
                EXPECT_EQ(0u, Ausfuehrungen(Aufrufe()).size()) << Aufrufe();
                const std::vector<std::string> genannt = Nennen(boxen, "Anna");
                ASSERT_EQ(1u, genannt.size()) << boxen.Count() << " boxes";
                EXPECT_NE(std::string::npos, genannt[0].find("von einem anderen Absenderkonto aus")) << genannt[0];
                for (const CaughtBox& box : boxen.Boxes())
                    EXPECT_EQ(std::string::npos, box.text.find("gel\xF6scht")) << box.text;
                EXPECT_EQ(vorher, Abfrage(zeile)) << "the other account's transfer was changed";
            }
            CZahlungsVerkehr wieder(ZA_ONLINE_UEBERWEISUNG, NULL);
            const std::vector<CZahlungsSatz*> anna = annas(wieder, "1234567");
            MessageBoxCatcher boxen(IDOK);
            EXPECT_EQ(1, wieder.Bezahle());
            for (const CZahlungsSatz* satz : anna) {
                EXPECT_EQ(ZVK_STATUS_BEZAHLT, satz->m_nStatus) << (const char*)satz->m_strVerwendung1;
                EXPECT_EQ(ZA_ONLINE_UEBERWEISUNG, satz->m_cArtBezahlt) << (const char*)satz->m_strVerwendung1;
            }
            // Not executed, it is sent once: as it was stored, or, shared by the invoices, anew as
            // the collective order of 30,00.
            const std::string aufrufe = Aufrufe();
            const std::map<long, int> ausgefuehrt = Ausfuehrungen(aufrufe);
            EXPECT_EQ(std::string(ausfuehrung) == "10" ? 0u : 1u, ausgefuehrt.size()) << aufrufe;
            for (const auto& einmal : ausgefuehrt)
                EXPECT_EQ(1, einmal.second) << aufrufe;
            if (!ausgefuehrt.empty() && !sammel) {
                EXPECT_EQ(1u, ausgefuehrt.count(gespeichert)) << aufrufe;
            }
        }
}

} // namespace

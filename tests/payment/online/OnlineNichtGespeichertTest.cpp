// Online runs in which the transaction database refuses to store a transfer: the orders of the
// other groups are still sent, or at least named to the user; none is left open without a word.
#include "OnlineFixture.h"
#include "ZahlungsVerkehrSupport.h"

namespace {

struct NichtGespeichertFall {
    const char* konto;  // the receiver account whose transfer the database does not store
    bool eigene;        // the user's own transfers, stored for later before the run (then updated)
};

class OnlineNichtGespeichert : public OnlineTest, public ::testing::WithParamInterface<NichtGespeichertFall> {};

// Carla's salary transfer (a group of its own, sent first), Anna's and Bernd's transfers; the
// database refuses for good to store the transfer to one account. The refused one is named and
// stays unpaid (also when it is one of the user's own transfers stored before, whose update is
// refused); every other one is executed once and paid by the online kind, or is named to the
// user as not sent.
TEST_P(OnlineNichtGespeichert, EveryOtherTransferIsSentOrNamed)
{
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    Absender(zv);
    CObList liste;
    liste.AddTail(Auftrag(zv, "Carla", "5301", 30, "53000"));
    liste.AddTail(Auftrag(zv, "Anna", "1001", 10));
    liste.AddTail(Auftrag(zv, "Bernd", "1002", 20));
    std::unique_ptr<COnlineEigeneUeberweisungen> eigene;
    if (GetParam().eigene) {
        eigene.reset(new COnlineEigeneUeberweisungen);
        TestAdapter adapter(&zv);
        ASSERT_EQ(0, adapter.UpdateZahlungsListe(&liste));
    }
    SetEnvironmentVariableA("ONLINE_STANDIN_STORE_FAILS", GetParam().konto);
    MessageBoxCatcher boxen(IDOK);
    long ergebnis;
    {
        TestAdapter adapter(&zv);
        ergebnis = adapter.Bezahle();
    }
    SetEnvironmentVariableA("ONLINE_STANDIN_STORE_FAILS", NULL);
    EXPECT_NE(0, ergebnis);
    std::string gesagt;
    for (const CaughtBox& box : boxen.Boxes())
        gesagt += box.text + "\n--\n";
    const std::map<long, int> ausgefuehrt = Ausfuehrungen(Aufrufe());
    for (CZahlungsSatz* satz : Zahlungen(zv)) {
        const std::string name = (const char*)satz->m_strName1;
        if (satz->m_strKonto == GetParam().konto) {
            EXPECT_NE(ZVK_STATUS_BEZAHLT, satz->m_nStatus) << name;
            EXPECT_NE(std::string::npos, gesagt.find(name + ", ")) << name << " not named:\n" << gesagt;
        } else if (satz->m_nStatus == ZVK_STATUS_BEZAHLT) {
            const auto mal = ausgefuehrt.find(satz->m_lOnlineTxnId);
            EXPECT_TRUE(mal != ausgefuehrt.end() && mal->second == 1) << name << "\n" << Aufrufe();
            EXPECT_EQ(ZA_ONLINE_UEBERWEISUNG, satz->m_cArtBezahlt) << name;
        } else {
            EXPECT_NE(std::string::npos, gesagt.find(name))
                << name << " left open (" << satz->m_nStatus << "/" << satz->m_nFehler << ") without a word:\n"
                << gesagt << Aufrufe();
        }
    }
}

const NichtGespeichertFall kNichtGespeichert[] = {
    {"5301", false}, {"1001", false}, {"1002", false}, {"5301", true}, {"1001", true}, {"1002", true}};

INSTANTIATE_TEST_SUITE_P(Faelle, OnlineNichtGespeichert, ::testing::ValuesIn(kNichtGespeichert),
                         [](const ::testing::TestParamInfo<NichtGespeichertFall>& info) {
                             return std::string(info.param.eigene ? "Eigene" : "") + "Konto" + info.param.konto;
                         });

}

// What the bank gets and what the user learns on the online road: each transaction's key
// as the online stand-in logs it, and the box that names the orders where no protocol is shown.
#include "OnlineFixture.h"

namespace {

class OnlineKey : public OnlineTest {
protected:
    // The keys the stand-in logged for the transactions it executed, in order ("Schlüssel k, W").
    std::vector<std::string> GesendeteSchluessel() const
    {
        std::vector<std::string> schluessel;
        const std::string log = Aufrufe();
        for (size_t pos = log.find(" Schl"); pos != std::string::npos; pos = log.find(" Schl", pos + 1)) {
            const size_t anfang = log.find("ssel ", pos);
            const size_t ende = log.find(',', anfang);
            if (anfang != std::string::npos && anfang < pos + 12 && ende != std::string::npos)
                schluessel.push_back(log.substr(anfang + 5, ende - anfang - 5));
        }
        return schluessel;
    }
};

// A transfer goes with a credit key (51 and on), never with an empty one (a key of zeros, "0") nor
// with a debit key ("05000", "04000"), with which the bank would collect where it should credit.
TEST_F(OnlineKey, ATransferGoesWithACreditKey)
{
    for (const char* schluessel : {"00000", "0", "05000", "04000"}) {
        SCOPED_TRACE(std::string("\xDC") + "berweisung mit \"" + schluessel + "\"");
        LeereTransaktionen();
        CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
        Absender(zv);
        CZahlungsSatz* bernd = Auftrag(zv, "Bernd Bauer", "1001", 120, schluessel);
        MessageBoxCatcher boxen(IDOK);
        const long vorher = (long)GesendeteSchluessel().size();
        zv.Bezahle();
        const std::vector<std::string> gesendet = GesendeteSchluessel();
        ASSERT_EQ(vorher + 1, (long)gesendet.size());
        const std::string key = gesendet.back();
        EXPECT_FALSE(key.empty());
        EXPECT_GE(atoi(key.c_str()), 51) << "\"" << key << "\", Bernd " << bernd->m_nStatus;
    }
}

// A display that fails without throwing, as a dialog does whose window cannot be made (DoModal
// answers -1): the box names every order sent by its state, Berta, refused, among them.
TEST_F(OnlineKey, ADisplayThatAnswersMinusOneStillNamesEveryOrder)
{
    struct Anzeige : AnzeigeRecorder {
        int ZeigeProtokoll(const CString&) override { return -1; }
    } anzeige;
    COnlineAdapter::m_pAnzeige = &anzeige;
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    Absender(zv);
    Auftrag(zv, "Anna Adler", "1001", 10);
    const CZahlungsSatz* berta = Auftrag(zv, "Berta Bach", "2013", 20);
    Auftrag(zv, "Carl Christ", "3001", 30);
    MessageBoxCatcher boxen(IDOK);
    zv.Bezahle();
    COnlineAdapter::m_pAnzeige = &m_anzeige;
    ASSERT_EQ(ZVK_STATUS_FEHLER, berta->m_nStatus);
    const CaughtBox* genannt = NULL;
    for (const CaughtBox& box : boxen.Boxes())
        if (box.text.find("Berta Bach") != std::string::npos)
            genannt = &box;
    ASSERT_TRUE(genannt != NULL) << "boxes: " << boxen.Count();
    EXPECT_NE(std::string::npos, genannt->text.find("abgelehnt")) << genannt->text;
    EXPECT_NE(std::string::npos, genannt->text.find("Anna Adler")) << genannt->text;
    EXPECT_NE(std::string::npos, genannt->text.find("Carl Christ")) << genannt->text;
}

} // namespace

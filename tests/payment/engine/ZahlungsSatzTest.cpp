// The payment order: initial values, setters, copies, text keys and its text forms.
#include "PaymentTestSupport.h"
#include "engine/ZahlungsSatz.h"
#include "foundation/util/wtools.h"
#include <gtest/gtest.h>
#include <cmath>
#include <memory>
#include <new>
#include <string>

namespace {

// The m_heute member pins today's date to 24.12.2012 for the whole test. Every order made in a
// test body therefore takes that date as its order date and host date, which ErwarteNeu relies on.
class ZahlungsSatzTest : public ::testing::Test {
protected:
    AktDatumFixiert m_heute{24, 12, 2012};
};

// Every field as a new order of the kind and land has it on 24.12.2012.
void ErwarteNeu(const CZahlungsSatz& satz, char art, short land)
{
    // Compares every field with the state a freshly built or re-initialised order has, so it only
    // holds while a date of 24.12.2012 is pinned.
    EXPECT_EQ(art, satz.m_cArt);
    EXPECT_EQ(land, satz.m_nLand);
    EXPECT_EQ(0, satz.m_cArtBezahlt);
    EXPECT_EQ(0, satz.m_nFehler);
    EXPECT_EQ(ZVK_STATUS_OFFEN, satz.m_nStatus);
    EXPECT_EQ(0, satz.m_lSammelKey);
    EXPECT_EQ(0, satz.m_lSammelFlag);
    EXPECT_EQ(0, satz.m_lBLZ);
    // Each text field is checked in one loop, and its content is streamed so that a failure shows
    // the unexpected text.
    for (const CString* text : {&satz.m_strKonto, &satz.m_strPLZ, &satz.m_strOrt, &satz.m_strStrasse, &satz.m_strBank,
                                &satz.m_strTextKey, &satz.m_strHost1, &satz.m_strHost2, &satz.m_strHost3,
                                &satz.m_strName1, &satz.m_strName2, &satz.m_strVerwendung1, &satz.m_strVerwendung2,
                                &satz.m_strHostText, &satz.m_strIBAN, &satz.m_strBIC, &satz.m_strLfdNummer,
                                &satz.m_strWaehrung, &satz.m_strHashId, &satz.m_strKundenLiefNr})
        EXPECT_TRUE(text->IsEmpty()) << text->GetString();
    EXPECT_EQ(0, satz.m_lHost1);
    EXPECT_EQ(0, satz.m_lHost2);
    EXPECT_EQ(0, satz.m_lHost3);
    EXPECT_EQ(0, satz.m_lHost4);
    EXPECT_EQ(0, satz.m_lHost5);
    // Order date and host date take the pinned day, while the due date stays a default CDate.
    EXPECT_TRUE(satz.m_datAuftrag == CDate(24, 12, 2012));
    EXPECT_TRUE(satz.m_datHost == CDate(24, 12, 2012));
    EXPECT_TRUE(satz.m_datFaellig == CDate());
    EXPECT_EQ(-1, satz.m_lHostNr);
    EXPECT_EQ(0, satz.m_dAbzug);
    EXPECT_EQ(0, satz.m_dHostBetrag);
    EXPECT_EQ(-1, satz.m_lOnlineTxnId);
    EXPECT_EQ(ZVK_EINFUEGEN_NORMAL, satz.m_bEinfuegemodus);
    EXPECT_EQ(1, satz.m_bHostFlag);
    EXPECT_EQ(0, satz.GetBetrag());
    // BK_UNGUELTIG is the amount code of an order whose amount was never set; InitialValues shows
    // that GetBetragKennung then returns -1.
    EXPECT_EQ(BK_UNGUELTIG, satz.GetBetragKennung());
    EXPECT_EQ(0, satz.m_nCheckFlag);
    EXPECT_EQ(1, satz.m_lReady);
    EXPECT_FALSE(satz.IsLastschrift());
    EXPECT_TRUE(satz.IsZSatzActive());
}

// An order with every field set to a value of its own.
void Fuelle(CZahlungsSatz& quelle)
{
    // BK_ATS makes the amount setter store the currency name "S", which ErwarteGefuellt checks
    // alongside the amount 9.99.
    quelle.SetSatz("N1", "N2", "K", "B", 12345, 9.99, BK_ATS, "V1", "V2", "53000");
    quelle.SetBankEU("IBAN", "BIC");
    quelle.m_cArtBezahlt = 50;
    quelle.m_nFehler = -59;
    quelle.m_nStatus = 2;
    // ErwarteGefuellt checks only the collective key, 4, so clearing m_lSammelFlag afterwards
    // leaves that check unaffected.
    quelle.MarkAsSammelTeil(4);
    quelle.m_lSammelFlag = 0;
    quelle.m_strPLZ = "1010";
    quelle.m_strOrt = "Wien";
    quelle.m_strStrasse = "Ring 1";
    quelle.m_lHost1 = 1;
    quelle.m_lHost2 = 2;
    quelle.m_lHost3 = 3;
    quelle.m_lHost4 = 4;
    quelle.m_lHost5 = 5;
    quelle.m_strHost1 = "h1";
    quelle.m_strHost2 = "h2";
    quelle.m_strHost3 = "h3";
    quelle.m_datAuftrag = CDate(1, 2, 2003);
    quelle.m_datHost = CDate(2, 3, 2004);
    quelle.m_datFaellig = CDate(3, 4, 2005);
    quelle.m_lHostNr = 6;
    quelle.m_strHostText = "ht";
    quelle.m_dAbzug = 1.5;
    quelle.m_dHostBetrag = 2.5;
    quelle.m_lOnlineTxnId = 7;
    quelle.m_bEinfuegemodus = 3;
    quelle.m_bHostFlag = 0;
    quelle.SetLfdNummer("8");
    // The check flag 0x21, Lastschrift on and active off are the opposite of a new order's values,
    // so a copy that dropped them would fail.
    quelle.SetCheckFlag(0x21);
    quelle.m_lReady = 0;
    quelle.MarkAsLastschrift(1);
    quelle.ActivateZSatz(false);
    quelle.SetHashId("hash");
    CString nummer = "kl";
    quelle.SetKundenLiefNr(nummer);

}

// The fields Fuelle set.
void ErwarteGefuellt(const CZahlungsSatz& kopie)
{
    // The kind and the land 151 come from the constructor every caller uses, not from Fuelle.
    EXPECT_EQ(ZA_ONLINE_UEBERWEISUNG, kopie.m_cArt);
    EXPECT_EQ(50, kopie.m_cArtBezahlt);
    EXPECT_EQ(-59, kopie.m_nFehler);
    EXPECT_EQ(2, kopie.m_nStatus);
    EXPECT_EQ(4, kopie.m_lSammelKey);
    EXPECT_EQ(12345, kopie.m_lBLZ);
    EXPECT_STREQ("K", kopie.m_strKonto);
    EXPECT_STREQ("1010", kopie.m_strPLZ);
    EXPECT_STREQ("Wien", kopie.m_strOrt);
    EXPECT_STREQ("Ring 1", kopie.m_strStrasse);
    EXPECT_STREQ("B", kopie.m_strBank);
    EXPECT_STREQ("53000", kopie.m_strTextKey);
    EXPECT_EQ(1, kopie.m_lHost1);
    EXPECT_EQ(2, kopie.m_lHost2);
    EXPECT_EQ(3, kopie.m_lHost3);
    EXPECT_EQ(4, kopie.m_lHost4);
    EXPECT_EQ(5, kopie.m_lHost5);
    EXPECT_STREQ("h1", kopie.m_strHost1);
    EXPECT_STREQ("h2", kopie.m_strHost2);
    EXPECT_STREQ("h3", kopie.m_strHost3);
    EXPECT_STREQ("N1", kopie.m_strName1);
    EXPECT_STREQ("N2", kopie.m_strName2);
    EXPECT_STREQ("V1", kopie.m_strVerwendung1);
    EXPECT_STREQ("V2", kopie.m_strVerwendung2);
    EXPECT_TRUE(kopie.m_datAuftrag == CDate(1, 2, 2003));
    EXPECT_TRUE(kopie.m_datHost == CDate(2, 3, 2004));
    EXPECT_TRUE(kopie.m_datFaellig == CDate(3, 4, 2005));
    EXPECT_EQ(6, kopie.m_lHostNr);
    EXPECT_STREQ("ht", kopie.m_strHostText);
    EXPECT_EQ(1.5, kopie.m_dAbzug);
    EXPECT_EQ(2.5, kopie.m_dHostBetrag);
    EXPECT_EQ(7, kopie.m_lOnlineTxnId);
    EXPECT_EQ(3, kopie.m_bEinfuegemodus);
    EXPECT_EQ(0, kopie.m_bHostFlag);
    EXPECT_STREQ("IBAN", kopie.m_strIBAN);
    EXPECT_STREQ("BIC", kopie.m_strBIC);
    // EXPECT_DOUBLE_EQ is used because 9.99 has no exact double form.
    EXPECT_DOUBLE_EQ(9.99, kopie.GetBetrag());
    EXPECT_EQ(BK_ATS, kopie.GetBetragKennung());
    EXPECT_STREQ("8", kopie.m_strLfdNummer);
    EXPECT_EQ(151, kopie.m_nLand);
    EXPECT_EQ(0x21, kopie.m_nCheckFlag);
    EXPECT_STREQ("S", kopie.m_strWaehrung);
    EXPECT_EQ(0, kopie.m_lReady);
    EXPECT_TRUE(kopie.IsLastschrift());
    EXPECT_FALSE(kopie.IsZSatzActive());
    EXPECT_STREQ("hash", kopie.m_strHashId);
    EXPECT_STREQ("kl", kopie.GetKundenLiefNr());

}

TEST_F(ZahlungsSatzTest, InitialValues)
{
    CZahlungsSatz satz(ZA_DTA, 151);
    EXPECT_EQ(ZA_DTA, satz.m_cArt);
    EXPECT_EQ(151, satz.m_nLand);
    // The amount code starts at -1, the value ErwarteNeu checks as BK_UNGUELTIG.
    EXPECT_EQ(-1, satz.GetBetragKennung());
    EXPECT_EQ(0, satz.GetBetrag());
    EXPECT_EQ(1, satz.m_lReady);
    EXPECT_EQ(-1, satz.m_lHostNr);
    EXPECT_EQ(-1, satz.m_lOnlineTxnId);
    EXPECT_EQ(1, satz.m_bActive);
    EXPECT_EQ(1, satz.m_bHostFlag);
    EXPECT_TRUE(satz.m_datAuftrag == CDate(24, 12, 2012));
    EXPECT_TRUE(satz.m_datHost == CDate(24, 12, 2012));
    EXPECT_TRUE(satz.ReadyToPay());
    // The order carries MFC runtime class information, so IsKindOf with its own RUNTIME_CLASS
    // holds.
    EXPECT_TRUE(satz.IsKindOf(RUNTIME_CLASS(CZahlungsSatz)));

    // The default constructor gives kind ZA_KEINE and land 0, and otherwise the same new values.
    CZahlungsSatz leer;
    EXPECT_EQ(ZA_KEINE, leer.m_cArt);
    EXPECT_EQ(0, leer.m_nLand);
    ErwarteNeu(satz, ZA_DTA, 151);
    ErwarteNeu(leer, ZA_KEINE, 0);
}

TEST_F(ZahlungsSatzTest, InitKeepsTheKindAndClearsTheRest)
{
    CZahlungsSatz satz(ZA_SCHECK, 0);
    satz.SetSatz("A", "B", "1", "Bank", 37050198, 5, BK_EUR, "V1", "V2", "51000");
    satz.m_nStatus = ZVK_STATUS_BEZAHLT;
    satz.MarkAsLastschrift(1);
    satz.Init(42);
    EXPECT_EQ(ZA_SCHECK, satz.m_cArt);
    EXPECT_EQ(0, satz.m_nLand);
    EXPECT_TRUE(satz.m_strName1.IsEmpty());
    EXPECT_EQ(0, satz.m_lBLZ);
    EXPECT_EQ(0, satz.m_nStatus);
    EXPECT_FALSE(satz.IsLastschrift());

    CZahlungsSatz voll(ZA_ONLINE_UEBERWEISUNG, 151);
    Fuelle(voll);
    // Even after Fuelle changed every field, Init brings all of them back to the new-order values,
    // dates included.
    voll.Init(LAND_OESTERREICH);
    ErwarteNeu(voll, ZA_ONLINE_UEBERWEISUNG, LAND_OESTERREICH);
}

TEST_F(ZahlungsSatzTest, SetBetragRoundsAndNormalisesTheCurrency)
{
    // Each case gives the amount passed, the currency code passed, the amount stored, the code
    // stored and the currency name stored. For example, 10.125 with code 0 is rounded up to 10.13
    // and stored under 280 with the name "DEM", while -2 and 840 both fall to -1 with "XX".
    const struct {
        double betrag;
        short waehrung;
        double gespeichert;
        short kennung;
        const char* name;
    } faelle[] = {
        {10.125, 0, 10.13, 280, "DEM"},   {1, 280, 1, 280, "DEM"}, {1, 40, 1, 40, "S"},
        {1, 978, 1, 978, "EUR"},          {1, -2, 1, -1, "XX"},    {1, 840, 1, -1, "XX"},
    };
    for (const auto& fall : faelle) {
        CZahlungsSatz satz;
        satz.SetBetrag(fall.betrag, fall.waehrung);
        EXPECT_DOUBLE_EQ(fall.gespeichert, satz.GetBetrag());
        EXPECT_EQ(fall.kennung, satz.GetBetragKennung());
        EXPECT_STREQ(fall.name, satz.m_strWaehrung);
    }
}

TEST_F(ZahlungsSatzTest, SettersStoreTheirFields)
{
    CZahlungsSatz satz;
    // SetSatzEU returns 0, stores the IBAN and BIC, and rounds 3.333 to 3.33 like SetBetrag does.
    EXPECT_EQ(0, satz.SetSatzEU("N1", "N2", "AT611904300234573201", "BKAUATWW", 3.333, BK_EUR, "V1", "V2", "13000"));
    EXPECT_STREQ("AT611904300234573201", satz.m_strIBAN);
    EXPECT_STREQ("BKAUATWW", satz.m_strBIC);
    EXPECT_DOUBLE_EQ(3.33, satz.GetBetrag());
    // SetBank takes account, bank, bank code, IBAN and BIC in that order, and returns 0.
    EXPECT_EQ(0, satz.SetBank("99", "Bank", 10020030, "I", "B"));
    EXPECT_STREQ("99", satz.m_strKonto);
    EXPECT_EQ(10020030, satz.m_lBLZ);
    EXPECT_STREQ("I", satz.m_strIBAN);
    // SetLand returns 1 in both cases, but only 151 is stored; 150 leaves the land at 0.
    EXPECT_EQ(1, satz.SetLand(151));
    EXPECT_EQ(151, satz.m_nLand);
    EXPECT_EQ(1, satz.SetLand(150));
    EXPECT_EQ(0, satz.m_nLand);
    EXPECT_EQ(1, satz.SetLfdNummer("77"));
    EXPECT_STREQ("77", satz.m_strLfdNummer);
    CString nummer = "K-1";
    satz.SetKundenLiefNr(nummer);
    EXPECT_STREQ("K-1", satz.GetKundenLiefNr());
}

TEST_F(ZahlungsSatzTest, CopyTakesEveryField)
{
    CZahlungsSatz quelle(ZA_ONLINE_UEBERWEISUNG, 151);
    Fuelle(quelle);
    CZahlungsSatz kopie;
    // Assignment, a temporary copy, a heap copy and the source itself must all carry every field
    // Fuelle set.
    kopie = quelle;
    ErwarteGefuellt(kopie);
    ErwarteGefuellt(CZahlungsSatz(quelle));
    std::unique_ptr<CZahlungsSatz> neu(new CZahlungsSatz(quelle));
    ErwarteGefuellt(*neu);
    ErwarteGefuellt(quelle);

    // Self-assignment must leave the fields intact.
    kopie = kopie;
    EXPECT_STREQ("N1", kopie.m_strName1);
}

// ReadyToPay needs all four conditions at once, and each step below breaks exactly one and then
// restores it.
TEST_F(ZahlungsSatzTest, ReadyToPayNeedsActiveOpenReadyAndNoCollectivePart)
{
    CZahlungsSatz satz;
    EXPECT_TRUE(satz.ReadyToPay());
    satz.ActivateZSatz(false);
    EXPECT_FALSE(satz.ReadyToPay());
    satz.ActivateZSatz(true);
    satz.m_nStatus = ZVK_STATUS_BEZAHLT;
    EXPECT_FALSE(satz.ReadyToPay());
    satz.m_nStatus = ZVK_STATUS_OFFEN;
    satz.m_lReady = 0;
    EXPECT_FALSE(satz.ReadyToPay());
    satz.m_lReady = 1;
    satz.MarkAsSammelTeil(9);
    EXPECT_TRUE(satz.IsSammelTeil());
    EXPECT_FALSE(satz.ReadyToPay());
    // With the flag set, the part becomes a collective order itself, so IsSammelTeil turns false
    // and the order is ready again.
    satz.m_lSammelFlag = 1;
    EXPECT_TRUE(satz.IsSammel());
    EXPECT_FALSE(satz.IsSammelTeil());
    EXPECT_TRUE(satz.ReadyToPay());
}

TEST_F(ZahlungsSatzTest, TextKeysCompareTheFirstTwoCharacters)
{
    // Only the first two characters decide the result: "53" means salary, "54" VWL and "13" EU. So
    // "13" alone is already EU, and "1" is too short to be any of them. Marking the order as a
    // Lastschrift clears all three.
    const struct {
        const char* key;
        bool lastschrift;
        bool gehalt, vwl, eu;
    } faelle[] = {
        {"53000", false, true, false, false}, {"53999", false, true, false, false},
        {"54000", false, false, true, false}, {"13000", false, false, false, true},
        {"13", false, false, false, true},    {"1", false, false, false, false},
        {"51000", false, false, false, false}, {"13000", true, false, false, false},
        {"53000", true, false, false, false},
    };
    for (const auto& fall : faelle) {
        CZahlungsSatz satz;
        satz.m_strTextKey = fall.key;
        satz.MarkAsLastschrift(fall.lastschrift);
        EXPECT_EQ(fall.gehalt, satz.IsUeberweisungGehalt()) << fall.key;
        EXPECT_EQ(fall.vwl, satz.IsUeberweisungVWL()) << fall.key;
        EXPECT_EQ(fall.eu, satz.IsUeberweisungEU()) << fall.key;
    }
}

TEST_F(ZahlungsSatzTest, InfoMoneyAndOnlineStrings)
{
    CZahlungsSatz satz(ZA_ONLINE_UEBERWEISUNG, 0);
    satz.SetSatz("Hans Meier", "", "12345", "Sparkasse", 37050198, 12.5, BK_EUR, "Re 1", "Re 2", "51000");
    satz.m_strHost2 = "H2";
    satz.m_strHost3 = "H3";
    satz.m_lHost1 = 77;
    satz.m_datAuftrag = CDate(3, 2, 2011);
    // The info string joins name, both purposes separated by a space, and the amount with a
    // decimal comma and two places, using tabs between them.
    EXPECT_STREQ("Hans Meier\tRe 1 Re 2\t12,50", satz.GetInfoString());
    // The money string shows 24.12.12 and not the order date 03.02.11, and it ends with Host2 and
    // Host3. The online string uses the order date, puts the currency code 978 after the amount,
    // and shows m_lHost1 twice.
    EXPECT_STREQ("24.12.12|Hans Meier|12345|37050198|Sparkasse|12,50|Re 1 Re 2|H2|H3", satz.GetMoneyString());
    EXPECT_STREQ("03.02.11|Hans Meier|12345|37050198|Sparkasse|12,50|978|Re 1 Re 2|77|77", satz.GetOnlineString());

    satz.SetSatzEU("Hans Meier", "", "AT611904300234573201", "BKAUATWW", 12.5, BK_EUR, "Re 1", "Re 2", "13000");
    // An empty bank name appears as a single space in the online string, which keeps the field
    // between the bars.
    satz.m_strBank = "";
    EXPECT_STREQ("03.02.11|Hans Meier|AT611904300234573201|BKAUATWW| |12,50|978|Re 1 Re 2|77|77",
                 satz.GetOnlineString());
    satz.m_strBank = "Bank Austria";
    EXPECT_STREQ("03.02.11|Hans Meier|AT611904300234573201|BKAUATWW|Bank Austria|12,50|978|Re 1 Re 2|77|77",
                 satz.GetOnlineString());
}

// This test has no fixture, so no date is pinned outside the inner scope. The pin applies only
// while it lives; after it, a new order takes CDate::AktDatum(), and a later pin applies to orders
// made after that pin.
TEST(ZahlungsSatz, NewOrdersTakeAPinnedDateAtOnceAndTheClockAgainAfterwards)
{
    {
        AktDatumFixiert heute(1, 2, 2003);
        CZahlungsSatz satz;
        EXPECT_TRUE(satz.m_datAuftrag == CDate(1, 2, 2003));
        EXPECT_TRUE(satz.m_datHost == CDate(1, 2, 2003));
    }
    CZahlungsSatz uhr;
    EXPECT_TRUE(uhr.m_datAuftrag == CDate::AktDatum());
    AktDatumFixiert spaeter(5, 6, 2007);
    CZahlungsSatz satz(ZA_DTA, LAND_DEUTSCHLAND);
    EXPECT_TRUE(satz.m_datAuftrag == CDate(5, 6, 2007));
}

TEST(ZahlungsSatz, OrderTextsOfHugeAmounts)
{
    AktDatumFixiert heute(24, 12, 2012);
    CZahlungsSatz satz(ZA_DTA, LAND_DEUTSCHLAND);
    // 2 to the 160th: 49 digits, exact in a double.
    satz.SetSatz("Hans Meier", "", "12345", "Sparkasse", 37050198, std::ldexp(1.0, 160), BK_EUR, "Re 1", "Re 2",
                 "51000");
    // 2^160 is printed in full with dots every three digits and ",00" at the end.
    std::string gross = "1.461.501.637.330.902.918.203.684.832.716.283.019.655.932.542.976,00";
    EXPECT_EQ("Hans Meier\tRe 1 Re 2\t" + gross, std::string(satz.GetInfoString()));
    EXPECT_NE(std::string::npos, std::string(satz.GetMoneyString()).find("|" + gross + "|"));
    EXPECT_NE(std::string::npos, std::string(satz.GetOnlineString()).find("|" + gross + "|"));
    for (double betrag : {1e60, -1e300, 1.7e308}) {
        // Writing m_dBetrag directly bypasses SetBetrag, so these values are not rounded.
        satz.m_dBetrag = betrag;
        std::string info(satz.GetInfoString());
        // The printf text is cut to 99 characters and then grouped.
        EXPECT_GT(info.size(), 100u) << betrag;
        // The upper bound is the info prefix plus WIN_DOUBLE_TEXT_MAX - 1 characters of grouped
        // amount.
        EXPECT_LE(info.size(), std::string("Hans Meier\tRe 1 Re 2\t").size() + WIN_DOUBLE_TEXT_MAX - 1) << betrag;
        EXPECT_NE(std::string::npos, std::string(satz.GetOnlineString()).find("|978|")) << betrag;
    }
}

}

namespace {

// A host's order with fields of its own: larger than an order, so it comes from the heap.
class HostAuftrag : public CZahlungsSatz {
public:
    // s_geloescht counts destructor runs, so the test can see that deleting through a
    // CZahlungsSatz pointer reaches this class.
    static int s_geloescht;
    HostAuftrag() : m_extra(7.5) { m_strName1 = "Host"; }
    // The override requires CZahlungsSatz to have a virtual destructor.
    ~HostAuftrag() override { ++s_geloescht; }
    double m_extra;
    char m_puffer[64] = {};
};

int HostAuftrag::s_geloescht = 0;

}

// Orders made every way a host makes them, and orders of a derived class, keep their fields
// and are freed through a pointer to the order.
TEST(ZahlungsSatz, OrdersAndDerivedOrdersAreMadeAndFreedEveryWay)
{
    // The 3000 orders rotate through nothrow new, plain new and HostAuftrag, so each way gets 1000
    // of them.
    std::vector<CZahlungsSatz*> auftraege;
    for (int i = 0; i < 3000; ++i) {
        CZahlungsSatz* satz = i % 3 == 0 ? new (std::nothrow) CZahlungsSatz(ZA_DTA, LAND_DEUTSCHLAND)
                              : i % 3 == 1 ? new CZahlungsSatz(ZA_DTA, LAND_DEUTSCHLAND)
                                           : new HostAuftrag;
        // Nothrow new reports failure as null rather than by throwing, so the pointer is checked
        // before use.
        ASSERT_NE(nullptr, satz);
        satz->m_lHost1 = i;
        satz->SetBetrag(i + 0.5, BK_EUR);
        auftraege.push_back(satz);
    }
    for (int i = 0; i < 3000; ++i) {
        ASSERT_EQ(i, auftraege[i]->m_lHost1);
        ASSERT_DOUBLE_EQ(i + 0.5, auftraege[i]->GetBetrag());
        // Only indices with i % 3 == 2 hold a HostAuftrag, which keeps the static_cast valid.
        if (i % 3 == 2) {
            EXPECT_STREQ("Host", auftraege[i]->m_strName1);
            EXPECT_DOUBLE_EQ(7.5, static_cast<HostAuftrag*>(auftraege[i])->m_extra);
        }
    }
    // The counter is reset here so it counts only the deletions below.
    HostAuftrag::s_geloescht = 0;
    for (CZahlungsSatz* satz : auftraege)
        delete satz;
    // Exactly the 1000 HostAuftrag objects run their own destructor when deleted through base
    // pointers.
    EXPECT_EQ(1000, HostAuftrag::s_geloescht);
    // freed memory serves new orders
    std::unique_ptr<CZahlungsSatz> neu(new CZahlungsSatz);
    EXPECT_EQ(0, neu->m_lHost1);
    EXPECT_EQ(BK_UNGUELTIG, neu->GetBetragKennung());
}

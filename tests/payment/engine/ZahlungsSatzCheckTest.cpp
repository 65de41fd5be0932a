// Validation of a payment order: every error code, the check flags and the EU amount limit.
#include "PaymentTestSupport.h"
#include "engine/ZahlungsSatz.h"
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

// DE_IBAN serves as the domestic IBAN in the warning cases, and AT_IBAN is the valid foreign
// target of the EU transfer.
const char DE_IBAN[] = "DE89370400440532013000";
const char AT_IBAN[] = "AT611904300234573201";

// A valid domestic transfer printed on a form.
CZahlungsSatz Ueberweisung(short land = LAND_DEUTSCHLAND)
{
    CZahlungsSatz satz(ZA_UEBERWEISUNG, land);
    // An Austrian order uses an 11-digit account, a 5-digit bank code and schilling. A German one
    // uses 7 digits, 8 digits and mark. Both pay 100.
    bool at = land == LAND_OESTERREICH;
    satz.SetSatz("Hans Meier", "", at ? "12345678901" : "1234567", "Sparkasse", at ? 20111 : 37050198, 100,
                 at ? BK_ATS : BK_DEM, "Rechnung", "", "51000");
    return satz;
}

// A valid EU standard transfer to an Austrian account, sent from Germany.
CZahlungsSatz EuUeberweisung(char art = ZA_EU_UEBERWEISUNG)
{
    // The kind is a parameter, so the same valid EU data can be checked under other export kinds.
    // 1000 euro stays below both EU limits.
    CZahlungsSatz satz(art, LAND_DEUTSCHLAND);
    satz.SetSatzEU("Wiener Firma", "", AT_IBAN, "BKAUATWW", 1000, BK_EUR, "Rechnung", "", ZVK_TEXTKEY_EU);
    return satz;
}

// satz is a factory, so each run checks a freshly built order. fehler and status are the expected
// m_nFehler and m_nStatus. Rows with status 2 expect the error state.
struct Fall {
    const char* name;
    std::function<CZahlungsSatz()> satz;
    short fehler;
    short status;
};

class CheckSatzTest : public ::testing::TestWithParam<Fall> {
protected:
    // The current day is fixed for every row, so the date-dependent EU amount limit gives the same
    // result on each run.
    AktDatumFixiert m_heute{15, 6, 2007};
};

TEST_P(CheckSatzTest, GivesCodeAndState)
{
    CZahlungsSatz satz = GetParam().satz();
    // A warning (-94) leaves the order open and the result 0.
    short ergebnis = GetParam().status == ZVK_STATUS_FEHLER ? GetParam().fehler : 0;
    // CheckSatz returns the code only when the order ends in the error state.
    EXPECT_EQ(ergebnis, satz.CheckSatz());
    EXPECT_EQ(GetParam().fehler, satz.m_nFehler);
    EXPECT_EQ(GetParam().status, satz.m_nStatus);
}

template <class Change>
std::function<CZahlungsSatz()> Mit(Change change, std::function<CZahlungsSatz()> basis = [] { return Ueberweisung(); })
{
    // change and basis are captured by value, so each call starts from a new base order and then
    // applies change. The default base is the German transfer.
    return [=] {
        CZahlungsSatz satz = basis();
        change(satz);
        return satz;
    };
}

// The rows fix these rules. German amounts must stay below 10,000,000: 9,999,999.996 set directly
// already fails, as it rounds up to the limit. Austrian amounts must stay below 100,000,000.
// German bank codes run from 10,000,000 to 99,999,999, Austrian ones up to 99,999. Accounts hold
// at most 10 characters in Germany and 11 in Austria, may contain blanks, and count as empty when
// blank. Cheques skip bank checks. CF_EMPFAENGER also lifts the amount limit, but never NaN or
// infinity. Amounts below half a cent give -69. BIC is checked before IBAN, and -94 is only a
// warning.
const Fall FAELLE[] = {
    {"Valid", [] { return Ueberweisung(); }, 0, 0},
    {"ValidAustrian", [] { return Ueberweisung(LAND_OESTERREICH); }, 0, 0},
    {"BankNameEmpty", Mit([](CZahlungsSatz& s) { s.m_strBank = ""; }), -67, 2},
    {"BankNameSkipped", Mit([](CZahlungsSatz& s) { s.m_strBank = ""; s.SetCheckFlag(CF_BANKNAME); }), 0, 0},
    {"BankCodeLow", Mit([](CZahlungsSatz& s) { s.m_lBLZ = 9999999; }), -60, 2},
    {"BankCodeHighest", Mit([](CZahlungsSatz& s) { s.m_lBLZ = 99999999; }), 0, 0},
    {"BankCodeHigh", Mit([](CZahlungsSatz& s) { s.m_lBLZ = 100000000; }), -60, 2},
    {"BankCodeSkipped", Mit([](CZahlungsSatz& s) { s.m_lBLZ = 0; s.SetCheckFlag(CF_BLZ); }), 0, 0},
    {"AustrianBankCodeHighest", Mit([](CZahlungsSatz& s) { s.m_lBLZ = 99999; }, [] { return Ueberweisung(151); }), 0, 0},
    {"AustrianBankCodeHigh", Mit([](CZahlungsSatz& s) { s.m_lBLZ = 100000; }, [] { return Ueberweisung(151); }), -60, 2},
    {"AccountEmpty", Mit([](CZahlungsSatz& s) { s.m_strKonto = ""; }), -61, 2},
    {"AccountBadCharacter", Mit([](CZahlungsSatz& s) { s.m_strKonto = "12-3"; }), -62, 2},
    {"AccountTooLong", Mit([](CZahlungsSatz& s) { s.m_strKonto = "12345678901"; }), -63, 2},
    {"AccountWithBlank", Mit([](CZahlungsSatz& s) { s.m_strKonto = "12 345"; }), 0, 0},
    {"AccountOfBlanks", Mit([](CZahlungsSatz& s) { s.m_strKonto = "   "; }), -61, 2},
    {"AccountSkipped", Mit([](CZahlungsSatz& s) { s.m_strKonto = "x"; s.SetCheckFlag(CF_KONTONR); }), 0, 0},
    {"AustrianAccount12Digits", Mit([](CZahlungsSatz& s) { s.m_strKonto = "123456789012"; }, [] { return Ueberweisung(151); }), -63, 2},
    {"ChequeSkipsBankChecks", Mit([](CZahlungsSatz& s) { s.m_cArt = ZA_SCHECK; s.m_strBank = ""; s.m_lBLZ = 0; s.m_strKonto = ""; }), 0, 0},
    {"NameEmpty", Mit([](CZahlungsSatz& s) { s.m_strName1 = ""; }), -59, 2},
    {"NameSkipped", Mit([](CZahlungsSatz& s) { s.m_strName1 = ""; s.SetCheckFlag(CF_EMPFAENGER); }), 0, 0},
    {"AmountNegative", Mit([](CZahlungsSatz& s) { s.SetBetrag(-0.01, BK_DEM); }), -68, 2},
    {"AmountBelowLimit", Mit([](CZahlungsSatz& s) { s.SetBetrag(9999999.99, BK_DEM); }), 0, 0},
    {"AmountAtLimit", Mit([](CZahlungsSatz& s) { s.SetBetrag(10000000, BK_DEM); }), -68, 2},
    {"AmountRoundingToLimit", Mit([](CZahlungsSatz& s) { s.m_dBetrag = 9999999.996; }), -68, 2},
    {"AmountAboveLimit", Mit([](CZahlungsSatz& s) { s.SetBetrag(10000000.01, BK_DEM); }), -68, 2},
    {"AustrianAmountBelowLimit", Mit([](CZahlungsSatz& s) { s.SetBetrag(99999999.99, BK_ATS); }, [] { return Ueberweisung(151); }), 0, 0},
    {"AustrianAmountAtLimit", Mit([](CZahlungsSatz& s) { s.SetBetrag(100000000, BK_ATS); }, [] { return Ueberweisung(151); }), -68, 2},
    {"AustrianAmountAboveLimit", Mit([](CZahlungsSatz& s) { s.SetBetrag(100000000.01, BK_ATS); }, [] { return Ueberweisung(151); }), -68, 2},
    {"AmountLimitSkipped", Mit([](CZahlungsSatz& s) { s.SetBetrag(20000000, BK_DEM); s.SetCheckFlag(CF_EMPFAENGER); }), 0, 0},
    {"CollectivePartHasNoLimit", Mit([](CZahlungsSatz& s) { s.SetBetrag(20000000, BK_DEM); s.MarkAsSammelTeil(7); }), 0, 0},
    {"AmountZero", Mit([](CZahlungsSatz& s) { s.SetBetrag(0, BK_DEM); }), -69, 2},
    {"AmountBelowHalfCent", Mit([](CZahlungsSatz& s) { s.SetBetrag(0.00004, BK_DEM); }), -69, 2},
    {"AmountBelowHalfCentSetDirectly", Mit([](CZahlungsSatz& s) { s.m_dBetrag = 0.001; }), -69, 2},
    {"AmountNotANumber", Mit([](CZahlungsSatz& s) { s.SetBetrag(NAN, BK_DEM); }), -68, 2},
    {"AmountNotANumberWithoutLimit", Mit([](CZahlungsSatz& s) { s.m_dBetrag = NAN; s.SetCheckFlag(0xFF); }), -68, 2},
    {"AmountInfiniteWithoutLimit", Mit([](CZahlungsSatz& s) { s.m_dBetrag = INFINITY; s.SetCheckFlag(CF_EMPFAENGER); }), -68, 2},
    {"CollectivePartNotANumber", Mit([](CZahlungsSatz& s) { s.m_dBetrag = -NAN; s.MarkAsSammelTeil(7); }), -68, 2},
    {"AmountZeroSkipped", Mit([](CZahlungsSatz& s) { s.SetBetrag(0, BK_DEM); s.SetCheckFlag(CF_NULLBETRAG); }), 0, 0},
    {"EuroInGermany", Mit([](CZahlungsSatz& s) { s.SetBetrag(5, BK_EUR); }), 0, 0},
    {"EuroInAustria", Mit([](CZahlungsSatz& s) { s.SetBetrag(5, BK_EUR); }, [] { return Ueberweisung(151); }), 0, 0},
    {"SchillingInGermany", Mit([](CZahlungsSatz& s) { s.SetBetrag(5, BK_ATS); }), -75, 2},
    {"MarkInAustria", Mit([](CZahlungsSatz& s) { s.SetBetrag(5, BK_DEM); }, [] { return Ueberweisung(151); }), -75, 2},
    {"UnknownCurrency", Mit([](CZahlungsSatz& s) { s.SetBetrag(5, 840); }), -75, 2},
    {"CurrencySkipped", Mit([](CZahlungsSatz& s) { s.SetBetrag(5, 840); s.SetCheckFlag(CF_WAEHRUNG); }), 0, 0},
    {"OnlinePurposeHash", Mit([](CZahlungsSatz& s) { s.m_cArt = ZA_ONLINE_UEBERWEISUNG; s.m_strVerwendung1 = "Nr #12"; }), -76, 2},
    {"OnlinePurposeSection", Mit([](CZahlungsSatz& s) { s.m_cArt = ZA_ONLINE_LASTSCHRIFT; s.m_strVerwendung2 = "\xA7 3"; }), -76, 2},
    {"OnlinePurposeGrave", Mit([](CZahlungsSatz& s) { s.m_cArt = ZA_ONLINE_UEBERWEISUNG; s.m_strVerwendung2 = "a`b"; }), -76, 2},
    {"OnlinePurposeAllowed", Mit([](CZahlungsSatz& s) { s.m_cArt = ZA_ONLINE_UEBERWEISUNG; s.m_strVerwendung1 = "Re. 12/3, 5%"; }), 0, 0},
    {"FormPurposeMayHoldAnything", Mit([](CZahlungsSatz& s) { s.m_strVerwendung1 = "Nr #12 (a)"; }), 0, 0},
    {"EuValid", [] { return EuUeberweisung(); }, 0, 0},
    {"EuBicEmpty", Mit([](CZahlungsSatz& s) { s.m_strBIC = ""; }, [] { return EuUeberweisung(); }), -95, 2},
    {"EuBicLength", Mit([](CZahlungsSatz& s) { s.m_strBIC = "BKAUAT"; }, [] { return EuUeberweisung(); }), -96, 2},
    {"EuBicCountry", Mit([](CZahlungsSatz& s) { s.m_strBIC = "BKAUXXWW"; }, [] { return EuUeberweisung(); }), -97, 2},
    {"EuBicSkipped", Mit([](CZahlungsSatz& s) { s.m_strBIC = ""; s.SetCheckFlag(CF_BIC); }, [] { return EuUeberweisung(); }), 0, 0},
    {"EuIbanEmpty", Mit([](CZahlungsSatz& s) { s.m_strIBAN = ""; }, [] { return EuUeberweisung(); }), -90, 2},
    {"EuIbanLength", Mit([](CZahlungsSatz& s) { s.m_strIBAN = "AT6119043002"; }, [] { return EuUeberweisung(); }), -91, 2},
    {"EuIbanCountry", Mit([](CZahlungsSatz& s) { s.m_strIBAN = "XX611904300234573201"; }, [] { return EuUeberweisung(); }), -92, 2},
    {"EuIbanCheckDigits", Mit([](CZahlungsSatz& s) { s.m_strIBAN = "AT611904300234573202"; }, [] { return EuUeberweisung(); }), -93, 2},
    {"EuIbanSkipped", Mit([](CZahlungsSatz& s) { s.m_strIBAN = ""; s.SetCheckFlag(CF_IBAN); }, [] { return EuUeberweisung(); }), 0, 0},
    {"EuBicCheckedBeforeIban", Mit([](CZahlungsSatz& s) { s.m_strIBAN = ""; s.m_strBIC = ""; }, [] { return EuUeberweisung(); }), -95, 2},
    {"EuNeedsNoBankName", Mit([](CZahlungsSatz& s) { s.m_strBank = ""; s.m_lBLZ = 0; }, [] { return EuUeberweisung(); }), 0, 0},
    {"EuDomesticIbanIsAWarning", Mit([](CZahlungsSatz& s) { s.m_strIBAN = DE_IBAN; }, [] { return EuUeberweisung(); }), -94, 0},
    {"EuDomesticIbanLowerCase", Mit([](CZahlungsSatz& s) { s.m_strIBAN = "de89370400440532013000"; }, [] { return EuUeberweisung(); }), -94, 0},
    {"EuAustrianIbanFromAustria", Mit([](CZahlungsSatz& s) { s.SetLand(151); }, [] { return EuUeberweisung(); }), -94, 0},
    {"EuGermanIbanFromAustria", Mit([](CZahlungsSatz& s) { s.SetLand(151); s.m_strIBAN = DE_IBAN; }, [] { return EuUeberweisung(); }), 0, 0},
    {"EuToStarMoney", [] { return EuUeberweisung(ZA_STARMONEY); }, -110, 2},
    {"EuToDtaus", [] { return EuUeberweisung(ZA_DTA); }, -120, 2},
    {"EuDomesticToDtaus", Mit([](CZahlungsSatz& s) { s.m_strIBAN = DE_IBAN; }, [] { return EuUeberweisung(ZA_DTA); }), -120, 2},
    {"EuAmountAfter2006Limit", Mit([](CZahlungsSatz& s) { s.SetBetrag(50000.01, BK_EUR); }, [] { return EuUeberweisung(); }), -68, 2},
    {"EuAmountAt2006Limit", Mit([](CZahlungsSatz& s) { s.SetBetrag(50000, BK_EUR); }, [] { return EuUeberweisung(); }), 0, 0},
    {"DirectDebitIsNeverEu", Mit([](CZahlungsSatz& s) { s.MarkAsLastschrift(1); s.m_strTextKey = ZVK_TEXTKEY_EU; }), 0, 0},
};

// Each row's name becomes its test name, so names must be unique and contain only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Codes, CheckSatzTest, ::testing::ValuesIn(FAELLE),
                         [](const ::testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

TEST(CheckSatzEuLimit, RisesOnFirstJanuary2006)
{
    const struct {
        short tag, monat, jahr;
        double betrag;
        short fehler;
    } faelle[] = {
        {31, 12, 2005, 12500, 0},
        {31, 12, 2005, 12500.01, -68},
        {31, 12, 2005, 20000, -68},
        {1, 1, 2006, 20000, 0},
        {1, 1, 2006, 50000, 0},
        {1, 1, 2006, 50000.01, -68},
        {15, 3, 1999, 12500.01, -68},
    };
    for (const auto& fall : faelle) {
        // Each row fixes its own day for the scope of one loop pass. Trace: before the switch,
        // 12,500 passes and 12,500.01 or 20,000 give -68. From the switch on, 50,000 passes and
        // 50,000.01 fails.
        AktDatumFixiert heute(fall.tag, fall.monat, fall.jahr);
        CZahlungsSatz satz = EuUeberweisung();
        satz.SetBetrag(fall.betrag, BK_EUR);
        EXPECT_EQ(fall.fehler, satz.CheckSatz()) << fall.tag << "." << fall.monat << "." << fall.jahr << " " << fall.betrag;
    }
}

TEST(CheckSatz, RunningAgainClearsStateAndError)
{
    CZahlungsSatz satz = Ueberweisung();
    satz.m_strName1 = "";
    // The first check fails on the empty name with -59.
    ASSERT_EQ(-59, satz.CheckSatz());
    satz.m_strName1 = "Wieder da";
    // A second run after the fix starts from a clean error and status, so the order becomes
    // payable.
    EXPECT_EQ(0, satz.CheckSatz());
    EXPECT_EQ(0, satz.m_nFehler);
    EXPECT_EQ(0, satz.m_nStatus);
    EXPECT_TRUE(satz.ReadyToPay());
}

TEST(CheckSatz, DomesticIbanWarningKeepsTheOrderPayable)
{
    CZahlungsSatz satz = EuUeberweisung();
    satz.m_strIBAN = DE_IBAN;
    // The domestic-IBAN warning is recorded as -94 while the result stays 0 and the order remains
    // payable.
    EXPECT_EQ(0, satz.CheckSatz());
    EXPECT_EQ(-94, satz.m_nFehler);
    EXPECT_TRUE(satz.ReadyToPay());
    satz.m_cArt = ZA_DTA;
    // Under ZA_DTA, the same EU order fails with -120 and is no longer payable.
    EXPECT_EQ(-120, satz.CheckSatz());
    EXPECT_FALSE(satz.ReadyToPay());
}

// A paid order stays paid whatever a later check finds: the check records the error, but the
// order never becomes payable again.
TEST(CheckSatz, APaidOrderStaysPaid)
{
    const struct {
        const char* fall;
        std::function<void(CZahlungsSatz&)> aendere;
        short fehler;
    } faelle[] = {
        {"ohne Fehler", [](CZahlungsSatz&) {}, 0},
        {"inl\xE4ndische IBAN", [](CZahlungsSatz& s) { s.m_strIBAN = DE_IBAN; }, -94},
        {"BIC falsch", [](CZahlungsSatz& s) { s.m_strBIC = "BKAUATWWX"; }, -96},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        CZahlungsSatz satz = EuUeberweisung();
        f.aendere(satz);
        // The paid status is set before the check runs.
        satz.m_nStatus = ZVK_STATUS_BEZAHLT;
        // Like elsewhere, the -94 warning returns 0, while real errors return their code. In every
        // case the status stays paid.
        EXPECT_EQ(f.fehler == -94 ? 0 : f.fehler, satz.CheckSatz());
        EXPECT_EQ(f.fehler, satz.m_nFehler);
        EXPECT_EQ(ZVK_STATUS_BEZAHLT, satz.m_nStatus);
        EXPECT_FALSE(satz.ReadyToPay());
    }
}

TEST(CheckBankVerbindung, ReturnsTheOrderCodes)
{
    CZahlungsSatz satz = Ueberweisung();
    satz.m_lBLZ = 5;
    // CheckBankVerbindung alone gives the same codes as the full check and also sets status 2.
    // Bank code 5 is below the range, so it gives -60.
    EXPECT_EQ(-60, satz.CheckBankVerbindung());
    EXPECT_EQ(2, satz.m_nStatus);
    CZahlungsSatz eu = EuUeberweisung();
    eu.m_strIBAN = "AT611904300234573202";
    // A wrong check digit in the EU IBAN gives -93.
    EXPECT_EQ(-93, eu.CheckBankVerbindung());
}

}

// The sender checks before every run: their German messages, the fault flag, untouched orders.
#include "ZahlungsVerkehrSupport.h"
#include "MessageBoxCatcher.h"
#include <gtest/gtest.h>

namespace {

// One sender case: the payment kind, the sender's name, account, bank code and IBAN, the order's
// text key, and the exact message expected.
struct AbsenderFall {
    const char* beschreibung;
    char art;
    const char* name;
    const char* konto;
    long blz;
    const char* iban;
    const char* textKey;
    const char* meldung;
};

// Each case breaks one sender field. For example, "12345678901" has 11 digits against the limit of
// 10, 999 lies below the bank code range, and "DE8937040044" has 12 characters against the minimum
// of 15.
const AbsenderFall kAbsenderFaelle[] = {
    {"ohne Namen", ZA_DTA, "", "1234567", 37050198, "", "51000", "\nDer Absendername wurde nicht angegeben!\n"},
    {"ohne Konto", ZA_UEBERWEISUNG, "Muster", "", 37050198, "", "51000",
     "\nDie Kontonummer des Absenders wurde nicht angegeben!\n"},
    {"Konto mit Buchstaben", ZA_DTA, "Muster", "12a45", 37050198, "", "51000",
     "\nDie Kontonummer des Absenders enth\xE4lt ung\xFCltige Zeichen!\n"},
    {"Konto zu lang", ZA_STARMONEY, "Muster", "12345678901", 37050198, "", "51000",
     "\nDie Kontonummer des Absenders darf nicht mehr als 10 Stellen enthalten!\n"},
    {"BLZ zu klein", ZA_SCHECK, "Muster", "1234567", 999, "", "51000",
     "Die Bankleitzahl des Absenders mu\xDF im Bereich\nzwischen 100 000 00 und 999 999 99 liegen!"},
    {"EU-Formular ohne IBAN", ZA_EU_UEBERWEISUNG, "Muster", "1234567", 37050198, "", "13000",
     "\nDie IBAN des Absenders wurde nicht angegeben!\n"},
    {"EU-Formular, IBAN zu kurz", ZA_EU_UEBERWEISUNG, "Muster", "1234567", 37050198, "DE8937040044", "13000",
     "\nDie IBAN des Absenders muss zwischen 15 und 34 Zeichen lang sein!\n"},
    {"EU-Formular, IBAN-Land", ZA_EU_UEBERWEISUNG, "Muster", "1234567", 37050198, "QQ89370400440532013000", "13000",
     "\nDie IBAN des Absenders enth\xE4lt einen ung\xFCltigen L\xE4nderschl\xFCssel!\n"},
    {"EU-Formular, Pr\xFC" "fziffer", ZA_EU_UEBERWEISUNG, "Muster", "1234567", 37050198, "DE88370400440532013000", "13000",
     "\nDie IBAN des Absenders ist ung\xFCltig!\n"},
};

class AbsenderPruefung : public ::testing::TestWithParam<AbsenderFall> {};

TEST_P(AbsenderPruefung, StopsTheRunWithItsMessage)
{
    const AbsenderFall& fall = GetParam();
    CZahlungsVerkehr zv(fall.art, NULL);
    zv.SetAbsenderBankVerb(fall.name, fall.konto, fall.blz, "Sparkasse", "", fall.iban);
    // An EU order is built first, and for every kind other than ZA_EU_UEBERWEISUNG, SetSatz then
    // writes a domestic receiver over it.
    CZahlungsSatz eu(fall.art, LAND_DEUTSCHLAND);
    eu.SetSatzEU("Empf\xE4nger SA", "", "FR1420041010050500013M02606", "PSSTFRPPXXX", 100, BK_EUR, "Rechnung", "",
                 fall.textKey);
    if (fall.art != ZA_EU_UEBERWEISUNG)
        eu.SetSatz("Empf\xE4nger", "", "12345", "Volksbank", 50010517, 100, BK_EUR, "Rechnung", "", fall.textKey);
    // Zustaende lists each order as status/error, and "0/0" is the untouched order.
    ASSERT_EQ(1, zv.InsertZahlung(&eu));
    ASSERT_EQ("0/0", Zustaende(zv));

    MessageBoxCatcher boxes;
    // The sender check stops the run with result 0 and exactly one box captioned
    // "Zahlungsverkehr". It sets ZVK_FEHLER_LAUF and leaves the order at "0/0", so no order is
    // touched before the check.
    EXPECT_EQ(0, zv.Bezahle());
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("Zahlungsverkehr", boxes.Last().caption);
    EXPECT_EQ(fall.meldung, boxes.Last().text);
    EXPECT_EQ(ZVK_FEHLER_LAUF, zv.GetFehler());
    EXPECT_EQ("0/0", Zustaende(zv));
}

// One test runs for each entry of kAbsenderFaelle.
INSTANTIATE_TEST_SUITE_P(Faelle, AbsenderPruefung, ::testing::ValuesIn(kAbsenderFaelle));

// For a kind that prints no form the sender's IBAN is only a warning: the run goes on.
TEST(AbsenderIban, IsOnlyAWarningOutsideTheForms)
{
    // With ZA_MONEY, an empty sender IBAN and an EU text key, the IBAN message is shown but the
    // run goes on to the export. Its refusal is the second box, and the result is 0.
    CZahlungsVerkehr zv(ZA_MONEY, NULL);
    zv.SetAbsenderBankVerb("Muster", "1234567", 37050198, "Sparkasse", "", "");
    CZahlungsSatz eu(ZA_MONEY, LAND_DEUTSCHLAND);
    eu.SetSatzEU("Empf\xE4nger SA", "", "FR1420041010050500013M02606", "PSSTFRPPXXX", 100, BK_EUR, "Rechnung", "",
                 ZVK_TEXTKEY_EU);
    ASSERT_EQ(1, zv.InsertZahlung(&eu));
    MessageBoxCatcher boxes;
    EXPECT_EQ(0, zv.Bezahle());
    ASSERT_EQ(2u, boxes.Count());
    EXPECT_EQ("\nDie IBAN des Absenders wurde nicht angegeben!\n", boxes.Boxes()[0].text);
    EXPECT_EQ("Export nach Money wird nicht unterst\xFCtzt", boxes.Boxes()[1].text);
}

}

namespace {

// The statement download checks name, account and bank code of the sender before it asks the
// online-banking adapter.
TEST(Kontoauszuege, CheckTheSenderFirst)
{
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    zv.SetAbsenderBankVerb("", "1234567", 37050198, "Sparkasse", "", "");
    // The catcher answers each box with IDOK and keeps every box it saw across both calls.
    MessageBoxCatcher boxes(IDOK);
    // Before anything else, GetStatements rejects the empty sender name, returns 0 and sets
    // ZVK_FEHLER_LAUF.
    EXPECT_EQ(0, zv.GetStatements());
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("\nDer Absendername wurde nicht angegeben!\n", boxes.Last().text);
    EXPECT_EQ(ZVK_FEHLER_LAUF, zv.GetFehler());

    // With the name set, bank code 99 fails next, so a second box is added.
    zv.SetAbsenderBankVerb("Firma Muster GmbH", "1234567", 99, "Sparkasse", "", "");
    EXPECT_EQ(0, zv.GetStatements());
    ASSERT_EQ(2u, boxes.Count());
    EXPECT_EQ("Die Bankleitzahl des Absenders mu\xDF im Bereich\nzwischen 100 000 00 und 999 999 99 liegen!",
              boxes.Last().text);
}

}

// Amount texts of the online documents read as the dialogs and the saved reports read them.
#include <gtest/gtest.h>
#include "wizard/protocol/ZvkBetragText.h"

TEST(ZvkBetragText, OnlyAmountsOfAtMostTwoDecimalsAreRead)
{
    const struct {
        const char* wert;
        const char* prefix;
        bool lesbar;
        double zahl;
        const char* bericht;
    } faelle[] = {
        {"10.5", "+", true, 10.5, "10,50 EUR"},           {"1.234,5", "", true, 1234.5, "1.234,50 EUR"},
        {"1,234.56", "", true, 1234.56, "1.234,56 EUR"},  {"1.234.567,89", "-", true, -1234567.89, "-1.234.567,89 EUR"},
        {" 7 ", "", true, 7, "7,00 EUR"},                  {"-0.25", "", true, -0.25, "-0,25 EUR"},
        {"abc", "+", false, 0, "abc EUR"},                 {"0.001", "", false, 0, "0.001 EUR"},
        {"1.234", "", false, 0, "1.234 EUR"},              {"1,2,3", "", false, 0, "1,2,3 EUR"},
        {"", "", false, 0, " EUR"},                        {"12a.50", "-", false, 0, "-12a.50 EUR"},
        {"1.23,45", "", false, 0, "1.23,45 EUR"},          {"n/a", "", false, 0, "n/a EUR"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.wert);
        // Starts at -1 so the test can see the write: the cases expect 0 in the output even for an
        // unreadable amount.
        double zahl = -1;
        EXPECT_EQ(fall.lesbar, ZvkBetragLesen(fall.wert, fall.prefix, zahl));
        EXPECT_DOUBLE_EQ(fall.zahl, zahl);
        // ZvkBetragWert must give the same number as ZvkBetragLesen, including 0 for an unreadable
        // amount.
        EXPECT_DOUBLE_EQ(fall.zahl, ZvkBetragWert(fall.wert, fall.prefix));
        // Per the cases, a readable amount is written with dot grouping and two comma decimals,
        // and only a "-" prefix shows. An unreadable one is written as prefix and text unchanged,
        // e.g. "-12a.50 EUR".
        EXPECT_EQ(fall.bericht, std::string((const char*)ZvkBetragBericht(fall.prefix, fall.wert, "EUR")));
    }
}

TEST(ZvkBetragText, ReportsWriteTheAmountsOwnCurrency)
{
    const struct {
        const char* waehrung;
        const char* bericht;
    } faelle[] = {{"USD", "-5,00 USD"}, {"euro", "-5,00 EUR"}, {"", "-5,00 EUR"}, {"CHF", "-5,00 CHF"}};
    for (const auto& fall : faelle)
        EXPECT_EQ(fall.bericht, std::string((const char*)ZvkBetragBericht("-", "5", fall.waehrung))) << fall.waehrung;
}

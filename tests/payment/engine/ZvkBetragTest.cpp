// Money helpers: rounding to cents, formatting, currency names, cheque numbers, amounts in words.
#include "engine/ZvkBetrag.h"
#include <gtest/gtest.h>
#include <float.h>
#include <cmath>
#include <string>
#include <vector>

namespace {

TEST(RundeBetrag, RoundsHalfCentsAwayFromZero)
{
    const struct {
        double wert;
        double erwartet;
    } faelle[] = {
        {0.125, 0.13},
        {-0.125, -0.13},
        {0.124, 0.12},
        {-0.124, -0.12},
        {0.00004, 0},
        {0.005, 0.01},
        {19.999, 20},
        // Half cents of the decimal amount, held in binary a little below the half.
        {1.005, 1.01},
        {-1.005, -1.01},
        {1.015, 1.02},
        {0.145, 0.15},
        {0.285, 0.29},
        {2.675, 2.68},
        {1.0049, 1.0},
        {0.1449999, 0.14},
        {-0.285, -0.29},
        {1005.005, 1005.01},
        {-1005.005, -1005.01},
        {9999999.985, 9999999.99},
        {-9999999.995, -10000000.0},
        {9999999.994, 9999999.99},
        {30000000.125, 30000000.13},
        {21474836.475, 21474836.48},   // beyond the 31-bit range of cents
        {-123456789.125, -123456789.13},
        {0, 0},
    };
    for (const auto& fall : faelle)
        EXPECT_DOUBLE_EQ(fall.erwartet, RundeBetrag(fall.wert)) << fall.wert;
}

// A host may run with any rounding mode of the processor set; cents come out the same.
TEST(RundeBetrag, GivesTheSameCentsInEveryRoundingModeOfTheProcessor)
{
    std::vector<double> werte;
    for (int tausendstel = 0; tausendstel <= 200000; ++tausendstel)
        werte.push_back(tausendstel / 1000.0);
    for (double cent : {1.0, 99.0, 12345.0, 2147483646.0, 2147483647.0})
        for (double nahe : {std::nextafter(cent, 0.0), cent, std::nextafter(cent, 1e12)})
            werte.push_back(nahe / 100.0);
    for (double w : {1.005, 2.675, 0.285, 8.2, 21474836.465, 21474836.475, 9999999.995})
        werte.push_back(w);
    const struct {
        unsigned modus;
        const char* name;
    } modi[] = {{_RC_NEAR, "naechster"}, {_RC_UP, "auf"}, {_RC_DOWN, "ab"}, {_RC_CHOP, "abschneiden"}};
    // Thousandths of a unit have their decimal half cents rounded up; the other values give the
    // cents of the default mode (nearest), which the table above checks.
    std::vector<long long> erwartet;
    for (int tausendstel = 0; tausendstel <= 200000; ++tausendstel)
        erwartet.push_back((tausendstel + 5) / 10);
    for (size_t i = erwartet.size(); i < werte.size(); ++i)
        erwartet.push_back(std::llround(RundeBetrag(werte[i]) * 100));
    unsigned vorher = _controlfp(0, 0);
    for (const auto& modus : modi) {
        _controlfp(modus.modus, _MCW_RC);
        int abweichungen = 0;
        for (size_t i = 0; i < werte.size(); ++i) {
            double w = werte[i];
            long long cent = std::llround(RundeBetrag(w) * 100);
            long long negativ = std::llround(RundeBetrag(-w) * 100);
            if ((cent != erwartet[i] || negativ != -erwartet[i]) && abweichungen++ < 5)
                ADD_FAILURE() << modus.name << " " << w << ": " << cent << " statt " << erwartet[i] << " Cent";
        }
        EXPECT_EQ(0, abweichungen) << modus.name;
    }
    _controlfp(vorher, _MCW_RC);
}

TEST(FormatBetrag, GroupsThousandsAndUsesDecimalComma)
{
    const struct {
        double wert;
        int stellen;
        const char* erwartet;
    } faelle[] = {
        {1234567.891, 2, "1.234.567,89"},
        {-1234.5, 2, "-1.234,50"},
        {999, 0, "999"},
        {1000, 0, "1.000"},
        {0.5, 2, "0,50"},
        {-0.5, 1, "-0,5"},
        {100000, 3, "100.000,000"},
        {12345678, 2, "12.345.678,00"},
    };
    for (const auto& fall : faelle)
        EXPECT_STREQ(fall.erwartet, FormatBetrag(fall.wert, fall.stellen)) << fall.wert;
}

TEST(GetCurrencyString, NamesEveryCode)
{
    EXPECT_STREQ("DEM", GetCurrencyString(0));
    EXPECT_STREQ("DEM", GetCurrencyString(280));
    EXPECT_STREQ("S", GetCurrencyString(40));
    EXPECT_STREQ("EUR", GetCurrencyString(978));
    EXPECT_STREQ("DM/EUR", GetCurrencyString(-2));
    EXPECT_STREQ("XX", GetCurrencyString(-1));
    EXPECT_STREQ("XX", GetCurrencyString(840));
}

TEST(NextSchecknummer, CountsUpAndWraps)
{
    const struct {
        const char* vorher;
        const char* nachher;
    } faelle[] = {
        {"000000000999", "1000"},
        {"9999999999999", "0"},
        {"", "1"},
        {"99", "100"},
        {"0", "1"},
        {"999999999", "1000000000"},
        {"1234999999999", "1235000000000"},
        {"42", "43"},
    };
    for (const auto& fall : faelle) {
        CString nummer = fall.vorher;
        EXPECT_EQ(1, NextSchecknummer(nummer));
        EXPECT_STREQ(fall.nachher, nummer) << fall.vorher;
    }
}

TEST(BetragInWorten, NamesEachDigitOfTheWholePart)
{
    const struct {
        double betrag;
        const char* erwartet;
    } faelle[] = {
        {1234.56, ">>> Eins-Zwei-Drei-Vier <<<"},
        {0.99, ">>> Null <<<"},
        {5, ">>> F\xFCnf <<<"},
        {67089, ">>> Sechs-Sieben-Null-Acht-Neun <<<"},
        {100000000, ">>> Eins-Null-Null-Null-Null-Null-Null-Null-Null <<<"},
    };
    for (const auto& fall : faelle) {
        char text[256] = "unchanged";
        EXPECT_EQ(1, BetragInWorten(text, sizeof text, fall.betrag));
        EXPECT_STREQ(fall.erwartet, text) << fall.betrag;
    }
}

TEST(BetragInWorten, RefusesNegativeAndTooLargeAmounts)
{
    for (double betrag : {-0.01, 100000000.01, 1e12, double(NAN), -double(NAN), double(INFINITY)}) {
        char text[256] = "unchanged";
        EXPECT_EQ(0, BetragInWorten(text, sizeof text, betrag)) << betrag;
        EXPECT_STREQ("unchanged", text);
    }
}

TEST(BetragInWorten, WritesNothingBeyondTheBuffer)
{
    // The longest text: eight digit names of six letters (nine digits only for 100000000).
    const std::string laengster = ">>> Sieben-Sieben-Sieben-Sieben-Sieben-Sieben-Sieben-Sieben <<<";
    ASSERT_EQ(ZVK_BETRAG_WORTE_LAENGE - 1, static_cast<int>(laengster.size()));
    for (int groesse : {0, 1, 10, int(ZVK_BETRAG_WORTE_LAENGE) - 1, int(ZVK_BETRAG_WORTE_LAENGE)}) {
        char puffer[ZVK_BETRAG_WORTE_LAENGE + 8];
        memset(puffer, '#', sizeof puffer);
        int ergebnis = BetragInWorten(puffer, groesse, 77777777.77);
        EXPECT_EQ(groesse == ZVK_BETRAG_WORTE_LAENGE ? 1 : 0, ergebnis) << groesse;
        if (ergebnis) {
            EXPECT_EQ(laengster, std::string(puffer));
        }
        for (size_t i = ergebnis ? laengster.size() + 1 : 0; i < sizeof puffer; ++i)
            ASSERT_EQ('#', puffer[i]) << "byte " << i << " with size " << groesse;
    }
    EXPECT_EQ(0, BetragInWorten(NULL, 100, 5));
}

}

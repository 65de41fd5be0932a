// The StarMoney account and log-in records.
#include "PaymentTestSupport.h"
#include "engine/Konto.h"
#include "engine/Login.h"
#include <gtest/gtest.h>

namespace {

TEST(CKonto, ConstructionSetAndComparison)
{
    AktDatumFixiert heute(5, 5, 2010);
    CKonto konto("12345", 37050198, "Girokonto");
    EXPECT_STREQ("12345", konto.m_strNummer);
    EXPECT_EQ(37050198, konto.m_lBLZ);
    EXPECT_STREQ("Girokonto", konto.m_strTitel);
    EXPECT_EQ(1, konto.m_lWert);
    EXPECT_EQ(-1, konto.m_lId);
    EXPECT_TRUE(konto.m_datum == CDate(5, 5, 2010));

    konto.SetProperty(ZVK_KONTO_ONLINE);
    konto.SetProperty(1);
    EXPECT_TRUE(konto.IsProperty(ZVK_KONTO_ONLINE));
    EXPECT_TRUE(konto.IsProperty(ZVK_KONTO_ONLINE | 1));
    EXPECT_FALSE(konto.IsProperty(ZVK_KONTO_ONLINE | 2));

    CKonto kopie(konto);
    EXPECT_TRUE(kopie == konto);
    EXPECT_TRUE(kopie.IsProperty(ZVK_KONTO_ONLINE));
    CKonto andererTitel("12345", 37050198, "Anders");
    EXPECT_TRUE(andererTitel == konto);
    CKonto andereBank("12345", 10020030, "Girokonto");
    EXPECT_FALSE(andereBank == konto);

    konto.Set("999", 10020030);
    EXPECT_STREQ("999", konto.m_strNummer);
    EXPECT_TRUE(konto.m_strTitel.IsEmpty());
    EXPECT_FALSE(konto.IsProperty(ZVK_KONTO_ONLINE));
}

TEST(CLogin, ValidityAndTexts)
{
    CLogin login("Inst", "U1", "Max", "DB", "geheim");
    EXPECT_TRUE(login.IsValid());
    EXPECT_STREQ("Benutzer: U1   Max\t Datenbank: DB", login.GetUserString());
    EXPECT_STREQ("U1 Max", login.GetString());
    EXPECT_STREQ("", login.GetDebugString());

    login.m_lOption[6] = 3;
    CLogin kopie;
    kopie = login;
    EXPECT_STREQ("geheim", kopie.m_strPasswort);
    EXPECT_EQ(3, kopie.m_lOption[6]);

    for (int fehlend = 0; fehlend < 3; ++fehlend) {
        CLogin teil("Inst", fehlend == 0 ? "" : "U1", fehlend == 1 ? "" : "Max", fehlend == 2 ? "" : "DB", "");
        EXPECT_FALSE(teil.IsValid()) << fehlend;
    }
    login.Reset();
    EXPECT_FALSE(login.IsValid());
    EXPECT_TRUE(login.m_strInstallation.IsEmpty());
    EXPECT_EQ(0, login.m_lOption[6]);
}

}

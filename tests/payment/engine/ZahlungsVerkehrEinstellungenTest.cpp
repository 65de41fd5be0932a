// The executor's settings through the host's application object, and its printer blocks.
#include "ZahlungsVerkehrSupport.h"
#include "PaymentHost.h"
#include "PaymentTestSupport.h"
#include "FilePrinter.h"
#include "MessageBoxCatcher.h"
#include "TempDir.h"
#include "engine/AppClassRef.h"
#include <gtest/gtest.h>

namespace {

// The host's application object with a profile of this process; settings written by a test are
// removed afterwards.
class ExecutorSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_profil.Format("PaymentTest%lu", GetCurrentProcessId());
        PaymentTestApp().SetProfileName("Quorvel", m_profil, QV_STORE_USER);
    }
    void TearDown() override
    {
        CAppClassRef::Set(NULL);
        for (HKEY wurzel : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE})
            RegDeleteTreeA(wurzel, "Software\\Quorvel\\" + m_profil);
    }

    CString m_profil;
};

TEST_F(ExecutorSettings, MixedDtausFileWhenTheSettingSaysSo)
{
    AktDatumFixiert heute(12, 12, 2024);
    ASSERT_TRUE(PaymentTestApp().WriteProfileInt("Zvk", "DTAGemischt", 1, QV_STORE_DEFAULT));
    TempDir dir;
    CZahlungsVerkehr zv(ZA_DTA, &PaymentTestApp());
    SetzeAbsender(zv);
    zv.m_strDtaVerzeichnis = dir.Path().c_str();
    ASSERT_EQ(2, FuegeEin(zv, {{"Anna", 100, BK_DEM}, {"Berta", 200, BK_EUR}}));
    MessageBoxCatcher boxes(IDOK);
    boxes.QueueAnswers({IDYES});
    EXPECT_EQ(1, zv.Bezahle());
    ASSERT_EQ(2u, boxes.Count());
    EXPECT_EQ(0u, boxes.Last().text.find("Es stehen 2  DM/EUR-Auftr\xE4ge an!"));
    std::string datei = dir.Read("DTAUS1");
    EXPECT_EQ('2', datei[127]);
    EXPECT_EQ("1/0 1/0", Zustaende(zv));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(dir.File("DTAUS2").c_str()));
}

TEST_F(ExecutorSettings, UmlautsExpandedWhenTheMachineSettingSaysSo)
{
    ASSERT_TRUE(PaymentTestApp().WriteProfileInt("ZVK", "DtaExtendUmlaut", 1, QV_STORE_MACHINE));
    TempDir dir;
    CZahlungsVerkehr zv(ZA_DTA, &PaymentTestApp());
    SetzeAbsender(zv);
    zv.m_strDtaVerzeichnis = dir.Path().c_str();
    ASSERT_EQ(1, FuegeEin(zv, {{"M\xFCller & S\xF6hne", 10}}));
    MessageBoxCatcher boxes(IDOK);
    EXPECT_EQ(1, zv.Bezahle());
    EXPECT_NE(std::string::npos, dir.Read("DTAUS1").find("MUELLER & SOEHNE"));
}

// The login's option exchanged as bridge setting 15 is the setting "OnlineOption": read when
// the executor is made, written back when it goes.
TEST_F(ExecutorSettings, OnlineOptionTravelsWithTheLogin)
{
    ASSERT_TRUE(PaymentTestApp().WriteProfileInt("Zvk", "OnlineOption", 1, QV_STORE_DEFAULT));
    {
        CZahlungsVerkehr zv(&PaymentTestApp());
        EXPECT_EQ(1, zv.m_login.m_lOption[6]);
        zv.m_login.m_lOption[6] = 3;
    }
    EXPECT_EQ(3u, PaymentTestApp().GetProfileIntA("Zvk", "OnlineOption", 0, QV_STORE_DEFAULT));
}

// Without an application object the defaults apply and nothing is written.
TEST_F(ExecutorSettings, WithoutApplicationNothingIsWritten)
{
    CAppClassRef::Set(NULL);
    {
        CZahlungsVerkehr zv(NULL);
        EXPECT_EQ(0, zv.m_login.m_lOption[6]);
        EXPECT_EQ("Online", std::string(zv.m_strMoneyOnline));
        EXPECT_EQ("Drucken", std::string(zv.m_strMoneyDruck));
        zv.m_login.m_lOption[6] = 5;
    }
    EXPECT_EQ(0u, PaymentTestApp().GetProfileIntA("Zvk", "OnlineOption", 0, QV_STORE_DEFAULT));
}

// Copies of the printer blocks: the device mode whole, the device names rebuilt compactly.
TEST(ExecutorPrinter, CopiesThePrinterBlocks)
{
    std::string fehler;
    ASSERT_TRUE(FilePrinter::Install(&fehler)) << fehler;
    HGLOBAL namen = FilePrinter::DevNames("C:\\seite.ps");
    HGLOBAL modus = FilePrinter::DevMode();
    HGLOBAL namenKopie = CZahlungsVerkehr::CopyDevNames(namen);
    HGLOBAL modusKopie = CZahlungsVerkehr::CopyDevMode(modus);
    ASSERT_NE((HGLOBAL)NULL, namenKopie);
    const DEVNAMES* kompakt = static_cast<const DEVNAMES*>(GlobalLock(namenKopie));
    const char* basis = reinterpret_cast<const char*>(kompakt);
    EXPECT_EQ(8, kompakt->wDriverOffset);
    EXPECT_STREQ("winspool", basis + kompakt->wDriverOffset);
    EXPECT_STREQ(FilePrinter::Name(), basis + kompakt->wDeviceOffset);
    EXPECT_STREQ("C:\\seite.ps", basis + kompakt->wOutputOffset);
    EXPECT_EQ(0, kompakt->wDefault);
    GlobalUnlock(namenKopie);
    const DEVMODEA* original = static_cast<const DEVMODEA*>(GlobalLock(modus));
    ASSERT_NE((HGLOBAL)NULL, modusKopie);
    EXPECT_EQ(0, memcmp(original, GlobalLock(modusKopie), original->dmSize + original->dmDriverExtra));
    GlobalUnlock(modusKopie);
    GlobalUnlock(modus);
    EXPECT_EQ((HGLOBAL)NULL, CZahlungsVerkehr::CopyDevNames(NULL));

    CZahlungsVerkehr scheck(ZA_SCHECK, NULL);
    std::swap(scheck.m_hDevNames[0], namenKopie);
    std::swap(scheck.m_hDevMode[0], modusKopie);
    CString device, driver;
    scheck.GetPrinterName(device, driver);
    EXPECT_EQ(FilePrinter::Name(), std::string(device));
    EXPECT_EQ("winspool", std::string(driver));
    HGLOBAL n = NULL, m = NULL;
    scheck.GetPrinter(&n, &m);
    EXPECT_EQ(scheck.m_hDevNames[0], n);
    for (HGLOBAL block : {namen, modus, namenKopie, modusKopie})
        if (block)
            GlobalFree(block);
}

}

// The StarMoney functions for hosts and the wizard, against the bridge stand-in.
#include "StarMoneyFixture.h"
#include "MessageBoxCatcher.h"
#include "engine/Konto.h"
#include "engine/Login.h"
#include "engine/StarMoney.h"
#include <gtest/gtest.h>

namespace {

class StarMoneyFunctions : public StarMoneyTest {
protected:
    CLogin m_login{"C:\\StarMoney", "K01", "Meier", "Firma", "geheim"};
};

TEST_F(StarMoneyFunctions, InstalledWhenTheBridgeSaysSo)
{
    EXPECT_TRUE(gIsStarMoneyInstalled());
    EXPECT_NE(std::string::npos, Aufrufe().find("15(20)"));
    Verhalten("installiert=0\r\n");
    EXPECT_FALSE(gIsStarMoneyInstalled());
    Registriere(false);
    EXPECT_FALSE(gIsStarMoneyInstalled());
}

TEST_F(StarMoneyFunctions, CreateAccountFindsOrCreatesIt)
{
    Konten("37050198;1234567;Gesch\xE4" "ftskonto;4;K7\r\n");
    CKonto vorhandenes("1234567", 37050198, "");
    int vorhanden = -1;
    EXPECT_EQ(1, gStarMnyCreateAcccount(&m_login, &vorhandenes, vorhanden));
    EXPECT_EQ(1, vorhanden);
    EXPECT_EQ("Gesch\xE4" "ftskonto", std::string(vorhandenes.m_strTitel));
    EXPECT_TRUE(vorhandenes.IsProperty(ZVK_KONTO_ONLINE));

    CKonto neues("555", 50010517, "Kasse");
    EXPECT_EQ(1, gStarMnyCreateAcccount(&m_login, &neues, vorhanden));
    EXPECT_EQ(0, vorhanden);
    EXPECT_EQ("Kasse", std::string(neues.m_strTitel));
    EXPECT_FALSE(neues.IsProperty(ZVK_KONTO_ONLINE));
    EXPECT_EQ("37050198;1234567;Gesch\xE4" "ftskonto;4;K7\r\n50010517;555;Kasse;0;K2\r\n", Datei("konten.txt"));
}

TEST_F(StarMoneyFunctions, RefusedAccountIsReported)
{
    Verhalten("anlegen=3\r\n");
    CKonto konto("555", 50010517, "Kasse");
    int vorhanden = -1;
    MessageBoxCatcher boxes(IDOK);
    EXPECT_EQ(0, gStarMnyCreateAcccount(&m_login, &konto, vorhanden));
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("Beim Anlegen des Kontos mit der Nummer 555 und der Blz 50010517 ist ein Fehler aufgetreten!\n"
              " Ist die Bankleitzahl und die Kontonummer g\xFCltig?",
              boxes.Last().text);
}

TEST_F(StarMoneyFunctions, AddOnlineConfiguresTheService)
{
    Konten("50010517;555;Kasse;0;K2\r\n");
    CKonto konto("555", 50010517, "Kasse");
    konto.m_strText8 = "K2";
    EXPECT_EQ(1, gStarMnyAcccountAddOnline(&m_login, &konto));
    EXPECT_EQ("50010517;555;Kasse;4;K2\r\n", Datei("konten.txt"));
    EXPECT_NE(std::string::npos, Aufrufe().find("20(50010517, \"555\", \"K2\", &)"));

    CKonto fremdes("999", 50010517, "");
    MessageBoxCatcher boxes(IDOK);
    EXPECT_EQ(0, gStarMnyAcccountAddOnline(&m_login, &fremdes));
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ(0u, boxes.Last().text.find("Beim Konfigurieren des Onlinedienstes zum Konto 999 50010517"));
}

TEST_F(StarMoneyFunctions, SelectAccountFillsTheAccount)
{
    Konten("37050198;1234567;Gesch\xE4" "ftskonto;4;K7\r\n");
    CKonto konto;
    EXPECT_EQ(0, gDlgSelectAccount(&m_login, &konto));
    EXPECT_EQ("", std::string(konto.m_strNummer));
    Verhalten("kontowahl=1234567\r\n");
    EXPECT_EQ(1, gDlgSelectAccount(&m_login, &konto));
    EXPECT_EQ("1234567", std::string(konto.m_strNummer));
    EXPECT_EQ(37050198, konto.m_lBLZ);
    EXPECT_EQ("K7", std::string(konto.m_strText8));
    EXPECT_TRUE(konto.IsProperty(ZVK_KONTO_ONLINE));
}

TEST_F(StarMoneyFunctions, SettingsDialogChangesTheLoginOnlyWhenConfirmed)
{
    Verhalten("einstellungen=1\r\ndialog.s1=Schulz\r\n");
    EXPECT_EQ(0, gDlgStarMnySettings(&m_login));
    EXPECT_EQ("Meier", std::string(m_login.m_strBenutzerName));
    Verhalten("dialog.s1=Schulz\r\ndialog.i15=1\r\n");
    EXPECT_EQ(1, gDlgStarMnySettings(&m_login));
    EXPECT_EQ("Schulz", std::string(m_login.m_strBenutzerName));
    EXPECT_EQ("K01", std::string(m_login.m_strBenutzerKennung));
    EXPECT_EQ(1, m_login.m_lOption[6]);
}

TEST_F(StarMoneyFunctions, LoginCommand)
{
    EXPECT_EQ(0, gStarMnyCommand(&m_login, 3, ""));
    Verhalten("anmelden=5\r\nnachricht=Passwort falsch.\r\n");
    MessageBoxCatcher boxes(IDOK);
    EXPECT_EQ(1, gStarMnyCommand(&m_login, 3, ""));
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("Beim Anmelden des Benutzers <Meier K01> ist ein Fehler aufgetreten\n"
              "Bitte \xFC" "berpr\xFC" "fen Sie den gew\xE4hlten Benutzer und das Passwort!\n\nPasswort falsch.",
              boxes.Last().text);
    EXPECT_EQ(1, gStarMnyCommand(&m_login, 99, ""));
}


// The stand-in's call log records whether a password was given, never the password itself.
TEST_F(StarMoneyFunctions, CallLogNeverHoldsThePassword)
{
    const struct {
        const char* passwort;
        const char* anmeldung;
        const char* einstellung;
    } faelle[] = {
        {"geheim", "2(\"K01\", \"Meier\", \"Firma\", <Passwort>)", "9(4, <Passwort>)"},
        {"", "2(\"K01\", \"Meier\", \"Firma\", \"\")", "9(4, \"\")"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.passwort);
        DeleteFileA(m_dir.File("aufrufe.log").c_str());
        CLogin login{"C:\\StarMoney", "K01", "Meier", "Firma", fall.passwort};
        EXPECT_EQ(0, gStarMnyCommand(&login, 3, ""));
        std::string protokoll = Datei("aufrufe.log");
        EXPECT_NE(std::string::npos, protokoll.find(fall.anmeldung)) << protokoll;
        EXPECT_NE(std::string::npos, protokoll.find(fall.einstellung)) << protokoll;
        EXPECT_EQ(std::string::npos, protokoll.find("geheim")) << protokoll;
    }
}

}

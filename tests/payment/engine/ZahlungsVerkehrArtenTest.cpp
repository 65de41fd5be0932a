// One mixed list per payment kind: the run's result, the state and error code of every order and
// the messages shown.
#include "ZahlungsVerkehrSupport.h"
#include "PaymentTestSupport.h"
#include "MessageBoxCatcher.h"
#include "StandinRegistration.h"
#include "TempDir.h"
#include "engine/ZvkFormularDruck.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// Print forms that print every order except those to the receiver "Defekt".
class TestFormulare : public CZvkFormularDruck {
public:
    CString Waehle(const CZahlungsVerkehr&, const CString& name) override { return "C:\\Formulare\\" + name + ".frm"; }
    int Lade(const CZahlungsVerkehr&, const CString&) override { return ZVK_FORMULAR_GELADEN; }
    bool Beginne(HGLOBAL, HGLOBAL) override { return true; }
    int Drucke(CZahlungsSatz& satz) override
    {
        gedruckt.push_back(std::string(satz.m_strName1) + "#" + std::string(satz.m_strLfdNummer));
        return satz.m_strName1 != "Defekt" ? ZVF_SEITE_GEDRUCKT : ZVF_SEITE_ABGELEHNT;
    }
    bool Beende() override { return true; }
    std::vector<std::string> gedruckt;
};

struct ArtFall {
    const char* beschreibung;
    char art;
    short land;
    int ergebnis;
    const char* zustaende;
    std::vector<std::string> meldungen;   // the first line of each box's text
};

const std::string kDtaFrage = "Es stehen 4  EUR-Auftr\xE4ge an!";
const std::string kKeineDatenbank =
    "Die Transaktionsdatenbank kann nicht ge\xF6" "ffnet werden; es wurde nichts \xFC" "bertragen.";
const std::string kDrucker = "Ist der Drucker f\xFCr den Ausdruck der \xDC" "berweisungen bereit?";

// The list of every case: a valid order, an invalid one (no name: -59, not ready), a zero
// order, a receiver "Defekt" and another valid order.
const ArtFall kArtFaelle[] = {
    {"DTAUS", ZA_DTA, LAND_DEUTSCHLAND, 1, "1/0 2/-59 1/0 1/0 1/0", {kDtaFrage}},
    {"DTAUS-Lastschrift", ZA_LASTSCHRIFT_DTA, LAND_DEUTSCHLAND, 1, "1/0 2/-59 1/0 1/0 1/0", {kDtaFrage}},
    {"DTAUS-Lastschrift in \xD6sterreich", ZA_LASTSCHRIFT_DTA, LAND_OESTERREICH, 0, "0/0 2/-59 0/0 0/0 0/0",
     {"Lastschriften sind nicht m\xF6glich"}},
    {"\xDC" "berweisungsformular", ZA_UEBERWEISUNG, LAND_DEUTSCHLAND, 0, "1/0 2/-59 1/0 2/1 1/0", {kDrucker}},
    {"Lastschriftformular", ZA_LASTSCHRIFT, LAND_DEUTSCHLAND, 0, "1/0 2/-59 1/0 2/1 1/0",
     {"Ist der Drucker f\xFCr den Ausdruck der Lastschriften bereit?"}},
    {"Money", ZA_MONEY, LAND_DEUTSCHLAND, 0, "0/0 2/-59 0/0 0/0 0/0", {"Export nach Money wird nicht unterst\xFCtzt"}},
    // Without an online folder the online road reaches no transaction database: the run fails
    // without touching an order and tells the user so, whether or not the online object could be
    // created (its diagnostics show only at a TraceLevel of 1 or more). The online road itself is tested
    // against the online-banking stand-in (tests/payment/online).
    {"Online-\xDC" "berweisung", ZA_ONLINE_UEBERWEISUNG, LAND_DEUTSCHLAND, 0, "0/0 2/-59 0/0 0/0 0/0", {kKeineDatenbank}},
    {"Online-Lastschrift", ZA_ONLINE_LASTSCHRIFT, LAND_DEUTSCHLAND, 0, "0/0 2/-59 0/0 0/0 0/0", {kKeineDatenbank}},
};

// The online folder and trace level are machine-wide settings that the online tests of other
// processes set while they hold the stand-ins' lock. Holding it, a run sees neither.
class OhneOnlineUmgebung {
public:
    OhneOnlineUmgebung() : m_sperre("QvOnlineStandinRegistry")
    {
        if (!m_sperre.Held())
            return;
        for (const char* wert : {"TSL32DIR", "TraceLevel"})
            RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, "SOFTWARE\\QUORVEL\\Tessel", wert);
    }
    bool Gehalten() const { return m_sperre.Held(); }

private:
    StandinLock m_sperre;
};

bool IstOnline(char art)
{
    return art == ZA_ONLINE_UEBERWEISUNG || art == ZA_ONLINE_LASTSCHRIFT;
}

std::string ErsteZeile(const std::string& text)
{
    return text.substr(0, text.find('\n'));
}

class PaymentKinds : public ::testing::TestWithParam<ArtFall> {};

TEST_P(PaymentKinds, EndEveryReadyOrderPaidOrFailed)
{
    const ArtFall& fall = GetParam();
    std::unique_ptr<OhneOnlineUmgebung> ohneOnline;
    if (IstOnline(fall.art)) {
        ohneOnline.reset(new OhneOnlineUmgebung);
        ASSERT_TRUE(ohneOnline->Gehalten());
    }
    AktDatumFixiert heute(12, 12, 2024);
    TempDir dir;
    TestFormulare formulare;
    CZahlungsVerkehr zv(fall.art, NULL);
    zv.SetLand(fall.land);
    zv.SetFormularDruck(&formulare);
    zv.m_strDtaVerzeichnis = dir.Path().c_str();
    SetzeAbsender(zv);
    bool at = fall.land == LAND_OESTERREICH;
    if (at)
        zv.SetAbsenderBankVerb("Alpen Handel", "12345678901", 20111, "Bank", "", "");
    const std::vector<Auftrag> auftraege = {{"Anna", 10.5}, {"", 20}, {"Null", 0}, {"Defekt", 30}, {"Berta", 40}};
    for (const Auftrag& auftrag : auftraege) {
        CZahlungsSatz satz(ZA_KEINE, fall.land);
        satz.SetSatz(auftrag.name, "", auftrag.konto, "Volksbank", at ? 20111 : 50010517,
                     auftrag.betrag, auftrag.waehrung, "Rechnung", "", "51000");
        satz.MarkAsLastschrift(zv.IsZvkLastschrift());
        if (auftrag.betrag == 0)
            satz.SetCheckFlag(CF_NULLBETRAG);
        ASSERT_EQ(1, zv.InsertZahlung(&satz));
    }

    MessageBoxCatcher boxes(IDOK);
    boxes.QueueAnswers({fall.art == ZA_UEBERWEISUNG || fall.art == ZA_LASTSCHRIFT ? IDYES : IDOK});
    EXPECT_EQ(fall.ergebnis, zv.Bezahle());
    EXPECT_EQ(fall.zustaende, Zustaende(zv));
    std::vector<std::string> meldungen;
    for (const CaughtBox& box : boxes.Boxes())
        meldungen.push_back(ErsteZeile(box.text));
    EXPECT_EQ(fall.meldungen, meldungen);
    for (const CZahlungsSatz* satz : Zahlungen(zv))
        EXPECT_EQ(satz->m_nStatus != ZVK_STATUS_OFFEN && satz->m_nFehler != -59 ? fall.art : 0, satz->m_cArtBezahlt)
            << satz->m_strName1;
}

INSTANTIATE_TEST_SUITE_P(Faelle, PaymentKinds, ::testing::ValuesIn(kArtFaelle));

// A run without any ready order writes and prints nothing and says so instead of reporting
// success.
class EinLauf : public ::testing::TestWithParam<char> {
protected:
    EinLauf() : zv(GetParam(), NULL)
    {
        zv.SetFormularDruck(&formulare);
        zv.m_strDtaVerzeichnis = dir.Path().c_str();
        SetzeAbsender(zv);
    }

    TempDir dir;
    TestFormulare formulare;
    CZahlungsVerkehr zv;
};

class RunWithoutReadyOrders : public EinLauf {};

TEST_P(RunWithoutReadyOrders, Fails)
{
    ASSERT_EQ(1, FuegeEin(zv, {{"", 10}}));
    MessageBoxCatcher boxes(IDYES);
    EXPECT_EQ(0, zv.Bezahle());
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("Es stehen keine korrekten Zahlungsauftr\xE4ge zur Verf\xFCgung!", boxes.Last().text);
    EXPECT_EQ(ZVK_FEHLER_LAUF, zv.GetFehler());
    EXPECT_TRUE(formulare.gedruckt.empty());
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(dir.File("DTAUS1").c_str()));
}

INSTANTIATE_TEST_SUITE_P(Arten, RunWithoutReadyOrders,
                         ::testing::Values(ZA_DTA, ZA_LASTSCHRIFT_DTA, ZA_UEBERWEISUNG, ZA_SCHECK, ZA_EU_UEBERWEISUNG,
                                           ZA_ONLINE_UEBERWEISUNG, ZA_ONLINE_LASTSCHRIFT));

// Only orders of amount 0: they are paid without a file or a page, and the run says so.
class OnlyZeroOrders : public EinLauf {};

TEST_P(OnlyZeroOrders, ArePaidWithoutFileOrPage)
{
    ASSERT_EQ(1, FuegeEinMitFlags(zv, {"Anna", 0}, CF_NULLBETRAG));
    MessageBoxCatcher boxes(IDYES);
    boxes.QueueAnswers({GetParam() == ZA_DTA ? IDOK : IDYES});
    EXPECT_EQ(1, zv.Bezahle());
    ASSERT_EQ(2u, boxes.Count());
    EXPECT_EQ(0u, boxes.Last().text.find("Es stehen nur Auftr\xE4ge mit einem Z\xE4hlwert Null zur Verf\xFCgung!"));
    EXPECT_EQ("1/0", Zustaende(zv));
    EXPECT_EQ(ZVK_FEHLER_NUR_NULLBETRAEGE, zv.GetFehler());
    EXPECT_TRUE(formulare.gedruckt.empty());
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(dir.File("DTAUS1").c_str()));
}

INSTANTIATE_TEST_SUITE_P(Arten, OnlyZeroOrders, ::testing::Values(ZA_DTA, ZA_UEBERWEISUNG));

}

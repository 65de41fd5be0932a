// The order record taken from an order, the sender's name in the payment records when the
// umlaut setting changes between them, and amounts in whole cents at the edges of rounding.
#include "PaymentTestSupport.h"
#include "MessageBoxCatcher.h"
#include "TempDir.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZvkBetrag.h"
#include "engine/ZvkCodes.h"
#include <gtest/gtest.h>
#include <float.h>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The record as the former conversion made it: each text through lstrcpynA, the account
// without its blanks first.
DtaAuftrag BisherigerAuftrag(const CZahlungsSatz& satz)
{
    DtaAuftrag auftrag;
    memset(&auftrag, 0, sizeof auftrag);
    lstrcpynA(auftrag.szName1, satz.m_strName1, sizeof auftrag.szName1);
    lstrcpynA(auftrag.szName2, satz.m_strName2, sizeof auftrag.szName2);
    CString konto = satz.m_strKonto;
    konto.Remove(' ');
    lstrcpynA(auftrag.szKonto, konto, sizeof auftrag.szKonto);
    auftrag.lBLZ = satz.m_lBLZ;
    auftrag.dBetrag = satz.GetBetrag();
    auftrag.nWaehrung = satz.GetBetragKennung();
    lstrcpynA(auftrag.szVerwendung[0], satz.m_strVerwendung1, sizeof auftrag.szVerwendung[0]);
    lstrcpynA(auftrag.szVerwendung[1], satz.m_strVerwendung2, sizeof auftrag.szVerwendung[1]);
    return auftrag;
}

TEST(DtaAuftragAusSatz, FieldsAreCutAndTerminatedAsBefore)
{
    struct Fall {
        CString name1, name2, konto, verwendung1, verwendung2;
    } faelle[] = {
        {"Kurz", "", "1234567", "Rechnung 1", ""},
        {CString('N', 27), CString('Z', 28), "12345678901234567890123", CString('V', 26), CString('W', 40)},
        {"M\xFCller & S\xF6hne GmbH und Co. KG Nord", "z. Hd. Herrn Gro\xDF", " 12 34 ", "\xC4rger", "\xDF"},
        {CString("Vor\0Nach", 8), "", CString("12\0" "34", 5), CString("\0Rest", 5), "x"},
        {"", "", CString(' ', 30) + "987654321", "", ""},
        {"Blanks", "", "1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4", "", ""},
    };
    for (const Fall& fall : faelle) {
        CZahlungsSatz satz(ZA_DTA, LAND_DEUTSCHLAND);
        satz.SetSatz(fall.name1, fall.name2, fall.konto, "Bank", 37050198, 12.34, BK_EUR, fall.verwendung1,
                     fall.verwendung2, "51000");
        DtaAuftrag neu = DtaAuftragAus(satz);
        DtaAuftrag bisher = BisherigerAuftrag(satz);
        EXPECT_EQ(0, memcmp(&bisher, &neu, sizeof neu)) << (const char*)fall.name1 << " / " << (const char*)fall.konto;
    }
}

struct FelderLauf {
    TempDir dir;
    CDtaDatei datei;
};

void Beginne(FelderLauf& lauf, short land)
{
    ASSERT_EQ(1, lauf.datei.Open(lauf.dir.Path().c_str(), 0));
    lauf.datei.SetWaehrung(BK_EUR);
    lauf.datei.SetLand(land);
    ASSERT_EQ(1, land == LAND_OESTERREICH ? lauf.datei.WriteASatz("Firma M\xFCller", "12345678901", 20111)
                                          : lauf.datei.WriteASatz("Firma M\xFCller", "1234567", 37050198));
}

std::string Beende(FelderLauf& lauf)
{
    EXPECT_EQ(1, lauf.datei.WriteESatz());
    EXPECT_EQ(1, lauf.datei.Close(NULL));
    return lauf.dir.Read("DTAUS1");
}

TEST(DtaAbsenderName, EachPaymentRecordFollowsTheUmlautSettingOfItsTime)
{
    AktDatumFixiert heute(1, 2, 2013);
    MessageBoxCatcher boxes;
    FelderLauf lauf;
    Beginne(lauf, LAND_DEUTSCHLAND);
    DtaAuftrag auftrag = MakeAuftrag("Empf\xE4nger", "", "1234567", 37050198, 10, BK_EUR, "Rechnung");
    const int erweitern[] = {0, 1, 1, 0};
    for (int e : erweitern) {
        lauf.datei.SetUmlautErweitern(e);
        ASSERT_EQ(1, lauf.datei.WriteCSatz(auftrag, "51000"));
    }
    std::string datei = Beende(lauf);
    for (int i = 0; i < 4; ++i) {
        // Each payment has two blocks after the header; the sender's name opens the second.
        std::string absender = datei.substr(128 + i * 256 + 128, 27);
        std::string erwartet = erweitern[i] ? "FIRMA MUELLER" : "FIRMA M\x9ALLER";
        EXPECT_EQ(erwartet + std::string(27 - erwartet.size(), ' '), absender) << i;
    }
}

TEST(DtaAbsenderName, AustrianRecordsExpandUmlautsInTheSendersName)
{
    AktDatumFixiert heute(1, 2, 2013);
    MessageBoxCatcher boxes;
    FelderLauf lauf;
    Beginne(lauf, LAND_OESTERREICH);
    ASSERT_EQ(1, lauf.datei.WriteCSatz(MakeAuftrag("Empf\xE4nger", "", "12345", 20111, 10, BK_EUR, "R"), ""));
    std::string datei = Beende(lauf);
    // Header and payment records are 120 bytes and a line end; the name stands at 80 of the second.
    EXPECT_EQ("FIRMA MUELLER" + std::string(14, ' '), datei.substr(121 * 2 + 80, 27));
}

// The former conversion: the amount rounded to cents, then to the nearest whole number.
std::string BisherigeCent(double betrag)
{
    char cent[16];
    snprintf(cent, sizeof cent, "%011llu", static_cast<unsigned long long>(llround(RundeBetrag(betrag) * 100.0)));
    return cent;
}

TEST(DtaBetrag, AmountsAreWrittenInWholeCentsAsRoundedBefore)
{
    struct Fall {
        short land;
        std::vector<double> betraege;
        size_t erster, abstand, position; // the first payment record, the distance of two, the field
    } faelle[] = {
        {LAND_DEUTSCHLAND,
         {0.01, 0.29, 0.57, 1.15, 4.35, 8.2, 1.005, 2.675, 0.1 + 0.2, 19.99, 1234567.89, 9999999.99},
         128, 256, 79},
        // Beyond 2^32 cents, up to the Austrian limit.
        {LAND_OESTERREICH, {0.07, 42949672.95, 42949672.96, 42949672.97, 99999999.99}, 121, 3 * 121, 5},
    };
    AktDatumFixiert heute(1, 2, 2013);
    MessageBoxCatcher boxes;
    for (const Fall& fall : faelle) {
        FelderLauf lauf;
        Beginne(lauf, fall.land);
        for (double betrag : fall.betraege)
            ASSERT_EQ(1, lauf.datei.WriteCSatz(MakeAuftrag("A", "", "1", fall.land == LAND_OESTERREICH ? 20111 : 37050198,
                                                           betrag, BK_EUR, "R"), "51000"));
        std::string datei = Beende(lauf);
        for (size_t i = 0; i < fall.betraege.size(); ++i)
            EXPECT_EQ(BisherigeCent(fall.betraege[i]), datei.substr(fall.erster + i * fall.abstand + fall.position, 11))
                << fall.land << " " << fall.betraege[i];
    }
}

// A host may run with any rounding mode of the processor set: the cents written are those of
// the decimal amount, a half cent rounded up.
TEST(DtaBetrag, AmountsAreWrittenInTheSameCentsInEveryRoundingModeOfTheProcessor)
{
    const struct {
        double betrag;
        const char* cent;
    } faelle[] = {{0.01, "00000000001"},        {0.29, "00000000029"},       {0.57, "00000000057"},
                  {1.005, "00000000101"},       {2.675, "00000000268"},      {0.1 + 0.2, "00000000030"},
                  {8.2, "00000000820"},         {19.995, "00000002000"},     {0.283, "00000000028"},
                  {1234567.891, "00123456789"}, {9999999.99, "00999999999"}, {0.145, "00000000015"}};
    AktDatumFixiert heute(1, 2, 2013);
    MessageBoxCatcher boxes;
    unsigned vorher = _controlfp(0, 0);
    for (unsigned modus : {_RC_NEAR, _RC_UP, _RC_DOWN, _RC_CHOP}) {
        FelderLauf lauf;
        Beginne(lauf, LAND_DEUTSCHLAND);
        _controlfp(modus, _MCW_RC);
        for (const auto& fall : faelle)
            ASSERT_EQ(1, lauf.datei.WriteCSatz(MakeAuftrag("A", "", "1", 37050198, fall.betrag, BK_EUR, "R"), "51000"));
        _controlfp(vorher, _MCW_RC);
        std::string datei = Beende(lauf);
        for (size_t i = 0; i < sizeof faelle / sizeof faelle[0]; ++i)
            EXPECT_EQ(faelle[i].cent, datei.substr(128 + i * 256 + 79, 11)) << modus << " " << faelle[i].betrag;
    }
}
}

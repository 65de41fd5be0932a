// What the order check passes, the DTAUS writer writes, and what the writer refuses, the
// check refuses: orders at the edges of every field, validated and then written as the
// executor hands them over.
#include "PaymentTestSupport.h"
#include "MessageBoxCatcher.h"
#include "TempDir.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZvkCodes.h"
#include <gtest/gtest.h>
#include <cmath>
#include <functional>

namespace {

struct DtausFall {
    const char* name;
    short land;
    std::function<void(CZahlungsSatz&)> aendere;
};

const DtausFall DTAUS_FAELLE[] = {
    {"Valid", 0, [](CZahlungsSatz&) {}},
    {"AccountOfBlanks", 0, [](CZahlungsSatz& s) { s.m_strKonto = "   "; }},
    {"AccountWithBlanks", 0, [](CZahlungsSatz& s) { s.m_strKonto = " 12 34 "; }},
    {"AccountAfterManyBlanks", 0, [](CZahlungsSatz& s) { s.m_strKonto = CString(' ', 25) + "1234567"; }},
    {"AccountTenDigits", 0, [](CZahlungsSatz& s) { s.m_strKonto = "9999999999"; }},
    {"AccountElevenDigits", 0, [](CZahlungsSatz& s) { s.m_strKonto = "12345678901"; }},
    {"AccountLetter", 0, [](CZahlungsSatz& s) { s.m_strKonto = "12A"; }},
    {"BankCodeLowest", 0, [](CZahlungsSatz& s) { s.m_lBLZ = 10000000; }},
    {"BankCodeTooLow", 0, [](CZahlungsSatz& s) { s.m_lBLZ = 9999999; }},
    {"AmountLargest", 0, [](CZahlungsSatz& s) { s.SetBetrag(9999999.99, BK_EUR); }},
    {"AmountAtLimit", 0, [](CZahlungsSatz& s) { s.SetBetrag(10000000, BK_EUR); }},
    {"AmountRoundingToLimit", 0, [](CZahlungsSatz& s) { s.m_dBetrag = 9999999.996; }},
    {"AmountSmallest", 0, [](CZahlungsSatz& s) { s.SetBetrag(0.01, BK_EUR); }},
    {"AmountBelowHalfCent", 0, [](CZahlungsSatz& s) { s.m_dBetrag = 0.004; }},
    {"AmountHalfCent", 0, [](CZahlungsSatz& s) { s.m_dBetrag = 0.005; }},
    {"AmountNotANumber", 0, [](CZahlungsSatz& s) { s.SetBetrag(NAN, BK_EUR); }},
    {"AmountInfinite", 0, [](CZahlungsSatz& s) { s.m_dBetrag = INFINITY; }},
    {"AmountNegative", 0, [](CZahlungsSatz& s) { s.SetBetrag(-1, BK_EUR); }},
    {"NameEmpty", 0, [](CZahlungsSatz& s) { s.m_strName1 = ""; }},
    {"AustrianValid", 151, [](CZahlungsSatz&) {}},
    {"AustrianAccountElevenDigits", 151, [](CZahlungsSatz& s) { s.m_strKonto = "12345678901"; }},
    {"AustrianAmountLargest", 151, [](CZahlungsSatz& s) { s.SetBetrag(99999999.99, BK_EUR); }},
    {"AustrianAmountAtLimit", 151, [](CZahlungsSatz& s) { s.SetBetrag(100000000, BK_EUR); }},
    {"AustrianAccountOfBlanks", 151, [](CZahlungsSatz& s) { s.m_strKonto = " "; }},
};

TEST(CheckSatzUndDtaus, TheWriterWritesExactlyWhatTheCheckPasses)
{
    AktDatumFixiert heute(3, 3, 2013);
    MessageBoxCatcher boxes;
    for (const DtausFall& fall : DTAUS_FAELLE) {
        SCOPED_TRACE(fall.name);
        bool at = fall.land == LAND_OESTERREICH;
        CZahlungsSatz satz(ZA_DTA, fall.land);
        satz.SetSatz("Empf\xE4nger", "", at ? "12345" : "1234567", "Bank", at ? 20111 : 37050198, 100, BK_EUR,
                     "Rechnung", "", "51000");
        fall.aendere(satz);
        bool geprueft = satz.CheckSatz() == 0;

        TempDir dir;
        CDtaDatei datei;
        ASSERT_EQ(1, datei.Open(dir.Path().c_str(), 0));
        datei.SetWaehrung(BK_EUR);
        datei.SetLand(fall.land);
        ASSERT_EQ(1, at ? datei.WriteASatz("Abs", "1", 20111) : datei.WriteASatz("Abs", "1", 37050198));
        boxes.Clear();
        bool geschrieben = datei.WriteCSatz(DtaAuftragAus(satz), "51000") == 1;
        EXPECT_EQ(geprueft, geschrieben) << "check " << satz.m_nFehler << ", writer " << datei.GetError();
        if (geschrieben && datei.WriteESatz() && datei.Close(NULL)) {
            // The account written is the order's digits.
            CString ziffern = satz.m_strKonto;
            ziffern.Remove(' ');
            std::string konto = dir.Read("DTAUS1").substr(at ? 121 + 28 : 128 + 21, at ? 11 : 10);
            EXPECT_EQ(std::string(at ? 11 : 10, '0').substr(ziffern.GetLength()) + (const char*)ziffern, konto);
        }
    }
}

}

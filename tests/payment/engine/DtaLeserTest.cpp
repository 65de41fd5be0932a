// A reader of the German DTAUS layout walks a written file record by record and checks
// the trailer's count and control sums against the payment records it read.
#include "PaymentTestSupport.h"
#include "MessageBoxCatcher.h"
#include "TempDir.h"
#include "engine/ZvkCodes.h"
#include <gtest/gtest.h>
#include <string>

namespace {

unsigned long long Zahl(const std::string& satz, size_t position, size_t laenge)
{
    std::string feld = satz.substr(position, laenge);
    EXPECT_EQ(std::string::npos, feld.find_first_not_of("0123456789")) << "[" << feld << "] at " << position;
    return std::stoull(feld);
}

struct Gelesen {
    unsigned long long anzahl = 0, summeDM = 0, summeEUR = 0, summeKonto = 0, summeBLZ = 0;
};

// Reads the C records after the header; returns the position of the trailer.
size_t LeseZahlungen(const std::string& datei, Gelesen& gelesen)
{
    size_t position = 128;
    while (position + 128 <= datei.size() && datei.compare(position + 4, 1, "C") == 0) {
        std::string block1 = datei.substr(position, 128);
        std::string block2 = datei.substr(position + 128, 128);
        unsigned long long erweiterungen = Zahl(block2, 57, 2);
        EXPECT_EQ(187 + 29 * erweiterungen, Zahl(block1, 0, 4));
        gelesen.summeBLZ += Zahl(block1, 13, 8);
        gelesen.summeKonto += Zahl(block1, 21, 10);
        gelesen.summeDM += Zahl(block1, 50, 11);
        gelesen.summeEUR += Zahl(block1, 79, 11);
        ++gelesen.anzahl;
        size_t bloecke = 2 + (erweiterungen > 2 ? (erweiterungen - 2 + 3) / 4 : 0);
        position += 128 * bloecke;
    }
    return position;
}

TEST(DtaLeser, TrailerAgreesWithThePaymentRecordsOfAMixedFile)
{
    AktDatumFixiert heute(2, 1, 2013);
    TempDir dir;
    MessageBoxCatcher boxes;
    CDtaDatei datei;
    ASSERT_EQ(1, datei.Open(dir.Path().c_str(), 0));
    datei.SetWaehrung(BK_GEMISCHT);
    ASSERT_EQ(1, datei.WriteASatz("Sammler", "99", 37050198));
    for (int i = 1; i <= 60; ++i) {
        std::vector<std::string> weitere(i % 6, "Zeile");
        std::string konto = std::to_string(9999999999LL - i * 123456789LL);
        DtaAuftrag auftrag = MakeAuftrag("Empf", i % 4 ? "Zweite Zeile" : "", konto.c_str(), 10000000 + i * 1234567,
                                         i * 123456.78, i % 3 ? BK_EUR : BK_DEM, "Zweck", weitere);
        ASSERT_EQ(1, datei.WriteCSatz(auftrag, "51000")) << i;
    }
    ASSERT_EQ(1, datei.WriteESatz());
    ASSERT_EQ(1, datei.Close(NULL));
    EXPECT_EQ(0u, boxes.Count());

    std::string bytes = dir.Read("DTAUS1");
    ASSERT_GE(bytes.size(), 256u);
    EXPECT_EQ("0128AGK", bytes.substr(0, 7));
    EXPECT_EQ("2", bytes.substr(127, 1));
    Gelesen gelesen;
    size_t nachsatz = LeseZahlungen(bytes, gelesen);
    ASSERT_EQ(bytes.size(), nachsatz + 128);
    std::string e = bytes.substr(nachsatz);
    EXPECT_EQ("0128E", e.substr(0, 5));
    EXPECT_EQ(60u, gelesen.anzahl);
    EXPECT_EQ(gelesen.anzahl, Zahl(e, 10, 7));
    EXPECT_EQ(gelesen.summeDM, Zahl(e, 17, 13));
    EXPECT_EQ(gelesen.summeKonto, Zahl(e, 30, 17));
    EXPECT_EQ(gelesen.summeBLZ, Zahl(e, 47, 17));
    EXPECT_EQ(gelesen.summeEUR, Zahl(e, 64, 13));
    EXPECT_GT(gelesen.summeDM, 0u);
    EXPECT_GT(gelesen.summeEUR, 0u);
    EXPECT_GT(gelesen.summeKonto, 999999999u);
}

}

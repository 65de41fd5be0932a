// A fixture run: a German file and an Austrian file of a few thousand generated payments
// (umlauts, every extension count, DEM and EUR amounts in whole cents), compared by size and
// checksum with the bytes the writer produced when it wrote record by record.
#include "PaymentTestSupport.h"
#include "MessageBoxCatcher.h"
#include "TempDir.h"
#include "engine/ZvkCodes.h"
#include <gtest/gtest.h>
#include <cstdio>

namespace {

unsigned long long Fnv1a(const std::string& bytes)
{
    unsigned long long hash = 14695981039346656037ULL;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    return hash;
}

std::string Schreibe(const TempDir& dir, short land, int anzahl)
{
    static const char* const namen[] = {"M\xFCller & S\xF6hne", "Stra\xDF" "enbau \xC4" "rger", "\xD6l-Handel",
                                        "Gr\xFCn (Nord) GmbH", "a.b.c 1+2*3%/$", "Ex\xE4" "mpel"};
    bool at = land == LAND_OESTERREICH;
    CDtaDatei datei;
    EXPECT_EQ(1, datei.Open(dir.Path().c_str(), 0));
    datei.SetWaehrung(BK_GEMISCHT);
    datei.SetLand(land);
    EXPECT_EQ(1, at ? datei.WriteASatz("Alpen Handel", "12345678901", 20111)
                    : datei.WriteASatz("Firma M\xFCller", "1234567", 37050198));
    unsigned zufall = 99;
    auto naechste = [&zufall](unsigned grenze) {
        zufall = zufall * 1103515245u + 12345u;
        return (zufall >> 16) % grenze;
    };
    for (int i = 0; i < anzahl; ++i) {
        std::vector<std::string> weitere(naechste(8), namen[naechste(6)]);
        char konto[16];
        snprintf(konto, sizeof konto, "%u %u", naechste(99999), naechste(99999));
        long blz = at ? 1 + static_cast<long>(naechste(99999)) : 10000000 + static_cast<long>(naechste(89999999));
        double betrag = (1 + naechste(99999999)) / 100.0;
        DtaAuftrag auftrag = MakeAuftrag(namen[naechste(6)], naechste(3) ? "" : namen[naechste(6)], konto, blz, betrag,
                                         naechste(2) ? BK_EUR : BK_DEM, namen[naechste(6)], weitere);
        EXPECT_EQ(1, datei.WriteCSatz(auftrag, naechste(2) ? "51000" : "")) << i;
    }
    EXPECT_EQ(1, datei.WriteESatz());
    EXPECT_EQ(1, datei.Close(NULL));
    return dir.Read("DTAUS1");
}

TEST(DtaFixtureLauf, GermanAndAustrianFilesKeepTheirBytes)
{
    AktDatumFixiert heute(9, 10, 2012);
    MessageBoxCatcher boxes;
    TempDir deutsch, oesterreich;
    std::string de = Schreibe(deutsch, LAND_DEUTSCHLAND, 3000);
    std::string at = Schreibe(oesterreich, LAND_OESTERREICH, 3000);
    EXPECT_EQ(0u, boxes.Count());
    EXPECT_EQ(1086464u, de.size());
    EXPECT_EQ(8144507086610853588ull, Fnv1a(de));
    EXPECT_EQ(1089243u, at.size());
    EXPECT_EQ(2506589991020006226ull, Fnv1a(at));
}

}

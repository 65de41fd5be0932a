// Collective orders: regrouping behind their parts, sums, currencies and passing states on.
#include "ZahlungsVerkehrSupport.h"
#include "PaymentTestSupport.h"
#include "MessageBoxCatcher.h"
#include "TempDir.h"
#include <gtest/gtest.h>

namespace {

// Appends a collective order (EUR) with its key, followed by its parts.
void HaengeSammelAn(CZahlungsVerkehr& zv, const char* name, long key, const std::vector<Auftrag>& teile)
{
    CZahlungsSatz sammel(zv.GetZahlungsArt(), LAND_DEUTSCHLAND);
    sammel.SetSatz(name, "", "12345", "Volksbank", 50010517, 0, BK_EUR, "Sammelauftrag", "", "51000");
    ASSERT_EQ(1, zv.CreateSammelZahlung(&sammel, key));
    ASSERT_EQ(static_cast<int>(teile.size()), FuegeEin(zv, teile));
    std::vector<CZahlungsSatz*> zahlungen = Zahlungen(zv);
    for (size_t i = zahlungen.size() - teile.size(); i < zahlungen.size(); ++i)
        zahlungen[i]->MarkAsSammelTeil(key);
}

// A list with a collective order (key 7) in front, its two parts and an order of its own.
void FuelleSammel(CZahlungsVerkehr& zv, short waehrungZweitesTeil)
{
    SetzeAbsender(zv);
    HaengeSammelAn(zv, "Sammel", 7, {{"Teil 1", 10}, {"Teil 2", 20, waehrungZweitesTeil}});
    ASSERT_EQ(1, FuegeEin(zv, {{"Einzeln", 5}}));
}

std::string SammelNamen(const CZahlungsVerkehr& zv)
{
    std::string namen;
    for (const CZahlungsSatz* satz : Zahlungen(zv))
        namen += (namen.empty() ? "" : ", ") + std::string(satz->m_strName1);
    return namen;
}

TEST(Sammelauftrag, MovesBehindItsPartsWithTheirSum)
{
    CZahlungsVerkehr zv(ZA_DTA, NULL);
    FuelleSammel(zv, BK_EUR);
    EXPECT_EQ(1, zv.ReorganizeSammel());
    EXPECT_EQ("Einzeln, Teil 1, Teil 2, Sammel", SammelNamen(zv));
    EXPECT_DOUBLE_EQ(30, Zahlungen(zv)[3]->GetBetrag());
    for (const CZahlungsSatz* satz : Zahlungen(zv))
        EXPECT_EQ(ZVK_EINFUEGEN_NORMAL, satz->m_bEinfuegemodus);
}

TEST(Sammelauftrag, PartsInAnotherCurrencyAreRefused)
{
    CZahlungsVerkehr zv(ZA_DTA, NULL);
    FuelleSammel(zv, BK_DEM);
    MessageBoxCatcher boxes(IDOK);
    EXPECT_EQ(0, zv.ReorganizeSammel());
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("Sammelauftr\xE4ge d\xFCrfen keine unterschiedlichen W\xE4hrungen aufweisen!", boxes.Last().text);
    EXPECT_EQ("Sammel, Teil 1, Teil 2, Einzeln", SammelNamen(zv));
    short waehrung = BK_EUR;
    EXPECT_EQ(0, zv.AddSammelBetrag(7, waehrung));
    EXPECT_EQ(BK_UNGUELTIG, waehrung);
}

// A refusal caused by a later collective order moves nothing, so a run afterwards pays the
// earlier collective order once.
TEST(Sammelauftrag, RefusalOfALaterCollectiveOrderMovesNothing)
{
    AktDatumFixiert heute(12, 12, 2024);
    TempDir dir;
    CZahlungsVerkehr zv(ZA_DTA, NULL);
    SetzeAbsender(zv);
    HaengeSammelAn(zv, "Sammel A", 7, {{"Teil A1", 10}, {"Teil A2", 20}});
    HaengeSammelAn(zv, "Sammel B", 8, {{"Teil B", 40, BK_DEM}});
    MessageBoxCatcher boxes(IDOK);
    EXPECT_EQ(0, zv.ReorganizeSammel());
    EXPECT_EQ("Sammel A, Teil A1, Teil A2, Sammel B, Teil B", SammelNamen(zv));
    for (const CZahlungsSatz* satz : Zahlungen(zv))
        EXPECT_EQ(ZVK_EINFUEGEN_NORMAL, satz->m_bEinfuegemodus);
    zv.AddSammelBetragAll();
    zv.m_strDtaVerzeichnis = dir.Path().c_str();
    EXPECT_EQ(1, zv.Bezahle());
    EXPECT_EQ(1, zv.m_begleitzettel[0].lAnzahl);
    EXPECT_STREQ("0000000003000", zv.m_begleitzettel[0].szSummeEUR);
}

// In a DTAUS run the collective order is written with the sum and its parts take its state.
TEST(Sammelauftrag, PartsTakeTheStateOfTheirCollectiveOrder)
{
    AktDatumFixiert heute(12, 12, 2024);
    TempDir dir;
    CZahlungsVerkehr zv(ZA_DTA, NULL);
    FuelleSammel(zv, BK_EUR);
    zv.AddSammelBetragAll();
    zv.m_strDtaVerzeichnis = dir.Path().c_str();
    MessageBoxCatcher boxes(IDOK);
    EXPECT_EQ(1, zv.Bezahle());
    EXPECT_EQ("1/0 1/0 1/0 1/0", Zustaende(zv));
    for (const CZahlungsSatz* satz : Zahlungen(zv))
        EXPECT_EQ(ZA_DTA, satz->m_cArtBezahlt);
    EXPECT_EQ(2, zv.m_begleitzettel[0].lAnzahl);
    EXPECT_STREQ("0000000003500", zv.m_begleitzettel[0].szSummeEUR);
}

// A part paid earlier in the run (online, alone or inside another collective order) is no longer
// owed: the regrouped collective order stands for the open parts only, the DTAUS run writes their
// sum, and the paid part keeps the payment it had. With every part paid the collective order is
// paid itself and only the other order is written.
TEST(Sammelauftrag, PartsPaidBeforeAreLeftOutOfTheCollectiveOrder)
{
    const struct {
        const char* fall;
        std::vector<bool> bezahlt; // per part
        double betrag;             // of the regrouped collective order
        const char* zustaende;     // after regrouping, then after the run
        const char* summe;         // of the DTAUS file
        const char* zustaendeNachLauf;
    } faelle[] = {
        {"ein Teil bezahlt", {true, false}, 20, "0/0 1/0 0/0 0/0", "0000000002500", "1/0 1/0 1/0 1/0"},
        {"alle Teile bezahlt", {true, true}, 0, "0/0 1/0 1/0 1/0", "0000000000500", "1/0 1/0 1/0 1/0"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        AktDatumFixiert heute(12, 12, 2024);
        TempDir dir;
        CZahlungsVerkehr zv(ZA_DTA, NULL);
        FuelleSammel(zv, BK_EUR);
        for (size_t i = 0; i < f.bezahlt.size(); ++i) {
            CZahlungsSatz* teil = Zahlungen(zv)[1 + i];
            if (f.bezahlt[i]) {
                teil->m_nStatus = ZVK_STATUS_BEZAHLT;
                teil->m_cArtBezahlt = ZA_ONLINE_UEBERWEISUNG;
            }
        }
        ASSERT_EQ(1, zv.ReorganizeSammel());
        ASSERT_EQ("Einzeln, Teil 1, Teil 2, Sammel", SammelNamen(zv));
        EXPECT_DOUBLE_EQ(f.betrag, Zahlungen(zv)[3]->GetBetrag());
        EXPECT_EQ(f.zustaende, Zustaende(zv));
        zv.m_strDtaVerzeichnis = dir.Path().c_str();
        MessageBoxCatcher boxes(IDOK);
        EXPECT_EQ(1, zv.Bezahle());
        EXPECT_EQ(f.zustaendeNachLauf, Zustaende(zv));
        EXPECT_EQ(ZA_ONLINE_UEBERWEISUNG, Zahlungen(zv)[1]->m_cArtBezahlt) << "the earlier payment stays";
        EXPECT_STREQ(f.summe, zv.m_begleitzettel[0].szSummeEUR);
    }
}

}

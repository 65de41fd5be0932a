// Byte-exact DTAUS files, expected records built field by field from the record layouts.
#include "DtaRecord.h"
#include "PaymentTestSupport.h"
#include "MessageBoxCatcher.h"
#include "TempDir.h"
#include "engine/ZvkCodes.h"
#include <gtest/gtest.h>

namespace {

struct Absender {
    const char* name;
    const char* konto;
    long blz;
};

struct Lauf {
    short land = LAND_DEUTSCHLAND;
    short waehrung = BK_EUR;
    short lastschrift = 0;
    int umlauteErweitern = 0;
    const char* textKey = "";
};

const Absender DE_ABSENDER = {"Firma Muster GmbH", "1234567", 37050198};
const Absender AT_ABSENDER = {"Alpen Handel GmbH", "12345678901", 20111};

class DtaDateiTest : public ::testing::Test {
protected:
    // Writes a whole file in the executor's calling order and returns its bytes.
    std::string Schreibe(const Lauf& lauf, const Absender& absender, const std::vector<DtaAuftrag>& auftraege)
    {
        DeleteFileA(m_dir.File("DTAUS1").c_str());
        MessageBoxCatcher boxes;
        CDtaDatei datei;
        EXPECT_EQ(1, datei.Open(m_dir.Path().c_str(), lauf.lastschrift));
        datei.SetWaehrung(lauf.waehrung);
        datei.SetUmlautErweitern(lauf.umlauteErweitern);
        datei.SetLand(lauf.land);
        EXPECT_EQ(1, datei.WriteASatz(absender.name, absender.konto, absender.blz));
        for (const DtaAuftrag& auftrag : auftraege)
            EXPECT_EQ(1, datei.WriteCSatz(auftrag, lauf.textKey));
        EXPECT_EQ(1, datei.WriteESatz());
        EXPECT_EQ(1, datei.Close(&m_zettel));
        EXPECT_EQ(0u, boxes.Count()) << (boxes.Count() ? boxes.Last().text : "");
        return m_dir.Read("DTAUS1");
    }

    // The German header of DE_ABSENDER; currency flag at 127.
    static std::string DeASatz(const char* kennung, const char* waehrung)
    {
        return DtaRecord(128)
            .At(0, std::string("0128A") + kennung)
            .At(7, "37050198")
            .At(15, "00000000")
            .Text(23, "FIRMA MUSTER GMBH")
            .At(50, "241212")
            .At(60, "0001234567")
            .At(70, "0000000000")
            .At(127, waehrung)
            .Bytes();
    }

    // The first block of a German C record from DE_ABSENDER.
    static DtaRecord DeCBlock1(const char* laenge, const char* blz, const char* konto, const char* textKey,
                               const char* betragDM, const char* betragEUR, const std::string& name)
    {
        DtaRecord r(128);
        r.At(0, laenge).At(4, "C").At(5, "37050198").At(13, blz).At(21, konto).At(31, "0000000000000");
        r.At(44, textKey).At(50, betragDM).At(61, "37050198").At(69, "0001234567").At(79, betragEUR);
        r.Text(93, name);
        return r;
    }

    static DtaRecord DeCBlock2(const std::string& verwendung, bool eur, const char* anzahl)
    {
        DtaRecord r(128);
        r.Text(0, "FIRMA MUSTER GMBH").Text(27, verwendung).At(57, anzahl);
        if (eur)
            r.At(54, "1");
        return r;
    }

    static std::string DeESatz(const char* anzahl, const char* summeDM, const char* summeKonto,
                               const char* summeBLZ, const char* summeEUR)
    {
        return DtaRecord(128)
            .At(0, "0128E")
            .At(10, anzahl)
            .At(17, summeDM)
            .At(30, summeKonto)
            .At(47, summeBLZ)
            .At(64, summeEUR)
            .Bytes();
    }

    AktDatumFixiert m_heute{24, 12, 2012};
    TempDir m_dir;
    DtaBegleitzettel m_zettel = {};
};

TEST_F(DtaDateiTest, GermanEuroCreditFile)
{
    std::vector<DtaAuftrag> auftraege = {
        MakeAuftrag("Hans Meier", "", "987654321", 50010517, 1234.56, BK_EUR, "Rechnung 4711"),
        MakeAuftrag("Erika Schulz", "", "12 345", 10020030, 0.01, BK_EUR, "Miete Mai"),
    };
    std::string datei = Schreibe(Lauf(), DE_ABSENDER, auftraege);

    std::string erwartet = DeASatz("GK", "1")
        + DeCBlock1("0187", "50010517", "0987654321", "51000", "00000000000", "00000123456", "HANS MEIER").Bytes()
        + DeCBlock2("RECHNUNG 4711", true, "00").Bytes()
        + DeCBlock1("0187", "10020030", "0000012345", "51000", "00000000000", "00000000001", "ERIKA SCHULZ").Bytes()
        + DeCBlock2("MIETE MAI", true, "00").Bytes()
        + DeESatz("0000002", "0000000000000", "00000000987666666", "00000000060030547", "0000000123457");
    ExpectSameRecords(erwartet, datei, 128);

    EXPECT_EQ(2, m_zettel.lAnzahl);
    EXPECT_STREQ("0000000000000", m_zettel.szSummeDM);
    EXPECT_STREQ("0000000123457", m_zettel.szSummeEUR);
    EXPECT_STREQ("00000000987666666", m_zettel.szSummeKonto);
    EXPECT_STREQ("00000000060030547", m_zettel.szSummeBLZ);
    EXPECT_EQ(BK_EUR, m_zettel.nWaehrung);
}

TEST_F(DtaDateiTest, DirectDebitFileAtTheAmountAndAccountLimits)
{
    Lauf lauf;
    lauf.lastschrift = 1;
    lauf.textKey = "05000";
    std::vector<DtaAuftrag> auftraege = {
        MakeAuftrag("Kunde Eins", "", "9999999999", 99999999, 9999999.99, BK_EUR, "Beitrag 2012"),
        MakeAuftrag("Kunde Zwei", "", "9999999999", 10000000, 1.15, BK_EUR, "Beitrag 2012"),
    };
    std::string datei = Schreibe(lauf, DE_ABSENDER, auftraege);

    // 1.15 EUR is 114.999... cents in binary: the writer's cut-off rule gives 115.
    std::string erwartet = DeASatz("LK", "1")
        + DeCBlock1("0187", "99999999", "9999999999", "05000", "00000000000", "00999999999", "KUNDE EINS").Bytes()
        + DeCBlock2("BEITRAG 2012", true, "00").Bytes()
        + DeCBlock1("0187", "10000000", "9999999999", "05000", "00000000000", "00000000115", "KUNDE ZWEI").Bytes()
        + DeCBlock2("BEITRAG 2012", true, "00").Bytes()
        + DeESatz("0000002", "0000000000000", "00000019999999998", "00000000109999999", "0001000000114");
    ExpectSameRecords(erwartet, datei, 128);
}

TEST_F(DtaDateiTest, DeutscheMarkFile)
{
    Lauf lauf;
    lauf.waehrung = BK_DEM;
    std::vector<DtaAuftrag> auftraege = {
        MakeAuftrag("Otto Normal", "", "4711", 20050550, 250.5, BK_DEM, "Gehalt Juni"),
    };
    lauf.textKey = "53000";
    std::string datei = Schreibe(lauf, DE_ABSENDER, auftraege);

    std::string erwartet = DeASatz("GK", " ")
        + DeCBlock1("0187", "20050550", "0000004711", "53000", "00000025050", "00000000000", "OTTO NORMAL").Bytes()
        + DeCBlock2("GEHALT JUNI", false, "00").Bytes()
        + DeESatz("0000001", "0000000025050", "00000000000004711", "00000000020050550", "0000000000000");
    ExpectSameRecords(erwartet, datei, 128);
    EXPECT_STREQ("0000000025050", m_zettel.szSummeDM);
    EXPECT_EQ(BK_DEM, m_zettel.nWaehrung);
}

TEST_F(DtaDateiTest, ExtensionsFillSecondBlockThenFurtherBlocks)
{
    std::vector<DtaAuftrag> auftraege = {
        // Second name line and second purpose line: n = 2, 187 + 58 bytes, two blocks.
        MakeAuftrag("Anna Berg", "c/o Firma Tal", "1111", 30020900, 10, BK_EUR, "Zeile 1", {"Zeile 2"}),
        // Second name line and six further purpose lines: n = 7, 187 + 203 bytes, four blocks.
        MakeAuftrag("Bernd Ost", "Abteilung 3", "2222", 30020900, 20, BK_EUR, "Teil 1",
                    {"Teil 2", "Teil 3", "Teil 4", "Teil 5", "Teil 6", "Teil 7"}),
    };
    std::string datei = Schreibe(Lauf(), DE_ABSENDER, auftraege);

    DtaRecord anna2 = DeCBlock2("ZEILE 1", true, "02");
    anna2.At(59, "01").Text(61, "C/O FIRMA TAL").At(88, "02").Text(90, "ZEILE 2");
    DtaRecord bernd2 = DeCBlock2("TEIL 1", true, "07");
    bernd2.At(59, "01").Text(61, "ABTEILUNG 3").At(88, "02").Text(90, "TEIL 2");
    DtaRecord bernd3(128);
    bernd3.At(0, "02").Text(2, "TEIL 3").At(29, "02").Text(31, "TEIL 4");
    bernd3.At(58, "02").Text(60, "TEIL 5").At(87, "02").Text(89, "TEIL 6");
    DtaRecord bernd4(128);
    bernd4.At(0, "02").Text(2, "TEIL 7");

    std::string erwartet = DeASatz("GK", "1")
        + DeCBlock1("0245", "30020900", "0000001111", "51000", "00000000000", "00000001000", "ANNA BERG").Bytes()
        + anna2.Bytes()
        + DeCBlock1("0390", "30020900", "0000002222", "51000", "00000000000", "00000002000", "BERND OST").Bytes()
        + bernd2.Bytes() + bernd3.Bytes() + bernd4.Bytes()
        + DeESatz("0000002", "0000000000000", "00000000000003333", "00000000060041800", "0000000003000");
    ExpectSameRecords(erwartet, datei, 128);
}

TEST_F(DtaDateiTest, UmlautsAsSingleBytesOrExpanded)
{
    std::vector<DtaAuftrag> auftraege = {
        MakeAuftrag("M\xFCller & S\xF6hne", "B\xE4" "ckerei", "5", 60050101, 1, BK_EUR, "Stra\xDF" "e 5 (R\xFC" "ckzahlung)!"),
        MakeAuftrag("\xC4rztegemeinschaft \xD6hringen S\xFC" "d", "", "6", 60050101, 2, BK_EUR, "\xDC" "bertrag"),
    };
    std::string einzeln = Schreibe(Lauf(), DE_ABSENDER, auftraege);
    Lauf erweitert;
    erweitert.umlauteErweitern = 1;
    std::string zweiBuchstaben = Schreibe(erweitert, DE_ABSENDER, auftraege);

    DtaRecord muellerEinzeln = DeCBlock2("STRA\xE1" "E 5  R\x9A" "CKZAHLUNG  ", true, "01");
    muellerEinzeln.At(59, "01").Text(61, "B\x8E" "CKEREI");
    std::string erwartetEinzeln = DeASatz("GK", "1")
        + DeCBlock1("0216", "60050101", "0000000005", "51000", "00000000000", "00000000100", "M\x9ALLER & S\x99HNE").Bytes()
        + muellerEinzeln.Bytes()
        + DeCBlock1("0187", "60050101", "0000000006", "51000", "00000000000", "00000000200",
                    "\x8ERZTEGEMEINSCHAFT \x99HRINGEN").Bytes()
        + DeCBlock2("\x9A" "BERTRAG", true, "00").Bytes()
        + DeESatz("0000002", "0000000000000", "00000000000000011", "00000000120100202", "0000000000300");
    ExpectSameRecords(erwartetEinzeln, einzeln, 128);

    DtaRecord muellerErweitert = DeCBlock2("STRASSE 5  RUECKZAHLUNG  ", true, "01");
    muellerErweitert.At(59, "01").Text(61, "BAECKEREI");
    std::string erwartetErweitert = DeASatz("GK", "1")
        + DeCBlock1("0216", "60050101", "0000000005", "51000", "00000000000", "00000000100", "MUELLER & SOEHNE").Bytes()
        + muellerErweitert.Bytes()
        + DeCBlock1("0187", "60050101", "0000000006", "51000", "00000000000", "00000000200",
                    "AERZTEGEMEINSCHAFT OEHRINGE").Bytes()
        + DeCBlock2("UEBERTRAG", true, "00").Bytes()
        + DeESatz("0000002", "0000000000000", "00000000000000011", "00000000120100202", "0000000000300");
    ExpectSameRecords(erwartetErweitert, zweiBuchstaben, 128);
}

TEST_F(DtaDateiTest, MixedFileTrailerCarriesBothSumsOfTheAmountsWritten)
{
    Lauf lauf;
    lauf.waehrung = BK_GEMISCHT;
    std::vector<DtaAuftrag> auftraege = {
        MakeAuftrag("Alt Mark", "", "100", 25050180, 100, BK_DEM, "DM Auftrag"),
        MakeAuftrag("Neu Euro", "", "200", 25050180, 50.25, BK_EUR, "EUR Auftrag"),
    };
    std::string datei = Schreibe(lauf, DE_ABSENDER, auftraege);

    std::string erwartet = DeASatz("GK", "2")
        + DeCBlock1("0187", "25050180", "0000000100", "51000", "00000010000", "00000000000", "ALT MARK").Bytes()
        + DeCBlock2("DM AUFTRAG", false, "00").Bytes()
        + DeCBlock1("0187", "25050180", "0000000200", "51000", "00000000000", "00000005025", "NEU EURO").Bytes()
        + DeCBlock2("EUR AUFTRAG", true, "00").Bytes()
        + DeESatz("0000002", "0000000010000", "00000000000000300", "00000000050100360", "0000000005025");
    ExpectSameRecords(erwartet, datei, 128);
    EXPECT_STREQ("0000000010000", m_zettel.szSummeDM);
    EXPECT_STREQ("0000000005025", m_zettel.szSummeEUR);
    EXPECT_EQ(BK_GEMISCHT, m_zettel.nWaehrung);
}

class DtaDateiOesterreichTest : public DtaDateiTest {
protected:
    static std::string AtSatz(const DtaRecord& record) { return record.Bytes() + "\n"; }

    static std::string Vorsatz()
    {
        return AtSatz(DtaRecord(120)
                          .At(0, "49").At(2, "00000000000000").At(16, "00000000").At(24, "0020111")
                          .At(31, "00000000000").At(42, "121224").At(48, "000000").At(54, "0000000")
                          .At(61, "12345678901").Text(72, "ALPEN HANDEL GMBH").At(110, "00000000").At(118, "00"));
    }

    static std::string Zahlung(const char* betrag, const char* blz, const char* konto, const std::string& name1,
                               const std::string& name2, const std::string& verwendung1,
                               const std::string& verwendung2)
    {
        DtaRecord satz1(120);
        satz1.At(0, "43").At(2, "000").At(5, betrag).At(16, "0000000").At(23, blz).At(28, konto);
        satz1.At(39, "20111").At(44, "12345678901").Text(62, verwendung1).At(102, "000000").At(108, "1");
        satz1.At(109, "1").At(110, "000000").At(116, "01").At(118, "01");
        DtaRecord satz2(120);
        satz2.At(0, "43").Text(2, name1).Text(40, name2).At(78, "00").Text(80, "ALPEN HANDEL GMBH").At(118, "02");
        DtaRecord satz3(120);
        satz3.At(0, "06").Text(2, verwendung2).At(59, "00").At(118, "03");
        return AtSatz(satz1) + AtSatz(satz2) + AtSatz(satz3);
    }

    static std::string Nachsatz(const char* summe, const char* anzahl6, const char* summeBLZ,
                                const char* summeKonto, const char* anzahl8)
    {
        return AtSatz(DtaRecord(120)
                          .At(0, "49").At(2, summe).At(16, "00000000").At(24, "0020111").At(31, "00000000000")
                          .At(42, "121224").At(48, anzahl6).At(54, "0000000").At(61, "12345678901")
                          .At(72, summeBLZ).At(86, summeKonto).At(100, "0000000000").At(110, anzahl8)
                          .At(118, "99"))
               + "\x1A";
    }
};

TEST_F(DtaDateiOesterreichTest, EuroFileTrailerCarriesTheEuroSum)
{
    Lauf lauf;
    lauf.land = LAND_OESTERREICH;
    std::vector<DtaAuftrag> auftraege = {
        MakeAuftrag("J\xF6rg Huber", "Wien", "98765432101", 12000, 250, BK_EUR, "Rechnung 12", {"Danke"}),
        MakeAuftrag("Maria Gruber", "", "123", 32000, 99.99, BK_EUR, "Beitrag"),
    };
    std::string datei = Schreibe(lauf, AT_ABSENDER, auftraege);

    // Austrian files always write umlauts as two letters.
    std::string erwartet = Vorsatz()
        + Zahlung("00000025000", "12000", "98765432101", "JOERG HUBER", "WIEN", "RECHNUNG 12", "DANKE")
        + Zahlung("00000009999", "32000", "00000000123", "MARIA GRUBER", "", "BEITRAG", "")
        + Nachsatz("00000000034999", "000002", "00000000044000", "00098765432224", "00000002");
    ExpectSameRecords(erwartet, datei, 121);
    EXPECT_EQ(2, m_zettel.lAnzahl);
    EXPECT_STREQ("0000000034999", m_zettel.szSummeEUR);
}

TEST_F(DtaDateiOesterreichTest, TrailerSumsSchillingAndEuroAmountsAlike)
{
    Lauf lauf;
    lauf.land = LAND_OESTERREICH;
    lauf.waehrung = BK_GEMISCHT;
    std::vector<DtaAuftrag> auftraege = {
        MakeAuftrag("Schilling Zahler", "", "1", 1, 100, BK_ATS, "ATS"),
        MakeAuftrag("Euro Zahler", "", "2", 99999, 99999999.99, BK_EUR, "EUR"),
    };
    std::string datei = Schreibe(lauf, AT_ABSENDER, auftraege);

    // 100 ATS and the largest Austrian amount: 10000 + 9999999999 cents.
    std::string erwartet = Vorsatz()
        + Zahlung("00000010000", "00001", "00000000001", "SCHILLING ZAHLER", "", "ATS", "")
        + Zahlung("09999999999", "99999", "00000000002", "EURO ZAHLER", "", "EUR", "")
        + Nachsatz("00010000009999", "000002", "00000000100000", "00000000000003", "00000002");
    ExpectSameRecords(erwartet, datei, 121);
}

TEST_F(DtaDateiTest, TrailerSumCarriesIntoTheHighPart)
{
    // 10000 payments of the largest German amount fill the trailer's 13 digits of the DM sum.
    MessageBoxCatcher boxes;
    CDtaDatei datei;
    ASSERT_EQ(1, datei.Open(m_dir.Path().c_str(), 0));
    datei.SetWaehrung(BK_DEM);
    ASSERT_EQ(1, datei.WriteASatz(DE_ABSENDER.name, DE_ABSENDER.konto, DE_ABSENDER.blz));
    DtaAuftrag auftrag = MakeAuftrag("Gross", "", "1", 10000000, 9999999.99, BK_DEM, "Limit");
    for (int i = 0; i < 10000; ++i)
        ASSERT_EQ(1, datei.WriteCSatz(auftrag, ""));
    ASSERT_EQ(1, datei.WriteESatz());
    ASSERT_EQ(1, datei.Close(&m_zettel));
    EXPECT_STREQ("9999999990000", m_zettel.szSummeDM);
    EXPECT_STREQ("00000000000010000", m_zettel.szSummeKonto);
    EXPECT_STREQ("00000100000000000", m_zettel.szSummeBLZ);
    std::string datei1 = m_dir.Read("DTAUS1");
    EXPECT_EQ(DeESatz("0010000", "9999999990000", "00000000000010000", "00000100000000000", "0000000000000"),
              datei1.substr(datei1.size() - 128));
    EXPECT_EQ(0u, boxes.Count());
}

}

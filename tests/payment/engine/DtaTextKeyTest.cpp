// The text key each order of a DTAUS file carries, read back from the file's bytes: the A
// record's file kind, every C record's key at position 44 and the E record's count. A transfer file
// ("0128AGK") holds credit keys alone (two digits from 51 on, three digits of completion); a debit
// file ("0128ALK") holds the key of the method the overview shows for the order: "E" (05000) for
// the key "05000" as it stands, "A" (04000) for any other.
#include "ZahlungsVerkehrSupport.h"
#include "PaymentTestSupport.h"
#include "MessageBoxCatcher.h"
#include "TempDir.h"
#include <gtest/gtest.h>
#include <cctype>
#include <cstdlib>

namespace {

// The records of a DTAUS file as read from its bytes: C records by the length in their first four
// characters, the A and E records 128 bytes each.
struct DtaLesung {
    std::string art;                  // "AGK" or "ALK"
    std::vector<std::string> schluessel; // each C record's key, in file order
    long eAnzahl = -1;                // the C records the E record counts
    bool lesbar = false;
};

DtaLesung Lies(const std::string& datei)
{
    DtaLesung lesung;
    if (datei.size() < 256 || datei.compare(0, 5, "0128A") != 0)
        return lesung;
    lesung.art = datei.substr(4, 3);
    size_t pos = 128;
    while (pos + 128 <= datei.size() && datei[pos + 4] == 'C') {
        const long laenge = atol(datei.substr(pos, 4).c_str());
        if (laenge < 187 || pos + 128 * ((laenge + 127) / 128) > datei.size())
            return lesung;
        lesung.schluessel.push_back(datei.substr(pos + 44, 5));
        pos += 128 * ((laenge + 127) / 128);
    }
    if (pos + 128 != datei.size() || datei.compare(pos, 5, "0128E") != 0)
        return lesung;
    lesung.eAnzahl = atol(datei.substr(pos + 10, 7).c_str());
    lesung.lesbar = true;
    return lesung;
}

bool FuenfZiffern(const std::string& schluessel)
{
    if (schluessel.size() != 5)
        return false;
    for (char c : schluessel)
        if (!isdigit((unsigned char)c))
            return false;
    return true;
}

// A credit key: five digits, the first two from 51 on.
bool Gutschrift(const std::string& schluessel)
{
    return FuenfZiffern(schluessel) && atoi(schluessel.substr(0, 2).c_str()) >= 51;
}

class DtaTextKey : public ::testing::Test {
protected:
    DtaTextKey() : m_heute(12, 12, 2024) {}

    // Pays Anna with a key of the list's own kind and Bernd with the key given; the file read.
    DtaLesung Bezahle(char art, const char* berndsSchluessel)
    {
        ::DeleteFileA(m_dir.File("DTAUS1").c_str());
        CZahlungsVerkehr zv(art, NULL);
        SetzeAbsender(zv);
        zv.m_strDtaVerzeichnis = m_dir.Path().c_str();
        EXPECT_EQ(1, FuegeEin(zv, {{"Anna Adler", 49.9, BK_EUR, "12345", art == ZA_DTA ? "51000" : "05000"}}));
        CZahlungsSatz bernd(ZA_KEINE, zv.GetLand());
        bernd.SetSatz("Bernd Bauer", "", "23456", "Volksbank", 50010517, 120, BK_EUR, "Rechnung 4711", "",
                      berndsSchluessel);
        bernd.MarkAsLastschrift(art == ZA_LASTSCHRIFT_DTA);
        EXPECT_EQ(1, zv.InsertZahlung(&bernd));
        MessageBoxCatcher boxes(IDOK);
        EXPECT_EQ(1, zv.Bezahle());
        return Lies(m_dir.Read("DTAUS1"));
    }

    AktDatumFixiert m_heute;
    TempDir m_dir;
};

// A transfer list whose order carries a debit key ("04000", "05000"), a key of one digit, zeros or
// letters: the transfer file holds the standard transfer's key for it, never the key as it stands,
// which would have the bank refuse the file or collect from the payee what the run reports as paid.
TEST_F(DtaTextKey, ATransferFileHoldsCreditKeysAlone)
{
    for (const char* schluessel : {"05000", "04000", "5", "05", "0", "00000", "ABCDE", "99999x"}) {
        SCOPED_TRACE(std::string("\xDC") + "berweisung mit \"" + schluessel + "\"");
        const DtaLesung datei = Bezahle(ZA_DTA, schluessel);
        ASSERT_TRUE(datei.lesbar);
        EXPECT_EQ("AGK", datei.art);
        ASSERT_EQ(2u, datei.schluessel.size());
        EXPECT_EQ(2, datei.eAnzahl);
        EXPECT_EQ("51000", datei.schluessel[0]);
        EXPECT_TRUE(Gutschrift(datei.schluessel[1])) << "\"" << datei.schluessel[1] << "\"";
    }
}

// A credit key as the order holds it reaches the file as it stands, its three digits of completion
// with it: salary, capital-forming and public-funds transfers stay what they are.
TEST_F(DtaTextKey, ATransferFileKeepsACreditKeyAsItStands)
{
    for (const char* schluessel : {"51000", "53000", "54123", "56000"}) {
        SCOPED_TRACE(std::string("\xDC") + "berweisung mit \"" + schluessel + "\"");
        const DtaLesung datei = Bezahle(ZA_DTA, schluessel);
        ASSERT_TRUE(datei.lesbar);
        ASSERT_EQ(2u, datei.schluessel.size());
        EXPECT_EQ(schluessel, datei.schluessel[1]);
    }
}

// An order marked as a direct debit is not taken into a transfer list (guard): it never reaches the
// credit file with its debit key.
TEST_F(DtaTextKey, ADebitOrderIsNotTakenIntoATransferList)
{
    CZahlungsVerkehr zv(ZA_DTA, NULL);
    SetzeAbsender(zv);
    CZahlungsSatz bernd(ZA_KEINE, zv.GetLand());
    bernd.SetSatz("Bernd Bauer", "", "23456", "Volksbank", 50010517, 120, BK_EUR, "Rechnung 4711", "", "05000");
    bernd.MarkAsLastschrift(true);
    EXPECT_EQ(0, zv.InsertZahlung(&bernd));
    EXPECT_EQ(0, zv.GetCount());
}

// A direct debit carries the method the overview shows for it: "E" (05000) only for the key
// "05000" as it stands, "A" (04000) for every other - also a key with blanks around it, one of two
// digits or another Einzug or Abbuchung variant, none of which reaches the file as it stands.
TEST_F(DtaTextKey, ADebitCarriesTheMethodTheOverviewShows)
{
    struct Fall {
        const char* schluessel;
        const char* geschrieben;
    } faelle[] = {{"05000", "05000"}, {"04000", "04000"}, {"", "04000"},     {"   ", "04000"},
                  {"51000", "04000"}, {"5", "04000"},     {"unbekannt", "04000"},
                  {" 05000", "04000"}, {"05000 ", "04000"}, {"05", "04000"}, {"05999", "04000"},
                  {"04", "04000"},    {"04ABC", "04000"}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string("Lastschrift mit \"") + fall.schluessel + "\"");
        const DtaLesung datei = Bezahle(ZA_LASTSCHRIFT_DTA, fall.schluessel);
        ASSERT_TRUE(datei.lesbar);
        EXPECT_EQ("ALK", datei.art);
        ASSERT_EQ(2u, datei.schluessel.size());
        EXPECT_EQ(2, datei.eAnzahl);
        EXPECT_EQ("05000", datei.schluessel[0]);
        EXPECT_EQ(fall.geschrieben, datei.schluessel[1]);
    }
}

} // namespace

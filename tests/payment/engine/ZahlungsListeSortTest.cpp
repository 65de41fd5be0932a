// Sorting a payment list: the result is compared with the selection through FindMax and
// InsertZahlung that the list sorted with before (kept here as the reference), for every sort
// order, on lists with equal keys, mixed case, umlauts, collective orders, orders the list no
// longer takes and orders of every insert mode; and states that a payment run decided stay.
#include "PaymentTestSupport.h"
#include "engine/SuchMask.h"
#include "engine/ZahlungsListe.h"
#include "engine/ZahlungsSatz.h"
#include <gtest/gtest.h>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The mask key of each sort order 1 to 4; any other sort order has none.
short ReferenzSchluessel(short sortierung)
{
    static const short schluessel[] = {0, ZVK_SUCH_BETRAG, ZVK_SUCH_VERWENDUNG, ZVK_SUCH_NAME, ZVK_SUCH_WAEHRUNG};
    return sortierung > 0 && sortierung <= ZVK_SORT_WAEHRUNG ? schluessel[sortierung] : 0;
}

// The selection sort the list used before: one FindMax per order, each pick appended again
// through InsertZahlung (which validates it), then the picked orders removed.
void ReferenzSort(CZahlungsListe& liste)
{
    if (liste.m_nSortierung == ZVK_SORT_KEINE)
        return;
    CSuchMask maske(ZVK_VGL_NICHT_NACH, ReferenzSchluessel(liste.m_nSortierung));
    int anzahl = liste.GetCount();
    for (int i = 0; i < anzahl; ++i) {
        CZahlungsSatz* satz = liste.FindMax(&maske);
        if (satz == NULL)
            continue;
        satz->m_bEinfuegemodus = ZVK_EINFUEGEN_KOPIE;
        if (liste.InsertZahlung(satz))
            satz->m_bEinfuegemodus = ZVK_EINFUEGEN_MARKIERT;
    }
    for (POSITION pos = liste.GetHeadPosition(); pos != NULL;) {
        POSITION aktuell = pos;
        CZahlungsSatz* satz = liste.GetNextZahlung(pos);
        if (satz->m_bEinfuegemodus == ZVK_EINFUEGEN_MARKIERT)
            liste.LoescheZahlung(aktuell);
        else
            satz->m_bEinfuegemodus = ZVK_EINFUEGEN_NORMAL;
    }
}

// Everything of an order that sorting may touch, one line per order.
std::string Beschreibung(const CZahlungsListe& liste)
{
    std::ostringstream text;
    for (POSITION pos = liste.GetHeadPosition(); pos != NULL;) {
        const CZahlungsSatz* s = liste.GetNextZahlung(pos);
        text << s->m_lHost1 << " [" << (const char*)s->m_strName1 << "] [" << (const char*)s->m_strVerwendung1
             << "] " << s->m_dBetrag << " " << s->m_nWaehrung << " art " << int(s->m_cArt) << " status "
             << s->m_nStatus << " fehler " << s->m_nFehler << " modus " << int(s->m_bEinfuegemodus) << "\n";
    }
    return text.str();
}

// A fixture order; m_lHost1 numbers the orders so that equal keys can be told apart.
CZahlungsSatz NeuerSatz(long nummer, const char* name, double betrag, short waehrung, const char* zweck)
{
    CZahlungsSatz satz(ZA_KEINE, LAND_DEUTSCHLAND);
    satz.SetSatz(name, "", "1234567", "Bank", 37050198, betrag, waehrung, zweck, "", "51000");
    satz.m_lHost1 = nummer;
    return satz;
}

struct Vorlage {
    const char* name;
    double betrag;
    short waehrung;
    const char* zweck;
};

// Equal names in other cases, umlauts and blanks, equal amounts, three currencies, an empty
// name and an invalid order.
const Vorlage VORLAGEN[] = {
    {"meier", 30, BK_EUR, "Rechnung 7"},       {"Meier", 10, BK_EUR, "rechnung 7"},
    {"M\xFCller", 20, BK_DEM, "Miete"},        {"MEIER", 10, BK_EUR, "Miete"},
    {"Albers", 0, BK_EUR, "Gutschrift"},       {"\xC4rzte GbR", 99.99, BK_EUR, "\xFC" "bertrag"},
    {"Zoller", 10, BK_ATS, "Miete"},           {"m\xFCller", 20, BK_EUR, "Abschlag"},
    {"", 5, BK_EUR, "ohne Namen"},             {"Lang Karl", 10, BK_EUR, "Rechnung 12"},
    {"Lang-Karl", 30, BK_DEM, "Rechnung 2"},   {"lang karl", 20, BK_EUR, "rechnung 12"},
    {"Oettinger", 1234.56, BK_EUR, "Miete"},   {"\xD6tinger", 1234.56, BK_EUR, "Miete"},
    {"b", 7, BK_EUR, " Miete"},                {"a b", 7, BK_EUR, "Miete "},
};

// The fixture list: the templates, a collective order with two parts, an order of another
// land stored without checks (the list no longer takes it when sorting), one of kind 0 stored
// without checks (it takes the list's kind), one whose insert mode stayed 2, and one of mode 1.
std::unique_ptr<CZahlungsListe> FixtureListe(short sortierung)
{
    std::unique_ptr<CZahlungsListe> liste(new CZahlungsListe(ZA_DTA));
    long nummer = 0;
    for (const Vorlage& v : VORLAGEN) {
        CZahlungsSatz satz = NeuerSatz(++nummer, v.name, v.betrag, v.waehrung, v.zweck);
        liste->InsertZahlung(&satz);
    }
    CZahlungsSatz sammel = NeuerSatz(++nummer, "Sammel", 30, BK_EUR, "Sammelauftrag");
    sammel.m_lSammelFlag = 1;
    sammel.m_lSammelKey = 9;
    liste->InsertZahlung(&sammel);
    for (double betrag : {10.0, 20.0}) {
        CZahlungsSatz teil = NeuerSatz(++nummer, "Teil", betrag, BK_EUR, "Sammelteil");
        teil.MarkAsSammelTeil(9);
        liste->InsertZahlung(&teil);
    }
    CZahlungsSatz fremd = NeuerSatz(++nummer, "Fremdland", 1, BK_EUR, "Miete");
    fremd.SetLand(LAND_OESTERREICH);
    fremd.m_bEinfuegemodus = ZVK_EINFUEGEN_UNGEPRUEFT;
    liste->InsertZahlung(&fremd);
    CZahlungsSatz ohneArt = NeuerSatz(++nummer, "Ohne Art", 10, BK_EUR, "Miete");
    ohneArt.m_bEinfuegemodus = ZVK_EINFUEGEN_UNGEPRUEFT;
    liste->InsertZahlung(&ohneArt);
    CZahlungsSatz kopie = NeuerSatz(++nummer, "Kopie", 10, BK_EUR, "Miete");
    kopie.m_bEinfuegemodus = ZVK_EINFUEGEN_MARKIERT;
    liste->InsertZahlung(&kopie);
    CZahlungsSatz markiert = NeuerSatz(++nummer, "Markiert", 10, BK_EUR, "Miete");
    liste->InsertZahlung(&markiert);

    // Stored copies of mode 3 become open orders of mode 0 as a host would leave them; the
    // copy of mode 2 stays as it is, and the last order is marked 1.
    for (POSITION pos = liste->GetHeadPosition(); pos != NULL;) {
        CZahlungsSatz* satz = liste->GetNextZahlung(pos);
        if (satz->m_lHost1 == nummer - 3 || satz->m_lHost1 == nummer - 2)
            satz->m_bEinfuegemodus = ZVK_EINFUEGEN_NORMAL;
        if (satz->m_lHost1 == nummer - 2)
            satz->m_cArt = ZA_KEINE;
        if (satz->m_lHost1 == nummer)
            satz->m_bEinfuegemodus = ZVK_EINFUEGEN_MARKIERT;
    }
    liste->SetSortFlag(sortierung);
    return liste;
}

// A larger list with many equal keys, from a fixed seed.
std::unique_ptr<CZahlungsListe> ZufallsListe(short sortierung, unsigned start)
{
    static const char* const namen[] = {"Meier", "meier", "M\xFCller", "Mueller", "Schulz", "schulz", "\xC4" "ber",
                                        "Aber", "Zander", "zander", "Lang-Karl", "Langkarl"};
    static const double betraege[] = {0.01, 1, 10, 10, 99.99, 100, 250.5, 1e6, 0};
    static const short waehrungen[] = {BK_EUR, BK_EUR, BK_DEM};
    std::unique_ptr<CZahlungsListe> liste(new CZahlungsListe(ZA_DTA));
    unsigned zufall = start;
    auto naechste = [&zufall](unsigned grenze) {
        zufall = zufall * 1103515245u + 12345u;
        return (zufall >> 16) % grenze;
    };
    for (long i = 1; i <= 300; ++i) {
        CZahlungsSatz satz = NeuerSatz(i, namen[naechste(12)], betraege[naechste(9)], waehrungen[naechste(3)],
                                     namen[naechste(12)]);
        liste->InsertZahlung(&satz);
    }
    liste->SetSortFlag(sortierung);
    return liste;
}

const short SORTIERUNGEN[] = {ZVK_SORT_KEINE, ZVK_SORT_BETRAG, ZVK_SORT_VERWENDUNG, ZVK_SORT_NAME,
                              ZVK_SORT_WAEHRUNG, 9};

TEST(ZahlungsListeSortReferenz, FixtureListInEverySortOrder)
{
    for (short sortierung : SORTIERUNGEN) {
        std::unique_ptr<CZahlungsListe> erwartet = FixtureListe(sortierung);
        std::unique_ptr<CZahlungsListe> liste = FixtureListe(sortierung);
        ReferenzSort(*erwartet);
        liste->SortList();
        EXPECT_EQ(Beschreibung(*erwartet), Beschreibung(*liste)) << "sort order " << sortierung;
        EXPECT_EQ(erwartet->GetCount(), liste->GetCount());
    }
}

TEST(ZahlungsListeSortReferenz, RandomListsWithManyEqualKeys)
{
    for (unsigned start : {1u, 2u, 3u}) {
        for (short sortierung : SORTIERUNGEN) {
            std::unique_ptr<CZahlungsListe> erwartet = ZufallsListe(sortierung, start);
            std::unique_ptr<CZahlungsListe> liste = ZufallsListe(sortierung, start);
            ReferenzSort(*erwartet);
            liste->SortList();
            EXPECT_EQ(Beschreibung(*erwartet), Beschreibung(*liste)) << "sort order " << sortierung << " seed " << start;
        }
    }
}

TEST(ZahlungsListeSortReferenz, SortingTwiceAndSortingASortedList)
{
    for (short sortierung : SORTIERUNGEN) {
        std::unique_ptr<CZahlungsListe> erwartet = ZufallsListe(sortierung, 7);
        std::unique_ptr<CZahlungsListe> liste = ZufallsListe(sortierung, 7);
        for (int mal = 0; mal < 2; ++mal) {
            ReferenzSort(*erwartet);
            liste->SortList();
        }
        EXPECT_EQ(Beschreibung(*erwartet), Beschreibung(*liste)) << "sort order " << sortierung;
    }
}

TEST(ZahlungsListeSortReferenz, AmountsThatAreNotNumbers)
{
    // FindMax never picks such an order unless it is the last one left to pick.
    const std::vector<std::vector<double>> folgen = {
        {NAN, 3, 1, 2},
        {3, NAN, 1, NAN},
        {2, 1, NAN},
        {NAN, NAN},
        {5, NAN, 4, NAN, 3, NAN, 2, 1, NAN},
        {1, 1, NAN, 1, 1},
    };
    for (const std::vector<double>& betraege : folgen) {
        auto fuelle = [&betraege](CZahlungsListe& liste) {
            long nummer = 0;
            for (double betrag : betraege) {
                CZahlungsSatz satz = NeuerSatz(++nummer, "x", 1, BK_EUR, "y");
                satz.m_dBetrag = betrag;
                liste.InsertZahlung(&satz);
            }
            liste.SetSortFlag(ZVK_SORT_BETRAG);
        };
        CZahlungsListe erwartet(ZA_DTA), liste(ZA_DTA);
        fuelle(erwartet);
        fuelle(liste);
        ReferenzSort(erwartet);
        liste.SortList();
        EXPECT_EQ(Beschreibung(erwartet), Beschreibung(liste));
    }
}

TEST(ZahlungsListeSort, FixedOrderOfEqualKeysAndUpperCaseNames)
{
    CZahlungsListe liste(ZA_DTA);
    long nummer = 0;
    for (const char* name : {"meier", "Albers", "MEIER", "Meier", "albers"}) {
        CZahlungsSatz satz = NeuerSatz(++nummer, name, 1, BK_EUR, "x");
        liste.InsertZahlung(&satz);
    }
    liste.SortList();
    std::vector<long> nummern;
    for (POSITION pos = liste.GetHeadPosition(); pos != NULL;) {
        const CZahlungsSatz* satz = liste.GetNextZahlung(pos);
        nummern.push_back(satz->m_lHost1);
        EXPECT_TRUE(satz->m_strName1 == "ALBERS" || satz->m_strName1 == "MEIER") << (const char*)satz->m_strName1;
    }
    EXPECT_EQ((std::vector<long>{5, 2, 4, 3, 1}), nummern);
}

const CZahlungsSatz* Finde(const CZahlungsListe& liste, const char* name)
{
    for (POSITION pos = liste.GetHeadPosition(); pos != NULL;) {
        const CZahlungsSatz* satz = liste.GetNextZahlung(pos);
        if (satz->m_strName1 == name)
            return satz;
    }
    return NULL;
}

TEST(ZahlungsListeSort, KeepsTheStatesAPaymentRunDecided)
{
    CZahlungsListe liste(ZA_DTA);
    for (const char* name : {"DORA", "CARL", "BERTA", "ANTON"}) {
        CZahlungsSatz satz = NeuerSatz(0, name, 10, BK_EUR, "x");
        liste.InsertZahlung(&satz);
    }
    // A partly failed run: Dora paid, Carl failed with a writer error, Berta not reached.
    POSITION pos = liste.GetHeadPosition();
    CZahlungsSatz* dora = liste.GetNextZahlung(pos);
    CZahlungsSatz* carl = liste.GetNextZahlung(pos);
    liste.GetNextZahlung(pos);
    CZahlungsSatz* anton = liste.GetNextZahlung(pos);
    dora->m_nStatus = ZVK_STATUS_BEZAHLT;
    dora->m_cArtBezahlt = ZA_DTA;
    carl->m_nStatus = ZVK_STATUS_FEHLER;
    carl->m_nFehler = -1;
    carl->m_cArtBezahlt = ZA_DTA;
    // An order changed after insertion is validated again.
    anton->m_strKonto = "";

    liste.SortList();
    std::vector<std::string> namen;
    for (POSITION p = liste.GetHeadPosition(); p != NULL;)
        namen.push_back(std::string(liste.GetNextZahlung(p)->m_strName1));
    ASSERT_EQ((std::vector<std::string>{"ANTON", "BERTA", "CARL", "DORA"}), namen);
    EXPECT_EQ(ZVK_STATUS_BEZAHLT, Finde(liste, "DORA")->m_nStatus);
    EXPECT_FALSE(Finde(liste, "DORA")->ReadyToPay());
    EXPECT_EQ(ZVK_STATUS_FEHLER, Finde(liste, "CARL")->m_nStatus);
    EXPECT_EQ(-1, Finde(liste, "CARL")->m_nFehler);
    EXPECT_TRUE(Finde(liste, "BERTA")->ReadyToPay());
    EXPECT_EQ(-61, Finde(liste, "ANTON")->m_nFehler);
    EXPECT_EQ(ZVK_STATUS_FEHLER, Finde(liste, "ANTON")->m_nStatus);
}

}

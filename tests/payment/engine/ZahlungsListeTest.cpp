// The payment list: insertion rules, ownership, sorting, searching and counting.
#include "PaymentTestSupport.h"
#include "engine/SuchMask.h"
#include "engine/ZahlungsListe.h"
#include "engine/ZahlungsSatz.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// ListenSatz builds a domestic order with a fixed bank and account. The name is passed twice to
// SetSatz, so it is also the first purpose line, which the purpose sort test reads back. The kind
// defaults to ZA_KEINE so that insertion adopts the list's kind.
CZahlungsSatz ListenSatz(const char* name, double betrag, short waehrung = BK_EUR, char art = ZA_KEINE)
{
    CZahlungsSatz satz(art, LAND_DEUTSCHLAND);
    satz.SetSatz(name, "", "1234567", "Bank", 37050198, betrag, waehrung, name, "", "51000");
    return satz;
}

// GetNextZahlung returns the entry at pos and moves pos on, so the loop ends once pos comes back
// NULL. The tests use this to compare the stored order after inserting, deleting and sorting.
std::vector<std::string> Namen(const CZahlungsListe& liste)
{
    std::vector<std::string> namen;
    for (POSITION pos = liste.GetHeadPosition(); pos != NULL;)
        namen.push_back(std::string(liste.GetNextZahlung(pos)->m_strName1));
    return namen;
}

TEST(ZahlungsListe, InitialValues)
{
    // A new list sorts by name, has land 0, holds no orders and has both modes switched off.
    CZahlungsListe liste(ZA_DTA);
    EXPECT_EQ(ZA_DTA, liste.GetZahlungsArt());
    EXPECT_EQ(ZVK_SORT_NAME, liste.m_nSortierung);
    EXPECT_EQ(0, liste.GetLand());
    EXPECT_EQ(0, liste.GetCount());
    EXPECT_FALSE(liste.IsKontoAuszugMode());
    EXPECT_FALSE(liste.IsEinzelTransaktionsModus());
    EXPECT_EQ(1, liste.SetLand(151));
    EXPECT_EQ(151, liste.GetLand());
    // SetLand reports 1 for both calls, but land 3 reads back as 0, so the return value alone does
    // not show whether the land was taken.
    EXPECT_EQ(1, liste.SetLand(3));
    EXPECT_EQ(0, liste.GetLand());
}

TEST(ZahlungsListe, DirectDebitKinds)
{
    // The raw kind codes are tested as numbers: only the first set counts as direct debit, and
    // every code in the second set does not.
    for (char art : {22, 23, 24, 51}) {
        CZahlungsListe liste(art);
        EXPECT_TRUE(liste.IsZvkLastschrift()) << int(art);
    }
    for (char art : {0, 1, 2, 3, 4, 10, 50, 61}) {
        CZahlungsListe liste(art);
        EXPECT_FALSE(liste.IsZvkLastschrift()) << int(art);
    }
}

TEST(ZahlungsListe, KindZeroTakesTheListKindAlsoInTheCallersOrder)
{
    CZahlungsListe liste(ZA_DTA);
    CZahlungsSatz satz = ListenSatz("A", 10);
    // The list stores its own copy (kopie differs from &satz), yet kind 0 is also replaced by the
    // list kind on the caller's order.
    EXPECT_EQ(1, liste.InsertZahlung(&satz));
    EXPECT_EQ(ZA_DTA, satz.m_cArt);
    POSITION pos = liste.GetHeadPosition();
    CZahlungsSatz* kopie = liste.GetNextZahlung(pos);
    EXPECT_NE(&satz, kopie);
    EXPECT_EQ(ZA_DTA, kopie->m_cArt);

    CZahlungsSatz falsch = ListenSatz("B", 10, BK_EUR, ZA_UEBERWEISUNG);
    // A non-zero kind that differs from the list's is refused with 0, and the count stays at 1.
    EXPECT_EQ(0, liste.InsertZahlung(&falsch));
    EXPECT_EQ(1, liste.GetCount());
}

TEST(ZahlungsListe, LandAndDirectDebitMustMatch)
{
    CZahlungsListe liste(ZA_UEBERWEISUNG);
    CZahlungsSatz oesterreich = ListenSatz("AT", 10);
    oesterreich.SetLand(151);
    // An order whose land differs from the list's land 0 is refused, and so is a direct debit
    // offered to a transfer list.
    EXPECT_EQ(0, liste.InsertZahlung(&oesterreich));
    CZahlungsSatz lastschrift = ListenSatz("LS", 10);
    lastschrift.MarkAsLastschrift(1);
    EXPECT_EQ(0, liste.InsertZahlung(&lastschrift));
    EXPECT_EQ(0, liste.GetCount());

    CZahlungsListe lastschriften(ZA_LASTSCHRIFT);
    // The same direct debit is accepted by a direct-debit list and keeps its kind.
    EXPECT_EQ(1, lastschriften.InsertZahlung(&lastschrift));
    EXPECT_EQ(ZA_LASTSCHRIFT, lastschrift.m_cArt);
}

TEST(ZahlungsListe, UncheckedModeSkipsLandKindAndValidation)
{
    CZahlungsListe liste(ZA_UEBERWEISUNG);
    CZahlungsSatz satz = ListenSatz("", 0, BK_EUR, ZA_SCHECK);
    satz.SetLand(151);
    // ZVK_EINFUEGEN_UNGEPRUEFT skips the land and kind checks and validation. The empty name and
    // zero amount leave error and status at 0, and the copy keeps land 151 and the cheque kind.
    satz.m_bEinfuegemodus = ZVK_EINFUEGEN_UNGEPRUEFT;
    EXPECT_EQ(1, liste.InsertZahlung(&satz));
    EXPECT_EQ(0, satz.m_nFehler);
    POSITION pos = liste.GetHeadPosition();
    CZahlungsSatz* kopie = liste.GetNextZahlung(pos);
    EXPECT_EQ(0, kopie->m_nStatus);
    EXPECT_EQ(151, kopie->m_nLand);
    EXPECT_EQ(ZA_SCHECK, kopie->m_cArt);

    satz.MarkAsLastschrift(1);
    // Even unchecked, a direct debit is still refused by a transfer list.
    EXPECT_EQ(0, liste.InsertZahlung(&satz));
}

TEST(ZahlungsListe, InsertionValidatesTheCallersOrder)
{
    CZahlungsListe liste(ZA_UEBERWEISUNG);
    CZahlungsSatz satz = ListenSatz("", 10);
    EXPECT_EQ(1, liste.InsertZahlung(&satz));
    // Normal insertion validates the caller's order: the empty name gives -59 and status 2 on both
    // the caller's order and the copy. Insert still returns 1, so a failing order is stored.
    EXPECT_EQ(-59, satz.m_nFehler);
    EXPECT_EQ(2, satz.m_nStatus);
    POSITION pos = liste.GetHeadPosition();
    EXPECT_EQ(-59, liste.GetNextZahlung(pos)->m_nFehler);

    CZahlungsSatz markiert = ListenSatz("", 10);
    markiert.m_bEinfuegemodus = ZVK_EINFUEGEN_MARKIERT;
    // When inserted as ZVK_EINFUEGEN_MARKIERT, the caller's order keeps error 0, and the stored
    // second entry carries ZVK_EINFUEGEN_KOPIE.
    EXPECT_EQ(1, liste.InsertZahlung(&markiert));
    EXPECT_EQ(0, markiert.m_nFehler);
    pos = liste.GetHeadPosition();
    liste.GetNextZahlung(pos);
    EXPECT_EQ(ZVK_EINFUEGEN_KOPIE, liste.GetNextZahlung(pos)->m_bEinfuegemodus);
}

TEST(ZahlungsListe, DeletingOrders)
{
    CZahlungsListe liste(ZA_UEBERWEISUNG);
    for (const char* name : {"A", "B", "C"}) {
        CZahlungsSatz satz = ListenSatz(name, 1);
        liste.InsertZahlung(&satz);
    }
    POSITION pos = liste.GetHeadPosition();
    liste.GetNextZahlung(pos);
    // pos already points at the second entry after one advance, so the deletion removes B.
    EXPECT_EQ(1, liste.LoescheZahlung(pos));
    EXPECT_EQ((std::vector<std::string>{"A", "C"}), Namen(liste));
    bool geworfen = false;
    try {
        // A NULL position throws a heap CInvalidArgException pointer, which the catch must free
        // with Delete(). The list is left unchanged at two entries.
        liste.LoescheZahlung(NULL);
    } catch (CInvalidArgException* e) {
        e->Delete();
        geworfen = true;
    }
    EXPECT_TRUE(geworfen);
    EXPECT_EQ(2, liste.GetCount());
    liste.LoescheZahlungen();
    EXPECT_EQ(0, liste.GetCount());
}

// A walk reads the orders a few places ahead: deleting the order just handed out, deleting
// all that follow, and entries a host put into the list itself keep the walk intact.
TEST(ZahlungsListe, WalkThroughAListThatChangesOnTheWay)
{
    CZahlungsListe liste(ZA_UEBERWEISUNG);
    std::vector<std::string> alle;
    // There are 40 orders with amounts 1 to 40, so none fails the zero-amount check and each one
    // is stored.
    for (int i = 0; i < 40; ++i) {
        alle.push_back("Empf\xE4nger " + std::to_string(i));
        CZahlungsSatz satz = ListenSatz(alle.back().c_str(), i + 1);
        liste.InsertZahlung(&satz);
    }
    std::vector<std::string> gesehen;
    for (POSITION pos = liste.GetHeadPosition(); pos != NULL;) {
        // aktuell is saved before GetNextZahlung moves pos, so deleting it removes the order just
        // handed out while pos stays valid.
        POSITION aktuell = pos;
        CZahlungsSatz* satz = liste.GetNextZahlung(pos);
        gesehen.push_back(std::string(satz->m_strName1));
        if (gesehen.size() % 2 == 0)
            liste.LoescheZahlung(aktuell);
        // At the 30th order (which is even, so it was just deleted), the inner loop saves each
        // position before advancing, so it deletes the 10 unseen orders and leaves pos NULL.
        // Trace: 30 seen minus 15 deleted leaves 15.
        if (gesehen.size() == 30) {
            // everything after this order goes
            while (pos != NULL) {
                POSITION weg = pos;
                liste.GetNextZahlung(pos);
                liste.LoescheZahlung(weg);
            }
        }
    }
    EXPECT_EQ(std::vector<std::string>(alle.begin(), alle.begin() + 30), gesehen);
    ASSERT_EQ(15, liste.GetCount());

    // m_zahlungen is reached directly, so the NULL entry after index 7 bypasses InsertZahlung. The
    // walk then returns NULL for that entry and still reaches all 15 orders.
    POSITION mitte = liste.m_zahlungen.FindIndex(7);
    liste.m_zahlungen.InsertAfter(mitte, static_cast<CObject*>(NULL));
    int leer = 0, auftraege = 0;
    for (POSITION pos = liste.GetHeadPosition(); pos != NULL;)
        (liste.GetNextZahlung(pos) == NULL ? leer : auftraege)++;
    EXPECT_EQ(1, leer);
    EXPECT_EQ(15, auftraege);
}

CZahlungsListe* Liste(const std::vector<std::pair<const char*, double>>& auftraege, short sortierung)
{
    // The caller owns the heap list, and the tests wrap it in unique_ptr. Only the flag is set
    // here; sorting waits for SortList.
    CZahlungsListe* liste = new CZahlungsListe(ZA_UEBERWEISUNG);
    for (const auto& a : auftraege) {
        CZahlungsSatz satz = ListenSatz(a.first, a.second);
        liste->InsertZahlung(&satz);
    }
    liste->SetSortFlag(sortierung);
    return liste;
}

TEST(ZahlungsListeSort, ByAmountEqualKeysComeOutReversed)
{
    std::unique_ptr<CZahlungsListe> liste(Liste({{"d30", 30}, {"a10", 10}, {"c20", 20}, {"b10", 10}}, ZVK_SORT_BETRAG));
    liste->SortList();
    // Equal amounts come out in reverse insertion order: a10 went in before b10 but follows it.
    EXPECT_EQ((std::vector<std::string>{"b10", "a10", "c20", "d30"}), Namen(*liste));
    for (POSITION pos = liste->GetHeadPosition(); pos != NULL;)
        EXPECT_EQ(0, liste->GetNextZahlung(pos)->m_bEinfuegemodus);
}

TEST(ZahlungsListeSort, ByNameTurnsNamesToUpperCase)
{
    std::unique_ptr<CZahlungsListe> liste(Liste({{"meier", 1}, {"Albers", 2}, {"zoller", 3}, {"Lang", 4}}, ZVK_SORT_NAME));
    liste->SortList();
    // Sorting by name rewrites the stored names in upper case.
    EXPECT_EQ((std::vector<std::string>{"ALBERS", "LANG", "MEIER", "ZOLLER"}), Namen(*liste));
}

TEST(ZahlungsListeSort, ByPurposeAndByCurrency)
{
    std::unique_ptr<CZahlungsListe> liste(Liste({{"b", 1}, {"c", 2}, {"a", 3}}, ZVK_SORT_VERWENDUNG));
    liste->SortList();
    std::vector<std::string> verwendung;
    for (POSITION pos = liste->GetHeadPosition(); pos != NULL;)
        verwendung.push_back(std::string(liste->GetNextZahlung(pos)->m_strVerwendung1));
    // Sorting by purpose upper-cases the purpose lines but leaves the names as inserted.
    EXPECT_EQ((std::vector<std::string>{"A", "B", "C"}), verwendung);
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), Namen(*liste));

    CZahlungsListe waehrungen(ZA_UEBERWEISUNG);
    CZahlungsSatz eur = ListenSatz("eur", 1, BK_EUR);
    CZahlungsSatz dem = ListenSatz("dem", 1, BK_DEM);
    waehrungen.InsertZahlung(&eur);
    waehrungen.InsertZahlung(&dem);
    waehrungen.SetSortFlag(ZVK_SORT_WAEHRUNG);
    waehrungen.SortList();
    // BK_DEM sorts ahead of BK_EUR, even though eur was inserted first.
    EXPECT_EQ((std::vector<std::string>{"dem", "eur"}), Namen(waehrungen));
}

TEST(ZahlungsListeSort, NoneKeepsUnknownReverses)
{
    std::unique_ptr<CZahlungsListe> keine(Liste({{"b", 1}, {"a", 2}, {"c", 3}}, ZVK_SORT_KEINE));
    keine->SortList();
    // ZVK_SORT_KEINE keeps insertion order, while the unknown flag 9 reverses it.
    EXPECT_EQ((std::vector<std::string>{"b", "a", "c"}), Namen(*keine));
    std::unique_ptr<CZahlungsListe> unbekannt(Liste({{"b", 1}, {"a", 2}, {"c", 3}}, 9));
    unbekannt->SortList();
    EXPECT_EQ((std::vector<std::string>{"c", "a", "b"}), Namen(*unbekannt));
}

TEST(ZahlungsListeSort, OrdersTheListRefusesToCopyAreKept)
{
    // Orders whose land no longer matches the list cannot be copied while sorting; they
    // stay where they are instead of being lost.
    std::unique_ptr<CZahlungsListe> liste(Liste({{"b", 3}, {"c", 2}, {"a", 1}}, ZVK_SORT_BETRAG));
    // The land is changed after insertion, so the stored orders no longer match the list.
    liste->SetLand(LAND_OESTERREICH);
    liste->SortList();
    EXPECT_EQ((std::vector<std::string>{"b", "c", "a"}), Namen(*liste));
}

TEST(ZahlungsListeSort, UncheckedOrdersStayInFront)
{
    CZahlungsListe liste(ZA_UEBERWEISUNG);
    CZahlungsSatz b = ListenSatz("b", 3);
    CZahlungsSatz fremd = ListenSatz("fremd", 2);
    fremd.SetLand(LAND_OESTERREICH);
    fremd.m_bEinfuegemodus = ZVK_EINFUEGEN_UNGEPRUEFT;
    CZahlungsSatz a = ListenSatz("a", 1);
    liste.InsertZahlung(&b);
    liste.InsertZahlung(&fremd);
    liste.InsertZahlung(&a);
    liste.SetSortFlag(ZVK_SORT_BETRAG);
    liste.SortList();
    // The unchecked order with a foreign land ends up first, and the rest follow by amount, 1
    // before 3.
    EXPECT_EQ((std::vector<std::string>{"fremd", "a", "b"}), Namen(liste));
}

TEST(ZahlungsListe, FindMaxWithMasks)
{
    std::unique_ptr<CZahlungsListe> liste(Liste({{"Meier", 30}, {"Albers", 10}, {"Zoller", 20}}, ZVK_SORT_KEINE));
    CSuchMask groesster(ZVK_VGL_GROESSER_GLEICH, ZVK_SUCH_BETRAG);
    // FindMax compares each order with the mask's relation on the chosen field. Greater-or-equal
    // on amount yields the largest amount (30) and less-or-equal the smallest (10).
    EXPECT_STREQ("Meier", liste->FindMax(&groesster)->m_strName1);
    CSuchMask kleinster(ZVK_VGL_KLEINER_GLEICH, ZVK_SUCH_BETRAG);
    EXPECT_STREQ("Albers", liste->FindMax(&kleinster)->m_strName1);
    CSuchMask letzterName(ZVK_VGL_NICHT_VOR, ZVK_SUCH_NAME);
    // Only the name search hands back an upper-cased name, while the amount searches above
    // returned the name as inserted. An empty list yields NULL.
    EXPECT_STREQ("ZOLLER", liste->FindMax(&letzterName)->m_strName1);

    CZahlungsListe leer(ZA_UEBERWEISUNG);
    EXPECT_EQ(NULL, leer.FindMax(&groesster));
}

TEST(ZahlungsListe, ContainsZahlungOfKennComparesWholeKeysOfReadyOrders)
{
    CZahlungsListe liste(ZA_EU_UEBERWEISUNG);
    CZahlungsSatz satz = ListenSatz("A", 1);
    satz.m_strTextKey = "13000";
    satz.m_bEinfuegemodus = ZVK_EINFUEGEN_UNGEPRUEFT;
    // The order is inserted unchecked, so its status stays 0 and it counts as ready.
    liste.InsertZahlung(&satz);
    EXPECT_TRUE(liste.ContainsZahlungOfKenn("13000"));
    // The text key must match in full: a prefix or a neighbouring key does not count.
    EXPECT_FALSE(liste.ContainsZahlungOfKenn("13"));
    EXPECT_FALSE(liste.ContainsZahlungOfKenn("13001"));
    POSITION pos = liste.GetHeadPosition();
    liste.GetNextZahlung(pos)->m_nStatus = ZVK_STATUS_BEZAHLT;
    // Once the order is marked paid, its key is no longer found.
    EXPECT_FALSE(liste.ContainsZahlungOfKenn("13000"));
}

TEST(ZahlungsListe, CurrencyCountsOfReadyOrders)
{
    CZahlungsListe liste(ZA_DTA);
    for (short waehrung : {BK_DEM, BK_EUR, BK_EUR}) {
        CZahlungsSatz satz = ListenSatz("x", 1, waehrung);
        liste.InsertZahlung(&satz);
    }
    short dem, eur, ats;
    // The three counts are written by the call, so they need no initial value. Trace: one BK_DEM
    // and two BK_EUR orders give 1, 2, 0 with a result of 1.
    EXPECT_EQ(1, liste.GetCurrencyCnt(dem, eur, ats));
    EXPECT_EQ(1, dem);
    EXPECT_EQ(2, eur);
    EXPECT_EQ(0, ats);

    CZahlungsSatz schilling = ListenSatz("s", 1, BK_ATS);
    schilling.m_bEinfuegemodus = ZVK_EINFUEGEN_UNGEPRUEFT;
    // Schilling in a German order would fail the currency check, so it is inserted unchecked.
    liste.InsertZahlung(&schilling);
    // With a schilling order present, the result drops to 0 and ats reads 1.
    EXPECT_EQ(0, liste.GetCurrencyCnt(dem, eur, ats));
    EXPECT_EQ(1, ats);

    liste.SetLand(151);
    // After SetLand(151), the result stays 0.
    EXPECT_EQ(0, liste.GetCurrencyCnt(dem, eur, ats));
}

TEST(ZahlungsListe, SenderAndPeriod)
{
    CZahlungsListe liste;
    // Trace of the arguments: name, account, bank code, bank, second name line, IBAN, as the
    // checks below read them back.
    liste.SetAbsenderBankVerb("Firma", "123", 37050198, "Bank", "Zeile 2", "DE89370400440532013000");
    liste.SetAbsenderAdresse("Weg 1", "50667", "K\xF6ln");
    EXPECT_STREQ("Firma", liste.m_strAbsName);
    EXPECT_STREQ("Zeile 2", liste.m_strAbsName2);
    EXPECT_EQ(37050198, liste.m_lAbsBLZ);
    EXPECT_STREQ("DE89370400440532013000", liste.m_strAbsIBAN);
    EXPECT_STREQ("50667", liste.m_strAbsPLZ);
    liste.SetVonBisDatum(CDate(1, 1, 2012), CDate(31, 1, 2012));
    EXPECT_TRUE(liste.GetVonDatum() == CDate(1, 1, 2012));
    EXPECT_TRUE(liste.GetBisDatum() == CDate(31, 1, 2012));
    // Init clears the sender's bank fields but keeps the address, so the street survives.
    liste.Init();
    EXPECT_TRUE(liste.m_strAbsName.IsEmpty());
    EXPECT_STREQ("Weg 1", liste.m_strAbsStrasse);
}

}

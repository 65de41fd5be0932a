// Error codes of orders: string ids, German texts and the message boxes of an order.
#include "PaymentTestSupport.h"
#include "MessageBoxCatcher.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZvkFehler.h"
#include <gtest/gtest.h>

namespace {

struct IdFall {
    short code;
    int id;
    int idAT;
};

const IdFall IDS[] = {
    {-50, 11640, 11640}, {-51, 11641, 11661}, {-52, 11642, 11642}, {-53, 11643, 11643}, {-54, 11644, 11662},
    {-55, 11645, 11645}, {-56, 11646, 11646}, {-57, 11647, 11647}, {-58, 11648, 11648}, {-59, 11649, 11649},
    {-60, 11650, 11663}, {-61, 11651, 11651}, {-62, 11652, 11652}, {-63, 11653, 11664}, {-64, 11654, 11654},
    {-65, 11655, 11655}, {-66, 11656, 11656}, {-67, 11657, 11657}, {-68, 11638, 11638}, {-69, 11639, 11639},
    {-75, 11635, 11635}, {-76, 11739, 11739}, {-90, 11755, 11755}, {-91, 11756, 11756}, {-92, 11757, 11757},
    {-93, 11758, 11758}, {-94, 11759, 11759}, {-95, 11760, 11760}, {-96, 11761, 11761}, {-97, 11762, 11762},
    {-98, 11763, 11763}, {-99, 11764, 11764}, {-100, 11765, 11765}, {-101, 11766, 11766},
    {-110, 11785, 11785}, {-120, -120, -120},
    // Internal check codes and others have no text.
    {0, 0, 0}, {-1, 0, 0}, {-70, 0, 0}, {-72, 0, 0}, {-73, 0, 0}, {-80, 0, 0}, {-86, 0, 0}, {-121, 0, 0},
};

TEST(GetFehlerTextId, MapsEveryCodePerLand)
{
    for (const IdFall& fall : IDS) {
        EXPECT_EQ(fall.id, GetFehlerTextId(fall.code, LAND_DEUTSCHLAND)) << fall.code;
        EXPECT_EQ(fall.idAT, GetFehlerTextId(fall.code, LAND_OESTERREICH)) << fall.code;
    }
}

struct TextFall {
    short code;
    short land;
    const char* text;
};

const TextFall TEXTE[] = {
    {-55, 0, "\nDie Stra\xDF" "e des Absenders wurde nicht angegeben!\n"},
    {-56, 0, "\nDer Ort des Absenders wurde nicht angegeben!\n"},
    {-57, 0, "\nDie PLZ des Absenders wurde nicht angegeben!\n"},
    {-58, 0, "\nDer Bankname des Absenders wurde nicht angegeben!\n"},
    {-64, 0, "\nDie Stra\xDF" "e des Empf\xE4ngers wurde nicht angegeben!\n"},
    {-65, 0, "\nDer Ort des Empf\xE4ngers wurde nicht angegeben!\n"},
    {-66, 0, "\nDie PLZ des Empf\xE4ngers wurde nicht angegeben!\n"},
    {-67, 0, "\nDer Bankname des Empf\xE4ngers wurde nicht angegeben!\n"},
    {-69, 0, "\nDer \xDC" "berweisungsbetrag wurde nicht angegeben!\n"},
    {-75, 0, "\nDie angegebene W\xE4hrungseinheit ist nicht zul\xE4ssig f\xFCr dieses Land!\n"},
    {-76, 0, "Der Verwendungszweck enth\xE4lt ung\xFCltige Zeichen!"},
    {-90, 0, "\nDie IBAN des Empf\xE4ngerkontos wurde nicht angegeben!\n"},
    {-91, 0, "\nDie IBAN des Empf\xE4ngerkontos muss zwischen 15 und 34 Zeichen lang sein!\n"},
    {-92, 0, "\nDie IBAN des Empf\xE4ngerkontos enth\xE4lt einen ung\xFCltigen L\xE4nderschl\xFCssel!\n"},
    {-93, 0, "\nDie IBAN des Empf\xE4ngerkontos ist ung\xFCltig!\n"},
    {-94, 0, "\nEs wurde eine inl\xE4ndische Empf\xE4nger-IBAN angegeben!\nInl\xE4ndische EU-Zahlungsvorg\xE4nge sind derzeit nicht zul\xE4ssig!\n"},
    {-95, 0, "\nDer BIC-Code der Empf\xE4ngerbank wurde nicht angegeben!\n"},
    {-96, 0, "\nDer BIC-Code der Empf\xE4ngerbank muss entweder 8 oder 11 Zeichen lang sein!\n"},
    {-97, 0, "\nDer BIC-Code der Empf\xE4ngerbank enth\xE4lt einen ung\xFCltigen L\xE4nderschl\xFCssel!\n"},
    {-98, 0, "\nDie IBAN des Absenders wurde nicht angegeben!\n"},
    {-99, 0, "\nDie IBAN des Absenders muss zwischen 15 und 34 Zeichen lang sein!\n"},
    {-100, 0, "\nDie IBAN des Absenders enth\xE4lt einen ung\xFCltigen L\xE4nderschl\xFCssel!\n"},
    {-101, 0, "\nDie IBAN des Absenders ist ung\xFCltig!\n"},
    {-110, 0, "\nEU-Standard\xFC" "berweisungen k\xF6nnen nicht an StarMoney \xFC" "bergeben werden!\n"},
    {-120, 0, "\nEU-Standard\xFC" "berweisungen k\xF6nnen nicht an DTA \xFC" "bergeben werden!\n"},
    {-70, 0, "\n\nUnbekannter Fehler."},
    {-63, 151, "\nDie Kontonummer des Empf\xE4ngers darf nicht mehr als 11 Stellen enthalten!\n"},
};

TEST(ZvkFehlerText, GermanTexts)
{
    for (const TextFall& fall : TEXTE)
        EXPECT_STREQ(fall.text, ZvkFehlerText(fall.code, fall.land)) << fall.code;
}

CZahlungsSatz MitFehler(short fehler, short land = LAND_DEUTSCHLAND)
{
    CZahlungsSatz satz(ZA_UEBERWEISUNG, land);
    satz.m_nFehler = fehler;
    return satz;
}

TEST(ErrorMsg, NoBoxWithoutError)
{
    MessageBoxCatcher boxes;
    EXPECT_EQ(IDNO, MitFehler(0).ErrorMsg("Titel", 1));
    EXPECT_EQ(IDNO, MitFehler(0).ErrorMsg2("Titel", "Zusatz"));
    EXPECT_EQ(0u, boxes.Count());
}

TEST(ErrorMsg, ShowsTheTextUnderTheCaption)
{
    MessageBoxCatcher boxes(IDOK);
    EXPECT_EQ(IDNO, MitFehler(-59).ErrorMsg("Zahlung 3", 0));
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("Zahlung 3", boxes.Last().caption);
    EXPECT_EQ("\nDer Empf\xE4ngername wurde nicht angegeben!\n", boxes.Last().text);
}

TEST(ErrorMsg, AskingReturnsTheChoice)
{
    MessageBoxCatcher boxes;
    boxes.QueueAnswers({IDYES, IDNO, IDCANCEL});
    CZahlungsSatz satz = MitFehler(-63, LAND_OESTERREICH);
    EXPECT_EQ(IDYES, satz.ErrorMsg("Frage", 1));
    EXPECT_EQ(IDNO, satz.ErrorMsg("Frage", 1));
    EXPECT_EQ(IDCANCEL, satz.ErrorMsg("Frage", 1));
    ASSERT_EQ(3u, boxes.Count());
    EXPECT_EQ("\nDie Kontonummer des Empf\xE4ngers darf nicht mehr als 11 Stellen enthalten!\n", boxes.Last().text);
}

TEST(ErrorMsg, UnknownCodeShowsUnknownError)
{
    MessageBoxCatcher boxes(IDOK);
    MitFehler(-33).ErrorMsg("Titel", 0);
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("\n\nUnbekannter Fehler.", boxes.Last().text);
}

TEST(ErrorMsg2, TrimsLineBreaksAndAppendsTheExtraText)
{
    MessageBoxCatcher boxes;
    boxes.QueueAnswers({IDYES, IDCANCEL, IDNO});
    EXPECT_EQ(IDYES, MitFehler(-59).ErrorMsg2("Titel", "Trotzdem?"));
    EXPECT_EQ("Der Empf\xE4ngername wurde nicht angegeben!\n\nTrotzdem?", boxes.Last().text);
    EXPECT_EQ(IDCANCEL, MitFehler(-120).ErrorMsg2("Titel", "Weiter?"));
    EXPECT_EQ("EU-Standard\xFC" "berweisungen k\xF6nnen nicht an DTA \xFC" "bergeben werden!\n\nWeiter?",
              boxes.Last().text);
    EXPECT_EQ(IDNO, MitFehler(-51).ErrorMsg2("Titel", "X"));
    EXPECT_EQ("Die Bankleitzahl des Absenders mu\xDF im Bereich\nzwischen 100 000 00 und 999 999 99 liegen!\n\nX",
              boxes.Last().text);
    EXPECT_EQ("Titel", boxes.Last().caption);
}

}

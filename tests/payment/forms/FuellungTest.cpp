// Filling a print form's fields from the sender and one order.
#include <gtest/gtest.h>
#include "FormsTestSupport.h"
#include "engine/forms/ZvFeldList.h"
#include "engine/ZahlungsSatz.h"
#include "foundation/dates/cdate.h"

namespace {

// A form with one field of every type 1 to 32, field i of type i + 1, each with a text
// that tells whether a fill touched it.
class AlleFelder : public CZvFeldList {
public:
    AlleFelder()
    {
        for (int typ = 1; typ <= 32; ++typ) {
            CString vorher;
            vorher.Format("vorher %d", typ);
            // Each field sits at x = 10 × type, y = 20 × type, e.g. type 5 at (50, 100), and
            // starts with "vorher 5", the text a fill that skips it leaves.
            AddItem(typ, vorher, 10.0 * typ, 20.0 * typ, 0, 1);
        }
    }
    // The field of type typ is at index typ − 1; the LPCSTR cast copies the text, so comparisons
    // are of contents, not pointers.
    std::string Text(int typ) const { return (LPCSTR)GetItem(typ - 1)->m_strText; }
    int Ocr(int typ) const { return GetItem(typ - 1)->m_bOcr; }
};

// A payment of the given amount in currency 978 with fixed recipient data; the doubled spaces in
// name and first purpose must reach fields 1 and 6 unchanged.
CZahlungsSatz Auftrag(double betrag)
{
    CZahlungsSatz satz(2, 0);
    satz.SetSatz("Name   des  Empf\xE4ngers", "Zeile 2", "123456789", "Empf\xE4nger Bank", 68064222, betrag, 978,
                 "der  erste Verwendungszweck", "der zweite Verwendungszweck", "51000");
    satz.SetBankEU("FR1234567890123456789012345", "ABCDEFGHIJK");
    satz.SetLfdNummer("1234567890123");
    satz.m_strPLZ = "79001";
    satz.m_strOrt = "Ort des Empf\xE4ngers";
    satz.m_strStrasse = "Stra\xDF" "e des Empf\xE4ngers";
    return satz;
}

class HeuteFest {
public:
    // Fixes the current date so field 20 has a known text; the destructor sets a default CDate
    // back so later tests do not keep it.
    HeuteFest() { CDate::SetAktDatum(CDate(5, 3, 2026)); }
    ~HeuteFest() { CDate::SetAktDatum(CDate()); }
};

// Builds the amount-in-words text; the dash goes before every word but the first, since the text
// is longer than 4 only once a word is added, so {"Eins", "Zwei"} gives ">>> Eins-Zwei <<<".
std::string Worte(std::initializer_list<const char*> ziffern)
{
    std::string text = ">>> ";
    for (const char* z : ziffern)
        text += (text.size() > 4 ? "-" : "") + std::string(z);
    return text + " <<<";
}

}

TEST(FormularFuellung, OrderFillsItsFieldsAndLeavesTheSenderFields)
{
    HeuteFest heute;
    AlleFelder form;
    CZahlungsSatz satz = Auftrag(12345.99);
    EXPECT_EQ(form.SetZahlungsSatz(&satz), 1);

    EXPECT_EQ(form.Text(1), "Name   des  Empf\xE4ngers");
    EXPECT_EQ(form.Text(2), "123456789");
    EXPECT_EQ(form.Text(3), "680 642 22");
    EXPECT_EQ(form.Text(4), "Empf\xE4nger Bank");
    EXPECT_EQ(form.Text(5), "12345,99");
    EXPECT_EQ(form.Text(6), "der  erste Verwendungszweck");
    EXPECT_EQ(form.Text(7), "der zweite Verwendungszweck");
    EXPECT_EQ(form.Text(8), "1234567890123\xB2");
    // Field 10 is the amount in cents, zero-padded to 11 digits and followed by '~': 12345,99
    // gives 1234599, so 00001234599~.
    EXPECT_EQ(form.Text(10), "00001234599~");
    EXPECT_EQ(form.Text(15), "Stra\xDF" "e des Empf\xE4ngers");
    EXPECT_EQ(form.Text(16), "Ort des Empf\xE4ngers");
    EXPECT_EQ(form.Text(17), "79001");
    EXPECT_EQ(form.Text(20), "05.03.26");
    EXPECT_EQ(form.Text(21), "1234567890123");
    // Field 22 takes the first 30 characters of the words text: ">>> " (4) + four words with
    // dashes (20) + the fifth word (4) + " <" (2) = 30, leaving "<<" for field 23.
    EXPECT_EQ(form.Text(22), ">>> Eins-Zwei-Drei-Vier-F\xFCnf <");
    EXPECT_EQ(form.Text(23), "<<");
    EXPECT_EQ(form.Text(24), "EUR");
    EXPECT_EQ(form.Text(28), "FR1234567890123456789012345");
    EXPECT_EQ(form.Text(29), "ABCDEFGHIJK");
    for (int typ : {8, 10})
        EXPECT_EQ(form.Ocr(typ), 1) << typ;
    for (int typ : {9, 11, 12, 13, 14, 18, 19, 25, 26, 27, 30, 31, 32})
        EXPECT_EQ(form.Text(typ), "vorher " + std::to_string(typ)) << typ;
    for (int typ : {1, 5, 9, 18, 19, 22})
        EXPECT_EQ(form.Ocr(typ), 0) << typ;
}

TEST(FormularFuellung, SenderFillsItsFieldsAndLeavesTheOrderFields)
{
    AlleFelder form;
    form.m_strFreiText = "Zeile a\r\nZeile b";
    form.SetAbsender("Name des Absenders", "12-34", 99999999, "Absender Bank", "Zusatz",
                     "DE89370400440532013000");
    form.SetAbsenderOrt("Wohnort des Absender ");

    // Only the digits of the account are kept, padded to 10: "12-34" gives 0000001234.
    EXPECT_EQ(form.Text(9), "0000001234\xB5");
    EXPECT_EQ(form.Text(11), "Name des Absenders");
    EXPECT_EQ(form.Text(12), "12-34");
    EXPECT_EQ(form.Text(13), "999 999 99");
    EXPECT_EQ(form.Text(14), "Absender Bank");
    EXPECT_EQ(form.Text(18), "99999999\xB2");
    EXPECT_EQ(form.Text(19), "01\xB5");
    EXPECT_EQ(form.Text(25), "Wohnort des Absender ");
    EXPECT_EQ(form.Text(26), "Zusatz");
    EXPECT_EQ(form.Text(27), "Zeile a\r\nZeile b");
    // Fields 30 to 32 split the IBAN after its country code: check digits 89, bank code 37040044,
    // and the remaining ten digits as account.
    EXPECT_EQ(form.Text(30), "89");
    EXPECT_EQ(form.Text(31), "37040044");
    EXPECT_EQ(form.Text(32), "0532013000");
    for (int typ : {9, 18, 19})
        EXPECT_EQ(form.Ocr(typ), 1) << typ;
    for (int typ : {1, 2, 3, 5, 8, 10, 20, 22, 28})
        EXPECT_EQ(form.Text(typ), "vorher " + std::to_string(typ)) << typ;
}

TEST(FormularFuellung, AmountTextsAndAmountInWords)
{
    // The words spell the digits of the whole euros only, so 0,10 reads "Null"; at 100000000,01 no
    // words are written and fields 22 and 23 stay empty.
    const struct {
        double betrag;
        const char* text;
        const char* code;
        std::string worte;
    } faelle[] = {
        {0.0, "0,00", "00000000000~", Worte({"Null"})},
        {0.1, "0,10", "00000000010~", Worte({"Null"})},
        {1.0, "1,00", "00000000100~", Worte({"Eins"})},
        {11.0, "11,00", "00000001100~", Worte({"Eins", "Eins"})},
        {16.0, "16,00", "00000001600~", Worte({"Eins", "Sechs"})},
        {17.0, "17,00", "00000001700~", Worte({"Eins", "Sieben"})},
        {21.0, "21,00", "00000002100~", Worte({"Zwei", "Eins"})},
        {100.0, "100,00", "00000010000~", Worte({"Eins", "Null", "Null"})},
        {101.0, "101,00", "00000010100~", Worte({"Eins", "Null", "Eins"})},
        {1000.0, "1000,00", "00000100000~", Worte({"Eins", "Null", "Null", "Null"})},
        {1001.0, "1001,00", "00000100100~", Worte({"Eins", "Null", "Null", "Eins"})},
        {12345.99, "12345,99", "00001234599~", Worte({"Eins", "Zwei", "Drei", "Vier", "F\xFCnf"})},
        {999999.99, "999999,99", "00099999999~", Worte({"Neun", "Neun", "Neun", "Neun", "Neun", "Neun"})},
        {1000000.0, "1000000,00", "00100000000~", Worte({"Eins", "Null", "Null", "Null", "Null", "Null", "Null"})},
        {7777777.77, "7777777,77", "00777777777~",
         Worte({"Sieben", "Sieben", "Sieben", "Sieben", "Sieben", "Sieben", "Sieben"})},
        {50000000.0, "50000000,00", "05000000000~",
         Worte({"F\xFCnf", "Null", "Null", "Null", "Null", "Null", "Null", "Null"})},
        {100000000.0, "100000000,00", "10000000000~",
         Worte({"Eins", "Null", "Null", "Null", "Null", "Null", "Null", "Null", "Null"})},
        {100000000.01, "100000000,01", "10000000001~", ""},
    };
    for (const auto& fall : faelle) {
        AlleFelder form;
        CZahlungsSatz satz = Auftrag(fall.betrag);
        form.SetZahlungsSatz(&satz);
        EXPECT_EQ(form.Text(5), fall.text) << fall.betrag;
        EXPECT_EQ(form.Text(10), fall.code) << fall.betrag;
        // Words longer than 30 characters go on in field 23: nine words for 100000000 give 4 + 4 +
        // 8 × 5 + 4 = 52 characters, 30 in field 22 and 22 in field 23.
        EXPECT_EQ(form.Text(22), fall.worte.substr(0, 30)) << fall.betrag;
        EXPECT_EQ(form.Text(23), fall.worte.size() > 30 ? fall.worte.substr(30) : "") << fall.betrag;
    }
}

TEST(FormularFuellung, ChequeNumberCodingLine)
{
    // The number is zero-padded to 13 digits but never cut: 99 gives 0000000000099, 14 digits stay
    // 14; field 21 shows it unpadded.
    const struct {
        const char* nummer;
        const char* code;
    } faelle[] = {{"", "0000000000000\xB2"}, {"99", "0000000000099\xB2"}, {"1234567890123", "1234567890123\xB2"},
                  {"12345678901234", "12345678901234\xB2"}};
    for (const auto& fall : faelle) {
        AlleFelder form;
        CZahlungsSatz satz = Auftrag(1.0);
        satz.SetLfdNummer(fall.nummer);
        form.SetZahlungsSatz(&satz);
        EXPECT_EQ(form.Text(8), fall.code) << fall.nummer;
        EXPECT_EQ(form.Text(21), fall.nummer);
    }
}

TEST(FormularFuellung, SenderAccountAndBankCodeCodingLines)
{
    // The account keeps only its digits, padded to 10 and not cut ("12 345 6x7" gives 0001234567,
    // 12 digits stay 12); the bank code is padded to 8, 1234567 giving 01234567.
    const struct {
        const char* konto;
        long blz;
        const char* kontoCode;
        const char* blzCode;
    } faelle[] = {{"12-34", 12345678, "0000001234\xB5", "12345678\xB2"},
                  {"123456789012", 1234567, "123456789012\xB5", "01234567\xB2"},
                  {"1234567890", 0, "1234567890\xB5", "00000000\xB2"},
                  {"", 99999, "0000000000\xB5", "00099999\xB2"},
                  {"12 345 6x7", 10000000, "0001234567\xB5", "10000000\xB2"}};
    for (const auto& fall : faelle) {
        AlleFelder form;
        form.SetAbsender("A", fall.konto, fall.blz, "B", "", "");
        EXPECT_EQ(form.Text(9), fall.kontoCode) << fall.konto;
        EXPECT_EQ(form.Text(18), fall.blzCode) << fall.blz;
    }
}

TEST(FormularFuellung, BankCodeFormatting)
{
    // Digits are grouped in threes from the left with a space between, the last group shorter:
    // 1234567 gives "123 456 7", 0 gives "0".
    const struct {
        long blz;
        const char* text;
    } faelle[] = {{12345678, "123 456 78"}, {68064222, "680 642 22"}, {10000000, "100 000 00"},
                  {1234567, "123 456 7"}, {123456, "123 456"}, {12345, "123 45"}, {1234, "123 4"},
                  {123, "123"}, {0, "0"}};
    for (const auto& fall : faelle)
        EXPECT_STREQ(FormatBlz(fall.blz), fall.text) << fall.blz;
}

TEST(FormularFuellung, ShortSenderIbanKeepsThePartsItCannotFill)
{
    // Each part is filled only when the IBAN reaches it: 4 characters give the check digits, 12
    // the bank code, any more the account, so "DE12345678901" gives account "1"; a part not
    // reached keeps its old text.
    const struct {
        const char* iban;
        const char* pruef;
        const char* blz;
        const char* konto;
    } faelle[] = {{"DE1", "vorher 30", "vorher 31", "vorher 32"},
                  {"DE12", "12", "vorher 31", "vorher 32"},
                  {"DE12345678", "12", "vorher 31", "vorher 32"},
                  {"DE1234567890", "12", "34567890", "vorher 32"},
                  {"DE12345678901", "12", "34567890", "1"}};
    for (const auto& fall : faelle) {
        AlleFelder form;
        form.SetAbsender("A", "1", 12345678, "B", "", fall.iban);
        EXPECT_EQ(form.Text(30), fall.pruef) << fall.iban;
        EXPECT_EQ(form.Text(31), fall.blz) << fall.iban;
        EXPECT_EQ(form.Text(32), fall.konto) << fall.iban;
    }
}

TEST(FormularFuellung, FontsAreSetPerKind)
{
    CZvFeldList form;
    EXPECT_STREQ(form.m_strFontNormal, "COURIER NEW");
    EXPECT_STREQ(form.m_strFontOcr, "OCR-A");
    EXPECT_EQ(form.m_nGroesseNormal, 12);
    // SetFont's last argument picks the kind: 0 sets the normal font, 1 the OCR font, each with
    // face, style and size.
    form.SetFont("Arial", 1, 10, 0);
    form.SetFont("OCR-B", 2, 11, 1);
    EXPECT_STREQ(form.m_strFontNormal, "Arial");
    EXPECT_EQ(form.m_nStilNormal, 1);
    EXPECT_EQ(form.m_nGroesseNormal, 10);
    EXPECT_STREQ(form.m_strFontOcr, "OCR-B");
    EXPECT_EQ(form.m_nStilOcr, 2);
    EXPECT_EQ(form.m_nGroesseOcr, 11);
}

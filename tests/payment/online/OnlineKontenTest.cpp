// The sender-account check against the accounts document of the transaction processing.
#include "OnlineFixture.h"
#include "engine/online/OnlineKonten.h"

namespace {

// The expected results below pin three rules: an account under a GROUP element is still found; the
// stored "00001234" matches a typed "1234"; and "12'34" with its apostrophe is a real listed
// number.
const char kKonten[] = "<ACCOUNTS>"
                       "<ACCOUNT><ACCOUNTID>00001234</ACCOUNTID><FI>37040044</FI></ACCOUNT>"
                       "<ACCOUNT><ACCOUNTID>12'34</ACCOUNTID><FI>50010517</FI></ACCOUNT>"
                       "<GROUP><ACCOUNT><ACCOUNTID>987654321</ACCOUNTID><FI>10020030</FI></ACCOUNT></GROUP>"
                       "</ACCOUNTS>";

// Holds one lookup: the account number as the user typed it, the bank code it must be listed
// under, and whether OnlineKontoGelistet should report it as listed.
struct KontoFall {
    const char* konto;
    long blz;
    bool gelistet;
};

// COM is initialised for every test and released in TearDown, because the DOM tests below create
// MSXML documents.
class OnlineKontoCheck : public ::testing::TestWithParam<KontoFall> {
protected:
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitialize(NULL))); }
    void TearDown() override { CoUninitialize(); }
};

TEST_P(OnlineKontoCheck, AccountIsComparedInCodeNotPastedIntoAQuery)
{
    const KontoFall& fall = GetParam();
    EXPECT_EQ(fall.gelistet, OnlineKontoGelistet(kKonten, fall.konto, fall.blz)) << fall.konto;
}

// "1234" under 50010517 fails because the bank code differs, while "123" fails because zero
// padding never turns it into 1234. Blanks are dropped, so "12 34" and " 987 654 321 " match. Any
// case built with quotes stays unlisted.
INSTANTIATE_TEST_SUITE_P(
    Faelle, OnlineKontoCheck,
    ::testing::Values(KontoFall{"1234", 37040044, true}, KontoFall{"00001234", 37040044, true},
                      KontoFall{"1234", 50010517, false}, KontoFall{"123", 37040044, false},
                      KontoFall{"987654321", 10020030, true}, KontoFall{"12'34", 50010517, true},
                      KontoFall{"x' or '1'='1", 37040044, false}, KontoFall{"1234' or FI='37040044", 37040044, false},
                      KontoFall{"12\"34", 50010517, false}, KontoFall{"12 34", 37040044, true},
                      KontoFall{" 987 654 321 ", 10020030, true}));

// A broken accounts document once counted as listed, so the online road started for an account
// that was never set up.
TEST_F(OnlineKontoCheck, DocumentThatDoesNotParseListsNothing)
{
    // lesbar starts as true, so the check below proves the function itself sets it to false for a
    // document that does not parse.
    bool lesbar = true;
    EXPECT_FALSE(OnlineKontoGelistet("<ACCOUNTS><ACCOUNT>", "1234", 37040044, &lesbar));
    EXPECT_FALSE(lesbar);
    // An empty document lists nothing, and the out-parameter may be left off.
    EXPECT_FALSE(OnlineKontoGelistet("", "1234", 37040044));
    // The same flag must return to true once a valid document is read.
    EXPECT_TRUE(OnlineKontoGelistet(kKonten, "1234", 37040044, &lesbar));
    EXPECT_TRUE(lesbar);
}

// The KONTO document is built through the DOM: an account number full of markup stays text.
TEST_F(OnlineKontoCheck, KontoDocumentKeepsTheAccountAsText)
{
    // The account number carries every XML special character, so it is stored as escaped text and
    // not read as markup.
    CString doc = OnlineKontoDokument("12<34>&'\"", 37040044, "EUR");
    IXMLDOMDocument2Ptr xml;
    ASSERT_EQ(S_OK, xml.CreateInstance(CLSID_DOMDocument30));
    VARIANT_BOOL ok = VARIANT_FALSE;
    ASSERT_EQ(S_OK, xml->loadXML(_bstr_t((const char*)doc), &ok));
    ASSERT_EQ(VARIANT_TRUE, ok);
    IXMLDOMNodeListPtr kinder;
    ASSERT_EQ(S_OK, xml->selectNodes(_bstr_t("KONTO/*"), &kinder));
    long anzahl = 0;
    kinder->get_length(&anzahl);
    // The KONTO element is pinned at 19 children, so adding or removing a field breaks this check.
    EXPECT_EQ(19, anzahl);
    IXMLDOMNodePtr nummer;
    ASSERT_EQ(S_OK, xml->selectSingleNode(_bstr_t("KONTO/NUMMER"), &nummer));
    BSTR text = NULL;
    nummer->get_text(&text);
    // _bstr_t(text, false) takes ownership of the BSTR and frees it.
    EXPECT_EQ("12<34>&'\"", std::string((const char*)_bstr_t(text, false)));
    EXPECT_NE(-1, doc.Find("<BLZ>37040044</BLZ>"));
    EXPECT_NE(-1, doc.Find("<CURRENCY>EUR</CURRENCY>"));
}

// An account number written with blanks is looked up as the transactions store it: without them.
TEST_F(OnlineKontoCheck, KontoDocumentHoldsTheAccountWithoutBlanks)
{
    const struct {
        const char* konto;
        const char* nummer;
    } faelle[] = {{"123 4567", "1234567"}, {" 12 34 ", "1234"}, {"1234567", "1234567"}};
    for (const auto& fall : faelle) {
        // OnlineKontoNummer removes every blank, inner or outer, and the KONTO document holds the
        // same stripped number.
        EXPECT_EQ(fall.nummer, std::string((const char*)OnlineKontoNummer(fall.konto)));
        CString element = CString("<NUMMER>") + fall.nummer + "</NUMMER>";
        EXPECT_NE(-1, OnlineKontoDokument(fall.konto, 37040044, "EUR").Find(element)) << fall.konto;
    }
}

TEST_F(OnlineKontoCheck, LeadingZerosAreAddedUpTo21Digits)
{
    // 17 zeros plus "1234" make 21 digits, which is still listed. 18 zeros make 22 digits, which
    // is not.
    const std::string nummer21 = std::string(17, '0') + "1234";
    const std::string nummer22 = std::string(18, '0') + "1234";
    const std::string doc21 = "<A><ACCOUNT><ACCOUNTID>" + nummer21 + "</ACCOUNTID><FI>1</FI></ACCOUNT></A>";
    const std::string doc22 = "<A><ACCOUNT><ACCOUNTID>" + nummer22 + "</ACCOUNTID><FI>1</FI></ACCOUNT></A>";
    EXPECT_TRUE(OnlineKontoGelistet(doc21.c_str(), "1234", 1));
    EXPECT_FALSE(OnlineKontoGelistet(doc22.c_str(), "1234", 1));
}

} // namespace

// LoadXmlFile: the file of exactly the name given, "%" and two hexadecimal digits included,
// its encoding detected as the parser detects it for any file; a file that cannot be read
// leaves the document as it was.
#include <gtest/gtest.h>
#include "core/core.h"
#include "TempDir.h"
#include <string>

namespace {

class XmlFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SUCCEEDED(CoInitialize(NULL)));
        ASSERT_TRUE(SUCCEEDED(m_doc.CreateInstance(CLSID_DOMDocument30)));
        m_doc->put_async(VARIANT_FALSE);
    }
    void TearDown() override
    {
        m_doc.Release();
        CoUninitialize();
    }

    // The text of the root element; "<none>" without one.
    std::wstring RootText()
    {
        IXMLDOMElementPtr root;
        if (FAILED(m_doc->get_documentElement(&root)) || !root)
            return L"<none>";
        BSTR text = NULL;
        root->get_text(&text);
        std::wstring result = text != NULL ? text : L"";
        SysFreeString(text);
        return result;
    }

    HRESULT Load(const std::string& name, VARIANT_BOOL& loaded)
    {
        return LoadXmlFile(m_doc, m_dir.File(name).c_str(), &loaded);
    }

    TempDir m_dir;
    IXMLDOMDocumentPtr m_doc;
};

} // namespace

TEST_F(XmlFile, ReadsTheFileOfTheExactNameWhateverPercentSignsItHolds)
{
    ASSERT_TRUE(CreateDirectoryA(m_dir.File("Daten%20neu").c_str(), NULL));
    m_dir.Write("Daten%20neu\\a.xml", "<r>Ordner mit %20</r>");
    m_dir.Write("Blau%41.xml", "<r>Blau%41</r>");
    m_dir.Write("BlauA.xml", "<r>BlauA</r>");
    m_dir.Write("100%.xml", "<r>100%</r>");
    const struct {
        const char* name;
        const wchar_t* text;
    } cases[] = {{"Daten%20neu\\a.xml", L"Ordner mit %20"}, {"Blau%41.xml", L"Blau%41"}, {"100%.xml", L"100%"}};
    for (const auto& c : cases) {
        VARIANT_BOOL loaded = VARIANT_FALSE;
        EXPECT_EQ(S_OK, Load(c.name, loaded)) << c.name;
        EXPECT_EQ(VARIANT_TRUE, loaded) << c.name;
        EXPECT_EQ(c.text, RootText()) << c.name;
    }
}

// A missing file, or one that is a folder, fails with the system's error and leaves the
// document alone; the name an escape would make is not read instead.
TEST_F(XmlFile, AFileThatCannotBeReadFailsAndLeavesTheDocument)
{
    m_dir.Write("alt.xml", "<r>alt</r>");
    m_dir.Write("FehltA.xml", "<r>falsch</r>");
    ASSERT_TRUE(CreateDirectoryA(m_dir.File("ordner.xml").c_str(), NULL));
    VARIANT_BOOL loaded = VARIANT_FALSE;
    ASSERT_EQ(S_OK, Load("alt.xml", loaded));
    for (const char* name : {"Fehlt%41.xml", "ordner.xml"}) {
        loaded = VARIANT_TRUE;
        EXPECT_TRUE(FAILED(Load(name, loaded))) << name;
        EXPECT_EQ(VARIANT_FALSE, loaded) << name;
        EXPECT_EQ(L"alt", RootText()) << name;
    }
    EXPECT_EQ(HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND), Load("Fehlt%41.xml", loaded));
    EXPECT_EQ(E_POINTER, LoadXmlFile(m_doc, NULL, &loaded));
    EXPECT_EQ(E_POINTER, LoadXmlFile(NULL, m_dir.File("alt.xml").c_str(), &loaded));
}

struct EncodedFile {
    const char* name;
    std::string bytes;
    bool loads;
};

class XmlFileEncoding : public XmlFile, public ::testing::WithParamInterface<EncodedFile> {};

// The bytes are the parser's to decode: a byte order mark or the declaration names the
// encoding, undeclared bytes must be UTF-8.
TEST_P(XmlFileEncoding, IsDecodedAsTheFileSays)
{
    m_dir.Write("text.xml", GetParam().bytes);
    VARIANT_BOOL loaded = VARIANT_FALSE;
    EXPECT_EQ(GetParam().loads ? S_OK : S_FALSE, Load("text.xml", loaded));
    EXPECT_EQ(GetParam().loads ? VARIANT_TRUE : VARIANT_FALSE, loaded);
    if (GetParam().loads) {
        EXPECT_EQ(L"Gr\u00FCn \u20AC", RootText());
    }
}

std::string Utf16(const std::wstring& text)
{
    std::string bytes = "\xFF\xFE";
    for (wchar_t c : text) {
        bytes += (char)(c & 0xFF);
        bytes += (char)(c >> 8);
    }
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, XmlFileEncoding,
    ::testing::Values(EncodedFile{"Utf8", "<r>Gr\xC3\xBCn \xE2\x82\xAC</r>", true},
                      EncodedFile{"Utf8WithMark", "\xEF\xBB\xBF<r>Gr\xC3\xBCn \xE2\x82\xAC</r>", true},
                      EncodedFile{"Windows1252", "<?xml version=\"1.0\" encoding=\"windows-1252\"?><r>Gr\xFCn \x80</r>",
                                  true},
                      EncodedFile{"Utf16", Utf16(L"<?xml version=\"1.0\" encoding=\"UTF-16\"?><r>Gr\u00FCn \u20AC</r>"),
                                  true},
                      EncodedFile{"UndeclaredLatin", "<r>Gr\xFCn \x80</r>", false},
                      EncodedFile{"Empty", "", false}),
    [](const ::testing::TestParamInfo<EncodedFile>& info) { return std::string(info.param.name); });

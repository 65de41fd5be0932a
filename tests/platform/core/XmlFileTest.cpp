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

// Probes: encodings found from the bytes alone, entities and document types, names a URL
// would cut or bend, locked and large files.
namespace xml_file_probe {
namespace {

class XmlFileProbe : public XmlFile {
protected:
    // Loads path; the root's text, or "<failed>" when the load fails.
    std::wstring LoadText(const std::string& path)
    {
        VARIANT_BOOL loaded = VARIANT_FALSE;
        const HRESULT hr = LoadXmlFile(m_doc, path.c_str(), &loaded);
        return hr == S_OK && loaded == VARIANT_TRUE ? RootText() : L"<failed>";
    }
};

std::string Wide(const std::string& ascii, bool bigEndian, bool mark)
{
    std::string bytes = mark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
    for (char c : ascii) {
        bytes += bigEndian ? '\0' : c;
        bytes += bigEndian ? c : '\0';
    }
    return bytes;
}

} // namespace

// UTF-16 in both byte orders, with and without a mark, declared or not.
TEST_F(XmlFileProbe, Utf16WithAndWithoutAMarkIsDecoded)
{
    const std::string declared = "<?xml version=\"1.0\" encoding=\"UTF-16\"?><r>Blau</r>";
    const std::string bare = "<r>Blau</r>";
    struct {
        const char* name;
        std::string bytes;
    } cases[] = {{"le mark", Wide(declared, false, true)},   {"le", Wide(declared, false, false)},
                 {"be mark", Wide(declared, true, true)},    {"be", Wide(declared, true, false)},
                 {"le mark bare", Wide(bare, false, true)},  {"be mark bare", Wide(bare, true, true)}};
    for (const auto& c : cases) {
        m_dir.Write("w.xml", c.bytes);
        EXPECT_EQ(L"Blau", LoadText(m_dir.File("w.xml"))) << c.name;
    }
}

// Declared single-byte encodings other than windows-1252.
TEST_F(XmlFileProbe, DeclaredSingleByteEncodingsAreDecoded)
{
    m_dir.Write("l.xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>Gr\xFCn</r>");
    EXPECT_EQ(L"Gr\u00FCn", LoadText(m_dir.File("l.xml")));
    m_dir.Write("u.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r>Gr\xFCn</r>");
    EXPECT_EQ(L"<failed>", LoadText(m_dir.File("u.xml"))) << "invalid UTF-8 declared as UTF-8";
    m_dir.Write("c.xml", "<r>Gr\xC3\xBC\xC3</r>");
    EXPECT_EQ(L"<failed>", LoadText(m_dir.File("c.xml"))) << "cut UTF-8 sequence";
}

// External entities are not fetched: not beside the file, not from the working folder, not by
// full path.
TEST_F(XmlFileProbe, ExternalEntitiesAreNotResolved)
{
    m_dir.Write("geheim.txt", "GEHEIM");
    char cwd[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, cwd);
    ASSERT_TRUE(SetCurrentDirectoryA(m_dir.Path().c_str()));
    for (const std::string& target : {std::string("geheim.txt"), m_dir.File("geheim.txt"),
                                      "file:///" + m_dir.File("geheim.txt")}) {
        m_dir.Write("e.xml", "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY g SYSTEM \"" + target +
                                 "\">]><r>[&g;]</r>");
        EXPECT_EQ(std::wstring::npos, LoadText(m_dir.File("e.xml")).find(L"GEHEIM")) << target;
    }
    SetCurrentDirectoryA(cwd);
}

// An internal document type with an entity of its own gives the entity's text.
TEST_F(XmlFileProbe, AnInternalDocumentTypeIsApplied)
{
    m_dir.Write("d.xml", "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY g \"gruen\">]><r>&g;</r>");
    EXPECT_EQ(L"gruen", LoadText(m_dir.File("d.xml")));
}

// "#", "%" sequences, blanks and umlauts: the file of exactly that name.
TEST_F(XmlFileProbe, NamesAURLWouldCutAreReadAsTheyStand)
{
    m_dir.Write("a.xml", "<r>a</r>");
    for (const char* name : {"a.xml#b", "a#b.xml", "a%23b.xml", "%2e%2e%5ca.xml", "a .xml", "\xE4\xF6\xFC\xDF.xml",
                             "a;b&c=d.xml", "a+b.xml", "file%3A%2F%2F.xml"}) {
        m_dir.Write(name, std::string("<r>") + "genau" + "</r>");
        EXPECT_EQ(L"genau", LoadText(m_dir.File(name))) << name;
    }
}

// A file locked without sharing fails with the sharing error and leaves loaded false.
TEST_F(XmlFileProbe, ALockedFileFails)
{
    m_dir.Write("l.xml", "<r>l</r>");
    HANDLE lock = CreateFileA(m_dir.File("l.xml").c_str(), GENERIC_READ | GENERIC_WRITE, 0, NULL, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, NULL);
    ASSERT_NE(INVALID_HANDLE_VALUE, lock);
    VARIANT_BOOL loaded = VARIANT_TRUE;
    EXPECT_EQ(HRESULT_FROM_WIN32(ERROR_SHARING_VIOLATION), LoadXmlFile(m_doc, m_dir.File("l.xml").c_str(), &loaded));
    EXPECT_EQ(VARIANT_FALSE, loaded);
    CloseHandle(lock);
    EXPECT_EQ(L"l", LoadText(m_dir.File("l.xml")));
}

// A path written with forward slashes names the same file.
TEST_F(XmlFileProbe, ASlashedPathIsRead)
{
    m_dir.Write("s.xml", "<r>s</r>");
    std::string slashed = m_dir.File("s.xml");
    for (char& c : slashed)
        if (c == '\\')
            c = '/';
    EXPECT_EQ(L"s", LoadText(slashed));
}

// A large document (8 MB) is read whole.
TEST_F(XmlFileProbe, ALargeFileIsReadWhole)
{
    std::string xml = "<r>";
    xml.append(8 * 1024 * 1024, 'x');
    xml += "E</r>";
    m_dir.Write("g.xml", xml);
    const std::wstring text = LoadText(m_dir.File("g.xml"));
    ASSERT_EQ(8u * 1024 * 1024 + 1, text.size());
    EXPECT_EQ(L'E', text.back());
}

} // namespace xml_file_probe

#include "foundation/identifiers/CountryCodes.h"
#include <cstdlib>
#include <cwchar>
#include <cwctype>

const char QvBuiltInCountryCodes[] =
    "<Country_Codes>"
    "<Country_Entry><Alpha2_Code>AD</Alpha2_Code><Numeric_Code>020</Numeric_Code><Name>Andorra</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>AT</Alpha2_Code><Numeric_Code>040</Numeric_Code><Name>\xD6sterreich</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>BE</Alpha2_Code><Numeric_Code>056</Numeric_Code><Name>Belgien</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>BG</Alpha2_Code><Numeric_Code>100</Numeric_Code><Name>Bulgarien</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>CH</Alpha2_Code><Numeric_Code>756</Numeric_Code><Name>Schweiz</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>CS</Alpha2_Code><Numeric_Code>891</Numeric_Code><Name>Serbien u. Montenegro</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>CY</Alpha2_Code><Numeric_Code>196</Numeric_Code><Name>Zypern</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>CZ</Alpha2_Code><Numeric_Code>203</Numeric_Code><Name>Tschechei</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>DE</Alpha2_Code><Numeric_Code>280</Numeric_Code><Name>Deutschland</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>DK</Alpha2_Code><Numeric_Code>208</Numeric_Code><Name>D\xE4nemark</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>EE</Alpha2_Code><Numeric_Code>233</Numeric_Code><Name>Estland</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>ES</Alpha2_Code><Numeric_Code>724</Numeric_Code><Name>Spanien</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>FI</Alpha2_Code><Numeric_Code>246</Numeric_Code><Name>Finnland</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>FO</Alpha2_Code><Numeric_Code>234</Numeric_Code><Name>F\xE4r\xF6" "er-Inseln</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>FR</Alpha2_Code><Numeric_Code>250</Numeric_Code><Name>Frankreich</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>GB</Alpha2_Code><Numeric_Code>826</Numeric_Code><Name>Grossbritannien (UK)</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>GI</Alpha2_Code><Numeric_Code>292</Numeric_Code><Name>Gibraltar</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>GL</Alpha2_Code><Numeric_Code>304</Numeric_Code><Name>Gr\xF6nland</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>GR</Alpha2_Code><Numeric_Code>300</Numeric_Code><Name>Griechenland</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>HR</Alpha2_Code><Numeric_Code>191</Numeric_Code><Name>Kroatien</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>HU</Alpha2_Code><Numeric_Code>348</Numeric_Code><Name>Ungarn</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>IE</Alpha2_Code><Numeric_Code>372</Numeric_Code><Name>Irland</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>IS</Alpha2_Code><Numeric_Code>352</Numeric_Code><Name>Island</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>IT</Alpha2_Code><Numeric_Code>380</Numeric_Code><Name>Italien</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>LI</Alpha2_Code><Numeric_Code>438</Numeric_Code><Name>Liechtenstein</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>LT</Alpha2_Code><Numeric_Code>440</Numeric_Code><Name>Litauen</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>LU</Alpha2_Code><Numeric_Code>442</Numeric_Code><Name>Luxemburg</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>LV</Alpha2_Code><Numeric_Code>428</Numeric_Code><Name>Lettland</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>MC</Alpha2_Code><Numeric_Code>492</Numeric_Code><Name>Monaco</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>MK</Alpha2_Code><Numeric_Code>807</Numeric_Code><Name>Mazedonien</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>MT</Alpha2_Code><Numeric_Code>470</Numeric_Code><Name>Malta</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>NL</Alpha2_Code><Numeric_Code>528</Numeric_Code><Name>Niederlande</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>NO</Alpha2_Code><Numeric_Code>578</Numeric_Code><Name>Norwegen</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>PL</Alpha2_Code><Numeric_Code>616</Numeric_Code><Name>Polen</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>PT</Alpha2_Code><Numeric_Code>620</Numeric_Code><Name>Portugal</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>RO</Alpha2_Code><Numeric_Code>642</Numeric_Code><Name>Rum\xE4nien</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>SE</Alpha2_Code><Numeric_Code>752</Numeric_Code><Name>Schweden</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>SI</Alpha2_Code><Numeric_Code>705</Numeric_Code><Name>Slowenien</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>SK</Alpha2_Code><Numeric_Code>703</Numeric_Code><Name>Slowakei</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>SM</Alpha2_Code><Numeric_Code>674</Numeric_Code><Name>San Marino</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>TN</Alpha2_Code><Numeric_Code>788</Numeric_Code><Name>Tunesien</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>TR</Alpha2_Code><Numeric_Code>792</Numeric_Code><Name>T\xFCrkei</Name></Country_Entry>"
    "</Country_Codes>";

namespace {

const wchar_t kEntries[] = L"/Country_Codes/Country_Entry";

// Runs a query; what it returns on any COM or framework error is onError.
template <class T, class Query>
T Guarded(T onError, Query query)
{
    try {
        return query();
    } catch (const _com_error&) {
        return onError;
    } catch (CException* e) {
        e->Delete();
        return onError;
    }
}

_bstr_t NodeBstr(IXMLDOMNode* node)
{
    BSTR text = nullptr;
    ComCheck(node->get_text(&text));
    return _bstr_t(text, false);
}

CString NodeText(IXMLDOMNode* node)
{
    return CString(static_cast<const char*>(NodeBstr(node)));
}

// The text of a string, an empty text for a null one.
const wchar_t* TextOf(const _bstr_t& text)
{
    const wchar_t* chars = text;
    return chars ? chars : L"";
}

IXMLDOMNodeListPtr SelectNodes(IXMLDOMNode* node, const _bstr_t& query)
{
    IXMLDOMNodeListPtr list;
    ComCheck(node->selectNodes(query, &list));
    if (!list)
        throw _com_error(E_POINTER);
    return list;
}

IXMLDOMNodePtr SelectSingleNode(IXMLDOMNode* node, const wchar_t* query)
{
    IXMLDOMNodePtr found;
    ComCheck(node->selectSingleNode(_bstr_t(query), &found));
    return found;
}

// Calls visit for every node of the list in document order until it returns true;
// returns the node that ended the walk, or null.
template <class Visit>
IXMLDOMNodePtr FirstNodeWhere(IXMLDOMNodeList* list, Visit visit)
{
    long count = 0;
    ComCheck(list->get_length(&count));
    for (long i = 0; i < count; ++i) {
        IXMLDOMNodePtr node;
        ComCheck(list->get_item(i, &node));
        if (node && visit(node))
            return node;
    }
    return IXMLDOMNodePtr();
}

// The value of a number text as XPath compares it ("040" is 40); false for any other text.
bool NumberValue(const wchar_t* text, long& value)
{
    wchar_t* end = nullptr;
    value = wcstol(text, &end, 10);
    if (end == text)
        return false;
    while (iswspace(*end))
        ++end;
    return *end == L'\0';
}

// The first entry, in document order, with a child element field whose text satisfies
// matches; null when there is none. The texts are compared here in code rather than in the
// query, so that no argument can alter a query.
template <class Matches>
IXMLDOMNodePtr FindEntryWhere(IXMLDOMNode* doc, const wchar_t* field, Matches matches)
{
    const _bstr_t query = _bstr_t(kEntries) + L"/" + field;
    IXMLDOMNodePtr node = FirstNodeWhere(SelectNodes(doc, query), [&](IXMLDOMNode* n) {
        return matches(TextOf(NodeBstr(n)));
    });
    IXMLDOMNodePtr entry;
    if (node)
        ComCheck(node->get_parentNode(&entry));
    return entry;
}

// The first entry whose child element field has exactly (case-sensitive) the text value.
IXMLDOMNodePtr FindEntryWithText(IXMLDOMNode* doc, const wchar_t* field, const char* value)
{
    const _bstr_t wanted(value);
    return FindEntryWhere(doc, field, [&](const wchar_t* text) {
        return wcscmp(text, TextOf(wanted)) == 0;
    });
}

} // namespace

CCountryCodes::CCountryCodes()
{
    _CreateDoc();
}

CCountryCodes::CCountryCodes(const char* xml)
{
    _CreateDoc();
    LoadXML(xml);
}

CCountryCodes::CCountryCodes(const CCountryCodes& other)
{
    _CreateDoc();
    CopyDocument(other);
}

CCountryCodes& CCountryCodes::operator=(const CCountryCodes& other)
{
    if (this != &other)
        CopyDocument(other);
    return *this;
}

CCountryCodes::~CCountryCodes() {}

void CCountryCodes::_CreateDoc()
{
    IXMLDOMDocument2Ptr doc;
    if (FAILED(doc.CreateInstance(L"Msxml2.DOMDocument.3.0", nullptr, CLSCTX_ALL)) || !doc)
        throw _com_error(E_POINTER);
    doc->put_async(VARIANT_FALSE);
    doc->put_validateOnParse(VARIANT_FALSE);
    doc->put_resolveExternals(VARIANT_FALSE);
    doc->setProperty(_bstr_t(L"SelectionLanguage"), _variant_t(L"XPath"));
    m_doc = doc;
}

// Replaces the document by a deep clone of the other's; on failure the document stays.
void CCountryCodes::CopyDocument(const CCountryCodes& other)
{
    IXMLDOMNodePtr clone;
    if (FAILED(other.m_doc->cloneNode(VARIANT_TRUE, &clone)) || !clone)
        return;
    IXMLDOMDocument2Ptr doc = clone;
    if (!doc)
        return;
    doc->setProperty(_bstr_t(L"SelectionLanguage"), _variant_t(L"XPath"));
    m_doc = doc;
}

int CCountryCodes::Load(const char* path)
{
    if (!path)
        return 0;
    return Guarded(0, [&] {
        VARIANT_BOOL loaded = VARIANT_FALSE;
        ComCheck(LoadXmlFile(m_doc, path, &loaded));
        return loaded == VARIANT_TRUE ? 1 : 0;
    });
}

int CCountryCodes::LoadXML(const char* xml)
{
    if (!xml)
        return 0;
    return Guarded(0, [&] {
        VARIANT_BOOL loaded = VARIANT_FALSE;
        ComCheck(m_doc->loadXML(_bstr_t(xml), &loaded));
        return loaded == VARIANT_TRUE ? 1 : 0;
    });
}

int CCountryCodes::IsEmpty()
{
    return Guarded(0, [&] { return SelectSingleNode(m_doc, kEntries) ? 0 : 1; });
}

int CCountryCodes::FindAlpha2Code(const char* code)
{
    if (!code)
        return 0;
    return Guarded(0, [&] { return FindEntryWithText(m_doc, L"Alpha2_Code", code) ? 1 : 0; });
}

int CCountryCodes::FindName(const char* name)
{
    if (!name)
        return 0;
    return Guarded(0, [&] { return FindEntryWithText(m_doc, L"Name", name) ? 1 : 0; });
}

int CCountryCodes::FindNumericCode(short code)
{
    return Guarded(0, [&] {
        IXMLDOMNodePtr entry = FindEntryWhere(m_doc, L"Numeric_Code", [&](const wchar_t* text) {
            long value = 0;
            return NumberValue(text, value) && value == code;
        });
        return entry ? 1 : 0;
    });
}

CString CCountryCodes::GetNameByAlpha2Code(const char* code)
{
    if (!code)
        return CString();
    return Guarded(CString(), [&] {
        IXMLDOMNodePtr entry = FindEntryWithText(m_doc, L"Alpha2_Code", code);
        IXMLDOMNodePtr name = entry ? SelectSingleNode(entry, L"Name") : IXMLDOMNodePtr();
        return name ? NodeText(name) : CString();
    });
}

short CCountryCodes::GetNumericCodeByAlpha2Code(const char* code)
{
    if (!code)
        return -1;
    return Guarded<short>(-1, [&]() -> short {
        IXMLDOMNodePtr entry = FindEntryWithText(m_doc, L"Alpha2_Code", code);
        IXMLDOMNodePtr number = entry ? SelectSingleNode(entry, L"Numeric_Code") : IXMLDOMNodePtr();
        if (!number)
            return -1;
        return static_cast<short>(atoi(NodeText(number)));
    });
}

// Appends the non-empty text of field of every entry the query selects; an error ends
// the walk and keeps what was appended.
void CCountryCodes::CollectTexts(const wchar_t* entries, const wchar_t* field, CStringList& list)
{
    list.RemoveAll();
    Guarded(0, [&] {
        FirstNodeWhere(SelectNodes(m_doc, entries), [&](IXMLDOMNode* entry) {
            IXMLDOMNodePtr node = SelectSingleNode(entry, field);
            CString text = node ? NodeText(node) : CString();
            if (!text.IsEmpty())
                list.AddTail(text);
            return false;
        });
        return 0;
    });
}

void CCountryCodes::GetNames(CStringList& list)
{
    CollectTexts(L"/Country_Codes/Country_Entry[Name]", L"./Name", list);
}

void CCountryCodes::GetAlpha2Codes(CStringList& list)
{
    CollectTexts(L"/Country_Codes/Country_Entry[Alpha2_Code]", L"./Alpha2_Code", list);
}

void CCountryCodes::GetNumericCodes(CWordArray& array)
{
    CStringList texts;
    CollectTexts(L"/Country_Codes/Country_Entry[Numeric_Code]", L"./Numeric_Code", texts);
    array.RemoveAll();
    for (POSITION pos = texts.GetHeadPosition(); pos;)
        array.Add(static_cast<WORD>(atoi(texts.GetNext(pos))));
}

#include "ZvkBericht.h"
#include "engine/ZvkResource.h"
#include "foundation/files/QvReplaceFile.h"

namespace {

// The room of the memory stream a report is transformed into; larger reports grow it further.
const ULONGLONG kZvkStromVorrat = 8 << 20;

// The stylesheet document: free-threaded as XSLT wants it, white space kept, or the tab and
// CR LF texts of the text reports are lost.
IXMLDOMDocument2Ptr LadeStylesheet(UINT id)
{
    CString text = CZvkBericht::Stylesheet(id);
    if (text.IsEmpty())
        return IXMLDOMDocument2Ptr();
    int laenge = ::MultiByteToWideChar(CP_UTF8, 0, text, text.GetLength(), NULL, 0);
    std::wstring breit(laenge, L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text, text.GetLength(), &breit[0], laenge);
    IXMLDOMDocument2Ptr doc;
    if (FAILED(doc.CreateInstance(CLSID_FreeThreadedDOMDocument30, NULL, CLSCTX_INPROC_SERVER)))
        return IXMLDOMDocument2Ptr();
    doc->put_async(VARIANT_FALSE);
    doc->put_validateOnParse(VARIANT_FALSE);
    doc->put_preserveWhiteSpace(VARIANT_TRUE);
    VARIANT_BOOL ok = VARIANT_FALSE;
    if (FAILED(doc->loadXML(_bstr_t(breit.c_str()), &ok)) || ok != VARIANT_TRUE)
        return IXMLDOMDocument2Ptr();
    return doc;
}

// What was written into a memory stream: from its start to where the writing stopped (the stream
// was made larger beforehand, so its size says nothing).
bool LeseStrom(IStream* strom, std::string& bytes)
{
    LARGE_INTEGER null = {};
    ULARGE_INTEGER ende = {};
    if (FAILED(strom->Seek(null, STREAM_SEEK_CUR, &ende)) || ende.QuadPart > 0x7FFFFFFF)
        return false;
    bytes.assign(static_cast<size_t>(ende.QuadPart), '\0');
    if (FAILED(strom->Seek(null, STREAM_SEEK_SET, NULL)))
        return false;
    ULONG gelesen = 0;
    return bytes.empty() ||
           (SUCCEEDED(strom->Read(&bytes[0], static_cast<ULONG>(bytes.size()), &gelesen)) && gelesen == bytes.size());
}

} // namespace

CString CZvkBericht::Stylesheet(UINT id)
{
    HINSTANCE modul = AfxGetStaticModuleState()->m_hCurrentResourceHandle;
    HRSRC quelle = ::FindResourceA(modul, MAKEINTRESOURCEA(id), "XSL");
    HGLOBAL daten = quelle != NULL ? ::LoadResource(modul, quelle) : NULL;
    const char* text = daten != NULL ? static_cast<const char*>(::LockResource(daten)) : NULL;
    if (text == NULL)
        return CString();
    return CString(text, static_cast<int>(::SizeofResource(modul, quelle)));
}

bool CZvkBericht::Transformiere(IXMLDOMDocument* quelle, UINT stylesheetId, std::string& bytes)
{
    bytes.clear();
    if (quelle == NULL)
        return false;
    IXMLDOMDocument2Ptr stylesheet = LadeStylesheet(stylesheetId);
    if (!stylesheet)
        return false;
    IStream* strom = NULL;
    if (FAILED(::CreateStreamOnHGlobal(NULL, TRUE, &strom)))
        return false;
    // A memory stream grows by each write's own size, copying what it holds every time: a report
    // of megabytes took seconds. Room made beforehand is taken up without copies.
    ULARGE_INTEGER vorrat;
    vorrat.QuadPart = kZvkStromVorrat;
    strom->SetSize(vorrat);
    // Into a stream the output honours the stylesheet's encoding; into a string it would be
    // UTF-16 text that an HTML head declares as such.
    _variant_t ziel(static_cast<IUnknown*>(strom), true);
    bool ok = SUCCEEDED(quelle->transformNodeToObject(stylesheet, ziel)) && LeseStrom(strom, bytes);
    strom->Release();
    if (!ok)
        bytes.clear();
    return ok;
}

bool CZvkBericht::SchreibeDatei(const CString& pfad, const std::string& bytes)
{
    return !pfad.IsEmpty() && CQvReplaceFile::WriteWhole(pfad, bytes.data(), bytes.size());
}

CZvkBericht::Ergebnis CZvkBericht::Speichere(IXMLDOMDocument* quelle, UINT stylesheetId, const CString& pfad)
{
    std::string bytes;
    if (!Transformiere(quelle, stylesheetId, bytes))
        return TRANSFORMATION_FEHLT;
    return SchreibeDatei(pfad, bytes) ? GESPEICHERT : DATEI_FEHLT;
}

CString CZvkBericht::DateiFehler(const CString& pfad)
{
    return "Die Datei \"" + pfad + "\" kann nicht geschrieben werden.\nBitte w\xE4hlen Sie einen anderen Namen oder "
           "ein anderes Verzeichnis.";
}

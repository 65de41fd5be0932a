#pragma once
// A list of countries (alpha-2 code, numeric code, German name) in an MSXML 3.0 document:
//   <Country_Codes><Country_Entry><Alpha2_Code>DE</Alpha2_Code>
//   <Numeric_Code>280</Numeric_Code><Name>Deutschland</Name></Country_Entry>...</Country_Codes>
// COM must be initialised on the calling thread.
#include "core/core.h"
#include "core/msxml.h"
#include "qvtool_export.h"

// The built-in list of 42 European countries, as one line of XML in code page 1252.
extern QVTOOL_API const char QvBuiltInCountryCodes[];

class QVTOOL_API CCountryCodes {
public:
    // Every constructor creates the document; when it cannot be created they throw
    // _com_error(E_POINTER).
    CCountryCodes();
    CCountryCodes(const char* xml);
    CCountryCodes(const CCountryCodes& other);
    CCountryCodes& operator=(const CCountryCodes& other);
    ~CCountryCodes();

    int Load(const char* path);
    int LoadXML(const char* xml);
    int IsEmpty();

    int FindAlpha2Code(const char* code);
    int FindNumericCode(short code);
    int FindName(const char* name);
    CString GetNameByAlpha2Code(const char* code);
    short GetNumericCodeByAlpha2Code(const char* code);

    void GetNames(CStringList& list);
    void GetAlpha2Codes(CStringList& list);
    void GetNumericCodes(CWordArray& array);

private:
    void _CreateDoc();
    void CopyDocument(const CCountryCodes& other);
    void CollectTexts(const wchar_t* entries, const wchar_t* field, CStringList& list);

    IXMLDOMDocument2Ptr m_doc;
};

// Reading a theme document into the current maps.
#include "UISettingsInternal.h"
#include "QvXmlDocument.h"
#include "ThemeValueParser.h"
#include <ctype.h>
#include <vector>

namespace Quorvel {
namespace UI {

namespace {

using QvXmlClass::CQvXmlDocument;
using QvXmlClass::CQvXmlNode;

int ItemIdentifier(const CQvXmlNode& item)
{
    CString text;
    bool present = item.GetAttribute("id", text);
    CString ignoredName;
    item.GetAttribute("name", ignoredName);
    return ParseIdentifier(present, text);
}

// The first decimal number in the text, with a sign right before it; 0 when there is none.
long FirstDecimal(const char* text)
{
    for (const char* p = text; *p != 0; ++p) {
        if (isdigit((unsigned char)*p))
            return strtol(p > text && (p[-1] == '-' || p[-1] == '+') ? p - 1 : p, NULL, 10);
    }
    return 0;
}

int ScreenPixelsPerInchY()
{
    HDC screen = GetDC(NULL);
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(NULL, screen);
    return dpi;
}

} // namespace

int CUISettingsInternal::ReadTheme(const CString& source)
{
    CQvXmlDocument document;
    OpenDocument(document, source);
    ReadColors(document);
    ReadMeasures(document);
    ReadFonts(document);
    return 0;
}

void CUISettingsInternal::ReadColors(const CQvXmlDocument& document)
{
    std::vector<CQvXmlNode> items = document.Section("colors").Children("color");
    m_colorIds.RemoveAll();
    for (const CQvXmlNode& item : items) {
        eQvColor id = (eQvColor)ItemIdentifier(item);
        m_colors.SetAt(id, ParseColorText(item.Text()));
        m_colorIds.Add(id);
    }
}

void CUISettingsInternal::ReadMeasures(const CQvXmlDocument& document)
{
    std::vector<CQvXmlNode> items = document.Section("measures").Children("measure");
    m_measureIds.RemoveAll();
    for (const CQvXmlNode& item : items) {
        eQvMeasure id = (eQvMeasure)ItemIdentifier(item);
        m_measures.SetAt(id, (int)RequiredDecimal(item.Text()));
        m_measureIds.Add(id);
    }
}

void CUISettingsInternal::ReadFonts(const CQvXmlDocument& document)
{
    std::vector<CQvXmlNode> items = document.Section("fonts").Children("font");
    m_fontIds.RemoveAll();
    for (const CQvXmlNode& item : items)
        ReadFont(item);
}

void CUISettingsInternal::ReadFont(const CQvXmlNode& font)
{
    eQvFont id = (eQvFont)ItemIdentifier(font);
    CString family = font.Child("family").Text();
    CString size = font.Child("size").Text();
    CString weight = font.Child("weight").Text();
    CString text = font.Text();
    m_fontTexts.SetAt(id, text);
    SetLogFont(id, family, size, weight);
    m_fontIds.Add(id);
}

void CUISettingsInternal::SetLogFont(eQvFont id, CString& family, CString& size, CString& weight)
{
    LOGFONTA font;
    ZeroMemory(&font, sizeof font);
    lstrcpynA(font.lfFaceName, family, LF_FACESIZE);

    CString sizeText(size);
    sizeText.MakeLower();
    int unit = sizeText.Find("pt");
    if (unit >= 0)
        sizeText.Delete(unit, 2);
    unit = sizeText.Find("px");
    const bool pixels = unit >= 0;
    if (pixels)
        sizeText.Delete(unit, 2);
    int n = (int)FirstDecimal(sizeText);
    font.lfHeight = pixels ? -n : -MulDiv(n, ScreenPixelsPerInchY(), 72);

    CString weightName(weight);
    weightName.MakeLower();
    std::map<CString, int>::const_iterator found = m_weights.find(weightName);
    if (found != m_weights.end())
        font.lfWeight = found->second;
    m_fonts.SetAt(id, font);
}

} // namespace UI
} // namespace Quorvel

// Colour, measure and font queries of the theme store.
#include "UISettingsInternal.h"

namespace Quorvel {
namespace UI {

namespace {

DWORD ArgbToColorRef(DWORD argb)
{
    return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
}

struct ScreenSize {
    int width;
    int height;
};

const ScreenSize kLowResolutionLimits[] = {
    {640, 480}, {800, 600}, {1024, 768}, {1280, 1024}, {1600, 1200},
};

} // namespace

bool CUISettingsInternal::LookupColor(eQvColor id, DWORD& argb)
{
    return m_colors.Lookup(id, argb) != FALSE;
}

DWORD CUISettingsInternal::GetColor(eQvColor id)
{
    EnsureBasicInit();
    return GetColor(id, 0xFFFFFFFF);
}

DWORD CUISettingsInternal::GetColor(eQvColor id, DWORD defaultValue)
{
    DWORD argb = 0;
    return LookupColor(id, argb) ? ArgbToColorRef(argb) : defaultValue;
}

CString CUISettingsInternal::GetHtmlColor(eQvColor id)
{
    EnsureBasicInit();
    CString text;
    DWORD argb = 0;
    if (LookupColor(id, argb))
        text.Format("#%06x", (unsigned)(argb & 0xFFFFFF));
    return text;
}

CString CUISettingsInternal::GetARGBHtmlColor(eQvColor id)
{
    EnsureBasicInit();
    CString text;
    DWORD argb = 0;
    if (LookupColor(id, argb))
        text.Format("#%08x", (unsigned)argb);
    return text;
}

int CUISettingsInternal::GetMeasure(eQvMeasure id)
{
    EnsureBasicInit();
    int value = -1;
    return m_measures.Lookup(id, value) ? value : -1;
}

LOGFONTA* CUISettingsInternal::GetFont(eQvFont id)
{
    EnsureBasicInit();
    LOGFONTA record;
    return m_fonts.Lookup(id, record) ? &m_fonts[id] : NULL;
}

CFont* CUISettingsInternal::GetCFont(eQvFont id)
{
    EnsureBasicInit();
    CFont* font = NULL;
    if (m_fontCache.Lookup(id, font))
        return font;
    LOGFONTA* record = GetFont(id);
    if (record == NULL)
        return NULL;
    font = new CFont;
    if (!font->CreateFontIndirect(record)) {
        delete font;
        return NULL;
    }
    m_fontCache.SetAt(id, font);
    return font;
}

CString CUISettingsInternal::GetHtmlFont(eQvFont id)
{
    CString text;
    m_fontTexts.Lookup(id, text);
    return text;
}

void CUISettingsInternal::ClearCFontMap()
{
    POSITION position = m_fontCache.GetStartPosition();
    while (position != NULL) {
        eQvFont id;
        CFont* font = NULL;
        m_fontCache.GetNextAssoc(position, id, font);
        font->DeleteObject();
        delete font;
    }
    m_fontCache.RemoveAll();
}

CQvTheme& CUISettingsInternal::GetCurrentTheme()
{
    return m_currentTheme;
}

CUISettingsInternal::CThemeArray& CUISettingsInternal::GetThemeArray()
{
    return m_themes;
}

int CUISettingsInternal::GetXtremeTheme()
{
    return m_currentTheme.GetQvXtremeID();
}

CString CUISettingsInternal::GetHtmlThemeDirectory()
{
    return m_currentTheme.GetHtmlSubdirectory();
}

bool CUISettingsInternal::IsLowResolution(long level)
{
    if (level < 0 || level >= (long)_countof(kLowResolutionLimits))
        return false;
    const ScreenSize& limit = kLowResolutionLimits[level];
    return GetSystemMetrics(SM_CXSCREEN) < limit.width && GetSystemMetrics(SM_CYSCREEN) < limit.height;
}

CUISettingsInternal::CColorEnumArray* CUISettingsInternal::GetColorEnums()
{
    return &m_colorIds;
}

CUISettingsInternal::CFontEnumArray* CUISettingsInternal::GetFontEnums()
{
    return &m_fontIds;
}

CUISettingsInternal::CMeasureEnumArray* CUISettingsInternal::GetMeasureEnums()
{
    return &m_measureIds;
}

CString CUISettingsInternal::ConvertToARGBString(DWORD color)
{
    CString text;
    text.Format("#%08x", (unsigned)(0xFF000000 | (GetRValue(color) << 16) | (GetGValue(color) << 8) |
                                    GetBValue(color)));
    return text;
}

} // namespace UI
} // namespace Quorvel

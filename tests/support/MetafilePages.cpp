#include "MetafilePages.h"
#include "FilePrinter.h"
#include <map>

namespace {

struct Reader {
    RecordedPage& page;
    std::map<DWORD, int> fontWeights;   // object index -> weight
    int weight = FW_NORMAL;
    POINT position = {0, 0};
};

std::string Ansi(const WCHAR* text, int length)
{
    std::string ansi(length * 2 + 1, '\0');
    const int n = WideCharToMultiByte(1252, 0, text, length, &ansi[0], (int)ansi.size(), NULL, NULL);
    ansi.resize(n > 0 ? n : 0);
    return ansi;
}

int CALLBACK ReadRecord(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data)
{
    Reader& reader = *(Reader*)data;
    switch (record->iType) {
    case EMR_EXTCREATEFONTINDIRECTW: {
        const EMREXTCREATEFONTINDIRECTW* font = (const EMREXTCREATEFONTINDIRECTW*)record;
        reader.fontWeights[font->ihFont] = (int)font->elfw.elfLogFont.lfWeight;
        break;
    }
    case EMR_SELECTOBJECT: {
        const EMRSELECTOBJECT* select = (const EMRSELECTOBJECT*)record;
        auto found = reader.fontWeights.find(select->ihObject);
        if (found != reader.fontWeights.end())
            reader.weight = found->second;
        break;
    }
    case EMR_EXTTEXTOUTW: {
        const EMREXTTEXTOUTW* out = (const EMREXTTEXTOUTW*)record;
        const BYTE* base = (const BYTE*)record;
        reader.page.texts.push_back({Ansi((const WCHAR*)(base + out->emrtext.offString), (int)out->emrtext.nChars),
                                     (int)out->emrtext.ptlReference.x, (int)out->emrtext.ptlReference.y,
                                     reader.weight});
        break;
    }
    case EMR_MOVETOEX: {
        const POINTL& to = ((const EMRMOVETOEX*)record)->ptl;
        reader.position = {to.x, to.y};
        break;
    }
    case EMR_LINETO: {
        const POINTL& to = ((const EMRLINETO*)record)->ptl;
        reader.page.lines.push_back({reader.position, {to.x, to.y}});
        reader.position = {to.x, to.y};
        break;
    }
    }
    return 1;
}

}

RecordedPage ReadRecordedPage(HENHMETAFILE metafile)
{
    RecordedPage page;
    Reader reader{page};
    EnumEnhMetaFile(NULL, metafile, ReadRecord, &reader, NULL);
    return page;
}

const PageText* RecordedPage::Find(const std::string& text) const
{
    for (const PageText& t : texts)
        if (t.text == text)
            return &t;
    return nullptr;
}

const PageText* RecordedPage::FindPrefix(const std::string& prefix) const
{
    for (const PageText& t : texts)
        if (t.text.compare(0, prefix.size(), prefix) == 0)
            return &t;
    return nullptr;
}

std::string RecordedPage::Joined() const
{
    std::string joined;
    for (const PageText& t : texts)
        joined += (joined.empty() ? "" : "|") + t.text;
    return joined;
}

MetafilePages::MetafilePages() : m_reference(FilePrinter::InfoContext()), m_open(NULL)
{
}

MetafilePages::~MetafilePages()
{
    EndPage();
    if (m_reference != NULL)
        DeleteDC(m_reference);
}

HDC MetafilePages::BeginPage()
{
    EndPage();
    if (m_reference == NULL)
        return NULL;
    m_open = CreateEnhMetaFileA(m_reference, NULL, NULL, NULL);
    return m_open;
}

bool MetafilePages::EndPage()
{
    if (m_open == NULL)
        return false;
    HENHMETAFILE page = CloseEnhMetaFile(m_open);
    m_open = NULL;
    m_pages.push_back(ReadRecordedPage(page));
    DeleteEnhMetaFile(page);
    return true;
}

int MetafilePages::Caps(int index) const
{
    return m_reference != NULL ? GetDeviceCaps(m_reference, index) : 0;
}

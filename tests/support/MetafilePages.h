#pragma once
// Records a printed document page by page, each page on an enhanced metafile whose reference is
// the file printer (so measures are the printer's), and reads the pages back: the texts with
// their device positions and the weight of the font they were drawn in, and the lines drawn.
#include <windows.h>
#include <string>
#include <vector>

struct PageText {
    std::string text;   // in code page 1252
    int x;              // reference point, device units
    int y;
    int weight;         // of the font selected when it was drawn
};

struct PageLine {
    POINT from;
    POINT to;
};

struct RecordedPage {
    std::vector<PageText> texts;
    std::vector<PageLine> lines;
    // The first text equal to `text`, or null.
    const PageText* Find(const std::string& text) const;
    // The first text that begins with `prefix`, or null.
    const PageText* FindPrefix(const std::string& prefix) const;
    // All texts in drawing order, separated by "|".
    std::string Joined() const;
};

// The texts and lines drawn on an enhanced metafile.
RecordedPage ReadRecordedPage(HENHMETAFILE metafile);

class MetafilePages {
public:
    MetafilePages();
    ~MetafilePages();
    MetafilePages(const MetafilePages&) = delete;
    MetafilePages& operator=(const MetafilePages&) = delete;

    // A new page's device context (null when the printer is missing); ends an open page first.
    HDC BeginPage();
    // Ends the open page; false when none is open.
    bool EndPage();
    // Device measures of the reference printer.
    int Caps(int index) const;

    size_t Count() const { return m_pages.size(); }
    const RecordedPage& Page(size_t index) const { return m_pages.at(index); }

private:
    HDC m_reference;
    HDC m_open;
    std::vector<RecordedPage> m_pages;
};

#pragma once
// The stand-in's document: the text of a pattern file in which bookmarks are marked as
// "[[Name]]" or "[[Name|text]]"; a bookmark's range holds its text (empty or "text").
#include <string>
#include <vector>

class WordDocumentModel {
public:
    // Reads the pattern (ANSI text); false when the file cannot be read.
    bool Load(const std::wstring& path);
    bool HasBookmark(const std::wstring& name) const;
    std::wstring BookmarkText(const std::wstring& name) const;
    void SetBookmarkText(const std::wstring& name, const std::wstring& text);
    // The document text with every bookmark replaced by its range text.
    std::wstring Text() const;
    bool SaveAs(const std::wstring& path) const;

private:
    struct Piece {
        bool isBookmark;
        std::wstring name; // bookmarks only
        std::wstring text;
    };
    Piece* Find(const std::wstring& name);
    const Piece* Find(const std::wstring& name) const;
    void Parse(const std::wstring& pattern);

    std::vector<Piece> m_pieces;
};

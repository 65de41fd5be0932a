/*
 * Reads and writes files as raw bytes and turns saved reports into forms the tests can compare: a
 * list of CR LF lines, plain text, or table rows of cell texts. HtmlTabelle finds rows and cells
 * in a lower-cased copy of the HTML but cuts each cell from the original, so tags match in any
 * case while cell texts keep their letters. Each cell then passes through HtmlText, which removes
 * tags, turns two entities into characters and collapses whitespace.
 */
#include "ProtocolTestSupport.h"
#include <cctype>
#include <fstream>
#include <sstream>

std::string LeseBytes(const std::string& pfad)
{
    // Binary mode keeps CR LF pairs as they are on disk, which CrLfZeilen needs in order to check
    // them.
    std::ifstream datei(pfad, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    return inhalt.str();
}

void SchreibeBytes(const std::string& pfad, const std::string& bytes)
{
    std::ofstream datei(pfad, std::ios::binary);
    datei << bytes;
}

std::vector<std::string> CrLfZeilen(const std::string& text)
{
    std::vector<std::string> zeilen;
    std::string zeile;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only a CR directly followed by LF ends a line, and the increment skips the LF. For
        // example "a\r\nb" gives {"a", "b"}.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            zeilen.push_back(zeile);
            zeile.clear();
            ++i;
        } else {
            EXPECT_TRUE(text[i] != '\r' && text[i] != '\n') << "einzelnes Zeilenende nach: " << zeile;
            zeile += text[i];
        }
    }
    // A last line without an end is kept, but a text ending in CR LF adds no empty line, so
    // "a\r\n" gives {"a"}.
    if (!zeile.empty())
        zeilen.push_back(zeile);
    return zeilen;
}

namespace {

std::string Zusammengefasst(const std::string& text)
{
    std::string ergebnis;
    bool blank = false;
    for (char c : text) {
        if (isspace((unsigned char)c)) {
            // A blank is remembered only after some text has been written, so leading whitespace
            // is dropped. The blank is written only before the next character, so trailing
            // whitespace is dropped too: " a \n b " becomes "a b".
            blank = !ergebnis.empty();
            continue;
        }
        if (blank)
            ergebnis += ' ';
        blank = false;
        ergebnis += c;
    }
    return ergebnis;
}

std::string OhneTags(const std::string& html)
{
    std::string text;
    bool imTag = false;
    for (char c : html) {
        if (c == '<')
            imTag = true;
        else if (c == '>') {
            // Each closing '>' becomes a blank, so the texts on either side of a tag, as in
            // "a<br>b", stay apart as "a b" after collapsing.
            imTag = false;
            text += ' ';
        } else if (!imTag)
            text += c;
    }
    size_t pos;
    // Entities are resolved only after the tags are removed, and only these two. Each search
    // starts again at the beginning of the text.
    while ((pos = text.find("&nbsp;")) != std::string::npos)
        text.replace(pos, 6, " ");
    while ((pos = text.find("&amp;")) != std::string::npos)
        text.replace(pos, 5, "&");
    return text;
}

std::string Klein(std::string text)
{
    for (char& c : text)
        c = (char)tolower((unsigned char)c);
    return text;
}

} // namespace

std::string HtmlText(const std::string& html)
{
    return Zusammengefasst(OhneTags(html));
}

std::vector<std::vector<std::string>> HtmlTabelle(const std::string& html)
{
    std::vector<std::vector<std::string>> tabelle;
    // The lower-cased copy serves only for finding tags. tolower changes one byte for one byte, so
    // its positions are also valid in html.
    const std::string klein = Klein(html);
    size_t zeile = 0;
    while ((zeile = klein.find("<tr", zeile)) != std::string::npos) {
        size_t ende = klein.find("</tr>", zeile);
        if (ende == std::string::npos)
            break;
        std::vector<std::string> zellen;
        size_t zelle = zeile;
        while (true) {
            size_t td = klein.find("<td", zelle), th = klein.find("<th", zelle);
            // Takes whichever of <td and <th comes first. When neither is found the result is
            // npos, which is past ende and ends the row.
            zelle = std::min(td, th);
            if (zelle >= ende)
                break;
            size_t inhalt = klein.find('>', zelle) + 1;
            // Looks for the closing tag that matches the opening one. The next cell is searched
            // from that closing tag onward.
            size_t schluss = klein.find(klein.compare(zelle, 3, "<td") == 0 ? "</td>" : "</th>", inhalt);
            zellen.push_back(HtmlText(html.substr(inhalt, schluss - inhalt)));
            zelle = schluss;
        }
        tabelle.push_back(zellen);
        zeile = ende;
    }
    return tabelle;
}

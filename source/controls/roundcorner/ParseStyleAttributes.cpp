#include "controls/roundcorner/StyleAttr.h"

#include <sstream>
#include "StyleAttrLexer.hpp"
#include "StyleAttrParser.hpp"

void ParseStyleAttributes(CRoundCornerStyle& style, const wchar_t* text)
{
    std::string ansi;
    if (text && *text) {
        const int n = WideCharToMultiByte(CP_ACP, 0, text, -1, NULL, 0, NULL, NULL);
        ansi.resize(n > 0 ? n - 1 : 0);
        if (n > 1)
            WideCharToMultiByte(CP_ACP, 0, text, -1, &ansi[0], n, NULL, NULL);
    }
    ParseStyleAttributes(style, ansi);
}

void ParseStyleAttributes(CRoundCornerStyle& style, const std::string& text)
{
    try {
        std::istringstream in(text);
        StyleAttrLexer lexer(in);
        StyleAttrParser parser(lexer, &style);
        parser.attributeList();
    } catch (const antlr::ANTLRException& e) {
        const std::string message = e.getMessage() + " in the string'" + text + "'";
        ::MessageBoxA(NULL, message.c_str(), "Error parsing the attribute string", MB_OK);
    }
}

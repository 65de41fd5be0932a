// The generated lexer and parser: token vocabulary, keywords and token shapes.
#include <gtest/gtest.h>
#include <sstream>
#include <vector>
#include "StyleAttrLexer.hpp"
#include "StyleAttrParser.hpp"
#include "StyleRecord.h"

namespace {
// Collects the type and text of every token, including the final EOF token, which always ends the
// list.
std::vector<std::pair<int, std::string>> Lex(const std::string& text)
{
    std::istringstream in(text);
    StyleAttrLexer lexer(in);
    std::vector<std::pair<int, std::string>> tokens;
    for (;;) {
        antlr::RefToken token = lexer.nextToken();
        tokens.emplace_back(token->getType(), token->getText());
        if (token->getType() == antlr::Token::EOF_TYPE)
            return tokens;
    }
}

// The text must lex to exactly one token plus EOF, and the type of that one token is returned.
int TypeOf(const std::string& text)
{
    std::vector<std::pair<int, std::string>> tokens = Lex(text);
    EXPECT_EQ(2u, tokens.size()) << text;
    return tokens.front().first;
}
}

TEST(StyleAttrGrammar, TokenNameTable)
{
    const char* expected[] = {
        "<0>", "EOF", "<2>", "NULL_TREE_LOOKAHEAD", "SEMICOL", "\"radius\"", "COLON", "INT", "\"radius-top\"",
        "\"radius-bottom\"", "\"radius-top-left\"", "\"radius-top-right\"", "\"radius-bottom-left\"",
        "\"radius-bottom-right\"", "\"normal-border\"", "\"border\"", "\"highlight-border\"",
        "\"normal-border-top\"", "\"normal-border-bottom\"", "\"normal-border-left\"", "\"normal-border-right\"",
        "\"highlight-border-top\"", "\"highlight-border-bottom\"", "\"highlight-border-left\"",
        "\"highlight-border-right\"", "\"px\"", "\"imgSize\"", "LPAREN", "COMMA", "RPAREN", "\"imgGray\"",
        "PROZENT", "\"imgAlpha\"", "\"imgSrc\"", "STRING", "\"imgPos\"", "\"background-color\"",
        "\"normal-color\"", "\"highlight-color\"", "\"color\"", "\"horizontal\"", "\"vertical\"", "WORDCOLOR",
        "HTMLCOLOR", "\"border-bottom\"", "\"border-top\"", "\"border-left\"", "\"border-right\"", "WS",
    };
    // The parser is built on empty input only to query its token tables. The record pointer is
    // where parsed values would be stored.
    std::istringstream in("");
    StyleAttrLexer lexer(in);
    CRoundCornerStyle style;
    StyleAttrParser parser(lexer, &style);
    // The names are indexed from 0 to 48. Any index from 49 upward returns null rather than a
    // name.
    ASSERT_EQ(49, parser.getNumTokens());
    for (int i = 0; i < 49; ++i) {
        ASSERT_NE(nullptr, parser.getTokenName(i)) << i;
        EXPECT_STREQ(expected[i], parser.getTokenName(i)) << i;
        EXPECT_STREQ(expected[i], parser.getTokenNames()[i]) << i;
    }
    EXPECT_EQ(nullptr, parser.getTokenName(49));
    EXPECT_EQ(nullptr, parser.getTokenName(50));
}

TEST(StyleAttrGrammar, EveryKeywordIsCaseSensitive)
{
    std::istringstream in("");
    StyleAttrLexer lexer(in);
    CRoundCornerStyle style;
    StyleAttrParser parser(lexer, &style);
    int keywords = 0;
    for (int type = 0; type < parser.getNumTokens(); ++type) {
        const std::string name = parser.getTokenName(type);
        // Only quoted names are keywords. The size check also excludes a bare "" entry.
        if (name.size() < 3 || name.front() != '"')
            continue;
        ++keywords;
        const std::string word = name.substr(1, name.size() - 2);
        EXPECT_EQ(type, TypeOf(word)) << word;
        EXPECT_EQ(type, TypeOf("'" + word + "'")) << word;  // a STRING of the same text too
        std::string upper = word;
        upper[0] = (char)toupper(upper[0]);
        // Capitalising the first letter turns any keyword into a plain WORDCOLOR.
        EXPECT_EQ((int)StyleAttrTokenTypes::WORDCOLOR, TypeOf(upper)) << upper;
    }
    EXPECT_EQ(34, keywords);
}

TEST(StyleAttrGrammar, TokenShapes)
{
    typedef StyleAttrTokenTypes T;
    typedef std::vector<std::pair<int, std::string>> Tokens;
    // Digits and letters split into separate tokens. EOF has type 1 and empty text, matching entry
    // 1 of the name table.
    EXPECT_EQ((Tokens{{T::INT, "10"}, {T::LITERAL_px, "px"}, {T::SEMICOL, ";"}, {1, ""}}), Lex("10px;"));
    // A # followed by hex digits is one token, and a WORDCOLOR may contain hyphens, including a
    // trailing one.
    EXPECT_EQ((Tokens{{T::HTMLCOLOR, "#1aF"}, {T::WORDCOLOR, "a-b-"}, {1, ""}}), Lex("#1aF a-b-"));
    // Blanks, tabs, LF and CR LF produce no tokens.
    EXPECT_EQ((Tokens{{T::LPAREN, "("}, {T::COMMA, ","}, {T::RPAREN, ")"}, {T::PROZENT, "%"}, {T::COLON, ":"},
                      {1, ""}}),
              Lex(" (\t,\n)\r\n%:"));
    // The surrounding quotes are stripped. A doubled quote of the delimiting kind becomes one
    // quote, and the other kind of quote is kept as written.
    EXPECT_EQ((Tokens{{T::STRING, "a'b"}, {T::STRING, "x\"\"y"}, {T::STRING, ""}, {1, ""}}),
              Lex("'a''b' 'x\"\"y' \"\""));
    // A word stops at the first digit.
    EXPECT_EQ((Tokens{{T::WORDCOLOR, "abc"}, {T::INT, "12"}, {1, ""}}), Lex("abc12"));
}

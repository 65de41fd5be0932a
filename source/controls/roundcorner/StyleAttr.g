// Style-attribute language of the round-corner frame, for example
//   color:(#FFC8D7F2,#FF7094D6,1);border:1px #FF9BB4E3;radius-top:10;
// The generated StyleAttrParser writes every attribute it recognises into a CRoundCornerStyle;
// attributes a text does not name keep their values. Syntax errors are reported on the standard
// error stream and the rule skips to its follow set; lexical errors end the parse.

header "pre_include_hpp" {
#include "controls/roundcorner/RoundCornerStyle.h"
#include "controls/roundcorner/StyleAttr.h"
#ifndef CUSTOM_API
#define CUSTOM_API QVTOOL_API
#endif
}

header "post_include_cpp" {
#include "controls/roundcorner/StyleAttrValues.h"
}

options {
    language = "Cpp";
}

class StyleAttrParser extends Parser;

options {
    k = 1;
    exportVocab = StyleAttr;
    defaultErrorHandler = true;
}

// The order of this list fixes the token numbers 4 ... 48.
tokens {
    SEMICOL; "radius"; COLON; INT;
    "radius-top"; "radius-bottom"; "radius-top-left"; "radius-top-right";
    "radius-bottom-left"; "radius-bottom-right";
    "normal-border"; "border"; "highlight-border";
    "normal-border-top"; "normal-border-bottom"; "normal-border-left"; "normal-border-right";
    "highlight-border-top"; "highlight-border-bottom"; "highlight-border-left"; "highlight-border-right";
    "px"; "imgSize"; LPAREN; COMMA; RPAREN; "imgGray"; PROZENT; "imgAlpha"; "imgSrc"; STRING;
    "imgPos"; "background-color"; "normal-color"; "highlight-color"; "color";
    "horizontal"; "vertical"; WORDCOLOR; HTMLCOLOR;
    "border-bottom"; "border-top"; "border-left"; "border-right"; WS;
}

{
public:
    StyleAttrParser(ANTLR_USE_NAMESPACE(antlr)TokenStream& lexer, CRoundCornerStyle* style)
        : StyleAttrParser(lexer, 1)
    {
        m_pStyle = style;
    }

private:
    CRoundCornerStyle* m_pStyle = nullptr;
}

attributeList
    : attribute ( SEMICOL ( attribute )? )*
    ;

attribute
    : radiusAttribute
    | borderAttribute
    | borderSideAttribute
    | imageAttribute
    | colorAttribute
    ;

radiusAttribute
    : "radius" COLON a:INT
      { int n = StyleAttrInt(a->getText()); m_pStyle->SetRadii(n, n, n, n); }
    | "radius-top" COLON t:INT
      { int n = StyleAttrInt(t->getText()); m_pStyle->m_nRadiusTopLeft = m_pStyle->m_nRadiusTopRight = n; }
    | "radius-bottom" COLON b:INT
      { int n = StyleAttrInt(b->getText()); m_pStyle->m_nRadiusBottomLeft = m_pStyle->m_nRadiusBottomRight = n; }
    | "radius-top-left" COLON tl:INT { m_pStyle->m_nRadiusTopLeft = StyleAttrInt(tl->getText()); }
    | "radius-top-right" COLON tr:INT { m_pStyle->m_nRadiusTopRight = StyleAttrInt(tr->getText()); }
    | "radius-bottom-left" COLON bl:INT { m_pStyle->m_nRadiusBottomLeft = StyleAttrInt(bl->getText()); }
    | "radius-bottom-right" COLON br:INT { m_pStyle->m_nRadiusBottomRight = StyleAttrInt(br->getText()); }
    ;

borderAttribute
    { bool normal = false, highlight = false; int w = -1; DWORD c = 0; bool found = false; }
    : ( "normal-border" { normal = true; }
      | "border" { normal = highlight = true; }
      | "highlight-border" { highlight = true; }
      )
      COLON
      ( w = width { if (w >= 0) m_pStyle->SetBorderWidths(normal, highlight, w); } )?
      ( found = colorValue[c] { if (found) m_pStyle->SetBorderColors(normal, highlight, c); } )?
    ;

borderSideAttribute
    { CRoundCornerStyle::Border* side = nullptr; int w = -1; DWORD c = 0; bool found = false; }
    : ( "normal-border-top" { side = &m_pStyle->m_borders[CRoundCornerStyle::eNormalTop]; }
      | "normal-border-bottom" { side = &m_pStyle->m_borders[CRoundCornerStyle::eNormalBottom]; }
      | "normal-border-left" { side = &m_pStyle->m_borders[CRoundCornerStyle::eNormalLeft]; }
      | "normal-border-right" { side = &m_pStyle->m_borders[CRoundCornerStyle::eNormalRight]; }
      | "highlight-border-top" { side = &m_pStyle->m_borders[CRoundCornerStyle::eHighlightTop]; }
      | "highlight-border-bottom" { side = &m_pStyle->m_borders[CRoundCornerStyle::eHighlightBottom]; }
      | "highlight-border-left" { side = &m_pStyle->m_borders[CRoundCornerStyle::eHighlightLeft]; }
      | "highlight-border-right" { side = &m_pStyle->m_borders[CRoundCornerStyle::eHighlightRight]; }
      )
      COLON
      ( w = width { if (w >= 0) side->nWidth = w; } )?
      ( found = colorValue[c] { if (found) side->clr = c; } )?
    ;

// -1 when the width is faulty (the unit is required), so that the caller keeps the old width.
width returns [int n = -1]
    : i:INT "px" { n = StyleAttrInt(i->getText()); }
    ;

imageAttribute
    : "imgSize" COLON LPAREN sw:INT COMMA sh:INT RPAREN
      { m_pStyle->m_nImageWidth = StyleAttrInt(sw->getText()); m_pStyle->m_nImageHeight = StyleAttrInt(sh->getText()); }
    | "imgPos" COLON LPAREN px:INT COMMA py:INT RPAREN
      { m_pStyle->m_nImageX = StyleAttrInt(px->getText()); m_pStyle->m_nImageY = StyleAttrInt(py->getText()); }
    | "imgGray" COLON g:INT ( PROZENT )?
      { m_pStyle->m_fImageGray = StyleAttrInt(g->getText()) * 0.01f; }
    | "imgAlpha" COLON a:INT ( PROZENT )?
      { m_pStyle->m_fImageAlpha = StyleAttrInt(a->getText()) * 0.01f; }
    | "imgSrc" COLON s:STRING
      { m_pStyle->m_strImageSource = s->getText().c_str(); }
    ;

colorAttribute
    : ( "background-color" | "normal-color" ) COLON colorSpec[m_pStyle->m_fillNormal]
    | "highlight-color" COLON colorSpec[m_pStyle->m_fillHighlight]
    | "color" COLON colorSpec[m_pStyle->m_fillNormal]
      { m_pStyle->m_fillHighlight = m_pStyle->m_fillNormal; }
    ;

colorSpec[CRoundCornerStyle::Fill& fill]
    { DWORD c = 0; bool found = false; }
    : LPAREN { fill = CRoundCornerStyle::Fill(); }
      found = colorValue[c] { if (found) fill.clrFrom = c; }
      COMMA
      found = colorValue[c] { if (found) fill.clrTo = c; }
      ( COMMA
        ( m:INT { fill.nMode = StyleAttrInt(m->getText()); }
        | "horizontal" { fill.nMode = 0; }
        | "vertical" { fill.nMode = 1; }
        )
      )?
      RPAREN
    | found = colorValue[c] { if (found) fill.clrFrom = fill.clrTo = c; }
    ;

colorValue[DWORD& c] returns [bool found = false]
    : w:WORDCOLOR { found = LookupColorName(w->getText().c_str(), c); }
    | h:HTMLCOLOR { c = StyleAttrHtmlColor(h->getText()); found = true; }
    ;

class StyleAttrLexer extends Lexer;

options {
    k = 2;
    importVocab = StyleAttr;
    charVocabulary = '\u0000'..'\u007F';
    testLiterals = true;
    caseSensitive = true;
    caseSensitiveLiterals = true;
}

SEMICOL : ';' ;
COLON : ':' ;
COMMA : ',' ;
LPAREN : '(' ;
RPAREN : ')' ;
PROZENT : '%' ;

INT : ( '0'..'9' )+ ;

HTMLCOLOR : '#' ( '0'..'9' | 'A'..'F' | 'a'..'f' )+ ;

// The enclosing quotes are dropped; the quote written twice stands for one.
STRING
    : '"'! ( '"'! '"' | ~( '"' ) )* '"'!
    | '\''! ( '\''! '\'' | ~( '\'' ) )* '\''!
    ;

WORDCOLOR : ( 'A'..'Z' | 'a'..'z' ) ( 'A'..'Z' | 'a'..'z' | '-' )* ;

WS
    : ( ' ' | '\t' | '\n' { newline(); } | "\r\n" { newline(); } )
      { $setType(ANTLR_USE_NAMESPACE(antlr)Token::SKIP); }
    ;

# The tests drive the generated lexer and parser directly (token table, keywords).
set(QV_TEST_EXTRA_LIBS StyleAttrGrammar)

# The single payment tests store and delete through the online-banking stand-in, which must be
# built next to them, and read its SQLite file directly.
cmake_language(EVAL CODE "cmake_language(DEFER CALL add_dependencies ${name} OnlineStandin)")
set(QV_TEST_EXTRA_LIBS sqlite3)

# The single payment tests store and delete through the online-banking stand-in and look bank
# codes up through the bank-code lookup stand-in, which must be built next to them, and read the
# online stand-in's SQLite file directly.
cmake_language(EVAL CODE "cmake_language(DEFER CALL add_dependencies ${name} OnlineStandin BankCodeStandin)")
set(QV_TEST_EXTRA_LIBS sqlite3)

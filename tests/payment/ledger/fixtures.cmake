# The ledger drives the executor on every road: the online-banking stand-in (whose SQLite file it
# reads directly, through the online tests' fixture) and the StarMoney bridge stand-in must be
# built next to it.
cmake_language(EVAL CODE "cmake_language(DEFER CALL add_dependencies ${name} OnlineStandin StarMoneyStandin)")
set(QV_TEST_EXTRA_LIBS sqlite3)
cmake_language(EVAL CODE "cmake_language(DEFER CALL target_sources ${name} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../online/OnlineFixture.cpp ${CMAKE_CURRENT_LIST_DIR}/../online/OnlineTestHost.cpp)")
cmake_language(EVAL CODE "cmake_language(DEFER CALL target_include_directories ${name} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../online)")

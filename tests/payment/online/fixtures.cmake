# The online tests drive the online-banking stand-in, which must be built next to them, and read
# its SQLite file directly.
cmake_language(EVAL CODE "cmake_language(DEFER CALL add_dependencies ${name} OnlineStandin)")
set(QV_TEST_EXTRA_LIBS sqlite3)
# The executor's online runs report their orders' states with the engine tests' helpers.
cmake_language(EVAL CODE "cmake_language(DEFER CALL target_sources ${name} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../engine/ZahlungsVerkehrSupport.cpp)")
cmake_language(EVAL CODE "cmake_language(DEFER CALL target_include_directories ${name} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../engine)")

# An extension library with its own string table, run-time class and module state, which
# the module tests load at run time.
add_library(TestCoreExt SHARED ${dir}/fixtures/TestCoreExt.cpp ${dir}/fixtures/TestCoreExt.rc)
target_include_directories(TestCoreExt PRIVATE ${dir})
target_link_libraries(TestCoreExt PRIVATE Framework)
# (deferred until the test executable exists; the name is expanded now)
cmake_language(EVAL CODE "cmake_language(DEFER CALL add_dependencies ${name} TestCoreExt)")

# An extension library carrying a bitmap and a menu that the test executable lacks;
# the resource-chain tests load it at run time.
add_library(GdiTestExt SHARED ${dir}/fixtures/GdiTestExt.cpp ${dir}/fixtures/GdiTestExt.rc)
target_include_directories(GdiTestExt PRIVATE ${dir})
target_link_libraries(GdiTestExt PRIVATE Framework)
# (deferred until the test executable exists; the name is expanded now)
cmake_language(EVAL CODE "cmake_language(DEFER CALL add_dependencies ${name} GdiTestExt)")

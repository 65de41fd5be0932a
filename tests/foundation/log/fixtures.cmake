# The code that provokes processor exceptions is built as the translation needs it.
set_source_files_properties(${dir}/SeTranslationTest.cpp ${dir}/SeChildRoutines.cpp ${dir}/AppWndProcExceptionTest.cpp
                            PROPERTIES COMPILE_OPTIONS -fnon-call-exceptions)
# A stand-in of the outside error-dialog library under its real name, in a folder of its own
# below the binaries; the tests run a child process there. Nothing links it.
add_library(QvBasicsFixture SHARED ${dir}/fixtures/ErrorDialogFixture.c)
set_target_properties(QvBasicsFixture PROPERTIES OUTPUT_NAME QvBasics80VC8 PREFIX "" SUFFIX ".dll"
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/qvbasics_fixture
  ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/qvbasics_fixture)
target_link_options(QvBasicsFixture PRIVATE -static-libgcc)
cmake_language(EVAL CODE "cmake_language(DEFER CALL add_dependencies test_foundation_log QvBasicsFixture)")

# Helpers shared by every target of the project.

# Headers CMake writes at configure time (the project's version).
set(QV_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated/include)

# Debug information of a Debug build: QV_DEBUG_INFO for the libraries, stand-ins, sample host
# and benchmarks, QV_TEST_DEBUG_INFO for the test code. "line" keeps functions and line tables,
# enough for Wine's symbolic backtraces and addr2line; "full" adds variables and types for the
# debugger (about a quarter more build time than "line"); "none" leaves it out, which makes a
# unit compile about a third faster (backtraces then name exported and global functions only).
# Tests report their failures with file and line themselves, so their code has none unless a
# test is to be debugged. DWARF 4, because Wine 8 cannot read GCC 12's default DWARF 5.
set(QV_DEBUG_INFO line CACHE STRING "Debug information of the libraries in Debug builds: line, full or none")
set(QV_TEST_DEBUG_INFO none CACHE STRING "Debug information of the test code in Debug builds: line, full or none")
set_property(CACHE QV_DEBUG_INFO QV_TEST_DEBUG_INFO PROPERTY STRINGS line full none)
# Sets the Debug flags of the calling folder and those below it; as normal variables they also
# hold in build folders whose cache still has older flags.
macro(qv_set_debug_info level)
  if("${level}" STREQUAL "full")
    set(qv_debug_flags "-g -gdwarf-4")
  elseif("${level}" STREQUAL "line")
    set(qv_debug_flags "-g1 -gdwarf-4")
  elseif("${level}" STREQUAL "none")
    set(qv_debug_flags "-g0")
  else()
    message(FATAL_ERROR "Debug information must be line, full or none, not '${level}'")
  endif()
  set(CMAKE_C_FLAGS_DEBUG "${qv_debug_flags}")
  set(CMAKE_CXX_FLAGS_DEBUG "${qv_debug_flags}")
endmacro()

# The files of each source folder are compiled together, one compiler run per folder (a "unity"
# build): parsing the Windows, framework and test headers costs far more than the project's own
# code, so this cuts the build's cost several times. Names local to a file (anonymous
# namespaces, statics, macros) must therefore be unique in its folder. A folder is the unit,
# not a count of files, so that a new file never brings two other files together.
# QV_UNITY_BUILD=OFF compiles every file on its own.
option(QV_UNITY_BUILD "Compile the files of each source folder in one compiler run" ON)
macro(qv_set_unity_build)
  set(CMAKE_UNITY_BUILD ${QV_UNITY_BUILD})
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 0)
  if(QV_UNITY_BUILD)
    # A unit includes its folder's .cpp files, which GCC then takes for headers: it would warn
    # of every test fixture in an anonymous namespace as of a header's type.
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-subobject-linkage>)
  endif()
endmacro()

# For a target whose sources span several folders: one unity unit per folder.
function(qv_unity_by_folder target)
  get_target_property(srcs ${target} SOURCES)
  foreach(src ${srcs})
    get_filename_component(dir ${src} DIRECTORY)
    file(RELATIVE_PATH group ${PROJECT_SOURCE_DIR} ${dir})
    set_source_files_properties(${src} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "${group}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
endfunction()

# The Windows libraries every module may use.
set(QV_SYSTEM_LIBS user32 gdi32 comctl32 comdlg32 advapi32 shell32 shlwapi ole32 oleaut32 uuid
    version winspool msimg32 gdiplus uxtheme)

# Copies the mingw runtime DLLs next to the binaries, once per build tree.
function(qv_copy_runtime_dlls)
  set(out ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  file(MAKE_DIRECTORY ${out})
  if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
    set(gcc_runtime libgcc_s_seh-1.dll)
  else()
    set(gcc_runtime libgcc_s_dw2-1.dll)
  endif()
  foreach(dll ${gcc_runtime} libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT EXISTS "${path}")
      find_file(path_${dll} ${dll} PATHS /usr/${TOOLCHAIN_PREFIX}/lib /usr/lib/gcc/${TOOLCHAIN_PREFIX}/12-posix NO_DEFAULT_PATH)
      set(path ${path_${dll}})
    endif()
    if(NOT EXISTS "${path}")
      message(FATAL_ERROR "mingw runtime ${dll} not found")
    endif()
    file(COPY ${path} DESTINATION ${out})
  endforeach()
endfunction()

# The number of compiler runs for the target's C++ sources: one per folder or one in all in a
# unity build, else one per file.
function(qv_compile_units target out)
  get_target_property(srcs ${target} SOURCES)
  list(FILTER srcs INCLUDE REGEX "\\.(cpp|cxx|cc)$")
  get_target_property(unity ${target} UNITY_BUILD)
  get_target_property(mode ${target} UNITY_BUILD_MODE)
  if(NOT unity)
    list(LENGTH srcs units)
  elseif(mode STREQUAL "GROUP")
    set(groups "")
    foreach(src ${srcs})
      get_source_file_property(group ${src} TARGET_DIRECTORY ${target} UNITY_GROUP)
      list(APPEND groups "${group}")
    endforeach()
    list(REMOVE_DUPLICATES groups)
    list(LENGTH groups units)
  else()
    set(units 1)
  endif()
  set(${out} ${units} PARENT_SCOPE)
endfunction()

# qv_precompile_headers(<target> [<header>...])
# Every C++ unit of the target starts from a precompiled header: the Windows headers, the
# standard library parts most units use, the framework's umbrella header where the target
# links the framework, and the given headers. A target compiled in one run gets none: it would
# parse the headers once either way, and writing and loading the header costs more.
function(qv_precompile_headers target)
  qv_compile_units(${target} units)
  if(units GREATER 1)
    qv_precompile_headers_always(${target} ${ARGN})
  endif()
endfunction()

function(qv_precompile_headers_always target)
  set(headers <windows.h> <string> <vector> ${ARGN})
  get_target_property(libs ${target} LINK_LIBRARIES)
  if(target STREQUAL "Framework" OR "Framework" IN_LIST libs)
    list(APPEND headers <framework.h>)
  endif()
  list(TRANSFORM headers REPLACE ">$" "$<ANGLE-R>")
  list(TRANSFORM headers REPLACE "^(.+)$" "$<$<COMPILE_LANGUAGE:CXX>:\\1>")
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# windres writes no dependency file: a resource script is rebuilt when any file of its folder
# (or the shared resources) changes, so scripts, headers and bitmaps it includes are tracked.
function(qv_track_resource_includes rc)
  get_filename_component(dir ${rc} DIRECTORY)
  file(GLOB_RECURSE deps CONFIGURE_DEPENDS ${dir}/* ${PROJECT_SOURCE_DIR}/resources/common/*)
  list(REMOVE_ITEM deps ${rc})
  list(APPEND deps ${QV_GENERATED_DIR}/QvVersion.h)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${deps}" INCLUDE_DIRECTORIES ${QV_GENERATED_DIR})
endfunction()

# qv_def_file(<out-var> <def>)
# The module-definition file a DLL links with. The files name the 32-bit stdcall symbols
# (Name@4); a 64-bit build has no decorations, so it links with a copy that has them removed.
function(qv_def_file out def)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(${out} ${def} PARENT_SCOPE)
    return()
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${def})
  file(READ ${def} text)
  string(REGEX REPLACE "@[0-9]+" "" text "${text}")
  get_filename_component(name ${def} NAME)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/undecorated/${name})
  # Written only when its text changes, so a new configure relinks nothing.
  set(old "")
  if(EXISTS ${copy})
    file(READ ${copy} old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE ${copy} "${text}")
  endif()
  set(${out} ${copy} PARENT_SCOPE)
endfunction()

# qv_add_library(<name> SOURCES_GLOB <globs...> [RC <file>] [DEF <file>] [DEFINE <macro>] [LIBS <targets...>])
# A project DLL built from every file the globs match, so new files need no edit here.
function(qv_add_library name)
  cmake_parse_arguments(A "" "RC;DEF;DEFINE" "SOURCES_GLOB;LIBS;INCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${A_SOURCES_GLOB})
  if(A_DEF)
    qv_def_file(A_DEF ${A_DEF})
  endif()
  add_library(${name} SHARED ${srcs} ${A_RC} ${A_DEF})
  if(A_RC)
    qv_track_resource_includes(${A_RC})
  endif()
  if(A_DEFINE)
    target_compile_definitions(${name} PRIVATE ${A_DEFINE})
  endif()
  if(A_INCLUDE)
    target_include_directories(${name} PUBLIC ${A_INCLUDE})
  endif()
  target_link_libraries(${name} PUBLIC ${A_LIBS} ${QV_SYSTEM_LIBS})
  # Processor faults in every project library can be turned into C++ exceptions for threads
  # that ask (foundation/trace/QvSeTranslation): only code built so can unwind from a faulting instruction.
  target_compile_options(${name} PRIVATE -fnon-call-exceptions)
  target_compile_definitions(${name} PRIVATE QV_NON_CALL_EXCEPTIONS)
  if(A_DEF)
    target_link_options(${name} PRIVATE -Wl,--enable-stdcall-fixup)
  endif()
  # Release builds ship the DLLs without their symbol tables and debug sections (smaller files
  # that load faster); Debug builds keep them for backtraces and the debugger.
  target_link_options(${name} PRIVATE $<$<CONFIG:Release,MinSizeRel>:-s>)
  qv_unity_by_folder(${name})
  qv_precompile_headers(${name})
endfunction()

# The test executables that use the framework have the same flags, so they share one precompiled
# header (the first such executable builds it); a header of 200 MB per executable would cost
# more than it saves.
function(qv_test_precompile_headers name libs)
  if(NOT "Framework" IN_LIST libs)
    qv_precompile_headers(${name} <gtest/gtest.h>)
    return()
  endif()
  get_property(owner GLOBAL PROPERTY QV_TEST_PCH_OWNER)
  if(owner)
    target_precompile_headers(${name} REUSE_FROM ${owner})
  else()
    qv_precompile_headers_always(${name} <gtest/gtest.h>)
    set_property(GLOBAL PROPERTY QV_TEST_PCH_OWNER ${name})
  endif()
endfunction()

# qv_add_test_dir(<name> <dir> [LIBS <targets...>] [OWN_MAIN] [SHARDS <n> | PER_TEST | ONE_PROCESS])
# (fixture sources live in <dir>/fixtures/, built by <dir>/fixtures.cmake)
# One GoogleTest executable from every .cpp and .rc in <dir>, run as <n> shards (1 unless
# given); with PER_TEST each test runs in a process of its own (tests of what a process does
# first); with ONE_PROCESS all its tests run in one process, as the CTest <name> (tests that
# check the results of one long run, which the suite makes once).
function(qv_add_test_dir name dir)
  cmake_parse_arguments(T "OWN_MAIN;PER_TEST;ONE_PROCESS" "SHARDS" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.rc)
  if(NOT srcs)
    return()
  endif()
  # A folder may add fixture targets (test DLLs, generated files) in fixtures.cmake,
  # which sets QV_TEST_EXTRA_LIBS for what the test executable links.
  set(QV_TEST_EXTRA_LIBS "")
  if(EXISTS ${dir}/fixtures.cmake)
    include(${dir}/fixtures.cmake)
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${dir})
  target_link_libraries(${name} PRIVATE ${T_LIBS} ${QV_TEST_EXTRA_LIBS} TestSupport gmock gtest)
  add_dependencies(${name} IsolatedRun)
  if(NOT T_OWN_MAIN)
    target_link_libraries(${name} PRIVATE gtest_main)
  endif()
  qv_test_precompile_headers(${name} "${T_LIBS}")
  if(T_PER_TEST)
    gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      NO_PRETTY_VALUES
      DISCOVERY_TIMEOUT 60
      WORKING_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
      PROPERTIES TIMEOUT 300 ENVIRONMENT "QV_TEST_DATA=${dir}")
  elseif(T_ONE_PROCESS)
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
    set_tests_properties(${name} PROPERTIES TIMEOUT 600 ENVIRONMENT "QV_TEST_DATA=${dir};QV_RUN_LIMIT=585")
  else()
    if(NOT T_SHARDS)
      set(T_SHARDS 1)
    endif()
    qv_add_test_shards(${name} ${dir} ${T_SHARDS})
  endif()
endfunction()

# A test executable runs as <count> Wine processes (GoogleTest's sharding), each running its
# share of the tests in order, as the CTests <name>/0 ... Starting a Wine process that loads the
# project's DLLs costs a few CPU seconds, more than most tests: an executable gets about one
# shard per ten seconds its tests take in one process, so that long ones do not hold up the end
# of a run on many cores.
function(qv_add_test_shards name dir count)
  math(EXPR last "${count} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${name}/${shard} COMMAND ${name}
             WORKING_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
    # A shard of a test executable that opens hundreds of windows can take minutes on a
    # loaded two-core machine.
    set_tests_properties(${name}/${shard} PROPERTIES TIMEOUT 600 ENVIRONMENT
      "QV_TEST_DATA=${dir};QV_RUN_LIMIT=585;GTEST_TOTAL_SHARDS=${count};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()

# The style-attribute language of the round-corner frame: the ANTLR 2.7 C++ runtime, built from the
# upstream tarball of Debian's antlr source package as a static library inside QvTool, and the lexer
# and parser generated from StyleAttr.g by the antlr tool at build time. Nothing of either is kept
# in the checkout: the tarball goes to the build folder's cache, the generated files next to it.
#
# The runtime's classes are exported from QvTool (as the generated classes are), so that tests can
# drive the lexer and parser directly; targets that do so link StyleAttrGrammar.

set(antlr_cache ${CMAKE_BINARY_DIR}/third_party/cache)
set(antlr_root ${CMAKE_BINARY_DIR}/third_party/antlr)
set(antlr_cpp ${antlr_root}/lib/cpp)

# Edits of the upstream files, made on every fresh extraction (raise the stamp's number when
# they change).
function(antlr_edit file from to)
  file(READ ${antlr_cpp}/${file} text)
  string(FIND "${text}" "${from}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "ANTLR sources: ${file} does not hold the expected text")
  endif()
  string(REPLACE "${from}" "${to}" text "${text}")
  file(WRITE ${antlr_cpp}/${file} "${text}")
endfunction()

set(antlr_stamp ${antlr_root}/.prepared-2)
if(NOT EXISTS ${antlr_stamp})
  execute_process(COMMAND ${PROJECT_SOURCE_DIR}/tools/debian-source.sh antlr ${antlr_cache}
                  OUTPUT_VARIABLE antlr_tarball OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE antlr_fetch)
  if(NOT antlr_fetch EQUAL 0)
    message(FATAL_ERROR "ANTLR sources not available: run tools/setup.sh")
  endif()
  file(REMOVE_RECURSE ${antlr_root} ${antlr_root}.tmp)
  file(ARCHIVE_EXTRACT INPUT ${antlr_tarball} DESTINATION ${antlr_root}.tmp PATTERNS "*/lib/cpp/*")
  file(GLOB antlr_top ${antlr_root}.tmp/*)
  file(RENAME ${antlr_top} ${antlr_root})
  file(REMOVE_RECURSE ${antlr_root}.tmp)

  # GCC 12 no longer pulls these in through <map> and <cctype>.
  antlr_edit(antlr/CharScanner.hpp "#include <map>\n"
             "#include <map>\n#include <cstdio>\n#include <cstring>\n#include <strings.h>\n")
  # The build chooses the export attribute of the runtime's classes ...
  antlr_edit(antlr/config.hpp "#define ANTLR_API\n" "#ifndef ANTLR_API\n#define ANTLR_API\n#endif\n")
  # ... exports the parser's debug switch, which its inline functions read, ...
  antlr_edit(antlr/Parser.hpp "extern bool DEBUG_PARSER;" "extern ANTLR_API bool DEBUG_PARSER;")
  # ... and gives an exported constant the external linkage GCC needs for it.
  antlr_edit(src/BaseAST.cpp "#else\nANTLR_API AST* const nullASTptr" "#else\nextern ANTLR_API AST* const nullASTptr")
  file(TOUCH ${antlr_stamp})
endif()

file(GLOB antlr_sources ${antlr_cpp}/src/*.cpp)
list(FILTER antlr_sources EXCLUDE REGEX "/dll\\.cpp$")
add_library(antlr2 STATIC ${antlr_sources})
target_include_directories(antlr2 SYSTEM PUBLIC ${antlr_cpp})
target_compile_definitions(antlr2 PRIVATE "ANTLR_API=__declspec(dllexport)")
# Built into QvTool, so as QvTool is: faults in it can be translated (foundation/trace/QvSeTranslation).
# Third-party code: built once per build folder, without debug information, file by file.
target_compile_options(antlr2 PRIVATE -w -fnon-call-exceptions -g0)
set_target_properties(antlr2 PROPERTIES UNITY_BUILD OFF)

# The generated lexer and parser.
find_package(Java COMPONENTS Runtime REQUIRED)
find_file(ANTLR_JAR antlr.jar PATHS /usr/share/java NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(grammar ${CMAKE_CURRENT_LIST_DIR}/StyleAttr.g)
set(generated_dir ${CMAKE_BINARY_DIR}/generated/styleattr)
set(generated
    ${generated_dir}/StyleAttrLexer.cpp ${generated_dir}/StyleAttrLexer.hpp
    ${generated_dir}/StyleAttrParser.cpp ${generated_dir}/StyleAttrParser.hpp
    ${generated_dir}/StyleAttrTokenTypes.hpp ${generated_dir}/StyleAttrLexerTokenTypes.hpp)
add_custom_command(OUTPUT ${generated}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${generated_dir}
                   COMMAND ${Java_JAVA_EXECUTABLE} -cp ${ANTLR_JAR} antlr.Tool -o ${generated_dir} ${grammar}
                   DEPENDS ${grammar}
                   COMMENT "Generating the style-attribute lexer and parser")
add_custom_target(StyleAttrGenerated DEPENDS ${generated})

target_sources(QvTool PRIVATE ${generated_dir}/StyleAttrLexer.cpp ${generated_dir}/StyleAttrParser.cpp)
set_source_files_properties(${generated_dir}/StyleAttrLexer.cpp ${generated_dir}/StyleAttrParser.cpp
                            PROPERTIES COMPILE_OPTIONS "-Wno-unused-variable;-Wno-unused-but-set-variable")
target_include_directories(QvTool PRIVATE ${generated_dir})
target_compile_definitions(QvTool PRIVATE "ANTLR_API=__declspec(dllexport)")
target_link_libraries(QvTool PRIVATE antlr2)

# For users of the generated classes outside QvTool (tests): headers and imported runtime.
add_library(StyleAttrGrammar INTERFACE)
add_dependencies(StyleAttrGrammar StyleAttrGenerated)
target_include_directories(StyleAttrGrammar SYSTEM INTERFACE ${generated_dir} ${antlr_cpp})
target_compile_definitions(StyleAttrGrammar INTERFACE "ANTLR_API=__declspec(dllimport)")

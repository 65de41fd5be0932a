# The stand-in tests register and create the bank-code and account stand-ins, built next to them,
# and check the bank-code answers against the installed bank-code file, whose path a generated
# header names (as Wine sees it).
set(standins_generated ${CMAKE_CURRENT_BINARY_DIR}/${name}_generated)
# file(CONFIGURE) leaves the header untouched when its text is unchanged, so a new configure
# does not rebuild the tests.
file(CONFIGURE OUTPUT ${standins_generated}/InstalledBankCodeFile.h
  CONTENT "#define QV_BANKCODE_FILE \"Z:${QV_BANKCODE_FILE}\"\n" @ONLY)
cmake_language(EVAL CODE "cmake_language(DEFER CALL add_dependencies ${name} BankCodeStandin AccountsStandin)")
cmake_language(EVAL CODE "cmake_language(DEFER CALL target_include_directories ${name} PRIVATE
  ${standins_generated} ${PROJECT_SOURCE_DIR}/payment/engine/online)")

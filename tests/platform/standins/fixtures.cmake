# The stand-in tests register and create the bank-code and account stand-ins, built next to them,
# and check the bank-code answers against the installed bank-code file, whose path a generated
# header names (as Wine sees it).
set(standins_generated ${CMAKE_CURRENT_BINARY_DIR}/${name}_generated)
file(WRITE ${standins_generated}/InstalledBankCodeFile.h "#define QV_BANKCODE_FILE \"Z:${QV_BANKCODE_FILE}\"\n")
cmake_language(EVAL CODE "cmake_language(DEFER CALL add_dependencies ${name} BankCodeStandin AccountsStandin)")
cmake_language(EVAL CODE "cmake_language(DEFER CALL target_include_directories ${name} PRIVATE
  ${standins_generated} ${PROJECT_SOURCE_DIR}/payment/engine/online)")

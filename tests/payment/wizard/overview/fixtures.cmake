# The overview tests host the bank-code lookup and account-manager stand-ins, load the PDF
# driver stand-in (cdintf.dll) and print on the printer stand-ins; all built next to them.
cmake_language(EVAL CODE "cmake_language(DEFER CALL add_dependencies ${name} BankCodeStandin AccountsStandin PdfStandin)")
cmake_language(EVAL CODE "cmake_language(DEFER CALL target_include_directories ${name} PRIVATE
  ${PROJECT_SOURCE_DIR}/payment/engine/online)")

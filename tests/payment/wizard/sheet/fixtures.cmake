# The account checks drive the accounts and online-banking stand-ins, built next to the tests.
cmake_language(EVAL CODE "cmake_language(DEFER CALL add_dependencies ${name} AccountsStandin OnlineStandin)")

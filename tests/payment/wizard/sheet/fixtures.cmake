# The account checks and the run results drive the accounts, online-banking and StarMoney
# stand-ins, built next to the tests.
cmake_language(EVAL CODE "cmake_language(DEFER CALL add_dependencies ${name} AccountsStandin OnlineStandin StarMoneyStandin)")

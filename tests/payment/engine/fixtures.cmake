# The StarMoney tests drive the bridge stand-in, which must be built next to them.
cmake_language(EVAL CODE "cmake_language(DEFER CALL add_dependencies ${name} StarMoneyStandin)")

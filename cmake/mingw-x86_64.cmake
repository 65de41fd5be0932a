# Cross toolchain: 64-bit Windows with mingw-w64 (posix threads), ANSI build. For machines whose
# kernel runs no 32-bit programs, where the tests run the 64-bit build under Wine's 64-bit loader.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TOOLCHAIN_PREFIX x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)

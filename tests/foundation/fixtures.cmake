# A test library with a known version resource for the module version queries.
add_library(QvVersionFixture SHARED ${dir}/fixtures/versioned.cpp ${dir}/fixtures/versioned.rc)
set(QV_TEST_EXTRA_LIBS QvVersionFixture)
# The program the shell starts for the address scheme the web menu tests register; it writes
# the address it was given into a file.
add_executable(QvOpenRecorder ${dir}/fixtures/openrecorder.cpp)

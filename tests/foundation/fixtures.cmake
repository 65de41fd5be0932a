# A test library with a known version resource for the module version queries.
add_library(QvVersionFixture SHARED ${dir}/fixtures/versioned.cpp ${dir}/fixtures/versioned.rc)
set(QV_TEST_EXTRA_LIBS QvVersionFixture)

// A test that starts its own or another test executable as a child, filtered to one test:
// the child must run that test whatever share of the tests its parent was given.
#pragma once
#include <windows.h>

// Removes the shard variables from this process's environment (the parent has already
// taken its share when a test runs), so children started afterwards run unsharded.
inline void ForgetTestSharding()
{
    ::SetEnvironmentVariableA("GTEST_TOTAL_SHARDS", NULL);
    ::SetEnvironmentVariableA("GTEST_SHARD_INDEX", NULL);
}

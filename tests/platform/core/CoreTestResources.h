#pragma once
// String ids of the core test executable's own string table.
#define IDS_CORE_TEST_PLAIN 3001
#define IDS_CORE_TEST_UMLAUT 3002
#define IDS_CORE_TEST_FORMAT1 3003
#define IDS_CORE_TEST_FORMAT2 3004
#define IDS_CORE_TEST_PRINTF 3005
// Present only in the extension library fixture; the second in the same block of 16 as
// the executable's strings above.
#define IDS_CORE_EXT_ONLY 3101
#define IDS_CORE_EXT_SHARED_BLOCK 3006

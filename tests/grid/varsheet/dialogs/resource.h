#pragma once
// Names of the test's column definitions (string ids).
#define IDS_VSS_NAME_FIRST 600
// Names of the 70-definition table: 700 + the definition number.
#define IDS_VSS_WIDE_FIRST 700

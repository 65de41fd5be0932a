#pragma once
// Names of the test's column definitions (string ids).
#define IDS_VSS_NAME_FIRST 600

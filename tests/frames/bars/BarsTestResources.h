#pragma once
// Resource ids of the bar tests.
#define IDB_BAR_TOOLS 400
#define ID_BAR_FIRST 410
#define ID_BAR_SECOND 411

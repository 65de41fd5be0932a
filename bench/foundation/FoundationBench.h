#pragma once
// Shared by the foundation's benchmark figures: the application object and timing.
#include "framework.h"
#include "foundation/app/QVAPPBAS.h"

CQVAppBase& BenchApp();
double BenchMilliseconds(LARGE_INTEGER start, LARGE_INTEGER end);
LARGE_INTEGER BenchNow();
// The number-list calls against the registry (ProfileListBench.cpp); false on a wrong result.
bool MeasureProfileLists();
// The INI profile against the system's INI functions (IniProfileBench.cpp); false on a wrong result.
bool MeasureIniProfile();

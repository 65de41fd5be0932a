#pragma once
// Shared by the grid's benchmark figures: timing, and rows of 20 columns of mixed cells
// (5 text, 5 long, 5 double, 5 date).
#include "framework.h"
#include "grid/sheet/QorSheet.h"

const long kBenchCols = 20;

double BenchMilliseconds(LARGE_INTEGER start, LARGE_INTEGER end);
LARGE_INTEGER BenchNow();
void FormatBenchColumns(CQorSheet& sheet);
void FillBenchRow(CQorSheet& sheet, long row);
// The paging figures (GridPagingBench.cpp).
void MeasurePaging();
// The search figures (FilterSearchBench.cpp).
void MeasureFilterSearch(long rows);
// The zebra figures (GridZebraBench.cpp).
void MeasureZebra(long rows);
// The figures of grids that are shown, with their targets (GridSpeedBench.cpp).
void MeasureSpeed();
// InsertRow into the configurable sheet of a host's set-up (GridHostSheetBench.cpp).
void MeasureHostSheet();
// The sizes of the loaded DLLs and the start-up time of a process (GridStartupBench.cpp).
void MeasureStartup();

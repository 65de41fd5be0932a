#pragma once
// Export of a list-view control's columns and items into a new workbook of the spreadsheet
// program or into the grid's XML export document.
#include "framework.h"
#include "qvtool_export.h"

// 0 when the workbook was filled; -1 for a null list, when Excel cannot be started or an OLE
// error stopped the steps.
QVTOOL_API short ListCtrlToExcel(CListCtrl* list, const char* title);
// 0 and the document as a new IUnknown reference in *document (the caller releases it);
// -1 on failure.
QVTOOL_API short ListCtrlToXML(CListCtrl* list, const char* title, const char* fontName, long fontSize,
                               IUnknown** document);

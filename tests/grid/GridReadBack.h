#pragma once
// What grid tests read back: a cell's text, the texts painted, the selected items, and a sort
// callback.
#include <string>
#include <vector>
#include "MetafilePages.h"
#include "grid/sheet/QorSheet.h"

inline std::string CellText(CQorSheet& sheet, long col, long row)
{
    CString text;
    sheet.bGetCellText(col, row, text);
    return std::string((const char*)text);
}

// The texts the sheet paints over its client area (with their reference points in client
// coordinates), recorded on an enhanced metafile.
inline RecordedPage PaintedTexts(CQorSheet& sheet)
{
    CRect client;
    ::GetClientRect(sheet.m_hWnd, &client);
    HDC dc = ::CreateEnhMetaFileA(NULL, NULL, NULL, NULL);
    sheet.OnDraw(CDC::FromHandle(dc), client);
    HENHMETAFILE metafile = ::CloseEnhMetaFile(dc);
    RecordedPage page = ReadRecordedPage(metafile);
    ::DeleteEnhMetaFile(metafile);
    return page;
}

// The selected items as vGetSelItems writes them; a sentinel behind the count catches a write
// past it.
inline std::vector<long> SelectedItems(CQorSheet& sheet)
{
    std::vector<long> items(sheet.lGetSelCount() + 1, -99);
    sheet.vGetSelItems(items.data());
    items.pop_back();
    return items;
}

// A column sort callback: shorter texts first.
inline int ByTextLength(CQorSheet*, long, CString a, CString b)
{
    return a.GetLength() - b.GetLength();
}

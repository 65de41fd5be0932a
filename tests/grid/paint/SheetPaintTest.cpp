// Painting the grid into a memory canvas and reading chosen pixels at the computed cell
// rectangles: backgrounds, grid lines, header faces and the sort arrow, check boxes,
// drop-down buttons, texts and their alignment, push buttons, bitmaps, zebra stripes, the
// selection by inversion and the list-box colours, and the three looks.
#include "../GridTestHost.h"
#include "PixelCanvas.h"
#include "QvUISettingsApi.h"
#include "foundation/app/QvToolLib.h"
#include <cstdlib>

namespace {
const int kCol = 120;
const int kRow = 24;
const COLORREF kRed = RGB(220, 0, 0);

// The grid with the input state that painting reads open to the tests.
class PaintSheet : public CQorSheet {
public:
    using CQorSheet::m_bGreyOnLostFocus;
    using CQorSheet::m_bHasFocus;
    using CQorSheet::m_bLastSortAscending;
    using CQorSheet::m_iClickSelect;
    using CQorSheet::m_iListBoxMode;
    using CQorSheet::m_lCursorCol;
    using CQorSheet::m_bound;
    using CQorSheet::m_lSelExtentCol;
    using CQorSheet::m_lSelExtentRow;
    using CQorSheet::m_rowData;

    void vOwnerDrawn(long row, long col) { drawn.push_back({row, col}); }
    struct Call {
        long row, col;
    };
    std::vector<Call> drawn;
    void OwnerDraw(long row, long col, CDC* pDC, CRect rect) override
    {
        vOwnerDrawn(row, col);
        HBRUSH brush = ::CreateSolidBrush(RGB(0, 0, 200));
        ::FillRect(pDC->GetSafeHdc(), &rect, brush);
        ::DeleteObject(brush);
    }
};

class SheetPaint : public GridTestHost {
protected:
    void SetUp() override
    {
        GridTestHost::SetUp();
        CreateGrid(sheet, 600, 300);
        sheet.vSetMaxColRow(4, 8);
        sheet.m_iClickSelect = 0;
    }
    // Paints the whole client area into a fresh canvas.
    void Paint()
    {
        canvas.reset(new PixelCanvas(600, 300, RGB(1, 2, 3)));
        sheet.OnDraw(CDC::FromHandle(canvas->dc()), CRect(0, 0, 600, 300));
    }
    CRect Cell(long col, long row)
    {
        CRect rect;
        sheet.vGetCellRect(col, row, rect);
        return rect;
    }
    // A pixel well inside the cell, away from text, lines and buttons.
    COLORREF Inside(long col, long row)
    {
        CRect rect = Cell(col, row);
        return canvas->at(rect.left + 3, rect.top + 3);
    }
    int CountIn(COLORREF colour, const CRect& rect) { return canvas->Count(colour, &rect); }
    PaintSheet sheet;
    std::unique_ptr<PixelCanvas> canvas;
};

COLORREF Sys(int index)
{
    return ::GetSysColor(index) & 0xFFFFFF;
}

// The pixels of a library bitmap.
std::vector<COLORREF> BitmapPixels(UINT id, SIZE& size)
{
    HBITMAP bitmap = ::LoadBitmapA(GetQvToolDll(), MAKEINTRESOURCEA(id));
    BITMAP info = {};
    ::GetObjectA(bitmap, sizeof info, &info);
    size.cx = info.bmWidth;
    size.cy = info.bmHeight;
    HDC dc = ::CreateCompatibleDC(NULL);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            pixels.push_back(::GetPixel(dc, x, y));
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    ::DeleteObject(bitmap);
    return pixels;
}
}

TEST_F(SheetPaint, ClassicCellsHaveTheirBackgroundsLinesAndRaisedHeaders)
{
    Paint();
    CRect data = Cell(1, 1);
    ASSERT_EQ(CRect(kCol, kRow, 2 * kCol, 2 * kRow), data);
    EXPECT_EQ(Sys(COLOR_WINDOW), Inside(1, 1));
    EXPECT_EQ(RGB(128, 128, 128), canvas->at(data.right - 1, data.top + 5));
    EXPECT_EQ(RGB(128, 128, 128), canvas->at(data.left + 5, data.bottom - 1));
    CRect header = Cell(1, 0);
    EXPECT_EQ(RGB(255, 255, 255), canvas->at(header.left, header.top + 5));
    EXPECT_EQ(RGB(255, 255, 255), canvas->at(header.left + 5, header.top));
    EXPECT_EQ(Sys(COLOR_BTNSHADOW), canvas->at(header.right - 2, header.top + 5));
    EXPECT_EQ(RGB(0, 0, 0), canvas->at(header.right - 1, header.top + 5));
    EXPECT_EQ(Sys(COLOR_BTNFACE), canvas->at(header.left + 3, header.top + 3));

    sheet.vShowGrid(4);
    sheet.vSetGridColor(RGB(0, 128, 0));
    Paint();
    EXPECT_EQ(Sys(COLOR_WINDOW), canvas->at(data.right - 1, data.top + 5));
    EXPECT_EQ(RGB(0, 128, 0), canvas->at(data.left + 5, data.bottom - 1));
    EXPECT_EQ(RGB(1, 2, 3), canvas->at(599, 299)) << "nothing outside the cells";
}

TEST_F(SheetPaint, ReadOnlyCellsTakeTheNonEditableBackground)
{
    sheet.vSetColorNonEditBkGnd(RGB(250, 240, 200));
    sheet.vAllowEdit(1, 1, 1);
    sheet.vSetColor(3, 1, RGB(200, 220, 255), -1);
    Paint();
    EXPECT_EQ(Sys(COLOR_WINDOW), Inside(1, 1));
    EXPECT_EQ(RGB(250, 240, 200), Inside(2, 1));
    EXPECT_EQ(RGB(200, 220, 255), Inside(3, 1));
}

TEST_F(SheetPaint, CheckCellsShowTheBitmapOfTheirValue)
{
    sheet.vSetCheckFormat(1, -2, SS_ALIGN_LEFT);
    sheet.vAllowEdit(1, -2, 1);
    sheet.vSetCheckData(1, 1, 1);
    sheet.vSetCheckData(1, 2, 0);
    sheet.vSetCheckData(1, 3, 5);   // row 4 stays missing
    Paint();
    struct Case {
        long row;
        UINT bitmap;
    };
    const Case cases[] = {{1, 16004}, {2, 16005}, {3, 16006}, {4, 16005}};
    for (const Case& c : cases) {
        SIZE size;
        std::vector<COLORREF> pixels = BitmapPixels(c.bitmap, size);
        CRect rect = Cell(1, c.row);
        int top = rect.top + (rect.Height() - 1 - size.cy) / 2;
        int left = rect.left + 1;
        int same = 0;
        for (int y = 0; y < size.cy; ++y)
            for (int x = 0; x < size.cx; ++x)
                same += canvas->at(left + x, top + y) == (pixels[y * size.cx + x] & 0xFFFFFF);
        EXPECT_EQ(size.cx * size.cy, same) << "Zeile " << c.row;
    }
}

TEST_F(SheetPaint, ReadOnlyCheckBoxesLetTheBackgroundThroughTheirWhite)
{
    sheet.vSetCheckFormat(1, 1, SS_ALIGN_CENTER);
    sheet.vSetColor(1, 1, RGB(200, 220, 255), -1);
    sheet.vSetCheckData(1, 1, 1);
    Paint();
    CRect rect = Cell(1, 1);
    EXPECT_EQ(0, CountIn(RGB(255, 255, 255), rect));
    EXPECT_GT(CountIn(RGB(200, 220, 255), rect), 0);
    sheet.vAllowEdit(1, 1, 1);
    Paint();
    EXPECT_GT(CountIn(RGB(255, 255, 255), rect), 0);
}

TEST_F(SheetPaint, TextsFollowTheirAlignmentAndMissingCellsShowNothing)
{
    sheet.vSetStringFormat(1, 1, 20, SS_ALIGN_LEFT);
    sheet.vSetStringData(1, 1, "Meier");
    sheet.vSetLongData(2, 1, 4711);
    sheet.vSetDoubleFormat(3, 1, 2, SS_ALIGN_CENTER);
    sheet.vSetDoubleData(3, 1, 1234.5);
    sheet.vSetColor(-2, 1, -1, kRed);
    Paint();
    auto half = [&](long col, bool left) {
        CRect rect = Cell(col, 1);
        return left ? CRect(rect.left, rect.top, rect.CenterPoint().x - 32, rect.bottom)
                    : CRect(rect.CenterPoint().x + 32, rect.top, rect.right, rect.bottom);
    };
    EXPECT_GT(CountIn(kRed, half(1, true)), 0);
    EXPECT_EQ(0, CountIn(kRed, half(1, false)));
    EXPECT_EQ(0, CountIn(kRed, half(2, true)));
    EXPECT_GT(CountIn(kRed, half(2, false)), 0);
    EXPECT_EQ(0, CountIn(kRed, half(3, true)));
    EXPECT_EQ(0, CountIn(kRed, half(3, false)));
    EXPECT_GT(CountIn(kRed, Cell(3, 1)), 0);
    EXPECT_EQ(0, CountIn(kRed, Cell(4, 1)));
}

// Every one-line text stands in the middle of its row, whatever its type and alignment: a
// label-list cell like the text and number cells beside it.
TEST_F(SheetPaint, OneLineTextsAreCentredVerticallyInTallRows)
{
    short list = sheet.iNewLabelList(0);
    sheet.vAddLabelToList(list, "gebucht", 1);
    struct Case {
        const char* label;
        long col;
        short align;
        bool isList;
    };
    const Case cases[] = {
        {"Text links", 1, SS_ALIGN_LEFT, false},
        {"Liste links", 2, SS_ALIGN_LEFT, true},
        {"Liste zentriert", 3, SS_ALIGN_CENTER, true},
        {"Liste rechts", 4, SS_ALIGN_RIGHT, true},
    };
    sheet.vSetRowHeightInPixels(1, 40);
    for (const Case& c : cases) {
        if (c.isList) {
            sheet.vSetListFormat(c.col, 1, list, c.align);
            sheet.vSetListData(c.col, 1, 1);
        } else {
            sheet.vSetStringFormat(c.col, 1, 20, c.align);
            sheet.vSetStringData(c.col, 1, "gebucht");
        }
    }
    sheet.vSetColor(-2, 1, -1, kRed);
    Paint();
    for (const Case& c : cases) {
        CRect rect = Cell(c.col, 1);
        int top = -1, bottom = -1;
        for (int y = rect.top; y < rect.bottom; ++y) {
            CRect line(rect.left, y, rect.right, y + 1);
            if (CountIn(kRed, line) > 0) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
        }
        ASSERT_GE(top, 0) << c.label;
        int above = top - rect.top, below = rect.bottom - 1 - bottom;
        EXPECT_LE(std::abs(above - below), 6) << c.label << ": " << above << " pixels above the text, " << below
                                              << " below";
    }
}

TEST_F(SheetPaint, ListCellsHaveADropDownButtonWithTheArrow)
{
    short list = sheet.iNewLabelList(0);
    sheet.vAddLabelToList(list, "Bar", 1);
    sheet.vSetListFormat(2, 1, list, SS_ALIGN_LEFT);
    sheet.vSetListData(2, 1, 1);
    Paint();
    CRect rect = Cell(2, 1);
    CRect button(rect.right - 1 - 14, rect.top, rect.right - 1, rect.bottom - 1);
    EXPECT_EQ(Sys(COLOR_BTNFACE), canvas->at(button.left + 2, button.top + 3));
    EXPECT_EQ(RGB(255, 255, 255), canvas->at(button.left, button.top + 3));
    EXPECT_EQ(RGB(0, 0, 0), canvas->at(button.CenterPoint().x, button.top + (button.Height() - 3) / 2));
}

// The settings title button: a face of the caption's size on the transparent magenta, with
// dark ink; the hot face puts it on a white field with an outline.
TEST_F(SheetPaint, TheSettingsTitleButtonHasAFaceOnTheTransparentKey)
{
    const COLORREF magenta = RGB(255, 0, 255), white = RGB(255, 255, 255);
    struct Case {
        UINT id;
        bool hot;
    };
    for (const Case& c : {Case{16007, false}, Case{16010, true}}) {
        SIZE size = {};
        std::vector<COLORREF> pixels = BitmapPixels(c.id, size);
        ASSERT_EQ(94, size.cx) << c.id;
        ASSERT_EQ(18, size.cy) << c.id;
        auto at = [&](int x, int y) { return pixels[y * size.cx + x]; };
        EXPECT_EQ(magenta, at(0, 0)) << c.id << ": the corners let the caption through";
        EXPECT_EQ(magenta, at(93, 17)) << c.id;
        int ink = 0, field = 0, key = 0;
        for (COLORREF p : pixels) {
            if (p == magenta)
                ++key;
            else if (p == white)
                ++field;
            else if (GetRValue(p) < 100 && GetGValue(p) < 100 && GetBValue(p) < 140)
                ++ink;
        }
        EXPECT_GT(ink, 150) << c.id << ": a gear and a word, not a few strokes";
        if (c.hot) {
            EXPECT_GT(field, 94 * 18 / 2) << c.id;
            EXPECT_EQ(4, key) << c.id << ": only the rounded corners are transparent";
        } else {
            EXPECT_EQ(0, field) << c.id;
            EXPECT_EQ(94 * 18, key + ink) << c.id << ": ink on the transparent key only";
        }
    }
}

TEST_F(SheetPaint, ADisabledPushButtonShowsEmbossedText)
{
    sheet.vSetStringFormat(1, 1, 20, SS_ALIGN_CENTER);
    sheet.vSetStringData(1, 1, "Zahlen");
    sheet.vSetColor(1, 1, Sys(COLOR_BTNFACE), RGB(0, 0, 0));
    sheet.vSetPushButton(1, 1, 300, 1, NULL, 2, 2, 0);
    CRect rect = Cell(1, 1);
    CRect text(rect.left + 4, rect.top + 4, rect.right - 4, rect.bottom - 4);
    Paint();
    EXPECT_GT(CountIn(RGB(0, 0, 0), text), 0);
    EXPECT_EQ(0, CountIn(Sys(COLOR_BTNSHADOW), text));
    EXPECT_EQ(RGB(255, 255, 255), canvas->at(rect.left, rect.top + 5)) << "raised";
    sheet.vEnablePushButton(1, 1, 0);
    Paint();
    EXPECT_EQ(0, CountIn(RGB(0, 0, 0), text));
    EXPECT_GT(CountIn(Sys(COLOR_BTNSHADOW), text), 0);
    sheet.vEnablePushButton(1, 1, 1);
    Paint();
    EXPECT_GT(CountIn(RGB(0, 0, 0), text), 0);
    EXPECT_EQ(0, CountIn(Sys(COLOR_BTNSHADOW), text));
}

TEST_F(SheetPaint, APressedSortHeaderShowsReversedEdgesAndItsArrow)
{
    sheet.m_bLastSortAscending = 1;
    sheet.vDepressColHeader(2);
    EXPECT_EQ(2, sheet.lGetDepressedCol());
    Paint();
    CRect header = Cell(2, 0);
    EXPECT_EQ(Sys(COLOR_BTNSHADOW), canvas->at(header.left, header.top + 5));
    EXPECT_EQ(RGB(255, 255, 255), canvas->at(header.right - 2, header.top + 5));
    CRect arrow(header.right - 1 - 4 - 7, header.top, header.right - 1 - 4, header.bottom);
    int ascending = CountIn(RGB(64, 64, 64), arrow);
    EXPECT_GT(ascending, 0);
    EXPECT_EQ(0, CountIn(RGB(255, 0, 255), arrow));
    EXPECT_EQ(0, CountIn(RGB(64, 64, 64), Cell(1, 0)));
    CRect upperHalf(arrow.left, arrow.top, arrow.right, arrow.top + 11);
    int upAscending = CountIn(RGB(64, 64, 64), upperHalf);
    sheet.m_bLastSortAscending = 0;
    Paint();
    EXPECT_NE(upAscending, CountIn(RGB(64, 64, 64), upperHalf));
}

TEST_F(SheetPaint, CellModeSelectionIsInvertedAroundAnUninvertedCursor)
{
    sheet.m_iClickSelect = 1;
    sheet.m_lCursorCol = sheet.m_bound.lCursor = 1;
    sheet.m_lSelExtentCol = sheet.m_lSelExtentRow = 1;
    Paint();
    EXPECT_EQ(RGB(0, 0, 0), Inside(2, 2));
    EXPECT_EQ(RGB(0, 0, 0), Inside(2, 1));
    CRect cursor = Cell(1, 1);
    EXPECT_EQ(Sys(COLOR_WINDOW), canvas->at(cursor.CenterPoint().x, cursor.CenterPoint().y));
    EXPECT_EQ(Sys(COLOR_WINDOW), Inside(3, 3));
    EXPECT_EQ(Sys(COLOR_BTNFACE), Inside(1, 0)) << "headers are never inverted";
}

// An 8 x 8 red bitmap whose top lines are the key colour magenta.
HBITMAP RedBitmap(int keyLines)
{
    HDC screen = ::GetDC(NULL);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 8, 8);
    ::ReleaseDC(NULL, screen);
    HDC dc = ::CreateCompatibleDC(NULL);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    RECT all = {0, 0, 8, 8}, key = {0, 0, 8, keyLines};
    HBRUSH red = ::CreateSolidBrush(kRed), magenta = ::CreateSolidBrush(RGB(255, 0, 255));
    ::FillRect(dc, &all, red);
    ::FillRect(dc, &key, magenta);
    ::DeleteObject(red);
    ::DeleteObject(magenta);
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    return bitmap;
}

TEST_F(SheetPaint, BitmapsOfDataCellsAreDrawnAfterTheHighlights)
{
    HBITMAP bitmap = RedBitmap(0);
    sheet.vSetPushButton(2, 2, 0, 0, bitmap, 2, 2, 0);
    sheet.m_iClickSelect = 1;
    sheet.m_lCursorCol = sheet.m_bound.lCursor = 1;
    sheet.m_lSelExtentCol = sheet.m_lSelExtentRow = 2;
    Paint();
    CRect rect = Cell(2, 2);
    EXPECT_EQ(kRed, canvas->at(rect.CenterPoint().x, rect.CenterPoint().y));
    EXPECT_EQ(RGB(0, 0, 0), Inside(2, 2));
    ::DeleteObject(bitmap);
}

// Highlights drawn outside the painting pass (the cursor moving, a selection changing) invert
// the cells and then draw their bitmaps again, so that a bitmap never shows inverted.
TEST_F(SheetPaint, HighlightsDrawnOutsidePaintingKeepTheBitmapsUninverted)
{
    HBITMAP bitmap = RedBitmap(2);   // the top two lines let the cell through
    sheet.vSetPushButton(2, 2, 0, 0, bitmap, 2, 2, 0);
    sheet.vSetPushButton(3, 3, 0, 0, bitmap, 2, 2, 0);
    sheet.m_iClickSelect = 1;
    sheet.m_lCursorCol = sheet.m_bound.lCursor = 1;
    Paint();
    CRect cell = Cell(2, 2);
    CPoint centre = cell.CenterPoint();
    // The bitmap is 8 x 8 centred in the face (the cell less its grid lines).
    int top = cell.top + (cell.Height() - 1 - 8) / 2;
    COLORREF back = canvas->at(centre.x, top);
    ASSERT_EQ(kRed, canvas->at(centre.x, top + 5));
    struct Case {
        long col1, row1, col2, row2;
        short mode;
    };
    const Case cases[] = {{2, 2, 2, 2, 1}, {1, 1, 3, 3, 1}, {2, 2, 2, 2, 2}, {2, 2, 3, 3, 3}};
    for (const Case& c : cases) {
        sheet.vXORRegionInDCRect(CDC::FromHandle(canvas->dc()), CRect(0, 0, 600, 300), c.col1, c.row1, c.col2, c.row2,
                                 c.mode);
        EXPECT_EQ(kRed, canvas->at(centre.x, top + 5)) << c.col1 << "/" << c.row1 << " Modus " << c.mode;
        if (c.mode == 1) {   // the cell itself is inverted around the bitmap, also in its key pixels
            EXPECT_EQ(~back & 0xFFFFFF, canvas->at(centre.x, top)) << c.col1 << "/" << c.row1;
        }
        sheet.vXORRegionInDCRect(CDC::FromHandle(canvas->dc()), CRect(0, 0, 600, 300), c.col1, c.row1, c.col2, c.row2,
                                 c.mode);
        EXPECT_EQ(kRed, canvas->at(centre.x, top + 5));
        EXPECT_EQ(back, canvas->at(centre.x, top));
        CRect other = Cell(3, 3);
        EXPECT_EQ(kRed, canvas->at(other.CenterPoint().x, other.top + (other.Height() - 1 - 8) / 2 + 5));
    }
    ::DeleteObject(bitmap);
}

// A right-aligned text ends three pixels inside the grid line; a last glyph that reaches past
// its advance width (the theme font's final zero on screen, any italic glyph) is drawn whole,
// not cut at the text box.
TEST_F(SheetPaint, RightAlignedTextsKeepTheLastGlyphWhole)
{
    for (UINT look : {0u, 4u}) {
        if (look)
            sheet.vSetLook(look);
        QGS_CELLFORMAT format = {};
        sheet.vGetFormat(2, 1, &format);
        HFONT original = format.hFont;
        LOGFONT lf = {};
        ::GetObjectA(original, sizeof lf, &lf);
        lf.lfItalic = TRUE;
        HFONT italic = ::CreateFontIndirectA(&lf);
        sheet.vSetFont(2, 1, italic);
        sheet.vSetDoubleFormat(2, 1, 2, SS_ALIGN_RIGHT);
        sheet.vSetDoubleData(2, 1, -765.5);
        sheet.vSetColor(2, 1, RGB(255, 255, 255), RGB(0, 0, 0));
        Paint();
        CRect cell = Cell(2, 1);
        sheet.vGetFormat(2, 1, &format);
        // The same text drawn unclipped with its end at the text box's right edge.
        PixelCanvas reference(600, 300, RGB(255, 255, 255));
        HGDIOBJ oldFont = ::SelectObject(reference.dc(), format.hFont);
        SIZE extent = {};
        ::GetTextExtentPoint32A(reference.dc(), "-765,50", 7, &extent);
        ::SetBkMode(reference.dc(), TRANSPARENT);
        ::TextOutA(reference.dc(), cell.right - 4 - extent.cx, cell.top + 2, "-765,50", 7);
        ::SelectObject(reference.dc(), oldFont);
        auto lastInk = [&](const PixelCanvas& c) {
            for (int x = cell.right - 2; x > cell.left; --x)
                for (int y = cell.top + 1; y < cell.bottom - 2; ++y)
                    if (c.at(x, y) != RGB(255, 255, 255))
                        return x;
            return -1;
        };
        int expected = lastInk(reference);
        ASSERT_GT(expected, cell.right - 10) << "Aussehen " << look;
        EXPECT_EQ(expected, lastInk(*canvas)) << "Aussehen " << look;
        sheet.vSetFont(2, 1, original);
        ::DeleteObject(italic);
    }
}

// A long sum in the theme's face made bold, right-aligned, ends inside its text box: drawn
// without its measured advances, Wine drew Tahoma Bold wider than it measured it, and the
// last digits ran under the grid line.
TEST_F(SheetPaint, ALongBoldRightAlignedTextEndsInsideItsBox)
{
    sheet.vSetLook(4);
    QGS_CELLFORMAT format = {};
    sheet.vGetFormat(2, 1, &format);
    LOGFONT lf = {};
    ::GetObjectA(format.hFont, sizeof lf, &lf);
    lf.lfWeight = FW_BOLD;
    HFONT bold = ::CreateFontIndirectA(&lf);
    sheet.vSetFont(2, 1, bold);
    sheet.vSetDoubleFormat(2, 1, 2, SS_ALIGN_RIGHT);
    sheet.vSetDoubleData(2, 1, 55131033.5);
    sheet.vSetColor(2, 1, RGB(255, 255, 255), RGB(0, 0, 0));
    Paint();
    CString text;
    sheet.bGetCellText(2, 1, text);
    ASSERT_STREQ("55.131.033,50", text);
    HGDIOBJ oldFont = ::SelectObject(canvas->dc(), bold);
    SIZE extent = {};
    ::GetTextExtentPoint32A(canvas->dc(), text, text.GetLength(), &extent);
    ::SelectObject(canvas->dc(), oldFont);
    const CRect cell = Cell(2, 1);
    const COLORREF grid = Quorvel_UI_GetColor(8003) & 0xFFFFFF;
    int first = -1, last = -1;
    for (int x = cell.left; x < cell.right; ++x)
        for (int y = cell.top + 1; y < cell.bottom - 1; ++y) {
            const COLORREF c = canvas->at(x, y);
            if (c != RGB(255, 255, 255) && c != grid) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
    ASSERT_GE(first, 0);
    EXPECT_LE(last, cell.right - 4);
    EXPECT_LE(last - first + 1, extent.cx);
    sheet.vSetFont(2, 1, format.hFont);
    ::DeleteObject(bold);
}

TEST_F(SheetPaint, ListBoxRowsTakeTheSelectionColoursOfTheLook)
{
    sheet.m_iClickSelect = 3;
    sheet.m_iListBoxMode = 1;
    sheet.m_rowData[2].bSelected = 1;
    sheet.m_bHasFocus = 1;
    Paint();
    EXPECT_EQ(Sys(COLOR_HIGHLIGHT), Inside(1, 2));
    EXPECT_EQ(Sys(COLOR_WINDOW), Inside(1, 3));
    sheet.m_bHasFocus = 0;
    sheet.m_bGreyOnLostFocus = 1;
    Paint();
    EXPECT_EQ(Sys(COLOR_BTNFACE), Inside(1, 2));
    sheet.m_bHasFocus = 1;
    sheet.vSetLook(2);
    Paint();
    EXPECT_EQ(RGB(0xF7, 0xE3, 0xA1), Inside(1, 2));
}

TEST_F(SheetPaint, ZebraStripesAlternateOverShownRowsAndInactiveRowsTakeTheirPair)
{
    const COLORREF a = RGB(230, 240, 250), b = RGB(255, 255, 240), aOff = RGB(200, 200, 200), bOff = RGB(180, 180, 180);
    sheet.vShowRow(3, 0);
    sheet.vDeactivateRow(5, 1);
    sheet.vSetZebraColorsEx(a, 0, b, 0, aOff, 0, bOff, 0);
    Paint();
    EXPECT_EQ(a, Inside(1, 1));
    EXPECT_EQ(b, Inside(1, 2));
    EXPECT_EQ(a, Inside(1, 4));
    EXPECT_EQ(bOff, Inside(1, 5));
    EXPECT_EQ(a, Inside(1, 6));
    sheet.vGroupRows(6, 2);
    Paint();
    EXPECT_EQ(a, Inside(1, 6));
    EXPECT_EQ(a, Inside(1, 7));
    EXPECT_EQ(b, Inside(1, 8));
}

// The rows of a booking keep one pair of colours, also when the stripes are drawn again from
// a row inside the booking (as marking a row inactive does).
TEST_F(SheetPaint, StripesRedrawnFromInsideAGroupKeepItsPair)
{
    const COLORREF a = RGB(230, 240, 250), b = RGB(255, 255, 240), bOff = RGB(180, 180, 180);
    sheet.vSetZebraColorsEx(a, 0, b, 0, RGB(200, 200, 200), 0, bOff, 0);
    sheet.vGroupRows(1, 2);
    sheet.vGroupRows(3, 3);
    sheet.vShowRow(4, 0);
    struct Step {
        long row;
        int off;
    };
    for (const Step& step : {Step{2, 0}, Step{5, 0}, Step{4, 1}, Step{5, 1}, Step{5, 0}})
        sheet.vDeactivateRow(step.row, step.off);
    Paint();
    const struct {
        long row;
        COLORREF colour;
    } expected[] = {{1, a}, {2, a}, {3, b}, {5, b}, {6, a}, {7, b}};
    for (const auto& e : expected)
        EXPECT_EQ(e.colour, Inside(1, e.row)) << "row " << e.row;
}

TEST_F(SheetPaint, TheModernLookHasItsFontGridColourAndStripes)
{
    sheet.vSetLook(2);
    Paint();
    EXPECT_EQ(RGB(0xF7, 0xF7, 0xF7), Inside(1, 1));
    EXPECT_EQ(RGB(255, 255, 255), Inside(1, 2));
    CRect data = Cell(1, 2);
    EXPECT_EQ(RGB(0xEE, 0xEE, 0xEE), canvas->at(data.right - 1, data.top + 5));
    QGS_CELLFORMAT format;
    sheet.vGetFormat(1, 1, &format);
    LOGFONT lf = {};
    ::GetObjectA(format.hFont, sizeof lf, &lf);
    EXPECT_STREQ("Tahoma", lf.lfFaceName);
    EXPECT_EQ(-11, lf.lfHeight);
    sheet.vGetFormat(1, 0, &format);
    ::GetObjectA(format.hFont, sizeof lf, &lf);
    EXPECT_EQ(FW_BOLD, lf.lfWeight);
}

TEST_F(SheetPaint, TheThemeServiceLookHidesTheRowHeadersAndTakesTheThemesValues)
{
    sheet.vSetLook(4);
    EXPECT_EQ(0, sheet.iGetColWidthInPixels(0));
    EXPECT_EQ(0, sheet.bIsColShown(0));
    EXPECT_EQ(Quorvel_UI_GetMeasure(8001), sheet.iGetRowHeightInPixels(0));
    EXPECT_EQ(Quorvel_UI_GetMeasure(8002), sheet.iGetRowHeightInPixels(1));
    Paint();
    EXPECT_EQ(Quorvel_UI_GetColor(8001) & 0xFFFFFF, Inside(1, 1));
    EXPECT_EQ(Quorvel_UI_GetColor(8002) & 0xFFFFFF, Inside(1, 2));
    EXPECT_EQ(Quorvel_UI_GetColor(8009) & 0xFFFFFF, Inside(1, 0));
    CRect data = Cell(1, 1);
    EXPECT_EQ(Quorvel_UI_GetColor(8003) & 0xFFFFFF, canvas->at(data.right - 1, data.top + 5));
    EXPECT_EQ(0, data.left);
}

// The pressed header of the theme-service look is dark: its sort arrow must stand out from it.
TEST_F(SheetPaint, TheThemeServiceSortArrowStandsOutOnThePressedHeader)
{
    sheet.vSetLook(4);
    COLORREF pressed = Quorvel_UI_GetColor(8014) & 0xFFFFFF;
    for (int ascending = 0; ascending <= 1; ++ascending) {
        sheet.m_bLastSortAscending = ascending;
        sheet.vDepressColHeader(2);
        Paint();
        CRect header = Cell(2, 0);
        ASSERT_EQ(pressed, canvas->at(header.left + 3, header.top + 3));
        int standing = 0;
        for (int y = header.top; y < header.bottom; ++y)
            for (int x = header.right - 1 - 4 - 7; x < header.right - 1 - 4; ++x) {
                COLORREF c = canvas->at(x, y);
                int contrast = std::abs(GetRValue(c) - GetRValue(pressed)) +
                               std::abs(GetGValue(c) - GetGValue(pressed)) +
                               std::abs(GetBValue(c) - GetBValue(pressed));
                standing += contrast > 300 ? 1 : 0;
            }
        EXPECT_GE(standing, 10) << "ascending " << ascending;
    }
}

TEST_F(SheetPaint, LineNumbersAndOwnerDrawnCells)
{
    sheet.vAutoLineNumbers(1);
    sheet.vSetColor(0, -2, -1, kRed);
    sheet.vSetOwnerDraw(3, 2, 1);
    Paint();
    EXPECT_GT(CountIn(kRed, Cell(0, 1)), 0);
    EXPECT_EQ(RGB(0, 0, 200), Inside(3, 2));
    ASSERT_FALSE(sheet.drawn.empty());
    EXPECT_EQ(2, sheet.drawn[0].row);
    EXPECT_EQ(3, sheet.drawn[0].col);
}

TEST_F(SheetPaint, RowsWithAnAutomaticHeightGrowToTheirText)
{
    sheet.vSetStringFormat(1, 1, 80, SS_ALIGN_LEFT | SS_ALIGN_MULTILINE);
    sheet.vSetColWidthInPixels(1, 60);
    sheet.vSetRowHeightInPixels(1, 20);
    sheet.vSetAutoHeight(1, 1);
    sheet.vSetStringData(1, 1, "ein langer Text, der umbricht");
    Paint();
    EXPECT_GT(sheet.iGetRowHeightInPixels(1), 30);
    sheet.vRecalcAutoHeight(1);
    EXPECT_EQ(20, sheet.iGetRowHeightInPixels(1));
}

TEST_F(SheetPaint, StripesFollowInsertedAndDeletedRows)
{
    const COLORREF a = RGB(230, 240, 250), b = RGB(255, 255, 240);
    sheet.vSetZebraColors(a, 0, b, 0);
    sheet.vInsertRows(2, 1);
    Paint();
    for (long row = 1; row <= 9; ++row)
        EXPECT_EQ(row % 2 ? a : b, Inside(1, row)) << "Zeile " << row;
    sheet.vDeleteRows(3, 1);
    Paint();
    for (long row = 1; row <= 8; ++row)
        EXPECT_EQ(row % 2 ? a : b, Inside(1, row)) << "Zeile " << row;
}

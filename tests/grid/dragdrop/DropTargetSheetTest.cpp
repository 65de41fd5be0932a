// Text dragged onto the drop-target sheet: the drop target called as OLE calls it, and OLE's own
// drag loop driven by a drop source.
#include "../GridTestHost.h"
#include "grid/dragdrop/DropTargetSheet.h"
#include <string>
#include <vector>

namespace {

struct Import {
    std::string text;
    CPoint point;
};

class RecordingSheet : public CDropTargetSheet {
public:
    std::vector<Import> imports;
    IDropTarget* Target() { return m_dropTarget.GetInterface(); }

private:
    void DoImportText(const CString& text, CPoint point) override { imports.push_back({(const char*)text, point}); }
};

// A drop source that lets OLE's drag loop go on for a few questions (one per tick of its
// timer) and then cancels, whatever the mouse buttons say; it counts the questions.
class TickingDropSource : public CDropSource {
public:
    explicit TickingDropSource(int ticks) : m_ticks(ticks) {}
    SCODE QueryContinueDrag(BOOL escape, DWORD) override
    {
        ++questions;
        if (escape)
            return DRAGDROP_S_CANCEL;
        return m_ticks-- > 0 ? S_OK : DRAGDROP_S_CANCEL;
    }
    int questions = 0;

private:
    int m_ticks;
};

} // namespace

class DropSheetTest : public GridTestHost {
protected:
    void SetUp() override
    {
        GridTestHost::SetUp();
        ASSERT_TRUE(AfxOleInit());
        CreateGrid(sheet, 300, 200);
        sheet.vSetMaxColRow(2, 20);
        sheet.vSetClickSelect(3);
        for (long row = 1; row <= 20; ++row)
            sheet.vSetLongData(1, row, row);
        ::UpdateWindow(sheet.m_hWnd);
        ASSERT_TRUE(source.CacheTextData("Meier;4711"));
    }
    void TearDown() override
    {
        sheet.DestroyWindow();
        ::OleUninitialize();
        GridTestHost::TearDown();
    }
    // Screen point in the middle of a cell of column 1 (row 0: the header).
    POINTL Over(long row)
    {
        CRect rect;
        sheet.vGetCellRect(1, row, rect);
        POINT point = rect.CenterPoint();
        ::ClientToScreen(sheet.m_hWnd, &point);
        return POINTL{point.x, point.y};
    }
    POINTL Below()
    {
        POINT point = {150, 195};
        ::ClientToScreen(sheet.m_hWnd, &point);
        return POINTL{point.x, point.y};
    }
    CPoint Client(POINTL screen)
    {
        POINT point = {screen.x, screen.y};
        ::ScreenToClient(sheet.m_hWnd, &point);
        return CPoint(point.x, point.y);
    }
    DWORD Enter(POINTL at, DWORD allowed = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK)
    {
        DWORD effect = allowed;
        EXPECT_EQ(S_OK, sheet.Target()->DragEnter(source.GetInterface(), MK_LBUTTON, at, &effect));
        return effect;
    }
    DWORD Over(POINTL at, DWORD allowed)
    {
        DWORD effect = allowed;
        EXPECT_EQ(S_OK, sheet.Target()->DragOver(MK_LBUTTON, at, &effect));
        return effect;
    }
    DWORD Drop(POINTL at, IDataObject* data = NULL, DWORD allowed = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK)
    {
        DWORD effect = allowed;
        EXPECT_EQ(S_OK, sheet.Target()->Drop(data ? data : source.GetInterface(), 0, at, &effect));
        return effect;
    }
    std::vector<long> Selected()
    {
        std::vector<long> rows;
        for (long row = 1; row <= sheet.lGetMaxRow(); ++row)
            if (sheet.bGetSel(row))
                rows.push_back(row);
        return rows;
    }

    RecordingSheet sheet;
    CDataSource source;
};

TEST_F(DropSheetTest, TheFirstPaintRegistersTheTarget)
{
    COleDropTarget other;
    EXPECT_EQ(DRAGDROP_E_ALREADYREGISTERED, ::RegisterDragDrop(sheet.m_hWnd, other.GetInterface()));
}

TEST_F(DropSheetTest, DraggedTextSelectsTheRowUnderThePointerAndReachesImport)
{
    sheet.vSetSel(5, 1);
    EXPECT_EQ((DWORD)DROPEFFECT_LINK, Enter(Over(3)));
    EXPECT_EQ(std::vector<long>{3}, Selected());
    EXPECT_EQ((DWORD)DROPEFFECT_LINK, Over(Over(4), DROPEFFECT_LINK | DROPEFFECT_COPY));
    EXPECT_EQ(std::vector<long>{4}, Selected());
    POINTL at = Over(4);
    EXPECT_EQ((DWORD)DROPEFFECT_LINK, Drop(at));
    ASSERT_EQ(1u, sheet.imports.size());
    EXPECT_EQ("Meier;4711", sheet.imports[0].text);
    EXPECT_EQ(Client(at), sheet.imports[0].point);
    EXPECT_EQ(4, sheet.lGetRowFromPixel(sheet.imports[0].point.y));
}

// Link where the source allows it, else an effect it does allow: such sources can drop too.
TEST_F(DropSheetTest, EachSourceIsOfferedAnEffectItAllows)
{
    const struct {
        DWORD allowed, offered;
    } cases[] = {
        {DROPEFFECT_LINK, DROPEFFECT_LINK},
        {DROPEFFECT_COPY | DROPEFFECT_LINK, DROPEFFECT_LINK},
        {DROPEFFECT_COPY | DROPEFFECT_MOVE, DROPEFFECT_COPY},
        {DROPEFFECT_COPY, DROPEFFECT_COPY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.allowed);
        sheet.imports.clear();
        EXPECT_EQ(c.offered, Enter(Over(3), c.allowed));
        EXPECT_EQ(c.offered, Over(Over(4), c.allowed));
        EXPECT_EQ(std::vector<long>{4}, Selected());
        EXPECT_EQ(c.offered, Drop(Over(4), NULL, c.allowed));
        ASSERT_EQ(1u, sheet.imports.size());
        EXPECT_EQ("Meier;4711", sheet.imports[0].text);
    }
}

// The grid only reads the text: a source that allows nothing but a move, and would delete its
// text after one, is offered no effect and its drop imports nothing.
TEST_F(DropSheetTest, ASourceThatOnlyMovesIsOfferedNothing)
{
    EXPECT_EQ(DROPEFFECT_NONE, Enter(Over(3), DROPEFFECT_MOVE));
    EXPECT_EQ(DROPEFFECT_NONE, Over(Over(4), DROPEFFECT_MOVE));
    EXPECT_EQ(DROPEFFECT_NONE, Drop(Over(4), NULL, DROPEFFECT_MOVE));
    EXPECT_TRUE(sheet.imports.empty());
    EXPECT_EQ(DROPEFFECT_COPY, Enter(Over(3), DROPEFFECT_MOVE | DROPEFFECT_COPY));
    EXPECT_EQ(DROPEFFECT_COPY, Drop(Over(4), NULL, DROPEFFECT_MOVE | DROPEFFECT_COPY));
    EXPECT_EQ(1u, sheet.imports.size());
}

TEST_F(DropSheetTest, TheHeaderOffersNothingAndScrollsUp)
{
    sheet.vScrollToRow(3);
    ASSERT_EQ(3, sheet.lGetBaseRow());
    EXPECT_EQ((DWORD)DROPEFFECT_NONE, Enter(Over(0)));
    EXPECT_EQ(2, sheet.lGetBaseRow());
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ((DWORD)DROPEFFECT_NONE, Drop(Over(0)));
    EXPECT_TRUE(sheet.imports.empty());
}

TEST_F(DropSheetTest, BelowTheRowsOnlyWithoutTheValidityCheck)
{
    sheet.vSetMaxColRow(2, 3);
    EXPECT_EQ((DWORD)DROPEFFECT_NONE, Enter(Below()));
    EXPECT_EQ((DWORD)DROPEFFECT_NONE, Drop(Below()));
    EXPECT_TRUE(sheet.imports.empty());

    sheet.SetCheckValid(0);
    EXPECT_EQ((DWORD)DROPEFFECT_LINK, Enter(Below()));
    EXPECT_EQ((DWORD)DROPEFFECT_LINK, Drop(Below()));
    ASSERT_EQ(1u, sheet.imports.size());
    EXPECT_EQ(Client(Below()), sheet.imports[0].point);
    EXPECT_EQ(-1, sheet.lGetRowFromPixel(sheet.imports[0].point.y));
}

TEST_F(DropSheetTest, OwnDragIsRefusedUnlessAllowed)
{
    sheet.SetOleSource(1);
    EXPECT_EQ((DWORD)DROPEFFECT_NONE, Enter(Over(2)));
    EXPECT_EQ((DWORD)DROPEFFECT_NONE, Drop(Over(2)));
    EXPECT_TRUE(sheet.imports.empty());

    sheet.SetSourceEqualDest(1);
    EXPECT_EQ((DWORD)DROPEFFECT_LINK, Enter(Over(2)));
    EXPECT_EQ((DWORD)DROPEFFECT_LINK, Drop(Over(2)));
    EXPECT_EQ(1u, sheet.imports.size());
}

TEST_F(DropSheetTest, LeavingRemovesTheDragSelection)
{
    sheet.vSetSel(7, 1);
    Enter(Over(2));
    EXPECT_EQ(std::vector<long>{2}, Selected());
    EXPECT_EQ(S_OK, sheet.Target()->DragLeave());
    EXPECT_TRUE(Selected().empty());
}

// A second drag over the row a first drag was dropped on shows that row as its drop row again,
// also after the user's own selection took the mark away meanwhile.
TEST_F(DropSheetTest, ASecondDragShowsItsRowAgain)
{
    Enter(Over(3));
    EXPECT_EQ((DWORD)DROPEFFECT_LINK, Drop(Over(3)));
    EXPECT_EQ(std::vector<long>{3}, Selected());
    sheet.vSetSel(3, 0);
    sheet.vSetSel(6, 1);
    EXPECT_EQ((DWORD)DROPEFFECT_LINK, Enter(Over(3)));
    EXPECT_EQ(std::vector<long>{3}, Selected());
    EXPECT_EQ((DWORD)DROPEFFECT_LINK, Over(Over(3), DROPEFFECT_LINK));
    EXPECT_EQ(std::vector<long>{3}, Selected());
}

TEST_F(DropSheetTest, DataWithoutTextIsNeverAccepted)
{
    COleDataSource unicode;
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 16);
    unicode.CacheGlobalData(CF_UNICODETEXT, block);
    DWORD effect = DROPEFFECT_LINK;
    EXPECT_EQ(S_OK, sheet.Target()->DragEnter(unicode.GetInterface(), MK_LBUTTON, Over(2), &effect));
    EXPECT_EQ((DWORD)DROPEFFECT_NONE, effect);
    EXPECT_EQ((DWORD)DROPEFFECT_NONE, Drop(Over(2), unicode.GetInterface()));
    EXPECT_TRUE(sheet.imports.empty());
    COleDataObject object;
    object.Attach(unicode.GetInterface(), FALSE);
    EXPECT_FALSE(sheet.DoPasteItem(&object, CPoint(5, 5)));
    EXPECT_TRUE(sheet.imports.empty());
}

TEST(DataSourceTest, CachedTextComesBackAsCfText)
{
    CDataSource source;
    ASSERT_TRUE(source.CacheTextData("Zahlung \xfc" "ber 12,50"));
    COleDataObject object;
    object.Attach(source.GetInterface(), FALSE);
    EXPECT_TRUE(object.IsDataAvailable(CF_TEXT));
    EXPECT_FALSE(object.IsDataAvailable(CF_UNICODETEXT));
    HGLOBAL block = object.GetGlobalData(CF_TEXT);
    ASSERT_TRUE(block != NULL);
    EXPECT_EQ(19u, ::GlobalSize(block));
    EXPECT_STREQ("Zahlung \xfc" "ber 12,50", (const char*)::GlobalLock(block));
    ::GlobalUnlock(block);
    ::GlobalFree(block);
    ASSERT_TRUE(source.CacheTextData("neu"));
    block = object.GetGlobalData(CF_TEXT);
    ASSERT_TRUE(block != NULL);
    EXPECT_STREQ("neu", (const char*)::GlobalLock(block));
    ::GlobalUnlock(block);
    ::GlobalFree(block);
}

// OLE's own drag loop runs with the data source's object and the drop source: it asks the drop
// source on every tick until it gives up, and a cancelled drag reports no effect and imports
// nothing. (The headless test desktop finds no window under any point, so this loop never reaches
// a target here; the tests above call the target as the loop does.)
TEST_F(DropSheetTest, OlesDragLoopAsksTheDropSourceUntilItGivesUp)
{
    TickingDropSource dropper(3);
    DROPEFFECT effect = source.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_LINK, NULL, &dropper);
    EXPECT_EQ((DROPEFFECT)DROPEFFECT_NONE, effect);
    EXPECT_EQ(4, dropper.questions);
    EXPECT_TRUE(sheet.imports.empty());
}

// The host of a paging configurable sheet with a list of its own.
#include "PagingHost.h"
#include "KeyTyper.h"
#include "grid/sheet/SheetMessages.h"
#include <algorithm>

namespace {
// State shared between the free callback FillFromHost, which gets no test object, and the fixture.
// SetUp sets pSheet, shapes and nameCol before the first fill.
struct Host {
    std::vector<HostRecord> list;
    std::vector<TestRecord> shapes;
    CHostListSheet* pSheet = NULL;
    long nameCol = 0;
};
Host g_host;

// Linear search giving the 1-based row of the record holding value, or 0 when no record holds it.
long RowOfValue(long value)
{
    for (size_t i = 0; i < g_host.list.size(); ++i)
        if (g_host.list[i].value == value)
            return (long)i + 1;
    return 0;
}

long FillFromHost(CQorSheet*, long first, long last)
{
    long end = std::min(last, (long)g_host.list.size());
    for (long row = first; row <= end; ++row) {
        const HostRecord& record = g_host.list[row - 1];
        TestRecord shape = g_host.shapes[record.value % 5];
        shape.name = record.name.c_str();
        g_host.pSheet->FillRow(row, record.value, 0, &shape, sizeof(TestRecord), NULL);
    }
    return end < first ? 0 : end;
}
} // namespace

LRESULT CHostListSheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SS_CELLCHANGE && lParam) {
        const SS_CELLNOTIFY& notice = *reinterpret_cast<const SS_CELLNOTIFY*>(lParam);
        // The notice names the row the sheet shows the record at, the host saves into the record
        // of that row value (its list may have another record at the row: it changed its list
        // and has not told the sheet yet). A record the sheet does not show is named by its row
        // value too: the host reads the cell at the row its list has the record at.
        long row = notice.lRow, value = notice.lKeys != 0 ? notice.lKeys : lGetRowUserData(row);
        // If the host inserted a record at row 5 without telling the sheet, a notice for row 5
        // with value 1004 no longer matches list[4]. RowOfValue then finds 1004 at row 6.
        long saved = row >= 1 && row <= (long)g_host.list.size() && g_host.list[row - 1].value == value ? row
                                                                                                      : RowOfValue(value);
        // A notice with keys names a record possibly not shown at lRow, so the cell is read at the
        // list's row. Without keys, the cell is read where the notice points.
        long read = notice.lKeys != 0 ? saved : row;
        // With no row value at all, both the read and the save fall back to the notice's row.
        if (value == 0)
            saved = read = row;
        // A value missing from the list gives saved 0, so nothing is written. Only the name column
        // is saved.
        if (notice.lCol == g_host.nameCol && read >= 1 && saved >= 1 && saved <= (long)g_host.list.size()) {
            CString text;
            bGetCellText(notice.lCol, read, text);
            g_host.list[saved - 1].name = (const char*)text;
        }
    }
    // Every message, the handled notice included, still goes on to the base sheet.
    return CTestVarSheet::WindowProc(message, wParam, lParam);
}

void PagingHostTest::SetUp()
{
    VarSheetTest::SetUp();
    CreateSheet(sheet, false);
    sheet.vSetMultiSelect(0x01);
    // The globals must be set before StartList, because the fill callback uses pSheet and shapes
    // as soon as paging starts.
    g_host.pSheet = &sheet;
    g_host.shapes = m_records;
    g_host.nameCol = Col(sheet, DEF_NAME);
    StartList();
}

void PagingHostTest::StartList()
{
    g_host.list.clear();
    for (long value = 1001; value <= 2000; ++value)
        g_host.list.push_back({value, "Kunde " + std::to_string(value)});
    // Paging is switched off before being started again with the total of 1000, the fresh list's
    // length.
    sheet.vSetCallbackMode(NULL, 0);
    sheet.vSetCallbackMode(FillFromHost, 1000);
    sheet.vAllowEdit(g_host.nameCol, -2, 1);
    sheet.vSetSel(-1, 0);
    ::SetFocus(sheet.m_hWnd);
    Pump();
}

void PagingHostTest::ReloadList(bool totalKnown)
{
    sheet.vSetCallbackMode(FillFromHost, totalKnown ? Size() : -1);
    Pump();
}

void PagingHostTest::TearDown()
{
    // The window is destroyed and the posted messages drained before the base teardown, so that no
    // notice reaches a freed sheet.
    sheet.DestroyWindow();
    Pump();
    VarSheetTest::TearDown();
}

std::vector<HostRecord>& PagingHostTest::List()
{
    return g_host.list;
}

long PagingHostTest::RowOf(long value) const
{
    return RowOfValue(value);
}

long PagingHostTest::Size() const
{
    return (long)g_host.list.size();
}

const std::string& PagingHostTest::NameOf(long value) const
{
    // Static, so the returned reference stays valid. A reference into the list is only good until
    // the list changes.
    static const std::string none = "<nicht in der Liste>";
    long row = RowOf(value);
    return row == 0 ? none : g_host.list[row - 1].name;
}

void PagingHostTest::HostInserts(long row, long value)
{
    // Row is 1-based, and Size() + 1 appends. The sheet is not told.
    g_host.list.insert(g_host.list.begin() + (row - 1), {value, "Neukunde " + std::to_string(value)});
}

void PagingHostTest::HostRemoves(long value)
{
    // The value must be in the list: a RowOf of 0 would point before begin().
    g_host.list.erase(g_host.list.begin() + (RowOf(value) - 1));
}

TestRecord PagingHostTest::ShapeOf(long value)
{
    TestRecord shape = g_host.shapes[value % 5];
    // The name points into the list's string, so the shape is only good while that record is
    // unchanged.
    shape.name = NameOf(value).c_str();
    return shape;
}

bool PagingHostTest::EditorOpen() const
{
    HWND focus = ::GetFocus();
    // Only a child of the sheet, the in-cell editor, counts as open.
    return focus != NULL && ::GetParent(focus) == sheet.m_hWnd;
}

void PagingHostTest::Pump()
{
    KeyTyper::PumpMessages();
}

void PagingHostTest::Key(UINT vk)
{
    ::PostMessageA(::GetFocus(), WM_KEYDOWN, vk, 1 | (::MapVirtualKeyA(vk, 0) << 16));
    Pump();
    ::PostMessageA(::GetFocus(), WM_KEYUP, vk, 0xC0000001 | (::MapVirtualKeyA(vk, 0) << 16));
    Pump();
}

void PagingHostTest::TypeInto(long value, const std::string& text)
{
    sheet.vMoveCursor(g_host.nameCol, RowOf(value), 0, 0, 1);
    ::SetFocus(sheet.m_hWnd);
    for (char ch : text)
        Key(ch >= 'a' && ch <= 'z' ? (UINT)(ch - 'a' + 'A') : (UINT)ch);
}

void PagingHostTest::MarkWithSpace(long value)
{
    sheet.SelectItemData(value, 0);
    ::SetFocus(sheet.m_hWnd);
    Key(VK_SPACE);
}

std::set<long> PagingHostTest::MarkedRecords()
{
    // max guards against a negative count sizing the vector.
    std::vector<long> rows((size_t)std::max(sheet.lGetSelCount(), 0L));
    sheet.vGetSelItems(rows.data());
    std::set<long> marked;
    for (long row : rows)
        marked.insert(row >= 1 && row <= Size() ? g_host.list[row - 1].value : -row);
    return marked;
}

long PagingHostTest::CursorRecord()
{
    long row = sheet.lGetCursorRow();
    return row >= 1 && row <= Size() ? g_host.list[row - 1].value : 0;
}

::testing::AssertionResult PagingHostTest::WindowShowsList(long edited)
{
    if (sheet.lGetTotalRows() != Size())
        return ::testing::AssertionFailure() << "Gesamtzahl " << sheet.lGetTotalRows() << ", Liste " << Size();
    long offset = sheet.lGetWindowOffset();
    // With 1000 records the sheet holds 300 rows, so the offset may run from 0 to 700.
    if (offset < 0 || offset + sheet.lGetMaxRow() > Size() || sheet.lGetMaxRow() != std::min(Size(), 300L))
        return ::testing::AssertionFailure() << "Fenster ab " << offset << " mit " << sheet.lGetMaxRow() << " Zeilen";
    for (long r = offset + 1; r <= offset + sheet.lGetMaxRow(); ++r) {
        const HostRecord& record = g_host.list[r - 1];
        if (sheet.lGetRowUserData(r) != record.value)
            return ::testing::AssertionFailure() << "Zeile " << r << " traegt " << sheet.lGetRowUserData(r) << " statt "
                                                 << record.value << " (Fenster ab " << offset << ")";
        // While the editor is open on the edited record, its cell may hold typed text the host has
        // not saved, so that row's name is not compared.
        if (Text(sheet, g_host.nameCol, r) != record.name && !(EditorOpen() && record.value == edited))
            return ::testing::AssertionFailure() << "Zeile " << r << " zeigt " << Text(sheet, g_host.nameCol, r)
                                                 << " statt " << record.name;
    }
    return ::testing::AssertionSuccess();
}

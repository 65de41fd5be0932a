// The configurable sheet as a host sets it up: the column definitions of the sheet's test host
// (text, whole-number, amount, date, account, check mark, picture and technical columns, sums
// of quantity and amount), a layout section with default columns, a sum bar in a visible frame,
// rows named from eight surnames and a number ("Müller 17"). The empty row the new columns come
// with stays at the end and keeps the selection the sort gave it, so the cursor and the view
// follow it as the rows come in. Measured: InsertRow one by one into the sheet sorted by name,
// against the same inserts with painting held and into the unsorted sheet, at 300 and 2,000 rows.
// The same sheet paging over a host's list of 100,000 records in name order: quick find, which
// goes through the host's whole list, typed as the user types (a blank, which finds nothing, then
// names near the list's start and end), against a jump of the view and a walk to the list's last
// record (SelectItemData), and again with the window there (the rows before it may carry its
// row value too); then the host's news of a record it put into its list near the top,
// with nothing kept for records outside the window and with a mark kept 50,000 rows further down
// (which the sheet places by the host's list); how often the host is asked and for how many rows.
#include "framework.h"
#include "foundation/app/QVAPPBAS.h"
#include "frames/bars/SummenBar.h"
#include "grid/varsheet/VarSheet.h"
#include "GridBench.h"

#include <algorithm>
#include <stdio.h>
#include <string.h>
#include <vector>

namespace {

class CHostBenchApp : public CQVAppBase {};
CHostBenchApp s_hostBenchApp;

enum {
    HOST_NAME, HOST_ORT, HOST_MENGE, HOST_BETRAG, HOST_DATUM, HOST_KONTO, HOST_ERLEDIGT, HOST_BILD, HOST_NOTIZ,
    HOST_NR, HOST_TECHNIK, HOST_DEF_COUNT
};

// The test host's table; the titles come from GetVar here (the bench has no string table).
VARSHEET_COLDEF s_hostDefs[HOST_DEF_COUNT] = {
    {9000, -1, 30, 14, 0, VS_TYPE_TEXT, SS_ALIGN_LEFT, 0},
    {9001, -1, 0, 10, 1, VS_TYPE_TEXT2, SS_ALIGN_LEFT, 0},
    {9002, -1, 0, 6, 0, VS_TYPE_LONG, SS_ALIGN_RIGHT, VS_FLAG_SUM | VS_FLAG_ZERO_EMPTY},
    {9003, -1, 2, 10, 0, VS_TYPE_AMOUNT, SS_ALIGN_RIGHT, VS_FLAG_SUM},
    {9004, -1, 4, 10, 0, VS_TYPE_DATE, SS_ALIGN_CENTER, 0},
    {9005, -1, 0, 9, 0, VS_TYPE_KTONR, SS_ALIGN_RIGHT, 0},
    {9006, -1, 0, 4, 0, VS_TYPE_CHECK, SS_ALIGN_CENTER, VS_FLAG_NOSORT},
    {9007, -1, 4711, 3, 0, VS_TYPE_BITMAP, SS_ALIGN_CENTER, 0},
    {9008, -1, 20, 8, 0, VS_TYPE_TEXT, SS_ALIGN_LEFT, 0},
    {9009, -1, 5, 5, 0, VS_TYPE_TEXT, SS_ALIGN_RIGHT, VS_FLAG_ALWAYS},
    {9010, -1, 0, 4, 0, VS_TYPE_LONG, SS_ALIGN_RIGHT, VS_FLAG_TECHNICAL},
};
long s_hostDefaultCols[] = {HOST_NAME, HOST_BETRAG, 0x10000 | HOST_ORT};
const char* const s_hostTitles[HOST_DEF_COUNT] = {"Name",  "Ort",  "Menge", "Betrag", "Datum",  "Konto",
                                                  "Erl.",  "Bild", "Notiz", "Nr",     "Technik"};

// A customer: the name, and a number from which the other values of the row follow.
struct HostRecord {
    char name[32];
    unsigned number;
};

class CHostBenchSheet : public CVarSheet {
public:
    using CQorSheet::vInsertListRow;
    short GetVar(void* data, long size, void* out, long definition) override
    {
        char* text = static_cast<char*>(out);
        if (definition < 0 || definition >= HOST_DEF_COUNT)
            return 1;
        if (data == NULL) {
            strcpy(text, s_hostTitles[definition]);
            return 0;
        }
        (void)size;
        static const char* const places[] = {"Bonn", "Aachen", "K\xf6ln", "Essen"};
        const HostRecord& r = *static_cast<const HostRecord*>(data);
        unsigned n = r.number;
        switch (definition) {
        case HOST_NAME: strcpy(text, r.name); break;
        case HOST_ORT: strcpy(text, places[(n >> 4) % 4]); break;
        case HOST_MENGE: *static_cast<long*>(out) = (long)((n >> 6) % 50); break;
        case HOST_BETRAG: *static_cast<double*>(out) = (n >> 10) % 100000 / 100.0; break;
        case HOST_DATUM:
            *static_cast<QV_DATE*>(out) = (QV_DATE)(1 + (n >> 3) % 28) | ((QV_DATE)(1 + (n >> 5) % 12) << 8) |
                                          ((QV_DATE)2026 << 16);
            break;
        case HOST_KONTO: *static_cast<long*>(out) = (long)(1000 + (n >> 7) % 900000); break;
        case HOST_ERLEDIGT: *static_cast<short*>(out) = (short)((n >> 9) & 1); break;
        case HOST_BILD: *static_cast<HBITMAP*>(out) = NULL; break;
        case HOST_NOTIZ: sprintf(text, "zu %s", r.name); break;
        case HOST_NR: sprintf(text, "%u", n % 100000); break;
        default: *static_cast<long*>(out) = 7; break;
        }
        return 0;
    }
};

class CHostBenchFrame : public CFrameWnd {
public:
    CSummenBar m_sums;
};

std::vector<HostRecord> HostRecords(long rows)
{
    static const char* const surnames[] = {"M\xfcller", "Adler",   "Meier",  "\xd6zdemir",
                                           "Stra\xdf" "er", "Zander", "Schulz", "Wei\xdf"};
    std::vector<HostRecord> records(rows);
    unsigned seed = 4711;
    for (long i = 0; i < rows; ++i) {
        seed = seed * 1103515245u + 12345u;
        HostRecord& r = records[i];
        snprintf(r.name, sizeof r.name, "%s %u", surnames[(seed >> 8) % 8], (seed >> 12) % 1000);
        r.number = seed;
    }
    return records;
}

// How the rows go in.
enum HostInsertMode { kSortedShown, kSortedHeld, kUnsortedShown };

// The host's frame with its sum bar, and the sheet in it as the host sets it up.
CHostBenchFrame* CreateHostSheet(CHostBenchSheet& sheet)
{
    CHostBenchFrame* frame = new CHostBenchFrame;
    frame->Create(NULL, "Liste", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 700, 400));
    frame->m_sums.Create(frame);
    sheet.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 640, 260), frame, 300);
    sheet.vSetClickSelect(3);
    sheet.m_strIniSection = "Liste";
    sheet.m_strIniName = "Kunden";
    sheet.m_pDefaultCols = s_hostDefaultCols;
    sheet.m_nDefaultCols = 3;
    sheet.SetSumBar(&frame->m_sums);
    sheet.SetColDef(s_hostDefs, HOST_DEF_COUNT, 0, 1);
    return frame;
}

// Milliseconds for InsertRow of all records into the sheet of the host's set-up, the window
// painted at the end.
double HostInserts(const std::vector<HostRecord>& records, HostInsertMode mode)
{
    CHostBenchSheet sheet;
    CHostBenchFrame* frame = CreateHostSheet(sheet);
    if (mode != kUnsortedShown)
        sheet.Sortieren(1);
    frame->UpdateWindow();
    LARGE_INTEGER t0 = BenchNow();
    if (mode == kSortedHeld)
        sheet.SetRedraw(FALSE);
    for (size_t i = 0; i < records.size(); ++i)
        sheet.InsertRow((long)i + 1, 0, (void*)&records[i], sizeof(HostRecord));
    if (mode == kSortedHeld) {
        sheet.SetRedraw(TRUE);
        sheet.Invalidate();
    }
    sheet.UpdateWindow();
    LARGE_INTEGER t1 = BenchNow();
    sheet.DestroyWindow();
    frame->DestroyWindow();
    return BenchMilliseconds(t0, t1);
}


void MeasureHostInserts(long rows)
{
    std::vector<HostRecord> records = HostRecords(rows);
    double shown = HostInserts(records, kSortedShown);
    double held = HostInserts(records, kSortedHeld);
    double unsorted = HostInserts(records, kUnsortedShown);
    printf("host's sheet %ld rows: InsertRow sorted, shown %8.1f ms (%.3f ms a row)%s\n", rows, shown, shown / rows,
           rows == 2000 ? " (target: within 1000 ms in Release, 5000 ms in Debug)" : "");
    printf("     painting held %8.1f ms (%.3f ms a row), unsorted %8.1f ms (%.3f ms a row); shown sorted = %.1f "
           "times held, %.1f times unsorted\n",
           held, held / rows, unsorted, unsorted / rows, shown / held, shown / unsorted);
}

}

// The host's list in name order, which it fills into the paging sheet.
std::vector<HostRecord> g_pagedRecords;
CHostBenchSheet* g_pagedSheet = NULL;
long g_pagedCalls = 0;
long g_pagedRows = 0;

long FillPaged(CQorSheet*, long first, long last)
{
    ++g_pagedCalls;
    long end = std::min(last, (long)g_pagedRecords.size());
    for (long row = first; row <= end; ++row)
        g_pagedSheet->FillRow(row, (long)g_pagedRecords[row - 1].number, 0, &g_pagedRecords[row - 1],
                              sizeof(HostRecord), NULL);
    g_pagedRows += std::max(end - first + 1, 0L);
    return end < first ? 0 : end;
}

// Milliseconds for the action, with the host's calls and rows it filled printed after the name.
template <class Action> void MeasurePaged(const char* name, Action action)
{
    g_pagedCalls = g_pagedRows = 0;
    LARGE_INTEGER t0 = BenchNow();
    action();
    g_pagedSheet->UpdateWindow();
    LARGE_INTEGER t1 = BenchNow();
    printf("     %-34s %9.1f ms, host asked %5ld times for %7ld rows, cursor on row %ld\n", name,
           BenchMilliseconds(t0, t1), g_pagedCalls, g_pagedRows, g_pagedSheet->lGetCursorRow());
}

void TypeQuickFind(const char* text)
{
    g_pagedSheet->ResetQuickFind();
    for (const char* p = text; *p; ++p)
        g_pagedSheet->SendMessage(WM_CHAR, (BYTE)*p, 1);
}

void MeasureHostPaging(long rows)
{
    g_pagedRecords = HostRecords(rows);
    std::sort(g_pagedRecords.begin(), g_pagedRecords.end(),
              [](const HostRecord& a, const HostRecord& b) { return lstrcmpiA(a.name, b.name) < 0; });
    CHostBenchSheet sheet;
    g_pagedSheet = &sheet;
    CHostBenchFrame* frame = CreateHostSheet(sheet);
    sheet.vSetCallbackMode(FillPaged, rows);
    sheet.Sortieren(1);
    sheet.SetFocus();
    printf("host's sheet paging over %ld records in name order (first \"%s\", last \"%s\"):\n", rows,
           g_pagedRecords.front().name, g_pagedRecords.back().name);
    MeasurePaged("jump of the view to row 90,000", [&] { sheet.vScrollToRow(90000); });
    MeasurePaged("SelectItemData of the last record",
                 [&] { sheet.SelectItemData((long)g_pagedRecords.back().number, 0); });
    MeasurePaged("SelectItemData of it in the window",
                 [&] { sheet.SelectItemData((long)g_pagedRecords.back().number, 0); });
    sheet.vSetCurSel(1, 0);
    MeasurePaged("quick find \" \" (nothing found)", [] { TypeQuickFind(" "); });
    MeasurePaged("quick find \"  \" (nothing found)", [] { TypeQuickFind("  "); });
    MeasurePaged("quick find \"Adler 5\"", [] { TypeQuickFind("Adler 5"); });
    MeasurePaged("quick find \"Zander 99\"", [] { TypeQuickFind("Zander 99"); });
    MeasurePaged("quick find \"Zander 99\" again", [] { TypeQuickFind("Zander 99"); });
    MeasurePaged("quick find \"Zz\" (nothing found)", [] { TypeQuickFind("Zz"); });
    HostRecord added = {"Adler 0", 1};
    sheet.vScrollToRow(1);
    sheet.vSetCurSel(1, 0);
    g_pagedRecords.insert(g_pagedRecords.begin() + 9, added);
    MeasurePaged("insert news, nothing kept outside", [&] { sheet.vInsertListRow(10); });
    sheet.vScrollToRow(50000);
    sheet.vSetSel(50000, 1);
    sheet.vScrollToRow(1);
    added.number = 2;
    g_pagedRecords.insert(g_pagedRecords.begin() + 9, added);
    MeasurePaged("insert news, a mark 50,000 rows down", [&] { sheet.vInsertListRow(10); });
    sheet.DestroyWindow();
    frame->DestroyWindow();
    g_pagedSheet = NULL;
}

void MeasureHostSheet()
{
    static bool started = false;
    if (!started) {
        char commandLine[] = "";
        AfxWinInit(::GetModuleHandleA(NULL), NULL, commandLine, SW_SHOW);
        s_hostBenchApp.InitApplication();
        s_hostBenchApp.SetProfileName("Quorvel", "GridBench", QV_STORE_USER);
        started = true;
    }
    MeasureHostInserts(300);
    MeasureHostInserts(2000);
    MeasureHostPaging(100000);
}

// The partial-date edit: unknown day or month as 0, the value with its day and month, the
// two-digit year completed before the partial check, and the exchange's marker.
#include <gtest/gtest.h>
#include "EditHost.h"
#include "EditTestResources.h"
#include "KeyTyper.h"
#include "MessageBoxCatcher.h"
#include "controls/edit/QorEditDdx.h"
#include "controls/edit/QorGebDateEdit.h"

using KeyTyper::TypeText;

namespace {
const long kMark = CQorGebDateEdit::kComplete;

// What the edit reads (with validation when asked): the date, and the day and month given back.
void ExpectRead(CQorGebDateEdit& edit, int validate, CDate expected, long expectedDay, long expectedMonth,
                const char* label)
{
    CDate date;
    long day = kMark, month = kMark;
    EXPECT_EQ(1, edit.GetValue(&date, day, month, validate)) << label;
    EXPECT_TRUE(date == expected) << label << " " << (int)date.m_bTag << "." << (int)date.m_bMonat << "." << date.m_uiJahr;
    EXPECT_EQ(expectedDay, day) << label;
    EXPECT_EQ(expectedMonth, month) << label;
}

class GebDateWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        CDate::SetAktDatum(CDate(14, 6, 2026));
        CQorGebDateEdit::InsertMode(1);
    }
    void TearDown() override { CDate::SetAktDatum(CDate()); }
    void Make(CQorGebDateEdit& edit, UINT id = 100)
    {
        ASSERT_EQ(1, edit.Create(WS_VISIBLE | WS_BORDER, RECT{10, 10, 200, 32}, host.wnd(), id));
        edit.SetMask("", 0);
        ::SetFocus(edit.m_hWnd);
    }
    EditHost host;
};
}

TEST_F(GebDateWindow, ReadsPartialDates)
{
    struct Case { const char* text; CDate date; long day; long month; } cases[] = {
        {"00.05.1960", CDate(15, 5, 1960), 0, 5},
        {"00.00.1960", CDate(1, 7, 1960), 0, 0},
        {"12.00.1960", CDate(12, 7, 1960), 12, 0},
        {"12.05.1960", CDate(12, 5, 1960), kMark, kMark},
        {"00.05.60", CDate(15, 5, 1960), 0, 5},
        {"00.05.20", CDate(15, 5, 2020), 0, 5},
        // Partial in the first and the last year of the range too (by default 1.2.1801 to
        // 1.1.2999); the date read lies in the range where the days the entry stands for reach
        // into it, and stays outside where none does.
        {"00.05.1801", CDate(15, 5, 1801), 0, 5},
        {"00.00.1801", CDate(1, 7, 1801), 0, 0},
        {"00.01.2999", CDate(1, 1, 2999), 0, 1},
        {"00.00.2999", CDate(1, 1, 2999), 0, 0},
        {"00.05.2999", CDate(15, 5, 2999), 0, 5},
        {"00.05.1800", CDate(0, 5, 1800), kMark, kMark},
    };
    for (const Case& c : cases) {
        CQorGebDateEdit edit;
        edit.SetMask("", 0);
        edit.SetData(c.text, 0, 0, 1);
        ExpectRead(edit, 0, c.date, c.day, c.month, c.text);
    }
}

TEST(GebDateValues, ShowsDayAndMonthAsGiven)
{
    struct Case { CDate date; long day; long month; const char* shown; } cases[] = {
        {CDate(15, 5, 1960), 0, 5, "00.05.1960"},
        {CDate(15, 5, 1960), kMark, kMark, "15.05.1960"},
        {CDate(15, 5, 1960), 40, 20, "00.00.1960"},
        {CDate(15, 5, 1960), 3, 4, "03.04.1960"},
        {CDate(), kMark, kMark, ""},
    };
    for (const Case& c : cases) {
        CQorGebDateEdit edit;
        ASSERT_EQ(1, edit.SetValue(c.date, c.day, c.month));
        CString text;
        edit.GetText(text);
        EXPECT_STREQ(c.shown, (const char*)text) << c.day << " " << c.month;
    }
}

TEST_F(GebDateWindow, LeavingKeepsThePartialZeros)
{
    struct Case { const char* typed; const char* shown; int changes; } cases[] = {
        {"00.05.1960", "00.05.1960", 0},
        {"120560", "12.05.1960", 0},
        {"120533", "12.05.2033", 0},
        {"00.05.60", "00.05.1960", 0},
        {"31.02.1960", "14.06.2026", 1},
    };
    for (const Case& c : cases) {
        CQorGebDateEdit edit, other;
        Make(other, 101);
        Make(edit, 100);
        edit.SetNoWarning(1);
        TypeText(edit.m_hWnd, c.typed);
        LeaveOutcome out = LeaveField(host, edit.m_hWnd, other.m_hWnd);
        EXPECT_EQ(c.shown, out.shown) << c.typed;
        EXPECT_EQ(c.changes, out.changes) << c.typed;
        edit.DestroyWindow();
        other.DestroyWindow();
    }
}

// A partial date whose year lies in the range is kept, also in the range's first and last year,
// and reads back with day 0 (and month 0 where it is unknown); a field whose range ended today
// replaced every partial date of this year by the error date with a warning. Where the days it
// stands for all lie outside the range, leaving corrects it to the limit with the warning.
TEST_F(GebDateWindow, APartialDateOfTheRangesFirstOrLastYearIsKept)
{
    struct Case { const char* typed; const char* shown; CDate date; long day; long month; const char* warning; } cases[] = {
        {"00.03.2026", "00.03.2026", CDate(15, 3, 2026), 0, 3, ""},
        {"00.05.1900", "00.05.1900", CDate(15, 5, 1900), 0, 5, ""},
        {"00.00.2026", "00.00.2026", CDate(14, 6, 2026), 0, 0, ""},
        {"00.06.2026", "00.06.2026", CDate(14, 6, 2026), 0, 6, ""},
        {"20.00.2026", "20.00.2026", CDate(14, 6, 2026), 20, 0, ""},
        {"00.00.1900", "00.00.1900", CDate(1, 7, 1900), 0, 0, ""},
        {"00.03.2025", "00.03.2025", CDate(15, 3, 2025), 0, 3, ""},
        {"00.07.2026", "14.06.2026", CDate(14, 6, 2026), kMark, kMark,
         "Das eingegebene Datum ist zu gro\xDF!\n\nEs wird auf den H\xF6\x63hstwert gesetzt."},
    };
    for (const Case& c : cases) {
        CQorGebDateEdit edit, other;
        Make(other, 101);
        Make(edit, 100);
        edit.SetRange(CDate(1, 1, 1900), CDate(14, 6, 2026));
        TypeText(edit.m_hWnd, c.typed);
        LeaveOutcome out = LeaveField(host, edit.m_hWnd, other.m_hWnd);
        EXPECT_EQ(c.shown, out.shown) << c.typed;
        EXPECT_EQ(*c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{}, out.warnings) << c.typed;
        ExpectRead(edit, 1, c.date, c.day, c.month, c.typed);
        edit.DestroyWindow();
        other.DestroyWindow();
    }
}

TEST(GebDateClasses, RegisteredUnderBothNames)
{
    ASSERT_EQ(1, CQorGebDateEdit::RegisterGebDatumClass());
    WNDCLASSA wc;
    ASSERT_TRUE(GetClassInfoA(AfxGetResourceHandle(), "QorGebDatum", &wc));
    EXPECT_EQ((UINT)CS_PARENTDC, wc.style);
    ASSERT_TRUE(GetClassInfoA(AfxGetResourceHandle(), "QorGebDatum32", &wc));
    EXPECT_EQ((UINT)(CS_PARENTDC | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW), wc.style);
}

namespace {
// Binds the partial date through each form the exchange offers.
class GebDialog : public CDialog {
public:
    GebDialog() : CDialog(IDD_EDIT_DIALOG, NULL) {}
    int form = 0;
    QV_DATE packed = 0;
    CDate date;
    long day = 99, month = 99;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        switch (form) {
        case 0: DDX_QorGebDatum(pDX, IDC_NAME, packed, day, month); break;
        case 1: DDX_QorGebDatum(pDX, IDC_NAME, packed, 1, day, month); break;
        case 2: DDX_QorGebDatum(pDX, IDC_NAME, date, day, month); break;
        case 3: DDX_QorGebDatum(pDX, IDC_NAME, date, 1, day, month); break;
        case 4: DDX_QorGebDatum(pDX, IDC_NAME, packed, (QV_DATE)CDate(1, 1, 1900), (QV_DATE)CDate(1, 1, 2100), day, month); break;
        case 5: DDX_QorGebDatum(pDX, IDC_NAME, date, CDate(1, 1, 1900), CDate(1, 1, 2100), 1, day, month); break;
        default: DDX_QorGebDatum(pDX, IDC_NAME, packed, (long)CDate(1, 1, 1900), (long)CDate(1, 1, 2100), 1, day, month); break;
        }
    }
};
}

TEST(GebDateExchange, EveryFormPresetsTheMarker)
{
    for (int form = 0; form <= 6; ++form) {
        GebDialog dlg;
        dlg.form = form;
        ASSERT_TRUE(dlg.Create(IDD_EDIT_DIALOG));
        CQorGebDateEdit edit;
        ASSERT_EQ(1, edit.SubclassEdit(IDC_NAME, &dlg));
        edit.SetMask("", 0);
        edit.SetData("12.05.1960", 0, 0, 1);
        ASSERT_TRUE(dlg.UpdateData(TRUE));
        EXPECT_EQ(kMark, dlg.day) << form;
        EXPECT_EQ(kMark, dlg.month) << form;
        edit.SetData("00.05.1960", 0, 0, 1);
        ASSERT_TRUE(dlg.UpdateData(TRUE));
        EXPECT_EQ(0, dlg.day) << form;
        EXPECT_EQ(5, dlg.month) << form;
        dlg.DestroyWindow();
    }
}

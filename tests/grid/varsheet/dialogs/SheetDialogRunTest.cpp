// The configurable sheet runs its settings sheet and its criteria search: the chosen columns
// come back into the grid and the sum bar, the criteria find their row.
#include "VssTestHost.h"
#include "controls/edit/QorFloatEdit.h"
#include "frames/bars/SummenBar.h"
#include "grid/varsheet/VarSheet.h"
#include "grid/varsheet/dialogs/VarSheetDialogIds.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The payload passed to FillRow for each row; GetVar reads its fields back by definition.
struct Record {
    const char* name;
    double betrag;
    const char* ort;
};

class CRunSheet : public CVarSheet {
public:
    // Returns 0 on success and 1 when data is null, the size is not that of a Record, or the
    // definition is not Name, Ort or Betrag. Strings are strcpy'd into out, so out must be large
    // enough; Betrag is written as a double.
    short GetVar(void* data, long size, void* out, long definition) override
    {
        if (data == NULL || size != sizeof(Record))
            return 1;
        const Record* record = static_cast<const Record*>(data);
        if (definition == DEF_NAME)
            strcpy(static_cast<char*>(out), record->name);
        else if (definition == DEF_ORT)
            strcpy(static_cast<char*>(out), record->ort);
        else if (definition == DEF_BETRAG)
            *static_cast<double*>(out) = record->betrag;
        else
            return 1;
        return 0;
    }
};

// Global, so the callback can hand its result to Descendant; it is reset before each search.
HWND s_found;
BOOL CALLBACK FindById(HWND hWnd, LPARAM id)
{
    if (::GetDlgCtrlID(hWnd) == (int)id) {
        s_found = hWnd;
        // Returning FALSE stops the enumeration at the first control with that id.
        return FALSE;
    }
    return TRUE;
}

// A control anywhere inside a window (the pages are child dialogs of the sheet).
HWND Descendant(HWND root, int id)
{
    s_found = NULL;
    ::EnumChildWindows(root, FindById, id);
    return s_found;
}

class SheetDialogRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_defs = TestDefinitions();
        m_frame = new CFrameWnd;
        ASSERT_TRUE(m_frame->Create(NULL, "Liste", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 700, 400)));
        ASSERT_TRUE(m_sums.Create(m_frame));
        // Create is expected to return 1; the child id is 300.
        ASSERT_EQ(1, m_sheet.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 640, 260), m_frame, 300));
        m_sheet.vSetClickSelect(3);
        m_sheet.SetSumBar(&m_sums);
        m_sheet.m_pDefaultCols = m_defaults;
        // m_defaults is passed as a raw pointer with a count of 2, so the member array must
        // outlive the sheet.
        m_sheet.m_nDefaultCols = 2;
        m_sheet.SetColDef(m_defs.data(), (short)m_defs.size(), 0, 0);
        Fill();
    }
    // Three rows, numbered 1 to 3, each pointing at its Record and carrying user data 100 to 102.
    // The test calls it again after the columns are rebuilt.
    void Fill()
    {
        m_sheet.vSetMaxRow(3);
        for (long i = 0; i < 3; ++i)
            m_sheet.FillRow(i + 1, 100 + i, 0, &m_records[i], sizeof(Record), NULL);
    }
    void TearDown() override
    {
        m_sheet.DestroyWindow();
        m_frame->DestroyWindow();
    }
    // Steps inside the dialog with the caption, once it shows.
    std::unique_ptr<ModalSteps> Drive(const char* caption, std::vector<std::function<void(HWND)>> steps)
    {
        // Looks for the standard dialog class "#32770" with the given caption each time it is
        // called, so it finds the dialog once it has appeared.
        auto window = [caption] { return ::FindWindowA("#32770", caption); };
        std::vector<std::function<void()>> bound;
        for (auto& step : steps)
            bound.push_back([window, step] { step(window()); });
        // The caller keeps the returned driver alive until the modal call it drives has returned.
        return std::make_unique<ModalSteps>(window, bound);
    }
    std::vector<int> Cols()
    {
        std::vector<int> cols;
        for (int i = 0; i < m_sheet.GetColList()->GetSize(); ++i)
            cols.push_back(m_sheet.GetColList()->GetAt(i));
        return cols;
    }

    std::vector<VARSHEET_COLDEF> m_defs;
    long m_defaults[2] = {DEF_NAME, DEF_ORT};
    Record m_records[3] = {{"Anna", 10.5, "Hamburg"}, {"Bernd", 20.25, "Bremen"}, {"Carla", 30.0, "Berlin"}};
    CFrameWnd* m_frame = NULL;
    CSummenBar m_sums;
    CRunSheet m_sheet;
};

TEST_F(SheetDialogRunTest, ConfirmedSettingsRebuildColumnsAndSums)
{
    ASSERT_EQ(m_sums.GetField(DEF_BETRAG), (CQorFloatEdit*)NULL);
    m_sheet.vSetCurSel(2, 0);
    ASSERT_EQ(m_sheet.lGetCurSel(), 2);
    auto driver = Drive("Listeneinstellungen", {[](HWND sheet) {
        ClickListItem(Descendant(sheet, IDC_VSS_AVAILABLE), 0, true);   // Betrag
        ClickButton(sheet, IDC_VSS_CLOSE);
    }});
    // 1 means the sheet was confirmed.
    EXPECT_EQ(m_sheet.Einstellung(), 1);
    EXPECT_EQ(Cols(), (std::vector<int>{DEF_NAME, DEF_BETRAG, DEF_ORT, DEF_NUMMER, DEF_INTERN}))
        << "Betrag went below the selected Name";
    CString title;
    m_sheet.bGetCellText(2, 0, title);
    EXPECT_STREQ(title, "Betrag");
    EXPECT_LT(m_sheet.lGetCurSel(), 1) << "the selection is cleared";
    // The host fills its records into the new columns; the new sum field totals them.
    Fill();
    CQorFloatEdit* field = m_sums.GetField(DEF_BETRAG);
    ASSERT_NE(field, (CQorFloatEdit*)NULL);
    double total = 0;
    ASSERT_TRUE(field->GetValue(&total, 0));
    EXPECT_DOUBLE_EQ(total, 60.75);
}

TEST_F(SheetDialogRunTest, CancelledSettingsChangeNothing)
{
    std::vector<int> before = Cols();
    auto driver = Drive("Listeneinstellungen", {[](HWND sheet) {
        ClickListItem(Descendant(sheet, IDC_VSS_AVAILABLE), 0, true);
        ClickButton(sheet, IDCANCEL);
    }});
    // 2 means cancelled; the columns and the sum bar keep their earlier state.
    EXPECT_EQ(m_sheet.Einstellung(), 2);
    EXPECT_EQ(Cols(), before);
    EXPECT_EQ(m_sums.GetField(DEF_BETRAG), (CQorFloatEdit*)NULL);
}

TEST_F(SheetDialogRunTest, CriteriaSearchFindsTheRowInTheChosenDirection)
{
    auto driver = Drive("Suchen nach Kriterien", {[](HWND sheet) {
        // The criteria controls sit on a page that is a child dialog, so the page is found as the
        // parent of the field control.
        HWND page = ::GetParent(Descendant(sheet, IDC_VSS_FIELD));
        TypeInto(page, IDC_VSS_FIELD, "Ort");
        TypeInto(page, IDC_VSS_TEXTVALUE, "Bre");
        ClickButton(page, IDC_VSS_CRITADD);
        ClickButton(sheet, IDC_VSS_BACKWARD);
    }});
    m_sheet.Suchen();
    EXPECT_EQ(m_sheet.GetSearchCritSize(), 1);
    // Leaving through the Backward button gives direction 2.
    EXPECT_EQ(m_sheet.GetSearchDirection(), 2);
    long row = m_sheet.lGetCurSel();
    ASSERT_GE(row, 1);
    // Only Bernd's Ort contains "Bre", and his row carries user data 101.
    EXPECT_EQ(m_sheet.lGetRowUserData(row), 101) << "Bernd lives in Bremen";
}

TEST_F(SheetDialogRunTest, CancelledSearchKeepsCriteriaAndSelection)
{
    m_sheet.vSetCurSel(3, 0);
    auto driver = Drive("Suchen nach Kriterien", {[](HWND sheet) { ClickButton(sheet, IDCANCEL); }});
    m_sheet.Suchen();
    // A cancelled search adds no criteria and leaves the selection on row 3.
    EXPECT_EQ(m_sheet.GetSearchCritSize(), 0);
    EXPECT_EQ(m_sheet.lGetCurSel(), 3);
}

} // namespace
